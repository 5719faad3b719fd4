// Every game's screen as a player first sees it, at the window's usual size, in
// English and in Swedish (the longest words of the tables): its picture is kept, every
// shown text is drawn whole (text_fit.h) and the on-turn seat's glow is not cut short.

#include <QAccessible>
#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <QFileInfo>

#include <utility>

#include "game_screen_fixture.h"
#include "game_screen_shell.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/tests/text_fit.h"
#include "morvane-kit/text/text.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace game_screen_fixture;
using game_screen_shell::StandInShell;

namespace {

const std::string SCENE = game_screen_fixture::game_window(1120, 860);

// The shown button with this element id.
QQuickItem* shown_button(QQuickItem* item, const QString& id) {
    if (!item->isVisible()) return nullptr;
    if (item->property("elementId").toString() == id) return item;
    for (auto* child : item->childItems())
        if (auto* found = shown_button(child, id)) return found;
    return nullptr;
}

// The bar's chips it has no room for: on the chip line's hidden second line, or too
// wide for the first.
QList<QQuickItem*> hidden_chips(QQuickWindow* window) {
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
bool chip_shown(QQuickWindow* window, const QString& text) {
    auto* chips = window->findChild<QQuickItem*>("bar-chips");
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
QStringList read_out_of(const QList<QQuickItem*>& chips, QAccessibleInterface* node, int depth = 0) {
    QStringList found;
    if (!node || depth > 64) return found;
    if (auto* item = qobject_cast<QQuickItem*>(node->object()))
        for (auto* at = item; at; at = at->parentItem())
            if (chips.contains(at)) found << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i) found << read_out_of(chips, node->child(i), depth + 1);
    return found;
}

}  // namespace

class GameScreenFitShots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_text_is_drawn_whole_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("press");  // a bar button pressed first: its question shows
        QTest::addColumn<QString>("told");   // a chip the bar must show
        using Told = std::pair<const char*, const char*>;  // in English, in Swedish
        const auto row = [](const char* game, const char* folder, const char* fixture, const char* press = "",
                            Told told = {"", ""}) {
            for (const char* language : {"en", "sv"})
                QTest::addRow("%s %s%s%s %s", game, fixture, *press ? " " : "", press, language)
                    << game << QString("%1/%2.json").arg(folder, fixture) << language << press
                    << (QString(language) == "en" ? told.first : told.second);
        };
        row("augurin", FIXTURES_AUGURIN, "middle");
        row("backgammon", FIXTURES_BACKGAMMON, "start");
        row("candlewold", FIXTURES_CANDLEWOLD, "auction");
        row("chess", FIXTURES_CHESS, "middle");
        row("chinese-checkers", FIXTURES_CHINESECHECKERS, "middle");
        row("crest-count", FIXTURES_CRESTCOUNT, "decide");
        row("draughts", FIXTURES_DRAUGHTS, "middle");
        row("four-in-a-row", FIXTURES_FOURINAROW, "middle");
        row("four-in-a-row", FIXTURES_FOURINAROW, "won");
        row("furrowmead", FIXTURES_FURROWMEAD, "start");
        row("furrowmead", FIXTURES_FURROWMEAD, "over");
        row("go", FIXTURES_GO, "middle");
        // In two rows: the news that a pass now ends the game has the line under the headline.
        row("go", FIXTURES_GO, "passed", "", {"The other player passed", "Den andra spelaren passade"});
        row("go", FIXTURES_GO, "passed", "pass");
        row("chess", FIXTURES_CHESS, "middle", "resign");
        row("kilnbrook", FIXTURES_KILNBROOK, "auction");
        row("king", FIXTURES_KING, "play");
        row("king", FIXTURES_KING, "over");
        row("augurin", FIXTURES_AUGURIN, "three");
        row("klondike", FIXTURES_KLONDIKE, "middle");
        row("lastcard", FIXTURES_LASTCARD, "pair");
        row("reversi", FIXTURES_REVERSI, "middle");
        row("rodizid", FIXTURES_RODIZID, "middle");
        row("runnelby", FIXTURES_RUNNELBY, "middle");
        row("saltmere", FIXTURES_SALTMERE, "play");
        row("sjuan", FIXTURES_SJUAN, "middle");
        row("skitgubbe", FIXTURES_SKITGUBBE, "play");
        row("sudoku", FIXTURES_SUDOKU, "middle");
        row("sueca", FIXTURES_SUECA, "middle");
        row("tile-rummy", FIXTURES_TILERUMMY, "runs");
        row("velthorn", FIXTURES_VELTHORN, "start");
        row("zovivove", FIXTURES_ZOVIVOVE, "middle");
        // Opened again: the headline must wrap as it did the first time.
        for (const char* language : {"en", "sv"}) {
            QTest::addRow("backgammon start %s again", language)
                << "backgammon" << QString("%1/start.json").arg(FIXTURES_BACKGAMMON) << language << "" << "";
            QTest::addRow("candlewold auction %s again", language)
                << "candlewold" << QString("%1/auction.json").arg(FIXTURES_CANDLEWOLD) << language << "" << "";
        }
    }
    void every_text_is_drawn_whole() {
        QFETCH(QString, game);
        QFETCH(QString, fixture);
        QFETCH(QString, language);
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
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.me = me;
        shell.open_game(id, type);
        QVERIFY(shell.open_screen);
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, SCENE.c_str(), "qrc:/fit/game.qml",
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
            QQuickItem* button = nullptr;
            QTRY_VERIFY((button = shown_button(scene.window->contentItem(), press)));
            QTRY_VERIFY(button->width() > 0);
            // The pointer rests over the button first, as a person's does.
            const QPoint at = button->mapToScene(button->boundingRect().center()).toPoint();
            QTest::mouseMove(scene.window, at);
            QTest::qWait(300);
            QTest::mouseClick(scene.window, Qt::LeftButton, {}, at);
            // Its answers take the buttons' place.
            QTRY_VERIFY(shown_button(scene.window->contentItem(), "ask-yes"));
        }
        QTest::qWait(150);
        const QImage first = scene.window->grabWindow();
        scene_shot::save(first, QString("fit-%1-%2%3-%4.png")
                                    .arg(game, QFileInfo(fixture).baseName(), press.isEmpty() ? "" : "-" + press, language));
        const QStringList unfit = text_fit::unfit(scene.window);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        // A chip left off the bar is left off what a screen reader reads too.
        const QStringList unseen_read = read_out_of(hidden_chips(scene.window), QAccessible::queryAccessibleInterface(scene.window));
        QVERIFY2(unseen_read.isEmpty(), qPrintable("hidden chips on the accessibility tree: " + unseen_read.join(", ")));
        if (!told.isEmpty()) QTRY_VERIFY2(chip_shown(scene.window, told), qPrintable(told + " is not on the bar"));
        glow_reaches_out(scene.window->contentItem(), first);
        // The same screen lays its headline out the same way every time.
        auto* headline = scene.window->findChild<QQuickItem*>("game-headline");
        QVERIFY(headline);
        const QString key = game + fixture + language + press;
        const QString laid = QString("%1 lines, %2 px high").arg(headline->property("lineCount").toInt()).arg(headline->height());
        if (laid_out_.contains(key)) QCOMPARE(laid, laid_out_.value(key));
        else laid_out_.insert(key, laid);
        shell.close();
    }

private:
    // The on-turn seat's glow fades out over its whole reach (about 20 px past the
    // card) instead of stopping where the room its card leaves round the box ends.
    static void glow_reaches_out(QQuickItem* item, const QImage& shot) {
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
    QQmlEngine engine_;
    QHash<QString, QString> laid_out_;  // each screen's headline, as first laid out
};

QTEST_MAIN(GameScreenFitShots)
#include "tst_game_screen_fit_shots.moc"
