/*
 * Works out which rows each seat may offer and turns the chosen rows into seats for a new game.
 * NewGameSeats owns the pickers: create appends them, reoffer runs seat_rows over all current
 * choices and hands on the lists that changed, and draw sets ids and placeholders. A changed
 * choice only queues the redraw callback, so new offers wait until reoffer is called again.
 * pickers_ and last_offered_ are parallel vectors indexed by seat position.
 */
#include "morvane/seats/new_game_seats.h"

#include <algorithm>

#include "morvane/texts/app_texts.h"

namespace morvane::seats {

std::vector<std::vector<SeatRow>> seat_rows(const RowsContext& context,
                                            std::span<const std::optional<SeatRow>> choices) {
    // Compares with same rather than ==, so a seat still holds a candidate whose picture or
    // palette changed after it was chosen.
    const auto chosen_by = [&](std::size_t seat, const SeatRow& row) {
        return choices[seat] && same(*choices[seat], row);
    };
    std::vector<std::vector<SeatRow>> out(choices.size());
    for (std::size_t s = 0; s < choices.size(); ++s) {
        auto& rows = out[s];
        if (context.anyone) rows.push_back({*context.anyone, Face::anyone(), {}, context.palette});
        if (context.computer) rows.push_back({*context.computer, Face::computer(), {}, context.palette});
        for (const auto& [label, character] : context.characters) {
            SeatRow row{label, Face::of(character), {}, context.palette};
            bool elsewhere = false;
            // The seat's own choice is skipped, or the row would vanish from the very seat that
            // holds it.
            for (std::size_t t = 0; t < choices.size() && !elsewhere; ++t) elsewhere = t != s && chosen_by(t, row);
            if (!elsewhere) rows.push_back(std::move(row));
        }
        for (const auto& person : context.people) {
            SeatRow row = person_row(person, context);
            // If seats 0 and 2 both hold the person, keeper is 0: seat 0 keeps the row, while
            // seats 1 and 2 are not offered it.
            std::optional<std::size_t> keeper;
            for (std::size_t t = 0; t < choices.size() && !keeper; ++t)
                if (chosen_by(t, row)) keeper = t;
            if (!keeper || *keeper == s) rows.push_back(std::move(row));
        }
    }
    return out;
}

QString placeholder(std::size_t i, std::size_t n) {
    if (n == 1) return texts::qtranslate("new_game.opponent");
    // Seats count from 0 and player 1 is already taken, so seat 0 reads as 2 and seat 2 as 4.
    return texts::qtranslate("new_game.seat", {{"seat", std::to_string(i + 2)}});
}

// Special rows are matched by label, so a label missing from specials gives no seat. People are
// matched by id against known, and an empty id gives none either.
std::optional<Seat> seat_to_start(const SeatRow* chosen, const Specials& specials, std::span<const Person> known) {
    if (!chosen) return std::nullopt;
    switch (chosen->face.kind) {
        case Face::Kind::Anyone:
            if (specials.anyone && specials.anyone->first == chosen->label) return specials.anyone->second;
            return std::nullopt;
        case Face::Kind::Computer:
            if (specials.computer && specials.computer->first == chosen->label) return specials.computer->second;
            return std::nullopt;
        case Face::Kind::Character:
            for (const auto& [label, seat] : specials.characters)
                if (label == chosen->label) return seat;
            return std::nullopt;
        case Face::Kind::Person: break;
    }
    const std::string& id = chosen->face.player_id;
    if (id.empty() || std::ranges::none_of(known, [&](const Person& p) { return p.id == id; })) return std::nullopt;
    return Seat{Seat::Player{id}};
}

NewGameSeats::NewGameSeats(morvane_kit::Context& context, std::function<void()> redraw)
    : context_(context), redraw_(std::move(redraw)) {}

void NewGameSeats::create(std::size_t from, std::size_t to, const std::vector<SeatRow>& initial) {
    for (std::size_t i = from; i < to; ++i) {
        auto picker = std::make_unique<SeatPicker>(initial, context_);
        // Must grow in step with pickers_, because reoffer uses one index for both. Recording the
        // initial rows also spares an identical first offer.
        last_offered_.push_back(initial);
        // Re-offering happens in the next draw, never inside the picker's own change.
        subscriptions_.emplace_back(QObject::connect(
            picker.get(), &SeatPicker::pickedChanged, picker.get(),
            [redraw = redraw_] {
                if (redraw) redraw();
            },
            Qt::QueuedConnection));
        pickers_.push_back(std::move(picker));
    }
}

std::vector<SeatPicker*> NewGameSeats::shown(std::size_t n) const {
    std::vector<SeatPicker*> out;
    for (std::size_t i = 0; i < std::min(n, pickers_.size()); ++i) out.push_back(pickers_[i].get());
    return out;
}

std::vector<std::optional<SeatRow>> NewGameSeats::choices() const {
    std::vector<std::optional<SeatRow>> out;
    for (const auto& p : pickers_) out.push_back(p->chosen() ? std::optional(*p->chosen()) : std::nullopt);
    return out;
}

std::vector<QString> NewGameSeats::chosen_labels(std::size_t n) const {
    std::vector<QString> out;
    for (auto* p : shown(n))
        if (const SeatRow* row = p->chosen()) out.push_back(row->label);
    return out;
}

void NewGameSeats::reoffer(const RowsContext& context) {
    // Copied before the first offer, because an offer can empty a seat and all lists must come
    // from the same state.
    const auto choices = this->choices();
    auto rows = seat_rows(context, choices);
    for (std::size_t i = 0; i < pickers_.size(); ++i) {
        // Equality includes the image, so a picture that has since arrived triggers a new offer.
        if (rows[i] == last_offered_[i]) continue;
        last_offered_[i] = rows[i];
        pickers_[i]->offer(std::move(rows[i]));
    }
}

void NewGameSeats::draw(std::size_t n) {
    const auto seats = shown(n);
    for (std::size_t i = 0; i < seats.size(); ++i)
        seats[i]->set_shown(QStringLiteral("seat-%1").arg(i), placeholder(i, seats.size()));
}

std::vector<std::optional<Seat>> NewGameSeats::seats_to_start(const Specials& specials,
                                                              std::span<const Person> known) const {
    std::vector<std::optional<Seat>> out;
    for (const auto& p : pickers_) out.push_back(seat_to_start(p->chosen(), specials, known));
    return out;
}

void NewGameSeats::seat_found(const Person& person, std::size_t n, const RowsContext& context) {
    const auto seats = shown(n);
    if (seats.empty()) return;
    // The row must already be among the target picker's options, since choose_same empties the
    // seat when it finds no match.
    const SeatRow row = person_row(person, context);
    if (std::ranges::any_of(seats, [&](SeatPicker* p) { return p->chosen() && same(*p->chosen(), row); })) return;
    const auto empty = std::ranges::find_if(seats, [](SeatPicker* p) { return !p->chosen(); });
    (empty != seats.end() ? *empty : seats.back())->choose_same(row);
}

}  // namespace morvane::seats
