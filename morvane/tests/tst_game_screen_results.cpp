// The result banner's title line, the other winners' names, the put-away games and
// the celebration's confetti.

#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/game_screen/headline.h"
#include "morvane/game_screen/results.h"
#include "game_screen_fixture.h"

namespace rb = morvane::result_banner;
namespace types = morvane_api::types;
using namespace game_screen_fixture;

namespace {

// Builds a finished game with four fixed seats. The viewer is "me", and the other ids map to short
// names ("a" is Ann, "b" Bo, "c" Cy), so expected titles can be read straight off the winner ids.
// Winners are not checked against the seats, which is how a row below can name an unknown one.
types::GameState over(std::vector<std::string> winners, std::map<std::string, types::Outcome, std::less<>> outcomes = {}) {
    types::GameState s;
    s.players = {{"me", "Me", {}, false}, {"a", "Ann", {}, false}, {"b", "Bo", {}, false}, {"c", "Cy", {}, false}};
    s.is_game_over = true;
    s.winners = std::move(winners);
    s.outcomes = std::move(outcomes);
    return s;
}

// Returns "-" when there is no title at all, which keeps that case apart from an empty title.
// Shown only holds a pointer to the state; the state may still be a temporary, because it lives
// until the end of the caller's expression and the result is a QString of its own.
QString title_of(const types::GameState& s, bool settled = true) {
    rb::Shown shown;
    shown.state = &s;
    shown.me = "me";
    shown.settled = settled;
    return rb::title(shown).value_or("-");
}

}  // namespace

// Qt Test runs the private slots in order, and a slot ending in _data fills the rows for the slot
// of the same name. The early tests call the banner's functions directly; two in the middle go
// through a real screen and a test server.
class ResultsTest : public QObject {
    Q_OBJECT
private slots:
    // The language is set for the whole process, so a French or Swedish test would change the
    // words of the next one. Qt Test calls this after every row, also when a comparison has failed
    // and left the test early.
    void cleanup() { morvane_kit::text::set_language("en"); }

