// Linking Google or Apple from the sign-in methods card: the start with the challenge
// and the listener's port, the trusted address opened, a test socket coming back as
// the browser, the one finish that carries the verifier, the texts of every other
// return, and the listener closed whenever the link ends or is dropped.

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtTest>

#include "morvane/tests/sign_in_methods_fixture.h"

using namespace sign_in_methods_fixture;

namespace {

// Computes the challenge separately from the card, so the test can check the pair. SHA-256 gives
// 32 bytes, which are 44 base64 characters with one "=" at the end; dropping that leaves 43.
QByteArray challenge_of(const QByteArray& verifier) {
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Reads one string member without a JSON parser. The name is matched with both its quotes, so
// "code" does not match "code_verifier". The value ends at the next quote, so it must not contain
// an escaped one. A missing member gives an empty result.
QByteArray text_member(const QByteArray& json, const QByteArray& name) {
    const auto m = QRegularExpression("\"" + QRegularExpression::escape(QString::fromLatin1(name)) + "\":\"([^\"]*)\"")
                       .match(QString::fromUtf8(json));
    return m.captured(1).toUtf8();
}

// Expects an unquoted number right after the colon. Without a match, or with a number above 65535,
// the conversion gives 0, which the first test rules out with port > 0.
quint16 port_in(const QByteArray& json) {
    return quint16(QRegularExpression("\"port\":(\\d+)").match(QString::fromUtf8(json)).captured(1).toUShort());
}

// Scripts the start to answer with `url` (a trusted one unless told).
void answer_start(Card& f, const QString& provider, const QString& url) {
    // The address goes into the JSON as it is, so it must not hold quotes or backslashes.
    f.server.answer("POST", "/players/me/sign-in-methods/" + provider + "/start",
                    data("{\"url\":\"" + url.toUtf8() + "\"}"));
}

// Built on the fake server's own address and port, which the card accepts. The page does not have
// to exist, because the fixture's opener just records the address.
QString trusted_page(Card& f) { return "https://127.0.0.1:" + QString::number(f.server.port()) + "/link"; }

// Tests the port with a real connection. It succeeds without the listener handling it, because the
// system completes connections for a listening socket, so no turn of the event loop is needed. The
// probe sends nothing and closes when it goes out of scope.
bool listening(quint16 port) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    return probe.waitForConnected(500);
}

morvane_testing::Request start_request(Card& f) {
    // Both ends of the path are tested because the passkey start also ends in "/start". The first
    // match is returned, or an empty request if there is none.
    for (const auto& r : f.server.requests())
        if (r.path.endsWith("/start") && r.path.startsWith("/players/me/sign-in-methods/")) return r;
    return {};
}

}  // namespace

// The tests share one order: link(), wait until the opener has an address, read the port from the
// recorded start request, then connect to that port as the browser. The port is known from that
// request alone, so it cannot be read earlier.
class SignInMethodsLinkTest : public QObject {
    Q_OBJECT
private slots:
    void a_returned_code_is_finished_once_with_the_verifier() {
        Card f;
        answer_start(f, "google", trusted_page(f));
        f.server.answer("POST", "/players/me/sign-in-methods/google/finish", empty_answer());
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        c->confirm("password");
        c->link("google");
        // These hold before the start is answered: link() sets the provider, ends the confirmation
        // and hides the actions within the call.
        QCOMPARE(c->linking(), std::optional<std::string>("google"));
        QVERIFY(!c->confirming());
        QVERIFY(!c->shows_actions());
        QCOMPARE(c->waiting_text(), QString("Finish adding Google in your browser."));

        QTRY_COMPARE(f.opener.opened.size(), 1);
        QCOMPARE(f.opener.opened.first(), QUrl(trusted_page(f)));
        const auto start = start_request(f);
        QCOMPARE(start.path, QString("/players/me/sign-in-methods/google/start"));
        const QByteArray challenge = text_member(start.body, "code_challenge");
        // 43 is the length of a SHA-256 hash in unpadded base64url, so a padded or hex-coded
        // challenge would fail here.
        QCOMPARE(challenge.size(), 43);
        QVERIFY(start.body.contains("\"finish\":true"));
        const quint16 port = port_in(start.body);
        QVERIFY(port > 0);

        // Counted before the browser returns, so the finish is the request at this index.
        const auto before = f.server.requests().size();
        Browser browser;
        QVERIFY(browser.connect_to(port, "/?code=abc"));
        QTRY_VERIFY(!c->linking());
        QCOMPARE(f.activations, 1);
        const auto finish = f.server.requests().at(before);
        QCOMPARE(finish.path, QString("/players/me/sign-in-methods/google/finish"));
        const QByteArray verifier = text_member(finish.body, "code_verifier");
        // The verifier is random to the test, so it is read from the body and put back into the
        // expected text. The comparison then shows that the body holds the code and the verifier
        // and nothing else.
        QCOMPARE(finish.body, QByteArray(R"({"code":"abc","code_verifier":")") + verifier + "\"}");
        // Ties the two requests together: hashing the verifier from the finish has to give the
        // challenge sent with the start.
        QCOMPARE(challenge_of(verifier), challenge);
        // The verifier must stay out of the start request and the opened address. Whoever saw it
        // there could use a code caught on its way back.
        QVERIFY(!start.body.contains(verifier) && !f.opener.opened.first().toString().contains(verifier));
        QCOMPARE(c->problem_text(), QString());
        // Then the card reloads, and the listener is gone.
        QTRY_COMPARE(f.server.requests().size(), before + 3);
        QCOMPARE(f.server.requests().at(before + 1).path, QString("/players/me/sign-in-methods"));
        QVERIFY(!c->link_running());
        // Polled, because the listener may take a few more turns of the event loop to close after
        // the link has ended.
        QTRY_VERIFY(!listening(port));
    }

