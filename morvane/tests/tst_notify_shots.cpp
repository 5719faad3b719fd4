// Notifications on screen, offscreen: a turn toast with "Open" in the main window, and
// the notification rows of the settings page whose switches steer the routing; light
// and dark, the pictures in shots/.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/settings_rows.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane/notifications/badge.h"
#include "morvane/notifications/blocked_note.h"
#include "morvane/notifications/routing.h"
#include "morvane/notifications/settings.h"
#include "morvane/pictures/marks.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/texts/app_texts.h"
#include "morvane/update/update_views.h"

// Plugins of statically linked QML modules have to be named in the program, or the linker may
// leave them out and "import Morvane" and "import Morvane.Kit" would fail at run time.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;
namespace notify = morvane::notify;
namespace texts = morvane::texts;
namespace settings_view = morvane_kit::settings_view;

namespace {

// Searches depth first through the visual children, not the QObject children, and returns the
// first match or nullptr. A hidden item is found too, so callers check isVisible() themselves.
QQuickItem* find(QQuickItem* item, const QString& id) {
    if (item->objectName() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = find(child, id)) return found;
    return nullptr;
}

// Both properties are required, so the window can't be created without the rows and the note. The
// note sits 12 below the list, and the window grows by the note's height, so the picture has room
// for it when it shows.
const char* ROWS_SCENE =
    "import QtQuick\n"
    "import Morvane.Kit\n"
    "import Morvane\n"
    "Window {\n"
    "    id: w\n"
    "    required property SettingsRows rows\n"
    "    required property var note\n"
    "    width: 520; height: 372 + blocked.height; visible: true\n"
    "    color: Theme.page\n"
    "    SettingsRowList { id: list; objectName: \"list\"; rows: w.rows; x: 24; y: 24; width: 472 }\n"
    "    BlockedNote { id: blocked; view: w.note; x: 24; y: list.y + list.height + 12; width: 472 }\n"
    "}\n";

}  // namespace