    void title_line_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("winners");
        QTest::addColumn<QString>("title");
        const auto D = types::Outcome::Drawn;
        (void)D;
        QTest::newRow("alone") << "en" << QStringList{"me"} << "You win!";
        QTest::newRow("with one") << "en" << QStringList{"me", "a"} << "You and Ann win!";
        QTest::newRow("among") << "en" << QStringList{"me", "a", "b", "c"} << "You, Ann, Bo and Cy win!";
        QTest::newRow("other") << "en" << QStringList{"a"} << "Ann wins!";
        QTest::newRow("two others") << "en" << QStringList{"a", "b"} << "Ann and Bo win!";
        // An id without a seat gives an empty name and is not dropped from the list, hence the two
        // spaces in a row.
        QTest::newRow("unknown winner") << "en" << QStringList{"a", "zz"} << "Ann and  win!";
        QTest::newRow("none") << "en" << QStringList{} << "Game over";
        // The viewer moves to the front wherever they stand among the winners: a, me, b becomes
        // "Vous, Ann et Bo". The verb form follows too, "gagnez" here and "gagnent" when the
        // viewer has not won.
        QTest::newRow("fr among") << "fr" << QStringList{"a", "me", "b"} << QString::fromUtf8("Vous, Ann et Bo gagnez\u00a0!");
        // Other winners keep the order of the winners list, not that of the seats, so Cy comes
        // before Ann.
        QTest::newRow("fr others") << "fr" << QStringList{"c", "a", "b"} << QString::fromUtf8("Cy, Ann et Bo gagnent\u00a0!");
    }
    void title_line() {
        QFETCH(QString, language);
        QFETCH(QStringList, winners);
        QFETCH(QString, title);
        morvane_kit::text::set_language(language.toStdString());
        std::vector<std::string> w;
        for (const auto& x : winners) w.push_back(x.toStdString());
        QCOMPARE(title_of(over(w)), title);
    }

    void draws_need_every_outcome_drawn() {
        using O = types::Outcome;
        // Only the outcomes present count: "me" and "c" have no entry and it is still a draw.
        QCOMPARE(title_of(over({}, {{"a", O::Drawn}, {"b", O::Drawn}})), QString("A draw"));
        QCOMPARE(title_of(over({}, {{"a", O::Drawn}, {"b", O::Lost}})), QString("Game over"));
    }

    void what_comes_before_the_winners() {
        auto s = over({"me"});
        s.ended_abandoned = true;
        // The abandoned notice wins over the winners, although "me" is listed as one.
        QCOMPARE(title_of(s), QString("Ended with no result: a Player left morvane"));
        rb::Shown shown{&s, "me", false, true, false, QString("Table says")};
        // The table's own words come first of all, even before the abandoned notice, which still
        // applies to this state.
        QCOMPARE(rb::title(shown), std::optional<QString>("Table says"));
        shown.replaying = true;
        QVERIFY(!rb::title(shown));
        shown = {&s, "me", false, true, true, {}};
        QVERIFY(!rb::title(shown));  // put away
        // An unsettled result has no title yet, and a game that is not over has none even with
        // winners filled in.
        QCOMPARE(title_of(s, false), QString("-"));
        s.is_game_over = false;
        QCOMPARE(title_of(s), QString("-"));
    }

    void words_leave_the_viewer_out() {
        const auto s = over({});
        QCOMPARE(rb::words({"me"}, "me", s.players), std::vector<std::string>{});
        QCOMPARE(rb::words({"me", "a", "b"}, "me", s.players), (std::vector<std::string>{"Ann", "Bo"}));
        // The list keeps an empty string for the unknown "zz", so its length still matches the
        // number of other winners.
        QCOMPARE(rb::words({"b", "zz"}, "me", s.players), (std::vector<std::string>{"Bo", ""}));
        QCOMPARE(rb::joined({}), std::string());
        QCOMPARE(rb::joined({"Ann"}), std::string("Ann"));
        QCOMPARE(rb::joined({"Ann", "Bo", "Cy"}), std::string("Ann, Bo and Cy"));
        morvane_kit::text::set_language("sv");
        QCOMPARE(rb::joined({"Ann", "Bo"}), std::string("Ann och Bo"));
    }

    // The set lives in the context's globals, not in a screen.
    void put_away_outlives_the_screen() {
        Fixture f;
        Json ended = state(4, "p-ann", {{"is_game_over", true}, {"winners", {"p-bob"}}});
        f.server.answer("POST", "/games/state", ok(ended));
        auto screen = f.open();
        QTRY_VERIFY(screen->result_shown().has_value());
        QCOMPARE(*screen->result_shown(), QString("Bob wins!"));
        screen->put_result_away();
        QVERIFY(!screen->result_shown());
        screen.reset();
        screen = f.open();
        // Wait for the position before looking for the banner. Without this the next check would
        // pass simply because no state had arrived yet.
        QTRY_VERIFY(gs::GameScreenProbe::position_shown(*screen));
        QVERIFY(!screen->result_shown());
        // The set is kept per game: putting g-1 away leaves the result of g-2 to be shown.
        QVERIFY(!rb::is_put_away(f.desk.context.globals(), "g-2"));
        QVERIFY(rb::is_put_away(f.desk.context.globals(), "g-1"));
    }

    void escape_puts_the_banner_away_first() {
        Fixture f;
        f.server.answer("POST", "/games/state", ok(state(4, "p-ann", {{"is_game_over", true}})));
        auto screen = f.open();
        QTRY_VERIFY(screen->result_shown().has_value());
        QSignalSpy left(screen.get(), &gs::GameScreen::leave_game);
        // The first Escape is used up by the banner, so the screen must not ask to leave the game
        // as well.
        screen->escape(true);
        QVERIFY(!screen->result_shown());
        turn();
        QCOMPARE(left.size(), 0);
    }

    void headline_look_data() {
        namespace h = morvane::game_screen::headline;
        QTest::addColumn<bool>("two_rows");
        QTest::addColumn<int>("cache");  // 0 none, 1 fits, 2 overflows, 3 another text
        QTest::addColumn<float>("size");
        QTest::addColumn<int>("lines");
        QTest::addColumn<float>("max_width");  // 0: none
        QTest::newRow("two rows, unmeasured") << true << 0 << 18.f << 1 << 0.f;
        QTest::newRow("two rows, fits") << true << 1 << 18.f << 1 << 0.f;
        QTest::newRow("two rows, overflows") << true << 2 << 14.f << 2 << 0.f;
        QTest::newRow("one row, unmeasured") << false << 0 << 18.f << 1 << 0.f;
        // A headline that fits in one row is capped at its measured width rounded up, 120.2 to
        // 121. Without a usable measurement, or once it has overflowed, there is no cap.
        QTest::newRow("one row, fits") << false << 1 << 18.f << 1 << 121.f;
        QTest::newRow("one row, overflows") << false << 2 << 14.f << 2 << 0.f;
        // This cache says "overflows" but belongs to "Old text", so it is ignored and the result
        // equals the unmeasured row.
        QTest::newRow("cache of another text") << false << 3 << 18.f << 1 << 0.f;
        (void)sizeof(h::Look);
    }
    void headline_look() {
        namespace h = morvane::game_screen::headline;
        QFETCH(bool, two_rows);
        QFETCH(int, cache);
        QFETCH(float, size);
        QFETCH(int, lines);
        QFETCH(float, max_width);
        std::optional<h::Cache> kept;
        if (cache == 1) kept = h::Cache{"Your move", 120.2f, false};
        if (cache == 2) kept = h::Cache{"Your move", 400.f, true};
        if (cache == 3) kept = h::Cache{"Old text", 50.f, true};
        const auto l = h::look("Your move", kept, two_rows);
        QCOMPARE(l.size, size);
        QCOMPARE(l.max_lines, lines);
        QCOMPARE(l.max_width.value_or(0.f), max_width);
    }

    void headline_measures_only_changes() {
        namespace h = morvane::game_screen::headline;
        // The arguments are the text, its width, the room for it and the last cache. With no cache
        // there is always something to return; later calls return a value only when it differs
        // from the cache.
        const auto first = h::measured("Go", 100.f, 100.4f, std::nullopt);
        QCOMPARE(first, std::optional<h::Cache>(h::Cache{"Go", 100.f, false}));
        QVERIFY(!h::measured("Go", 100.f, 99.6f, first));  // within half a pixel
        // Width 100 against room 99 is more than half a pixel over, so the flag turns true. At
        // 99.6 the text still counted as fitting and nothing changed.
        QCOMPARE(h::measured("Go", 100.f, 99.f, first), std::optional<h::Cache>(h::Cache{"Go", 100.f, true}));
        QCOMPARE(h::measured("Go!", 100.f, 200.f, first), std::optional<h::Cache>(h::Cache{"Go!", 100.f, false}));
        // A width that compares with nothing does not fit.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QCOMPARE(std::get<2>(*h::measured("Go", 100.f, nan, std::nullopt)), true);
    }

    void confetti_depends_only_on_time() {
        namespace c = morvane::celebration;
        // Two calls with the same time must agree, so the pieces can hold no random state between
        // frames.
        QCOMPARE(c::pieces(1.f), c::pieces(1.f));
        QVERIFY(c::pieces(-0.1f).empty());
        // The end is exclusive: at exactly LASTS nothing is left to draw.
        QVERIFY(c::pieces(c::LASTS).empty());
        const auto start = c::pieces(0.f);
        QVERIFY(!start.empty());
        QCOMPARE(start.front(), (c::Piece{0.f, -0.05f, 6.f, 0xf0a13a}));
        // Every piece has started by 1.2 s; the first ones are gone later on.
        const auto all = c::pieces(1.2f).size();
        QVERIFY(all > c::pieces(0.6f).size());
        QVERIFY(all > c::pieces(3.5f).size());
        for (const auto& p : c::pieces(2.f)) {
            QVERIFY(p.size >= 6.f && p.size < 12.f);
            QVERIFY(p.y < 1.f);
        }
        // Piece 7 takes colour 7 mod 5, the blue, whenever it shows.
        bool seen = false;
        // At a single moment the piece may not have started or may already be gone, so the whole
        // run is sampled in steps of 0.1 s until the colour turns up.
        for (float t = 0; t < 4.5f && !seen; t += 0.1f)
            for (const auto& p : c::pieces(t))
                if (p.rgb == 0x5b9bd5) seen = true;
        QVERIFY(seen);
    }
};

// The test class is declared in this .cpp, so the .moc file has to be included after it; without
// that the class's meta-object is missing at link time.
QTEST_MAIN(ResultsTest)
#include "tst_game_screen_results.moc"
