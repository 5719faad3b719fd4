// The automation mode: its step grammar by table, and whole runs against a small
// window that records the input it is given.

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include "morvane-api/log/log.h"
#include "morvane/start/shot.h"

namespace fs = std::filesystem;
namespace shot = morvane::shot;
using K = shot::Step::Kind;

// The macro is needed for each optional type that a data column carries.
Q_DECLARE_METATYPE(std::optional<shot::Step>)
Q_DECLARE_METATYPE(std::optional<shot::Keystroke>)

namespace {

shot::Step point_step(K kind, float x, float y) { return {kind, {x, y}}; }
shot::Step drag_step(K kind, float x, float y, float x2, float y2) { return {kind, {x, y}, {x2, y2}}; }
// The text is set by name, since an aggregate initialiser would have to fill the members before it
// first.
shot::Step text_step(K kind, std::string text) {
    shot::Step s{kind};
    s.text = std::move(text);
    return s;
}

// Counts what reaches it; keys go to the focused item.
const char* recorder = R"(
import QtQuick
Window {
    width: 200; height: 120; visible: true
    property int clicks: 0
    property int rights: 0
    property int doubles: 0
    property bool slowClick: false
    property point last
    property real wheeled: 0
    property string keys: ""
    property int touches: 0
    property point touched
    property bool pressedNow: false
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        onClicked: (m) => {
            if (m.button === Qt.RightButton) rights++; else clicks++
            last = Qt.point(m.x, m.y)
            // A program busy over the click, as a slow machine is.
            const t = Date.now()
            while (slowClick && Date.now() - t < 600) {}
        }
        onDoubleClicked: doubles++
        onPressedChanged: pressedNow = pressed
        onPositionChanged: (m) => last = Qt.point(m.x, m.y)
    }
    MultiPointTouchArea {
        anchors.fill: parent
        mouseEnabled: false
        onReleased: (points) => { touches++; touched = Qt.point(points[0].x, points[0].y) }
    }
    WheelHandler {
        onWheel: (w) => wheeled += w.angleDelta.y / 120
    }
    Item {
        focus: true
        Keys.onPressed: (e) => {
            keys += (e.modifiers & Qt.ControlModifier ? "^" : "") + (e.key === Qt.Key_Space ? "_" : e.text !== "" ? e.text : e.key)
        }
    }
}
)";

// A board's make: a tap area under a layer that may be dragged, as pieces lie over
// their squares. A press that is no drag must still reach the square.
const char* layered = R"(
import QtQuick
Window {
    width: 200; height: 120; visible: true
    property int taps: 0
    property int doubleTaps: 0
    property int drags: 0
    property point dropped
    Item {
        anchors.fill: parent
        TapHandler { onTapped: taps++; onDoubleTapped: doubleTaps++ }
    }
    Item {
        width: 100; height: 100
        DragHandler {
            target: null
            onActiveChanged: if (active) drags++; else dropped = centroid.scenePosition
        }
    }
}
)";

// The engine owns the window it loads, and the pointer is only borrowed: it is good as long as
// this struct lives.
struct Window {
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    explicit Window(const char* scene = recorder) {
        engine.loadData(scene);
        // value(0) gives null when the scene did not load, and the cast passes that on. Tests
        // check the pointer for this reason before they use it.
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    }
    // The name is looked up at run time. A misspelt one gives an invalid QVariant, which reads as
    // 0 or false, so a check for zero would pass on it. The window must not be null.
    QVariant operator[](const char* name) const { return window->property(name); }
};

// Waits of a few milliseconds keep the tests short. Giving up after 200 ms is far below the 5000
// ms that run allows, so a run that gives up still reports its own status.
shot::Pace quick() {
    shot::Pace p;
    p.before = std::chrono::milliseconds(5);
    p.after = std::chrono::milliseconds(5);
    p.move = std::chrono::milliseconds(1);
    p.poll = std::chrono::milliseconds(5);
    p.give_up = std::chrono::milliseconds(200);
    p.settle = std::chrono::milliseconds(5);
    return p;
}

