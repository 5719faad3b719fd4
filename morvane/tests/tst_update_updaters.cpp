/*
 * Exercises the four updaters Off, Managed, NotOut and Link: what each reports after a download,
 * what a restart opens or logs, and that watching for offers stays silent. Each test sets up a
 * Desk for its context, a Logged to collect log lines and a Reports to collect the values handed
 * to the callback. Reports arrive on a later turn of the event loop, so the tests start a download
 * first and then let the loop run before they count. Restarts take effect inside the call and are
 * checked straight away.
 */
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "morvane-api/log/log.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/update/updater.h"

using namespace morvane::update;
namespace mlog = morvane_api::log;

namespace {

// Records what the updaters log.
struct Logged {
    // Each line owns its strings, so it can still be read after the sink call has returned.
    struct Line {
        mlog::Level level;
        std::string target;
        std::string message;
        std::string url;
    };
    std::vector<Line> lines;
    // The sink captures this object's address, so a Logged must stay where it is while its sink is
    // installed.
    Logged() {
        mlog::set_sink([this](const mlog::Record& r) {
            // Stays empty when the record has no "url" field. A "url" field holding something
            // other than a string would make std::get throw.
            std::string url;
            for (const auto& f : r.fields)
                if (f.key == "url") url = std::get<std::string>(f.value);
            lines.push_back({r.level, std::string(r.target), std::string(r.message), url});
        });
    }
    // Removes the sink before the vector goes away; a later log call would otherwise write into a
    // destroyed object.
    ~Logged() { mlog::set_sink({}); }
};

struct Reports {
    std::vector<Download> got;
    // The callback points back to this object, so a Reports has to outlive each delivery still
    // queued.
    Report callback() {
        return [this](const Download& d, morvane_kit::Context&) { got.push_back(d); };
    }
};

}  // namespace

class UpdateUpdatersTest : public QObject {
    Q_OBJECT
private slots:
    void each_updater_reports_its_route_data() {
        // The row number picks the updater in the test body, and the tag is compared as a plain
        // number; 6 goes with ByManager.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("tag");
        QTest::newRow("off") << 0 << 4;
        QTest::newRow("managed") << 1 << 6;
        QTest::newRow("not out") << 2 << 3;
        QTest::newRow("link") << 3 << 5;
    }
    void each_updater_reports_its_route() {
        QFETCH(int, which);
        QFETCH(int, tag);
        kit_fixture::Desk desk;
        Logged logged;
        std::unique_ptr<Updater> updater;
        // One of the four conditions has to match, since the pointer is used unchecked below. A
        // new row needs its own line here.
        if (which == 0) updater = std::make_unique<Off>();
        if (which == 1) updater = std::make_unique<Managed>(Manager{Manager::Nix}, [](std::string_view) {});
        if (which == 2) updater = std::make_unique<NotOut>();
        if (which == 3) updater = std::make_unique<Link>("https://morvane.app/linux/", [](std::string_view) {});
        Reports reports;
        updater->download(reports.callback(), desk.context);
        // Never inside the call: after the current turn of the event loop.
        QVERIFY(reports.got.empty());
        QTRY_COMPARE(reports.got.size(), std::size_t{1});
        QCOMPARE(int(reports.got[0].tag()), tag);
        if (which == 1) QCOMPARE(reports.got[0].get<Download::ByManager>()->manager, Manager{Manager::Nix});
        // The wait above ends at the first report, so one more turn of the loop is needed to
        // notice a second one.
        QCoreApplication::processEvents();
        QCOMPARE(reports.got.size(), std::size_t{1});
    }

    // Two downloads give two reports and two warnings: the warning is not held back after the
    // first time.
    void off_warns_once_per_download() {
        kit_fixture::Desk desk;
        Logged logged;
        Off off;
        Reports reports;
        off.download(reports.callback(), desk.context);
        off.download(reports.callback(), desk.context);
        QTRY_COMPARE(reports.got.size(), std::size_t{2});
        QCOMPARE(logged.lines.size(), std::size_t{2});
        QCOMPARE(logged.lines[0].level, mlog::Level::warn);
        QCOMPARE(QString::fromStdString(logged.lines[0].target), QString("morvane::update"));
        QCOMPARE(QString::fromStdString(logged.lines[0].message), QString("updater off"));
    }

