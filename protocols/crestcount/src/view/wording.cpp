/*
 * Puts one move, or one seat's run of moves, into a sentence in the current language. caption()
 * picks the text by the kind of move and, for a roll, by whether kept_going() finds the turn still
 * running in the view after it. summary() gathers the peaks climbed over the run, then lets the
 * last step alone decide how the turn is told. While the turn is open and nothing is climbed yet,
 * it hands that last step to caption().
 */
#include "protocols/crestcount/src/view/wording.h"

#include <algorithm>
#include <string>

#include "protocols/crestcount/src/lib/texts.h"

namespace crestcount::view {

namespace {

// Empty when the view has no last turn, so a storm can still be told, only without its dice.
std::string last_dice(const View& view) { return view.last ? dice_name(view.last->dice) : std::string(); }

}  // namespace

QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return QString::fromStdString(text_now(key, values));
}

QString listed(const std::vector<std::uint8_t>& peaks) {
    std::string out;
    for (const auto p : peaks) {
        if (!out.empty()) out += ", ";
        out += std::to_string(p);
    }
    return QString::fromStdString(out);
}

QString caption(const std::optional<Move>& move, const View& view, std::optional<protocol::Seat> seat,
                const QString& name) {
    const std::string who = name.toStdString();
    // Must come first: the tests below dereference the move. A resignation has no test of its own
    // and is what remains at the end.
    if (!move) return text("crest_count.replay.unknown", {{"name", who}});
    if (std::holds_alternative<Roll>(*move)) {
        if (kept_going(view, seat)) return text("crest_count.replay.rolled", {{"name", who}, {"dice", dice_name(view.dice)}});
        // The turn ended in a storm: its dice are the previous turn's now.
        return text("crest_count.replay.busted", {{"name", who}, {"dice", last_dice(view)}});
    }
    if (const auto* split = std::get_if<Split>(&*move))
        return text("crest_count.replay.climbed", {{"name", who}, {"columns", split_name(split->columns)}});
    if (std::holds_alternative<Stop>(*move)) return text("crest_count.replay.stopped", {{"name", who}});
    return text("crest_count.replay.resigned", {{"name", who}});
}

QString summary(const std::vector<Step>& steps) {
    if (steps.empty()) return {};
    std::vector<std::uint8_t> climbed;
    for (const auto& step : steps)
        if (step.moved)
            if (const auto* split = std::get_if<Split>(&*step.moved))
                climbed.insert(climbed.end(), split->columns.begin(), split->columns.end());
    // std::unique drops only neighbouring equals, so the sort has to come first: 8, 6, 6, 6
    // becomes 6, 8.
    std::sort(climbed.begin(), climbed.end());
    climbed.erase(std::unique(climbed.begin(), climbed.end()), climbed.end());
    const std::string columns = listed(climbed).toStdString();
    const Step& last = steps.back();
    const std::string name = last.name.toStdString();
    const auto& move = last.moved;
    const bool roll = move && std::holds_alternative<Roll>(*move);
    // The turn is still open here, or its last move did not read.
    if (!move || std::holds_alternative<Split>(*move) || (roll && kept_going(last.view, last.seat))) {
        if (climbed.empty()) return caption(move, last.view, last.seat, last.name);
        return text("crest_count.log.climbing", {{"name", name}, {"columns", columns}});
    }
    if (roll) {
        const std::string dice = last_dice(last.view);
        if (climbed.empty()) return text("crest_count.log.fell_at_once", {{"name", name}, {"dice", dice}});
        return text("crest_count.log.fell", {{"name", name}, {"dice", dice}, {"columns", columns}});
    }
    if (std::holds_alternative<Stop>(*move)) {
        std::vector<std::uint8_t> taken;
        for (const auto p : climbed) {
            // Owners are indexed from peak 2, so 12 is owners[10]; a 13 would read past the eleven
            // peaks. It stays in the climbed list but never counts as taken.
            if (!last.seat || p < 2 || p > 12) continue;
            const auto& owner = last.view.owners[p - 2];
            if (owner && *owner == *last.seat) taken.push_back(p);
        }
        if (taken.empty()) return text("crest_count.log.stopped", {{"name", name}, {"columns", columns}});
        return text("crest_count.log.stopped_took",
                    {{"name", name}, {"columns", columns}, {"taken", listed(taken).toStdString()}});
    }
    return text("crest_count.replay.resigned", {{"name", name}});
}

}  // namespace crestcount::view
