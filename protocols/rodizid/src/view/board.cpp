// A frame of the Ludo board: the painted layer under the pieces, the yard labels, the
// pieces in their cells and the pieces in motion.

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/explain.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/box_item.h"
#include "morvane-kit/ui/colours.h"
#include "morvane-kit/ui/highlight_marks.h"
#include "protocols/rodizid/src/lib/texts.h"
#include "protocols/rodizid/src/settings/settings.h"
#include "protocols/rodizid/src/view/geometry.h"
#include "protocols/rodizid/src/view/pawn.h"
#include "protocols/rodizid/src/view/table.h"

namespace rodizid::view {

namespace {

// The label colours by entry: the kit's light palette, whatever the mode.
const auto LABELS = morvane_kit::ui::LIGHT.as_array();
// By colour index, clockwise from the top left: the cell of each corner field that lies nearest
// the centre of the board.
constexpr Cell DIE_CELLS[] = {{3, 3}, {7, 3}, {7, 7}, {3, 7}};
// Counted from the top left of the centre cell, by colour index. Each point is the centroid of
// that colour's triangle in the square designs: corners (0, 0), (0, 6) and (3, 3) give (1, 3) for
// colour 0.
constexpr int GOAL_OFFSETS[][2] = {{1, 3}, {3, 1}, {5, 3}, {3, 5}};  // sixths of a cell
// Equal to the classic design's colours; the last-move dot keeps them whichever palette is chosen.
constexpr std::uint32_t DOT_COLOURS[] = {0xd9483b, 0x2f7dd1, 0xe8b021, 0x2e9e5b};

QColor colour_of(std::uint32_t rgb, double alpha = 1) {
    QColor c = morvane_kit::ui::color(rgb).qcolor();
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

// The gradient line is worked out from the box's size alone, so both of its ends are moved by the
// box's corner before use.
void fill_gradient(QPainter& painter, const QPainterPath& path, const QRectF& box, double angle, std::uint32_t from,
                   std::uint32_t to) {
    const QLineF line = morvane_kit::ui::css_gradient_line(angle, box.width(), box.height());
    QLinearGradient g(line.p1() + box.topLeft(), line.p2() + box.topLeft());
    g.setColorAt(0, colour_of(from));
    g.setColorAt(1, colour_of(to));
    painter.fillPath(path, g);
}

// A box with its border inside it, as the kit's boxes draw theirs.
void box(QPainter& painter, const QRectF& r, double radius, std::optional<QColor> fill, QColor border, double width) {
    // The border is painted as the outer shape minus the inner one rather than as a stroke, so it
    // stays within r and a translucent border does not blend with the fill. A box 100 wide with
    // radius 10 and width 3 has an inner shape 94 wide with radius 7.
    QPainterPath outer;
    outer.addRoundedRect(r, radius, radius);
    if (width > 0) {
        const QRectF in = r.adjusted(width, width, -width, -width);
        QPainterPath inner;
        // Clamped because a border wider than the radius would otherwise give a negative radius.
        const double inner_radius = std::max(0.0, radius - width);
        inner.addRoundedRect(in, inner_radius, inner_radius);
        painter.fillPath(outer.subtracted(inner), border);
        if (fill) painter.fillPath(inner, *fill);
    } else if (fill) {
        painter.fillPath(outer, *fill);
    }
}

QRectF cell_rect(Cell cell, double c) {
    return {static_cast<double>(cell.column) * c, static_cast<double>(cell.row) * c, c, c};
}

QString joined(const std::vector<QString>& parts) {
    QString out;
    for (const auto& part : parts) {
        // Skipping empty parts avoids doubled or leading spaces in the sentence.
        if (part.isEmpty()) continue;
        if (!out.isEmpty()) out += QLatin1Char(' ');
        out += part;
    }
    return out;
}

// The die and the last-move dot, drawn over the yard labels.
void paint_marks(QPainter& painter, const Board& board) {
    const double c = board.cell;
    if (board.die) {
        const Die& die = *board.die;
        const double d = 0.78 * c;
        const QRectF at = cell_rect(die.cell, c);
        const QRectF face(at.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
        // The painter's opacity applies to the shadow, body, border and pips alike, so a spent die
        // fades as a whole. It is set back to 1 below, or the last-move dot would fade with it.
        painter.setOpacity(die.opacity);
        // The medium shadow, without its blur.
        QPainterPath shade;
        shade.addRoundedRect(face.translated(0, 3).adjusted(1, 1, -1, 0), 0.18 * d, 0.18 * d);
        painter.fillPath(shade, QColor(0, 0, 0, 40));
        QPainterPath body;
        body.addRoundedRect(face, 0.18 * d, 0.18 * d);
        fill_gradient(painter, body, face, 160, 0xffffff, 0xdcdce4);
        box(painter, face, 0.18 * d, std::nullopt, colour_of(0x9a9aae), 1);
        // The pips sit on a 3 × 3 grid centred on the face, with first as the grid's top left
        // corner. Row 1, column 1 adds 1.5 pip both ways and lands on the face's centre.
        const double pip = 0.26 * d;
        const QPointF first = face.center() - QPointF(1.5 * pip, 1.5 * pip);
        for (const auto& [row, column] : pips(die.value)) {
            const QPointF centre = first + QPointF((column + 0.5) * pip, (row + 0.5) * pip);
            QPainterPath dot;
            dot.addEllipse(centre, 0.35 * pip, 0.35 * pip);
            painter.fillPath(dot, colour_of(0x241c36));
        }
        painter.setOpacity(1);
    }

    if (board.dot) {
        const QRectF at = cell_rect(board.dot->cell, c);
        QPainterPath dot;
        dot.addEllipse(at.center(), 0.14 * c, 0.14 * c);
        painter.fillPath(dot, colour_of(board.dot->colour, 0.55));
    }
}

}  // namespace

// One class serves both painted layers: with over false it paints everything beneath the pieces,
// with over true just the die and the last-move dot.
BoardPainting::BoardPainting(const RodizidTable& table, bool over, QObject* parent)
    : Painting(parent), table_(table), over_(over) {}

// Paints from the Board that render stored last and works out no game state itself, so it can run
// again at any time, for instance when the window is exposed, and give the same picture.
void BoardPainting::paint(QPainter& painter, QSizeF size) const {
    const View* view = table_.shown_view();
    const Board& board = table_.board();
    if (!view || board.cell <= 0) return;
    const double c = board.cell;
    const design::Palette& p = board.palette;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(QPointF(0, 0), size);
    QPainterPath clip;
    clip.addRoundedRect(whole, 6, 6);
    // Clips both layers to the rounded outline, so corner fields and quadrants cannot paint over
    // the board's rounded corners.
    painter.setClipPath(clip);
    // The upper layer ends here, before the background, which would otherwise hide the pieces
    // below it. The early return needs its own restore to match the save above.
    if (over_) {
        paint_marks(painter, board);
        painter.restore();
        return;
    }
    fill_gradient(painter, clip, whole, 160, p.background[0], p.background[1]);

    // Corner fields, or the quadrants and the round board of the circular design.
    for (std::uint64_t i = 0; i < 4; ++i) {
        const Cell yard = yard_block(i);
        if (!p.circular) {
            // The field is inset by 3 on each side of its 4 × 4 block: with c = 50 it spans 3 to
            // 197 of 200. The viewer's ring, 3 wide, fills exactly this gap.
            const QRectF r(c * static_cast<double>(yard.column) + 3, c * static_cast<double>(yard.row) + 3, 4 * c - 6,
                           4 * c - 6);
            box(painter, r, 0.35 * c, colour_of(p.fields[i]), colour_of(p.edges[i]), p.edge_width);
        } else {
            // Quadrants run clockwise from the top left, so indices 1 and 2 are on the right, 2
            // and 3 at the bottom.
            const double x = (i == 1 || i == 2) ? 5.5 * c : 0;
            const double y = (i == 2 || i == 3) ? 5.5 * c : 0;
            painter.fillRect(QRectF(x, y, 5.5 * c, 5.5 * c), colour_of(p.fields[i]));
        }
    }
    // The disc covers the middle of the quadrants and leaves their colours visible in the four
    // corners outside it. It must therefore come after them.
    if (p.circular) {
        QPainterPath round;
        round.addEllipse(QRectF(0, 0, 11 * c, 11 * c));
        fill_gradient(painter, round, QRectF(0, 0, 11 * c, 11 * c), 160, p.background[0], p.background[1]);
        painter.strokePath(round, QPen(colour_of(p.line), p.line_width));
    }

    // The four yards with their spots, whatever the number of seats.
    for (std::uint64_t i = 0; i < 4; ++i) {
        const Cell yard = yard_block(i);
        const double x = static_cast<double>(yard.column), y = static_cast<double>(yard.row);
        if (!p.circular) {
            // The yard takes the middle 2 × 2 cells of the block, hence the + 1, with a margin of
            // 6 on each side.
            box(painter, QRectF(c * (x + 1) + 6, c * (y + 1) + 6, 2 * c - 12, 2 * c - 12), 0.3 * c, colour_of(p.yard),
                colour_of(p.edges[i], 0.6), 1);
        } else {
            // The round yard reaches 0.2 c beyond its 2 × 2 cells on each side, and a radius of
            // half its width makes it a circle.
            const QRectF r(c * (x + 1) - 0.2 * c, c * (y + 1) - 0.2 * c, 2.4 * c, 2.4 * c);
            box(painter, r, r.width() / 2, colour_of(p.yard), colour_of(p.edges[i], 0.6), 1);
        }
        for (std::uint64_t k = 0; k < 4; ++k) {
            // Spot k lies in column k % 2 and row k / 2 of the yard, so k = 3 is the lower right
            // one.
            const QRectF spot = cell_rect({yard.column + 1 + k % 2, yard.row + 1 + k / 2}, c);
            const QRectF disc(spot.center() - QPointF(0.3 * c, 0.3 * c), QSizeF(0.6 * c, 0.6 * c));
            box(painter, disc, disc.width() / 2, colour_of(p.tints[i]), colour_of(p.edges[i], 0.45), 1);
        }
    }

    // Follows the fields and yards and precedes the counters, whose numbers stand on the centre
    // triangles painted here.
    design::paint_surface(painter, p, c);

    QFont font = painter.font();
    font.setPixelSize(12);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    for (const auto& counter : board.counters) {
        // The text rectangle is widened by 10 on each side, which keeps its centre but stops
        // drawText from clipping the number when cells are small.
        painter.setPen(Qt::white);
        painter.drawText(QRectF(counter.x, counter.y, counter.size, counter.size).adjusted(-10, -10, 10, 10),
                         Qt::AlignCenter, QString::number(counter.count));
    }

    if (board.ring) {
        const Ring& ring = *board.ring;
        // The radius is capped at half the size, so the oversized 9999 that draw sets for the
        // circular design comes out as a circle.
        const QRectF r(ring.x, ring.y, ring.size, ring.size);
        box(painter, r, std::min(ring.radius, ring.size / 2), std::nullopt, colour_of(LABELS[4]), 3);
    }

    painter.restore();
}

// Works out a complete frame for one instant without changing the table. It dereferences
// shown_view() unchecked, so a view must exist, and it uses palette_ and highlight_ as render has
// just refreshed them.
Board RodizidTable::draw(morvane_kit::Instant now) const {
    const View& view = *shown_view();
    Board board;
    const double c = cell_size(area_);
    board.cell = c;
    board.palette = palette_;
    const auto& seat_names = names();
    // Without a live position there is no own seat: no ring, no "You", and no piece counted as the
    // viewer's.
    const std::optional<std::uint64_t> me = replayed_ || !position_ ? std::nullopt : position_->me;

    for (std::size_t s = 0; s < view.seats.size(); ++s) {
        const Seat& seat = view.seats[s];
        const Cell yard = yard_block(seat.colour);
        const double x = static_cast<double>(yard.column), y = static_cast<double>(yard.row);
        const bool own = me && *me == s;
        if (own) {
            // The round ring starts 3 outside the yard's disc and is 6 wider, so its border of 3
            // encloses the disc without covering it.
            if (palette_.circular) board.ring = Ring{(x + 1) * c - 0.2 * c - 3, (y + 1) * c - 0.2 * c - 3, 2.4 * c + 6, 9999};
            else board.ring = Ring{x * c, y * c, 4 * c, 0.4 * c};
        }
        Label label;
        label.x = (x + 0.5) * c;
        label.y = y * c + 6;
        label.width = 3 * c;
        // A yard whose die cell lies in the label's row keeps that cell free, so the
        // die is never drawn over the name.
        if (const Cell die = DIE_CELLS[seat.colour % 4]; die.row == yard.row) {
            // With c = 50 the label is 123 wide. Starting at 25 it ends at 148, 2 short of the
            // block's fourth cell; if the die is in the first cell instead, the label starts at
            // 52, just past it.
            label.width = 2.5 * c - 2;
            if (die.column == yard.column) label.x = (x + 1) * c + 2;
        }
        // 20 high for cells of 28 or more; smaller cells shrink it, so c = 25 gives 17.
        label.height = std::min(c - 8, 20.0);
        label.text = QString::fromStdString(tag_text(seat_names, me, s));
        // The viewer's own label swaps the fill and ink colours of the others.
        label.fill = own ? LABELS[4] : LABELS[1];
        label.fill_opacity = own ? 1 : 0.92;
        label.ink = own ? LABELS[1] : LABELS[4];
        label.opacity = seat.resigned ? 0.6 : 1;
        board.labels.push_back(std::move(label));
    }

    // The seat number comes from the state as received and is checked before it indexes the seats.
    if (view.throw_ && view.throw_->seat < view.seats.size()) {
        const Throw& t = *view.throw_;
        // The die is at full strength just while the throw waits to be used: it belongs to the
        // seat to move, and nobody has won. An earlier throw stays visible but faded.
        const bool live = !view.winner && t.seat == view.next && view.thrown;
        board.die = Die{DIE_CELLS[view.seats[t.seat].colour % 4], t.die, live ? 1.0 : 0.45};
    }

    for (std::uint64_t i = 0; i < 4; ++i) {
        // Counts by colour rather than by seat, because the centre triangles belong to colours.
        // Resigned seats add nothing, and a colour with no piece home gets no counter.
        std::uint64_t n = 0;
        for (const auto& seat : view.seats)
            if (seat.colour == i && !seat.resigned) n += seat.home();
        if (n == 0) continue;
        // Subtracting 0.2 c turns the centre point into the top left of a box 0.4 c wide. With c =
        // 60, colour 0 gives x = 300 + 10 - 12 = 298 and y = 300 + 30 - 12 = 318.
        board.counters.push_back({i, 5 * c + GOAL_OFFSETS[i][0] * c / 6 - 0.2 * c,
                                  5 * c + GOAL_OFFSETS[i][1] * c / 6 - 0.2 * c, 0.4 * c, n});
    }

    // A piece that came out of the yard has a negative from and leaves no dot.
    if (view.last && view.last->seat < view.seats.size() && view.last->from >= 0 && view.last->from < HOME) {
        const Seat& seat = view.seats[view.last->seat];
        board.dot = Dot{cell_of(seat.colour, view.last->piece, view.last->from), DOT_COLOURS[seat.colour % 4]};
    }

    // One entry per occupied cell; a piece still gliding is drawn in flight instead.
    for (std::size_t s = 0; s < view.seats.size(); ++s) {
        const Seat& seat = view.seats[s];
        if (seat.resigned) continue;
        for (std::uint64_t k = 0; k < 4; ++k) {
            // The flying list below is built with the same now, so a piece does not show both at
            // rest and in flight.
            if (glide_.shown(Piece{s, k}, now)) continue;
            const std::int32_t at = seat.pieces[k];
            // Pieces at home are represented by the counters in the centre.
            if (at >= HOME) continue;
            const Cell cell = cell_of(seat.colour, k, at);
            auto found = std::find_if(board.entries.begin(), board.entries.end(),
                                      [&](const Entry& e) { return e.cell == cell; });
            if (found != board.entries.end()) {
                // The first piece found speaks for the cell with its seat, number and colour;
                // further ones just raise the count, which later adds the block wording.
                ++found->count;
                continue;
            }
            Entry entry;
            entry.cell = cell;
            entry.seat = s;
            entry.piece = k;
            entry.colour = seat.colour;
            board.entries.push_back(std::move(entry));
        }
    }
    // Puts the entries in reading order, row by row, instead of seat order. The glide and the
    // seats no longer affect the sequence.
    std::stable_sort(board.entries.begin(), board.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.cell < b.cell; });

    // Playable pieces are the guide's movable ones; with highlighting on, the viewer's
    // other pieces dim while there is a piece to move.
    const morvane_kit::lit::Guide<Piece> guide{std::nullopt, playable(), {}, highlight_};
    for (auto& entry : board.entries) {
        const Piece key{entry.seat, entry.piece};
        entry.mine = me && *me == entry.seat;
        const auto lit = guide.lit(key, entry.mine);
        entry.playable = lit == morvane_kit::lit::Lit::Movable;
        entry.moved = view.last && view.last->seat == entry.seat && view.last->piece == entry.piece;
        if (lit == morvane_kit::lit::Lit::Dimmed) entry.opacity = 0.55;
        std::optional<QString> note;
        // Marks are left out of a replay. The mark's text goes into the hint alone, while spoken
        // keeps to the description of the piece.
        if (!replayed_) {
            if (const auto* mark = since_.find(key); mark && !mark->by.isEmpty()) {
                entry.glow = true;
                note = mark->by;
            }
        }
        const std::int32_t at = view.seats[entry.seat].pieces[entry.piece];
        std::vector<QString> parts;
        parts.push_back(entry.mine ? QString::fromStdString(text_now("rodizid.explain.yours"))
                                   : QString::fromStdString(text_now(
                                         "rodizid.explain.theirs", {{"name", name(seat_names, entry.seat)}})));
        // Home was filtered out above, so a position of 40 or more here means the home column, and
        // 0 to 39 the loop.
        parts.push_back(QString::fromStdString(text_now(at < 0         ? "rodizid.explain.yard"
                                                        : at >= COLUMN ? "rodizid.explain.column"
                                                                       : "rodizid.explain.loop")));
        if (entry.playable) parts.push_back(QString::fromStdString(text_now("rodizid.explain.playable")));
        if (entry.moved) parts.push_back(QString::fromStdString(text_now("rodizid.explain.moved")));
        if (entry.count > 1) parts.push_back(QString::fromStdString(text_now("rodizid.explain.block")));
        entry.spoken = joined(parts);
        const auto tip = morvane_kit::explain::tip(entry.spoken, note);
        // Falls back to the spoken text when no tip is made.
        entry.hint = tip ? tip->text : entry.spoken;
    }

    for (const auto& [key, shown] : glide_.shown(now)) {
        // Glides are kept apart from the view, so their seat is checked against the seats now
        // shown.
        if (key.seat >= view.seats.size()) continue;
        board.flying.push_back({key, view.seats[key.seat].colour, shown.at.x, shown.at.y, shown.opacity});
    }
    return board;
}

// Produces one frame: refreshes the settings, builds the board and publishes it. Settings come
// before draw because draw reads the members they are stored in.
void RodizidTable::render() {
    if (!shown_view()) {
        // Clears the board once when the view goes away; later calls find it empty already and
        // publish nothing.
        if (!(board_ == Board{})) {
            board_ = {};
            publish();
        }
        return;
    }
    // The clock is read once, so the test for a running glide and the drawn positions agree on the
    // time.
    const morvane_kit::Instant now = clock_.now();
    theme_ = &morvane_kit::ui::table_row(context_);
    highlight_ = settings::highlight(context_);
    palette_ = settings::palette(context_);
    // Keeps the previous state so that changed() is emitted on a start or an end of animation, not
    // at each frame, and after the new board has been published.
    const bool was = animating_;
    animating_ = glide_.running(now);
    board_ = draw(now);
    publish();
    // The view stops asking for frames once the glide is over.
    if (was != animating_) emit changed();
}

// Hands board_ to the two painted layers and the three lists behind the QML items. board_ must
// already hold the new frame, since the layers read it when they repaint.
void RodizidTable::publish() {
    using Item = morvane_kit::ui::KeyedListModel::Item;
    painting_.notify();
    marks_.notify();
    std::vector<Item> labels;
    for (std::size_t i = 0; i < board_.labels.size(); ++i) {
        const Label& label = board_.labels[i];
        QVariantMap row;
        row["x"] = label.x;
        row["y"] = label.y;
        row["width"] = label.width;
        row["height"] = label.height;
        row["text"] = label.text;
        row["fill"] = colour_of(label.fill, label.fill_opacity);
        row["ink"] = colour_of(label.ink);
        row["opacity"] = label.opacity;
        labels.push_back({QStringLiteral("label-%1").arg(i), std::move(row)});
    }
    labels_.set(std::move(labels));

    std::vector<Item> pieces;
    for (const auto& entry : board_.entries) {
        QVariantMap row;
        row["seat"] = static_cast<int>(entry.seat);
        row["piece"] = static_cast<int>(entry.piece);
        row["column"] = static_cast<int>(entry.cell.column);
        row["row"] = static_cast<int>(entry.cell.row);
        // The remainder keeps the colour within 0 to 3, matching the four-entry tables used
        // elsewhere.
        row["colour"] = static_cast<int>(entry.colour % 4);
        row["count"] = static_cast<int>(entry.count);
        row["playable"] = entry.playable;
        row["moved"] = entry.moved;
        row["opacity"] = entry.opacity;
        row["glow"] = entry.glow;
        row["hint"] = entry.hint;
        row["spoken"] = entry.spoken;
        // A piece number is below 4, so 4 * seat + piece is unique: seat 2, piece 3 gives 11. A
        // block goes under the key of its first piece.
        pieces.push_back({QStringLiteral("piece-%1").arg(4 * entry.seat + entry.piece), std::move(row)});
    }
    pieces_.set(std::move(pieces));

    std::vector<Item> flying;
    for (const auto& f : board_.flying) {
        QVariantMap row;
        row["x"] = f.x;
        row["y"] = f.y;
        row["opacity"] = f.opacity;
        row["colour"] = static_cast<int>(f.colour % 4);
        // Numbered like the resting pieces but with its own prefix, so a piece's key in flight
        // differs from its key at rest.
        flying.push_back({QStringLiteral("flying-%1").arg(4 * f.key.seat + f.key.piece), std::move(row)});
    }
    flying_.set(std::move(flying));
}

}  // namespace rodizid::view
