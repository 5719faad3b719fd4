/*
 * Turns one waiting game into the finished strings of a card, then into the map a view reads.
 * seat_card() looks up the game's type in the shell, words the title, the waiting line, the
 * options and the house rules, and drops the pieces that come out empty. values() only renames the
 * fields and adds a spoken-style button name. Neither keeps any state, so a card is a snapshot:
 * its age text and busy flag stay as they were until a new one is made.
 */
#include "morvane/new_game/seat_card.h"

#include <string>
#include <vector>

#include "morvane/dashboard/house_rules.h"
#include "morvane/dashboard/row.h"
#include "morvane/new_game/choices.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"

namespace morvane::new_game {

namespace {

// Joins the parts with a dot between them and skips empty ones, so {"a", "", "b"} gives "a · b"
// and all-empty parts give an empty string.
QString joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        if (p.empty()) continue;
        if (!out.empty()) out += " · ";
        out += p;
    }
    return QString::fromStdString(out);
}

}  // namespace

SeatCard seat_card(std::string_view id_text, std::size_t position, const morvane_api::types::WaitingGame& game,
                   const shell::Shell& shell) {
    // Null when the shell doesn't know the type. The house rules are then left out, and the row
    // helpers below get the null as it is.
    const auto* type = shell.find_type(game.game_type);
    const std::string name = shell.type_name(game.game_type).toStdString();
    SeatCard card;
    // The length is passed along because a string_view need not end in a zero byte.
    const QString id = QString::fromUtf8(id_text.data(), qsizetype(id_text.size()));
    // The position keeps ids apart when several cards share an id text: "seat" at position 2 gives
    // "seat-2", and its button "take-seat-2".
    card.element_id = id + "-" + QString::number(position);
    card.title = game.friend_ ? texts::qtranslate("open.friends_game", {{"name", game.friend_->name}, {"game", name}})
                              : QString::fromStdString(name);

    // Counted in seconds since the epoch, as waiting_since is below, so the two can be compared
    // directly.
    const auto now = shell.wall_clock().now().seconds.time_since_epoch().count();
    card.line = joined({texts::translate_counted("open.waiting_for", game.open_seats),
                        dashboard::row::ago(game.waiting_since.seconds.time_since_epoch().count(), now)});

    std::string rules_line;
    if (type) {
        // The rules are worded against what the type offers. If no words come back, rules_line
        // stays empty and joined() leaves out its dot too.
        const auto offered = house_rules::offered(type->start_options);
        if (const auto rules = house_rules::words(offered, game.house_rules); !rules.empty())
            rules_line = texts::translate("open.you_accept", {{"rules", rules}});
    }
    card.details = joined({dashboard::row::seat_words(type, game.options), rules_line});
    // The house rules are merged into the options here, so the hover text lists both, while the
    // details line above words them separately.
    for (const auto& line : dashboard::row::seat_details(type, with_house_rules(game.options, game.house_rules))) {
        if (!card.hover.isEmpty()) card.hover += '\n';
        card.hover += QString::fromStdString(line);
    }

    card.button_id = "take-" + card.element_id;
    card.button_text = texts::qtranslate("open.take");
    // The flag belongs to the whole shell, so while one start or join runs, each card made in that
    // time is busy, not just the one pressed.
    card.busy = shell.starting();
    card.game_id = QString::fromStdString(game.id);
    card.game_type = QString::fromStdString(game.game_type);
    return card;
}

// The keys are the names the view reads, so renaming one breaks it without a compile error.
// buttonName has no field of its own: it adds the title to the button text, which tells apart
// buttons that all read the same.
QVariantMap values(const SeatCard& card) {
    return {{"elementId", card.element_id}, {"title", card.title},          {"line", card.line},
            {"details", card.details},      {"hover", card.hover},      {"buttonId", card.button_id},  {"buttonText", card.button_text},
            {"buttonName", card.button_text + ", " + card.title},
            {"busy", card.busy},            {"gameId", card.game_id},      {"gameType", card.game_type}};
}

}  // namespace morvane::new_game
