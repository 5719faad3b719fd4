/*
 * Turns the positions it is given into what the player sees and the player's choices into moves.
 * show() reads a position into view_ and moves_, replay() lays a past view over it, and
 * shown_view() and live() choose between the two; during a replay live() is empty, so nothing can
 * be picked. Clicks change chosen_ or the chip shown. bid(), amount(), town() and fired() check
 * chosen_ against the legal moves before actions() labels a button or act() builds a move, and
 * send() lets only listed moves out.
 */
#include "protocols/kilnbrook/src/view/table.h"

#include <algorithm>
#include <cmath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/kilnbrook/src/lib/texts.h"
#include "protocols/kilnbrook/src/settings/settings.h"

namespace kilnbrook::view {

namespace {

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

std::string decimal(std::uint64_t n) { return std::to_string(n); }

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += ", ";
        out += part;
    }
    return out;
}

// The name of the first town with this id, else the id itself.
std::string town_name(const View* view, std::string_view id) {
    if (view)
        for (const auto& town : view->towns)
            if (town.id == id) return town.name;
    return std::string(id);
}

// live() returns a reference, so the empty list it gives during a replay has to outlive the call;
// the static keeps one for the rest of the program.
const std::vector<Move>& no_moves() {
    static const std::vector<Move> none;
    return none;
}

// The step list of the step buttons and its current value, if any.
std::optional<std::pair<std::vector<std::uint32_t>, std::uint32_t>> step_list(const KilnbrookTable& t) {
    // Non-empty bids() mean that bid() has a value, and a value from amount() means that a fuel is
    // chosen, so neither dereference meets an empty optional. Bids come before amounts, as they do
    // in act(), which keeps the step buttons and their effect on the same list.
    if (auto list = t.bids(); !list.empty()) return std::pair{list, *t.bid()};
    if (const auto current = t.amount()) {
        std::vector<std::uint32_t> amounts;
        for (const auto& [a, cost] : purchases(t.live(), *t.chosen().fuel)) {
            (void)cost;
            amounts.push_back(a);
        }
        return std::pair{amounts, current->first};
    }
    return std::nullopt;
}

}  // namespace

// ---- changes

std::vector<Changed> changed(const protocol::Past& past) {
    // Only building and buying leave a mark, on the town or the fuel named in the move; a move
    // that cannot be read or is of another kind gives none. draw_map() and draw() look the marks
    // up by the same kind and name.
    const auto move = read_move(past.moved);
    if (!move) return {};
    if (const auto* build = std::get_if<Build>(&*move)) return {Changed{Changed::Kind::Town, build->town}};
    if (const auto* buy = std::get_if<Buy>(&*move)) return {Changed{Changed::Kind::Fuel, buy->fuel}};
    return {};
}

// The house count is part of each entry, so a town going from one house to two yields a new entry
// for the fades to follow. Towns without houses are left out, as they have nothing to fade in.
std::vector<Placed> placed(const View& view) {
    std::vector<Placed> out;
    for (const auto& town : view.towns)
        if (!town.houses.empty()) out.emplace_back(town.id, town.houses.size());
    return out;
}

bool same_json(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        // A whole number and a float do not count as equal here, so 1 and 1.0 differ.
        if (a.is_number_float() != b.is_number_float()) return false;
        if (a.is_number_float()) return a.get<double>() == b.get<double>();
        if (a.is_number_unsigned() && b.is_number_unsigned()) return a.get<std::uint64_t>() == b.get<std::uint64_t>();
        if (a.is_number_unsigned() || b.is_number_unsigned()) {
            // One side signed: equal only when both are the same non-negative value.
            const Json& s = a.is_number_unsigned() ? b : a;
            const Json& u = a.is_number_unsigned() ? a : b;
            // The sign is checked before the cast, since -1 cast to 64 unsigned bits becomes
            // 18446744073709551615 and would match that number.
            return s.get<std::int64_t>() >= 0 && static_cast<std::uint64_t>(s.get<std::int64_t>()) == u.get<std::uint64_t>();
        }
        return a.get<std::int64_t>() == b.get<std::int64_t>();
    }
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same_json(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        // Keys are unique within an object, so equal sizes and every key of a found in b with an
        // equal value are enough; b need not be walked as well.
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a.items()) {
            const auto other = b.find(key);
            if (other == b.end() || !same_json(value, *other)) return false;
        }
        return true;
    }
    return a == b;
}

