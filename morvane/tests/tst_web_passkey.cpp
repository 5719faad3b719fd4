// The browser passkey addition: a ceremony prepared less than 240 s before is used
// without a start request, an older one is dropped for a new start, and on this
// desktop every addition ends without a passkey.

#include <QtTest>

#include "morvane/tests/sign_in_methods_fixture.h"

using namespace sign_in_methods_fixture;

namespace {

// The token and JSON are placeholders, since only the time of preparation decides whether the
// ceremony is used.
wp::Ahead ahead_at(wp::Clock::time_point at) { return wp::Ahead{{"c-ahead", morvane_api::json::Json()}, at}; }

}  // namespace

class WebPasskeyTest : public QObject {
    Q_OBJECT
private slots:
    // The limit itself is already too old: 239 s passes and 240 s does not. A preparation time 30
    // s after now gives a negative age, which still counts as fresh.
    void a_prepared_ceremony_is_used_while_fresh_data() {
        QTest::addColumn<int>("age_s");
        QTest::addColumn<bool>("start_sent");
        QTest::newRow("239 s") << 239 << false;
        QTest::newRow("240 s") << 240 << true;
        QTest::newRow("an hour") << 3600 << true;
        QTest::newRow("clock went back") << -30 << false;
    }
    void a_prepared_ceremony_is_used_while_fresh() {
        QFETCH(int, age_s);
        QFETCH(bool, start_sent);
        Card f;
        const auto prepared = f.now - std::chrono::seconds{age_s};
        QCOMPARE(wp::fresh(ahead_at(prepared), f.now), !start_sent);
        QObject context;
        std::optional<wp::Added> added;
        // The same age that fresh() was asked about now goes through add(), so the rule is checked
        // both alone and in the request it saves.
        wp::add(f.client(), ahead_at(prepared), f.now).then(&context, [&](wp::Added a) { added = std::move(a); });
        QTRY_VERIFY(added.has_value());
        QCOMPARE(f.paths(), start_sent ? QStringList{"POST /players/me/passkeys/start"} : QStringList{});
        const auto* not_made = std::get_if<wp::added_as::NotMade>(&*added);
        QVERIFY(not_made);
        // The ending is the same with and without a start request: no passkey, and no error to
        // show for it.
        QVERIFY(!not_made->error);
    }

    void without_a_ceremony_the_start_is_sent_and_its_failure_kept() {
        Card f;
        f.server.answer("POST", "/players/me/passkeys/start", empty_answer());
        QObject context;
        std::optional<wp::Added> added;
        // The call is kept unawaited so that the wait below can show it is lazy; then() is what
        // sets it going.
        auto call = wp::add(f.client(), std::nullopt, f.now);
        QTest::qWait(30);
        QVERIFY(f.server.requests().isEmpty());  // nothing is asked until awaited
        std::move(call).then(&context, [&](wp::Added a) { added = std::move(a); });
        QTRY_VERIFY(added.has_value());
        QCOMPARE(f.server.requests().size(), 1);
        QCOMPARE(f.server.requests().first().header("authorization"), QByteArray("Bearer tok-card"));
        const auto* not_made = std::get_if<wp::added_as::NotMade>(&*added);
        // Unlike an ending without a passkey alone, a failed start leaves its error, here the one
        // for an empty answer.
        QVERIFY(not_made && not_made->error);
        QVERIFY(not_made->error->get<morvane_api::client::Error::Empty>());
    }
};

QTEST_MAIN(WebPasskeyTest)
#include "tst_web_passkey.moc"
