// The table behind its handle: showing positions (the turn kept or reset, the stored
// records of the game), the headline, tags, player details, standings and the match
// summary, looking back, the turn's actions and the moves they send, the verdict, and
// the sizing of tiles, rack and table.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "protocols/tilerummy/src/lib/texts.h"
#include "protocols/tilerummy/tests/fixture.h"

using namespace tilerummy;
using tilerummy::view::Draft;
using tilerummy::view::TileRummyTable;
namespace protocol = morvane_kit::protocol;
using morvane_api::json::Json;

namespace {

// The game screen's side: the real handle around a table on the fixture's desk and
// clock, hearing played moves and drafts as the screen does.
struct Host : QObject {
    // The order of the fields matters. The handle is built from this fixture's desk and clock, so
    // the fixture comes first. The lists stand before the subscriptions that append to them, so
    // they exist before the first call and are destroyed after the last.
    fixture::Table t;
    protocol::TableHandle handle{std::make_unique<TileRummyTable>(t.desk.context, t.clock)};
    // The cast is sound because the handle was built around a TileRummyTable one line up. The
    // handle owns the table; this is a borrowed reference to it.
    TileRummyTable& table = *static_cast<TileRummyTable*>(handle.view());
    std::vector<protocol::Played> played;
    std::vector<protocol::Draft> drafts;
    morvane_kit::Subscription on_played = handle.on_played(this, [this](const protocol::Played& p) { played.push_back(p); });
    morvane_kit::Subscription on_draft = handle.on_draft(this, [this](const protocol::Draft& d) { drafts.push_back(d); });

    // The position as `me` sees it: the state names their seat, or none for a watcher.
    static protocol::Position as(const QString& name, std::string_view me) {
        // The seat in the state has to agree with the position's `me`. A name that is not among
        // the players leaves `me` empty, and the seat is erased, which is how a watcher's position
        // looks.
        auto p = fixture::position(name, me);
        if (p.me) p.state["seat"] = *p.me;
        else p.state.erase("seat");
        return p;
    }
    void show(const QString& name, std::string_view me = "p-ann") { show(as(name, me)); }
    // A position that does not read ends the whole test program here. Tests that expect a refusal
    // call handle.show() themselves and look at its result.
    void show(protocol::Position position) {
        const auto shown = handle.show(std::move(position));
        if (!shown) qFatal("show: %s", qPrintable(shown.error()));
        deliver();
    }
    // Moves and drafts reach the host's lists through the event loop. A handled event can post
    // another, so several rounds are run before a test looks at `played` or `drafts`.
    static void deliver() {
        for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
    }
    // Moves are compared as JSON text, so a test sees the whole message, including its key order
    // and any field too many.
    QStringList sent() const {
        QStringList out;
        for (const auto& p : played) out << QString::fromStdString(p.value.dump());
        return out;
    }
    // The working table with the first rack tile laid as a set of its own.
    Draft with_rack_tile_laid() const {
        // This works on a copy; the table changes once the result goes through arrange(). The rack
        // must hold at least one tile.
        Draft next = table.draft();
        next.sets.push_back({next.rack.front()});
        next.rack.erase(next.rack.begin());
        return next;
    }
    // The working table with the first table set split after its first tile.
    Draft with_first_set_split() const {
        Draft next = table.draft();
        // The tail is copied out before the set is cut to one tile, or it would be lost. The set
        // {21, 22, 23} becomes {21} in its old place and {22, 23} at the end. The rack stays as it
        // was, so such a draft moves table tiles without laying any.
        Set rest(next.sets[0].begin() + 1, next.sets[0].end());
        next.sets[0].resize(1);
        next.sets.push_back(rest);
        return next;
    }
    // Takes the way a player's change takes: the table turns the draft into a candidate, request()
    // hands it on, and the events are run so that the resulting draft or move has arrived on
    // return.
    void arrange(Draft next) {
        table.request(table.arrange(std::move(next)));
        deliver();
    }
};

// The namespace is spelled out because this helper has the same name as the function it calls.
QString text(const char* key) { return QString::fromStdString(tilerummy::text(key, "en")); }

// Collects the actions' names, which act() takes, and not the labels a player reads. The length is
// passed along so that the name need not end in a zero byte.
QStringList labels(const std::vector<protocol::Action>& actions) {
    QStringList out;
    for (const auto& a : actions) out << QString::fromUtf8(a.name.data(), qsizetype(a.name.size()));
    return out;
}

QStringList texts(const std::vector<protocol::Tag>& tags) {
    QStringList out;
    for (const auto& t : tags) out << t.text;
    return out;
}

}  // namespace

class TileRummyTableTest : public QObject {
    Q_OBJECT
private slots:
    // With no position shown, the getters have to fall back to something: a general name for a
    // seat, the game's name as headline, no ring and no tags. The width asked for is held between
    // 272 and 1432, so a room of 100 gives 272 and one of 2000 gives 1432.
    void before_the_first_position() {
        Host h;
        QVERIFY(h.table.own().empty());
        QCOMPARE(h.table.name(0), QString("A player"));
        QVERIFY(!h.table.changed_draft());
        QCOMPARE(h.handle.player_ring(0), std::nullopt);
        QCOMPARE(h.handle.headline(), QString("Tile rummy"));
        QCOMPARE(h.handle.wide(), std::optional<float>(1088));
        h.handle.fit(100, 50);
        QCOMPARE(h.handle.wide(), std::optional<float>(272));
        h.handle.fit(2000, 50);
        QCOMPARE(h.handle.wide(), std::optional<float>(1432));
        QVERIFY(h.handle.tags().empty());
    }

