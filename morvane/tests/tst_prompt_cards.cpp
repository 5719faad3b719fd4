// The dashboard's prompt cards: the name card's body by the action waiting for the
// name and its two buttons, which e-mails offer shows and what its buttons store (read
// back from the settings file), the passkey card's "Not now" and an add that makes no
// passkey, and the what's-new card following a change of the seen version.

#include <QTemporaryDir>
#include <QtTest>

#include "morvane-api/json/timestamp.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/prompt_cards/prompt_cards.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

using namespace shell_fixture;
using morvane::shell::AfterName;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
namespace types = morvane_api::types;
namespace pc = morvane::prompt_cards;

namespace {

// Builds a signed-in shell per test, writes the session facts that raise a card straight through
// ShellProbe, and calls the card's own slots as a button would. Results are read back from the
// card, the session, the server's recorded requests or the settings. The shared ready() ends the
// start-up loads first and then fills in the player and the game types, so server answers that a
// test needs are set before it and session fields after it. Checks that depend on an answer or a
// later signal wait with QTRY; those on the card's immediate reaction do not. The rule behind the
// e-mails offer is also tested alone, as a plain function over a table of facts.
types::GameType type(std::string key, std::string name) {
    types::GameType t;
    t.key = std::move(key);
    t.name = std::move(name);
    t.min_players = 2;
    t.max_players = 2;
    return t;
}

// Matches on the path alone, so a GET and a POST to one path would be counted together. Each
// comparison adds 0 or 1 to the sum.
int requests_to(const Fixture& f, const QString& path) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.path == path;
    return n;
}

}  // namespace

// Where a test needs a shell, it declares the Fixture before it, so the shell is destroyed first
// and the server, clocks and settings outlive it. Nothing written to a session carries over to the
// next test or data row.
class PromptCardsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Shell> ready(Fixture& f) {
        // Set before make(), so that a load the shell starts by itself finds an empty list.
        f.server.answer("GET", "/players", data("[]"));
        auto shell = f.make("tok");
        // qFatal instead of QVERIFY, because QVERIFY returns without a value and so does not fit a
        // function that returns the shell.
        if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) qFatal("the shell did not settle");
        auto& s = ShellProbe::session(*shell);
        // Written after the shell has settled, so no start-up answer can replace these values. The
        // id "me" has to match set_player("me") below, since the stored answers are looked up
        // under that player.
        s.own_player = types::Player{.id = "me", .name = "ann.lee"};
        f.desk.edit().set_player("me");
        s.load_failure.reset();
        // The name card takes its game names from here: key "chess" gives "Chess" in the body, and
        // "go" gives "Go".
        ShellProbe::game_types(*shell) = {type("chess", "Chess"), type("go", "Go")};
        return shell;
    }

