// The table protocol: the position records as the game screen builds them, the table
// handle's defaults, forwarding and redraws, moves leaving a table as events, and the
// small records around them.

#include <QtTest>

#include "morvane-api/json/record.h"
#include "morvane-kit/protocol/position.h"
#include "morvane-kit/protocol/protocol.h"
#include "morvane-kit/protocol/standings.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/tests/fake_table.h"

using namespace morvane_kit;
using namespace morvane_kit::protocol;
namespace types = morvane_api::types;
using kit_fixture::FakeTable;

namespace {

// Both given and wanted values are built with this, so the cases compare parsed values and the
// spacing of a literal does not matter.
Json j(const char* text) { return Json::parse(text); }

// A small game: the state is {"pile": n}; a move is a number to take. It decodes the
// state, offers its moves as choices, and resigns through an action.
class PileTable : public Table {
public:
    // Takes the moves and the seat before it looks at the state. After a state that does not read,
    // the new moves are therefore in force while pile_ still holds the last readable number: 4,
    // then {"heap": 1}, leaves the headline at "4 left".
    Shown show(Position position) override {
        moves_ = position.moves;
        me_ = position.me;
        // The order of the tests matters: each one makes the next lookup valid. A pile given as
        // text or as 2.0 is refused too, since only an integer passes.
        if (!position.state.is_object() || !position.state.contains("pile") ||
            !position.state["pile"].is_number_integer())
            return std::unexpected(QString("expected a pile"));
        pile_ = position.state["pile"].get<int>();
        return {};
    }
    // Until a first state has been read there is no pile, and the headline is a null string.
    QString headline() const override { return pile_ ? QString("%1 left").arg(*pile_) : QString(); }
    std::vector<Action> actions() const override {
        if (!pile_) return {};
        return {{"Resign", "resign", Weight::Quiet}, {"Take all", "take_all", Weight::Main}};
    }
    // An unknown name falls through without a word, which the redraw case relies on. Playing does
    // not lower pile_, so "take_all" can be sent again and gives the same number until the next
    // show.
    void act(std::string_view name) override {
        if (name == "resign") emit_played(j(R"("resign")"));
        if (name == "take_all" && pile_) emit_played(Json(*pile_));
    }
    // The second tag starts below three: a pile of 3 has only "Pile of 3", a pile of 2 has "Nearly
    // done" as well.
    std::vector<Tag> tags() const override {
        std::vector<Tag> tags;
        if (pile_) tags.push_back({QString("Pile of %1").arg(*pile_), Tone::Plain});
        if (pile_ && *pile_ < 3) tags.push_back({"Nearly done", Tone::News});
        return tags;
    }
    // Moves that are not integers are left out. Each choice carries the move itself beside its
    // label, because play_choice goes by the move and not by the text.
    std::vector<Choice> described_moves() const override {
        std::vector<Choice> choices;
        for (const auto& move : moves_)
            if (move.is_number_integer()) choices.push_back({QString("Take %1").arg(move.get<int>()), std::nullopt, move});
        return choices;
    }
    Shown replay(std::optional<Past> past) override {
        replaying_ = past.has_value();
        return {};
    }
    void recent(const std::vector<Past>& pasts) override { recent_count = pasts.size(); }

    // Public, so that a case can read it through the pointer it kept when the handle took the
    // table over.
    std::size_t recent_count = 0;

private:
    // Empty until a state reads, and afterwards the last one that did.
    std::optional<int> pile_;
    std::optional<Seat> me_;
    std::vector<Json> moves_;
    bool replaying_ = false;
};

// A table that drafts, as the one game that has the server check moves does.
class DraftingTable : public FakeTable {
public:
    // Overriding this is what makes the handle's subscription a connected one; the plain FakeTable
    // answers with one that is not.
    Subscription on_draft(QObject* receiver, DraftCallback callback) override {
        return subscribe_drafts(receiver, std::move(callback));
    }
    // Sends the staged text straight back as a draft, a JSON string: "run-1" arrives as
    // Json("run-1").
    void stage(std::string_view text) override { emit_draft(Json(std::string(text))); }
    void checked(std::optional<Checked> verdict) override { last_verdict = std::move(verdict); }
    std::optional<Checked> last_verdict;
};

// Uses its own handle while being updated.
class NestingTable : public FakeTable {
public:
    // Calls back into the handle that is just then calling this table. The handle is expected to
    // end the program at the headline call, so the return is not reached.
    Shown show(Position) override {
        (void)handle->headline();
        return {};
    }
    // Not owned. It can only be set once the handle exists, and the handle takes the table in its
    // constructor, so a case has to fill it in before the first show.
    TableHandle* handle = nullptr;
};

// The moves are taken as given and not matched to the pile, so a case can offer moves that the
// pile would not allow. The reader sits at seat 0, Ann.
Position pile_position(int pile, std::vector<Json> moves) {
    Position p;
    p.state = Json{{"pile", pile}};
    p.moves = std::move(moves);
    p.names = {"Ann", "Bob"};
    p.me = 0;
    return p;
}

types::PlayerRef player(const char* id, const char* name) { return types::PlayerRef{id, name, std::nullopt, false}; }

// A record that does not read is a mistake in the case itself, so the whole program stops with the
// reason. QVERIFY is no help here: on failure it returns without a value, and this function has to
// return one.
types::GameState game_state(const char* text) {
    auto read = morvane_api::json::read<types::GameState>(std::string(text));
    if (!read) qFatal("%s", read.error().text().c_str());
    return *read;
}

}  // namespace

