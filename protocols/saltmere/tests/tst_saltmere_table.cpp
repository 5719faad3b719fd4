// The table as the game screen drives it: positions and replay steps, the one move
// that may leave per position, the offers for a selection, headlines, standings,
// tags, seat details, the covered-table label and the real handle around the table.

#include <QtTest>

#include <cmath>

#include "fixture.h"
#include "morvane-api/log/log.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/text/text.h"
#include "protocols/saltmere/src/lib/protocol.h"

using namespace saltmere;
using namespace saltmere::view;
using fixture::j;
using morvane_kit::protocol::Played;
using morvane_kit::protocol::Position;

namespace {

// Turns the recorded signals into JSON texts in the order they were emitted. The comparison is by
// text, so the order of members counts: a move written as type, then card does not equal the same
// move written as card, then type.
QStringList sent(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy) out << QString::fromStdString(args.at(0).value<Played>().value.dump());
    return out;
}

// Writes each offer as name:weight:label, for instance "build:0:Build (2 coins)", joined in the
// order of the list. One string comparison thus checks names, weights, labels and order together.
// The name is passed with its size, so it need not end in a null byte.
QString offered(const std::vector<morvane_kit::protocol::Action>& actions) {
    QStringList out;
    for (const auto& a : actions)
        out << QString("%1:%2:%3").arg(QString::fromUtf8(a.name.data(), qsizetype(a.name.size())))
                   .arg(int(a.weight)).arg(a.label);
    return out.join(" | ");
}

// A tag whose tone is not plain puts a "!" entry before its text. None of the expected strings in
// this file holds one, so those comparisons also check that the tones are plain.
QString tagged(const std::vector<morvane_kit::protocol::Tag>& tags) {
    QStringList out;
    for (const auto& t : tags) {
        if (t.tone != morvane_kit::protocol::Tone::Plain) out << "!";
        out << t.text;
    }
    return out.join(" | ");
}

// The patch follows the JSON merge patch rules: null removes a member, objects are merged and
// arrays are replaced whole. So {"prices": {"discard": 0}} leaves the card and landmark prices
// alone, while {"cities": []} empties the towns. A null pointer leaves the fixture as it is.
Position at(const QString& name, std::string_view me = "p-ann", const char* patch = nullptr) {
    Position position = fixture::position(name, me);
    if (patch) position.state.merge_patch(j(patch));
    return position;
}

// A click on a card by its name or on a thing of the board by its key, or a staged
// selection.
void select(SaltmereTable& table, const QString& how) {
    // Both prefixes are six characters long, hence mid(6) in either branch. Text without a prefix
    // goes to stage() and an empty text selects nothing, so a data row can leave its selection
    // blank.
    if (how.startsWith("click:")) table.click(Pick::card(how.mid(6).toStdString()));
    else if (how.startsWith("press:")) table.press(how.mid(6));
    else if (!how.isEmpty()) table.stage(how.toStdString());
}

// Rebuilds a value with the members of every object reversed, at each depth, while arrays keep
// their order because there it is part of the meaning. The result differs from the input only
// because Json keeps members in insertion order.
Json reordered(const Json& value) {
    if (value.is_object()) {
        Json out = Json::object();
        std::vector<std::string> keys;
        for (auto it = value.begin(); it != value.end(); ++it) keys.push_back(it.key());
        for (auto k = keys.rbegin(); k != keys.rend(); ++k) out[*k] = reordered(value.at(*k));
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& v : value) out.push_back(reordered(v));
        return out;
    }
    return value;
}

}  // namespace

