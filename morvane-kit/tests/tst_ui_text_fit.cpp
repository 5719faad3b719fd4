// The clipping check of the shot tests (text_fit.h) on small scenes: each text that is
// not drawn whole is named, and texts that elide on purpose, fit, or scroll pass.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

#include "morvane-kit/tests/text_fit.h"

// Feeds small QML scenes to text_fit::unfit and compares what it reports with the expected
// wording. The data function holds the scenes, mostly in pairs where a small change turns a
// reported case into an accepted one. The test function wraps a scene in a window, waits until it
// is exposed so that layout has run, and then expects either no report or exactly one.
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

class TestUiTextFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void names_each_text_not_drawn_whole_data() {
        QTest::addColumn<QString>("item");   // the window's one child
        QTest::addColumn<QString>("found");  // how the check names the fault; empty: none
        QTest::addColumn<bool>("stubs");     // texts elided to a stub, and texts that run into each other, are asked for
        // Five words wrapped at 60 pixels need more than one line, so the one-line limit drops
        // text; the rows below differ only in the elide mode added to it.
        const QString cut_line = "width: 60; wrapMode: Text.Wrap; maximumLineCount: 1; text: 'one two three four five'";
        QTest::newRow("cut to one line without an ellipsis") << "Text { " + cut_line + " }" << "cut without an ellipsis" << true;
        QTest::newRow("cut with an ellipsis at the end") << "Text { " + cut_line + "; elide: Text.ElideRight }" << "" << true;
        QTest::newRow("cut with an ellipsis at the start") << "Text { " + cut_line + "; elide: Text.ElideLeft }" << "" << true;
        QTest::newRow("cut with an ellipsis in the middle") << "Text { " + cut_line + "; elide: Text.ElideMiddle }" << "" << true;
        QTest::newRow("elided to a letter")
            << "Text { width: 22; elide: Text.ElideRight; text: 'Klondike' }" << "elided to a stub" << true;
        QTest::newRow("elided to nothing but the ellipsis")
            << "Text { width: 8; elide: Text.ElideRight; text: 'Klondike' }" << "elided to a stub" << true;
        // The same scene as "elided to a letter", accepted once the stub check is off.
        QTest::newRow("elided to a letter, stubs not asked for")
            << "Text { width: 22; elide: Text.ElideRight; text: 'Klondike' }" << "" << false;
        QTest::newRow("a short word elided keeps its letters")
            << "Text { width: 12; elide: Text.ElideRight; text: 'Go' }" << "" << true;
        QTest::newRow("fits") << "Text { text: 'short' }" << "" << true;
        // Reported although the optional checks are off, so this finding does not depend on them.
        QTest::newRow("wider than the room its layout gave it")
            << "RowLayout { width: 60; Text { Layout.preferredWidth: 60; text: 'a line much wider than sixty' } }"
            << "runs past its parent" << false;
        QTest::newRow("partly inside a clipping item")
            << "Item { clip: true; width: 60; height: 40; Text { text: 'a line much wider than sixty' } }"
            << "cut by a clipping item" << true;
        // The text starts at y 30 in a box 20 high, so no part of it shows; only a partly visible
        // text counts as cut.
        QTest::newRow("wholly outside a clipping item")
            << "Item { clip: true; width: 60; height: 20; Text { y: 30; text: 'hidden' } }" << "" << true;
        // Same text and box as the clipping case above, but in a Flickable the hidden part can be
        // reached by scrolling.
        QTest::newRow("in a scrolling area")
            << "Flickable { clip: true; width: 60; height: 40; contentWidth: 300; Text { text: 'a line much wider than sixty' } }"
            << "" << true;
        // A card is the kit's drawn box; a button is seen by its whole box, not its label.
        const QString in_card = "Card { width: 120; height: 40; RowLayout { anchors.fill: parent; Text { text: 'Bo' } %1 } }";
        QTest::newRow("a button's label pushed past its card's edge")
            << in_card.arg("Button { Layout.minimumWidth: implicitWidth; text: 'Decline the request' }")
            << "button runs out of the box" << true;
        // The spacer alone takes 100 of the card's 120 pixels, and "Bo" and the layout's spacing
        // come on top, which pushes the button over the edge. It has no label, so the box itself
        // must be measured.
        QTest::newRow("an icon button pushed past its card's edge")
            << in_card.arg("Item { Layout.preferredWidth: 100 } Button { iconName: 'chevron-left'; tip: 'Back' }")
            << "button runs out of the box" << true;
        QTest::newRow("a button's padding past its card's edge")
            << in_card.arg("Item { Layout.preferredWidth: 60 } Button { Layout.minimumWidth: implicitWidth; text: 'Go' }")
            << "button runs out of the box" << true;
        QTest::newRow("a button inside its card")
            << in_card.arg("Item { Layout.fillWidth: true } Button { text: 'Go' }") << "" << true;
        // The button starts at 200, well past the card's 120, but within the Flickable's content
        // width of 300.
        QTest::newRow("a button scrolled past its card's edge")
            << "Card { width: 120; height: 40; Flickable { anchors.fill: parent; clip: true; contentWidth: 300; "
               "Button { x: 200; text: 'Go' } } }"
            << "" << true;
        // The second text is anchored to the right edge, so the parent's width decides the result:
        // at 70 the two meet, at 200 in the next row they stay apart.
        QTest::newRow("a name drawn over the letters beside it")
            << "Item { width: 70; height: 40; Text { text: 'Primavera' } Text { anchors.right: parent.right; text: 'A + B' } }"
            << "runs into" << true;
        QTest::newRow("a name and its letters apart")
            << "Item { width: 200; height: 40; Text { text: 'Primavera' } Text { anchors.right: parent.right; text: 'A + B' } }"
            << "" << true;
        // The rectangle's 50 pixels leave the title at most 40 of the layout's 90, less the
        // spacing between them. The text is neither elided nor clipped, so it draws on past that
        // room.
        QTest::newRow("a title squeezed under the button beside it")
            << "RowLayout { width: 90; Text { Layout.fillWidth: true; text: 'Suggerimenti' } Rectangle { implicitWidth: 50; implicitHeight: 20 } }"
            << "runs past its room" << true;
        // Both texts start at the same x, so their horizontal ranges overlap; only the vertical
        // offset keeps them from counting as a collision.
        QTest::newRow("a line under another")
            << "Item { width: 200; height: 40; Text { id: a; text: 'Primavera' } Text { anchors.top: a.bottom; text: 'Tempo 0 de 6' } }"
            << "" << true;
    }
    void names_each_text_not_drawn_whole() {
        QFETCH(QString, item);
        QFETCH(QString, found);
        QFETCH(bool, stubs);
        QQmlComponent component(&engine_);
        // The scene becomes the child of a 300 by 100 window, with the imports the rows rely on. A
        // row that uses a type from another module needs its import added here.
        component.setData(("import QtQuick\nimport QtQuick.Layouts\nimport Morvane.Kit\nWindow { width: 300; height: 100; visible: true\n" + item +
                           "\n}")
                              .toUtf8(),
                          QUrl("qrc:/text_fit.qml"));
        // A scene that fails to compile gives a null pointer here, and the next check prints the
        // QML errors.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // One column switches both optional checks, so a row cannot ask for stubs without
        // overlaps.
        const QStringList unfit = text_fit::unfit(window.get(), {.stubs = stubs, .overlaps = stubs});
        // The expected text is only the start of the report, so whatever follows it is not
        // compared. Exactly one entry is required: a scene that sets off two findings fails, even
        // if the first is the expected one.
        if (found.isEmpty()) QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        else QVERIFY2(unfit.size() == 1 && unfit.first().startsWith(found), qPrintable(unfit.join('\n')));
    }

private:
    // Shared by the data rows, so the import path is set once; the windows are destroyed at the
    // end of each run, before the engine.
    QQmlEngine engine_;
};

QTEST_MAIN(TestUiTextFit)
#include "tst_ui_text_fit.moc"
