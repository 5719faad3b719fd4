/*
 * Puts a held trick away ahead of keys and actions, and turns the viewer's hand into rows whose
 * keys stay with their cards across redraws.
 */
#include "cards/trick_table.h"

#include <algorithm>

namespace cards::table {

bool put_away_key(finished::Finished& finished, bool replaying, const morvane_kit::protocol::KeyStroke& stroke,
                  morvane_kit::Context& context) {
    // The tests come before put_away, so a replay or another key leaves the held trick as it is.
    if (replaying || !finished.held || (stroke.key != "space" && stroke.key != "enter")) return false;
    return finished.put_away(context);
}

bool before_action(finished::Finished& finished, bool replaying, std::string_view name, morvane_kit::Context& context) {
    if (replaying) return false;
    // put_away runs first for any name, so next_trick with no trick to put away still reaches the
    // caller.
    return !(finished.put_away(context) && name == "next_trick");
}

namespace {
QString card_key(const Card& card) {
    return QStringLiteral("%1-%2").arg(static_cast<int>(index(card.suit))).arg(card.rank);
}
}  // namespace

std::vector<morvane_kit::ui::KeyedListModel::Item> keyed(const trick::HandLook& look) {
    std::vector<morvane_kit::ui::KeyedListModel::Item> out;
    int i = 0;
    for (const auto& c : look.cards) {
        QVariantMap row;
        row["index"] = i++;
        row["placed"] = QVariant::fromValue(c.placed);
        row["lit"] = c.lit_index();
        row["spoken"] = c.spoken_name();
        row["draggable"] = c.draggable;
        row["carried"] = QVariant::fromValue(c.carried);
        row["card"] = QVariant::fromValue(c.card);
        QString key = card_key(c.card);
        // The first copy keeps the plain key; later copies of 1-12 try 1-12#2, then 1-12#3, until
        // no earlier row has it.
        for (int n = 2; std::ranges::any_of(out, [&](const auto& item) { return item.key == key; }); ++n)
            key = card_key(c.card) + QStringLiteral("#%1").arg(n);
        out.push_back({key, row});
    }
    return out;
}

}  // namespace cards::table
