/*
 * Wraps a table's moves in records and emits them as signals, and connects draft subscribers.
 */
#include "morvane-kit/protocol/table.h"

namespace morvane_kit::protocol {

Table::Table(QObject* parent) : ViewModel(parent) {
    // Queued connections copy their arguments through Qt's meta-type system, so both types are
    // registered before any signal.
    qRegisterMetaType<Played>();
    qRegisterMetaType<Draft>();
}

void Table::emit_played(Json move, bool automatic) { emit played(Played{std::move(move), automatic}); }

void Table::emit_draft(Json move) { emit drafted(Draft{std::move(move)}); }

Subscription Table::subscribe_drafts(QObject* receiver, DraftCallback callback) {
    // Without a receiver the table itself is the context, whose destruction ends the connection.
    return Subscription(connect(this, &Table::drafted, receiver ? receiver : this,
                                [callback = std::move(callback)](const Draft& draft) { callback(draft); },
                                Qt::QueuedConnection));
}

}  // namespace morvane_kit::protocol
