// The settings page and the update screen in the real main window, offscreen: the
// page's controls reach the shell, the push row is never drawn, and pictures of the
// page (top and scrolled) and of the update screen in each step with the coming
// release notes, light and dark. The pictures go to shots/.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/app.h"
#include "morvane-kit/settings/apply.h"
#include "morvane/pictures/marks.h"
#include "morvane/settings_page/settings_page.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;
namespace update = morvane::update;

namespace {

// Only items on screen count: the page's parts left out stay in the tree, hidden.
QQuickItem* find_shown(QQuickItem* item, const QString& id) {
    if (!item->isVisible()) return nullptr;
    if (item->objectName() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = find_shown(child, id)) return found;
    return nullptr;
}

class FakeUpdater : public update::Updater {
public:
    void download(update::Report report, morvane_kit::Context&) override {
        ++downloads;
        last = std::move(report);
    }
    void restart(morvane_kit::Context&) override {}
    int downloads = 0;
    update::Report last;
};

const QByteArray NOTES = R"([
  {"version":"0.40.0","date":"2027-01-12","changes":[{"kind":"new","text":"Replays show the chat beside the board"},
                                                     {"kind":"fix","text":"Long names no longer push the clock away"}]},
  {"version":"0.39.0","date":"2026-12-21","changes":[{"kind":"new","text":"The settings page"}]}])";

struct Window {
    Fixture f;
    std::unique_ptr<Shell> shell;
    std::shared_ptr<FakeUpdater> updater = std::make_shared<FakeUpdater>();
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;

    Window() {
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann"}])"));
        f.server.answer("GET", "/app/changes", data(NOTES));
        f.server.answer("GET", "/players/me/stored", data(R"({"items":[]})"));
        f.server.answer("PUT", "/players/me/game-emails", data(R"({"game_emails":false})"));
        f.answer_empty_lists();
        auto setup = f.setup();
        setup.watches_releases = true;
        shell = f.make(std::nullopt, std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        shell->set_updater(updater);
        ShellProbe::client(*shell) = std::move(ShellProbe::client(*shell)).signed_in("tok");
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "p1", .name = "Ann", .beta_tester = true};
        s.game_emails = true;
        s.seats_ai_opponent = true;
        morvane_kit::settings::set_player("p1", f.desk.context);
        shell->notify();
    }
    bool open(QSize size = {1000, 760}) {
        morvane::WindowOptions options;
        options.bounds = QRect(QPoint(0, 0), size);
        QString error;
        if (!morvane::open_main_window(engine, options, &error, shell.get())) {
            qWarning() << error;
            return false;
        }
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        shell->set_window(window);
        return QTest::qWaitForWindowExposed(window);
    }
    QQuickItem* item(const QString& id) const { return find_shown(window->contentItem(), id); }
    // Scrolls the settings page until the item is in view.
    void reveal(const QString& id) const {
        auto* flick = item("settings-page");
        auto* it = item(id);
        if (!flick || !it) return;
        const double y = it->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
        flick->setProperty("contentY", std::max(0.0, y - 120));
        QTest::qWait(30);
    }
    void scroll_to(double fraction) const {
        auto* flick = item("settings-page");
        QTest::qWait(60);
        const double room = std::max(0.0, flick->property("contentHeight").toDouble() - flick->height());
        flick->setProperty("contentY", room * fraction);
    }
    void click(const QString& id) const {
        reveal(id);
        auto* it = item(id);
        QVERIFY2(it, qPrintable(id));
        QTest::mouseClick(window, Qt::LeftButton, {}, it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint());
    }
    void shoot(const QString& name, bool dark) const {
        QTest::qWait(60);
        const QImage shot = window->grabWindow();
        QVERIFY(shot.save(QDir(MORVANE_SHOTS_DIR).filePath(QString("%1-%2.png").arg(name, dark ? "dark" : "light"))));
    }
    ~Window() {
        if (shell) shell->set_window(nullptr);
    }
};

}  // namespace

class SettingsPageShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        morvane::ui::register_qml_types();
        morvane::update::register_qml_types();
        morvane::shell::register_qml_types();
        QDir().mkpath(MORVANE_SHOTS_DIR);
        morvane_kit::text::set_language("en");
    }
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    void the_controls_reach_the_shell() {
        Window w;
        QVERIFY(w.open());
        w.shell->show_settings(true);
        QTRY_VERIFY(w.item("page-settings"));
        QTRY_VERIFY(w.item("settings-back"));
        QVERIFY(!w.item("push"));
        QVERIFY(!w.item("settings-push-row"));
        QVERIFY(w.item("game-emails"));
        w.click("game-emails");
        QTRY_COMPARE(ShellProbe::session(*w.shell).game_emails, std::optional(false));
        w.click("whats-new-toggle");
        QTRY_VERIFY(w.shell->settings_page_view()->notes_open());
        w.click("settings-back");
        QTRY_VERIFY(!ShellProbe::session(*w.shell).settings_shown);
        w.shell->show_settings(true);
        QTRY_VERIFY(w.item("settings-check-updates"));
        w.click("settings-check-updates");
        QTRY_VERIFY(w.shell->update().shown());
        QTRY_VERIFY(w.item("page-update"));
    }

    void shots_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void shots() {
        QFETCH(bool, dark);
        Window w;
        morvane_kit::ui::Theme::instance()->set_dark(dark);
        QVERIFY(w.open());
        w.shell->show_settings(true);
        QTRY_VERIFY(w.item("settings-page"));
        w.shoot("settings-page-top", dark);
        w.scroll_to(0.5);
        w.shoot("settings-page-middle", dark);
        w.scroll_to(1);
        w.shoot("settings-page-end", dark);
        w.shell->settings_page_view()->toggleNotes();
        w.reveal("whats-new-toggle");
        w.shoot("settings-page-notes", dark);

        // The update screen, opened from an offer, in the shell's frame.
        w.shell->update().open_update();
        QTRY_VERIFY(w.item("page-update"));
        QTRY_VERIFY(w.shell->app_notes().has_value());
        w.shoot("shell-update-progress", dark);
        const std::pair<const char*, update::Download> steps[] = {
            {"ready", update::Download::Ready{}},
            {"not-yet-out", update::Download::NotYetOut{}},
            {"failed", update::Download::Failed{}},
            {"elsewhere", update::Download::Elsewhere{}},
            {"by-manager", update::Download::ByManager{update::Manager{update::Manager::Flatpak}}},
        };
        for (const auto& [name, step] : steps) {
            w.updater->last(step, w.f.desk.context);
            w.shoot(QString("shell-update-") + name, dark);
        }
        // A check by hand while the feed is read, then its answer.
        w.f.server.answer("GET", "/appcast.xml",
                          {200, {}, "<rss><sparkle:shortVersionString>0.39.0</sparkle:shortVersionString></rss>", 400});
        w.shell->check_now();
        w.shoot("shell-update-checking", dark);
        QTRY_VERIFY(w.shell->update().step().is<update::Download::Current>());
        w.shoot("shell-update-current", dark);
    }
};

QTEST_MAIN(SettingsPageShotsTest)
#include "tst_settings_page_shots.moc"
