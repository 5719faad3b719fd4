/*
 * Lays out one frame of the table as a Scene: flat lists of discs, stones, squares, labels,
 * headers and click targets, with nothing painted here. draw fixes the unit first, since the other
 * sizes derive from it, then adds the basin, the pools, the shown seat's board, the other boards
 * and the round summary. BoardDraw appends each board to that same Scene, at full or reduced size.
 * A Taking ties the picture to the rules: it is matched against the legal moves to decide what can
 * be picked up and, once picked, where it can go.
 */
#include "protocols/runnelby/src/view/draw.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "morvane-kit/marks/seat.h"

namespace runnelby::view {

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr float RADIUS = 6;  // 0.375 rem

// Joins the parts with hyphens, so key("slot", {0, 2, 1}) is "slot-0-2-1". The hyphen keeps {1,
// 12} and {11, 2} apart, and board keys start with the seat so that two boards do not share one.
std::string key(std::string_view kind, std::initializer_list<std::size_t> numbers) {
    std::string out(kind);
    for (const auto n : numbers) out += "-" + std::to_string(n);
    return out;
}

// One matching legal move is enough; with an empty list nothing can be picked.
bool takes_from(const std::vector<Move>& legal, const Taking& taking) {
    return std::any_of(legal.begin(), legal.end(), [&](const Move& m) { return taking.starts(m); });
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// The drawing of one seat's board at unit b with its top left corner at (x, y).
struct BoardDraw {
    // Both references must outlive the drawing; the boards add to the caller's scene and do not
    // own it.
    const Frame& f;
    Scene& scene;
    std::size_t seat;
    // When set, the board offers targets for the picked stones; when not, it makes the recently
    // placed ones glow.
    bool interactive;
    float b;
    float x, y;
    float opacity;
    float u;  // the table's unit, for the fonts

    // Takes the centre and stores the top left corner. The remainder by 5 keeps the colour index
    // within 0 to 4, and no colour at all is how the token is passed. A stone that is still
    // appearing on a faded board gets the product of both opacities.
    void stone(std::string k, float cx, float cy, float size, std::optional<std::uint64_t> colour, bool glow,
               const Spot& spot) {
        Stone s;
        s.key = std::move(k);
        s.x = cx - size / 2;
        s.y = cy - size / 2;
        s.size = size;
        if (colour) s.colour = *colour % 5;
        s.glow = glow;
        s.opacity = f.appearing.opacity(spot, f.now) * opacity;
        scene.stones.push_back(std::move(s));
    }

    void draw() {
        const View& v = f.view;
        const Board& board = v.boards[seat];
        // unit_of returns 20 to 60, so the shown board, drawn at the full unit, is always large,
        // while the others at 0.3 of it reach 18 at most.
        const bool large = b >= 20;
        const auto& p = f.palette;

        // The rows and the ballast become targets only if a legal move places the picked stones
        // there.
        std::set<std::uint64_t> rows_taking;
        bool ballast_takes = false;
        if (interactive && f.picked) {
            for (const Take* take : placing(f.legal, *f.picked)) {
                if (take->into == Target::Row && take->row) rows_taking.insert(*take->row);
                if (take->into == Target::Ballast) ballast_takes = true;
            }
        }

        // How many stones of each row, and of the ballast, arrived in the recent takes; these glow
        // below.
        std::array<std::uint64_t, 5> recent{};
        std::uint64_t recent_ballast = 0;
        if (!interactive) {
            for (const Last& last : placed_since(f.recent, f.replaying, f.viewer, v)) {
                if (last.seat != seat) continue;
                const std::uint64_t token = last.token ? 1 : 0;
                if (last.into == Target::Ballast) {
                    // The whole take lies on the ballast here, so last.ballast is not added as
                    // well.
                    recent_ballast += last.taken + token;
                } else if (last.row && *last.row < 5) {
                    // Only the stones that did not spill over count for the row: 5 taken with 2 on
                    // the ballast give 3 here and 2 there, plus 1 for the token. The comparison
                    // stops the unsigned subtraction from wrapping.
                    recent[*last.row] += last.taken > last.ballast ? last.taken - last.ballast : 0;
                    recent_ballast += last.ballast + token;
                }
            }
        }

        // The last tally stays on the board until the first take of the next round.
        const bool pools_full = std::all_of(v.pools.begin(), v.pools.end(), [](const auto& pool) { return !pool.empty(); });
        // Full pools with only the token in the basin mean that nobody has taken yet; once the
        // game is over the tally stays whatever the pools hold.
        const bool fresh = v.over || (v.token_in_basin && v.basin.empty() && !v.tallies.empty() && pools_full);
        const Tally* tally = fresh && seat < v.tallies.size() ? &v.tallies[seat] : nullptr;
        // False without a tally, so a true result also proves that the pointer can be read, which
        // the badge code below relies on.
        const auto tallied = [&](std::size_t r, std::size_t c) {
            return tally && std::any_of(tally->placed.begin(), tally->placed.end(),
                                        [&](const auto& at) { return at[0] == r && at[1] == c; });
        };

        // Leaves 4 px between neighbouring squares; the frames use 2 px of it on each side.
        const float side = b - 4;
        for (std::size_t r = 0; r < 5; ++r) {
            const Row& row = board.rows[r];
            const std::size_t free = first_filled(r, row.count);
            for (std::size_t k = 0; k <= r; ++k) {
                Square sq;
                sq.key = key("slot", {seat, r, k});
                // Aligns the rows on the right: row 0 has its one slot in column 4, and row 4
                // starts in column 0.
                sq.x = x + static_cast<float>(4 - r + k) * b;
                sq.y = y + static_cast<float>(r) * b;
                sq.size = side;
                sq.fill = p[4];
                sq.rim = p[5];
                sq.opacity = opacity;
                scene.squares.push_back(sq);
                // Stones lie from slot `free` to the right end, so the newest are the leftmost.
                // With free = 1 and 2 recent stones in row 3, slots 1 and 2 glow and slot 3 does
                // not.
                if (row.colour >= 0 && k >= free) {
                    const bool glow = k < free + recent[r];
                    stone(key("loading", {seat, r, k}), sq.x + side / 2, sq.y + side / 2, 0.8f * b,
                          static_cast<std::uint64_t>(row.colour), glow, Spot::loading(seat, r, k));
                }
            }
            // The click area spans all five columns, even for a short row, while the visible frame
            // encloses just the r + 1 slots.
            if (rows_taking.contains(r)) {
                Area t;
                t.key = key("row", {seat, r});
                t.kind = Area::Kind::Row;
                t.row = r;
                t.x = x;
                t.y = y + static_cast<float>(r) * b;
                t.width = 5 * b;
                t.height = b;
                t.framed = true;
                t.frame_x = x + static_cast<float>(4 - r) * b - 2;
                t.frame_y = t.y - 2;
                t.frame_width = static_cast<float>(r + 1) * b;
                t.frame_height = b;
                t.label = QString::number(r + 1);
                scene.targets.push_back(std::move(t));
            }
        }

        for (std::size_t r = 0; r < 5; ++r) {
            for (std::size_t c = 0; c < 5; ++c) {
                const std::uint64_t pattern = v.quay_colours[r][c];
                Square sq;
                sq.key = key("quay", {seat, r, c});
                // The quay starts 0.35 of a square after the five slot columns, which makes the
                // board 10.35 squares wide; the strip of small boards counts on that width.
                sq.x = x + (static_cast<float>(c) + 5.35f) * b;
                sq.y = y + static_cast<float>(r) * b;
                sq.size = side;
                sq.fill = large ? p[2] : p[4];
                sq.rim = large ? p[3] : p[5];
                sq.opacity = opacity;
                if (board.quay[r][c]) {
                    const bool marked = tallied(r, c);
                    // White marks a stone set in the last scoring. On a small board, whose squares
                    // share the slot colours, the other filled squares get the BADGE rim to stand
                    // out.
                    sq.rim = marked ? WHITE : large ? p[3] : BADGE;
                    if (large && marked) {
                        const auto& stones = tally->stones;
                        const auto scored = std::find_if(stones.begin(), stones.end(),
                                                         [&](const Scored& s) { return s.row == r && s.column == c; });
                        // The stones of a tally may be absent while its placed squares are given;
                        // the square then keeps its white rim and has no badge.
                        if (scored != stones.end()) {
                            sq.badge = q(signed_number(scored->points));
                            sq.badge_size = std::max(0.28f * u, 9.0f);
                        }
                    }
                    scene.squares.push_back(sq);
                    stone(key("quay-stone", {seat, r, c}), sq.x + side / 2, sq.y + side / 2, 0.8f * b, pattern,
                          false, Spot::quay(seat, r, c));
                } else {
                    // An empty square hints at the colour it is meant for, on the large board
                    // only; the test against 5 guards the index into STONE_LIGHT.
                    if (large && pattern < 5) {
                        sq.mark = STONE_LIGHT[pattern];
                        sq.mark_size = 0.6f * b;
                    }
                    scene.squares.push_back(sq);
                }
            }
        }

        // The costs set the number of squares, so ballast entries beyond them are not drawn.
        const std::size_t n = v.ballast_costs.size();
        const float line_y = y + 5.3f * b;
        // Label and square together are 1.35 b high: at b = 40 that is 19.6 for the cost and 34.4
        // for the square.
        const float label_height = 1.35f * b - 0.86f * b;
        const float cell = 0.86f * b;
        for (std::size_t i = 0; i < n; ++i) {
            const float cx = x + static_cast<float>(i) * b;
            if (large) {
                Label label;
                label.key = key("cost", {seat, i});
                label.x = cx;
                label.y = line_y;
                label.width = cell;
                label.height = label_height;
                label.text = QStringLiteral("\u2212") + QString::number(v.ballast_costs[i]);
                label.size = std::max(0.3f * b, 9.0f);
                label.opacity = opacity;
                scene.labels.push_back(std::move(label));
            }
            Square sq;
            sq.key = key("ballast", {seat, i});
            sq.x = cx;
            sq.y = line_y + label_height;
            sq.size = cell;
            sq.fill = p[4];
            sq.rim = p[5];
            sq.opacity = opacity;
            scene.squares.push_back(sq);
            if (i < board.ballast.size()) {
                const std::int32_t entry = board.ballast[i];
                // The last recent_ballast entries glow: with 5 entries and 2 recent, those at 3
                // and 4. Adding on the left avoids an unsigned subtraction that would wrap if more
                // were counted than lie there.
                const bool glow = i + recent_ballast >= board.ballast.size();
                // TOKEN is negative, so it has to be told apart before the cast; any other
                // negative entry leaves its square empty.
                if (entry == TOKEN)
                    stone(key("ballast-token", {seat, i}), sq.x + cell / 2, sq.y + cell / 2, 0.6f * b, std::nullopt, glow,
                          Spot::ballast(seat, i));
                else if (entry >= 0)
                    stone(key("ballast-stone", {seat, i}), sq.x + cell / 2, sq.y + cell / 2, 0.7f * b,
                          static_cast<std::uint64_t>(entry), glow, Spot::ballast(seat, i));
            }
        }
        // The click area takes in the cost labels too, while the frame surrounds only the squares.
        if (ballast_takes) {
            Area t;
            t.key = key("ballast", {seat});
            t.kind = Area::Kind::Ballast;
            t.x = x;
            t.y = line_y;
            t.width = static_cast<float>(n) * b;
            t.height = 1.35f * b;
            t.framed = true;
            t.frame_x = x - 2;
            t.frame_y = line_y + label_height - 2;
            t.frame_width = static_cast<float>(n) * b;
            t.frame_height = cell + 4;
            t.label = text("runnelby.ballast");
            scene.targets.push_back(std::move(t));
        }
    }
};

}  // namespace

// A resignation never matches. The pools are compared as optionals, so a taking from the basin
// matches only moves that name no pool.
bool Taking::starts(const Move& move) const {
    const auto* take = std::get_if<Take>(&move);
    return take && take->from == from && take->pool == pool && take->colour == colour;
}

// The pointers lead into `legal` and hold only as long as that vector is neither changed nor
// destroyed.
std::vector<const Take*> placing(const std::vector<Move>& legal, const Taking& taking) {
    std::vector<const Take*> out;
    for (const auto& move : legal)
        if (taking.starts(move)) out.push_back(&std::get<Take>(move));
    return out;
}

float unit_of(float width, float height) {
    const float across = (width - 22) / 19;
    const float down = (height - 22) / 11;
    return std::clamp(std::floor(std::min(across, down)), 20.0f, 60.0f);
}

// Returns indices into the pool, not colours. Up to four stones are all shown; a larger pool shows
// three and leaves the fourth place to the "+n" label. Different colours go first: {2, 2, 2, 1, 1}
// picks 0 and 3, then fills up with 1, giving 0, 1, 3.
std::vector<std::size_t> pool_shown(const std::vector<std::uint64_t>& pool) {
    std::vector<std::size_t> shown;
    if (pool.size() <= 4) {
        for (std::size_t k = 0; k < pool.size(); ++k) shown.push_back(k);
        return shown;
    }
    std::vector<bool> taken(pool.size(), false);
    for (std::size_t k = 0; k < pool.size() && shown.size() < 3; ++k) {
        const bool seen = std::any_of(shown.begin(), shown.end(), [&](std::size_t s) { return pool[s] == pool[k]; });
        if (!seen) {
            shown.push_back(k);
            taken[k] = true;
        }
    }
    // With fewer than three colours, repeated ones fill the remaining places; `taken` stops an
    // index from being used twice.
    for (std::size_t k = 0; k < pool.size() && shown.size() < 3; ++k) {
        if (taken[k]) continue;
        shown.push_back(k);
        taken[k] = true;
    }
    // The second pass can add an index lower than those of the first, so the pool's order is
    // restored.
    std::sort(shown.begin(), shown.end());
    return shown;
}

Scene draw(const Frame& f) {
    Scene scene;
    const View& v = f.view;
    const float u = unit_of(f.width, f.height);
    scene.shown = true;
    scene.unit = u;
    scene.width = 19 * u;
    scene.height = 11 * u;
    const std::size_t seats = v.boards.size();
    // A spectator, or a viewer without a board, sees seat 0 large.
    scene.shown_seat = f.viewer && *f.viewer < seats ? *f.viewer : 0;
    // The board takes clicks only after something is picked; until then it shows the recent
    // stones.
    scene.interactive = !f.replaying && f.viewer && *f.viewer < seats && f.picked.has_value();

    const float ring_x = 0.25f * u, ring_y = 0.25f * u;
    const float count_size = std::max(0.34f * u, 10.0f);

    // The basin: each colour once, with its count.
    scene.basin_x = ring_x + 2 * u;
    // The ring is 7.5 units across, so a basin of 3.5 set in by 2 has its centre at 3.75, the
    // point the pools circle.
    scene.basin_y = ring_y + 2 * u;
    scene.basin_size = 3.5f * u;
    scene.discs.push_back({"basin", scene.basin_x, scene.basin_y, scene.basin_size, true});
    std::vector<std::uint64_t> colours = v.basin;
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    // Five colours need smaller stones in a wider box to fit the disc.
    const bool all_five = colours.size() >= 5;
    scene.basin_stone = (all_five ? 0.38f : 0.5f) * u;
    scene.basin_box = (all_five ? 0.85f : 0.7f) * 3.5f * u;
    scene.basin_count_size = count_size;
    scene.basin_token = v.token_in_basin;
    for (const auto c : colours) {
        BasinGroup g;
        g.colour = c;
        g.count = static_cast<std::size_t>(std::count(v.basin.begin(), v.basin.end(), c));
        g.stone = scene.basin_stone;
        const Taking taking{Source::Basin, std::nullopt, c};
        // With nothing picked the comparison is false, so no group is ringed.
        g.ring = f.picked == taking;
        g.clickable = !f.replaying && takes_from(f.legal, taking);
        g.label = text("runnelby.basin") + QStringLiteral(": ") + q(colour_name(c)) + QStringLiteral(" \u00D7") +
                  QString::number(g.count);
        scene.basin.push_back(std::move(g));
    }

    // The pools on a circle round the basin, the first at the top, clockwise.
    const std::size_t n = v.pools.size();
    // Subtracting a quarter turn puts pool 0 at the top, and as y grows downwards the angle runs
    // clockwise: of five pools, the second lies at -18 degrees, right of the centre and slightly
    // above it. The orbit of 2.9 plus the disc's half of 0.85 is 3.75, so the pools just touch the
    // edge of the ring.
    for (std::size_t i = 0; i < n; ++i) {
        const float theta = static_cast<float>(i) * 6.2831855f / static_cast<float>(std::max<std::size_t>(n, 1)) -
                            1.5707964f;
        const float left = 2.9f * u * std::cos(theta) + 3.75f * u - 0.85f * u;
        const float top = 2.9f * u * std::sin(theta) + 3.75f * u - 0.85f * u;
        const float dx = ring_x + left, dy = ring_y + top;
        scene.discs.push_back({key("pool", {i}), dx, dy, 1.7f * u, false});
        const auto& pool = v.pools[i];
        const auto shown = pool_shown(pool);
        for (std::size_t j = 0; j < shown.size(); ++j) {
            // j is the place in the two by two grid and k the stone's index in the pool. The keys
            // use k, so they do not depend on which place the stone gets.
            const std::size_t k = shown[j];
            const std::uint64_t c = pool[k];
            Stone s;
            s.key = key("pool-stone", {i, k});
            s.x = dx + 0.31f * u + static_cast<float>(j % 2) * 0.58f * u;
            s.y = dy + 0.31f * u + static_cast<float>(j / 2) * 0.58f * u;
            s.size = 0.5f * u;
            s.colour = c % 5;
            s.shadow = true;
            // The taking keeps the colour as given, since it must equal the one in the legal
            // moves. It names a colour and not a stone, so all shown stones of that colour in this
            // pool are ringed together.
            const Taking taking{Source::Pool, i, c};
            s.ring = f.picked == taking;
            if (!f.replaying && takes_from(f.legal, taking)) {
                Area t;
                t.key = key("pick-pool", {i, k});
                t.kind = Area::Kind::Pick;
                t.taking = taking;
                t.x = s.x;
                t.y = s.y;
                t.width = s.size;
                t.height = s.size;
                t.label = q(colour_name(c)) + QStringLiteral(" \u00D7") +
                          QString::number(std::count(pool.begin(), pool.end(), c));
                scene.targets.push_back(std::move(t));
            }
            scene.stones.push_back(std::move(s));
        }
        // Fills the fourth place of the grid: a pool of 6 shows 3 stones and "+3".
        if (pool.size() > shown.size()) {
            Label more;
            more.key = key("pool-more", {i});
            more.x = dx + 0.31f * u + 0.58f * u;
            more.y = dy + 0.31f * u + 0.58f * u;
            more.width = 0.5f * u;
            more.height = 0.5f * u;
            more.text = QStringLiteral("+") + QString::number(pool.size() - shown.size());
            more.size = count_size;
            more.bold = true;
            scene.labels.push_back(std::move(more));
        }
    }

    // Without boards there is no seat to index. The large board is 6.65 units high against the
    // ring's 7.5, so half the difference of about 0.85 centres it.
    if (seats > 0) {
        // The shown seat's board, large, beside the ring and centred on its height.
        BoardDraw own{f, scene, scene.shown_seat, scene.interactive, u, 8.35f * u, 0.25f * u + 0.8499999f * u / 2, 1, u};
        own.draw();

        // The other seats' boards, small, in a strip below it.
        const float small = 0.3f * u;
        // Each small board takes 3.105 units, plus a gap of 0.45; three of them end at about 18.57
        // of the 19 units.
        const float column = small * 10.35f;
        float cx = 8.35f * u;
        const float top = 8.05f * u;
        const float header = 0.5f * u - 2;
        for (std::size_t s = 0; s < seats; ++s) {
            if (s == scene.shown_seat) continue;
            // A seat that is out is faded; a list too short to name the seat counts as still
            // playing.
            const float opacity = s < v.out.size() && v.out[s] ? 0.45f : 1.0f;
            Header h;
            h.key = key("header", {s});
            h.seat = s;
            h.x = cx;
            h.y = top;
            h.width = column;
            h.height = header;
            h.mark = morvane_kit::seat::mark(s, 12);
            h.name = q(name(f.names, s));
            h.score = s < v.scores.size() ? QString::number(v.scores[s]) : QStringLiteral("0");
            h.opacity = opacity;
            scene.headers.push_back(std::move(h));
            // Never interactive, so these boards offer no targets whatever is picked.
            BoardDraw other{f, scene, s, false, small, cx, top + header + 2, opacity, u};
            other.draw();
            cx += column + 0.45f * u;
        }
    }

    // The round summary, until the player clicks it away.
    auto lines = scoring_lines(v, f.names, f.viewer);
    // The dismissal remembers the first line, so a summary that opens differently shows again. The
    // test for empty lines must come first, as front() needs an element.
    if (!lines.empty() && f.round_summary && !(f.dismissed && *f.dismissed == q(lines.front()))) {
        // The summary sits under the ring, which ends at 7.75 units, and stops 0.25 short of the
        // boards at 8.35.
        scene.summary_x = 0.25f * u;
        scene.summary_y = 8.05f * u;
        scene.summary_width = 8.35f * u - 2 * 0.25f * u;
        scene.summary_height = 11 * u - 8.05f * u - 0.25f * u;
        scene.summary_font = std::max(0.24f * u, 9.0f);
        for (const auto& line : lines) scene.summary.push_back(q(line));
    }
    return scene;
}

}  // namespace runnelby::view