private slots:
    // Runs before each test function and each data row; the expected texts below are the English
    // ones.
    void init() { morvane_kit::text::set_language("en"); }

    void name_card_body_data() {
        QTest::addColumn<QString>("waiting");  // "", "create", "listed take", "gone take"
        QTest::addColumn<QString>("body");
        QTest::newRow("nothing waits")
            << "" << "You are \"ann.lee\", made from your email address. Choose a name before you play with someone "
                     "new, or keep this one.";
        QTest::newRow("a game to start") << "create"
                                         << "Keep \"ann.lee\" or choose another name, and your Chess game goes ahead.";
        QTest::newRow("a listed seat") << "listed take"
                                       << "Keep \"ann.lee\" or choose another name, and your Go game goes ahead.";
        QTest::newRow("a seat gone") << "gone take" << "Keep \"ann.lee\" or choose another name, and your game goes ahead.";
    }
    // The open seat "w1" of type "go" is in the list for every row, so the seat id alone makes the
    // difference: Take{"w1"} finds it and the body says "your Go game", while Take{"w9"} finds
    // nothing and the body falls back to "your game". An empty "waiting" matches none of the three
    // ifs and leaves after_name unset, which gives the longer text about the email address.
    void name_card_body() {
        QFETCH(QString, waiting);
        QFETCH(QString, body);
        Fixture f;
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        s.name_pending = true;
        types::WaitingGame open;
        open.id = "w1";
        open.game_type = "go";
        s.open_seats = {open};
        if (waiting == "create") s.after_name = AfterName{AfterName::Create{"chess", {}, Json::object()}};
        if (waiting == "listed take") s.after_name = AfterName{AfterName::Take{"w1"}};
        if (waiting == "gone take") s.after_name = AfterName{AfterName::Take{"w9"}};
        auto* cards = shell->prompt_cards();
        QVERIFY(cards->name_shown());
        QCOMPARE(cards->name_words()["body"].toString(), body);
        QCOMPARE(cards->name_words()["keep"].toString(), QString("Keep ann.lee"));
        // Not signed in, or the name settled: no card.
        s.name_pending = false;
        // after_name is left as it was, so name_pending alone takes the card away, even with a
        // game still waiting for the name.
        QVERIFY(!cards->name_shown());
    }

    void keeping_once_and_choosing_on_the_profile() {
        Fixture f;
        auto reply = data(R"({"name":"ann.lee","change_from":null,"picture":"","offered":[]})");
        // Both presses below come before the event loop runs again, and the delay holds the first
        // request open well beyond them.
        reply.delay_ms = 150;
        f.server.answer("POST", "/players/name", reply);
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        s.name_pending = true;
        auto* cards = shell->prompt_cards();
        cards->keepName();
        QVERIFY(cards->keep_busy());
        // A press while the first is busy has to be dropped. Without that guard the count below
        // would be 2.
        cards->keepName();
        QTRY_VERIFY(!cards->name_shown());
        QCOMPARE(requests_to(f, "/players/name"), 1);

        // Keeping the name took the card away, so the flag is set again to bring it back for the
        // other button.
        s.name_pending = true;
        cards->chooseName();
        QVERIFY(s.choosing_name);
        QVERIFY(s.profile_who && s.profile_who->kind == morvane::shell::Who::Kind::Own);
    }

    // An offer needs the e-mails known to be off and the question not yet answered. Then hosting
    // gives the seat offer and strangers the turn offer, with hosting first: off, hosting and
    // strangers together give 0, not 1.
    void which_emails_offer_data() {
        QTest::addColumn<int>("emails");  // -1 unknown, 0 off, 1 on
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("hosting");
        QTest::addColumn<bool>("strangers");
        QTest::addColumn<int>("offer");  // -1 none, 0 seat, 1 turn
        QTest::newRow("unknown") << -1 << false << true << true << -1;
        QTest::newRow("on, hosting") << 1 << false << true << false << -1;
        QTest::newRow("on, strangers") << 1 << false << false << true << -1;
        QTest::newRow("off, hosting") << 0 << false << true << false << 0;
        QTest::newRow("seat wins over turn") << 0 << false << true << true << 0;
        QTest::newRow("off, strangers") << 0 << false << false << true << 1;
        QTest::newRow("off, nothing") << 0 << false << false << false << -1;
        QTest::newRow("answered") << 0 << true << true << true << -1;
    }
    void which_emails_offer() {
        QFETCH(int, emails);
        QFETCH(bool, answered);
        QFETCH(bool, hosting);
        QFETCH(bool, strangers);
        QFETCH(int, offer);
        pc::EmailsFacts facts;
        // With -1 the optional stays empty. That is a third state beside false: not knowing the
        // setting gives no offer, while knowing it is off can give one.
        if (emails >= 0) facts.game_emails = emails == 1;
        facts.answered = answered;
        facts.hosting = hosting;
        facts.with_strangers = strangers;
        const auto got = pc::emails_offer(facts);
        // The enum is compared by its number, so the table relies on the seat offer being 0 and
        // the turn offer 1. Changing the order of the enum's values means changing the table too.
        QCOMPARE(got ? int(*got) : -1, offer);
    }

    // The shell's lists give the facts: an open game of the player's own, a game in play
    // begun as an open game.
    void emails_offer_from_the_lists() {
        Fixture f;
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        auto* cards = shell->prompt_cards();
        // Known to be off, but with both lists still empty there is nothing to make an offer
        // about.
        s.game_emails = false;
        QVERIFY(!cards->emails_shown());
        types::Game game;
        game.id = "g1";
        game.began_open = true;
        s.games = {game};
        QVERIFY(cards->emails_shown());
        QCOMPARE(cards->emails_words()["title"].toString(), QString("Get an email when it is your turn and you are away?"));
        types::WaitingGame mine;
        mine.id = "w1";
        // A waiting game started by another player does not count as hosting, so the title stays
        // the one about turns.
        mine.started_by = "someone";
        s.waiting_games = {mine};
        QCOMPARE(cards->emails_words()["title"].toString(), QString("Get an email when it is your turn and you are away?"));
        // Changing the starter to the player's own id is enough. The game in play is still listed,
        // so this is also the case where the seat offer wins over the turn offer.
        s.waiting_games[0].started_by = "me";
        QCOMPARE(cards->emails_words()["title"].toString(), QString("Get an email when someone takes your seat?"));
        QVERIFY(cards->emails_words()["hint"].toString().startsWith("An email when your open seat is taken"));
    }

    void emails_answers_are_stored_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Email me") << true;
        QTest::newRow("No thanks") << false;
    }
    void emails_answers_are_stored() {
        QFETCH(bool, yes);
        // Declared before the Fixture, so the directory is still there while the store that writes
        // into it exists.
        QTemporaryDir dir;
        const auto file = std::filesystem::path(dir.path().toStdString()) / "settings.json";
        Fixture f;
        // The store is swapped before ready() runs, because ready() sets the player in it. Both
        // the player and the answer then belong to the store tied to this file.
        f.desk.edit() = morvane_kit::settings::Store::load(file);
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        s.game_emails = false;
        types::Game game;
        game.began_open = true;
        s.games = {game};
        auto* cards = shell->prompt_cards();
        QVERIFY(cards->emails_shown());
        if (yes)
            cards->emailsYes();
        else
            cards->emailsNo();
        QVERIFY(!cards->emails_shown());
        // Checked straight after the press, without waiting for the server. With "No thanks" the
        // value was false before and stays false, so there it is the remembered answer that hides
        // the card.
        QCOMPARE(s.game_emails, std::optional(yes));
        // "Email me" sends the choice; "No thanks" sends nothing.
        const auto sent = [&] {
            return std::ranges::count_if(f.server.requests(), [](const auto& r) {
                return r.method == "PUT" && r.path == "/players/me/game-emails";
            });
        };
        if (yes)
            QTRY_COMPARE(sent(), 1);
        else {
            // A request that must not come cannot be waited for, so the event loop gets 30 ms in
            // which a wrong one would show up.
            QTest::qWait(30);
            QCOMPARE(sent(), 0);
        }
        // A second load from disk shows that the answer reached the file and not just the store in
        // memory. It lies under the player "me", so another player on this device has an entry of
        // their own.
        const auto again = morvane_kit::settings::Store::load(file);
        const Json* offered = morvane_kit::settings::at(again.root, {"players", "me", "app", "game_emails_offered"});
        QVERIFY(offered && *offered == Json(true));
        // Turning them off later does not bring the offer back.
        s.game_emails = false;
        // This matters for the "Email me" row, where the setting was on. Off again and with a game
        // begun open, the facts would allow an offer, and the stored answer holds it back.
        QVERIFY(!cards->emails_shown());
    }

    void not_now_waits_thirty_days() {
        Fixture f;
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        s.passkey_offer = true;
        auto* cards = shell->prompt_cards();
        QVERIFY(cards->passkey_shown());
        f.clock.advance(std::chrono::seconds(90));
        cards->passkeyNotNow();
        QVERIFY(!cards->passkey_shown());
        const auto later = morvane_kit::settings::stored({"app", "passkey_later"}, f.desk.context);
        QVERIFY(later && later->is_string());
        auto expected = f.wall.now();
        // Thirty days of 86400 seconds make 2592000. The stored value is compared as text first,
        // then parsed again, so both the written form and the moment it stands for are covered.
        expected.seconds += std::chrono::seconds(2592000);
        QCOMPARE(later->get<std::string>(), morvane_api::json::format_timestamp(expected));
        QVERIFY(later->get<std::string>().ends_with("Z"));
        const auto read = morvane_api::json::parse_timestamp(later->get<std::string>());
        QVERIFY(read);
        QCOMPARE((read->seconds - f.wall.now().seconds).count(), 2592000);
    }

    void an_add_without_a_passkey_closes_the_card_with_the_reason_data() {
        QTest::addColumn<bool>("prepared");
        QTest::addColumn<QString>("error");
        QTest::newRow("no credential made") << true << "This browser did not make the passkey. Try again.";
        QTest::newRow("the start failed") << false << "";
    }
    // With passkey_ahead filled, the add uses it in place of asking the server, so the start path
    // gets 0 requests and the add ends because no credential is made. Without it the start is
    // requested once and the 404 ends the add. Both ways end with the card closed and a reason
    // left in passkey_error.
    void an_add_without_a_passkey_closes_the_card_with_the_reason() {
        QFETCH(bool, prepared);
        QFETCH(QString, error);
        Fixture f;
        morvane_testing::Reply refused = refusal("not_found", 404);
        f.server.answer("POST", "/players/me/passkeys/start", refused);
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        s.passkey_offer = true;
        if (prepared)
            s.passkey_ahead = morvane::web_passkey::Ahead{{"c-ahead", Json()}, morvane::web_passkey::Clock::now()};
        // A leftover from an earlier try, there to show that a new add clears the old text at once
        // and not when it ends.
        s.passkey_error = QString("earlier");
        auto* cards = shell->prompt_cards();
        cards->addPasskey();
        QVERIFY(cards->passkey_adding());
        QVERIFY(cards->passkey_error().isEmpty());
        // What was prepared is taken out of the session as soon as the add begins, so a second add
        // cannot use it again.
        QVERIFY(!s.passkey_ahead);
        QTRY_VERIFY(!cards->passkey_adding());
        QVERIFY(!cards->passkey_shown());
        if (!error.isEmpty()) {
            QCOMPARE(cards->passkey_error(), error);
            QCOMPARE(requests_to(f, "/players/me/passkeys/start"), 0);
        } else {
            QCOMPARE(requests_to(f, "/players/me/passkeys/start"), 1);
            QVERIFY(!cards->passkey_error().isEmpty());
            // Here the reason has to come from the refused start, so the text about the browser
            // would be the wrong one.
            QVERIFY(cards->passkey_error() != "This browser did not make the passkey. Try again.");
        }
    }

    void the_player_load_closes_the_passkey_card() {
        Fixture f;
        // The answer says nothing of a passkey offer, and the load must still put the flag back to
        // false.
        f.server.answer("GET", "/players/me", data(R"({"id":"me","name":"ann.lee","picture":""})"));
        auto shell = ready(f);
        auto& s = ShellProbe::session(*shell);
        s.passkey_offer = true;
        shell->load_players();
        QTRY_VERIFY(!s.passkey_offer);
    }

    // A change of the seen version reaches the card without a games load.
    void the_whats_new_card_follows_the_settings() {
        Fixture f;
        auto shell = ready(f);
        auto* card = shell->whats_new_card();
        // With no seen version stored, the card stays away; it takes a stored one to compare with.
        QVERIFY(!card->shown());
        f.desk.edit().set_device("app_notes_seen", Json("0.37.0"));
        QTRY_VERIFY(card->shown());
        card->done();
        QVERIFY(!card->shown());
        // A number there reads as absent.
        f.desk.edit().set_device("app_notes_seen", Json(37));
        // Nothing should happen here, so the test waits a moment for a change signal to arrive
        // before it looks.
        QTest::qWait(20);
        QVERIFY(!card->shown());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it
// for the slots to be found and linked.
QTEST_MAIN(PromptCardsTest)
#include "tst_prompt_cards.moc"
