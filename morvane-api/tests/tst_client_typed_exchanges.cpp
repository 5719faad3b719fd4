// The typed exchanges over the loopback server, one row per answer record: each is
// asked with its own method and path, and each must give a present record, no record
// for null data, Transport for data of the wrong form, and "not_found" for a plain
// 404. Then the instance for any JSON value.

#include <QtTest>

#include <functional>

#include "client_support.h"
#include "morvane-api/types/ai_usage_report.h"
#include "morvane-api/types/beta_invites.h"
#include "morvane-api/types/chat.h"
#include "morvane-api/types/chat_messages.h"
#include "morvane-api/types/clients_and_settings_in_use.h"
#include "morvane-api/types/daily_puzzles.h"
#include "morvane-api/types/deletion.h"
#include "morvane-api/types/email_activity.h"
#include "morvane-api/types/friend_and_invite_requests.h"
#include "morvane-api/types/friend_requests.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_activity.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/group_members.h"
#include "morvane-api/types/groups.h"
#include "morvane-api/types/health_activity.h"
#include "morvane-api/types/invite_links.h"
#include "morvane-api/types/invite_summary.h"
#include "morvane-api/types/invite_tree_records.h"
#include "morvane-api/types/keep_out.h"
#include "morvane-api/types/leader_boards.h"
#include "morvane-api/types/money_overview.h"
#include "morvane-api/types/open_games_page.h"
#include "morvane-api/types/own_player.h"
#include "morvane-api/types/passkeys.h"
#include "morvane-api/types/player_account.h"
#include "morvane-api/types/player_activity.h"
#include "morvane-api/types/profile.h"
#include "morvane-api/types/push_key.h"
#include "morvane-api/types/replay.h"
#include "morvane-api/types/reports.h"
#include "morvane-api/types/settings_document.h"
#include "morvane-api/types/sign_in.h"
#include "morvane-api/types/social_activity.h"
#include "morvane-api/types/strangers_activity.h"

using namespace morvane_api;
using namespace client_support;
using client::Call;
using client::Client;
using morvane_testing::FakeServer;
using morvane_testing::Reply;

