// Every game's first move played as a person plays it: the real table inside the real
// game screen, in a window, fed a fixture game by the fake server; pointer events go to
// the window at the scene position of the piece, card, tile or button (press then
// press, double click, drag), or keys to the window, and exactly the expected move
// leaves for the server, once.

#include <QDeadlineTimer>
#include <QEventPoint>
#include <QJSValue>
#include <QWheelEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <memory>

#include "game_screen_fixture.h"
#include "game_screen_shell.h"
#include "morvane-kit/tests/scene_shot.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace game_screen_fixture;
using game_screen_shell::StandInShell;

namespace {

constexpr auto STATE = "/games/state";

const char* SCENE = R"(
import QtQuick
import Morvane
import Morvane.Kit
Window {
    id: window
    required property GameScreenModel model
    width: 1280; height: 900; visible: true
    color: Theme.page
    GameScreen { anchors.fill: parent; screen: window.model }
}
)";

// A property by a dotted path ("row.place"), through objects and maps.
QVariant property_at(QObject* object, const QString& path) {
    QVariant value = QVariant::fromValue(object);
    for (const auto& part : path.split('.')) {
        if (value.canConvert<QJSValue>()) value = value.value<QJSValue>().toVariant();
        if (auto* o = value.value<QObject*>()) value = o->property(part.toUtf8());
        else if (value.canConvert<QVariantMap>()) value = value.toMap().value(part);
        else return {};
    }
    if (value.canConvert<QJSValue>()) value = value.value<QJSValue>().toVariant();
    return value;
}

// "name[prop=value][prop=value]": the name ("*" for any) and what its properties hold.
struct Wanted {
    QString name;
    QList<std::pair<QString, QString>> holds;
    bool matches(QQuickItem* item) const {
        if (name != "*" && item->objectName() != name) return false;
        for (const auto& [path, value] : holds)
            if (property_at(item, path).toString() != value) return false;
        return true;
    }
};

Wanted wanted(QString text) {
    Wanted w;
    const auto open = text.indexOf('[');
    w.name = text.left(open);
    if (open < 0) return w;
    for (auto part : text.mid(open + 1).chopped(1).split("][")) {
        const auto eq = part.indexOf('=');
        w.holds.push_back({part.left(eq), part.mid(eq + 1)});
    }
    return w;
}

// The shown items that match under the item, in the order they are drawn.
void collect(QQuickItem* item, const Wanted& w, QList<QQuickItem*>& out) {
    if (!item->isVisible()) return;
    if (w.matches(item)) out.push_back(item);
    for (auto* child : item->childItems()) collect(child, w, out);
}

// A target: "name", "name[prop=value]", "name#2" (the third shown that matches),
// "outer/inner" (inner within outer), with "@fx,fy" for a point other than the middle,
// in fractions of the item's size.
struct Target {
    QQuickItem* item = nullptr;
    QPointF at;
};

Target find_target(QQuickItem* root, QString text) {
    QPointF fraction(0.5, 0.5);
    if (const auto at = text.indexOf('@'); at >= 0) {
        const auto parts = text.mid(at + 1).split(',');
        fraction = {parts.value(0).toDouble(), parts.value(1).toDouble()};
        text = text.left(at);
    }
    QQuickItem* item = root;
    for (const auto& part : text.split('/')) {
        QString name = part;
        int index = 0;
        if (const auto hash = part.lastIndexOf('#'); hash >= 0 && !part.mid(hash).contains(']')) {
            name = part.left(hash);
            index = part.mid(hash + 1).toInt();
        }
        QList<QQuickItem*> found;
        collect(item, wanted(name), found);
        if (index >= found.size()) return {};
        item = found[index];
    }
    return {item, item->mapToScene(QPointF(item->width() * fraction.x(), item->height() * fraction.y()))};
}

// The names under the item, for a failure's message.
void names(QQuickItem* item, QStringList& out) {
    if (!item->isVisible()) return;
    if (!item->objectName().isEmpty()) out.push_back(item->objectName());
    for (auto* child : item->childItems()) names(child, out);
}

// Pointer gestures the way a person makes them, at the window: the pointer comes over
// the place first, presses and releases there, or carries the press along the way.
void move_to(QQuickWindow* window, QPointF p) { QTest::mouseMove(window, p.toPoint()); }

void drag(QQuickWindow* window, QPointF from, QPointF to) {
    move_to(window, from);
    QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        const QPointF p = from + (to - from) * (double(i) / steps);
        // With the button held: QTest keeps the pressed buttons.
        QTest::mouseMove(window, p.toPoint(), 15);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, to.toPoint());
}

// Where the focused element's ring does not show: the ring is 2 pixels wide, 1 to 3
// pixels outside the element (the renderer may place it a pixel either way); just
// outside the middle of each side its blue must be drawn, not a neighbour laid over it.
QString ring_covered(QQuickWindow* window, QQuickItem* focused) {
    const QImage image = window->grabWindow();
    const qreal dpr = image.devicePixelRatio();
    const QRectF r = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
    const int cx = int(r.center().x()), cy = int(r.center().y());
    const int top = int(std::floor(r.top())), bottom = int(std::ceil(r.bottom()));
    const int left = int(std::floor(r.left())), right = int(std::ceil(r.right()));
    const QList<std::pair<const char*, QList<QPoint>>> sides = {{"top", {{cx, top - 1}, {cx, top - 2}, {cx, top - 3}}},
                                                                {"bottom", {{cx, bottom}, {cx, bottom + 1}, {cx, bottom + 2}}},
                                                                {"left", {{left - 1, cy}, {left - 2, cy}, {left - 3, cy}}},
                                                                {"right", {{right, cy}, {right + 1, cy}, {right + 2, cy}}}};
    for (const auto& [side, points] : sides) {
        QStringList seen;
        for (const auto& p : points) {
            const QColor c = image.pixelColor((QPointF(p) * dpr).toPoint());
            if (c.blue() > c.red() + 60 && c.blue() > c.green() + 30) {
                seen.clear();
                break;
            }
            seen.push_back(c.name());
        }
        if (!seen.isEmpty())
            return QString("the ring of %1 is covered on its %2 side (%3 there)")
                .arg(focused->property("key").toString(), side, seen.join(' '));
    }
    return {};
}