// The pictures are saved for people to look at and are not compared with anything; the checks are
// made on the items found in the scene.
class NotifyShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The graphics API has to be chosen before the first window is drawn. The software
        // renderer needs no graphics card, so grabWindow works offscreen.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        // QImage::save does not create folders; without this the saves below would return false.
        QDir().mkpath(MORVANE_SHOTS_DIR);
        morvane_kit::text::set_language("en");
    }

    // The theme is one shared instance, so a dark row would carry over into the next. cleanup runs
    // after each data row, even a failed one.
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    void a_turn_toast_in_the_main_window_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void a_turn_toast_in_the_main_window() {
        QFETCH(bool, dark);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        Fixture f;
        // The answers are set up before make(), because the shell may ask for the players and
        // lists as soon as it starts.
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "p1", .name = "Ann"};
        s.load_failure.reset();
        const auto target = notify::Target::game("g7", "chess");
        s.seen = notify::Seen{};
        // The turn is entered in the snapshot as well as in the notes: the note's claim names "g7"
        // among the turns, and the two have to agree.
        s.seen->turns["g7"] = {target, "", ""};
        // The opponent's name contains "&" and "<Cy>", which a label reading its text as markup
        // would swallow; the picture shows whether they come through.
        s.turn_notes = {{notify::Kind::Turn, target, texts::translate("notify.turn.title"),
                         texts::translate("notify.turn.body", {{"game", "Chess"}, {"with", "Bo Ek & <Cy>"}}),
                         {notify::Claim::Of::Turns, "g7"}}};
        // The session was filled by hand, so the shell has to be told before it builds the toast.
        shell->notify();

        QQmlApplicationEngine engine;
        morvane::WindowOptions options;
        // Fixed bounds keep the light and dark pictures the same size.
        options.bounds = QRect(0, 0, 1000, 700);
        QString error;
        QVERIFY2(morvane::open_main_window(engine, options, &error, shell.get()), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The toast's item is created some time after the window appears, hence the retry. Its
        // name is "toast-" plus the toast's key.
        QTRY_VERIFY(find(window->contentItem(), "toast-TurnToast:game:chess:g7"));
        auto* open = find(window->contentItem(), "turn-toast-open");
        QVERIFY(open);
        QTRY_VERIFY(open->isVisible());
        // Being visible doesn't mean being painted yet; the short wait lets the scene draw before
        // the grab.
        QTest::qWait(50);
        const QImage shot = window->grabWindow();
        QVERIFY(shot.save(QDir(MORVANE_SHOTS_DIR).filePath(QString("notify-turn-toast-%1.png").arg(dark ? "dark" : "light"))));
        // The engine is declared after the shell and is destroyed first, taking the window with
        // it. Clearing the pointer keeps the shell from holding a destroyed window.
        shell->set_window(nullptr);
    }

    void the_notification_settings_rows_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("blocked");  // a platform layer says the system hides the count
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("count blocked, light") << false << true;
        QTest::newRow("count blocked, dark") << true << true;
    }
    void the_notification_settings_rows() {
        QFETCH(bool, dark);
        QFETCH(bool, blocked);
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        // The permission is installed for the whole process, so the blocked branch removes it
        // again before it returns.
        if (blocked) morvane::badge::install_permission(morvane::badge::BadgePermission{"app.morvane.Morvane", false});
        QStringList opened;
        // The view's opener only records the address, so the click below opens nothing on the
        // desktop.
        morvane::badge::BlockedNoteView note([&](const QString& address) { opened << address; });
        morvane_kit::settings::Store store;
        store.player = "me";
        // Only the chat switch is stored; the others show their defaults, and the row that is off
        // proves that the store was read.
        store.root["players"]["me"]["app"] = morvane_kit::settings::Json::parse(R"({"notify_chat":false})");
        kit_fixture::Desk desk(std::move(store));
        desk.context.globals().install(morvane_kit::settings::Theme{.dark = dark});
        // The rows and the note are declared before the engine and the window, so they outlive the
        // QML that points at them.
        settings_view::SettingsRows rows(desk.context);
        rows.show(notify::settings::NOTIFICATIONS, false,
                  [](const QString& key) { return texts::qtranslate(key.toStdString()); });

        QQmlEngine engine;
        // The modules are built into the program as resources, and the engine looks for them under
        // this path.
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData(ROWS_SCENE, QUrl("qrc:/notify_rows.qml"));
        // If the scene fails to load, or its root is not a window, the pointer is null and the
        // check below prints the component's errors. Being declared after the engine, the window
        // is destroyed before it.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties(
                {{"rows", QVariant::fromValue(&rows)}, {"note", QVariant::fromValue(&note)}})));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // In the page's order, one below the other, each worded.
        qreal last = -1;
        // Starting from -1 lets the first row lie at 0. After that each row has to be strictly
        // lower than the one before, so overlapping or swapped rows fail, as does a setting
        // without a row.
        for (const auto& setting : notify::settings::NOTIFICATIONS) {
            const QString key = QString::fromUtf8(setting.toggle->key.data(), qsizetype(setting.toggle->key.size()));
            auto* row = find(window->contentItem(), "settings-row-" + key);
            QVERIFY2(row, qPrintable(key));
            const qreal y = row->mapToScene({0, 0}).y();
            QVERIFY2(y > last, qPrintable(key));
            last = y;
        }
        QCOMPARE(rows.current()[0].label, QString("In the app"));
        QCOMPARE(rows.current()[4].on, false);  // "notify_chat" as stored
        auto* button = find(window->contentItem(), "open-notification-settings");
        // When nothing is blocked the button may be absent or merely hidden; both count as not
        // offered.
        QCOMPARE(button != nullptr && button->isVisible(), blocked);
        QTest::qWait(50);
        const QImage shot = window->grabWindow();
        const QString name = QString("notify-settings-rows%1-%2.png").arg(blocked ? "-blocked" : "", dark ? "dark" : "light");
        QVERIFY(shot.save(QDir(MORVANE_SHOTS_DIR).filePath(name)));
        if (blocked) {
            // The click goes to the button's centre in scene coordinates, since its own
            // coordinates start at its corner.
            QTest::mouseClick(window.get(), Qt::LeftButton, {},
                              button->mapToScene(button->boundingRect().center()).toPoint());
            QTRY_COMPARE(opened.size(), 1);
            QVERIFY(opened[0].endsWith("app.morvane.Morvane"));
            morvane::badge::install_permission(std::nullopt);
            // The switch is tried out in the rows without a block, so this one ends here.
            return;
        }

        // A switch stores its value where the routing reads it.
        QVERIFY(!notify::wanted(desk.context).in_app);
        // in_app is off by default, so one click has to turn it on. It is read back through
        // wanted(), the same function the routing tests rely on, which covers the way from the row
        // to the store and back.
        auto* in_app = find(window->contentItem(), "settings-switch-notify_in_app");
        QVERIFY(in_app);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, in_app->mapToScene(in_app->boundingRect().center()).toPoint());
        QTRY_VERIFY(notify::wanted(desk.context).in_app);
    }
};

// QTEST_MAIN creates the application object before initTestCase runs; windows can't exist without
// it.
QTEST_MAIN(NotifyShotsTest)
#include "tst_notify_shots.moc"
