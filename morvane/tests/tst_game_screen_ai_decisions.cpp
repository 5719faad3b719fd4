// The operators' panel of a computer opponent's decision: a move as one line, the
// rounded scores, the marked choice, the reason and model lines, and the panel in the
// side column beside the replay step it explains.

#include "morvane/game_screen/ai_decisions.h"
#include "replay_fixture.h"

using namespace replay_fixture;
namespace ai = morvane::game_screen::ai_decisions;
using morvane_api::types::AIOpponentConsidered;
using morvane_api::types::AIOpponentDecision;

namespace {

// Builds a decision by a fixed character, model and token counts, so that each test varies only
// the shortlist, the chosen move and the reason. The wording checks below rely on Sorrel, m-large,
// 12000 and 305.
AIOpponentDecision decided(std::vector<AIOpponentConsidered> shortlist, Json chosen, std::string reason = "Centre") {
    AIOpponentDecision d;
    d.character = morvane_api::types::Character::Sorrel;
    d.shortlist = std::move(shortlist);
    d.chosen = std::move(chosen);
    d.reason = std::move(reason);
    d.model = "m-large";
    d.tokens_in = 12000;
    d.tokens_out = 305;
    return d;
}

// An absent score is different from a score of 0: it is shown as empty text, not as "0".
AIOpponentConsidered considered(const char* move, std::optional<double> score) {
    return {Json::parse(move), score};
}

}  // namespace

