// The open-seats page's filter menus worked out from the search and the offered types,
// its count line and messages, the card keys of a game listed twice, and the
// dashboard's strip of open seats.

#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/open_seats/page.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
namespace types = morvane_api::types;
namespace open_seats = morvane::open_seats;

namespace {

// The name is the key itself, so a label such as "Name chess" can have come only from the name_of
// callback and not from the type.
types::GameType type(std::string key, std::uint32_t min, std::uint32_t max) {
    types::GameType t;
    t.key = std::move(key);
    t.name = t.key;
    t.min_players = min;
    t.max_players = max;
    return t;
}

// Makes a choice option whose labels differ from its values: value "day" is shown as "day label",
// so a test sees which of the two a button prints. The house flag marks the option as a house
// rule.
types::StartOption option(std::string key, std::string label, std::vector<std::string> choices, bool house = false) {
    types::StartOption o;
    o.key = std::move(key);
    o.label = std::move(label);
    o.type = "choice";
    o.house_rule = house;
    for (auto& c : choices) o.choices.push_back({Json(c), c + " label"});
    return o;
}

// Kept static because offered() hands out pointers into it. The chess options cover the cases of
// the option menus: "clock" and "side" get one, while "one", with a single choice, and "castle", a
// house rule, get none.
const std::vector<types::GameType>& catalogue() {
    static const std::vector<types::GameType> all = [] {
        auto chess = type("chess", 2, 2);
        chess.start_options = {option("clock", "Clock", {"day", "week"}), option("one", "One", {"x"}),
                               option("castle", "Castle", {"yes", "no"}, true), option("side", "Side", {"w", "b", "r"})};
        // The ranges 2-2, 3-6 and 1-4 together span 1 to 6. With no type chosen the players menu
        // therefore runs from 2 to 6, the 1 of "duo" being cut off.
        return std::vector{chess, type("lastcard", 3, 6), type("duo", 1, 4)};
    }();
    return all;
}

// The loop has to bind by reference: the list stores addresses, and the address of a loop copy
// would dangle after its step.
morvane::shell::GameTypes offered() {
    morvane::shell::GameTypes out;
    for (const auto& t : catalogue()) out.push_back(&t);
    return out;
}

std::string name_of(std::string_view key) { return "Name " + std::string(key); }

QStringList labels(const open_seats::Filter& f) {
    QStringList out;
    for (const auto& c : f.choices) out << QString::fromStdString(c.label);
    return out;
}

// "id=label" with a "*" for an active button.
QStringList buttons(const std::vector<open_seats::Filter>& filters) {
    QStringList out;
    for (const auto& f : filters)
        out << QString::fromStdString(f.id + "=" + f.label) + (f.active ? "*" : "");
    return out;
}

// The id is the one thing that varies, so calling this twice with the same id gives a game listed
// twice.
types::WaitingGame waiting(std::string id) {
    types::WaitingGame g;
    g.id = std::move(id);
    g.game_type = "chess";
    g.open_seats = 1;
    return g;
}

}  // namespace

