#pragma once

// A table for tests of what hosts a table (the table handle, the game screen, the
// shell): it overrides only the operations every table must give, keeps what reached
// them, and plays a move when told to. Everything else is the protocol's default.

#include <optional>
#include <utility>
#include <vector>

#include "morvane-kit/protocol/table.h"

namespace kit_fixture {

class FakeTable : public morvane_kit::protocol::Table {
public:
    using Position = morvane_kit::protocol::Position;
    using Past = morvane_kit::protocol::Past;

    morvane_kit::protocol::Shown show(Position position) override {
        shown = std::move(position);
        ++shows;
        return {};
    }
    QString headline() const override { return headline_text; }
    std::vector<morvane_kit::protocol::Action> actions() const override { return {}; }
    std::vector<morvane_kit::protocol::Tag> tags() const override { return {}; }
    morvane_kit::protocol::Shown replay(std::optional<Past> past) override {
        replays.push_back(std::move(past));
        return {};
    }
    void recent(const std::vector<Past>& pasts) override { recents = pasts; }

    // Sends a move as the board would: the host hears it after the current update.
    void play(morvane_kit::protocol::Json move, bool automatic = false) { emit_played(std::move(move), automatic); }

    QString headline_text = "Your move";
    std::optional<Position> shown;         // the last position shown
    int shows = 0;
    std::vector<std::optional<Past>> replays;  // every replay call, none for an end
    std::vector<Past> recents;                 // the last recent steps
};

}  // namespace kit_fixture
