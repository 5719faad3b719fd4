/*
 * Drives a real GameScreen from a test. The test fills the public fields and calls open_game(),
 * which reads them at that moment to build and set up the screen. After that hear() passes live
 * events in, and the screen's signals come back through the handlers made in subscribe(). Those
 * handlers write to `did`, count in `redraws` and in some cases close the screen, so a test reads
 * its results from these fields. board_shown() stands apart and waits until a window's board can
 * take input.
 */
#pragma once

// A stand-in for the home shell as the game screen meets it: it opens a screen the
// way the shell does (find the game, gather, create, fill in, subscribe, store, give
// presence and the play-again offer), reacts to the screen's events, and routes the
// live channel's events to the open screen. What its reactions would do elsewhere is
// written down in `did`, in order.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include "morvane-api/client/client.h"
#include "morvane-api/client/live/live.h"
#include "morvane-api/types/game_type.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/games/registry.h"

namespace game_screen_shell {

namespace gs = morvane::game_screen;
namespace live = morvane_api::live;

class StandInShell : public QObject {
public:
    StandInShell(morvane_api::client::Client client, morvane_kit::Context& context, gs::ScreenServices services)
        : client_(std::move(client)), context_(context), services_(services) {}

    // What the shell knows when it opens a game.
    std::optional<std::string> me = "p-ann";
    std::set<std::string> online;
    // Keyed by game id; a game with no entry opens with an empty set.
    std::map<std::string, std::set<std::string>> here;
    std::optional<live::Typist> typist;
    std::map<std::string, QString> rules;
    std::vector<morvane_api::types::GameType> game_types;
    morvane::friends::Circle circle;
    std::map<std::string, morvane::invitation::Again> offers;  // by game id
    // Replaceable by a test; when it returns null for a type, open_game() does nothing.
    std::function<const morvane_kit::protocol::Protocol*(std::string_view)> find = morvane::games::find;

    // Null until a game is opened and again after close(), so the handlers and hear() check it
    // before use.
    std::unique_ptr<gs::GameScreen> open_screen;
    std::vector<QMetaObject::Connection> subscriptions;
    // Ids of the games whose invitation got a reply other than Accept.
    std::set<std::string> answered;
    QStringList did;
    // Goes up by one for each opened game, each `changed` signal and each handler that alters what
    // the shell would draw. Opening a game and then leaving it adds two, besides any `changed`
    // signals.
    int redraws = 0;

    // Without a signed-in player or a known game type this returns early and leaves the screen
    // that was open, with its subscriptions, as it was.
    void open_game(const std::string& game_id, const std::string& game_type) {
        if (!me) return;
        const auto* game = find(game_type);
        if (!game) return;
        // Stays null when game_types has no such key. The screen then gets the type key as its
        // name, no start options and no game type. With duplicate keys the last entry wins.
        const morvane_api::types::GameType* record = nullptr;
        for (const auto& type : game_types)
            if (type.key == game_type) record = &type;
        auto screen = std::make_unique<gs::GameScreen>(client_, *game, game_id, *me, online, typist, context_,
                                                       services_);
        screen->set_opened_name(record ? record->name : game_type);
        screen->set_rules(rules.contains(game_type) ? std::optional(rules.at(game_type)) : std::nullopt);
        screen->set_house_rules(record ? record->start_options : std::vector<morvane_api::types::StartOption>{});
        screen->set_game_type(record ? std::optional(*record) : std::nullopt);
        screen->set_logo(std::nullopt);
        screen->set_strengths({});
        screen->set_startable(true);
        screen->set_circle(circle);
        // The previous screen and its subscriptions go before the new ones are made.
        close();
        // Subscribing comes after the setters above and before the two below, so signals raised by
        // set_here() or set_again() reach the handlers, while those raised during the first setup
        // do not.
        subscribe(*screen);
        open_screen = std::move(screen);
        open_screen->set_here(here.contains(game_id) ? here.at(game_id) : std::set<std::string>{});
        open_screen->set_again(offers.contains(game_id) ? std::optional(offers.at(game_id)) : std::nullopt);
        ++redraws;
    }

    // Disconnecting first keeps anything the screen emits while it is destroyed out of `did` and
    // `redraws`. Calling this with no screen open does nothing.
    void close() {
        for (auto& c : subscriptions) QObject::disconnect(c);
        subscriptions.clear();
        open_screen.reset();
    }

