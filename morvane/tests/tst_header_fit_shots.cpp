// The header over each of the 25 games, in the real main window offscreen, in each of
// the five languages at the smallest window, a laptop's, the usual size and a large
// screen's: the game's name is drawn whole, the chat and rules items giving up their
// words first (and keeping their names for a screen reader), and no text of the bar is
// cut or elided to a stub. The pictures of the longest names go to shots/.

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/games/registry.h"
#include "morvane/tests/fit_sweep.h"
#include "morvane/tests/shell_window.h"

Q_IMPORT_QML_PLUGIN(MorvanePlugin)
Q_IMPORT_QML_PLUGIN(Morvane_KitPlugin)

using namespace shell_window;

namespace {

Json read(const QString& file) {
    QFile in(QDir::cleanPath(QStringLiteral(FIXTURES_DIR "/../../../testing/world/data/") + file));
    if (!in.open(QIODevice::ReadOnly)) return Json();
    return Json::parse(in.readAll().toStdString(), nullptr, false);
}

// A seat of the world's lines as Ann ("me") and Bo see it.
Json seat_of(const std::string& id) {
    return id == "p-ann" ? Json("me") : Json("bo");
}

// One game of every type, each at its recorded line's first position with Ann and Bo
// seated, so that its chat is on offer; the types under the world's names.
struct EveryGame {
    Lists lists;
    std::map<std::string, Json> states;
    EveryGame() {
        const Json world = read("world.json");
        Json games = Json::object();
        for (const auto* p : morvane::games::all()) {
            const std::string key(p->name);
            Json state = read(QString("lines/%1.json").arg(QString::fromStdString(key)))[0];
            Json players = Json::array();
            for (const auto& seat : state["players"]) {
                const bool ann = seat.value("id", "") == "p-ann";
                players.push_back(Json{{"id", ann ? "me" : "bo"}, {"name", ann ? "Ann" : "Bo Lindqvist"}});
            }
            if (players.size() < 2) players.push_back(Json{{"id", "bo"}, {"name", "Bo Lindqvist"}});
            const std::string id = "g-" + key;
            state["players"] = players;
            state["current_player"] = seat_of(state.value("current_player", ""));
            state["game_id"] = id;
            state["your_turn"] = false;
            state["legal_moves"] = Json::array();
            state.erase("recorded_move");
            states[id] = state;
            games[id] = Json{{"id", id},
                             {"game_type", key},
                             {"players", players},
                             {"current_player", state["current_player"]},
                             {"created_at", 1798675200 - 86400},
                             {"updated_at", 1798675200 - 600},
                             {"sequence", state.value("sequence", 1)},
                             {"options", state.value("options", Json::object())}};
        }
        lists.active = QByteArray::fromStdString(games.dump());
        lists.types = QByteArray::fromStdString(world.value("game_types", Json::object()).dump());
    }
};

// The items of the bar a text of it sits in, for the check.
QQuickItem* header_of(QQuickWindow* window) { return window->findChild<QQuickItem*>("header"); }

}  // namespace

class HeaderFitShotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        shot_setup::init_main_window();
        qputenv("TZ", "UTC0");
    }
    void cleanup() { morvane_kit::text::set_language("en"); }

    void every_game_name_fits_data() { fit_sweep::rows(); }
    void every_game_name_fits() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        ShellWindow w;
        w.f.desk.languages = {language.toStdString()};
        morvane_kit::text::set_language(language.toStdString());
        const EveryGame every;
        w.f.server.answer_with("POST", "/games/state", [&](const morvane_testing::Request& r) {
            const Json body = Json::parse(r.body.toStdString(), nullptr, false);
            const auto it = every.states.find(body.is_object() ? body.value("game_id", "") : "");
            return it == every.states.end() ? morvane_testing::Reply{404, {}, {}} : data(QByteArray::fromStdString(it->second.dump()));
        });
        QVERIFY(w.start_signed_in(every.lists));
        QVERIFY(w.open(size));
        QTRY_VERIFY(w.item("account"));
        QStringList unfit;
        QString longest;
        double widest = 0;
        for (const auto* p : morvane::games::all()) {
            const QString key = QString::fromUtf8(p->name.data(), qsizetype(p->name.size()));
            w.shell->open_game("g-" + std::string(p->name), p->name);
            QTRY_VERIFY2(w.item("open-game-type") && w.item("panel-rules") && w.item("panel-chat"), qPrintable(key));
            QVERIFY(quick_find::next_frame(w.window));
            QVERIFY(quick_find::next_frame(w.window));
            auto* title = w.item("open-game-type");
            QQuickItem* name = nullptr;
            for (auto* child : title->childItems())
                if (child->inherits("QQuickText")) name = child;
            QVERIFY(name);
            if (name->property("truncated").toBool()) unfit << key + ": the name is cut: " + name->property("text").toString();
            // A screen reader still hears what each item is.
            for (const char* id : {"panel-rules", "panel-chat"})
                if (auto* item = w.item(id)) {
                    if (item->property("label").toString().isEmpty()) unfit << key + ": " + id + " has no name";
                }
            // Only the bar: the table under it has checks of its own.
            QStringList found;
            text_fit::detail::walk(header_of(w.window), found, {.stubs = true});
            for (const auto& line : found) unfit << key + ": " + line;
            if (name->property("implicitWidth").toDouble() > widest) {
                widest = name->property("implicitWidth").toDouble();
                longest = key;
                w.shoot(QString("header-fit-%1-%2.png").arg(language, fit_sweep::size_name(size)));
            }
            w.shell->close_game();
            QTRY_VERIFY(!w.item("open-game-type"));
        }
        FIT_SWEEP_VERIFY(unfit);
    }
};

QTEST_MAIN(HeaderFitShotsTest)
#include "tst_header_fit_shots.moc"
