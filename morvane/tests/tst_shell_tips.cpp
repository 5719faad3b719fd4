// The tips card: a game's tips in its own words under "Tips", with its button, and a
// header alone for a game without tips.

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/games/registry.h"
#include "morvane/shell/tips.h"

// The plugins are linked in statically. Without these two references the linker may leave them
// out, and the import of Morvane in the QML text below would fail when the component is created.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

namespace {

constexpr std::string_view two_tips[] = {"tip.one", "tip.two"};

std::string words(std::string_view key, std::string_view) { return "Say " + std::string(key); }

}  // namespace

// The first test looks at the card's content as plain data; the second hands such content to the
// real QML card and presses its button.
class ShellTipsTest : public QObject {
    Q_OBJECT
private slots:
    // The title and the button are compared in English, so the language must not depend on the
    // machine.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void words_each_tip_in_the_game_s_order() {
        morvane_kit::protocol::Protocol game;
        game.tips = two_tips;
        game.text = &words;
        const auto c = morvane::tips::card(game);
        QCOMPARE(c.title, QString("Tips"));
        QCOMPARE(c.got_it, QString("Got it"));
        QCOMPARE(c.tips, (QStringList{"Say tip.one", "Say tip.two"}));
        QVERIFY(morvane::tips::card(morvane_kit::protocol::Protocol{}).tips.isEmpty());
    }

    void the_button_reaches_its_listener() {
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        const auto* game = morvane::games::all().front();
        // The property has to be there before the component is created, because the QML text binds
        // content to the name tipsLook.
        engine.rootContext()->setContextProperty("tipsLook", QVariant::fromValue(morvane::tips::card(*game)));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Morvane\nTipsCard { width: 320; content: tipsLook }", QUrl());
        std::unique_ptr<QObject> card(component.create());
        QVERIFY2(card, qPrintable(component.errorString()));
        auto* button = card->findChild<QQuickItem*>("tips-got-it");
        QVERIFY(button);
        // The card's type exists only in QML, so its signal is found by name at run time.
        QSignalSpy spy(card.get(), SIGNAL(gotIt()));
        // This emits the button's signal directly, so the test needs no window and no mouse
        // position.
        QMetaObject::invokeMethod(button, "clicked");
        QCOMPARE(spy.count(), 1);
        QVERIFY(qobject_cast<QQuickItem*>(card.get())->implicitHeight() > 0);
    }
};

QTEST_MAIN(ShellTipsTest)
#include "tst_shell_tips.moc"
