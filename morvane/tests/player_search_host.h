#pragma once

// A stand-in host for the add-friend and find-player panels: the loopback server, a
// signed-in client, the fake clock with its timers, and what the panels told it.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/friends/add_friend.h"
#include "morvane/friends/find_player.h"
#include "testing/fake_server.h"

namespace player_search_host {

using morvane_testing::Reply;

// One PlayerToAdd in the server's form.
inline QByteArray player_json(const QByteArray& id, const QByteArray& name, const QByteArray& rest = "") {
    return R"({"id":")" + id + R"(","name":")" + name + "\"" + (rest.isEmpty() ? "" : "," + rest) + "}";
}

inline Reply list(const QList<QByteArray>& players, int delay_ms = 0) {
    QByteArray out = "[";
    for (const auto& p : players) out += (out.size() > 1 ? "," : "") + p;
    auto reply = morvane_testing::ok(out + "]");
    reply.delay_ms = delay_ms;
    return reply;
}

inline Reply failure(int status = 500) {
    return {status, {{"content-type", "application/json"}}, R"({"success":false,"code":"boom","error":"Broken"})"};
}

// A failure as the events list names it: the refusal's code, "empty" or "transport".
inline QString what(const morvane_api::client::Error& error) {
    if (error.is<morvane_api::client::Error::Empty>()) return "empty";
    if (error.is<morvane_api::client::Error::Transport>()) return "transport";
    return QString::fromStdString(std::string(error.code()));
}

struct Host {
    Host() {
        server.start();
        // The add-friend panel loads the played-with players when it is made.
        server.answer("GET", "/players/shared", list({}));
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made).signed_in("token"));
    }

    // An add-friend panel whose events are written down in `events`.
    std::unique_ptr<morvane::add_friend::AddFriend> add_friend() {
        auto panel = std::make_unique<morvane::add_friend::AddFriend>(*client, &desk.context, timers);
        namespace af = morvane::add_friend;
        QObject::connect(panel.get(), &af::AddFriend::open, panel.get(),
                         [this](const af::Open& e) { events << "open " + QString::fromStdString(e.player); });
        QObject::connect(panel.get(), &af::AddFriend::answer, panel.get(), [this](const af::Answer& e) {
            events << QString::fromStdString("answer " + e.request + " " + e.verb);
        });
        QObject::connect(panel.get(), &af::AddFriend::asked, panel.get(), [this](const af::Asked& e) {
            asked.push_back(e);
            events << QString::fromStdString("asked " + e.answer.request.id);
        });
        QObject::connect(panel.get(), &af::AddFriend::failed, panel.get(), [this](const morvane::beta_invites::Failed& e) {
            events << "failed " + what(e.error);
        });
        QObject::connect(panel.get(), &af::AddFriend::take_seat, panel.get(),
                         [this](const QString& game) { events << "take " + game; });
        return panel;
    }

    // A find-player panel whose events are written down in `events`.
    std::unique_ptr<morvane::find_player::FindPlayer> find_player() {
        auto panel = std::make_unique<morvane::find_player::FindPlayer>(*client, &desk.context, timers);
        namespace fp = morvane::find_player;
        QObject::connect(panel.get(), &fp::FindPlayer::seated, panel.get(), [this](const fp::Seated& e) {
            seated.push_back(e);
            events << "seated " + QString::fromStdString(e.player.id);
        });
        QObject::connect(panel.get(), &fp::FindPlayer::failed, panel.get(), [this](const morvane::beta_invites::Failed& e) {
            events << "failed " + what(e.error);
        });
        return panel;
    }

    // The requests so far with this method and path.
    std::vector<morvane_testing::Request> sent(const QByteArray& method, const QString& path) const {
        std::vector<morvane_testing::Request> out;
        for (const auto& r : server.requests())
            if (r.method == method && r.path == path) out.push_back(r);
        return out;
    }
    std::vector<morvane_testing::Request> searches() const { return sent("GET", "/players/search"); }

    // Moves the clock past the search's rest.
    void rest(int ms = 300) { clock.advance(std::chrono::milliseconds(ms)); }
    // Lets queued answers and redraws land.
    static void turn(int ms = 30) { QTest::qWait(ms); }

    kit_fixture::Desk desk;
    morvane_testing::FakeServer server;
    morvane_kit::FakeClock clock;
    morvane_kit::FakeTimers timers{clock};
    std::unique_ptr<morvane_api::client::Client> client;
    QStringList events;
    std::vector<morvane::add_friend::Asked> asked;
    std::vector<morvane::find_player::Seated> seated;
};

}  // namespace player_search_host
