/*
 * Makes the tables that QML test cases ask for by name and records their moves as JSON text.
 */
#include "morvane-kit/tests/quick_tables.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace game_quick {

QObject* Tables::show(const QString& name) {
    auto* table = make_(name, keep_);
    // Without this, QML could take ownership of a parentless object returned by an invokable and
    // delete it.
    QQmlEngine::setObjectOwnership(table, QQmlEngine::CppOwnership);
    connect(table, &morvane_kit::protocol::Table::played, this, [this](const morvane_kit::protocol::Played& p) {
        sent << QString::fromStdString(p.value.dump());
        emit sentChanged();
    });
    return table;
}

void Setup::qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath("qrc:/qt/qml");
    engine->rootContext()->setContextProperty("tables", &tables_);
}

}  // namespace game_quick
