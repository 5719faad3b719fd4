// What a frame of the Furrowmead board shows: the season track, the large croft with
// its highlights, the other crofts, the card panel, the wishes with the totals and the
// explanation pane, all in pixels of the square size; and the board's input.

#include <algorithm>
#include <cmath>
#include <limits>

#include "morvane-kit/text/text.h"
#include "protocols/furrowmead/src/lib/texts.h"
#include "protocols/furrowmead/src/view/table.h"

namespace furrowmead::view {

namespace {

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

template <class N>
std::string number(N n) {
    return std::to_string(n);
}

// Scans from the front, so the list may be unsorted and may hold a cell twice, as the fresh list
// in draw can.
bool holds(const Cells& cells, Cell cell) { return std::ranges::find(cells, cell) != cells.end(); }

// Signed 32 bits, saturating; not a number is 0.
std::int32_t saturated(double v) {
    // This test must come first: not-a-number compares false with both limits and would reach the
    // cast, which is undefined for it and for values out of range.
    if (std::isnan(v)) return 0;
    if (v >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (v <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Pads with zeros to six digits, so 0x00ff00 gives "#00ff00" and not "#ff00".
QString hex(std::uint32_t rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QChar('0')); }

}  // namespace

// Joins the squares the shape covers from each anchor, sorted and without repeats. With the shape
// (0,0), (0,1), the anchors (0,0) and (0,1) give (0,0), (0,1), (0,2), while the anchor (0,10) adds
// nothing because its second square is off the croft. An empty shape gives an empty result.
Cells covered(const Cells& anchors, const Cells& shape) {
    Cells out;
    for (const auto& anchor : anchors) {
        Cells at;
        bool on = true;
        for (const auto& cell : shape) {
            // The anchor is tested before SIDE - 1 - anchor.row is worked out, since that unsigned
            // difference would wrap for an anchor past the edge. Comparing with the room left also
            // avoids a sum that could overflow.
            if (anchor.row > SIDE - 1 || anchor.column > SIDE - 1 || cell.row > SIDE - 1 - anchor.row ||
                cell.column > SIDE - 1 - anchor.column) {
                on = false;
                break;
            }
            at.push_back({anchor.row + cell.row, anchor.column + cell.column});
        }
        // An anchor counts whole or not at all: the squares gathered before one fell off are
        // dropped with it.
        if (on) out.insert(out.end(), at.begin(), at.end());
    }
    // unique removes only neighbouring repeats, so the sort has to come first.
    std::ranges::sort(out);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::optional<Target> square_under(double x, double y, double x0, double y0, double w, double h, double p) {
    // The right and bottom edges are outside. The test is written as a negation so that a
    // coordinate that is not a number is refused too.
    if (!(x0 <= x && x < x0 + w && y0 <= y && y < y0 + h)) return std::nullopt;
    // The row comes from y and the column from x: with x0 = 100 and p = 20, x = 145 is column 2.
    // The result is limited by w and h, not by SIDE, so it can lie past the last square when the
    // rectangle is larger than the croft. Saturating keeps the cast defined even when p is 0.
    return Target{saturated(std::floor((y - y0) / p)), saturated(std::floor((x - x0) / p))};
}

// Code 0 and codes past the table both give 0, which callers take as no crop and replace with the
// palette's colour for an empty square.
std::uint32_t crop_fill(std::uint8_t code) {
    constexpr std::uint32_t FILLS[] = {0, 0x8dbf5a, 0xe2b94b, 0x7e5ba6, 0x3f7a43, 0x5fa8c9, 0xa0522d, 0x8a8478};
    return code < std::size(FILLS) ? FILLS[code] : 0;
}

// Builds a whole new Board from the shown view and the viewer's current choices and changes
// nothing in the table itself. Without a view the result is a default Board. The fields that the
// server may leave out are checked for length before they are indexed.
Board FurrowmeadTable::draw() const {
    Board b;
    const View* shown = shown_view();
    if (!shown) return b;
    const double s = unit_for(space_);
    // False while a replayed state is shown; the lit and fresh squares, the wish points and the
    // totals are then left out.
    const bool live = !replayed_;
    const auto own = shown->own();
    b.unit = s;
    b.width = 20.5 * s;
    b.height = 16.7 * s;
    // A watcher sees croft 0 as the large one. The target needs a seat as well as a card, so a
    // watcher gets no ringed squares and cannot click any.
    b.croft = own.value_or(0);
    b.target = card() && own;
    // With s = 40 the croft spans 10 to 450 across and 82 to 522 down, and the side column starts
    // at 470. The width is 11 squares of size s, which is why drag_over can divide by the unit.
    b.croft_rect = QRectF(0.25 * s, 2.05 * s, 11 * s, 11 * s);
    b.side = QPointF(11.75 * s, 2.05 * s);
    b.others = 13.45 * s;

    // The season track.
    for (std::size_t i = 0; i < shown->seasons.size(); ++i) {
        const Season& season = shown->seasons[i];
        SeasonBox box;
        box.index = i;
        box.name = season_name(i);
        QStringList letters;
        for (const auto w : season.wishes) letters << wish_letter(w);
        box.letters = letters.join(QStringLiteral(" + "));
        // Running and finished exclude each other. Once the game is over every season counts as
        // finished, even those never reached.
        box.running = i == shown->season && !shown->over;
        box.finished = i < shown->season || shown->over;
        const std::size_t scorer = b.croft;
        // A watcher has no seat, so the running season falls through to the last branch and shows
        // its threshold alone. The time is capped for display: 9 against a threshold of 8 reads as
        // 8.
        if (box.running && own) {
            box.status = said("furrowmead.track_time", {{"time", number(std::min(shown->time, season.threshold))},
                                                        {"threshold", number(season.threshold)}});
        } else if (box.finished) {
            // A seat or season without a score yet leaves the status empty.
            if (scorer < shown->scored.size() && i < shown->scored[scorer].size())
                box.status = said("furrowmead.track_scored", {{"points", number(shown->scored[scorer][i].total())}});
        } else {
            box.status = said("furrowmead.track_threshold", {{"threshold", number(season.threshold)}});
        }
        // The share of the threshold used up, 6 of 8 giving 0.75, and never more than 1. A
        // threshold of 0 is taken as 1 to avoid dividing by zero.
        if (box.running)
            box.fill = std::min(1.0, double(shown->time) / double(season.threshold == 0 ? 1 : season.threshold));
        else if (box.finished)
            box.fill = 1;
        b.seasons.push_back(std::move(box));
    }

    // The large croft.
    Cells ringed, preview, lit_now, fresh;
    std::uint8_t preview_code = 0;
    if (b.target) {
        const Cells cells = shape();
        // Every square that some anchor can reach with the shape as it is now turned and mirrored,
        // so this must follow the call to shape().
        ringed = covered(anchors(), cells);
        if (placed_) {
            for (const auto& cell : cells) {
                const Cell at{placed_->row + cell.row, placed_->column + cell.column};
                // One square off the croft clears the whole preview, so half a shape is never
                // shown. placed_ is tested by itself as well, because a start far past the edge
                // could wrap in the sum and look like a valid square.
                if (at.row > SIDE - 1 || at.column > SIDE - 1 || placed_->row > SIDE - 1 || placed_->column > SIDE - 1) {
                    preview.clear();
                    break;
                }
                preview.push_back(at);
            }
        }
        // Without a chosen crop the code stays 0 and the previewed squares are drawn as empty
        // ones.
        if (const auto crop = chosen_crop()) preview_code = crop_value(*crop);
    }
    if (live && own) {
        lit_now = lit();
        // Squares of the last drawing and of the events that happened are marked alike; repeats
        // between them do no harm.
        if (shown->last) fresh = shown->last->cells;
        for (const auto& event : shown->happened) fresh.insert(fresh.end(), event.cells.begin(), event.cells.end());
    }
    for (std::size_t r = 0; r < SIDE; ++r) {
        for (std::size_t k = 0; k < SIDE; ++k) {
            // Squares are stored row by row: row 2, column 3 is 2 * 11 + 3 = 25. square() and the
            // fills sent by publish() rely on the same order.
            Square& square = b.squares[r * SIDE + k];
            const Cell at{r, k};
            square.code = b.croft < shown->crofts.size() ? shown->crofts[b.croft][r][k] : 0;
            square.ringed = holds(ringed, at);
            square.steading = holds(shown->steadings, at);
            // The order of these branches is the precedence: preview, lit, ringed, fresh. The
            // ringed flag is kept apart from the highlight, so a square under the preview can
            // still be clicked when it is a valid target.
            if (holds(preview, at)) {
                square.code = preview_code;
                square.highlight = Highlight::preview;
            } else if (holds(lit_now, at)) {
                square.highlight = Highlight::lit;
            } else if (square.ringed) {
                square.highlight = Highlight::ringed;
            } else if (holds(fresh, at)) {
                square.highlight = Highlight::fresh;
            }
        }
    }

    // The other crofts.
    for (std::size_t i = 0; i < shown->crofts.size(); ++i) {
        if (i == b.croft) continue;
        OtherCroft other;
        other.seat = i;
        other.name = name(names(), i);
        // A seat missing from the done list counts as done, while one missing from the out list
        // counts as still in. After the end no seat is marked done.
        other.done = !shown->over && (i >= shown->done.size() || shown->done[i]);
        other.out = i < shown->out.size() && shown->out[i];
        for (std::size_t r = 0; r < SIDE; ++r)
            for (std::size_t k = 0; k < SIDE; ++k) other.codes[r * SIDE + k] = shown->crofts[i][r][k];
        b.crofts.push_back(other);
    }

    b.card = draw_card(*shown, s);

    // The wishes, and the viewer's totals under them.
    const std::vector<std::uint64_t> none;
    // The empty list has a name so that both arms are lvalues of one type and current refers to
    // the list without a copy. A season past the end makes no wish current.
    const auto& current = shown->season < shown->seasons.size() ? shown->seasons[shown->season].wishes : none;
    for (std::size_t i = 0; i < shown->wishes.size(); ++i) {
        const bool now = std::ranges::find(current, i) != current.end() && !shown->over;
        const QString points = live && own ? "+" + QString::number(shown->wishes[i].points) : QString();
        b.wishes.push_back({i, wish_letter(i), wish_name(shown->wishes[i].key), now ? 0xf0a13au : 0xb5a687u, points,
                            focus_ && *focus_ == Focus::wish(i)});
    }
    if (live && own) {
        // Bracken costs one point a square, so three squares read as minus 3. These names are also
        // the elements that hover() knows.
        b.totals.push_back({"coins", said("furrowmead.coins"), "+" + QString::number(shown->coins), 0x2b2418});
        b.totals.push_back({"bracken", said("furrowmead.bracken_cost"),
                            QStringLiteral("\u2212") + QString::number(shown->bracken.size()), 0x8c2f1d});
    }

    b.pane = draw_pane(*shown);
    return b;
}

// Without a card the panel carries only a message, and in_play stays unset so that lifted_look
// returns nothing.
CardPanel FurrowmeadTable::draw_card(const View& shown, double s) const {
    CardPanel panel;
    const Card* c = card();
    if (!c) {
        panel.message = said(shown.over ? "furrowmead.over" : "furrowmead.no_card");
        return panel;
    }
    panel.in_play = true;
    // Never below 11 pixels: a unit of 40 gives 18, a unit of 20 gives 11 instead of 9.
    panel.cell = std::max(0.45 * s, 11.0);
    panel.shape = shape();
    const bool one = single();
    panel.title = one ? said("furrowmead.single_square") : said("furrowmead.card." + c->key);
    panel.time = said("furrowmead.card_time", {{"time", number(c->time)}});
    if (c->steading) panel.steading = said("furrowmead.steading_needed");
    const auto crop = chosen_crop();
    panel.crop = crop ? crop_value(*crop) : 0;
    // A single square replaces the card's shapes, so no option chips are offered then.
    if (!one) {
        const auto option = chosen_option();
        const auto label_of = [&](std::size_t i) {
            return c->options[i].coin ? "furrowmead.small_shape"
                                      : c->options.size() < 2 ? "furrowmead.the_shape" : "furrowmead.big_shape";
        };
        for (std::size_t i = 0; i < c->options.size(); ++i) {
            const bool coin = c->options[i].coin;
            const std::string_view label = label_of(i);
            // Two shapes under one label are told apart by their numbers among them.
            std::size_t same = 0, nth = 0;
            // same counts the options under this label and nth those of them before i. For big,
            // small, big the last has same = 2 and nth = 1 and reads 2, while the small one stays
            // without a number.
            for (std::size_t k = 0; k < c->options.size(); ++k)
                if (label_of(k) == label) {
                    ++same;
                    if (k < i) ++nth;
                }
            QString text = said(label);
            if (same > 1) text += QStringLiteral(" %1").arg(nth + 1);
            // The key carries the option's index, which click_chip reads back. With no option
            // chosen the comparison is false for each chip.
            panel.chips.push_back({QString("option-%1").arg(i), text, option == i, coin});
        }
    }
    // The crop index is held to the last crop, so an index left over from a longer list still
    // selects one. The subtraction cannot wrap, since the loop does not run on an empty list.
    const auto all = crops();
    for (std::size_t i = 0; i < all.size(); ++i)
        panel.chips.push_back({QString("crop-%1").arg(i), crop_name(all[i]),
                               i == std::min<std::uint64_t>(crop_index_, all.size() - 1), false});
    // A shape of one square looks the same turned or mirrored, so both chips are left out.
    if (panel.shape.size() > 1) {
        panel.chips.push_back({"turn", said("furrowmead.turn"), false, false});
        panel.chips.push_back({"mirror", said("furrowmead.mirror"), false, false});
    }
    return panel;
}

// An explanation of the focused element takes the whole pane. Otherwise the events come first, for
// a seated viewer of the live state, followed by the score breakdown or, without one, the idle
// hint.
std::vector<PaneLine> FurrowmeadTable::draw_pane(const View& shown) const {
    std::vector<PaneLine> out;
    const QStringList lines = explanation();
    if (!lines.isEmpty()) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            PaneLine line{lines[i]};
            // focus_ is read without a check, so explanation() may return lines only while a focus
            // is set.
            if (i == 0 && focus_->kind == Focus::Kind::wish) {
                line.bold = true;
                line.rem = 0.875;
            }
            out.push_back(std::move(line));
        }
        return out;
    }
    if (!replayed_ && shown.own())
        for (const auto& event : shown.happened)
            out.push_back({said(event.card.starts_with("bracken") ? "furrowmead.happened.bracken"
                                                                  : "furrowmead.happened.steading"),
                           {}, std::nullopt, false, 0.75, 0x7a5c3a});
    if (const auto scored = breakdown()) {
        out.push_back({scored->heading, {}, std::nullopt, true});
        for (const auto& line : scored->lines) out.push_back({line.name, line.text, line.seat});
    } else {
        out.push_back({said("furrowmead.explain.idle"), {}, std::nullopt, false, 0.75, 0x6b604c});
    }
    return out;
}

// Copies board_ into the list models, so board_ has to be up to date before the call. Most keys
// are built from a seat or an index, and click_chip and hover take names of the same form.
void FurrowmeadTable::publish() {
    using Item = morvane_kit::ui::KeyedListModel::Item;
    std::vector<Item> seasons;
    for (const auto& box : board_.seasons)
        seasons.push_back({QString("season-%1").arg(box.index),
                           {{"index", qulonglong(box.index)},
                            {"name", box.name},
                            {"letters", box.letters},
                            {"status", box.status},
                            {"fill", box.fill},
                            {"running", box.running},
                            {"finished", box.finished}}});
    seasons_.set(std::move(seasons));
    std::vector<Item> others;
    for (const auto& croft : board_.crofts) {
        QVariantList fills;
        // A code without a fill of its own takes the empty square's colour.
        for (const auto code : croft.codes) fills << hex(code == 0 || crop_fill(code) == 0 ? palette_[4] : crop_fill(code));
        others.push_back({QString("seat-%1").arg(croft.seat),
                          {{"seat", qulonglong(croft.seat)},
                           {"name", croft.name},
                           {"done", croft.done},
                           {"out", croft.out},
                           {"fills", fills}}});
    }
    others_.set(std::move(others));
    std::vector<Item> chips;
    for (const auto& chip : board_.card.chips)
        chips.push_back({chip.key, {{"label", chip.label}, {"selected", chip.selected}, {"coin", chip.coin}}});
    chips_.set(std::move(chips));
    std::vector<Item> wishes;
    for (const auto& wish : board_.wishes)
        wishes.push_back({QString("wish-%1").arg(wish.index),
                          {{"letter", wish.letter},
                           {"name", wish.name},
                           {"accent", hex(wish.accent)},
                           {"points", wish.points},
                           {"focused", wish.focused}}});
    wishes_.set(std::move(wishes));
    std::vector<Item> totals;
    for (const auto& total : board_.totals)
        totals.push_back({total.name, {{"label", total.label}, {"value", total.value}, {"colour", hex(total.colour)}}});
    totals_.set(std::move(totals));
    std::vector<Item> pane;
    for (std::size_t i = 0; i < board_.pane.size(); ++i) {
        const auto& line = board_.pane[i];
        // Pane lines have no identity of their own, so the key is the position. A line without a
        // seat sends -1, which no seat uses.
        pane.push_back({QString("line-%1").arg(i),
                        {{"text", line.text},
                         {"right", line.right},
                         {"seat", line.seat ? int(*line.seat) : -1},
                         {"bold", line.bold},
                         {"rem", line.rem},
                         {"colour", hex(line.colour)}}});
    }
    pane_.set(std::move(pane));
}

// Takes the row-by-row index and returns an empty map outside the croft. The colours come from
// palette_ at the time of the call, and a square with a code gets a fainter edge than an empty
// one.
QVariantMap FurrowmeadTable::square(int index) const {
    if (index < 0 || index >= int(SIDE * SIDE)) return {};
    const Square& square = board_.squares[std::size_t(index)];
    const std::uint32_t fill = crop_fill(square.code);
    return {{"fill", hex(fill == 0 ? palette_[4] : fill)},
            {"edge", hex(palette_[5])},
            {"edgeOpacity", square.code == 0 ? 1.0 : 0.5},
            {"code", int(square.code)},
            {"highlight", int(square.highlight)},
            {"steading", square.steading},
            {"ringed", square.ringed}};
}

QVariantMap FurrowmeadTable::card_look() const {
    const CardPanel& panel = board_.card;
    QVariantList cells;
    for (const auto& cell : panel.shape) cells << QVariantMap{{"row", qulonglong(cell.row)}, {"column", qulonglong(cell.column)}};
    const std::uint32_t fill = crop_fill(panel.crop);
    return {{"inPlay", panel.in_play},   {"message", panel.message},       {"title", panel.title},
            {"time", panel.time},        {"steading", panel.steading},     {"cells", cells},
            {"cell", panel.cell},        {"fill", hex(fill == 0 ? palette_[4] : fill)},
            {"crop", int(panel.crop)}};
}

QVariantList FurrowmeadTable::lifted_look() const {
    QVariantList out;
    if (!grip_ || !board_.card.in_play) return out;
    // Offsets from the gripped cell, in squares. Both sides become doubles first, because unsigned
    // column 0 less column 1 would wrap instead of giving -1.
    for (const auto& cell : board_.card.shape)
        out << QVariantMap{{"x", double(cell.column) - double(grip_->column)}, {"y", double(cell.row) - double(grip_->row)}};
    return out;
}

void FurrowmeadTable::click_square(int row, int column) {
    if (row < 0 || column < 0 || row >= int(SIDE) || column >= int(SIDE)) return;
    // The click is judged by the board as last drawn, which is what the viewer saw. The bounds are
    // tested first because the casts would turn a negative row into a huge one.
    if (!board_.target || !board_.at(std::size_t(row), std::size_t(column)).ringed) return;
    clicked({std::uint64_t(row), std::uint64_t(column)});
    notify();
}

void FurrowmeadTable::click_chip(const QString& key) {
    const auto chip = std::ranges::find(board_.card.chips, key, &Chip::key);
    // Only a chip that was drawn may act, and only while there is still a card. This also means
    // the text after the prefix is a number made by draw_card, so the conversions below need no
    // check.
    if (!card() || chip == board_.card.chips.end()) return;
    if (key == "turn") turned();
    else if (key == "mirror") mirrored();
    else if (key.startsWith("option-")) choose_option(key.mid(7).toULongLong());
    else if (key.startsWith("crop-")) choose_crop(key.mid(5).toULongLong());
    notify();
}

// Remembers which cell of the shape is held. drag_over does nothing until this is set.
void FurrowmeadTable::lift(int row, int column) {
    if (!card() || row < 0 || column < 0) return;
    grip_ = Cell{std::uint64_t(row), std::uint64_t(column)};
    notify();
}

void FurrowmeadTable::drag_over(double x, double y, double x0, double y0, double w, double h) {
    if (!board_.target || !grip_) return;
    // Outside the rectangle the result is empty and is passed on too, so carried() also learns
    // that the pointer has left the croft.
    carried(square_under(x, y, x0, y0, w, h, board_.unit));
    notify();
}

// Lets go of the shape without placing or sending anything here.
void FurrowmeadTable::drop() {
    if (!grip_) return;
    grip_.reset();
    notify();
}

// Whole names are compared first, then prefixes, whose lengths are the numbers given to index:
// "wish-3" gives 3. Unknown names are ignored.
void FurrowmeadTable::hover(const QString& element, bool entered) {
    const auto index = [&](qsizetype from) { return element.mid(from).toULongLong(); };
    if (element == "card") {
        hovering(Focus::card(), std::nullopt, entered);
    } else if (element == "coins") {
        hovering(Focus::coins(), std::nullopt, entered);
    } else if (element == "bracken") {
        hovering(Focus::bracken(), std::nullopt, entered);
    } else if (element.startsWith("wish-")) {
        hovering(Focus::wish(index(5)), std::nullopt, entered);
    } else if (element.startsWith("season-")) {
        hovering(Focus::season(index(7)), std::nullopt, entered);
    } else if (element.startsWith("crop-")) {
        const auto all = crops();
        const auto i = index(5);
        // The crop is looked up by name at once, so an index past the present list is dropped.
        // Wish and season indices are passed on unchecked.
        if (i < all.size()) hovering(Focus::crop_named(all[i]), Focus::card(), entered);
    }
}

}  // namespace furrowmead::view