// Runs to the end and gives the status.
int run(QQuickWindow* window, const fs::path& path, shot::Env env, std::function<bool()> ready = {}) {
    // -1 means that no status has come yet; the tests expect 0 or 1 from a finished run. The
    // callback writes here by reference, so the variable is declared before the run and outlives
    // it.
    int status = -1;
    // An empty ready function is replaced by one that is ready at once, so most callers can leave
    // it out.
    shot::Run r(window, path, ready ? std::move(ready) : [] { return true; }, std::move(env), quick(),
                [&](int s) { status = s; });
    // The work goes on in the event loop after this call, so the loop below must keep handling
    // events until the callback has set the status.
    r.start();
    // The clock bounds the wait: a run that hangs gives -1 after five seconds, and the caller's
    // comparison fails where it would otherwise block for good.
    QElapsedTimer clock;
    clock.start();
    while (status == -1 && clock.elapsed() < 5000) QTest::qWait(5);
    return status;
}

}  // namespace

class StartShotTest : public QObject {
    Q_OBJECT
private slots:
    // S{} stands for a text that is refused. The other rows give the full step, so a field that is
    // filled by mistake fails the comparison too.
    void step_grammar_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<shot::Step>>("step");
        using S = std::optional<shot::Step>;
        // Amount and duration have no helper above, so these two steps are built by hand.
        shot::Step scroll{K::scroll, {400, 300}};
        scroll.amount = -3;
        shot::Step wait{K::wait};
        wait.duration = std::chrono::milliseconds(250);
        QTest::newRow("click") << " click 10,20 " << S{point_step(K::click, 10, 20)};
        // Blanks around the comma are dropped, and fractions and negative numbers are allowed.
        QTest::newRow("click, blanks inside") << "click  1.5 , -2" << S{point_step(K::click, 1.5f, -2)};
        QTest::newRow("right") << "right 1,2" << S{point_step(K::right, 1, 2)};
        QTest::newRow("double") << "double 1,2" << S{point_step(K::double_click, 1, 2)};
        QTest::newRow("hover") << "hover 5,5" << S{point_step(K::hover, 5, 5)};
        QTest::newRow("drop") << "drop 1,2>3,4" << S{drag_step(K::drop, 1, 2, 3, 4)};
        QTest::newRow("pan") << "pan 1,2 > 3,4" << S{drag_step(K::pan, 1, 2, 3, 4)};
        QTest::newRow("scroll") << "scroll 400,300 -3" << S{scroll};
        // The amount has no default: a scroll without one is refused.
        QTest::newRow("scroll without amount") << "scroll 400,300" << S{};
        QTest::newRow("key") << "key ctrl-k" << S{text_step(K::key, "ctrl-k")};
        // Only the blank at the end is cut. The one between the letters is part of what is typed.
        QTest::newRow("type keeps inner blanks") << "type a b " << S{text_step(K::type, "a b")};
        QTest::newRow("shot") << "shot home" << S{text_step(K::shot, "home")};
        QTest::newRow("bare shot") << "shot" << S{};
        QTest::newRow("wait") << "wait +250" << S{wait};
        // Durations are whole milliseconds, with a plus sign allowed; a fraction is refused, not
        // rounded.
        QTest::newRow("wait with fraction") << "wait 1.5" << S{};
        QTest::newRow("no comma") << "click 10" << S{};
        // Text left over after a point spoils the step, so the third number is not quietly
        // dropped.
        QTest::newRow("three numbers") << "click 1,2,3" << S{};
        // Verbs are matched with their case, unlike the key names in keystrokes_data.
        QTest::newRow("capital verb") << "Click 1,2" << S{};
        QTest::newRow("unknown verb") << "bogus 1" << S{};
    }
    void step_grammar() {
        QFETCH(QString, text);
        QFETCH(std::optional<shot::Step>, step);
        QCOMPARE(shot::step(text.toStdString()), step);
    }

    void step_lists() {
        // Four pieces lie between the semicolons, and the two blank ones are skipped, which leaves
        // two steps.
        auto two = shot::steps("click 10,10;;  ;hover 5,5");
        // This stops the test before the optional is dereferenced below.
        QVERIFY(two);
        QCOMPARE(two->size(), 2u);
        // One unreadable step voids the list, so a caller never gets the good part of a bad text.
        QCOMPARE(shot::steps("click 10,10;bogus 1"), std::nullopt);
        // An empty text is a valid list with nothing in it, which differs from the nullopt of an
        // unreadable one.
        QCOMPARE(shot::steps(""), std::optional<std::vector<shot::Step>>(std::vector<shot::Step>{}));
    }

    void point_lists() {
        QCOMPARE(shot::points("10,10;"), std::nullopt);  // an empty piece spoils the list
        QCOMPARE(shot::points("10,10;20,20")->size(), 2u);
        // Both ends need an x and a y; here the second has only one number.
        QCOMPARE(shot::dragged("1,2>3"), std::nullopt);
        QCOMPARE(shot::millis("-5"), std::nullopt);
        // Zero is a valid duration, with or without meaning to wait; only the negative one above
        // is refused.
        QCOMPARE(shot::millis("+0"), std::optional(std::chrono::milliseconds(0)));
    }

    // The name replaces the last part of the path and gets the ending .png, so "home" lands in the
    // same folder as the final picture.
    void shot_names_go_beside_the_final_one() {
        QCOMPARE(shot::beside("/tmp/out/final.png", "home"), fs::path("/tmp/out/home.png"));
    }

    // The second click's time is the device's, not the moment the program got round
    // to it: a program busy over the first click still sees one double click.
    void a_double_click_stays_one_on_a_slow_program() {
        Window w;
        QVERIFY(w.window);
        // The scene's click handler now spins for 600 ms, longer than Qt's usual double-click
        // interval of 400 ms. Timed by the clock on the wall, the second press would come too
        // late.
        w.window->setProperty("slowClick", true);
        QTemporaryDir dir;
        shot::Env env;
        env.steps = "double 40,40";
        env.settle = "0";
        QCOMPARE(run(w.window, fs::path(dir.path().toStdString()) / "final.png", env), 0);
        QCOMPARE(w["doubles"].toInt(), 1);
    }

    void replays_input_and_writes_both_shots() {
        Window w;
        QVERIFY(w.window);
        QTemporaryDir dir;
        const fs::path final = fs::path(dir.path().toStdString()) / "final.png";
        shot::Env env;
        // Both input variables are set in one run, so the counts below add up what the click list
        // and the steps send.
        env.click = "10,10;20,20";
        env.steps = "right 30,30; double 40,40; scroll 50,50 -3; type a b; key ctrl-k; shot home; swipe 10,10>90,50;"
                    "drop 10,10>60,40";
        env.settle = "0";
        QCOMPARE(run(w.window, final, env), 0);
        QCOMPARE(w["clicks"].toInt(), 2 + 1 + 1);  // two clicks, the double's first, the drop's release
        QCOMPARE(w["rights"].toInt(), 1);
        QCOMPARE(w["doubles"].toInt(), 1);
        // The scene divides the wheel's angle by 120 for each notch, so a scroll of -3 arrives as
        // -360 / 120.
        QCOMPARE(w["wheeled"].toReal(), -3.0);
        // The recorder writes a blank as "_", Control as "^", and the key's number when the key
        // has no text. "a b" gives "a_b", and ctrl-k gives "^75", since Qt::Key_K is 75.
        QCOMPARE(w["keys"].toString(), QString("a_b^%1").arg(int(Qt::Key_K)));
        // The swipe arrives as touch, not as mouse input: the touch area has mouseEnabled off, so
        // the mouse steps do not count here.
        QCOMPARE(w["touches"].toInt(), 1);
        QCOMPARE(w["touched"].toPointF(), QPointF(90, 50));
        // The drop is the last mouse step, so its end point is what remains. The button is up
        // again after it, as the next check shows.
        QCOMPARE(w["last"].toPointF(), QPointF(60, 40));
        QVERIFY(!w["pressedNow"].toBool());
        QImage picture(QString::fromStdString(final.string()));
        // The picture is in device pixels: at a ratio of 2 the 200 × 120 window gives 400 × 240.
        QCOMPARE(picture.size(), QSize(200, 120) * w.window->devicePixelRatio());
        QVERIFY(fs::exists(final.parent_path() / "home.png"));
    }

    // Unlike the drop step, the drag variable leaves the button down when the run ends, so the
    // final picture can show a piece in the hand.
    void held_gestures_stay_down() {
        Window w;
        QTemporaryDir dir;
        shot::Env env;
        env.drag = "10,10>50,50";
        env.settle = "0";
        QCOMPARE(run(w.window, fs::path(dir.path().toStdString()) / "f.png", env), 0);
        QVERIFY(w["pressedNow"].toBool());
        QCOMPARE(w["last"].toPointF(), QPointF(50, 50));
    }

    void keystrokes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<shot::Keystroke>>("stroke");
        using S = std::optional<shot::Keystroke>;
        // The arguments come as key, text, modifiers, while Keystroke takes the modifiers before
        // the text. The order here lets most rows leave the modifiers out.
        const auto k = [](int key, QString text = {}, Qt::KeyboardModifiers m = {}) {
            return S{shot::Keystroke{key, m, std::move(text)}};
        };
        QTest::newRow("Qt's Tab") << "Tab" << k(Qt::Key_Tab, "\t");
        QTest::newRow("lower-case tab") << "tab" << k(Qt::Key_Tab, "\t");
        QTest::newRow("Return") << "Return" << k(Qt::Key_Return, "\r");
        QTest::newRow("RETURN") << "RETURN" << k(Qt::Key_Return, "\r");
        // Both names give Key_Return; Qt's separate Key_Enter, the one on the keypad, is not used.
        QTest::newRow("enter is Return") << "Enter" << k(Qt::Key_Return, "\r");
        QTest::newRow("Escape") << "Escape" << k(Qt::Key_Escape, QString(QChar(0x1b)));
        QTest::newRow("Left") << "Left" << k(Qt::Key_Left);
        QTest::newRow("PageDown") << "PageDown" << k(Qt::Key_PageDown);
        QTest::newRow("Space") << "Space" << k(Qt::Key_Space, " ");
        QTest::newRow("F5") << "F5" << k(Qt::Key_F5);
        // Qt reports Shift with Tab as a key of its own, Key_Backtab. Sending Key_Tab with Shift
        // would not match what a keyboard gives.
        QTest::newRow("Shift-Tab goes back") << "Shift-Tab" << k(Qt::Key_Backtab, "\t", Qt::ShiftModifier);
        // With Control held the stroke has no text, so a text field gets a command and no letter.
        QTest::newRow("Ctrl-K types nothing") << "Ctrl-K" << k(Qt::Key_K, {}, Qt::ControlModifier);
        // The first dash ends the modifier and the second is the key itself. With one dash, as in
        // the last row, no key is left and the text is refused.
        QTest::newRow("ctrl-minus") << "ctrl--" << k(Qt::Key_Minus, {}, Qt::ControlModifier);
        // Qt has one key number for both cases of a letter, so the case survives only in the text.
        QTest::newRow("a letter keeps its case") << "m" << k(Qt::Key_M, "m");
        QTest::newRow("shift-a") << "shift-a" << k(Qt::Key_A, "A", Qt::ShiftModifier);
        QTest::newRow("a digit") << "3" << k(Qt::Key_3, "3");
        QTest::newRow("unknown name") << "Bogus" << S{};
        QTest::newRow("unknown modifier") << "hyper-k" << S{};
        QTest::newRow("dangling dash") << "ctrl-" << S{};
    }
    void keystrokes() {
        QFETCH(QString, text);
        QFETCH(std::optional<shot::Keystroke>, stroke);
        QCOMPARE(shot::keystroke(text.toStdString()), stroke);
    }

    // Nothing is done before a step that cannot be read ends the run, and the error
    // line names it.
    void a_step_not_understood_ends_the_run_naming_it_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("named");
        // The first step is good, yet its click must not happen either: the list is read whole
        // before anything is sent.
        QTest::newRow("a point without y") << "click 10,10;click 10" << "" << "click 10";
        QTest::newRow("an unknown key") << "click 10,10; key Bogus" << "" << "key Bogus";
        QTest::newRow("an unknown verb") << "tap 10,10" << "" << "tap 10,10";
        // A bad click list is named with its variable and its whole text, not by the piece at
        // fault. The trailing semicolon leaves an empty piece, which points refuses.
        QTest::newRow("a bad click list") << "" << "10,10;" << "MORVANE_CLICK=10,10;";
    }
    void a_step_not_understood_ends_the_run_naming_it() {
        QFETCH(QString, steps);
        QFETCH(QString, clicks);
        QFETCH(QString, named);
        std::vector<std::pair<std::string, std::string>> errors;
        // The sink is shared by the whole process and holds a reference to the local list of
        // errors, so it must not stay in place after this test.
        morvane_api::log::set_sink([&](const morvane_api::log::Record& r) {
            // Only errors are gathered, and of those only the ones with a "step" field, so other
            // log lines do not upset the count.
            if (r.level != morvane_api::log::Level::error) return;
            for (const auto& f : r.fields)
                if (f.key == "step") errors.emplace_back(r.message, std::get<std::string>(f.value));
        });
        Window w;
        QTemporaryDir dir;
        const fs::path final = fs::path(dir.path().toStdString()) / "f.png";
        shot::Env env;
        // An empty column leaves the variable unset, which is not the same as setting it to an
        // empty text.
        if (!steps.isEmpty()) env.steps = steps.toStdString();
        if (!clicks.isEmpty()) env.click = clicks.toStdString();
        env.settle = "0";
        const int status = run(w.window, final, env);
        // The sink is taken off before the first check, since a failing QCOMPARE returns from the
        // test at once and would leave it with a dangling reference.
        morvane_api::log::set_sink({});
        QCOMPARE(status, 1);
        QCOMPARE(w["clicks"].toInt(), 0);
        QVERIFY(!fs::exists(final));
        // The count is checked first, as front() on an empty list is undefined.
        QCOMPARE(errors.size(), 1u);
        QCOMPARE(errors.front().first, std::string("step_not_understood"));
        QCOMPARE(QString::fromStdString(errors.front().second), named);
    }

    // Clicks reach a tap area under a drag layer, a double click is one, and a drop
    // drags: the press positions and times are the pointer's own.
    void pointer_steps_act_as_a_pointer() {
        Window w(layered);
        QVERIFY(w.window);
        QTemporaryDir dir;
        shot::Env env;
        // The layer covers x and y up to 100. The click at 50,50 must pass through it, the double
        // click at 150,60 lies outside it, and the drop starts on it and moves far enough to count
        // as a drag.
        env.steps = "click 50,50; double 150,60; drop 20,20>90,80";
        env.settle = "0";
        QCOMPARE(run(w.window, fs::path(dir.path().toStdString()) / "f.png", env), 0);
        // A double click is two taps as well, so 1 + 2. The drop adds none, since the drag takes
        // over its press.
        QCOMPARE(w["taps"].toInt(), 1 + 2);
        QCOMPARE(w["doubleTaps"].toInt(), 1);
        QCOMPARE(w["drags"].toInt(), 1);
        QCOMPARE(w["dropped"].toPointF(), QPointF(90, 80));
    }

    // Keys named as Qt names them reach the focused item; a shortcut hears its key first.
    void keys_go_as_typed_and_shortcuts_hear_them() {
        QQmlApplicationEngine engine;
        engine.loadData(R"(
import QtQuick
Window {
    width: 100; height: 100; visible: true
    property string keys: ""
    property int shortcuts: 0
    Shortcut { sequence: "Ctrl+M"; onActivated: shortcuts++ }
    Item {
        focus: true
        Keys.onPressed: (e) => keys += e.key + " "
    }
}
)");
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        QVERIFY(window);
        // The window must be on screen before keys are sent.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTemporaryDir dir;
        shot::Env env;
        env.steps = "key Tab; key RETURN; key escape; key Left; key ctrl-m";
        env.settle = "0";
        QCOMPARE(run(window, fs::path(dir.path().toStdString()) / "f.png", env), 0);
        // The shortcut takes ctrl-m, so its number, 77, is missing from the list: each key goes to
        // the shortcut or to the item, not to both.
        QCOMPARE(window->property("keys").toString(),
                 QString("%1 %2 %3 %4 ").arg(int(Qt::Key_Tab)).arg(int(Qt::Key_Return)).arg(int(Qt::Key_Escape))
                     .arg(int(Qt::Key_Left)));
        QCOMPARE(window->property("shortcuts").toInt(), 1);
    }

    void never_ready_ends_with_status_one() {
        Window w;
        QTemporaryDir dir;
        const fs::path final = fs::path(dir.path().toStdString()) / "f.png";
        // The page is never ready, so the run stops by its own limit with status 1 and writes no
        // picture.
        QCOMPARE(run(w.window, final, {}, [] { return false; }), 1);
        QVERIFY(!fs::exists(final));
    }

    void unwritable_shot_ends_with_status_one() {
        Window w;
        // The folder does not exist, so the picture cannot be saved; the run reports that in its
        // status.
        QCOMPARE(run(w.window, "/nonexistent-folder/f.png", {}), 1);
    }

    void gone_window_ends_with_status_one() {
        // The window lives on the heap so that it can be deleted in the middle of a run. The
        // helper run could not do this, as it returns only at the end.
        auto* w = new Window;
        QPointer<QQuickWindow> window = w->window;
        int status = -1;
        shot::Env env;
        // Settling for 50 ms keeps the run unfinished at the moment the window is deleted.
        env.settle = "50";
        shot::Run r(window, "/tmp/never.png", [] { return true; }, env, quick(), [&](int s) { status = s; });
        r.start();
        delete w;
        // The deletion came before the event loop ran again. The run must notice it there and end
        // with 1, without touching the window that is gone.
        QTRY_COMPARE_WITH_TIMEOUT(status, 1, 3000);
    }
};

QTEST_MAIN(StartShotTest)
#include "tst_start_shot.moc"
