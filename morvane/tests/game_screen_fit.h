#pragma once

// What the game screen's fit tests share, at each of their window sizes: every game's
// screen as a player first sees it, in each of the five languages, with the Rules
// panel open beside the table (a first visit) or closed; its picture is kept, every
// shown text is drawn whole and none is elided to a stub (text_fit.h), and the on-turn
// seat's glow is not cut short.

#include <QAccessible>
#include <QFileInfo>
#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>
#include <vector>

#include "game_screen_fixture.h"
#include "game_screen_games.h"
#include "game_screen_shell.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"
#include "morvane/games/registry.h"
#include "morvane/start/window_layout.h"

namespace game_screen_fit {

using namespace game_screen_fixture;
using game_screen_shell::StandInShell;

// The smallest the main window may be: what the largest tables need.
inline QSize smallest_window() {
    std::vector<morvane::window_layout::Table> tables;
    for (const auto* p : morvane::games::all()) tables.push_back({p->min_width, p->min_height, p->seats});
    const auto least = morvane::window_layout::minimum_size(tables);
    return {int(least.width), int(least.height)};
}

// The shown button with this element id.
inline QQuickItem* shown_button(QQuickItem* item, const QString& id) {
    if (!item->isVisible()) return nullptr;
    if (item->property("elementId").toString() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = shown_button(child, id)) return found;
    return nullptr;
}

// The bar's chips it has no room for: on the chip line's hidden second line, or too
// wide for the first.
inline QList<QQuickItem*> hidden_chips(QQuickWindow* window) {
    QList<QQuickItem*> hidden;
    if (auto* chips = window->findChild<QQuickItem*>("bar-chips"))
        for (auto* flow : chips->childItems())
            for (auto* chip : flow->childItems())
                if (!chip->inherits("QQuickRepeater") &&
                    (chip->y() >= 1 || chip->x() + chip->width() > flow->width() + 0.5))
                    hidden << chip;
    return hidden;
}

// Whether a chip of the bar shows this text, whole.
inline bool chip_shown(QQuickWindow* window, const QString& text) {
    auto* chips = window->findChild<QQuickItem*>("bar-chip-line");
    if (!chips || !text_fit::detail::shown(chips)) return false;
    const QList<QQuickItem*> hidden = hidden_chips(window);
    QList<QQuickItem*> open{chips};
    while (!open.isEmpty()) {
        QQuickItem* item = open.takeLast();
        if (hidden.contains(item) || !item->isVisible()) continue;
        if (item->inherits("QQuickText") && item->property("text").toString() == text) return true;
        open << item->childItems();
    }
    return false;
}

// What a screen reader finds inside one of those chips: nothing, when it is right.
inline QStringList read_out_of(const QList<QQuickItem*>& chips, QAccessibleInterface* node, int depth = 0) {
    QStringList found;
    if (!node || depth > 64) return found;
    if (auto* item = qobject_cast<QQuickItem*>(node->object()))
        for (auto* at = item; at; at = at->parentItem())
            if (chips.contains(at)) found << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i) found << read_out_of(chips, node->child(i), depth + 1);
    return found;
}

// The on-turn seat's glow fades out over its whole reach (about 20 px past the card)
// instead of stopping where the room its card leaves round the box ends.
inline void glow_reaches_out(QQuickItem* item, const QImage& shot) {
    if (!item->isVisible()) return;
    if (item->objectName().startsWith("player-")) {
        QVariant row = item->property("row");
        if (row.canConvert<QJSValue>()) row = row.value<QJSValue>().toVariant();
        if (row.toMap().value("glow").toInt() == 0) return;
        const QRectF box = item->mapRectToScene(item->boundingRect());
        const QColor page = QColor::fromRgba(shot.pixel(2, shot.height() - 3));
        const auto tint = [&](double x) {
            const QColor c = QColor::fromRgba(shot.pixel(int(x), int(box.center().y())));
            return qAbs(c.red() - page.red()) + qAbs(c.green() - page.green()) + qAbs(c.blue() - page.blue());
        };
        // On a side with nothing else beside the card.
        for (const double out : {-1.0, 1.0}) {
            const double edge = out < 0 ? box.left() : box.right(), far = edge + out * 40;
            if (far < 0 || far >= shot.width() || tint(far) != 0) continue;
            QVERIFY2(tint(edge + out * 6) > 0, "no glow beside the on-turn seat");
            QVERIFY2(tint(edge + out * 14) > 0, "the seat's glow stops short of its reach");
            return;
        }
        return;
    }
    for (auto* child : item->childItems()) glow_reaches_out(child, shot);
}

