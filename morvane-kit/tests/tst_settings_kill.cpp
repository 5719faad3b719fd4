// The settings file and the kept sign-in's fallback file survive a kill at any moment.
// A child process (this program, started again with a role) saves in a loop, each
// version with other content and size, and reports each version on a pipe before
// writing it; the test kills it with SIGKILL after a seeded random wait, then opens the
// file as a fresh start would. The file always reads and holds exactly one version the
// child wrote in full, no later than the last one it began.

#include <QtTest>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "morvane-kit/settings/store.h"
#include "morvane-kit/signin/file.h"

extern char** environ;

using morvane_api::json::Json;
using morvane_kit::settings::Store;
namespace kept_file = morvane_kit::sign_in::file;
namespace fs = std::filesystem;

namespace {

constexpr int kills = 200;

// Version n of the settings: its number, a text whose length varies from a few bytes to
// about 96 KiB (so a save takes several writes), and members whose order changes.
Json settings_version(std::uint64_t n) {
    Json root = Json::object();
    root["version"] = n;
    Json player = Json::object();
    player["app"]["theme"] = n % 2 ? "dark" : "light";
    player["games"]["reversi"]["design"] = n % 7;
    root["players"]["p"] = std::move(player);
    root["device"]["pad"] = std::string((n * 7919) % (96 * 1024), static_cast<char>('a' + n % 26));
    if (n % 3 == 0) root["device"]["last_player"] = "p";
    return root;
}

kept_file::Kept sign_in_version(std::uint64_t n) {
    kept_file::Kept kept;
    Json record = Json::object();
    record["token"] = "t" + std::to_string(n) + std::string((n * 4099) % (48 * 1024), 'x');
    record["player_id"] = "p";
    kept["https://api.morvane.app"] = record;
    if (n % 2) kept["https://other.test"] = Json::object({{"token", std::to_string(n)}, {"player_id", "q"}});
    return kept;
}

std::uint64_t version_in(const Json& record_or_root) {
    if (record_or_root.contains("version")) return record_or_root["version"].get<std::uint64_t>();
    const std::string token = record_or_root["token"].get<std::string>();
    return std::stoull(token.substr(1));
}

// The child: saves versions first, first + 1, … until killed; writes each number
// (8 bytes) to standard output before saving it.
[[noreturn]] void child(const std::string& role, const fs::path& file, std::uint64_t first) {
    for (std::uint64_t n = first;; ++n) {
        if (::write(STDOUT_FILENO, &n, sizeof n) != sizeof n) std::_Exit(3);
        if (role == "settings") {
            Store store;
            store.path = file;
            store.root = settings_version(n);
            store.save();
        } else if (!kept_file::save(file, sign_in_version(n))) {
            std::_Exit(4);
        }
    }
}

struct Child {
    pid_t pid = -1;
    int from = -1;  // the child's reports
};

Child start(const char* self, const std::string& role, const fs::path& file, std::uint64_t first) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) qFatal("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string first_text = std::to_string(first);
    const std::string path_text = file.string();
    char* argv[] = {const_cast<char*>(self), const_cast<char*>("--child"), const_cast<char*>(role.c_str()),
                    const_cast<char*>(path_text.c_str()), const_cast<char*>(first_text.c_str()), nullptr};
    Child c;
    if (posix_spawn(&c.pid, self, &actions, nullptr, argv, environ) != 0) qFatal("spawn");
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    c.from = fds[0];
    return c;
}

// Reads the child's reports that are waiting; the highest begun version, or none.
std::optional<std::uint64_t> drain(int fd, std::optional<std::uint64_t> highest, int wait_ms) {
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, wait_ms) <= 0) return highest;
        std::uint64_t buffer[512];
        const auto n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return highest;
        const auto count = static_cast<std::size_t>(n) / sizeof(std::uint64_t);
        if (count > 0) highest = buffer[count - 1];
        wait_ms = 0;
    }
}

const char* self_path = nullptr;

struct Outcome {
    int kills = 0;
    int advanced = 0;  // rounds after which the file held a version of the killed child
};

