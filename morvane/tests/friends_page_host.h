#pragma once

// A stand-in shell for the friends page tests: the loopback server, a signed-in
// client, the fake clock and timers, the circle, and the page slot with every shell
// operation written down as it is called.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "morvane-api/client/live/channel.h"
#include "morvane-api/client/live/live.h"
#include "morvane-kit/motion/wall_clock.h"
#include "morvane/friends/asked.h"
#include "morvane/friends/page_slot.h"
#include "morvane/texts/errors.h"
#include "morvane/tests/chat_panes_host.h"

namespace friends_host {

using chat_pane::json_reply;
using chat_pane::message_json;
using chat_pane::page_json;
using chat_panes_host::group;
using morvane::friends::Circle;
namespace types = morvane_api::types;

inline types::Friend server_friend(std::string id, std::string name, std::string chat_id, bool online = false) {
    types::Friend f;
    f.id = std::move(id);
    f.name = std::move(name);
    f.chat_id = std::move(chat_id);
    f.online = online;
    return f;
}

inline types::FormerFriend former(std::string id, std::string name, std::string chat_id, std::uint32_t unread = 0) {
    types::FormerFriend f;
    f.id = std::move(id);
    f.name = std::move(name);
    f.chat_id = std::move(chat_id);
    f.chat_unread = unread;
    return f;
}

inline types::BlockedPlayer blocked(std::string id, std::string name) {
    types::BlockedPlayer b;
    b.id = std::move(id);
    b.name = std::move(name);
    return b;
}

struct Shell {
    // The slot lets its page go with deleteLater; the page must be gone before the
    // context it reads, or its queued work runs in the next test against a dead one.
    ~Shell() {
        slot.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Shell() {
        server.start();
        // The page loads these as it is made; empty lists unless a test says otherwise.
        server.answer("GET", "/beta-invites", json_reply("[]"));
        server.answer("GET", "/invite-links", json_reply("[]"));
        // Its add-friend panel loads the players played with.
        server.answer("GET", "/players/shared", json_reply("[]"));
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made).signed_in("token"));
        auto [sender, receiver] = morvane_api::live::channel<morvane_api::live::Signal>();
        typist.emplace(std::move(sender));
        signals_ = std::make_unique<morvane_api::live::Receiver<morvane_api::live::Signal>>(std::move(receiver));
        slot = std::make_unique<morvane::friends::PageSlot>(side(), &desk.context, clock, timers, wall);
    }

    morvane::friends::ShellSide side() {
        auto say = [this](QString s) { calls << s; };
        morvane::friends::ShellSide s;
        s.failed = [say](const morvane_api::client::Error& e) {
            say("failed " + QString::fromStdString(morvane::errors::text(e)));
        };
        s.redraw = [this] {
            ++redraws;
            render();
        };
        s.load_circle = [say] { say("load_circle"); };
        s.show_profile = [say](std::string id) { say("show_profile " + QString::fromStdString(id)); };
        s.remove_friend = [say](std::string id) { say("remove_friend " + QString::fromStdString(id)); };
        s.start_with = [say](std::string id) { say("start_with " + QString::fromStdString(id)); };
        s.take_open = [say](std::string id) { say("take_open " + QString::fromStdString(id)); };
        s.block_player = [say](std::string id) { say("block_player " + QString::fromStdString(id)); };
        s.unblock_player = [say](std::string id) { say("unblock_player " + QString::fromStdString(id)); };
        s.start_with_group = [say](types::Group g) { say("start_with_group " + QString::fromStdString(g.id)); };
        s.info_toast = [say](const QString& text) { say("toast " + text); };
        // As the shell does: the circle holds the sent request at once, then a drawing.
        s.asked = [this, say](types::AskedFriend answer) {
            say("asked " + QString::fromStdString(answer.request.id));
            morvane::friends::asked(circle, std::move(answer));
            render();
        };
        return s;
    }

    // The friends as the shell's entries: presence "Online" for the online ones.
    std::vector<morvane::friends::Friend> entries() const {
        std::vector<morvane::friends::Friend> out;
        for (const auto& f : circle.friends) {
            morvane::friends::Friend e;
            e.id = f.id;
            e.name = f.name;
            e.chat_id = f.chat_id;
            e.unread = f.chat_unread;
            e.online = f.online;
            e.presence = f.online ? "Online" : "";
            out.push_back(std::move(e));
        }
        return out;
    }

    // The shell's drawing: the page is made or dropped, then drawn.
    void render() {
        auto* page = slot->reconcile(shown && signed_in, [this] {
            morvane::friends::Birth b{*client, "me", typist, std::exchange(focus_request, false),
                                      std::exchange(pending_chat, std::nullopt), std::exchange(pending_step, std::nullopt),
                                      referral};
            return b;
        });
        if (!page) return;
        slot->set_known(known, {});
        slot->render(entries(), circle, [this] { shown = false; });
    }

    // Shell::open_friend_chat.
    void open_friend_chat(std::string id) {
        if (!slot->open_friend_chat(id)) pending_chat = std::move(id);
        shown = true;
        render();
    }

    morvane::friends::Friends* page() const { return slot->page(); }

    // The requests so far with this method and path.
    std::vector<morvane_testing::Request> sent(const QByteArray& method, const QString& path) const {
        std::vector<morvane_testing::Request> out;
        for (const auto& r : server.requests())
            if (r.method == method && r.path == path) out.push_back(r);
        return out;
    }
    std::size_t count(const QByteArray& method, const QString& path) const { return sent(method, path).size(); }

    // Lets queued events run.
    static void settle(int turns = 5) {
        for (int i = 0; i < turns; ++i) QCoreApplication::processEvents();
    }

    kit_fixture::Desk desk;
    morvane_testing::FakeServer server;
    morvane_kit::FakeClock clock;
    morvane_kit::FakeTimers timers{clock};
    // 2026-03-01T12:00:00Z, moving with the fake clock.
    morvane_kit::FakeWallClock wall{clock, morvane_api::json::Timestamp{date::sys_seconds{std::chrono::seconds{1772366400}}, 0}};
    std::unique_ptr<morvane_api::client::Client> client;
    std::optional<morvane_api::live::Typist> typist;
    std::unique_ptr<morvane_api::live::Receiver<morvane_api::live::Signal>> signals_;

    Circle circle;
    // The game types' names the add-friend panel is given.
    morvane::add_friend::Names known;
    bool shown = true;
    bool signed_in = true;
    bool focus_request = false;
    bool referral = false;
    std::optional<std::string> pending_chat;
    std::optional<morvane::scene::FriendsAt> pending_step;
    QStringList calls;
    int redraws = 0;
    std::unique_ptr<morvane::friends::PageSlot> slot;
};

}  // namespace friends_host
