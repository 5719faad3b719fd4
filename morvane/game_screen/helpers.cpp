/*
 * Turns replay steps into the positions a viewer is walked through, and maps keys, stored settings
 * and failures to small results for the game screen. catch_up chooses a range of step indices, and
 * walked expands such a range into full game states with captions. The other functions stand apart
 * from that path and keep nothing between calls. pressed and escape depend on the order of their
 * tests, since an earlier match keeps the key from whatever comes later.
 */
#include "morvane/game_screen/helpers.h"

#include <algorithm>
#include <limits>

#include <QChar>
#include <QTextLayout>

#include "morvane-kit/ui/key_stroke.h"

namespace morvane::game_screen {

namespace moves_log {

// Both scans with seen take the first match, so the steps must be in ascending sequence order.
// With sequences 5, 6, 7, 8, seen 5 and until 8, from is 1 and to is 3: steps 6 and 7 are picked
// and 8 is left out. Without seen, the range starts after the viewer's last move and runs to the
// end.
CatchUp catch_up(std::span<const types::ReplayStep> steps, std::string_view me, std::optional<std::uint64_t> seen,
                 std::uint64_t until) {
    const std::size_t n = steps.size();
    if (seen) {
        std::size_t from = n;
        for (std::size_t i = 0; i < n; ++i)
            if (steps[i].sequence > *seen) {
                from = i;
                break;
            }
        std::size_t to = n;
        for (std::size_t i = 0; i < n; ++i)
            if (steps[i].sequence >= until) {
                to = i;
                break;
            }
        // An until at or below seen would put to before from; raising it makes the range empty, so
        // nothing is picked.
        to = std::max(to, from);
        if (from < to) return {CatchUp::BySequence{until, from, to}};
        return {};
    }
    // The empty test has to come first, since back() needs an element.
    if (n == 0 || steps.back().player_id == me) return {};
    std::size_t start = 0;
    for (std::size_t i = n; i-- > 0;)
        if (steps[i].player_id == me) {
            start = i + 1;
            break;
        }
    // With 20 steps and the viewer's last move at index 9, start goes from 10 to 14, so the last
    // six are walked from position 13. The size test keeps the unsigned subtraction from wrapping.
    start = std::max(start, n > OPENING_STEPS ? n - OPENING_STEPS : 0);
    if (start == 0) start = 1;  // there is always a position to start from
    if (start < n) return {CatchUp::Since{start - 1, start, n}};
    return {};
}

// Scans back twice: over the viewer's trailing moves to find the end, then over the others' moves
// to find the start. For me, B, C, me the result is [1, 3).
Window window(std::span<const types::ReplayStep> steps, std::string_view me) {
    std::size_t i = steps.size();
    while (i > 0 && steps[i - 1].player_id == me) --i;
    if (i == 0) return {};
    const std::size_t end = i;
    while (i > 0 && steps[i - 1].player_id != me) --i;
    return {i, end};
}

}  // namespace moves_log

namespace replay {

// The step on display may lie outside the replay, as moves are clamped to [0, last]; with no
// steps, last is 0 and each move goes to 0.
Key key(std::string_view name, std::int64_t at, std::size_t steps) {
    const std::int64_t last = steps == 0 ? 0 : static_cast<std::int64_t>(steps - 1);
    const auto within = [last](std::int64_t k) { return std::clamp<std::int64_t>(k, 0, last); };
    constexpr auto top = std::numeric_limits<std::int64_t>::max();
    constexpr auto bottom = std::numeric_limits<std::int64_t>::min();
    if (name == "home") return Go{0};
    if (name == "end") return Go{last};
    // Testing the limit before adding avoids signed overflow, which the clamp would come too late
    // to prevent.
    if (name == "right") return Go{within(at == top ? top : at + 1)};
    if (name == "left") return Go{within(at == bottom ? bottom : at - 1)};
    if (name == "space") return TogglePlay{};
    return {};
}

}  // namespace replay

std::vector<WalkItem> walked(const types::Replay& replay, const moves_log::CatchUp& pick,
                             const types::GameState& newest) {
    std::vector<WalkItem> items;
    // Fields not set here keep the newest state's values, and the players are the replay's one
    // list for every step.
    const auto picture = [&](const types::ReplayStep& step) {
        types::GameState s = newest;
        s.players = replay.players;
        s.current_player = step.current_player;
        s.on_turn = step.on_turn;
        s.state = step.state;
        s.legal_moves.clear();
        s.is_game_over = false;
        s.your_turn = false;
        return s;
    };
    // An unknown player id gives an empty caption rather than none, so the item is not taken for a
    // starting position.
    const auto mover = [&](const types::ReplayStep& step) {
        for (const auto& player : replay.players)
            if (player.id == step.player_id) return player.name;
        return std::string();
    };
    std::size_t from = 0;
    std::size_t to = 0;
    if (const auto* by = std::get_if<moves_log::CatchUp::BySequence>(&pick.kind)) {
        from = by->from;
        to = by->to;
    } else if (const auto* since = std::get_if<moves_log::CatchUp::Since>(&pick.kind)) {
        // The indices are checked against this replay, here and for to below, so a pick that
        // reaches past its end is cut short.
        if (since->before < replay.steps.size()) items.push_back({picture(replay.steps[since->before]), std::nullopt});
        from = since->start;
        to = since->end;
    }
    to = std::min(to, replay.steps.size());
    for (std::size_t i = from; i < to; ++i) items.push_back({picture(replay.steps[i]), mover(replay.steps[i])});
    return items;
}

std::string move_type(const Json& move) {
    if (!move.is_object()) return {};
    const auto it = move.find("type");
    if (it == move.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

// The suffix test includes the dot: "x.illegal_move" is quiet, a bare "illegal_move" is not.
// Errors that did not come from the server stay loud.
bool quiet_refusal(const morvane_api::client::Error& error, bool automatic) {
    if (!automatic) return false;
    const auto* server = error.get<morvane_api::client::Error::Server>();
    if (!server || server->code.empty()) return false;
    const std::string_view code = server->code;
    return code == "invalid_move" || code.ends_with(".illegal_move");
}

// Capping the shift at 8 keeps it within 32 bits however many failures there are. Four failures
// give 2 << 4 = 32, cut to 30.
std::chrono::seconds retry_delay(std::uint32_t failures) {
    const std::uint32_t shift = std::min<std::uint32_t>(failures, 8);
    return std::chrono::seconds(std::min<std::uint32_t>(2u << shift, 30));
}

Panel panel_from(const Json* stored) {
    if (stored && stored->is_string()) {
        const auto& page = stored->get_ref<const std::string&>();
        if (page == "chat") return Panel::Chat;
        if (page == "rules") return Panel::Rules;
    }
    return Panel::None;
}

float panel_width_from(const Json* stored) {
    if (!stored || !stored->is_number()) return 260;
    return std::max(stored->get<float>(), 220.0f);
}

qreal headline_width(QFont font, qreal rem, const QString& text) {
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(std::max(1, qRound(rem * 1.125)));
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return 0;
    }
    // A line this wide never breaks, so its natural width is that of the whole text.
    line.setLineWidth(std::numeric_limits<int>::max() / 4);
    layout.endLayout();
    return line.naturalTextWidth();
}

// Works on code points, so a letter outside the basic plane counts as one neighbour. The loop
// skips the first and last character, which lack a neighbour on one side.
QString kept(const QString& text) {
    const auto chars = text.toUcs4();
    const auto digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    const auto letter = [](char32_t c) { return QChar::isLetter(c); };
    QList<uint> out = chars;
    const qsizetype n = chars.size();
    for (qsizetype i = 1; i + 1 < n; ++i) {
        if (chars[i] != U' ') continue;
        const char32_t before = chars[i - 1];
        if (digit(before) && letter(chars[i + 1])) {
            out[i] = 0x00A0;
            continue;
        }
        if (!letter(before)) continue;
        // Signs between the word and its number are stepped over, so "Draw +2" is held together as
        // "Draw 2" is.
        qsizetype j = i + 1;
        while (j < n && (chars[j] == U'+' || chars[j] == U'-' || chars[j] == 0x2212)) ++j;
        if (j < n && digit(chars[j])) out[i] = 0x00A0;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(out.constData()), out.size());
}

// At p = 0.5 the alpha is 0.7, the blur 11 and the spread 3.
std::vector<morvane_kit::Shadow> glow(std::uint32_t rgb, float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    morvane_kit::Shadow s;
    s.colour = QColor::fromRgb(rgb & 0xFFFFFF);
    s.colour.setAlphaF(0.4f + 0.6f * p);
    s.blur = 4 + 14 * p;
    s.spread = 1 + 4 * p;
    return {s};
}

// Escape is reported even in a replay or without focus. Any other key goes to the table first,
// then to the list of moves, then to the action shortcuts, so "m" as a shortcut works only while
// no moves are described.
Pressed pressed(const morvane_kit::ui::KeyStroke& key, bool replaying, bool focused,
                morvane_kit::protocol::TableHandle& table, const std::optional<std::string>& asking) {
    using Kind = Pressed::Kind;
    if (key.name == "escape") return {Kind::Escape};
    if (replaying || !focused) return {Kind::Ignored};
    const auto stroke = morvane_kit::ui::to_table(key);
    if (table.key(stroke)) return {Kind::Handled};
    const std::string name = key.name.toStdString();
    if (name == "m" && !stroke.modified() && !table.described_moves().empty()) return {Kind::Handled, true};
    const auto actions = table.actions();
    if (stroke.modified() || actions.empty()) return {Kind::Ignored};
    const morvane_kit::protocol::Action* matched = nullptr;
    for (const auto& action : actions) {
        const auto shortcut = table.shortcut(action.name);
        if (shortcut && *shortcut == name) {
            matched = &action;
            break;
        }
    }
    if (!matched) return {Kind::Ignored};
    std::vector<Pressed::Button> buttons;
    const bool offered = asking && std::any_of(actions.begin(), actions.end(),
                                               [&](const auto& a) { return a.name == *asking; });
    // While the question stands, the bar holds only its two buttons, so a shortcut whose action
    // bears neither of their names is ignored below. A question about an action no longer offered
    // falls back to the action buttons.
    if (offered && table.ask(*asking)) {
        buttons.push_back({"ask-yes", *asking});
        buttons.push_back({"ask-no", {}});
    } else {
        for (const auto& action : actions) buttons.push_back({std::string(action.name), std::string(action.name)});
    }
    for (const auto& button : buttons)
        if (button.id == matched->name) return {Kind::Handled, false, button};
    return {Kind::Ignored};
}

// The callback runs only once the first three tests have failed; an empty one counts as a table
// that did not take the key.
Escape escape(bool result_shown, bool panel_open, bool replaying, bool focused,
              const std::function<bool()>& offer_table) {
    if (result_shown) return Escape::PutResultAway;
    if (panel_open) return Escape::ClosePanel;
    if (replaying) return Escape::LeaveReplay;
    if (focused && offer_table && offer_table()) return Escape::TableTook;
    return Escape::LeaveGame;
}

}  // namespace morvane::game_screen
