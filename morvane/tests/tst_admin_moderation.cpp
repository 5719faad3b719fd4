/*
 * Checks the moderation cards of the admin page: reported pictures, filed reports and the
 * decisions of the computer opponent. Most tests run a real Admin on a fake server. They take the
 * request count, act, and then compare the exact requests that followed, the busy flags and the
 * lists the page holds. Actions and lists belong together, as an action stays busy until the list
 * it concerns has been asked for again. The row tests skip the server and call the row-building
 * functions directly with hand-made reports, pictures and decisions.
 */
#include <QtTest>

#include <QBuffer>
#include <QImage>

#include <memory>

#include "morvane-api/client/client.h"
#include "morvane-api/json/timestamp.h"
#include "morvane-kit/text/text.h"
#include "morvane/admin/admin.h"
#include "morvane/admin/moderation.h"
#include "testing/fake_server.h"

using namespace morvane::admin;
using morvane_api::client::Error;
using morvane_testing::Reply;
using morvane_testing::ok;
using morvane_testing::no_data;
namespace types = morvane_api::types;

namespace {

// The status is 200 and the failure is told in the body. The code is repeated in the error text,
// so a test can tell that the page shows the server's own words: "forbidden" gives "Refused:
// forbidden".
Reply refusal(const QByteArray& code) {
    return {200, {{"content-type", "application/json"}},
            "{\"success\":false,\"code\":\"" + code + "\",\"error\":\"Refused: " + code + "\"}"};
}
// Holds a reply back so that the state between request and answer can be looked at.
Reply later(Reply reply, int ms) {
    reply.delay_ms = ms;
    return reply;
}

// A four by four image of one colour. PNG loses nothing, so a single pixel later tells which
// answer an image came from.
QByteArray png_bytes(QColor colour) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}
Reply png(QColor colour) { return {200, {{"content-type", "image/png"}}, png_bytes(colour)}; }

// The loads the moderation cards don't need. They get an answer without data, so that they finish
// without a failure that would upset the counts in heard.
const QStringList OTHER_LOADS = {
    "/admin/ai-opponent/usage", "/admin/clients/in-use", "/admin/email",     "/admin/games/activity",
    "/admin/health",            "/admin/invites",        "/admin/invites/summary", "/admin/money",
    "/admin/players/activity",  "/admin/settings/in-use", "/admin/social/activity", "/admin/strangers/activity",
    "/admin/subscriptions",
};

// Keeps the path and the query in encoded form and leaves out the address of the fake server,
// which the expected strings can't know.
QString target(const morvane_testing::Request& r) {
    return QString::fromUtf8(r.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
}

// Listens for failures through a queued connection. An error is in heard only after the event loop
// has run, so tests poll for it or wait a little before they check that nothing came.
struct Shell : QObject {
    std::vector<Error> heard;
    explicit Shell(Admin& page) {
        connect(&page, &Admin::failed, this, [this](const Failed& f) { heard.push_back(f.error); }, Qt::QueuedConnection);
    }
};

// The picture path is empty on purpose: there is no image to download, so the request lists
// compared in the action tests hold the action and the reload and nothing else.
const QByteArray PICTURE = R"({"name":"Ann","player_code":"K7Q2-M9XD","picture":"","reports":3,"first_reported_at":"2026-12-01T10:00:00Z"})";
const QByteArray REPORT = R"({"id":"r1","game_id":"g1","game_type":"chess","reason":"never_moves","at":"2027-03-05T10:00:00Z",
    "reporter":{"name":"Bo","player_code":"B0B0-1111"},"reported":{"name":"Cy","player_code":"C3C3-2222"}})";

