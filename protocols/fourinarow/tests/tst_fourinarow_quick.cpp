// The board in a window: a press on a legal column or square sends its move, a
// press elsewhere sends nothing, and hovering shows the preview. QML test cases in
// tests/quick/, run offscreen.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_FourInARowPlugin)

// Tables the test cases set up by fixture name, and the moves that left them.
class Tables : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList sent MEMBER sent NOTIFY sentChanged)
public:
    Q_INVOKABLE QObject* show(const QString& name) {
        tables_.push_back(std::make_unique<fixture::Table>());
        auto& t = *tables_.back();
        QQmlEngine::setObjectOwnership(t.table.get(), QQmlEngine::CppOwnership);
        connect(t.table.get(), &fourinarow::view::InARowTable::played, this,
                [this](const morvane_kit::protocol::Played& p) {
                    sent << QString::fromStdString(p.value.dump());
                    emit sentChanged();
                });
        t.shown(name);
        return t.table.get();
    }
    QStringList sent;
signals:
    void sentChanged();

private:
    std::vector<std::unique_ptr<fixture::Table>> tables_;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath("qrc:/qt/qml");
        engine->rootContext()->setContextProperty("tables", &tables_);
    }

private:
    Tables tables_;
};

QUICK_TEST_MAIN_WITH_SETUP(fourinarow_quick, Setup)
#include "tst_fourinarow_quick.moc"