    void each_finish_answer_has_its_text_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QByteArray>("refused");  // empty: the finish is taken
        QTest::addColumn<QString>("problem");
        // The held and taken refusals have texts of their own, with the provider's name filled in,
        // which is why "taken" is tried with both providers. Another code falls through to the
        // server's own text, as with code_expired.
        QTest::newRow("linked") << "apple" << QByteArray() << "";
        QTest::newRow("held") << "google" << QByteArray("sign_in_method_held") << "Your Account already has Google.";
        QTest::newRow("taken") << "google" << QByteArray("sign_in_method_taken")
                               << "That Google account already signs in to another morvane Account.";
        QTest::newRow("taken apple") << "apple" << QByteArray("sign_in_method_taken")
                                     << "That Apple account already signs in to another morvane Account.";
        QTest::newRow("other refusal") << "apple" << QByteArray("code_expired") << "refused: code_expired";
    }
    void each_finish_answer_has_its_text() {
        QFETCH(QString, provider);
        QFETCH(QByteArray, refused);
        QFETCH(QString, problem);
        Card f;
        answer_start(f, provider, trusted_page(f));
        f.server.answer("POST", "/players/me/sign-in-methods/" + provider + "/finish",
                        refused.isEmpty() ? empty_answer() : refusal(refused));
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        c->link(provider);
        QTRY_COMPARE(f.opener.opened.size(), 1);
        Browser browser;
        QVERIFY(browser.connect_to(port_in(start_request(f).body), "/?code=xyz"));
        QTRY_VERIFY(!c->linking());
        QCOMPARE(c->problem_text(), problem);
        // The first load and one reload. The reload follows a refused finish as well as an
        // accepted one.
        QTRY_COMPARE(f.paths().count("GET /players/me/sign-in-methods"), 2);
    }

    void other_returns_send_no_finish_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("problem");
        // None of these returns carries a code, so there is nothing to finish. "linked" ends the
        // link with no problem, three error codes have their own text, and the rest share the
        // general one.
        QTest::newRow("linked already") << QByteArray("/?linked=google") << "";
        QTest::newRow("cancelled") << QByteArray("/?error=cancelled") << "Signing in was cancelled.";
        QTest::newRow("taken") << QByteArray("/?error=sign_in_method_taken")
                               << "That Google account already signs in to another morvane Account.";
        QTest::newRow("held") << QByteArray("/?error=sign_in_method_held") << "Your Account already has Google.";
        QTest::newRow("closed") << QByteArray("/?error=closed") << "Signing in did not work. Try again.";
        // The additional method parameter changes nothing: the error code alone picks the text.
        QTest::newRow("has account") << QByteArray("/?error=has_account&method=apple")
                                     << "Signing in did not work. Try again.";
        QTest::newRow("unknown error") << QByteArray("/?error=nope") << "Signing in did not work. Try again.";
    }
    void other_returns_send_no_finish() {
        QFETCH(QByteArray, target);
        QFETCH(QString, problem);
        Card f;
        answer_start(f, "google", trusted_page(f));
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        c->link("google");
        QTRY_COMPARE(f.opener.opened.size(), 1);
        Browser browser;
        QVERIFY(browser.connect_to(port_in(start_request(f).body), target));
        QTRY_VERIFY(!c->linking());
        QCOMPARE(c->problem_text(), problem);
        // Waits for the reload before looking through the requests, so that a finish sent late
        // would be among them.
        QTRY_VERIFY(!c->loading());
        for (const auto& r : f.server.requests()) QVERIFY(!r.path.endsWith("/finish"));
        // One return from the browser gives one activation, also when it brings an error.
        QCOMPARE(f.activations, 1);
    }

    void an_untrusted_address_is_never_opened_data() {
        QTest::addColumn<QString>("url");
        // The host is the fake server's, but the scheme is http. The later rows go wrong in the
        // host, in a user part before an accepted domain, or in a scheme that is not for the web.
        QTest::newRow("plain http") << "http://127.0.0.1/link";
        QTest::newRow("foreign host") << "https://accounts.example.org/link";
        QTest::newRow("user part") << "https://someone@morvane.app/link";
        // This host begins with the service's domain but belongs to example.org, so a check on how
        // the host starts would let it through.
        QTest::newRow("look-alike host") << "https://morvane.app.example.org/link";
        QTest::newRow("script") << "javascript:alert(1)";
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("empty") << "";
    }
    void an_untrusted_address_is_never_opened() {
        QFETCH(QString, url);
        Card f;
        answer_start(f, "apple", url);
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        c->link("apple");
        QTRY_VERIFY(!c->linking());
        QVERIFY(f.opener.opened.isEmpty());
        QCOMPARE(c->problem_text(), QString("Signing in did not work. Try again."));
        // The start request already carried the port, so the listener was open before the address
        // came back. It has to be closed by the time linking() is empty, hence no polling.
        QVERIFY(!listening(port_in(start_request(f).body)));
        QTRY_COMPARE(f.paths().count("GET /players/me/sign-in-methods"), 2);
    }

    void the_service_hosts_are_opened() {
        Card f;
        // A subdomain of the service's domain is accepted, although it is not the host the card
        // sends its requests to.
        answer_start(f, "apple", "https://accounts.morvane.app/link/apple");
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        c->link("apple");
        QTRY_COMPARE(f.opener.opened.size(), 1);
        QCOMPARE(f.opener.opened.first(), QUrl("https://accounts.morvane.app/link/apple"));
        // The link stays open because no browser comes back in this test; it ends when the card is
        // destroyed.
        QVERIFY(c->linking());
    }

    void a_failed_start_opens_nothing_data() {
        QTest::addColumn<morvane_testing::Reply>("reply");
        QTest::addColumn<QString>("problem");
        // This answer reports success but has no data, so there is no address to open and it is
        // treated as unreadable.
        QTest::newRow("no data") << empty_answer() << "The server sent an answer the app cannot read";
        QTest::newRow("refused") << refusal("provider_off") << "refused: provider_off";
    }
    void a_failed_start_opens_nothing() {
        QFETCH(morvane_testing::Reply, reply);
        QFETCH(QString, problem);
        Card f;
        f.server.answer("POST", "/players/me/sign-in-methods/google/start", reply);
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        c->link("google");
        QTRY_VERIFY(!c->linking());
        QCOMPARE(c->problem_text(), problem);
        QVERIFY(f.opener.opened.isEmpty());
        // The listener is opened before the start request is sent, so a failed start has to close
        // it too.
        QVERIFY(!listening(port_in(start_request(f).body)));
        QTRY_COMPARE(f.paths().count("GET /players/me/sign-in-methods"), 2);
    }

    void dropping_the_card_closes_the_listener_quietly() {
        Card f;
        answer_start(f, "google", trusted_page(f));
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        c->link("google");
        QTRY_COMPARE(f.opener.opened.size(), 1);
        const quint16 port = port_in(start_request(f).body);
        // Shows that the port was open, without which the check after the reset would prove
        // nothing.
        QVERIFY(listening(port));
        c.reset();
        // Checked at once and with no turn of the event loop, so the card's destruction itself has
        // to close the socket.
        QVERIFY(!listening(port));
        QCOMPARE(f.activations, 0);
    }

    // Waiting on the browser does not hold the other slot: a removal can run meanwhile,
    // and the link's reload clears its busy flag when it takes the slot.
    void a_link_result_does_not_leave_a_removal_busy() {
        Card f;
        f.lists({password_method, apple_method}, {});
        answer_start(f, "google", trusted_page(f));
        // Held back for longer than the link needs, so the removal is still running when the
        // browser returns.
        f.server.answer("DELETE", "/players/me/sign-in-methods/apple", empty_answer(3000));
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        c->link("google");
        QTRY_COMPARE(f.opener.opened.size(), 1);
        c->confirm("apple");
        c->remove();
        QVERIFY(c->busy());
        Browser browser;
        QVERIFY(browser.connect_to(port_in(start_request(f).body), "/?error=cancelled"));
        QTRY_VERIFY(!c->linking());
        // The DELETE has not been answered yet, so the flag was cleared by the reload taking the
        // slot.
        QVERIFY(!c->busy());
        // The link's text survives the reload that the link itself starts.
        QCOMPARE(c->problem_text(), QString("Signing in was cancelled."));
    }

    void only_the_offered_providers_link() {
        Card f;
        auto c = f.make();
        QTRY_VERIFY(!c->loading());
        // An unknown provider is turned away within the call, before a listener is opened or a
        // flag is set, so no wait is needed.
        c->link("keyfob");
        QVERIFY(!c->linking());
        QVERIFY(!c->link_running());
    }
};

// This file has its own main(), so it is built as a program separate from the other card tests.
QTEST_MAIN(SignInMethodsLinkTest)
#include "tst_sign_in_methods_link.moc"
