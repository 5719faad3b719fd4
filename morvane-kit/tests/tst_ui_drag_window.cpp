// Carried drags in a window, as QML test cases run offscreen: a source dragged over
// targets of its own kind and of another, dropped on one that lights and one that
// does not, and let go over nothing (the table hears that it went nowhere); a follower
// hears every move over, between and outside the targets of its area.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "morvane-kit/ui/carried_drag.h"

Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace morvane_kit;

namespace {
struct Token {
    int id = 0;
    bool operator==(const Token&) const = default;
};
struct Coin {
    int value = 0;
};
}  // namespace

Q_DECLARE_METATYPE(Token)
Q_DECLARE_METATYPE(Coin)

// A table with a token carrier, token targets that accept only even places, coin
// targets, a target that only lights, a grid whose top row accepts tokens and a token
// follower; it records what it is told.
class DragTable : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(morvane_kit::drag::Carrier* carrier MEMBER carrier_ CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* tokens MEMBER tokens_ CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* coins MEMBER coins_ CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* cells MEMBER cells_ CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Landing* lights MEMBER lights_ CONSTANT)
    Q_PROPERTY(morvane_kit::drag::Follower* follower MEMBER follower_ CONSTANT)
    Q_PROPERTY(QStringList followed MEMBER followed_ NOTIFY changed)
    Q_PROPERTY(QObject* layer MEMBER layer_)
    Q_PROPERTY(QStringList told MEMBER told_ NOTIFY changed)
    Q_PROPERTY(int redraws MEMBER redraws_ NOTIFY changed)
public:
    DragTable() {
        carrier_ = drag::carry_held<Token>(this, [](DragTable& t, const Token& token, QPointF grab) {
            // The proxy does not exist yet when the table hears of the lift.
            const bool proxy = t.layer_ && t.layer_->property("carrying").toBool();
            t.told_ << QString("held %1 at %2,%3%4").arg(token.id).arg(grab.x()).arg(grab.y()).arg(proxy ? " late" : "");
        })->on_dropped_nowhere([](DragTable& t, const Token& token) { t.told_ << QString("back %1").arg(token.id); });
        lights_ = drag::lit_while_carried<Token, int>(this, [](const Token&, const int&) { return true; });
        follower_ = drag::follow<Token>(this, [](DragTable& t, const Token&, QPointF at, QSizeF size, bool inside) {
            t.followed_ << QString("%1,%2 of %3x%4 %5").arg(at.x()).arg(at.y()).arg(size.width()).arg(size.height())
                               .arg(inside ? "in" : "out");
        });
        tokens_ = drag::landing<Token, int>(
            this, [](const Token&, const int& place) { return place % 2 == 0; },
            [](DragTable& t, const Token& token, const int& place) {
                t.told_ << QString("dropped %1 on %2").arg(token.id).arg(place);
                t.notify();
            });
        coins_ = drag::takes<Coin, int>(this, [](DragTable& t, const Coin&, const int& place) {
            t.told_ << QString("coin on %1").arg(place);
        });
        cells_ = drag::landing<Token, QPoint>(
            this, [](const Token&, const QPoint& cell) { return cell.y() == 0; },
            [](DragTable& t, const Token& token, const QPoint& cell) {
                t.told_ << QString("dropped %1 on cell %2,%3").arg(token.id).arg(cell.x()).arg(cell.y());
            });
        connect(this, &ViewModel::changed, this, [this] { ++redraws_; });
    }
    Q_INVOKABLE QVariant token(int id) const { return QVariant::fromValue(Token{id}); }
    Q_INVOKABLE void reset() {
        told_.clear();
        followed_.clear();
        redraws_ = 0;
        emit changed();
    }
    Q_INVOKABLE int payloads() const { return static_cast<int>(carrier_->findChildren<drag::Carried*>().size()); }

private:
    drag::Carrier* carrier_ = nullptr;
    drag::Landing* tokens_ = nullptr;
    drag::Landing* coins_ = nullptr;
    drag::Landing* cells_ = nullptr;
    drag::Landing* lights_ = nullptr;
    drag::Follower* follower_ = nullptr;
    QObject* layer_ = nullptr;
    QStringList told_;
    QStringList followed_;
    int redraws_ = 0;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath("qrc:/qt/qml");
        engine->rootContext()->setContextProperty("dragTable", &table_);
    }

private:
    DragTable table_;
};

int main(int argc, char** argv) {
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    // Only the drag test file: the other files of the folder belong to other runners.
    return quick_test_main_with_setup(argc, argv, "ui_drag_window", QUICK_TEST_SOURCE_DIR "/tst_drag_carried.qml",
                                      &setup);
}

#include "tst_ui_drag_window.moc"
