// A first start under an open umask leaves no folder that others may change: the XDG
// base folders it makes and the app's own are owner-only, and the app's own folders
// left open by an earlier start are tightened.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

#include <sys/stat.h>

#include "testing/fake_server.h"

namespace fs = std::filesystem;

namespace {

unsigned mode_of(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

// Every folder under `top` that group or others may write, with its mode.
QStringList open_folders(const fs::path& top) {
    QStringList out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(top, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_directory(ec) || it->is_symlink(ec)) continue;
        const unsigned mode = mode_of(it->path());
        if (mode & 022)
            out << QString::fromStdString(fs::relative(it->path(), top).string()) + " " + QString::number(mode, 8);
    }
    return out;
}

}  // namespace

class StartFoldersTest : public QObject {
    Q_OBJECT
private slots:
    void a_first_start_leaves_no_open_folder_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("earlier");  // the app's own folders were there, open to all
        QTest::newRow("umask 000") << 0 << false;
        QTest::newRow("umask 022") << 022 << false;
        QTest::newRow("umask 000, open folders from before") << 0 << true;
    }
    void a_first_start_leaves_no_open_folder() {
        QFETCH(int, mask);
        QFETCH(bool, earlier);
        QTemporaryDir dir;
        const fs::path home(dir.path().toStdString());
        if (earlier) {
            for (const char* f : {"state/morvane/logs", "config/morvane", "data/morvane"}) {
                fs::create_directories(home / f);
                fs::permissions(home / f, fs::perms(0777));
                fs::permissions((home / f).parent_path(), fs::perms(0777));
            }
            fs::permissions(home / "state", fs::perms(0777));
        }
        morvane_testing::FakeServer server;
        QVERIFY(server.start());
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path());
        env.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        env.insert("XDG_DATA_HOME", dir.path() + "/data");
        env.insert("XDG_STATE_HOME", dir.path() + "/state");
        env.insert("XDG_CACHE_HOME", dir.path() + "/cache");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("MORVANE_FEED", server.url("/appcast.xml").toString());
        env.insert("MORVANE_SERVER", server.url("/").toString().chopped(1));
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        for (const char* name : {"MORVANE_SMOKE", "MORVANE_SHOT", "MORVANE_SCENE", "MORVANE_LOG_FORMAT"}) env.remove(name);

        QProcess program;
        program.setProcessEnvironment(env);
        QString err;
        QObject::connect(&program, &QProcess::readyReadStandardError,
                         [&] { err += QString::fromUtf8(program.readAllStandardError()); });
        const mode_t before = ::umask(static_cast<mode_t>(mask));  // the child takes it on
        program.start(MORVANE_BINARY, {});
        ::umask(before);
        QTRY_VERIFY2_WITH_TIMEOUT(err.contains("msg=\"first window open\""), qPrintable(err), 20000);
        // The door and the start count are written once the window is open.
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(home / "data" / "morvane" / "link-door"), 10000);
        program.terminate();
        if (!program.waitForFinished(10000)) program.kill();

        QVERIFY(fs::exists(home / "state" / "morvane" / "logs" / "client.log"));
        // Base folders that were there are the user's to set; the app's own are not.
        QStringList open = open_folders(home);
        open.sort();
        const QStringList left_open = earlier ? QStringList{"config 777", "data 777", "state 777"} : QStringList{};
        QCOMPARE(open, left_open);
        if (earlier) QCOMPARE(mode_of(home / "config" / "morvane"), 0700u);
        QCOMPARE(mode_of(home / "state" / "morvane"), 0700u);
        QCOMPARE(mode_of(home / "data" / "morvane"), 0700u);
        if (!earlier) QCOMPARE(mode_of(home / "state"), 0700u);
    }
};

QTEST_GUILESS_MAIN(StartFoldersTest)
#include "tst_start_folders.moc"
