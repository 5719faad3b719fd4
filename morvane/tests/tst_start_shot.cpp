// The automation mode: its step grammar by table, and whole runs against a small
// window that records the input it is given.

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include "morvane/start/shot.h"

namespace fs = std::filesystem;
namespace shot = morvane::shot;
using K = shot::Step::Kind;

Q_DECLARE_METATYPE(std::optional<shot::Step>)

namespace {

shot::Step point_step(K kind, float x, float y) { return {kind, {x, y}}; }
shot::Step drag_step(K kind, float x, float y, float x2, float y2) { return {kind, {x, y}, {x2, y2}}; }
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
        onClicked: (m) => { if (m.button === Qt.RightButton) rights++; else clicks++; last = Qt.point(m.x, m.y) }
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

struct Window {
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    Window() {
        engine.loadData(recorder);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    }
    QVariant operator[](const char* name) const { return window->property(name); }
};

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
    int status = -1;
    shot::Run r(window, path, ready ? std::move(ready) : [] { return true; }, std::move(env), quick(),
                [&](int s) { status = s; });
    r.start();
    QElapsedTimer clock;
    clock.start();
    while (status == -1 && clock.elapsed() < 5000) QTest::qWait(5);
    return status;
}

}  // namespace

class StartShotTest : public QObject {
    Q_OBJECT
private slots:
    void step_grammar_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<shot::Step>>("step");
        using S = std::optional<shot::Step>;
        shot::Step scroll{K::scroll, {400, 300}};
        scroll.amount = -3;
        shot::Step wait{K::wait};
        wait.duration = std::chrono::milliseconds(250);
        QTest::newRow("click") << " click 10,20 " << S{point_step(K::click, 10, 20)};
        QTest::newRow("click, blanks inside") << "click  1.5 , -2" << S{point_step(K::click, 1.5f, -2)};
        QTest::newRow("right") << "right 1,2" << S{point_step(K::right, 1, 2)};
        QTest::newRow("double") << "double 1,2" << S{point_step(K::double_click, 1, 2)};
        QTest::newRow("hover") << "hover 5,5" << S{point_step(K::hover, 5, 5)};
        QTest::newRow("drop") << "drop 1,2>3,4" << S{drag_step(K::drop, 1, 2, 3, 4)};
        QTest::newRow("pan") << "pan 1,2 > 3,4" << S{drag_step(K::pan, 1, 2, 3, 4)};
        QTest::newRow("scroll") << "scroll 400,300 -3" << S{scroll};
        QTest::newRow("scroll without amount") << "scroll 400,300" << S{};
        QTest::newRow("key") << "key ctrl-k" << S{text_step(K::key, "ctrl-k")};
        QTest::newRow("type keeps inner blanks") << "type a b " << S{text_step(K::type, "a b")};
        QTest::newRow("shot") << "shot home" << S{text_step(K::shot, "home")};
        QTest::newRow("bare shot") << "shot" << S{};
        QTest::newRow("wait") << "wait +250" << S{wait};
        QTest::newRow("wait with fraction") << "wait 1.5" << S{};
        QTest::newRow("no comma") << "click 10" << S{};
        QTest::newRow("three numbers") << "click 1,2,3" << S{};
        QTest::newRow("capital verb") << "Click 1,2" << S{};
        QTest::newRow("unknown verb") << "bogus 1" << S{};
    }
    void step_grammar() {
        QFETCH(QString, text);
        QFETCH(std::optional<shot::Step>, step);
        QCOMPARE(shot::step(text.toStdString()), step);
    }

    void step_lists() {
        auto two = shot::steps("click 10,10;;  ;hover 5,5");
        QVERIFY(two);
        QCOMPARE(two->size(), 2u);
        QCOMPARE(shot::steps("click 10,10;bogus 1"), std::nullopt);
        QCOMPARE(shot::steps(""), std::optional<std::vector<shot::Step>>(std::vector<shot::Step>{}));
    }

    void point_lists() {
        QCOMPARE(shot::points("10,10;"), std::nullopt);  // an empty piece spoils the list
        QCOMPARE(shot::points("10,10;20,20")->size(), 2u);
        QCOMPARE(shot::dragged("1,2>3"), std::nullopt);
        QCOMPARE(shot::millis("-5"), std::nullopt);
        QCOMPARE(shot::millis("+0"), std::optional(std::chrono::milliseconds(0)));
    }

    void shot_names_go_beside_the_final_one() {
        QCOMPARE(shot::beside("/tmp/out/final.png", "home"), fs::path("/tmp/out/home.png"));
    }

    void replays_input_and_writes_both_shots() {
        Window w;
        QVERIFY(w.window);
        QTemporaryDir dir;
        const fs::path final = fs::path(dir.path().toStdString()) / "final.png";
        shot::Env env;
        env.click = "10,10;20,20";
        env.steps = "right 30,30; double 40,40; scroll 50,50 -3; type a b; key ctrl-k; shot home; swipe 10,10>90,50;"
                    "drop 10,10>60,40";
        env.settle = "0";
        QCOMPARE(run(w.window, final, env), 0);
        QCOMPARE(w["clicks"].toInt(), 2 + 1 + 1);  // two clicks, the double's first, the drop's release
        QCOMPARE(w["rights"].toInt(), 1);
        QCOMPARE(w["doubles"].toInt(), 1);
        QCOMPARE(w["wheeled"].toReal(), -3.0);
        QCOMPARE(w["keys"].toString(), QString("a_b^%1").arg(int(Qt::Key_K)));
        QCOMPARE(w["touches"].toInt(), 1);
        QCOMPARE(w["touched"].toPointF(), QPointF(90, 50));
        QCOMPARE(w["last"].toPointF(), QPointF(60, 40));
        QVERIFY(!w["pressedNow"].toBool());
        QImage picture(QString::fromStdString(final.string()));
        QCOMPARE(picture.size(), QSize(200, 120) * w.window->devicePixelRatio());
        QVERIFY(fs::exists(final.parent_path() / "home.png"));
    }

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

    void a_bad_step_disables_all_steps() {
        Window w;
        QTemporaryDir dir;
        shot::Env env;
        env.steps = "click 10,10;click 10";
        env.settle = "0";
        QCOMPARE(run(w.window, fs::path(dir.path().toStdString()) / "f.png", env), 0);
        QCOMPARE(w["clicks"].toInt(), 0);
    }

    void never_ready_ends_with_status_one() {
        Window w;
        QTemporaryDir dir;
        const fs::path final = fs::path(dir.path().toStdString()) / "f.png";
        QCOMPARE(run(w.window, final, {}, [] { return false; }), 1);
        QVERIFY(!fs::exists(final));
    }

    void unwritable_shot_ends_with_status_one() {
        Window w;
        QCOMPARE(run(w.window, "/nonexistent-folder/f.png", {}), 1);
    }

    void gone_window_ends_with_status_one() {
        auto* w = new Window;
        QPointer<QQuickWindow> window = w->window;
        int status = -1;
        shot::Env env;
        env.settle = "50";
        shot::Run r(window, "/tmp/never.png", [] { return true; }, env, quick(), [&](int s) { status = s; });
        r.start();
        delete w;
        QTRY_COMPARE_WITH_TIMEOUT(status, 1, 3000);
    }
};

QTEST_MAIN(StartShotTest)
#include "tst_start_shot.moc"
