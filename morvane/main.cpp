/*
 * Pulls in three statically linked QML plugins, then hands the arguments to run_desktop.
 */
#include <QtQml/qqmlextensionplugin.h>

#include "morvane/app.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_CardsPlugin)

int main(int argc, char** argv) { return morvane::run_desktop(argc, argv); }
