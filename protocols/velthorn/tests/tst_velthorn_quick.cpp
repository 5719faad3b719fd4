// The board in a window, in the placing mode that turns the tile to fit: two clicks on
// a legal square send one place move, and a drag pans the map without clicking. QML
// test cases in tests/quick/, run offscreen.

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_VelthornPlugin)

namespace {

struct FitTable : fixture::Table {
    FitTable() { set("hints", "fit"); }
};

}  // namespace

class Setup : public game_quick::Setup {
public:
    Setup() : game_quick::Setup(game_quick::fixtures<FitTable>()) {}
};

QUICK_TEST_MAIN_WITH_SETUP(velthorn_quick, Setup)
