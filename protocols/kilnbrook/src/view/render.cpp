// What a frame draws: the map fitted to its room, the market card and the companies
// row, computed from the shown state and the choices, then handed to the board view.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/kilnbrook/src/lib/texts.h"
#include "protocols/kilnbrook/src/settings/settings.h"
#include "protocols/kilnbrook/src/view/table.h"

namespace kilnbrook::view {

namespace {

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

std::string decimal(std::uint64_t n) { return std::to_string(n); }

QColor rgb(std::uint32_t value, double alpha = 1) {
    QColor c(QRgb(0xff000000u | value));
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

// Flattens a card for the list models and for the furnaces inside a company entry. Readers look
// the values up by these string keys, so renaming one here means renaming it there too; a missing
// caption goes out as an empty string.
QVariantMap card_values(const Card& c) {
    return {{"number", c.furnace.number},
            {"badge", c.badge},
            {"badgeColour", rgb(fuel_colour(c.furnace.fuel))},
            {"warms", c.warms},
            {"caption", c.caption.value_or(QString())},
            {"selected", c.selected},
            {"clickable", c.clickable},
            {"opacity", c.opacity},
            {"border", rgb(c.border, c.border_alpha)},
            {"width", c.width}};
}

}  // namespace

bool KilnbrookTable::dark() const { return theme_ == ui::DARK; }

// Fills in only what the furnace itself decides. The callers add selection, clickability, caption
// and opacity and then call edge(), which reads the first two. The width comes from the same badge
// text and furnace_wide() as in strip(), so the estimate for a company counts the widths its cards
// really get.
Card KilnbrookTable::card(const Furnace& furnace) const {
    Card c;
    c.furnace = furnace;
    const std::string badge = burns(furnace);
    c.badge = QString::fromStdString(badge);
    c.warms = said("kilnbrook.card.warms", {{"towns", decimal(furnace.warms)}});
    c.width = furnace_wide(badge);
    return c;
}

// Must run after selected and clickable are set. A selected card gets full amber, one that can
// only be clicked gets amber at 0.45, and the rest get the line colour.
void KilnbrookTable::edge(Card& c) const {
    c.border = c.selected || c.clickable ? theme_.amber : theme_.line;
    c.border_alpha = c.clickable && !c.selected ? 0.45f : 1.0f;
}

// Estimates each company's size before anything is laid out, at 6.5 a character. A name of 8
// characters needs (8 + 14) * 6.5 + 16 = 159 as a chip and (8 + 20) * 6.5 + 16 = 198 in full,
// unless the furnaces are wider, as three cards of 64 are with 3 * 68 + 16 = 220. The viewer's own
// company keeps its full size when the others are compact.
std::vector<std::pair<float, float>> KilnbrookTable::strip(const std::vector<Company>& companies, bool compact) const {
    std::vector<std::pair<float, float>> out;
    for (std::size_t i = 0; i < companies.size(); ++i) {
        const float n = static_cast<float>(characters(name(i)));
        const bool own = position_ && position_->me && *position_->me == i;
        if (!compact || own) {
            float furnaces = 0;
            for (const auto& f : companies[i].furnaces) furnaces += furnace_wide(burns(f)) + 4;
            out.emplace_back(std::max({furnaces, (n + 20) * 6.5f, 128.0f}) + 16, 150.0f);
        } else {
            out.emplace_back((n + 14) * 6.5f + 16, 32.0f);
        }
    }
    return out;
}

bool KilnbrookTable::compact(const View& view) const {
    if (view.towns.empty()) return false;
    // Only the spans are read from this frame, and they do not depend on the budget, so a dummy
    // room of 1 by 1 will do.
    const Frame bounds = frame_of(view.towns, {1, 1});
    const float full = strip_height(strip(view.companies, false), size_.first);
    const float scale = fit_scale(bounds.span_x, bounds.span_y, budgets(size_, full));
    if (scale >= COMPACT_BELOW) return false;
    // Going compact must win height; if both forms give the same strip, for instance because both
    // stay at the 158 minimum, the full form is kept.
    return full > strip_height(strip(view.companies, true), size_.first);
}

MapDrawing KilnbrookTable::draw_map(const View& view, std::pair<float, float> budget) const {
    MapDrawing m;
    m.frame = frame_of(view.towns, budget);
    m.colours = settings::map_palette(morvane_kit::settings::chosen(settings::BOARD, context_), theme_);
    const auto& moves = live();
    const auto find = [&](std::string_view id) -> const Town* {
        for (const auto& t : view.towns)
            if (t.id == id) return &t;
        return nullptr;
    };
    std::vector<Rect> labels;
    for (const auto& town : view.towns) labels.push_back(label_rect(town, m.frame));
    for (const auto& pipe : view.pipes) {
        const Town* from = find(pipe.from);
        const Town* to = find(pipe.to);
        if (!from || !to) continue;
        Segment s{m.frame.at(*from), m.frame.at(*to), pipe.cost, {}, true};
        if (const auto spot = cost_spot(labels, s.a, s.b)) {
            s.spot = *spot;
        } else {
            // With all candidate spots touching a name, the badge goes to the middle and free is
            // cleared; paint() draws such badges after the towns so that they end up on top.
            s.spot = (s.a + s.b) / 2;
            s.free = false;
        }
        m.pipes.push_back(s);
    }
    const std::optional<std::size_t> me = position_ ? position_->me : std::nullopt;
    for (std::size_t i = 0; i < view.towns.size(); ++i) {
        const Town& town = view.towns[i];
        MapTown t;
        t.id = town.id;
        t.name = QString::fromStdString(town.name);
        t.centre = m.frame.at(town);
        t.label = labels[i];
        t.houses = town.houses;
        // The first matching build gives the price, the same one town() picks for the button, so
        // the map and the button show one cost.
        for (const auto& move : moves)
            if (const auto* build = std::get_if<Build>(&move); build && build->town == town.id) {
                t.buildable = true;
                t.price = build->cost;
                break;
            }
        t.chosen = chosen_.town == town.id;
        t.ring = me && std::find(town.houses.begin(), town.houses.end(), *me) != town.houses.end();
        // The town and its house count form the key that show() followed through placed(); a pair
        // built in another way would not match its fade.
        t.opacity = appear_.opacity(Placed{town.id, town.houses.size()}, now_);
        if (!replayed_)
            if (const auto* mark = since_.find(Changed{Changed::Kind::Town, town.id})) t.by = mark->by;
        m.towns.push_back(std::move(t));
    }
    return m;
}

CompanyEntry KilnbrookTable::company_entry(const View& view, std::size_t i, bool chip) const {
    const Company& company = view.companies[i];
    CompanyEntry e;
    e.index = i;
    e.chip = chip;
    e.name = QString::fromStdString(name(i));
    // The label counts places from 1, so the seat at index 0 of the order shows as #1; a seat that
    // is not in the order gets no label.
    if (const auto at = std::find(view.order.begin(), view.order.end(), i); at != view.order.end())
        e.order = "#" + QString::number(at - view.order.begin() + 1);
    if (view.phase == "over" || (view.phase == "fire" && company.settled))
        e.warmed = said("kilnbrook.company.warmed", {{"towns", decimal(company.warmed)}});
    const std::string fuel = fuels_name(company.fuel);
    e.fuel = fuel.empty() ? said("kilnbrook.company.no_fuel") : QString::fromStdString(fuel);
    const bool own = position_ && position_->me && *position_->me == i;
    // Only the viewer's own furnaces can be picked for firing, so other companies get an empty
    // choice and their cards stay unselected and not clickable.
    const auto choice = own ? fired() : Firings{};
    const bool can_fire = !firings(live()).empty();
    for (const auto& furnace : company.furnaces) {
        Card c = card(furnace);
        for (const auto& firing : choice)
            if (firing.furnace == furnace.number) {
                c.selected = true;
                const std::string burnt = fuels_name(firing.fuel);
                if (!burnt.empty()) c.caption = QString::fromStdString(burnt);
                break;
            }
        c.clickable = own && can_fire;
        if (view.bought_furnace == furnace.number) c.opacity = dark() ? 0.55f : 0.75f;
        edge(c);
        e.furnaces.push_back(std::move(c));
    }
    // A chip opened by a click wins over one merely hovered; with neither, the empty optional
    // equals no index and the chips stay closed.
    const std::optional<std::size_t> shows = opened_chip_ ? opened_chip_ : hovered_chip_;
    e.open = chip && shows == i;
    return e;
}

// The steps build on each other: compactness decides the entry sizes, these give the strip's
// height, and what the strip leaves is the map's budget. compact() measures the full form itself,
// so it can be asked first. Until a position has been read there is no view and the drawing stays
// empty.
Drawing KilnbrookTable::draw() const {
    Drawing d;
    const View* view = shown_view();
    if (!view) return d;
    const auto& moves = live();
    d.compact = compact(*view);
    const auto sizes = strip(view->companies, d.compact);
    d.strip = strip_height(sizes, size_.first);
    d.budget = budgets(size_, d.strip);
    if (!view->towns.empty()) d.map = draw_map(*view, d.budget);

    d.pile = said("kilnbrook.market.pile", {{"count", decimal(view->pile)}});
    for (const auto& furnace : view->offered) {
        Card c = card(furnace);
        const bool auctioned = view->auction && view->auction->furnace.number == furnace.number;
        c.selected = auctioned || chosen_.furnace == furnace.number;
        // This is the condition pick_furnace() tests, so a card shown as clickable is one whose
        // click chooses it for opening.
        c.clickable = !opening_bids(moves, furnace.number).empty();
        if (auctioned)
            c.caption = said("kilnbrook.market.bid",
                             {{"bid", decimal(view->auction->bid)}, {"name", name(view->auction->leader_seat)}});
        edge(c);
        d.offered.push_back(std::move(c));
    }
    for (const auto& furnace : view->later) {
        Card c = card(furnace);
        c.opacity = dark() ? 0.55f : 0.75f;
        edge(c);
        d.later.push_back(std::move(c));
    }
    for (const auto& supply : view->fuels) {
        FuelRow r;
        r.kind = supply.kind;
        r.chip = QString::fromStdString(fuel_name(supply.kind));
        r.stock = said("kilnbrook.market.left", {{"stock", decimal(supply.stock)}});
        r.price = supply.prices.empty() ? said("kilnbrook.market.sold_out")
                                        : said("kilnbrook.market.from", {{"price", decimal(supply.prices.front())}});
        // The same check as in pick_fuel(), so a row shown as buyable is one it accepts.
        r.buyable = !purchases(moves, supply.kind).empty();
        r.chosen = chosen_.fuel == supply.kind;
        r.border = r.chosen || r.buyable ? theme_.amber : theme_.line;
        r.border_alpha = !r.chosen && r.buyable ? 0.45f : 1.0f;
        if (!replayed_)
            if (const auto* mark = since_.find(Changed{Changed::Kind::Fuel, supply.kind})) r.by = mark->by;
        d.fuels.push_back(std::move(r));
    }
    const std::optional<std::size_t> me = position_ ? position_->me : std::nullopt;
    const auto lines = strip_lines(sizes, size_.first);
    for (std::size_t i = 0; i < view->companies.size(); ++i) {
        // For a viewer without a seat, me is empty and differs from every index, so in compact
        // form all companies turn into chips. The choice between chip and full entry must agree
        // with strip(), whose sizes and lines are taken by the same index.
        CompanyEntry e = company_entry(*view, i, d.compact && me != i);
        e.estimate = sizes[i];
        e.line = lines[i];
        d.companies.push_back(std::move(e));
    }
    d.lines = lines.empty() ? 0 : lines.back() + 1;
    return d;
}

// Hands the drawing to the list models, setting each list as a whole. An item's key is a prefix
// with its id, number, kind or index, so it stays the same from frame to frame for the same thing.
// Without a map the towns are set to an empty list, so none remain from an earlier frame.
void KilnbrookTable::publish() {
    std::vector<ui::KeyedListModel::Item> towns;
    if (drawing_.map) {
        const float r = drawing_.map->frame.radius;
        for (const auto& t : drawing_.map->towns) {
            QString spoken = t.name;
            if (t.price) spoken += " · " + QString::number(*t.price);
            towns.push_back({"town-" + QString::fromStdString(t.id),
                             {{"id", QString::fromStdString(t.id)},
                              {"x", t.centre.x() - r},
                              {"y", t.centre.y() - r},
                              {"size", 2 * r},
                              {"buildable", t.buildable},
                              {"chosen", t.chosen},
                              {"spoken", spoken},
                              {"tip", t.by ? morvane_kit::since::by_text(*t.by) : QString()}}});
        }
    }
    towns_.set(std::move(towns));

    std::vector<ui::KeyedListModel::Item> offered;
    for (const auto& c : drawing_.offered)
        offered.push_back({"offered-" + QString::number(c.furnace.number), card_values(c)});
    offered_.set(std::move(offered));
    std::vector<ui::KeyedListModel::Item> later;
    for (const auto& c : drawing_.later) later.push_back({"later-" + QString::number(c.furnace.number), card_values(c)});
    later_.set(std::move(later));

    std::vector<ui::KeyedListModel::Item> fuels;
    for (const auto& f : drawing_.fuels)
        fuels.push_back({"fuel-" + QString::fromStdString(f.kind),
                         {{"kind", QString::fromStdString(f.kind)},
                          {"chip", f.chip},
                          {"chipColour", rgb(fuel_colour(f.kind))},
                          {"stock", f.stock},
                          {"price", f.price},
                          {"border", rgb(f.border, f.border_alpha)},
                          {"buyable", f.buyable},
                          {"glow", f.by.has_value()},
                          {"tip", f.by ? morvane_kit::since::by_text(*f.by) : QString()}}});
    fuels_.set(std::move(fuels));

    std::vector<ui::KeyedListModel::Item> companies;
    for (const auto& e : drawing_.companies) {
        QVariantList furnaces;
        for (const auto& c : e.furnaces) furnaces.push_back(card_values(c));
        companies.push_back({"company-" + QString::number(e.index),
                             {{"index", static_cast<int>(e.index)},
                              {"line", static_cast<int>(e.line)},
                              {"chip", e.chip},
                              {"open", e.open},
                              {"name", e.name},
                              {"order", e.order.value_or(QString())},
                              {"warmed", e.warmed.value_or(QString())},
                              {"fuel", e.fuel},
                              {"mark", rgb(seat_colour(e.index))},
                              {"furnaces", furnaces}}});
    }
    companies_.set(std::move(companies));
}

// Time and theme are read once at the start so that everything in one frame agrees. With motion
// turned off the fades are cleared before draw() asks for opacities. publish() needs the finished
// drawing_, and the map is notified last, when the drawing it paints from is in place.
void KilnbrookTable::render() {
    now_ = clock_.now();
    theme_ = ui::palette(context_);
    if (!morvane_kit::settings::moving(context_)) appear_.clear();
    drawing_ = draw();
    animating_ = appear_.left(now_) > morvane_kit::Duration::zero();
    publish();
    map_.notify();
}

// ---- the map's painting

MapPainting::MapPainting(const KilnbrookTable& table, QObject* parent) : ui::Painting(parent), table_(table) {}

void MapPainting::paint(QPainter& p, QSizeF size) const {
    const auto& map = table_.drawing().map;
    if (!map) return;
    (void)size;
    const auto& c = map->colours;
    const Frame& f = map->frame;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, f.box_width(), f.box_height());
    QPainterPath outline;
    outline.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.fillPath(outline, rgb(c.surface));
    p.strokePath(outline, QPen(rgb(c.line), 1));

