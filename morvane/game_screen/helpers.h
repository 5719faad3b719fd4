#pragma once

// The game screen's pure rules: which missed steps a catch-up walks and the positions
// it shows, the moves log's window, the replay keys, the retry delays, which move
// refusals stay quiet, and the small drawing helpers (headline width, kept captions,
// the turn glow, what a key press means, what Escape closes).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QFont>
#include <QString>

#include "morvane-api/client/error.h"
#include "morvane-api/json/value.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/replay.h"
#include "morvane-api/types/replay_steps.h"
#include "morvane-kit/marks/looks.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/key_stroke.h"

namespace morvane::game_screen {

namespace types = morvane_api::types;
using morvane_api::json::Json;

namespace moves_log {

// Which replay steps bring the viewer up to date.
struct CatchUp {
    // Steps [from, to) since the sequence last shown, up to the one that reaches until.
    struct BySequence {
        std::uint64_t until = 0;
        std::size_t from = 0;
        std::size_t to = 0;
        bool operator==(const BySequence&) const = default;
    };
    // Steps [start, end) since the viewer's last move, from the position after `before`.
    struct Since {
        std::size_t before = 0;
        std::size_t start = 0;
        std::size_t end = 0;
        bool operator==(const Since&) const = default;
    };
    std::variant<std::monostate, BySequence, Since> kind;
    bool none() const { return std::holds_alternative<std::monostate>(kind); }
    bool operator==(const CatchUp&) const = default;
};

// At most this many steps are walked when a screen opens on a game.
inline constexpr std::size_t OPENING_STEPS = 6;

CatchUp catch_up(std::span<const types::ReplayStep> steps, std::string_view me, std::optional<std::uint64_t> seen,
                 std::uint64_t until);

// The other players' steps since the viewer's last move, leaving out the viewer's own
// trailing moves: steps [first, end); empty when every step is the viewer's.
struct Window {
    std::size_t first = 0;
    std::size_t end = 0;
    bool operator==(const Window&) const = default;
};
Window window(std::span<const types::ReplayStep> steps, std::string_view me);

}  // namespace moves_log

namespace replay {

struct Go {
    std::int64_t at = 0;
    bool operator==(const Go&) const = default;
};
struct TogglePlay {
    bool operator==(const TogglePlay&) const = default;
};
using Key = std::variant<std::monostate, Go, TogglePlay>;

// What a key does while a replay is open, with the step on display and the number
// of steps; none for a key the replay does not use.
Key key(std::string_view name, std::int64_t at, std::size_t steps);

}  // namespace replay

// One position of a catch-up walk: what the table shows, and who made the move shown
// (none for the starting position, which is followed at once).
struct WalkItem {
    types::GameState state;
    std::optional<std::string> caption;
    bool operator==(const WalkItem&) const = default;
};

// The positions between the one shown and the newest, as copies of the newest state
// with each step's picture and nobody able to move.
std::vector<WalkItem> walked(const types::Replay& replay, const moves_log::CatchUp& pick,
                             const types::GameState& newest);

// The move's "type" member when it is a string, else empty.
std::string move_type(const Json& move);

// A refusal of a move the table sent on its own that the player is not told about.
bool quiet_refusal(const morvane_api::client::Error& error, bool automatic);

// The wait before retrying a first load after this many failures: 2, 4, 8, 16, then 30 s.
std::chrono::seconds retry_delay(std::uint32_t failures);

// The side panel: which page is open. The values are those of the stored setting.
enum class Panel : std::uint8_t { Chat = 0, Rules = 1, None = 2 };
// The page the device setting "side_panel" names; anything else opens none.
Panel panel_from(const Json* stored);
// The panel's width from "side_panel_width": at least 220, 260 without a number.
float panel_width_from(const Json* stored);

// The headline's width on one line: the font at weight 600 and 1.125 rem.
qreal headline_width(QFont font, qreal rem, const QString& text);

// No-break spaces where a line break would part a number from its word.
QString kept(const QString& text);

// The turn glow of a seat at strength p (0 to 1).
std::vector<morvane_kit::Shadow> glow(std::uint32_t rgb, float p);

// What a key press on the game screen means.
struct Pressed {
    enum class Kind : std::uint8_t { Escape, Handled, Ignored };
    // A button of the action bar the key stands for: an action's name, or "ask-yes"
    // (carrying the action asked about) and "ask-no" while a question is open.
    struct Button {
        std::string id;
        std::string action;
        bool operator==(const Button&) const = default;
    };
    Kind kind = Kind::Ignored;
    bool moves = false;  // open the list of moves
    std::optional<Button> button;
    bool operator==(const Pressed&) const = default;
};
Pressed pressed(const morvane_kit::ui::KeyStroke& key, bool replaying, bool focused,
                morvane_kit::protocol::TableHandle& table, const std::optional<std::string>& asking);

// What Escape closes, in this order; the table is offered the key only when the
// screen holds the focus and nothing else was open.
enum class Escape : std::uint8_t { PutResultAway, ClosePanel, LeaveReplay, TableTook, LeaveGame };
Escape escape(bool result_shown, bool panel_open, bool replaying, bool focused,
              const std::function<bool()>& offer_table);

}  // namespace morvane::game_screen
