/*
 * Checks when the sending side of the live channel speaks and when it stays quiet. The typing
 * window is asked directly, with times the tests make up, so nothing sleeps. The presence and
 * draft announcers are handed a Typist that writes into an in-memory channel, and the tests read
 * the other end back as JSON text. Each announcer holds its own memory of what it last sent, so
 * the order of calls within a test matters.
 */
#include <QtTest>

#include "morvane-api/client/live/announce.h"

using morvane_api::json::Json;
using morvane_api::live::DraftAnnouncer;
using morvane_api::live::PresenceAnnouncer;
using morvane_api::live::Signal;
using morvane_api::live::Typist;
using morvane_api::live::TypingWindow;
namespace live = morvane_api::live;

namespace {

// A Typist whose signals the test reads back as wire texts.
struct Probe {
    // Members are initialised in this order: `rx` refers into `ends` and `typist` is built from
    // its sender, so `ends` has to come first.
    std::pair<live::Sender<Signal>, live::Receiver<Signal>> ends = live::channel<Signal>();
    live::Receiver<Signal>& rx = ends.second;
    std::optional<Typist> typist{Typist(ends.first)};
    QStringList sent() {
        // Drains the channel, so a second call returns only what was sent since the first.
        QStringList out;
        while (auto s = rx.try_receive()) out << QString::fromStdString(live::signal_text(*s));
        return out;
    }
};

}  // namespace

class LiveAnnounceTest : public QObject {
    Q_OBJECT
private slots:
    // Changes at these offsets (ms) after the first; which ones send.
    void typing_window_data() {
        QTest::addColumn<QList<int>>("at_ms");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("sends");
        QTest::newRow("first change sends") << QList<int>{0} << QStringList{"h"} << QList<bool>{true};
        // The bound is inclusive: 2900 ms after the last send is quiet, exactly 3000 ms sends.
        QTest::newRow("2.9 s quiet, 3.0 s sends") << QList<int>{0, 2900, 3000} << QStringList{"h", "he", "hel"}
                                                  << QList<bool>{true, false, true};
        QTest::newRow("blank sends nothing and records nothing")
            << QList<int>{0, 500} << QStringList{"   ", "a"} << QList<bool>{false, true};
        // 6000 is 2500 ms after the send at 3500, so it is quiet; 6500 is 3000 ms after it and
        // sends. Had the quiet change moved the window, 6500 would be quiet too.
        QTest::newRow("window from the last sent") << QList<int>{0, 3500, 6000, 6500}
                                                   << QStringList{"a", "ab", "abc", "abcd"}
                                                   << QList<bool>{true, true, false, true};
    }
    void typing_window() {
        QFETCH(QList<int>, at_ms);
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, sends);
        TypingWindow w;
        // An hour past the clock's epoch, so that t0 differs from a default-made time point.
        const auto t0 = TypingWindow::Clock::time_point{} + std::chrono::hours(1);
        for (qsizetype i = 0; i < at_ms.size(); ++i) {
            const bool got = w.on_text(texts[i].toStdString(), t0 + std::chrono::milliseconds(at_ms[i]));
            QVERIFY2(got == sends[i], qPrintable(QString("change %1").arg(i)));
        }
    }

    void two_views_keep_their_own_window() {
        TypingWindow a, b;
        const auto t0 = TypingWindow::Clock::time_point{} + std::chrono::hours(1);
        QVERIFY(a.on_text("x", t0));
        QVERIFY(b.on_text("y", t0 + std::chrono::seconds(1)));
        QVERIFY(!a.on_text("xx", t0 + std::chrono::seconds(2)));
        // Three seconds after a's own send; b's send at 1 s has not moved a's window.
        QVERIFY(a.on_text("xxx", t0 + std::chrono::seconds(3)));
    }

    // A, B, none, each once, whatever the number of redraws.
    void presence_only_on_change() {
        Probe p;
        PresenceAnnouncer shell;
        shell.on_redraw(nullptr, "A");  // no channel yet: nothing, and nothing remembered
        // No open game on a fresh announcer sends nothing, as the expected list begins with A.
        shell.on_redraw(&*p.typist, std::nullopt);
        shell.on_redraw(&*p.typist, "A");
        shell.on_redraw(&*p.typist, "A");
        shell.on_redraw(&*p.typist, "B");
        shell.on_redraw(&*p.typist, "B");
        shell.on_redraw(&*p.typist, std::nullopt);
        shell.on_redraw(&*p.typist, std::nullopt);
        // The parentheses keep the list's commas from splitting the macro's arguments.
        QCOMPARE(p.sent(), (QStringList{R"({"type":"here","game_id":"A"})", R"({"type":"here","game_id":"B"})",
                                        R"({"type":"here"})"}));
        // A new channel: the open game is announced again.
        shell.on_redraw(&*p.typist, "B");
        // Without the reset the second B would equal the last one announced and stay silent.
        shell.reset();
        shell.on_redraw(&*p.typist, "B");
        QCOMPARE(p.sent(), (QStringList{R"({"type":"here","game_id":"B"})", R"({"type":"here","game_id":"B"})"}));
    }

    // A, A, B, none, B sends A, B, B; equality is JSON equality (key order aside).
    void drafts_only_when_different() {
        Probe p;
        DraftAnnouncer screen;
        const Json a = Json::parse(R"({"x":1,"y":2})");
        const Json a_reordered = Json::parse(R"({"y":2,"x":1})");
        const Json b = Json::parse("[1]");
        screen.on_change(&*p.typist, "g", &a);
        screen.on_change(&*p.typist, "g", &a_reordered);
        screen.on_change(&*p.typist, "g", &b);
        screen.on_change(&*p.typist, "g", nullptr);
        // The null draft before this sent nothing but cleared the memory, so the same b goes out
        // again.
        screen.on_change(&*p.typist, "g", &b);
        QCOMPARE(p.sent(), (QStringList{R"({"type":"draft","game_id":"g","draft":{"x":1,"y":2}})",
                                        R"({"type":"draft","game_id":"g","draft":[1]})",
                                        R"({"type":"draft","game_id":"g","draft":[1]})"}));
    }

    // After the task has gone, calls return and send nothing.
    void typist_after_the_end() {
        Probe p;
        p.rx.close();
        p.typist->typing("g");
        p.typist->here("g");
        QVERIFY(p.sent().isEmpty());
    }
};

QTEST_APPLESS_MAIN(LiveAnnounceTest)
#include "tst_live_announce.moc"
