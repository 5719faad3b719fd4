// The start guard's count of unsettled starts, read and written by table.

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "morvane/start/start_guard.h"

namespace fs = std::filesystem;
namespace guard = morvane::start_guard;

namespace {

// A file that cannot be opened gives no value, while an empty file gives an empty text, so the
// tests can tell a missing count from a blank one.
std::optional<std::string> content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The mask drops the file type and keeps the permission bits. On failure the result is 0xFFFF,
// above the largest mode 07777, so it cannot equal an expected mode.
unsigned mode_of(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFF;
}

}  // namespace

class StartGuardTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each row. The smoke test leaves the variable set, and the other tests need it
    // gone.
    void init() { ::unsetenv("MORVANE_SMOKE"); }

    void counts_starts_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("after");
        QTest::newRow("no file yet") << false << "" << false << "1";
        QTest::newRow("zero") << true << "0" << false << "1";
        QTest::newRow("one") << true << "1" << false << "2";
        QTest::newRow("plus one") << true << "+1" << false << "2";
        // Two earlier starts are the limit: the third is refused and the count goes back to 0.
        // Larger numbers do the same up to 4294967295, the top of 32 bits; one more no longer fits
        // and is treated like unreadable text, so the start runs and counts as the first.
        QTest::newRow("two, blank and line end") << true << " 2\n" << true << "0";
        QTest::newRow("many") << true << "4294967295" << true << "0";
        QTest::newRow("above 32 bits") << true << "4294967296" << false << "1";
        QTest::newRow("minus one") << true << "-1" << false << "1";
        QTest::newRow("a word") << true << "two" << false << "1";
        QTest::newRow("empty") << true << "" << false << "1";
        QTest::newRow("two signs") << true << "++1" << false << "1";
    }
    void counts_starts() {
        QFETCH(bool, exists);
        QFETCH(QString, before);
        QFETCH(bool, refused);
        QFETCH(QString, after);
        QTemporaryDir dir;
        // The morvane folder is made only for rows with a file, so in the first row begin has to
        // create it.
        const fs::path file = fs::path(dir.path().toStdString()) / "morvane" / "unsettled-starts";
        if (exists) {
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << before.toStdString();
        }
        QCOMPARE(guard::begin(file), refused);
        QCOMPARE(content(file), std::optional<std::string>(after.toStdString()));
    }

    // The count goes 1, 2, then 0 with the refusal, then 1 again, so a refused program is not
    // locked out for good.
    void third_unsettled_start_is_refused_then_runs_again() {
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / "unsettled-starts";
        QVERIFY(!guard::begin(file));
        QVERIFY(!guard::begin(file));
        QVERIFY(guard::begin(file));
        QVERIFY(!guard::begin(file));
        guard::settled(file);
        QCOMPARE(content(file), std::optional<std::string>("0"));
    }

    void smoke_mode_leaves_the_file_alone() {
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / "unsettled-starts";
        // A count of 2 would be refused in normal use, so both an ignored variable and a rewritten
        // file would show.
        std::ofstream(file) << "2";
        ::setenv("MORVANE_SMOKE", "1", 1);
        QVERIFY(!guard::begin(file));
        guard::settled(file);
        QCOMPARE(content(file), std::optional<std::string>("2"));
        ::setenv("MORVANE_SMOKE", "true", 1);  // only exactly "1" is smoke mode
        QVERIFY(guard::begin(file));
    }

    // Owner-only under a usual umask, in an owner-only folder; a file readable by all
    // from before is made owner-only at the next count.
    void the_count_is_the_owners_alone() {
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / "morvane" / "unsettled-starts";
        // Under this mask a plain create gives 0644 and 0755, so the owner-only modes must come
        // from the guard itself.
        const mode_t old_mask = ::umask(022);
        QVERIFY(!guard::begin(file));
        QCOMPARE(mode_of(file), 0600u);
        QCOMPARE(mode_of(file.parent_path()), 0700u);
        fs::permissions(file, fs::perms(0644));
        guard::settled(file);
        ::umask(old_mask);
        QCOMPARE(mode_of(file), 0600u);
        QCOMPARE(content(file), std::optional<std::string>("0"));
    }

    // Without a path there is nowhere to count, and the start goes ahead.
    void no_folder_means_no_guard() { QVERIFY(!guard::begin(std::nullopt)); }
};

QTEST_GUILESS_MAIN(StartGuardTest)
#include "tst_start_guard.moc"