    p.setPen(QPen(rgb(c.muted, 0.55), 1.5));
    for (const auto& s : map->pipes) p.drawLine(s.a, s.b);

    QFont font = p.font();
    const auto badge = [&](const Segment& s) {
        // The same 18 by 14 rectangle around the spot that cost_spot() tested; the two must change
        // together.
        const QRectF r(s.spot.x() - 9, s.spot.y() - 7, 18, 14);
        QPainterPath path;
        path.addRoundedRect(r, 4, 4);
        p.fillPath(path, rgb(c.surface));
        font.setPixelSize(std::max(1, static_cast<int>(f.label - 1)));
        font.setBold(false);
        p.setFont(font);
        p.setPen(rgb(c.muted));
        p.drawText(r, Qt::AlignCenter, QString::number(s.cost));
    };
    for (const auto& s : map->pipes)
        if (s.free) badge(s);

    const double r = f.radius;
    for (const auto& t : map->towns) {
        const QPointF o = t.centre;
        if (t.by) {
            // The since glow: a soft ring of amber outside the circle.
            for (int k = 3; k >= 1; --k) {
                // k = 3 comes first, widest and faintest with alpha 0.18 and width 6; k = 1 comes
                // last with alpha 0.54 and width 2, so the glow grows stronger towards the circle.
                p.setPen(QPen(rgb(morvane_kit::since::AMBER, 0.18 * (4 - k)), 2.0 * k));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(o, r + 3 + k, r + 3 + k);
            }
        }
        if (t.ring) {
            // ring is set only when the viewer had a seat at drawing time, which is what the
            // dereference of me relies on.
            p.setPen(QPen(rgb(seat_colour(*table_.position()->me)), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(o, r + 2, r + 2);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(t.chosen ? c.amber : c.page));
        p.drawEllipse(o, r, r);
        // The houses, fading in, inside the circle's border.
        if (!t.houses.empty()) {
            // Saving and restoring the painter keeps the fade to the houses; the border, name and
            // price that follow are drawn at full strength.
            p.save();
            p.setOpacity(t.opacity);
            // The border drawn below is 2 wide around r - 1 and so covers r - 2 to r; one more
            // unit leaves a thin gap. The smallest radius of 7 still leaves 4 for the houses.
            const double inner = r - 2 - 1;
            const std::size_t n = t.houses.size();
            const double step = 2 * std::numbers::pi / static_cast<double>(n);
            for (std::size_t i = 0; i < n; ++i) {
                // The quarter turn back starts the first house at the top, and with y pointing
                // down the others follow clockwise: of two houses the first takes the right half
                // and the second the left. A lone house sweeps a full turn, which wedge() returns
                // as a disc without the centre point.
                const double start = static_cast<double>(i) * step - std::numbers::pi / 2;
                const auto points = wedge(o, inner, start, start + step);
                QPainterPath path(points.front());
                for (std::size_t k = 1; k < points.size(); ++k) path.lineTo(points[k]);
                path.closeSubpath();
                p.fillPath(path, rgb(seat_colour(t.houses[i])));
            }
            if (n > 1) {
                p.setPen(QPen(rgb(0x0B0908, 0.6), 1));
                for (std::size_t i = 0; i < n; ++i) {
                    const double a = static_cast<double>(i) * step - std::numbers::pi / 2;
                    p.drawLine(o, o + inner * QPointF(std::cos(a), std::sin(a)));
                }
            }
            p.restore();
        }
        p.setPen(QPen(rgb(t.buildable || t.chosen ? c.amber : c.muted), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(o, r - 1, r - 1);

        // The name on a chip of the surface.
        font.setPixelSize(static_cast<int>(f.label));
        // The font object is shared with the cost badges and the price tag, which turns it bold,
        // so the weight has to be set again for each town.
        font.setBold(false);
        p.setFont(font);
        const QFontMetricsF metrics(font);
        const double w = metrics.horizontalAdvance(t.name) + 6;
        const QRectF chip(o.x() - w / 2, o.y() + r + 1, w, f.label + 1);
        QPainterPath back;
        back.addRoundedRect(chip, 4, 4);
        p.fillPath(back, rgb(c.surface));
        p.setPen(rgb(c.ink));
        p.drawText(chip, Qt::AlignCenter, t.name);

        if (t.price) {
            const QRectF tag(o.x() - 16, o.y() - r - 16, 32, 14);
            QPainterPath path;
            path.addRoundedRect(tag, 4, 4);
            p.fillPath(path, rgb(c.amber));
            font.setBold(true);
            p.setFont(font);
            p.setPen(rgb(c.page));
            p.drawText(tag, Qt::AlignCenter, QString::number(*t.price));
        }
    }
    for (const auto& s : map->pipes)
        if (!s.free) badge(s);
    p.restore();
}

}  // namespace kilnbrook::view