// ---- the table

KilnbrookTable::KilnbrookTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), appear_(clock.now()), now_(clock.now()), map_(*this) {
    // Settings and appearance reach the table at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// A replay takes precedence over the live view, and until a position has been read the answer is
// null, which callers have to check. The pointer leads into replayed_ or view_ and must not be
// kept across a call that changes them.
const View* KilnbrookTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

const std::vector<Move>& KilnbrookTable::live() const { return replayed_ ? no_moves() : moves_; }

bool KilnbrookTable::my_turn() const {
    const View* view = shown_view();
    return !replayed_ && position_ && position_->me && view && *position_->me == view->turn_seat;
}

// A state that cannot be read leaves the former view, moves and choices as they were, since the
// read comes before any of them is touched. notify() runs first and so takes place in that case
// too.
protocol::Shown KilnbrookTable::show(protocol::Position position) {
    notify();
    auto read = read_view(position.state);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    // Compared while position_ still holds the old position: the same state arriving again keeps
    // the player's picks, a different one clears them. moves_ is likewise filled before position
    // is moved from.
    if (!position_ || !same_json(position_->state, position.state)) chosen_ = Chosen{};
    moves_ = legal_moves(position.moves);
    view_ = std::move(*read);
    position_ = std::move(position);
    // Positions that arrive during a replay are followed too, but without animation, because the
    // houses on show are then those of the replayed view.
    const bool animate = morvane_kit::settings::moving(context_) && !replayed_;
    appear_.follow(placed(*view_), animate, clock_.now());
    return {};
}

// An empty past ends the replay and uncovers the live view, which show() goes on updating
// meanwhile. A past state that cannot be read leaves a replay already shown in place.
protocol::Shown KilnbrookTable::replay(std::optional<protocol::Past> past) {
    notify();
    if (!past) {
        replayed_.reset();
        return {};
    }
    auto read = read_view(past->state);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    const std::string who = past->seat && *past->seat < past->names.size() ? past->names[*past->seat]
                                                                           : text_now("kilnbrook.unknown_player");
    // v refers into read, whose view is moved into replayed_ only after the sentence is made; a
    // built town's name is looked up in it.
    const View& v = *read;
    QString line;
    const auto move = read_move(past->moved);
    if (!move) {
        line = said("kilnbrook.replay.unknown", {{"name", who}});
    } else {
        line = std::visit(
            [&](const auto& m) -> QString {
                using M = std::decay_t<decltype(m)>;
                // The alternatives of Move are told apart by type, and the last two branches serve
                // the one left over, which holds a list of furnaces. A new alternative without
                // such a member does not compile until it gets a branch of its own.
                if constexpr (std::is_same_v<M, Open>)
                    return said("kilnbrook.replay.opened",
                                {{"name", who}, {"furnace", decimal(m.furnace)}, {"bid", decimal(m.bid)}});
                else if constexpr (std::is_same_v<M, Bid>)
                    return said("kilnbrook.replay.bid", {{"name", who}, {"bid", decimal(m.bid)}});
                else if constexpr (std::is_same_v<M, Pass>)
                    return said("kilnbrook.replay.passed", {{"name", who}});
                else if constexpr (std::is_same_v<M, Discard>)
                    return said("kilnbrook.replay.scrapped", {{"name", who}, {"furnace", decimal(m.furnace)}});
                else if constexpr (std::is_same_v<M, Buy>)
                    return said("kilnbrook.replay.bought", {{"name", who},
                                                            {"amount", decimal(m.amount)},
                                                            {"fuel", fuel_name(m.fuel)},
                                                            {"cost", decimal(m.cost)}});
                else if constexpr (std::is_same_v<M, Build>)
                    return said("kilnbrook.replay.built",
                                {{"name", who}, {"town", town_name(&v, m.town)}, {"cost", decimal(m.cost)}});
                else if constexpr (std::is_same_v<M, Done>)
                    return said("kilnbrook.replay.done", {{"name", who}});
                else if (m.furnaces.empty())
                    return said("kilnbrook.replay.fired_none", {{"name", who}});
                else
                    return said("kilnbrook.replay.fired", {{"name", who}, {"furnaces", numbers(m.furnaces)}});
            },
            *move);
    }
    replayed_ = Replayed{std::move(*read), line};
    return {};
}

QString KilnbrookTable::caption() const { return replayed_ ? replayed_->line : QString(); }

void KilnbrookTable::recent(const std::vector<protocol::Past>& pasts) {
    since_ = morvane_kit::since::Since<Changed>::from(pasts, [](const protocol::Past& past) { return view::changed(past); });
    notify();
}

bool KilnbrookTable::settled() const { return appear_.left(clock_.now()) == morvane_kit::Duration::zero(); }

// ---- choices

void KilnbrookTable::pick_furnace(std::uint32_t number) {
    // One click serves two uses. A furnace that can be opened is chosen and the earlier bid
    // dropped, so bid() starts at the first opening bid; otherwise the number is tried as a change
    // to the firing, and when refired() gives nothing the choice stays.
    if (!opening_bids(live(), number).empty()) {
        chosen_.furnace = number;
        chosen_.bid.reset();
        return;
    }
    if (const auto next = refired(firings(live()), fired(), number)) chosen_.firing = *next;
}

void KilnbrookTable::pick_fuel(std::string_view kind) {
    if (purchases(live(), kind).empty()) return;
    chosen_.fuel = std::string(kind);
    // An amount picked for the former fuel does not carry over, so amount() starts again at the
    // first purchase listed for this one.
    chosen_.amount.reset();
}

void KilnbrookTable::pick_town(std::string_view id) {
    const auto& moves = live();
    const bool buildable = std::any_of(moves.begin(), moves.end(), [&](const Move& m) {
        const auto* build = std::get_if<Build>(&m);
        return build && build->town == id;
    });
    if (!buildable) return;
    if (chosen_.town == id) chosen_.town.reset();
    else chosen_.town = std::string(id);
}

void KilnbrookTable::hover_chip(std::size_t index, bool inside) {
    // Leaving clears only the chip that was left. If a move from chip 1 to chip 2 reports entering
    // 2 before leaving 1, an unconditional reset would close 2 again.
    if (inside) hovered_chip_ = index;
    else if (hovered_chip_ == index) hovered_chip_.reset();
}

void KilnbrookTable::open_chip(std::size_t index) {
    if (opened_chip_ == index) opened_chip_.reset();
    else opened_chip_ = index;
}

std::vector<std::uint32_t> KilnbrookTable::bids() const {
    // Raises come first, so a furnace that is still chosen plays no part while there are any.
    auto r = raises(live());
    if (!r.empty()) return r;
    if (chosen_.furnace) return opening_bids(live(), *chosen_.furnace);
    return {};
}

// A chosen bid that is not on the list gives way to the first one that is. With bids 5, 6, 7 and a
// choice of 6 the answer is 6; with bids 7, 8 it becomes 7. chosen_.bid itself is left unchanged.
std::optional<std::uint32_t> KilnbrookTable::bid() const {
    const auto b = bids();
    if (chosen_.bid && std::find(b.begin(), b.end(), *chosen_.bid) != b.end()) return chosen_.bid;
    if (!b.empty()) return b.front();
    return std::nullopt;
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> KilnbrookTable::amount() const {
    if (!chosen_.fuel) return std::nullopt;
    const auto p = purchases(live(), *chosen_.fuel);
    // An amount that is not on offer gives way to the first purchase. The cost comes from the same
    // pair, so the button's text and the move act() builds agree.
    if (chosen_.amount)
        for (const auto& pair : p)
            if (pair.first == *chosen_.amount) return pair;
    if (!p.empty()) return p.front();
    return std::nullopt;
}

std::optional<std::pair<std::string, std::uint32_t>> KilnbrookTable::town() const {
    if (!chosen_.town) return std::nullopt;
    for (const auto& move : live())
        if (const auto* build = std::get_if<Build>(&move); build && build->town == *chosen_.town)
            return std::pair{*chosen_.town, build->cost};
    return std::nullopt;
}

// chosen_.firing is an index into the options of the moment; when it lies past their end, as it
// does with no options at all, the result is an empty firing.
Firings KilnbrookTable::fired() const {
    const auto options = firings(live());
    if (chosen_.firing < options.size()) return options[chosen_.firing];
    return {};
}

// ---- texts

std::string KilnbrookTable::name(std::uint64_t seat) const {
    if (position_ && seat < position_->names.size()) return position_->names[seat];
    return text_now("kilnbrook.unknown_player");
}

std::string KilnbrookTable::fuel_name(std::string_view kind) { return text_now("kilnbrook.fuel." + std::string(kind)); }

std::string KilnbrookTable::fuels_name(const Fuels& fuels) {
    std::vector<std::string> parts;
    for (const auto& [kind, n] : held(fuels)) parts.push_back(decimal(n) + " " + fuel_name(kind));
    return joined(parts);
}

std::string KilnbrookTable::burns(const Furnace& furnace) {
    if (furnace.fuel == "none") return fuel_name("none");
    return decimal(furnace.burns) + " " + fuel_name(furnace.fuel);
}

std::string KilnbrookTable::numbers(const Firings& firings) {
    std::vector<std::string> parts;
    for (const auto& f : firings) parts.push_back(decimal(f.furnace));
    return joined(parts);
}

QString KilnbrookTable::furnaces_title() const { return said("kilnbrook.market.furnaces"); }
QString KilnbrookTable::later_title() const { return said("kilnbrook.market.later"); }
QString KilnbrookTable::fuel_title() const { return said("kilnbrook.market.fuel"); }
QString KilnbrookTable::explanation() const { return said("kilnbrook.explain.furnace"); }

// ---- actions

std::vector<protocol::Action> KilnbrookTable::actions() const {
    using protocol::Weight;
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    const auto& moves = live();
    const bool opening = std::any_of(moves.begin(), moves.end(), [](const Move& m) { return std::holds_alternative<Open>(m); });
    const auto steps = step_list(*this);
    std::optional<std::uint32_t> down, up, five;
    if (steps) {
        const auto& [list, c] = *steps;
        // At an end of an ascending list the step functions return the current value, and a step
        // that changes nothing gets no button.
        if (step_down(list, c) != c) down = step_down(list, c);
        if (step_up(list, c) != c) up = step_up(list, c);
        // +5 is offered only when it leads somewhere other than +1 does. With amounts 1, 2, 8 and
        // 2 chosen, both reach 8, so one button is enough.
        const auto f = step_up_five(list, c);
        if (f != c && f != step_up(list, c)) five = f;
    }
    if (down) out.push_back({"-1", "less", Weight::Normal});
    bool main = false;
    if (const auto b = bid()) {
        main = true;
        if (chosen_.furnace && opening)
            out.push_back({said("kilnbrook.open_at", {{"furnace", decimal(*chosen_.furnace)}, {"bid", decimal(*b)}}),
                           "bid", Weight::Main});
        else
            out.push_back({said("kilnbrook.bid_at", {{"bid", decimal(*b)}}), "bid", Weight::Main});
    }
    if (const auto p = amount()) {
        main = true;
        out.push_back({said("kilnbrook.buy", {{"amount", decimal(p->first)},
                                              {"fuel", fuel_name(*chosen_.fuel)},
                                              {"cost", decimal(p->second)}}),
                       "buy", Weight::Main});
    }
    if (up) out.push_back({"+1", "more", Weight::Normal});
    if (five) out.push_back({"+5", "more_five", Weight::Normal});
    if (const auto t = town()) {
        main = true;
        out.push_back({said("kilnbrook.build", {{"town", town_name(view_ ? &*view_ : nullptr, t->first)},
                                                {"cost", decimal(t->second)}}),
                       "build", Weight::Main});
    }
    static constexpr std::string_view DISCARDS[] = {"discard_0", "discard_1", "discard_2", "discard_3",
                                                    "discard_4", "discard_5", "discard_6", "discard_7"};
    const auto scraps = discards(moves);
    // A button's name carries its index in discards(), which act() turns back into the same entry
    // as long as the moves are unchanged. There are eight names, and the second condition keeps
    // the index within them.
    for (std::size_t i = 0; i < scraps.size() && i < std::size(DISCARDS); ++i) {
        const auto& d = std::get<Discard>(scraps[i]);
        const QString label = d.returned.empty()
                                  ? said("kilnbrook.scrap", {{"furnace", decimal(d.furnace)}})
                                  : said("kilnbrook.scrap_return",
                                         {{"furnace", decimal(d.furnace)}, {"fuel", fuels_name(d.returned)}});
        out.push_back({label, DISCARDS[i], Weight::Main});
    }
    const auto options = firings(moves);
    if (!options.empty()) {
        const auto f = fired();
        out.push_back({f.empty() ? said("kilnbrook.fire_none") : said("kilnbrook.fire", {{"furnaces", numbers(f)}}),
                       "fire", Weight::Main});
    }
    if (options.size() >= 2) out.push_back({said("kilnbrook.fire_other"), "other", Weight::Normal});
    // With a bid, a purchase or a build on offer, passing and finishing step back to quiet.
    // Scrapping and firing do not set main, so beside those alone they keep the normal weight.
    const Weight quiet = main ? Weight::Quiet : Weight::Normal;
    if (std::find(moves.begin(), moves.end(), Move{Pass{}}) != moves.end())
        out.push_back({opening ? said("kilnbrook.stand_aside") : said("kilnbrook.pass"), "pass", quiet});
    if (std::find(moves.begin(), moves.end(), Move{Done{}}) != moves.end())
        out.push_back({said("kilnbrook.done"), "done", quiet});
    return out;
}

// Only a move equal to a listed one goes out, so act() can build a pass, done or fire without
// checking first. The list is cleared before the move is emitted, so a second click finds nothing
// until show() brings new moves. The argument must not refer into moves_ itself, as it is still
// read after the clearing.
void KilnbrookTable::send(const Move& move) {
    if (std::find(moves_.begin(), moves_.end(), move) == moves_.end()) return;
    moves_.clear();
    chosen_ = Chosen{};
    emit_played(write_move(move), false);
}

void KilnbrookTable::act(std::string_view name) {
    notify();
    if (replayed_) return;
    if (name == "less" || name == "more" || name == "more_five") {
        const auto step = [&](const std::vector<std::uint32_t>& list, std::uint32_t c) {
            if (name == "less") return step_down(list, c);
            if (name == "more") return step_up(list, c);
            return step_up_five(list, c);
        };
        if (const auto b = bids(); !b.empty()) {
            chosen_.bid = step(b, *bid());
        } else if (const auto p = amount()) {
            std::vector<std::uint32_t> amounts;
            for (const auto& pair : purchases(live(), *chosen_.fuel)) amounts.push_back(pair.first);
            chosen_.amount = step(amounts, p->first);
        }
        return;
    }
    if (name == "other") {
        const auto n = firings(live()).size();
        // Goes round the options: with three of them 0, 1, 2 and back to 0. The check on n keeps
        // the remainder from dividing by zero.
        if (n > 0) chosen_.firing = (chosen_.firing + 1) % n;
        return;
    }
    std::optional<Move> built;
    if (name == "bid") {
        if (const auto b = bid()) {
            // With raises among the moves the bid answers a running auction; without them it opens
            // one for the chosen furnace.
            if (!raises(live()).empty()) built = Bid{*b};
            else if (chosen_.furnace) built = Open{*chosen_.furnace, *b};
        }
    } else if (name == "buy") {
        if (const auto p = amount()) built = Buy{*chosen_.fuel, p->first, p->second};
    } else if (name == "build") {
        if (const auto t = town()) built = Build{t->first, t->second};
    } else if (name == "fire") {
        built = Fire{fired()};
    } else if (name == "pass") {
        built = Pass{};
    } else if (name == "done") {
        built = Done{};
    } else if (name.size() == 9 && name.starts_with("discard_") && name[8] >= '0' && name[8] <= '7') {
        // The character after the eight of the prefix is the index, 0 to 7. It can still lie
        // beyond the present list, hence the check before it is used.
        const auto scraps = discards(live());
        const auto at = static_cast<std::size_t>(name[8] - '0');
        if (at < scraps.size()) built = scraps[at];
    }
    if (built) send(*built);
}

std::optional<protocol::Ask> KilnbrookTable::ask(std::string_view name) const {
    (void)name;
    return std::nullopt;
}

// ---- headline, tags, seats

QString KilnbrookTable::ended(const View& view) const {
    const auto& winners = view.winner_seats;
    std::uint32_t towns = 0;
    // The first winner's count stands for all winners in the shared text, and a seat outside the
    // companies leaves it at 0.
    if (!winners.empty() && winners.front() < view.companies.size()) towns = view.companies[winners.front()].warmed;
    const std::string count = decimal(towns);
    // All companies winning reads as a draw, not as a shared win that lists every name.
    if (winners.size() == view.companies.size()) return said("kilnbrook.draw");
    if (winners.size() == 1) {
        if (position_ && position_->me && *position_->me == winners.front())
            return said("kilnbrook.you_won", {{"towns", count}});
        return said("kilnbrook.won", {{"name", name(winners.front())}, {"towns", count}});
    }
    std::vector<std::string> names;
    for (const auto seat : winners) names.push_back(name(seat));
    return said("kilnbrook.shared", {{"names", joined(names)}, {"towns", count}});
}

QString KilnbrookTable::headline() const {
    const View* s = shown_view();
    if (!s) return {};
    if (s->phase == "over") return ended(*s);
    const bool mine = my_turn();
    const std::string actor = name(s->turn_seat);
    if (s->phase == "auction") {
        if (s->auction) {
            const std::string furnace = decimal(s->auction->furnace.number), bid = decimal(s->auction->bid);
            if (mine)
                return said("kilnbrook.mine.bid",
                            {{"furnace", furnace}, {"bid", bid}, {"name", name(s->auction->leader_seat)}});
            return said("kilnbrook.other.bid", {{"name", actor}, {"furnace", furnace}, {"bid", bid}});
        }
        if (mine && chosen_.furnace)
            return said("kilnbrook.mine.open_chosen", {{"furnace", decimal(*chosen_.furnace)}});
        if (mine) {
            // Asked to pick a furnace that cannot be opened, the player would click in vain.
            const auto& moves = live();
            const bool opening =
                std::any_of(moves.begin(), moves.end(), [](const Move& m) { return std::holds_alternative<Open>(m); });
            return said(opening ? "kilnbrook.mine.open" : "kilnbrook.mine.open_none");
        }
        return said("kilnbrook.other.open", {{"name", actor}});
    }
    // The key is built from the phase's name, so each phase other than over and auction, which are
    // handled above, needs one text under mine and one under other.
    if (mine) return said("kilnbrook.mine." + s->phase);
    return said("kilnbrook.other." + s->phase, {{"name", actor}});
}

std::vector<protocol::Tag> KilnbrookTable::tags() const {
    using protocol::Tone;
    std::vector<protocol::Tag> out;
    const View* s = shown_view();
    if (!s) return out;
    if (s->phase != "over")
        out.push_back({said("kilnbrook.stage_phase", {{"stage", decimal(s->stage)}, {"phase", text_now("kilnbrook.phase." + s->phase)}}),
                       Tone::Plain});
    out.push_back({said("kilnbrook.round", {{"round", decimal(s->round)}}), Tone::Plain});
    if (s->ending) out.push_back({said("kilnbrook.last_round"), Tone::Good});
    if (s->stage == 1) out.push_back({said("kilnbrook.second_stage_at", {{"towns", decimal(s->second_stage_at)}}), Tone::Plain});
    if (s->last_stage_near) out.push_back({said("kilnbrook.last_stage_near"), Tone::Plain});
    out.push_back({said("kilnbrook.ends_at", {{"towns", decimal(s->ends_at)}}), Tone::Plain});
    return out;
}

std::optional<morvane_kit::MarkLook> KilnbrookTable::player_mark(protocol::Seat seat) const {
    return morvane_kit::seat::mark(seat, 18);
}

std::optional<QString> KilnbrookTable::player_detail(protocol::Seat seat) const {
    const View* s = shown_view();
    if (!s || seat >= s->companies.size()) return std::nullopt;
    const Company& c = s->companies[seat];
    if (s->phase == "over")
        return said("kilnbrook.detail_over", {{"warmed", decimal(c.warmed)}, {"money", decimal(c.money)}});
    return said("kilnbrook.detail", {{"money", decimal(c.money)}, {"towns", decimal(c.towns)}});
}

std::optional<protocol::Standings> KilnbrookTable::standings() const {
    const View* s = shown_view();
    if (!s) return std::nullopt;
    protocol::Standings out;
    protocol::Round towns{{}, said("kilnbrook.standings.towns")};
    protocol::Round money{{}, said("kilnbrook.standings.money")};
    // Each list gets one value per company in the same order, so one index means the same company
    // in all three. The warmed towns are the totals; towns and money are passed as two labelled
    // rounds beside them.
    for (const auto& c : s->companies) {
        out.totals.push_back(static_cast<std::int64_t>(c.warmed));
        towns.values.push_back(static_cast<std::int64_t>(c.towns));
        money.values.push_back(static_cast<std::int64_t>(c.money));
    }
    out.rounds = {towns, money};
    out.total_label = said("kilnbrook.standings.warmed");
    out.plain = true;
    return out;
}

// Only stores the room; compactness, strip height and map budget follow from it when draw() runs
// next.
void KilnbrookTable::fit(float width, float height) { size_ = {width, height}; }

// ---- clicks from the board

void KilnbrookTable::clickOffered(int number) {
    // A negative number would wrap to a huge one in the cast, so it is dropped first.
    if (number >= 0) pick_furnace(static_cast<std::uint32_t>(number));
    notify();
}

void KilnbrookTable::clickHeld(int company, int number) {
    // The click counts only on a furnace of the viewer's own company; without a seat, or on
    // another company's card, nothing is picked.
    if (company >= 0 && number >= 0 && position_ && position_->me &&
        *position_->me == static_cast<std::size_t>(company))
        pick_furnace(static_cast<std::uint32_t>(number));
    notify();
}

void KilnbrookTable::clickFuel(const QString& kind) {
    pick_fuel(kind.toStdString());
    notify();
}

void KilnbrookTable::clickTown(const QString& id) {
    pick_town(id.toStdString());
    notify();
}

void KilnbrookTable::hoverChip(int index, bool inside) {
    if (index >= 0) hover_chip(static_cast<std::size_t>(index), inside);
    notify();
}

void KilnbrookTable::clickChip(int index) {
    if (index >= 0) open_chip(static_cast<std::size_t>(index));
    notify();
}

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<KilnbrookTable>(context));
}

}  // namespace kilnbrook::view
