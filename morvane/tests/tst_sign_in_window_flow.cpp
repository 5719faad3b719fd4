// The sign-in window without a view: the checks before each request, Enter on each
// screen, the texts built from sign-in methods, the showcase choice, the scenes, and
// every exchange against the loopback server with its exact body.

#include <QtTest>

#include <set>

#include "morvane-kit/tests/log_capture.h"
#include "morvane/tests/sign_in_window_fixture.h"

using namespace sign_in_fixture;
using namespace std::chrono_literals;
using morvane_api::types::GameType;

// Drives the window through its methods against a server whose answers are set beforehand, then
// compares screen, problem, notice and the recorded requests. A check that fails shows its problem
// at once, while a request leaves the window busy until the event loop brings the answer, so tests
// read the first directly and wait for the second. Where nothing may be sent, they wait a little
// and count zero. The functions that build texts, pick a game, convert a time or parse a scene
// name are also called directly, without a window.
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

QString text_of(const siw::SignInWindow& w) { return w.problem_text(); }

// The name is built from `t.key`, not from the parameter, which has already been moved from.
GameType game(std::string key, std::string logo) {
    GameType t;
    t.key = std::move(key);
    t.name = t.key + " name";
    t.logo = std::move(logo);
    return t;
}

// Writes one object with a member per game, in the order given. Nothing is escaped, so keys and
// logos must hold no quotes or backslashes. The logo comes last in each entry, and the count of
// logo requests in `the_showcase_loads_once` relies on an entry ending in .png"}.
QByteArray game_types_json(std::initializer_list<std::pair<const char*, const char*>> keys_and_logos) {
    QByteArray out = "{";
    bool first = true;
    for (auto [key, logo] : keys_and_logos) {
        if (!first) out += ",";
        first = false;
        out += QByteArray("\"") + key + "\":{\"key\":\"" + key + "\",\"name\":\"" + key +
               " game\",\"description\":\"\",\"min_players\":2,\"max_players\":2,\"logo\":\"" + logo + "\"}";
    }
    return out + "}";
}

