#pragma once

// A stand-in chat pane for tests: one ChatRoom on a room path against the loopback
// server, with a fake clock and fake timers, until the friend and group panes exist.


#include <memory>
#include <string>

#include "morvane-api/client/client.h"
#include "morvane-api/client/live/channel.h"
#include "morvane-api/client/live/live.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/chats/chat_room.h"
#include "testing/fake_server.h"

namespace chat_pane {

inline morvane_testing::Reply json_reply(const QByteArray& data) {
    return {200, {{"content-type", "application/json"}}, R"({"success":true,"data":)" + data + "}"};
}

// A message in the server's form.
inline QByteArray message_json(std::uint64_t sequence, const char* player = "p2", const char* text = "hi",
                               const QByteArray& reactions = "[]") {
    return QByteArray(R"({"sequence":)") + QByteArray::number(qulonglong(sequence)) + R"(,"player_id":")" + player +
           R"(","text":")" + text + R"(","sent_at":"2026-03-03T10:00:00Z","reactions":)" + reactions + "}";
}

// A page of messages first..last (none when first > last).
inline QByteArray page_json(std::uint64_t first, std::uint64_t last, std::uint32_t unread = 0,
                            const char* player = "p2") {
    QByteArray list = "[";
    for (auto s = first; s <= last && first > 0; ++s) {
        if (s != first) list += ",";
        list += message_json(s, player);
    }
    list += "]";
    return R"({"messages":)" + list + R"(,"lines":[],"read_position":0,"unread":)" + QByteArray::number(unread) +
           R"(,"games":[]})";
}

// Owns the server, the clock and the one ChatRoom a pane would own.
struct Pane {
    explicit Pane(std::string room = "room 1", std::string me = "me") {
        server.start();
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made).signed_in("token"));
        auto [sender, receiver] = morvane_api::live::channel<morvane_api::live::Signal>();
        typist = std::make_unique<morvane_api::live::Typist>(std::move(sender));
        signals_ = std::make_unique<morvane_api::live::Receiver<morvane_api::live::Signal>>(std::move(receiver));
        chat = std::make_unique<morvane::chat::ChatRoom>(*client, morvane::chat::ChatPlace::room(std::move(room)),
                                                         std::move(me), &desk.context, clock, timers);
        chat->set_typist(typist.get());
    }

    // The typing signals sent so far.
    int typing_signals() {
        while (signals_->try_receive()) ++sent_;
        return sent_;
    }

    kit_fixture::Desk desk;
    morvane_testing::FakeServer server;
    morvane_kit::FakeClock clock;
    morvane_kit::FakeTimers timers{clock};
    std::unique_ptr<morvane_api::client::Client> client;
    std::unique_ptr<morvane_api::live::Typist> typist;
    std::unique_ptr<morvane::chat::ChatRoom> chat;

    std::unique_ptr<morvane_api::live::Receiver<morvane_api::live::Signal>> signals_;
    int sent_ = 0;
};

}  // namespace chat_pane
