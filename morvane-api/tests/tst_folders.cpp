// The app's folders: owner-only however they are made and whatever the umask, the
// app's own tightened when they are there already, and a folder or file that others
// may change told apart.

#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "morvane-api/files/folders.h"

namespace fs = std::filesystem;
namespace folders = morvane_api::folders;

namespace {

unsigned mode_of(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

// Sets the umask for one case and puts it back after.
struct Umask {
    mode_t before;
    explicit Umask(mode_t mask) : before(::umask(mask)) {}
    ~Umask() { ::umask(before); }
};

}  // namespace

class FoldersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    fs::path home_;

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        home_ = fs::path(dir_->path().toStdString());
    }

    // state/morvane/logs from nothing: every folder on the way is 0700, the base
    // folder as much as the app's own.
    void every_folder_made_is_owner_only_data() {
        QTest::addColumn<int>("mask");
        QTest::newRow("umask 000") << 0;
        QTest::newRow("umask 022") << 022;
        QTest::newRow("umask 002") << 002;
        QTest::newRow("umask 0777") << 0777;
    }
    void every_folder_made_is_owner_only() {
        QFETCH(int, mask);
        {
            Umask umask(static_cast<mode_t>(mask));
            QVERIFY(folders::make_private(home_ / "state" / "morvane" / "logs", 2));
        }
        QCOMPARE(mode_of(home_ / "state"), 0700u);
        QCOMPARE(mode_of(home_ / "state" / "morvane"), 0700u);
        QCOMPARE(mode_of(home_ / "state" / "morvane" / "logs"), 0700u);
        // Made again, nothing changes.
        QVERIFY(folders::make_private(home_ / "state" / "morvane" / "logs", 2));
        QCOMPARE(mode_of(home_ / "state" / "morvane" / "logs"), 0700u);
    }

    // Folders left open by an earlier start under another umask: the app's own are
    // tightened, a base folder the user has is theirs to set.
    void the_apps_own_folders_are_tightened_data() {
        QTest::addColumn<int>("own");
        QTest::addColumn<unsigned>("base");    // state afterwards
        QTest::addColumn<unsigned>("app");     // state/morvane
        QTest::addColumn<unsigned>("logs");    // state/morvane/logs
        QTest::newRow("the logs and their folder") << 2 << 0777u << 0700u << 0700u;
        QTest::newRow("the last folder only") << 1 << 0777u << 0777u << 0700u;
        QTest::newRow("none of them") << 0 << 0777u << 0777u << 0777u;
    }
    void the_apps_own_folders_are_tightened() {
        QFETCH(int, own);
        QFETCH(unsigned, base);
        QFETCH(unsigned, app);
        QFETCH(unsigned, logs);
        const fs::path folder = home_ / "state" / "morvane" / "logs";
        fs::create_directories(folder);
        for (const auto& f : {home_ / "state", home_ / "state" / "morvane", folder}) ::chmod(f.c_str(), 0777);
        QVERIFY(folders::make_private(folder, static_cast<std::size_t>(own)));
        QCOMPARE(mode_of(home_ / "state"), base);
        QCOMPARE(mode_of(home_ / "state" / "morvane"), app);
        QCOMPARE(mode_of(folder), logs);
    }

    void what_cannot_be_the_apps_folder_fails_data() {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("error");
        QTest::newRow("a file in its place") << "file" << "Not a directory";
        QTest::newRow("a file above it") << "file above" << "Not a directory";
        QTest::newRow("another user's folder") << "other" << "belongs to another user";
    }
    void what_cannot_be_the_apps_folder_fails() {
        QFETCH(QString, blocker);
        QFETCH(QString, error);
        const fs::path folder = home_ / "data" / "morvane";
        fs::create_directories(home_ / "data");
        if (blocker == "file") std::ofstream(folder) << "x";
        if (blocker == "file above") {
            fs::remove(home_ / "data");
            std::ofstream(home_ / "data") << "x";
        }
        if (blocker == "other") {
            if (::geteuid() != 0) QSKIP("only root can give a folder to another user");
            fs::create_directory(folder);
            QCOMPARE(::chown(folder.c_str(), 4321, 4321), 0);
            ::chmod(folder.c_str(), 0777);
        }
        const auto made = folders::make_private(folder);
        QVERIFY(!made);
        QVERIFY2(QString::fromStdString(made.error()).contains(error), made.error().c_str());
        if (blocker == "other") QCOMPARE(mode_of(folder), 0777u);  // not ours to change
    }

    void what_others_may_change_is_told_data() {
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<bool>("other_user");
        QTest::addColumn<QString>("why");
        QTest::newRow("owner only") << 0700u << false << "";
        QTest::newRow("readable by all") << 0755u << false << "";
        QTest::newRow("the group writes") << 0770u << false << "its group may change it";
        QTest::newRow("all write") << 0777u << false << "others may change it";
        QTest::newRow("all write, sticky") << 01777u << false << "others may change it";
        QTest::newRow("another user's") << 0700u << true << "it belongs to another user";
    }
    void what_others_may_change_is_told() {
        QFETCH(unsigned, mode);
        QFETCH(bool, other_user);
        QFETCH(QString, why);
        const fs::path folder = home_ / "f";
        fs::create_directory(folder);
        ::chmod(folder.c_str(), mode);
        if (other_user) {
            if (::geteuid() != 0) QSKIP("only root can give a folder to another user");
            QCOMPARE(::chown(folder.c_str(), 4321, 4321), 0);
        }
        QCOMPARE(QString::fromStdString(folders::open_to_others(folder)), why);
        QCOMPARE(QString::fromStdString(folders::open_to_others(home_ / "missing")), QString());
    }
};

QTEST_GUILESS_MAIN(FoldersTest)
#include "tst_folders.moc"
