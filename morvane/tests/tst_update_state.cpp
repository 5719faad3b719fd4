/*
 * Tests how Update turns releases it learns of, the updater's reports and the user's actions into
 * an offer, a download step and a visible screen. News of a release reaches it through
 * heard_release(), through the feed it reads itself, or from the updater's own offers. The real
 * updater is replaced by one that counts calls and lets the test answer, and the feed comes from a
 * local server. Timers and replies need a running event loop, which the QTRY macros and qWait()
 * provide. The running version is taken to be 0.39.0, so 0.40.0 counts as newer.
 */
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "morvane-api/client/client.h"
#include "morvane-api/log/log.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/update/update_state.h"
#include "testing/fake_server.h"

using namespace morvane::update;
using namespace std::chrono_literals;
namespace mlog = morvane_api::log;

namespace {

// An updater that only records what it is asked; the test answers its downloads.
class FakeUpdater : public Updater {
public:
    void download(Report report, morvane_kit::Context& context) override {
        ++downloads;
        // Kept so that the test can later play the download's progress through report(), at a
        // moment of its choosing.
        last_report = std::move(report);
        last_context = &context;
    }
    void restart(morvane_kit::Context&) override { ++restarts; }
    void watch(OfferCallback callback) override { offers = std::move(callback); }
    void set_quiet(bool quiet) override { quiet_values.push_back(quiet); }
    void check_in_background() override { ++background_checks; }

    // Needs an earlier download(), since that call supplies last_report.
    void report(const Download& step) { last_report(step, *last_context); }
    // Needs watch() to have been called, so the tests that use it build their Rig with watching
    // on. It works before any download because Rig fills in last_context itself.
    void offer(std::optional<Offer> o) { offers(o, *last_context); }

    int downloads = 0;
    int restarts = 0;
    int background_checks = 0;
    std::vector<bool> quiet_values;
    Report last_report;
    morvane_kit::Context* last_context = nullptr;
    OfferCallback offers;
};

const QByteArray FEED_40 = "<rss><channel><item><sparkle:shortVersionString>0.40.0</sparkle:shortVersionString>"
                           "</item></channel></rss>";
// The version stands outside any item here and is still found, so reading the feed does not depend
// on that nesting.
const QByteArray FEED_39 = "<rss><sparkle:shortVersionString>0.39.0</sparkle:shortVersionString></rss>";

// Puts a desk, a local server, the fake updater and an Update together. Members are destroyed in
// reverse order, so update goes first, while the context, server and updater it works with still
// exist. Keep it last.
struct Rig {
    kit_fixture::Desk desk;
    morvane_testing::FakeServer server;
    std::shared_ptr<FakeUpdater> fake = std::make_shared<FakeUpdater>();
    std::unique_ptr<Update> update;

    // The first time is the interval between feed reads, the second the wait before asking again
    // for a version that is not yet out. An hour keeps both timers from firing during a test, and
    // tests about a timer shorten just that one.
    explicit Rig(bool watches, Update::Timing timing = {1h, 1h}) {
        // QVERIFY would only return from this constructor and let the test run on with a
        // half-built rig, so a failure here ends the program.
        if (!server.start()) qFatal("no loopback server");
        auto client = morvane_api::client::Client::create(server.url("/").toString().toStdString());
        if (!client) qFatal("no client");
        update = std::make_unique<Update>(desk.context, Update::feed_of(*client, server.url("/appcast.xml").toString().toStdString()),
                                          watches, timing);
        update->set_updater(fake);
        fake->last_context = &desk.context;
    }
    // Sets the standing answer for the feed. A reply given with answer_once() is used up before
    // it.
    void feed(QByteArray body, int status = 200) { server.answer("GET", "/appcast.xml", {status, {}, std::move(body)}); }
};

}  // namespace

class UpdateStateTest : public QObject {
    Q_OBJECT
private slots:
    void starts_off_idle_and_without_offer() {
        kit_fixture::Desk desk;
        Update update(desk.context, {}, true);
        QVERIFY(!update.offer());
        QVERIFY(update.step().is<Download::Idle>());
        // Until set_updater() is called an Off updater stands in, so there is an updater to call
        // from the start.
        QVERIFY(dynamic_cast<Off*>(update.updater().get()));
        QVERIFY(!update.shown());
    }