namespace {

// "present", "absent" or the error as `outcome` shows it.
using Ask = std::function<Call<QString>(const Client&)>;

// Builds the question for one record type. The returned function keeps its own copies of method
// and path and takes the address from the client at call time, so it works with whatever port the
// current server got. Turning the result into text lets rows of different record types share the
// one type Ask.
template <class T>
Ask typed(QByteArray method, std::string path) {
    return [method, path](const Client& c) {
        http::RequestBuilder b(method.toStdString(), c.base() + path);
        return c.send<T>(std::move(b)).map([](client::Result<std::optional<T>> r) -> QString {
            // Two layers to open in this order: the result holds either an error or an optional,
            // and the optional is empty when the answer carried no data. Asking for has_value() on
            // an error would be invalid.
            if (!r) return outcome(r);
            return r->has_value() ? QStringLiteral("present") : QStringLiteral("absent");
        });
    };
}

// One line of the table. The record type itself appears only inside `ask`, so the test can treat
// the rows alike.
struct Row {
    const char* name;
    // Used twice: to set the server's answer, and to check the method of the requests that reached
    // it.
    QByteArray method;
    // Stands without the query, while the path inside `ask` may have one. OpenPage is routed on
    // "/open-games/search" but asks for "/open-games/search?game_type=x".
    QString route;      // decoded path the server routes on
    QByteArray sample;  // a "data" that is a valid record
    Ask ask;
};

// Method and path stand twice in a row, once for the server and once for the client, and have to
// agree apart from a query; otherwise the request misses the prepared answer. A sample of "{}"
// means that the record accepts an object with no fields, while the others carry fields to make a
// valid record. To cover another record, add a row here; records_data picks it up by itself.
std::vector<Row> rows() {
    return {
        {"AIUsage", "GET", "/admin/ai-opponent/usage", "{}", typed<types::AIUsage>("GET", "/admin/ai-opponent/usage")},
        {"AnsweredInviteRequest", "POST", "/admin/invite-requests/invite", R"({"number":1})",
         typed<types::AnsweredInviteRequest>("POST", "/admin/invite-requests/invite")},
        {"Board", "POST", "/high-score-board", R"({"game_type":"chess","minimum_games":1})", typed<types::Board>("POST", "/high-score-board")},
        {"ChatPage", "GET", "/games/g/chat", "{}", typed<types::ChatPage>("GET", "/games/g/chat")},
        {"ChatReactions", "PUT", "/games/g/chat/1/reactions/x", "{}",
         typed<types::ChatReactions>("PUT", "/games/g/chat/1/reactions/x")},
        {"ChatRead", "POST", "/games/g/chat/read", "{}", typed<types::ChatRead>("POST", "/games/g/chat/read")},
        {"ChatSent", "POST", "/games/g/chat",
         R"({"message":{"sequence":1,"player_id":"p","text":"t","sent_at":"2026-01-01T00:00:00Z"}})",
         typed<types::ChatSent>("POST", "/games/g/chat")},
        {"Daily", "GET", "/game-types/chess/daily", R"({"game_type":"chess","day":"2026-12-30"})", typed<types::Daily>("GET", "/game-types/chess/daily")},
        {"Deleted", "POST", "/games/delete", "{}", typed<types::Deleted>("POST", "/games/delete")},
        {"FriendRequests", "GET", "/friend-requests", "{}", typed<types::FriendRequests>("GET", "/friend-requests")},
        {"Game", "POST", "/games", R"({"id":"g","game_type":"chess"})", typed<types::Game>("POST", "/games")},
        {"GameState", "POST", "/games/state", R"({"game_id":"g","game_type":"chess","state":{}})",
         typed<types::GameState>("POST", "/games/state")},
        {"GivenBetaInvite", "POST", "/beta-invites", R"({"id":"b","email":"a@b","state":"waiting","email_daily_limit":true})",
         typed<types::GivenBetaInvite>("POST", "/beta-invites")},
        {"Group", "POST", "/groups", R"({"id":"g"})", typed<types::Group>("POST", "/groups")},
        {"KeptOut", "POST", "/admin/keep-outs", R"({"since":"2026-01-01T00:00:00Z"})", typed<types::KeptOut>("POST", "/admin/keep-outs")},
        {"LinkStart", "POST", "/players/me/sign-in-methods/google/start", R"({"url":"https://x.example/"})",
         typed<types::LinkStart>("POST", "/players/me/sign-in-methods/google/start")},
        {"MostUsedReactions", "GET", "/players/me/reactions", R"({"most_used":[]})",
         typed<types::MostUsedReactions>("GET", "/players/me/reactions")},
        {"OpenPage", "GET", "/open-games/search", "{}", typed<types::OpenPage>("GET", "/open-games/search?game_type=x")},
        {"OwnPlayer", "GET", "/players/me", R"({"id":"me","name":"Ann"})", typed<types::OwnPlayer>("GET", "/players/me")},
        {"OwnStats", "GET", "/players/stats", "{}", typed<types::OwnStats>("GET", "/players/stats")},
        {"Passkey", "POST", "/players/me/passkeys", R"({"id":"k","created_at":"2026-01-01T00:00:00Z","last_used_at":"2026-01-01T00:00:00Z"})", typed<types::Passkey>("POST", "/players/me/passkeys")},
        {"PlayerPicture", "GET", "/players/picture", "{}", typed<types::PlayerPicture>("GET", "/players/picture")},
        {"Profile", "POST", "/players/profile", R"({"name":"Ann"})", typed<types::Profile>("POST", "/players/profile")},
        {"PushKey", "GET", "/push/key", R"({"key":"k"})", typed<types::PushKey>("GET", "/push/key")},
        {"Replay", "GET", "/games/g/replay", "{}", typed<types::Replay>("GET", "/games/g/replay")},
        {"ReportedInGame", "GET", "/games/g/reports", R"({"reported":["p2"]})", typed<types::ReportedInGame>("GET", "/games/g/reports")},
        {"Settings", "PATCH", "/settings", "{}", typed<types::Settings>("PATCH", "/settings")},
        {"SignedIn", "POST", "/sign-in/redeem", R"({"player_id":"p","token":"t"})",
         typed<types::SignedIn>("POST", "/sign-in/redeem")},
        {"Stored", "GET", "/players/me/stored", R"({"items":[]})", typed<types::Stored>("GET", "/players/me/stored")},
        {"InvitePlace", "GET", "/admin/invites", "{}", typed<invites::InvitePlace>("GET", "/admin/invites")},
        {"InviteSummary", "GET", "/admin/invites/summary", "{}",
         typed<invites::InviteSummary>("GET", "/admin/invites/summary?top=3")},
        {"ClientsInUse", "GET", "/admin/clients/in-use", "{}", typed<types::ClientsInUse>("GET", "/admin/clients/in-use")},
        {"EmailActivity", "GET", "/admin/email", "{}", typed<activity::EmailActivity>("GET", "/admin/email")},
        {"GameActivity", "GET", "/admin/games/activity", "{}",
         typed<activity::GameActivity>("GET", "/admin/games/activity")},
        {"HealthActivity", "GET", "/admin/health", "{}", typed<activity::HealthActivity>("GET", "/admin/health")},
        {"Money", "GET", "/admin/money", "{}", typed<activity::Money>("GET", "/admin/money")},
        {"PlayerActivity", "GET", "/admin/players/activity", "{}",
         typed<activity::PlayerActivity>("GET", "/admin/players/activity")},
        {"SettingsInUse", "GET", "/admin/settings/in-use", "{}",
         typed<types::SettingsInUse>("GET", "/admin/settings/in-use")},
        {"SocialActivity", "GET", "/admin/social/activity", "{}",
         typed<activity::SocialActivity>("GET", "/admin/social/activity")},
        {"StrangersActivity", "GET", "/admin/strangers/activity", "{}",
         typed<activity::StrangersActivity>("GET", "/admin/strangers/activity")},
    };
}

}  // namespace

