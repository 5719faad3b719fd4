// The browser sign-in from the window: the start page opened with the challenge and
// the listener's port, a test socket coming back as the browser, the one redeem that
// carries the verifier, and the screens and texts of every other return.

#include <QCryptographicHash>
#include <QtTest>

#include "morvane-kit/tests/log_capture.h"
#include "morvane/tests/sign_in_window_fixture.h"

using namespace sign_in_fixture;

namespace {

// Plays both ends of the browser sign-in: the window opens a page through the fixture's opener,
// the test reads the port from that address and connects to it as the browser would. What happened
// is then read from the window's state, a spy on `signed_in` and the requests the server recorded.
// `start` and `back` take effect at once and are checked without waiting, while returns through
// the socket need the event loop and are waited for. The expected challenge is computed here
// separately, as the unpadded base64url form of the verifier's SHA-256 hash.
QByteArray challenge_of(const QByteArray& verifier) {
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Reads a string value by plain search: for `code` in {"code":"abc","code_verifier":"v"} the key
// with its closing quote matches the first member only and gives abc. It expects no space around
// the colon and no escaped quote in the value. A missing member gives an empty array.
QByteArray member(const QByteArray& json, const QByteArray& name) {
    const QByteArray key = "\"" + name + "\":\"";
    const auto at = json.indexOf(key);
    if (at < 0) return {};
    const auto from = at + key.size();
    return json.mid(from, json.indexOf('"', from) - from);
}

}  // namespace

class SignInWindowBrowserTest : public QObject {
    Q_OBJECT
private slots:
    // Lets QSignalSpy keep the signal's argument in a QVariant, from which the tests read it back.
    void initTestCase() { qRegisterMetaType<siw::SignedIn>(); }

    void a_returned_code_is_redeemed_once_with_the_verifier() {
        Fixture f;
        f.server.answer("POST", "/sign-in/redeem", data(R"({"player_id":"p7","token":"tok-7","csrf_token":"c"})"));
        // Starts before the window is made, so log lines from its construction are checked too.
        log_capture::Capture logs;
        auto w = f.make();
        QSignalSpy signed_in(w.get(), &siw::SignInWindow::signed_in);
        w->start("google");
        QCOMPARE(w->screen_text(), QString("waiting"));
        QCOMPARE(w->words()["waiting"].toString(), QString("Signing in with Google"));
        QCOMPARE(f.opener.opened.size(), 1);
        const QUrl opened = f.opener.opened.first();
        QCOMPARE(opened.toString(QUrl::RemoveQuery), QString::fromStdString(f.base()) + "/sign-in/google/start");
        const QByteArray challenge = QUrlQuery(opened).queryItemValue("code_challenge").toUtf8();
        // A SHA-256 hash has 256 bits, and base64 holds 6 per character, so without padding it
        // takes 43 characters.
        QCOMPARE(challenge.size(), 43);

        Browser browser;
        QVERIFY(browser.connect_to(port_of(opened), "/?code=abc"));
        QTRY_COMPARE(signed_in.size(), 1);
        QCOMPARE(signed_in.first().at(0).value<siw::SignedIn>(), (siw::SignedIn{"p7", "tok-7"}));
        QCOMPARE(f.asked().size(), 1);
        const auto redeem = f.asked().first();
        QCOMPARE(redeem.method, QByteArray("POST"));
        QCOMPARE(redeem.path, QString("/sign-in/redeem"));
        const QByteArray verifier = member(redeem.body, "code_verifier");
        // Fixes the whole body: two members in this order and nothing else. The verifier is random
        // to the test, so it is taken from the body and put back in.
        QCOMPARE(redeem.body, QByteArray(R"({"code":"abc","code_verifier":")") + verifier + "\"}");
        QCOMPARE(verifier.size(), 43);
        // Ties the two halves together: the page was opened with the hash, and the redeem must
        // carry the value that hashes to it.
        QCOMPARE(challenge_of(verifier), challenge);
        QCOMPARE(w->screen_text(), QString("start"));
        QVERIFY(w->problem_text().isEmpty());
        QVERIFY(!w->waiting_for_browser());
        QCOMPARE(f.activations, 1);
        QTRY_VERIFY(browser.answer.contains("Return to morvane"));
        // Gives a second signal time to show up, so the count after it means once and not just
        // once so far.
        QTest::qWait(200);
        QCOMPARE(signed_in.size(), 1);
        for (const auto& r : logs.records)
            for (const QByteArray& secret : {verifier, QByteArray("tok-7"), QByteArray("code=abc")})
                QVERIFY2(r.text.find(secret.toStdString()) == std::string::npos, r.text.c_str());
    }

