// What the shell does with its window: the bounds saved once the window rests, the
// activation and the looking state, the back button, the scene-ready line, and the
// language the client sends.

#include <QQuickWindow>
#include <QtTest>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/tests/log_capture.h"
#include "morvane-kit/text/text.h"
#include "morvane/shell/looking.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_kit::settings::Store;
using morvane_kit::settings::WindowBounds;

namespace {

// The bounds each write of the settings store left, in order.
struct Writes {
    // One entry for each notice from the store that finds bounds set, even if they equal the last
    // ones. The length is therefore the number of writes, which is what the tests count.
    std::vector<WindowBounds> seen;
    morvane_kit::Subscription sub;
    // The observer keeps a pointer to this object, so the object must stay where it was built for
    // as long as the subscription lives.
    Writes(morvane_kit::Context& context, QObject* receiver) {
        sub = context.globals().observe<Store>(receiver, [this, &context] {
            if (auto b = context.globals().get<Store>().window_bounds()) seen.push_back(*b);
        });
    }
};

// Whole pixel values of this size fit a float exactly, so comparing with == is sound.
WindowBounds bounds_of(const QRect& r) { return {float(r.x()), float(r.y()), float(r.width()), float(r.height())}; }

}  // namespace

// Most tests pair a real window with the fixture's clock: the window's changes arrive through Qt's
// event loop, while the delays run on the clock that the test moves by hand. The event loop must
// therefore run before the clock is advanced, or the shell would not yet know about a change.
class ShellWindowTest : public QObject {
    Q_OBJECT
private slots:
    // A change is saved once it has rested for 400 ms. With gaps of 20, 100 or 300 ms the second
    // change starts the rest anew, so there is one write. With 500 ms the first has rested long
    // enough and is written as well.
    void saves_the_bounds_once_at_rest_data() {
        QTest::addColumn<int>("gap_ms");  // between two changes
        QTest::addColumn<int>("writes");
        QTest::newRow("a burst") << 20 << 1;
        QTest::newRow("100 ms apart") << 100 << 1;
        QTest::newRow("300 ms apart") << 300 << 1;
        QTest::newRow("500 ms apart") << 500 << 2;
    }
    void saves_the_bounds_once_at_rest() {
        QFETCH(int, gap_ms);
        QFETCH(int, writes);
        Fixture f;
        auto shell = f.make();
        QQuickWindow window;
        window.setGeometry(10, 10, 800, 600);
        shell->set_window(&window);
        // Watching starts after the window has been handed over, so only what the two changes
        // below cause is counted.
        Writes w(f.desk.context, this);

        const QRect first(40, 50, 900, 700), second(60, 70, 1000, 720);
        window.setGeometry(first);
        // Lets the shell hear of the change before time moves; its rest then counts from here.
        QCoreApplication::processEvents();
        f.clock.advance(std::chrono::milliseconds(gap_ms));
        QCoreApplication::processEvents();
        window.setGeometry(second);
        QCoreApplication::processEvents();
        f.clock.advance(std::chrono::milliseconds(399));
        QCoreApplication::processEvents();
        // For a gap of 500 ms this is 1, the write of the first change; for the shorter gaps it is
        // 0.
        QCOMPARE(int(w.seen.size()), writes - 1);  // not yet: the last change rests 399 ms
        f.clock.advance(std::chrono::milliseconds(1));
        QTRY_COMPARE(int(w.seen.size()), writes);
        QVERIFY(w.seen.back() == bounds_of(second));
        // With two writes, the first must hold the first rectangle: each write carries the bounds
        // that had rested.
        if (writes == 2) QVERIFY(w.seen.front() == bounds_of(first));
        QCOMPARE(*f.desk.store().window_bounds(), bounds_of(second));
    }

    void a_closed_window_saves_nothing_more() {
        Fixture f;
        auto shell = f.make();
        QQuickWindow window;
        shell->set_window(&window);
        window.setGeometry(40, 50, 900, 700);
        QCoreApplication::processEvents();
        // A save must really be waiting here, or the empty store at the end would prove nothing.
        QVERIFY(ShellProbe::window_task(*shell).running());
        shell.reset();
        // One second is well past the 400 ms, so a save that outlived the shell would have been
        // made by now.
        f.clock.advance(std::chrono::seconds(1));
        QVERIFY(!f.desk.store().window_bounds());
    }

    // A scene counts as being looked at from the start, without an active window. Without one the
    // state stays false until the window is active.
    void looking_follows_the_window_data() {
        QTest::addColumn<bool>("scene");
        QTest::newRow("no scene") << false;
        QTest::newRow("a scene") << true;
    }
    void looking_follows_the_window() {
        QFETCH(bool, scene);
        Fixture f;
        auto setup = f.setup();
        if (scene) setup.scene = morvane::scene::Scene{morvane::scene::Dashboard{}};
        auto shell = f.make(std::nullopt, std::move(setup));
        QCOMPARE(morvane::looking::looking(f.desk.context), scene);
        QQuickWindow window;
        shell->set_window(&window);
        QCOMPARE(morvane::looking::looking(f.desk.context), scene);  // an inactive window

        log_capture::Capture logs;
        window.show();
        window.requestActivate();
        // Activation goes through the window system and takes a while. Qt's own state is awaited
        // first, then the shell's, which follows from it.
        QTRY_VERIFY(window.isActive());
        QTRY_VERIFY(ShellProbe::window_active(*shell));
        QVERIFY(morvane::looking::looking(f.desk.context));
        // Signed out, the refresh of an activation does nothing.
        for (const auto& r : logs.of("morvane::shell")) QVERIFY(r.text.find("refresh") == std::string::npos);
    }

