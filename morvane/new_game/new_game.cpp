/*
 * Holds the state of one game setup and keeps it consistent while the player edits it.
 * sync_start_options rebuilds the controls when the game type changes; after that the edits land
 * in three places, the plain values, the choice pickers and the typed texts, which chosen() folds
 * into one JSON object. apply_follows compares that object with the one it saw last and writes
 * dependent options back to wherever they are held. to_send() adds the house rules last.
 */
#include "morvane/new_game/new_game.h"

#include <algorithm>
#include <cstdint>

#include "morvane-api/json/value.h"
#include "morvane/dashboard/house_rules.h"

namespace morvane::new_game {

// seats is declared before redraw_ and so is built first: it gets its copy before the parameter is
// moved away.
NewGame::NewGame(morvane_kit::Context& context, std::function<void()> redraw)
    : seats(context, redraw), context_(context), redraw_(std::move(redraw)) {}

void NewGame::sync_start_options(const types::GameType& type, bool marker) {
    // The key alone decides, so changed options or another marker under the same key are not taken
    // in.
    if (game_key == type.key) return;
    game_key = type.key;
    options = types::start_options(type.start_options);
    values = Json::object();
    choice_pickers_.clear();
    number_inputs_.clear();
    watches_.clear();
    last_values.reset();
    keep_asked.reset();
    option_error.reset();
    marked_choice.reset();
    for (const auto& option : options) {
        if (option.type == "toggle" && option.default_value.is_boolean()) values[option.key] = option.default_value;
        if (option.type == "choice") {
            QStringList labels;
            for (const auto& c : option.choices) labels << QString::fromStdString(c.label);
            auto picked = std::make_unique<morvane_kit::dropdown::Picked>(labels, default_choice(option), context_);
            // The queued call runs from the event loop, after the picker has finished its change.
            // The picker is also the receiver, so destroying it drops calls still waiting.
            watches_.emplace_back(QObject::connect(
                picked.get(), &morvane_kit::dropdown::Picked::pickedChanged, picked.get(),
                [this] {
                    option_error.reset();
                    if (redraw_) redraw_();
                },
                Qt::QueuedConnection));
            choice_pickers_[option.key] = std::move(picked);
        }
        if (option.type == "number") number_inputs_[option.key] = default_number(option);
    }
    house_options = house_rules::shown(house_rules::offered(type.start_options));
    house_values = house_rules::own(house_options, type.key, context_, marker);
}

Controls NewGame::controls() const {
    Controls c;
    for (const auto& [key, picked] : choice_pickers_) c.choices[key] = picked->picked();
    c.numbers = number_inputs_;
    return c;
}

std::expected<Json, OptionError> NewGame::chosen() const { return chosen_options(options, values, controls()); }

std::expected<Json, OptionError> NewGame::to_send() const {
    // A refused number is handed back unchanged, before any house rule is merged.
    auto chosen = this->chosen();
    if (!chosen) return chosen;
    return with_house_rules(std::move(*chosen), house_values);
}

void NewGame::apply_follows() {
    auto now = chosen();
    // The first call has nothing to compare with and just records the values. The same happens
    // after a refused number, because that empties last_values below.
    if (now && last_values) {
        for (const auto& reset : types::follow_resets(options, *last_values, *now)) {
            const std::string key(reset.key);
            if (auto* picked = choice(key)) {
                const auto it = std::ranges::find(options, key, &types::StartOption::key);
                std::optional<std::size_t> index;
                // The first choice with the same JSON value is taken; without a match the index
                // stays empty and the pick is cleared.
                if (it != options.end())
                    for (std::size_t i = 0; i < it->choices.size() && !index; ++i)
                        if (morvane_api::json::same_json(it->choices[i].value, reset.value)) index = i;
                picked->pick(index);
            } else if (number_inputs_.contains(key)) {
                const auto& v = reset.value;
                // A value that is no integer or is above INT64_MAX cannot be shown as a signed
                // 64-bit number, so the text becomes 0.
                const bool fits = v.is_number_integer() &&
                                  (!v.is_number_unsigned() || v.get<std::uint64_t>() <= std::uint64_t(INT64_MAX));
                number_inputs_[key] = fits ? QString::number(v.get<std::int64_t>()) : QStringLiteral("0");
            } else {
                values[key] = reset.value;
            }
        }
        // Read again after the resets, so that the values they wrote are not taken for a new
        // change on the next call.
        now = chosen();
    }
    last_values = now ? std::optional(std::move(*now)) : std::nullopt;
}

void NewGame::set_number(const std::string& key, QString text) {
    auto it = number_inputs_.find(key);
    // Unchanged text returns before the error is touched, so a refusal stays visible until the
    // text really differs.
    if (it == number_inputs_.end() || it->second == text) return;
    it->second = std::move(text);
    if (option_error && option_error->key == key) option_error.reset();
}

QString NewGame::number(const std::string& key) const {
    const auto it = number_inputs_.find(key);
    return it == number_inputs_.end() ? QString() : it->second;
}

morvane_kit::dropdown::Picked* NewGame::choice(const std::string& key) const {
    // The picker stays owned by this object; the pointer is good until another game type clears
    // the map.
    const auto it = choice_pickers_.find(key);
    return it == choice_pickers_.end() ? nullptr : it->second.get();
}

}  // namespace morvane::new_game
