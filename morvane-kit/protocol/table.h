#pragma once

// The game side of the table protocol: the view model every game's table derives
// from. Its virtual functions carry the defaults, so a game overrides only what it
// needs; the game screen reaches a table only through its TableHandle.

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QUrl>

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/protocol/labels.h"
#include "morvane-kit/protocol/moves.h"
#include "morvane-kit/protocol/position.h"
#include "morvane-kit/protocol/standings.h"
#include "morvane-kit/base/view_model.h"

namespace morvane_kit::protocol {

// A key press offered to the table before the game screen handles it.
struct KeyStroke {
    std::string key;                  // the key's name: "escape", "t", "space"
    std::optional<std::string> text;  // the character typed, if any
    bool control = false;
    bool alt = false;
    bool shift = false;
    bool platform = false;
    bool function = false;
    bool modified() const { return control || alt || shift || platform || function; }
    bool operator==(const KeyStroke&) const = default;
};

// A toggle on a seat to look at the table from there.
struct SeatView {
    QString label;
    bool on = false;
    bool operator==(const SeatView&) const = default;
};

using Shown = std::expected<void, QString>;
using PlayedCallback = std::function<void(const Played&)>;
using DraftCallback = std::function<void(const Draft&)>;

class Table : public ViewModel {
    Q_OBJECT
public:
    explicit Table(QObject* parent = nullptr);

    // The current game state. Fails with the decoder's message when the state does not
    // read; the table then keeps its drawing but stores the position and its moves.
    virtual Shown show(Position position) = 0;
    // The one-line status above the table.
    virtual QString headline() const = 0;
    // A result line of the table's own; none lets the screen write one.
    virtual std::optional<QString> result() const { return std::nullopt; }
    virtual std::optional<Standings> standings() const { return std::nullopt; }
    virtual std::vector<Action> actions() const = 0;
    // A name the table does not know does nothing.
    virtual void act(std::string_view name) { (void)name; }
    // The confirmation before an action: the standard resign question for "resign".
    virtual std::optional<Ask> ask(std::string_view name) const {
        return name == "resign" ? std::optional(Ask::resign()) : std::nullopt;
    }
    virtual std::vector<Tag> tags() const = 0;
    virtual std::vector<Action> tools() const { return {}; }
    // Alternative views of the table, as QML documents.
    virtual std::optional<std::vector<QUrl>> views() const { return std::nullopt; }
    virtual std::optional<QString> player_detail(Seat seat) const {
        (void)seat;
        return std::nullopt;
    }
    virtual std::optional<MarkLook> player_mark(Seat seat) const {
        (void)seat;
        return std::nullopt;
    }
    // A side panel beside the board: the QML document that draws it from the table's
    // state. Built inside an update, so it may prepare that state.
    virtual std::optional<QUrl> aside() { return std::nullopt; }
    virtual std::optional<std::uint32_t> player_ring(Seat seat) const {
        (void)seat;
        return std::nullopt;
    }
    virtual std::optional<SeatView> seat_view(Seat seat) const {
        (void)seat;
        return std::nullopt;
    }
    virtual void view_seat(std::optional<Seat> seat) { (void)seat; }
    virtual void leave() {}
    // The room the host gives the board. The handle redraws after a real change, so a
    // table asks for no redraw here: a layout may try a size before the one it keeps.
    virtual void fit(float width, float height) {
        (void)width;
        (void)height;
    }
    virtual std::optional<float> wide() const { return std::nullopt; }
    // A history step shown read-only; none ends the replay.
    virtual Shown replay(std::optional<Past> past) = 0;
    virtual QString caption() const { return {}; }
    virtual std::optional<QString> start_caption() const { return std::nullopt; }
    virtual std::vector<Turn> turns(const std::vector<Past>& pasts) const {
        (void)pasts;
        return {};
    }
    // The other players' steps since the player's last move, to mark what changed.
    virtual void recent(const std::vector<Past>& pasts) = 0;
    // The move in progress that others may see live.
    virtual std::optional<Json> shared() const { return std::nullopt; }
    virtual void watch(std::optional<Seat> seat, std::optional<Json> value) {
        (void)seat;
        (void)value;
    }
    // True when the table used the key.
    virtual bool key(const KeyStroke& stroke) {
        (void)stroke;
        return false;
    }
    virtual std::vector<Choice> described_moves() const { return {}; }
    // Highlights the move under the pointer in the list of moves; null clears it.
    virtual void light(const Choice* choice) { (void)choice; }
    // Plays a move chosen from the list of moves as if it were made on the board. The
    // handle only passes on choices that are among the current legal moves.
    virtual void play_choice(const Choice& choice) { emit_played(choice.value); }
    virtual std::optional<std::string_view> shortcut(std::string_view name) const {
        (void)name;
        return std::nullopt;
    }
    // A table that never drafts drops the callback and answers the empty subscription;
    // one that does answers subscribe_drafts.
    virtual Subscription on_draft(QObject* receiver, DraftCallback callback) {
        (void)receiver;
        (void)callback;
        return {};
    }
    virtual void checked(std::optional<Checked> verdict) { (void)verdict; }
    // Prepares something named by the text without playing it; unknown texts are ignored.
    virtual void stage(std::string_view text) { (void)text; }
    // True when the table's animations have come to rest.
    virtual bool settled() const { return true; }
    // The game screen's layout of the table area: false for the boards that fill it.
    virtual bool table_look() const { return true; }
    virtual std::optional<QString> table_covered() const { return std::nullopt; }

signals:
    void played(const morvane_kit::protocol::Played& move);
    void drafted(const morvane_kit::protocol::Draft& move);

protected:
    // Subscribers get the move after the current update: their connections are queued.
    // automatic: the table plays the move on its own, not on the player's command.
    void emit_played(Json move, bool automatic = false);
    void emit_draft(Json move);
    Subscription subscribe_drafts(QObject* receiver, DraftCallback callback);
};

}  // namespace morvane_kit::protocol
