// The catalogue's logos, rules and change notes against the fake server: one request
// per path however often the list is taken, a failure taken again, notes only for an
// open info page, rules reaching an open game screen of their own type only; and a
// player's new picture.

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::GameType;
using morvane_api::types::Player;

namespace {

// Encodes an 8 by 8 red image in memory, so no picture file is needed. The size matters: the logo
// test compares the decoded logo with it.
QByteArray png_bytes() {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

// A delay keeps the request in flight long enough for a test to act before the answer comes.
morvane_testing::Reply png_reply(int delay_ms = 0) {
    morvane_testing::Reply r;
    r.headers = {{"content-type", "image/png"}};
    r.body = png_bytes();
    r.delay_ms = delay_ms;
    return r;
}

// Also serves JSON and HTML bodies when the content type is given.
morvane_testing::Reply text_reply(QByteArray body, QByteArray type = "text/markdown") {
    morvane_testing::Reply r;
    r.headers = {{"content-type", type}};
    r.body = std::move(body);
    return r;
}

// The key doubles as the name. A path left empty means the type has no such resource, as with "go"
// in the tests below.
GameType type(std::string key, std::string logo = {}, std::string rules = {}, std::string changes = {}) {
    GameType t;
    t.key = key;
    t.name = key;
    t.min_players = 2;
    t.max_players = 2;
    t.logo = std::move(logo);
    t.rules = std::move(rules);
    t.changes = std::move(changes);
    t.version = "1.0";
    return t;
}

// Counts each request, repeats included, so a path asked twice adds 2. Tests compare it with the
// number of distinct paths to show that nothing was asked again.
int requests_to(const Fixture& f, const QString& prefix) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.path.startsWith(prefix);
    return n;
}

}  // namespace

// Every test sets its answers on the fake server, takes a settled shell from ready(), calls a load
// function and then checks both what the shell holds and what the server was asked. The second
// half matters as much as the first, since a cache that asked twice would still show the right
// logo.
class CatalogueCachesTest : public QObject {
    Q_OBJECT

    // A shell without a sign-in whose player and catalogue are set by hand.
    std::unique_ptr<Shell> ready(Fixture& f, std::vector<GameType> types) {
        // Set before the shell is made, so that a request sent during its start already finds an
        // answer.
        f.server.answer("GET", "/players", data("[]"));
        auto shell = f.make();
        // The start has to finish first, or its own results could overwrite the values set below.
        // QVERIFY cannot be used here because it returns without a value, so a timeout ends the
        // run with qFatal.
        if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) qFatal("the shell did not settle");
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "me", .name = "Me"};
        s.load_failure.reset();
        ShellProbe::game_types(*shell) = std::move(types);
        return shell;
    }