    void the_handles_defaults_and_the_resign_question() {
        Host h;
        h.show("start");
        const auto ask = h.handle.ask("resign");
        QVERIFY(ask && std::holds_alternative<protocol::Ask::ResignSaying>(ask->kind));
        QCOMPARE(std::get<protocol::Ask::ResignSaying>(ask->kind).question, text("tile_rummy.resign_confirm"));
        // Action names are matched by case, so "Resign" gets no question.
        QVERIFY(!h.handle.ask("Resign"));
        QVERIFY(h.handle.table_look());
        QVERIFY(!h.handle.key({.key = "t"}));
        QVERIFY(h.handle.turns({}).empty());
        // Two players: no rings; with three, seat 5 takes seat 1's colour.
        QCOMPARE(h.handle.player_ring(1), std::nullopt);
        // A third name is enough to switch the rings on; the state itself stays that of two
        // players.
        auto three = Host::as("start", "p-ann");
        three.names.push_back("cy");
        h.show(three);
        QCOMPARE(h.handle.player_ring(5), std::optional<std::uint32_t>(0xFF2970));
    }

    void a_state_that_does_not_read_keeps_the_drawing_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message");
        QTest::newRow("no turn seat") << "unreadable" << "missing field `turn_seat`";
        QTest::newRow("a grid past 64 columns") << "large" << "The table grid is too large to show";
    }
    void a_state_that_does_not_read_keeps_the_drawing() {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        Host h;
        h.show("table");
        h.arrange(h.with_rack_tile_laid());
        const Draft drafted = h.table.draft();
        const auto before = h.table.view();
        // The handle is called directly, since Host::show() would end the program on the refusal
        // this test wants.
        const auto shown = h.handle.show(fixture::position(fixture));
        QVERIFY(!shown);
        QVERIFY2(shown.error().contains(message), qPrintable(shown.error()));
        // View, draft and moves have to survive together. If a failed show replaced some of them,
        // the player's draft would stand on a position it was not made from.
        QCOMPARE(h.table.view(), before);
        QCOMPARE(h.table.draft(), drafted);
        QCOMPARE(h.table.moves().size(), 4u);
    }

    // One bad entry must not cost the player the rest of the list: the two moves that read are
    // kept, and the actions are built from those.
    void unreadable_moves_are_skipped() {
        Host h;
        h.show("bad_moves");
        QCOMPARE(h.table.moves().size(), 2u);
        QCOMPARE(labels(h.handle.actions()), (QStringList{"draw"}));
    }

    void the_turn_survives_a_refresh_only_while_the_player_may_play_data() {
        QTest::addColumn<QString>("again");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the same position") << "table" << true;
        QTest::newRow("another player's turn") << "waiting" << false;
        QTest::newRow("another rack") << "start" << false;
    }
    // A draft is kept when the same position is shown again. If it is no longer the player's turn,
    // or the rack differs, the draft is dropped, since its tiles or its right to be played may be
    // gone.
    void the_turn_survives_a_refresh_only_while_the_player_may_play() {
        QFETCH(QString, again);
        QFETCH(bool, kept);
        Host h;
        h.show("table");
        h.arrange(h.with_rack_tile_laid());
        // The first rack tile was laid a line earlier, so this marks the one that moved up to the
        // front. It is on the rack in all three positions shown next, which is why the count of
        // marks below is 1 in every row.
        h.table.mark(int(h.table.draft().rack.front().id), false);
        const Draft drafted = h.table.draft();
        QVERIFY(h.table.changed_draft());
        h.show(again);
        QCOMPARE(h.table.draft() == drafted, kept);
        // The marked rack tile is still on the rack, so it stays marked.
        QCOMPARE(h.table.marks().ids.size(), 1u);
        // A dropped draft goes back to the sets and rack of the position now shown, not to those
        // it was made on.
        if (!kept) QCOMPARE(h.table.draft(), (Draft{h.table.view()->sets, h.table.view()->rack}));
    }

    void looking_back_resets_every_show() {
        Host h;
        h.show("table");
        h.arrange(h.with_rack_tile_laid());
        // From here the table is looking back. Showing "table" again would keep the draft in
        // normal play, as the test above has it; while looking back it resets, and no actions are
        // offered.
        QVERIFY(h.handle.replay(fixture::steps()[1]));
        h.show("table");
        QVERIFY(!h.table.changed_draft());
        QVERIFY(h.handle.actions().empty());
    }

    void a_new_game_loads_its_stored_records() {
        Host h;
        // With the own order the table keeps the stored cells. A sorted order would replace them
        // with cells of its own, and the check on the first cell would say nothing about loading.
        h.t.set("rack_order", "own");
        auto& store = h.t.desk.edit();
        Json& games = store.root["players"]["p"]["games"]["tile-rummy"];
        // All four records are in the store before the first show, because that is when they are
        // loaded for a game the table has not met. An entry is a tile's id, its column and its
        // row, so [14, 0, 1] puts tile 14 in column 0, row 1.
        games["racks"]["g-1"] = Json::parse(R"({"cells": [[14, 0, 1], [1, 3, 0]], "at": 5})");
        games["seen"]["g-1"] = Json::parse(R"({"game": 2, "at": 5})");
        games["drawn"]["g-1"] = Json::parse(R"({"drawn": [14, 99], "at": 5})");
        // "cells" is the player's own layout and "on" the shared one it was made from. They are
        // loaded separately, as table_layout() and base_layout().
        games["tables"]["g-1"] = Json::parse(R"({"cells": [[[21, 22], 3, 2]], "at": 5, "on": [[[21], 0, 0]]})");
        // Without a grid the position brings no layout of its own.
        auto p = fixture::position("start");
        p.state.erase("table_grid");
        h.show(p);
        QCOMPARE(h.table.game_id(), std::optional<std::string>("g-1"));
        QCOMPARE(h.table.rack_cells()->front(), (rack::TilePlace{14, {0, 1}}));
        QCOMPARE(h.table.seen_game(), std::optional<std::uint64_t>(2));
        QCOMPARE(h.table.drawn(), (std::vector<std::uint32_t>{14}));  // 99 is not on the rack
        QCOMPARE(h.table.table_layout(), (layout::Layout{{{21, 22}, {3, 2}}}));
        QCOMPARE(h.table.base_layout(), std::optional(layout::Layout{{{21}, {0, 0}}}));
        // The drawn tiles changed (99 left), so they were stored again.
        QVERIFY(h.t.record("drawn")["drawn"] == Json::parse("[14]"));
    }

    void the_shared_layout_replaces_the_players_only_when_it_changes() {
        Host h;
        h.show("table");
        const layout::Layout shared{{{21, 22, 23}, {0, 0}}, {{31, 32, 33}, {5, 0}}};
        QCOMPARE(h.table.table_layout(), shared);
        QCOMPARE(h.table.base_layout(), std::optional(shared));
        // The player moves the first set from row 0 to row 3. The next show brings the same shared
        // grid, which equals the stored base, so the player's layout stays.
        h.table.keep_table({{{21, 22, 23}, {0, 3}}, {{31, 32, 33}, {5, 0}}});
        h.show("table");
        QCOMPARE(h.table.table_layout()[0].cell, (morvane_kit::grid::Cell{0, 3}));
        // The stored entry keeps the base it was made on.
        QVERIFY(h.t.record("tables")["on"] == Json::parse("[[[21,22,23],0,0],[[31,32,33],5,0]]"));
        // Moving sets counts in the cells a draw sends.
        QCOMPARE(h.table.moved_places(), (std::vector<At>{{0, 3}, {5, 0}}));
        h.handle.act("draw");
        h.deliver();
        // A draw carries one cell for each table set, in the order of the sets, so the other side
        // learns of moved sets even when no tile was laid.
        QCOMPARE(h.sent(), (QStringList{R"({"type":"draw","at":[{"col":0,"row":3},{"col":5,"row":0}]})"}));
    }

    void the_rack_is_sorted_and_stored_by_its_order_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("stored");
        QTest::newRow("number") << "number" << true;
        QTest::newRow("colour") << "colour" << true;
        QTest::newRow("own") << "own" << false;
    }
    // A sorted order yields cells that are kept and stored. The own order without a stored record
    // yields none, so the rack cells stay empty and nothing is written.
    void the_rack_is_sorted_and_stored_by_its_order() {
        QFETCH(QString, order);
        QFETCH(bool, stored);
        Host h;
        h.t.set("rack_order", order.toStdString());
        h.show("start");
        QCOMPARE(!h.t.record("racks").is_null(), stored);
        QCOMPARE(h.table.rack_cells().has_value(), stored);
        // The remaining checks look at stored cells, which the own order does not have here.
        if (!stored) return;
        // What is stored is what is pending for the server too.
        QVERIFY(h.t.pending().dump().find("racks") != std::string::npos);
        const auto cells = h.table.shown_cells();
        QCOMPARE(cells.size(), 14u);
        // The first cell holds the lowest tile (by number the blue 2, by colour the red 5).
        QCOMPARE(cells.front().id, order == "number" ? 7u : 1u);
        // Showing it again writes nothing new.
        const Json before = h.t.record("racks");
        h.show("start");
        // The entire record is compared, so a change to any of its fields by the second show would
        // fail here.
        QVERIFY(h.t.record("racks") == before);
    }

    void records_of_one_kind_are_pruned_to_eleven_other_games() {
        Host h;
        auto& store = h.t.desk.edit();
        // Twelve old games get the times 10 to 21. Showing g-1 adds its own record, and eleven
        // others may stay beside it, so one has to go: old-0 with the lowest time, 10. The next
        // oldest, old-1 with 11, is the first to stay.
        for (int k = 0; k < 12; ++k)
            store.root["players"]["p"]["games"]["tile-rummy"]["racks"]["old-" + std::to_string(k)] = {{"at", 10 + k}};
        h.show("start");
        QVERIFY(h.t.record("racks", "old-0").is_null());
        QVERIFY(!h.t.record("racks", "old-1").is_null());
        QVERIFY(!h.t.record("racks", "g-1").is_null());
    }

    void sort_actions_cycle_the_rack_order() {
        Host h;
        h.show("start");
        // The cycle starts from the default order, by number, and three steps lead back to it.
        const QStringList orders{"colour", "own", "number"};
        for (const auto& next : orders) {
            h.handle.act("sort_next");
            QCOMPARE(QString(morvane_kit::settings::chosen(settings::RACK_ORDER, h.t.desk.context).data()), next);
        }
        // Keeping the own order keeps the cells as shown.
        h.handle.act("sort_colour");
        const auto shown = h.table.shown_cells();
        // Switching to the own order must not make the tiles jump: it takes over the cells the
        // colour order was showing.
        h.handle.act("own_order");
        QCOMPARE(h.table.shown_cells(), shown);
    }

    // The same position reads differently by viewer: the winner is told "you", while the other
    // player and a watcher are told the winner's name. The rows pair positions with viewers to
    // cover both.
    void the_headline_follows_the_turn_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("headline");
        QTest::newRow("opening to make") << "start" << "p-ann"
                                         << "Your turn: lay sets from your rack worth 30 or more, or draw";
        QTest::newRow("opened") << "table" << "p-ann" << "Your turn: lay tiles or draw one";
        QTest::newRow("touched, pool empty") << "empty_pool" << "p-ann"
                                             << "Draw 3: you moved tiles on the table. Lay a tile from your rack to play instead";
        QTest::newRow("another's turn") << "waiting" << "p-ann" << "bob to play";
        QTest::newRow("won by the viewer") << "won" << "p-ann" << "You emptied your rack and won";
        QTest::newRow("won, seen by the other") << "won" << "p-bob" << "ann emptied their rack and won";
        QTest::newRow("a watcher") << "won" << "p-cy" << "ann emptied their rack and won";
        QTest::newRow("between match games") << "match" << "p-ann" << "You won game 1 of 3";
        QTest::newRow("between match games, the other") << "match" << "p-bob" << "ann won game 1 of 3";
    }
    void the_headline_follows_the_turn() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QString, headline);
        Host h;
        h.show(fixture, me.toStdString());
        QCOMPARE(h.handle.headline(), headline);
    }

    void the_headline_tells_the_turn_in_progress() {
        Host h;
        h.show("start");
        // Marked tiles count towards the opening: red 5, 6, 7 laid as a run.
        Draft next = h.table.draft();
        next.sets.push_back({next.rack[0], next.rack[1], next.rack[2]});
        // The three tiles are copied into the set before they are erased from the rack; the other
        // way round, the first three places would hold other tiles.
        next.rack.erase(next.rack.begin(), next.rack.begin() + 3);
        h.arrange(next);
        // 5 + 6 + 7 makes 18 of the 30 an opening needs. The tiles are marked after being laid, so
        // marks on the table count too.
        for (int id : {1, 2, 3}) h.table.mark(id, false);
        QCOMPARE(h.handle.headline(), QString("Marked: 18 of 30"));
        // Marking a tile a second time takes the mark off, and the headline falls back to the
        // general text for a draft.
        for (int id : {1, 2, 3}) h.table.mark(id, false);
        QCOMPARE(h.handle.headline(), text("tile_rummy.drafting"));
        // A refusal that the first play is too low, as the server counts it.
        const auto candidate = h.table.play();
        QVERIFY(candidate);
        h.handle.checked(protocol::Checked{*candidate, protocol::Refusal{"Too low", "move.first_play_too_low",
                                                                        Json::parse(R"({"opening": 18})")}});
        QCOMPARE(h.handle.headline(), QString("Opening: 18 of 30"));
        // An answer without a refusal means the play was accepted. The laid tiles are still worth
        // 18, so the "30 or more" comes from the verdict and not from a count made here.
        h.handle.checked(protocol::Checked{*candidate, std::nullopt});
        QCOMPARE(h.handle.headline(), QString("Opening: 30 or more. Ready to play"));
    }

    // The keys lay the marked tiles as a drop of them does: a new set, then after it.
    void marked_tiles_are_laid_by_keys() {
        Host h;
        h.show("start");
        const Draft start = h.table.draft();
        QVERIFY(!h.table.layable());
        // With nothing marked, laying is a request without effect: the draft stays as it was.
        h.table.lay_marked("new");
        QCOMPARE(h.table.draft(), start);
        h.table.mark(1, false);
        h.table.mark(2, false);
        QVERIFY(h.table.layable());
        h.table.lay_marked("new");
        const auto ids = [](const std::vector<Tile>& tiles) {
            std::vector<std::uint32_t> out;
            for (const auto& t : tiles) out.push_back(t.id);
            return out;
        };
        QCOMPARE(h.table.draft().sets.size(), start.sets.size() + 1);
        QCOMPARE(ids(h.table.draft().sets.back()), (std::vector<std::uint32_t>{1, 2}));
        QCOMPARE(h.table.draft().rack.size(), start.rack.size() - 2);
        // Laying uses up the marks, so nothing can be laid until another tile is marked.
        QVERIFY(!h.table.layable());
        h.table.mark(3, false);
        // "end:" takes a set's index, counted from 0. The size from before the first laying is
        // therefore the index of the set that laying added.
        h.table.lay_marked(QString("end:%1").arg(start.sets.size()));
        QCOMPARE(ids(h.table.draft().sets.back()), (std::vector<std::uint32_t>{1, 2, 3}));
        // A place that names nothing lays nothing.
        h.table.mark(4, false);
        const Draft laid = h.table.draft();
        h.table.lay_marked("nowhere");
        QCOMPARE(h.table.draft(), laid);
    }

    void a_verdict_reads_the_refusals_details_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("opening");  // -1: none
        QTest::addColumn<bool>("low");
        // Set numbers count from 1, so 2 and 5 become 1 and 4. The 0 has no set before it, and "x"
        // and 1.5 are not whole numbers; these three are dropped without spoiling the rest.
        QTest::newRow("wrong sets") << "move.bad_set" << "Not a set" << R"({"sets": [2, 0, "x", 5, 1.5]})"
                                    << QList<int>{1, 4} << "" << -1 << false;
        QTest::newRow("a message") << "move.bad" << "Keep a tile" << "{}" << QList<int>{} << "Keep a tile" << -1 << false;
        QTest::newRow("too low") << "move.first_play_too_low" << "" << R"({"opening": 21})" << QList<int>{} << "" << 21
                                 << true;
        QTest::newRow("negative opening") << "x" << "" << R"({"opening": -3})" << QList<int>{} << "" << -1 << false;
        QTest::newRow("fractional opening") << "x" << "" << R"({"opening": 2.5})" << QList<int>{} << "" << -1 << false;
    }
    // verdict_of() works on the refusal alone, so no table is needed. The rows use an empty reason
    // and an opening of -1 for "none", which the checks translate back.
    void a_verdict_reads_the_refusals_details() {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, details);
        QFETCH(QList<int>, wrong);
        QFETCH(QString, reason);
        QFETCH(int, opening);
        QFETCH(bool, low);
        const auto v = view::verdict_of(protocol::Refusal{message.toStdString(), code.toStdString(),
                                                          Json::parse(details.toStdString())});
        QList<int> got;
        for (auto s : v.wrong_sets) got << int(s);
        QCOMPARE(got, wrong);
        QCOMPARE(v.reason.value_or(QString()), reason);
        QCOMPARE(v.opening.has_value(), opening >= 0);
        if (opening >= 0) QCOMPARE(*v.opening, std::uint64_t(opening));
        QCOMPARE(v.too_low, low);
        QVERIFY(v.refused);
        // No refusal still gives a verdict, one that is not refused.
        QVERIFY(!view::verdict_of(std::nullopt).refused);
    }

    void tags_tell_the_game_around_the_table() {
        Host h;
        h.show("table");
        // bob's play of 3 tiles, then the pool.
        QCOMPARE(texts(h.handle.tags()), (QStringList{"bob laid 3 tiles", "Pool: 70"}));
        h.arrange(h.with_rack_tile_laid());
        QCOMPARE(texts(h.handle.tags()), (QStringList{"bob laid 3 tiles", "Pool: 70", "1 from your rack"}));
        QCOMPARE(h.handle.tags().back().tone, protocol::Tone::Good);
        // The history, when it ends with the view's last turn, is told whole, without
        // the viewer's own steps.
        h.handle.recent(fixture::steps());
        h.show("start");
        QCOMPARE(texts(h.handle.tags()), (QStringList{"Pool: 78"}));
        // Looking back: pool and opening of that step, no history.
        QVERIFY(h.handle.replay(fixture::steps()[0]));
        QCOMPARE(texts(h.handle.tags()), (QStringList{"Pool: 78", "First play: 30"}));
    }

    // The four steps are bob's play, ann's draw, bob's penalty draw and bob's resignation. Seen by
    // ann, her own draw is left out, and the resignation does not appear in the joined line
    // either.
    void the_history_tag_joins_the_others_steps() {
        Host h;
        h.handle.recent(fixture::steps());
        QCOMPARE(h.table.history().size(), 4u);
        auto p = Host::as("table", "p-ann");
        // The view's last turn is the history's last one.
        p.state["last"] = Json::parse(R"({"seat": 1, "kind": "resign"})");
        h.show(p);
        QCOMPARE(texts(h.handle.tags()).front(), QString("bob laid 3 tiles \u00b7 bob moved tiles and drew 3"));
        QCOMPARE(h.handle.tags().front().tone, protocol::Tone::News);
    }

    void a_tile_of_the_last_play_names_who_laid_it() {
        Host h;
        h.handle.recent(fixture::steps());
        h.show("table");
        h.table.render();
        const auto& tiles = h.table.board().tiles;
        // Tile 31 belongs to bob's last play and 21 was on the table before it. Both are looked up
        // by id, since the drawing order of the tiles is no promise; the results are used at once,
        // so both must be on the table.
        const auto nine = std::find_if(tiles.begin(), tiles.end(), [](const view::TileLook& t) { return t.id == 31; });
        QCOMPARE(nine->seat, std::optional<std::uint64_t>(1));
        QCOMPARE(nine->hint, std::optional<QString>("Laid by bob"));
        QCOMPARE(nine->outline, std::optional<std::uint32_t>(0xF0A13A));  // placed in the last play
        const auto one = std::find_if(tiles.begin(), tiles.end(), [](const view::TileLook& t) { return t.id == 21; });
        QVERIFY(!one->seat && !one->hint);
        // Once the viewer lays a tile from the rack, the laid tiles are theirs to show.
        h.arrange(h.with_rack_tile_laid());
        h.table.render();
        // The tile is searched for again after the second render. The earlier iterators point into
        // the board as it was drawn before and must not be used any more.
        QVERIFY(!std::find_if(h.table.board().tiles.begin(), h.table.board().tiles.end(),
                              [](const view::TileLook& t) { return t.id == 31; })->seat);
        // A joker's explanation and the note on who laid the tile are joined into one hint. A tile
        // with neither gets no hint at all.
        QCOMPARE(*view::explained(true, std::optional<QString>("Laid by bob")),
                 QString("A joker: it stands for any tile of its combination. Laid by bob"));
        QVERIFY(!view::explained(false, std::nullopt));
    }

    // The caption tells what the step did; the headline tells how the game stood after it, so it
    // names the next player, or the winner once a resignation has ended the game.
    void looking_back_names_the_step_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("headline");
        QTest::newRow("a play") << 0 << "bob laid 3 tiles" << "ann to play";
        QTest::newRow("a draw") << 1 << "ann drew a tile" << "bob to play";
        QTest::newRow("a draw that was a penalty") << 2 << "bob moved tiles and drew 3" << "ann to play";
        QTest::newRow("a resignation") << 3 << "bob resigned" << "bob resigned. ann won";
    }
    void looking_back_names_the_step() {
        QFETCH(int, step);
        QFETCH(QString, caption);
        QFETCH(QString, headline);
        Host h;
        h.show("start");
        QVERIFY(h.handle.replay(fixture::steps()[std::size_t(step)]));
        QCOMPARE(h.handle.caption(), caption);
        QCOMPARE(h.handle.headline(), headline);
        // Replaying no step ends the looking back, and the caption goes with it.
        QVERIFY(h.handle.replay(std::nullopt));
        QCOMPARE(h.handle.caption(), QString());
    }

    void looking_back_at_steps_that_do_not_fit() {
        Host h;
        auto past = fixture::steps()[0];
        // A seat without a name is no reason to refuse the step: the caption falls back to "A
        // player".
        past.seat = 7;  // beyond the names
        QVERIFY(h.handle.replay(past));
        QCOMPARE(h.handle.caption(), QString("A player laid tiles"));
        // A kind of move the table does not know leaves the caption empty, but the step is still
        // shown because its state reads.
        past.moved = Json::parse(R"({"type": "skip"})");
        QVERIFY(h.handle.replay(past));
        QCOMPARE(h.handle.caption(), QString());
        past.state = Json::parse("{}");
        // A state that does not read is refused, and the table goes on looking back at the step it
        // had.
        QVERIFY(!h.handle.replay(past));
        QCOMPARE(h.handle.caption(), QString());  // the step before stays
        QVERIFY(h.table.past());
    }

    void details_and_standings_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("detail");  // empty: none
        QTest::newRow("opened, last played") << "table" << 1 << "Opened \u00b7 Laid 3 tiles";
        QTest::newRow("opened") << "table" << 0 << "Opened";
        QTest::newRow("not opened") << "start" << 1 << "";
        QTest::newRow("scores") << "won" << 0 << "+12 (rack 0)";
        QTest::newRow("scores, negative") << "won" << 1 << "-7 (rack 7)";
        QTest::newRow("match points") << "match" << 0 << "1 point";
        QTest::newRow("no points") << "match" << 1 << "0 points";
    }
    // What stands beside a player depends on the game's stage: opening and last play during a
    // game, score with the tiles' worth on the rack once it is won, points in a match. The row
    // with an empty text means no detail, which value_or() maps to the same.
    void details_and_standings() {
        QFETCH(QString, fixture);
        QFETCH(int, seat);
        QFETCH(QString, detail);
        Host h;
        h.show(fixture);
        QCOMPARE(h.handle.player_detail(protocol::Seat(seat)).value_or(QString()), detail);
    }

    void a_resigned_seat_says_so() {
        Host h;
        auto p = fixture::position("match");
        // The list is indexed by seat, so this marks seat 1, bob, as out. His points stay and the
        // resignation is added after them.
        p.state["out"] = Json::parse("[false, true]");
        h.show(p);
        QCOMPARE(h.handle.player_detail(1), std::optional<QString>("0 points \u00b7 Resigned"));
    }

    // For a single game the totals are its scores and there are no rounds. In a match they are the
    // points, here 1 and 0, while the scores of 25 and -25 appear in the round for game 1.
    void standings_total_the_game_or_the_match() {
        Host h;
        h.show("won");
        auto s = h.handle.standings();
        QVERIFY(s);
        QCOMPARE(s->totals, (std::vector<std::int64_t>{12, -7}));
        QVERIFY(s->rounds.empty());
        h.show("match");
        s = h.handle.standings();
        QCOMPARE(s->totals, (std::vector<std::int64_t>{1, 0}));
        QCOMPARE(s->rounds.size(), 1u);
        QCOMPARE(s->rounds[0].label, QString("Game 1 of 3"));
        QCOMPARE(s->rounds[0].values, (std::vector<std::int64_t>{25, -25}));
    }

    void the_match_summary_stays_until_next_game() {
        Host h;
        h.show("match");
        QVERIFY(h.table.summary(*h.table.view()));
        QCOMPARE(labels(h.handle.actions()), (QStringList{"next_game"}));
        QVERIFY(h.handle.tags().empty());
        // Going on is the viewer's own step: it records game 1 as seen, and the actions and tags
        // of game 2 take the place of the summary.
        h.handle.act("next_game");
        QVERIFY(!h.table.summary(*h.table.view()));
        QCOMPARE(h.table.seen_game(), std::optional<std::uint64_t>(1));
        QVERIFY(h.t.record("seen", "g-2")["game"] == Json(1));
        QCOMPARE(labels(h.handle.actions()), (QStringList{"draw", "resign"}));
        QCOMPARE(texts(h.handle.tags()).front(), QString("Game 2 of 3"));
        // A new table of the same game reads what was seen.
        Host again;
        // The store is copied before the first show, since that is when the record of the seen
        // game is read. The summary then does not come back for a player who has already closed
        // it.
        again.t.desk.edit().root = h.t.desk.store().root;
        again.show("match");
        QVERIFY(!again.table.summary(*again.table.view()));
    }

    void the_turns_actions_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("own turn") << "table" << QStringList{"draw", "resign"};
        // With the pool empty there is nothing to draw, so "pass" stands where "draw" would be.
        QTest::newRow("touched, pool empty") << "empty_pool" << QStringList{"pass", "resign"};
        QTest::newRow("another's turn") << "waiting" << QStringList{"resign"};
        QTest::newRow("over") << "won" << QStringList{};
    }
    void the_turns_actions() {
        QFETCH(QString, fixture);
        QFETCH(QStringList, actions);
        Host h;
        h.show(fixture);
        QCOMPARE(labels(h.handle.actions()), actions);
    }

    void drawing_three_is_offered_once_touched() {
        Host h;
        auto p = fixture::position("table");
        // Once table tiles have been touched, drawing costs three tiles. The action stays the
        // first in the list, and its label tells the price.
        p.state["touched"] = true;
        h.show(p);
        QCOMPARE(h.handle.actions().front().label, QString("Draw 3"));
    }

    void a_laid_tile_is_played_at_once() {
        Host h;
        h.show("table");
        h.arrange(h.with_rack_tile_laid());
        // With a rack tile laid, playing and taking back replace drawing. Resigning stays on
        // offer.
        QCOMPARE(labels(h.handle.actions()), (QStringList{"play", "reset", "resign"}));
        QCOMPARE(h.drafts.size(), 1u);
        QVERIFY(h.played.empty());  // laying from the rack changes no table set
        h.handle.act("play");
        h.deliver();
        QCOMPARE(h.played.size(), 1u);
        QVERIFY(!h.played[0].automatic);
        const auto move = read_move(h.played[0].value);
        QVERIFY(move && std::holds_alternative<Play>(*move));
        // A play lists the ids of the sets as they should stand, and the new set of tile 1 comes
        // last.
        QCOMPARE(std::get<Play>(*move).sets.back(), (std::vector<std::uint32_t>{1}));
        // One move per position.
        h.handle.act("play");
        h.handle.act("resign");
        h.deliver();
        QCOMPARE(h.played.size(), 1u);
    }

    // Taking a table set apart is announced at once by an automatic "touch". A play without a tile
    // from the rack then brings the penalty question instead of a move: "no" puts the question
    // away, and "yes" sends the move, the second one after the touch.
    void splitting_a_set_asks_about_the_penalty_and_touches_once() {
        Host h;
        h.show("table");
        h.arrange(h.with_first_set_split());
        QCOMPARE(h.sent(), (QStringList{R"({"type":"touch"})"}));
        QVERIFY(h.played[0].automatic);
        h.arrange(h.with_first_set_split());  // splitting again sends no second notice
        QCOMPARE(h.played.size(), 1u);
        h.handle.act("play");
        QVERIFY(h.table.penalty_asked());
        QCOMPARE(labels(h.handle.actions()), (QStringList{"penalty_yes", "penalty_no"}));
        QCOMPARE(h.handle.headline(), QString("You moved tiles without laying one from your rack. The table goes back and you draw 3."));
        h.handle.act("penalty_no");
        QVERIFY(!h.table.penalty_asked());
        h.handle.act("play");
        h.handle.act("penalty_yes");
        h.deliver();
        QCOMPARE(h.played.size(), 2u);
        QVERIFY(!h.played[1].automatic);
        QVERIFY(!h.table.penalty_asked());
    }

    void reordering_within_a_set_is_no_touch() {
        Host h;
        h.show("table");
        Draft next = h.table.draft();
        // The set keeps its members and changes their order alone, so it counts as the same set
        // and no touch is sent.
        std::reverse(next.sets[0].begin(), next.sets[0].end());
        h.arrange(next);
        h.handle.act("reset");
        h.deliver();
        QVERIFY(h.played.empty());
        QVERIFY(!h.table.changed_draft());
        // The single draft comes from the reordering; the reset goes back to the position, which
        // needs no check.
        QCOMPARE(h.drafts.size(), 1u);  // the take-back drafts nothing
    }

    void an_answer_for_an_older_draft_is_dropped() {
        Host h;
        h.show("table");
        h.arrange(h.with_rack_tile_laid());
        // The first candidate is kept so that it can be answered late, after the draft has moved
        // on.
        const Json older = h.drafts.back().value;
        // settled() waits for both the fades and the check. With the fades over by the clock, the
        // check is the one thing left to wait for.
        h.t.clock.advance(std::chrono::seconds(5));  // past the fades
        QVERIFY(!h.handle.settled());  // waiting for the check
        Draft next = h.table.draft();
        next.sets.back().push_back(next.rack.front());
        next.rack.erase(next.rack.begin());
        h.arrange(next);
        // The answer names the older candidate, so it is ignored. Taken as valid, it would blame
        // the present draft for something it may no longer contain. The next answer names the
        // latest draft and counts.
        h.handle.checked(protocol::Checked{older, protocol::Refusal{"No", "x", Json::object()}});
        QVERIFY(!h.table.verdict());
        h.handle.checked(protocol::Checked{h.drafts.back().value, protocol::Refusal{"No", "x", Json::object()}});
        QCOMPARE(h.table.reason(), std::optional<QString>("No"));
        QVERIFY(h.handle.settled());
        QCOMPARE(h.handle.headline(), QString("No"));
    }

    void a_failed_check_settles_the_table() {
        Host h;
        h.show("table");
        h.arrange(h.with_rack_tile_laid());
        h.t.clock.advance(std::chrono::seconds(5));
        QVERIFY(!h.handle.settled());
        // An empty answer means that the check itself failed. The wait ends, so the table is not
        // left unsettled, but no verdict is made up.
        h.handle.checked(std::nullopt);
        QVERIFY(h.handle.settled());
        QVERIFY(!h.table.verdict());
        // The next change waits again.
        Draft next = h.table.draft();
        next.sets.back().push_back(next.rack.front());
        next.rack.erase(next.rack.begin());
        h.arrange(next);
        QVERIFY(!h.handle.settled());
    }

    void zoom_tools_step_the_scale() {
        Host h;
        h.show("table");
        QCOMPARE(labels(h.handle.tools()), (QStringList{"zoom_out", "zoom_in"}));
        QCOMPARE(h.handle.tools()[0].label, QString::fromUtf8("\u2212"));
        h.table.set_frame(400, 300);
        h.handle.act("zoom_in");
        // One step scales by 1.25 about the middle of the 400 by 300 frame. The table grows by 100
        // and 75, and half of each, 50 and 37.5, becomes the offset. The tool for going back to
        // the fit is offered once the zoom differs from it.
        QCOMPARE(h.table.zoom(), (zoom::Zoom{50, 37.5f, 1.25f}));
        QCOMPARE(labels(h.handle.tools()), (QStringList{"zoom_out", "zoom_in", "zoom_fit"}));
        // Six steps in all would give about 3.8 and a seventh about 4.8, so the scale stops at 4.
        // One step out from there is 4 / 1.25 = 3.2.
        for (int k = 0; k < 10; ++k) h.handle.act("zoom_in");
        QCOMPARE(h.table.zoom().scale, 4.0f);
        h.handle.act("zoom_out");
        QCOMPARE(h.table.zoom().scale, 3.2f);
        h.handle.act("zoom_fit");
        QCOMPARE(h.table.zoom(), zoom::Zoom{});
    }

    void a_trial_is_shared_and_watched() {
        Host player;
        player.show("table");
        player.arrange(player.with_rack_tile_laid());
        const auto shared = player.handle.shared();
        QVERIFY(shared);
        // One cell for each set of the draft: the two sets of the position, then the newly laid
        // one in column 9.
        QCOMPARE(QString::fromStdString((*shared)["at"].dump()), QString("[[0,0],[5,0],[9,0]]"));
        Host watcher;
        watcher.show("waiting", "p-bob");
        QVERIFY(!watcher.handle.shared());
        // bob is not on turn in "table": he may not play, and sees ann's trial.
        auto p = Host::as("table", "p-bob");
        // Whether a viewer may play follows from the position's moves. They are emptied because
        // the trial is shown to someone who cannot play now.
        p.moves.clear();
        watcher.show(p);
        watcher.handle.watch(0, *shared);
        QVERIFY(watcher.table.watched());
        QCOMPARE(texts(watcher.handle.tags()).contains("ann is trying a play"), true);
        // A trial from a seat that is not on turn is not shown, and it also clears the one shown
        // before. Data that does not read leaves nothing to watch either.
        watcher.handle.watch(1, *shared);  // not the seat on turn
        QVERIFY(!watcher.table.watched());
        watcher.handle.watch(0, Json::parse("{}"));
        QVERIFY(!watcher.table.watched());
    }

    void tiles_rack_and_table_share_the_room_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<QString>("me");
        QTest::addColumn<float>("tile");
        QTest::addColumn<float>("table");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        // The felt is the room less 32 in each direction, 1056 by 654, and a cell is 1.1 tiles
        // wide and 1.7 tall. Tiles of 39 give 474.12 / 66.3, so 7 whole rows. A watcher has no
        // rack and keeps the full 654: 1056 / 26.4 allows tiles of 40, and 654 / 68 gives 9 rows.
        QTest::newRow("the default room, 14 tiles") << 1088.0f << 686.0f << "p-ann" << 39.0f << 474.12f << 24 << 7;
        // 24 grid columns cut a watcher's 44 to 40, and a narrow felt's 26 below 18.
        QTest::newRow("a watcher") << 1088.0f << 686.0f << "p-cy" << 40.0f << 654.0f << 24 << 9;
        // The width of 100 is raised to 272, which leaves 240 for the grid. 240 / 26.4 is about
        // 9.09, a cell is then about 15.45 tall, and 654 holds 42 of them.
        QTest::newRow("narrow") << 100.0f << 686.0f << "p-cy" << 240.0f / (1.1f * 24) << 654.0f << 24 << 42;
    }
    void tiles_rack_and_table_share_the_room() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(QString, me);
        QFETCH(float, tile);
        QFETCH(float, table);
        QFETCH(int, columns);
        QFETCH(int, rows);
        Host h;
        // The room is set before the position is shown, so the sizes are worked out for it and not
        // for the default one.
        h.handle.fit(width, height);
        h.show("start", me.toStdString());
        const auto [s, height_left] = h.table.sizes(*h.table.view(), true);
        QCOMPARE(s, tile);
        QCOMPARE(height_left, table);
        const auto fit = h.table.table_fit(*h.table.view(), true);
        QCOMPARE(fit.columns, std::uint64_t(columns));
        QCOMPARE(fit.rows, std::uint64_t(rows));
    }
};

// Nothing is drawn here, so an application without a GUI is enough. It supplies the event loop
// that deliver() runs.
QTEST_GUILESS_MAIN(TileRummyTableTest)
#include "tst_tilerummy_table.moc"
