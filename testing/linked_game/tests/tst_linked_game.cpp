// A game built with LIBS morvane_cards: its library calls the cards library, and its
// view, which imports the cards' QML module, loads in its test.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "cards/card.h"
#include "testing/linked_game/src/probe.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Testing_LinkedGamePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)

class TestLinkedGame : public QObject {
    Q_OBJECT
private slots:
    void the_game_and_its_test_link_the_named_library() {
        QCOMPARE(linked_game::deck_size(), std::size_t{52});
        QCOMPARE(cards::deck().size(), linked_game::deck_size());
    }

    void its_view_loads_the_named_library_s_module() {
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine, QUrl("qrc:/qt/qml/Morvane/Testing/LinkedGame/LinkedBoard.qml"));
        std::unique_ptr<QObject> board(component.create());
        QVERIFY2(board, qPrintable(component.errorString()));
        QVERIFY(board->findChild<QObject*>("card"));
    }
};

QTEST_MAIN(TestLinkedGame)
#include "tst_linked_game.moc"
