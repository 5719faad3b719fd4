// The kept sign-in without a desktop keyring: the kept text, the kept file (layout,
// permissions, whole replacement), the choice between a secret service and the file
// with a service of the test's own, the store's one ordered worker, reading within a
// time, and the libsecret client falling back to the file when no bus answers.

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "morvane-api/log/log.h"
#include "morvane-kit/signin/file.h"
#include "morvane-kit/signin/keyring.h"
#include "morvane-kit/signin/secret.h"
#include "morvane-kit/signin/sign_in.h"

using namespace morvane_kit::sign_in;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Tests how a sign-in becomes text, is kept and is found again, from the lowest layer up: the
// text, the JSON file keyed by server, the choice between a secret service and that file, and then
// Store with its worker. Vault holds the state of an in-memory secret service that the test thread
// shares with the worker, so settings that change while a store is running are changed under its
// mutex. init() gives a case its own folder, vault and log catcher, and the catcher's lines show
// which way a call went.
constexpr const char* token = "tok-9f2e-SECRET";

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes straight into the file, past file::write, so that a case can lay down exact bytes,
// including layouts and contents that file::write would not produce.
void write_file(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
}

// Gives 0 when there is no such path. No case expects that mode, so a missing file fails the
// compare.
mode_t mode_of(const fs::path& p) {
    struct stat info {};
    if (::stat(p.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Holds copies of a record's texts, so that a line stays valid after the sink has returned.
struct Line {
    morvane_api::log::Level level;
    std::string target;
    std::string message;
    std::string text;  // as written

    bool operator==(const Line&) const = default;
};

// Records come from the store's worker.
class Logs {
public:
    // The sink keeps a pointer to this object and may be called from the worker's thread, hence
    // the lock around the list.
    Logs() {
        morvane_api::log::set_sink([this](const morvane_api::log::Record& r) {
            std::lock_guard lock(m_);
            lines_.push_back({r.level, std::string(r.target), std::string(r.message), morvane_api::log::format(r)});
        });
    }
    // The sink is taken off here, before the mutex and the list that it uses are destroyed.
    ~Logs() { morvane_api::log::set_sink({}); }
    // Returns a copy made under the lock, so a caller can walk through it while the worker goes on
    // logging.
    std::vector<Line> lines() const {
        std::lock_guard lock(m_);
        return lines_;
    }
    // "target: message fields" of each line, for comparing whole lists.
    QStringList texts() const {
        QStringList out;
        // Cuts the line after its first space, which drops the leading word in front of the
        // target. In a line without a space, npos + 1 wraps to 0 and the whole line stays.
        for (const auto& l : lines()) out << q(l.text.substr(l.text.find(' ') + 1));
        return out;
    }

private:
    mutable std::mutex m_;
    std::vector<Line> lines_;
};

// A secret service of the test's own: items by server, failures on demand, and a
// gate that holds every call until opened.
struct Vault {
    std::mutex m;
    std::condition_variable changed;
    std::map<std::string, std::string> items;
    // A call is noted before its failure is decided, so failing calls are listed too, in the order
    // they came.
    std::vector<std::string> calls;
    bool reachable = true;
    bool throws = false;
    // While one of these holds a text, the matching call fails with that text as its message.
    std::optional<std::string> get_fails, write_fails, remove_fails;
    std::chrono::milliseconds write_delay{0};
    // Looked at in opener(), where a service is being opened. A call whose service is already open
    // is not stopped by it.
    bool held = false;

    void hold() {
        std::lock_guard lock(m);
        held = true;
    }
    void release() {
        {
            std::lock_guard lock(m);
            held = false;
        }
        // Notified after the lock is given up, so that a woken worker does not run straight into a
        // mutex still held here.
        changed.notify_all();
    }
    std::vector<std::string> seen() {
        std::lock_guard lock(m);
        return calls;
    }
    std::optional<std::string> item(const std::string& server) {
        std::lock_guard lock(m);
        auto it = items.find(server);
        return it == items.end() ? std::nullopt : std::optional(it->second);
    }
};

class VaultService : public keyring::Service {
public:
    explicit VaultService(std::shared_ptr<Vault> v) : v_(std::move(v)) {}
    std::expected<std::string, keyring::Failure> get(std::string_view server) override {
        std::lock_guard lock(v_->m);
        v_->calls.push_back("get " + std::string(server));
        if (v_->get_fails) return std::unexpected(keyring::Failure{*v_->get_fails});
        auto it = v_->items.find(std::string(server));
        // The second member set to true marks a missing item, as opposed to a service that failed.
        // Callers stay silent about the first and log the second.
        if (it == v_->items.end()) return std::unexpected(keyring::Failure{"no such item", true});
        return it->second;
    }
    std::expected<void, std::string> write(std::string_view server, std::string_view secret) override {
        // Sleeps before taking the lock, so the test can still use the vault while a slow write is
        // under way.
        std::this_thread::sleep_for(v_->write_delay);
        std::lock_guard lock(v_->m);
        v_->calls.push_back("write " + std::string(server));
        if (v_->write_fails) return std::unexpected(*v_->write_fails);
        v_->items[std::string(server)] = std::string(secret);
        return {};
    }
    std::expected<void, keyring::Failure> remove(std::string_view server) override {
        std::lock_guard lock(v_->m);
        v_->calls.push_back("remove " + std::string(server));
        if (v_->remove_fails) return std::unexpected(keyring::Failure{*v_->remove_fails});
        if (v_->items.erase(std::string(server)) == 0) return std::unexpected(keyring::Failure{"no such item", true});
        return {};
    }

private:
    std::shared_ptr<Vault> v_;
};

// The returned function holds its own reference to the vault, so a worker can still use it after
// the fixture has let go. Each call makes a new service object over the same items.
keyring::Open opener(std::shared_ptr<Vault> v) {
    return [v]() -> std::expected<std::unique_ptr<keyring::Service>, std::string> {
        std::unique_lock lock(v->m);
        // The wait gives the mutex up while the gate is shut; otherwise release() could not take
        // it to open the gate.
        v->changed.wait(lock, [&] { return !v->held; });
        // Leaves by exception and not by an error value, for the case in which a read ends with no
        // answer at all.
        if (v->throws) throw std::runtime_error("vault broke");
        if (!v->reachable) return std::unexpected("no bus here");
        return std::make_unique<VaultService>(v);
    };
}

const SignIn ann{.player_id = "p-ann", .token = token};
// The exact bytes expected from kept_text() for ann: no spaces, token before player_id.
const std::string ann_text = std::string("{\"token\":\"") + token + "\",\"player_id\":\"p-ann\"}";

}  // namespace

// Lets a test table carry this type as a column; addColumn() and QFETCH need it to be known as a
// metatype.
Q_DECLARE_METATYPE(std::optional<SignIn>)

class SignInKeptTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // The two folders above the file do not exist when a case starts, so the first write has to
    // make them.
    fs::path file;
    std::shared_ptr<Vault> vault;
    std::unique_ptr<Logs> logs;

    // Built anew on each call from the vault and the file of the current case.
    secret::Places places() const { return {opener(vault), file}; }
    void unreachable() {
        std::lock_guard lock(vault->m);
        vault->reachable = false;
    }

private slots:
    void initTestCase() {
        // The real client below must find no bus, whatever desktop runs the test.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/morvane-test-bus");
        // Without a display there is also no X session through which a D-Bus client could look for
        // a bus.
        qunsetenv("DISPLAY");
    }

    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        file = fs::path(dir->path().toStdString()) / "state" / "morvane" / "sign-in.json";
        vault = std::make_shared<Vault>();
        logs = std::make_unique<Logs>();
    }

    void cleanup() {
        // Opens the gate in case it was left shut, so that a worker still waiting in opener() can
        // go on.
        vault->release();
        // Whatever a case did, no log line carries the token.
        for (const auto& line : logs->lines()) QVERIFY2(line.text.find(token) == std::string::npos, line.text.c_str());
        // Dropped here and not left to the next init(). There the new Logs would be made first,
        // and destroying the old one after it would take the new sink off again.
        logs.reset();
    }

    // ---- the kept text

    void kept_text_is_compact_with_the_token_first() {
        QCOMPARE(kept_text(ann), std::optional(ann_text));
        // Quotes and backslashes are escaped: the token here is a t, a backslash and an n, not a
        // line feed, and its backslash comes out doubled.
        QCOMPARE(kept_text({.player_id = "p\"1", .token = "t\\n"}), std::optional<std::string>("{\"token\":\"t\\\\n\",\"player_id\":\"p\\\"1\"}"));
        // Text that could not be read back is not written.
        QCOMPARE(kept_text({.player_id = "p", .token = "\xff"}), std::nullopt);
    }

    // Anything but exactly one non-empty token and one non-empty player reads as no sign-in at
    // all; no row gives a half-filled one.
    void reading_the_kept_text_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<SignIn>>("expected");
        const std::optional<SignIn> tp = SignIn{.player_id = "p", .token = "t"};
        const std::optional<SignIn> none;
        QTest::newRow("as kept") << QByteArray("{\"token\":\"t\",\"player_id\":\"p\"}") << tp;
        QTest::newRow("other order") << QByteArray("{\"player_id\":\"p\",\"token\":\"t\"}") << tp;
        QTest::newRow("further members") << QByteArray("{\"v\":[1,{\"a\":null}],\"token\":\"t\",\"x\":2.5,\"player_id\":\"p\"}") << tp;
        QTest::newRow("white space around") << QByteArray(" \n{ \"token\" : \"t\", \"player_id\":\"p\" }\t\n") << tp;
        // The escape stands for the letter t, so keys are compared after unescaping and not as
        // they are written.
        QTest::newRow("escaped key") << QByteArray("{\"\\u0074oken\":\"t\",\"player_id\":\"p\"}") << tp;
        // An array is accepted too, with the token first and the player second, but with exactly
        // two strings; the rows with one and three are refused.
        QTest::newRow("pair of strings") << QByteArray("[\"t\",\"p\"]") << tp;
        QTest::newRow("no player") << QByteArray("{\"token\":\"t\"}") << none;
        QTest::newRow("no token") << QByteArray("{\"player_id\":\"p\"}") << none;
        // With two tokens there is no telling which one counts, so neither is taken.
        QTest::newRow("token twice") << QByteArray("{\"token\":\"t\",\"token\":\"u\",\"player_id\":\"p\"}") << none;
        QTest::newRow("number token") << QByteArray("{\"token\":5,\"player_id\":\"p\"}") << none;
        QTest::newRow("null player") << QByteArray("{\"token\":\"t\",\"player_id\":null}") << none;
        // White space may follow the value, as in the row further up, but nothing else may.
        QTest::newRow("text after it") << QByteArray("{\"token\":\"t\",\"player_id\":\"p\"} x") << none;
        QTest::newRow("second value") << QByteArray("{\"token\":\"t\",\"player_id\":\"p\"}{}") << none;
        QTest::newRow("empty token") << QByteArray("{\"token\":\"\",\"player_id\":\"p\"}") << none;
        QTest::newRow("empty player") << QByteArray("{\"token\":\"t\",\"player_id\":\"\"}") << none;
        QTest::newRow("one string") << QByteArray("[\"t\"]") << none;
        QTest::newRow("three strings") << QByteArray("[\"t\",\"p\",\"x\"]") << none;
        QTest::newRow("string") << QByteArray("\"t\"") << none;
        QTest::newRow("empty") << QByteArray("") << none;
        QTest::newRow("cut short") << QByteArray("{\"token\":\"t\",\"player_id\":\"p\"") << none;
    }
    void reading_the_kept_text() {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<SignIn>, expected);
        QCOMPARE(from_text(text.toStdString()), expected);
    }

    // ---- the kept file

    void the_kept_file_is_in_the_state_folder() {
        const QByteArray state = qgetenv("XDG_STATE_HOME"), home = qgetenv("HOME");
        qputenv("XDG_STATE_HOME", "/somewhere/state");
        QCOMPARE(secret::kept_file(), std::optional(fs::path("/somewhere/state/morvane/sign-in.json")));
        // A relative folder does not count.
        qputenv("XDG_STATE_HOME", "relative/state");
        qputenv("HOME", "/home/ann");
        // With the state folder passed over, the path is built from HOME and .local/state.
        QCOMPARE(secret::kept_file(), std::optional(fs::path("/home/ann/.local/state/morvane/sign-in.json")));
        qputenv("XDG_STATE_HOME", state);
        qputenv("HOME", home);
    }

    // The second server is written first, so finding it last in the file shows that keys are
    // sorted and not kept in order of arrival.
    void two_servers_are_written_in_key_order_and_indented() {
        QVERIFY(file::write(file, "https://b.example", "{\"token\":\"t2\",\"player_id\":\"p2\"}"));
        QVERIFY(file::write(file, "https://a.example", "{\"token\":\"t1\",\"player_id\":\"p1\"}"));
        QCOMPARE(q(read_file(file)), QString("{\n"
                                             "  \"https://a.example\": {\n"
                                             "    \"token\": \"t1\",\n"
                                             "    \"player_id\": \"p1\"\n"
                                             "  },\n"
                                             "  \"https://b.example\": {\n"
                                             "    \"token\": \"t2\",\n"
                                             "    \"player_id\": \"p2\"\n"
                                             "  }\n"
                                             "}"));
        // The indentation belongs to the file alone: reading one key gives its value in the
        // compact form in which it was written.
        QCOMPARE(file::read(file, "https://a.example"), std::optional<std::string>("{\"token\":\"t1\",\"player_id\":\"p1\"}"));
        // Members keep the order they came in.
        QVERIFY(file::write(file, "https://a.example", "{\"player_id\":\"p1\",\"token\":\"t1\"}"));
        QCOMPARE(file::read(file, "https://a.example"), std::optional<std::string>("{\"player_id\":\"p1\",\"token\":\"t1\"}"));
    }

    void keys_that_json_escapes_come_back_unchanged() {
        const std::string key = "https://x.example/\"q\"\\b\x01\t";
        QVERIFY(file::write(file, key, "{\"token\":\"t\",\"player_id\":\"p\"}"));
        QVERIFY(read_file(file).find("\\\"q\\\"\\\\b\\u0001\\t") != std::string::npos);
        QCOMPARE(file::read(file, key), std::optional<std::string>("{\"token\":\"t\",\"player_id\":\"p\"}"));
        QCOMPARE(file::kept(file).begin()->first, key);
    }

    void the_file_and_its_new_folders_are_owner_only_data() {
        QTest::addColumn<int>("mask");
        QTest::newRow("open umask") << 0;
        QTest::newRow("usual umask") << 022;
        // This mask takes away even the owner's write permission: 0600 would become 0400 and a
        // folder's 0700 would become 0500. The expected modes are reached when they do not depend
        // on the mask.
        QTest::newRow("strict umask") << 0277;
    }
    void the_file_and_its_new_folders_are_owner_only() {
        QFETCH(int, mask);
        // The mask belongs to the whole process, so it is put back directly after the write and
        // before the modes are compared.
        const mode_t before = ::umask(static_cast<mode_t>(mask));
        QVERIFY(file::write(file, "s", ann_text));
        ::umask(before);
        QCOMPARE(mode_of(file), mode_t(0600));
        QCOMPARE(mode_of(file.parent_path()), mode_t(0700));
        QCOMPARE(mode_of(file.parent_path().parent_path()), mode_t(0700));

        // A file that was readable by others is replaced by an owner-only one.
        ::chmod(file.c_str(), 0644);
        QVERIFY(file::write(file, "t", ann_text));
        QCOMPARE(mode_of(file), mode_t(0600));
        // Nothing is left beside it.
        QCOMPARE(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
    }

    // A sign-in file that someone else could have put there or changed may hold their
    // token: it is not used, the reason is logged, and the next save puts an owner-only
    // file in an owner-only folder in its place.
    void a_file_others_may_change_is_not_used_data() {
        QTest::addColumn<QString>("what");  // the file or the folder
        QTest::addColumn<int>("mode");      // -1: given to another user instead
        QTest::addColumn<QString>("why");
        QTest::newRow("file writable by others") << "file" << 0606 << "others may change it";
        QTest::newRow("file writable by the group") << "file" << 0620 << "its group may change it";
        QTest::newRow("file of another user") << "file" << -1 << "it belongs to another user";
        // 0777 lets both the group and others write; the reason names the others, so they come
        // first when both apply.
        QTest::newRow("folder writable by others") << "folder" << 0777 << "others may change it";
        QTest::newRow("folder writable by the group") << "folder" << 0770 << "its group may change it";
        QTest::newRow("folder of another user") << "folder" << -1 << "it belongs to another user";
    }
    void a_file_others_may_change_is_not_used() {
        QFETCH(QString, what);
        QFETCH(int, mode);
        QFETCH(QString, why);
        QVERIFY(file::write(file, "s", ann_text));
        const fs::path changed = what == "file" ? file : file.parent_path();
        if (mode < 0) {
            // chown() to another user needs root, so the two rows with -1 are skipped in an
            // ordinary run.
            if (::geteuid() != 0) QSKIP("only root can give a file to another user");
            QCOMPARE(::chown(changed.c_str(), 4321, 4321), 0);
        } else {
            QCOMPARE(::chmod(changed.c_str(), static_cast<mode_t>(mode)), 0);
        }
        // Refused as a whole: the key reads as absent and the list of kept servers is empty,
        // although the content itself is still valid.
        QCOMPARE(file::read(file, "s"), std::optional<std::string>());
        QVERIFY(file::kept(file).empty());
        const auto lines = logs->lines();
        QVERIFY(!lines.empty());
        QCOMPARE(q(lines.back().message), QString("sign-in file not used"));
        QVERIFY2(q(lines.back().text).contains("which=" + what + " why=\"" + why + "\""), lines.back().text.c_str());
        QVERIFY(lines.back().level == morvane_api::log::Level::warn);

        // The next save leaves nothing others may change, or fails where the folder
        // is not ours to make so.
        const auto saved = file::write(file, "t", ann_text);
        // This row runs as root, whom file permissions do not stop, so the failed save is down to
        // the folder's owner.
        if (what == "folder" && mode < 0) {
            QVERIFY(!saved);
            return;
        }
        QVERIFY(saved);
        QCOMPARE(mode_of(file), mode_t(0600));
        QCOMPARE(mode_of(file.parent_path()), mode_t(0700));
        QCOMPARE(file::read(file, "t"), std::optional(ann_text));
        QCOMPARE(file::read(file, "s"), std::optional<std::string>());  // the old members went with it
    }

    void a_save_replaces_the_file_whole() {
        QVERIFY(file::write(file, "s", ann_text));
        const std::string old_content = read_file(file);
        const fs::path old_link = file.parent_path() / "old";
        // The second name keeps the old file reachable after the save. Had the save written into
        // it, the new text would show under both names.
        fs::create_hard_link(file, old_link);
        QVERIFY(file::write(file, "t", "{\"token\":\"u\",\"player_id\":\"q\"}"));
        // The old file was not written into: a reader holding it still has the old text.
        QCOMPARE(q(read_file(old_link)), q(old_content));
        QVERIFY(read_file(file) != old_content);

        // Secret bytes that are not JSON touch nothing, and the message does not quote them.
        const std::string now = read_file(file);
        // The text ends inside the token's string, so it is not JSON and the save must fail before
        // it reaches the file.
        const auto failed = file::write(file, "t", std::string("{\"token\":\"") + token);
        QVERIFY(!failed);
        QVERIFY(failed.error().find(token) == std::string::npos);
        QCOMPARE(q(read_file(file)), q(now));
    }

    void removing_keys() {
        QVERIFY(file::write(file, "a", "{\"token\":\"t\",\"player_id\":\"p\"}"));
        QVERIFY(file::write(file, "b", "{\"token\":\"t\",\"player_id\":\"p\"}"));
        // Hand-written layout stays byte for byte when the key is not there.
        write_file(file, "{\"a\":{\"token\":\"t\",\"player_id\":\"p\"},  \"b\": {\"token\":\"t\",\"player_id\":\"p\"}}");
        // There is no c, so the file is not written again. A rewrite would show at once, because
        // it would lay the text out with indentation.
        file::remove(file, "c");
        QCOMPARE(q(read_file(file)), QString("{\"a\":{\"token\":\"t\",\"player_id\":\"p\"},  \"b\": {\"token\":\"t\",\"player_id\":\"p\"}}"));
        file::remove(file, "a");
        QCOMPARE(file::kept(file).size(), std::size_t(1));
        // The last key takes the file with it.
        file::remove(file, "b");
        QVERIFY(!fs::exists(file));
        // Removing an absent key and deleting the emptied file are ordinary, not worth a log line.
        QVERIFY(logs->lines().empty());
    }

    void unreadable_files_read_as_empty_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("invalid JSON") << QByteArray("{\"a\": ");
        // The top level has to be an object of servers; valid JSON of another kind is treated like
        // broken JSON.
        QTest::newRow("array") << QByteArray("[{\"token\":\"t\",\"player_id\":\"p\"}]");
        QTest::newRow("string") << QByteArray("\"a\"");
        QTest::newRow("empty") << QByteArray("");
    }
    void unreadable_files_read_as_empty() {
        QFETCH(QByteArray, content);
        write_file(file, content.toStdString());
        QVERIFY(file::kept(file).empty());
        QCOMPARE(file::read(file, "a"), std::nullopt);
        // Removing finds nothing and leaves it; writing replaces it with the new member.
        file::remove(file, "a");
        QCOMPARE(QByteArray::fromStdString(read_file(file)), content);
        QVERIFY(file::write(file, "a", "{\"token\":\"t\",\"player_id\":\"p\"}"));
        QCOMPARE(file::kept(file).size(), std::size_t(1));
    }

    // ---- secret service or file

    void a_reachable_service_is_asked_first() {
        vault->items["s"] = ann_text;
        QVERIFY(file::write(file, "s", "{\"token\":\"older\",\"player_id\":\"p\"}"));
        const std::string before = read_file(file);
        // The two places hold different tokens, so the result shows which one was asked. A hit in
        // the service leaves the older file alone.
        QCOMPARE(secret::read(places(), "s"), std::optional(ann_text));
        QCOMPARE(q(read_file(file)), q(before));
        QVERIFY(logs->lines().empty());
    }

    void a_record_found_in_the_file_moves_into_the_service_data() {
        QTest::addColumn<bool>("other_key");
        QTest::newRow("the only key") << false;
        QTest::newRow("beside another") << true;
    }
    void a_record_found_in_the_file_moves_into_the_service() {
        QFETCH(bool, other_key);
        QVERIFY(file::write(file, "s", ann_text));
        if (other_key) QVERIFY(file::write(file, "other", ann_text));
        QCOMPARE(secret::read(places(), "s"), std::optional(ann_text));
        QCOMPARE(vault->item("s"), std::optional(ann_text));
        // The moved key is taken out of the file. When it was the only one the file goes too, so
        // the file exists exactly in the row with another key.
        QCOMPARE(fs::exists(file), other_key);
        if (other_key) QCOMPARE(file::kept(file).count("s"), std::size_t(0));
        QVERIFY(logs->lines().empty());
    }

    void a_failed_move_leaves_the_file() {
        QVERIFY(file::write(file, "s", ann_text));
        vault->write_fails = "collection is locked";
        // The caller still gets the sign-in: a failed move is logged and costs nothing but the
        // move, and the next read can try again.
        QCOMPARE(secret::read(places(), "s"), std::optional(ann_text));
        QVERIFY(file::read(file, "s"));
        QCOMPARE(logs->texts(), QStringList{"morvane_kit::sign_in::secret: sign-in file not moved to the secret service "
                                            "error=\"collection is locked\""});
    }

    void a_failing_service_is_logged_and_the_file_still_read() {
        QVERIFY(file::write(file, "s", ann_text));
        vault->get_fails = "prompt dismissed";
        QCOMPARE(secret::read(places(), "s"), std::optional(ann_text));
        // Compares the first line alone, since the read goes on to the file and further lines may
        // follow. value(0) gives an empty string when there is no line, so the compare fails and
        // does not crash.
        QCOMPARE(logs->texts().value(0),
                 QString("morvane_kit::sign_in::keyring: kept sign-in not read server=s error=\"prompt dismissed\""));
    }

    void without_a_service_the_file_is_used_alone() {
        unreachable();
        QVERIFY(secret::write(places(), "s", ann_text));
        QCOMPARE(file::read(file, "s"), std::optional(ann_text));
        const std::string kept = read_file(file);
        QCOMPARE(secret::read(places(), "s"), std::optional(ann_text));
        QCOMPARE(q(read_file(file)), q(kept));
        secret::remove(places(), "s");
        QVERIFY(!fs::exists(file));
        // Writing and reading give one line each and removing gives none. The parentheses around
        // the list keep the macro from splitting it at its comma.
        QCOMPARE(logs->texts(), (QStringList{
                                    "morvane_kit::sign_in::secret: no secret service, keeping the sign-in in a file error=\"no bus here\"",
                                    "morvane_kit::sign_in::secret: no secret service, reading the sign-in file error=\"no bus here\"",
                                }));
    }

    void without_a_service_or_a_state_folder_nothing_is_kept() {
        unreachable();
        // No path stands for a machine on which no state folder could be worked out.
        const secret::Places nowhere{opener(vault), std::nullopt};
        const auto written = secret::write(nowhere, "s", ann_text);
        QVERIFY(!written);
        QCOMPARE(written.error(), std::string("no state directory"));
        QCOMPARE(secret::read(nowhere, "s"), std::nullopt);
    }

    void writing_to_the_service_clears_the_file() {
        QVERIFY(file::write(file, "s", "{\"token\":\"old\",\"player_id\":\"p\"}"));
        QVERIFY(secret::write(places(), "s", ann_text));
        QCOMPARE(vault->item("s"), std::optional(ann_text));
        // The old record has to go from the file, or a later read without the service would bring
        // back the outdated token.
        QVERIFY(!fs::exists(file));
        // A failing service is no reason to use the file.
        vault->write_fails = "denied";
        // The error is passed on and no file appears: the file stands in for a service that cannot
        // be reached, not for one that refuses.
        const auto refused = secret::write(places(), "t", ann_text);
        QVERIFY(!refused);
        QCOMPARE(refused.error(), std::string("denied"));
        QVERIFY(!fs::exists(file));
    }

    void forgetting_clears_both_places_and_logs_only_real_failures() {
        vault->items["s"] = ann_text;
        QVERIFY(file::write(file, "s", ann_text));
        secret::remove(places(), "s");
        QCOMPARE(vault->item("s"), std::nullopt);
        QVERIFY(!fs::exists(file));
        secret::remove(places(), "s");  // nothing there: nothing to say
        QVERIFY(logs->lines().empty());
        vault->remove_fails = "locked";
        secret::remove(places(), "s");
        // A real failure gives one line. The one-word error stands without quotes, while a message
        // with spaces is quoted.
        QCOMPARE(logs->texts(), QStringList{"morvane_kit::sign_in::keyring: kept sign-in not forgotten server=s error=locked"});
    }

    // ---- the store and its worker

    void a_kept_sign_in_is_read_back_by_a_new_store() {
        {
            const Store store(places());
            store.keep("https://api.example", ann);
            QVERIFY(store.settle(5s));
        }
        QCOMPARE(vault->item("https://api.example"), std::optional(ann_text));
        // Each of these is a new Store, so what it returns comes from the vault and not from the
        // memory of the store that kept it.
        QCOMPARE(Store(places()).stored("https://api.example"), std::optional(ann));
        QCOMPARE(Store(places()).stored("https://other.example"), std::nullopt);
    }

    void a_kept_text_that_does_not_count_reads_as_none() {
        vault->items["s"] = "{\"token\":\"t\",\"player_id\":\"\"}";
        QCOMPARE(Store(places()).stored("s"), std::nullopt);
        // Text that is there but holds no usable sign-in is the same as none for the caller, and
        // is not logged.
        QVERIFY(logs->lines().empty());
    }

    void a_forget_after_a_keep_always_wins() {
        // A slow keep would finish after the forget if each ran on a thread of its own.
        vault->write_delay = 150ms;
        const Store store(places());
        store.keep("s", ann);
        store.forget("s");
        // The read is queued behind the keep and the forget, so by the time it answers both are
        // done, the delayed write included.
        QCOMPARE(store.stored_within("s", 5s), std::nullopt);
        QCOMPARE(vault->item("s"), std::nullopt);
        // The recorded calls are in the order in which they were asked for, which shows that one
        // worker takes them one after another.
        QCOMPARE(vault->seen(), (std::vector<std::string>{"write s", "remove s", "get s"}));
    }

    void keep_and_forget_return_before_the_service_answers() {
        vault->hold();
        const Store store(places());
        QElapsedTimer timer;
        timer.start();
        store.keep("s", ann);
        store.forget("s");
        QVERIFY(timer.elapsed() < 100);
        // Nothing has been noted because the worker is still held in opener(), before there is a
        // service to call.
        QVERIFY(vault->seen().empty());
        // settle() gives false when its time ends with work still waiting.
        QVERIFY(!store.settle(50ms));
        vault->release();
        QVERIFY(store.settle(5s));
        QCOMPARE(vault->seen(), (std::vector<std::string>{"write s", "remove s"}));
    }

    void a_slow_service_makes_the_read_give_up_in_time() {
        vault->items["s"] = ann_text;
        vault->hold();
        const Store store(places());
        QElapsedTimer timer;
        timer.start();
        // The log below says wait=1 for 1500 ms: the wait is logged in whole seconds, rounded
        // down.
        QCOMPARE(store.stored_within("s", 1500ms), std::nullopt);
        QVERIFY(timer.elapsed() >= 1400 && timer.elapsed() < 3000);
        QCOMPARE(logs->texts(), QStringList{"morvane_kit::sign_in: kept sign-in not read in time wait=1"});
        // The late answer goes nowhere; the store still works afterwards.
        vault->release();
        // This read is queued behind the one that was given up, and it gets its own answer and not
        // the late one.
        QCOMPARE(store.stored_within("s", 5s), std::optional(ann));
    }

    void a_read_that_ends_without_an_answer_gives_none_at_once() {
        vault->throws = true;
        const Store store(places());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(store.stored_within("s", 10s), std::nullopt);
        // The read's job ended by exception, so no answer can come any more. The caller learns
        // that at once and does not sit out its ten seconds, though the line logged is the one for
        // a read out of time, with the full wait=10.
        QVERIFY(timer.elapsed() < 2000);
        QCOMPARE(logs->texts(), QStringList{"morvane_kit::sign_in: kept sign-in not read in time wait=10"});
        // The worker survives it.
        {
            // The worker is alive by now, so the setting is changed under the lock that opener()
            // reads it with.
            std::lock_guard lock(vault->m);
            vault->throws = false;
        }
        store.keep("s", ann);
        // Both the keep and the read succeed on the same store, so an exception in one job does
        // not stop the jobs after it.
        QCOMPARE(store.stored("s"), std::optional(ann));
    }

    void a_failed_keep_is_logged_without_the_token() {
        vault->write_fails = "collection is locked";
        const Store store(places());
        store.keep("https://api.example", ann);
        QVERIFY(store.settle(5s));
        QCOMPARE(logs->texts(),
                 QStringList{"morvane_kit::sign_in: sign-in not kept server=https://api.example error=\"collection is locked\""});
        // A sign-in that could not be read back does not replace the kept one.
        {
            std::lock_guard lock(vault->m);
            vault->write_fails.reset();
        }
        // The token is not valid UTF-8, so kept_text() gives nothing and there is no text to hand
        // to the service, although writes work again.
        store.keep("https://api.example", {.player_id = "p", .token = "\xfe"});
        QVERIFY(store.settle(5s));
        // The first keep failed and the second had nothing to write, so the vault is still empty.
        // The second line in the log is for the refused sign-in.
        QCOMPARE(vault->item("https://api.example"), std::nullopt);
        QCOMPARE(logs->lines().size(), std::size_t(2));
    }

    // ---- the real client when no bus answers

    void without_a_bus_the_sign_in_survives_a_restart_in_the_file() {
        // The opener of the real client in place of the vault. The bus address set in
        // initTestCase() leads nowhere, so opening it fails and the file is used.
        const secret::Places desktop{keyring::secret_service(), file};
        {
            const Store store(desktop);
            store.keep("https://api.example", ann);
            // The time allowed is longer than in the other cases, since a real client tries to
            // connect here.
            QVERIFY(store.settle(10s));
        }
        QCOMPARE(mode_of(file), mode_t(0600));
        QCOMPARE(file::read(file, "https://api.example"), std::optional(ann_text));
        QCOMPARE(Store(desktop).stored_within("https://api.example", 10s), std::optional(ann));

        const Store store(desktop);
        store.forget("https://api.example");
        // The read waits its turn behind the forget, so the file is already gone when the next
        // line looks for it.
        QCOMPARE(store.stored("https://api.example"), std::nullopt);
        QVERIFY(!fs::exists(file));

        const auto lines = logs->lines();
        QVERIFY(!lines.empty());
        for (const auto& l : lines) {
            // Falling back to the file is a warning from the layer that chooses the place; neither
            // the store nor the keyring adds a line of its own.
            QCOMPARE(l.level, morvane_api::log::Level::warn);
            QCOMPARE(q(l.target), QString("morvane_kit::sign_in::secret"));
        }
        // The first line comes from the keep, which was the first call to find no bus.
        QCOMPARE(q(lines[0].message), QString("no secret service, keeping the sign-in in a file"));
    }
};

QTEST_GUILESS_MAIN(SignInKeptTest)
#include "tst_signin_kept.moc"
