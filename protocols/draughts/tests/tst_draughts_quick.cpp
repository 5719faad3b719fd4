// The board in a window: a man carried onto a landing square sends exactly that move,
// a two-jump capture is played click by click, and clicks that fit no path send
// nothing. QML test cases in tests/quick/, run offscreen.

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_DraughtsPlugin)

class Setup : public game_quick::Setup {
public:
    Setup() : game_quick::Setup(game_quick::fixtures<fixture::Table>()) {}
};

QUICK_TEST_MAIN_WITH_SETUP(draughts_quick, Setup)