    void a_report_lets_go_of_its_callback() {
        kit_fixture::Desk desk;
        auto held = std::make_shared<int>(0);
        NotOut updater;
        updater.download([held](const Download&, morvane_kit::Context&) { ++*held; }, desk.context);
        // One reference is the test's own and the other sits in the queued callback. After
        // delivery the count drops to 1 while the updater is still alive, so neither it nor the
        // queue has kept the callback.
        QCOMPARE(held.use_count(), 2);
        QTRY_COMPARE(*held, 1);
        QCOMPARE(held.use_count(), 1);
    }

    void no_report_once_the_context_is_gone() {
        auto desk = std::make_unique<kit_fixture::Desk>();
        Reports reports;
        // The order is the point: the report is queued, the desk goes away with its context, and
        // only then does the loop run. A callback made at that stage would get a context that no
        // longer exists.
        NotOut().download(reports.callback(), desk->context);
        desk.reset();
        QCoreApplication::processEvents();
        QVERIFY(reports.got.empty());
    }

    void restart_opens_the_right_page_data() {
        QTest::addColumn<int>("kind");  // -1: the link updater
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("url");
        QTest::newRow("link") << -1 << "open download" << "https://morvane.app/linux/";
        QTest::newRow("nix") << int(Manager::Nix) << "open package manager" << "https://morvane.app/download/nix/";
        QTest::newRow("flatpak") << int(Manager::Flatpak) << "open package manager"
                                 << "https://flathub.org/apps/app.morvane.Morvane";
        QTest::newRow("winget") << int(Manager::Winget) << "open package manager"
                                << "https://learn.microsoft.com/windows/package-manager/winget/upgrade";
        QTest::newRow("store") << int(Manager::WindowsStore) << "open package manager"
                               << "ms-windows-store://downloadsandupdates";
    }
    void restart_opens_the_right_page() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, url);
        kit_fixture::Desk desk;
        Logged logged;
        std::vector<std::string> opened;
        auto open = [&](std::string_view a) { opened.emplace_back(a); };
        std::unique_ptr<Updater> updater;
        // A negative kind selects the link updater; other values are cast back to the
        // Manager::Kind they were made from in the rows.
        if (kind < 0)
            updater = std::make_unique<Link>("https://morvane.app/linux/", open);
        else
            updater = std::make_unique<Managed>(Manager{Manager::Kind(kind)}, open);
        updater->restart(desk.context);
        QCOMPARE(opened.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(opened[0]), url);
        QCOMPARE(logged.lines.size(), std::size_t{1});
        QCOMPARE(logged.lines[0].level, mlog::Level::info);
        QCOMPARE(QString::fromStdString(logged.lines[0].message), message);
        QCOMPARE(QString::fromStdString(logged.lines[0].url), url);
    }

    void off_and_not_out_open_nothing() {
        kit_fixture::Desk desk;
        Logged logged;
        Off().restart(desk.context);
        NotOut().restart(desk.context);
        QVERIFY(logged.lines.empty());
    }

    void the_link_opens_only_the_service_own_pages() {
        // Without an opener of the test's, the desktop's browser would be asked; a
        // foreign address must not get that far.
        kit_fixture::Desk desk;
        Logged logged;
        // The first address has a foreign host. The second differs from the usual Linux page only
        // in using http instead of https, and is refused too.
        Link("https://downloads.example.net/morvane.tar.gz").restart(desk.context);
        Link("http://morvane.app/linux/").restart(desk.context);
        const auto refused = std::count_if(logged.lines.begin(), logged.lines.end(),
                                           [](const Logged::Line& l) { return l.message == "address not opened"; });
        QCOMPARE(refused, 2);
    }

    void watch_never_calls_back() {
        kit_fixture::Desk desk;
        int calls = 0;
        // Shared pointers are used because an initializer list copies its elements, which unique
        // pointers do not allow.
        for (auto updater : std::vector<std::shared_ptr<Updater>>{
                 std::make_shared<Off>(), std::make_shared<NotOut>(),
                 std::make_shared<Managed>(Manager{Manager::Nix}, [](std::string_view) {}),
                 std::make_shared<Link>("https://morvane.app/linux/", [](std::string_view) {})}) {
            updater->watch([&](const std::optional<Offer>&, morvane_kit::Context&) { ++calls; });
            updater->set_quiet(true);
            updater->check_in_background();
        }
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
    }
};

// Provides a core application without a GUI, which is enough for the event loop that delivers the
// reports.
QTEST_GUILESS_MAIN(UpdateUpdatersTest)
#include "tst_update_updaters.moc"
