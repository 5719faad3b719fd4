// The settings page's account cards in the real main window, offscreen: the plan card
// free and paid with the yearly offer, the privacy section with stored data, and the
// deletion card open with an error, light and dark; and their buttons reach the shell.
// The pictures go to shots/.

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

class SettingsAccountShotsTest : public QObject {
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

    void the_cards_buttons_reach_the_shell() {
        Window w;
        std::vector<std::string> opened;
        auto& s = ShellProbe::session(*w.shell);
        s.payments_open = true;
        QVERIFY(w.open());
        w.shell->show_settings(true);
        QTRY_VERIFY(w.item("plan-card"));
        QVERIFY(w.item("plan-0") && w.item("plan-1"));
        QTRY_VERIFY(w.item("privacy-card"));
        w.click("delete-account-open");
        QTRY_VERIFY(s.deleting.has_value());
        QTRY_VERIFY(w.item("delete-account-name"));
        auto* confirm = w.item("delete-account-confirm");
        QVERIFY(confirm);
        QVERIFY(!confirm->isEnabled());
        w.shell->type_delete_name("ann");
        QTRY_VERIFY(confirm->isEnabled());
        w.click("delete-account-keep");
        QTRY_VERIFY(!s.deleting.has_value());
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
        auto& s = ShellProbe::session(*w.shell);
        s.payments_open = true;
        s.started_unfinished = 4;
        using morvane_api::types::StoredItem;
        std::vector<StoredItem> items{
            {.section = "account", .kind = "player_name", .value = "Ann"},
            {.section = "account", .kind = "email", .value = "ann.lindqvist.with.a.very.long.address@example.org"},
            {.section = "account", .kind = "came_from", .value = "player_invite", .values = {"Bo"}},
            {.section = "games", .kind = "games", .count = 38},
            {.section = "games", .kind = "chat_lines", .count = 214},
            {.section = "emails", .kind = "game_emails", .present = true},
            {.section = "app", .kind = "last_client", .value = "0.39.0", .system = "linux"},
            {.section = "account", .kind = "picture", .present = false},
        };
        QVERIFY(w.open());
        w.shell->show_settings(true);
        QTRY_VERIFY(w.item("plan-card"));
        // The page's own load of the stored items lands first.
        QTRY_VERIFY(s.stored.has_value());
        s.stored = morvane_api::types::Stored{items};
        w.shell->notify();
        w.reveal("plan-card");
        w.shoot("settings-plan-free", dark);

        const morvane_api::json::Timestamp june{date::sys_seconds{std::chrono::seconds{1811808000}}, 0};
        s.plan = morvane::shell::PaidPlan{std::string("monthly"), std::string("paddle"), june, false, false};
        s.yearly_switch = morvane_api::types::YearlySwitch{"30.00", "6.00", "USD", june};
        s.pay_message = "Could not reach the server";
        w.shell->notify();
        QTRY_VERIFY(w.item("plan-offer"));
        w.reveal("plan-card");
        w.shoot("settings-plan-yearly-offer", dark);

        w.reveal("privacy-card");
        w.shoot("settings-privacy", dark);

        w.shell->open_delete_account();
        w.shell->type_delete_name("Ann");
        s.deleting->error = "Could not reach the server";
        w.shell->notify();
        QTRY_VERIFY(w.item("delete-account-error"));
        w.scroll_to(1);
        w.shoot("settings-deletion-open", dark);
    }
};

QTEST_MAIN(SettingsAccountShotsTest)
#include "tst_settings_account_shots.moc"
