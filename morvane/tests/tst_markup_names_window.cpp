// Names and chat lines holding markup, drawn where other players' words appear: the
// status chip and the chat of the Last Card and Sjuan tables, the account button and its
// menu, the dashboard's friend filter and its menu, a seat picker with its menu, a cut
// chip's tip and a field's placeholder. The markup's image and link point at a loopback listener: nothing
// may reach it, and every text holding the markup shows it as the characters it is,
// hidden texts included. The rules, rich text on purpose, load nothing either.

#include <QFontMetricsF>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <fstream>
#include <sstream>

#include "game_screen_fixture.h"
#include "game_screen_shell.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane-kit/tests/scene_shot.h"
#include "morvane-kit/ui/theme.h"
#include "morvane/seats/seat_picker.h"
#include "morvane/tests/seats_rows.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/tests/shot_setup.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using game_screen_fixture::Json;
using game_screen_shell::StandInShell;
using morvane::shell::ShellProbe;
namespace gs = morvane::game_screen;

namespace {

// Stands where the markup points and keeps the first line of every request it gets.
class Listener {
public:
    Listener() {
        if (!server_.listen(QHostAddress::LocalHost)) qFatal("no loopback listener");
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections_;
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { requests_ << QString::fromLatin1(socket->readLine().trimmed()); });
            }
        });
    }

    // An image and a link at this listener, named after the place, around a bold word.
    QString markup(const QString& place, const QString& word) const {
        const QString at = QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(place);
        return QStringLiteral("<img src=\"%1.png\"><a href=\"%1\">%2</a><b>BIG</b>").arg(at, word);
    }
    std::string markup_std(const QString& place, const QString& word) const { return markup(place, word).toStdString(); }

    quint16 port() const { return server_.serverPort(); }
    int connections() const { return connections_; }
    QString told() const { return QString::number(connections_) + " connections: " + requests_.join(", "); }

private:
    QTcpServer server_;
    int connections_ = 0;
    QStringList requests_;
};

// Every text item under this one, shown or not.
void texts_under(QQuickItem* item, QList<QQuickItem*>& out) {
    if (!item) return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) out << item;
    for (auto* child : item->childItems()) texts_under(child, out);
}

// Every text in the window, its popups' included.
QList<QQuickItem*> texts_of(QQuickWindow* window) {
    QList<QQuickItem*> out;
    texts_under(window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem(), out);
    return out;
}

// The text's markup shows as characters: as wide as its whole string set in its font,
// where markup drawn as markup would leave only "BIG" and the link's word.
bool as_characters(QQuickItem* text, QString* why) {
    const QString shown = text->property("text").toString();
    const QFont font = text->property("font").value<QFont>();
    const qreal natural = QFontMetricsF(font).horizontalAdvance(shown);
    const qreal width = text->implicitWidth();
    if (width >= 0.9 * natural) return true;
    *why = QStringLiteral("%1 (%2) is %3 wide for a string %4 wide: \"%5\"")
               .arg(text->objectName(), QString::fromLatin1(text->parentItem() ? text->parentItem()->metaObject()->className() : ""))
               .arg(width)
               .arg(natural)
               .arg(shown);
    return false;
}

// The texts of the window holding the place's markup; each must show it as characters.
QList<QQuickItem*> holding(QQuickWindow* window, const QString& place) {
    QList<QQuickItem*> out;
    for (auto* text : texts_of(window))
        if (text->property("text").toString().contains("/" + place + ".png")) out << text;
    return out;
}

void check_characters(const QList<QQuickItem*>& texts) {
    for (auto* text : texts) {
        QString why;
        QVERIFY2(as_characters(text, &why), qPrintable(why));
    }
}

// Some text under an item of this QML type holds the place's markup.
bool held_in(const QList<QQuickItem*>& texts, const char* type) {
    for (auto* text : texts)
        for (auto* up = text->parentItem(); up; up = up->parentItem())
            if (QString::fromLatin1(up->metaObject()->className()).startsWith(QLatin1String(type) + "_QML")) return true;
    return false;
}

// Long enough for a fetch the drawing started to reach the listener.
void settle() { QTest::qWait(400); }