private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void twenty_logos_are_asked_once_each() {
        Fixture f;
        std::vector<GameType> types;
        for (int i = 0; i < 20; ++i) {
            const auto path = "/logos/t" + std::to_string(i) + ".png";
            // The 150 ms delay keeps the first requests unanswered while load_logos() is called
            // the second time, so the test covers requests in flight and not just finished ones.
            f.server.answer("GET", QString::fromStdString(path), png_reply(150));
            types.push_back(type("t" + std::to_string(i), path));
        }
        auto shell = ready(f, types);
        shell->load_logos();
        // Taken again while the twenty run: nothing more is asked.
        shell->load_logos();
        QVERIFY(f.server.wait_for_requests(20));
        QTRY_COMPARE(int(shell->logos().size()), 20);
        QTRY_VERIFY(std::ranges::all_of(types, [&](const GameType& t) { return shell->logos().get(t.logo) != nullptr; }));
        shell->load_type_resources();
        // A request that must not happen cannot be waited for, so a stray one gets 100 ms to show
        // up before the count.
        QTest::qWait(100);
        QCOMPARE(requests_to(f, "/logos/"), 20);
        QVERIFY(shell->logo_of("t7").has_value());
        QCOMPARE(shell->logo_of("t7")->size(), QSize(8, 8));
    }

    void a_shared_path_is_asked_once() {
        Fixture f;
        f.server.answer("GET", "/logos/same.png", png_reply());
        // Two types name one path and the third names none, so three types give a single request,
        // and both chess and reversi find their logo under it.
        auto shell = ready(f, {type("chess", "/logos/same.png"), type("reversi", "/logos/same.png"), type("go")});
        shell->load_logos();
        QTRY_VERIFY(shell->logos().get("/logos/same.png") != nullptr);
        QCOMPARE(requests_to(f, "/logos/"), 1);
        QVERIFY(shell->logo_of("chess") && shell->logo_of("reversi"));
        QVERIFY(!shell->logo_of("go"));
    }

    // What fails is absent, offered to nobody, and taken again by the next call.
    void a_failure_is_taken_again_data() {
        QTest::addColumn<QByteArray>("first_body");
        QTest::addColumn<int>("first_status");
        QTest::newRow("server error") << QByteArray("down") << 500;
        // The status is 200 here, yet the body does not decode as an image, and that has to count
        // as a failure just like the 500.
        QTest::newRow("not a picture") << QByteArray("<html>no</html>") << 200;
    }
    void a_failure_is_taken_again() {
        QFETCH(QByteArray, first_body);
        QFETCH(int, first_status);
        Fixture f;
        morvane_testing::Reply bad = text_reply(first_body, "text/html");
        bad.status = first_status;
        // The single answer is used up by the first request and the standing one serves the next:
        // the first load ends absent, the second gets the picture, two requests in all.
        f.server.answer_once("GET", "/logos/chess.png", bad);
        f.server.answer("GET", "/logos/chess.png", png_reply());
        auto shell = ready(f, {type("chess", "/logos/chess.png")});
        shell->load_logos();
        // There may be no entry yet, so it is tested before absent() is called on it.
        QTRY_VERIFY(shell->logos().entry("/logos/chess.png") && shell->logos().entry("/logos/chess.png")->absent());
        QVERIFY(!shell->logo_of("chess"));
        // A missing logo is not reported to the user.
        QVERIFY(shell->toast_list().empty());
        shell->load_logos();
        QTRY_VERIFY(shell->logo_of("chess").has_value());
        QCOMPARE(requests_to(f, "/logos/"), 2);
    }

    void rules_of_blanks_and_slashes_send_nothing() {
        Fixture f;
        f.server.answer("GET", "/rules/chess.md", text_reply("# Chess"));
        auto shell = ready(f, {type("chess", {}, "/rules/chess.md"), type("reversi", {}, " / /"), type("go")});
        shell->load_rules();
        QTRY_VERIFY(shell->rules_of("chess").has_value());
        // The path of blanks and slashes still gets an entry, marked absent, though no request was
        // sent for it.
        QTRY_VERIFY(shell->rules_texts().entry(" / /") && shell->rules_texts().entry(" / /")->absent());
        QCOMPARE(*shell->rules_of("chess"), QString("# Chess"));
        QVERIFY(!shell->rules_of("reversi"));
        // Only the one real path is asked; the signed-out sign-in window reads the catalogue.
        QStringList asked;
        for (const auto& r : f.server.requests())
            if (r.path != "/game-types") asked << r.path;
        // The whole list is compared, so a request to any other path fails the test too, not just
        // one under the rules.
        QCOMPARE(asked, QStringList{"/rules/chess.md"});
    }

    void notes_load_only_for_an_open_info_page() {
        Fixture f;
        f.server.answer("GET", "/changes/chess.json",
                        text_reply(R"([{"version":"1.2.0","date":"2026-12-01","changes":[]}])", "application/json"));
        f.server.answer("GET", "/changes/reversi.json", text_reply("[]", "application/json"));
        auto shell = ready(f, {type("chess", {}, {}, "/changes/chess.json"), type("reversi", {}, {}, "/changes/reversi.json")});
        shell->load_type_resources();
        // Both types have notes, but no info page is open, so loading the type resources must
        // leave them alone.
        QTest::qWait(100);
        QCOMPARE(requests_to(f, "/changes/"), 0);

        // Opening the page starts the load by itself; no load function is called before the notes
        // are waited for.
        shell->show_info(std::string("chess"));
        QTRY_VERIFY(shell->changes_of("chess") != nullptr);
        QCOMPARE(shell->changes_of("chess")->size(), std::size_t(1));
        QCOMPARE(shell->changes_of("chess")->front().version, std::string("1.2.0"));
        // With the page still open, chess is already held and reversi is not the type shown, so
        // the count stays at 1.
        shell->load_type_resources();
        QTest::qWait(100);
        QCOMPARE(requests_to(f, "/changes/"), 1);
        QVERIFY(!shell->changes_of("reversi"));
    }

    // The open screen of chess takes the chess rules as they arrive, not reversi's; a
    // screen opened later takes what the cache already holds.
    void rules_reach_the_open_screen_of_their_type() {
        Fixture f;
        morvane_testing::Reply chess_rules = text_reply("Move the king.");
        // The delay makes the reversi rules arrive first. The check right after them then shows
        // that the open chess screen did not take the rules of another type.
        chess_rules.delay_ms = 300;
        f.server.answer("GET", "/rules/chess.md", chess_rules);
        f.server.answer("GET", "/rules/reversi.md", text_reply("Flip the discs."));
        auto shell = ready(f, {type("chess", {}, "/rules/chess.md"), type("reversi", {}, "/rules/reversi.md")});
        shell->open_game("g1", "chess");
        auto* screen = shell->open_screen();
        QVERIFY(screen);
        QVERIFY(!screen->panel_words()["hasRules"].toBool());
        shell->load_rules();
        QTRY_VERIFY(shell->rules_of("reversi").has_value());
        QVERIFY(!screen->panel_words()["hasRules"].toBool());
        QTRY_VERIFY(screen->panel_words()["hasRules"].toBool());
        QVERIFY(screen->panel_words()["rulesPlain"].toString().contains("Move the king."));

        shell->open_game("g2", "reversi");
        // Checked without waiting: the rules are in the cache before the screen opens, so they
        // must be there at once.
        QVERIFY(shell->open_screen()->panel_words()["rulesPlain"].toString().contains("Flip the discs."));
    }

    // Who is told of a new picture, and whether the shell redraws for it.
    void a_new_picture_data() {
        QTest::addColumn<bool>("signed_in");
        QTest::addColumn<QString>("player");  // empty: the signed-in player
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("bo_after");
        QTest::addColumn<QString>("me_after");
        QTest::addColumn<bool>("redraws");
        // With nobody signed in there is no own player to look at, so the last picture column is
        // not compared in this row.
        QTest::newRow("signed out") << false << "bo" << "/p/new.png" << "/p/bo.png" << "" << false;
        QTest::newRow("a new picture") << true << "bo" << "/p/new.png" << "/p/new.png" << "" << true;
        QTest::newRow("the same picture") << true << "bo" << "/p/bo.png" << "/p/bo.png" << "" << false;
        QTest::newRow("removed") << true << "bo" << "" << "" << "" << true;
        // Cy has no picture to begin with, so removing it changes nothing and must not redraw.
        QTest::newRow("removed where none was") << true << "cy" << "" << "/p/bo.png" << "" << false;
        // The own picture is stored in the session, but "me" is not in the list of known players,
        // so Bo keeps his and no redraw follows.
        QTest::newRow("own, not among the players") << true << "" << "/p/me.png" << "/p/bo.png" << "/p/me.png" << false;
    }
    void a_new_picture() {
        QFETCH(bool, signed_in);
        QFETCH(QString, player);
        QFETCH(QString, picture);
        QFETCH(QString, bo_after);
        QFETCH(QString, me_after);
        QFETCH(bool, redraws);
        Fixture f;
        auto shell = ready(f, {});
        auto& s = ShellProbe::session(*shell);
        if (!signed_in) s.own_player.reset();
        ShellProbe::known_players(*shell) = {Player{.id = "bo", .name = "Bo", .picture = "/p/bo.png"},
                                             Player{.id = "cy", .name = "Cy"}};
        // The start's own answers may still come in: wait for three quiet turns of 50 ms
        // so that only the picture's change is counted.
        for (int quiet = 0, turns = 0; quiet < 3 && turns < 200; ++turns) {
            QSignalSpy any(shell.get(), &Shell::changed);
            QTest::qWait(50);
            // A change sets the count back to 0, so a signal in the second turn means three more
            // quiet ones are needed. After 200 turns, about ten seconds, the loop gives up and the
            // test goes on.
            quiet = any.isEmpty() ? quiet + 1 : 0;
        }
        // Made only after the quiet spell, so it starts from zero.
        QSignalSpy spy(shell.get(), &Shell::changed);
        // An empty name in the data row becomes nullopt, which stands for the signed-in player.
        shell->pictured(player.isEmpty() ? std::nullopt : std::optional(player.toStdString()), picture.toStdString());
        QCoreApplication::processEvents();
        // Index 0 is Bo, whom every row checks, also those that change someone else.
        QCOMPARE(QString::fromStdString(ShellProbe::known_players(*shell)[0].picture), bo_after);
        if (signed_in) QCOMPARE(QString::fromStdString(s.own_player->picture), me_after);
        // Only whether the signal came is compared, not how many times.
        QCOMPARE(spy.count() > 0, redraws);
    }
};

QTEST_MAIN(CatalogueCachesTest)
#include "tst_catalogue_caches.moc"
