// The replay: a past step's position with its caption, and back to the live one.

#include <string>

#include "morvane-kit/settings/definitions.h"
#include "protocols/chinesecheckers/src/view/table.h"

namespace chinesecheckers::view {

namespace {

// On these axes |dq| + |dr| + |dq + dr| is twice the distance between two holes, so 2 means
// neighbours: (1, -1) gives 1 + 1 + 0 = 2, while (2, 0) gives 4 and counts as a hop. A path of
// several holes is never a plain step.
bool stepped(const Step& step) {
    if (step.path.size() != 1) return false;
    const std::int64_t dq = std::int64_t{step.path.front().q} - step.from.q;
    const std::int64_t dr = std::int64_t{step.path.front().r} - step.from.r;
    const auto abs = [](std::int64_t v) { return v < 0 ? -v : v; };
    return abs(dq) + abs(dr) + abs(dq + dr) == 2;
}

QString caption_of(const Json& moved, const std::string& who) {
    const auto move = read_move(moved);
    if (!move) return {};
    if (std::holds_alternative<Pass>(*move)) return text("chinese_checkers.replay.passed", {{"name", who}});
    if (std::holds_alternative<Resign>(*move)) return text("chinese_checkers.replay.resigned", {{"name", who}});
    const Step& step = std::get<Step>(*move);
    if (stepped(step)) return text("chinese_checkers.replay.stepped", {{"name", who}});
    // The path leaves out the start hole, so its length is the number of hops.
    const auto count = step.path.size();
    return text(morvane_kit::text::counted("chinese_checkers.replay.hopped", count),
                {{"name", who}, {"count", std::to_string(count)}});
}

}  // namespace

protocol::Shown StarTable::replay(std::optional<protocol::Past> past) {
    notify();
    std::optional<View> old;
    // Copied, because shown_view() points into members that change below.
    if (const View* shown = shown_view()) old = *shown;
    if (!past) {
        replayed_.reset();
    } else {
        // An unreadable state returns here and leaves the replay on screen as it was.
        auto read = read_view(past->state);
        if (!read) return std::unexpected(QString::fromStdString(read.error()));
        // Looked up before the names are moved out of past; a step without a seat gets the unknown
        // player's name.
        const std::string who = past->seat ? name(past->names, *past->seat) : name({}, 0);
        QString caption = caption_of(past->moved, who);
        replayed_ = Replayed{std::move(*read), std::move(past->names), std::move(caption)};
    }
    animate(std::move(old), morvane_kit::settings::moving(context_), clock_.now());
    return {};
}

QString StarTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

}  // namespace chinesecheckers::view
