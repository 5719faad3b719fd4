// The block and unblock questions: their texts, which follow a language switch while
// the question is open, and that only OK runs the action.

#include <QtTest>

#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/text/text.h"
#include "morvane/friends/blocking.h"

namespace blocking = morvane::blocking;

// Each test builds its own Layer, asks through it and then drives the Confirm that current()
// returns by calling ok() or cancel() directly. The action passed in is an empty lambda where only
// texts matter, and a counter where it matters how often it ran.
class BlockingTest : public QObject {
    Q_OBJECT
private slots:
    // The language outlives a test and its data rows, so it is put back before each one. Otherwise
    // the French row or a Swedish switch would break the English texts expected next.
    void init() { morvane_kit::text::set_language("en"); }

    void questions_data() {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("block") << false << "en" << "Block Ann?" << "Block" << "Don't block";
        QTest::newRow("unblock") << true << "en" << "Unblock Ann?" << "Unblock" << "Keep blocked";
        // The French title has a non-breaking space before the question mark, and a plain space
        // would not compare equal.
        QTest::newRow("unblock, fr") << true << "fr" << QString::fromUtf8("Débloquer Ann\u00a0?") << QString::fromUtf8("Débloquer")
                                     << QString::fromUtf8("Garder bloqué");
    }
    void questions() {
        QFETCH(bool, blocked);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, confirm);
        QFETCH(QString, cancel);
        morvane_kit::text::set_language(language.toStdString());
        blocking::Layer layer;
        // The flag is the state now, not the wish: false asks to block, true asks to unblock.
        blocking::ask(blocked, "Ann", [] {}, layer);
        QVERIFY(layer.current());
        QCOMPARE(layer.current()->title(), title);
        QCOMPARE(layer.current()->confirm_label(), confirm);
        QCOMPARE(layer.current()->cancel_label(), cancel);
        QVERIFY(!layer.current()->description().isEmpty());
    }

    void the_open_question_follows_a_language_switch() {
        kit_fixture::Desk desk;
        blocking::Layer layer;
        layer.follow(desk.context);
        blocking::ask_block("Ann", [] {}, layer);
        auto* question = layer.current();
        QSignalSpy reworded(question, &blocking::Confirm::reworded);
        morvane_kit::text::set_language("sv");
        desk.context.invalidate();
        // The rewording may come in a later turn of the event loop, so the count is waited for.
        QTRY_COMPARE(reworded.count(), 1);
        QCOMPARE(question->confirm_label(), QString("Blockera"));
        QVERIFY(question->title().contains("Ann"));
        QVERIFY(question->title() != QString("Block Ann?"));
    }

    void only_ok_runs_the_action_once() {
        blocking::Layer layer;
        int ran = 0;
        blocking::ask_block("Ann", [&ran] { ++ran; }, layer);
        // A QPointer turns null when its object is destroyed, which lets the test watch for that
        // without touching a dead question.
        QPointer<blocking::Confirm> first = layer.current();
        first->cancel();
        QCOMPARE(ran, 0);
        QVERIFY(!layer.current());
        QTRY_VERIFY(!first);  // the closed question goes with its action

        blocking::ask_unblock("Ann", [&ran] { ++ran; }, layer);
        // The raw pointer is kept because current() is null after the first ok(). The second ok()
        // reaches the same closed question, so that object must outlive the first call, and the
        // counter must stay at 1.
        auto* q = layer.current();
        q->ok();
        q->ok();
        QCOMPARE(ran, 1);
        QVERIFY(!layer.current());
    }

    void a_newer_question_replaces_the_open_one() {
        blocking::Layer layer;
        int a = 0, b = 0;
        blocking::ask_block("Ann", [&a] { ++a; }, layer);
        QPointer<blocking::Confirm> old = layer.current();
        blocking::ask_block("Bo", [&b] { ++b; }, layer);
        QCOMPARE(layer.current()->title(), QString("Block Bo?"));
        // Replacing a question drops it without running its action, so a stays 0.
        QTRY_VERIFY(!old);
        layer.current()->ok();
        QCOMPARE(a, 0);
        QCOMPARE(b, 1);
    }

    void heading_counts_the_blocked() {
        QVERIFY(!blocking::heading({}));
        std::vector<morvane_api::types::BlockedPlayer> three(3);
        QCOMPARE(blocking::heading(three), std::optional<QString>("Blocked (3)"));
        morvane_kit::text::set_language("sv");
        QCOMPARE(blocking::heading(three), std::optional<QString>("Blockerade (3)"));
    }
};

QTEST_MAIN(BlockingTest)
#include "tst_blocking_confirm.moc"
