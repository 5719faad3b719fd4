// The game chat page beside a Four in a row game in offscreen windows: two people
// talking, a game with a character (its notice and portrait), a chat closed between
// strangers with "Ask for more time", and the typing line; light and dark.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <fstream>
#include <sstream>

#include "game_screen_fixture.h"
#include "game_screen_shell.h"
#include "morvane-kit/motion/wall_clock.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/ui/theme.h"

// Opens a game window for four looks of the chat, each light and dark, checks which named items
// are visible and saves a picture. Scripted server answers go to the GameScreen that StandInShell
// opens, and the QML scene draws from that screen through its model property. Answers, desk
// settings and presence are put in place before open_game, because the screen loads from them as
// it opens. The light rows go on to use the controls and check what was posted. The QML modules
// are linked in statically, so their plugins are imported here by name.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace game_screen_fixture;
using game_screen_shell::StandInShell;

namespace {

const std::string SCENE = game_screen_fixture::game_window(1200, 800, true);

const QString CHAT = "/games/g-41/chat";

// A file that cannot be opened yields empty text, which is not valid JSON, so the trouble shows at
// the parse.
Json fixture(const char* name) {
    std::ifstream file(std::string(FIXTURES_FOURINAROW) + "/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
}

// Searches depth first through the visual children, which include items made by delegates.
// isVisible is false when a parent is hidden as well, so a null result means the item is either
// absent or not shown; the checks below rely on that.
QQuickItem* named_in(QQuickItem* item, const QString& name) {
    if (item->objectName() == name && item->isVisible()) return item;
    for (auto* child : item->childItems())
        if (auto* found = named_in(child, name)) return found;
    return nullptr;
}
QQuickItem* find(QQuickWindow* window, const char* name) { return named_in(window->contentItem(), name); }

// The centre is mapped to scene coordinates because mouseClick expects a position in the window.
// QVERIFY returns from this helper alone, so the calling test still runs on after a failure here.
void click(QQuickWindow* window, QQuickItem* item) {
    QVERIFY(item);
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
}

Json line(std::uint64_t sequence, const std::string& player, const std::string& text, Json reactions = Json::array()) {
    return {{"sequence", sequence}, {"player_id", player}, {"text", text},
            {"sent_at", "2026-03-08T10:0" + std::to_string(sequence) + ":00Z"}, {"reactions", reactions}};
}

Json chat_page(Json messages) {
    return {{"messages", messages}, {"lines", Json::array()}, {"games", Json::array()}, {"unread", 0},
            {"read_position", 0}};
}

const Json WREN = Json::parse(
    R"({"id":"c-wren","name":"Wren","computer":{"strength":"steady","ai_opponent":true,"character":"wren"}})");

}  // namespace

class ChatShots : public QObject {
    Q_OBJECT
private slots:
    // Qt takes the graphics API only before the first window exists, hence here and not in the
    // test.
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_.addImportPath("qrc:/qt/qml");
    }
    // The theme is one object shared by all rows. Resetting it here works even for a dark row that
    // failed halfway.
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    void chat_pages_data() {
        QTest::addColumn<QString>("look");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("file");
        for (const char* look : {"people", "character", "closed", "typing"}) {
            QTest::newRow(look) << look << false << QString("game-chat-%1.png").arg(look);
            QTest::newRow(qPrintable(QString("%1, dark").arg(look))) << look << true
                                                                     << QString("game-chat-%1-dark.png").arg(look);
        }
    }
    void chat_pages() {
        QFETCH(QString, look);
        QFETCH(bool, dark);
        Fixture fx;
        fx.desk.edit().set_player("p-ann");
        fx.desk.edit().record({"app", "tips_seen", "four-in-a-row"}, Json(true));
        // The panel setting opens the chat beside the table without a click.
        fx.desk.edit().set_device("side_panel", Json("chat"));
        fx.desk.edit().set_device("side_panel_width", Json(340));
        Json state = fixture("middle");
        state["players"][0]["name"] = "Ann";
        state["players"][1]["name"] = "Bob";
        // Eight days into a fourteen-day turn: the help line and the ask button are due.
        state["turn"] = {{"started_at", "2026-03-01T10:00:00Z"}, {"stalls_at", "2026-03-15T10:00:00Z"}, {"days", 14}};
        Json messages = Json::array({line(1, "p-bob", "Good luck! I have been practising all week."),
                                     line(2, "p-ann", "Thanks, you too 🙂", Json::parse(R"([{"emoji":"👍","players":["p-bob"]}])")),
                                     line(3, "p-bob", "That last drop was a clever one.")});
        if (look == "character") {
            // Bob leaves the game with this, so the messages are replaced too: their player ids
            // must belong to players at the table.
            state["players"][1] = WREN;
            messages = Json::array({line(1, "c-wren", "Hello Ann! I will try the middle column first."),
                                    line(2, "p-ann", "Let us see how that goes.")});
        }
        // No friends are set up, so this flag alone is enough to close the chat.
        if (look == "closed") state["began_open"] = true;
        fx.server.answer("POST", "/games/state", ok(state));
        fx.server.answer("GET", CHAT, ok(chat_page(messages)));
        fx.server.answer("GET", "/games/g-41/reports", ok(Json{{"reported", Json::array()}}));
        fx.server.answer("GET", "/games/g-41/replay", ok(Json{{"players", state["players"]}, {"steps", Json::array()}}));
        morvane_kit::FakeWallClock wall(morvane_api::json::Timestamp{
            date::sys_days{date::year{2026} / 3 / 9} + std::chrono::hours(10), 0});
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock, &wall});
        shell.online = {"p-bob"};
        shell.open_game("g-41", "four-in-a-row");
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, SCENE.c_str(), "qrc:/window/chat.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}, {"dark", dark}});
        QTRY_VERIFY(!screen.loading());
        // The chat is loaded apart from the game state, so both waits are needed before items are
        // looked up.
        QTRY_VERIFY(screen.chat_loaded());
        if (look == "typing")
            screen.heard_typing(morvane_api::live::Hint::Typing{"g-41", "", "p-bob"});
        // Runs the event loop for a moment, so the typing line and the layout are in place before
        // the checks and the picture.
        QTest::qWait(200);
        QVERIFY(find(scene.window, "chat-page"));
        QVERIFY(find(scene.window, "message-1"));
        const auto* title = find(scene.window, "chat-title");
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), look == "character" ? "Chat with Wren" : "Chat with Bob");
        // Comparing presence with a condition also checks the other looks, where the item must be
        // missing.
        QCOMPARE(find(scene.window, "chat-ai-notice") != nullptr, look == "character");
        QCOMPARE(find(scene.window, "chat-writing") != nullptr, look == "typing");
        QCOMPARE(find(scene.window, "chat-composer") != nullptr, look != "closed");
        QCOMPARE(find(scene.window, "ask-more-time") != nullptr, look == "closed");
        QCOMPARE(find(scene.window, "chat-help") != nullptr, look != "closed");
        if (look == "people") QVERIFY(find(scene.window, "chat-online"));
        QFETCH(QString, file);
        scene_shot::save(scene.window->grabWindow(), file);
        scene.window->setProperty("dark", false);
        // Dark rows differ in colour alone, so the controls are tried once, in the light ones.
        if (dark) return;

        // The page's controls reach the screen: "Ask for more time", or the composer.
        fx.server.answer("POST", CHAT, ok(Json{{"message", line(9, "p-ann", "sent")}}));
        if (look == "closed") {
            click(scene.window, find(scene.window, "ask-more-time"));
            // The size is checked first because last() needs a non-empty list. Until the post
            // arrives, the last request here is still the GET that loaded the chat.
            QTRY_COMPARE(fx.to(CHAT).size() > 0 && fx.to(CHAT).last().method == "POST", true);
            // The button posts the same command the help line tells players to write.
            QCOMPARE(Json::parse(fx.to(CHAT).last().body)["text"], Json("/extend"));
            return;
        }
        auto* field = find(scene.window, "chat-input");
        QVERIFY(field);
        click(scene.window, field);
        // Without a modifier the key gives a small letter, so two presses make the "gg" expected
        // below.
        QTest::keyClick(scene.window, Qt::Key_G);
        QTest::keyClick(scene.window, Qt::Key_G);
        QTest::keyClick(scene.window, Qt::Key_Return);
        // The number 9 comes from the scripted answer, not from the page, so seeing it last shows
        // that the server's message was added to the chat.
        QTRY_COMPARE(screen.chat().messages.back().sequence, std::uint64_t{9});
        QCOMPARE(Json::parse(fx.to(CHAT).last().body)["text"], Json("gg"));
        // The input empties after sending, ready for the next message.
        QTRY_COMPARE(field->property("text").toString(), QString());
    }

private:
    // Shared by the rows and kept as a member, so it outlives the scenes opened on it.
    QQmlEngine engine_;
};

QTEST_MAIN(ChatShots)
#include "tst_game_screen_chat_shots.moc"