// One case per entry: a normal path, the same path without its slash, a path with nothing but a
// slash and blanks, an image of the wrong type, one that is too big, and two players sharing one
// path.
const QByteArray SEVEN_PICTURES = R"([
            {"name":"A","player_code":"A1","picture":"/p/a.png","reports":1,"first_reported_at":"2026-12-01T10:00:00Z"},
            {"name":"B","player_code":"B2","picture":"p/a.png","reports":1,"first_reported_at":"2026-12-01T10:00:00Z"},
            {"name":"C","player_code":"C3","picture":" / ","reports":1,"first_reported_at":"2026-12-01T10:00:00Z"},
            {"name":"D","player_code":"D4","picture":"/p/jpeg.png","reports":1,"first_reported_at":"2026-12-01T10:00:00Z"},
            {"name":"E","player_code":"E5","picture":"/p/big.png","reports":1,"first_reported_at":"2026-12-01T10:00:00Z"},
            {"name":"F","player_code":"F6","picture":"/p/b.png","reports":1,"first_reported_at":"2026-12-01T10:00:00Z"},
            {"name":"G","player_code":"G7","picture":"/p/b.png","reports":1,"first_reported_at":"2026-12-01T10:00:00Z"}])";

// The two differ in what is optional: the first has a character, a choice made of several fields
// and no reason; the second has a plain text choice and a reason.
const QByteArray TWO_DECISIONS = R"([
            {"game_id":"g1","game_type":"chess","sequence":1,"character":"bramble","chosen":{"type":"move","to":"e5"},"created_at":"2026-12-24T18:05:00Z"},
            {"game_id":"g2","game_type":"go","sequence":2,"chosen":"d4","reason":"Takes the corner.","created_at":"2026-12-24T18:06:00Z"}])";

// A page whose moderation lists answer as set; every other load answers without data.
struct Page {
    // Destroyed from the bottom up: the shell and the admin are gone before the client and the
    // server.
    morvane_testing::FakeServer server;
    std::unique_ptr<morvane_api::client::Client> client;
    std::unique_ptr<Admin> admin;
    std::unique_ptr<Shell> shell;

    Page() {
        server.start();
        // The request paths bring their own leading slash, so the one at the end of the address is
        // cut.
        auto made = morvane_api::client::Client::create(server.url("/").toString().chopped(1).toStdString());
        client = std::make_unique<morvane_api::client::Client>(std::move(*made).signed_in("token"));
        for (const QString& load : OTHER_LOADS) server.answer("GET", load, no_data());
        server.answer("GET", "/admin/stats", ok(R"({"period":"30d"})"));
        server.answer("GET", "/admin/ai-opponent/decisions", no_data());
        server.answer("GET", "/admin/pictures/reported", ok("[" + PICTURE + "]"));
        server.answer("GET", "/admin/reports", ok("[" + REPORT + "]"));
    }
    // Returns at once, with the first loads still under way, so a test can watch them arrive.
    // Tests that need them finished call settle(). Answers for the first loads must be set before
    // this call.
    Admin& open() {
        admin = std::make_unique<Admin>(*client, std::nullopt);
        shell = std::make_unique<Shell>(*admin);
        return *admin;
    }
    // Waits for both moderation lists, the decisions and the stats. A test whose first list load
    // is refused can't use it, since that list stays unset and the wait would run out.
    void settle() {
        QTRY_VERIFY(admin->pictures() && admin->reports() && admin->decisions() && admin->stats());
        QTest::qWait(30);
    }
    // Give it the number of requests before an action; the result holds the later ones in the
    // order of arrival, so an extra request shows up as well as a missing one.
    QStringList asked_since(int first) const {
        QStringList out;
        for (int i = first; i < server.requests().size(); ++i) out << target(server.requests()[i]);
        return out;
    }
    // Compares the path alone, without a query, and counts from the start of the server, first
    // loads included.
    int count(const QString& path) const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.path == path ? 1 : 0;
        return n;
    }
};

// The time is late in the UTC day on purpose: a date worked out in a zone ahead of UTC would
// already read 6 March.
types::FiledReport report(std::uint32_t earlier = 0) {
    types::FiledReport r;
    r.game_type = "chess";
    r.reason = "never_moves";
    r.at = *morvane_api::json::parse_timestamp("2027-03-05T23:30:00Z");
    r.reporter = {"Bo", "B0B0-1111"};
    r.reported = {"Cy", "C3C3-2222"};
    r.earlier = earlier;
    return r;
}

