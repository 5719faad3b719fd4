// The board in a window: a peg carried onto a legal end hole sends exactly that move,
// once; a chain picked click by click sends its move; a drop where no move ends sends
// nothing. QML test cases in tests/quick/, run offscreen.

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_ChineseCheckersPlugin)

class Setup : public game_quick::Setup {
public:
    Setup() : game_quick::Setup(game_quick::fixtures<fixture::Table>()) {}
};

QUICK_TEST_MAIN_WITH_SETUP(chinesecheckers_quick, Setup)
