// The board as one frame draws it: the scale, the arrangement, the layout cards or the
// draft's tiles, the towns, the fleet track, the details of the selection and the
// discard pile; then the lists the board view binds to.

#include <algorithm>
#include <array>
#include <cmath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/saltmere/src/lib/texts.h"
#include "protocols/saltmere/src/lib/words.h"
#include "protocols/saltmere/src/settings/settings.h"
#include "protocols/saltmere/src/view/table.h"

namespace saltmere::view {

namespace {

constexpr std::uint32_t INK = 0x1C2530;
constexpr std::uint32_t SLATE = 0x5C6A7A;
constexpr double TINT = 0.14;  // the neutral chip's cream
constexpr std::int64_t MOST_TRACK = 60;  // cells each side of the middle

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

QString q(const std::string& text) { return QString::fromStdString(text); }

QColor colour_of(std::uint32_t rgb, double alpha = 1) { return morvane_kit::color(rgb, alpha); }

// Returns a copy, or nothing when the view quotes no price for the identifier; callers then leave
// the price out rather than show a zero.
std::optional<Price> price_of(const json::TextMap<Price>& prices, const std::string& id) {
    const auto at = prices.find(id);
    if (at == prices.end()) return std::nullopt;
    return at->second;
}

void price_line(Thing& thing, const std::optional<Price>& price) {
    if (!price) return;
    thing.price = q(words::price(*price));
    thing.price_colour = price->affordable ? 0x1F8A52 : 0xC23D27;
}

// The keys are what the bound lists read, so renaming one here breaks its reader. Colours leave as
// finished QColor values, with the alpha already joined where the thing has one.
QVariantMap row_of(const Thing& t) {
    QVariantMap row;
    row["label"] = t.label;
    row["clickable"] = t.clickable;
    row["border"] = colour_of(t.border, t.border_alpha);
    row["borderWidth"] = t.border_width;
    row["opacity"] = t.opacity;
    row["glow"] = t.glow;
    row["tooltip"] = t.tooltip;
    row["fill"] = colour_of(t.fill, t.fill_alpha);
    row["ink"] = colour_of(t.ink, t.ink_alpha);
    // A stripe of 0 means none, so pure black cannot be used as a stripe colour.
    row["stripe"] = t.stripe ? colour_of(t.stripe) : QColor(Qt::transparent);
    row["hasStripe"] = t.stripe != 0;
    row["face"] = t.face;
    row["cost"] = t.cost;
    row["price"] = t.price;
    row["priceColour"] = colour_of(t.price_colour);
    row["x"] = t.x;
    row["y"] = t.y;
    row["width"] = t.width;
    row["height"] = t.height;
    return row;
}

}  // namespace

// The scale is the smaller of the two ratios, so the tighter side decides: 832 by 520 gives
// min(0.8, 1.0) = 0.8. The result lies between 0.6 and 1.3.
float unit(std::pair<float, float> area) {
    // A side that is no number leaves the other to decide.
    const float u = std::fmin(area.first / 1040.0f, area.second / 520.0f);
    // Written as a negation so that NaN, left when both sides are no number, also falls to 0.6; u
    // < 0.6f would let it through.
    if (!(u >= 0.6f)) return 0.6f;
    return std::min(u, 1.3f);
}

// The fallback is a colour and not 0, because row_of() reads 0 as no stripe.
std::uint32_t kind_colour(std::string_view kind) {
    if (kind == "raw") return 0x8A5A3C;
    if (kind == "craft") return 0x7D8894;
    if (kind == "civic") return 0x2F6FB5;
    if (kind == "trade") return 0xC9941F;
    if (kind == "fleet") return 0xB5402F;
    if (kind == "chart") return 0x2F8A55;
    if (kind == "society") return 0x7A4FA8;
    return 0x4A5560;
}

// Searches the flat list that draw() fills near its end, so the backs of face-down cards are not
// found. The pointer reaches into this board and is void once the board is replaced.
const Thing* Board::find(std::string_view name, std::uint64_t number) const {
    for (const auto& thing : things)
        if (thing.name == name && thing.number == number) return &thing;
    return nullptr;
}

// Takes border, glow and fade from finished(), with full opacity and no explanation of its own,
// then adds the colours. The caller still has to set the label.
Thing SaltmereTable::chip(std::string_view name, std::uint64_t number, Pick pick, std::uint32_t fill,
                          double fill_alpha, std::uint32_t ink) const {
    Thing thing = finished(name, number, std::move(pick), 1, std::nullopt);
    thing.fill = fill;
    thing.fill_alpha = fill_alpha;
    thing.ink = ink;
    return thing;
}

// Fills the area either with the draft's tiles or with the layout cards; the draft returns early.
// It reads out.u and out.palette, so draw() must set these first. Things are numbered by their
// index in the view's list, taken slots included.
void SaltmereTable::draw_board(Board& out, const View& view) const {
    const float u = out.u;
    out.board_width = 556 * u;
    out.draft = view.phase == "draft";
    if (out.draft) {
        out.board_height = 0;
        for (std::size_t i = 0; i < view.offer.size(); ++i) {
            const Landmark& l = view.offer[i];
            Thing tile = finished("offer", i, Pick::landmark(l.id), 1, std::nullopt);
            tile.label = q(words::known("landmark", l.id));
            tile.face = q(words::effects(l.effects));
            tile.cost = said("saltmere.label.cost", {{"cost", words::cost(0, l.needs)}});
            tile.fill = out.palette.card;
            tile.ink = INK;
            tile.border_width = 2;
            // Two tiles side by side with a gap of 8u, less one pixel each: at u = 1, (556 - 8) /
            // 2 - 1 = 273, so a pair with its gap takes 554 of the 556.
            tile.width = (556 * u - 8 * u) / 2 - 1;
            out.area.push_back(tile);
        }
        return;
    }
    std::uint64_t rows = 1, m = 0;
    if (!view.layout.empty()) {
        // Start from a real slot: x is unsigned and a minimum begun at 0 would stay 0, leaving an
        // empty margin on the left.
        m = view.layout.front().x;
        for (const auto& slot : view.layout) {
            rows = std::max(rows, slot.row + 1);
            m = std::min(m, slot.x);
        }
    }
    // Rows overlap: a further row adds 70u while a card is 90u high. Five rows at u = 1 take 90 +
    // 70 * 4 = 370; an empty layout still takes one row.
    out.board_height = 90 * u + 70 * u * double(rows - 1);
    for (std::size_t i = 0; i < view.layout.size(); ++i) {
        const Slot& slot = view.layout[i];
        // Taken slots were counted in rows and m above, so they still hold their space and the
        // other cards keep their places.
        if (slot.taken) continue;
        // Cards two columns apart start 112u apart and, at 108u wide, leave a gap of 4u. The
        // subtraction cannot wrap, as m is the smallest x.
        const double x = double(slot.x - m) * 56 * u, y = double(slot.row) * 70 * u;
        if (!slot.card) {
            // A back is built by hand and not through finished(): it has no card identifier to
            // pick, so it gets no selection border, and clickable = false keeps it out of the list
            // of things.
            Thing back;
            back.name = "back";
            back.number = i;
            back.clickable = false;
            if (slot.back == "society") {
                back.label = said("saltmere.back.society");
                back.fill = 0x5B3A82;
            } else {
                back.label = said("saltmere.back.era", {{"era", std::to_string(view.era)}});
                back.fill = view.era == 1 ? 0x6B4A2F : view.era == 2 ? 0x2F4F6B : 0x3A2F6B;
            }
            back.border = 0x0B0908;
            back.border_alpha = 0.6;
            back.ink_alpha = 0.7;
            back.tooltip = said("saltmere.explain.down");
            back.x = x, back.y = y, back.width = 108 * u, back.height = 90 * u;
            out.area.push_back(back);
            continue;
        }
        const Card& c = *slot.card;
        Thing card = finished("slot", i, Pick::card(c.id), slot.free ? 1 : COVERED_OPACITY,
                              said(slot.free ? "saltmere.explain.free" : "saltmere.explain.covered"));
        card.label = q(words::known("card", c.id));
        card.face = q(words::face_text(c));
        card.fill = out.palette.card;
        card.ink = INK;
        card.stripe = kind_colour(c.kind);
        price_line(card, price_of(view.prices.cards, c.id));
        // A legal discard stands for the card being takeable at all. The legal moves belong to the
        // live position, so they widen no border on a replayed board.
        const bool takeable = !replayed_ && holds(legal_, Discard{c.id});
        card.border_width = takeable || (pick_ && *pick_ == Pick::card(c.id)) ? 2 : 1;
        card.x = x, card.y = y, card.width = 108 * u, card.height = 90 * u;
        out.area.push_back(card);
    }
}

// A seat the view has no city for gets just its seat, name and colour, with no chips, so the board
// still shows two towns.
Town SaltmereTable::draw_town(const View& view, std::uint64_t seat) const {
    Town town;
    town.seat = seat;
    town.name = q(name(seat));
    town.colour = morvane_kit::seat::colour(seat);
    if (seat >= view.cities.size()) return town;
    const City& city = view.cities[seat];
    town.on_turn = view.phase != "over" && view.turn_seat == seat;
    town.border_alpha = town.on_turn ? 0.9 : 0.25;
    if (town.on_turn) town.header.push_back({said("saltmere.label.on_turn"), 0xF0A13A, 1, INK});
    town.header.push_back({said("saltmere.label.coins", {{"count", std::to_string(city.coins)}}), 0xC9941F, 1, INK});
    town.header.push_back(
        {said("saltmere.label.points", {{"count", std::to_string(city.points.total)}}), 0x2F6FB5, 1, CREAM});
    town.header.push_back({said("saltmere.label.symbols", {{"count", std::to_string(city.symbols.size())},
                                                           {"needed", std::to_string(view.symbols_to_win)}}),
                           0x2F8A55, 1, CREAM});
    for (const auto& symbol : city.symbols) town.header.push_back({q(words::known("symbol", symbol)), CREAM, TINT, CREAM});
    // The fixed order keeps the chips in the same sequence in both towns; a good that is absent or
    // at 0 or less gets no chip.
    for (const char* good : {"timber", "stone", "iron", "rope", "glass"}) {
        const auto at = city.goods.find(good);
        if (at == city.goods.end() || at->second <= 0) continue;
        town.goods.push_back({q(words::known("good", good) + " " + std::to_string(at->second)), CREAM, TINT, CREAM});
    }
    for (const auto& choice : city.choices) {
        std::string text;
        for (std::size_t i = 0; i < choice.size(); ++i) text += (i ? " / " : "") + words::known("good", choice[i]);
        town.goods.push_back({q(text), CREAM, TINT, CREAM});
    }
    for (const auto& good : city.discounts)
        town.goods.push_back({said("saltmere.label.buys_at_one", {{"good", words::known("good", good)}}), CREAM, TINT, CREAM});
    // Once the limit of built landmarks is reached, the unbuilt ones are out of reach: they are
    // dimmed and their word gets the lost label in brackets.
    const bool limit = view.landmarks_built >= view.landmark_limit;
    // Numbers pack seat and index so that both towns can share one name: the third landmark of
    // seat 1 is 1 * 10 + 2 = 12. They stay unique while a town has at most ten; built cards below
    // use a step of 100 instead.
    for (std::size_t i = 0; i < city.landmarks.size(); ++i) {
        const Landmark& l = city.landmarks[i];
        const std::string word = words::known("landmark", l.id);
        Thing thing = l.built ? chip("landmark", seat * 10 + i, Pick::landmark(l.id), 0xD8B24A, 1, INK)
                      : limit ? chip("landmark", seat * 10 + i, Pick::landmark(l.id), CREAM, 0.08, SLATE)
                              : chip("landmark", seat * 10 + i, Pick::landmark(l.id), CREAM, 0.2, CREAM);
        thing.label = q(!l.built && limit ? word + " (" + text_now("saltmere.label.lost") + ")" : word);
        town.landmarks.push_back(std::move(thing));
    }
    for (std::size_t i = 0; i < city.breakthroughs.size(); ++i) {
        const Breakthrough& b = city.breakthroughs[i];
        Thing thing = chip("held", seat * 10 + i, Pick::breakthrough(b.id), 0x2F8A55, 0.85, CREAM);
        thing.label = q(words::known("breakthrough", b.id));
        town.held.push_back(std::move(thing));
    }
    for (std::size_t i = 0; i < city.cards.size(); ++i) {
        const Card& c = city.cards[i];
        Thing thing = chip("built", seat * 100 + i, Pick::card(c.id), kind_colour(c.kind), 1, CREAM);
        thing.label = q(words::known("card", c.id));
        town.built.push_back(std::move(thing));
    }
    return town;
}

// A landmark chosen for the picked card wins over the pick itself; with neither, a hint is shown.
// Items are looked up by identifier in the given view, so the text follows a replay too, and an
// identifier the view does not hold gives no lines.
std::vector<Line> SaltmereTable::draw_details(const View& view) const {
    std::vector<Line> out;
    const auto header = [&](const std::string& name, std::string_view kind) {
        out.push_back({q(name), q(words::known("kind", kind)), 13, true});
    };
    const auto line = [&](QString text) { out.push_back({std::move(text)}); };
    const auto your_price = [&](const std::optional<Price>& price) {
        if (price) line(said("saltmere.label.your_price", {{"price", words::price(*price)}}));
    };
    const auto landmark = [&](const std::string& id) {
        const Landmark* found = nullptr;
        for (const auto& l : view.offer)
            if (!found && l.id == id) found = &l;
        for (const auto& city : view.cities)
            for (const auto& l : city.landmarks)
                if (!found && l.id == id) found = &l;
        if (!found) return false;
        header(words::known("landmark", id), "landmark");
        line(q(words::effects(found->effects)));
        line(said("saltmere.label.cost", {{"cost", words::cost(0, found->needs)}}));
        if (found->built) line(said("saltmere.label.built"));
        your_price(price_of(view.prices.landmarks, id));
        return true;
    };
    if (chosen_) {
        landmark(*chosen_);
        return out;
    }
    if (!pick_) {
        out.push_back({said("saltmere.label.hint"), {}, 11, false, CREAM, 0.6});
        return out;
    }
    if (pick_->kind == Pick::Kind::landmark) {
        landmark(pick_->id);
        return out;
    }
    if (pick_->kind == Pick::Kind::breakthrough) {
        const Breakthrough* found = nullptr;
        for (const auto& b : view.breakthroughs)
            if (!found && b.id == pick_->id) found = &b;
        for (const auto& city : view.cities)
            for (const auto& b : city.breakthroughs)
                if (!found && b.id == pick_->id) found = &b;
        if (!found) return out;
        header(words::known("breakthrough", found->id), "breakthrough");
        line(q(words::breakthrough_text(*found)));
        return out;
    }
    const Card* card = view.card(pick_->id);
    if (!card) return out;
    header(words::known("card", card->id), card->kind);
    line(q(words::effects(card->effects)));
    line(said("saltmere.label.cost", {{"cost", words::cost(card->coins, card->needs)}}));
    if (!card->grants.empty()) line(said("saltmere.label.grants", {{"mark", words::known("mark", card->grants)}}));
    if (!card->free_with.empty())
        line(said("saltmere.label.free_with", {{"mark", words::known("mark", card->free_with)}}));
    your_price(price_of(view.prices.cards, card->id));
    // legal_ belongs to the live position and would mislead beside a replayed card. One matching
    // move is enough for the hint; without the break a card that could build three landmarks would
    // repeat it three times.
    if (!replayed_) {
        for (const auto& move : legal_) {
            if (const auto* m = std::get_if<BuildLandmark>(&move); m && m->card == card->id) {
                out.push_back({said("saltmere.label.pick_landmark"), {}, 11, false, 0xF0A13A});
                break;
            }
        }
    }
    return out;
}

// Builds the whole board afresh from the shown view. The palette is set before the view is
// checked: without a view the board is empty but still has its background colours. The instant is
// unnamed because finished() reads the time of the frame from frame_time_.
Board SaltmereTable::draw(morvane_kit::Instant) const {
    Board out;
    out.palette = settings::palette(context_);
    const View* view = shown_view();
    if (!view) return out;
    out.u = unit(area_);
    out.wide = area_.first >= 900;
    out.width = area_.first < 1240 ? area_.first : 1240;
    out.height = area_.second;
    out.fleet_label = said("saltmere.label.fleet");
    out.market_label = said("saltmere.label.breakthroughs");
    out.discard_label = said("saltmere.label.discard", {{"count", std::to_string(view->discard.size())}});
    draw_board(out, *view);
    for (std::size_t i = 0; i < view->breakthroughs.size(); ++i) {
        const Breakthrough& b = view->breakthroughs[i];
        Thing thing = chip("market", i, Pick::breakthrough(b.id), 0x2F8A55, 0.85, CREAM);
        thing.label = q(words::known("breakthrough", b.id));
        out.market.push_back(std::move(thing));
    }
    // Viewers find their own town below the other; a watcher sees seat 1 above seat 0.
    const std::uint64_t s = position_ && position_->me && *position_->me != 0 ? 1 : 0;
    // The first town is published as upper, the second as lower: a viewer in seat 1 gets the order
    // 0, 1, and one in seat 0 gets 1, 0.
    out.towns = {draw_town(*view, 1 - s), draw_town(*view, s)};
    for (std::size_t i = 0; i < view->discard.size(); ++i) {
        const Card& c = view->discard[i];
        Thing thing = chip("discard", i, Pick::card(c.id), kind_colour(c.kind), 1, CREAM);
        thing.label = q(words::known("card", c.id));
        out.discard.push_back(std::move(thing));
    }
    // A track end from a broken view must not make a frame draw without end.
    const std::int64_t end = std::clamp<std::int64_t>(view->track_end, 1, MOST_TRACK);
    // The track runs through the middle: an end of 9 gives the cells -9 to 9, 19 in all.
    for (std::int64_t p = -end; p <= end; ++p) {
        Cell cell{p};
        const std::int64_t a = p < 0 ? -p : p;
        // The ends are tested first, so with an end of 3 or 6 the end cell still wears a seat's
        // colour: seat 0 at the negative end, seat 1 at the positive.
        if (a == end) cell = {p, morvane_kit::seat::colour(p < 0 ? 0 : 1), 0.85};
        else if (a == 3 || a == 6) cell = {p, 0xF0A13A, 0.4};
        else if (p == 0) cell = {p, CREAM, 0.3};
        else cell = {p, CREAM, 0.12};
        // Set after the branches, because they replace the whole cell. A marker beyond the drawn
        // ends lands on no cell.
        cell.marker = p == view->track;
        out.track.push_back(cell);
    }
    out.details = draw_details(*view);
    // Every clickable thing once, for the clicks and the tests.
    for (const auto& t : out.area)
        if (t.clickable) out.things.push_back(t);
    for (const auto& t : out.market) out.things.push_back(t);
    // Walks by seat, not by upper and lower, so the order of the list is the same for both
    // viewers.
    for (std::uint64_t seat = 0; seat < 2; ++seat)
        for (const auto& town : out.towns)
            if (town.seat == seat)
                for (const auto* list : {&town.landmarks, &town.held, &town.built})
                    for (const auto& t : *list) out.things.push_back(t);
    for (const auto& t : out.discard) out.things.push_back(t);
    return out;
}

// The order matters: the time is fixed first because finished() fades by it, then the board is
// drawn and at last published. animating_ tells whether the fading still has time left at that
// instant.
void SaltmereTable::render() {
    frame_time_ = clock_.now();
    board_ = draw(frame_time_);
    animating_ = appear_.left(frame_time_) > morvane_kit::Duration::zero();
    publish();
}

// Lists are made when first asked for. publish() skips names without a model, so a new one is
// filled at once from the last board; without that it would stay empty until the next frame. Later
// calls return the same model.
morvane_kit::ui::KeyedListModel* SaltmereTable::list(const QString& name) {
    auto& slot = lists_[name];
    if (!slot) {
        slot = std::make_unique<morvane_kit::ui::KeyedListModel>(this);
        publish();
    }
    return slot.get();
}

QVariantList SaltmereTable::towns() const {
    QVariantList out;
    for (const auto& town : board_.towns) {
        QVariantMap row;
        row["seat"] = int(town.seat);
        row["name"] = town.name;
        row["onTurn"] = town.on_turn;
        row["border"] = colour_of(town.colour, town.border_alpha);
        row["colour"] = colour_of(town.colour);
        out.push_back(row);
    }
    return out;
}

// Pushes the whole board into the models, keyed so that an item can be matched from one frame to
// the next. Things carry their own key, track cells their signed place, and chips and detail lines
// just their position.
void SaltmereTable::publish() {
    using Item = morvane_kit::ui::KeyedListModel::Item;
    const auto set = [&](const QString& name, std::vector<Item> items) {
        if (name == "things") return things_.set(std::move(items));
        if (const auto at = lists_.find(name); at != lists_.end() && at->second) at->second->set(std::move(items));
    };
    const auto things = [](const std::vector<Thing>& list) {
        std::vector<Item> items;
        for (const auto& t : list) items.push_back({t.key(), row_of(t)});
        return items;
    };
    const auto chips = [](const std::vector<Chip>& list) {
        std::vector<Item> items;
        for (std::size_t i = 0; i < list.size(); ++i) {
            QVariantMap row;
            row["label"] = list[i].text;
            row["fill"] = colour_of(list[i].fill, list[i].fill_alpha);
            row["ink"] = colour_of(list[i].ink);
            items.push_back({QString::number(i), std::move(row)});
        }
        return items;
    };
    set("things", things(board_.things));
    set("area", things(board_.area));
    set("market", things(board_.market));
    set("discard", things(board_.discard));
    std::vector<Item> track;
    for (const auto& cell : board_.track) {
        QVariantMap row;
        row["fill"] = colour_of(cell.fill, cell.alpha);
        row["marker"] = cell.marker;
        track.push_back({QString::number(cell.at), std::move(row)});
    }
    set("track", std::move(track));
    std::vector<Item> details;
    for (std::size_t i = 0; i < board_.details.size(); ++i) {
        const Line& line = board_.details[i];
        QVariantMap row;
        row["label"] = line.text;
        row["kind"] = line.kind;
        row["size"] = line.size;
        row["bold"] = line.bold;
        row["colour"] = colour_of(line.colour, line.alpha);
        details.push_back({QString::number(i), std::move(row)});
    }
    set("details", std::move(details));
    // Empty lists are set too when the board has no town, so the chips of an earlier board do not
    // linger.
    for (std::size_t i = 0; i < 2; ++i) {
        const QString at = i == 0 ? "upper" : "lower";
        const Town* town = i < board_.towns.size() ? &board_.towns[i] : nullptr;
        set(at + ".header", town ? chips(town->header) : std::vector<Item>{});
        set(at + ".goods", town ? chips(town->goods) : std::vector<Item>{});
        set(at + ".landmarks", town ? things(town->landmarks) : std::vector<Item>{});
        set(at + ".held", town ? things(town->held) : std::vector<Item>{});
        set(at + ".built", town ? things(town->built) : std::vector<Item>{});
    }
}

}  // namespace saltmere::view