    void a_new_updater_is_watched_and_the_old_one_let_go() {
        Rig rig(true);
        // A weak pointer does not keep the updater alive. Once Update has switched and the rig has
        // dropped its own pointer, it can only have expired if Update kept no other hold on it,
        // such as in a callback.
        std::weak_ptr<FakeUpdater> old = rig.fake;
        QVERIFY(rig.fake->offers);
        rig.fake->offer(Offer{Offer::Ready, "0.40.0"});
        QCOMPARE(*rig.update->offer(), (Offer{Offer::Ready, "0.40.0"}));
        rig.update->pass_quiet(true);
        rig.update->set_updater(std::make_shared<FakeUpdater>());
        rig.fake.reset();
        QVERIFY(old.expired());
    }

    // The first value is passed on even when it is false, because the updater has not been told
    // anything yet. After that only changes are passed on, so four calls give two values. A new
    // updater starts afresh and is told true again, although that was also the last value given to
    // the old one.
    void hands_the_quiet_setting_on_only_when_it_changes() {
        Rig rig(true);
        rig.update->pass_quiet(false);
        rig.update->pass_quiet(false);
        rig.update->pass_quiet(true);
        rig.update->pass_quiet(true);
        QCOMPARE(rig.fake->quiet_values, (std::vector<bool>{false, true}));
        auto next = std::make_shared<FakeUpdater>();
        rig.update->set_updater(next);
        rig.update->pass_quiet(true);
        QCOMPARE(next->quiet_values, (std::vector<bool>{true}));
    }

    void hears_only_newer_releases_once() {
        Rig rig(true);
        // The same version, an older one and a word that is no version are all ignored: no offer
        // and no check.
        rig.update->heard_release("0.39.0");
        rig.update->heard_release("0.38.0");
        rig.update->heard_release("latest");
        QCOMPARE(rig.fake->background_checks, 0);
        QVERIFY(!rig.update->offer());
        rig.update->heard_release("0.40.0");
        // Hearing of the same release twice starts one background check, not two.
        rig.update->heard_release("0.40.0");
        QCOMPARE(rig.fake->background_checks, 1);
        QCOMPARE(*rig.update->offer(), (Offer{Offer::Available, "0.40.0"}));
        // An offer already there stays; the later release is still checked for.
        rig.update->heard_release("0.41.0");
        QCOMPARE(rig.fake->background_checks, 2);
        QCOMPARE(rig.update->offer()->version, std::string("0.40.0"));
    }

    // A ready update only waits for a restart, so news of a later one neither changes the offer
    // nor starts a check. An offer that is merely available, as in the test above, still lets the
    // check go ahead.
    void a_ready_offer_is_not_replaced_by_news() {
        Rig rig(true);
        rig.fake->offer(Offer{Offer::Ready, "0.40.0"});
        rig.update->heard_release("0.41.0");
        QCOMPARE(rig.fake->background_checks, 0);
        QCOMPARE(rig.update->offer()->kind, Offer::Ready);
    }

    // With watching off the news still reaches the updater as a background check, but Update makes
    // no offer of its own.
    void without_watching_news_makes_no_offer() {
        Rig rig(false);
        rig.update->heard_release("0.40.0");
        QVERIFY(!rig.update->offer());
        QCOMPARE(rig.fake->background_checks, 1);
    }

    void opening_starts_one_download() {
        Rig rig(true);
        rig.update->open_update();
        QVERIFY(rig.update->shown());
        QCOMPARE(rig.update->step(), Download(Download::Progress{0}));
        // The first call left the step at Progress, so opening again shows the screen without a
        // second download. retry_update() below has no such condition and starts another one.
        rig.update->open_update();
        QCOMPARE(rig.fake->downloads, 1);
        rig.update->retry_update();
        QCOMPARE(rig.fake->downloads, 2);
        rig.update->back();
        QVERIFY(!rig.update->shown());
    }

