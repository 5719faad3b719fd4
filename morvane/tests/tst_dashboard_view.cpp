// The dashboard's view model over the shell's lists, loaded from the fake server in
// the server's wire form: which section each game joins, the tiles and their clicks
// with the saved filters, the headings, the empty-state card, the finished limit and
// its button, the welcome line, "reload-games", Escape, a row's click (its game, or
// the update panel), the operators' request cards, and a reload that changes one
// game changing one row in place.

#include <QSignalSpy>
#include <QtTest>

#include "morvane/dashboard/requests.h"

#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/dashboard/dashboard.h"
#include "morvane/pictures/pictures.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::dashboard::Dashboard;
using morvane::shell::ListFilter;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::types::Player;
using morvane_kit::ui::KeyedListModel;

namespace {

// The real shell with a counter on its loads. load_games() still passes on to the base class, so
// the lists travel the usual way from the server's answers into the session.
class CountingShell : public Shell {
public:
    using Shell::Shell;
    int loads = 0;
    void load_games() override {
        ++loads;
        Shell::load_games();
    }
    // This and notify_fresh() do nothing here, which keeps whatever the base class does in them
    // out of the tests.
    void load_type_resources() override {}
    void notify_fresh() override {}
};

// The id equals that of the own player Home puts into the session, which is how the dashboard can
// tell this seat from the others.
const Json ME = {{"id", "me"}, {"name", "Me"}};
const Json BO = {{"id", "bo"}, {"name", "Bo"}};
const Json CY = {{"id", "cy"}, {"name", "Cy"}};

// A game in the wire form; `extra` is laid over it. Later ids are older.
Json game(const std::string& id, Json extra = Json::object(), std::string type = "chess") {
    // Falls by one second with each call and is shared by all tests, so games made one after
    // another run from newest to oldest. A second call for the same id therefore gives a different
    // game; tests that reload an unchanged game must use the same Json again.
    static std::int64_t updated = 1798670000;
    Json g{{"id", id},
           {"game_type", type},
           {"players", Json::array({ME, BO})},
           {"current_player", "bo"},
           {"created_at", 1798600000},
           {"updated_at", updated--},
           {"sequence", 1},
           {"options", Json::object()}};
    // A caller that writes {} for extra passes null and not an empty object, and null has no
    // members to lay over. The others replace whole members: a players array in extra takes the
    // place of both seats.
    if (!extra.is_null()) g.update(extra);
    return g;
}

// The games lists travel as an object keyed by id, so two games with one id would leave only the
// later one.
QByteArray map_of(const std::vector<Json>& games) {
    Json out = Json::object();
    for (const auto& g : games) out[g["id"].get<std::string>()] = g;
    return QByteArray::fromStdString(out.dump());
}

// A game of one's own that still lacks a player. Such records travel as an array, unlike the games
// above.
Json waiting(const std::string& id, std::string type = "chess") {
    return {{"id", id},
            {"game_type", type},
            {"open_seats", 1},
            {"started_by", "me"},
            {"waiting_since", "2026-12-29T00:00:00Z"},
            {"runs_out_at", "2027-01-05T00:00:00Z"}};
}

// The "answer":"update" on reversi is what makes a click on such a game show the update panel in
// a_row_click(). The type "noughts" used there is absent from this list on purpose of the row that
// needs an unknown type.
const QByteArray TYPES = R"({
  "chess":{"key":"chess","name":"Chess","description":"","min_players":2,"max_players":2},
  "go":{"key":"go","name":"Go","description":"","min_players":2,"max_players":2},
  "reversi":{"key":"reversi","name":"Reversi","description":"","min_players":2,"max_players":2,"answer":"update"}})";

// Returns the keys in row order, so comparing them checks the sorting along with the contents.
QStringList keys(const KeyedListModel* model) {
    QStringList out;
    for (const auto& item : model->items()) out << item.key;
    return out;
}

QStringList column(const KeyedListModel* model, const char* name) {
    QStringList out;
    for (const auto& item : model->items()) out << item.values.value(name).toString();
    return out;
}

// Joins the labels with a bar, so one comparison covers which pills there are and their order. The
// row must exist.
QString pills(const KeyedListModel* model, int row) {
    QStringList out;
    for (const auto& p : model->items().at(row).values.value("pills").toList()) out << p.toMap().value("label").toString();
    return out.join("|");
}

// A list without a tile gives an empty map, whose values read as 0, false or an empty text.
QVariantMap tile(const Dashboard& d, const QString& list) {
    for (const auto& item : d.tiles()->items())
        if (item.key == list) return item.values;
    return {};
}

}  // namespace

// Each test builds its own Home, loads lists through the shell, perhaps changes the session by
// hand, and then reads the models of the dashboard. A change by hand reaches the models only after
// draw(), while load() waits for the drawing itself.
class DashboardViewTest : public QObject {
    Q_OBJECT

    struct Home {
        // Declared before the shell so that it is destroyed after it; the shell is built on this
        // fixture's client and context.
        Fixture f;
        std::unique_ptr<CountingShell> shell;
        Dashboard* view() const { return shell->dashboard_view(); }
        Shell::Session& session() const { return ShellProbe::session(*shell); }