// QtTest runs each private slot as a case, and a slot ending in _data supplies the rows for the
// one it is named after. The class has no fields, so the cases share nothing. Plays, drafts and
// redraws arrive through the event loop: QTRY_COMPARE waits for one that must come, and a qWait
// before the check gives one that must not come the time to show itself.
class TableHandleTest : public QObject {
    Q_OBJECT
private slots:
    void a_table_that_overrides_only_what_it_must_answers_every_default() {
        auto owned = std::make_unique<FakeTable>();
        TableHandle handle(std::move(owned));
        QVERIFY(handle.show(Position{}));
        QCOMPARE(handle.headline(), QString("Your move"));
        QCOMPARE(handle.result(), std::optional<QString>());
        QCOMPARE(handle.standings(), std::optional<Standings>());
        QVERIFY(handle.actions().empty());
        handle.act("nothing_known");
        // The name has to match as a whole: "resign" gets the default question, while
        // "resign_match", which only begins with it, gets none.
        QCOMPARE(handle.ask("resign"), std::optional(Ask::resign()));
        QCOMPARE(handle.ask("pass"), std::optional<Ask>());
        QCOMPARE(handle.ask("resign_match"), std::optional<Ask>());
        QVERIFY(handle.tags().empty());
        QVERIFY(handle.tools().empty());
        QVERIFY(!handle.views());
        QCOMPARE(handle.player_detail(0), std::optional<QString>());
        QCOMPARE(handle.player_mark(0), std::optional<MarkLook>());
        QCOMPARE(handle.aside(), std::optional<QUrl>());
        QCOMPARE(handle.player_ring(1), std::optional<std::uint32_t>());
        QCOMPARE(handle.seat_view(1), std::optional<SeatView>());
        // Calls like these return nothing to compare; the case only shows that a table without an
        // override of its own takes them, with a seat and without one.
        handle.view_seat(1);
        handle.view_seat(std::nullopt);
        handle.leave();
        handle.fit(300, 200);
        QCOMPARE(handle.wide(), std::optional<float>());
        QVERIFY(handle.replay(std::nullopt));
        QCOMPARE(handle.caption(), QString());
        QCOMPARE(handle.start_caption(), std::optional<QString>());
        QVERIFY(handle.turns({Past{}, Past{}}).empty());
        handle.recent({});
        QCOMPARE(handle.shared(), std::optional<Json>());
        handle.watch(1, j(R"({"x":1})"));
        handle.watch(std::nullopt, std::nullopt);
        QVERIFY(!handle.key(KeyStroke{"escape"}));
        QVERIFY(handle.described_moves().empty());
        const Choice choice{"Take 1", std::nullopt, Json(1)};
        handle.light(&choice);
        handle.light(nullptr);
        QCOMPARE(handle.shortcut("throw"), std::optional<std::string_view>());
        handle.checked(Checked{Json(1), std::nullopt});
        handle.stage("offer_draw");
        QVERIFY(handle.settled());
        QVERIFY(handle.table_look());
        QCOMPARE(handle.table_covered(), std::optional<QString>());
    }

