#include <QtQml/qqmlextensionplugin.h>

#include "morvane/app.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

int main(int argc, char** argv) { return morvane::run_desktop(argc, argv); }
