/*
 * Stands between a hosted table and QML. Data flows out through refresh(), which copies the
 * table's headline, width, tags and actions into members that the property getters return; until
 * its first call these are empty and the width is -1. Sizes and button presses flow the other way,
 * straight to the handle. Neither of those calls refreshes, so the owner must call refresh() after
 * a change.
 */
#include "morvane/game_screen/table_bridge.h"

#include <string>

namespace morvane::game_screen {

namespace protocol = morvane_kit::protocol;

// The handle is kept by reference, so it must outlive the bridge.
TableBridge::TableBridge(protocol::TableHandle& table, QUrl view, QObject* parent)
    : QObject(parent), table_(table), view_(std::move(view)) {}

void TableBridge::fit(double width, double height) {
    table_.fit(static_cast<float>(width), static_cast<float>(height));
}

void TableBridge::act(const QString& name) {
    // The table keeps its action names for the program's life; match against them.
    const std::string wanted = name.toStdString();
    // The first match ends the loop, so an action runs at most once. A name no longer listed, as
    // from a button drawn before the table changed, does nothing. The table's own name is passed
    // on because wanted dies when this function returns.
    for (const auto& action : table_.actions())
        if (action.name == wanted) return table_.act(action.name);
}

void TableBridge::refresh() {
    headline_ = table_.headline();
    wide_ = table_.wide().value_or(-1);
    std::vector<morvane_kit::ui::KeyedListModel::Item> tags;
    int index = 0;
    // Tags are keyed by position: "tag0", "tag1" and so on. A tag whose text changes in place
    // keeps its key, but removing the first one makes the second "tag0".
    for (const auto& tag : table_.tags())
        tags.push_back({QStringLiteral("tag%1").arg(index++),
                        {{"text", tag.text}, {"tone", static_cast<int>(tag.tone)}}});
    tags_.set(std::move(tags));
    std::vector<morvane_kit::ui::KeyedListModel::Item> actions;
    for (const auto& action : table_.actions()) {
        // The length is given because data() need not end in a zero byte. UTF-8 matches the
        // conversion in act(), so a name sent back by a button compares equal.
        const auto name = QString::fromUtf8(action.name.data(), static_cast<qsizetype>(action.name.size()));
        // The name is both the row's key and the value a button hands to act(), so an action keeps
        // its identity when the order changes.
        actions.push_back({name, {{"label", action.label}, {"name", name}, {"weight", static_cast<int>(action.weight)}}});
    }
    actions_.set(std::move(actions));
    // Emitted last, so that bindings reading headline and wide see the new values and both lists
    // are already filled.
    emit changed();
}

}  // namespace morvane::game_screen
