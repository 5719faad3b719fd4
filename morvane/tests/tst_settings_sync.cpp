// The settings document kept in step with the server, against the fake server: a
// fetch at the stored revision, a fetch without data, two quick changes, a refused
// upload sent again after the next fetch, nothing while signed out, and a failed sync
// that leaves the settings file as it was.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::types::Player;
namespace ks = morvane_kit::settings;

namespace {

int requests(const Fixture& f, const QByteArray& method, const QString& path) {
    int n = 0;
    for (const auto& r : f.server.requests()) n += r.method == method && r.path == path;
    return n;
}

// Copies of the settings uploads in the order the server got them, so index 0 is the first one
// sent. Being copies, they do not change as more requests come in.
QList<morvane_testing::Request> patches(const Fixture& f) {
    QList<morvane_testing::Request> out;
    for (const auto& r : f.server.requests())
        if (r.method == "PATCH" && r.path == "/settings") out.push_back(r);
    return out;
}

// The document is inserted as raw JSON text, so it must be valid JSON by itself. The revision is
// what the tests compare with the one in the store.
QByteArray settings_json(const char* document, int revision) {
    return QByteArray(R"({"document":)") + document + R"(,"revision":)" + QByteArray::number(revision) + "}";
}

// A shell with Ann signed in and current in the store; the store is arranged first.
struct Synced {
    Fixture f;
    std::unique_ptr<Shell> shell;

    Synced() {
        // The player must be current in the store before start() builds the shell, so that its
        // first reading already finds p1.
        f.server.answer("GET", "/players", data(R"([{"id":"p1","name":"Ann"}])"));
        f.desk.edit().set_player("p1");
    }
    // Builds the shell once the test has arranged the store.
    void start(bool signed_in = true) {
        // With signed_in false the shell is left without a token and without an own player.
        // Otherwise both are set by hand once the shell has settled, so that its start cannot
        // interfere.
        shell = f.make();
        QTRY_VERIFY(ShellProbe::settled(*shell));
        if (!signed_in) return;
        ShellProbe::client(*shell) = std::move(ShellProbe::client(*shell)).signed_in("tok");
        ShellProbe::session(*shell).own_player = Player{.id = "p1", .name = "Ann"};
    }
    const ks::Store& store() const { return f.desk.store(); }
    // A missing key gives a null Json rather than a null pointer, so a test can index or compare
    // the result directly. It is a copy of the value at the time of the call.
    Json stored(std::string_view key) const {
        const Json* v = store().stored({key});
        return v ? *v : Json();
    }
};

}  // namespace

class SettingsSyncTest : public QObject {
    Q_OBJECT
private slots:
    void a_fetch_at_the_stored_revision_changes_nothing_but_uploads() {
        Synced s;
        // take puts a server document in place at a revision; record then adds a change of the
        // device's own, which stays pending until an upload is accepted.
        s.f.desk.edit().take("p1", Json{{"app", {{"appearance", "light"}}}}, 5);
        s.f.desk.edit().record({"app", "times"}, Json("clock_12"));
        s.start();
        // Same revision, 5, but a different appearance. A real server would not do this; the
        // difference is there to show whether the document was taken in.
        s.f.server.answer("GET", "/settings", data(settings_json(R"({"app":{"appearance":"dark"}})", 5)));
        s.f.server.answer("PATCH", "/settings",
                          data(settings_json(R"({"app":{"appearance":"light","times":"clock_12"}})", 6)));
        s.shell->fetch_settings();
        QTRY_COMPARE(patches(s.f).size(), 1);
        // The upload holds the pending change alone, not the whole document: appearance is left
        // out.
        QCOMPARE(Json::parse(patches(s.f)[0].body.toStdString()), (Json{{"app", {{"times", "clock_12"}}}}));
        QTRY_COMPARE(s.store().revision("p1"), std::optional<std::uint64_t>(6));
        // The document at revision 5 was not taken in over the device's own.
        QCOMPARE(s.stored("app")["appearance"], Json("light"));
        QVERIFY(!s.store().pending("p1"));
    }

