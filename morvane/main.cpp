#include <QtQml/qqmlextensionplugin.h>

#include "morvane/app.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)

int main(int argc, char** argv) { return morvane::run(argc, argv); }