    // A refresh has two conditions, a signed-in player and no load under way, and each is broken
    // once here. A refresh that goes through writes one log line, so the number of lines tells
    // which calls did something.
    void refreshes_once_per_load() {
        Fixture f;
        auto shell = f.make("tok");
        log_capture::Capture logs;
        shell->refresh("timer");
        // The shell has a token, but a token alone is not enough: without an own player the
        // refresh stops before its log line.
        QVERIFY(logs.of("morvane::shell").empty());  // nobody signed in
        ShellProbe::session(*shell).own_player = morvane_api::types::Player{.id = "p1", .name = "Ann"};
        shell->refresh("window active");
        QCOMPARE(logs.of("morvane::shell").size(), 1u);
        QCOMPARE(QString::fromStdString(logs.of("morvane::shell")[0].text), QString("refresh why=\"window active\""));
        // Fills the slot of the games load by hand. The refresh that follows finds it running and
        // gives up, so the count of lines stays at one.
        shell->run(ShellProbe::session(*shell).games_task, shell->client().get<std::string>("/games"), [](auto) {});
        shell->refresh("timer");
        QCOMPARE(logs.of("morvane::shell").size(), 1u);  // a load is under way
    }

    void the_back_button_goes_back_and_passes_the_press_on() {
        Fixture f;
        auto shell = f.make();
        QQuickWindow window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int pressed = 0;
        // Counts presses and returns false, so it takes no part in handling them.
        struct Count : QObject {
            int* n;
            explicit Count(int* c) : n(c) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::MouseButtonPress) ++*n;
                return false;
            }
        } count(&pressed);
        // Qt asks the filter installed last first. If the shell's filter consumed the press, it
        // would not get here and the count would stay 0.
        window.installEventFilter(&count);  // runs after the shell's, installed later
        shell->set_window(&window);
        QTest::mousePress(&window, Qt::BackButton, {}, QPoint(100, 100));
        QTest::mouseRelease(&window, Qt::BackButton, {}, QPoint(100, 100));
        QCOMPARE(pressed, 1);  // not consumed
    }

    void tells_the_scene_ready_once() {
        Fixture f;
        auto setup = f.setup();
        setup.scene = morvane::scene::Scene{morvane::scene::Dashboard{}};
        // Captured by reference, so the test can change the answer later without touching the
        // shell.
        bool ready = false;
        setup.scene_test = [&] { return ready; };
        log_capture::Capture logs;
        auto shell = f.make(std::nullopt, std::move(setup));
        QQuickWindow window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        shell->set_window(&window);
        // Gives the window time to draw some frames. A drawn window is not enough while the
        // scene's own test still says no.
        QTest::qWait(50);
        QVERIFY(!shell->scene_ready());
        ready = true;
        // The changed answer has no signal of its own; this makes the shell ask again.
        shell->notify();
        QTRY_VERIFY(shell->scene_ready());
        const auto told = [&] {
            int n = 0;
            for (const auto& r : logs.of("morvane::shell")) n += r.text == "scene_ready";
            return n;
        };
        QTRY_COMPARE(told(), 1);
        // Another notice and another frame both offer a chance to tell it again; the line must
        // still be there just once.
        shell->notify();
        window.update();
        QTest::qWait(100);
        QCOMPARE(told(), 1);
    }

    void a_new_appearance_applies_the_settings_again() {
        Fixture f;
        auto shell = f.make();
        QVERIFY(!f.desk.context.globals().get<morvane_kit::settings::Theme>().dark);
        f.desk.appearance.system_dark = true;
        // The signal is sent by hand and the theme is read on the next line, so the shell has to
        // apply the settings while the signal is being handled.
        emit f.desk.appearance.changed();
        QVERIFY(f.desk.context.globals().get<morvane_kit::settings::Theme>().dark);
    }

    // The client gets its language when the shell is made. After a change, sync_language has to
    // carry the new one over.
    void a_new_language_reaches_the_client_once() {
        Fixture f;
        morvane_kit::text::set_language("en");
        auto shell = f.make();
        QCOMPARE(QString::fromStdString(shell->client().language()), QString("en"));
        morvane_kit::text::set_language("sv");
        shell->sync_language();
        QCOMPARE(QString::fromStdString(shell->client().language()), QString("sv"));
        // The language belongs to the whole process, so it is put back for whatever runs next.
        morvane_kit::text::set_language("en");
    }
};

QTEST_MAIN(ShellWindowTest)
#include "tst_shell_window.moc"
