// Game rows that answer in place, in the real main window offscreen: an invitation
// block, a delete request block, the confirmation, the row menu open, and an own open
// game with its computer-seat buttons; light and dark, into shots/. A click on a row's
// answer button answers without opening the game; touchpad scrolls slide a row while a
// mouse wheel never does.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/dashboard/dashboard.h"
#include "morvane/pictures/marks.h"
#include "morvane/start/assets.h"
#include "morvane/tests/quick_find.h"
#include "morvane/tests/shot_setup.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

// Static QML plugins have to be named in the executable that uses them. Without these two imports
// the linker may drop their registration code, and loading the main window's QML could then fail
// at run time.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
namespace types = morvane_api::types;

namespace {

// Unix seconds. The rows' times count back from here, so a game was created three days earlier (3
// * 86400) and last updated one hour earlier (3600).
constexpr std::int64_t NOW = 1798675200;
const Json ME = {{"id", "me"}, {"name", "Ann"}};
const Json BO = {{"id", "bo"}, {"name", "Bo Lindqvist"}};
const Json CY = {{"id", "cy"}, {"name", "Cy"}};
// The "computer" object is what sets this player apart from the people above, who have only an id
// and a name.
const Json ROOK = {{"id", "c1"}, {"name", "Rook"}, {"computer", {{"strength", "hard"}}}};

Json game(const std::string& id, Json players, Json extra) {
    Json g{{"id", id},
           {"game_type", "chess"},
           {"players", players},
           {"current_player", "bo"},
           {"created_at", NOW - 3 * 86400},
           {"updated_at", NOW - 3600},
           {"sequence", 1},
           {"options", Json::object()}};
    // Keys in extra replace the defaults above and the rest stay, so t3 passes current_player "me"
    // and its "bo" is overwritten, while t1 keeps "bo". The merge is per top-level key.
    g.update(extra);
    return g;
}

// Builds the reply as one object keyed by game id. t1 is an invitation from bo that "me" has not
// accepted, and t2 is one that "me" started. t3 has a delete request that "me" has not agreed to,
// and in t4 "me" is already among those who agreed. t5 has neither block and only a computer as
// opponent. The tests find rows by these ids, so a changed id has to be changed there too.
QByteArray active() {
    Json out = Json::object();
    for (const auto& g :
         {game("t1", Json::array({ME, BO}), {{"invitation", {{"started_by", "bo"}, {"accepted", Json::array({"bo"})}}}}),
          game("t2", Json::array({ME, BO, CY}), {{"invitation", {{"started_by", "me"}, {"accepted", Json::array({"me"})}}}}),
          game("t3", Json::array({ME, BO}),
               {{"current_player", "me"}, {"delete_request", {{"started_by", "bo"}, {"agreed", Json::array({"bo"})}, {"needed", 2}}}}),
          game("t4", Json::array({ME, CY}),
               {{"delete_request", {{"started_by", "cy"}, {"agreed", Json::array({"cy", "me"})}, {"needed", 2}}}}),
          game("t5", Json::array({ME, ROOK}), {{"current_player", "c1"}})})
        out[g["id"].get<std::string>()] = g;
    return QByteArray::fromStdString(out.dump());
}

const QByteArray TYPES = R"({"chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2,
  "version":"1.0.0","strengths":[{"key":"easy","name":"Easy"},{"key":"hard","name":"Hard"}]}})";

// Holds the parts of one running main window. Members are destroyed in reverse order of
// declaration, so the engine with its QML objects goes before the shell, and the fixture with its
// server goes last. s and window are borrowed pointers that stay null until open() has set them.
struct Window {
    Fixture f;
    std::unique_ptr<morvane::shell::Shell> shell;
    morvane::shell::Shell::Session* s = nullptr;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;

