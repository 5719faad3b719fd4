// Every shown text of the operator's page is drawn whole, none elided to a stub, in the
// real main window offscreen, in each of the five languages at the smallest window, a
// laptop's, the usual size and a large screen's: the service's page with every section
// the local world fills (the finder with a player found, moderation, the computer players, paid
// time, invitations and the statistics), top to end, then a game type's own page. The
// months of the computer players keep their whole labels. The pictures go to shots/.

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/tests/fit_sweep.h"
#include "morvane/tests/admin_window.h"
#include "morvane/tests/shell_window.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_window;
using admin_window::Window;

namespace {

}  // namespace

class AdminFitShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        qputenv("TZ", "UTC0");
    }
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_admin_text_fits_data() { fit_sweep::rows(); }
    void every_admin_text_fits() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        Window w(language);
        QVERIFY(w.open(size));
        QTRY_VERIFY(w.item("admin-back"));
        QTRY_VERIFY(w.item("adminStats"));
        QTRY_VERIFY(w.item("adminAiMonth"));
        QVERIFY(QMetaObject::invokeMethod(w.admin(), "findPlayer", Q_ARG(QString, "p-ann")));
        QTest::qWait(400);
        shot_setup::dismiss_toasts(*w.shell);
        QVERIFY(quick_find::next_frame(w.window));
        const QString name = QString("%1-%2").arg(language, fit_sweep::size_name(size));
        w.shoot("admin-fit-" + name + ".png");

        // The months tell one from another.
        auto* month = w.item("adminAiMonthLabel");
        QVERIFY(month);
        QVERIFY2(!month->property("truncated").toBool(), qPrintable(month->property("text").toString()));
        auto* months = fit_sweep::flickable_around(month);
        months->setProperty("contentY", month->mapToItem(months->property("contentItem").value<QQuickItem*>(), QPointF()).y() - 200);
        w.shoot("admin-fit-months-" + name + ".png");

        auto* page = fit_sweep::flickable_around(w.item("adminStats"));
        QVERIFY(page);
        QStringList unfit = fit_sweep::unfit_top_to_end(w.window, page, "service:");

        QVERIFY(QMetaObject::invokeMethod(w.admin(), "pickGame", Q_ARG(QString, "chess")));
        QTRY_VERIFY(!w.item("adminSections"));
        QTest::qWait(400);
        shot_setup::dismiss_toasts(*w.shell);
        w.shoot("admin-fit-chess-" + name + ".png");
        unfit << fit_sweep::unfit_top_to_end(w.window, page, "chess:");
        FIT_SWEEP_VERIFY(unfit);
    }
};

QTEST_MAIN(AdminFitShotsTest)
#include "tst_admin_fit_shots.moc"
