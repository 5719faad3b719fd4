#pragma once

// What the game screen tells its owner: everything that leads away from the game or
// needs the shell's state. Each is a plain value, delivered after the update that
// emitted it.

#include <optional>
#include <string>
#include <vector>

#include <QMetaType>

#include "morvane-api/json/value.h"
#include "morvane-api/types/players.h"
#include "morvane-kit/settings/change.h"
#include "morvane/friends/circle.h"
#include "morvane/invitation/again.h"
#include "morvane/invitation/reply.h"

namespace morvane::blocking {

// Shared by the game screen, the friends page and the profile.
struct BlockPlayer {
    std::string player;
    bool operator==(const BlockPlayer&) const = default;
};

}  // namespace morvane::blocking

namespace morvane::game_screen {

using morvane_api::json::Json;

struct OpenScores {
    std::string game_type;
    Json options = Json::object();
    std::optional<std::string> daily;  // the puzzle's day, for a daily puzzle only
    bool operator==(const OpenScores&) const = default;
};

struct PlayAgain {
    std::string game_type;
    std::vector<morvane_api::types::Seat> seats;
    Json options = Json::object();
    std::string follows;  // the game shown
    bool operator==(const PlayAgain&) const = default;
};

struct AnswerAgain {
    invitation::Again again;
    invitation::Reply reply = invitation::Reply::Accept;
    bool operator==(const AnswerAgain&) const = default;
};

struct AnswerInvitation {
    std::string game_id;
    invitation::Reply reply = invitation::Reply::Accept;
    bool operator==(const AnswerInvitation&) const = default;
};

struct OpenProfile {
    std::string player;
    bool operator==(const OpenProfile&) const = default;
};

struct LeaveGame {
    bool operator==(const LeaveGame&) const = default;
};

struct Befriended {
    friends::Circle circle;
    bool operator==(const Befriended&) const = default;
};

using morvane_kit::settings::OpenSettings;

}  // namespace morvane::game_screen

Q_DECLARE_METATYPE(morvane::blocking::BlockPlayer)
Q_DECLARE_METATYPE(morvane::game_screen::OpenScores)
Q_DECLARE_METATYPE(morvane::game_screen::PlayAgain)
Q_DECLARE_METATYPE(morvane::game_screen::AnswerAgain)
Q_DECLARE_METATYPE(morvane::game_screen::AnswerInvitation)
Q_DECLARE_METATYPE(morvane::game_screen::OpenProfile)
Q_DECLARE_METATYPE(morvane::game_screen::LeaveGame)
Q_DECLARE_METATYPE(morvane::game_screen::Befriended)
