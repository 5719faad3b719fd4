/*
 * Settles which line, if any, a finished game's banner shows, remembers the games whose banner was
 * put away, and computes and paints the confetti. The title line is chosen by testing cases in a
 * fixed order, with the other winners' names gathered and joined on the way. The put-away games
 * live in the shared globals, so they outlast a single screen. The confetti layer stores only a
 * time; its pieces follow from that time and their numbers, so a repaint gives the same picture.
 */
#include "morvane/game_screen/results.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "morvane/texts/app_texts.h"

namespace morvane::result_banner {

std::vector<std::string> words(const std::vector<std::string>& winners, std::string_view me,
                               const std::vector<types::PlayerRef>& players) {
    std::vector<std::string> names;
    for (const auto& id : winners) {
        if (id == me) continue;
        const auto it = std::find_if(players.begin(), players.end(), [&](const auto& p) { return p.id == id; });
        // An unknown winner still takes a place, because title picks its wording by the number of
        // names.
        names.push_back(it == players.end() ? std::string() : it->name);
    }
    return names;
}

std::string joined(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    if (names.size() == 1) return names.front();
    // For Ann, Bo and Cy the head becomes "Ann, Bo" and the translation adds Cy as the last.
    std::string head;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        if (i) head += ", ";
        head += names[i];
    }
    return texts::translate("game.and", {{"names", head}, {"last", names.back()}});
}

void put_away(morvane_kit::Globals& globals, std::string_view game_id) {
    (void)globals.get_or_default<PutAway>();
    // The call above has made the set by now. Putting the same game away twice leaves one entry.
    globals.write<PutAway>()->games.emplace(game_id);
}

bool is_put_away(const morvane_kit::Globals& globals, std::string_view game_id) {
    const auto* set = globals.find<PutAway>();
    return set && set->games.contains(game_id);
}

std::optional<QString> title(const Shown& shown) {
    if (shown.replaying || shown.put_away) return std::nullopt;
    const auto* s = shown.state;
    if (!s || !shown.settled || !s->is_game_over) return std::nullopt;
    // The table's own line goes before the abandoned and winner wordings.
    if (shown.table_result) return shown.table_result;
    if (s->ended_abandoned) return texts::qtranslate("game.result.no_result");

    const bool won = std::find(s->winners.begin(), s->winners.end(), shown.me) != s->winners.end();
    const auto names = words(s->winners, shown.me, s->players);
    if (won) {
        if (names.empty()) return texts::qtranslate("game.result.you_win");
        if (names.size() == 1) return texts::qtranslate("game.result.you_and", {{"names", names.front()}});
        return texts::qtranslate("game.result.you_among", {{"names", joined(names)}});
    }
    if (names.size() == 1) return texts::qtranslate("game.result.wins", {{"name", names.front()}});
    if (names.size() > 1) return texts::qtranslate("game.result.win_together", {{"names", joined(names)}});
    // all_of is true for an empty list, so the empty test keeps a game without outcomes from
    // reading as a draw.
    const bool drawn = !s->outcomes.empty() && std::all_of(s->outcomes.begin(), s->outcomes.end(), [](const auto& o) {
        return o.second == types::Outcome::Drawn;
    });
    return texts::qtranslate(drawn ? "game.result.draw" : "game.result.over");
}

}  // namespace morvane::result_banner

namespace morvane::celebration {

namespace {

constexpr std::uint32_t COLOURS[] = {0xf0a13a, 0xe2573f, 0x6fcf97, 0x5b9bd5, 0xfbf8f1};

float frac(float v) { return v - std::trunc(v); }

}  // namespace

std::vector<Piece> pieces(float t) {
    std::vector<Piece> out;
    for (int i = 0; i < PIECES; ++i) {
        const float n = float(i);
        // Each piece starts up to 1.2 s late: piece 1 waits 1.2 * 0.381966, about 0.46 s.
        const float s = t - 1.2f * frac(n * 0.381966f);
        if (s < 0.f) continue;
        const float v = 0.35f + 0.4f * frac(n * 0.754877f);
        // Starts 5% above the top edge and falls 0.35 to 0.75 layer heights a second.
        const float y = v * s - 0.05f;
        if (y >= 1.f) continue;
        const float x = frac(n * 0.618034f) + 0.015f * std::sin(3.f * t + n);
        out.push_back({x, y, 6.f + 6.f * frac(n * 0.56984f), COLOURS[i % 5]});
    }
    return out;
}

void Confetti::set_time(float t) {
    // Late times all become -1, so the end redraws once and later calls change nothing.
    if (t >= LASTS) t = -1;
    if (t == t_) return;
    t_ = t;
    notify();
}

void Confetti::paint(QPainter& painter, QSizeF size) const {
    if (t_ < 0) return;
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const auto& p : pieces(t_)) {
        painter.setBrush(QColor::fromRgb(p.rgb));
        painter.drawRoundedRect(QRectF(p.x * size.width(), p.y * size.height(), p.size, 0.6 * p.size), 4, 4);
    }
    painter.restore();
}

}  // namespace morvane::celebration