// The tests build a fresh fixture::Table, show it a position, select something and then read back
// what the screen would: offers, headline, tags or the moves that left. Since no table is shared,
// the text language and the log sink are the state that can carry over from one test to the next.
class TestTable : public QObject {
    Q_OBJECT
private slots:
    // The language is global and some rows switch it to French or Swedish. Putting English back
    // after each row keeps the labels expected by the others valid, even if a check ended the row
    // early.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void a_table_before_any_position() {
        fixture::Table t;
        // With no fit() call the table already asks for a width, 1088, so a caller gets a usable
        // number before the first layout.
        QCOMPARE(t->wide(), std::optional<float>(1088));
        QCOMPARE(t->caption(), QString());
        QVERIFY(t->settled());
        QVERIFY(t->table_look());
        QVERIFY(t->tags().empty());
        QVERIFY(!t->player_detail(0) && !t->player_detail(1));
        QCOMPARE(t->headline(), QString());
        QVERIFY(!t->standings());
        QVERIFY(t->actions().empty());
        // Resigning is the move that gets a question first. The name is compared exactly, so
        // "Resign" with a capital does not count, and an empty name gives false as well.
        QVERIFY(t->ask("resign"));
        QVERIFY(!t->ask("build") && !t->ask("Resign") && !t->ask(""));
        QCOMPARE(QString::fromStdString(t->name(0)), QString("Someone"));
        t->render();
        QVERIFY(t->board().things.empty());
    }

    void the_room_it_asks_for_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("wide");
        // The width passes through up to a maximum of 1240, so 500 stays 500 and 2000 becomes
        // 1240. Not-a-number also has to give 1240; it needs its own row because comparisons with
        // it are false, and a plain limit check can let it through.
        QTest::newRow("narrow") << 500.0f << 500.0f;
        QTest::newRow("wider than the most") << 2000.0f << 1240.0f;
        QTest::newRow("no number") << std::nanf("") << 1240.0f;
    }
    void the_room_it_asks_for() {
        QFETCH(float, width);
        QFETCH(float, wide);
        fixture::Table t;
        t->fit(width, 300);
        QCOMPARE(t->wide(), std::optional<float>(wide));
    }

    void an_unreadable_state_keeps_the_view_but_takes_the_moves() {
        fixture::Table t;
        t.shown("play");
        // A failed show() has two effects to keep apart. position() already returns the new,
        // unreadable state, while the tags and the board still come from the last state that could
        // be read. Of the offers just resign is left, so no move can be chosen from the old view.
        const auto shown = t->show(fixture::position("unreadable"));
        QVERIFY(!shown);
        QCOMPARE(shown.error(), QString("missing field `phase`"));
        QCOMPARE(offered(t->actions()), QString("resign:2:Resign"));
        QCOMPARE(t->position()->state, fixture::position("unreadable").state);
        QCOMPARE(tagged(t->tags()), QString("Era 2 of 3 | Landmarks 3/7 | bob built Brig"));
        t->render();
        QVERIFY(t->board().find("slot", 3));
    }

    void the_selection_lasts_while_the_state_stays() {
        fixture::Table t;
        t.shown("play");
        t->stage("sawmill+tide_clock");
        // The same state with its members in another order and another list of moves.
        Position same = at("play");
        same.state = reordered(same.state);
        // Dropping a move as well shows that the selection hangs on the state alone: neither the
        // order of its members nor a changed list of moves may clear it.
        same.moves.pop_back();
        QVERIFY(t->show(std::move(same)));
        QCOMPARE(t->pick(), std::optional(Pick::card("sawmill")));
        QCOMPARE(t->chosen_landmark(), std::optional<std::string>("tide_clock"));
        // A real change of one member is enough to drop both the picked card and the chosen
        // landmark.
        QVERIFY(t->show(at("play", "p-ann", R"({"track": 2})")));
        QVERIFY(!t->pick() && !t->chosen_landmark());
        // An integer and the same number written as a fraction are different states;
        // a state that does not read clears the selection all the same.
        t->stage("sawmill");
        QVERIFY(t->pick());
        QVERIFY(!t->show(at("play", "p-ann", R"({"track": 2.0})")));
        QVERIFY(!t->pick());
    }

    void offers_for_the_selection_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("expected");
        const QString resign = "resign:2:Resign";
        // Resign has weight 2 and stands last in every row, also when nothing is picked, so the
        // rows differ in what comes before it.
        QTest::newRow("nothing picked") << "play" << "" << "en" << "" << resign;
        QTest::newRow("a free card") << "play" << "" << "en" << "sawmill"
                                     << "build:0:Build (2 coins) | discard:1:Discard (+1 coin) | " + resign;
        QTest::newRow("a card to discard only") << "play" << "" << "en" << "harbour_court"
                                                << "discard:1:Discard (+1 coin) | " + resign;
        // Choosing a landmark that this card can build replaces the build and discard offers with
        // the single landmark offer. The next row chooses a landmark without such a move and falls
        // back to the card's ordinary offers.
        QTest::newRow("the chosen landmark") << "play" << "" << "en" << "sawmill+tide_clock"
                                             << "landmark:0:Build Tide Clock (3 coins) | " + resign;
        QTest::newRow("a landmark no move builds") << "play" << "" << "en" << "sawmill+chain_gate"
                                                   << "build:0:Build (2 coins) | discard:1:Discard (+1 coin) | " + resign;
        QTest::newRow("a covered card") << "play" << "" << "en" << "click:ropewalk" << resign;
        // The nulls remove the price tables but the moves stay. The offer depends on the moves and
        // the price only fills the label, so a missing price leaves empty brackets and does not
        // hide the button.
        QTest::newRow("no price entries") << "play" << R"({"prices": {"cards": null, "landmarks": null, "discard": 0}})"
                                          << "en" << "sawmill"
                                          << "build:0:Build () | discard:1:Discard (+0 coins) | " + resign;
        QTest::newRow("no landmark price") << "play" << R"({"prices": {"landmarks": null}})" << "en"
                                           << "sawmill+tide_clock" << "landmark:0:Build Tide Clock () | " + resign;
        // Zero takes the singular in French, "+0 pièce", but the plural in English, "+0 coins", so
        // the word has to follow the language's own plural rule.
        QTest::newRow("french zero coins") << "play" << R"({"prices": {"discard": 0}})" << "fr" << "harbour_court"
                                           << "discard:1:Défausser (+0 pièce) | resign:2:Abandonner";
        // A chained card is free whatever its price entry says: the 4 coins given here must not
        // show up in the label.
        QTest::newRow("chained price") << "play" << R"({"prices": {"cards": {"sawmill": {"chained": true, "coins": 4}}}})"
                                       << "en" << "sawmill"
                                       << "build:0:Build (no cost through a chain) | discard:1:Discard (+1 coin) | " + resign;
        QTest::newRow("draft, nothing picked") << "start" << "" << "en" << "" << resign;
        QTest::newRow("draft, a landmark picked") << "start" << "" << "en" << "fire_raft"
                                                  << "option_0:0:Fire Raft | " + resign;
        // A lone option is offered without a selection, and picking something unrelated does not
        // take it away. With two revives to choose from, in the rows below, nothing is offered
        // until one of them is picked.
        QTest::newRow("a single destroy") << "destroy" << "" << "en" << "" << "option_0:0:Destroy Brig | " + resign;
        QTest::newRow("a single destroy, other pick") << "destroy" << "" << "en" << "click:sawmill"
                                                      << "option_0:0:Destroy Brig | " + resign;
        QTest::newRow("breakthroughs, nothing picked") << "breakthrough" << "" << "en" << "" << resign;
        QTest::newRow("a breakthrough picked") << "breakthrough" << "" << "en" << "tide_mills"
                                               << "option_0:0:Tide Mills | " + resign;
        // Pressing a held breakthrough that no move takes must add no offer, unlike tide_mills in
        // the row above.
        QTest::newRow("a breakthrough without its move") << "breakthrough" << "" << "en" << "press:held-0" << resign;
        QTest::newRow("two revives, neither picked") << "revive" << "" << "en" << "click:sawmill" << resign;
        QTest::newRow("two revives, the second picked") << "revive" << "" << "en" << "lamp_works"
                                                        << "option_0:0:Build Lamp Works | " + resign;
    }
    void offers_for_the_selection() {
        QFETCH(QString, fixture);
        QFETCH(QString, patch);
        QFETCH(QString, language);
        QFETCH(QString, selection);
        QFETCH(QString, expected);
        fixture::Table t;
        morvane_kit::text::set_language(language.toStdString());
        // at() takes a plain pointer, so the bytes need a variable that lives through the call. An
        // empty patch is passed as null, because an empty text is not JSON and could not be
        // parsed.
        const QByteArray p = patch.toUtf8();
        t.shown(at(fixture, "p-ann", patch.isEmpty() ? nullptr : p.constData()));
        select(*t, selection);
        QCOMPARE(offered(t->actions()), expected);
    }

    void an_offer_plays_once() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("play");
        t->act("discard");  // nothing picked: no such offer
        t->stage("sawmill");
        // The option names belong to choices such as drafts and revives; with a card staged in the
        // play phase the name matches no offer, so nothing is sent.
        t->act("option_0");
        QVERIFY(spy.isEmpty());
        t->act("discard");
        // The first discard empties the legal moves and the pick, so the second discard and the
        // build find no offer. This is what keeps a double click from sending two moves for one
        // position.
        t->act("discard");
        t->act("build");
        QCOMPARE(sent(spy), QStringList{R"({"type":"discard","card":"sawmill"})"});
        QVERIFY(!spy.first().at(0).value<Played>().automatic);
        QVERIFY(t->legal().empty());
        QVERIFY(!t->pick());
        QVERIFY(t->actions().empty());
        // The next position brings moves again.
        t.shown("play");
        t->act("resign");
        QCOMPARE(sent(spy).last(), QString(R"({"type":"resign"})"));
    }

    void playing_the_landmark_keeps_it_chosen() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("play");
        t->stage("sawmill+tide_clock");
        t->act("landmark");
        QCOMPARE(sent(spy), QStringList{R"({"type":"landmark","card":"sawmill","landmark":"tide_clock"})"});
        QVERIFY(!t->pick());
        // Playing clears the pick but not the chosen landmark, so chosen_landmark() can hold a
        // value while pick() is empty. Code that reads the two must not assume that they come and
        // go together.
        QCOMPARE(t->chosen_landmark(), std::optional<std::string>("tide_clock"));
    }

    void an_id_beyond_the_options_plays_nothing() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("start");
        t->stage("tide_clock");
        // With one landmark picked the draft has one option, so option_0 is the only valid number.
        // Higher numbers must be ignored and must not use up the position: the option_0 that
        // follows still has to go out.
        t->act("option_3");
        t->act("option_1");
        QVERIFY(spy.isEmpty());
        t->act("option_0");
        QCOMPARE(sent(spy), QStringList{R"({"type":"draft","landmark":"tide_clock"})"});
    }

    void options_beyond_eight_get_no_button_and_a_warning() {
        QStringList warned;
        // The sink is global and writes into the local list by reference. It is removed again
        // before the first check, because a failing check returns at once and would leave the sink
        // pointing at a list that no longer exists.
        morvane_api::log::set_sink([&](const morvane_api::log::Record& r) {
            if (r.level == morvane_api::log::Level::warn) warned << QString::fromStdString(morvane_api::log::format(r));
        });
        fixture::Table t;
        Position many = at("revive");
        many.moves.clear();
        // Nine equal moves are one more than there are button names, option_0 to option_7. The
        // warning gives the full count, 9, and comes once for the position.
        for (int i = 0; i < 9; ++i) many.moves.push_back(j(R"({"type": "revive", "card": "watch_post"})"));
        t.shown(std::move(many));
        morvane_api::log::set_sink({});
        QCOMPARE(warned.size(), 1);
        QVERIFY2(warned[0].contains("count=9"), qPrintable(warned[0]));
        t->stage("watch_post");
        const auto actions = t->actions();
        QCOMPARE(actions.size(), std::size_t(8));
        QCOMPARE(actions.back().name, std::string_view("option_7"));
    }

    void a_choice_from_the_list_takes_the_same_road() {
        fixture::Table t;
        QSignalSpy spy(t.table.get(), &morvane_kit::protocol::Table::played);
        t.shown("play");
        // A choice from the list is checked against the legal moves too: building the covered
        // ropewalk is not among them, so nothing is sent.
        t->play_choice({"", std::nullopt, j(R"({"type": "build", "card": "ropewalk"})")});
        QVERIFY(spy.isEmpty());
        // The choice names card before type, yet it is recognised and leaves with type first.
        // Members are thus matched regardless of order. The resign after it is dropped, because
        // the build has already used the position's one move.
        t->play_choice({"", std::nullopt, j(R"({"card": "sawmill", "type": "build"})")});
        t->play_choice({"", std::nullopt, j(R"({"type": "resign"})")});
        QCOMPARE(sent(spy), QStringList{R"({"type":"build","card":"sawmill"})"});
    }

    void staging_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a card to discard") << "play" << "sawmill" << "card sawmill" << "";
        QTest::newRow("a card and its landmark") << "play" << "sawmill+tide_clock" << "card sawmill" << "tide_clock";
        // No move builds Tide Clock with this card, so the landmark part is dropped while the card
        // stays picked. One bad half does not spoil the whole text.
        QTest::newRow("a landmark no move builds") << "play" << "harbour_court+tide_clock" << "card harbour_court" << "";
        QTest::newRow("a draft landmark") << "start" << "tide_clock" << "landmark tide_clock" << "";
        QTest::newRow("a card to destroy") << "destroy" << "brig" << "card brig" << "";
        // The same word picks a card in the destroy fixture above. What a text selects depends on
        // the position shown, and here it selects nothing.
        QTest::newRow("nothing matches") << "play" << "brig" << "" << "";
        QTest::newRow("empty") << "play" << "" << "" << "";
        // The part before the plus sign is empty, and a landmark is not chosen without a card to
        // build it with.
        QTest::newRow("only a landmark") << "play" << "+tide_clock" << "" << "";
    }
    void staging() {
        QFETCH(QString, fixture);
        QFETCH(QString, text);
        QFETCH(QString, pick);
        QFETCH(QString, chosen);
        fixture::Table t;
        t.shown(fixture);
        t->stage("ropewalk");  // whatever was staged before goes
        t->stage(text.toStdString());
        QString got;
        if (const auto& p = t->pick()) {
            // The array is indexed with the number of the pick's kind, so its order must follow
            // the enum. A further kind needs an entry here, or the lookup reads past the end.
            static const char* const KINDS[] = {"card", "landmark", "breakthrough"};
            got = QString("%1 %2").arg(KINDS[int(p->kind)], QString::fromStdString(p->id));
        }
        QCOMPARE(got, pick);
        QCOMPARE(QString::fromStdString(t->chosen_landmark().value_or("")), chosen);
    }

    void headlines_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("expected");
        QTest::newRow("draft, mine") << "start" << "p-ann" << "" << "" << "Take a landmark";
        QTest::newRow("draft, theirs") << "start" << "p-bob" << "" << "" << "ann is taking a landmark";
        QTest::newRow("play, nothing picked") << "play" << "p-ann" << "" << "" << "Take a free card";
        QTest::newRow("play, a free card") << "play" << "p-ann" << "" << "sawmill" << "What will you do with this card?";
        // A covered card cannot be taken, so clicking it leaves the headline at the first step,
        // unlike the free card in the row above.
        QTest::newRow("play, a covered card") << "play" << "p-ann" << "" << "click:ropewalk" << "Take a free card";
        QTest::newRow("play, theirs") << "waiting" << "p-ann" << "" << "" << "Waiting for bob";
        QTest::newRow("play, watching") << "play" << "p-cat" << "" << "" << "Waiting for ann";
        QTest::newRow("destroy, mine") << "destroy" << "p-ann" << "" << "" << "Destroy a card of bob";
        QTest::newRow("destroy, theirs") << "destroy" << "p-bob" << "" << "" << "ann is choosing";
        QTest::newRow("revive") << "revive" << "p-ann" << "" << "" << "Build a card from the discard pile";
        // With the pending choice removed the headline falls back to the discard pile wording,
        // while a pending kind of "breakthrough" on the same fixture changes it, as a later row
        // shows.
        QTest::newRow("no pending choice") << "revive" << "p-ann" << R"({"pending": null})" << ""
                                           << "Build a card from the discard pile";
        QTest::newRow("breakthrough, mine") << "breakthrough" << "p-ann" << "" << "" << "Take a breakthrough";
        QTest::newRow("a breakthrough to take") << "revive" << "p-ann" << R"({"pending": {"kind": "breakthrough"}})" << ""
                                                << "Take a breakthrough";
        QTest::newRow("won on points, mine") << "finished" << "p-ann" << "" << "" << "You won on points, 61 to 58";
        QTest::newRow("won on points, theirs") << "finished" << "p-bob" << "" << "" << "ann won on points, 61 to 58";
        QTest::newRow("won on points, watching") << "finished" << "p-cat" << "" << "" << "ann won on points, 61 to 58";
        // Points are looked up in the towns; with none there, both sides count as 0 and the
        // headline is still complete.
        QTest::newRow("winner without a town") << "finished" << "p-ann" << R"({"cities": []})" << ""
                                               << "You won on points, 0 to 0";
        QTest::newRow("fleet, mine") << "finished" << "p-ann" << R"({"way": "fleet"})" << "" << "You won with your fleet";
        QTest::newRow("fleet, theirs") << "finished" << "p-bob" << R"({"way": "fleet"})" << "" << "ann won with the fleet";
        QTest::newRow("discovery, mine") << "finished" << "p-ann" << R"({"way": "discovery"})" << ""
                                         << "You won with your discoveries";
        QTest::newRow("discovery, theirs") << "finished" << "p-bob" << R"({"way": "discovery"})" << ""
                                           << "ann won with discoveries";
        // The way of winning is matched exactly: "Points" with a capital, like an empty text, is
        // not known and gives the short headline without a reason.
        QTest::newRow("no way, mine") << "finished" << "p-ann" << R"({"way": "Points"})" << "" << "You won";
        QTest::newRow("no way, theirs") << "finished" << "p-bob" << R"({"way": ""})" << "" << "ann won";
        // The winner's points come first, not the higher ones. Seat 0 has 61 and seat 1 has 58, so
        // naming seat 1 the winner turns "61 to 58" into "58 to 61".
        QTest::newRow("second seat won") << "finished" << "p-ann" << R"({"winner_seats": [1]})" << ""
                                         << "bob won on points, 58 to 61";
        QTest::newRow("shared") << "finished" << "p-ann" << R"({"winner_seats": [0, 1]})" << "" << "Equal points, both win";
        QTest::newRow("no winner") << "finished" << "p-ann" << R"({"winner_seats": []})" << "" << "Equal points, both win";
        // The patch leaves the fixture's winner and way in place, so this row also shows that a
        // resignation goes before both.
        QTest::newRow("resigned") << "finished" << "p-ann" << R"({"resigned_seat": 1})" << "" << "bob resigned";
        QTest::newRow("resigned seat without a name") << "finished" << "p-ann" << R"({"resigned_seat": 4})" << ""
                                                      << "Someone resigned";
    }
    void headlines() {
        QFETCH(QString, fixture);
        QFETCH(QString, me);
        QFETCH(QString, patch);
        QFETCH(QString, selection);
        QFETCH(QString, expected);
        fixture::Table t;
        const QByteArray p = patch.toUtf8();
        t.shown(at(fixture, me.toStdString(), patch.isEmpty() ? nullptr : p.constData()));
        select(*t, selection);
        QCOMPARE(t->headline(), expected);
    }

    void standings_by_source() {
        fixture::Table t;
        t.shown("play");
        const auto s = t->standings();
        QVERIFY(s);
        // The totals agree with the rows below: 4 + 3 + 0 + 1 + 2 + 1 = 11 for the first seat and
        // 6 + 0 + 2 + 0 - 1 + 0 = 7 for the second. The fleet row can be negative.
        QCOMPARE(s->totals, (std::vector<std::int64_t>{11, 7}));
        QStringList rows;
        for (const auto& r : s->rounds) rows << QString("%1 %2 %3").arg(r.label).arg(r.values.at(0)).arg(r.values.at(1));
        QCOMPARE(rows, (QStringList{"Cards 4 6", "Landmarks 3 0", "Breakthroughs 0 2", "Societies 1 0", "Fleet 2 -1",
                                    "Coins 1 0"}));
        QVERIFY(s->columns.empty());
        QVERIFY(!s->total_label);
        morvane_kit::text::set_language("sv");
        // The position was not shown again after the language changed, so the labels have to be
        // looked up on each call and not kept from the first one.
        QCOMPARE(t->standings()->rounds.at(0).label, QString("Kort"));
        // A view without towns has rows without numbers.
        t.shown(at("play", "p-ann", R"({"cities": []})"));
        QVERIFY(t->standings()->totals.empty());
        QVERIFY(t->standings()->rounds.at(5).values.empty());
    }

    void tags_and_seat_details() {
        fixture::Table t;
        t.shown("play");
        QCOMPARE(tagged(t->tags()), QString("Era 2 of 3 | Landmarks 3/7 | bob built Brig"));
        QCOMPARE(t->player_detail(0), std::optional<QString>("5 coins, 11 points"));
        // One coin takes the singular, where the seat above has "5 coins". A seat number beyond
        // the two players gives no detail at all.
        QCOMPARE(t->player_detail(1), std::optional<QString>("1 coin, 7 points"));
        QVERIFY(!t->player_detail(2));
        QCOMPARE(t->player_mark(1), std::optional(morvane_kit::seat::mark(1, 18)));
        // Seat 7 has no player, so the tag falls back to "Someone" instead of failing. The patch
        // merges into the last move and does not replace it, which is why it spells out each
        // member the tag needs.
        t.shown(at("play", "p-ann", R"({"last": {"seat": 7, "type": "landmark", "card": "brig", "landmark": "fire_raft"}})"));
        QCOMPARE(tagged(t->tags()), QString("Era 2 of 3 | Landmarks 3/7 | Someone built Fire Raft with Brig"));
        t.shown("start");
        QCOMPARE(tagged(t->tags()), QString("Landmark draft"));
        t.shown(at("start", "p-ann", R"({"last": {"seat": 1, "type": "draft", "landmark": "tide_clock"}})"));
        QCOMPARE(tagged(t->tags()), QString("Landmark draft | bob took Tide Clock"));
    }

    void replay_steps_and_their_captions() {
        fixture::Table t;
        t.shown("play");
        const auto steps = fixture::steps();
        // The captions belong to the first five steps in order; the step after them cannot be
        // read. The last caption is the general wording for a move that has none of its own.
        const QStringList captions = {"ann took Tide Clock", "bob took Fire Raft", "ann built Ropewalk",
                                      "bob built Fire Raft with Brig", "bob made a move"};
        for (int i = 0; i < captions.size(); ++i) {
            QVERIFY(t->replay(steps[i]));
            QCOMPARE(t->caption(), captions[i]);
        }
        // While a step shows: its tags without a last move, no offers, never "mine".
        QCOMPARE(tagged(t->tags()), QString("Era 1 of 3 | Landmarks 0/7"));
        // The viewer is ann and it is ann's turn, yet the headline speaks of her as of another
        // player. A replay step is something to watch, so staging a card there gives no offers
        // either.
        QCOMPARE(t->headline(), QString("Waiting for ann"));
        t->stage("sawmill");
        QVERIFY(t->actions().empty());
        QVERIFY(!t->builds_onto("tide_clock"));
        // A step that does not read leaves the step shown before.
        const auto bad = t->replay(steps[5]);
        QVERIFY(!bad);
        QCOMPARE(bad.error(), QString("missing field `phase`"));
        QCOMPARE(t->caption(), captions.last());
        auto nobody = steps[2];
        nobody.seat.reset();
        QVERIFY(t->replay(nobody));
        QCOMPARE(t->caption(), QString("Someone built Ropewalk"));
        // An empty step ends the replay and brings back the position shown before it, so the
        // headline is ann's own again without another show().
        QVERIFY(t->replay(std::nullopt));
        QCOMPARE(t->caption(), QString());
        QCOMPARE(t->headline(), QString("Take a free card"));
        // Leaving a replay that never started still clears the selection.
        t->stage("sawmill+tide_clock");
        QVERIFY(t->replay(std::nullopt));
        QVERIFY(!t->pick() && !t->chosen_landmark());
    }

    void the_covered_table_names_its_design_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("harbour") << "harbour" << "en" << "";
        QTest::newRow("chart") << "chart" << "en" << "Chart room";
        QTest::newRow("driftwood in swedish") << "driftwood" << "sv" << "Drivved";
        // Design names are matched exactly, so "Chart" is not the chart room and gets no label.
        // The comparison treats a missing label and an empty one alike.
        QTest::newRow("another case") << "Chart" << "en" << "";
    }
    void the_covered_table_names_its_design() {
        QFETCH(QString, design);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        fixture::Table t;
        t.set("board", design.toStdString());
        morvane_kit::text::set_language(language.toStdString());
        QCOMPARE(t->table_covered().value_or(QString()), expected);
    }

    void the_handle_on_the_test_clock() {
        fixture::Table t;
        // The table moves out of the fixture into the handle, so t-> must not be used from here
        // on. The fixture itself has to stay for the surroundings the table was made with; being
        // declared first, it is destroyed after the handle.
        auto owned = std::move(t.table);
        morvane_kit::protocol::TableHandle handle(std::move(owned));
        QVERIFY(handle.show(at("play")));
        QObject receiver;
        QList<Played> got;
        auto subscription = handle.on_played(&receiver, [&](const Played& p) { got << p; });
        QCOMPARE(handle.headline(), QString("Take a free card"));
        handle.stage("sawmill");
        QCOMPARE(handle.headline(), QString("What will you do with this card?"));
        QCOMPARE(offered(handle.actions()),
                 QString("build:0:Build (2 coins) | discard:1:Discard (+1 coin) | resign:2:Resign"));
        handle.act("build");
        handle.act("discard");
        // Letting pending events run before counting means that a second move would be noticed
        // even if it were delivered late.
        QCoreApplication::processEvents();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].value.dump(), std::string(R"({"type":"build","card":"sawmill"})"));
        QVERIFY(handle.actions().empty());
        QVERIFY(handle.settled());
        QVERIFY(handle.table_look());
        QCOMPARE(handle.wide(), std::optional<float>(1088));
    }

    void each_opened_table_stands_alone() {
        fixture::Table t;
        const auto first = PROTOCOL.open(t.desk.context);
        const auto second = PROTOCOL.open(t.desk.context);
        QVERIFY(first && second && first.get() != second.get());
        QVERIFY(first->show(at("play")));
        first->stage("sawmill");
        // The first table gets a position, a selection and a width, and the second must show none
        // of them: its headline stays empty and its width stays 1088. Both were opened from the
        // same context, so anything kept there or in a global would show up here.
        first->fit(500, 300);
        QCOMPARE(second->headline(), QString());
        QCOMPARE(second->wide(), std::optional<float>(1088));
        QVERIFY(second->actions().empty());
        QCOMPARE(PROTOCOL.name, std::string_view("saltmere"));
        // The version and the counts below are fixed values, so a change to the protocol's
        // description has to be made here as well.
        QCOMPARE(PROTOCOL.version, std::string_view("0.1.3"));
        QCOMPARE(PROTOCOL.seats, std::size_t(2));
        QVERIFY(PROTOCOL.replayable);
        QCOMPARE(PROTOCOL.settings.size(), std::size_t(1));
        QCOMPARE(PROTOCOL.explanations.size(), std::size_t(3));
    }
};

QTEST_MAIN(TestTable)
#include "tst_saltmere_table.moc"
