#pragma once

// The new-game form's find-player panel: a name input and, under it, the players the
// server finds by that name, each with a Seat button. Seating a player hands the whole
// record to the shell and clears the panel; the shell may also stage a name and ask
// for the first player found to be seated.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/client/client.h"
#include "morvane-api/types/found_players.h"
#include "morvane-api/types/player.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/friends/add_friend.h"
#include "morvane/friends/beta_invites.h"
#include "morvane/friends/player_search.h"

namespace morvane_kit {
class Context;
}

namespace morvane::find_player {

namespace types = morvane_api::types;

// A player chosen for a seat, as the result row held it.
struct Seated {
    types::PlayerToAdd player;
    bool operator==(const Seated&) const = default;
};

// The players that can be offered for a seat: those of `first`, then those of
// `second` that `first` lacks, never the signed-in player; ids compared exactly.
std::vector<const types::Player*> seatable(std::span<const types::Player> first, std::span<const types::Player> second,
                                           std::string_view own);

// The chosen player as a seat candidate: id, name and picture kept, active.
types::Player sought(const Seated& seated);

class FindPlayer : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell's new-game form")
    // The name input's text; `textSet` only when the program replaced it.
    Q_PROPERTY(QString text READ text NOTIFY textSet)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    // "No Player found" when it shows, else empty.
    Q_PROPERTY(QString noPlayerText READ no_player_text NOTIFY changed)
    Q_PROPERTY(QString seatText READ seat_text NOTIFY changed)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(int drawn READ drawn NOTIFY changed)
public:
    using Client = morvane_api::client::Client;

    FindPlayer(Client client, morvane_kit::Context* context = nullptr,
               morvane_kit::Timers& timers = morvane_kit::qt_timers(), QObject* parent = nullptr);

    // ---- what the shell calls

    // The game names for the rows' plays lines; redraws only when they differ.
    void set_known(add_friend::Names names);
    // Puts the name into the input and searches for it; with `seat_first` the first
    // player of the answer is seated at once (and stays listed).
    void stage(const QString& text, bool seat_first);
    // A change of the input's text.
    void typed();
    // Seats the player: clears the input and the results, then emits `seated`.
    void seat(types::PlayerToAdd player);

    const std::vector<types::PlayerToAdd>& results() const { return results_; }
    bool searching() const { return searching_; }
    bool seat_first() const { return seat_first_; }
    std::uint64_t generation() const { return search_.generation(); }

    // ---- for QML

    QString text() const { return text_; }
    QString placeholder() const;
    QString no_player_text() const { return no_player_; }
    QString seat_text() const;
    morvane_kit::ui::KeyedListModel* rows() { return &rows_; }
    int drawn() const { return drawn_; }

    // The player typed into the input.
    Q_INVOKABLE void edited(const QString& text);
    // A row's Seat button; `key` is the row's key.
    Q_INVOKABLE void seatClicked(const QString& key);
    // The player's picture; `drawn` makes QML ask again after each drawing.
    Q_INVOKABLE QVariant pictureOf(const QString& player_id, int drawn) const;

signals:
    void textSet();
    void seated(const morvane::find_player::Seated& event);
    void failed(const morvane::beta_invites::Failed& event);

private:
    void set_text(const QString& text);
    void settle() override;

    morvane_kit::Context* context_;
    player_search::Search search_;
    QString text_;
    std::vector<types::PlayerToAdd> results_;
    bool searching_ = false;
    bool seat_first_ = false;
    // The newest search failed: no "No Player found" for it.
    bool search_failed_ = false;
    add_friend::Names known_names_;

    std::vector<std::pair<QString, types::PlayerToAdd>> drawn_rows_;
    QString no_player_;
    morvane_kit::ui::KeyedListModel rows_;
    int drawn_ = 0;
};

}  // namespace morvane::find_player

Q_DECLARE_METATYPE(morvane::find_player::Seated)
