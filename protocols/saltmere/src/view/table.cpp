/*
 * Holds the state of one game table and turns it into what the player sees and can do. show()
 * takes in a live position and replay() lays a past one over it; shown_view() picks between them
 * for the board, the headline, the standings and the tags. Clicks go through press() and click()
 * to the selection in pick_ and chosen_, from which offers() derives the buttons; act() sends the
 * move behind one of them. Changes to the state are announced with notify(), and render() draws
 * the board.
 */
#include "protocols/saltmere/src/view/table.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "morvane-api/json/value.h"
#include "morvane-api/log/log.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/explain.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/saltmere/src/lib/texts.h"
#include "protocols/saltmere/src/lib/words.h"
#include "protocols/saltmere/src/settings/settings.h"

namespace saltmere::view {

namespace log = morvane_api::log;

namespace {

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

QString q(const std::string& text) { return QString::fromStdString(text); }

constexpr std::array<std::string_view, MOST_OPTIONS> OPTION_IDS = {"option_0", "option_1", "option_2", "option_3",
                                                                   "option_4", "option_5", "option_6", "option_7"};

std::string price_text(const json::TextMap<Price>& prices, const std::string& id) {
    const auto at = prices.find(id);
    return at == prices.end() ? std::string() : words::price(at->second);
}

std::int64_t total_of(const View& view, std::uint64_t seat) {
    return seat < view.cities.size() ? view.cities[seat].points.total : 0;
}

std::uint64_t other(std::uint64_t seat) { return seat == 0 ? 1 : 0; }

QColor colour_of(std::uint32_t rgb, double alpha = 1) { return morvane_kit::color(rgb, alpha); }

}  // namespace

SaltmereTable::SaltmereTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), appear_(clock.now()), frame_time_(clock.now()) {
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// A replayed view covers the live one, which stays in place beneath it. The pointer reaches into a
// member and goes stale when show() or replay() replaces that.
const View* SaltmereTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

std::string SaltmereTable::name(std::uint64_t seat) const {
    if (position_ && seat < position_->names.size()) return position_->names[seat];
    return text_now("saltmere.unknown_player");
}

// False for a watcher and during a replay, so a replayed turn of the viewer is told in the third
// person.
bool SaltmereTable::mine() const {
    const View* view = shown_view();
    return view && !replayed_ && position_ && position_->me && *position_->me == view->turn_seat;
}

void SaltmereTable::warn_unreachable() const {
    // Options beyond the buttons are left out; say so, since no button reaches them.
    const auto all = options();
    // Counts the options that share a pick, since their buttons appear together; drafts of
    // different landmarks do not add up. One warning is enough, so it returns at the first.
    for (const auto& option : all) {
        const auto count = static_cast<std::uint64_t>(
            std::count_if(all.begin(), all.end(), [&](const Option& o) { return o.pick == option.pick; }));
        if (count > MOST_OPTIONS) {
            log::write({log::Level::warn, "saltmere::view", "options beyond the buttons", {{"count", count}}});
            return;
        }
    }
}

// Takes in a live position. A state that does not read returns its error and leaves view_ as it
// was.
protocol::Shown SaltmereTable::show(protocol::Position position) {
    notify();
    auto read = read_view(position.state);
    // The selection survives when the same state is sent again and is dropped when the state
    // differs. The comparison has to come before position_ is replaced.
    if (!position_ || !morvane_api::json::same_json(position_->state, position.state)) {
        pick_.reset();
        chosen_.reset();
    }
    // Read while position still owns its moves; the next line moves it away.
    legal_ = legal_moves(position.moves);
    position_ = std::move(position);
    warn_unreachable();
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    const bool moving = morvane_kit::settings::moving(context_);
    // follow() gets all that stands in the towns, so new arrivals can fade in; with motion off or
    // a replay on screen it is told not to animate.
    appear_.follow(placed(*view_), moving && !replayed_, clock_.now());
    if (!moving) appear_.clear();
    return {};
}

// Lays a past view over the live one, or lifts it when past is empty. The selection goes in both
// cases, as it was made on the board shown until now. If the state does not read, the error is
// returned and an earlier replay stays as it was.
protocol::Shown SaltmereTable::replay(std::optional<protocol::Past> past) {
    notify();
    pick_.reset();
    chosen_.reset();
    if (!past) {
        replayed_.reset();
        return {};
    }
    auto read = read_view(past->state);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    const std::string who = past->seat && *past->seat < past->names.size() ? past->names[*past->seat]
                                                                           : text_now("saltmere.unknown_player");
    std::string kind, card, landmark, breakthrough;
    if (const auto move = read_move(past->moved)) {
        kind = tag_of(*move);
        // The move kinds carry different fields; one without a card, landmark or breakthrough
        // leaves that string empty, and told() receives it so. A move that does not read leaves
        // all four strings empty.
        std::visit(
            [&](const auto& m) {
                if constexpr (requires { m.card; }) card = m.card;
                if constexpr (requires { m.landmark; }) landmark = m.landmark;
                if constexpr (requires { m.breakthrough; }) breakthrough = m.breakthrough;
            },
            *move);
    }
    replayed_ = Replayed{std::move(*read), q(words::told(who, kind, card, landmark, breakthrough))};
    return {};
}

QString SaltmereTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

void SaltmereTable::recent(const std::vector<protocol::Past>& pasts) {
    changes_ = morvane_kit::since::Since<Pick>::from(pasts, [](const protocol::Past& past) { return added(past); });
    notify();
}

// Sends nothing but a move that is still listed. Clearing legal_ makes a second press find nothing
// until show() brings new moves. The argument must not refer into legal_, as it is written out
// after the clearing; the callers here pass copies.
void SaltmereTable::send(const Move& move) {
    if (!holds(legal_, move)) return;
    legal_.clear();
    pick_.reset();
    emit_played(write_move(move), false);
}

// The identifier is looked up among the offers of this moment, so one whose button has gone sends
// nothing and just asks for a new frame.
void SaltmereTable::act(std::string_view id) {
    for (const auto& offer : offers()) {
        if (offer.id != id) continue;
        send(offer.move);
        break;
    }
    notify();
}

void SaltmereTable::play_choice(const protocol::Choice& choice) {
    if (replayed_) return;
    // The same road as a button: only a listed move, and then nothing more.
    if (const auto move = read_move(choice.value)) send(*move);
}

// Sets the selection from text: the part before a plus is the pick, the part after it a landmark
// to build with that card. So a+b picks a and chooses b, while a alone picks a. Text that matches
// no option and no takeable card clears the selection.
void SaltmereTable::stage(std::string_view text) {
    const auto plus = text.find('+');
    const std::string_view picked = text.substr(0, plus);
    const std::string_view landmark = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
    chosen_.reset();
    std::optional<Pick> found;
    for (const auto& option : options()) {
        if (option.pick.id == picked) {
            found = option.pick;
            break;
        }
    }
    // A layout card is not among the options; a legal discard shows that it can be taken.
    if (!found && !replayed_ && holds(legal_, Discard{std::string(picked)})) found = Pick::card(std::string(picked));
    pick_ = std::move(found);
    // builds_onto() reads pick_, so the pick has to be in place first.
    if (builds_onto(landmark)) chosen_ = std::string(landmark);
    notify();
}

// Lists the moves that are chosen by picking the thing itself. Building, discarding and landmark
// moves start from a picked card and are handled in offers(), as is resigning. Two moves for one
// thing give two options with the same pick.
std::vector<Option> SaltmereTable::options() const {
    std::vector<Option> out;
    for (const auto& move : legal_) {
        if (const auto* m = std::get_if<Draft>(&move)) {
            out.push_back({Pick::landmark(m->landmark), words::known("landmark", m->landmark), move});
        } else if (const auto* m = std::get_if<TakeBreakthrough>(&move)) {
            out.push_back({Pick::breakthrough(m->breakthrough), words::known("breakthrough", m->breakthrough), move});
        } else if (const auto* m = std::get_if<Destroy>(&move)) {
            out.push_back({Pick::card(m->card), text_now("saltmere.act.destroy", {{"name", words::known("card", m->card)}}),
                           move});
        } else if (const auto* m = std::get_if<Revive>(&move)) {
            out.push_back({Pick::card(m->card), text_now("saltmere.act.revive", {{"name", words::known("card", m->card)}}),
                           move});
        }
    }
    return out;
}

// Derives the buttons from the legal moves and the selection. actions() shows them and act()
// searches the same list, so a button and its move cannot drift apart. A replay has no buttons.
std::vector<Offer> SaltmereTable::offers() const {
    std::vector<Offer> out;
    if (replayed_ || !view_) return out;
    const Prices& prices = view_->prices;
    const bool card_picked = pick_ && pick_->kind == Pick::Kind::card;
    // Until a landmark is chosen the card can be built or discarded; once one is chosen, these two
    // give way to the landmark button below.
    if (card_picked && !chosen_) {
        for (const auto& move : legal_) {
            if (const auto* m = std::get_if<Build>(&move); m && m->card == pick_->id)
                out.push_back({text_now("saltmere.act.build", {{"price", price_text(prices.cards, m->card)}}), move,
                               "build", protocol::Weight::Main});
            else if (const auto* d = std::get_if<Discard>(&move); d && d->card == pick_->id)
                out.push_back({words::counting("saltmere.act.discard", prices.discard), move, "discard",
                               protocol::Weight::Normal});
        }
    }
    if (card_picked && chosen_) {
        for (const auto& move : legal_) {
            const auto* m = std::get_if<BuildLandmark>(&move);
            if (!m || m->card != pick_->id || m->landmark != *chosen_) continue;
            const std::string name = words::known("landmark", m->landmark);
            out.push_back({text_now("saltmere.act.landmark",
                                    {{"name", name}, {"price", price_text(prices.landmarks, m->landmark)}}),
                           move, "landmark", protocol::Weight::Main});
            break;
        }
    }
    auto all = options();
    std::vector<Option> kept;
    // A sole option needs no pick. With several, those of the picked thing are kept: three drafts
    // and no pick give no button, and picking one of them gives its own.
    if (all.size() == 1) kept = std::move(all);
    else
        for (auto& option : all)
            if (pick_ && option.pick == *pick_) kept.push_back(std::move(option));
    for (std::size_t i = 0; i < kept.size() && i < MOST_OPTIONS; ++i)
        out.push_back({std::move(kept[i].label), std::move(kept[i].move), OPTION_IDS[i], protocol::Weight::Main});
    // Resigning comes last and does not depend on the selection.
    if (holds(legal_, Resign{}))
        out.push_back({text_now("saltmere.act.resign"), Resign{}, "resign", protocol::Weight::Quiet});
    return out;
}

std::vector<protocol::Action> SaltmereTable::actions() const {
    std::vector<protocol::Action> out;
    for (const auto& offer : offers()) out.push_back({q(offer.label), offer.id, offer.weight});
    return out;
}

// The picked card must have a legal move onto this very landmark. The answer decides whether a
// click on a landmark chooses it or picks it, and whether it can get the amber border.
bool SaltmereTable::builds_onto(std::string_view landmark) const {
    if (replayed_ || !pick_ || pick_->kind != Pick::Kind::card) return false;
    for (const auto& move : legal_)
        if (const auto* m = std::get_if<BuildLandmark>(&move); m && m->card == pick_->id && m->landmark == landmark)
            return true;
    return false;
}

// A landmark the picked card can build is toggled as chosen_ while the card stays picked; anything
// else toggles pick_ and drops chosen_. With a card picked, clicking such a landmark twice leaves
// just the card picked; clicking the card then clears that too.
void SaltmereTable::click(const Pick& pick) {
    if (pick.kind == Pick::Kind::landmark && builds_onto(pick.id)) {
        if (chosen_ == pick.id) chosen_.reset();
        else chosen_ = pick.id;
    } else {
        chosen_.reset();
        if (pick_ == pick) pick_.reset();
        else pick_ = pick;
    }
    notify();
}

// Keys refer to the board last drawn; one that is not on it does nothing.
void SaltmereTable::press(const QString& key) {
    for (const auto& thing : board_.things) {
        if (thing.key() != key) continue;
        click(thing.pick);
        return;
    }
}

QString SaltmereTable::headline() const {
    const View* view = shown_view();
    if (!view) return {};
    const std::uint64_t turn = view->turn_seat;
    if (view->phase == "over") {
        if (view->resigned_seat) return said("saltmere.headline.resigned", {{"name", name(*view->resigned_seat)}});
        if (view->winner_seats.size() == 1) {
            const std::uint64_t w = view->winner_seats.front();
            const bool you = position_ && position_->me && *position_->me == w;
            const std::string who = name(w);
            // Seen from the winner: mine is the winner's total even when the other player is
            // looking. In this block the name hides the method mine().
            const std::string mine = std::to_string(total_of(*view, w));
            const std::string theirs = std::to_string(total_of(*view, other(w)));
            if (view->way == "discovery")
                return you ? said("saltmere.headline.you_won_discovery")
                           : said("saltmere.headline.won_discovery", {{"name", who}});
            if (view->way == "points")
                return you ? said("saltmere.headline.you_won_points", {{"mine", mine}, {"theirs", theirs}})
                           : said("saltmere.headline.won_points", {{"name", who}, {"mine", mine}, {"theirs", theirs}});
            if (view->way == "fleet")
                return you ? said("saltmere.headline.you_won_fleet") : said("saltmere.headline.won_fleet", {{"name", who}});
            return you ? said("saltmere.headline.you_won") : said("saltmere.headline.won", {{"name", who}});
        }
        return said("saltmere.headline.shared");
    }
    if (view->phase == "choose") {
        if (!mine()) return said("saltmere.headline.choose_other", {{"name", name(turn)}});
        // Without a pending choice, or with a kind not tested here, the wording of the revival is
        // used.
        const std::string_view kind = view->pending ? std::string_view(view->pending->kind) : std::string_view();
        if (kind == "destroy") return said("saltmere.headline.choose_destroy", {{"name", name(other(turn))}});
        if (kind == "breakthrough") return said("saltmere.headline.choose_breakthrough");
        return said("saltmere.headline.choose_revive");
    }
    if (view->phase == "draft") {
        if (mine()) return said("saltmere.headline.draft_mine");
        return said("saltmere.headline.draft_other", {{"name", name(turn)}});
    }
    if (!mine()) return said("saltmere.headline.play_other", {{"name", name(turn)}});
    if (pick_ && pick_->kind == Pick::Kind::card && holds(legal_, Discard{pick_->id}))
        return said("saltmere.headline.play_picked");
    return said("saltmere.headline.play_mine");
}

std::optional<protocol::Standings> SaltmereTable::standings() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    protocol::Standings out;
    for (const auto& city : view->cities) out.totals.push_back(city.points.total);
    // A row pairs a label with the member of Points it reads; its values follow the order of the
    // cities, as the totals do.
    static constexpr std::pair<std::string_view, std::int64_t Points::*> ROWS[] = {
        {"saltmere.standings.cards", &Points::cards},
        {"saltmere.standings.landmarks", &Points::landmarks},
        {"saltmere.standings.breakthroughs", &Points::breakthroughs},
        {"saltmere.standings.societies", &Points::societies},
        {"saltmere.standings.fleet", &Points::track},
        {"saltmere.standings.coins", &Points::coins},
    };
    for (const auto& [key, field] : ROWS) {
        protocol::Round round;
        round.label = said(key);
        for (const auto& city : view->cities) round.values.push_back(city.points.*field);
        out.rounds.push_back(std::move(round));
    }
    return out;
}

