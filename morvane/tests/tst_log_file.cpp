// The log file: rotation at start, set-up from the environment in a fresh process,
// both streams getting the same line, and the panic record of a fatal failure.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "morvane-api/log/log.h"
#include "morvane-api/log/logging.h"

namespace fs = std::filesystem;
namespace mlog = morvane_api::log;

namespace {

// Gives the permission bits alone, without the file type. A failed stat gives 0xFFFF, which is
// above 07777 and so equals no real mode: a missing file fails a comparison with 0600.
unsigned mode_of(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFF;
}

// A file that cannot be opened reads as empty, the same as an empty one. Two missing files would
// therefore compare equal, so the tests that compare texts check a content or a line count as
// well.
QString read(const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// What the test runs in a child process, where the process-wide logger is its own.
int child(const char* mode) {
    // The parent counts the lines this branch writes: one from each init, one from write and one
    // from qWarning, four in all.
    if (std::string_view(mode) == "init") {
        mlog::init("1.2.3");
        mlog::write({mlog::Level::debug, "t", "debug line", {{"k", std::string("a b")}}, {}});
        mlog::init("9.9.9");  // a second set-up keeps the first logger
        // Qt's default category gives this record the target "default". It reaches the log only if
        // init has taken over Qt's messages too.
        qWarning("from qt");
        return 0;
    }
    // This branch has no return of its own: the parent expects mlog::fatal to end the process with
    // fatal_status.
    if (std::string_view(mode) == "fatal") {
        mlog::init("1.2.3");
        mlog::fatal("failed to create the api client: no roots");
    }
    return 2;
}

}  // namespace

// Each test works in a temporary folder of its own. The tests of init and fatal start this same
// binary again as a child, because the logger they set up belongs to the whole process and is set
// only once.
class LogFileTest : public QObject {
    Q_OBJECT
private slots:
    void rotates_only_above_the_limit_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("moved");
        // 5242880 is 5 * 1024 * 1024. A file of exactly that size stays, and a single byte more
        // moves it.
        QTest::newRow("exactly the limit") << qint64(5242880) << false;
        QTest::newRow("one byte more") << qint64(5242881) << true;
    }
    void rotates_only_above_the_limit() {
        QFETCH(qint64, size);
        QFETCH(bool, moved);
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        { std::ofstream old(folder / "client.old.log"); old << "older"; }
        { std::ofstream f(folder / "client.log"); }
        // Growing the file this way gives it the size without writing five megabytes.
        fs::resize_file(folder / "client.log", static_cast<std::uintmax_t>(size));
        mlog::rotate(folder);
        QCOMPARE(fs::exists(folder / "client.log"), !moved);
        // The old file was given the 5 bytes of "older". Without a move it must still have them;
        // with one, client.log replaces it and brings its own 5242881.
        QCOMPARE(fs::file_size(folder / "client.old.log"), moved ? std::uintmax_t(size) : std::uintmax_t(5));
    }

    void logger_writes_one_line_to_both_streams() {
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        auto logger = mlog::Logger::open(folder, false);
        QVERIFY(logger->written());
        const auto copy = folder / "stream.txt";
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Sends the stream's copy of each line to a file, where the test can read it back.
        logger->set_stream(fd);
        logger->log({mlog::Level::warn, "t", "two words", {{"n", std::uint64_t{1}}}, {}});
        ::close(fd);
        const QString file = read(folder / "client.log");
        // The comparison covers the time stamp too, so both streams must get the very same line
        // and not two made a moment apart.
        QCOMPARE(file, read(copy));
        QVERIFY(file.contains(" level=WARN target=t msg=\"two words\" n=1\n"));
        QCOMPARE(file.count('\n'), 1);
    }

    // A long session moves the file aside each time it passes the limit, so neither
    // file grows past it by more than one line, and the newest lines are in client.log.
    void the_file_rotates_during_a_run() {
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        constexpr std::uintmax_t limit = 64 << 10;
        { std::ofstream f(folder / "client.log"); f << std::string(limit - 10, 'o') << '\n'; }
        // The file found is limit - 10 + 1 = 65527 bytes, 9 short of the limit. Opening leaves it
        // in place, and the first line of over 1000 bytes takes it past.
        auto logger = mlog::Logger::open(folder, false, limit);
        const int null = ::open("/dev/null", O_WRONLY);
        logger->set_stream(null);
        const std::string filler(1000, 'x');
        // 500 lines of more than 1000 bytes are over 500000 in all, several times the limit, so
        // the file moves more than once.
        for (int i = 0; i < 500; ++i)
            logger->log({mlog::Level::info, "t", "line", {{"i", std::uint64_t(i)}, {"filler", filler}}, {}});
        ::close(null);
        const auto size = fs::file_size(folder / "client.log");
        const auto old = fs::file_size(folder / "client.old.log");
        // 1100 bytes leave room for one line: the filler of 1000 and the time, level, target and
        // keys around it.
        QVERIFY2(size <= limit + 1100, qPrintable(QString::number(size)));
        // The old file is larger than the limit because the move comes after the write that passes
        // it, not before.
        QVERIFY2(old > limit && old <= limit + 1100, qPrintable(QString::number(old)));
        const QString newest = read(folder / "client.log");
        // The blanks on both sides keep the number whole: " i=0 " is not found in " i=10 ".
        QVERIFY(newest.contains(" i=499 "));
        QVERIFY(!newest.contains(" i=0 "));
        // The first write already passed the limit of the file found at start.
        QVERIFY(!read(folder / "client.old.log").contains("ooo"));
    }

