#pragma once

// The new-game setup the shell holds while a game type is picked: the seat pickers,
// the start options with their controls, the house rules of this game and the open
// question whether to keep one for good. A start reads it; nothing here talks to the
// server.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "morvane-kit/base/context.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/ui/picked.h"
#include "morvane/new_game/choices.h"
#include "morvane/seats/new_game_seats.h"

namespace morvane::new_game {

class NewGame {
public:
    // `redraw` is asked for after a picker changed, once the change is over.
    NewGame(morvane_kit::Context& context, std::function<void()> redraw);

    // Takes the type's options and house rules when the type is another than the one
    // held; a type held already keeps what the player chose.
    void sync_start_options(const types::GameType& type, bool marker = false);

    Controls controls() const;
    // The plain values and the controls; an error names the option typed wrongly.
    std::expected<Json, OptionError> chosen() const;
    // The values a start sends: the chosen ones with this game's house rules over them.
    std::expected<Json, OptionError> to_send() const;
    // Options that follow a changed one take their new values, once per change.
    void apply_follows();

    void set_number(const std::string& key, QString text);
    QString number(const std::string& key) const;
    morvane_kit::dropdown::Picked* choice(const std::string& key) const;

    std::optional<std::size_t> marked_choice;
    seats::NewGameSeats seats;
    std::vector<types::StartOption> options;
    Json values = Json::object();
    std::vector<types::StartOption> house_options;
    Json house_values = Json::object();
    std::optional<std::string> game_key;
    std::optional<Json> last_values;
    std::optional<std::string> keep_asked;
    // The typed value the last start refused, shown under its option.
    std::optional<OptionError> option_error;

private:
    morvane_kit::Context& context_;
    std::function<void()> redraw_;
    std::map<std::string, std::unique_ptr<morvane_kit::dropdown::Picked>> choice_pickers_;
    std::map<std::string, QString> number_inputs_;
    std::vector<morvane_kit::Subscription> watches_;
};

// A start prepared from a group: its members but the player, in the group's order,
// and those ticked for the game; a locked member cannot be unticked.
struct GroupStart {
    std::vector<std::pair<std::string, QString>> members;  // id, name
    std::set<std::string> ticked;
    std::set<std::string> locked;
    std::string title;  // the group's title
    bool operator==(const GroupStart&) const = default;
};

}  // namespace morvane::new_game