    void a_fetch_without_data_data() {
        QTest::addColumn<int>("held");  // -1: no revision stored
        QTest::addColumn<bool>("taken");
        // Null data stands for revision 0 with no document. With nothing stored, the revision
        // becomes 0. With 0 stored it is already in step and the local document stays. With 3
        // stored, the revision drops to 0 and the document goes.
        QTest::newRow("nothing stored") << -1 << true;
        QTest::newRow("revision 0 stored") << 0 << false;
        QTest::newRow("revision 3 stored") << 3 << true;
    }
    void a_fetch_without_data() {
        QFETCH(int, held);
        QFETCH(bool, taken);
        Synced s;
        if (held >= 0) s.f.desk.edit().take("p1", Json{{"app", {{"appearance", "dark"}}}}, std::uint64_t(held));
        s.start();
        s.f.server.answer("GET", "/settings", data("null"));
        s.shell->fetch_settings();
        QVERIFY(s.f.server.wait_for_requests(2));
        QTRY_VERIFY(!ShellProbe::session(*s.shell).settings_fetch_task.running());
        QCOMPARE(s.store().revision("p1"), std::optional<std::uint64_t>(taken ? 0 : held));
        // For a held revision of 0 the revision is 0 either way, so the document is what tells
        // taken from kept. With nothing stored beforehand there is no document to check.
        if (held >= 0) QCOMPARE(s.stored("app").is_null(), taken);
    }

    void a_change_during_an_upload_goes_out_after_its_answer() {
        Synced s;
        s.start();
        // The answer takes 250 ms. The second change is made during that time, and 120 ms later
        // there must still be one upload. The other follows after the first answer.
        s.f.server.answer("PATCH", "/settings", data(settings_json(R"({"app":{"appearance":"dark"}})", 1), 250));
        ks::set_stored({"app", "appearance"}, Json("dark"), s.f.desk.context);
        QTRY_COMPARE(patches(s.f).size(), 1);
        ks::set_stored({"app", "times"}, Json("relative"), s.f.desk.context);
        QTest::qWait(120);
        QCOMPARE(patches(s.f).size(), 1);
        QTRY_COMPARE(patches(s.f).size(), 2);
        const Json second = Json::parse(patches(s.f)[1].body.toStdString());
        // Only the later change is looked for here, while the first upload is compared as a whole:
        // it must not contain the change made after it left.
        QCOMPARE(second["app"]["times"], Json("relative"));
        QCOMPARE(Json::parse(patches(s.f)[0].body.toStdString()), (Json{{"app", {{"appearance", "dark"}}}}));
    }

    void a_refused_upload_is_sent_again_after_the_next_fetch() {
        Synced s;
        s.start();
        s.f.server.answer_once("PATCH", "/settings", refusal("busy", 500));
        s.f.server.answer("PATCH", "/settings", data(settings_json(R"({"app":{"appearance":"dark"}})", 2)));
        // The fetched document is empty and newer than the store, which has no revision yet.
        // Taking it in must not lose the pending appearance, which the upload after this fetch
        // still has to carry.
        s.f.server.answer("GET", "/settings", data(settings_json("{}", 1)));
        ks::set_stored({"app", "appearance"}, Json("dark"), s.f.desk.context);
        QTRY_COMPARE(patches(s.f).size(), 1);
        QTRY_VERIFY(!ShellProbe::session(*s.shell).settings_send_task.running());
        // Gives a retry time to show itself. A refused upload is not repeated by itself; the
        // change stays pending until the next fetch sets off another upload.
        QTest::qWait(60);
        QCOMPARE(patches(s.f).size(), 1);
        QVERIFY(s.store().pending("p1"));
        s.shell->fetch_settings();
        QTRY_COMPARE(patches(s.f).size(), 2);
        QTRY_VERIFY(!s.store().pending("p1"));
        // Revision 2 comes from the accepted upload, not from the fetch, which gave 1.
        QCOMPARE(s.store().revision("p1"), std::optional<std::uint64_t>(2));
    }