// A real, decodable picture of 4 by 4 pixels, encoded in memory. It is the counterpart of the HTML
// body used for the logo that cannot be read.
QByteArray png_bytes() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class SignInWindowFlowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<siw::SignedIn>(); }

    // ---- checks and routing

    void submit_checks_in_order_data() {
        QTest::addColumn<bool>("creating");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("problem");  // empty: sent
        QTest::addColumn<QByteArray>("body");
        const QString no_email = "Write your email address first.";
        const QString rule = "Choose a password of at least 8 characters.";
        // Email and password are both missing here; the email has to be reported, which fixes the
        // order of the checks.
        QTest::newRow("sign in: no email before no password") << false << "" << "" << no_email << QByteArray();
        QTest::newRow("create: no email before the rule") << true << "" << "abc" << no_email << QByteArray();
        // The email is judged after trimming, and the no-break space counts as white space.
        QTest::newRow("email of spaces only") << false << " \t\u00a0 " << "secret" << no_email << QByteArray();
        QTest::newRow("sign in: no password") << false << "ann@example.org" << "" << "Write your password." << QByteArray();
        QTest::newRow("create: empty password") << true << "ann@example.org" << "" << rule << QByteArray();
        // Together with the next row this sets the limit: 7 is refused and 8 is sent.
        QTest::newRow("create: 7 characters") << true << "ann@example.org" << "1234567" << rule << QByteArray();
        QTest::newRow("create: 8 characters")
            << true << "ann@example.org" << "12345678" << ""
            << QByteArray(R"({"email":"ann@example.org","password":"12345678"})");
        // Length is counted in characters. Eight of these letters take 16 bytes in UTF-8 and pass;
        // the seven in the next row take 14 bytes, more than 8, and are still refused. The body
        // carries them as plain UTF-8, not as escapes.
        QTest::newRow("create: 8 accented letters")
            << true << "ann@example.org" << QString::fromUtf8("éééééééé") << ""
            << QByteArray(R"({"email":"ann@example.org","password":")") + QString::fromUtf8("éééééééé").toUtf8() + "\"}";
        QTest::newRow("create: 7 accented letters")
            << true << "ann@example.org" << QString::fromUtf8("ééééééé") << rule << QByteArray();
        // A password is not trimmed, neither for the length rule nor in the body.
        QTest::newRow("create: 8 spaces") << true << "ann@example.org" << "        " << ""
                                          << QByteArray(R"({"email":"ann@example.org","password":"        "})");
        // The length rule belongs to creating: for signing in, a single space is a password and is
        // sent as it is, while the email loses its outer white space.
        QTest::newRow("sign in: trimmed email, one-space password")
            << false << "  ann@example.org \n" << " " << ""
            << QByteArray(R"({"email":"ann@example.org","password":" "})");
    }
    void submit_checks_in_order() {
        QFETCH(bool, creating);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, problem);
        QFETCH(QByteArray, body);
        Fixture f;
        // Both paths have an answer in every row, so a request sent to the wrong one still arrives
        // and is caught by the path check.
        f.server.answer("POST", "/sign-up/password", empty_answer());
        f.server.answer("POST", "/sign-in/password", data(R"({"player_id":"p1","token":"t1"})"));
        auto w = f.make();
        w->show_tab(creating);
        w->edit_email(email);
        w->edit_password(password);
        w->submit();
        // Read without waiting: a failed check must have set its problem before `submit` returns.
        QCOMPARE(text_of(*w), problem);
        if (problem.isEmpty()) {
            QVERIFY(w->busy());
            QTRY_COMPARE(f.asked().size(), 1);
            const auto r = f.asked().first();
            QCOMPARE(r.method, QByteArray("POST"));
            QCOMPARE(r.path, creating ? QString("/sign-up/password") : QString("/sign-in/password"));
            QCOMPARE(r.body, body);
            QCOMPARE(r.header("content-type"), QByteArray("application/json"));
        } else {
            QVERIFY(!w->busy());
            // Time for a request that should not exist to reach the server before zero is counted.
            QTest::qWait(50);
            QCOMPARE(f.asked().size(), 0);
            // The inputs keep what was typed.
            QCOMPARE(w->email(), email);
            QCOMPARE(w->password(), password);
        }
    }

    void enter_follows_the_screen_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("path");     // the request Enter sends; empty for none
        QTest::addColumn<QString>("problem");
        QTest::newRow("start") << "" << "/sign-in/password" << "";
        QTest::newRow("check email") << "check" << "/sign-up/code" << "";
        QTest::newRow("check email, empty code") << "check-empty-code" << "" << "Type the code from the email.";
        QTest::newRow("forgot") << "forgot" << "/password/forgot" << "";
        QTest::newRow("reset sent") << "forgot-sent" << "" << "";
        QTest::newRow("closed") << "closed" << "" << "";
        QTest::newRow("waiting") << "waiting:google" << "" << "";
        QTest::newRow("while busy") << "busy" << "/sign-in/password" << "";
    }
    void enter_follows_the_screen() {
        QFETCH(QString, scene);
        QFETCH(QString, path);
        QFETCH(QString, problem);
        Fixture f;
        // The answers are held back for 400 ms, longer than the 150 ms wait below. The request is
        // seen while its answer is still out, so neither screen nor problem can have been changed
        // by it.
        f.server.answer("POST", "/sign-in/password", data(R"({"player_id":"p1","token":"t1"})", 400));
        f.server.answer("POST", "/sign-up/code", empty_answer(400));
        f.server.answer("POST", "/password/forgot", empty_answer(400));
        auto w = f.make();
        // All three inputs are filled first, so a row that sends nothing does so because of its
        // screen and not for want of input.
        w->edit_email("ann@example.org");
        w->edit_password("secret");
        w->edit_code("123 456");
        if (scene == "check-empty-code") {
            w->stage("check");
            // Edited after staging, so this blank code is what Enter finds.
            w->edit_code(" \t");
        } else if (scene == "busy") {
            // This submit is the one request the row expects; Enter on top of it must not add a
            // second.
            w->submit();
            QVERIFY(w->busy());
        } else if (!scene.isEmpty()) {
            w->stage(scene.toStdString());
        }
        const QString before = w->screen_text();
        w->enter();
        QCOMPARE(text_of(*w), problem);
        QCOMPARE(w->screen_text(), before);
        QTest::qWait(150);
        // An exact count: it catches a doubled request as well as a missing one.
        QCOMPARE(f.asked().size(), path.isEmpty() ? 0 : 1);
        if (!path.isEmpty()) QCOMPARE(f.asked().first().path, path);
    }

    void the_code_loses_all_white_space_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sent");  // empty: the no-code problem
        QTest::newRow("groups") << "123 456" << QByteArray("123456");
        QTest::newRow("tab and line break") << "12\t34\n56" << QByteArray("123456");
        // White space goes by Unicode and not just ASCII: with U+00A0 and U+3000 between the
        // groups, the code still has to arrive as 123456.
        QTest::newRow("no-break and ideographic spaces") << QString::fromUtf8(" 12\u00a034\u300056 ") << QByteArray("123456");
        // Nothing but white space is removed; the hyphen and the case of the letters stay.
        QTest::newRow("letters as typed") << "ab-CD" << QByteArray("ab-CD");
        QTest::newRow("only white space") << " \t\r\n\u2003" << QByteArray();
        QTest::newRow("nothing") << "" << QByteArray();
    }
    void the_code_loses_all_white_space() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        Fixture f;
        // A refusal ends the exchange here. An accepted code would be followed by a sign-in
        // request, which is no part of this test.
        f.server.answer("POST", "/sign-up/code", refusal("invalid_code"));
        auto w = f.make();
        w->stage("check");
        w->edit_code(typed);
        w->confirm_code();
        if (sent.isEmpty()) {
            QCOMPARE(text_of(*w), QString("Type the code from the email."));
            QVERIFY(!w->busy());
            // With nothing left after stripping there is no request, so the body check below does
            // not apply.
            return;
        }
        QTRY_COMPARE(f.asked().size(), 1);
        // The address was not typed in this test; it comes with the staged "check" scene.
        QCOMPARE(f.asked().first().body, QByteArray(R"({"email":"ada@example.org","code":")") + sent + "\"}");
    }

    // ---- texts from methods, the showcase, the scenes

    void has_account_names_the_methods_data() {
        // A test column needs a type known to the meta-object system, which the declaration at the
        // top provides for this vector.
        QTest::addColumn<std::vector<std::string>>("methods");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << std::vector<std::string>{} << "This email address already has an Account.";
        // A password as the single method has a text of its own, which points to the form below.
        // As soon as another method stands beside it, the general text is used.
        QTest::newRow("password alone")
            << std::vector<std::string>{"password"}
            << "This email address already has an Account with a password. Sign in with your password below, or tap "
               "Forgot your password? to set a new one. Then you can add Apple or Google under Settings.";
        // Methods are joined in the order given, with commas and an "or" before the last: apple,
        // google, password becomes "Apple, Google or email and password". A name with no text of
        // its own, as in the last row, is put in unchanged.
        const QString with = "This email address already has an Account. Sign in with %1, then add this way to sign in "
                             "under Settings.";
        QTest::newRow("apple") << std::vector<std::string>{"apple"} << with.arg("Apple");
        QTest::newRow("password and google") << std::vector<std::string>{"password", "google"}
                                             << with.arg("email and password or Google");
        QTest::newRow("google and apple") << std::vector<std::string>{"google", "apple"} << with.arg("Google or Apple");
        QTest::newRow("three") << std::vector<std::string>{"apple", "google", "password"}
                               << with.arg("Apple, Google or email and password");
        QTest::newRow("unknown") << std::vector<std::string>{"passkey"} << with.arg("passkey");
    }
    void has_account_names_the_methods() {
        QFETCH(std::vector<std::string>, methods);
        QFETCH(QString, text);
        // The text depends on the current language, so it is fixed before comparing with English.
        morvane_kit::text::set_language("en");
        QCOMPARE(QString::fromStdString(siw::has_account(methods)), text);
    }

    void picked_data() {
        QTest::addColumn<QStringList>("keys");  // key or key:logo
        QTest::addColumn<quint64>("nanos");
        QTest::addColumn<QString>("chosen");  // empty: none
        // Three games are eligible and 3,000,000,002 divided by 3 leaves 2, so the third is taken.
        // The order counted in is chess, go, reversi; in the order of the list given here, the
        // third would be go.
        QTest::newRow("three at 3,000,000,002 ns") << QStringList{"reversi:r.png", "chess:c.png", "go:g.png"}
                                                   << quint64(3'000'000'002) << "reversi";
        QTest::newRow("three at 0 ns") << QStringList{"reversi:r.png", "chess:c.png", "go:g.png"} << quint64(0) << "chess";
        // With one eligible game the remainder is 0 for any time.
        QTest::newRow("one, whatever the clock") << QStringList{"go:g.png"} << quint64(977) << "go";
        QTest::newRow("no logo") << QStringList{"go", "chess"} << quint64(1) << "";
        // This game has a logo but is not among the built-in names passed to `picked`, so it
        // cannot be chosen.
        QTest::newRow("not built in") << QStringList{"snap:s.png"} << quint64(1) << "";
        QTest::newRow("none") << QStringList{} << quint64(5) << "";
        // Being eligible takes no more than a logo that is not empty; whether it names a picture
        // is not looked at here. The showcase test below covers what loading does with such a
        // logo.
        QTest::newRow("a logo of white space and slashes counts")
            << QStringList{"go: //"} << quint64(5) << "go";
    }
    void picked() {
        QFETCH(QStringList, keys);
        QFETCH(quint64, nanos);
        QFETCH(QString, chosen);
        std::vector<GameType> types;
        for (const auto& k : keys) {
            const auto parts = k.split(':');
            // "chess:c.png" splits into key and logo, and a key alone gets an empty logo. A logo
            // in these rows can therefore hold no colon.
            types.push_back(game(parts[0].toStdString(), parts.size() > 1 ? parts[1].toStdString() : ""));
        }
        const auto got = siw::picked(types, {"chess", "go", "reversi"}, nanos);
        // A null QString equals an empty one, so no choice matches the empty column.
        QCOMPARE(got ? QString::fromStdString(got->key) : QString(), chosen);
    }

    void the_clock_reads_as_nanoseconds() {
        using morvane_api::json::Timestamp;
        // 3 seconds are 3,000,000,000 ns, plus 2: the time used in the rows of `picked`.
        QCOMPARE(quint64(siw::nanoseconds_of(Timestamp{date::sys_seconds{std::chrono::seconds{3}}, 2})),
                 quint64(3'000'000'002));
        // A time before 1970 gives 0. Turned into an unsigned number as it stands, it would become
        // a huge value.
        QCOMPARE(quint64(siw::nanoseconds_of(Timestamp{date::sys_seconds{std::chrono::seconds{-5}}, 0})), quint64(0));
    }

    void the_showcase_loads_once_data() {
        QTest::addColumn<QByteArray>("types");
        QTest::addColumn<bool>("png");
        QTest::addColumn<QString>("key");  // empty: none
        QTest::addColumn<bool>("logo");
        // Three games have logos, but just the chosen one's may be asked for.
        QTest::newRow("the third at 3,000,000,002 ns, with its logo")
            << game_types_json({{"reversi", "/logos/r.png"}, {"chess", "/logos/c.png"}, {"go", "logos/g.png"}}) << true
            << "reversi" << true;
        // A logo that cannot be decoded costs the picture, not the choice: the game is still
        // shown.
        QTest::newRow("a logo that is no PNG") << game_types_json({{"go", "/logos/g.png"}}) << false << "go" << false;
        // A logo of spaces and slashes makes the game eligible, yet leaves no path to ask for, so
        // no request may go out.
        QTest::newRow("a blank logo asks nothing") << game_types_json({{"go", " // "}}) << true << "go" << false;
        // Each game lacks one condition: the first is not built in, the second has no logo.
        QTest::newRow("none eligible") << game_types_json({{"snap", "/logos/s.png"}, {"go", ""}}) << true << "" << false;
    }
    void the_showcase_loads_once() {
        QFETCH(QByteArray, types);
        QFETCH(bool, png);
        QFETCH(QString, key);
        QFETCH(bool, logo);
        Fixture f;
        f.server.answer("GET", "/game-types", data(types));
        morvane_testing::Reply picture;
        // The type says PNG even when the body is HTML, so that row depends on the bytes failing
        // to decode and not on the header.
        picture.headers = {{"content-type", "image/png"}};
        picture.body = png ? png_bytes() : QByteArray("<html>no</html>");
        for (const char* p : {"/logos/r.png", "/logos/c.png", "/logos/g.png", "/logos/s.png"}) f.server.answer("GET", p, picture);
        auto w = f.make();
        QVERIFY(f.server.wait_for_requests(1));
        // Leaves time for the logo to follow the list, and for a second logo request to show if
        // there were one.
        QTest::qWait(200);
        QCOMPARE(w->showcase_key(), key);
        // The showcase is tested first because it may be empty, and reading its logo would then be
        // invalid.
        QCOMPARE(w->showcase() && w->showcase()->logo != nullptr, logo);
        int logos = 0;
        for (const auto& r : f.server.requests()) logos += r.path.startsWith("/logos") ? 1 : 0;
        // Works out the expected number of logo requests from the row: one if a game was chosen
        // and its logo is a path, otherwise none. The logo that is no PNG counts as one, since it
        // is fetched before it proves unreadable.
        QCOMPARE(logos, !key.isEmpty() && QString(types).contains(".png\"}") && !QString(types).contains("\" // \"") ? 1 : 0);
        // A missing or broken logo is not the user's concern and must not appear as a problem.
        QVERIFY(text_of(*w).isEmpty());
    }

    void stages_every_scene_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("creating");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("notice");
        // The length is compared and not the text, which is enough to see that a scene filled the
        // input: 3 for the short one, 15 where the sign-up got as far as the server's answer.
        QTest::addColumn<int>("password");  // characters in the password input
        const QString again = "Sent again to ada@example.org. Only the newest link works.";
        QTest::newRow("create") << "create" << "start" << true << "" << "" << 0;
        QTest::newRow("create-short") << "create-short" << "start" << true
                                      << "Choose a password of at least 8 characters." << "" << 3;
        QTest::newRow("has-account") << "has-account" << "start" << true
                                     << "This email address already has an Account. Sign in with Google or Apple, then "
                                        "add this way to sign in under Settings."
                                     << "" << 15;
        QTest::newRow("failed") << "failed" << "start" << false << "Signing in did not work. Try again." << "" << 0;
        QTest::newRow("cancelled") << "cancelled" << "start" << false << "Signing in was cancelled." << "" << 0;
        QTest::newRow("check") << "check" << "check_email" << false << "" << "" << 0;
        QTest::newRow("check-again") << "check-again" << "check_email" << false << "" << again << 0;
        QTest::newRow("check-empty") << "check-empty" << "check_email" << false << "Type the code from the email." << ""
                                     << 0;
        QTest::newRow("closed") << "closed" << "closed" << false << "" << "" << 0;
        QTest::newRow("closed-share") << "closed-share" << "closed" << false << "" << "" << 0;
        QTest::newRow("forgot") << "forgot" << "forgot" << false << "" << "" << 0;
        QTest::newRow("forgot-empty") << "forgot-empty" << "forgot" << false << "Write your email address first." << ""
                                      << 0;
        QTest::newRow("forgot-sent") << "forgot-sent" << "forgot_sent" << false << "" << "" << 0;
        QTest::newRow("forgot-again") << "forgot-again" << "forgot_sent" << false << "" << again << 0;
        QTest::newRow("waiting:apple") << "waiting:apple" << "waiting" << false << "" << "" << 0;
        QTest::newRow("waiting:google") << "waiting:google" << "waiting" << false << "" << "" << 0;
        // A name that is not listed has to leave the plain start screen.
        QTest::newRow("unknown") << "nowhere" << "start" << false << "" << "" << 0;
    }
    void stages_every_scene() {
        QFETCH(QString, scene);
        QFETCH(QString, screen);
        QFETCH(bool, creating);
        QFETCH(QString, problem);
        QFETCH(QString, notice);
        QFETCH(int, password);
        Fixture f;
        auto w = f.make();
        // The automation mode's text names the scene.
        const auto named = siw::scene_of(("sign_in  " + scene + " ").toStdString());
        QCOMPARE(named.has_value(), scene != "nowhere");
        // For "nowhere" the parser gives nothing, so the raw name is passed on to see what `stage`
        // does with it.
        w->stage(named ? *named : scene.toStdString());
        QCOMPARE(w->screen_text(), screen);
        QCOMPARE(w->creating(), creating);
        QCOMPARE(text_of(*w), problem);
        QCOMPARE(w->notice_text(), notice);
        QCOMPARE(w->password().size(), password);
        // The relay flag has no column because a single scene sets it.
        QCOMPARE(w->relay(), scene == "closed-share");
        if (scene.startsWith("waiting:"))
            QCOMPARE(w->words()["waiting"].toString(), "Signing in with " + QString(scene == "waiting:apple" ? "Apple" : "Google"));
        QVERIFY(!w->busy());
        QTest::qWait(30);
        // Staging is for show: even the waiting scenes must neither ask the server nor open a
        // page.
        QCOMPARE(f.asked().size(), 0);
        QCOMPARE(f.opener.opened.size(), 0);
        // Every listed name is covered by the rows.
        std::set<std::string_view> listed(siw::scene_names().begin(), siw::scene_names().end());
        // The set drops duplicates, so this counts distinct names. Sixteen rows carry a name that
        // must be listed, so none is left without a row. A new scene needs a row as well as a new
        // number here.
        QCOMPARE(listed.size(), std::size_t(16));
        if (scene != "nowhere") QVERIFY(listed.contains(scene.toStdString()));
    }

    void scene_texts_that_name_nothing() {
        // In turn: no name, no white space after the word, the word missing, a wrong case, a
        // provider missing after the colon, an empty text, and a further word behind a valid name.
        for (const char* text : {"sign_in", "sign_increate", "create", "sign_in Create", "sign_in waiting:", "", "sign_in check x"})
            QVERIFY2(!siw::scene_of(text), text);
        // A tab separates as well as a space.
        QCOMPARE(siw::scene_of("sign_in\twaiting:apple").value_or(""), std::string_view("waiting:apple"));
    }

    void go_back_acts_on_four_screens() {
        Fixture f;
        auto w = f.make();
        // One window goes through all six. The start and closed screens have nothing to go back
        // from; the other four do.
        for (auto [scene, goes] : std::initializer_list<std::pair<const char*, bool>>{
                 {"create", false}, {"closed", false}, {"waiting:apple", true}, {"check", true}, {"forgot", true}, {"forgot-sent", true}}) {
            // The "create" scene leaves the creating tab on, so the tab is put back before each
            // scene.
            w->show_tab(false);
            w->stage(std::string_view(scene));
            QVERIFY2(w->goes_back() == goes, scene);
        }
    }

    // ---- exchanges

    void sign_up_answers_data() {
        // Holds a word and not a finished reply; the test builds the reply from it, as one of the
        // refusals needs extra data.
        QTest::addColumn<QByteArray>("answer");  // "accepted", or a refusal code
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("problem");
        QTest::newRow("accepted") << QByteArray("accepted") << "check_email" << "";
        QTest::newRow("has account") << QByteArray("has_account") << "start"
                                     << "This email address already has an Account. Sign in with Google or Apple, then "
                                        "add this way to sign in under Settings.";
        QTest::newRow("closed") << QByteArray("sign_up_closed") << "closed" << "";
        // This refusal has a wording of its own, unlike those in later tests that show "refused:"
        // and the code.
        QTest::newRow("other refusal") << QByteArray("invalid_email") << "start" << "Not an email address";
    }
    void sign_up_answers() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, screen);
        QFETCH(QString, problem);
        Fixture f;
        if (answer == "accepted")
            f.server.answer("POST", "/sign-up/password", empty_answer());
        else if (answer == "has_account")
            f.server.answer("POST", "/sign-up/password", refusal(answer, R"(,"data":{"methods":["google","apple"]})"));
        else
            f.server.answer("POST", "/sign-up/password", refusal(answer));
        auto w = f.make();
        w->show_tab(true);
        w->edit_email("ann@example.org");
        w->edit_password("long enough");
        w->submit();
        QTRY_VERIFY(!w->busy());
        QCOMPARE(w->screen_text(), screen);
        QCOMPARE(text_of(*w), problem);
        QVERIFY(w->notice_text().isEmpty());
        // Whatever the answer, the typed texts and the tab stay, so going back to the start screen
        // finds them filled.
        QCOMPARE(w->email(), QString("ann@example.org"));
        QCOMPARE(w->password(), QString("long enough"));
        QVERIFY(w->creating());
    }

    void sending_again_repeats_the_sign_up_and_tells() {
        Fixture f;
        f.server.answer("POST", "/sign-up/password", empty_answer());
        auto w = f.make();
        w->show_tab(true);
        w->edit_email(" ann@example.org ");
        w->edit_password("long enough");
        w->submit();
        QTRY_COMPARE(w->screen_text(), QString("check_email"));
        // The first sending gives no notice; it is kept for repeats.
        QVERIFY(w->notice_text().isEmpty());
        w->edit_email("someone@else.org");  // the screen keeps what was sent
        w->send_again();
        w->send_again();  // busy: nothing
        QVERIFY(w->busy());
        QTRY_VERIFY(!w->busy());
        QCOMPARE(w->notice_text(), QString("Sent again to ann@example.org. Only the newest link works."));
        // Two calls to `send_again` but one repeat: the sign-up and a single second request.
        QCOMPARE(f.asked().size(), 2);
        // The repeat has the same bytes as the first, so it uses the address and password of the
        // first sending and not the inputs as they are now.
        QCOMPARE(f.asked()[1].body, f.asked()[0].body);
        QCOMPARE(f.asked()[1].body, QByteArray(R"({"email":"ann@example.org","password":"long enough"})"));
    }

    void the_code_confirms_then_signs_in() {
        Fixture f;
        f.server.answer("POST", "/sign-up/password", empty_answer());
        f.server.answer("POST", "/sign-up/code", empty_answer());
        f.server.answer("POST", "/sign-in/password", data(R"({"player_id":"p9","token":"tok-9","csrf_token":"c"})"));
        log_capture::Capture logs;
        auto w = f.make();
        QSignalSpy signed_in(w.get(), &siw::SignInWindow::signed_in);
        w->show_tab(true);
        w->edit_email("ann@example.org");
        w->edit_password("long enough");
        w->submit();
        QTRY_COMPARE(w->screen_text(), QString("check_email"));
        w->edit_code("12 34 56");
        // One call runs two requests: the code, and once that is accepted, a sign-in with the
        // address and password kept from the sign-up.
        w->confirm_code();
        w->send_again();  // busy: nothing
        QTRY_COMPARE(signed_in.size(), 1);
        QVERIFY(!w->busy());
        // Three requests and no fourth show that the call to send again had no effect while busy.
        QCOMPARE(f.asked().size(), 3);
        QCOMPARE(f.asked()[1].path, QString("/sign-up/code"));
        QCOMPARE(f.asked()[1].body, QByteArray(R"({"email":"ann@example.org","code":"123456"})"));
        QCOMPARE(f.asked()[2].path, QString("/sign-in/password"));
        QCOMPARE(f.asked()[2].body, QByteArray(R"({"email":"ann@example.org","password":"long enough"})"));
        const auto got = signed_in.first().at(0).value<siw::SignedIn>();
        QCOMPARE(got, (siw::SignedIn{"p9", "tok-9"}));
        // The password has done its work; nothing secret reached a log line.
        QVERIFY(w->password().isEmpty());
        // The password is held twice, in the input and in the check-email screen, and both copies
        // must be emptied. The window is still on that screen, or `std::get` would throw.
        QCOMPARE(std::get<siw::screen::CheckEmail>(w->current()).password, std::string());
        for (const auto& r : logs.records)
            for (const char* secret : {"long enough", "123456", "12 34 56", "tok-9"})
                QVERIFY2(r.text.find(secret) == std::string::npos, r.text.c_str());
    }

    void a_refused_code_signs_nothing_in() {
        Fixture f;
        f.server.answer("POST", "/sign-up/code", refusal("invalid_code"));
        auto w = f.make();
        QSignalSpy signed_in(w.get(), &siw::SignInWindow::signed_in);
        w->stage("check");
        w->edit_code("999999");
        w->confirm_code();
        QTRY_VERIFY(!w->busy());
        // The single request shows that the sign-in is not tried after a refusal; the typed code
        // stays for correcting.
        QCOMPARE(f.asked().size(), 1);
        QCOMPARE(text_of(*w), QString("refused: invalid_code"));
        QCOMPARE(w->code(), QString("999999"));
        QCOMPARE(signed_in.size(), 0);
    }

    void password_sign_in_answers_data() {
        QTest::addColumn<int>("kind");  // 0 signed in, 1 no data, 2 refused, 3 unreachable
        QTest::addColumn<QString>("problem");
        QTest::newRow("signed in") << 0 << "";
        QTest::newRow("no data") << 1 << "The server sent an answer the app cannot read";
        QTest::newRow("wrong password") << 2 << "refused: wrong_password";
    }
    void password_sign_in_answers() {
        QFETCH(int, kind);
        QFETCH(QString, problem);
        Fixture f;
        // An empty answer is a success without data. It must not count as signed in, because there
        // is no player or token to report.
        f.server.answer("POST", "/sign-in/password",
                        kind == 0   ? data(R"({"player_id":"p1","token":"t1"})")
                        : kind == 1 ? empty_answer()
                                    : refusal("wrong_password"));
        auto w = f.make();
        QSignalSpy signed_in(w.get(), &siw::SignInWindow::signed_in);
        w->edit_email("ann@example.org");
        w->edit_password("secret");
        w->submit();
        QTRY_VERIFY(!w->busy());
        QCOMPARE(text_of(*w), problem);
        QCOMPARE(w->screen_text(), QString("start"));
        QCOMPARE(signed_in.size(), kind == 0 ? 1 : 0);
        // A refusal keeps the typed texts; a sign-in drops the password.
        QCOMPARE(w->password(), kind == 0 ? QString() : QString("secret"));
        QCOMPARE(w->email(), QString("ann@example.org"));
    }

    void reset_twice_tells_the_second_time() {
        Fixture f;
        f.server.answer("POST", "/password/forgot", empty_answer());
        auto w = f.make();
        w->forgot();
        // No address has been typed yet, so this call stops at the check and is missing from the
        // count of two further down.
        w->send_reset();
        QCOMPARE(text_of(*w), QString("Write your email address first."));
        w->edit_email(" ann@example.org ");
        w->send_reset();
        QTRY_COMPARE(w->screen_text(), QString("forgot_sent"));
        QVERIFY(w->notice_text().isEmpty());
        QCOMPARE(w->words()["forgot_sent"].toString(),
                 QString("If an Account uses ann@example.org, we sent it a link to choose a new password. It works for 1 hour."));
        w->edit_email("other@example.org");  // the screen's address is used
        w->send_reset();
        QTRY_VERIFY(!w->busy());
        QCOMPARE(w->notice_text(), QString("Sent again to ann@example.org. Only the newest link works."));
        QCOMPARE(f.asked().size(), 2);
        for (const auto& r : f.asked()) QCOMPARE(r.body, QByteArray(R"({"email":"ann@example.org"})"));
        // A failed repeat keeps the screen and its notice, and shows why.
        f.server.answer("POST", "/password/forgot", refusal("too_many"));
        w->send_reset();
        QTRY_VERIFY(!w->busy());
        QCOMPARE(w->screen_text(), QString("forgot_sent"));
        QCOMPARE(text_of(*w), QString("refused: too_many"));
        QCOMPARE(w->notice_text(), QString("Sent again to ann@example.org. Only the newest link works."));
    }

    void back_does_not_stop_a_reset() {
        Fixture f;
        // The delay leaves room to go back while the request is still under way.
        f.server.answer("POST", "/password/forgot", empty_answer(300));
        auto w = f.make();
        w->forgot();
        w->edit_email("ann@example.org");
        w->send_reset();
        w->back();
        QCOMPARE(w->screen_text(), QString("start"));
        // Going back changes the screen but does not cancel the request, so the window stays busy
        // and the late answer still moves it on to the sent screen.
        QVERIFY(w->busy());
        QTRY_COMPARE(w->screen_text(), QString("forgot_sent"));
    }

    void a_late_answer_for_a_dropped_window_is_discarded() {
        Fixture f;
        f.server.answer("POST", "/sign-in/password", data(R"({"player_id":"p1","token":"t1"})", 200));
        auto w = f.make();
        int told = 0;
        QObject::connect(w.get(), &siw::SignInWindow::signed_in, [&] { ++told; });
        w->edit_email("ann@example.org");
        w->edit_password("secret");
        w->submit();
        // The first request is the window's own load of the game types and the second is the
        // sign-in. Waiting for both makes sure that the sign-in is out when the window goes.
        QVERIFY(f.server.wait_for_requests(2));
        w.reset();
        // Twice the 200 ms delay of the answer, so it has come in by the time the count is read.
        QTest::qWait(400);
        QCOMPARE(told, 0);
    }

    // The password request and the browser sign-in are tracked apart: `busy` covers the request
    // and `waiting_for_browser` the listener. The refusal shows its problem without ending the
    // wait or leaving the waiting screen's page unopened.
    void start_while_busy_runs_both() {
        Fixture f;
        f.server.answer("POST", "/sign-in/password", refusal("wrong_password"));
        auto w = f.make();
        w->edit_email("ann@example.org");
        w->edit_password("secret");
        w->submit();
        w->start("apple");
        QCOMPARE(w->screen_text(), QString("waiting"));
        QVERIFY(w->waiting_for_browser());
        QTRY_VERIFY(!w->busy());
        QCOMPARE(text_of(*w), QString("refused: wrong_password"));
        QVERIFY(w->waiting_for_browser());
        QCOMPARE(f.opener.opened.size(), 1);
        QCOMPARE(f.opener.opened[0].path(), QString("/sign-in/apple/start"));
    }
};

QTEST_MAIN(SignInWindowFlowTest)
#include "tst_sign_in_window_flow.moc"