        // The players answer has to be in place before the shell exists, since the shell may ask
        // for it while it settles.
        Home() {
            f.server.answer("GET", "/players", data("[]"));
            shell = std::make_unique<CountingShell>(f.client(), f.desk.context, f.setup());
            // QVERIFY would merely leave the constructor and let the test run on with an unsettled
            // shell, so the whole program is stopped instead.
            if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) qFatal("the shell did not settle");
            // Put in by hand, with no sign-in. The sections, the count of waiting games and the
            // welcome line all depend on who the player is.
            session().own_player = Player{.id = "me", .name = "Me"};
        }
        // One load of the lists through the shell, then the drawing after it.
        bool load(const std::vector<Json>& active, const std::vector<Json>& finished = {},
                  const std::vector<Json>& open = {}, QByteArray others = R"({"open_games":[],"count":0})") {
            // All six answers are replaced on each call, so nothing from an earlier load lingers.
            // The parameters left out mean no finished games, no open games of one's own and none
            // of others.
            Json mine = Json::array();
            for (const auto& w : open) mine.push_back(w);
            f.server.answer("GET", "/games/active", data(map_of(active)));
            f.server.answer("GET", "/games/completed", data(map_of(finished)));
            f.server.answer("GET", "/open-games/mine", data(QByteArray::fromStdString(mine.dump())));
            f.server.answer("GET", "/game-types", data(TYPES));
            f.server.answer("GET", "/open-games/search", data(others));
            f.server.answer("GET", "/open-games/counts", data("{}"));
            // The dashboard follows each change of the shell at once.
            QSignalSpy drawn(shell.get(), &Shell::changed);
            shell->load_games();
            // The games and the open games are fetched by two separate tasks, and the dashboard
            // draws from both, so both have to end.
            if (!QTest::qWaitFor([&] {
                    return !session().games_task.running() && !session().open_games_task.running();
                }))
                return false;
            // wait() notices only a signal that arrives from here on. The count covers one that
            // already came while the tasks were being polled, at the cost of waiting out the full
            // second.
            return drawn.wait(1000) || drawn.count() > 0;
        }
        // The shell changed by hand, and drawn.
        void draw() {
            // The result of the wait is not looked at: if no signal comes within a second the test
            // simply goes on, and its comparisons decide.
            shell->notify();
            QSignalSpy drawn(shell.get(), &Shell::changed);
            drawn.wait(1000);
        }
    };