// Decisions that differ in game type and sequence; the sequence lets a test check that the order
// is kept.
types::AIOpponentDecision decision(std::string type, std::uint32_t sequence) {
    types::AIOpponentDecision d;
    d.game_type = std::move(type);
    d.sequence = sequence;
    d.chosen = "e5";
    d.created_at = *morvane_api::json::parse_timestamp("2026-12-24T18:05:00Z");
    return d;
}

// The key is what a report or decision carries as its game type, the name is what the page shows
// for it.
Known chess() {
    Known k;
    k.key = "chess";
    k.name = "Chess";
    return k;
}

}  // namespace

class AdminModerationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        morvane_kit::text::set_language("en");
        // The failures are delivered queued, and Qt has to know the type to copy it into the
        // event.
        qRegisterMetaType<Failed>();
    }

    // ---- actions

    // Each action sends its request once, holds its busy flag until the list it
    // concerns comes again, and ignores a second click meanwhile.
    void actions_send_once_and_reload_data() {
        // The action is a short word read by the test: "keep" and "remove" judge a picture, "lift"
        // ends a keep-out, and a number is the length of a keep-out in days, with 0 meaning for
        // good. The bodies are compared byte for byte, so the order of their fields counts too.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reload");
        QTest::newRow("keep") << "keep" << "/admin/pictures/reported/keep" << QByteArray(R"({"player_code":"K7Q2-M9XD"})")
                              << "/admin/pictures/reported";
        QTest::newRow("remove") << "remove" << "/admin/players/picture/remove"
                                << QByteArray(R"({"player_code":"K7Q2-M9XD"})") << "/admin/pictures/reported";
        QTest::newRow("7 days") << "7" << "/admin/keep-outs" << QByteArray(R"({"player_code":"K7Q2-M9XD","days":7})")
                                << "/admin/reports";
        QTest::newRow("30 days") << "30" << "/admin/keep-outs" << QByteArray(R"({"player_code":"K7Q2-M9XD","days":30})")
                                 << "/admin/reports";
        QTest::newRow("for good") << "0" << "/admin/keep-outs" << QByteArray(R"({"player_code":"K7Q2-M9XD","days":0})")
                                  << "/admin/reports";
        QTest::newRow("let in") << "lift" << "/admin/keep-outs/lift" << QByteArray(R"({"player_code":"K7Q2-M9XD"})")
                                << "/admin/reports";
    }
    void actions_send_once_and_reload() {
        QFETCH(QString, action);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, reload);
        Page p;
        // Answered without data: done all the same.
        p.server.answer("POST", path, later(no_data(), 100));
        Admin& admin = p.open();
        p.settle();
        // Picture actions and keep-outs each have a busy flag of their own, and the two are
        // checked against each other.
        const bool judging = action == "keep" || action == "remove";
        // Calls the page the way the buttons do. For keepOut, -1 stands for letting the player in
        // again, as 0 is already taken by "for good".
        auto act = [&] {
            if (action == "keep") admin.judgePicture("K7Q2-M9XD", true);
            else if (action == "remove") admin.judgePicture("K7Q2-M9XD", false);
            else if (action == "lift") admin.keepOut("K7Q2-M9XD", -1);
            else admin.keepOut("K7Q2-M9XD", action.toInt());
        };
        const int before = p.server.requests().size();
        // Changed after settle(), so the list holds one entry before the action and none after the
        // reload. The 100 ms delay leaves time to see the page busy while the reload is running.
        p.server.answer("GET", reload, later(ok("[]"), 100));
        act();
        // Checked without letting events run, so the flag has to be set inside the call itself. A
        // flag set later would let a quick second click through.
        QCOMPARE(judging ? admin.judging() : admin.keeping_out(), true);
        QCOMPARE(judging ? admin.keeping_out() : admin.judging(), false);
        act();  // a second click while the first runs
        QVERIFY(p.server.wait_for_requests(before + 1));
        // A copy, since the server goes on recording requests while the test reads this one.
        const auto sent = p.server.requests()[before];
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.body, body);
        // Still busy until the reload answers.
        QVERIFY(p.server.wait_for_requests(before + 2));
        // The action is answered by now, as the reload follows it, but the list is still on its
        // way. Freeing the buttons here would allow a second action on an outdated row.
        QCOMPARE(judging ? admin.judging() : admin.keeping_out(), true);
        QTRY_VERIFY(!admin.judging() && !admin.keeping_out());
        // Exactly two requests, though act() ran twice: the second click sent nothing.
        QCOMPARE(p.asked_since(before), (QStringList{path, reload}));
        QVERIFY(judging ? admin.pictures()->empty() : admin.reports()->empty());
        QVERIFY(p.shell->heard.empty());
    }

    // A refused action tells the shell and still reloads, which frees its buttons.
    void refused_actions_still_reload_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reload");
        QTest::newRow("remove") << "remove" << "/admin/players/picture/remove" << "/admin/pictures/reported";
        QTest::newRow("keep out") << "7" << "/admin/keep-outs" << "/admin/reports";
        QTest::newRow("let in") << "lift" << "/admin/keep-outs/lift" << "/admin/reports";
    }
    void refused_actions_still_reload() {
        QFETCH(QString, action);
        QFETCH(QString, path);
        QFETCH(QString, reload);
        Page p;
        // The list answers stay as Page set them, so the action is the one request that fails.
        p.server.answer("POST", path, refusal("not_found"));
        Admin& admin = p.open();
        p.settle();
        const int before = p.server.requests().size();
        // These are the typed forms of the calls: no value lifts the keep-out, a number sets its
        // days.
        if (action == "remove") admin.judge("K7Q2-M9XD", false);
        else if (action == "lift") admin.keep_out("K7Q2-M9XD", std::nullopt);
        else admin.keep_out("K7Q2-M9XD", 7);
        QTRY_COMPARE(p.shell->heard.size(), std::size_t(1));
        // A refusal told in the body counts as an error from the server, even though the HTTP
        // status was 200.
        QVERIFY(p.shell->heard[0].is<Error::Server>());
        QTRY_VERIFY(!admin.judging() && !admin.keeping_out());
        QCOMPARE(p.asked_since(before), (QStringList{path, reload}));
        // The reloaded list stands.
        QCOMPARE(admin.pictures()->size(), std::size_t(1));
        QCOMPARE(admin.reports()->size(), std::size_t(1));
    }

    // The finder's player is replaced only by an answer naming the same player.
    void removal_answers_data() {
        // In the first row the answer spells the code "k7q2 m9xd" where the finder holds
        // K7Q2-M9XD; these count as the same player. An empty answer stands for a reply without
        // data.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("finder");
        QTest::addColumn<bool>("replaced");
        const QByteArray same = R"({"name":"Ann","player_code":"k7q2 m9xd","picture_uploaded":false})";
        QTest::newRow("same player up to case and dash") << same << true << true;
        QTest::newRow("another player") << QByteArray(R"({"name":"Bo","player_code":"B0B0-1111","picture_uploaded":false})")
                                        << true << false;
        QTest::newRow("no data") << QByteArray() << true << false;
        QTest::newRow("nobody in the finder") << same << false << false;
    }
    void removal_answers() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, finder);
        QFETCH(bool, replaced);
        Page p;
        p.server.answer("GET", "/admin/players/find",
                        ok(R"({"name":"Ann","player_code":"K7Q2-M9XD","created_at":"2026-03-05T10:00:00Z","picture_uploaded":true})"));
        p.server.answer("POST", "/admin/players/picture/remove", answer.isEmpty() ? no_data() : ok(answer));
        Admin& admin = p.open();
        p.settle();
        // The finder is filled before the removal. In the row without it, the answer must not put
        // a player there either.
        if (finder) {
            admin.setFinderText("K7Q2-M9XD");
            admin.find();
            QTRY_VERIFY(admin.found());
        }
        const int before = p.server.requests().size();
        admin.judge("K7Q2-M9XD", false);
        QTRY_VERIFY(!admin.judging());
        QCOMPARE(p.asked_since(before), (QStringList{"/admin/players/picture/remove", "/admin/pictures/reported"}));
        // The finder neither fills nor empties through a removal; at most its player is replaced.
        QCOMPARE(admin.found().has_value(), finder);
        // Found with picture_uploaded true, while the removal answers say false. So false means
        // the answer was taken over, and true means the earlier player was left in place, as when
        // the answer names someone else.
        if (finder) QCOMPARE(admin.found()->picture_uploaded, !replaced);
        QTest::qWait(20);
        QVERIFY(p.shell->heard.empty());
    }

    // ---- the reported pictures and their images

    void pictures_come_with_their_images() {
        Page p;
        // One after another, keyed by the path as received; what is no PNG of an
        // uploadable size has no image, and nothing is said of it.
        p.server.answer("GET", "/admin/pictures/reported", ok(SEVEN_PICTURES));
        // The two single answers are used up in turn: red goes to the first entry, 150 ms late,
        // and green to the second, whose path lacks the slash but leads to the same address. The
        // colours later show which download was filed under which key.
        p.server.answer_once("GET", "/p/a.png", later(png(Qt::red), 150));
        p.server.answer_once("GET", "/p/a.png", png(Qt::green));
        p.server.answer("GET", "/p/jpeg.png", {200, {{"content-type", "image/jpeg"}}, QByteArray("\xFF\xD8\xFF\xE0", 4)});
        // A real PNG with PICTURE_LIMIT bytes added behind it, so the body is over the limit
        // whatever the image itself takes. It is turned down for its size, not for its content.
        p.server.answer("GET", "/p/big.png", {200, {{"content-type", "image/png"}},
                                              png_bytes(Qt::blue) + QByteArray(int(PICTURE_LIMIT), '\0')});
        // Two entries share this path and each downloads it: blue first, then yellow.
        p.server.answer_once("GET", "/p/b.png", png(Qt::blue));
        p.server.answer_once("GET", "/p/b.png", png(Qt::yellow));
        Admin& admin = p.open();
        QTRY_COMPARE(p.count("/p/a.png"), 1);
        // The next download waits for the one before; the list waits for them all.
        QTest::qWait(80);
        // 80 ms have passed and the red image takes 150, so a second request here would mean the
        // downloads overlap.
        QCOMPARE(p.count("/p/a.png"), 1);
        QVERIFY(!admin.pictures());
        p.settle();
        // Entries without an image stay in the list; a bad picture must not hide a report.
        QCOMPARE(admin.pictures()->size(), std::size_t(7));
        QStringList pictures;
        for (const auto& r : p.server.requests())
            if (r.path.startsWith("/p/")) pictures << r.path;
        // Six downloads for seven entries. The path " / " leads to no file and is not asked for,
        // and "p/a.png" is requested with a slash in front.
        QCOMPARE(pictures, (QStringList{"/p/a.png", "/p/a.png", "/p/jpeg.png", "/p/big.png", "/p/b.png", "/p/b.png"}));
        QStringList keys;
        for (const auto& [key, image] : admin.images()) keys << QString::fromStdString(key);
        // Keys come in sorted order, where "/" stands before "p". The paths "/p/a.png" and
        // "p/a.png" remain two keys, and the wrong type and the oversized file have none.
        QCOMPARE(keys, (QStringList{"/p/a.png", "/p/b.png", "p/a.png"}));
        QCOMPARE(admin.images().at("/p/a.png").pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(admin.images().at("p/a.png").pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(admin.images().at("/p/b.png").pixelColor(0, 0), QColor(Qt::yellow));  // the later one stands
        QVERIFY(p.shell->heard.empty());
    }

    // ---- failed and empty loads

    // The empty state only after a list came; a failed one says why and asks again.
    void list_loads_data() {
        // Each list is tried twice: answered without data, which counts as an empty list, and
        // refused at first, which leaves the list unset.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("first_fails");
        QTest::newRow("reports without data") << "/admin/reports" << false;
        QTest::newRow("reports failing first") << "/admin/reports" << true;
        QTest::newRow("pictures without data") << "/admin/pictures/reported" << false;
        QTest::newRow("pictures failing first") << "/admin/pictures/reported" << true;
    }
    void list_loads() {
        QFETCH(QString, path);
        QFETCH(bool, first_fails);
        const bool reports = path == "/admin/reports";
        const QString none = reports ? "reportsNone" : "picturesNone";
        const QString failed = reports ? "reportsFailed" : "picturesFailed";
        const QString nobody = reports ? QString("No Player is reported.") : QString("No picture is reported.");
        Page p;
        p.server.answer("GET", path, first_fails ? refusal("forbidden") : no_data());
        Admin& admin = p.open();
        // settle() would time out on the refused list, so that case waits below for the other
        // loads instead.
        if (!first_fails) p.settle();
        QTRY_COMPARE(p.shell->heard.size(), std::size_t(first_fails ? 1 : 0));
        QTRY_VERIFY(admin.stats() && admin.decisions() && (reports ? admin.pictures().has_value() : admin.reports().has_value()));
        // Asks whether the list was ever loaded, not whether it holds entries.
        const auto list = [&] { return reports ? admin.reports().has_value() : admin.pictures().has_value(); };
        if (!first_fails) {
            QVERIFY(list());
            // No data is as good as an empty list, so the page may say that nobody is reported.
            QCOMPARE(admin.moderation_look()[none].toString(), nobody);
            QCOMPARE(admin.moderation_look()[failed].toString(), QString());
            return;
        }
        // After a refusal the page doesn't know whether there are entries, so it shows the
        // server's reason and must not claim there are none.
        QVERIFY(!list());
        QCOMPARE(admin.moderation_look()[none].toString(), QString());
        QCOMPARE(admin.moderation_look()[failed].toString(), QString("Refused: forbidden"));

        // The answer is changed before the retry, so the next request succeeds.
        p.server.answer("GET", path, no_data());
        const int asked = p.count(path);
        if (reports) admin.retryReports();
        else admin.retryPictures();
        // One more request and no more: the retry asks for this list once.
        QTRY_COMPARE(p.count(path), asked + 1);
        QTRY_VERIFY(list());
        QCOMPARE(admin.moderation_look()[none].toString(), nobody);
        // Success clears the failure text as well, so the two texts don't stand side by side.
        QCOMPARE(admin.moderation_look()[failed].toString(), QString());
    }

    // A failed reload keeps the list that was shown.
    void a_failed_reload_keeps_the_list() {
        Page p;
        Admin& admin = p.open();
        p.settle();
        // Refused from now on, while the action itself succeeds. The one failure heard therefore
        // comes from the reload.
        p.server.answer("GET", "/admin/reports", refusal("forbidden"));
        p.server.answer("POST", "/admin/keep-outs", ok(R"({"since":"2027-03-05T10:00:00Z"})"));
        admin.keep_out("C3C3-2222", 30);
        QTRY_VERIFY(!admin.keeping_out());
        // Still the report from the first load. The busy flag has been freed although the reload
        // failed, so the buttons can be used again.
        QCOMPARE(admin.reports()->size(), std::size_t(1));
        QTRY_COMPARE(p.shell->heard.size(), std::size_t(1));
        // Here the failure text and the older list exist together, unlike after a failed first
        // load.
        QCOMPARE(admin.moderation_look()["reportsFailed"].toString(), QString("Refused: forbidden"));
    }

    // ---- the rows

    void filed_rows_data() {
        // earlier counts the reports before this one: 0 gives no text, 1 the singular and 3 the
        // plural. A note is added to the reason after a colon.
        QTest::addColumn<int>("earlier");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("kept");  // "", "good", "claims", "until"
        QTest::addColumn<QString>("earlier_text");
        QTest::addColumn<QString>("reason_text");
        QTest::addColumn<QString>("kept_text");
        QTest::newRow("first report") << 0 << "" << "" << "" << "Never makes their moves" << "";
        QTest::newRow("one before, a note") << 1 << "Gone for days" << "" << "1 earlier report"
                                            << "Never makes their moves: Gone for days" << "";
        QTest::newRow("three before, for good") << 3 << "" << "good" << "3 earlier reports" << "Never makes their moves"
                                                << "Kept out for good";
        QTest::newRow("claims") << 0 << "" << "claims" << "" << "Never makes their moves" << "Kept out for claims until 5 March";
        QTest::newRow("until") << 0 << "" << "until" << "" << "Never makes their moves" << "Kept out until 5 March";
    }
    void filed_rows() {
        QFETCH(int, earlier);
        QFETCH(QString, note);
        QFETCH(QString, kept);
        QFETCH(QString, earlier_text);
        QFETCH(QString, reason_text);
        QFETCH(QString, kept_text);
        auto r = report(std::uint32_t(earlier));
        r.note = note.toStdString();
        if (!kept.isEmpty()) {
            // A keep-out without an end date is one for good, so "good" leaves until unset. The
            // reason "claims" changes the wording, any other reason here does not.
            r.kept_out.emplace();
            r.kept_out->reason = kept == "claims" ? "claims" : "report";
            // Late in the UTC day: the day shown is still the 5th.
            if (kept != "good") r.kept_out->until = *morvane_api::json::parse_timestamp("2027-03-05T23:30:00Z");
        }
        const Known known[] = {chess()};
        // The 2 is the position of the row and becomes part of the button ids, so that each row
        // has its own.
        const FiledRow row = filed_row(r, 2, known);
        QCOMPARE(QString::fromStdString(row.name), QString("Cy"));
        QCOMPARE(QString::fromStdString(row.code), QString("C3C3-2222"));
        QCOMPARE(QString::fromStdString(row.earlier), earlier_text);
        QCOMPARE(QString::fromStdString(row.reason), reason_text);
        QCOMPARE(QString::fromStdString(row.kept), kept_text);
        QCOMPARE(QString::fromStdString(row.by), QString("Reported by Bo (B0B0-1111) in Chess, 5 March"));
        // The buttons depend on whether the player is kept out already: three lengths to choose
        // from, or one button to let them in. The ids are built from row and days, as in
        // admin-keep-out-2-30, and 0 days means for good.
        if (kept.isEmpty()) {
            QCOMPARE(row.buttons.size(), std::size_t(3));
            QCOMPARE(row.buttons[0], (ModerationButton{"admin-keep-out-2-7", "Keep out 7 days", 7u, false}));
            QCOMPARE(row.buttons[1], (ModerationButton{"admin-keep-out-2-30", "Keep out 30 days", 30u, false}));
            QCOMPARE(row.buttons[2], (ModerationButton{"admin-keep-out-2-0", "For good", 0u, true}));
        } else {
            QCOMPARE(row.buttons.size(), std::size_t(1));
            // No value for the days is what tells letting in apart from 0, a keep-out for good.
            QCOMPARE(row.buttons[0], (ModerationButton{"admin-lift-2", "Let in again", std::nullopt, false}));
        }
    }

    void rows_name_unknown_games_and_pictures() {
        // The list of known games is empty here, so the game type itself has to serve as the name
        // instead of leaving a gap in the sentence.
        auto r = report();
        r.game_type = "hnefatafl";
        r.reason = "picture_or_name";
        QCOMPARE(QString::fromStdString(filed_row(r, 0, {}).by), QString("Reported by Bo (B0B0-1111) in hnefatafl, 5 March"));
        QCOMPARE(QString::fromStdString(filed_row(r, 0, {}).reason), QString("Their picture or name"));
        types::ReportedPicture pic;
        pic.reports = 3;
        pic.picture = " /p/a.png";
        // The path keeps its leading blank. Images are stored under the path as received, so a
        // trimmed one would not find its image.
        const PictureRow row = picture_row(pic, 0);
        QCOMPARE(QString::fromStdString(row.reported_by), QString("Reported by 3"));
        QCOMPARE(QString::fromStdString(row.keep_id), QString("admin-keep-picture-0"));
        QCOMPARE(QString::fromStdString(row.remove_id), QString("admin-remove-picture-0"));
        QCOMPARE(QString::fromStdString(row.picture), QString(" /p/a.png"));
    }

    // ---- the decisions card

    void decision_runs_data() {
        // Without a game, neighbours of the same type form a run with a heading and at most 3
        // rows, so five chess decisions give "Chess:3". With a game, its decisions are put
        // together in one run without heading or limit: "chess chess go chess" gives ":3". An
        // empty list still shows the card for the whole service, but not for a single game.
        QTest::addColumn<QString>("types");  // the decisions' game types in order; "-" for none loaded
        QTest::addColumn<QString>("game");   // empty: the whole service
        QTest::addColumn<QString>("runs");   // "heading:rows" per run; "none" for no card
        QTest::newRow("not loaded") << "-" << "" << "none";
        QTest::newRow("not loaded, a game") << "-" << "chess" << "none";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("empty, a game") << "" << "chess" << "none";
        QTest::newRow("none of the game") << "go go" << "chess" << "none";
        QTest::newRow("five of one") << "chess chess chess chess chess" << "" << "Chess:3";
        QTest::newRow("five of one, that game") << "chess chess chess chess chess" << "chess" << ":5";
        QTest::newRow("runs") << "chess chess go chess" << "" << "Chess:2 go:1 Chess:1";
        QTest::newRow("runs, one game") << "chess chess go chess" << "chess" << ":3";
    }
    void decision_runs() {
        QFETCH(QString, types);
        QFETCH(QString, game);
        QFETCH(QString, runs);
        // The local string called types hides the namespace alias for plain use, but a name in
        // front of :: is looked up among namespaces and types alone, so this still means the API
        // types.
        std::optional<std::vector<types::AIOpponentDecision>> decisions;
        if (types != "-") {
            decisions.emplace();
            std::uint32_t n = 0;
            // Empty parts are skipped, so an empty text gives a list that is loaded but has no
            // entries, which is not the same as "-". The sequence numbers rise from 0.
            for (const QString& t : types.split(' ', Qt::SkipEmptyParts)) decisions->push_back(decision(t.toStdString(), n++));
        }
        const Known known[] = {chess()};
        // Written out in full because the test function has the same name and would be found
        // first.
        const auto shown = morvane::admin::decision_runs(decisions, game.isEmpty() ? std::nullopt : std::optional(game.toStdString()), known);
        if (runs == "none") {
            QVERIFY(!shown);
            return;
        }
        QVERIFY(shown);
        QStringList got;
        // Carried over from run to run, so the order is checked across the whole card and not just
        // within one run.
        std::uint32_t last = 0;
        for (const auto& run : *shown) {
            got << QString::fromStdString(run.heading) + ":" + QString::number(run.rows.size());
            // Rows keep the server's order.
            for (const auto* d : run.rows) {
                QVERIFY(d->sequence >= last);
                last = d->sequence;
            }
        }
        QCOMPARE(got.join(' '), runs);
    }

    // The page's card follows its mode without asking again.
    void the_decisions_card_follows_the_mode() {
        Page p;
        p.server.answer("GET", "/admin/ai-opponent/decisions", ok(TWO_DECISIONS));
        Admin& admin = p.open();
        // Known before the decisions arrive, so that "chess" gets its name. "go" is left out of
        // the list and would be shown by its type.
        admin.set_known({chess()});
        p.settle();
        auto* runs = admin.decision_runs_model();
        QCOMPARE(runs->rowCount(), 2);
        const auto first = runs->items()[0].values;
        QCOMPARE(first["heading"].toString(), QString("Chess"));
        const auto row = first["rows"].toList()[0].toMap();
        // The character's name gets a capital. Of the chosen fields the type stands alone and the
        // other one follows with its key: {"type":"move","to":"e5"} becomes "move", a dot and "to
        // e5".
        QCOMPARE(row["sentence"].toString(), QString::fromUtf8("Bramble at sequence 1: move \u00b7 to e5"));
        QCOMPARE(row["reason"].toString(), QString("No reason given."));
        const int asked = p.server.requests().size();
        // One game picked: its single run needs no heading, as the page is about that game
        // already.
        admin.pickGame("go");
        QTRY_COMPARE(runs->rowCount(), 1);
        QCOMPARE(runs->items()[0].values["heading"].toString(), QString());
        // There are no decisions for this game, so the card disappears instead of standing there
        // empty.
        admin.pickGame("reversi");
        QTRY_VERIFY(!admin.moderation_look()["decisionsShown"].toBool());
        // Counted before the first pick. Both changes of mode were served from the decisions
        // already loaded.
        QCOMPARE(p.server.requests().size(), asked);
    }
};

QTEST_MAIN(AdminModerationTest)
#include "tst_admin_moderation.moc"
