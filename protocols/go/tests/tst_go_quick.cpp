// The board in a window: a legal point clicked twice sends exactly one stone, a click
// elsewhere takes the preview back, and the keyboard reaches the legal points. QML test
// cases in tests/quick/, run offscreen.

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"
#include "morvane-kit/tests/quick_tables.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_GoPlugin)

class Setup : public game_quick::Setup {
public:
    Setup() : game_quick::Setup(game_quick::fixtures<fixture::Table>()) {}
};

QUICK_TEST_MAIN_WITH_SETUP(go_quick, Setup)