std::vector<protocol::Tag> SaltmereTable::tags() const {
    const View* view = shown_view();
    if (!view) return {};
    std::vector<protocol::Tag> out;
    if (view->era != 0) {
        out.push_back({said("saltmere.tag.era", {{"era", std::to_string(view->era)}}), protocol::Tone::Plain});
        out.push_back({said("saltmere.tag.landmarks", {{"built", std::to_string(view->landmarks_built)},
                                                       {"limit", std::to_string(view->landmark_limit)}}),
                       protocol::Tone::Plain});
    } else {
        out.push_back({said("saltmere.tag.draft"), protocol::Tone::Plain});
    }
    // During a replay the move is told by caption(), so the last live move is left out.
    if (!replayed_ && view->last) {
        const Last& last = *view->last;
        out.push_back({q(words::told(name(last.seat), last.type, last.card, last.landmark, last.breakthrough)),
                       protocol::Tone::Plain});
    }
    return out;
}

std::optional<morvane_kit::MarkLook> SaltmereTable::player_mark(protocol::Seat seat) const {
    return morvane_kit::seat::mark(seat, 18);
}

std::optional<QString> SaltmereTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view || seat >= view->cities.size()) return std::nullopt;
    const City& city = view->cities[seat];
    return q(words::detail(city.coins, city.points.total));
}

