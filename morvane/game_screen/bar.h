#pragma once

// The action bar's contents, worked out from the held game, the table's offers and the
// screen's open question and offers: the headline, the chips, the buttons in their
// order (with the resign-like ones set apart at the end) and the one-or-two-rows rule.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "morvane-api/types/daily_puzzles.h"
#include "morvane-api/types/game_state.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane/invitation/again.h"
#include "morvane/invitation/reply.h"

namespace morvane::game_screen::bar {

namespace types = morvane_api::types;

// How a button is drawn: the kit's variants, the ring drawn around an outlined one.
enum class Look : std::uint8_t { Primary, Outline, Ghost, Ring };

// What a press does.
enum class Does : std::uint8_t {
    Run,      // the table acts by `key`
    Prompt,   // opens the question of action `key`
    Close,    // closes the question
    Invite,   // answers the invitation with `reply`
    Again,    // answers the play-again offer with `reply`
    Moves,
    PlayAgain,
    Claim,
    ClaimYes,
    ClaimNo,
    Replay,
    Scores,
    Tool,  // the table acts by `key`, without a question
};

struct Button {
    std::string id;
    QString label;
    Look look = Look::Outline;
    Does does = Does::Run;
    std::string key;
    invitation::Reply reply = invitation::Reply::Accept;
    bool small = false;
    QString tooltip;
    bool operator==(const Button&) const = default;
};

// A chip: an outlined pill, a filled pill, a filled pill cut at 420 px, or plain text.
struct Chip {
    enum class Shape : std::uint8_t { Outlined, Filled, Cut, Plain };
    QString text;
    Shape shape = Shape::Outlined;
    std::string slot;  // the palette slot of the outline or the fill
    bool operator==(const Chip&) const = default;
};

struct Input {
    const types::GameState* game = nullptr;
    std::string_view me;
    morvane_kit::protocol::TableHandle* table = nullptr;
    const std::optional<std::string>* asking = nullptr;
    const std::optional<std::string>* steps_note = nullptr;  // who made the missed move shown
    const std::optional<invitation::Again>* again = nullptr;
    const std::optional<types::RunningTotal>* total = nullptr;
    bool startable = true;
    bool replayable = true;
    bool claiming = false;
};

struct Bar {
    QString headline;
    bool claim_confirm = false;  // the claim confirmation replaces the buttons
    bool confirming = false;     // a table action's question is open
    std::vector<Chip> status;    // stalled, invitation, claim result
    std::vector<Chip> group;     // daily, tags, score, running total, solo detail
    std::optional<Chip> again;
    std::vector<Button> buttons;  // in the bar's order, the gear not included
    std::vector<Button> apart;    // behind the separator, last
};

Bar bar(const Input& in);

// Two rows only once both widths were measured, never while the claim confirmation
// shows, and when the headline with the chips shown whole beside it (`chips_width`,
// their gaps included) is wider than the bar leaves it.
bool two_rows(std::optional<float> bar_width, std::optional<float> buttons_width, double headline_width,
              double chips_width, bool claim_confirm);
// How much taller than 48 px a two-row bar is; 0 in one row.
float extra_height(double height, bool two_rows);

// Where the moves menu opens: right of the main column, level with the Moves button,
// when it fits the window; else under the button.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};
struct Bounds {
    double x = 0, y = 0, width = 0, height = 0;
};
Point menu_anchor(double window_width, std::optional<Bounds> column, Bounds moves);

}  // namespace morvane::game_screen::bar

namespace morvane::game_screen::gear {

// The gear panel's height limit: the room under the gear's last measured bottom (80
// before any), less 24, never below 160.
double limit(double window_height, std::optional<float> gear_bottom);

}  // namespace morvane::game_screen::gear
