/*
 * Runs a real ProfilePage against a fake server and keeps what it reports in plain fields. A test
 * sets the server's answers, for instance with answer_own(), then calls show() to make the page
 * and settle() to let the answers arrive. From then on the page's signals land in `events` and
 * `last_error`, and its callbacks in `toasts` and `backs`. The page holds a pointer to the host's
 * file chooser and callbacks that use the host, so the host must stay in place while a page
 * exists.
 */
#pragma once

// What the profile page's tests share: a fake server answering the four loads, a
// stand-in host that makes, keeps or replaces the page with its eight subscriptions
// and records what the page told it, a file chooser that answers what the test set,
// and the kit's test desk with its settings store in memory.

#include <QtTest>

#include <memory>
#include <optional>

#include "testing/fake_server.h"
#include "morvane-api/client/client.h"
#include "morvane-kit/base/view_model.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"
#include "morvane/profile/profile_page.h"
#include "morvane/texts/errors.h"

namespace profile_fixture {

namespace profile = morvane::profile;
using morvane_kit::FileChoice;
using morvane_kit::Subscription;
using morvane_testing::ok;
using Reply = morvane_testing::Reply;

inline Reply data(const QByteArray& json) { return ok(json); }
// The status is 200: the refusal is told by the body's success flag and code, not by HTTP. Code
// and message are pasted in as they are, so neither may contain a quote or a backslash.
inline Reply refusal(const QByteArray& code, const QByteArray& message) {
    return {200, {{"content-type", "application/json"}},
            R"({"success":false,"code":")" + code + R"(","error":")" + message + R"("})"};
}
inline Reply signed_out() { return refusal("signed_out", "Signed out"); }

inline constexpr const char* ANN_PROFILE =
    R"({"name":"Ann","player_code":"ANN-42","picture":"/pictures/ann.png","own":true})";
inline constexpr const char* BO_PROFILE =
    R"({"name":"Bo","player_code":"BO-7","picture":"/pictures/bo.png","picture_uploaded":true,"friend":true})";

// Answers the test sets in place of a desktop's file chooser.
class Files : public morvane_kit::FileSource {
public:
    FileChoice answer{FileChoice::Outcome::Cancelled, {}};
    QStringList titles;
    void choose_file(const QString& title, Answer done) override {
        titles << title;
        // The answer is copied now and delivered through the event loop, so choose_file() returns
        // before `done` runs. A test has to let events run to see the result, and changing
        // `answer` in between affects only the next choice.
        QMetaObject::invokeMethod(this, [done = std::move(done), a = answer] { done(a); }, Qt::QueuedConnection);
    }
};

// The shell's part: one page at a time, with its eight subscriptions.
struct Host {
    morvane_testing::FakeServer server;
    kit_fixture::Desk desk;
    Files files;
    QStringList events;
    QStringList toasts;
    int backs = 0;
    std::optional<morvane_api::client::Error> last_error;
    // Midnight UTC of a fixed day plus 12 hours, so that texts that depend on the time come out
    // the same on every run.
    morvane_api::json::Timestamp now = morvane_api::json::Timestamp::from_sys_time(
        date::sys_days(date::year(2026) / 6 / 1) + std::chrono::hours(12));
    morvane::chat::Zone zone = morvane::chat::Zone::utc();

    // Declared after the server, desk and files, so it is destroyed before them; the page keeps a
    // pointer to `files`.
    std::unique_ptr<profile::ProfilePage> page;
    std::array<Subscription, 8> subscriptions;
    // Tells a kept page from a replaced one: showing the same profile twice leaves it at 1, and
    // showing another then makes it 2.
    int made = 0;

    Host() {
        // Error texts are written into `events`, so the language is fixed before any page exists.
        morvane_kit::text::set_language("en");
        server.start();
        // The same id as `me` in around(), so desk and page agree on who is signed in.
        desk.edit().player = "me";
    }

    // The URL of "/" ends in a slash, which is cut off to leave the bare base that the client is
    // created with.
    std::string base() const { return server.url("/").toString().chopped(1).toStdString(); }
    morvane_api::client::Client client() const {
        auto made = morvane_api::client::Client::create(base());
        if (!made) qFatal("no client");
        return std::move(*made).signed_in("tok-profile");
    }