// The filter, clear-button and card-key tests call functions on plain data with no shell. The page
// and strip tests write the session's state by hand and call rebuild(), so a view's text can be
// checked without a real search behind it.
class OpenSeatsPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void the_filter_buttons_data() {
        QTest::addColumn<QString>("game_type");  // empty: none
        QTest::addColumn<int>("players");        // 0: none
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("buttons");
        // Without a type there are no option buttons, since the options belong to a type.
        QTest::newRow("nothing set") << "" << 0 << "{}" << ""
                                     << QStringList{"seats-type=All games", "seats-players=Any number of players",
                                                    "seats-language=Any language"};
        // Option ids count the menus shown and not the type's options: "side" is fourth in the
        // catalogue but gets seats-option-1, because "one" and "castle" are left out. An option
        // without a value reads "Clock: any" and is not active.
        QTest::newRow("a type with options")
            << "chess" << 2 << R"({"side":"b"})" << "sv"
            << QStringList{"seats-type=Name chess*", "seats-players=2 players*", "seats-option-0=Clock: any",
                           "seats-option-1=b label*", "seats-language=Svenska*"};
        // A clock of "year" matches no choice, so the button falls back to "Clock: any" but stays
        // active. The star is what tells the player that a filter is still set.
        QTest::newRow("a value no choice has") << "chess" << 0 << R"({"clock":"year"})" << ""
                                               << QStringList{"seats-type=Name chess*",
                                                              "seats-players=Any number of players",
                                                              "seats-option-0=Clock: any*", "seats-option-1=Side: any",
                                                              "seats-language=Any language"};
        // An unknown type falls back to "All games", again marked active, and brings no option
        // buttons. A language outside the menu is shown by its bare code, "de".
        QTest::newRow("a type not offered")
            << "mystery" << 0 << "{}" << "de"
            << QStringList{"seats-type=All games*", "seats-players=Any number of players", "seats-language=de*"};
        // A count of 1 is labelled in the singular and is active, although the players menu itself
        // starts at 2.
        QTest::newRow("one player") << "" << 1 << "{}" << ""
                                    << QStringList{"seats-type=All games", "seats-players=1 player*",
                                                   "seats-language=Any language"};
    }
    void the_filter_buttons() {
        QFETCH(QString, game_type);
        QFETCH(int, players);
        QFETCH(QString, options);
        QFETCH(QString, language);
        QFETCH(QStringList, buttons);
        types::OpenSearch search;
        // The empty string and the 0 of the table stand for a filter not set. They must leave the
        // optional empty, since a set but empty value would be a different search.
        if (!game_type.isEmpty()) search.game_type = game_type.toStdString();
        if (players) search.players = std::uint32_t(players);
        search.options = Json::parse(options.toStdString());
        if (!language.isEmpty()) search.language = language.toStdString();
        // The leading :: is needed: QFETCH declares a local variable named buttons, which hides
        // the helper function.
        QCOMPARE(::buttons(open_seats::page_filters(search, offered(), name_of)), buttons);
    }

    // A menu row carries the whole search that picking it would run, so the test reads both the
    // labels and the searches behind them.
    void the_menu_rows() {
        types::OpenSearch search;
        search.name = "Bo";
        search.players = 3;
        search.language = "fr";
        // The order is type, players, the options of the chosen type, then language. Index 2 is
        // thus the language menu here, and becomes the Clock menu once chess is chosen below.
        auto filters = open_seats::page_filters(search, offered(), name_of);
        QCOMPARE(labels(filters[0]), (QStringList{"All games", "Name chess", "Name lastcard", "Name duo"}));
        // No type: every offered type's counts, never below 2.
        QCOMPARE(labels(filters[1]), (QStringList{"Any number of players", "2 players", "3 players", "4 players",
                                                  "5 players", "6 players"}));
        QCOMPARE(labels(filters[2]), (QStringList{"Any language", "English", "Svenska", QString::fromUtf8("Français"),
                                                  QString::fromUtf8("Português"), "Italiano"}));

        // Svenska keeps the other filters and the name.
        const auto& sv = filters[2].choices[2].search;
        QCOMPARE(sv.language, std::optional<std::string>("sv"));
        QCOMPARE(sv.players, search.players);
        QCOMPARE(sv.name, search.name);
        // The query text leaves out the filters not set, here the type and the options, and sends
        // the name as "q".
        QCOMPARE(QString::fromStdString(sv.query()), QString("players=3&language=sv&q=Bo"));

        // A type's count range; choosing a type drops the count and the options.
        search.game_type = "chess";
        search.options = Json::parse(R"({"clock":"week"})");
        // This replaces the vector that sv refers into, so sv must not be read from here on.
        filters = open_seats::page_filters(search, offered(), name_of);
        // Chess takes 2 to 2 players, so one count is offered. The 3 still set in the search adds
        // no row of its own.
        QCOMPARE(labels(filters[1]), (QStringList{"Any number of players", "2 players"}));
        QCOMPARE(labels(filters[2]), (QStringList{"Clock: any", "day label", "week label"}));
        // Row 0 is "All games" and row 1 chess, so row 2 is lastcard.
        const auto& lastcard = filters[0].choices[2].search;
        QCOMPARE(lastcard.game_type, std::optional<std::string>("lastcard"));
        // A count of 3 or a clock chosen under one type may mean nothing under another, so both go
        // when the type changes, while the name and the language stay.
        QVERIFY(!lastcard.players && lastcard.options.empty());
        QCOMPARE(lastcard.name, search.name);
        QCOMPARE(lastcard.language, search.language);
        // The all row keeps the language and the name.
        const auto& all = filters[0].choices[0].search;
        QVERIFY(!all.game_type && all.options.empty());
        QCOMPARE(all.language, search.language);

        // Nothing offered: just 2.
        filters = open_seats::page_filters({}, {}, name_of);
        // With no types there is no range to work out, and the menu still offers a count of 2.
        QCOMPARE(labels(filters[1]), (QStringList{"Any number of players", "2 players"}));
    }

    // Decides when there is something to clear. A name of spaces alone does not count as a filter,
    // and neither do the cursor and the limit, which only say which part of the results is wanted.
    void the_clear_button() {
        types::OpenSearch search;
        QVERIFY(!open_seats::filtered(search));
        search.name = "   ";
        QVERIFY(!open_seats::filtered(search));
        search.name = "a";
        QVERIFY(open_seats::filtered(search));
        types::OpenSearch options;
        options.options = Json::parse(R"({"a":1})");
        QVERIFY(open_seats::filtered(options));
        types::OpenSearch paged;
        paged.cursor = "c";
        paged.limit = 20;
        QVERIFY(!open_seats::filtered(paged));
    }

    // The first time an id comes up it is kept as it is; later ones get their running number. In
    // a, b, a, a the third entry is the second "a" and becomes "a#2", and the "b" between them
    // does not restart the count.
    void card_keys_stay_unique() {
        const std::vector<types::WaitingGame> games{waiting("a"), waiting("b"), waiting("a"), waiting("a")};
        const auto keys = open_seats::card_keys(games);
        QCOMPARE(QStringList(keys.begin(), keys.end()), (QStringList{"a", "b", "a#2", "a#3"}));
    }

    void the_page_lines() {
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        auto shell = f.make("tok");
        // The shell's own start-up has to be over before the session is written by hand below.
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        s.own_player = types::Player{.id = "p1", .name = "Ann"};
        auto* page = shell->seats_view();
        QVERIFY(!page->open());

        // The page is open exactly while this state is present: it was closed before the line and
        // is open after the rebuild.
        s.seats_page = types::open_seats::State{};
        s.seats_page->loading = true;
        page->rebuild();
        QVERIFY(page->open());
        QCOMPARE(page->empty_text(), QString::fromUtf8("Looking for open seats…"));
        QVERIFY(page->count_line().isEmpty());
        QVERIFY(!page->more_shown());

        // With the same empty list, the loading flag alone decides between "Looking for open
        // seats…" and the message that nothing matches.
        s.seats_page->loading = false;
        page->rebuild();
        QCOMPARE(page->empty_text(), QString("No open seat matches. Try fewer filters."));

        // Two cards against a count of 1 show that the count line follows the server's count and
        // not the number of cards. The cursor is what brings up the button for more.
        s.seats_page->games = {waiting("a"), waiting("a")};
        s.seats_page->count = 1;
        s.seats_page->next_cursor = "c";
        page->rebuild();
        QVERIFY(page->empty_text().isEmpty());
        QCOMPARE(page->count_line(), QString("1 open seat"));
        QVERIFY(page->more_shown());
        QCOMPARE(page->cards()->count(), 2);
        // Element ids go by position, so the second card of the same game is still found apart
        // from the first.
        QCOMPARE(page->cards()->get(1).value("elementId").toString(), QString("seats-page-1"));
        QCOMPARE(page->cards()->get(1).value("buttonId").toString(), QString("take-seats-page-1"));
        s.seats_page->count = 7;
        page->rebuild();
        QCOMPARE(page->count_line(), QString("7 open seats"));
    }

    void the_strip_data() {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("button");
        // The number on the button is the larger of listed and total, here 5 over 2, and the strip
        // stops at three cards.
        QTest::newRow("more listed than counted") << 5 << 2 << false << true << 3 << "See all open seats (5)";
        QTest::newRow("more counted than listed") << 2 << 40 << false << true << 2 << "See all open seats (40)";
        // A focused tile hides the strip and empties its cards, yet the button's text is still
        // worked out.
        QTest::newRow("a tile focused") << 5 << 40 << true << false << 0 << "See all open seats (40)";
        // A total of 40 does not bring up the strip when there is no seat to draw.
        QTest::newRow("none listed") << 0 << 40 << false << false << 0 << "See all open seats (40)";
    }
    void the_strip() {
        QFETCH(int, listed);
        QFETCH(int, total);
        QFETCH(bool, focused);
        QFETCH(bool, shown);
        QFETCH(int, cards);
        QFETCH(QString, button);
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        f.answer_empty_lists();
        auto shell = f.make("tok");
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        s.own_player = types::Player{.id = "p1", .name = "Ann"};
        s.open_seats.clear();
        for (int i = 0; i < listed; ++i) s.open_seats.push_back(waiting("o" + std::to_string(i)));
        s.open_total = std::uint32_t(total);
        // The Waiting list filter is what the table's "focused" column means.
        if (focused) s.list_filter = morvane::shell::ListFilter::Waiting;
        auto* strip = shell->seats_strip();
        strip->rebuild();
        QCOMPARE(strip->shown(), shown);
        QCOMPARE(strip->cards()->count(), cards);
        QCOMPARE(strip->see_all(), button);
        for (int i = 0; i < cards; ++i)
            QCOMPARE(strip->cards()->get(i).value("elementId").toString(), QString("open-seat-%1").arg(i));

        // See all opens the page on the empty search.
        f.server.answer("GET", "/open-games/search", data(R"({"open_games":[],"count":0})"));
        strip->openPage();
        QVERIFY(s.seats_page);
        // The list filter and the seats of the dashboard leave no trace in the search that the
        // page opens on.
        QCOMPARE(s.seats_page->search, types::OpenSearch{});
    }
};

QTEST_MAIN(OpenSeatsPageTest)
#include "tst_open_seats_page.moc"
