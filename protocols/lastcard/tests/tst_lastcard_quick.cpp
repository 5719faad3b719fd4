// The board in a window: two cards of one number lifted and carried onto the discard
// pile leave as one play, once; a lifted wild offers its colours and a swatch plays it;
// a card carried beside the pile sends nothing. QML test cases in tests/quick/, run
// offscreen.

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_LastCardPlugin)

class Setup : public game_quick::Setup {
public:
    Setup() : game_quick::Setup(game_quick::fixtures<fixture::Table>()) {}
};

QUICK_TEST_MAIN_WITH_SETUP(lastcard_quick, Setup)
