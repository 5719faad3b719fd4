// The board in a window: a click on a piece and then on its square sends the move
// once; a pawn dragged to the last rank opens the picker, whose queen sends the
// promotion. QML test cases in tests/quick/, run offscreen.

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_ChessPlugin)

class Setup : public game_quick::Setup {
public:
    Setup() : game_quick::Setup(game_quick::fixtures<fixture::Table>()) {}
};

QUICK_TEST_MAIN_WITH_SETUP(chess_quick, Setup)
