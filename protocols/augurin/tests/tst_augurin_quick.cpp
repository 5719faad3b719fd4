// The board in a window: a click lifts and lowers a card and a press on the felt
// lowers it, a card dragged to the middle row is played, a dimmed card is never
// played, and a click on the felt puts the finished trick away. QML test cases in
// tests/quick/, run offscreen. (The double click is in tst_augurin_window: QML test
// events are spaced so that no two clicks make a double.)

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_AugurinPlugin)

class Setup : public game_quick::Setup {
public:
    Setup() : game_quick::Setup(game_quick::fixtures<fixture::Table>()) {}
};

QUICK_TEST_MAIN_WITH_SETUP(augurin_quick, Setup)
