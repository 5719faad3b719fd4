// The days of daily puzzles (today in UTC, calendar steps, the words for a day) and
// what the daily board and high scores pages derive from the shell's open page: the
// lines with the player's own, the notes under them, "Next day" on the latest day,
// the tab labels, the number texts and the standing line.

#include <QtTest>

#include "morvane-kit/text/text.h"
#include "morvane/daily/pages.h"
#include "morvane/dashboard/daily.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::DailyPage;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::json::Timestamp;
using morvane_api::types::Board;
using morvane_api::types::BoardRow;
using morvane_api::types::BoardStanding;
using morvane_api::types::DailyBoard;
using morvane_api::types::DailyBoardRow;
using morvane_api::types::DailyStanding;
using morvane_api::types::GameType;
using morvane_api::types::Player;
namespace daily = morvane::daily;

namespace {

// Reads the bytes as UTF-8, which the middle dot in the expected texts needs, and gives QCOMPARE a
// type it can print when a check fails.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The id also serves as the name. A row for "me" is therefore named "me", while the signed-in
// player is named "Me", so the tests can tell which of the two a line took its name from.
DailyBoardRow drow(std::uint32_t rank, const char* id, std::int64_t score) {
    return {rank, {.id = id, .name = id}, score};
}

// Takes a pointer to a member, so one helper reads any QString column of the lines. Comparing
// whole columns also checks the number and order of the lines.
QStringList texts_of(const std::vector<daily::Line>& lines, QString daily::Line::*field) {
    QStringList out;
    for (const auto& l : lines) out << l.*field;
    return out;
}

// Turns the flags into words, so a failed comparison of the lists names the line that differs in
// readable form.
QStringList mine_of(const std::vector<daily::Line>& lines) {
    QStringList out;
    for (const auto& l : lines) out << (l.mine ? "mine" : "-");
    return out;
}

}  // namespace

class DailyPagesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. Two of the tests switch to
    // French, and without the reset the English texts expected after them would not match.
    void init() { morvane_kit::text::set_language("en"); }

    // ---- days

    void stepping_days_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<qint64>("by");
        QTest::addColumn<QString>("to");  // empty: none
        QTest::newRow("leap day forward") << "2028-02-29" << qint64(1) << "2028-03-01";
        QTest::newRow("into a leap day") << "2028-03-01" << qint64(-1) << "2028-02-29";
        QTest::newRow("no leap day in 2027") << "2027-03-01" << qint64(-1) << "2027-02-28";
        QTest::newRow("new year back") << "2027-01-01" << qint64(-1) << "2026-12-31";
        QTest::newRow("month end") << "2026-04-30" << qint64(1) << "2026-05-01";
        // 2027 has no leap day, so 365 days from the last day of 2026 land exactly on the last day
        // of 2027.
        QTest::newRow("a year") << "2026-12-31" << qint64(365) << "2027-12-31";
        QTest::newRow("not a date") << "yesterday" << qint64(-1) << "";
        QTest::newRow("no such day") << "2026-02-30" << qint64(1) << "";
        // The text has to be in the full ten-character form. A reader that accepts single digits
        // would give 2026-01-06 here.
        QTest::newRow("not zero-padded") << "2026-1-5" << qint64(1) << "";
        // The next day would need a five-digit year, which the day's text form has no room for, so
        // there is no result.
        QTest::newRow("past the last year") << "9999-12-31" << qint64(1) << "";
        QTest::newRow("before the first year") << "0000-01-01" << qint64(-1) << "";
        // Adding this many days would overflow a signed 64-bit count, so the range has to be
        // checked before the sum is made.
        QTest::newRow("far too far") << "2026-12-31" << std::numeric_limits<qint64>::max() << "";
    }
    void stepping_days() {
        QFETCH(QString, day);
        QFETCH(qint64, by);
        QFETCH(QString, to);
        const auto got = daily::step(day.toStdString(), by);
        // A missing result becomes a null QString, which compares equal to the empty text in the
        // table.
        QCOMPARE(got ? q(*got) : QString(), to);
    }

    void today_is_the_utc_day() {
        // 2027-01-01 00:05 UTC, still 31 December west of Greenwich.
        qputenv("TZ", "America/New_York");
        // In New York this moment is 19:05 on 31 December. A day taken from local time would come
        // out as 2026-12-31 and fail the check below.
        const Timestamp after_midnight{date::sys_days{date::year{2027} / 1 / 1} + std::chrono::minutes{5}, 0};
        QCOMPARE(q(daily::today(after_midnight)), QString("2027-01-01"));
        // Six minutes before the first moment, and already the day before: the change falls at
        // midnight UTC.
        const Timestamp before{date::sys_days{date::year{2026} / 12 / 31} + std::chrono::hours{23} + std::chrono::minutes{59}, 0};
        QCOMPARE(q(daily::today(before)), QString("2026-12-31"));
        // The variable belongs to the whole process, so it is removed before the next test runs.
        qunsetenv("TZ");
    }

    void the_words_for_a_day() {
        // The label has neither the year nor the leading zero of "05".
        QCOMPARE(q(daily::label("2026-03-05")), QString("5 March"));
        QCOMPARE(q(daily::today_button("2026-03-05")), QString("Today's puzzle · 5 March"));
        // A text that is no date is shown as it stands instead of failing or leaving the words
        // empty.
        QCOMPARE(q(daily::game_words("someday")), QString("Daily · someday"));
        // The month's name has to follow the language as well as the words around it: "5 March"
        // becomes "5 mars".
        morvane_kit::text::set_language("fr");
        QCOMPARE(q(daily::today_button("2026-03-05")), QString("Puzzle du jour · 5 mars"));
    }

    // ---- the daily board's lines

    void daily_lines_data() {
        QTest::addColumn<bool>("signed_in");
        QTest::addColumn<bool>("listed");    // the player has a row
        QTest::addColumn<bool>("standing");  // the board has their standing
        QTest::addColumn<QStringList>("ranks");
        QTest::addColumn<QStringList>("mine");
        // The board also has a standing with rank 17 in this case, but the player's row is enough,
        // so no fourth line comes from it.
        QTest::newRow("among the rows: highlighted, no own line")
            << true << true << true << QStringList{"1", "2", "3"} << QStringList{"-", "mine", "-"};
        // The standing supplies the fourth line. Its rank 17 follows 3 directly, with nothing in
        // between for the ranks left out.
        QTest::newRow("not among them, with a standing: own line after")
            << true << false << true << QStringList{"1", "2", "3", "17"} << QStringList{"-", "-", "-", "mine"};
        QTest::newRow("not among them, no standing") << true << false << false << QStringList{"1", "2", "3"}
                                                     << QStringList{"-", "-", "-"};
        // The row with the id "me" and the standing are both present, yet without a player neither
        // marks nor adds a line.
        QTest::newRow("nobody signed in") << false << true << true << QStringList{"1", "2", "3"}
                                          << QStringList{"-", "-", "-"};
    }
    void daily_lines() {
        QFETCH(bool, signed_in);
        QFETCH(bool, listed);
        QFETCH(bool, standing);
        QFETCH(QStringList, ranks);
        QFETCH(QStringList, mine);
        DailyBoard board;
        // The second row belongs either to the player or to somebody else, so the number of rows
        // stays at three. The scores 12, 0 and -3 cover the three cases of the sign.
        board.rows = {drow(1, "ann", 12), drow(2, listed ? "me" : "bob", 0), drow(3, "cy", -3)};
        if (standing) board.you = DailyStanding{17, 4};
        const auto me = signed_in ? std::optional(Player{.id = "me", .name = "Me"}) : std::nullopt;
        const auto lines = daily::daily_lines(board, me);
        QCOMPARE(texts_of(lines, &daily::Line::rank), ranks);
        QCOMPARE(mine_of(lines), mine);
        // Only a score above 0 takes a plus.
        QCOMPARE(texts_of(lines, &daily::Line::score).mid(0, 3), QStringList({"+12", "0", "-3"}));
        // Four ranks are expected just where the own line is added. The standing holds a rank and
        // a score but no name, so "Me" has to come from the signed-in player.
        if (ranks.size() == 4) {
            QCOMPARE(lines.back().score, QString("+4"));
            QCOMPARE(lines.back().name, QString("Me"));
        }
    }

    void the_latest_day_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("board");  // -1 none, 0 not today, 1 today
        QTest::addColumn<bool>("latest");
        QTest::newRow("before today, loading") << "2026-12-30" << -1 << false;
        QTest::newRow("today, loading") << "2026-12-31" << -1 << true;
        // The board says it is not today's, but the date is already past today: the date alone is
        // enough to make the day the latest.
        QTest::newRow("after today") << "2027-01-01" << 0 << true;
        // The reverse case: the date is before the local today, but the board's own flag is
        // enough. This covers a server whose day is ahead of the one passed in.
        QTest::newRow("the board says today") << "2026-12-30" << 1 << true;
        QTest::newRow("the board says not today") << "2026-12-30" << 0 << false;
    }
    void the_latest_day() {
        QFETCH(QString, day);
        QFETCH(int, board);
        QFETCH(bool, latest);
        // A page without a board stands for one still loading, where the date is all there is to
        // decide by.
        DailyPage page{"sudoku", day.toStdString(), std::nullopt};
        if (board >= 0) page.board = DailyBoard{.today = board == 1};
        QCOMPARE(daily::latest_day(page, "2026-12-31"), latest);
    }

    void the_daily_pages_notes_and_counts() {
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        auto shell = f.make();
        // The loads of the start have to be over first, or one could still change the session
        // after the test has filled it by hand.
        QTRY_VERIFY(ShellProbe::settled(*shell));
        // A reference to the shell's own session. The view's getters below see each change to it
        // straight away, with no notify() in between.
        auto& s = ShellProbe::session(*shell);
        auto* view = shell->daily_board_view();
        s.own_player = Player{.id = "me", .name = "Me"};
        // No board yet, so the page is loading and its texts are empty. The day is the fixture's
        // today, so there is no later day to step to.
        s.daily_page = DailyPage{"sudoku", "2026-12-31", std::nullopt};
        QVERIFY(view->loading());
        QCOMPARE(view->solved(), QString());
        QCOMPARE(view->note(), QString());
        QVERIFY(!view->later_enabled());

        // An empty day says nobody solved it, even with a standing of the player's.
        s.daily_page->board = DailyBoard{.solved = 1, .you = DailyStanding{1, 5}};
        // The count says 1, but there are no rows. The note goes by the rows, while the text of
        // the count goes by the number.
        QCOMPARE(view->note(), QString("Nobody has solved this day's puzzle yet."));
        QCOMPARE(view->solved(), QString("1 solved"));
        s.daily_page->board->you.reset();
        QCOMPARE(view->note(), QString("Nobody has solved this day's puzzle yet."));

        s.daily_page->board->rows = {drow(1, "ann", 3)};
        QCOMPARE(view->note(), QString("You have not solved this day's puzzle."));
        // A standing alone shows that the player has solved the puzzle, even if their row is not
        // among those listed.
        s.daily_page->board->you = DailyStanding{9, 1};
        QCOMPARE(view->note(), QString());
        // A row of the player's own is enough too, without a standing. Either one removes the
        // note.
        s.daily_page->board->rows = {drow(1, "me", 3)};
        s.daily_page->board->you.reset();
        QCOMPARE(view->note(), QString());

        s.daily_page->day = "2026-12-30";
        QVERIFY(view->later_enabled());
        QCOMPARE(view->day_label(), QString("30 December"));
        // A day that cannot be read is shown as it is, so the label is not left blank.
        s.daily_page->day = "not a day";
        QCOMPARE(view->day_label(), QString("not a day"));
        QCOMPARE(view->title(), QString("Daily board: sudoku"));
    }

    // ---- the high scores page

    void score_numbers_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("average");
        QTest::addColumn<QString>("total_text");
        QTest::addColumn<QString>("average_text");
        // 2.25 is exact in binary and so a true tie at one decimal. It goes to the even digit,
        // giving 2.2, while 2.26 below is past the tie and gives 2.3.
        QTest::newRow("positive total") << "en" << qint64(5) << 2.25 << "+5" << "2.2";
        QTest::newRow("zero stays zero") << "en" << qint64(0) << 0.0 << "0" << "0";
        QTest::newRow("negative") << "en" << qint64(-3) << -0.5 << "-3" << "-0.5";
        // A whole average drops its decimal: "3", not "3.0".
        QTest::newRow("whole average") << "en" << qint64(12) << 3.0 << "+12" << "3";
        QTest::newRow("one decimal") << "en" << qint64(9) << 2.26 << "+9" << "2.3";
        QTest::newRow("French comma") << "fr" << qint64(9) << 2.26 << "+9" << "2,3";
    }
    void score_numbers() {
        QFETCH(QString, language);
        QFETCH(qint64, total);
        QFETCH(double, average);
        QFETCH(QString, total_text);
        QFETCH(QString, average_text);
        // Has to come before score_lines(), since the number texts are made there and keep the
        // decimal sign of that moment.
        morvane_kit::text::set_language(language.toStdString());
        Board board;
        board.rows = {BoardRow{4, {.id = "me", .name = "Me"}, total, 7, average}};
        const auto lines = daily::score_lines(board, Player{.id = "me", .name = "Me"});
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines[0].score, total_text);
        QCOMPARE(lines[0].average, average_text);
        QCOMPARE(lines[0].games, QString("7"));
        QVERIFY(lines[0].mine);
        // The same row without a player: the mark comes from matching the player, not from the
        // board.
        QVERIFY(!daily::score_lines(board, std::nullopt)[0].mine);
    }

    void tab_labels() {
        GameType daily_type;
        daily_type.key = "sudoku";
        daily_type.daily_puzzle = true;
        const std::vector<Json> one{Json::object()};
        // The daily tab comes after the boards of option sets, so its index equals their number.
        QCOMPARE(daily::tab_labels(&daily_type, one), std::vector<QString>({"Standard", "Daily"}));
        // No boards of option sets: the daily tab alone, so no choice.
        QCOMPARE(daily::tab_labels(&daily_type, {}), std::vector<QString>({"Daily"}));
        GameType plain;
        plain.key = "chess";
        QCOMPARE(daily::tab_labels(&plain, one).size(), std::size_t(1));
        // A type that is not known counts as one without daily puzzles.
        QCOMPARE(daily::tab_labels(nullptr, one).size(), std::size_t(1));
    }

    void tabs_show_only_with_a_choice() {
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        auto shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        auto& s = ShellProbe::session(*shell);
        GameType plain;
        plain.key = "chess";
        GameType sudoku;
        sudoku.key = "sudoku";
        sudoku.daily_puzzle = true;
        ShellProbe::game_types(*shell) = {plain, sudoku};
        auto* view = shell->high_scores_view();
        s.scores_page = morvane::shell::ScoresPage{.game_type = "chess", .boards = {Json::object()}};
        shell->notify();
        // Lets the event loop run once. The count is 0 from the beginning, so without this the
        // next check could pass before the change was handled.
        QTest::qWait(0);
        QTRY_COMPARE(view->tabs()->count(), 0);
        // One board takes index 0, so 1 is the daily tab, which has to come out as the selected
        // one below.
        s.scores_page = morvane::shell::ScoresPage{.game_type = "sudoku", .boards = {Json::object()}, .chosen = 1};
        shell->notify();
        QTRY_COMPARE(view->tabs()->count(), 2);
        QCOMPARE(view->tabs()->items()[0].values.value("label").toString(), QString("Standard"));
        QCOMPARE(view->tabs()->items()[1].values.value("label").toString(), QString("Daily"));
        QCOMPARE(view->tabs()->items()[1].values.value("selected").toBool(), true);
        QVERIFY(view->loading());
    }

    void the_standing_line() {
        Board board;
        board.game_type = "chess";
        board.minimum_games = 10;
        QCOMPARE(daily::standing_text(board), QString());
        // No rank yet: 3 games are short of the 10 needed, so the line shows the progress and
        // leaves out the total of 14.
        board.you = BoardStanding{std::nullopt, 14, 3, 4.7};
        QCOMPARE(daily::standing_text(board), QString("3 of 10 Games"));
        // With a rank the line changes to rank, total and games. The average of 1.2 is not part of
        // it.
        board.you = BoardStanding{2, 14, 12, 1.2};
        QCOMPARE(daily::standing_text(board), QString("#2 · Your running total: +14 over 12 Games"));
    }
};

QTEST_MAIN(DailyPagesTest)
#include "tst_daily_pages.moc"
