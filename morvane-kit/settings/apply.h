#pragma once

// Settings that act on the whole program: the interface language, the language of
// card-game terms, the letters on cards, and light or dark appearance.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include <QColor>

#include "morvane-kit/base/desktop.h"

namespace morvane_kit {
class Context;
}

namespace morvane_kit::settings {

// Optional globals that start-up installs only when told to run with a fixed
// language or appearance; while present they win over the player's choices.
struct ForcedLanguage {
    static constexpr std::string_view global_name = "morvane_kit::settings::ForcedLanguage";
    std::string tag;
};
struct ForcedAppearance {
    static constexpr std::string_view global_name = "morvane_kit::settings::ForcedAppearance";
    Mode mode = Mode::Light;
};

// The window appearance last requested from the desktop; none lets the desktop decide.
// The desktop is asked again only when the request changes.
struct Chrome {
    static constexpr std::string_view global_name = "morvane_kit::settings::Chrome";
    std::optional<Mode> request;
};

// The UI theme's mode and the backdrop drawn behind dialogs and sheets. The kit's
// colours follow it.
struct Theme {
    static constexpr std::string_view global_name = "morvane_kit::settings::Theme";
    bool dark = false;
    QColor backdrop = QColor::fromRgbF(0, 0, 0, 0.35f);
};

// Card-game terms in Portuguese whatever the interface language. Written only by
// apply, on the UI thread.
inline std::atomic<bool> TERMS_IN_PORTUGUESE{false};

// The supported two-letter code a tag names ("pt_BR" and "EN-us" name "pt" and "en"),
// or nothing.
std::optional<std::string_view> language_for(std::string_view tag);

// Turns the current player's choices into the program's state, in this order:
// interface language, card terms, card letters, appearance.
void apply(Context& context);

// The language of card-game terms: "pt" when TERMS_IN_PORTUGUESE is set, else the
// interface language.
std::string term_locale();

// The language whose letters cards carry: the one set by set_letters, else the
// interface language.
std::string letters_language();
void set_letters(std::optional<std::string_view> code);

// Makes the store change for the signed-in player (or none), applies the settings and
// asks every window to redraw.
void set_player(std::optional<std::string> id, Context& context);

}  // namespace morvane_kit::settings
