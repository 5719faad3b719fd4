// The board in a window: a press on a legal column or square sends its move, a
// press elsewhere sends nothing, and hovering shows the preview. QML test cases in
// tests/quick/, run offscreen.

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_FourInARowPlugin)

class Setup : public game_quick::Setup {
public:
    Setup() : game_quick::Setup(game_quick::fixtures<fixture::Table>()) {}
};

QUICK_TEST_MAIN_WITH_SETUP(fourinarow_quick, Setup)
