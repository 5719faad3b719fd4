// The settings page's state and controls over the shell: the push row by state, the
// desktop's push check, the game e-mails switch against the fake server, the page's
// parts left out without their data, the release notes fold; and what the shell hands
// the update state: the quiet switch, the outdated app's download, the required rule,
// the ways to the update screen, and the what's-new and reload buttons.

#include <QtTest>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/text/text.h"
#include "morvane/header/menus.h"
#include "morvane/settings_page/push.h"
#include "morvane/settings_page/settings_page.h"
#include "morvane/settings_page/tables.h"
#include "morvane/tests/shell_fixture.h"
#include "morvane/update/update_views.h"

using namespace shell_fixture;
using morvane::settings_page::PushRow;
using morvane::settings_page::PushState;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::types::Player;
namespace ks = morvane_kit::settings;
namespace update = morvane::update;

// Calls the shell and the settings page's view objects directly, with no QML, and reads the
// session, the views and the fake server's requests back. Home settles a shell, gives it a
// FakeUpdater and, unless told otherwise, signs a player in by hand. The fake keeps the callbacks
// it is handed, so a test plays the download steps and offers itself. The page reads session
// fields at each call, while work the shell does on a change needs settle(). The declarations here
// let the optional types be columns in test data.
Q_DECLARE_METATYPE(std::optional<PushState>)
Q_DECLARE_METATYPE(std::optional<PushRow>)

namespace {

// Downloads nothing and restarts nothing: it counts calls and keeps their arguments for the tests
// to read.
class FakeUpdater : public update::Updater {
public:
    void download(update::Report report, morvane_kit::Context&) override {
        ++downloads;
        // Kept so that a test can report a step later, as a running download would.
        last = std::move(report);
    }
    void restart(morvane_kit::Context&) override { ++restarts; }
    void set_quiet(bool quiet) override { quiet_values.push_back(quiet); }
    void watch(update::OfferCallback callback) override { offers = std::move(callback); }
    // Empty until the shell calls watch(), so an offer can be made only after that.
    update::OfferCallback offers;
    int downloads = 0;
    int restarts = 0;
    std::vector<bool> quiet_values;
    update::Report last;
};

// Counts from the fixture's start, the loads at startup included, and matches the path exactly.
int requests(const Fixture& f, const QByteArray& method, const QString& path) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.method == method && r.path == path;
    return n;
}

// Matches by prefix and with any method, so a request to any path under /push is caught.
int pushes(const Fixture& f) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.path.startsWith("/push");
    return n;
}

struct Home {
    Fixture f;
    std::unique_ptr<Shell> shell;
    // Shared with the shell, so the tests can go on reading the counters after handing it over.
    std::shared_ptr<FakeUpdater> updater = std::make_shared<FakeUpdater>();

    explicit Home(bool signed_in = true) {
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann"}])"));
        shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        shell->set_updater(updater);
        // A signed-out Home stops here: no token, no player in the session and no player set for
        // the settings.
        if (!signed_in) return;
        ShellProbe::client(*shell) = std::move(ShellProbe::client(*shell)).signed_in("tok");
        session().own_player = Player{.id = "p1", .name = "Ann"};
        // Settings are kept by player, so this has to name the same id that the store is later
        // asked about.
        ks::set_player("p1", f.desk.context);
    }
    Shell::Session& session() { return ShellProbe::session(*shell); }
    morvane::settings_page::SettingsPage& page() { return *shell->settings_page_view(); }
    // notify() can leave work in the event loop. The short wait and the extra round of events let
    // it run before a test looks at the result.
    void settle() {
        shell->notify();
        QTest::qWait(1);
        QCoreApplication::processEvents();
    }
    QStringList toasts() const {
        QStringList out;
        for (const auto& t : shell->toast_list()) out << t.text;
        return out;
    }
};