    void taking_an_offer_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("restarts");
        QTest::addColumn<int>("downloads");
        QTest::newRow("ready restarts") << int(Offer::Ready) << 1 << 0;
        QTest::newRow("available opens the screen") << int(Offer::Available) << 0 << 1;
    }
    void taking_an_offer() {
        QFETCH(int, kind);
        QFETCH(int, restarts);
        QFETCH(int, downloads);
        Rig rig(true);
        // The kind travels through the data table as an int and is turned back into the enum here.
        rig.fake->offer(Offer{Offer::Kind(kind), "0.40.0"});
        rig.update->take_offer();
        QCOMPARE(rig.fake->restarts, restarts);
        QCOMPARE(rig.fake->downloads, downloads);
        QCOMPARE(rig.update->shown(), downloads == 1);
    }

    void a_version_not_yet_out_is_asked_for_again() {
        // Only the wait before asking again is short. The fake never answers by itself, so the
        // second download can only come from that timer.
        Rig rig(true, {1h, 30ms});
        rig.update->open_update();
        rig.fake->report(Download::NotYetOut{});
        QVERIFY(rig.update->step().is<Download::NotYetOut>());
        QTRY_COMPARE(rig.fake->downloads, 2);
        QCOMPARE(rig.update->step(), Download(Download::Progress{0}));
        // A step that moved on in the meantime is left alone.
        rig.fake->report(Download::NotYetOut{});
        rig.fake->report(Download::Failed{});
        // Well over the 30 ms wait, so a repeat would have shown by now. When the time is up the
        // step is Failed and no longer NotYetOut, so no third download starts.
        QTest::qWait(80);
        QCOMPARE(rig.fake->downloads, 2);
    }

    void a_manual_check_shows_not_yet_out_as_current_unless_required_data() {
        QTest::addColumn<bool>("required");
        QTest::addColumn<int>("tag");
        // Tag 7 is Current, the step that a manual check also reaches when the feed holds the
        // running version. When the update is required the user cannot carry on with this copy, so
        // the answer must not read as up to date.
        QTest::newRow("optional") << false << 7;
        QTest::newRow("required") << true << 3;
    }
    void a_manual_check_shows_not_yet_out_as_current_unless_required() {
        QFETCH(bool, required);
        QFETCH(int, tag);
        Rig rig(false);
        rig.feed(FEED_40);
        rig.update->set_required([required] { return required; });
        rig.update->check_now();
        rig.fake->report(Download::NotYetOut{});
        QCOMPARE(int(rig.update->step().tag()), tag);
    }

    void the_manual_check_follows_the_feed_data() {
        QTest::addColumn<bool>("watches");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("downloads");
        QTest::addColumn<bool>("offered");
        QTest::newRow("newer") << true << FEED_40 << 200 << 1 << 1 << true;
        QTest::newRow("same") << true << FEED_39 << 200 << 7 << 0 << false;
        // An answer without a version and a server error end in the same step, with no download
        // and no offer. Neither may pass for Current, since nothing was learnt about newer
        // releases.
        QTest::newRow("no version") << true << QByteArray("<rss/>") << 200 << 4 << 0 << false;
        QTest::newRow("failed") << true << QByteArray("oops") << 500 << 4 << 0 << false;
    }
    void the_manual_check_follows_the_feed() {
        QFETCH(bool, watches);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, tag);
        QFETCH(int, downloads);
        QFETCH(bool, offered);
        Rig rig(watches);
        rig.feed(body, status);
        rig.update->check_now();
        QVERIFY(rig.update->shown());
        QVERIFY(rig.update->manual());
        QVERIFY(rig.server.wait_for_requests(1));
        // The reply is handled in the event loop some time after the server has seen the request,
        // so the step is polled and not compared at once.
        QTRY_COMPARE(int(rig.update->step().tag()), tag);
        QTRY_COMPARE(rig.fake->downloads, downloads);
        QCOMPARE(rig.update->offer().has_value(), offered);
        if (offered) QCOMPARE(*rig.update->offer(), (Offer{Offer::Available, "0.40.0"}));
        QCOMPARE(rig.server.last_request().path, QString("/appcast.xml"));
    }

    void a_copy_that_does_not_watch_goes_straight_to_its_updater() {
        Rig rig(false);
        rig.feed(FEED_40);
        rig.update->check_now();
        QVERIFY(rig.update->shown());
        QCOMPARE(rig.fake->downloads, 1);
        QCOMPARE(rig.update->step(), Download(Download::Progress{0}));
        // Gives a request sent by mistake time to arrive before the count is checked. Without
        // watching, the manual check leaves the feed alone and asks the updater directly.
        QTest::qWait(50);
        QCOMPARE(rig.server.requests().size(), 0);
        QCOMPARE(rig.fake->downloads, 1);
        QVERIFY(!rig.update->offer());
    }

    void a_manual_check_waits_idle_and_only_the_newest_answer_counts() {
        Rig rig(true);
        // Leaves a failed download behind, so that the check has an old step to clear. This is
        // also the one download counted at the end.
        rig.update->retry_update();
        rig.fake->report(Download::Failed{});
        morvane_testing::Reply slow{200, {}, FEED_40, 200};
        // The first request gets the slow reply with 0.40.0 and the next one the standing reply
        // with 0.39.0, so the answers come in the opposite order to the checks.
        rig.server.answer_once("GET", "/appcast.xml", slow);
        rig.feed(FEED_39);
        QSignalSpy opened(rig.update.get(), &Update::opened);
        rig.update->check_now();
        // The step is cleared within check_now() itself, before any reply can come in, so the old
        // failure is not shown while the check is under way.
        QVERIFY(rig.update->step().is<Download::Idle>());
        rig.update->check_now();
        QCOMPARE(opened.size(), 2);
        QVERIFY(rig.server.wait_for_requests(2));
        QTRY_VERIFY(rig.update->step().is<Download::Current>());
        // The first check's newer version comes last and is dropped.
        QTest::qWait(300);
        QVERIFY(rig.update->step().is<Download::Current>());
        QVERIFY(!rig.update->offer());
        QCOMPARE(rig.fake->downloads, 1);
    }

    // again() repeats whatever brought the user to the screen. After open_update() it starts
    // another download and sends no request; after check_now() it reads the feed again and gives a
    // second request.
    void again_checks_after_a_manual_check_and_retries_otherwise() {
        Rig rig(true);
        rig.feed(FEED_39);
        rig.update->open_update();
        rig.update->again();
        QCOMPARE(rig.fake->downloads, 2);
        QCOMPARE(rig.server.requests().size(), 0);
        rig.update->back();
        rig.update->check_now();
        QVERIFY(rig.server.wait_for_requests(1));
        QTRY_VERIFY(rig.update->step().is<Download::Current>());
        rig.update->again();
        QVERIFY(rig.server.wait_for_requests(2));
        rig.update->act();
        QCOMPARE(rig.fake->restarts, 1);
    }

    void watching_reads_the_feed_now_and_every_interval() {
        Rig rig(true, {60ms, 1h});
        std::vector<std::string> messages;
        mlog::set_sink([&](const mlog::Record& r) { messages.emplace_back(r.message); });
        // The first read fails and the second finds 0.40.0. This shows that a failed read makes no
        // offer and does not end the watch, which tries again at the next interval of 60 ms.
        rig.server.answer_once("GET", "/appcast.xml", {503, {}, "down"});
        rig.feed(FEED_40);
        rig.update->watch_releases();
        QVERIFY(rig.server.wait_for_requests(1));
        QTRY_VERIFY(std::find(messages.begin(), messages.end(), "release check failed") != messages.end());
        QVERIFY(!rig.update->offer());
        QVERIFY(rig.server.wait_for_requests(2));
        QTRY_VERIFY(rig.update->offer().has_value());
        QCOMPARE(*rig.update->offer(), (Offer{Offer::Available, "0.40.0"}));
        QVERIFY(std::find(messages.begin(), messages.end(), "release found") != messages.end());
        // The watch offers; it is not news heard from the server.
        QVERIFY(std::find(messages.begin(), messages.end(), "release heard") == messages.end());
        QCOMPARE(rig.fake->background_checks, 0);
        mlog::set_sink({});
    }

    void the_watch_offers_only_while_nothing_is_offered() {
        Rig rig(true, {60ms, 1h});
        std::vector<std::string> messages;
        mlog::set_sink([&](const mlog::Record& r) { messages.emplace_back(r.message); });
        rig.fake->offer(Offer{Offer::Available, "0.41.0"});
        rig.feed(FEED_40);
        rig.update->watch_releases();
        // Two requests show that the watch keeps reading while an offer stands. The short wait
        // after them lets the last reply be handled before the offer is compared.
        QVERIFY(rig.server.wait_for_requests(2));
        QTest::qWait(30);
        QCOMPARE(*rig.update->offer(), (Offer{Offer::Available, "0.41.0"}));
        // The release in the feed is not even logged as found, since 0.41.0 is already on offer.
        QVERIFY(std::find(messages.begin(), messages.end(), "release found") == messages.end());
        mlog::set_sink({});
    }
};

QTEST_GUILESS_MAIN(UpdateStateTest)
#include "tst_update_state.moc"