    void nothing_is_sent_while_signed_out() {
        Synced s;
        s.start(false);
        // The change is still recorded for p1 while signed out, as the last check shows, so it can
        // go out later. The direct calls to fetch and send must do nothing as well.
        ks::set_stored({"app", "appearance"}, Json("dark"), s.f.desk.context);
        s.shell->fetch_settings();
        s.shell->send_settings();
        QTest::qWait(80);
        QCOMPARE(requests(s.f, "GET", "/settings"), 0);
        QCOMPARE(patches(s.f).size(), 0);
        QVERIFY(s.store().pending("p1"));
    }

    void a_failed_sync_leaves_the_settings_file_as_it_was_data() {
        QTest::addColumn<QByteArray>("fetched");
        QTest::addColumn<int>("status");
        QTest::newRow("unreachable both ways") << QByteArray("{}") << 503;
        // The status is fine, but the document is a number where an object is needed. Its
        // revision, 9, is above the stored 4, so taking the revision without the document would
        // show in the file.
        QTest::newRow("a document that does not read") << QByteArray(R"({"success":true,"data":{"document":5,"revision":9}})") << 200;
    }
    void a_failed_sync_leaves_the_settings_file_as_it_was() {
        QFETCH(QByteArray, fetched);
        QFETCH(int, status);
        QTemporaryDir dir;
        const auto file = std::filesystem::path(dir.path().toStdString()) / "settings.json";
        Synced s;
        s.f.desk.edit().path = file;
        s.f.desk.edit().take("p1", Json{{"app", {{"appearance", "light"}}}}, 4);
        s.f.desk.edit().record({"app", "times"}, Json("relative"));
        s.start();
        s.f.server.answer("GET", "/settings", {status, {{"content-type", "application/json"}}, fetched});
        s.f.server.answer("PATCH", "/settings", refusal("down", 503));
        // What the shell itself writes at its start is in the file before the sync; the
        // save wakes an upload of its own, which must end first or the fetch's upload
        // may be folded into it.
        s.f.desk.edit().save();
        // Lets the upload woken by the save begin. Without this, the running() check below could
        // pass before the upload had started.
        QCoreApplication::processEvents();
        auto& session = ShellProbe::session(*s.shell);
        QTRY_VERIFY(!session.settings_send_task.running());
        QFile before_file(QString::fromStdString(file.string()));
        QVERIFY(before_file.open(QIODevice::ReadOnly));
        const QByteArray before = before_file.readAll();
        before_file.close();
        // Uploads sent so far are counted first, because the number from before the sync is not
        // what matters: the failed fetch must be followed by exactly one more.
        const auto sent_before = patches(s.f).size();
        s.shell->fetch_settings();
        QTRY_VERIFY(!session.settings_fetch_task.running());
        QTRY_VERIFY(!session.settings_send_task.running());
        QCOMPARE(patches(s.f).size(), sent_before + 1);
        QTest::qWait(30);

        QFile after(QString::fromStdString(file.string()));
        QVERIFY(after.open(QIODevice::ReadOnly));
        // Compared byte for byte, after a short wait in which a late write would have landed.
        QCOMPARE(after.readAll(), before);
        // Loading the file anew checks what a restart would find: still revision 4, with the
        // refused change still pending.
        const auto reread = ks::Store::load(file);
        QCOMPARE(reread.revision("p1"), std::optional<std::uint64_t>(4));
        QCOMPARE(*reread.pending("p1"), (Json{{"app", {{"times", "relative"}}}}));
    }
};

QTEST_MAIN(SettingsSyncTest)
#include "tst_settings_sync.moc"
