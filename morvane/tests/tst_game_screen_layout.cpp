// The game screen's sizing, the action bar's contents and its one-or-two-rows rule,
// the moves menu's place, and the score texts, as tables over the worked cases.

#include <QGuiApplication>

#include "game_screen_fixture.h"
#include "morvane/game_screen/bar.h"
#include "morvane/game_screen/layout.h"
#include "morvane/game_screen/scores.h"

using namespace game_screen_fixture;
namespace layout = morvane::game_screen::layout;
namespace bar = morvane::game_screen::bar;
namespace types = morvane_api::types;

namespace {

// Takes the fixture's JSON through the reader as text, so a row that sets a member the reader
// rejects ends the run with the reader's own message. That is why the result can be dereferenced
// without another check.
types::GameState game(const Json& wire) {
    auto read = morvane_api::json::read<types::GameState>(wire.dump());
    if (!read) qFatal("%s", read.error().text().c_str());
    return *read;
}

// The recording table, with the questions a test gives it and tags and tools.
class BarTable : public Table {
public:
    // The first entry with this name wins, and a name without an entry gives no question.
    // bar_buttons leaves out "pass" and "hint" on purpose, so that only "resign" has a question to
    // put.
    std::optional<protocol::Ask> ask(std::string_view name) const override {
        for (const auto& [k, a] : asks)
            if (k == name) return a;
        return std::nullopt;
    }
    std::vector<protocol::Tag> tags() const override {
        // Counting the calls lets a test prove that the bar did not ask for tags at all, which an
        // empty chip list alone could not show.
        ++tags_asked;
        return tagged;
    }
    std::vector<protocol::Action> tools() const override { return tooled; }
    std::vector<std::pair<std::string, protocol::Ask>> asks;
    std::vector<protocol::Tag> tagged;
    std::vector<protocol::Action> tooled;
    // Mutable because tags() is const and still has to count.
    mutable int tags_asked = 0;
};

// Keeps the bar's order, so comparing the lists checks both which buttons are there and where they
// stand.
QStringList ids(const std::vector<bar::Button>& buttons) {
    QStringList out;
    for (const auto& b : buttons) out << QString::fromStdString(b.id);
    return out;
}
QStringList texts(const std::vector<bar::Chip>& chips) {
    QStringList out;
    for (const auto& c : chips) out << c.text;
    return out;
}

}  // namespace