// The gestures of one row, ";" between them: "click T", "double T", "drag T>T",
// "key K" (a key name as Qt spells it, or one character), "tab T" (Tab until T holds
// the focus), "backtab T" (Shift+Tab until it does), "holds T" (T still holds it),
// "ringed" (the focused element's ring shows whole), "inview" (no frame hides it),
// "framed" (a frame hides it, and no ring is drawn outside), "zoom T" (Control and the
// wheel over T), "wait".
QString play(QQuickWindow* window, QQuickItem* board, const QString& script) {
    for (const auto& raw : script.split(';', Qt::SkipEmptyParts)) {
        const QString gesture = raw.trimmed();
        const auto space = gesture.indexOf(' ');
        const QString verb = gesture.left(space);
        const QString arg = space < 0 ? QString() : gesture.mid(space + 1).trimmed();
        const auto where = [&](const QString& name) -> std::optional<QPointF> {
            Target t;
            // The board may still be laying out what the last gesture changed.
            // A busy machine can take seconds over it.
            QDeadlineTimer deadline(10000);
            for (;;) {
                t = find_target(board, name);
                if (t.item || deadline.hasExpired()) break;
                QTest::qWait(10);
            }
            if (!t.item) return std::nullopt;
            // A piece still gliding to its place after the last gesture is aimed at once
            // it stands still.
            for (;;) {
                const QPointF at = t.at;
                QTest::qWait(40);
                const Target again = find_target(board, name);
                if (!again.item) return at;
                t = again;
                if (t.at == at || deadline.hasExpired()) break;
            }
            return t.at;
        };
        const auto missing = [&](const QString& name) {
            QStringList all;
            names(board, all);
            all.removeDuplicates();
            return "no " + name + " among: " + all.join(' ');
        };
        if (verb == "click" || verb == "double") {
            auto p = where(arg);
            if (!p) return missing(arg);
            move_to(window, *p);
            if (verb == "click") QTest::mouseClick(window, Qt::LeftButton, {}, p->toPoint());
            else QTest::mouseDClick(window, Qt::LeftButton, {}, p->toPoint());
        } else if (verb == "drag") {
            const auto ends = arg.split('>');
            auto a = where(ends.value(0).trimmed());
            if (!a) return missing(ends.value(0));
            auto b = where(ends.value(1).trimmed());
            if (!b) return missing(ends.value(1));
            drag(window, *a, *b);
        } else if (verb == "key") {
            const int key = QKeySequence::fromString(arg)[0].toCombined();
            QTest::keyClick(window, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        } else if (verb == "tab" || verb == "backtab") {
            // Tab on (or back, as X11 and Wayland send Shift+Tab) through the window's
            // stops until the named one holds the focus.
            const Qt::Key step = verb == "tab" ? Qt::Key_Tab : Qt::Key_Backtab;
            const Wanted w = wanted(arg);
            int presses = 0;
            for (; presses < 120; ++presses) {
                auto* focused = window->activeFocusItem();
                if (focused && w.matches(focused)) break;
                QTest::keyClick(window, step, step == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            }
            if (presses == 120) {
                // Where the walk went, to say which stop is missing.
                QStringList seen;
                for (int i = 0; i < 60; ++i) {
                    QTest::keyClick(window, step, step == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                    auto* at = window->activeFocusItem();
                    const QString key = at ? at->property("key").toString() : QString();
                    seen << (at ? (key.isEmpty() ? at->objectName() : key) : QString("-"));
                }
                seen.removeDuplicates();
                return verb + " never reached " + arg + "; the stops: " + seen.join(' ');
            }
        } else if (verb == "holds") {
            // The focus stays where the player left it, across the redraw a key made.
            auto* focused = window->activeFocusItem();
            if (!focused || !wanted(arg).matches(focused)) {
                const QString now = focused ? focused->objectName() + " (" + focused->metaObject()->className() + ")"
                                            : QString("nothing");
                return "the focus left " + arg + " for " + now;
            }
        } else if (verb == "ringed") {
            auto* focused = window->activeFocusItem();
            if (!focused) return QString("ringed: nothing holds the focus");
            QString covered;
            // A piece that just moved may be a frame away from its place.
            for (QDeadlineTimer deadline(10000);;) {
                covered = ring_covered(window, focused);
                if (covered.isEmpty() || deadline.hasExpired()) break;
                QTest::qWait(50);
            }
            if (!covered.isEmpty()) return covered;
        } else if (verb == "framed" || verb == "inview") {
            // "inview": the focused piece lies whole inside every frame that clips it.
            // "framed": a frame hides it, and the ring drawn above the board stays away
            // rather than float over what lies outside the frame.
            auto* focused = window->activeFocusItem();
            if (!focused) return verb + ": nothing holds the focus";
            const auto hidden = [&] {
                const QRectF piece = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
                for (auto* i = focused->parentItem(); i; i = i->parentItem())
                    if (i->clip() && !i->mapRectToScene(QRectF(0, 0, i->width(), i->height())).contains(piece)) return true;
                return false;
            };
            if (verb == "inview") {
                // The pan lands with the table's next frame.
                for (QDeadlineTimer deadline(10000); hidden() && !deadline.hasExpired();) QTest::qWait(50);
                if (hidden()) return QString("inview: the focused piece lies outside its frame");
            } else {
                if (!hidden()) return QString("framed: the focused piece lies inside its frames");
                // The ring follows with the table's next frame, as the pan does.
                QList<QQuickItem*> rings;
                for (QDeadlineTimer deadline(10000);;) {
                    rings.clear();
                    collect(window->contentItem(), wanted("keyRing"), rings);
                    if (rings.isEmpty() || deadline.hasExpired()) break;
                    QTest::qWait(50);
                }
                if (!rings.isEmpty()) return QString("framed: the ring is drawn over what lies outside the frame");
            }
        } else if (verb == "zoom") {
            // Control and the wheel, two notches up, with the pointer over the place.
            auto p = where(arg);
            if (!p) return missing(arg);
            move_to(window, *p);
            QWheelEvent wheel(*p, window->mapToGlobal(*p), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &wheel);
        } else if (verb == "over") {
            // "over A>B": A's middle lies inside one of the shown B; a click on A taps A
            // alone, none of the tap handlers of the B under it.
            const auto ends = arg.split('>');
            auto a = where(ends.value(0).trimmed());
            if (!a) return missing(ends.value(0));
            QList<QQuickItem*> shown;
            collect(board, wanted(ends.value(1).trimmed()), shown);
            std::vector<std::unique_ptr<QSignalSpy>> taps;
            for (auto* b : shown)
                if (QRectF(0, 0, b->width(), b->height()).contains(b->mapFromScene(*a)))
                    for (auto* handler : b->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
                        if (handler->inherits("QQuickTapHandler"))
                            taps.push_back(std::make_unique<QSignalSpy>(handler, SIGNAL(tapped(QEventPoint, Qt::MouseButton))));
            if (taps.empty()) return ends.value(0) + " does not lie over a tap handler of any " + ends.value(1);
            move_to(window, *a);
            QTest::mouseClick(window, Qt::LeftButton, {}, a->toPoint());
            QTest::qWait(100);
            for (const auto& spy : taps)
                if (!spy->isEmpty()) return ends.value(1) + " under " + ends.value(0) + " was tapped too";
        } else if (verb == "size") {
            // "size W,H": the window at that size, once the board has laid itself out.
            const auto wh = arg.split(',');
            window->resize(wh.value(0).toInt(), wh.value(1).toInt());
            QTest::qWait(300);
        } else if (verb == "wait") {
            QTest::qWait(arg.isEmpty() ? 100 : arg.toInt());
        } else {
            return "a gesture not understood: " + gesture;
        }
        QTest::qWait(30);
    }
    return {};
}

}  // namespace

class GameScreenTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }

    void a_first_move_by_pointer_leaves_once_data() { rows(); }
    void a_first_move_by_pointer_leaves_once() { played(); }

    // Keys alone, as the window gets them with the screen holding the focus.
    void a_first_move_by_keys_leaves_once_data() { key_rows(); }
    void a_first_move_by_keys_leaves_once() { played(); }

    void a_moves_entry_over_the_board_data() { over_board_rows(); }
    void a_moves_entry_over_the_board() { played(); }

    // The trick and shedding tables: Tab to a card, Return lifts it, and the lifted
    // card's own button plays it; bids and contracts are the bar's buttons.
    void a_card_table_move_by_keys_leaves_once_data() { trick_key_rows(); }
    void a_card_table_move_by_keys_leaves_once() { played(); }

    // The card, tile and peg tables by keys alone: Tab to what a click would pick,
    // Return, and on to the place or the button that completes the move.
    void board_keys_data() { board_key_rows(); }
    void board_keys() { played(); }

    // Each game's recorded line, its first move of the player's own made by keys alone
    // on the position the world serves: that move the one offered, as the world offers it.
    void the_line_by_keys_data() { line_rows(); }
    void the_line_by_keys() {
        QFETCH(QString, game);
        QFETCH(int, at);
        QFETCH(QString, gestures);
        const Json line = read_json(QString("%1/lines/%2.json").arg(WORLD_DATA, game));
        std::vector<Json> mine;
        for (const auto& p : line)
            if (p.value("current_player", "") == "p-ann" && p.contains("recorded_move")) mine.push_back(p);
        QVERIFY(at < int(mine.size()));
        Json state = mine[std::size_t(at)];
        const Json move = state["recorded_move"];
        state.erase("recorded_move");
        state["game_id"] = "w-" + game.toStdString();
        state["your_turn"] = true;
        state["legal_moves"] = Json::array({move});
        played(game, state, gestures, QString::fromStdString(move.dump()));
    }

    // The bar keeps its height through the player's turn: the tallest state a turn's
    // gestures give the bar (a staged move, a lifted card, a refused check) leaves the
    // table where it stood, at the window size a player meets most.
    void the_table_stays_put_through_a_turn_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<int>("checked");  // the status the check of a draft gets
        const auto row = [](const char* name, const char* game, const char* folder, const char* fixture,
                            const char* gestures, int checked = 204) {
            QTest::newRow(name) << game << QString("%1/%2.json").arg(folder, fixture) << gestures << checked;
        };
        row("furrowmead: a shape staged on the croft", "furrowmead", FIXTURES_FURROWMEAD, "start", "drag shape-2>square-60");
        row("sueca: a card lifted", "sueca", FIXTURES_SUECA, "middle", "click card-0@0.5,0.6");
        row("tile rummy: a tile laid, its check passed", "tile-rummy", FIXTURES_TILERUMMY, "runs",
            "drag tile-1>place-end:0");
        row("tile rummy: a tile laid, its check refused", "tile-rummy", FIXTURES_TILERUMMY, "runs",
            "drag tile-1>place-end:0", 400);
        row("zovivove: a hand card picked", "zovivove", FIXTURES_ZOVIVOVE, "start", "click hand-0");
        row("go: a stone shown", "go", FIXTURES_GO, "start", "click reach-cell-10003");
        row("velthorn: a tile shown on its square", "velthorn", FIXTURES_VELTHORN, "start", "click square-0");
        row("chinese checkers: a peg picked", "chinese-checkers", FIXTURES_CHINESECHECKERS, "middle", "click hole-111");
        row("runnelby: stones picked", "runnelby", FIXTURES_RUNNELBY, "middle", "click pick-pool-0-1");
        row("last card: two cards lifted", "lastcard", FIXTURES_LASTCARD, "pair",
            "click hand-11@0.05,0.7; click hand-12@0.05,0.7");
        row("kilnbrook: a furnace picked", "kilnbrook", FIXTURES_KILNBROOK, "auction", "click reach-offered-7");
        row("saltmere: a card picked", "saltmere", FIXTURES_SALTMERE, "play", "click slot-3");
        row("sjuan: a card picked", "sjuan", FIXTURES_SJUAN, "start", "click card-1-7");
        row("skitgubbe: a card lifted", "skitgubbe", FIXTURES_SKITGUBBE, "play", "click card-0@0.02,0.5");
        row("backgammon: a checker staged", "backgammon", FIXTURES_BACKGAMMON, "start",
            "drag checker[row.place=6][row.draggable=true]>point-5");
        row("chess: a piece picked", "chess", FIXTURES_CHESS, "start", "click piece-e2");
        row("draughts: a man picked", "draughts", FIXTURES_DRAUGHTS, "middle", "click square-46");
        row("king: a card lifted", "king", FIXTURES_KING, "play", "click handCard[lit=1]@0.02,0.5");
        row("augurin: a card lifted", "augurin", FIXTURES_AUGURIN, "middle", "click card-0@0.05,0.6");
        row("sudoku: a cell picked", "sudoku", FIXTURES_SUDOKU, "start", "click reach-cell-12");
    }
    void the_table_stays_put_through_a_turn() {
        QFETCH(QString, game);
        QFETCH(QString, fixture);
        QFETCH(QString, gestures);
        QFETCH(int, checked);
        Json state = read_json(fixture);
        const std::string id = state.value("game_id", std::string("g-1"));
        Fixture fx;
        fx.server.answer("POST", "/move", ok(Json{{"ok", true}}));
        morvane_testing::Reply check = checked == 204 ? morvane_testing::Reply{204, {}, {}, 0}
                                                      : refused("illegal_move", "That move is not allowed here.");
        check.status = checked;
        fx.server.answer("POST", QString::fromStdString("/games/" + id + "/check"), check);
        const std::string me = fx.serve(state, game.toStdString());
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.me = me;
        shell.open_game(id, game.toStdString());
        QVERIFY(shell.open_screen);
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, SCENE, "qrc:/tables/game.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
        scene.window->resize(1120, 800);
        QTRY_VERIFY_WITH_TIMEOUT(!screen.loading(), 15000);
        auto* loader = scene.window->findChild<QQuickItem*>("game-board");
        auto* area = scene.window->findChild<QQuickItem*>("table-area");
        QVERIFY(loader && area);
        QTRY_VERIFY_WITH_TIMEOUT(qvariant_cast<QQuickItem*>(loader->property("item")), 15000);
        scene.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(scene.window));
        QTest::mouseMove(scene.window, QPoint(5, 5));
        // Where the table stands once the screen has settled: it stays there a while.
        const auto where = [&] {
            const QPointF top = area->mapToScene(QPointF(0, 0));
            return QRectF(top, QSizeF(area->width(), loader->height()));
        };
        QRectF before;
        for (QDeadlineTimer deadline(15000);;) {
            before = where();
            QTest::qWait(400);
            if ((where() == before && before.height() > 0) || deadline.hasExpired()) break;
        }
        const QString failed = play(scene.window, scene.window->contentItem(), gestures);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // A draft's check comes back before the bar shows its answer.
        const QString checks = QString::fromStdString("/games/" + id + "/check");
        if (game == "tile-rummy") {
            // The screen waits a moment on the screen's clock before it asks.
            using namespace std::chrono_literals;
            QTRY_VERIFY_WITH_TIMEOUT(fx.timers.waiting() > 0, 10000);
            fx.clock.advance(300ms);
            QStringList asked;
            for (const auto& r : fx.server.requests()) asked << r.method + " " + r.path;
            QTRY_VERIFY2_WITH_TIMEOUT(fx.asked(checks) > 0, qPrintable(asked.join(", ")), 10000);
        }
        // The bar's new state and its layout settle within a few frames.
        for (QDeadlineTimer deadline(10000);;) {
            const QRectF now = where();
            QTest::qWait(500);
            if (where() == now || deadline.hasExpired()) break;
        }
        QVERIFY2(where() == before, qPrintable(QString("the table stood at %1,%2 %3x%4, now at %5,%6 %7x%8; the bar reads \"%9\"")
                                                  .arg(before.x()).arg(before.y()).arg(before.width()).arg(before.height())
                                                  .arg(where().x()).arg(where().y()).arg(where().width()).arg(where().height())
                                                  .arg(screen.property("bar").toMap().value("headline").toString())));
        QVERIFY(fx.to("/move").isEmpty());
        shell.close();
    }