    // The own profile's four answers, all good.
    void answer_own(const char* profile = ANN_PROFILE) {
        server.answer("POST", "/players/profile", data(profile));
        server.answer("GET", "/players/name", data(R"({"name":"Ann"})"));
        server.answer("GET", "/players/picture", data(R"({"picture":"initial","offered":["gravatar"],"path":""})"));
        // The numbers agree with each other: 7 won, 4 lost and 1 drawn make 12 played, and 7 of 12
        // is 58 percent rounded.
        server.answer("GET", "/players/stats",
                      data(R"({"stats":[{"game_type":"chess","played":12,"won":7,"lost":4,"drawn":1,"win_rate":58}]})"));
    }

    // Static because show() uses it as a default argument, which cannot call a member that needs
    // an object.
    static profile::Surroundings around() {
        profile::Surroundings s;
        s.me = morvane_api::types::Player{.id = "me", .name = "Ann"};
        s.known = {{"chess", "Chess", nullptr, false}, {"klondike", "Klondike", nullptr, true}};
        return s;
    }

    // Keeps the page when the same profile is wanted, else makes a new one; none drops it.
    void show(std::optional<profile::Who> wanted, profile::Surroundings surroundings = around()) {
        if (!wanted) {
            subscriptions = {};
            page.reset();
            return;
        }
        // For an equal `who` the page, its subscriptions and `made` stay as they are, and only the
        // surroundings below are set again.
        if (!page || !(page->who() == *wanted)) {
            subscriptions = {};
            profile::ProfilePage::Setup setup;
            setup.files = &files;
            setup.inform = [this](const QString& text) { toasts << text; };
            setup.back = [this] { ++backs; };
            // Reads the host's field at each call, so a test can move the time while the page is
            // open.
            setup.now = [this] { return now; };
            setup.zone = zone;
            page = std::make_unique<profile::ProfilePage>(client(), *wanted, desk.context, std::move(setup));
            ++made;
            subscribe(*page);
        }
        // Runs for kept and new pages alike, and after subscribe(), so signals raised here are
        // recorded too.
        page->set_surroundings(std::move(surroundings));
    }

    // The page is also the context object of each connection, so Qt drops the connections when the
    // page is destroyed.
    void subscribe(profile::ProfilePage& p) {
        using P = profile::ProfilePage;
        subscriptions[0] = Subscription(QObject::connect(&p, &P::failed, &p, [this](const morvane_api::client::Error& e) {
            last_error = e;
            events << "failed " + QString::fromStdString(morvane::errors::text(e));
        }));
        subscriptions[1] = Subscription(
            QObject::connect(&p, &P::named, &p, [this](const QString& name) { events << "named " + name; }));
        subscriptions[2] = Subscription(QObject::connect(
            &p, &P::pictured, &p, [this](const QString& path, const std::optional<std::string>& id) {
                // A missing id is written as "own", giving "pictured /pictures/ann.png own";
                // otherwise the id stands in its place.
                events << "pictured " + path + (id ? " " + QString::fromStdString(*id) : QString(" own"));
            }));
        subscriptions[3] = Subscription(QObject::connect(&p, &P::preview, &p, [this] { events << "preview"; }));
        subscriptions[4] = Subscription(
            QObject::connect(&p, &P::unfriend, &p, [this](const QString& id) { events << "unfriend " + id; }));
        subscriptions[5] = Subscription(
            QObject::connect(&p, &P::block_player, &p, [this](const QString& id) { events << "block " + id; }));
        subscriptions[6] = Subscription(
            QObject::connect(&p, &P::unblock_player, &p, [this](const QString& id) { events << "unblock " + id; }));
        // Connected but not recorded, so `changed` signals never show up among the events a test
        // compares.
        subscriptions[7] = Subscription(QObject::connect(&p, &P::changed, &p, [] {}));
    }

    // Method and path joined by a space, as in "POST /players/profile", in the order the server
    // lists them.
    QStringList requests() const {
        QStringList out;
        for (const auto& r : server.requests()) out << QString::fromLatin1(r.method) + " " + r.path;
        return out;
    }

    // Until every request asked so far has its answer applied.
    void settle(int requests_expected) {
        // On failure QVERIFY marks the test as failed and returns from settle() only; the calling
        // test function carries on.
        QVERIFY(server.wait_for_requests(requests_expected));
        // A request that has reached the server is not yet an answer on the page, so the event
        // loop runs a little longer.
        QTest::qWait(60);
    }
};

}  // namespace profile_fixture
