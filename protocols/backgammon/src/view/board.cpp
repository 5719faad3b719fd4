/*
 * Turns the table's present state into a Drawing, a plain description that holds positions,
 * colours and texts but paints nothing. The draw function takes the board, the layout and one
 * instant from the table, then works through points, bars, trays, dice, the opening pair and
 * labels, and ends with the gliding discs. A checker still on its way to a place is held back from
 * that place, as in_flight decides, and comes from the glide instead. Throughout, place 0 is the
 * bar, 1 to 24 are the points and 25 is off the board.
 */
#include "protocols/backgammon/src/view/board.h"

#include <algorithm>

#include "morvane-kit/marks/explain.h"
#include "protocols/backgammon/src/lib/texts.h"
#include "protocols/backgammon/src/view/table.h"
#include "protocols/backgammon/src/view/wording.h"

namespace backgammon::view {

namespace {

namespace glide = morvane_kit::glide;

constexpr Scheme LIGHT{0xfffaf0, 0xd6cbb6, 0xa99d86, 0xc9bda6, 0x2a2622};
constexpr Scheme DARK{0x4d453d, 0x191613, 0x0b0908, 0x5c5248, 0xf4efe6};

QString q(const std::string& s) { return QString::fromStdString(s); }

// Whether a glide of the colour still runs towards exactly this spot.
bool in_flight(const Checkers& checkers, morvane_kit::Instant now, Color colour, std::optional<glide::At> spot) {
    // A place without a spot can have no glide towards it. The comparison below is an exact one on
    // coordinates, so the spot must be worked out the same way as the one the glide was given.
    if (!spot) return false;
    const float e = glide::elapsed(checkers.origin(), now);
    return std::any_of(checkers.tracks().begin(), checkers.tracks().end(), [&](const auto& track) {
        const auto& key = glide::key_of(track.change);
        return key.piece == colour && key.at == *spot && track.end() > e;
    });
}

// Stops at zero, since an unsigned difference would wrap: less(1, 2) is 0, not about four thousand
// million.
std::uint32_t less(std::uint32_t n, std::uint32_t by) { return n > by ? n - by : 0; }

DieLook die_at(float x, float y, float size, std::uint8_t value, bool used, bool dark) {
    return {x, y, size, value, used, dark, pip_cells(value)};
}

}  // namespace

const Scheme& scheme(Color colour) { return colour == Color::White ? LIGHT : DARK; }

// Cells count row by row from the top left, so 4 is the centre and 0, 2, 6 and 8 are the corners;
// six adds 3 and 5, the middle of both outer columns.
std::vector<int> pip_cells(std::uint8_t value) {
    switch (value) {
    case 1: return {4};
    case 2: return {0, 8};
    case 3: return {0, 4, 8};
    case 4: return {0, 2, 6, 8};
    case 5: return {0, 2, 4, 6, 8};
    default: return {0, 2, 3, 5, 6, 8};
    }
}

// The pointer leads into the points vector, so it lasts only as long as that vector is left
// unchanged. It is null for a number outside 1 to 24, and for every number when no board was
// shown.
const PointLook* Drawing::point(std::uint8_t n) const {
    for (const auto& p : points)
        if (p.number == n) return &p;
    return nullptr;
}

std::vector<const CheckerLook*> Drawing::on(std::uint8_t point) const {
    std::vector<const CheckerLook*> out;
    // The closing dash keeps point 1 from matching "p12-0". Ghost keys such as "p1-ghost-3" share
    // the prefix and are found too, while bar and flying discs are not.
    const std::string prefix = "p" + std::to_string(point) + "-";
    for (const auto& c : checkers)
        if (c.key.starts_with(prefix)) out.push_back(&c);
    return out;
}

Drawing draw(const BackgammonTable& t) {
    Drawing d;
    const auto shown = t.shown_board();
    d.layout = t.layout();
    // Without a board the caller still gets the layout, with shown false and every list empty.
    if (!shown) return d;
    d.shown = true;
    const Board& b = *shown;
    const Layout& l = d.layout;
    const float s = t.scale();
    const float v = CHECKER * s;
    // One instant serves both the in_flight tests and the gliding discs at the end. With two
    // readings, a checker landing in between could be drawn twice or not at all.
    const auto now = t.now();
    const auto& glide = t.glide();
    const auto guide = t.clicking();
    const auto targets = t.targets();
    const auto& picked = t.picked();
    const bool replaying = t.replayed().has_value();
    const auto is_target = [&](std::uint8_t p) { return std::find(targets.begin(), targets.end(), p) != targets.end(); };
    const auto is_source = [&](std::uint8_t p) {
        return std::find(guide.movable.begin(), guide.movable.end(), p) != guide.movable.end();
    };
    // The empty vector makes the conditional yield a value, so this is a copy of the names that
    // the reference keeps alive until draw returns.
    const auto& names = t.position() ? t.position()->names : std::vector<std::string>{};

    // The play whose origins are ringed: the replayed one, else the lit one.
    Play origins;
    if (replaying && t.replayed()->move && t.replayed()->move->is_play()) origins = t.replayed()->move->moves;
    else if (t.lit()) origins = *t.lit();

    std::vector<CheckerLook> ghosts;
    for (std::uint8_t n = 1; n <= 24; ++n) {
        PointLook p;
        p.number = n;
        // Points 1 to 24 always have a rectangle, so the optional is read without a test.
        p.rect = *l.rect(Place::at(n));
        p.bottom = !l.in_top_row(n);
        p.colour = n % 2 == 1 ? t.design().odd_point : t.design().even_point;
        p.origin = std::any_of(origins.begin(), origins.end(), [&](const CheckerMove& m) { return m.from == n; });
        p.target = is_target(n);
        p.source = !replaying && is_source(n);

        const std::uint32_t m = b.count(n);
        const auto owner = b.owner(n);
        if (owner) {
            // dragging() is compared as an optional: no drag at all equals no place, not even the
            // bar's 0.
            const std::uint32_t lifted = t.dragging() == n ? 1 : 0;
            std::uint32_t flying = 0;
            for (std::uint32_t k = 0; k < std::min<std::uint32_t>(m, 5); ++k)
                if (in_flight(glide, now, *owner, t.spot_at(Place::at(n), k))) ++flying;
            // What rests on the point is its count less the dragged and the arriving checkers.
            // With 7 on the point, one dragged and one arriving, r is 5: five discs and no number.
            // With all 7 at rest, five discs are drawn and the top one says 7.
            const std::uint32_t r = less(less(m, lifted), flying);
            const std::uint32_t drawn = std::min<std::uint32_t>(r, 5);
            p.shown = drawn;
            // A recent landing of the other player counts while its colour still holds
            // the point.
            bool glow = false;
            if (!replaying) {
                // The first mark found for this point decides, and the loop ends there even when
                // that mark gives no glow.
                for (const auto& mark : t.landed_marks().marks()) {
                    if (mark.at != n) continue;
                    glow = mark.seat ? colour_of_seat(*mark.seat) == *owner : false;
                    break;
                }
            }
            for (std::uint32_t k = 0; k < drawn; ++k) {
                CheckerLook c;
                c.key = "p" + std::to_string(n) + "-" + std::to_string(k);
                c.colour = *owner;
                const auto at = l.spot_at(Place::at(n), k).value_or(glide::At{});
                c.x = at.x;
                c.y = at.y;
                c.size = v;
                // Only the outermost disc carries the number, the selection ring, the glow and the
                // drag.
                if (k + 1 == drawn) {
                    if (r >= 6) c.label = r;
                    c.selected = t.selected() == n;
                    c.glow = glow;
                    c.draggable = t.viewer() == *owner && is_source(n);
                    c.from = n;
                }
                d.checkers.push_back(std::move(c));
            }
            const std::uint32_t top = std::min<std::uint32_t>(m, 5);
            // Keeps a hidden disc where the dragged one was. Of 3 checkers with one dragged, two
            // are drawn and this one takes slot 2, under the same key "p…-2" it had before the
            // drag. Of 7, the stack still fills all five slots, so the fifth disc keeps that key
            // and now says 6.
            if (lifted && drawn < top) {
                CheckerLook c;
                c.key = "p" + std::to_string(n) + "-" + std::to_string(top - 1);
                c.colour = *owner;
                const auto at = l.spot_at(Place::at(n), top - 1).value_or(glide::At{});
                c.x = at.x;
                c.y = at.y;
                c.size = v;
                c.lifted = true;
                c.draggable = true;
                c.from = n;
                d.checkers.push_back(std::move(c));
            }
        }
        // Ghosts after the real discs, white's then black's.
        const std::uint32_t room = 5 - std::min<std::uint32_t>(m, 5);
        // Ghost slots begin after the full count, not after the discs drawn, so a dragged or
        // arriving checker keeps its slot. Both colours share the counter: with 3 checkers here,
        // white's ghosts take slots 3 and 4 first and black gets what is left, up to the fifth.
        std::uint32_t slot = std::min<std::uint32_t>(m, 5);
        for (const Color c : {Color::White, Color::Black}) {
            const Ghosts g = t.ghosts(n, c, room);
            for (std::uint32_t i = 0; i < g.arrived + g.left && slot < 5; ++i, ++slot) {
                CheckerLook ghost;
                ghost.key = "p" + std::to_string(n) + "-ghost-" + std::to_string(slot);
                ghost.kind = CheckerLook::Kind::Ghost;
                ghost.colour = c;
                const auto at = l.spot_at(Place::at(n), slot).value_or(glide::At{});
                ghost.x = at.x;
                ghost.y = at.y;
                ghost.size = v;
                // Arrived ghosts come first within a colour, so the index alone tells the two
                // strengths apart.
                ghost.opacity = i < g.arrived ? 0.55f : 0.28f;
                ghosts.push_back(std::move(ghost));
            }
        }

        // The explanation.
        QStringList lines;
        if (owner) {
            // Only a viewer who plays is told that the checkers are theirs; for anyone else the
            // owner is named.
            if (t.plays() && t.viewer() == *owner) {
                lines << q(counting("backgammon.explain.yours", m));
            } else {
                const std::string key = morvane_kit::text::counted("backgammon.explain.theirs", m);
                lines << q(text_now(key, {{"name", name_of(names, *owner).toStdString()}, {"count", std::to_string(m)}}));
            }
        }
        if (p.target) lines << q(text_now("backgammon.explain.target"));
        const auto [white_left, white_came] = t.watched_at(Color::White, n);
        const auto [black_left, black_came] = t.watched_at(Color::Black, n);
        (void)white_came;
        (void)black_came;
        bool left = white_left != 0 || black_left != 0;
        // With nothing picked or dragged, the last play can also mark the point as left, provided
        // to_act holds. Once the player starts a move, only the watched changes count.
        if (!left && t.to_act() && picked.empty() && !t.dragging() && t.last_play()) {
            for (const auto& [place, count] : t.last_play()->second)
                if (place == n && count != 0) left = true;
        }
        if (left) lines << q(text_now("backgammon.explain.left"));
        if (owner) lines << q(text_now(m == 1 ? "backgammon.explain.blot" : "backgammon.explain.made"));
        std::optional<QString> mover;
        if (!replaying) {
            for (const auto& mark : t.landed_marks().marks()) {
                if (mark.at != n) continue;
                // A mark with a seat names its mover only while that seat's colour owns the point;
                // one without a seat does so only on an empty point.
                const bool counts = mark.seat ? owner == colour_of_seat(*mark.seat) : !owner;
                if (counts) mover = mark.by;
                break;
            }
        }
        // An empty point with nothing to tell has no text, and the spoken form is then the bare
        // number.
        const std::optional<QString> said = lines.isEmpty() ? std::nullopt : std::optional(lines.join(' '));
        p.tooltip = morvane_kit::explain::tip(said, mover);
        p.spoken = QString::number(n) + (said ? ": " + *said : QString());
        d.points.push_back(std::move(p));
    }

    // The bar halves: the top one first.
    for (const bool top : {true, false}) {
        const Color c = l.bar_colour(top);
        // Both halves are place 0, so the viewer's colour has to tell which one a checker may
        // leave from.
        BarLook bar{c, *l.rect(Place::bar(c)), top, t.viewer() == c && is_source(0)};
        std::uint32_t n = b.bar(c);
        if (bar.source && t.dragging() == 0) n = less(n, 1);
        // Bar checkers lie on one spot, so a glide there hides a single checker however many are
        // landing. With 2 on the bar and one arriving, one disc without a number remains.
        const std::uint32_t shown_count = less(n, in_flight(glide, now, c, t.spot_at(Place::bar(c), 0)) ? 1 : 0);
        const auto at = l.spot_at(Place::bar(c), 0).value_or(glide::At{});
        if (shown_count >= 1) {
            CheckerLook disc;
            disc.key = std::string(c == Color::White ? "bar-white" : "bar-black");
            disc.kind = CheckerLook::Kind::Bar;
            disc.colour = c;
            disc.x = at.x;
            disc.y = at.y;
            disc.size = v;
            if (shown_count >= 2) disc.label = shown_count;
            disc.selected = bar.source && t.selected() == 0;
            disc.draggable = bar.source;
            disc.from = 0;
            d.checkers.push_back(std::move(disc));
        } else if (bar.source && t.dragging() == 0) {
            CheckerLook disc;
            // The same key as the resting disc, so a lone bar checker keeps its identity while it
            // is dragged.
            disc.key = std::string(c == Color::White ? "bar-white" : "bar-black");
            disc.kind = CheckerLook::Kind::Bar;
            disc.colour = c;
            disc.x = at.x;
            disc.y = at.y;
            disc.size = v;
            disc.lifted = true;
            disc.draggable = true;
            d.checkers.push_back(std::move(disc));
        } else {
            // The bar has one spot, so a ghost is considered only when no disc lies there, and an
            // arrived one takes precedence over one that left.
            const Ghosts g = t.ghosts(0, c, 1);
            if (g.arrived + g.left > 0) {
                CheckerLook ghost;
                ghost.key = std::string(c == Color::White ? "bar-white" : "bar-black") + "-ghost";
                ghost.kind = CheckerLook::Kind::Ghost;
                ghost.colour = c;
                ghost.x = at.x;
                ghost.y = at.y;
                ghost.size = v;
                ghost.opacity = g.arrived > 0 ? 0.55f : 0.28f;
                ghosts.push_back(std::move(ghost));
            }
        }
        d.bars.push_back(bar);
    }
    // Ghosts were gathered apart so that they follow all stacks and bar discs in the list.
    for (auto& ghost : ghosts) d.checkers.push_back(std::move(ghost));

    // The trays.
    for (const bool top : {true, false}) {
        const Color c = l.tray_colour(top);
        TrayLook tray{c, *l.rect(Place::off(c)), top};
        std::uint32_t n = b.born_off(c);
        // The newest slab waits until its glide has ended.
        if (in_flight(glide, now, c, t.spot_at(Place::off(c), 0))) n = less(n, 1);
        tray.slabs = n;
        // The translated label is cut at its first space: "3 off" would give "3" and "off". A
        // label without a space goes whole into count.
        const QString label = q(counting("board.off", n));
        const auto space = label.indexOf(' ');
        tray.count = space < 0 ? label : label.left(space);
        tray.rest = space < 0 ? QString() : label.mid(space + 1);
        d.trays.push_back(tray);
    }
    d.tray_target = is_target(25);

    // The cube, in a match outside the Crawford round.
    if (b.match() && !b.crawford) d.cube = QString::number(b.doubling_cube == 0 ? 1 : b.doubling_cube);

    // Has to be filled before the dice, which are left out when there is a result.
    d.result = t.result_lines();

    // The dice of the roll, or of the replayed play; none over a result.
    if (d.result.empty()) {
        std::vector<Die> dice;
        // A replayed play without moves has no dice of its own, so the board's roll is shown in
        // its place.
        if (replaying && t.replayed()->move && t.replayed()->move->is_play() && !t.replayed()->move->moves.empty()) {
            for (const auto& m : t.replayed()->move->moves) dice.push_back({m.dice, true});
        } else {
            dice = rolled_dice(b);
        }
        const bool dark = replaying && t.replayed()->mover_colour ? *t.replayed()->mover_colour == Color::Black
                                                                  : b.turn_player == 2;
        const Rect box = l.strip_right();
        const float size = DIE * s;
        // The inner max keeps the unsigned count of gaps from wrapping when there are no dice. At
        // scale 1 two dice take 2 * 48 + 8 = 104 of the strip's 336, so the first starts 116 in.
        const float width = static_cast<float>(dice.size()) * size + static_cast<float>(std::max<std::size_t>(dice.size(), 1) - 1) * 8;
        float x = box.x + (box.w - width) / 2;
        for (const auto& die : dice) {
            d.dice.push_back(die_at(x, box.y + (box.h - size) / 2, size, die.value, die.used, dark));
            x += size + 8;
        }
    }

    // The opening roll, while it is being decided.
    const bool opening = b.round_winner == 0 && colour_of_player(b.opening_winner) && b.opening_dice[0] != 0 &&
                         b.opening_dice[1] != 0 && b.opening_step != OpeningStep::Done &&
                         !(b.opening_step == OpeningStep::Play &&
                           (b.dice[0] != b.opening_dice[0] || b.dice[1] != b.opening_dice[1]));
    // In the Play step the pair stays only while the board's dice still equal the opening ones;
    // any other roll removes it.
    if (opening) {
        const Rect box = l.strip_left();
        const float size = DIE * s;
        // A side takes a 22 dot, a gap of 8 and its die, and 24 parts the sides. At scale 1 that
        // is 2 * 78 + 24 = 180 of 336, so white's dot starts 78 in and its die 30 further on.
        const float one = 22 + 8 + size;
        float x = box.x + (box.w - (2 * one + 24)) / 2;
        const float y = box.y + (box.h - size) / 2;
        OpeningLook o;
        o.dot_y = box.y + (box.h - 22) / 2;
        o.white_dot_x = x;
        o.white = die_at(x + 30, y, size, b.opening_dice[0], false, false);
        x += one + 24;
        o.black_dot_x = x;
        o.black = die_at(x + 30, y, size, b.opening_dice[1], false, true);
        d.opening = o;
    }

    for (std::uint8_t n = 1; n <= 24; ++n) d.labels.emplace_back(n, l.label(n));

    // The gliding checkers, over everything else.
    for (const auto& [placed, look] : glide.shown(now)) {
        CheckerLook c;
        // The key is built from placed.at, not from the look.at that positions the disc, so the
        // motion itself does not change it.
        c.key = "flying-" + std::to_string(static_cast<int>(placed.piece)) + "-" + std::to_string(placed.at.x) + "-" +
                std::to_string(placed.at.y);
        c.kind = CheckerLook::Kind::Flying;
        c.colour = placed.piece;
        c.x = look.at.x;
        c.y = look.at.y;
        c.size = v;
        c.opacity = look.opacity;
        d.checkers.push_back(std::move(c));
    }
    return d;
}

}  // namespace backgammon::view