private:
    void played() {
        QFETCH(QString, game);
        QFETCH(QString, fixture);
        QFETCH(QString, gestures);
        QFETCH(QString, move);
        played(game, read_json(fixture), gestures, move);
    }

    void played(const QString& game, const Json& state, const QString& gestures, const QString& move) {
        const std::string id = state.value("game_id", std::string("g-1"));
        Fixture fx;
        fx.server.answer("POST", "/move", ok(Json{{"ok", true}}));
        const std::string type = game.toStdString();
        // The player to move watches.
        const std::string me = fx.serve(state, type);
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.me = me;
        shell.open_game(id, type);
        QVERIFY(shell.open_screen);
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, SCENE, "qrc:/tables/game.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
        QTRY_VERIFY_WITH_TIMEOUT(!screen.loading(), 15000);
        auto* loader = scene.window->findChild<QQuickItem*>("game-board");
        QVERIFY(loader);
        QTRY_VERIFY_WITH_TIMEOUT(qvariant_cast<QQuickItem*>(loader->property("item")), 15000);
        auto* board = qvariant_cast<QQuickItem*>(loader->property("item"));
        QTRY_VERIFY(board->width() > 0);
        // The pointer comes into the window and rests there a while before the first
        // gesture, as a person's does.
        scene.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(scene.window));
        QTest::mouseMove(scene.window, QPoint(5, 5));
        QTest::qWait(700);

        const QString failed = play(scene.window, scene.window->contentItem(), gestures);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QTRY_COMPARE_WITH_TIMEOUT(fx.to("/move").size(), 1, 15000);
        const Json body = Json::parse(fx.to("/move").front().body.toStdString());
        QCOMPARE(QString::fromStdString(body["data"].dump()), QString::fromStdString(Json::parse(move.toStdString()).dump()));
        QTest::qWait(100);
        QCOMPARE(fx.to("/move").size(), 1);
        shell.close();
    }

    static void columns() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<QString>("move");
    }
    static void row(const char* name, const char* game, const char* folder, const char* fixture, const char* gestures,
                    const char* move) {
        QTest::newRow(name) << game << QString("%1/%2.json").arg(folder, fixture) << gestures << move;
    }

    // The Moves menu opens on M with its first move current; Return plays it. Games
    // whose moves the menu does not list are played through their tab stops.
    static void key_rows() {
        columns();
        row("backgammon: the Moves menu", "backgammon", FIXTURES_BACKGAMMON, "start", "key M; key Return",
            R"({"type":"move","moves":[{"from":8,"to":5,"dice":3},{"from":6,"to":5,"dice":1}]})");
        row("chess: the Moves menu", "chess", FIXTURES_CHESS, "start", "key M; key Return",
            R"({"type":"move","from":"e2","to":"e3"})");
        row("chess: the second entry", "chess", FIXTURES_CHESS, "start", "key M; key Down; key Return",
            R"({"type":"move","from":"e2","to":"e4"})");
        row("draughts: the Moves menu", "draughts", FIXTURES_DRAUGHTS, "middle", "key M; key Return",
            R"({"type":"move","path":[{"row":4,"col":3},{"row":3,"col":2}]})");
        row("four in a row: the Moves menu", "four-in-a-row", FIXTURES_FOURINAROW, "start", "key M; key Return",
            R"({"type":"drop","column":0})");
        row("go: the Moves menu", "go", FIXTURES_GO, "start", "key M; key Return", R"({"type":"place","point":{"x":0,"y":0}})");
        row("reversi: the Moves menu", "reversi", FIXTURES_REVERSI, "start", "key M; key Return",
            R"({"type":"place","row":2,"column":3})");
        row("rodizid: Tab to a pawn, Return", "rodizid", FIXTURES_RODIZID, "middle", "tab reach-piece-1; key Return",
            R"({"type":"move","piece":1})");
        row("runnelby: Tab to a basin colour, then a row", "runnelby", FIXTURES_RUNNELBY, "middle",
            "tab basin-0; key Return; tab row-0-2; key Return",
            R"({"type":"take","from":"basin","colour":0,"into":"row","row":2})");
        row("sudoku: Tab to a cell, type a digit", "sudoku", FIXTURES_SUDOKU, "start", "tab reach-cell-12; key Return; key 5",
            R"({"type":"place","cell":12,"digit":5})");
        row("velthorn: Tab to a square, Return twice", "velthorn", FIXTURES_VELTHORN, "start",
            "tab square-0; key Return; wait 300; key Return", R"({"type":"place","x":1,"y":0,"rotation":1})");
        row("saltmere: Tab to a card, then the Discard button", "saltmere", FIXTURES_SALTMERE, "play",
            "tab slot-3; key Return; tab *[elementId=discard]; key Return", R"({"type":"discard","card":"sawmill"})");
        row("kilnbrook: Tab to a furnace, then Bid", "kilnbrook", FIXTURES_KILNBROOK, "auction",
            "tab reach-offered-7; key Return; tab *[elementId=bid]; key Return", R"({"type":"open","furnace":7,"bid":10})");
        row("crest count: Tab to Stop", "crest-count", FIXTURES_CRESTCOUNT, "decide", "tab *[elementId=stop]; key Return",
            R"({"type":"stop"})");
    }

    // A Moves-menu entry lying over the board: the press is the entry's alone, and the
    // column under it takes no tap of its own.
    static void over_board_rows() {
        columns();
        row("four in a row: an entry over a column", "four-in-a-row", FIXTURES_FOURINAROW, "start",
            "size 900,1300; key M; over dropdown-row3>*[row.whole=true]", R"({"type":"drop","column":3})");
    }

    static void trick_key_rows() {
        columns();
        row("sueca: Tab to a card, Return, then Play", "sueca", FIXTURES_SUECA, "middle",
            "tab *[lit=1]; key Return; tab *[elementId=play]; key Return",
            R"({"type":"play","card":{"suit":"hearts","rank":1}})");
        row("skitgubbe: Tab to a card, Return, then Play", "skitgubbe", FIXTURES_SKITGUBBE, "play",
            "tab *[lit=1]; key Return; tab *[elementId=play]; key Return",
            R"({"type":"play","cards":[{"suit":"clubs","rank":9}]})");
        row("augurin: Tab to a bid", "augurin", FIXTURES_AUGURIN, "start", "tab *[elementId=bid_2]; key Return",
            R"({"type":"bid","tricks":2})");
        row("king: Tab to Down, then a contract", "king", FIXTURES_KING, "choose",
            "tab *[elementId=direction_down]; key Return; tab *[elementId=choose_hearts]; key Return",
            R"({"type":"choose","trump":"hearts","down":true})");
    }

    // Their tab stops carry the element's name in `key`, not always as the item's name.
    static void board_key_rows() {
        columns();
        row("zovivove: Tab to a hand card, then a pile", "zovivove", FIXTURES_ZOVIVOVE, "start",
            "tab *[key=hand-0]; key Return; holds *[key=hand-0]; ringed; tab *[key=pile-1]; key Return", R"({"type":"build","from":"hand","card":1,"pile":1})");
        row("zovivove: Tab to a hand card, back to a pile", "zovivove", FIXTURES_ZOVIVOVE, "start",
            "tab *[key=hand-0]; key Return; backtab *[key=pile-1]; key Space", R"({"type":"build","from":"hand","card":1,"pile":1})");
        row("zovivove: Tab to the stock, then a pile", "zovivove", FIXTURES_ZOVIVOVE, "start",
            "tab *[key=stock]; key Return; holds *[key=stock]; ringed; tab *[key=pile-2]; key Return", R"({"type":"build","from":"stock","pile":2})");
        row("chinese checkers: Tab to a peg, then a hole", "chinese-checkers", FIXTURES_CHINESECHECKERS, "middle",
            "tab *[key=hole-111]; key Return; holds *[key=hole-111]; ringed; tab *[key=hole-102]; ringed; key Return",
            R"({"type":"move","from":{"q":-4,"r":5},"path":[{"q":-4,"r":4}]})");
        row("sjuan: Tab to a card, then Lay", "sjuan", FIXTURES_SJUAN, "start",
            "tab card-1-7; key Return; holds card-1-7; ringed; tab *[elementId=lay]; key Return", R"({"type":"play","card":{"suit":"hearts","rank":7}})");
        row("klondike: Tab to a run with one place to go", "klondike", FIXTURES_KLONDIKE, "middle", "tab *[key=card-200]; ringed; key Return",
            R"({"type":"move","from":"tableau-3","to":"tableau-1","count":3})");
        row("klondike: Tab to the stock", "klondike", FIXTURES_KLONDIKE, "middle", "tab *[key=stock]; key Return",
            R"({"type":"draw"})");
        row("last card: Tab to two cards, then Play", "lastcard", FIXTURES_LASTCARD, "pair",
            "tab hand-11; key Return; holds hand-11; ringed; tab hand-12; key Return; holds hand-12; ringed; tab *[elementId=play]; key Return",
            R"({"type":"play","card":11,"then":[12]})");
        row("last card: Tab to a wild, then a colour", "lastcard", FIXTURES_LASTCARD, "pair",
            "tab hand-15; key Return; holds hand-15; tab name-colour-lime; ringed; key Return",
            R"({"type":"play","card":15,"colour":"lime"})");
        row("last card: Tab to the draw pile", "lastcard", FIXTURES_LASTCARD, "pair", "tab draw-pile; key Return",
            R"({"type":"draw"})");
        row("candlewold: Tab to a lit chip", "candlewold", FIXTURES_CANDLEWOLD, "auction", "tab reach-weight-5-2; ringed; key Return",
            R"({"type":"bid","weight":5})");
        row("tile rummy: a tile behind the zoomed frame's edge pans into view", "tile-rummy", FIXTURES_TILERUMMY, "runs",
            "click *[elementId=zoom_in]; click *[elementId=zoom_in]; tab *[key=tile-41]; inview; ringed; tab *[elementId=draw];"
            "key Return",
            R"({"type":"draw"})");
        row("tile rummy: a focused tile zoomed out of view takes its ring with it", "tile-rummy", FIXTURES_TILERUMMY, "runs",
            "tab *[key=tile-41]; zoom frame@0.95,0.95; framed; tab *[elementId=draw]; key Return", R"({"type":"draw"})");
        row("tile rummy: Tab to Draw", "tile-rummy", FIXTURES_TILERUMMY, "runs", "tab *[key=tile-1]; ringed; tab *[elementId=draw]; key Return",
            R"({"type":"draw"})");
    }

    // The line's first move, Tab to what a click would pick and on to where it goes.
    static void line_rows() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("at");  // which of the player's moves in the line
        QTest::addColumn<QString>("gestures");
        const auto add = [](const char* game, int at, const char* gestures) { QTest::newRow(game) << QString(game) << at << QString(gestures); };
        add("four-in-a-row", 0, "tab *[key=cell-50003]; key Return");
        add("augurin", 0, "tab *[elementId=bid_1]; key Return");
        // Its first card: Return lifts it, Return again on it plays it.
        QTest::newRow("augurin: a card") << QString("augurin") << 1
                                         << QString("tab *[key=Joker]; key Return; holds *[key=Joker]; key Return");
        add("backgammon", 0, "tab *[key=point-8]; key Return; tab *[key=point-5]; key Return; tab *[key=point-6]; key Return; tab *[key=point-5]; key Return; tab *[elementId=submit]; key Return");
        add("candlewold", 0, "tab *[elementId=add]; key Return");
        add("chess", 0, "tab *[key=e2]; key Return; tab *[key=e4]; key Return");
        add("chinese-checkers", 0, "tab *[key=hole-113]; key Return; tab *[key=hole-104]; key Return");
        // The first roll is the table's own on opening.
        add("crest-count", 1, "tab *[elementId=split_0]; key Return");
        add("draughts", 0, "tab *[key=square-42]; key Return; tab *[key=square-35]; key Return");
        add("furrowmead", 0, "tab *[key=square-24]; key Return; tab *[elementId=draw]; key Return");
        add("go", 0, "tab *[key=cell-30003]; key Return; key Return");
        add("kilnbrook", 0, "tab *[key=fuel-coal]; key Return; tab *[elementId=buy]; key Return");
        add("king", 0, "tab *[key=4 of spades]; key Return; holds *[key=4 of spades]; key Return");
        add("klondike", 0, "tab *[key=card-600]; key Return");
        add("lastcard", 0, "tab hand-11; key Return; tab *[elementId=play]; key Return");
        add("reversi", 0, "tab *[key=square-19]; key Return");
        add("rodizid", 0, "tab *[elementId=throw]; key Return");
        add("runnelby", 0, "tab *[key=pick-pool-0-0]; key Return; tab *[key=row-0-0]; key Return");
        add("saltmere", 0, "tab *[elementId=option_0]; key Return");
        add("sjuan", 0, "tab *[key=7 of hearts]; key Return; tab *[elementId=lay]; key Return");
        add("skitgubbe", 0, "tab *[key=7 of spades]; key Return; tab *[elementId=play]; key Return");
        add("sudoku", 0, "tab *[key=cell-1]; key Return; key 2");
        add("sueca", 0, "tab *[key=7 of hearts]; key Return; tab *[elementId=play]; key Return");
        // A tile marked by Return and laid as a new set, the next two marked and laid
        // after it, then Play.
        add("tile-rummy", 0, "tab *[key=tile-4]; key Return; tab *[key=new-set]; ringed; key Return;"
                             "tab *[key=tile-5]; key Return; tab *[key=lay-end:0]; ringed; key Return;"
                             "tab *[key=tile-6]; key Return; tab *[key=lay-end:0]; key Return; tab *[elementId=play]; key Return");
        add("velthorn", 0, "tab *[key=square-0]; key Return; wait 300; key Return");
        add("zovivove", 0, "tab *[key=stock]; key Return; tab *[key=pile-0]; key Return");
    }

    static void rows() {
        columns();
        row("chess: click a piece, then its square", "chess", FIXTURES_CHESS, "start", "click piece-e2; click cell-40004",
            R"({"type":"move","from":"e2","to":"e4"})");
        row("four in a row: click a column", "four-in-a-row", FIXTURES_FOURINAROW, "start", "click reach-cell-3",
            R"({"type":"drop","column":3})");
        row("backgammon: drag two checkers, then submit", "backgammon", FIXTURES_BACKGAMMON, "start",
            "drag checker[row.place=6][row.draggable=true]>point-5; drag checker[row.place=8][row.draggable=true]>point-5;"
            "click *[elementId=submit]",
            R"({"type":"move","moves":[{"from":8,"to":5,"dice":3},{"from":6,"to":5,"dice":1}]})");
        row("chinese checkers: click a peg, then a hole", "chinese-checkers", FIXTURES_CHINESECHECKERS, "middle",
            "click hole-111; click hole-102", R"({"type":"move","from":{"q":-4,"r":5},"path":[{"q":-4,"r":4}]})");
        row("chinese checkers: drag a peg", "chinese-checkers", FIXTURES_CHINESECHECKERS, "middle", "drag hole-112>hole-71",
            R"({"type":"move","from":{"q":-3,"r":5},"path":[{"q":-1,"r":3},{"q":1,"r":1}]})");
        row("zovivove: click a hand card, then a pile", "zovivove", FIXTURES_ZOVIVOVE, "start",
            "click hand-0; wait 400; click pile-1", R"({"type":"build","from":"hand","card":1,"pile":1})");
        row("zovivove: drag the stock onto a pile", "zovivove", FIXTURES_ZOVIVOVE, "start", "drag stock>pile-2",
            R"({"type":"build","from":"stock","pile":2})");
        row("draughts: drag a man", "draughts", FIXTURES_DRAUGHTS, "middle", "drag square-46>square-39",
            R"({"type":"move","path":[{"row":5,"col":6},{"row":4,"col":7}]})");
        row("go: click a point twice", "go", FIXTURES_GO, "start", "click reach-cell-10003; wait 500; click reach-cell-10003",
            R"({"type":"place","point":{"x":2,"y":0}})");
        row("reversi: click a square", "reversi", FIXTURES_REVERSI, "start", "click cell-20003",
            R"({"type":"place","row":2,"column":3})");
        row("velthorn: click a square twice", "velthorn", FIXTURES_VELTHORN, "start", "click square-0; wait 500; click square-0",
            R"({"type":"place","x":1,"y":0,"rotation":1})");
        row("candlewold: click a lit chip", "candlewold", FIXTURES_CANDLEWOLD, "auction", "click weight-5-2",
            R"({"type":"bid","weight":5})");
        row("sudoku: click a cell, then type a digit", "sudoku", FIXTURES_SUDOKU, "start", "click reach-cell-12; key 5",
            R"({"type":"place","cell":12,"digit":5})");
        row("klondike: drag a run onto a column", "klondike", FIXTURES_KLONDIKE, "middle",
            "drag card-200@0.5,0.08>zone-tableau-1", R"({"type":"move","from":"tableau-3","to":"tableau-1","count":3})");
        row("lastcard: lift two cards, drag them to the pile", "lastcard", FIXTURES_LASTCARD, "pair",
            "click hand-11@0.05,0.7; click hand-12@0.05,0.7; drag hand-12@0.05,0.7>in-play", R"({"type":"play","card":11,"then":[12]})");
        row("sjuan: drag a card onto its pile", "sjuan", FIXTURES_SJUAN, "start", "drag card-1-7>column-Hearts",
            R"({"type":"play","card":{"suit":"hearts","rank":7}})");
        row("kilnbrook: click a furnace, then bid", "kilnbrook", FIXTURES_KILNBROOK, "auction",
            "click reach-offered-7; click *[elementId=bid]", R"({"type":"open","furnace":7,"bid":10})");
        row("runnelby: click stones, then a row", "runnelby", FIXTURES_RUNNELBY, "middle", "click pick-pool-0-1; click row-0-2",
            R"({"type":"take","from":"pool","pool":0,"colour":1,"into":"row","row":2})");
        row("saltmere: click a card, then discard", "saltmere", FIXTURES_SALTMERE, "play",
            "click slot-3; click *[elementId=discard]", R"({"type":"discard","card":"sawmill"})");
        row("sueca: drag a card to the trick", "sueca", FIXTURES_SUECA, "middle", "drag card-0@0.5,0.6>trickBox",
            R"({"type":"play","card":{"suit":"hearts","rank":1}})");
        row("augurin: drag a card to the trick", "augurin", FIXTURES_AUGURIN, "middle", "drag card-0@0.05,0.6>trickBox",
            R"({"type":"play","card":{"star":2}})");
        row("king: double-click a card", "king", FIXTURES_KING, "play", "double handCard[lit=1]@0.02,0.5",
            R"({"type":"play","card":{"suit":"hearts","rank":12}})");
        row("king: drag a card to the middle", "king", FIXTURES_KING, "play", "drag handCard[lit=1]@0.02,0.5>middle@0.1,0.5",
            R"({"type":"play","card":{"suit":"hearts","rank":12}})");
        row("king: drag a card onto the trick", "king", FIXTURES_KING, "play", "drag handCard[lit=1]@0.02,0.5>centre",
            R"({"type":"play","card":{"suit":"hearts","rank":12}})");
        row("skitgubbe: lift a card, drag it to the pile", "skitgubbe", FIXTURES_SKITGUBBE, "play",
            "click card-0@0.02,0.5; drag card-0@0.02,0.5>landing", R"({"type":"play","cards":[{"suit":"clubs","rank":9}]})");
        row("rodizid: click a pawn", "rodizid", FIXTURES_RODIZID, "middle", "click reach-piece-1", R"({"type":"move","piece":1})");
        row("crest count: stop", "crest-count", FIXTURES_CRESTCOUNT, "decide", "click *[elementId=stop]", R"({"type":"stop"})");
        row("tile rummy: drag a tile onto a set, then play", "tile-rummy", FIXTURES_TILERUMMY, "runs",
            "drag tile-1>place-end:0; click *[elementId=play]",
            R"({"type":"play","sets":[[41,42,43,44,1],[31,32,33]],"at":[{"col":2,"row":0},{"col":10,"row":0}]})");
        row("furrowmead: drag a shape onto the croft, then Enter", "furrowmead", FIXTURES_FURROWMEAD, "start",
            "drag shape-2>square-60; key Return",
            R"({"type":"draw","card":7,"option":1,"cells":[[3,3],[4,3],[4,4]],"crop":"barley"})");
        row("chess: drag a piece", "chess", FIXTURES_CHESS, "start", "drag piece-g1>cell-50005",
            R"({"type":"move","from":"g1","to":"f3"})");
    }

    QQmlEngine engine_;
};

QTEST_MAIN(GameScreenTables)
#include "tst_game_screen_tables.moc"
