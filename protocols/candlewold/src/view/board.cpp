// A frame of the Candlewold board: the candle, the goods on offer, the tally of the
// latest scored evening, the auction line and one strip per seat.

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/box_item.h"
#include "morvane-kit/ui/colours.h"
#include "protocols/candlewold/src/lib/texts.h"
#include "protocols/candlewold/src/view/pieces.h"
#include "protocols/candlewold/src/view/table.h"

namespace candlewold::view {

namespace {

// More places than this would not fit beside the tally anyway.
constexpr std::uint64_t MOST_SLOTS = 64;

// Packed colours such as 0x5a4426 carry no opacity of their own, so it is set apart, from 0 for
// clear to 1 for solid. The board fades its one ink this way instead of keeping a second colour
// for weaker text.
QColor colour(std::uint32_t rgb, double alpha = 1) {
    QColor c = morvane_kit::ui::color(rgb).qcolor();
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

// Fills a path directly, so the painter's current pen and brush are neither used nor changed.
void rounded(QPainter& painter, const QRectF& r, double radius, const QBrush& fill) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    painter.fillPath(path, fill);
}

// The border lies wholly inside the rect: it is the outer shape minus one inset by the width,
// filled as an area. The inner radius shrinks by the same width to keep the band even round the
// corners, so radius 3 with width 1 cuts out a shape of radius 2, and it stops at 0.
void outline(QPainter& painter, const QRectF& r, double radius, const QColor& edge, double width) {
    QPainterPath outer;
    outer.addRoundedRect(r, radius, radius);
    QPainterPath inner;
    const double in = std::max(0.0, radius - width);
    inner.addRoundedRect(r.adjusted(width, width, -width, -width), in, in);
    painter.fillPath(outer.subtracted(inner), edge);
}

// The gradient line is worked out from width and height alone, as if the box stood at the origin,
// so both ends are moved by the rect's corner. Without that shift a shape far from the corner of
// the board would show only one end of the gradient.
QLinearGradient gradient(const QRectF& r, std::uint32_t from, std::uint32_t to) {
    const QLineF line = morvane_kit::ui::css_gradient_line(160, r.width(), r.height());
    QLinearGradient g(line.p1() + r.topLeft(), line.p2() + r.topLeft());
    g.setColorAt(0, colour(from));
    g.setColorAt(1, colour(to));
    return g;
}

// Keeps the base font's family and changes only size and weight. Qt takes whole pixel sizes above
// zero, so the size is rounded and held at 1 or more: 0.28 of a unit of 28 is 7.84 and becomes 8.
QFont sized(const QFont& base, double px, bool bold) {
    QFont font = base;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// A good's icon in the tally's header row.
constexpr std::string_view COLUMN_GOODS[] = {"saffron", "wool", "lantern", "silver", "toll", "red-cloth"};

}  // namespace

BoardPainting::BoardPainting(const CandlewoldTable& table, QObject* parent) : Painting(parent), table_(table) {}

// Paints what draw() has already laid out and worded, so it takes its scale from the board's unit
// and ignores the size it is handed. Nothing here changes the table.
void BoardPainting::paint(QPainter& painter, QSizeF) const {
    const Board& board = table_.board();
    // Without a positive unit there is no layout to scale, so not even the background is painted.
    if (board.unit <= 0) return;
    const double u = board.unit;
    const auto& palette = table_.palette();
    const auto& wax = table_.wax();
    const QColor ink = colour(palette[1]);
    // Pen, font, opacity and render hints all change below; the restore at the end hands the
    // painter back as it came.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    rounded(painter, QRectF(0, 0, board.width, board.height), 8, colour(palette[0]));

    // The candle.
    outline(painter, board.candle_outline, 3, colour(palette[1], 0.25), 1);
    // draw() sets a flame only while some candle is left. Half the width as corner radius rounds
    // the ends fully, and the same shape moved 2 px down serves as a faint shadow, so it has to be
    // painted first.
    if (board.flame) {
        QPainterPath flame;
        flame.addRoundedRect(*board.flame, board.flame->width() / 2, board.flame->width() / 2);
        painter.fillPath(flame.translated(0, 2), QColor(0, 0, 0, 40));
        painter.fillPath(flame, gradient(*board.flame, 0xfff6c8, 0xff9a2e));
    }
    // A candle burnt down has a body of no height and is left out; only its outline stays. The
    // dark box painted first shows as a 1 px rim round the smaller gradient box.
    if (board.candle_body.height() > 0) {
        rounded(painter, board.candle_body, 3, colour(0x5a4426));
        rounded(painter, board.candle_body.adjusted(1, 1, -1, -1), 2, gradient(board.candle_body, wax[0], wax[1]));
    }
    painter.setPen(ink);
    painter.setFont(sized(painter.font(), 0.28 * u, false));
    // The candle's foot is 2.2u below the stand's corner, so the count starts just under it, at
    // 2.25u.
    painter.drawText(QRectF(0.3 * u, 0.3 * u + 2.25 * u, 1.2 * u, 0.35 * u), Qt::AlignCenter, board.candle_count);

    // The goods on offer.
    const QFont caption = sized(painter.font(), 0.26 * u, false);
    for (const auto& slot : board.places) {
        // An empty place keeps its room as a faint outline, with the same 0.16 corner share that
        // good_tile() uses, so places look alike whether filled or not.
        if (slot.good) good_tile(painter, *slot.good, slot.flames, slot.rect);
        else outline(painter, slot.rect, 0.16 * slot.rect.width(), colour(palette[1], 0.2), 1);
        if (slot.caption.isEmpty()) continue;
        painter.setFont(caption);
        painter.setPen(colour(palette[1], 0.85));
        const QRectF under(slot.rect.left(), slot.rect.bottom() + 0.08 * u, slot.rect.width(), 0.36 * u);
        // The caption may be no wider than its tile, so a long name ends in an ellipsis instead of
        // running into the next place.
        painter.drawText(under, Qt::AlignHCenter | Qt::AlignTop,
                         QFontMetricsF(caption).elidedText(slot.caption, Qt::ElideRight, under.width()));
    }

    // The tally of the latest scored evening.
    const QRectF tally(11.3 * u, 0.3 * u, 8 * u, 2.6 * u);
    rounded(painter, tally, 6, QColor(0, 0, 0, 46));
    const double left = tally.left() + 0.1 * u;
    double y = tally.top() + 0.1 * u;
    painter.setPen(ink);
    painter.setFont(sized(painter.font(), 0.26 * u, true));
    painter.drawText(QRectF(left, y, 7.8 * u, 0.4 * u), Qt::AlignLeft | Qt::AlignVCenter, board.tally_title);
    y += 0.4 * u;
    // Seven columns share what the 1.9u for names leaves of the 8u, which is about 0.87u each. The
    // header icons and the cells below both use this width, and that keeps them aligned.
    const double column = (8 * u - 1.9 * u) / 7;
    const double icon = 0.36 * u;
    // The cells beneath were filled in the order of COLUMNS, so these icons must follow the same
    // order: six goods first, then the weights, shown by a sample chip.
    for (int k = 0; k < 7; ++k) {
        const QRectF cell(left + 1.9 * u + k * column, y, column, 0.45 * u);
        if (k < 6) {
            good_tile(painter, COLUMN_GOODS[k], 0, QRectF(cell.center() - QPointF(icon / 2, icon / 2), QSizeF(icon, icon)));
        } else {
            weight_chip(painter, 2, true, false, wax,
                        QRectF(cell.center() - QPointF(0.4 * icon, icon / 2), QSizeF(0.8 * icon, icon)));
        }
    }
    y += 0.45 * u;
    const QFont plain = sized(painter.font(), 0.26 * u, false);
    for (const auto& row : board.tally) {
        painter.setFont(plain);
        painter.setPen(ink);
        named(painter, row.seat, row.name, QRectF(left, y, 1.85 * u, 0.34 * u));
        for (std::size_t k = 0; k < row.cells.size(); ++k)
            painter.drawText(QRectF(left + 1.9 * u + static_cast<double>(k) * column, y, column, 0.34 * u),
                             Qt::AlignCenter, row.cells[k]);
        y += 0.34 * u;
    }

    // The auction line.
    const QFont line = sized(painter.font(), 0.3 * u, false);
    // x is a cursor that each part moves on by its own width plus a gap, so the parts have to be
    // painted in order. Of the band only the top and the height count; its width is 0.
    double x = 0.3 * u;
    const QRectF band(0, 3.05 * u, 0, 0.6 * u);
    for (const auto& part : board.line) {
        painter.setFont(sized(line, 0.3 * u, part.bold));
        painter.setPen(colour(palette[1], part.opacity));
        const QFontMetricsF metrics(painter.font());
        // A part with a seat is a bid: mark and name, then the chip that was bid. The 16 is the 12
        // px mark and 4 px gap that named() puts before the text, and the extra pixel in the rect
        // keeps rounding from cutting a name that fits.
        if (part.seat) {
            const double w = 16 + metrics.horizontalAdvance(part.text);
            named(painter, *part.seat, part.text, QRectF(x, band.top(), w + 1, band.height()));
            x += w + 0.08 * u;
            const double s = 0.48 * u;
            weight_chip(painter, part.weight.value_or(0), true, false, wax,
                        QRectF(x, band.top() + (band.height() - s) / 2, 0.8 * s, s));
            x += 0.8 * s + 0.2 * u;
        } else {
            // Plain text may run up to 0.3u from the right edge. The cursor then moves by the
            // width of the cut text, not of the full one.
            const double room = board.width - 0.3 * u - x;
            const QString cut = metrics.elidedText(part.text, Qt::ElideRight, room);
            painter.drawText(QRectF(x, band.top(), room, band.height()), Qt::AlignLeft | Qt::AlignVCenter, cut);
            x += metrics.horizontalAdvance(cut) + 0.2 * u;
        }
    }

    // The seats.
    for (const auto& strip : board.strips) {
        // The opacity covers all that follows in this strip, so a seat that is out fades as a
        // whole: marks, chips and goods too. It is set anew for each strip so that the fading does
        // not carry over.
        painter.setOpacity(strip.out ? 0.45 : 1);
        rounded(painter, strip.rect, 6, QColor(0, 0, 0, strip.own ? 66 : 41));
        // The turn's amber border goes before the viewer's own stronger one; a strip that is both
        // still shows as own by its darker ground.
        if (strip.turn) outline(painter, strip.rect, 6, colour(0xf0a13a), 2);
        else outline(painter, strip.rect, 6, colour(palette[1], strip.own ? 0.35 : 0.10), 1);
        painter.setPen(ink);
        painter.setFont(sized(painter.font(), 0.34 * u, true));
        const QPointF at = strip.rect.topLeft();
        // Name and detail end 3.2u from the strip's left edge, short of the chips, which start at
        // 3.4u.
        named(painter, strip.seat, strip.name, QRectF(at + QPointF(0.2 * u, 0.18 * u), QSizeF(3 * u, 0.45 * u)));
        const QFont small = sized(painter.font(), 0.28 * u, false);
        painter.setFont(small);
        painter.setPen(colour(palette[1], 0.85));
        const QRectF detail(at + QPointF(0.2 * u, 0.68 * u), QSizeF(3 * u, 0.38 * u));
        painter.drawText(detail, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(small).elidedText(strip.detail, Qt::ElideRight, detail.width()));
        for (const auto& chip : strip.chips) weight_chip(painter, chip.value, chip.up, chip.clickable, wax, chip.rect);
        for (const auto& held : strip.goods) {
            good_tile(painter, held.good, 0, held.rect);
            const double s = held.rect.width();
            const QFont badge = sized(painter.font(), 0.32 * s, true);
            const QString count = QString::number(held.count);
            // The badge is at least half the tile wide and grows with more digits. For a short
            // count it ends at 0.48 + 0.5 = 0.98 of the side across and 0.56 + 0.42 = 0.98 down,
            // just inside the tile's lower right corner.
            const double w = std::max(0.5 * s, QFontMetricsF(badge).horizontalAdvance(count) + 4);
            const QRectF r(held.rect.topLeft() + QPointF(0.48 * s, 0.56 * s), QSizeF(w, 0.42 * s));
            rounded(painter, r, 0.12 * s, QColor(0, 0, 0, 166));
            painter.setFont(badge);
            painter.setPen(Qt::white);
            painter.drawText(r, Qt::AlignCenter, count);
        }
    }
    painter.setOpacity(1);
    painter.restore();
}

// Lays out the shown view as rects and finished texts, so that painting and the chip model work
// from the same numbers. It dereferences shown_view() unchecked, so a view must exist; render()
// makes sure of that before the call.
Board CandlewoldTable::draw() const {
    const View& view = *shown_view();
    Board board;
    const std::size_t n = view.seats();
    const double u = unit_for(space_, n);
    board.unit = u;
    board.seats = n;
    board.width = 19.6 * u;
    board.height = static_cast<double>(rows_for(n)) * u;
    const auto& seat_names = names();

    // The candle stand, from the stand's corner at (0.3u, 0.3u).
    const QPointF stand(0.3 * u, 0.3 * u);
    const double wc = 0.42 * 1.2 * u;
    const double xc = (1.2 * u - wc) / 2;
    // The length counts as at least 1 to keep a zero from dividing. With 6 left of 12, f is 0.5
    // and h is 0.825u, so the body starts 1.375u below the stand's corner while its foot stays at
    // 2.2u.
    const double f = static_cast<double>(view.candle) / std::max<std::uint32_t>(view.candle_length, 1);
    const double h = f * 1.65 * u;
    board.candle_outline = QRectF(stand + QPointF(xc, 0.55 * u), QSizeF(wc, 1.65 * u));
    // The flame is 0.4u high and starts 0.42u above the candle's top, which leaves a gap of 0.02u
    // and lets it sink as the candle burns.
    if (view.candle > 0)
        board.flame = QRectF(stand + QPointF((1.2 * u - 0.7 * wc) / 2, 2.2 * u - h - 0.42 * u), QSizeF(0.7 * wc, 0.4 * u));
    board.candle_body = QRectF(stand + QPointF(xc, 2.2 * u - h), QSizeF(wc, h));
    board.candle_count = QStringLiteral("%1/%2").arg(view.candle).arg(view.candle_length);

    // The goods on offer.
    const double s = 1.4 * u;
    // Places follow the block's size, not the goods now in it, so the ones still to be filled are
    // laid out too. The cap keeps a huge size in the state from building a huge list.
    const std::uint64_t places = std::min(view.block_size, MOST_SLOTS);
    for (std::uint64_t i = 0; i < places; ++i) {
        Slot slot;
        // Places are 1.55u apart, the 1.4u tile and a 0.15u gap: the third starts at 1.8u + 3.1u =
        // 4.9u.
        slot.rect = QRectF(1.8 * u + static_cast<double>(i) * (s + 0.15 * u), 0.45 * u, s, s);
        if (i < view.block.size()) {
            const std::string& good = view.block[i];
            slot.good = good;
            const auto found = view.flames.find(good);
            slot.flames = found == view.flames.end() ? 0 : found->second;
            slot.caption = good_name(good);
        }
        board.places.push_back(std::move(slot));
    }

    // The tally.
    std::optional<std::uint32_t> evening;
    // The value stays empty while the ledger is, which is how "nothing scored yet" is told apart
    // from any evening number.
    for (const auto& entry : view.ledger) evening = std::max(evening.value_or(0), entry.evening);
    if (!evening) board.tally_title = said("candlewold.none_scored");
    else if (view.over) board.tally_title = said("candlewold.final");
    else board.tally_title = said("candlewold.scored", {{"evening", std::to_string(*evening)}});
    for (std::size_t i = 0; i < n; ++i) {
        TallyRow row;
        row.seat = i;
        row.name = name(seat_names, i);
        for (const auto source : COLUMNS) {
            const auto points = evening ? view.tally(*evening, i, source) : std::vector<std::int32_t>{};
            // No entries at all gives a dot, while entries that cancel out, such as 2 and -2, give
            // a real 0.
            if (points.empty()) {
                row.cells.push_back(QStringLiteral("\u00b7"));
                continue;
            }
            // Summed in 64 bits, so that adding up 32-bit points does not overflow.
            std::int64_t sum = 0;
            for (const auto p : points) sum += p;
            row.cells.push_back(QString::number(sum));
        }
        board.tally.push_back(std::move(row));
    }

    // The auction line.
    if (view.auction) {
        board.line.push_back({said("candlewold.auction", {{"seller", name(seat_names, view.auction->auctioneer).toStdString()}}),
                              true, 1, std::nullopt, std::nullopt});
        if (view.auction->bids.empty()) board.line.push_back({said("candlewold.no_bids"), false, 0.7, std::nullopt, std::nullopt});
        for (const auto& bid : view.auction->bids)
            board.line.push_back({name(seat_names, bid.seat), false, 1, bid.seat, bid.weight});
    } else if (view.last) {
        if (const auto said_last = last_line(*view.last, seat_names))
            board.line.push_back({*said_last, false, 1, std::nullopt, std::nullopt});
    }

    // The seats.
    const std::optional<std::uint64_t> me = position_ ? position_->me : std::nullopt;
    for (std::size_t i = 0; i < n; ++i) {
        Strip strip;
        strip.seat = i;
        // Strips are 1.25u high and 1.37u apart, so 0.12u lies between two. The last one ends 0.3u
        // above the board's lower edge, and these numbers must change together with rows_for().
        strip.rect = QRectF(0.3 * u, 3.8 * u + 1.37 * u * static_cast<double>(i), 19 * u, 1.25 * u);
        strip.own = me && *me == i;
        strip.turn = view.turn_seat == i && !view.over;
        // A seat beyond the end of the list counts as still playing, just as a missing score below
        // counts as 0.
        strip.out = i < view.out.size() && view.out[i];
        strip.name = name(seat_names, i);
        const std::int32_t score = i < view.scores.size() ? view.scores[i] : 0;
        QStringList detail{said(morvane_kit::text::counted("candlewold.points", score), {{"count", std::to_string(score)}})};
        if (view.auction && view.auction->auctioneer == i) detail << said("candlewold.selling");
        if (view.auction) {
            const auto& bids = view.auction->bids;
            const auto bid = std::find_if(bids.begin(), bids.end(), [&](const Bid& b) { return b.seat == i; });
            if (bid != bids.end()) detail << said("candlewold.bid_of", {{"weight", std::to_string(bid->weight)}});
        }
        // Resigning replaces the whole detail, points included, instead of adding to it.
        if (strip.out) detail = QStringList{said("candlewold.detail_resigned")};
        strip.detail = detail.join(QStringLiteral(" \u00b7 "));

        // Sorts a copy, so the view keeps its own order. The sort is stable: chips of equal value
        // stay in the order of the state, and the place that publish() puts into their keys stays
        // the same from frame to frame.
        std::vector<Weight> chips = view.weights[i];
        std::stable_sort(chips.begin(), chips.end(), [](const Weight& a, const Weight& b) { return a.value < b.value; });
        const float g = 0.08f * static_cast<float>(u);
        // Finds the chip height from a row about 5u long. One gap is added first because a row has
        // one gap fewer than chips, and a seat without chips counts as one to avoid dividing by
        // zero. With u at 50 and ten chips, 254 / 10 is 25.4, over 0.8 is 31.75, less the gap of 4
        // is 27.75. Five chips would give 59.5, so the limit of 0.9u, here 45, applies.
        float q = (5 * static_cast<float>(u) + g) / static_cast<float>(std::max<std::size_t>(chips.size(), 1));
        q = q / 0.8f;
        q = q - g;
        const double c = std::isnan(q) ? 0.9 * u : std::min(0.9 * u, static_cast<double>(q));
        strip.chip = c;
        double x = strip.rect.left() + 3.4 * u;
        for (const auto& weight : chips) {
            Chip chip;
            chip.seat = i;
            chip.value = weight.value;
            chip.up = weight.up;
            // Only the viewer's own face-up chips can be clicked, only in the live game, and only
            // while that bid is legal. send() empties the legal moves, so after a move no chip is
            // clickable at the next layout.
            chip.clickable = weight.up && strip.own && !replayed_ && is_legal(Bidding{weight.value});
            chip.rect = QRectF(x, strip.rect.top() + (1.25 * u - c) / 2, 0.8 * c, c);
            chip.tip = said(weight.up ? "candlewold.explain.up" : "candlewold.explain.down");
            strip.chips.push_back(std::move(chip));
            x += 0.8 * c + 0.08 * u;
        }
        const double gs = 0.72 * u;
        double gx = strip.rect.left() + 8.7 * u;
        for (auto& [good, count] : view.held(i)) {
            // The 0.265u is half of what a 0.72u tile leaves of the 1.25u strip, which centres it.
            strip.goods.push_back({good, count, QRectF(gx, strip.rect.top() + 0.265 * u, gs, gs)});
            gx += gs + 0.1 * u;
        }
        board.strips.push_back(std::move(strip));
    }
    return board;
}

// Palette and wax are read again at each call, before any early return, because paint() and the
// frame colours use them directly and they can change without a new position.
void CandlewoldTable::render() {
    palette_ = morvane_kit::ui::table_row(context_);
    wax_ = settings::wax(context_);
    if (!shown_view()) {
        // With no view the board is emptied once; later calls find it empty already and publish
        // nothing.
        if (!(board_ == Board{})) {
            board_ = {};
            publish();
        }
        return;
    }
    board_ = draw();
    publish();
}

// Tells the painting to redraw and rebuilds the chip model from the same board, so the clickable
// areas lie exactly over the painted chips.
void CandlewoldTable::publish() {
    painting_.notify();
    std::vector<morvane_kit::ui::KeyedListModel::Item> chips;
    for (const auto& strip : board_.strips) {
        for (std::size_t k = 0; k < strip.chips.size(); ++k) {
            const Chip& chip = strip.chips[k];
            QVariantMap row;
            row["seat"] = static_cast<int>(chip.seat);
            // A double holds each 32-bit unsigned value exactly, which a signed int would not.
            row["value"] = static_cast<double>(chip.value);
            row["x"] = chip.rect.x();
            row["y"] = chip.rect.y();
            row["width"] = chip.rect.width();
            row["height"] = chip.rect.height();
            row["clickable"] = chip.clickable;
            row["tip"] = chip.tip;
            // A chip that can be bid is labelled with the action; another reads as its value and
            // the reason, in the form "7. " and the tip.
            row["label"] = chip.clickable ? said("candlewold.bid", {{"weight", std::to_string(chip.value)}})
                                          : QString::number(chip.value) + QStringLiteral(". ") + chip.tip;
            // Chips of one value sit side by side: the place keeps each key its own.
            chips.push_back({QStringLiteral("weight-%1-%2").arg(chip.seat * 16 + chip.value).arg(k), std::move(row)});
        }
    }
    chips_.set(std::move(chips));
}

}  // namespace candlewold::view
