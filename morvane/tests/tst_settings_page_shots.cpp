// The settings page and the update screen in the real main window, offscreen: the
// page's controls reach the shell, the push row is never drawn, and pictures of the
// page (top and scrolled) and of the update screen in each step with the coming
// release notes, light and dark. The pictures go to shots/.

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"
#include "morvane/tests/settings_page_fixture.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace settings_page_fixture;

class SettingsPageShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shot_setup::init_main_window(); }
    void cleanup() {
        morvane_kit::ui::Theme::instance()->set_dark(false);
        morvane_kit::text::set_language("en");
    }

    // At the window's usual size, top to end, every shown text is drawn whole.
    void every_text_fits_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("sv") << "sv";
    }
    void every_text_fits() {
        QFETCH(QString, language);
        Window w;
        w.f.desk.languages = {language.toStdString()};
        morvane_kit::text::set_language(language.toStdString());
        w.shell->notify();
        QVERIFY(w.open({1120, 860}));
        w.shell->show_settings(true);
        QTRY_VERIFY(w.item("settings-page"));
        for (double at : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            w.scroll_to(at);
            QTest::qWait(60);
            const QStringList unfit = text_fit::unfit(w.window);
            QVERIFY2(unfit.isEmpty(), qPrintable(QString("at %1:\n").arg(at) + unfit.join('\n')));
        }
        w.scroll_to(0);
        w.shoot("settings-page-fit-" + language, false);
    }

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

    void shots_data() { shot_setup::theme_rows(); }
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
