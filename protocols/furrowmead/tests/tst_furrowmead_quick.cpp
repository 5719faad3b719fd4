// The board in a window: the card's shape dragged onto the croft snaps to a legal
// placement and stays there when let go; a click on a ringed square places it; a crop
// chip under the pointer explains the crop. QML test cases in tests/quick/, run
// offscreen.

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_FurrowmeadPlugin)

class Setup : public game_quick::Setup {
public:
    Setup() : game_quick::Setup(game_quick::fixtures<fixture::Table>()) {}
};

QUICK_TEST_MAIN_WITH_SETUP(furrowmead_quick, Setup)
