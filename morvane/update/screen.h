#pragma once

// What the update screen and the two header buttons show, worked out from the
// update state; the QML views in this folder lay it out. All texts are in the
// current language.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "morvane-api/types/game_type.h"
#include "morvane/update/updater.h"

namespace morvane::update {

// The accent of everything about updates, in both appearances.
inline constexpr std::uint32_t UPDATE_ACCENT = 0x5AA9E6;

// What the shell hands over each time it draws the update screen.
struct Screen {
    std::vector<QString> game_types;  // display names of the game types that need a newer app
    Download step;
    bool app_outdated = false;  // the server no longer takes this version
};

struct Button {
    enum Handler : std::uint8_t { Back, Act, Again };
    QString id;
    QString label;
    Handler handler = Act;
    bool operator==(const Button&) const = default;
};

struct ScreenLook {
    QString title;
    QString reason;          // empty: none
    QStringList game_types;  // one row each, with the marker
    QString marker;          // "Needs update"
    QString step_text;       // empty: none
    std::optional<double> progress;  // the bar's fill, 0 to 1; none: no bar
    std::optional<Button> button;
    std::optional<Button> back;
};

// The fraction as a whole percentage: clamped to 0..1, times 100, cut towards zero;
// not a number gives 0.
int percent(double fraction);

ScreenLook screen(const Screen& input);

struct HeaderLook {
    QString id;
    QString label;    // shown when not compact; the tooltip when compact
    bool compact = false;  // compact shows the arrow-down icon
    QString badge;    // the count of game types, or empty
};

// The button for game types that need a newer app.
HeaderLook header_button(std::size_t count, bool compact);
// The button that offers a newer version.
HeaderLook offer_button(const Offer& offer, bool compact);

// The names, in record order, of the game types the server says need a newer app and
// that this program has a table for; none while the app as a whole is outdated.
// `name` gives a type's display name (by default the server's name).
using TypeName = std::function<QString(const morvane_api::types::GameType&)>;
std::vector<QString> needing(const std::vector<morvane_api::types::GameType>& types, bool app_outdated,
                             const TypeName& name = {});

}  // namespace morvane::update
