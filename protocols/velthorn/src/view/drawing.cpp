// The table's frame: the board as values, and the lists and properties the board view
// binds to.

#include <algorithm>
#include <cmath>

#include "morvane-kit/marks/looks.h"
#include "protocols/velthorn/src/lib/texts.h"
#include "protocols/velthorn/src/painted/marks.h"
#include "protocols/velthorn/src/view/table.h"

namespace velthorn::view {

namespace {

QColor tinted(std::uint32_t rgb, double alpha = 1) { return morvane_kit::color(rgb, alpha); }

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

QString square_key(const char* kind, Square at) { return QString("%1:%2,%3").arg(kind).arg(at.x).arg(at.y); }

QVariantMap look_value(const TileLook& look) { return {{"tile", QVariant::fromValue(look)}}; }

}  // namespace

MapPainting::MapPainting(const VelthornTable& table, QObject* parent) : Painting(parent), table_(table) {}

// Positions come from the board's own to_pixels and zoom rather than from size, so the painted
// picture lines up with the highlight, rings and marks that draw() places through the same
// function.
void MapPainting::paint(QPainter& painter, QSizeF size) const {
    (void)size;
    const Board& b = table_.board();
    const View* view = table_.shown_view();
    // In the other modes the tiles go out as list rows, so painting here as well would show them
    // twice.
    if (!b.painted || !view) return;
    painted::paint(painter, painted::marks(*view), [&](Point p) { return b.to_pixels(p); }, b.palette, b.zoom);
}

// Decides how one open square looks in the current mode; x and y are left for draw() to fill in. A
// null drawn, when no tile is drawn or its shape is not found, leaves preview and ghost empty
// while ring and frame are still set.
OpenSquare VelthornTable::open_square(std::size_t index, Square at, const Shape* drawn, float size) const {
    OpenSquare s;
    s.index = index;
    s.at = at;
    s.size = size;
    const bool is_picked = picked_ && *picked_ == at;
    const bool is_hovered = !picked_ && hovered_ && *hovered_ == at;
    // The turn that click_square() would take here. It may differ from turn_, which is why a
    // hovered square previews fit and a picked one previews turn_.
    const auto fit = turn_to_fit(playable(), at.x, at.y, turn_);
    const QColor none(0, 0, 0, 0);
    s.frame_fill = none;
    s.frame_border = none;
    switch (mode_) {
    case Mode::Painted: {
        std::optional<std::uint8_t> turn;
        if (is_picked) turn = turn_;
        else if (is_hovered) turn = fit;
        if (turn && drawn) {
            s.preview = turn;
            s.preview_opacity = 0.85;
            s.preview_edged = true;
        }
        s.ring = !is_picked && !is_hovered;
        break;
    }
    case Mode::Fit: {
        const bool lit = is_picked || is_hovered;
        const auto turn = is_picked ? std::optional(turn_) : is_hovered ? fit : std::nullopt;
        if (lit && turn && drawn) {
            s.preview = turn;
            s.preview_opacity = 0.8;
        }
        s.frame_fill = tinted(LIGHT, lit ? 0 : 0.16);
        s.frame_border = tinted(lit ? ACCENT : LIGHT, 0.8);
        // Set where a click would change the turn: with turn_ 1, a square whose fit is 3 gets the
        // badge and one whose fit is 1 does not.
        s.badge = !lit && fit != std::optional(turn_);
        break;
    }
    case Mode::Turns: {
        const auto fits = turns_at(playable(), at.x, at.y);
        // Here lit means that the chosen turn is legal on this square, unlike in Fit, where it
        // means picked or hovered; hovering changes nothing in this mode.
        const bool lit = std::find(fits.begin(), fits.end(), turn_) != fits.end();
        if (is_picked && drawn) {
            s.preview = turn_;
            s.preview_opacity = 0.8;
        }
        if (lit && !is_picked && drawn) s.ghost = turn_;
        if (is_picked) {
            s.frame_border = tinted(ACCENT);
        } else if (lit) {
            s.frame_fill = tinted(ACCENT, 0.18);
            s.frame_border = tinted(ACCENT, 0.9);
        } else {
            s.frame_border = tinted(LIGHT, 0.3);
            s.frame_dashed = true;
        }
        break;
    }
    }
    return s;
}

// Builds a whole board for the instant now without changing the table. Size, zoom and centre go
// into b before the first to_pixels call, because the positions below are worked out through b.
// Without a view it stops early and returns just the size, mode, palette and key.
Board VelthornTable::draw(morvane_kit::Instant now) const {
    Board b;
    b.width = size_.first;
    b.height = size_.second;
    std::tie(b.w, b.h) = viewport();
    b.palette = palette_;
    b.painted = mode_ == Mode::Painted;
    b.wide = size_.first >= 620;
    const std::pair<const char*, std::uint32_t> KEY[] = {{"velthorn.key.moor", palette_[3]},
                                                          {"velthorn.key.trail", palette_[12]},
                                                          {"velthorn.key.lake", palette_[9]},
                                                          {"velthorn.key.lodge", palette_[17]},
                                                          {"velthorn.key.spring", palette_[19]},
                                                          {"velthorn.key.open_post", LIGHT}};
    for (std::size_t i = 0; i < std::size(KEY); ++i) b.key.push_back({i, said(KEY[i].first), tinted(KEY[i].second)});
    const View* view = shown_view();
    if (!view) return b;
    const Framed sight = this->sight(*view);
    b.zoom = sight.zoom;
    b.center = sight.center;
    const float z = sight.zoom;
    const float R = 0.28f * z;
    b.mark = R;
    const auto box = [&](std::int32_t x, std::int32_t y) {
        return b.to_pixels({static_cast<float>(x), static_cast<float>(y)});
    };
    // R is the mark's full width, so half of it comes off to centre the mark on p: at zoom 100, R
    // is 28 and the corner sits 14 pixels up and left.
    const auto mark_box = [&](Point p) { return b.to_pixels(p) - QPointF(R / 2, R / 2); };
    // Height of a tile still dropping into place, easing out by a cube: at zoom 72 it starts at
    // 12.96 pixels, is 1.62 at half time and 0 at the end. With no motion on that square it is 0.
    const auto settling = [&](std::int32_t x, std::int32_t y) -> double {
        const auto p = motion_.progress(Spot::tile(x, y), now);
        return p ? std::pow(1 - *p, 3) * 0.18 * z : 0;
    };
    if (!b.painted) {
        for (const auto& placed : view->board) {
            const Shape* shape = view->shape(placed.tile);
            if (!shape) continue;
            const QPointF at = box(placed.x, placed.y);
            const double lift = settling(placed.x, placed.y);
            b.tiles.push_back({{placed.x, placed.y}, at.x(), at.y(), z, lift,
                               appear_.opacity(Spot::tile(placed.x, placed.y), now),
                               motion_.progress(Spot::tile(placed.x, placed.y), now).has_value(),
                               {*shape, placed.rotation, palette_}});
        }
    }
    if (view->last) {
        const QPointF at = box(view->last->x, view->last->y);
        const double lift = settling(view->last->x, view->last->y);
        // The highlight takes the same lift as its tile so that the two fall together. In Painted
        // mode no tile row exists to cast a shadow, so the highlight carries one while the lift
        // lasts.
        b.highlight = Highlight{at.x(), at.y(), z, lift, b.painted, b.painted ? 0.85 : 1, b.painted && lift > 0};
    }
    // Replaying does not change since_, so its marks are held back while a past position is shown.
    if (!replayed_) {
        std::size_t i = 0;
        for (const auto& mark : since_) {
            const QPointF at = box(mark.at.x, mark.at.y);
            b.changes.push_back({i++, mark.at, at.x(), at.y(), z, mark.by});
        }
    }
    for (const auto& ranger : view->rangers) {
        const Placed* tile = view->at(ranger.x, ranger.y);
        const Shape* shape = tile ? view->shape(tile->tile) : nullptr;
        // The anchor depends on the tile's rotation, so a ranger needs its tile, the shape and a
        // known spot; if one is missing the ranger is skipped.
        const auto a = shape ? shape->anchor(ranger.spot, tile->rotation) : std::nullopt;
        if (!a) continue;
        const Spot key = Spot::ranger(ranger.x, ranger.y, ranger.seat);
        const QPointF at = mark_box({static_cast<float>(ranger.x) + a->x, static_cast<float>(ranger.y) + a->y});
        RangerMark m{key, ranger.seat, at.x(), at.y(), R, 0, appear_.opacity(key, now)};
        if (const auto p = motion_.progress(key, now)) {
            m.lift = R * (1 - motion::bounce(*p)) * 1.4;
            m.ripple = (1.2 * *p + 1) * R;
            m.ripple_opacity = 1 - *p;
            // Dust waits for 35 percent of the motion and then runs on its own scale q from 0 to
            // 1: at p 0.675, q is 0.5, the size 1.35 R and the opacity 0.225.
            if (*p > 0.35f) {
                const double q = (*p - 0.35) / 0.65;
                m.dust = (1.1 * q + 0.8) * R;
                m.dust_opacity = (1 - q) * 0.45;
            }
        }
        b.rangers.push_back(m);
    }
    // Rangers on their way out come from motion_ instead of the view. They rise fast and then slow
    // down while fading evenly: halfway, raise is 1.4 R and opacity 0.5.
    std::size_t gone = 0;
    for (const auto& [left, p] : motion_.hopping(now)) {
        const QPointF at = mark_box({static_cast<float>(left.x) + left.at.x, static_cast<float>(left.y) + left.at.y});
        b.leaving.push_back({gone++, left.seat, at.x(), at.y(), R, 1.6 * R * (1 - std::pow(1 - p, 3)), 1 - p});
    }
    const Shape* drawn = view->drawn.empty() ? nullptr : view->shape(view->drawn);
    const auto open = open_squares();
    for (std::size_t i = 0; i < open.size(); ++i) {
        OpenSquare s = open_square(i, open[i], drawn, z);
        const QPointF at = box(open[i].x, open[i].y);
        s.x = at.x();
        s.y = at.y();
        b.squares.push_back(s);
    }
    const auto& moves = playable();
    if (deciding() && view->last) {
        if (const Shape* shape = view->shape(view->last->tile)) {
            for (const auto spot : spots(moves)) {
                const auto a = shape->anchor(spot, view->last->rotation);
                if (!a) continue;
                const QPointF at = mark_box({static_cast<float>(view->last->x) + a->x, static_cast<float>(view->last->y) + a->y});
                RingPost ring{spot, at.x(), at.y(), R};
                // The pending spot shows the mark of the seat that would post: the viewer's own,
                // or the seat on turn when the position names no viewer.
                if (pending_ == spot)
                    ring.poster = position_ && position_->me ? *position_->me : static_cast<std::size_t>(view->turn_seat);
                b.rings.push_back(ring);
            }
        }
    }
    if (!view->drawn.empty()) {
        DrawnPanel panel;
        const auto turns = rotations(moves);
        panel.turns_form = mode_ == Mode::Turns && !turns.empty();
        if (drawn) panel.shape = *drawn;
        panel.left = QString::fromStdString(counting("velthorn.tiles_left", view->tiles_left));
        if (panel.turns_form) {
            // A quarter of the height left after 64 pixels, less 18, held between 28 and 56: a
            // viewport 300 high gives 41, while one of 200 would give 16 and is raised to 28.
            panel.side = std::min(56.0, std::max(28.0, (b.h - 64) * 0.25 - 18));
            // All four turns are listed, even with 0 squares, so a choice keeps its place. The
            // label is one more than the turn, matching key(), which takes 1 off.
            for (std::uint8_t t = 0; t < 4; ++t) {
                const std::size_t n = squares(moves, t).size();
                panel.options.push_back({t, n, QString::fromStdString(counting("velthorn.count.squares", n)),
                                         said("velthorn.turn_key", {{"key", std::to_string(t + 1)}}), t == turn_});
            }
        } else if (drawn) {
            // During a replay turn_ still belongs to the live position, so without legal turns the
            // tile is shown at turn 0.
            panel.tile = TileLook{*drawn, turns.empty() ? std::uint8_t(0) : turn_, palette_};
        }
        b.drawn = std::move(panel);
    }
    return b;
}

// Copies board_ into the keyed lists the view binds to, so render() must have stored a fresh board
// first. Each list is set whole, an empty one included, so things gone from the board lose their
// rows.
void VelthornTable::publish() {
    using Item = morvane_kit::ui::KeyedListModel::Item;
    const Board& b = board_;
    // The painted map draws from board_, so it repaints on every frame that changes it:
    // a tile just laid would otherwise stay unpainted until the item is resized.
    map_.notify();
    std::vector<Item> tiles;
    for (const auto& t : b.tiles)
        tiles.push_back({square_key("tile", t.at),
                         {{"x", t.x}, {"y", t.y}, {"size", t.size}, {"lift", t.lift}, {"opacity", t.opacity},
                          {"shadow", t.shadow}, {"tile", QVariant::fromValue(t.look)}}});
    tiles_.set(std::move(tiles));
    std::vector<Item> changes;
    for (const auto& c : b.changes)
        changes.push_back({square_key("since", c.at),
                           {{"index", int(c.index)}, {"x", c.x}, {"y", c.y}, {"size", c.size},
                            {"by", morvane_kit::since::by_text(c.by)}}});
    changes_.set(std::move(changes));
    std::vector<Item> rangers;
    for (const auto& r : b.rangers) {
        const RangerLook look = ranger_look(r.seat);
        rangers.push_back({QString("ranger:%1,%2,%3").arg(r.key.x).arg(r.key.y).arg(r.key.seat),
                           {{"x", r.x}, {"y", r.y}, {"size", r.size}, {"lift", r.lift}, {"opacity", r.opacity},
                            {"ripple", r.ripple.value_or(0)}, {"rippleOpacity", r.ripple_opacity},
                            {"dust", r.dust.value_or(0)}, {"dustOpacity", r.dust_opacity},
                            {"disc", tinted(look.disc)}, {"border", tinted(look.border)}, {"symbol", look.symbol}}});
    }
    rangers_.set(std::move(rangers));
    std::vector<Item> leaving;
    for (const auto& l : b.leaving) {
        const RangerLook look = ranger_look(l.seat);
        leaving.push_back({QString("left:%1").arg(l.index),
                           {{"x", l.x}, {"y", l.y}, {"size", l.size}, {"raise", l.raise}, {"opacity", l.opacity},
                            {"disc", tinted(look.disc)}, {"border", tinted(look.border)}, {"symbol", look.symbol}}});
    }
    leaving_.set(std::move(leaving));
    const View* view = shown_view();
    const Shape* drawn = view && !view->drawn.empty() ? view->shape(view->drawn) : nullptr;
    std::vector<Item> squares;
    for (const auto& s : b.squares) {
        QVariantMap row{{"index", int(s.index)}, {"cx", s.at.x}, {"cy", s.at.y}, {"x", s.x}, {"y", s.y},
                        {"size", s.size}, {"previewOpacity", s.preview_opacity}, {"edged", s.preview_edged},
                        {"ring", s.ring}, {"frameFill", s.frame_fill}, {"frameBorder", s.frame_border},
                        {"dashed", s.frame_dashed}, {"badge", s.badge},
                        {"label", QString("%1, %2").arg(s.at.x).arg(s.at.y)}};
        row["preview"] = s.preview && drawn ? QVariant::fromValue(TileLook{*drawn, *s.preview, palette_}) : QVariant();
        row["ghost"] = s.ghost && drawn ? QVariant::fromValue(TileLook{*drawn, *s.ghost, palette_}) : QVariant();
        squares.push_back({square_key("square", s.at), row});
    }
    squares_.set(std::move(squares));
    std::vector<Item> rings;
    for (const auto& r : b.rings) {
        // The label counts from 1 while spot counts from 0. The keys disc, border and symbol join
        // the row just when pending is true.
        QVariantMap row{{"spot", int(r.spot)}, {"x", r.x}, {"y", r.y}, {"size", r.size}, {"pending", r.poster.has_value()},
                        {"label", said("velthorn.key.open_post") + QString(" %1").arg(r.spot + 1)}};
        if (r.poster) {
            const RangerLook look = ranger_look(*r.poster);
            row["disc"] = tinted(look.disc);
            row["border"] = tinted(look.border);
            row["symbol"] = look.symbol;
        }
        rings.push_back({QString("spot:%1").arg(r.spot), row});
    }
    rings_.set(std::move(rings));
    std::vector<Item> options;
    if (b.drawn)
        for (const auto& o : b.drawn->options)
            options.push_back({QString("turn:%1").arg(o.turn),
                               {{"turn", int(o.turn)}, {"squares", int(o.squares)}, {"count", o.count}, {"key", o.key},
                                {"chosen", o.chosen},
                                {"tile", b.drawn->shape ? QVariant::fromValue(TileLook{*b.drawn->shape, o.turn, palette_})
                                                        : QVariant()}}});
    options_.set(std::move(options));
    std::vector<Item> key;
    for (const auto& k : b.key)
        key.push_back({QString("key:%1").arg(k.index), {{"index", int(k.index)}, {"label", k.label}, {"colour", k.colour}}});
    key_.set(std::move(key));
}

QColor VelthornTable::background() const { return tinted(palette_[0]); }
QColor VelthornTable::panel() const { return tinted(palette_[1]); }

QVariantMap VelthornTable::highlight() const {
    if (!board_.highlight) return {};
    const auto& h = *board_.highlight;
    return {{"x", h.x}, {"y", h.y}, {"size", h.size}, {"lift", h.lift}, {"rounded", h.rounded},
            {"borderOpacity", h.border_opacity}, {"shadow", h.shadow}};
}

// Gives the parts of the drawn tile's panel that fit in one map; its turn options go out through
// options_ in publish(). The map is empty when no tile is drawn.
QVariantMap VelthornTable::drawn_panel() const {
    if (!board_.drawn) return {};
    const auto& d = *board_.drawn;
    QVariantMap out{{"turnsForm", d.turns_form}, {"left", d.left}, {"side", d.side}, {"title", said("velthorn.your_tile")},
                    {"hint", said("velthorn.explain.drawn") + " " + said("velthorn.explain.score")}};
    out["tile"] = d.tile ? QVariant::fromValue(*d.tile) : QVariant();
    return out;
}

// Leaving counts just for the square still hovered: if entering (2, 3) is reported before leaving
// (2, 2), the hover stays on (2, 3).
void VelthornTable::hover(int x, int y, bool over) {
    if (over) hovered_ = Square{x, y};
    else if (hovered_ && *hovered_ == Square{x, y}) hovered_.reset();
    notify();
}

void VelthornTable::pick_turn(int turn) {
    // The range is checked before the narrowing cast, which would turn 256 into 0.
    if (turn >= 0 && turn < 4) choose_turn(static_cast<std::uint8_t>(turn));
    notify();
}

void VelthornTable::turn_tile() {
    rotate();
    notify();
}

// The offset 0, 0 zooms about the viewport's middle. 0.8 and 1.25 are reciprocals, so one step in
// and one out cancel unless a zoom limit cuts in.
void VelthornTable::zoom_button(const QString& name) {
    if (name == "zoom_out") zoom_at(0.8f, 0, 0);
    else if (name == "zoom_in") zoom_at(1.25f, 0, 0);
    else if (name == "fit") {
        fitting_ = true;
        remember();
    }
    notify();
}

void VelthornTable::scroll(double dx, double dy, bool lines, bool control, double x, double y) {
    const auto [w, h] = viewport();
    // Lines are a mouse wheel's, about a text line each.
    constexpr double LINE = 20;
    if (lines || control) {
        const double pixels = lines ? dy * LINE : dy;
        // The exponential makes opposite steps cancel and keeps the factor above zero: one line is
        // 20 pixels and gives about 1.22, one line back about 0.82. The pointer is passed as an
        // offset from the viewport's middle.
        zoom_at(static_cast<float>(std::exp(0.01 * pixels)), static_cast<float>(x - w / 2), static_cast<float>(y - h / 2));
    } else if (!fitting_) {
        // While fitting, the camera is computed from the board, so plain scrolling has nothing to
        // move until a zoom ends the fit.
        if (const View* view = shown_view()) slide(sight(*view).center, static_cast<float>(dx), static_cast<float>(dy));
    }
    notify();
}

// delta is a fraction, so 0.1 zooms by 1.1. A delta of -1 or less gives a factor of zero or below,
// which zoom_at() raises to the fit zoom.
void VelthornTable::pinch(double delta, double x, double y) {
    const auto [w, h] = viewport();
    zoom_at(static_cast<float>(1 + delta), static_cast<float>(x - w / 2), static_cast<float>(y - h / 2));
    notify();
}

}  // namespace velthorn::view