// QtTest runs each private slot as a test and, where a slot with the same name plus "_data"
// exists, runs the test once for every row of that table. A new column needs its QFETCH or QTEST
// under exactly the same name and type. The language is state shared by the tests, so one that
// changes it has to put English back.
class GameScreenLayout : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other slots. The expected texts outside scores_data are English.
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // The worked cases: what the table is fitted to, the columns and the seat flags.
    void sizing_data() {
        // QtTest checks the type of each streamed value against its column, which is why the rows
        // write 1200.f and not 1200.
        QTest::addColumn<float>("win_w");
        QTest::addColumn<float>("win_h");
        QTest::addColumn<float>("min_w");
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("grow");
        // The width the fit callback answers with. A negative value makes it answer nothing, and
        // the table then takes the full width it was offered.
        QTest::addColumn<float>("wide");  // <0: none
        // Flat pairs in call order: four numbers mean that size() asked twice.
        QTest::addColumn<QList<float>>("fits");  // w, h of each fit call
        QTest::addColumn<float>("main_w");
        QTest::addColumn<bool>("side_column");
        QTest::addColumn<float>("side_w");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<float>("seat_w");
        QTest::addColumn<bool>("wide_seats");
        QTest::addColumn<bool>("roomy");
        // The fit gets 1200 - 32 = 1168 by 800 - 312 = 488. Two seats share a row of 560 with 12
        // between them: (560 - 12) / 2 = 274, however wide the table itself is.
        QTest::newRow("1200x800 closed") << 1200.f << 800.f << 258.f << 2 << false << false << -1.f
                                         << QList<float>{1168, 488} << 1168.f << false << 260.f << false << 274.f
                                         << true << true;
        // An open panel leads to a second fit beside the side column: 1168 - 260 - 12 = 896. The
        // height stays 488.
        QTest::newRow("1200x800 rules open") << 1200.f << 800.f << 258.f << 2 << true << false << -1.f
                                             << QList<float>{1168, 488, 896, 488} << 896.f << true << 260.f << false
                                             << 274.f << true << true;
        // The second fit gets 868 - 272 = 596, still at least the table's least width of 560, so
        // the column stays.
        QTest::newRow("900 open") << 900.f << 800.f << 560.f << 2 << true << false << -1.f
                                  << QList<float>{868, 488, 596, 488} << 596.f << true << 260.f << false << 274.f
                                  << true << true;
        // Here 768 - 272 = 496 would be less than the least width of 560. No second fit is asked
        // for, there is no side column, and narrow is set.
        QTest::newRow("800 panel only") << 800.f << 800.f << 560.f << 2 << true << false << -1.f
                                        << QList<float>{768, 488} << 768.f << false << 260.f << true << 274.f << true
                                        << true;
        // Without grow the room is capped: 1408 by 648, where the growing row below gets 1968 by
        // 888. The callback answers 700, which leaves enough beside the table for a side column
        // even though the panel is closed.
        QTest::newRow("2000x1200 not growing") << 2000.f << 1200.f << 258.f << 2 << false << false << 700.f
                                               << QList<float>{1408, 648} << 700.f << true << 260.f << false << 274.f
                                               << true << true;
        QTest::newRow("2000x1200 growing") << 2000.f << 1200.f << 258.f << 2 << false << true << -1.f
                                           << QList<float>{1968, 888} << 1968.f << false << 260.f << false << 274.f
                                           << true << true;
        // Four seats with three gaps of 12 give (560 - 36) / 4 = 131, too little for either seat
        // flag.
        QTest::newRow("four seats in 560") << 1200.f << 800.f << 258.f << 4 << false << false << -1.f
                                           << QList<float>{1168, 488} << 1168.f << false << 260.f << false << 131.f
                                           << false << false;
        // Without a seat row the table gains 78 in height: 566 in place of 488. The seat width is
        // then the whole 560.
        QTest::newRow("solo, no seat row") << 1200.f << 800.f << 258.f << 1 << false << false << -1.f
                                           << QList<float>{1168, 566} << 1168.f << false << 260.f << false << 560.f
                                           << true << true;
        // 400 - 32 = 368 and 300 - 312 are both below the least sizes, so the fit is asked for 560
        // by 100 instead. The seats still follow the window: (368 - 12) / 2 = 178.
        QTest::newRow("window below the table's least size") << 400.f << 300.f << 560.f << 2 << false << false
                                                             << -1.f << QList<float>{560, 100} << 560.f << false
                                                             << 260.f << false << 178.f << false << false;
    }
    void sizing() {
        QFETCH(float, win_w);
        QFETCH(float, win_h);
        QFETCH(float, min_w);
        QFETCH(int, players);
        QFETCH(bool, open);
        QFETCH(bool, grow);
        QFETCH(float, wide);
        QFETCH(QList<float>, fits);
        layout::Input in;
        in.window_w = win_w;
        in.window_h = win_h;
        in.min_width = min_w;
        // The rows have no column for the least height, so it is derived from the width: rows with
        // a least width of 560 use 100, the others are square at 258. A new row with another width
        // gets 258.
        in.min_height = min_w == 560.f ? 100.f : 258.f;
        in.protocol_seats = 2;
        in.players = std::size_t(players);
        in.grow = grow;
        in.actions_height = 60;
        in.panel_open = open;
        QList<float> called;
        // The callback notes every request before it answers, so a fit that gets no answer is
        // still in the list.
        const auto s = layout::size(in, [&](float w, float h) -> std::optional<float> {
            called << w << h;
            return wide < 0 ? std::nullopt : std::optional(wide);
        });
        // Compares the number, order and arguments of the fit calls, so an extra or missing call
        // fails even when the resulting sizes are right.
        QCOMPARE(called, fits);
        // QTEST compares with the column of that name in the current row, which is why the
        // expected results have no QFETCH above.
        QTEST(s.main_w, "main_w");
        QTEST(s.side_column, "side_column");
        QTEST(s.side_w, "side_w");
        QTEST(s.narrow, "narrow");
        QTEST(s.seat_w, "seat_w");
        QTEST(s.seats_wide, "wide_seats");
        QTEST(s.seats_roomy, "roomy");
    }

    void sizing_totals() {
        layout::Input in;
        in.window_w = 1200;
        in.window_h = 800;
        in.actions_height = 60;
        in.min_width = in.min_height = 258;
        in.protocol_seats = 2;
        in.players = 2;
        // No fit function is given here: these totals must come out of the input alone.
        auto s = layout::size(in, {});
        // The total is 1440 although the window is only 1200, so it is not cut to the window.
        QCOMPARE(s.total, 1440.f);
        // What is left beside a table of 560: 1200 - 32 - 560 - 12 = 596. The 560 holds although
        // min_width is 258, as the next check shows.
        QCOMPARE(s.beside, 596.f);
        QCOMPARE(s.main_min, 560.f);
        in.panel_open = true;
        s = layout::size(in, {});
        // An open panel takes 260 for the column and 12 for the gap.
        QCOMPARE(s.shrink, 272.f);
        // 900 px: the side column is the panel's width, at most what is left beside.
        in.window_w = 900;
        in.min_width = 560;
        in.panel_width = 400;
        s = layout::size(in, {});
        // 900 - 32 - 560 - 12 = 296 is left, so the wanted 400 is cut to 296. The screen does not
        // turn narrow for it, because the default column of 260 still fits.
        QCOMPARE(s.side_w, 296.f);
        QVERIFY(!s.narrow);
        // The panel-only view is never lower than 480.
        in.window_w = 800;
        in.window_h = 500;
        s = layout::size(in, {});
        QVERIFY(s.narrow);
        QCOMPARE(s.panel_only_h, 480.f);
        // A size that is no number gives way to the other side of every min and max.
        in.window_h = std::numeric_limits<float>::quiet_NaN();
        // In C++ a comparison with NaN is false, so the order of the arguments in std::min and
        // std::max decides whether NaN survives. Swapping them in the layout code can break this
        // check while the ordinary rows still pass.
        s = layout::size(in, {});
        QVERIFY(std::isfinite(s.fit_h));
    }

    void log_heights_data() {
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("older");
        QTest::addColumn<bool>("replaying");
        QTest::addColumn<float>("height");
        QTest::newRow("four turns") << 4 << false << 0 << 0 << false << 90.f;
        // The same four turns as above take 44 more once the log is expanded and there are older
        // turns.
        QTest::newRow("expanded with older") << 4 << true << 0 << 7 << false << 134.f;
        QTest::newRow("an opened turn adds its lines") << 2 << false << 2 << 0 << false << 112.f;
        // Without turns the height is 0, even when the log is expanded and older turns are
        // reported.
        QTest::newRow("no turns") << 0 << true << 0 << 3 << false << 0.f;
        // Replaying hides the log whatever it holds: the same four turns give 90 in the first row.
        QTest::newRow("replaying") << 4 << false << 0 << 0 << true << 0.f;
    }
    void log_heights() {
        QFETCH(int, turns);
        QFETCH(bool, expanded);
        QFETCH(int, opened);
        QFETCH(int, older);
        QFETCH(bool, replaying);
        QTEST(layout::log_height({std::size_t(turns), expanded, std::size_t(opened), std::size_t(older), replaying}),
              "height");
    }

    // The bar by the state of the game: headline, chips and buttons in order.
    void bar_states_data() {
        // A JSON object in text form, so "{}" means the fixture's plain state of a running game.
        QTest::addColumn<QString>("extra");  // members put into the state
        QTest::addColumn<QString>("me");
        QTest::addColumn<QString>("asking");
        // The player has pressed claim and is being asked to confirm it.
        QTest::addColumn<bool>("claiming");
        QTest::addColumn<bool>("again");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QStringList>("buttons");
        // Buttons kept away from the main group. Resign lands here although the table offers it
        // first.
        QTest::addColumn<QStringList>("apart");
        const QString inv = R"("invitation":{"started_by":"p-bob","accepted":["p-bob"]})";
        QTest::newRow("invitee") << "{" + inv + "}" << "p-ann" << "" << false << false << "Your move"
                                 << QStringList{"Bob invites you to play", "Three in a row"}
                                 << QStringList{"invitation.accept", "invitation.decline", "confirm", "tidy"}
                                 << QStringList{"resign"};
        // The starter counts as accepted, hence 1 of 3, and may withdraw but not accept or
        // decline. No replay button is offered while the invitation is open.
        QTest::newRow("inviter") << "{" + inv + "}" << "p-bob" << "" << false << false << "Your move"
                                 << QStringList{"Invitation: 1 of 3 accepted", "Three in a row"}
                                 << QStringList{"invitation.withdraw", "confirm", "tidy"} << QStringList{"resign"};
        // Computers count on neither side: of three players two are people, and of two acceptances
        // one is a person's, so the chip says 1 of 2.
        QTest::newRow("inviter, a computer at the table")
            << R"({"invitation":{"started_by":"p-bob","accepted":["p-bob","c-1"]},"players":[{"id":"p-ann","name":"Ann"},)"
               R"({"id":"p-bob","name":"Bob"},{"id":"c-1","name":"Wren","computer":{"strength":"easy"}}]})"
            << "p-bob" << "" << false << false << "Your move" << QStringList{"Invitation: 1 of 2 accepted", "Three in a row"}
            << QStringList{"invitation.withdraw", "confirm", "tidy"} << QStringList{"resign"};
        // A player who has accepted can still decline but gets no accept button. House rules in
        // the invitation change the chip's wording, and the count works as before: 2 of 3.
        QTest::newRow("accepted")
            << R"({"invitation":{"started_by":"p-bob","accepted":["p-bob","p-cid"],"house_rules":{"x":1}}})"
            << "p-cid" << "" << false << false << "Your move" << QStringList{"House rules: 2 of 3 accepted", "Three in a row"}
            << QStringList{"invitation.decline", "confirm", "tidy"} << QStringList{"resign"};
        QTest::newRow("playing") << "{}" << "p-ann" << "" << false << false << "Your move"
                                 << QStringList{"Three in a row"}
                                 << QStringList{"confirm", "replay", "tidy"} << QStringList{"resign"};
        // A confirm question takes over the headline and removes the chips. Its two answers
        // replace the table's own actions, resign included, while replay and the tools stay.
        QTest::newRow("confirm question") << "{}" << "p-ann" << "confirm" << false << false << "Swap sides?"
                                          << QStringList{} << QStringList{"ask-yes", "ask-no", "replay", "tidy"}
                                          << QStringList{};
        // Unlike a confirm question, the resign question leaves the headline and chips alone.
        QTest::newRow("resign question") << "{}" << "p-ann" << "resign" << false << false << "Your move"
                                         << QStringList{"Three in a row"}
                                         << QStringList{"ask-yes", "ask-no", "replay", "tidy"} << QStringList{};
        // The asked action can vanish while its question is open. The bar then falls back to its
        // ordinary contents instead of showing answers to nothing.
        QTest::newRow("question about an action no longer offered")
            << "{}" << "p-ann" << "gone" << false << false << "Your move" << QStringList{"Three in a row"}
            << QStringList{"confirm", "replay", "tidy"} << QStringList{"resign"};
        const QString stalled = R"("turn":{"started_at":"2026-01-01T00:00:00Z","stalls_at":"2026-01-02T00:00:00Z","stalled":true})";
        QTest::newRow("stalled") << "{" + stalled + R"(,"your_turn":false})" << "p-ann" << "" << false << false
                                 << "Your move" << QStringList{"Stalled", "Three in a row"}
                                 << QStringList{"confirm", "claim", "replay", "tidy"} << QStringList{"resign"};
        // Differs from the row above only in your_turn: the player whose turn has stalled sees the
        // chip but cannot claim.
        QTest::newRow("stalled on my own turn") << "{" + stalled + R"(,"your_turn":true})" << "p-ann" << ""
                                                << false << false << "Your move"
                                                << QStringList{"Stalled", "Three in a row"}
                                                << QStringList{"confirm", "replay", "tidy"} << QStringList{"resign"};
        // The claim confirmation clears the whole bar down to its two answers: no chips, no
        // replay, no tools and no resign.
        QTest::newRow("claim confirmation") << "{" + stalled + R"(,"your_turn":false})" << "p-ann" << "" << true
                                            << false << "A claim ends the game and cannot be undone" << QStringList{}
                                            << QStringList{"claim-yes", "claim-no"} << QStringList{};
        // The claiming flag may outlive the stall. Without a stalled turn it has no effect.
        QTest::newRow("claiming after the stall ended") << "{}" << "p-ann" << "" << true << false << "Your move"
                                                        << QStringList{"Three in a row"}
                                                        << QStringList{"confirm", "replay", "tidy"}
                                                        << QStringList{"resign"};
        QTest::newRow("finished, won by claim")
            << R"({"is_game_over":true,"ended_by_claim":true,"winners":["p-ann"],"scores":{"p-ann":5}})" << "p-ann"
            << "" << false << false << "Your move"
            << QStringList{"Won, opponent stopped playing", "Three in a row", "Score +5"}
            << QStringList{"confirm", "play-again", "replay", "tidy"} << QStringList{"resign"};
        QTest::newRow("finished, lost by claim")
            << R"({"is_game_over":true,"ended_by_claim":true,"winners":["p-bob"],"scores":{"p-ann":-3}})" << "p-ann"
            << "" << false << false << "Your move"
            << QStringList{"Lost, stopped playing", "Three in a row", "Score -3"}
            << QStringList{"confirm", "play-again", "replay", "tidy"} << QStringList{"resign"};
        // An offer to play again takes the place of the play-again button, so the player answers
        // that offer rather than starting another. Its buttons come before the table's own
        // actions.
        QTest::newRow("finished with an offer") << R"({"is_game_over":true})" << "p-ann" << "" << false << true
                                                << "Your move" << QStringList{"Three in a row", "Bob wants to play again"}
                                                << QStringList{"again-invitation.accept", "again-invitation.decline",
                                                               "confirm", "replay", "tidy"}
                                                << QStringList{"resign"};
        QTest::newRow("an offer while playing shows nothing") << "{}" << "p-ann" << "" << false << true
                                                              << "Your move" << QStringList{"Three in a row"}
                                                              << QStringList{"confirm", "replay", "tidy"}
                                                              << QStringList{"resign"};
        // A daily game adds its day as the first chip and a high-scores button, here without a
        // running total.
        QTest::newRow("finished daily") << R"({"is_game_over":true,"daily_day":"2026-12-31"})" << "p-ann" << ""
                                        << false << false << "Your move"
                                        << QStringList{"Daily · 2026-12-31", "Three in a row"}
                                        << QStringList{"confirm", "play-again", "replay", "high-scores", "tidy"}
                                        << QStringList{"resign"};
        // With no result to show, the bar's own headline replaces the table's "Your move".
        QTest::newRow("abandoned") << R"({"is_game_over":true,"ended_abandoned":true})" << "p-ann" << "" << false
                                   << false << "Ended with no result: a Player left morvane"
                                   << QStringList{"Three in a row"}
                                   << QStringList{"confirm", "play-again", "replay", "tidy"} << QStringList{"resign"};
    }
    void bar_states() {
        QFETCH(QString, extra);
        QFETCH(QString, me);
        QFETCH(QString, asking);
        QFETCH(bool, claiming);
        QFETCH(bool, again);
        morvane_kit::text::set_language("en");
        auto t = std::make_unique<BarTable>();
        // The reference has to be taken before the move below, since t is empty afterwards. It is
        // how the test goes on filling the table once the handle owns it.
        BarTable& table = *t;
        protocol::TableHandle handle(std::move(t));
        table.offered = {{"Resign", "resign", protocol::Weight::Quiet}, {"Swap", "confirm", protocol::Weight::Main}};
        table.asks = {{"resign", protocol::Ask::resign()},
                      {"confirm", protocol::Ask::confirm("Swap sides?", "Swap", "Stay")}};
        table.tagged = {{"Three in a row", protocol::Tone::Plain}};
        table.tooled = {{"Tidy", "tidy", protocol::Weight::Quiet}};
        const auto g = game(state(3, "p-ann", Json::parse(extra.toStdString())));
        const std::string own = me.toStdString();
        // An empty cell stands for no open question.
        const std::optional<std::string> asked = asking.isEmpty() ? std::nullopt : std::optional(asking.toStdString());
        const std::optional<std::string> note;
        const std::optional<morvane::invitation::Again> offer =
            again ? std::optional(morvane::invitation::Again{"g-2", "fake-game", "Bob"}) : std::nullopt;
        const std::optional<types::RunningTotal> total;
        // The input holds pointers to the locals above, so they must outlive each call to bar().
        // Of the three flags at the end, the first says whether a new game can be started and the
        // last is the claim confirmation.
        bar::Input in{&g, own, &handle, &asked, &note, &offer, &total, true, true, claiming};
        const auto b = bar::bar(in);
        QTEST(b.headline, "headline");
        // The three chip sources are joined into one list in a fixed order, so the offer's chip
        // comes last in the expected rows.
        QStringList chips = texts(b.status) + texts(b.group);
        if (b.again) chips << b.again->text;
        QTEST(chips, "chips");
        QTEST(ids(b.buttons), "buttons");
        QTEST(ids(b.apart), "apart");
    }

    // Looks, labels and what a press does, on the buttons the rows above only name.
    void bar_buttons() {
        auto t = std::make_unique<BarTable>();
        BarTable& table = *t;
        protocol::TableHandle handle(std::move(t));
        table.offered = {{"Pass", "pass", protocol::Weight::Urgent},
                         {"Hint", "hint", protocol::Weight::Quiet},
                         {"Resign", "resign", protocol::Weight::Normal}};
        table.asks = {{"resign", protocol::Ask::resign()}};
        // One open choice is enough for the "moves" button, which comes before the table's own
        // actions.
        table.choices = {{"a1", std::nullopt, Json::object()}};
        const auto g = game(state(3));
        std::optional<std::string> asked;
        const std::optional<std::string> note = std::string("Ann");
        const std::optional<morvane::invitation::Again> offer;
        std::optional<types::RunningTotal> total = types::RunningTotal{};
        // A running total with a board brings up the high-scores button, although this game is not
        // a daily one.
        total->has_board = true;
        bar::Input in{&g, "p-ann", &handle, &asked, &note, &offer, &total, true, false, false};
        auto b = bar::bar(in);
        QCOMPARE(ids(b.buttons), (QStringList{"moves", "pass", "hint", "high-scores"}));
        QCOMPARE(b.buttons[1].look, bar::Look::Ring);
        QCOMPARE(b.buttons[2].look, bar::Look::Ghost);
        QCOMPARE(b.buttons[0].tooltip, QStringLiteral("Press M"));
        QCOMPARE(b.buttons[3].label, QStringLiteral("High scores"));
        QCOMPARE(b.apart.size(), 1u);
        // Resign has a question in the table, so a press puts the question first instead of
        // running the action.
        QCOMPARE(b.apart[0].does, bar::Does::Prompt);
        QCOMPARE(b.apart[0].tooltip, QStringLiteral("Press R"));
        // The caught-up chip stands in for the table's tags, which are not asked.
        QCOMPARE(table.tags_asked, 0);
        QCOMPARE(b.group.size(), 1u);
        QCOMPARE(b.group[0].text, QStringLiteral("Ann played this while you were away"));
        QCOMPARE(b.group[0].slot, std::string("amber"));
        // The resign question's pair: the standard answers, yes runs the asked action.
        asked = "resign";
        b = bar::bar(in);
        // Index 0 is still "moves"; the answers follow it in the place of pass and hint.
        QCOMPARE(b.buttons[1].label, QStringLiteral("Yes, resign"));
        QCOMPARE(b.buttons[1].does, bar::Does::Run);
        QCOMPARE(b.buttons[1].key, std::string("resign"));
        QCOMPARE(b.buttons[2].label, QStringLiteral("Keep playing"));
        QCOMPARE(b.buttons[2].does, bar::Does::Close);
        QVERIFY(b.apart.empty());
    }

    void play_again_rules_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("startable");
        QTest::addColumn<bool>("shown");
        QTest::newRow("finished") << R"({"is_game_over":true})" << true << true;
        QTest::newRow("not startable") << R"({"is_game_over":true})" << false << false;
        // Play again needs all the players: one deleted player hides the button even though the
        // game is finished and startable.
        QTest::newRow("a deleted player")
            << R"({"is_game_over":true,"players":[{"id":"p-ann","name":"Ann"},{"id":"p-x","name":"","deleted":true}]})"
            << true << false;
        QTest::newRow("still playing") << "{}" << true << false;
    }
    void play_again_rules() {
        QFETCH(QString, extra);
        QFETCH(bool, startable);
        protocol::TableHandle handle(std::make_unique<BarTable>());
        const auto g = game(state(3, "p-ann", Json::parse(extra.toStdString())));
        const std::optional<std::string> none;
        const std::optional<morvane::invitation::Again> offer;
        const std::optional<types::RunningTotal> total;
        bar::Input in{&g, "p-ann", &handle, &none, &none, &offer, &total, startable, true, false};
        // Looks only for the button's presence, so changes to the rest of the bar do not disturb
        // these rows.
        QTEST(ids(bar::bar(in).buttons).contains("play-again"), "shown");
    }

    void two_rows_data() {
        QTest::addColumn<float>("bar_w");     // <0: not measured
        QTest::addColumn<float>("buttons_w");
        QTest::addColumn<double>("headline_w");
        QTest::addColumn<double>("chips_w");  // the chips kept whole beside the headline
        QTest::addColumn<bool>("claim");
        QTest::addColumn<bool>("two");
        // Bar and buttons leave 800 - 500 = 300, but not all of it is for the text: 256.5 still
        // fits and 257 does not. The two rows pin the limit to half a pixel.
        QTest::newRow("256.5 fits") << 800.f << 500.f << 256.5 << 0.0 << false << false;
        QTest::newRow("257 does not") << 800.f << 500.f << 257.0 << 0.0 << false << true;
        // Headline and chips are added before the comparison: 56.5 + 200 = 256.5, the same sum as
        // in the first row.
        QTest::newRow("with its chips, fits") << 800.f << 500.f << 56.5 << 200.0 << false << false;
        QTest::newRow("a short headline and the offer do not") << 800.f << 500.f << 100.0 << 200.0 << false << true;
        QTest::newRow("claim confirmation stays one row") << 800.f << 500.f << 900.0 << 200.0 << true << false;
        // Until both widths are known the bar stays on one row, however long the headline is.
        QTest::newRow("not measured yet") << -1.f << 500.f << 900.0 << 0.0 << false << false;
        QTest::newRow("buttons not measured yet") << 800.f << -1.f << 900.0 << 0.0 << false << false;
        // Every comparison with NaN is false, so the outcome depends on how the test is phrased:
        // it has to ask whether the text fits, and take two rows when it does not.
        QTest::newRow("no number") << 800.f << 500.f << std::numeric_limits<double>::quiet_NaN() << 0.0 << false << true;
    }
    void two_rows() {
        QFETCH(float, bar_w);
        QFETCH(float, buttons_w);
        QFETCH(double, headline_w);
        QFETCH(double, chips_w);
        QFETCH(bool, claim);
        // Turns the tables' negative widths into the empty optionals that two_rows() takes as not
        // measured.
        auto known = [](float v) { return v < 0 ? std::nullopt : std::optional(v); };
        QTEST(bar::two_rows(known(bar_w), known(buttons_w), headline_w, chips_w, claim), "two");
    }

    void extra_height() {
        // A fractional height gives a whole number of pixels, a small one gives 0 rather than a
        // negative height, and without the flag nothing is added.
        QCOMPARE(bar::extra_height(100.3, true), 53.f);
        QCOMPARE(bar::extra_height(40, true), 0.f);
        QCOMPARE(bar::extra_height(100.3, false), 0.f);
    }

    void menu_anchor() {
        const bar::Bounds column{16, 0, 1000, 600};
        const bar::Bounds moves{500, 120, 90, 32};
        // The column ends at 16 + 1000 = 1016, and the menu stands 12 to the right of it, level
        // with the button's top at 120. The inner parentheses keep the macro from splitting the
        // braces at their commas.
        QCOMPARE(bar::menu_anchor(1400, column, moves), (bar::Point{1028, 120}));
        // With 100 less window width there is no room beside the column, so the menu goes under
        // the button: 120 + 32 + 4 = 156. An unknown column leads to the same place.
        QCOMPARE(bar::menu_anchor(1300, column, moves), (bar::Point{500, 156}));
        QCOMPARE(bar::menu_anchor(1400, std::nullopt, moves), (bar::Point{500, 156}));
    }

    void scores_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("yours");
        // Positive numbers carry a plus sign, and the single game checks the singular form in each
        // language.
        QTest::newRow("en") << "en" << "Score +5" << "Running total +14" << "Your running total: -2 over 1 Game";
        QTest::newRow("sv") << "sv" << "Poäng +5" << "Löpande summa +14" << "Din löpande summa: -2 över 1 spel";
        // French sets a no-break space before the colon. It is written as an escape because it
        // looks like an ordinary space in the source.
        QTest::newRow("fr") << "fr" << "Score +5" << "Total cumulé +14"
                            << QString::fromUtf8("Votre total cumulé\u00a0: -2 sur 1 partie");
        QTest::newRow("pt") << "pt" << "Pontuação +5" << "Total acumulado +14"
                            << "O seu total acumulado: -2 em 1 jogo";
        QTest::newRow("it") << "it" << "Punteggio +5" << "Totale progressivo +14"
                            << "Il tuo totale progressivo: -2 su 1 partita";
    }
    void scores() {
        QFETCH(QString, language);
        morvane_kit::text::set_language(language.toStdString());
        QTEST(morvane::scores::score(5), "score");
        types::RunningTotal t;
        t.total = 14;
        t.games = 3;
        // told_total() gives an optional. These arguments are the case that does have a text;
        // score_rules changes them one at a time to reach the cases that have none.
        QTEST(*morvane::scores::told_total(true, 5, t, false), "total");
        types::RunningTotal one;
        one.total = -2;
        one.games = 1;
        QTEST(morvane::scores::yours(one), "yours");
        // The later tests compare English texts, so the language must not stay at the row's.
        morvane_kit::text::set_language("en");
    }

    void score_rules() {
        // Zero has no sign, and score_slot counts it with the good scores: green starts at 0,
        // muted at -1.
        QCOMPARE(morvane::scores::score(0), QStringLiteral("Score 0"));
        QCOMPARE(morvane::scores::score(-3), QStringLiteral("Score -3"));
        QCOMPARE(std::string(morvane::scores::score_slot(0)), std::string("green"));
        QCOMPARE(std::string(morvane::scores::score_slot(-1)), std::string("muted"));
        types::RunningTotal t;
        t.total = 14;
        t.games = 3;
        // A total equal to the game's score, 14 and 14, would only repeat it, so nothing is told.
        // Either flag alone, or a total over no games, silences it too.
        QVERIFY(!morvane::scores::told_total(true, 14, t, false));
        QVERIFY(!morvane::scores::told_total(true, 5, t, true));
        QVERIFY(!morvane::scores::told_total(false, 5, t, false));
        t.games = 0;
        QVERIFY(!morvane::scores::told_total(true, 5, t, false));
        // Four games check the plural form, where the translated rows have just one.
        QCOMPARE(morvane::scores::yours({"x", Json::object(), 7, 4, 0, false}),
                 QStringLiteral("Your running total: +7 over 4 Games"));
    }

    void board_labels() {
        types::StartOption jokers;
        jokers.key = "jokers";
        jokers.label = "Jokers";
        types::StartOption target;
        target.key = "target";
        target.label = "Target";
        // Only the value 50 has a name of its own. Any other value of this option has to be shown
        // as a number.
        target.choices = {{Json(50), "Short"}};
        types::StartOption same;
        same.key = "same";
        same.label = "Same";
        types::StartOption later;
        later.key = "later";
        later.label = "Later";
        // Labels tell the boards apart, so "same", equal in both, is left out. A false switch
        // reads "Without Jokers", 50 becomes its choice's name "Short", and 100 has no choice and
        // falls back to "Target 100". The first board has no "later", so its label says nothing
        // about it.
        const std::vector<Json> boards{Json{{"jokers", true}, {"target", 50}, {"same", 1}},
                                       Json{{"jokers", false}, {"target", 100}, {"same", 1}, {"later", "x"}}};
        const auto labels = morvane::scores::board_labels({jokers, target, same, later}, boards);
        QCOMPARE(labels, (std::vector<QString>{"Jokers, Short", "Without Jokers, Target 100, Later x"}));
        // A single board has nothing to be told apart from, so its label is empty. There is still
        // one label for the board, which keeps labels and boards in step.
        QCOMPARE(morvane::scores::board_labels({jokers}, {Json{{"jokers", true}}}), std::vector<QString>{""});
    }
};

// Runs the class without a GUI application, so the tests need no display. The moc include below is
// needed because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(GameScreenLayout)
#include "tst_game_screen_layout.moc"
