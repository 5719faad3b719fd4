/*
 * Makes sign-in methods cards that talk to a fake server and take their time, browser opener and
 * activation callback from the test. A new Card offers one password method and no passkeys; a test
 * scripts other lists before it calls make, which loads at once unless told not to. What the card
 * did is then read from the opener, the activation count and the requests the server got. The Card
 * must outlive what make returns.
 */
#pragma once

// What the sign-in methods card's tests share: a fake server with scripted lists, a
// card over a signed-in client with a recording browser opener, a settable monotonic
// clock and UTC days, and the sign-in window's test browser and answers.

#include <QtTest>

#include <memory>

#include "morvane/sign_in/sign_in_methods.h"
#include "morvane/tests/sign_in_window_fixture.h"

namespace sign_in_methods_fixture {

using namespace sign_in_fixture;
namespace sim = morvane::sign_in_methods;
namespace wp = morvane::web_passkey;

inline constexpr const char* password_method = R"({"method":"password","added_at":"2026-03-03T10:00:00Z"})";
inline constexpr const char* google_method = R"({"method":"google","added_at":"2026-04-12T08:00:00Z"})";
inline constexpr const char* apple_method = R"({"method":"apple","added_at":"2026-05-20T08:00:00Z"})";
inline constexpr const char* laptop_passkey =
    R"({"id":"pk-1","made_on":"Firefox on Linux","created_at":"2026-06-01T09:00:00Z","last_used_at":"2026-07-15T09:00:00Z"})";

inline QByteArray list(std::initializer_list<const char*> entries) {
    QByteArray out = "[";
    // The size passes 1 once something follows the bracket, so the first entry gets no comma: no
    // entries give "[]", two give "[a,b]".
    for (const char* e : entries) out += (out.size() > 1 ? "," : "") + QByteArray(e);
    return out + "]";
}

struct Card {
    morvane_testing::FakeServer server;
    RecordingOpener opener;
    // Stands still until a test sets it. Cards read it anew at each call, so a change reaches
    // those already made.
    wp::Clock::time_point now{std::chrono::hours{1000}};
    int activations = 0;

    Card() {
        morvane_kit::text::set_language("en");
        server.start();
        lists({password_method}, {});
        server.answer("POST", "/players/me/passkeys/start", data(R"({"ceremony":"c-1","options":{"challenge":"x"}})"));
    }

    std::string base() const { return server.url("/").toString().chopped(1).toStdString(); }

    void lists(std::initializer_list<const char*> methods, std::initializer_list<const char*> passkeys) {
        server.answer("GET", "/players/me/sign-in-methods", data(list(methods)));
        server.answer("GET", "/players/me/passkeys", data(list(passkeys)));
    }

    morvane_api::client::Client client() const {
        auto made = morvane_api::client::Client::create(base());
        // Stops the whole test run, since no card can be made without a client.
        if (!made) qFatal("no client");
        return std::move(*made).signed_in("tok-card");
    }

    // A card as the settings page makes it: loaded at once.
    std::unique_ptr<sim::SignInMethods> make(bool offers_passkeys = false, bool load = true) {
        sim::SignInMethods::Setup setup;
        // The opener goes in by address and the callbacks below capture this, so the Card must
        // stay where it is while a card of its making lives.
        setup.opener = &opener;
        // Kept short so that a test waiting for the next poll isn't held up.
        setup.poll = std::chrono::milliseconds{20};
        setup.activate = [this] { ++activations; };
        setup.now = [this] { return now; };
        setup.zone = morvane::chat::Zone::utc();
        setup.offers_passkeys = offers_passkeys;
        auto card = std::make_unique<sim::SignInMethods>(client(), std::move(setup));
        // Leaving the load out lets a test see the card before its lists arrive, or start the load
        // itself.
        if (load) card->load();
        return card;
    }

    QStringList paths() const {
        QStringList out;
        // Gives lines such as "GET /players/me/passkeys", in the server's order. The path keeps
        // its percent escapes and leaves out the query.
        for (const auto& r : server.requests()) out << QString::fromLatin1(r.method) + " " + r.url.path(QUrl::FullyEncoded);
        return out;
    }
};

}  // namespace sign_in_methods_fixture
