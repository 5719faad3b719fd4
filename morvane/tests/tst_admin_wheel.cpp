// The wheel over the operator's page: over a table wider than its card, which scrolls
// sideways, a vertical wheel still scrolls the page, while a sideways wheel (or Shift
// with the wheel) scrolls the table across, in the real main window offscreen.

#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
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

// The shown scrolling views under the item that scroll sideways now.
void across(QQuickItem* item, QList<QQuickItem*>& found) {
    if (!item->isVisible()) return;
    if (item->inherits("QQuickFlickable") && item->property("contentWidth").toDouble() > item->width() + 1)
        found << item;
    for (auto* child : item->childItems()) across(child, found);
}

double at(QQuickItem* flick, const char* name) { return flick->property(name).toDouble(); }

// One wheel event, as a mouse wheel sends it, at the middle of the part of the item
// the page shows.
void wheel(QQuickWindow* window, QQuickItem* over, QQuickItem* page, QPoint angle, QPoint pixels,
           Qt::KeyboardModifiers modifiers) {
    const QRectF shown = over->mapRectToScene(over->boundingRect()) & page->mapRectToScene(page->boundingRect());
    const QPointF p = shown.center();
    QWheelEvent event(p, window->mapToGlobal(p), pixels, angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window, &event);
}

}  // namespace

class AdminWheelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        qputenv("TZ", "UTC0");
    }
    void cleanup() { morvane_kit::text::set_language("en"); }

    void the_wheel_over_a_wide_table_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<QPoint>("pixels");  // a touchpad's
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("page");      // the page moves down
        QTest::addColumn<bool>("sideways");  // the table moves across
        const auto row = [](const char* name, QSize size, const char* language, QPoint angle, QPoint pixels, bool shift,
                            bool page, bool sideways) {
            QTest::addRow("%s %s %s", name, qPrintable(fit_sweep::size_name(size)), language)
                << size << QString(language) << angle << pixels << shift << page << sideways;
        };
        // The sizes where tables are wider than their cards.
        const QSize smallest = fit_sweep::smallest(), laptop(1032, 688);
        row("down", smallest, "en", {0, -120}, {}, false, true, false);
        row("down on a touchpad, a little sideways", smallest, "en", {6, -120}, {2, -40}, false, true, false);
        row("sideways", smallest, "en", {-120, 0}, {}, false, false, true);
        row("shift turns it sideways", smallest, "en", {0, -120}, {}, true, false, true);
        row("down", laptop, "fr", {0, -120}, {}, false, true, false);
        row("down on a touchpad, a little sideways", laptop, "fr", {6, -120}, {2, -40}, false, true, false);
    }
    void the_wheel_over_a_wide_table() {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QPoint, angle);
        QFETCH(QPoint, pixels);
        QFETCH(bool, shift);
        QFETCH(bool, page);
        QFETCH(bool, sideways);
        Window w(language);
        QVERIFY(w.open(size));
        QTRY_VERIFY(w.item("adminStats"));
        QTRY_VERIFY(w.item("adminAiMonth"));
        QTest::qWait(400);
        shot_setup::dismiss_toasts(*w.shell);
        auto* body = fit_sweep::flickable_around(w.item("adminStats"));
        QVERIFY(body);
        auto* content = qvariant_cast<QQuickItem*>(body->property("contentItem"));

        // Each wide table, brought to the upper part of the page with room to scroll on.
        QList<QQuickItem*> wide;
        QTRY_VERIFY((wide.clear(), across(body, wide), !wide.isEmpty()));
        QStringList wrong;
        for (QQuickItem* table : std::as_const(wide)) {
            const double top = table->mapToItem(content, QPointF()).y();
            body->setProperty("contentY", std::max(0.0, top - body->height() / 3));
            // Across a little already, so that it could go either way.
            table->setProperty("contentX", 8.0);
            QVERIFY(quick_find::next_frame(w.window));
            if (at(body, "contentY") + body->height() >= at(body, "contentHeight") - 1) continue;  // the page's end
            const double y = at(body, "contentY"), x = at(table, "contentX");
            wheel(w.window, table, body, angle, pixels, shift ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY(quick_find::next_frame(w.window));
            if ((at(body, "contentY") > y) != page || (at(table, "contentX") != x) != sideways ||
                at(table, "contentY") != 0)
                wrong << QString("%1 at %2: page %3 -> %4, across %5 -> %6")
                             .arg(table->objectName().isEmpty() ? table->metaObject()->className() : table->objectName())
                             .arg(top)
                             .arg(y)
                             .arg(at(body, "contentY"))
                             .arg(x)
                             .arg(at(table, "contentX"));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_MAIN(AdminWheelTest)
#include "tst_admin_wheel.moc"
