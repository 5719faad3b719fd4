#pragma once

// A stand-in shell for the operators' request cards: the loopback server, the signed-in
// operator's client, a wall clock that stands still, and the two views as the shell
// holds them: made for an operator, dropped on sign-out, made again for the next one.

#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include "morvane-kit/motion/wall_clock.h"
#include "morvane/admin/contact_requests.h"
#include "morvane/admin/invite_requests.h"
#include "testing/fake_server.h"

namespace request_cards_host {

using morvane_testing::Reply;

// 2027-01-01T00:00:00Z.
inline const morvane_api::json::Timestamp NOW{date::sys_seconds{std::chrono::seconds{1798761600}}, 0};

inline QByteArray invite_json(int number, const QByteArray& email, const QByteArray& rest = "") {
    return "{\"number\":" + QByteArray::number(number) + ",\"email\":\"" + email +
           "\",\"asked_at\":\"2026-12-31T23:57:00Z\"" + (rest.isEmpty() ? "" : "," + rest) + "}";
}

inline QByteArray contact_json(int number, const QByteArray& email, const QByteArray& rest = "") {
    return "{\"number\":" + QByteArray::number(number) + ",\"email\":\"" + email +
           "\",\"sent_at\":\"2026-12-31T21:00:00Z\"" + (rest.isEmpty() ? "" : "," + rest) + "}";
}

inline Reply list(const QList<QByteArray>& items, int delay_ms = 0) {
    QByteArray out = "[";
    for (const auto& i : items) out += (out.size() > 1 ? "," : "") + i;
    auto reply = morvane_testing::ok(out + "]");
    reply.delay_ms = delay_ms;
    return reply;
}

inline Reply refusal(const QByteArray& code = "boom", int status = 400) {
    return {status, {{"content-type", "application/json"}}, "{\"success\":false,\"code\":\"" + code + "\",\"error\":\"Refused here.\"}"};
}

struct Host {
    Host() {
        server.start();
        server.answer("GET", "/admin/invite-requests", list({}));
        server.answer("GET", "/admin/contact-requests", list({}));
    }

    morvane_api::client::Client client(const std::string& token) const {
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        return std::move(*made).signed_in(token);
    }

    // What the shell does when an operator signs in: both views, their refusals heard.
    void sign_in(const std::string& token) {
        invites = std::make_unique<morvane::invite_requests::InviteRequests>(client(token), clock);
        contacts = std::make_unique<morvane::contact_requests::ContactRequests>(client(token), clock);
        QObject::connect(invites.get(), &morvane::invite_requests::InviteRequests::refused, invites.get(),
                         [this](const morvane::admin::Failed& e) { refused << QString::fromStdString(std::string(e.error.code())); });
        QObject::connect(contacts.get(), &morvane::contact_requests::ContactRequests::refused, contacts.get(),
                         [this](const morvane::admin::Failed& e) { refused << QString::fromStdString(std::string(e.error.code())); });
    }
    // And what its forget_me does with them.
    void sign_out() {
        invites.reset();
        contacts.reset();
    }

    std::vector<morvane_testing::Request> sent(const QByteArray& method, const QString& path) const {
        std::vector<morvane_testing::Request> out;
        for (const auto& r : server.requests())
            if (r.method == method && r.path == path) out.push_back(r);
        return out;
    }

    morvane_testing::FakeServer server;
    morvane_kit::FakeWallClock clock{NOW};
    std::unique_ptr<morvane::invite_requests::InviteRequests> invites;
    std::unique_ptr<morvane::contact_requests::ContactRequests> contacts;
    QStringList refused;
};

}  // namespace request_cards_host