Json fixture(const char* folder, const char* name) {
    std::ifstream file(std::string(folder) + "/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
}

void click(QQuickWindow* window, QQuickItem* item) {
    QVERIFY(item);
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
}

QQuickItem* named(QQuickItem* item, const QString& name) {
    if (item->objectName() == name && item->isVisible()) return item;
    for (auto* child : item->childItems())
        if (auto* found = named(child, name)) return found;
    return nullptr;
}

const std::string GAME_SCENE = game_screen_fixture::game_window(1200, 800);

const char* SEAT_SCENE = R"(
import QtQuick
import Morvane
import Morvane.Kit
Window {
    width: 480; height: 420; visible: true
    color: Theme.page
    SeatSelect { objectName: "seat"; picker: seatPicker; x: 20; y: 20; width: 320 }
}
)";

const char* RICH_SCENE = R"(
import QtQuick
Window {
    id: window
    required property string shown
    width: 480; height: 120; visible: true
    // Markup drawn as markup, for contrast: the listener must see this fetch.
    Text { textFormat: Text.RichText; text: window.shown }
}
)";

const char* FIELD_SCENE = R"(
import QtQuick
import Morvane.Kit
Window {
    id: window
    required property string shown
    width: 480; height: 120; visible: true
    color: Theme.page
    TextInput { objectName: "field"; x: 20; y: 20; width: 440; placeholder: window.shown }
}
)";

const char* CHIP_SCENE = R"(
import QtQuick
import Morvane
import Morvane.Kit
Window {
    id: window
    required property string shown
    width: 600; height: 200; visible: true
    color: Theme.page
    BarChip { objectName: "chip"; x: 20; y: 20; row: ({ shape: "cut", slot: "green", text: window.shown }) }
}
)";

}  // namespace

class MarkupNamesWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        engine_.addImportPath("qrc:/qt/qml");
        qputenv("TZ", "UTC0");
    }
    void cleanup() { morvane_kit::ui::Theme::instance()->set_dark(false); }

    // The harness can see a fetch: a rich text loads the image from the listener.
    void a_rich_text_would_reach_the_listener() {
        Listener listener;
        auto scene = scene_shot::open(engine_, RICH_SCENE, "qrc:/markup/rich.qml",
                                      {{"shown", listener.markup("rich", "Bob")}});
        QTRY_VERIFY_WITH_TIMEOUT(listener.connections() > 0, 3000);
    }

    // The opponent's name in the table's status chip, and their chat line beside it.
    void game_tables_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("state");
        QTest::newRow("Last Card") << "lastcard" << FIXTURES_LASTCARD << "playing";
        QTest::newRow("Sjuan") << "sjuan" << FIXTURES_SJUAN << "start";
    }
    void game_tables() {
        QFETCH(QString, game);
        QFETCH(QString, folder);
        QFETCH(QString, state);
        Listener listener;
        game_screen_fixture::Fixture fx;
        fx.desk.edit().set_player("p-ann");
        fx.desk.edit().record({"app", "tips_seen", game.toStdString()}, Json(true));
        fx.desk.edit().set_device("side_panel", Json("chat"));
        Json position = fixture(qPrintable(folder), qPrintable(state));
        position["game_id"] = "g-41";
        // Bob made the last move.
        QVERIFY(position["players"][1]["id"] == "p-bob");
        position["players"][1]["name"] = listener.markup_std("name", "Bob");
        const Json line = {{"sequence", 1},
                           {"player_id", "p-bob"},
                           {"text", listener.markup_std("chat", "hello")},
                           {"sent_at", "2026-03-08T10:00:00Z"},
                           {"reactions", Json::array()}};
        fx.server.answer("POST", "/games/state", game_screen_fixture::ok(position));
        fx.server.answer("GET", "/games/g-41/chat",
                         game_screen_fixture::ok({{"messages", Json::array({line})},
                                                  {"lines", Json::array()},
                                                  {"games", Json::array()},
                                                  {"unread", 0},
                                                  {"read_position", 0}}));
        fx.server.answer("GET", "/games/g-41/reports", game_screen_fixture::ok(Json{{"reported", Json::array()}}));
        fx.server.answer("GET", "/games/g-41/replay",
                         game_screen_fixture::ok(Json{{"players", position["players"]}, {"steps", Json::array()}}));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        shell.open_game("g-41", game.toStdString());
        QVERIFY(shell.open_screen);
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, GAME_SCENE.c_str(), "qrc:/markup/game.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
        QTRY_VERIFY(!screen.loading());
        QTRY_VERIFY(screen.chat_loaded());
        QCOMPARE(screen.side_panel(), gs::Panel::Chat);
        settle();

        const auto names = holding(scene.window, "name");
        QVERIFY2(held_in(names, "Pill"), "no status chip holds the name");
        check_characters(names);
        const auto chat = holding(scene.window, "chat");
        QVERIFY2(!chat.isEmpty(), "no chat line holds the message");
        check_characters(chat);
        QVERIFY2(listener.connections() == 0, qPrintable(listener.told()));
        scene_shot::save(scene.window->grabWindow(), "markup-names-" + game + ".png");
    }

    // The rules are drawn as rich text on purpose: an image in them, as Markdown or as
    // raw HTML, shows as words and loads nothing.
    void the_rules_panel() {
        Listener listener;
        game_screen_fixture::Fixture fx;
        fx.desk.edit().set_player("p-ann");
        fx.desk.edit().record({"app", "tips_seen", "lastcard"}, Json(true));
        fx.desk.edit().set_device("side_panel", Json("rules"));
        Json position = fixture(FIXTURES_LASTCARD, "playing");
        position["game_id"] = "g-41";
        fx.server.answer("POST", "/games/state", game_screen_fixture::ok(position));
        fx.server.answer("GET", "/games/g-41/reports", game_screen_fixture::ok(Json{{"reported", Json::array()}}));
        fx.server.answer("GET", "/games/g-41/replay",
                         game_screen_fixture::ok(Json{{"players", position["players"]}, {"steps", Json::array()}}));
        StandInShell shell(fx.client(), fx.desk.context, gs::ScreenServices{&fx.timers, &fx.clock});
        const QString port = QString::number(listener.port());
        shell.rules["lastcard"] = "# Rules\n\n![the deck](http://127.0.0.1:" + port + "/deck.png) and " +
                                  "<img src=\"http://127.0.0.1:" + port + "/raw.png\"> and [a link](http://127.0.0.1:" +
                                  port + "/link).\n";
        shell.open_game("g-41", "lastcard");
        QVERIFY(shell.open_screen);
        auto& screen = *shell.open_screen;
        auto scene = scene_shot::open(engine_, GAME_SCENE.c_str(), "qrc:/markup/rules.qml",
                                      {{"model", QVariant::fromValue(static_cast<QObject*>(&screen))}});
        QTRY_VERIFY(!screen.loading());
        QCOMPARE(screen.side_panel(), gs::Panel::Rules);
        auto* rules = named(scene.window->contentItem(), "rules-text");
        QVERIFY(rules);
        QTRY_VERIFY(rules->property("text").toString().contains("the deck"));
        settle();
        QVERIFY2(listener.connections() == 0, qPrintable(listener.told()));
    }

    // The account button's name (its default label too, which its own content replaces),
    // the account menu, and the friend filter's chip and menu on the dashboard.
    void the_main_window() {
        Listener listener;
        shell_fixture::Fixture f;
        const std::string own = listener.markup_std("own", "Ann");
        const std::string friend_name = listener.markup_std("friend", "Bo");
        const Json me = {{"id", "me"}, {"name", own}};
        const Json bo = {{"id", "bo"}, {"name", friend_name}};
        const Json game = {{"id", "a"},
                           {"game_type", "chess"},
                           {"players", Json::array({me, bo})},
                           {"current_player", "bo"},
                           {"created_at", 1798675200 - 3 * 86400},
                           {"updated_at", 1798675200 - 60},
                           {"sequence", 1},
                           {"options", Json::object()}};
        f.server.answer("GET", "/players", shell_fixture::data(QByteArray::fromStdString(Json::array({me, bo}).dump())));
        f.server.answer("GET", "/games/active", shell_fixture::data(QByteArray::fromStdString(Json{{"a", game}}.dump())));
        f.server.answer("GET", "/games/completed", shell_fixture::data("{}"));
        f.server.answer("GET", "/open-games/mine", shell_fixture::data("[]"));
        f.server.answer("GET", "/game-types",
                        shell_fixture::data(R"({"chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2}})"));
        f.server.answer("GET", "/open-games/search", shell_fixture::data(R"({"open_games":[],"count":0})"));
        f.server.answer("GET", "/open-games/counts", shell_fixture::data("{}"));
        auto setup = f.setup();
        setup.clock = &f.clock;
        auto shell = f.make(std::nullopt, std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& session = ShellProbe::session(*shell);
        session.own_player = morvane_api::types::Player{.id = "me", .name = own};
        shell->load_games();
        shell->load_game_types();
        QTRY_VERIFY(!session.games_task.running() && !session.open_games_task.running());
        morvane_api::types::Friend pal;
        pal.id = "bo";
        pal.name = friend_name;
        session.circle.friends = {pal};
        session.friend_filter = "bo";
        shell->notify();

        QQmlApplicationEngine engine;
        QString error;
        QQuickWindow* window = shot_setup::open(engine, *shell, QRect(0, 0, 1120, 720), &error);
        QVERIFY2(window, qPrintable(error));
        // The shell lets go of the window before the engine takes it down.
        const auto release = qScopeGuard([&] { shell->set_window(nullptr); });
        auto* account = named(window->contentItem(), "account");
        QVERIFY(account);
        QTRY_VERIFY(account->property("text").toString().contains("/own.png"));
        auto* label = account->property("labelItem").value<QQuickItem*>();
        QVERIFY(label);
        check_characters({label});
        click(window, account);
        QTRY_VERIFY(account->property("menuOpen").toBool());
        settle();
        check_characters(holding(window, "own"));
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(600, 500));
        QTRY_VERIFY(!account->property("menuOpen").toBool());

        auto* chip = named(window->contentItem(), "filter-friend");
        QVERIFY(chip);
        check_characters({chip->property("labelItem").value<QQuickItem*>()});
        click(window, chip);
        QTRY_VERIFY(chip->property("menuOpen").toBool());
        settle();
        const auto friends = holding(window, "friend");
        QVERIFY2(held_in(friends, "DropdownEntry"), "no menu row holds the friend's name");
        check_characters(friends);
        QVERIFY2(listener.connections() == 0, qPrintable(listener.told()));
        shot_setup::save(window->grabWindow(), "markup-names-friend-filter.png");
    }

    // A person's name on the seat picker's trigger (its default label too) and in its menu.
    void the_seat_picker() {
        Listener listener;
        kit_fixture::Desk desk;
        morvane::seats::SeatPicker picker(
            seats_rows::rows({"a:Anyone", "c:Computer", "p:p-bob:" + listener.markup("seat", "Bob")}), desk.context);
        picker.choose(listener.markup("seat", "Bob"));
        QVERIFY(picker.has_choice());
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        engine.rootContext()->setContextProperty("seatPicker", &picker);
        auto scene = scene_shot::open(engine, SEAT_SCENE, "qrc:/markup/seat.qml", {});
        auto* seat = named(scene.window->contentItem(), "seat");
        QVERIFY(seat);
        auto* trigger = seat->property("trigger").value<QQuickItem*>();
        QVERIFY(trigger);
        check_characters({trigger->property("labelItem").value<QQuickItem*>()});
        click(scene.window, trigger);
        QTRY_VERIFY(trigger->property("menuOpen").toBool());
        settle();
        const auto texts = holding(scene.window, "seat");
        QVERIFY2(held_in(texts, "DropdownEntry"), "no menu row holds the name");
        check_characters(texts);
        QVERIFY2(listener.connections() == 0, qPrintable(listener.told()));
    }

    // A news chip cut short shows its whole text, a player's name in it, in a tip.
    void a_cut_chip_tip() {
        Listener listener;
        auto scene = scene_shot::open(engine_, CHIP_SCENE, "qrc:/markup/chip.qml",
                                      {{"shown", listener.markup("tip", "Bob") + " is trying a long run of tiles"}});
        auto* chip = named(scene.window->contentItem(), "chip");
        QVERIFY(chip);
        QTest::mouseMove(scene.window, chip->mapToScene(QPointF(40, chip->height() / 2)).toPoint());
        // The tip opens after its delay.
        QObject* tip = nullptr;
        for (auto* child : chip->findChildren<QObject*>())
            if (QString::fromLatin1(child->metaObject()->className()).startsWith("Tip_QML")) tip = child;
        QVERIFY(tip);
        QTRY_VERIFY(tip->property("opened").toBool());
        settle();
        check_characters(holding(scene.window, "tip"));
        QVERIFY2(listener.connections() == 0, qPrintable(listener.told()));
        scene_shot::save(scene.window->grabWindow(), "markup-names-chip-tip.png");
    }

    // A field's placeholder can be a game's name from the server.
    void a_field_placeholder() {
        Listener listener;
        auto scene = scene_shot::open(engine_, FIELD_SCENE, "qrc:/markup/field.qml",
                                      {{"shown", listener.markup("placeholder", "Chess")}});
        settle();
        const auto texts = holding(scene.window, "placeholder");
        QVERIFY(!texts.isEmpty());
        check_characters(texts);
        QVERIFY2(listener.connections() == 0, qPrintable(listener.told()));
    }

private:
    QQmlEngine engine_;
};

QTEST_MAIN(MarkupNamesWindow)
#include "tst_markup_names_window.moc"