// Runs the first row that has both this label and an action; entries that are not rows are passed
// over. The label is the shown text, so it depends on the language set in initTestCase().
void choose(const morvane_kit::dropdown::Menu& menu, const QString& label, morvane_kit::Context& context) {
    for (const auto& e : menu.entries)
        if (e.row() && e.row()->label == label && e.row()->on_choose_) return (*e.row()->on_choose_)(context);
    QFAIL(qPrintable("no row " + label));
}

}  // namespace

class SettingsPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    // ---- push

    void the_push_row_by_state_data() {
        QTest::addColumn<std::optional<PushState>>("state");
        QTest::addColumn<bool>("key");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<std::optional<PushRow>>("row");
        // A typed empty value, because the row column needs std::optional<PushRow> and a bare
        // nullopt has another type.
        const std::optional<PushRow> none;
        QTest::newRow("unknown") << std::optional<PushState>() << true << false << false << none;
        QTest::newRow("unsupported") << std::optional(PushState::Unsupported) << true << false << false << none;
        QTest::newRow("needs install") << std::optional(PushState::NeedsInstall) << true << false << false
                                       << std::optional(PushRow{"settings.push.install"});
        // `failed` is set here on purpose: a denied permission keeps its own text even after a
        // failure.
        QTest::newRow("denied") << std::optional(PushState::Denied) << true << true << false
                                << std::optional(PushRow{"settings.push.denied"});
        // The three flags after the text key say whether there is a switch, whether it is on and
        // whether it can be pressed. Without a key there is no switch, but the hint stays.
        QTest::newRow("available, no key: no switch")
            << std::optional(PushState::Available) << false << false << false
            << std::optional(PushRow{"settings.push.hint", false, false, true});
        QTest::newRow("available with key: off") << std::optional(PushState::Available) << true << false << false
                                                  << std::optional(PushRow{"settings.push.hint", true, false, true});
        QTest::newRow("available, failed") << std::optional(PushState::Available) << true << true << false
                                           << std::optional(PushRow{"settings.push.failed", true, false, true});
        QTest::newRow("available, busy") << std::optional(PushState::Available) << true << false << true
                                         << std::optional(PushRow{"settings.push.hint", true, false, false});
        // A failure left from an earlier try is not shown once the subscription stands.
        QTest::newRow("subscribed, failed: the hint") << std::optional(PushState::Subscribed) << true << true << false
                                                       << std::optional(PushRow{"settings.push.hint", true, true, true});
    }
    void the_push_row_by_state() {
        QFETCH(std::optional<PushState>, state);
        QFETCH(bool, key);
        QFETCH(bool, failed);
        QFETCH(bool, busy);
        QFETCH(std::optional<PushRow>, row);
        QCOMPARE(morvane::settings_page::push_row(state, key, failed, busy), row);
        // The kinds of push show only when subscribed. An unknown state is an empty optional,
        // which never equals Subscribed, so it hides them too.
        QCOMPARE(morvane::settings_page::push_kinds_shown(state), state == PushState::Subscribed);
    }

    void opening_the_page_checks_push_once_and_sends_nothing() {
        Home h;
        QVERIFY(!h.session().push_state);
        // Stands for a busy flag left over from before; the check on opening has to clear it.
        h.session().push_busy = true;
        h.shell->show_settings(true);
        // Compared without waiting: on the desktop the check ends inside show_settings().
        QCOMPARE(h.session().push_state, std::optional(PushState::Unsupported));
        QVERIFY(!h.session().push_busy);
        QVERIFY(!h.shell->push_key());
        QVERIFY(!h.page().push_shown());
        QVERIFY(!h.page().push_kinds_shown());
        // Switching on without a key only checks; switching off ends at once.
        h.shell->set_push(true);
        h.shell->set_push(false);
        QVERIFY(!h.session().push_busy && !h.session().push_failed);
        // Nothing signals a request that is not sent, so a wrongly sent one gets 50 ms to arrive
        // before the count.
        QTest::qWait(50);
        QCOMPARE(pushes(h.f), 0);
        // After sign-out the state is unknown again.
        h.shell->forget_me();
        QVERIFY(!h.session().push_state);
    }

    // ---- game e-mails

    void the_game_emails_switch_data() {
        QTest::addColumn<QByteArray>("answer");  // empty: nobody answers
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("after");
        QTest::addColumn<QString>("toast");
        QTest::newRow("the server agrees") << QByteArray(R"({"game_emails":true})") << true << true << QString();
        QTest::newRow("the server's opposite wins") << QByteArray(R"({"game_emails":false})") << true << false
                                                     << QString();
        // "null" is valid JSON but holds no record, so the press is undone: the switch goes from
        // true back to the false it had before, with a toast.
        QTest::newRow("no record: put back") << QByteArray("null") << true << false
                                             << QString("The server sent an answer the app cannot read");
        QTest::newRow("offline: put back") << QByteArray() << true << false << QString("Could not reach the server");
    }
    void the_game_emails_switch() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, pressed);
        QFETCH(bool, after);
        QFETCH(QString, toast);
        Home h;
        h.session().game_emails = false;
        if (answer.isEmpty()) {
            // A client for a local port where nobody listens makes the request fail without any
            // answer. It is signed in as well, so that only the connection is at fault.
            auto closed = morvane_api::client::Client::create("http://127.0.0.1:9");
            QVERIFY(closed);
            ShellProbe::client(*h.shell) = std::move(*closed).signed_in("tok");
        } else {
            // The delay keeps the answer away while the check below sees the switch follow the
            // press.
            h.f.server.answer("PUT", "/players/me/game-emails", data(answer, 150));
        }
        h.shell->set_game_emails(pressed);
        // The switch follows the press before anything is answered.
        QCOMPARE(h.session().game_emails, std::optional(pressed));
        QVERIFY(h.page().emails_on());
        if (!answer.isEmpty()) {
            // Home's players load is the first request, so the second is the PUT.
            QVERIFY(h.f.server.wait_for_requests(2));
            const auto put = h.f.server.last_request();
            QCOMPARE(put.method, QByteArray("PUT"));
            // Compared as parsed JSON, so spacing in the body does not matter.
            QCOMPARE(Json::parse(put.body.toStdString()), (Json{{"on", true}}));
        }
        QTRY_COMPARE(h.session().game_emails, std::optional(after));
        h.settle();
        if (toast.isEmpty())
            QVERIFY(h.toasts().isEmpty());
        else
            QTRY_VERIFY(h.toasts().contains(toast));
    }

    // ---- the page

    void parts_without_their_data_are_left_out() {
        Home h(false);
        auto& page = h.page();
        QVERIFY(!page.signed_in());
        QVERIFY(!page.beta_shown());
        QVERIFY(!page.emails_shown());
        QVERIFY(!page.ai_shown());
        QVERIFY(!page.push_shown());
        // The session's player alone makes the page count as signed in; the client still has no
        // token here.
        h.session().own_player = Player{.id = "p1", .name = "Ann", .beta_tester = true};
        h.session().game_emails = true;
        h.session().seats_ai_opponent = true;
        QVERIFY(page.signed_in() && page.beta_shown() && page.emails_shown() && page.emails_on() && page.ai_shown());
        QCOMPARE(page.words()["title"].toString(), QString("Settings"));
        QCOMPARE(page.words()["versionLine"].toString(), QString("Version 0.39.0"));
        QCOMPARE(page.words()["gameMenuHint"].toString(),
                 QString("A game's name, settings and house rules are in its menu: right click it in the list of games."));
        QCOMPARE(page.app()->title(), QString("App"));
        // Compared with the table itself, so a row added there needs no change here, while the
        // fixed 6 below does need one.
        QCOMPARE(page.app()->rows()->current().size(), std::size(morvane::settings_page::APP));
        QCOMPARE(page.notifications()->rows()->current().size(), std::size_t(6));
        QCOMPARE(page.updates()->rows()->current().front().key, QString("quiet_updates"));
        QCOMPARE(page.updates()->rows()->current().front().label, QString("Download updates quietly"));
    }

    void the_release_notes_fold_and_unfold() {
        Home h;
        auto& page = h.page();
        QVERIFY(!page.notes_open());
        QCOMPARE(page.notes_toggle(), QString("Show"));
        // Folded notes are an empty list, not merely hidden text, so this tells the two states
        // apart.
        QVERIFY(page.notes().isEmpty());
        page.toggleNotes();
        QCOMPARE(page.notes_toggle(), QString("Hide"));
        QVERIFY(!page.notes().isEmpty());
        // Closing and opening the page keeps the fold.
        page.back();
        h.shell->show_settings(true);
        QVERIFY(page.notes_open());
        page.toggleNotes();
        QCOMPARE(page.notes_toggle(), QString("Show"));
    }

    void back_closes_the_page_and_the_whats_new_page() {
        Home h;
        h.shell->show_settings(true);
        // Both flags are up at once, and one press of back must clear both.
        h.session().whats_new_shown = true;
        h.page().back();
        QVERIFY(!h.session().settings_shown);
        QVERIFY(!h.session().whats_new_shown);
    }

    void a_switch_row_writes_the_store() {
        Home h;
        // The switch is on when nothing is stored, so turning it off is a real change.
        QVERIFY(ks::toggle(morvane::settings_page::QUIET_UPDATES, h.f.desk.context));
        h.page().updates()->rows()->toggle("quiet_updates", false);
        QVERIFY(!ks::toggle(morvane::settings_page::QUIET_UPDATES, h.f.desk.context));
        // The write waits in the store under the player Home has set.
        QVERIFY(h.f.desk.store().pending("p1"));
    }

    // ---- what the shell hands the update state

    void the_settle_passes_the_quiet_switch_once_per_change() {
        // The first settle passes the value on and the second finds it unchanged, so two settles
        // leave one entry. The same holds after the change to false, giving {true, false}.
        Home h;
        h.settle();
        h.settle();
        QCOMPARE(h.updater->quiet_values, (std::vector<bool>{true}));
        ks::set_stored({"app", "quiet_updates"}, Json(false), h.f.desk.context);
        h.settle();
        h.settle();
        QCOMPARE(h.updater->quiet_values, (std::vector<bool>{true, false}));
        // A new updater knows nothing of the value, so it must be told even though the setting did
        // not change: its list starts empty and ends as {false}.
        auto next = std::make_shared<FakeUpdater>();
        h.shell->set_updater(next);
        h.settle();
        QCOMPARE(next->quiet_values, (std::vector<bool>{false}));
    }

    void an_outdated_app_downloads_without_a_click_once() {
        Home h;
        h.settle();
        QCOMPARE(h.updater->downloads, 0);
        // Planted so that the empty toast list at the end means something: an outdated app shows
        // no toast, even with an error waiting.
        h.session().error_toast = "boom";
        h.shell->client().mark_app_outdated();
        h.settle();
        // The second settle sees the app still outdated and must not start another download.
        h.settle();
        QCOMPARE(h.updater->downloads, 1);
        // Nobody opened the update screen, so shown() stays false; the page is "update" because
        // the app is outdated.
        QVERIFY(!h.shell->update().shown());
        QCOMPARE(h.shell->page(), QString("update"));
        QVERIFY(h.toasts().isEmpty());
    }

    // Both rows get the same NotYetOut report and differ only in whether a game type asks for an
    // update. Without one the step ends as current, tag 7; with one it stays not out, tag 3.
    void a_manual_check_keeps_not_out_when_a_game_needs_the_update_data() {
        QTest::addColumn<bool>("needing");
        QTest::addColumn<int>("tag");
        QTest::newRow("nothing needs it: current") << false << 7;
        QTest::newRow("a game needs it: not out") << true << 3;
    }
    void a_manual_check_keeps_not_out_when_a_game_needs_the_update() {
        QFETCH(bool, needing);
        QFETCH(int, tag);
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        auto setup = f.setup();
        // Has to be set before the shell is made, which is why this test builds its own fixture
        // and does without Home.
        setup.watches_releases = false;
        auto shell = f.make(std::nullopt, std::move(setup));
        auto fake = std::make_shared<FakeUpdater>();
        shell->set_updater(fake);
        if (needing) {
            morvane_api::types::GameType chess;
            chess.key = "chess";
            chess.name = "Chess";
            // This answer on a game type is what makes the game need the update.
            chess.answer = morvane_api::types::Answer::Update;
            ShellProbe::game_types(*shell).push_back(chess);
        }
        shell->check_now();
        QCOMPARE(fake->downloads, 1);
        // The check asked the fake for a download, and the test now answers through the report it
        // kept.
        fake->last(update::Download::NotYetOut{}, f.desk.context);
        QCOMPARE(int(shell->update().step().tag()), tag);
        shell->notify();
        QTRY_COMPARE(shell->update_screen()->game_types().size(), qsizetype(needing ? 1 : 0));
    }

    void the_ways_to_the_update_screen_leave_whats_new_and_fetch_notes() {
        Home h;
        // One release newer than the running 0.39.0, so the update screen lists one coming entry.
        h.f.server.answer("GET", "/app/changes",
                          data(R"([{"version":"0.40.0","date":"2027-01-05","changes":[{"kind":"new","text":"Faster"}]}])"));
        // The account menu's row.
        h.session().whats_new_shown = true;
        choose(morvane::header::menus::account(*h.shell, false), "Check for updates", h.f.desk.context);
        QVERIFY(h.shell->update().shown() && h.shell->update().manual());
        QVERIFY(!h.session().whats_new_shown);
        QTRY_VERIFY(h.shell->app_notes().has_value());
        QTRY_COMPARE(h.shell->update_screen()->coming().size(), qsizetype(1));
        // Closes the screen, so that the next way in has to open it again.
        h.shell->update().back();

        // The header's offer button takes the offer; its needing button opens the screen.
        h.session().whats_new_shown = true;
        h.updater->downloads = 0;
        // The offer comes in through the callback the shell gave to watch(), as a real updater
        // would make it.
        h.updater->offers(update::Offer{update::Offer::Available, "0.40.0"}, h.f.desk.context);
        QVERIFY(h.shell->update().offer());
        h.shell->update_header()->press();
        QVERIFY(h.shell->update().shown());
        QVERIFY(!h.session().whats_new_shown);
        // The notes are fetched on each of these openings: once from the menu and once from the
        // offer, which makes 2.
        QTRY_COMPARE(requests(h.f, "GET", "/app/changes"), 2);
        h.shell->update().back();
        h.session().whats_new_shown = true;
        h.shell->update_header()->set_needing(2);
        h.shell->update_header()->press();
        QVERIFY(h.shell->update().shown());
        QVERIFY(!h.session().whats_new_shown);
    }

    void the_whats_new_back_and_the_reload_buttons() {
        Home h;
        h.session().whats_new_shown = true;
        h.shell->update().open_update();
        // Set again once the update screen is open, so both are up together whatever opening did
        // to the flag.
        h.session().whats_new_shown = true;
        h.shell->close_whats_new();
        QVERIFY(!h.session().whats_new_shown);
        // Closing what's new must leave the update screen open beneath it.
        QVERIFY(h.shell->update().shown());
        // Startup has already loaded the players, so the test looks for one request more than
        // before and not for a fixed count.
        const int before = requests(h.f, "GET", "/players");
        h.shell->reload_players();
        QTRY_COMPARE(requests(h.f, "GET", "/players"), before + 1);
    }
};

QTEST_MAIN(SettingsPageTest)
#include "tst_settings_page.moc"
