// The table's actions as buttons: questions opened first, the two answers while one is
// open, and the resign questions set apart.

#include <QtTest>

#include <map>

#include "morvane-kit/text/text.h"
#include "morvane/game_screen/asking.h"

namespace asking = morvane::asking;
using asking::Action;
using asking::Ask;
using asking::Press;
using morvane_kit::protocol::Weight;

namespace {

// The order matters: the tests pick entries by index, such as 2 for draw, and expect this order to
// survive in the lists they get back.
const std::vector<Action> ACTIONS = {
    {"Pass", "pass", Weight::Normal},
    {"Resign", "resign", Weight::Quiet},
    {"Offer a draw", "draw", Weight::Normal},
    {"Concede", "concede", Weight::Quiet},
    {"Undo", "undo", Weight::Normal},
};

// pass asks nothing; resign the plain question; concede in its own words; draw and
// undo ask their own questions.
asking::AskOf table_asks() {
    // Having no question for an id means that its button acts at once. Both resign forms count as
    // resign questions, whatever their wording, and that is what sets them apart later.
    return [](std::string_view id) -> std::optional<Ask> {
        if (id == "resign") return Ask::resign();
        if (id == "concede") return Ask::resign_saying("Concede the game?");
        if (id == "draw") return Ask::confirm("Offer a draw?", "Offer", "Not now");
        if (id == "undo") return Ask::confirm("Ask to undo?", "Ask", "Cancel");
        return std::nullopt;
    };
}

// The length is passed along with the pointer, so the name need not end in a zero byte.
QStringList ids(const std::vector<asking::Shown>& list) {
    QStringList out;
    for (const auto& e : list) out << QString::fromUtf8(e.action.name.data(), qsizetype(e.action.name.size()));
    return out;
}

}  // namespace

class GameScreenAskingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void no_actions_give_empty_lists() {
        const auto shown = asking::shown({}, std::nullopt, table_asks());
        QVERIFY(shown.empty());
        const auto [kept, apart] = asking::apart(shown, table_asks());
        QVERIFY(kept.empty() && apart.empty());
    }

    // Without an open question every action is listed. "pass" has no question and acts directly,
    // while "draw" only opens its own.
    void each_action_acts_or_opens_its_question() {
        const auto shown = asking::shown(ACTIONS, std::nullopt, table_asks());
        QCOMPARE(ids(shown), (QStringList{"pass", "resign", "draw", "concede", "undo"}));
        QCOMPARE(shown[0].press, (Press{Press::Kind::Act, "pass"}));
        QCOMPARE(shown[2].press, (Press{Press::Kind::Open, "draw"}));
        QCOMPARE(shown[2].action, ACTIONS[2]);
    }

    // Splitting keeps the order within each part. Resign and concede are apart because of the kind
    // of question they ask, not because of their quiet weight.
    void resign_questions_go_apart_in_order() {
        const auto [kept, apart] = asking::apart(asking::shown(ACTIONS, std::nullopt, table_asks()), table_asks());
        QCOMPARE(ids(kept), (QStringList{"pass", "draw", "undo"}));
        QCOMPARE(ids(apart), (QStringList{"resign", "concede"}));
    }

    void an_open_question_shows_its_two_answers_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("its own labels") << "draw" << "Offer" << "Not now";
        QTest::newRow("plain resignation") << "resign" << "Yes, resign" << "Keep playing";
        // Concede changes only the wording of the question; both answers are the same as for a
        // plain resignation.
        QTest::newRow("resignation in the table's words") << "concede" << "Yes, resign" << "Keep playing";
    }
    void an_open_question_shows_its_two_answers() {
        QFETCH(QString, asked);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        const auto shown = asking::shown(ACTIONS, asked.toStdString(), table_asks());
        QCOMPARE(ids(shown), (QStringList{"ask-yes", "ask-no"}));
        // The yes button is named "ask-yes", but its press carries the asked action's own id, so
        // pressing it performs that action.
        QCOMPARE(shown[0].press, (Press{Press::Kind::Act, asked.toStdString()}));
        QCOMPARE(shown[0].action.label, yes);
        QCOMPARE(shown[0].action.weight, Weight::Main);
        // Only the kind is compared, as closing the question has no action to name.
        QCOMPARE(shown[1].press.kind, Press::Kind::Close);
        QCOMPARE(shown[1].action.label, no);
        QCOMPARE(shown[1].action.weight, Weight::Normal);
        // The answers are never set apart.
        const auto [kept, apart] = asking::apart(shown, table_asks());
        // Holds for the resign questions too: once one is open, its answers stay in the main list.
        QCOMPARE(kept.size(), std::size_t(2));
        QVERIFY(apart.empty());
    }

    // A question stays open only while its action is still listed and still asks something.
    // Otherwise the asked id is ignored and the full list returns, so the player is not left with
    // answers to nothing.
    void a_question_that_no_longer_stands_falls_back_to_the_actions_data() {
        QTest::addColumn<QString>("asked");
        QTest::newRow("the action left the table") << "offer-rematch";
        // "pass" is among the actions, so this row fails on the question alone, and
        // "offer-rematch" on the action alone.
        QTest::newRow("the action asks nothing now") << "pass";
        // Ids are compared whole: "dra" must not open the question of "draw".
        QTest::newRow("an id that only starts like one") << "dra";
    }
    void a_question_that_no_longer_stands_falls_back_to_the_actions() {
        QFETCH(QString, asked);
        const auto shown = asking::shown(ACTIONS, asked.toStdString(), table_asks());
        QCOMPARE(ids(shown), (QStringList{"pass", "resign", "draw", "concede", "undo"}));
    }
};

QTEST_MAIN(GameScreenAskingTest)
#include "tst_game_screen_asking.moc"