// The names and figures of a seat card, or of a table's score sheet, are never cut:
// they go on to another line instead.
inline QStringList cut_on_seats(QQuickItem* item, bool held = false) {
    QStringList found;
    if (!item->isVisible()) return found;
    held = held || item->objectName().startsWith("player-") || item->objectName() == "sheet";
    if (held && item->inherits("QQuickText") && item->property("truncated").toBool())
        found << "cut on a seat card or score sheet: " + text_fit::detail::described(item);
    for (auto* child : item->childItems()) found << cut_on_seats(child, held);
    return found;
}

// The rows: each game on its first state, and the states with more to show, in each
// language, with the Rules panel open or closed.
inline void rows(bool rules_open) {
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rules");     // the Rules panel open beside the table
    QTest::addColumn<QString>("press");  // a bar button pressed first: its question shows
    QTest::addColumn<QString>("told");   // a chip the bar must show
    using Told = std::pair<const char*, const char*>;  // in English, in Swedish
    const auto row = [&](const char* game, const char* folder, const char* fixture, const char* press = "",
                         Told told = {"", ""}) {
        for (const auto language : morvane_kit::text::LANGUAGES) {
            const QString code = QString::fromUtf8(language.data(), qsizetype(language.size()));
            QTest::addRow("%s %s%s%s %s%s", game, fixture, *press ? " " : "", press, qPrintable(code),
                          rules_open ? " rules" : "")
                << game << QString("%1/%2.json").arg(folder, fixture) << code << rules_open << press
                << (code == "en" ? told.first : code == "sv" ? told.second : "");
        }
    };
    for (const auto& g : game_screen_games::EVERY_GAME) row(g.type, g.folder, g.fixture);
    row("augurin", FIXTURES_AUGURIN, "three");
    row("four-in-a-row", FIXTURES_FOURINAROW, "won");
    row("furrowmead", FIXTURES_FURROWMEAD, "over");
    // In two rows: the news that a pass now ends the game has the line under the headline.
    row("go", FIXTURES_GO, "passed", "", {"The other player passed", "Den andra spelaren passade"});
    row("go", FIXTURES_GO, "passed", "pass");
    row("chess", FIXTURES_CHESS, "middle", "resign");
    row("king", FIXTURES_KING, "over");
    // Opened again: the headline must wrap as it did the first time.
    for (const char* language : {"en", "sv"}) {
        QTest::addRow("backgammon start %s%s again", language, rules_open ? " rules" : "")
            << "backgammon" << QString("%1/start.json").arg(FIXTURES_BACKGAMMON) << language << rules_open << "" << "";
        QTest::addRow("candlewold auction %s%s again", language, rules_open ? " rules" : "")
            << "candlewold" << QString("%1/auction.json").arg(FIXTURES_CANDLEWOLD) << language << rules_open << "" << "";
    }
}