// The server is new for each test and each data row, and the tests set its answers before asking.
// records() sends every row of the table through the same seven answers, json_value() checks what
// arrives when any JSON is allowed, and the last test follows one refusal code into the client's
// counters.
class ClientTypedExchangesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServer> server_;

private slots:
    // Runs before every data row, not once per class. The count of requests in records() depends
    // on starting from an empty list.
    void init() {
        server_ = std::make_unique<FakeServer>();
        QVERIFY(server_->start());
    }

    // Only the index travels through the data table, so Row, with its std::function, need not be
    // made known to Qt's type system.
    void records_data() {
        QTest::addColumn<int>("row");
        const auto all = rows();
        // The cast matters: the value streamed in must have exactly the column's type, int, and
        // not std::size_t.
        for (std::size_t i = 0; i < all.size(); ++i) QTest::newRow(all[i].name) << static_cast<int>(i);
    }
    void records() {
        QFETCH(int, row);
        // A copy, because the vector returned by rows() is gone at the end of this line.
        const Row r = rows()[static_cast<std::size_t>(row)];
        const Client c = client_for(*server_);
        // Sets a new answer for the same route, asks once and waits. The calls below therefore
        // have to run one after another.
        const auto ask = [&](Reply reply) {
            server_->answer(r.method, r.route, std::move(reply));
            auto got = await(r.ask(c));
            return got ? *got : QStringLiteral("no result");
        };
        QCOMPARE(ask(ok(r.sample)), "present");
        QCOMPARE(ask(ok("null")), "absent");
        // A "data" that is missing counts the same as one that is null.
        QCOMPARE(ask(json_reply(200, R"({"success":true})")), "absent");
        // A JSON string cannot be read as any of these records. Only the start of the message is
        // compared, since what follows it is not the same for every row.
        QVERIFY(ask(ok(R"("text")")).startsWith("Transport: could not reach the server: error decoding response body"));
        // Data of the wrong form spoils the whole answer, refusal or not.
        QVERIFY(ask(json_reply(400, R"({"success":false,"code":"x","data":"text"})"))
                    .startsWith("Transport: could not reach the server: error decoding response body"));
        // A well-formed refusal keeps the server's own code and message.
        QCOMPARE(ask(refusal("nope", "No")), "Server(nope): No");
        // This body is a web page and not an envelope, so it has no code to read. The client
        // supplies "not_found" and the message itself, and the page's text does not show.
        QCOMPARE(ask(Reply{404, {{"Content-Type", "text/html"}}, "<p>gone</p>"}), "Server(not_found): Not found.");
        // One request for each of the seven calls above: no error, not even an undecodable answer,
        // leads to a second attempt. Adding a call to ask() changes this number.
        QCOMPARE(server_->requests().size(), 7);
        for (const auto& sent : server_->requests()) QCOMPARE(sent.method, r.method);
    }

    // `body` is the whole envelope, not just its data, so that the rows can leave "data" out or
    // refuse.
    void json_value_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // With any JSON allowed, a value that is false or empty is still a value. This row and the
        // two below keep presence from being decided by truth or size.
        QTest::newRow("false") << QByteArray(R"({"success":true,"data":false})") << "present false";
        QTest::newRow("empty object") << QByteArray(R"({"success":true,"data":{}})") << "present {}";
        QTest::newRow("empty array") << QByteArray(R"({"success":true,"data":[]})") << "present []";
        QTest::newRow("text") << QByteArray(R"({"success":true,"data":"x"})") << R"(present "x")";
        // Neither the order of the fields nor the form of a number may change: "b" stays ahead of
        // "a", and 2.0 does not become 2.
        QTest::newRow("number form kept") << QByteArray(R"({"success":true,"data":{"b":2.0,"a":1}})")
                                          << R"(present {"b":2.0,"a":1})";
        QTest::newRow("null") << QByteArray(R"({"success":true,"data":null})") << "absent";
        QTest::newRow("missing") << QByteArray(R"({"success":true})") << "absent";
        // The refusal wins although the answer has data, an empty object that would be present on
        // success.
        QTest::newRow("refused") << QByteArray(R"({"success":false,"code":"blocked","error":"No","data":{}})")
                                 << "Server(blocked): No";
    }
    void json_value() {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        server_->answer("POST", "/blocks", json_reply(200, body));
        const Client c = client_for(*server_);
        // Sent by POST with the type for an empty body, unlike the rows above, which build their
        // requests without one.
        auto r = await(c.send<json::Json>(http::RequestBuilder::post(c.base() + "/blocks").json(types::NoBody{})));
        QVERIFY(r);
        QString got;
        // The error has to be ruled out first, then the empty optional. Only then may ***r be
        // read, whose stars open the wait, the result and the optional in turn.
        if (!*r) got = outcome(*r);
        else if (!**r) got = "absent";
        else got = "present " + QString::fromStdString(json::to_json(***r).value());
        QCOMPARE(got, expected);
    }

    // The code concerns one game type and not the whole app: it raises the count of update
    // refusals by one and leaves app_outdated() false.
    void a_game_type_refusal_to_the_daily_counts() {
        server_->answer("GET", "/game-types/chess/daily", refusal("game_type_update_required", "Update"));
        const Client c = client_for(*server_);
        // Taken before the request, so that the refusal falls after the start of the watch.
        auto rx = c.update_refusals();
        // Checks only that the call ended. What the refusal did is read from the counter.
        QVERIFY(await(c.daily("chess")));
        // Retries for a while, so the test does not depend on the count being raised before the
        // result is handed over.
        QTRY_COMPARE(rx.value(), 1u);
        QVERIFY(!c.app_outdated());
    }
};

QTEST_GUILESS_MAIN(ClientTypedExchangesTest)
#include "tst_client_typed_exchanges.moc"
