// The board in a window: a man carried onto a landing square sends exactly that move,
// a two-jump capture is played click by click, and clicks that fit no path send
// nothing. QML test cases in tests/quick/, run offscreen.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "fixture.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Morvane_Games_DraughtsPlugin)

// Tables the test cases set up by fixture name, and the moves that left them.
class Tables : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList sent MEMBER sent NOTIFY sentChanged)
public:
    Q_INVOKABLE QObject* show(const QString& name) {
        tables_.push_back(std::make_unique<fixture::Table>());
        auto& t = *tables_.back();
        QQmlEngine::setObjectOwnership(t.table.get(), QQmlEngine::CppOwnership);
        connect(t.table.get(), &draughts::view::DraughtsTable::played, this,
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

QUICK_TEST_MAIN_WITH_SETUP(draughts_quick, Setup)
#include "tst_draughts_quick.moc"
