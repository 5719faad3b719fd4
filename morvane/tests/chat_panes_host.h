#pragma once

// A stand-in friends page for the chat pane tests: the loopback server, a signed-in
// client, the fake clock and timers, and the friend or group chat it opens.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "morvane-api/types/groups.h"
#include "morvane/chat_panes/friend_chat.h"
#include "morvane/chat_panes/group_chat.h"
#include "morvane/tests/chat_pane.h"

namespace chat_panes_host {

using chat_pane::json_reply;
using chat_pane::message_json;
using chat_pane::page_json;
using morvane_api::types::Group;
using morvane_api::types::GroupMember;

// A group whose members are given as (id, name); "me" is the signed-in player.
inline Group group(std::string name, std::vector<std::pair<std::string, std::string>> members,
                   std::string id = "g 1", std::string chat_id = "room g") {
    Group g;
    g.id = std::move(id);
    g.name = std::move(name);
    g.chat_id = std::move(chat_id);
    for (auto& [mid, mname] : members) g.members.push_back({mid, mname, ""});
    return g;
}

// The same group in the server's form.
inline QByteArray group_json(const Group& g) {
    QByteArray members;
    for (const auto& m : g.members) {
        if (!members.isEmpty()) members += ",";
        members += R"({"id":")" + QByteArray::fromStdString(m.id) + R"(","name":")" +
                   QByteArray::fromStdString(m.name) + "\"}";
    }
    return R"({"id":")" + QByteArray::fromStdString(g.id) + R"(","name":")" + QByteArray::fromStdString(g.name) +
           R"(","members":[)" + members + R"(],"chat_id":")" + QByteArray::fromStdString(g.chat_id) + "\"}";
}

struct Host {
    Host() {
        server.start();
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made).signed_in("token"));
    }

    std::unique_ptr<morvane::chat_panes::GroupChat> open_group(Group g, morvane::groups::Friends friends = {}) {
        auto chat = std::make_unique<morvane::chat_panes::GroupChat>(*client, "me", std::move(g), &desk.context,
                                                                     clock, timers);
        auto record = chat->group();
        chat->fetch();
        chat->set_group(std::move(record), std::move(friends));
        return chat;
    }

    std::unique_ptr<morvane::chat_panes::FriendChat> open_friend(bool closed = false, std::string room = "room f") {
        auto chat = std::make_unique<morvane::chat_panes::FriendChat>(*client, "me", "p2", "Ann", std::move(room),
                                                                      closed, &desk.context, clock, timers);
        chat->fetch();
        return chat;
    }

    // The requests so far with this method and path.
    std::vector<morvane_testing::Request> sent(const QByteArray& method, const QString& path) const {
        std::vector<morvane_testing::Request> out;
        for (const auto& r : server.requests())
            if (r.method == method && r.path == path) out.push_back(r);
        return out;
    }

    kit_fixture::Desk desk;
    morvane_testing::FakeServer server;
    morvane_kit::FakeClock clock;
    morvane_kit::FakeTimers timers{clock};
    std::unique_ptr<morvane_api::client::Client> client;
};

}  // namespace chat_panes_host