    void the_handle_hands_on_what_every_table_takes() {
        auto owned = std::make_unique<FakeTable>();
        // Taken before the move, since owned is empty afterwards. The handle owns the table from
        // then on, so the pointer is good for as long as the handle lives.
        auto* table = owned.get();
        TableHandle handle(std::move(owned));
        QVERIFY(handle.show(pile_position(3, {Json(1)})));
        QCOMPARE(table->shows, 1);
        QCOMPARE(table->shown->state, j(R"({"pile":3})"));
        // Leaving the replay is passed on as well: the table records two calls, the first with
        // seat 1 and the second empty.
        QVERIFY(handle.replay(Past{.seat = 1}));
        QVERIFY(handle.replay(std::nullopt));
        QCOMPARE(table->replays.size(), std::size_t{2});
        QCOMPARE(table->replays[0]->seat, std::optional<Seat>(1));
        QVERIFY(!table->replays[1]);
        handle.recent({Past{}, Past{}});
        QCOMPARE(table->recents.size(), std::size_t{2});
        table->headline_text = "Bob's move";
        QCOMPARE(handle.headline(), QString("Bob's move"));

        std::vector<Played> played;
        // Declared after the vector that its callback writes to, so it is destroyed before the
        // vector. Keep that order in the other cases too.
        auto on_played = handle.on_played(nullptr, [&](const Played& move) { played.push_back(move); });
        table->play(Json(1), true);
        QTRY_COMPARE(played.size(), std::size_t{1});
        QCOMPARE(played[0], (Played{Json(1), true}));
    }

    void a_table_that_never_drafts_answers_a_subscription_that_never_fires() {
        TableHandle handle(std::make_unique<FakeTable>());
        int drafts = 0;
        auto subscription = handle.on_draft(nullptr, [&](const Draft&) { ++drafts; });
        // The caller can tell from this at once that no draft will ever come, without waiting for
        // one.
        QVERIFY(!subscription.connected());
        handle.stage("anything");
        QTest::qWait(10);
        QCOMPARE(drafts, 0);
    }

    void the_default_play_choice_plays_the_choice_after_the_update() {
        TableHandle handle(std::make_unique<FakeTable>());
        handle.show(pile_position(5, {Json(1), Json(2)}));
        std::vector<Json> played;
        auto subscription = handle.on_played(nullptr, [&](const Played& move) { played.push_back(move.value); });
        // The choice's move, 2, is among the moves of the position shown above. Without that show
        // there would be no legal move to match it.
        handle.play_choice(Choice{"Take 2", std::nullopt, Json(2)});
        QVERIFY(played.empty());  // delivered once the update is over
        QTRY_COMPARE(played.size(), std::size_t{1});
        QCOMPARE(played[0], Json(2));
    }

    void a_fake_table_is_shown_asked_and_played_through_the_handle() {
        auto owned = std::make_unique<PileTable>();
        auto* table = owned.get();
        TableHandle handle(std::move(owned));
        // The view is the table object itself, not something wrapped around it.
        QCOMPARE(handle.view(), table);
        std::vector<Json> played;
        auto on_played = handle.on_played(nullptr, [&](const Played& move) { played.push_back(move.value); });

        QVERIFY(handle.show(pile_position(2, {Json(1), Json(2)})));
        QCOMPARE(handle.headline(), QString("2 left"));
        const auto actions = handle.actions();
        QCOMPARE(actions.size(), std::size_t{2});
        QCOMPARE(actions[0], (Action{"Resign", "resign", Weight::Quiet}));
        // The question is looked up by the action's name, not its label. Of the two actions only
        // "resign" has one; "take_all" gets none.
        QVERIFY(handle.ask(actions[0].name)->resigns());
        QVERIFY(!handle.ask(actions[1].name));
        QCOMPARE(handle.tags(), (std::vector<Tag>{{"Pile of 2", Tone::Plain}, {"Nearly done", Tone::News}}));
        const auto choices = handle.described_moves();
        QCOMPARE(choices.size(), std::size_t{2});
        QCOMPARE(choices[1].label, QString("Take 2"));

        // Three plays are made before the event loop runs. They arrive in the order they were made
        // and equal ones are not merged: 2 from the choice, 2 from the whole pile, then "resign".
        handle.play_choice(choices[1]);
        handle.act("take_all");
        handle.act("resign");
        QTRY_COMPARE(played.size(), std::size_t{3});
        QCOMPARE(played, (std::vector<Json>{Json(2), Json(2), j(R"("resign")")}));

        handle.recent({Past{}, Past{}, Past{}});
        QCOMPARE(table->recent_count, std::size_t{3});
    }