// One row's screen in a window of `size`; `laid_out` keeps each screen's headline as
// first laid out, so that a screen opened again is seen to lay it out the same way.
inline void check(QQmlEngine& engine, QSize size, QHash<QString, QString>& laid_out) {
    QFETCH(QString, game);
    QFETCH(QString, fixture);
    QFETCH(QString, language);
    QFETCH(bool, rules);
    QFETCH(QString, press);
    QFETCH(QString, told);
    Json state = read_json(fixture);
    const std::string id = state.value("game_id", std::string("g-1"));
    Fixture fx;
    // After the fixture, which starts in English; the system's languages agree.
    fx.desk.languages = {language.toStdString()};
    morvane_kit::text::set_language(language.toStdString());
    const std::string type = game.toStdString();
    const std::string me = fx.serve(state, type);
    // A first visit opens the tips beside the table by themselves.
    if (rules) fx.desk.edit().record({"app", "tips_seen", type}, Json(false));
    StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
    shell.me = me;
    shell.open_game(id, type);
    QVERIFY(shell.open_screen);
    auto& screen = *shell.open_screen;
    const std::string scene_qml = game_window(size.width(), size.height());
    auto scene = scene_shot::open(engine, scene_qml.c_str(),
                                  QString("qrc:/fit/game-%1x%2.qml").arg(size.width()).arg(size.height()),
                                  {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
    QTRY_VERIFY(!screen.loading());
    auto* loader = scene.window->findChild<QQuickItem*>("game-board");
    QVERIFY(loader);
    QTRY_VERIFY(qvariant_cast<QQuickItem*>(loader->property("item")));
    if (!press.isEmpty()) {
        scene.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(scene.window));
        QTest::mouseMove(scene.window, QPoint(5, 5));
        QTest::qWait(300);
        // The pointer rests over the button first, as a person's does. On a loaded
        // machine the bar may still be settling when it is pressed: a press that
        // missed is made again where the button now is.
        bool asked = false;
        for (int tries = 0; tries < 3 && !asked; ++tries) {
            QQuickItem* button = nullptr;
            QTRY_VERIFY((button = shown_button(scene.window->contentItem(), press)));
            QTRY_VERIFY(button->width() > 0);
            const QPoint at = button->mapToScene(button->boundingRect().center()).toPoint();
            QTest::mouseMove(scene.window, at);
            QTest::qWait(300);
            QTest::mouseClick(scene.window, Qt::LeftButton, {}, at);
            // Its answers take the buttons' place.
            asked = QTest::qWaitFor([&] { return shown_button(scene.window->contentItem(), "ask-yes") != nullptr; },
                                    5000);
        }
        QVERIFY(asked);
    }
    QTest::qWait(150);
    const QImage first = scene.window->grabWindow();
    scene_shot::save(first, QString("fit-%1-%2%3-%4%5-%6x%7.png")
                                .arg(game, QFileInfo(fixture).baseName(), press.isEmpty() ? "" : "-" + press, language,
                                     rules ? "-rules" : "")
                                .arg(size.width())
                                .arg(size.height()));
    // On a loaded machine the screen may still be settling its layout (a headline
    // between two widths): what stays unfit is what fails.
    const auto unfit_now = [&] {
        return text_fit::unfit(scene.window, {.stubs = true, .overlaps = true}) + cut_on_seats(scene.window->contentItem());
    };
    QStringList unfit;
    QTRY_VERIFY2_WITH_TIMEOUT((unfit = unfit_now()).isEmpty(), qPrintable(unfit.join('\n')), 3000);
    // A chip left off the bar is left off what a screen reader reads too.
    const QStringList unseen_read = read_out_of(hidden_chips(scene.window), QAccessible::queryAccessibleInterface(scene.window));
    QVERIFY2(unseen_read.isEmpty(), qPrintable("hidden chips on the accessibility tree: " + unseen_read.join(", ")));
    if (!told.isEmpty()) QTRY_VERIFY2(chip_shown(scene.window, told), qPrintable(told + " is not on the bar"));
    glow_reaches_out(scene.window->contentItem(), first);
    if (QTest::currentTestFailed()) return;
    // The same screen lays its headline out the same way every time.
    auto* headline = scene.window->findChild<QQuickItem*>("game-headline");
    QVERIFY(headline);
    const QString key = game + fixture + language + press + (rules ? "rules" : "");
    const QString laid = QString("%1 lines, %2 px high").arg(headline->property("lineCount").toInt()).arg(headline->height());
    if (laid_out.contains(key)) QCOMPARE(laid, laid_out.value(key));
    else laid_out.insert(key, laid);
    shell.close();
}

}  // namespace game_screen_fit