class GameScreenAiDecisions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // An object becomes its members joined by a dot, each as name and value, in the order
    // received. A textual "type" is the exception: it goes first and without its name. Anything
    // that is not an object is written as compact JSON.
    void a_move_as_text_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("text");
        QTest::newRow("a number") << "12" << "12";
        QTest::newRow("true") << "true" << "true";
        QTest::newRow("null") << "null" << "null";
        QTest::newRow("an array") << "[3, 4]" << "[3,4]";
        // Only strings that are members of an object lose their quotes; a move that is itself a
        // string stays JSON.
        QTest::newRow("a bare string keeps its quotes") << R"("e4")" << R"("e4")";
        QTest::newRow("type first") << R"({"type":"drop","column":3})" << "drop · column 3";
        QTest::newRow("type named last still first") << R"({"column":3,"type":"drop"})" << "drop · column 3";
        QTest::newRow("no type, strings lose quotes") << R"({"from":"e2","to":"e4"})" << "from e2 · to e4";
        QTest::newRow("the received order") << R"({"b":1,"a":2})" << "b 1 · a 2";
        // A type that is not a string is left out altogether, not shown as "type 5".
        QTest::newRow("a type that is no text") << R"({"type":5,"x":1})" << "x 1";
        // Arrays and objects inside a move are not taken apart further, so the quotes within them
        // stay.
        QTest::newRow("nested values as JSON") << R"({"type":"jump","path":[1,2],"piece":{"k":"q"}})"
                                               << R"(jump · path [1,2] · piece {"k":"q"})";
        QTest::newRow("an empty object") << "{}" << "";
        // An empty type adds nothing, not even a separator, but any other empty member keeps its
        // name and the space after it, hence the trailing space.
        QTest::newRow("an empty string member") << R"({"type":"","to":""})" << "to ";
    }
    void a_move_as_text() {
        QFETCH(QString, move);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ai::move_text(Json::parse(move.toStdString()))), text);
    }

    // Scores are rounded to at most two decimals and trailing zeros are dropped, so 2.0 reads "2"
    // and 0.5 reads "0.5".
    void scores_data() {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("text");
        // 0.125 has an exact binary form, so this is a true tie and tests the rounding rule
        // itself, not an error in the stored number.
        QTest::newRow("half up") << 0.125 << "0.13";
        QTest::newRow("half away from zero below") << -0.125 << "-0.13";
        QTest::newRow("whole") << 2.0 << "2";
        QTest::newRow("cut") << -0.333 << "-0.33";
        QTest::newRow("one decimal") << 0.5 << "0.5";
        QTest::newRow("two decimals") << -1.75 << "-1.75";
        // Rounding gives a negative zero here, and its sign must not be shown.
        QTest::newRow("a tiny negative is zero") << -0.001 << "0";
        // Large values get neither digit grouping nor an exponent.
        QTest::newRow("large") << 1234567.891 << "1234567.89";
    }
    void scores() {
        QFETCH(double, score);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ai::score_text(score)), text);
    }

    // A null decision is a normal input: the panel still has its title and the line saying there
    // is none, while the shortlist and model stay empty.
    void no_decision() {
        const auto p = ai::panel(nullptr);
        QCOMPARE(p.title, QString("AI decision"));
        QCOMPARE(p.admin, QString("Admin"));
        QVERIFY(!p.decided);
        QCOMPARE(p.none, QString("No AI decision at this Move."));
        QVERIFY(p.shortlist.empty());
        QVERIFY(p.model.isEmpty());
    }

    // Rows marked by deep equality with the chosen move; the others show their place.
    void the_shortlist_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("scores");
        QTest::newRow("the second") << R"({"type":"drop","column":4})" << QStringList{"1", "✓", "3"}
                                    << QStringList{"0.5", "2", ""};
        QTest::newRow("member order does not matter") << R"({"column":4,"type":"drop"})"
                                                      << QStringList{"1", "✓", "3"} << QStringList{"0.5", "2", ""};
        // An unmarked row shows its place counted from 1, and a marked row still uses up its
        // place, so the row after a mark in second place is "3".
        QTest::newRow("none matches") << R"({"type":"drop","column":6})" << QStringList{"1", "2", "3"}
                                      << QStringList{"0.5", "2", ""};
        // Every row equal to the chosen move is marked, not just the first one found.
        QTest::newRow("two match") << R"({"type":"drop","column":3})" << QStringList{"✓", "2", "✓"}
                                   << QStringList{"0.5", "2", ""};
        QTest::newRow("3 is not 3.0") << "3.0" << QStringList{"1", "2", "3"} << QStringList{"0.5", "2", ""};
    }
    void the_shortlist() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, scores);
        // The first and third rows hold the same move, which lets one chosen value match twice.
        // The third has no score, to cover the empty score text.
        const auto d = decided({considered(R"({"type":"drop","column":3})", 0.5),
                                considered(R"({"type":"drop","column":4})", 2.0),
                                considered(R"({"type":"drop","column":3})", std::nullopt)},
                               Json::parse(chosen.toStdString()));
        const auto p = ai::panel(&d);
        QVERIFY(p.decided);
        QCOMPARE(p.chose, QString("Sorrel chose from this shortlist, with the Computer's scores:"));
        QCOMPARE(int(p.shortlist.size()), marks.size());
        for (int i = 0; i < marks.size(); ++i) {
            QCOMPARE(p.shortlist[i].mark, marks[i]);
            // The flag and the mark must agree row by row, as both tell the same thing.
            QCOMPARE(p.shortlist[i].chosen, marks[i] == "✓");
            QCOMPARE(p.shortlist[i].score, scores[i]);
        }
        QCOMPARE(p.shortlist[1].move, QString("drop · column 4"));
    }

    void the_reason_and_model_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("given");
        QTest::newRow("a reason") << "Blocks the line" << "Blocks the line" << true;
        QTest::newRow("none") << "" << "No reason given." << false;
        // Only an empty reason is replaced by the fallback sentence; the text is not trimmed
        // before it is judged.
        QTest::newRow("spaces are a reason") << "   " << "   " << true;
        QTest::newRow("markup stays text") << "<b>bold</b>" << "<b>bold</b>" << true;
    }
    void the_reason_and_model() {
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        QFETCH(bool, given);
        const auto d = decided({}, Json(1), reason.toStdString());
        const auto p = ai::panel(&d);
        // An empty shortlist still has its heading, the reason and the model.
        QVERIFY(p.shortlist.empty());
        QVERIFY(!p.chose.isEmpty());
        QCOMPARE(p.reason_label, QString("Reason"));
        QCOMPARE(p.reason, shown);
        QCOMPARE(p.reason_given, given);
        QCOMPARE(p.model, QString("m-large · 12000 in, 305 out"));
        // The map handed to QML must carry the same text as the struct, the fallback sentence
        // included.
        QCOMPARE(ai::to_map(p).value("reason").toString(), shown);
    }

    // The panel takes the side column while the shown step has a decision.
    void beside_the_step_it_explains() {
        // Walks a three-move replay whose only decision belongs to one step, so the panel has to
        // be absent, then present, then absent again.
        Fixture fx;
        // Answered before the screen is made, so the decisions are there whenever the screen asks
        // for them.
        fx.server.answer("GET", DECISIONS, ok(Json::array({decision(2)})));
        auto screen = settled(fx);
        screen->set_admin(true);
        screen->window_sized(1400, 900);
        fx.server.answer("GET", REPLAY, ok(replay_of({"p-ann", "p-cid", "p-ann"}, false, players_with_computer(true))));
        screen->start_replay(true);
        QTRY_VERIFY(screen->replaying());
        turn();
        // Having a decision somewhere in the game is not enough: the first step shown has none, so
        // no panel appears.
        QVERIFY(screen->decision_map().isNull());
        QVERIFY(!screen->sizes().decision_shown);
        screen->replay_press("replay-forward");
        turn();
        QVERIFY(screen->sizes().decision_shown);
        // The side column is wanted because of the decision; once the replay leaves that step, the
        // last check finds it no longer wanted.
        QVERIFY(screen->sizes().side_wanted);
        const auto panel = screen->decision_map().toMap();
        QCOMPARE(panel.value("chose").toString(), QString("Bramble chose from this shortlist, with the Computer's scores:"));
        QCOMPARE(panel.value("model").toString(), QString("m-1 · 12000 in, 40 out"));
        QCOMPARE(panel.value("shortlist").toList().size(), 1);
        screen->replay_press("replay-forward");
        turn();
        QVERIFY(screen->decision_map().isNull());
        QVERIFY(!screen->sizes().side_wanted);
    }

    // The match is on the exact sequence number: 7 finds the second entry, while 5, lying between
    // 4 and 7, finds nothing instead of the nearest.
    void decisions_match_their_step() {
        std::vector<AIOpponentDecision> all(2);
        all[0].sequence = 4;
        all[1].sequence = 7;
        morvane_api::types::ReplayStep step;
        step.sequence = 7;
        // The result points into the vector that was passed in, so it is good only as long as that
        // vector is alive and unchanged.
        QCOMPARE(ai::decision_at(all, step), &all[1]);
        step.sequence = 5;
        QVERIFY(!ai::decision_at(all, step));
    }
};

QTEST_MAIN(GameScreenAiDecisions)
#include "tst_game_screen_ai_decisions.moc"