    void a_state_that_does_not_read_keeps_the_drawing_and_says_why() {
        TableHandle handle(std::make_unique<PileTable>());
        QVERIFY(handle.show(pile_position(4, {Json(1)})));
        // The pile of 0 is never read, because the state is replaced on the next line; only the
        // move 3 of this position counts.
        Position broken = pile_position(0, {Json(3)});
        broken.state = j(R"({"heap": 1})");
        const auto shown = handle.show(broken);
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("expected a pile"));
        QCOMPARE(handle.headline(), QString("4 left"));
        // The new position's moves are the legal ones now.
        std::vector<Json> played;
        auto on_played = handle.on_played(nullptr, [&](const Played& move) { played.push_back(move.value); });
        // Taking 1 was legal in the position before and is dropped now. Had it been sent, it would
        // have arrived first, and the check that the first play is 3 would fail.
        handle.play_choice(Choice{"Take 1", std::nullopt, Json(1)});
        handle.play_choice(Choice{"Take 3", std::nullopt, Json(3)});
        QTRY_COMPARE(played.size(), std::size_t{1});
        QCOMPARE(played[0], Json(3));
    }

    void only_a_legal_choice_is_played_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("sent");
        QTest::newRow("legal") << R"({"from":"e2","to":"e4"})" << true;
        // Json keeps members in the order received, as the case about options shows, yet that
        // order must not decide whether a move is legal.
        QTest::newRow("legal, members in another order") << R"({"to":"e4","from":"e2"})" << true;
        QTest::newRow("not among the moves") << R"({"from":"e2","to":"e5"})" << false;
        // Equal in value to the listed 1 but not the same JSON, so it counts as another move and
        // is not sent.
        QTest::newRow("a number written another way") << "1.0" << false;
        QTest::newRow("the number itself") << "1" << true;
        QTest::newRow("null") << "null" << false;
    }
    void only_a_legal_choice_is_played() {
        QFETCH(QString, move);
        QFETCH(bool, sent);
        TableHandle handle(std::make_unique<FakeTable>());
        handle.show(pile_position(5, {j(R"({"from":"e2","to":"e4"})"), Json(1)}));
        int played = 0;
        int changes = 0;
        auto on_played = handle.on_played(nullptr, [&](const Played&) { ++played; });
        // Lets the redraw caused by show go by before changes are counted. Without this wait it
        // would be counted below, and the rows that send nothing would see one change.
        QTest::qWait(1);
        auto on_change = handle.on_change(nullptr, [&] { ++changes; });
        handle.play_choice(Choice{"A move", std::nullopt, Json::parse(move.toStdString())});
        QTest::qWait(10);
        QCOMPARE(played, sent ? 1 : 0);
        // A choice that is not legal does not even cause a redraw; the handle stops it before the
        // table is updated.
        QCOMPARE(changes, sent ? 1 : 0);
    }

    void changes_redraw_once_and_reads_do_not() {
        TableHandle handle(std::make_unique<PileTable>());
        int changes = 0;
        auto on_change = handle.on_change(nullptr, [&] { ++changes; });
        handle.show(pile_position(5, {Json(1)}));
        handle.act("unknown");  // does nothing, still redraws
        handle.fit(100, 100);
        // The event loop has not run since the subscription, so show, act and fit have only asked
        // for a redraw so far.
        QCOMPARE(changes, 0);
        QTRY_COMPARE(changes, 1);  // one redraw for the whole turn

        // Every call that may change the table has to redraw, even where this table does nothing
        // with it. The width is 101 here because 100 by 100 was fitted above, and fitting the same
        // size again does not redraw.
        const auto operations = std::vector<std::function<void()>>{
            [&] { handle.act("unknown"); },      [&] { handle.view_seat(0); },
            [&] { handle.leave(); },             [&] { handle.fit(101, 100); },
            [&] { (void)handle.replay(std::nullopt); }, [&] { handle.recent({}); },
            [&] { handle.watch(0, Json(1)); },   [&] { (void)handle.key(KeyStroke{"x"}); },
            [&] { handle.light(nullptr); },      [&] { handle.checked(std::nullopt); },
            [&] { handle.stage("x"); },          [&] { (void)handle.show(pile_position(4, {})); },
        };
        for (std::size_t i = 0; i < operations.size(); ++i) {
            // Each call's redraw is awaited before the next call is made; otherwise several would
            // merge into one and a call that causes none would go unnoticed.
            const int before = changes;
            operations[i]();
            QTRY_COMPARE(changes, before + 1);
        }

        // From here on nothing may add to the count: neither the reads nor, after the reset
        // further down, an act that would otherwise redraw.
        const int settled_changes = changes;
        (void)handle.headline();
        (void)handle.actions();
        (void)handle.tags();
        (void)handle.described_moves();
        (void)handle.wide();
        (void)handle.aside();
        (void)handle.settled();
        (void)handle.ask("resign");
        handle.fit(101, 100);  // the same size again
        QTest::qWait(10);
        QCOMPARE(changes, settled_changes);

        on_change.reset();
        handle.act("unknown");
        QTest::qWait(10);
        QCOMPARE(changes, settled_changes);
    }

    // A layout that tries the table at two sizes, as the game screen's does when its
    // side column takes room: one redraw for the first layout, none for the same
    // layout again, and a size the table has is not passed on.
    void one_layout_fits_twice_and_redraws_once() {
        // Its wide() is half the last width it was given, so each answer shows which fit it
        // belongs to: 800 gives 400 and 600 gives 300.
        struct SizedTable : PileTable {
            void fit(float width, float height) override { fits.emplace_back(width, height); width_ = width; }
            std::optional<float> wide() const override { return width_ * 0.5f; }
            std::vector<std::pair<float, float>> fits;
            float width_ = 0;
        };
        auto owned = std::make_unique<SizedTable>();
        auto* table = owned.get();
        TableHandle handle(std::move(owned));
        int changes = 0;
        auto on_change = handle.on_change(nullptr, [&] { ++changes; });
        const auto layout = [&] {
            // One Sizing stands for one layout and ends with the lambda. What counts for a redraw
            // is the size the table is left with, here 600 by 500, not the sizes tried on the way.
            TableHandle::Sizing sizing(handle);
            QCOMPARE(sizing.fit(800, 500), std::optional<float>(400));
            QCOMPARE(sizing.fit(600, 500), std::optional<float>(300));
        };
        layout();
        QTRY_COMPARE(changes, 1);
        // Each of these starts and ends at 600 by 500, so the table is no different afterwards and
        // no redraw follows. If one did, a layout run by a redraw would bring about the next
        // redraw without end.
        for (int i = 0; i < 3; ++i) layout();  // what that redraw brings about, and more
        QTest::qWait(20);
        QCOMPARE(changes, 1);
        // Four layouts of two fits each. The table is passed 800 every time because the layout
        // before left it at 600, and then 600 because it has just been given 800.
        QCOMPARE(table->fits.size(), std::size_t{8});

        table->fits.clear();
        {
            // The answer of 300 still comes although the table is not asked to fit; the emptied
            // list below shows that the call was not passed on.
            TableHandle::Sizing sizing(handle);
            QCOMPARE(sizing.fit(600, 500), std::optional<float>(300));  // the size it has
        }
        QVERIFY(table->fits.empty());
        handle.fit(600, 500);
        QVERIFY(table->fits.empty());
        QTest::qWait(20);
        QCOMPARE(changes, 1);

        { TableHandle::Sizing sizing(handle); }  // nothing tried
        {
            // This layout leaves the table at 700 instead of 600, so a redraw is due, the second
            // of the case.
            TableHandle::Sizing sizing(handle);
            (void)sizing.fit(700, 500);
        }
        QTRY_COMPARE(changes, 2);
    }

    void a_drafting_table_reaches_the_screen_and_hears_the_verdict() {
        auto owned = std::make_unique<DraftingTable>();
        auto* table = owned.get();
        TableHandle handle(std::move(owned));
        std::vector<Json> drafts;
        auto subscription = handle.on_draft(nullptr, [&](const Draft& draft) { drafts.push_back(draft.value); });
        QVERIFY(subscription.connected());
        // stage goes to the table at once, but the draft it emits comes back only with the event
        // loop, as plays do.
        handle.stage("run-1");
        QVERIFY(drafts.empty());
        QTRY_COMPARE(drafts.size(), std::size_t{1});
        QCOMPARE(drafts[0], Json("run-1"));

        const Checked verdict{Json("run-1"), Refusal{"Not a run.", "tile_rummy.bad_run", j(R"({"set":0})")}};
        // The verdict goes the other way without waiting: the table has it, refusal and all, as
        // soon as the call returns.
        handle.checked(verdict);
        QCOMPARE(table->last_verdict, std::optional(verdict));

        subscription.reset();
        handle.stage("run-2");
        QTest::qWait(10);
        QCOMPARE(drafts.size(), std::size_t{1});
    }

    void events_stop_with_their_receiver() {
        TableHandle handle(std::make_unique<PileTable>());
        // No moves are offered, yet "take_all" plays 3 below. The check against the legal moves
        // belongs to play_choice; what a table emits from act is sent as it is.
        handle.show(pile_position(3, {}));
        int played = 0;
        auto receiver = std::make_unique<QObject>();
        auto subscription = handle.on_played(receiver.get(), [&](const Played&) { ++played; });
        handle.act("take_all");
        QTRY_COMPARE(played, 1);
        // The subscription object is still held here, so it is the end of the receiver alone that
        // stops the calls. The second act would emit again, since the table still has its pile of
        // 3.
        receiver.reset();
        handle.act("take_all");
        QTest::qWait(10);
        QCOMPARE(played, 1);
    }

    void using_the_handle_while_its_table_is_updated_stops_the_program() {
        // The part that the child process runs. The stop ends the whole program, so it cannot
        // happen in the process that runs the other cases. If show does return, the child ends
        // normally and the parent's check of the exit fails.
        if (qEnvironmentVariableIsSet("KIT_PROBE_NESTED")) {
            auto owned = std::make_unique<NestingTable>();
            auto* table = owned.get();
            TableHandle handle(std::move(owned));
            table->handle = &handle;
            (void)handle.show(Position{});
            return;
        }
        QProcess probe;
        auto env = QProcessEnvironment::systemEnvironment();
        // Without this the child would take the parent's branch and start a child of its own, and
        // so on.
        env.insert("KIT_PROBE_NESTED", "1");
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        // The argument makes the child run this case alone. It has to be the slot's exact name, so
        // change both together.
        probe.start(QCoreApplication::applicationFilePath(), {"using_the_handle_while_its_table_is_updated_stops_the_program"});
        QVERIFY(probe.waitForFinished(30000));
        // How a fatal message ends a process differs between platforms, so a crash and a non-zero
        // exit both count. The text checked next tells this stop from any other failure.
        QVERIFY(probe.exitStatus() == QProcess::CrashExit || probe.exitCode() != 0);
        QVERIFY2(probe.readAll().contains("table handle used while its table is being updated"), "no fatal message");
    }

    void positions_from_game_records_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("me");
        QTest::addColumn<int>("seat");   // -1: none
        QTest::addColumn<int>("turn");   // -1: none
        QTest::addColumn<QString>("score");    // empty: none
        QTest::addColumn<QString>("outcome");  // empty: none
        // The id "a" is there twice, at seats 0 and 2, so the rows also settle which of the two a
        // lookup finds.
        const char* base = R"({"game_id":"g1","game_type":"chess","state":{"b":1},
            "players":[{"id":"a","name":"Ann"},{"id":"b","name":"Bob"},{"id":"a","name":"Ann again"}],
            "current_player":"%1","scores":%2,"outcomes":%3,"legal_moves":[{"m":1},2],"options":%4,
            "your_turn":true,"is_game_over":%5})";
        auto make = [&](const char* current, const char* scores, const char* outcomes, const char* options,
                        const char* over) {
            // One call with all the values fills the places in a single pass, so a value is not
            // itself searched for places to fill.
            return QString(base).arg(current, scores, outcomes, options, over);
        };
        QTest::newRow("seated and on turn") << make("a", R"({"a":7,"b":-2})", "null", "{}", "false") << "a" << 0 << 0
                                            << "7" << "";
        // Seat 0 is found and not seat 2, for the reader as for the turn. The options are null
        // here and still have to come out as an object.
        QTest::newRow("the first of two equal ids") << make("a", "{}", "{}", "null", "false") << "a" << 0 << 0 << ""
                                                    << "";
        // "z" is not among the players and so has no seat, score or outcome, though Ann's are in
        // the record. The turn does not depend on the reader: "b" is at seat 1.
        QTest::newRow("watching someone else's game") << make("b", R"({"a":1})", R"({"a":"won"})", "{}", "true")
                                                      << "z" << -1 << 1 << "" << "";
        QTest::newRow("ended, nobody on turn") << make("", R"({"b":3})", R"({"a":"lost","b":"won"})", "{}", "true")
                                               << "b" << 1 << -1 << "3" << "won";
        // An id on turn that no player has gives no turn, just as the empty one in the row before
        // does.
        QTest::newRow("drawn") << make("x", "null", R"({"a":"drawn"})", "{}", "true") << "a" << 0 << -1 << ""
                               << "drawn";
    }
    void positions_from_game_records() {
        QFETCH(QString, record);
        QFETCH(QString, me);
        QFETCH(int, seat);
        QFETCH(int, turn);
        QFETCH(QString, score);
        QFETCH(QString, outcome);
        const auto game = game_state(record.toUtf8().constData());
        const auto p = position(game, me.toStdString());
        QCOMPARE(p.me, seat < 0 ? std::nullopt : std::optional<Seat>(seat));
        QCOMPARE(p.turn, turn < 0 ? std::nullopt : std::optional<Seat>(turn));
        // An empty text stands for no score, because a number could not: 0 and negative scores
        // such as the -2 above are real ones.
        QCOMPARE(p.score, score.isEmpty() ? std::nullopt : std::optional<std::int64_t>(score.toLongLong()));
        const std::optional<Outcome> wanted = outcome.isEmpty()  ? std::nullopt
                                              : outcome == "won" ? std::optional(Outcome::Won)
                                              : outcome == "lost" ? std::optional(Outcome::Lost)
                                                                  : std::optional(Outcome::Drawn);
        QCOMPARE(p.outcome, wanted);
        QCOMPARE(p.game_id, std::string("g1"));
        QCOMPARE(p.names, (std::vector<std::string>{"Ann", "Bob", "Ann again"}));
        QCOMPARE(p.state, j(R"({"b":1})"));
        QCOMPARE(p.moves, (std::vector<Json>{j(R"({"m":1})"), Json(2)}));
        QVERIFY(p.options.is_object());
        // The record says true in every row, also where the reader is not on turn, so the value is
        // taken from the record and not worked out from the seats.
        QVERIFY(p.your_turn);
    }

    void options_keep_the_order_received() {
        const auto game = game_state(R"({"game_id":"g","game_type":"go","state":null,"options":{"z":1,"a":2}})");
        // Compared as text, because the order is the point: with sorted members "a" would come
        // first.
        QCOMPARE(QString::fromStdString(position(game, "a").options.dump()), QString(R"({"z":1,"a":2})"));
    }

    void pasts_from_replay_steps() {
        const std::vector<types::PlayerRef> players{player("a", "Ann"), player("b", "Bob")};
        types::ReplayStep step;
        step.player_id = "b";
        step.state = j(R"({"after":1})");
        // Only the second part of the move, {"at":3}, ends up in the past; the name "place" does
        // not.
        step.move = types::ReplayMove{"place", j(R"({"at":3})")};
        auto p = past(step, players, "a", true);
        QCOMPARE(p.me, std::optional<Seat>(0));
        QCOMPARE(p.seat, std::optional<Seat>(1));
        QCOMPARE(p.names, (std::vector<std::string>{"Ann", "Bob"}));
        QCOMPARE(p.state, j(R"({"after":1})"));
        QCOMPARE(p.moved, j(R"({"at":3})"));
        QVERIFY(p.forward);

        // A step without a move gives a null and not an error, and ids that no player has leave
        // the seats empty.
        step.move.reset();
        step.player_id = "z";
        p = past(step, players, "q", false);
        QVERIFY(p.moved.is_null());
        QVERIFY(!p.seat);
        QVERIFY(!p.me);
        QVERIFY(!p.forward);
    }

    void the_marked_seat_data() {
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("seats");
        QTest::addColumn<int>("chosen");
        QTest::newRow("partner, no pick") << true << false << 0 << 4 << 2;
        QTest::newRow("partner, pick 3") << true << true << 3 << 4 << 3;
        // Across the table, seat 0 cannot be picked, so the choice falls back to the default, seat
        // 2 of four. A pick of 5 falls back in the same way.
        QTest::newRow("partner, pick 0 is never taken") << true << true << 0 << 4 << 2;
        QTest::newRow("partner, pick out of range") << true << true << 5 << 4 << 2;
        QTest::newRow("partner of two seats") << true << false << 0 << 2 << 1;
        QTest::newRow("holder, no pick") << false << false << 0 << 3 << 0;
        QTest::newRow("holder, pick 1") << false << true << 1 << 3 << 1;
        QTest::newRow("holder, pick 2") << false << true << 2 << 3 << 2;
        QTest::newRow("a pick without the flag") << false << false << 2 << 3 << 0;
        // The answer is 0 even though no seat 0 exists, so it is not an index to use on an empty
        // list.
        QTest::newRow("no seats") << true << true << 1 << 0 << 0;
    }
    void the_marked_seat() {
        QFETCH(bool, across);
        QFETCH(bool, picked);
        QFETCH(int, pick);
        QFETCH(int, seats);
        QFETCH(int, chosen);
        // The mark says four seats in every row, while the rows pass other numbers as well. The
        // answer goes by the number passed: two seats give seat 1.
        const Marked mark{"sueca.start.partner", 4, std::nullopt, across};
        QCOMPARE(mark.chosen(picked, std::size_t(pick), std::size_t(seats)), std::size_t(chosen));
    }

    void seating_the_marked_player_data() {
        QTest::addColumn<bool>("across");
        QTest::addColumn<QString>("seats");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("seated");
        QTest::newRow("first") << false << "ABCD" << 2 << "CABD";
        QTest::newRow("third") << true << "ABCD" << 2 << "ABCD";
        // The chosen player is taken out and put back in third place while the others keep their
        // order: without B there is A, C, D, and B goes in before D. With only one other player,
        // as in the row of two, the last place is as near as it gets.
        QTest::newRow("third, B chosen") << true << "ABCD" << 1 << "ACBD";
        QTest::newRow("third of three, the third chosen") << true << "ABC" << 2 << "ABC";
        QTest::newRow("third with one other") << true << "AB" << 0 << "BA";
        // Index 3 of three seats names nobody, so the list comes back as it was.
        QTest::newRow("out of range") << false << "ABC" << 3 << "ABC";
    }
    void seating_the_marked_player() {
        QFETCH(bool, across);
        QFETCH(QString, seats);
        QFETCH(int, chosen);
        QFETCH(QString, seated);
        std::vector<types::Seat> list;
        for (QChar c : seats) list.push_back(types::Seat{types::Seat::Player{QString(c).toStdString()}});
        const Marked mark{"sueca.start.holder", 3, "sueca.start.dead_hand", across};
        QString out;
        for (const auto& seat : mark.seated(list, std::size_t(chosen)))
            out += QString::fromStdString(std::get<types::Seat::Player>(seat.kind).id);
        QCOMPARE(out, seated);
    }

    void a_game_finds_its_mark_by_the_number_of_seats() {
        // Marks as a game of three and four seats declares them.
        static constexpr Marked MARKS[] = {{"sueca.start.holder", 3, "sueca.start.dead_hand", false},
                                           {"sueca.start.partner", 4, std::nullopt, true}};
        Protocol game{.name = "sueca", .version = "1.2.2"};
        QCOMPARE(game.marked(4), nullptr);  // no marks at all
        game.marks = MARKS;
        // Compared by address: marked() points into the array the game was given, so that array
        // has to outlive the result.
        QCOMPARE(game.marked(3), &MARKS[0]);
        QCOMPARE(game.marked(4), &MARKS[1]);
        for (std::size_t seats : {0u, 2u, 5u}) QCOMPARE(game.marked(seats), nullptr);
    }

    void asks_of_three_kinds() {
        QVERIFY(Ask::resign().resigns());
        QVERIFY(Ask::resign_saying("Give up the round?").resigns());
        const auto confirm = Ask::confirm("End the game at 12 to 7?", "End it", "Play on");
        QVERIFY(!confirm.resigns());
        QCOMPARE(std::get<Ask::Confirm>(confirm.kind).no, QString("Play on"));
    }

    void the_moves_log_keeps_the_last_eight_turns() {
        std::vector<Turn> turns;
        for (int i = 1; i <= 11; ++i) turns.push_back({Seat(i % 2), QString::number(i), {}});
        // Of eleven turns the first three are dropped, which leaves 4 to 11 in their old order.
        // Fewer than eight are all kept.
        const auto kept = kept_turns(turns);
        QCOMPARE(kept.size(), std::size_t{8});
        QCOMPARE(kept.front().summary, QString("4"));
        QCOMPARE(kept.back().summary, QString("11"));
        turns.resize(3);
        QCOMPARE(kept_turns(turns).size(), std::size_t{3});
    }

    void a_refusal_from_the_server() {
        // The two records order their texts differently: the server's has the code first, the one
        // checked against has the sentence first.
        const types::Refusal answer{"tile_rummy.bad_run", "Not a run.", j(R"({"set":2})")};
        QCOMPARE(refusal(answer), (Refusal{"Not a run.", "tile_rummy.bad_run", j(R"({"set":2})")}));
    }
};

// Runs the cases under a QCoreApplication, which gives them the event loop they wait on without
// needing a display.
QTEST_GUILESS_MAIN(TableHandleTest)
#include "tst_table_handle.moc"