    // Returns false when a wait times out or no window comes up, so callers wrap it in QVERIFY
    // before touching s or window. The server's answers are registered before the shell is made,
    // since the shell may ask for them as soon as it starts.
    bool open() {
        f.server.answer("GET", "/players", data("[]"));
        f.server.answer("GET", "/games/active", data(active()));
        f.server.answer("GET", "/games/completed", data("{}"));
        const Json mine = Json::array({{{"id", "w1"},
                                        {"game_type", "chess"},
                                        {"open_seats", 1},
                                        {"seats", 2},
                                        {"started_by", "me"},
                                        {"options", Json::object()},
                                        {"waiting_since", "2026-12-29T00:00:00Z"},
                                        {"runs_out_at", "2027-01-05T00:00:00Z"},
                                        {"computer_from", "2026-12-30T00:00:00Z"}}});
        f.server.answer("GET", "/open-games/mine", data(QByteArray::fromStdString(mine.dump())));
        f.server.answer("GET", "/game-types", data(TYPES));
        f.server.answer("GET", "/open-games/search", data(R"({"open_games":[],"count":0})"));
        f.server.answer("GET", "/open-games/counts", data("{}"));
        // Only the decline of t1 has an answer here; a test that clicks another answer button
        // needs its own entry.
        f.server.answer("POST", "/games/t1/invitation/decline", morvane_testing::no_data());
        shell = f.make("tok");
        if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) return false;
        s = &ShellProbe::session(*shell);
        // The id has to match the "me" in the players and started_by fields above, because that
        // match decides whether a request counts as one's own or as somebody else's.
        s->own_player = types::Player{.id = "me", .name = "Ann"};
        s->seats_computers = true;
        f.desk.edit().set_player("me");
        shell->load_games();
        // Idle tasks alone could also mean that nothing has been loaded, so the wait asks for a
        // non-empty game list as well.
        if (!QTest::qWaitFor([&] { return !s->games_task.running() && !s->open_games_task.running() && !s->games.empty(); }))
            return false;
        // The engine takes ownership of the provider, so the bare new needs no delete. It is added
        // before the window loads so that image URLs naming "assets" resolve from the first frame.
        engine.addImageProvider("assets", new morvane::assets::ImageProvider);
        QString error;
        window = shot_setup::open(engine, *shell, QRect(0, 0, 1280, 1400), &error);
        return window != nullptr;
    }
    QQuickItem* find(const QString& id) const { return quick_find::find(window, id); }
    // Takes the column with an 8 px border. The rectangle is clipped to the window because
    // QImage::copy fills any area outside the image with blank pixels: a column starting at x = 0
    // would ask for x = -8 and is cut back to 0.
    QImage main_column() const {
        auto* main = find("dashboard-main");
        const QRectF r = main->mapRectToScene(main->boundingRect()).adjusted(-8, -8, 8, 8);
        return window->grabWindow().copy(r.toRect().intersected(QRect(QPoint(), window->size())));
    }
    // Runs before any member is destroyed, so the shell lets go of the window while the engine's
    // objects still exist. The check covers an open() that was not called or stopped before making
    // the shell.
    ~Window() {
        if (shell) shell->set_window(nullptr);
    }
};

// A scroll of the pointing device over a point of the window.
void wheel(QQuickWindow* window, const QPointingDevice* device, QPointF at, QPoint pixels, Qt::ScrollPhase phase) {
    // The angle delta is simply twice the pixel delta, so -30 px goes along with an angle of -60.
    // Both are filled in for mouse and touchpad alike, which leaves the device and the phase to
    // tell them apart.
    QWheelEvent e(at, window->mapToGlobal(at), pixels, pixels * 2, Qt::NoButton, Qt::NoModifier, phase, false,
                  Qt::MouseEventNotSynthesized, device);
    // sendEvent returns only after delivery, so the event can live on the stack and a begin,
    // update, end sequence arrives in order.
    QGuiApplication::sendEvent(window, &e);
}

}  // namespace

class RowAnswersShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        // Fixes the time zone so that times drawn in the pictures do not depend on the machine.
        qputenv("TZ", "UTC0");
    }
    // The theme is one instance for the whole process. Qt Test calls this after each data row,
    // even a failed one, so a dark row cannot colour the next test.
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    void shows_the_rows_data() {
        shot_setup::scene_rows({"requests", "confirm", "menu"});
    }
    void shows_the_rows() {
        QFETCH(QString, scene);
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Window w;
        QVERIFY(w.open());
        // Waits for the rows to be created; the checks below it look only once.
        QTRY_VERIFY(w.find("invitation.accept-t1"));
        // Game row buttons carry a game id, but the open game's buttons end in 0 although its id
        // is "w1". The id doubles as the failure message, so a missing button is named.
        for (const char* id : {"invitation.decline-t1", "invitation.withdraw-t2", "delete-agree", "delete-refuse",
                               "delete-withdraw", "open-computer-0", "withdraw-open-0"})
            QVERIFY2(w.find(id) && w.find(id)->isVisible(), id);
        // The block exists in t5's row too and is merely hidden, so find() must return an item
        // here rather than null.
        QVERIFY(!w.find("row-requests-t5")->isVisible());
        if (scene == "confirm") {
            w.shell->confirm_delete("t3");
            QTRY_VERIFY(w.find("delete-yes") && w.find("delete-yes")->isVisible());
            QVERIFY(w.find("delete-keep")->isVisible());
        }
        if (scene == "menu") {
            auto* row = w.find("game-row-menu-t3");
            QVERIFY(row);
            // mouseClick wants window coordinates, hence the mapping from a point inside the row.
            QTest::mouseClick(w.window, Qt::RightButton, {}, row->mapToScene(QPointF(200, 20)).toPoint());
            QTRY_VERIFY(row->property("open").toBool());
        }
        // Gives the scene time to settle before the grab.
        QTest::qWait(80);
        QVERIFY(shot_setup::save(w.main_column(),
                                        QString("row-answers-%1-%2.png").arg(scene, dark ? "dark" : "light")));
    }

    void an_answer_button_does_not_open_the_game() {
        Window w;
        QVERIFY(w.open());
        QTRY_VERIFY(w.find("invitation.decline-t1"));
        auto* decline = w.find("invitation.decline-t1");
        QTest::mouseClick(w.window, Qt::LeftButton, {}, decline->mapToScene(QPointF(8, 8)).toPoint());
        QTRY_VERIFY(w.s->answered.contains("t1"));
        // A game opened by mistake might appear a little later than the answer, so the check for
        // no open screen waits a moment.
        QTest::qWait(50);
        QVERIFY(!w.shell->open_screen());
    }

    void touchpads_slide_rows_and_wheels_do_not() {
        Window w;
        QVERIFY(w.open());
        QTRY_VERIFY(w.find("game-row-menu-t5"));
        auto* row = w.find("game-row-menu-t5");
        // Computed once, before anything moves, so all the scrolls hit the same window point even
        // while the row slides.
        const QPointF at = row->mapToScene(QPointF(300, 20));
        auto* answers = w.shell->dashboard_view()->answers();
        // Static, so both devices outlive the window that receives their events.
        static const QPointingDevice mouse("test mouse", 9001, QInputDevice::DeviceType::Mouse,
                                           QPointingDevice::PointerType::Generic, QInputDevice::Capability::Position |
                                                                                      QInputDevice::Capability::Scroll,
                                           1, 3);
        static const QPointingDevice pad("test touchpad", 9002, QInputDevice::DeviceType::TouchPad,
                                         QPointingDevice::PointerType::Finger,
                                         QInputDevice::Capability::Position | QInputDevice::Capability::Scroll |
                                             QInputDevice::Capability::PixelScroll,
                                         2, 0);
        // At -400 px this goes much further than the -30 px that is enough for the touchpad below,
        // so a short distance cannot be why the row stays put.
        wheel(w.window, &mouse, at, QPoint(-400, 0), Qt::NoScrollPhase);
        QTest::qWait(30);
        QVERIFY(answers->swiped_key().isEmpty());
        wheel(w.window, &pad, at, QPoint(-30, 0), Qt::ScrollBegin);
        QTRY_COMPARE(answers->swiped_key(), QString("t5"));
        // With the first -30 px the slide adds up to -730 px, and the action follows once
        // ScrollEnd arrives.
        wheel(w.window, &pad, at, QPoint(-700, 0), Qt::ScrollUpdate);
        wheel(w.window, &pad, at, QPoint(0, 0), Qt::ScrollEnd);
        // Against a computer only: the row asks to confirm, and nothing is sent yet.
        QTRY_COMPARE(w.s->deleting_game.value_or(""), std::string("t5"));
        QTRY_VERIFY(w.find("delete-yes") && w.find("delete-yes")->isVisible());
    }
};

QTEST_MAIN(RowAnswersShotsTest)
#include "tst_row_answers_shots.moc"
