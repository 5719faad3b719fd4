#pragma once

// The one interface through which the game screen drives any game's table: forty
// operations in a fixed order. Operations that change the table end by asking for a
// redraw. The handle owns its table.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "morvane-kit/protocol/table.h"

namespace morvane_kit::protocol {

class TableHandle {
public:
    explicit TableHandle(std::unique_ptr<Table> table);
    TableHandle(const TableHandle&) = delete;
    TableHandle& operator=(const TableHandle&) = delete;

    /* 1 */ Table* view() const { return table_.get(); }
    /* 2 */ Shown show(Position position);
    /* 3 */ QString headline() const;
    /* 4 */ std::optional<QString> result() const;
    /* 5 */ std::optional<Standings> standings() const;
    /* 6 */ std::vector<Action> actions() const;
    /* 7 */ void act(std::string_view name);
    /* 8 */ std::optional<Ask> ask(std::string_view name) const;
    /* 9 */ std::vector<Tag> tags() const;
    /* 10 */ std::vector<Action> tools() const;
    /* 11 */ std::optional<std::vector<QUrl>> views() const;
    /* 12 */ std::optional<QString> player_detail(Seat seat) const;
    /* 13 */ std::optional<MarkLook> player_mark(Seat seat) const;
    /* 14 */ std::optional<QUrl> aside();
    /* 15 */ std::optional<std::uint32_t> player_ring(Seat seat) const;
    /* 16 */ std::optional<SeatView> seat_view(Seat seat) const;
    /* 17 */ void view_seat(std::optional<Seat> seat);
    /* 18 */ void leave();
    // Only a real change of size reaches the table, so that fit → wide → layout → fit
    // settles instead of redrawing forever.
    /* 19 */ void fit(float width, float height);
    /* 20 */ std::optional<float> wide() const;
    /* 21 */ Shown replay(std::optional<Past> past);
    /* 22 */ QString caption() const;
    /* 23 */ std::optional<QString> start_caption() const;
    /* 24 */ std::vector<Turn> turns(const std::vector<Past>& pasts) const;
    /* 25 */ void recent(const std::vector<Past>& pasts);
    /* 26 */ std::optional<Json> shared() const;
    /* 27 */ void watch(std::optional<Seat> seat, std::optional<Json> value);
    /* 28 */ bool key(const KeyStroke& stroke);
    /* 29 */ std::vector<Choice> described_moves() const;
    /* 30 */ void light(const Choice* choice);
    // A move chosen outside the board is played only while it is one of the legal
    // moves of the last position shown.
    /* 31 */ void play_choice(const Choice& choice);
    /* 32 */ std::optional<std::string_view> shortcut(std::string_view name) const;
    // The callbacks run after the update that emitted the event, on the receiver's
    // thread, while the receiver lives and the subscription is held.
    /* 33 */ Subscription on_played(QObject* receiver, PlayedCallback callback);
    /* 34 */ Subscription on_draft(QObject* receiver, DraftCallback callback);
    /* 35 */ void checked(std::optional<Checked> verdict);
    /* 36 */ void stage(std::string_view text);
    /* 37 */ bool settled() const;
    /* 38 */ bool table_look() const;
    /* 39 */ std::optional<QString> table_covered() const;
    // After every change of the table, once per turn of the event loop.
    /* 40 */ Subscription on_change(QObject* receiver, std::function<void()> callback);

    // One layout's fits: a layout may try several sizes in turn, reading the width the
    // table prefers at each. The table redraws once, when the sizing ends, and only if
    // the last size differs from the one it had before; a size it already has is not
    // passed on. Trying two sizes thus settles in one pass instead of redrawing for
    // ever between them.
    class Sizing {
    public:
        explicit Sizing(TableHandle& handle) : handle_(handle), before_(handle.size_) {}
        ~Sizing();
        Sizing(const Sizing&) = delete;
        Sizing& operator=(const Sizing&) = delete;
        // The table's preferred width at this size.
        std::optional<float> fit(float width, float height);

    private:
        TableHandle& handle_;
        std::optional<std::pair<float, float>> before_;
    };

private:
    // The table is lent to one operation at a time; a nested call is a programming
    // error and stops the program.
    class Lend;

    std::unique_ptr<Table> table_;
    std::vector<Json> legal_;
    std::optional<std::pair<float, float>> size_;
    mutable bool busy_ = false;
};

}  // namespace morvane_kit::protocol