private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // Each row changes one game in which Bo is on turn. An open question goes before
    // current_player: an invitation or delete request that the player has not answered lands in
    // "turn" even on Bo's move, and one already answered or started by the player waits even on
    // the player's own move.
    void sections_data() {
        QTest::addColumn<QString>("wire");  // members laid over one game
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("pills");
        QTest::addColumn<int>("waiting_for_me");
        QTest::newRow("their turn") << "{}" << "waiting" << "Waiting" << 0;
        QTest::newRow("my turn") << R"({"current_player":"me"})" << "turn" << "Your turn" << 1;
        // With a single seat the game is neither a turn nor a wait: it has no pill, and it does
        // not count as waiting for the player although current_player names them.
        QTest::newRow("alone, on turn") << R"({"current_player":"me","players":[{"id":"me","name":"Me"}]})" << "alone"
                                        << "" << 0;
        // accepted is empty, so the player's answer is missing. Once "me" stands in it, as in the
        // next row, the same game moves to "waiting" and keeps its pill.
        QTest::newRow("invitation to answer")
            << R"({"invitation":{"started_by":"bo","accepted":[]}})" << "turn" << "Invitation" << 1;
        QTest::newRow("invitation answered")
            << R"({"current_player":"me","invitation":{"started_by":"bo","accepted":["me"]}})" << "waiting"
            << "Invitation" << 0;
        QTest::newRow("invitation I started")
            << R"({"current_player":"me","invitation":{"started_by":"me","accepted":["me"]}})" << "waiting"
            << "Invitation" << 0;
        // agreed holds Bo alone, so the player still has to decide. The pill reads "Your turn"; a
        // delete request has no pill of its own here, unlike an invitation.
        QTest::newRow("delete request to answer")
            << R"({"delete_request":{"started_by":"bo","agreed":["bo"],"needed":2}})" << "turn" << "Your turn" << 1;
        QTest::newRow("delete request I started")
            << R"({"current_player":"me","delete_request":{"started_by":"me","agreed":["me"],"needed":2}})"
            << "waiting" << "Waiting" << 0;
    }
    void sections() {
        QFETCH(QString, wire);
        QFETCH(QString, section);
        QFETCH(QString, pills);
        QFETCH(int, waiting_for_me);
        Home home;
        QVERIFY(home.load({game("g1", Json::parse(wire.toStdString()))}));
        const auto* d = home.view();
        const std::map<QString, KeyedListModel*> models{
            {"turn", d->turn_rows()}, {"waiting", d->waiting_rows()}, {"alone", d->alone_rows()}};
        // All three models are checked and not just the expected one, so a game that showed up in
        // two sections would fail. A section without rows must have no heading either.
        for (const auto& [name, model] : models) {
            QCOMPARE(keys(model), name == section ? QStringList{"g1"} : QStringList{});
            QCOMPARE(d->headings().value(name).toString().isEmpty(), name != section);
        }
        const auto* model = models.at(section);
        // The leading colons reach the helper function, which the fetched column of the same name
        // hides.
        QCOMPARE(::pills(model, 0), pills);
        // The id is made of the section and the position in it, not of the game's id.
        QCOMPARE(model->items().at(0).values.value("elementId").toString(), section + "-0");
        QCOMPARE(d->waiting_line(), waiting_for_me ? QString("One game is waiting for your move.")
                                                   : QString("Nobody is waiting on you."));
    }

    void headings_read_as_the_sections() {
        Home home;
        // One game for each of the five lists, since a list without rows leaves its heading blank.
        QVERIFY(home.load({game("t", {{"current_player", "me"}}), game("w"), game("a", {{"players", Json::array({ME})}})},
                          {game("f", {{"winners", Json::array({"me"})}})}, {waiting("o")}));
        const auto h = home.view()->headings();
        QCOMPARE(h.value("turn").toString(), QString("YOUR TURN"));
        QCOMPARE(h.value("waiting").toString(), QString("WAITING FOR OPPONENT"));
        QCOMPARE(h.value("alone").toString(), QString("PLAYING ALONE"));
        QCOMPARE(h.value("open").toString(), QString("YOUR OPEN GAMES"));
        QCOMPARE(h.value("finished").toString(), QString("RECENTLY FINISHED"));
        QCOMPARE(::pills(home.view()->finished_rows(), 0), QString("Won"));
        QCOMPARE(column(home.view()->open_rows(), "elementId"), QStringList{"open-0"});
        QCOMPARE(home.view()->empty_text(), QString());
    }

    void tiles_follow_the_filters_and_the_welcome_count_does_not() {
        Home home;
        // Three games wait for the player: c1 and c3 are chess and g1 is go. c2 is Bo's move, and
        // the finished and open lists hold one game of each type. Only c3 is played against Cy.
        QVERIFY(home.load({game("c1", {{"current_player", "me"}}), game("g1", {{"current_player", "me"}}, "go"),
                           game("c2"), game("c3", {{"players", Json::array({ME, CY})}, {"current_player", "me"}})},
                          {game("f1"), game("f2", {}, "go")}, {waiting("o1"), waiting("o2", "go")}));
        auto* d = home.view();
        QCOMPARE(tile(*d, "turn").value("count").toInt(), 3);
        QCOMPARE(d->waiting_line(), QString("3 games are waiting for your move."));

        home.session().type_filter = "chess";
        home.draw();
        // The type filter takes g1 away and leaves c1 and c3. The welcome line still says three,
        // because it counts the games before any filter.
        QCOMPARE(tile(*d, "turn").value("count").toInt(), 2);
        QCOMPARE(tile(*d, "waiting").value("count").toInt(), 1);
        QCOMPARE(tile(*d, "open").value("count").toInt(), 1);
        QCOMPARE(tile(*d, "finished").value("count").toInt(), 1);
        QCOMPARE(keys(d->open_rows()), QStringList{"o1"});
        QCOMPARE(d->waiting_line(), QString("3 games are waiting for your move."));

        // The type filter is cleared first, so that what follows comes from the friend filter
        // alone.
        home.session().type_filter.reset();
        home.session().friend_filter = "cy";
        home.draw();
        QCOMPARE(keys(d->turn_rows()), QStringList{"c3"});
        // No friend sits in an open game yet, so the friend filter empties this list, and with it
        // goes the heading.
        QCOMPARE(tile(*d, "open").value("count").toInt(), 0);
        QCOMPARE(keys(d->open_rows()), QStringList{});
        QCOMPARE(d->headings().value("open").toString(), QString());
        QCOMPARE(d->waiting_line(), QString("3 games are waiting for your move."));
        // These four are all the tiles, in this order; the games played alone have a section but
        // no tile.
        QCOMPARE(column(d->tiles(), "elementId"),
                 (QStringList{"reach-stat-turn", "reach-stat-waiting", "reach-stat-open", "reach-stat-finished"}));
    }

    void a_tile_focuses_its_list_and_saves_the_filters() {
        Home home;
        QVERIFY(home.load({game("t", {{"current_player", "me"}}), game("w")}, {game("f")}));
        auto* d = home.view();
        // Reads the store afresh on each call, and gives an empty text while nothing has been
        // saved.
        const auto saved = [&] {
            const auto* v = home.f.desk.context.globals().get<morvane_kit::settings::Store>().device("home_filter");
            return v ? QString::fromStdString(v->dump()) : QString();
        };
        // Set in the session without a click, to show that choosing a tile saves the filters
        // already in force along with the list.
        home.session().type_filter = "chess";

        d->stat("turn");
        home.draw();
        QCOMPARE(home.session().list_filter, std::optional(ListFilter::Turn));
        // The saved value is compared as text, so the order of its members and the written null
        // count too.
        QCOMPARE(saved(), QString(R"({"list":"turn","game_type":"chess","friend":null})"));
        QVERIFY(tile(*d, "turn").value("selected").toBool());
        QCOMPARE(keys(d->turn_rows()), QStringList{"t"});
        QCOMPARE(keys(d->waiting_rows()), QStringList{});
        // The finished game is still in the session; focusing on another list hides its row and
        // its heading.
        QCOMPARE(keys(d->finished_rows()), QStringList{});
        QCOMPARE(d->headings().value("finished").toString(), QString());

        d->stat("waiting");  // straight from one list to another
        home.draw();
        QCOMPARE(home.session().list_filter, std::optional(ListFilter::Waiting));
        QVERIFY(!tile(*d, "turn").value("selected").toBool());
        QCOMPARE(keys(d->waiting_rows()), QStringList{"w"});

        // A second click on the focused tile drops the focus. The type filter is a choice of its
        // own and survives, as the saved text below shows.
        d->stat("waiting");
        home.draw();
        QCOMPARE(home.session().list_filter, std::nullopt);
        QCOMPARE(saved(), QString(R"({"list":null,"game_type":"chess","friend":null})"));
        QCOMPARE(keys(d->turn_rows()), QStringList{"t"});
        QCOMPARE(keys(d->finished_rows()), QStringList{"f"});
    }

    void finished_limit_data() {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expanded_rows");
        QTest::addColumn<QString>("expanded_button");
        // Exactly five games fit, so there is nothing to unfold and no button. From six on, five
        // rows stay and the button names the full number, not the number hidden.
        QTest::newRow("five") << 5 << 5 << "" << 5 << "";
        QTest::newRow("six") << 6 << 5 << "Show all 6" << 6 << "Show fewer";
        QTest::newRow("seven") << 7 << 5 << "Show all 7" << 7 << "Show fewer";
    }
    void finished_limit() {
        QFETCH(int, games);
        QFETCH(int, rows);
        QFETCH(QString, button);
        QFETCH(int, expanded_rows);
        QFETCH(QString, expanded_button);
        std::vector<Json> finished;
        for (int i = 0; i < games; ++i) finished.push_back(game("f" + std::to_string(i)));
        Home home;
        QVERIFY(home.load({}, finished));
        auto* d = home.view();
        QCOMPARE(d->finished_rows()->count(), rows);
        QCOMPARE(column(d->finished_rows(), "elementId").last(), "finished-" + QString::number(rows - 1));
        QCOMPARE(d->finished_button(), button);
        // The fold changes only on the next drawing, like the filters, hence draw() after each
        // toggle.
        d->toggle_finished();
        home.draw();
        QCOMPARE(d->finished_rows()->count(), expanded_rows);
        QCOMPARE(d->finished_button(), expanded_button);
        d->toggle_finished();
        home.draw();
        // Folded again before the focus is set, so that the full list further down comes from the
        // focus and not from the toggle.
        QCOMPARE(d->finished_rows()->count(), rows);
        // The focused list shows all of them, without the button.
        d->stat("finished");
        home.draw();
        QCOMPARE(d->finished_rows()->count(), games);
        QCOMPARE(d->finished_button(), QString());
        QCOMPARE(d->empty_text(), QString());
    }

    // With no list focused, the card picks its words in order: filters in force first, then open
    // seats of others, then the plain invitation to start a game. A focused list has words of its
    // own, and none once it has a row.
    void empty_card_data() {
        QTest::addColumn<QString>("focus");  // empty: none
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<bool>("open_seats");
        QTest::addColumn<bool>("finished_only");  // finished games and nothing in play
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << "" << false << false << false << "No games in play. Start one on the right.";
        // "In play" leaves finished games out, so the card stands although the finished list has a
        // row.
        QTest::newRow("finished games do not count")
            << "" << false << false << true << "No games in play. Start one on the right.";
        QTest::newRow("open seats of others")
            << "" << false << true << true
            << "No games in play. Take an open seat above, or start a game on the right.";
        // Open seats are there as well in this row, and the filter text still wins; offering a
        // seat would not explain why nothing matches.
        QTest::newRow("filtered") << "" << true << true << true << "No games in play match the filters.";
        QTest::newRow("turn") << "turn" << false << false << false << "No game is waiting for your move.";
        // A finished game exists here, but the card speaks for the focused list alone.
        QTest::newRow("waiting, while other lists have games")
            << "waiting" << false << false << true << "No game is waiting for an opponent.";
        QTest::newRow("open") << "open" << false << false << false << "You have no open game waiting for players.";
        QTest::newRow("finished") << "finished" << false << false << false << "No finished games yet.";
        QTest::newRow("focused list with rows") << "finished" << false << false << true << "";
    }
    void empty_card() {
        QFETCH(QString, focus);
        QFETCH(bool, filtered);
        QFETCH(bool, open_seats);
        QFETCH(bool, finished_only);
        QFETCH(QString, text);
        Home home;
        // The count has to agree with the list. The same record as for one's own open games
        // serves, since the card depends on there being a seat at all.
        const QByteArray others =
            open_seats ? QByteArray(R"({"open_games":[)" + QByteArray::fromStdString(waiting("x").dump()) +
                                    R"(],"count":1})")
                       : QByteArray(R"({"open_games":[],"count":0})");
        QVERIFY(home.load({}, finished_only ? std::vector{game("f")} : std::vector<Json>{}, {}, others));
        if (filtered) home.session().friend_filter = "bo";
        if (!focus.isEmpty()) home.view()->stat(focus);
        home.draw();
        QCOMPARE(home.view()->empty_text(), text);
    }

    // Lists that failed on their first load are not empty: the failure, in the
    // player's language, stands where the empty card would; Refresh asks again. A
    // later failure keeps the rows that were shown.
    void a_failed_first_load_is_no_empty_list_data() {
        // Each row is one way for the games list to fail: an HTTP error, JSON that breaks off, a
        // wrong shape, or a refusal in good form. The first kinds share one text, because the
        // player can do nothing with the difference.
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        const QString unreadable = "The server sent an answer the app cannot read";
        QTest::newRow("html 500") << QByteArray("500") << QByteArray("text/html") << QByteArray("<html>oops</html>")
                                  << unreadable;
        QTest::newRow("cut json") << QByteArray("200") << QByteArray("application/json")
                                  << QByteArray(R"({"success":true,"data":{"g1":{"id")") << unreadable;
        // Valid JSON, but an array of numbers where an object of games keyed by id is expected.
        QTest::newRow("wrong types") << QByteArray("200") << QByteArray("application/json")
                                     << QByteArray(R"({"success":true,"data":[1,2,3]})") << unreadable;
        // Null where a list's element or a record stands is no empty value: only the
        // lists their records name (a game's players, winners…) read null as empty.
        QTest::newRow("null in place of a seat") << QByteArray("200") << QByteArray("application/json")
                                                 << QByteArray(R"({"success":true,"data":{"g1":{"id":"g1",)"
                                                               R"("game_type":"chess","players":[null]}}})")
                                                 << unreadable;
        QTest::newRow("null in place of a game") << QByteArray("200") << QByteArray("application/json")
                                                 << QByteArray(R"({"success":true,"data":{"g1":null}})") << unreadable;
        // The brackets match and the object is closed, so the syntax is sound and the depth is the
        // trouble. A reader that goes one call deeper per bracket could run out of stack, and the
        // answer has to be turned down before that.
        QTest::newRow("deep nesting") << QByteArray("200") << QByteArray("application/json")
                                      << QByteArray(R"({"success":true,"data":)") + QByteArray(10000, '[') +
                                             QByteArray(10000, ']') + "}"
                                      << unreadable;
        // The words are chosen by the code, in the player's language; the server's own "x" must
        // not reach the screen.
        QTest::newRow("refused") << QByteArray("200") << QByteArray("application/json")
                                 << QByteArray(R"({"success":false,"code":"game_unavailable","error":"x"})")
                                 << "This game cannot be read right now";
        // With neither a code nor an error text there is still something to say, instead of a
        // blank failure.
        QTest::newRow("refused without words") << QByteArray("200") << QByteArray("application/json")
                                               << QByteArray(R"({"success":false})")
                                               << "The server turned the request down without saying why";
    }
    void a_failed_first_load_is_no_empty_list() {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        Home home;
        morvane_testing::Reply broken;
        broken.status = status.toInt();
        broken.headers = {{"content-type", type}};
        broken.body = body;
        // A good load first, which puts the other answers in place; after that only the active
        // games are made to fail.
        QVERIFY(home.load({}));
        home.session().games_loaded = false;  // as on the first load
        home.f.server.answer("GET", "/games/active", broken);
        home.shell->refresh("test");
        QTRY_VERIFY(!home.session().games_task.running());
        home.draw();
        // The failure stands alone: the empty card would claim there are no games when nothing is
        // known about them.
        QCOMPARE(home.view()->failure(), text);
        QCOMPARE(home.view()->empty_text(), QString());
        // No count, no "nobody is waiting" and no welcome of a new player either.
        for (const char* list : {"turn", "waiting", "open", "finished"})
            QCOMPARE(tile(*home.view(), list).value("count").toString(), QString());
        QCOMPARE(home.view()->waiting_line(), QString());
        QCOMPARE(home.view()->welcome(), QString());

        // Refresh, and the lists come: the empty card is true now.
        QVERIFY(home.load({}));
        QCOMPARE(home.view()->failure(), QString());
        QCOMPARE(home.view()->empty_text(), QString("No games in play. Start one on the right."));
        // Read as text, because toInt() gives 0 for a missing count too and could not tell
        // "unknown" from "none".
        QCOMPARE(tile(*home.view(), "turn").value("count").toString(), QString("0"));
        QCOMPARE(home.view()->waiting_line(), QString("Nobody is waiting on you."));
        QCOMPARE(home.view()->welcome(), QString("Welcome, Me"));

        // Once lists came, a failed reload keeps them and says so beside them.
        QVERIFY(home.load({game("g1")}));
        // The same broken answer as before, but games_loaded is now set, which makes it a failed
        // reload and not a failed first load.
        home.f.server.answer("GET", "/games/active", broken);
        home.shell->refresh("test");
        QTRY_VERIFY(!home.session().games_task.running());
        home.draw();
        // failure() takes the place of the lists, so it must stay blank while there are rows to
        // show. The text is kept in the session's load_failure instead.
        QCOMPARE(home.view()->failure(), QString());
        QCOMPARE(home.session().games.size(), 1u);
        QCOMPARE(home.session().load_failure.value_or(""), text);
    }

    void alone_is_focused_only_through_the_saved_filter() {
        Home home;
        // No tile leads to this list, so the focus can only come from a saved filter. It is
        // written before the first load, in the form a tile click saves.
        home.f.desk.context.globals().write<morvane_kit::settings::Store>()->set_device(
            "home_filter", Json{{"list", "alone"}, {"game_type", nullptr}, {"friend", nullptr}});
        QVERIFY(home.load({game("t", {{"current_player", "me"}})}));
        QCOMPARE(home.session().list_filter, std::optional(ListFilter::Alone));
        // This focus has no words of its own, so the general text appears.
        QCOMPARE(home.view()->empty_text(), QString("No games in play. Start one on the right."));
        // The game on the player's turn was loaded, but the focus on another list hides it.
        QCOMPARE(home.view()->turn_rows()->count(), 0);
    }

    void welcome_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("welcome");
        QTest::addColumn<QString>("waiting");
        // Before the lists came nothing is known of the player's games.
        QTest::newRow("before the first load") << false << false << "" << "";
        QTest::newRow("a new player") << true << false << "Welcome, Me" << "Nobody is waiting on you.";
        // A finished game is enough for "Welcome back", while the line beside it goes by the games
        // in play and stays the same.
        QTest::newRow("only finished games") << true << true << "Welcome back, Me" << "Nobody is waiting on you.";
    }
    void welcome() {
        QFETCH(bool, loaded);
        QFETCH(bool, finished);
        QFETCH(QString, welcome);
        QFETCH(QString, waiting);
        Home home;
        if (loaded) {
            QVERIFY(home.load({}, finished ? std::vector{game("f")} : std::vector<Json>{}));
        } else {
            // Nothing is loaded in this branch, only drawn, so both texts have to stay blank and
            // may not greet a known player as a new one.
            home.draw();
        }
        QCOMPARE(home.view()->welcome(), welcome);
        QCOMPARE(home.view()->waiting_line(), waiting);
    }

    void refresh_reloads_and_escape_drops_the_pick() {
        Home home;
        QVERIFY(home.load({}));
        // Compared as a difference, since loads have already been counted by now.
        const int before = home.shell->loads;
        home.view()->reload();
        QCOMPARE(home.shell->loads, before + 1);
        // The reload has to end before the spy below starts, or its own change signal would be
        // taken for one caused by the key.
        QVERIFY(QTest::qWaitFor(
            [&] { return !home.session().games_task.running() && !home.session().open_games_task.running(); }));
        // Lets a drawing that was put off until after the tasks go out as well.
        QTest::qWait(50);

        QSignalSpy shell_changed(home.shell.get(), &Shell::changed);
        // key() returns false, meaning the key was not used up and others may still act on it.
        // That holds even further down, where Escape does drop the pick.
        QVERIFY(!home.view()->key("escape"));  // nothing picked: nothing to draw
        // This check can only pass by waiting out its time, so the time is kept short.
        QVERIFY(!shell_changed.wait(100));
        home.session().picked_type = "chess";
        home.session().reveal_pick = true;
        QVERIFY(!home.view()->key("a"));
        QCOMPARE(home.session().picked_type, std::optional<std::string>("chess"));
        QVERIFY(!home.view()->key("escape"));  // the key goes on
        QCOMPARE(home.session().picked_type, std::nullopt);
        QVERIFY(!home.session().reveal_pick);
        QVERIFY(shell_changed.wait(1000));
    }

    // A click carries the id and the type the row was drawn with, and both are compared with the
    // lists as they are now. A row that no longer fits must open nothing.
    void a_row_click_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("opens");  // "game", "update" or nothing
        QTest::newRow("playable: its game") << "p" << "chess" << "game";
        QTest::newRow("type needs a newer app: the update panel") << "u" << "reversi" << "update";
        QTest::newRow("unavailable") << "n" << "chess" << "";
        QTest::newRow("type this version lacks") << "k" << "noughts" << "";
        // The id is right, but the game is chess in the loaded list, so the click came from an
        // outdated row.
        QTest::newRow("type changed since drawn") << "p" << "go" << "";
        QTest::newRow("gone since drawn") << "x" << "chess" << "";
    }
    void a_row_click() {
        QFETCH(QString, id);
        QFETCH(QString, type);
        QFETCH(QString, opens);
        Home home;
        QVERIFY(home.load({game("p", {{"current_player", "me"}}), game("u", {{"current_player", "me"}}, "reversi"),
                           game("n", {{"unavailable", {{"code", "gone"}}}}), game("k", Json::object(), "noughts")}));
        // Set beforehand so that the test can see it cleared: a click that opens a game or the
        // update panel puts the news away, and one that opens nothing leaves it.
        home.session().whats_new_shown = true;
        home.view()->open(id, type);
        // Both targets are checked in every row, so a click that opened the two together would
        // fail.
        QCOMPARE(home.shell->open_screen() != nullptr, opens == "game");
        QCOMPARE(home.shell->update().shown(), opens == "update");
        QCOMPARE(home.session().whats_new_shown, opens.isEmpty());
    }

    void request_cards_data() {
        QTest::addColumn<bool>("invite_view");
        QTest::addColumn<bool>("invite_card");
        QTest::addColumn<bool>("contact_view");
        QTest::addColumn<bool>("contact_card");
        QTest::addColumn<QString>("who");  // "operator", "player" or "signed out"
        QTest::addColumn<QStringList>("shown");
        // The invite view is the condition for any card: without it the contact view is not even
        // asked, though it has a card ready.
        QTest::newRow("no invite view: nothing, whatever the contacts have")
            << false << false << true << true << "operator" << QStringList{};
        QTest::newRow("both views, neither with requests") << true << false << true << false << "operator" << QStringList{};
        QTest::newRow("invite requests alone") << true << true << false << false << "operator" << QStringList{"invite"};
        QTest::newRow("contact requests alone") << true << false << true << true << "operator" << QStringList{"contact"};
        QTest::newRow("both, invites first") << true << true << true << true << "operator"
                                             << QStringList{"invite", "contact"};
        // The operator flag is only passed on. Whether a card is shown is up to each view, so a
        // view that answers a player gets its card drawn.
        QTest::newRow("a player who is no operator") << true << true << true << true << "player"
                                                     << QStringList{"invite", "contact"};
        QTest::newRow("signed out") << true << true << false << false << "signed out" << QStringList{"invite"};
    }
    void request_cards() {
        QFETCH(bool, invite_view);
        QFETCH(bool, invite_card);
        QFETCH(bool, contact_view);
        QFETCH(bool, contact_card);
        QFETCH(QString, who);
        QFETCH(QStringList, shown);
        // The shell holds the operator's views itself; here they are stood in for.
        std::vector<bool> flags;
        // Makes a view that notes the flag it was asked with. has and name are copied, because the
        // returned function outlives this call, while flags is shared by both views and so records
        // the calls of either.
        const auto view = [&](bool has, QString name) {
            return [&flags, has, name](bool operator_flag) -> std::optional<QVariantMap> {
                flags.push_back(operator_flag);
                if (!has) return std::nullopt;
                return QVariantMap{{"source", "qrc:/" + name + ".qml"}, {"name", name}};
            };
        };
        // One that is left as it is here counts as a view the shell does not have, which is not
        // the same as a view that returns no card.
        morvane::dashboard::RequestView invites, contacts;
        if (invite_view) invites = view(invite_card, "invite");
        if (contact_view) contacts = view(contact_card, "contact");
        QStringList names;
        for (const auto& card : morvane::dashboard::invite_requests_card(who == "operator", invites, contacts))
            names << card.toMap().value("name").toString();
        QCOMPARE(names, shown);
        // Each view is asked with the operator flag, and only with an invite view.
        QCOMPARE(flags.size(), std::size_t(invite_view ? 1 + contact_view : 0));
        // Both views have to get the same answer about the operator, false for a player and for
        // someone signed out.
        for (const bool f : flags) QCOMPARE(f, who == "operator");
    }

    void a_reload_that_changes_one_game_changes_one_row() {
        Home home;
        const std::vector<Json> first{game("a", {{"current_player", "me"}}), game("b", {{"current_player", "me"}}),
                                      game("c", {{"current_player", "me"}})};
        QVERIFY(home.load(first));
        // The pointer is kept over the reloads: the dashboard updates this model in place and does
        // not replace it.
        auto* model = home.view()->turn_rows();
        QCOMPARE(keys(model), (QStringList{"a", "b", "c"}));
        // These spies start after the first load, so the rows put in by that load are not counted.
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

        // A copy, so that updated_at stays as it was. Making the games anew would give each a
        // different time and change all three rows.
        auto second = first;
        second[1]["chat_unread"] = 2;
        QVERIFY(home.load(second));
        QCOMPARE(keys(model), (QStringList{"a", "b", "c"}));
        // Rows inserted, removed, moved or reset would make a list jump or lose its place on
        // screen, so an update of one game may use none of these.
        QCOMPARE(inserted.count() + removed.count() + moved.count() + reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        // The unread messages come before the pill of the turn.
        QCOMPARE(::pills(model, 1), QString("2 new messages|Your turn"));

        // The same lists again change nothing at all, and the page reads nothing again.
        changed.clear();
        // The model's own signals tell the rows; this one tells the page to read its other values
        // again, and an unchanged load must not send it.
        QSignalSpy page(home.view(), &Dashboard::changed);
        QVERIFY(home.load(second));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(page.count(), 0);
    }

    // A row kept from the last drawing still follows what its game alone does not say:
    // the time its texts count from, and whether its opponent is online.
    void a_kept_row_follows_time_and_presence() {
        Home home;
        home.f.desk.edit().set_player("me");
        // With relative times, line3 depends on the clock, and that is what the first half of this
        // test needs.
        home.f.desk.edit().record({"app", "times"}, Json("relative"));
        const std::vector<Json> games{game("a", {{"current_player", "me"}}), game("b", {{"current_player", "me"}})};
        QVERIFY(home.load(games));
        auto* model = home.view()->turn_rows();
        // Looks the row up again on each call, so it returns what is drawn at that moment and not
        // an earlier copy.
        const auto value = [&](int row, const char* name) { return model->items().at(row).values.value(name); };
        const QString times = value(0, "line3").toString();
        QVERIFY(times.contains("h ago"));
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QVERIFY(home.load(games));
        // Time has stood still, so this is the baseline: what changes after the clock is moved
        // comes from the clock.
        QCOMPARE(changed.count(), 0);

        // Two hours on, both rows count two more hours; the games are as they were.
        home.f.clock.advance(std::chrono::hours(2));
        // The very same Json is loaded again, so a row that was kept merely because its game is
        // equal would go on showing the old hours.
        QVERIFY(home.load(games));
        QCOMPARE(changed.count(), 2);
        QVERIFY(value(0, "line3").toString() != times);

        changed.clear();
        QVERIFY(!value(0, "online").toBool());
        // Bo sits in both games, so one person coming online has to change two rows, and a drawing
        // without a reload is enough.
        home.session().online = {"bo"};
        home.draw();
        QCOMPARE(changed.count(), 2);
        QVERIFY(value(0, "online").toBool() && value(1, "online").toBool());

        // Bo's picture comes: both rows show it.
        changed.clear();
        QVERIFY(value(0, "faceKey").toString().isEmpty());
        morvane::pictures::Pictures pictures;
        // Its pixels do not matter: the rows are expected to get a faceKey because a picture for
        // Bo exists.
        pictures.by_player["bo"] = std::make_shared<const morvane::ui::Picture>(QImage(8, 8, QImage::Format_ARGB32));
        home.f.desk.context.globals().install(std::move(pictures));
        home.draw();
        QCOMPARE(changed.count(), 2);
        QVERIFY(!value(0, "faceKey").toString().isEmpty());
    }

    // The first lists wait for the open seats drawn above them, so the rows do not
    // move down when the strip comes; a search that takes long is waited for only a
    // moment.
    void the_first_rows_wait_for_the_open_seats_data() {
        QTest::addColumn<int>("search_ms");
        QTest::addColumn<bool>("rows_before_seats");
        // The search answers after 600 ms, which the rows have to wait for. Together with the next
        // row this fixes the patience of the dashboard between 600 and 6000 ms.
        QTest::newRow("quick search") << 600 << false;
        QTest::newRow("slow search") << 6000 << true;
    }
    void the_first_rows_wait_for_the_open_seats() {
        QFETCH(int, search_ms);
        QFETCH(bool, rows_before_seats);
        Home home;
        const QByteArray seats = R"({"open_games":[{"id":"o1","game_type":"chess","seats":2,"open_seats":1,)"
                                 R"("waiting_since":"2026-12-31T10:00:00Z","runs_out_at":"2027-01-07T10:00:00Z"}],)"
                                 R"("count":1})";
        // The answers are set one by one and not through load(), which returns only when both
        // tasks have ended and would miss the moment in between.
        home.f.server.answer("GET", "/games/active", data(map_of({game("a", {{"current_player", "me"}})})));
        home.f.server.answer("GET", "/games/completed", data(map_of({})));
        home.f.server.answer("GET", "/open-games/mine", data("[]"));
        home.f.server.answer("GET", "/game-types", data(TYPES));
        // Only the search is slowed down, so the games are known well before the seats.
        home.f.server.answer("GET", "/open-games/search", data(seats, search_ms));
        home.f.server.answer("GET", "/open-games/counts", data("{}"));
        home.shell->load_games();
        auto* rows = home.view()->turn_rows();
        QTRY_VERIFY(home.session().games_loaded);
        QVERIFY(home.session().open_games_task.running());
        // The game is already in the session here; it is held back from the drawing.
        QCOMPARE(rows->rowCount(), 0);
        // The empty list must not be explained as "no games" while the rows are merely being held
        // back.
        QVERIFY(home.view()->empty_text().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(rows->rowCount() == 1, search_ms + 5000);
        // Looked at as soon as the row appears: with the quick search the task is over by then,
        // with the slow one it is still running.
        QCOMPARE(home.session().open_games_task.running(), rows_before_seats);
        QTRY_VERIFY_WITH_TIMEOUT(!home.session().open_games_task.running(), search_ms + 5000);
        QCOMPARE(home.session().open_seats.size(), 1u);
        // Seats that arrive late join the drawing without adding to or removing the row already
        // shown.
        QCOMPARE(rows->rowCount(), 1);
    }

    // A reload with the same games keeps the shell's very lists, and neither the rows
    // nor the row answers are read again; one that differs is a new revision.
    void the_same_games_again_are_the_lists_kept() {
        Home home;
        const std::vector<Json> games{game("a", {{"current_player", "me"}}), game("b", {{"current_player", "bo"}})};
        const std::vector<Json> finished{game("c", {{"winners", Json::array({"me"})}})};
        QVERIFY(home.load(games, finished));
        const auto revision = home.session().games_revision;
        // Kept for comparison and never read through. An equal address shows that the reload left
        // the list itself in place and did not build an equal one.
        const auto* active = home.session().games.data();
        // The row answers are watched separately from the rows, since they too would be read again
        // after a needless change.
        QSignalSpy answers(home.view()->answers(), &morvane::dashboard::RowAnswers::changed);
        QVERIFY(home.load(games, finished));
        QCOMPARE(home.session().games_revision, revision);
        QCOMPARE(home.session().games.data(), active);
        QCOMPARE(answers.count(), 0);

        // A copy again, with one number changed in the second game, so the new revision can only
        // come from that.
        auto moved = games;
        moved[1]["sequence"] = 9;
        QVERIFY(home.load(moved, finished));
        QVERIFY(home.session().games_revision > revision);
        QCOMPARE(home.session().games.at(1).sequence, 9u);
    }
};

// Starts a full application where the text tests make do with a core one, as the shell and its
// pictures are part of these tests.
QTEST_MAIN(DashboardViewTest)
#include "tst_dashboard_view.moc"