    void other_returns_give_their_screens_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("relay");
        QTest::addColumn<QString>("problem");
        QTest::newRow("cancelled") << QByteArray("/?error=cancelled") << "start" << false << "Signing in was cancelled.";
        QTest::newRow("closed") << QByteArray("/?error=closed") << "closed" << false << "";
        QTest::newRow("closed with relay") << QByteArray("/?error=closed&hint=share_my_email") << "closed" << true << "";
        // The `method` key is repeated in the query, and the text must name both values in the
        // order they came.
        QTest::newRow("has account")
            << QByteArray("/?error=has_account&method=apple&method=password") << "start" << false
            << "This email address already has an Account. Sign in with Apple or email and password, then add this way "
               "to sign in under Settings.";
        QTest::newRow("other error") << QByteArray("/?error=server_broke") << "start" << false
                                     << "Signing in did not work. Try again.";
        // A link result and a taken method are no answers to a sign-in, so they must end in the
        // same general text as an unknown error.
        QTest::newRow("linked") << QByteArray("/?linked=google") << "start" << false << "Signing in did not work. Try again.";
        QTest::newRow("method taken") << QByteArray("/?error=sign_in_method_taken") << "start" << false
                                      << "Signing in did not work. Try again.";
    }
    void other_returns_give_their_screens() {
        QFETCH(QByteArray, target);
        QFETCH(QString, screen);
        QFETCH(bool, relay);
        QFETCH(QString, problem);
        Fixture f;
        auto w = f.make();
        QSignalSpy signed_in(w.get(), &siw::SignInWindow::signed_in);
        w->start("apple");
        Browser browser;
        QVERIFY(browser.connect_to(port_of(f.opener.opened.first()), target));
        QTRY_VERIFY(!w->waiting_for_browser());
        QCOMPARE(w->screen_text(), screen);
        QCOMPARE(w->relay(), relay);
        QCOMPARE(w->problem_text(), problem);
        // None of these returns carries a code, so nothing may be redeemed.
        QCOMPARE(f.asked().size(), 0);
        QCOMPARE(signed_in.size(), 0);
    }

    // Neither a wrong path nor a query without an outcome may use up the listener: after both, the
    // same port still has to accept the real code. The 300 ms wait gives a wrongly ended sign-in
    // time to show.
    void a_request_that_is_no_outcome_keeps_waiting() {
        Fixture f;
        f.server.answer("POST", "/sign-in/redeem", data(R"({"player_id":"p7","token":"tok-7"})"));
        auto w = f.make();
        QSignalSpy signed_in(w.get(), &siw::SignInWindow::signed_in);
        w->start("google");
        const quint16 port = port_of(f.opener.opened.first());
        {
            Browser stray;
            QVERIFY(stray.connect_to(port, "/favicon.ico"));
            QTRY_VERIFY(stray.answer.contains("404"));
        }
        {
            Browser blank;
            QVERIFY(blank.connect_to(port, "/?state=x"));
            QTRY_VERIFY(!blank.answer.isEmpty());
        }
        QTest::qWait(300);
        QVERIFY(w->waiting_for_browser());
        QCOMPARE(w->screen_text(), QString("waiting"));
        Browser browser;
        QVERIFY(browser.connect_to(port, "/?code=xyz"));
        QTRY_COMPARE(signed_in.size(), 1);
    }

    void a_failed_redeem_shows_why() {
        Fixture f;
        f.server.answer("POST", "/sign-in/redeem", empty_answer());
        auto w = f.make();
        QSignalSpy signed_in(w.get(), &siw::SignInWindow::signed_in);
        w->start("google");
        Browser browser;
        QVERIFY(browser.connect_to(port_of(f.opener.opened.first()), "/?code=abc"));
        // The problem is read as soon as this turns false, so the window has to count as waiting
        // until the redeem has ended, not just until the browser came back.
        QTRY_VERIFY(!w->waiting_for_browser());
        QCOMPARE(w->problem_text(), QString("The server sent an answer the app cannot read"));
        QCOMPARE(w->screen_text(), QString("start"));
        QCOMPARE(signed_in.size(), 0);
    }

    void back_closes_the_listener() {
        Fixture f;
        auto w = f.make();
        w->start("google");
        const quint16 port = port_of(f.opener.opened.first());
        w->back();
        QCOMPARE(w->screen_text(), QString("start"));
        QVERIFY(!w->waiting_for_browser());
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!socket.waitForConnected(1000));
        // Refused means that nobody listens on the port; a mere timeout would not prove it closed.
        QCOMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
    }

    // The first port must be closed as soon as the second start is made, and a return on the newer
    // port still has to work. Two open listeners would let an abandoned page finish the sign-in.
    void a_second_start_replaces_the_first() {
        Fixture f;
        auto w = f.make();
        w->start("google");
        w->start("apple");
        QCOMPARE(f.opener.opened.size(), 2);
        QCOMPARE(w->words()["waiting"].toString(), QString("Signing in with Apple"));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_of(f.opener.opened.first()));
        QVERIFY(!socket.waitForConnected(1000));
        Browser browser;
        QVERIFY(browser.connect_to(port_of(f.opener.opened.last()), "/?error=cancelled"));
        QTRY_COMPARE(w->problem_text(), QString("Signing in was cancelled."));
    }

    void a_dropped_window_closes_its_listener() {
        Fixture f;
        auto w = f.make();
        w->start("google");
        const quint16 port = port_of(f.opener.opened.first());
        // Destroying the window has to free the port by itself, with no call to `back`. The port
        // was copied out before.
        w.reset();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!socket.waitForConnected(1000));
    }
};

QTEST_MAIN(SignInWindowBrowserTest)
#include "tst_sign_in_window_browser.moc"
