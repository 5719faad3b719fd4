#pragma once

// The constant record by which one game declares itself to the application. The
// application's registry lists the 25 of them and is the only code that names games.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <QString>

#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/settings/definitions.h"

namespace morvane_kit {
class Context;
}

namespace morvane_kit::protocol {

struct Protocol {
    std::string_view name;     // the game type, as the server names it
    std::string_view version;  // declared to the server as name "=" version
    std::span<const settings::Setting> settings;         // the game's own, in display order
    std::span<const settings::Setting> shared_settings;  // shared libraries' settings the game offers
    std::span<const std::string_view> explanations;      // translation keys
    std::span<const std::string_view> tips;              // translation keys
    // The game's text for a key in a language, or the key itself when it has none.
    std::string (*text)(std::string_view key, std::string_view language) = nullptr;
    // Makes the game's table.
    std::unique_ptr<TableHandle> (*open)(Context& context) = nullptr;
    float min_width = 0;   // the game screen keeps the table at least this large
    float min_height = 0;
    std::size_t seats = 0;  // the most seats a game of this kind has
    bool replayable = true;
    std::string_view qml;   // the game's table view, such as "qrc:/qt/qml/Morvane/Chess/ChessTable.qml"
    // The seats a new game's starter may mark, at most one per number of seats.
    std::span<const Marked> marks = {};

    // The mark for a game of this many seats; null when there is none.
    const Marked* marked(std::size_t seats) const;

    // The game's wording, else the kit's, else the key itself. A game text equal to its
    // own key counts as missing.
    std::string label_in(std::string_view key, std::string_view language) const;
    // label_in in the current interface language.
    QString label(std::string_view key) const;
};

}  // namespace morvane_kit::protocol