    // The lines name players: under a usual umask the file, the one begun after a move
    // and one from before are the owner's alone.
    void the_file_is_the_owners_alone() {
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        { std::ofstream f(folder / "client.log"); f << "from before\n"; }
        // Set outright, so that the starting mode does not depend on the umask the tests are run
        // with.
        fs::permissions(folder / "client.log", fs::perms(0644));
        // Under 022 a file created in the ordinary way would be readable by all, so a mode of 0600
        // can only come from the logger. The mask belongs to the whole process and is put back
        // once the logger is open.
        const mode_t old_mask = ::umask(022);
        auto logger = mlog::Logger::open(folder, false, 1000);
        ::umask(old_mask);
        const int null = ::open("/dev/null", O_WRONLY);
        logger->set_stream(null);
        // At 12 bytes the earlier file is far below the limit of 1000 and was not moved: this is
        // the same file, its mode narrowed from 0644.
        QCOMPARE(mode_of(folder / "client.log"), 0600u);
        logger->log({mlog::Level::info, "t", "line", {{"filler", std::string(1200, 'x')}}, {}});
        ::close(null);
        QVERIFY(fs::exists(folder / "client.old.log"));
        // A new client.log must exist as soon as the move is done; were it missing, mode_of would
        // give 0xFFFF here.
        QCOMPARE(mode_of(folder / "client.log"), 0600u);
    }

    void logger_without_folder_writes_no_file() {
        auto logger = mlog::Logger::open(std::nullopt, true);
        QVERIFY(!logger->written());
        QVERIFY(logger->json());
    }

    void set_up_from_the_environment() {
        QTemporaryDir dir;
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_STATE_HOME", dir.path());
        // The blanks and the capital are deliberate: the value must still be read as debug, or the
        // child's debug line would be missing from the four.
        env.insert("MORVANE_LOG_LEVEL", " Debug ");
        env.insert("MORVANE_LOG_FORMAT", "JSON");
        env.insert("TST_LOG_CHILD", "init");
        p.setProcessEnvironment(env);
        // The variable TST_LOG_CHILD makes main run child() instead of the tests.
        p.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        const fs::path logs = fs::path(dir.path().toStdString()) / "morvane" / "logs";
        const QString file = read(logs / "client.log");
        QCOMPARE(file, err);
        QCOMPARE(mode_of(logs), 0700u);
        QCOMPARE(mode_of(logs / "client.log"), 0600u);
        const QStringList lines = file.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines[0].contains("\"msg\":\"log file\",\"version\":\"1.2.3\""), qPrintable(lines[0]));
        QVERIFY(lines[0].contains("\"written\":\"true\""));
        QVERIFY2(lines[1].contains("\"level\":\"DEBUG\",\"target\":\"t\",\"msg\":\"debug line\",\"k\":\"a b\"}"), qPrintable(lines[1]));
        // The second set-up writes its record through the first logger, at its level.
        QVERIFY(lines[2].contains("\"msg\":\"log file\",\"version\":\"9.9.9\""));
        QVERIFY2(lines[3].contains("\"level\":\"WARN\",\"target\":\"default\",\"msg\":\"from qt\""), qPrintable(lines[3]));
    }

    void fatal_failure_writes_panic_and_fails() {
        QTemporaryDir dir;
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_STATE_HOME", dir.path());
        // A format set where the tests are run would pass to the child and could turn the text
        // lines expected below into JSON.
        env.remove("MORVANE_LOG_FORMAT");
        env.insert("TST_LOG_CHILD", "fatal");
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), mlog::fatal_status);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains("level=ERROR target=morvane::logging msg=panic error=\"failed to create the api client: no roots at "), qPrintable(err));
        QVERIFY(err.contains(" stack="));
        // Also shows that the line ends inside the stack were escaped, as a raw one would raise
        // the count.
        QCOMPARE(err.count('\n'), 2);  // the "log file" line and the panic, each whole
    }
};

int main(int argc, char** argv) {
    // Asked before any test object is made: a child that went on to the tests would start children
    // of its own without end.
    if (const char* mode = std::getenv("TST_LOG_CHILD")) return child(mode);
    QCoreApplication app(argc, argv);
    LogFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_log_file.moc"