    // The live channel's events, as the shell's handler routes them.
    void hear(const live::LiveEvent& event) {
        if (std::holds_alternative<live::LiveEvent::Connected>(event.kind)) {
            // The refresh is written down even with no screen open; only the fetch needs one.
            did << "refresh";
            if (open_screen) open_screen->fetch();
        } else if (std::holds_alternative<live::LiveEvent::Disconnected>(event.kind)) {
            // Both sets are emptied here as well as on the screen; otherwise the next open_game()
            // would hand over presence from before the connection dropped.
            online.clear();
            here.clear();
            if (open_screen) {
                open_screen->set_online({});
                open_screen->set_here({});
            }
        } else if (const auto* h = std::get_if<live::LiveEvent::Hint>(&event.kind)) {
            if (!open_screen) return;
            // The hint holds one alternative at a time, so at most one of the four tests below
            // matches. Game and draft hints go to the screen without comparing ids here.
            const auto& kind = h->hint.kind;
            if (const auto* g = std::get_if<live::Hint::Game>(&kind)) open_screen->version_check(*g);
            if (const auto* d = std::get_if<live::Hint::Draft>(&kind)) open_screen->watch_draft(*d);
            // Typing reaches the screen only when the hint has no chat id and names the open game;
            // typing in a chat is dropped.
            if (const auto* t = std::get_if<live::Hint::Typing>(&kind))
                if (t->chat_id.empty() && t->game_id == open_screen->game_id()) open_screen->heard_typing(*t);
            if (const auto* r = std::get_if<live::Hint::Reaction>(&kind))
                if (r->game_id == open_screen->game_id()) open_screen->reaction_hint(*r);
        }
    }

private:
    void subscribe(gs::GameScreen& screen) {
        // Copied into a string of its own, so the settings handler below can name the game type
        // without asking the screen again.
        const std::string type(screen.protocol().name);
        subscriptions.push_back(QObject::connect(&screen, &gs::GameScreen::open_settings, this,
                                                 [this, type](gs::OpenSettings section) {
            did << (section == gs::OpenSettings::App ? QString("settings") : QString("settings of ") + type.c_str());
        }));
        subscriptions.push_back(QObject::connect(&screen, &gs::GameScreen::open_scores, this, [this](const gs::OpenScores& e) {
            did << (e.daily ? QString("daily board %1 %2").arg(e.game_type.c_str(), e.daily->c_str())
                            : QString("scores %1 %2").arg(e.game_type.c_str(), e.options.dump().c_str()));
        }));
        // The last arg() call fills %3 and %4 together, so a percent sign followed by a digit
        // inside the options text is not taken for a placeholder. Two seats and empty options
        // give, for instance, "create chess seats=2 options={} follows=g1".
        subscriptions.push_back(QObject::connect(&screen, &gs::GameScreen::play_again, this, [this](const gs::PlayAgain& e) {
            did << QString("create %1 seats=%2 options=%3 follows=%4")
                       .arg(e.game_type.c_str())
                       .arg(e.seats.size())
                       .arg(e.options.dump().c_str(), e.follows.c_str());
        }));
        subscriptions.push_back(QObject::connect(&screen, &gs::GameScreen::leave_game, this, [this](const gs::LeaveGame&) {
            close();
            did << "games reloaded";
            ++redraws;
        }));
        subscriptions.push_back(QObject::connect(&screen, &gs::GameScreen::befriended, this, [this](const gs::Befriended& e) {
            // Kept for the next open_game(); the handler does not pass the new circle back to the
            // open screen.
            circle = e.circle;
            ++redraws;
        }));
        subscriptions.push_back(QObject::connect(&screen, &gs::GameScreen::changed, this, [this] { ++redraws; }));
        subscriptions.push_back(QObject::connect(&screen, &gs::GameScreen::open_profile, this,
                                                 [this](const gs::OpenProfile& e) { did << QString("profile ") + e.player.c_str(); }));
        subscriptions.push_back(QObject::connect(&screen, &gs::GameScreen::block_player, this,
                                                 [this](const morvane::blocking::BlockPlayer& e) { did << QString("block ") + e.player.c_str(); }));
        subscriptions.push_back(QObject::connect(&screen, &gs::GameScreen::answer_invitation, this,
                                                 [this](const gs::AnswerInvitation& e) {
            did << QString("reply %1 %2").arg(e.game_id.c_str()).arg(int(e.reply));
            // Accepting leaves the screen open and unchanged, with only the reply line in `did`.
            // Any other reply goes on to mark the game as answered and close it.
            if (e.reply == morvane::invitation::Reply::Accept) return;
            answered.insert(e.game_id);
            close();
            did << "games reloaded";
            ++redraws;
        }));
        subscriptions.push_back(QObject::connect(&screen, &gs::GameScreen::answer_again, this, [this](const gs::AnswerAgain& e) {
            // Takes the offer off the open screen only. The entry in `offers` stays, so opening
            // the same game again shows the offer again unless the test removes it.
            if (open_screen) open_screen->set_again(std::nullopt);
            did << QString(e.reply == morvane::invitation::Reply::Decline ? "decline %1" : "accept %1").arg(e.again.game.c_str());
        }));
    }

    morvane_api::client::Client client_;
    morvane_kit::Context& context_;
    gs::ScreenServices services_;
};

// The screen's board in its window once the screen has loaded and the board is made and
// laid out, the window active and the pointer resting in it as a person's comes in;
// null when that did not come in time.
inline QQuickItem* board_shown(QQuickWindow* window, const gs::GameScreen& screen) {
    // Looked up once, before the wait. If the item is not in the window yet, board() stays null,
    // and the call returns null after the full 15 seconds.
    auto* loader = window->findChild<QQuickItem*>("game-board");
    // Reads the loader's item afresh on each call, since it is null until the board is made and
    // the event loop runs between calls.
    const auto board = [&] { return loader ? qvariant_cast<QQuickItem*>(loader->property("item")) : nullptr; };
    if (!QTest::qWaitFor([&] { return !screen.loading() && board() && board()->width() > 0; }, 15000)) return nullptr;
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window)) return nullptr;
    // Window coordinates, close to the top left corner.
    QTest::mouseMove(window, QPoint(5, 5));
    return board();
}

}  // namespace game_screen_shell
