// Window-level behaviour of menus and reachable elements, as QML test cases run
// offscreen: what only a window shows (popups, focus, pointer, Tab order).

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "kit_fixture.h"
#include "morvane-kit/ui/dropdown.h"
#include "morvane-kit/ui/picked.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane_kit::dropdown;

// Builds the test menus, fresh at every opening, as pages do.
class Menus : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString chosen MEMBER chosen NOTIFY chosenChanged)
public:
    Q_INVOKABLE QObject* open(const QString& name, double width) {
        Menu m;
        const int n = name == "long" ? 12 : 3;
        for (int i = 1; i <= n; ++i) {
            const QString label = QString("%1 %2").arg(name == "long" ? "Item" : name).arg(i);
            m = std::move(m).row(Row(label).on_choose([this, label](morvane_kit::Context&) {
                chosen = label;
                emit chosenChanged();
            }));
        }
        auto* view = new Dropdown(std::move(m), desk.context, static_cast<float>(width), this);
        QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
        return view;
    }
    QString chosen;
    kit_fixture::Desk desk;
signals:
    void chosenChanged();
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath("qrc:/qt/qml");
        engine->rootContext()->setContextProperty("menus", &menus_);
        engine->rootContext()->setContextProperty("choice", &choice_);
    }

private:
    Menus menus_;
    Picked choice_{{"Rapid", "A very long option text that cannot fit in the button at all"}, std::nullopt,
                   menus_.desk.context};
};

QUICK_TEST_MAIN_WITH_SETUP(ui_quick, Setup)
#include "tst_ui_quick.moc"
