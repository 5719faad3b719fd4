// The real main window on a 1366 × 768 laptop, whose panel leaves 1366 × 728, and on a
// 1024 × 600 netbook: at the size start-up gives it there and at its smallest,
// Backgammon, the tallest table, and Kilnbrook, the widest, with the game chat. The
// chat's field and Send lie inside the window, the table area ends at the window's
// edge and the board's far parts scroll into it. The pictures go to shots/.

#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <fstream>
#include <sstream>

#include "morvane/game_screen/game_screen.h"
#include "morvane/games/registry.h"
#include "morvane/start/window_layout.h"
#include "morvane/tests/shell_window.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using morvane_api::json::Json;
namespace wl = morvane::window_layout;
Q_DECLARE_METATYPE(wl::Rect)

namespace {

const QByteArray TYPES =
    R"({"backgammon":{"key":"backgammon","name":"Backgammon","description":"","min_players":2,"max_players":2},)"
    R"("kilnbrook":{"key":"kilnbrook","name":"Kilnbrook","description":"","min_players":2,"max_players":6}})";

// A game's state from its fixtures, the first seat Ann's and on turn.
Json state_of(const std::string& folder, const char* name) {
    std::ifstream file(folder + "/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    Json state = Json::parse(text.str());
    state["game_id"] = "g-12";
    state["players"][0] = {{"id", "me"}, {"name", "Ann"}};
    state["players"][1]["id"] = "bo";
    state["players"][1]["name"] = "Bo Lindqvist";
    state["current_player"] = "me";
    return state;
}

Json message(std::uint64_t sequence, const std::string& player, const std::string& text) {
    return {{"sequence", sequence}, {"player_id", player}, {"text", text},
            {"sent_at", "2026-12-31T10:0" + std::to_string(sequence) + ":00Z"}, {"reactions", Json::array()}};
}

// What start-up gives the window on a screen with that available area: its first
// bounds and its minimum.
wl::Placement on(const wl::Rect& screen) {
    std::vector<wl::Table> tables;
    for (const auto* p : morvane::games::all()) tables.push_back({p->min_width, p->min_height, p->seats});
    const wl::Rect screens[] = {screen};
    return wl::place(std::nullopt, screens, screen, wl::minimum_size(tables));
}

QRectF in_window(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

}  // namespace

class SmallScreenWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // At its smallest on the laptop, and on the netbook, the window is too narrow for
    // the board and the chat side by side: the chat takes the screen, and "Back to the
    // game" shows the board.
    void the_game_chat_stays_in_the_window_data() {
        QTest::addColumn<wl::Rect>("screen");
        QTest::addColumn<bool>("smallest");
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::string>("folder");
        QTest::addColumn<QString>("fixture");
        const wl::Rect laptop{0, 0, 1366, 728}, netbook{0, 0, 1024, 576};
        const std::string backgammon = FIXTURES_BACKGAMMON, kilnbrook = FIXTURES_KILNBROOK;
        QTest::newRow("laptop, first size") << laptop << false << "backgammon" << backgammon << "opening";
        QTest::newRow("laptop, smallest") << laptop << true << "backgammon" << backgammon << "opening";
        QTest::newRow("netbook") << netbook << false << "backgammon" << backgammon << "opening";
        QTest::newRow("laptop, smallest, widest table") << laptop << true << "kilnbrook" << kilnbrook << "start";
        QTest::newRow("netbook, widest table") << netbook << false << "kilnbrook" << kilnbrook << "start";
    }
    void the_game_chat_stays_in_the_window() {
        QFETCH(wl::Rect, screen);
        QFETCH(bool, smallest);
        QFETCH(QString, type);
        QFETCH(std::string, folder);
        QFETCH(QString, fixture);
        const QString file = QString("small-screen-%1x%2-%3%4")
                                 .arg(screen.width).arg(screen.height).arg(type, smallest ? "-smallest" : "");
        const wl::Placement placed = on(screen);
        // All of it, the title bar too, on the screen.
        QVERIFY(placed.bounds.y - wl::frame_allowance.height >= screen.y);
        QVERIFY(placed.bounds.y + placed.bounds.height <= screen.y + screen.height);
        const QSize size = smallest ? QSize(int(placed.minimum.width), int(placed.minimum.height))
                                    : QSize(int(placed.bounds.width), int(placed.bounds.height));
        QCOMPARE(size.height(), int(screen.height) - 40);

        const Json state = state_of(folder, qPrintable(fixture));
        Json game = {{"id", "g-12"}, {"game_type", type.toStdString()}, {"players", state["players"]},
                     {"current_player", "me"}, {"updated_at", 1798675100}, {"sequence", 1}};
        shell_window::ShellWindow w;
        w.answer({.active = shell_window::games_map({game}), .types = TYPES});
        w.f.server.answer("POST", "/games/state", shell_fixture::data(QByteArray::fromStdString(state.dump())));
        Json messages = Json::array();
        for (std::uint64_t i = 1; i <= 6; ++i)
            messages.push_back(message(i, i % 2 ? "bo" : "me", i % 2 ? "Your move; take your time." : "Thinking!"));
        const Json page = {{"messages", messages}, {"lines", Json::array()}, {"games", Json::array()}, {"unread", 0},
                           {"read_position", 0}};
        w.f.server.answer("GET", "/games/g-12/chat", shell_fixture::data(QByteArray::fromStdString(page.dump())));
        w.f.server.answer("GET", "/games/g-12/reports", shell_fixture::data(R"({"reported":[]})"));
        w.f.server.answer("GET", "/games/g-12/replay", shell_fixture::data(R"({"players":[],"steps":[]})"));
        w.f.desk.edit().set_player("me");
        w.f.desk.edit().record({"app", "tips_seen", type.toStdString()}, Json(true));
        w.f.desk.edit().set_device("side_panel", Json("chat"));
        QVERIFY(w.start());
        QVERIFY(w.sign_in());
        QVERIFY(w.open(size));
        QTRY_VERIFY(w.item("page-dashboard"));
        w.shell->open_game("g-12", type.toStdString());
        QTRY_VERIFY(w.shell->open_screen() && !w.shell->open_screen()->loading());
        QTRY_VERIFY(w.shell->open_screen()->chat_loaded());
        QTRY_VERIFY(w.item("chat-send"));
        QTest::qWait(100);

        const QRectF window(0, 0, w.window->width(), w.window->height());
        for (const char* id : {"chat-input", "chat-send", "chat-composer"}) {
            auto* it = w.item(id);
            QVERIFY2(it, id);
            QVERIFY2(window.contains(in_window(it)), id);
        }
        w.shoot(file + ".png");
        const bool alone = w.item("panel-only") != nullptr;
        QCOMPARE(alone, size.width() < 1100);
        if (alone) {
            w.click("back-to-game");
            QTRY_VERIFY(w.item("table-scroll"));
            QTest::qWait(100);
        }

        // The table area ends inside the window; the board is larger than it and
        // scrolls, so that its far edges can be brought into sight.
        auto* area = w.item("table-scroll");
        QVERIFY(area);
        const QRectF shown = in_window(area);
        QVERIFY(window.contains(shown));
        auto* board = w.item("game-board");
        QVERIFY(board);
        const double tall = board->height(), wide = board->width();
        QVERIFY2(tall > shown.height() || wide > shown.width(),
                 qPrintable(QString("%1 x %2 in %3").arg(wide).arg(tall).arg(shown.width())));
        QCOMPARE(area->property("clip").toBool(), true);

        const QPointF middle = shown.center();
        QWheelEvent down(middle, w.window->mapToGlobal(middle), QPoint(-1200, -1200), QPoint(-1200, -1200),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.window, &down);
        QTRY_COMPARE(area->property("contentY").toDouble(), std::max(0.0, tall - shown.height()));
        QTRY_COMPARE(area->property("contentX").toDouble(), std::max(0.0, wide - shown.width()));
        if (tall > shown.height()) QVERIFY(qAbs(in_window(board).bottom() - shown.bottom()) < 1);
        if (wide > shown.width()) QVERIFY(qAbs(in_window(board).right() - shown.right()) < 1);
        w.shoot(file + "-board.png");
    }
};

QTEST_MAIN(SmallScreenWindow)
#include "tst_small_screen_window.moc"
