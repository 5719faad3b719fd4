// Pictures of text are the same on every machine only when every test draws in one
// font: the tests' font set gives DejaVu Sans to plain text, to the controls and to
// any family a view asks for. The colour emoji font stands beside it, as on most
// desktops, and only emoji ask for it by name.

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

class TestUiTestFont : public QObject {
    Q_OBJECT
private slots:
    void only_dejavu_is_offered() {
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains("DejaVu Sans"));
        QVERIFY(families.contains("Noto Color Emoji"));
        // Generic names ("Monospace") stand for one of them.
        for (const QString& family : families) {
            if (family == "Noto Color Emoji") continue;
            QVERIFY2(QFontInfo(QFont(family)).family().startsWith("DejaVu"), qPrintable(family));
        }
    }

    void text_draws_in_dejavu_sans_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("plain text") << "import QtQuick\nText { text: \"Move\" }";
        QTest::newRow("a family the machine lacks")
            << "import QtQuick\nText { text: \"Move\"; font.family: \"Helvetica Neue\"; font.weight: 600 }";
        QTest::newRow("a control's label") << "import QtQuick.Controls.Basic\nLabel { text: \"Move\" }";
    }
    void text_draws_in_dejavu_sans() {
        QFETCH(QString, item);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(item.toUtf8(), QUrl("qrc:/font.qml"));
        std::unique_ptr<QObject> text(component.create());
        QVERIFY2(text, qPrintable(component.errorString()));
        QCOMPARE(QFontInfo(text->property("font").value<QFont>()).family(), QString("DejaVu Sans"));
    }

    void the_application_font_is_dejavu_sans() {
        QCOMPARE(QFontInfo(QGuiApplication::font()).family(), QString("DejaVu Sans"));
    }
};

QTEST_MAIN(TestUiTestFont)
#include "tst_ui_test_font.moc"