// The two designs with fixed colours name themselves; the harbour, drawn from the board theme,
// returns nothing.
std::optional<QString> SaltmereTable::table_covered() const {
    namespace ks = morvane_kit::settings;
    const auto chosen = ks::chosen(settings::BOARD, context_);
    if (chosen != "chart" && chosen != "driftwood") return std::nullopt;
    return said(ks::chosen_label(settings::BOARD, context_));
}

void SaltmereTable::fit(float width, float height) { area_ = {width, height}; }

std::optional<float> SaltmereTable::wide() const {
    // A width that is no number takes the widest.
    if (!(area_.first < 1240.0f)) return 1240.0f;
    return area_.first;
}

bool SaltmereTable::settled() const { return appear_.settled(clock_.now()); }

// Gives a thing what the selection, the legal moves and recent changes say about it; the caller
// adds text, colours and place. One border rule wins, in this order: picked, chosen landmark,
// landmark the picked card can build, offered, and else receded.
Thing SaltmereTable::finished(std::string_view name, std::uint64_t number, Pick pick, double own,
                              std::optional<QString> explanation) const {
    Thing thing;
    thing.name = name;
    thing.number = number;
    // Marks of recent moves apply to the live board, so a replay shows no glow.
    std::optional<QString> changed_by;
    if (!replayed_)
        if (const auto* mark = changes_.find(pick)) changed_by = mark->by;
    const auto offered = [&] {
        if (replayed_) return false;
        for (const auto& option : options())
            if (option.pick == pick) return true;
        return false;
    };
    if (pick_ && *pick_ == pick) thing.border = CREAM;
    else if (chosen_ && pick.kind == Pick::Kind::landmark && pick.id == *chosen_) thing.border = CREAM;
    else if (pick.kind == Pick::Kind::landmark && builds_onto(pick.id)) thing.border = AMBER;
    else if (offered()) thing.border = AMBER;
    else {
        thing.border = RECEDED;
        thing.border_alpha = RECEDED_ALPHA;
    }
    // A covered card keeps its dimming while things fade in: the two multiply.
    thing.opacity = own * appear_.opacity(pick, frame_time_);
    thing.glow = changed_by.has_value();
    if (const auto tip = morvane_kit::explain::tip(std::move(explanation), changed_by)) thing.tooltip = tip->text;
    // Moved last: the border, the fade and the mark above still read pick.
    thing.pick = std::move(pick);
    return thing;
}

QColor SaltmereTable::gradient_start() const { return colour_of(board_.palette.start); }
QColor SaltmereTable::gradient_end() const { return colour_of(board_.palette.end); }
QColor SaltmereTable::border_colour() const { return colour_of(board_.palette.border); }

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<SaltmereTable>(context));
}

}  // namespace saltmere::view