// Runs the kill rounds for one file kind; `read` gives the version the file holds and
// fails the test when the file is not exactly one written version.
template <class Read>
Outcome kill_rounds(const std::string& role, const fs::path& file, std::uint64_t written, Read read) {
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> wait_us(0, 40'000);
    Outcome out;
    std::uint64_t whole = written;  // the version the file held after the last round
    std::uint64_t begun_before = written;
    for (int round = 0; round < kills; ++round) {
        Child c = start(self_path, role, file, begun_before + 1);
        // Only kill once the child is in its loop; every tenth child lives long enough
        // to finish saves for certain.
        auto begun = drain(c.from, std::nullopt, 5000);
        if (!begun) qFatal("the child did not start");
        ::usleep(static_cast<useconds_t>(round % 10 == 9 ? 200'000 : wait_us(random)));
        ::kill(c.pid, SIGKILL);
        int status = 0;
        ::waitpid(c.pid, &status, 0);
        begun = drain(c.from, begun, 0);
        ::close(c.from);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) qFatal("the child ended on its own");
        ++out.kills;

        const std::uint64_t found = read(file);
        if (found < whole || found > *begun)
            qFatal("version %llu outside %llu..%llu", static_cast<unsigned long long>(found),
                   static_cast<unsigned long long>(whole), static_cast<unsigned long long>(*begun));
        out.advanced += found > begun_before;
        whole = found;
        begun_before = *begun;
    }
    return out;
}

}  // namespace

class SettingsKillTest : public QObject {
    Q_OBJECT

private slots:
    void the_settings_file_survives_kills() {
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / "morvane";
        const fs::path file = folder / "settings.json";
        {
            Store first;
            first.path = file;
            first.root = settings_version(0);
            first.save();
        }
        const auto out = kill_rounds("settings", file, 0, [&](const fs::path& f) -> std::uint64_t {
            const Store fresh = Store::load(f);
            if (fs::exists(folder / "settings.unreadable.json")) qFatal("the settings were set aside as unreadable");
            if (!fresh.path || !fresh.root.is_object()) qFatal("the settings did not read");
            const std::uint64_t n = version_in(fresh.root);
            if (fresh.root != settings_version(n)) qFatal("version %llu is not whole", (unsigned long long)n);
            return n;
        });
        QCOMPARE(out.kills, kills);
        qInfo("%d kills, %d after which the file held the killed child's version", out.kills, out.advanced);
        QVERIFY(out.advanced >= kills / 10);
        QVERIFY(!fs::exists(folder / "settings.unreadable.json"));
    }

    void the_kept_sign_in_file_survives_kills() {
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / "state" / "morvane";
        const fs::path file = folder / "sign-in.json";
        QVERIFY(kept_file::save(file, sign_in_version(0)));
        const auto out = kill_rounds("sign-in", file, 0, [&](const fs::path& f) -> std::uint64_t {
            const auto kept = kept_file::kept(f);
            if (kept.empty()) qFatal("the kept sign-in did not read");
            const std::uint64_t n = version_in(kept.at("https://api.morvane.app"));
            if (kept != sign_in_version(n)) qFatal("version %llu is not whole", (unsigned long long)n);
            struct stat info {};
            if (::stat(f.c_str(), &info) != 0 || (info.st_mode & 0777) != 0600) qFatal("the file is not owner-only");
            return n;
        });
        QCOMPARE(out.kills, kills);
        qInfo("%d kills, %d after which the file held the killed child's version", out.kills, out.advanced);
        QVERIFY(out.advanced >= kills / 10);

        // A kill between creating and renaming the new file leaves it behind, with a
        // token in it; the next save clears what is older than a minute.
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename() != "sign-in.json") left.push_back(entry.path());
        qInfo("%zu new files left by the kills", left.size());
        const timeval old[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
        for (const auto& p : left) QCOMPARE(::utimes(p.c_str(), old), 0);
        QVERIFY(kept_file::save(file, sign_in_version(1)));
        for (const auto& p : left) QVERIFY2(!fs::exists(p), p.c_str());
        QCOMPARE(kept_file::kept(file), sign_in_version(1));
    }
};

int main(int argc, char** argv) {
    self_path = "/proc/self/exe";
    if (argc == 5 && std::string_view(argv[1]) == "--child") child(argv[2], argv[3], std::stoull(argv[4]));
    static char self[4096];
    const auto n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) self_path = self;
    QCoreApplication app(argc, argv);
    SettingsKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings_kill.moc"
