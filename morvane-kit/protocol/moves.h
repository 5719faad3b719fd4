#pragma once

// How a move leaves a table, and the small records around that road: entries of the
// list of moves, confirmations before actions, drafts checked by the server, and the
// seat that the starter of a new game may mark.

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include <QMetaType>
#include <QString>

#include "morvane-api/types/players.h"
#include "morvane-api/types/refusal.h"
#include "morvane-kit/protocol/position.h"

namespace morvane_kit::protocol {

// One legal move as an entry of the game screen's list of moves.
struct Choice {
    QString label;                  // the move in words, translated
    std::optional<QString> detail;  // a second line
    Json value;                     // exactly one entry of Position::moves
    bool operator==(const Choice&) const = default;
};

// What the game screen asks before performing an action.
struct Ask {
    // The screen's own resign question, answered "game.resign_yes" / "game.resign_no".
    struct Resign {
        bool operator==(const Resign&) const = default;
    };
    // A resign question in the table's own words, with the same two answers.
    struct ResignSaying {
        QString question;
        bool operator==(const ResignSaying&) const = default;
    };
    // Any other question, wholly worded by the table.
    struct Confirm {
        QString question;
        QString yes;
        QString no;
        bool operator==(const Confirm&) const = default;
    };
    std::variant<Resign, ResignSaying, Confirm> kind;

    static Ask resign() { return {Resign{}}; }
    static Ask resign_saying(QString question) { return {ResignSaying{std::move(question)}}; }
    static Ask confirm(QString question, QString yes, QString no) {
        return {Confirm{std::move(question), std::move(yes), std::move(no)}};
    }
    // The two resign kinds, whose buttons the game screen sets apart.
    bool resigns() const { return !std::holds_alternative<Confirm>(kind); }
    bool operator==(const Ask&) const = default;
};

// The server's reason for refusing a move.
struct Refusal {
    std::string error;  // the server's message
    std::string code;   // the server's code for the reason
    Json data;          // in a form the game defines
    bool operator==(const Refusal&) const = default;
};

Refusal refusal(const morvane_api::types::Refusal& answer);

// The verdict on a move that a table sent out as a Draft.
struct Checked {
    Json value;                      // the move that was checked
    std::optional<Refusal> refusal;  // none: accepted
    bool operator==(const Checked&) const = default;
};

// A move the player has made: the game screen sends it to the server.
struct Played {
    Json value;
    // Sent by the table on its own rather than on the player's command; the game screen
    // then keeps quiet about an "invalid_move" refusal.
    bool automatic = false;
    bool operator==(const Played&) const = default;
};

// A move the table wants checked by the server without playing it.
struct Draft {
    Json value;
    bool operator==(const Draft&) const = default;
};

// A seat that the starter of a new game marks among the other players.
struct Marked {
    std::string_view key;                  // translation key of the role's label
    std::size_t players = 0;               // the number of seats the role applies to
    std::optional<std::string_view> other; // translation key of an explaining text
    bool across = false;                   // the role's default seat is 2, else 0

    // The seat that carries the role: the pick when one was made, is not the starter's
    // seat 0 and is in range; else the default; never beyond the last seat.
    std::size_t chosen(bool picked, std::size_t pick, std::size_t seats) const;

    // The new game's seats with the chosen one moved to where the role sits: third
    // (after the first two others) when across, else first. An index beyond the list
    // leaves it unchanged.
    std::vector<morvane_api::types::Seat> seated(std::vector<morvane_api::types::Seat> seats,
                                                 std::size_t chosen) const;
};

}  // namespace morvane_kit::protocol

Q_DECLARE_METATYPE(morvane_kit::protocol::Played)
Q_DECLARE_METATYPE(morvane_kit::protocol::Draft)
