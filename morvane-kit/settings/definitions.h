#pragma once

// Setting definitions: declared once as constants, asked for the current player's
// value everywhere else. A value lives at "app"/key of the player's settings, or at
// "games"/game/key for a game's own setting; the default is never stored.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace morvane_kit::settings {

struct ChoiceValue {
    std::string_view key;    // the value as stored
    std::string_view label;  // translation key of the choice's label
    std::span<const std::string_view> aliases = {};  // older stored keys that select it too
};

struct Choices {
    std::string_view key;    // the member under which the value is stored
    std::string_view label;  // translation key of the setting's label
    std::span<const ChoiceValue> choices;  // in display order; the first is the default
    std::optional<std::string_view> game = std::nullopt;  // a game's own setting
};

struct Toggle {
    std::string_view key;
    std::string_view label;
    std::optional<std::string_view> hint = std::nullopt;  // a sentence under the switch
    std::optional<std::string_view> game = std::nullopt;
    bool default_ = false;  // the value when nothing is stored ("default" is taken)
};

// Draws the preview of the choice with this index into a picture tile.
using Painter = void (*)(QPainter& painter, const QRectF& tile, std::size_t index);

// One entry of a list of settings handed to the settings view: a tagged reference to
// a static definition, or a heading over the entries after it. The numbers are the
// ones the view dispatches on. A heading holds no value: whatever reads values skips it.
struct Setting {
    enum class Kind : std::uint8_t {
        Buttons = 0, CardPictures = 1, List = 2, Switch = 3, Heading = 4, BoardPictures = 5
    };
    Kind kind = Kind::Buttons;
    const Choices* choices = nullptr;  // every kind but Switch and Heading
    const Toggle* toggle = nullptr;    // Switch
    Painter painter = nullptr;         // the two picture kinds
    std::string_view caption = {};     // Heading: translation key of its text

    static constexpr Setting buttons(const Choices& c) { return {Kind::Buttons, &c, nullptr, nullptr}; }
    static constexpr Setting card_pictures(const Choices& c, Painter p) { return {Kind::CardPictures, &c, nullptr, p}; }
    static constexpr Setting list(const Choices& c) { return {Kind::List, &c, nullptr, nullptr}; }
    static constexpr Setting switch_(const Toggle& t) { return {Kind::Switch, nullptr, &t, nullptr}; }
    static constexpr Setting board_pictures(const Choices& c, Painter p) {
        return {Kind::BoardPictures, &c, nullptr, p};
    }
    static constexpr Setting heading(std::string_view caption) {
        return {Kind::Heading, nullptr, nullptr, nullptr, caption};
    }
    // False for a heading.
    constexpr bool holds_value() const { return kind != Kind::Heading; }
};

// Where a definition's value lives inside the player's settings object.
std::vector<std::string_view> value_path(const Choices& definition);
std::vector<std::string_view> value_path(const Toggle& definition);

namespace detail {
inline constexpr ChoiceValue language[] = {
    {"system", "settings.language.system"}, {"en", "settings.language.en"}, {"sv", "settings.language.sv"},
    {"fr", "settings.language.fr"},         {"pt", "settings.language.pt"}, {"it", "settings.language.it"}};
inline constexpr ChoiceValue appearance[] = {{"system", "settings.appearance.system"},
                                             {"light", "settings.appearance.light"},
                                             {"dark", "settings.appearance.dark"}};
inline constexpr ChoiceValue board_theme[] = {{"classic", "settings.board_theme.classic"},
                                              {"midnight", "settings.board_theme.midnight"},
                                              {"walnut", "settings.board_theme.walnut"},
                                              {"casino", "settings.board_theme.casino"}};
inline constexpr ChoiceValue times[] = {{"clock_24", "settings.times.clock_24"},
                                        {"clock_12", "settings.times.clock_12"},
                                        {"relative", "settings.times.relative"}};
inline constexpr ChoiceValue movement[] = {{"system", "settings.movement.system"},
                                           {"on", "settings.movement.on"},
                                           {"off", "settings.movement.off"}};
inline constexpr ChoiceValue card_terms[] = {{"app", "settings.card_terms.app"}, {"pt", "settings.card_terms.pt"}};
inline constexpr ChoiceValue card_back[] = {{"blue", "settings.card_back.blue"},
                                            {"red", "settings.card_back.red"},
                                            {"green", "settings.card_back.green"},
                                            {"plain", "settings.card_back.plain"}};
inline constexpr std::string_view french_letters_aliases[] = {"pt"};
inline constexpr ChoiceValue card_letters[] = {{"language", "settings.card_letters.language"},
                                               {"en", "settings.card_letters.en"},
                                               {"sv", "settings.card_letters.sv"},
                                               {"fr", "settings.card_letters.fr_pt", french_letters_aliases},
                                               {"it", "settings.card_letters.it"}};
}  // namespace detail

inline constexpr Choices LANGUAGE{"language", "settings.language", detail::language};
inline constexpr Choices APPEARANCE{"appearance", "settings.appearance", detail::appearance};
inline constexpr Choices BOARD_THEME{"board_theme", "settings.board_theme", detail::board_theme};
inline constexpr Choices TIMES{"times", "settings.times", detail::times};
inline constexpr Choices MOVEMENT{"movement", "settings.movement", detail::movement};
inline constexpr Choices CARD_TERMS{"card_terms", "settings.card_terms", detail::card_terms};
inline constexpr Choices CARD_BACK{"card_back", "settings.card_back", detail::card_back};
inline constexpr Choices CARD_LETTERS{"card_letters", "settings.card_letters", detail::card_letters};

inline constexpr Toggle BOARDS_GROW{"boards_grow", "settings.boards_grow", "settings.boards_grow.hint",
                                    std::nullopt, false};
inline constexpr Toggle PLAYABLE{"show_playable", "settings.show_playable", "settings.show_playable.hint",
                                 std::nullopt, true};

// Reading the current player's value. Reading never fails: no player, nothing stored,
// a value of the wrong JSON type or a key that names no choice give the default.
std::size_t choice(const Choices& definition, const Context& context);
std::string_view chosen(const Choices& definition, const Context& context);
std::string_view chosen_label(const Choices& definition, const Context& context);
bool toggle(const Toggle& definition, const Context& context);

// Whether movement should be shown: "on", "off", or for "system" the opposite of the
// desktop's reduce-motion preference.
bool moving(const Context& context);

}  // namespace morvane_kit::settings
