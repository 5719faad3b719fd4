// The settings store and its file: loading, saving through a temporary file, setting
// an unreadable file aside, member order, document editing, device values, and the
// store as a global with its observers.

#include <QtTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "kit_fixture.h"
#include "log_capture.h"
#include "morvane-kit/base/globals.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/store.h"

using namespace morvane_kit;
using settings::Json;
using settings::Store;
namespace fs = std::filesystem;

namespace {

// Reads raw bytes without newline changes, so exact comparisons hold. A file that cannot be opened
// gives an empty string, the same as an empty file, so tests that care about existence ask
// fs::exists.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole content. The stream closes on return, so a load right after sees every byte.
// The folder must already exist, since a file stream does not create it and nothing here reports a
// failed open.
void write(const fs::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
}

// QCOMPARE prints both values of differing QStrings, so a mismatch in long file text can be read
// from the test output.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Keeps the permission bits and drops the file type. The value for a failed stat, 0xFFFF, is above
// the largest masked result, 07777, so a missing path never equals an expected mode.
unsigned mode_of(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFF;
}

}  // namespace

// Qt runs init before each test function and again before each row of its _data function, so every
// case starts with its own temporary folder and no settings file.
class SettingsStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Only a path at first: init does not create this folder. Tests that put a file in it create
    // it themselves; the others leave that to the first save.
    fs::path folder;
    fs::path file;

private slots:
    void init() {
        // Assigning the new folder destroys the previous QTemporaryDir, which deletes the earlier
        // test's files from disk.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        folder = fs::path(dir->path().toStdString()) / "morvane";
        file = folder / "settings.json";
    }

    void the_settings_file_lives_under_the_configuration_folder() {
        const auto home = dir->path().toStdString() + "/config";
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home));
        // Nothing has created the config folder, so the path follows from the variable alone and
        // does not depend on the folder being there.
        QCOMPARE(Store::default_path(), std::optional(fs::path(home) / "morvane" / "settings.json"));
    }

    void no_file_gives_empty_settings_and_the_first_change_creates_it() {
        log_capture::Capture log;
        auto store = Store::load(file);
        // A missing file is a normal first start, not an error: nothing is logged, the root stays
        // null rather than an empty object, and loading creates no folder.
        QVERIFY(log.records.empty());
        QCOMPARE(store.path, std::optional(file));
        QVERIFY(store.root.is_null());
        QVERIFY(!store.player);
        QVERIFY(!fs::exists(folder));

        store.set_device("side_panel", Json("chat"));
        // Compares the exact bytes: two spaces per level, a newline at the end, and the value
        // nested under "device". The null root has become an object on the way.
        QCOMPARE(q(read(file)), QString("{\n  \"device\": {\n    \"side_panel\": \"chat\"\n  }\n}\n"));
        QVERIFY(!fs::exists(folder / "settings.json.new"));
    }

    void the_file_keeps_member_order_and_its_layout() {
        // Each member guards a detail a plain round trip could lose: keys out of alphabetical
        // order, 2.0 not shortened to 2, empty containers on one line, letters outside ASCII left
        // unescaped, and 18446744073709551615, the largest unsigned 64-bit number, which a double
        // would round up by one.
        const std::string text =
            "{\n"
            "  \"zeta\": 1,\n"
            "  \"alpha\": {\n"
            "    \"m\": [\n"
            "      1,\n"
            "      2.0,\n"
            "      \"x\"\n"
            "    ],\n"
            "    \"b\": {},\n"
            "    \"a\": []\n"
            "  },\n"
            "  \"mid\": null,\n"
            "  \"big\": 18446744073709551615,\n"
            "  \"text\": \"åäö \\\"q\\\"\"\n"
            "}\n";
        fs::create_directories(folder);
        write(file, text);
        auto store = Store::load(file);
        store.save();
        QCOMPARE(q(read(file)), q(text));

        // Replacing keeps a member's place; a new member goes last.
        store.root["alpha"] = 2;
        store.root["new"] = true;
        store.save();
        const auto again = Store::load(file);
        std::vector<std::string> keys;
        for (const auto& [key, value] : again.root.items()) keys.push_back(key);
        // A container sorted by key would give alpha, big, mid, new, text, zeta instead, so this
        // list proves insertion order survives both the save and the load.
        QCOMPARE(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "big", "text", "new"}));
    }

    void unreadable_files_are_set_aside_and_reported_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        // The text is one character long, so the parser fails at column 2, where it expected more
        // input.
        QTest::newRow("an opening brace") << QByteArray("{") << "parse error at line 1, column 2";
        // The byte 0xFF occurs nowhere in valid UTF-8, so this fails on encoding although the JSON
        // around it is well formed.
        QTest::newRow("not UTF-8") << QByteArray("{\"a\": \"\xff\"}") << "stream did not contain valid UTF-8";
        // The bytes C0 AF spell "/" (0x2F) in two bytes where one is enough. UTF-8 forbids such
        // long forms, but a decoder that checks only the leading bits of each byte would accept
        // them.
        QTest::newRow("an overlong encoding") << QByteArray("\"\xc0\xaf\"") << "stream did not contain valid UTF-8";
        QTest::newRow("trailing text") << QByteArray("{} {}") << "parse error";
        // An empty file is not treated like a missing one: it is no JSON document, so it is set
        // aside and reported.
        QTest::newRow("empty") << QByteArray("") << "parse error";
    }
    void unreadable_files_are_set_aside_and_reported() {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        fs::create_directories(folder);
        write(file, content.toStdString());
        // The name for the set-aside file is already taken, so the move has to replace what is
        // there.
        write(folder / "settings.unreadable.json", "an older unreadable file");

        log_capture::Capture log;
        auto store = Store::load(file);
        const auto records = log.of("morvane_kit::settings");
        QCOMPARE(records.size(), std::size_t{1});
        QVERIFY(records[0].level == morvane_api::log::Level::error);
        const auto& line = records[0].text;
        // Paths of the test folder hold no spaces, so they stand unquoted.
        QVERIFY2(line.starts_with("settings unreadable path=" + file.string() + " kept=" +
                                  (folder / "settings.unreadable.json").string() + " moved=true error=\""),
                 line.c_str());
        QVERIFY2(line.find(error.toStdString()) != std::string::npos, line.c_str());

        // The file is kept aside, replacing the older one, and the store starts empty.
        QCOMPARE(read(folder / "settings.unreadable.json"), content.toStdString());
        QVERIFY(!fs::exists(file));
        QVERIFY(store.root.is_null());
        // The path stays set after a successful move, which lets the next change create a new
        // settings file without touching the one set aside.
        QCOMPARE(store.path, std::optional(file));

        store.set_device("home_filter", Json("all"));
        QVERIFY(fs::exists(file));
        QCOMPARE(read(folder / "settings.unreadable.json"), content.toStdString());
    }

    void a_file_that_cannot_be_moved_aside_is_never_overwritten() {
        // A plain file cannot be renamed over a folder, and the inner folder keeps this one from
        // being removed as empty, so moving the settings aside must fail.
        fs::create_directories(folder / "settings.unreadable.json" / "full");
        write(file, "[1,");
        log_capture::Capture log;
        auto store = Store::load(file);
        const auto records = log.of("morvane_kit::settings");
        QCOMPARE(records.size(), std::size_t{1});
        QVERIFY2(records[0].text.find(" moved=false ") != std::string::npos, records[0].text.c_str());
        // Dropping the path is what protects the file: later changes live in memory only, so the
        // set_device below leaves the unreadable bytes as they were.
        QVERIFY(!store.path);
        store.set_device("home_filter", Json("all"));
        QCOMPARE(read(file), std::string("[1,"));
    }

    void a_file_that_cannot_be_read_is_unreadable() {
        fs::create_directories(file);  // a folder where the file should be
        log_capture::Capture log;
        auto store = Store::load(file);
        const auto records = log.of("morvane_kit::settings");
        QCOMPARE(records.size(), std::size_t{1});
        QVERIFY2(records[0].text.find("Is a directory") != std::string::npos, records[0].text.c_str());
        // A rename moves a folder as well as a file, so the obstacle is out of the way and the
        // path remains usable for the next save.
        QVERIFY(fs::is_directory(folder / "settings.unreadable.json"));
        QCOMPARE(store.path, std::optional(file));
    }

    void a_root_that_is_not_an_object_is_kept_until_the_first_change() {
        fs::create_directories(folder);
        write(file, "[1, 2]");
        log_capture::Capture log;
        auto store = Store::load(file);
        // An array is valid JSON, so the file is neither set aside nor reported; only its shape is
        // unexpected.
        QVERIFY(log.records.empty());
        QCOMPARE(store.root, Json::parse("[1, 2]"));
        // With a player set, the empty result of stored below comes from the array root and not
        // from nobody being signed in.
        store.player = "p1";
        QVERIFY(!store.stored({"app"}));
        QVERIFY(!store.device("side_panel"));
        // The first change replaces the whole array with an object, so 1 and 2 are gone from the
        // document afterwards.
        store.set_device("side_panel", Json(true));
        QCOMPARE(store.root, Json::parse(R"({"device": {"side_panel": true}})"));
    }

    void saving_writes_through_a_temporary_file() {
        fs::create_directories(folder);
        write(file, "{\"kept\": 1}");
        // A temporary file left by an interrupted save must neither block the next save nor leak
        // its text into the result.
        write(folder / "settings.json.new", "left over from a crash");
        auto store = Store::load(file);
        store.root["more"] = 2;
        store.save();
        QCOMPARE(Json::parse(read(file)), Json::parse(R"({"kept": 1, "more": 2})"));
        QVERIFY(!fs::exists(folder / "settings.json.new"));
    }

    // The file holds player ids and settings: it and its folders are owner-only under
    // any umask, also when an older file, a left-over temporary file or the folder
    // itself was open to all.
    void the_file_is_the_owners_alone_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("before");  // files and a folder open to all were there
        // The masks are octal. With default modes, umask 022 would give files 0644 and folders
        // 0755, and umask 000 would give 0666 and 0777, so the expected 0600 and 0700 can come
        // only from modes the store sets itself.
        QTest::newRow("first save, umask 022") << 022 << false;
        QTest::newRow("first save, umask 000") << 0 << false;
        QTest::newRow("over open files, umask 022") << 022 << true;
        QTest::newRow("over open files, umask 000") << 0 << true;
    }
    void the_file_is_the_owners_alone() {
        QFETCH(int, mask);
        QFETCH(bool, before);
        const fs::path config = folder.parent_path() / "config";
        const fs::path at = config / "morvane" / "settings.json";
        if (before) {
            fs::create_directories(at.parent_path());
            write(at, "{\"kept\": 1}");
            write(at.parent_path() / "settings.json.new", "left over");
            // The modes are set after creation because the umask in force would have cut bits such
            // as 0666 or 0777 when the files and folders were made.
            fs::permissions(at, fs::perms(0644));
            fs::permissions(at.parent_path() / "settings.json.new", fs::perms(0666));
            fs::permissions(at.parent_path(), fs::perms(0777));
            fs::permissions(config, fs::perms(0755));
        }
        // The umask belongs to the whole process. It is restored before the checks, since a
        // failing QCOMPARE returns at once and would otherwise leave it changed for later tests.
        const mode_t old_mask = ::umask(static_cast<mode_t>(mask));
        auto store = Store::load(at);
        store.set_device("side_panel", Json("chat"));
        ::umask(old_mask);
        // The saved file takes the place of the old one through the temporary file, so neither the
        // old 0644 nor the left-over 0666 may carry over.
        QCOMPARE(mode_of(at), 0600u);
        QCOMPARE(mode_of(at.parent_path()), 0700u);
        // The base folder is the app's own only when the app made it.
        QCOMPARE(mode_of(config), before ? 0755u : 0700u);
        QVERIFY(read(at).find("side_panel") != std::string::npos);
    }

    void a_failed_save_is_reported_and_leaves_the_old_file_data() {
        QTest::addColumn<QString>("blocker");
        QTest::newRow("temporary file cannot be written") << "settings.json.new";
        // An empty blocker selects the other setup, in which a plain file stands where a parent
        // folder is needed.
        QTest::newRow("folder cannot be made") << "";
    }
    void a_failed_save_is_reported_and_leaves_the_old_file() {
        QFETCH(QString, blocker);
        fs::path target = file;
        if (blocker.isEmpty()) {
            // A plain file where the folder should be.
            fs::create_directories(folder);
            write(folder / "blocker", "");
            target = folder / "blocker" / "settings.json";
        } else {
            // A folder under the temporary file's name cannot be opened for writing, so the save
            // fails before it reaches the real file.
            fs::create_directories(folder / blocker.toStdString());
            write(file, "{\"old\": true}");
        }
        Store store;
        store.path = target;
        store.root = Json::parse(R"({"new": true})");
        log_capture::Capture log;
        store.save();
        const auto records = log.of("morvane_kit::settings");
        QCOMPARE(records.size(), std::size_t{1});
        QVERIFY(records[0].level == morvane_api::log::Level::error);
        QVERIFY2(records[0].text.starts_with("settings not saved path=" + target.string() + " error=\""),
                 records[0].text.c_str());
        if (!blocker.isEmpty()) QCOMPARE(read(file), std::string("{\"old\": true}"));
        // The change stays in memory after a failed save, so a later save still has it to write.
        QCOMPARE(store.root, Json::parse(R"({"new": true})"));
    }

    void a_store_without_a_path_never_touches_the_disk() {
        Store store;
        store.set_device("side_panel", Json("chat"));
        store.set_player("p1");
        // A recorded value goes under the current player, here players/p1, which is why set_player
        // comes first.
        store.record({"app", "appearance"}, Json("dark"));
        QCOMPARE(store.root["players"]["p1"]["app"]["appearance"], Json("dark"));
        QVERIFY(fs::is_empty(dir->path().toStdString()));
    }

    void insert_and_remove_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("value");  // empty: remove
        QTest::addColumn<QString>("after");
        // Null stands for a document with nothing in it yet; each missing step of the path becomes
        // an object.
        QTest::newRow("insert creates the way") << "null" << QStringList{"a", "b"} << "1" << R"({"a":{"b":1}})";
        QTest::newRow("insert keeps a member's place") << R"({"x":1,"y":2})" << QStringList{"x"} << "3"
                                                       << R"({"x":3,"y":2})";
        QTest::newRow("insert puts a new member last") << R"({"y":2,"x":1})" << QStringList{"a"} << "0"
                                                       << R"({"y":2,"x":1,"a":0})";
        QTest::newRow("insert replaces what is not an object") << R"({"a":5})" << QStringList{"a", "b"} << "1"
                                                               << R"({"a":{"b":1}})";
        QTest::newRow("insert into an array root") << "[1,2]" << QStringList{"a"} << "1" << R"({"a":1})";
        QTest::newRow("an empty path changes nothing") << R"({"a":1})" << QStringList{} << "2" << R"({"a":1})";
        // Removal moves the last member into the gap: taking a from a, b, c leaves c, b. Taking
        // the middle one, b, leaves a, c, where the swap does not show.
        QTest::newRow("removing the first of three") << R"({"a":1,"b":2,"c":3})" << QStringList{"a"} << ""
                                                     << R"({"c":3,"b":2})";
        QTest::newRow("removing the middle one") << R"({"a":1,"b":2,"c":3})" << QStringList{"b"} << ""
                                                 << R"({"a":1,"c":3})";
        QTest::newRow("removing the last one") << R"({"a":1,"b":2,"c":3})" << QStringList{"c"} << ""
                                               << R"({"a":1,"b":2})";
        QTest::newRow("an emptied object goes, the root stays") << R"({"app":{"language":"sv"}})"
                                                                << QStringList{"app", "language"} << "" << "{}";
        // Removing r empties q, which then empties p, so both go. The climb ends at the root,
        // which still holds k.
        QTest::newRow("emptied objects go up the path") << R"({"k":1,"p":{"q":{"r":1}}})"
                                                        << QStringList{"p", "q", "r"} << "" << R"({"k":1})";
        QTest::newRow("a missing member changes nothing") << R"({"a":{"b":1}})" << QStringList{"x", "b"} << ""
                                                          << R"({"a":{"b":1}})";
        QTest::newRow("remove from an array root") << "[1]" << QStringList{"a"} << "" << "[1]";
    }
    void insert_and_remove() {
        QFETCH(QString, before);
        QFETCH(QStringList, path);
        QFETCH(QString, value);
        QFETCH(QString, after);
        Json root = Json::parse(before.toStdString());
        // The views below point into these strings, so the list is complete before any view is
        // taken; growing it later could move the strings and leave the views dangling.
        std::vector<std::string> owned;
        for (const auto& key : path) owned.push_back(key.toStdString());
        std::vector<std::string_view> keys(owned.begin(), owned.end());
        if (value.isEmpty())
            settings::remove(root, keys);
        else
            settings::insert(root, keys, Json::parse(value.toStdString()));
        // Comparing the written text makes member order count, and parsing the expected value
        // first makes its spacing irrelevant.
        QCOMPARE(q(root.dump()), q(Json::parse(after.toStdString()).dump()));
    }

    void window_bounds_round_trip() {
        Store store;
        store.set_window_bounds({10.5f, 20, 800, 600});
        QCOMPARE(q(store.device("window")->dump()), QString(R"({"x":10.5,"y":20.0,"width":800.0,"height":600.0})"));
        QCOMPARE(store.window_bounds(), std::optional(settings::WindowBounds{10.5f, 20, 800, 600}));

        (*const_cast<Json*>(store.device("window")))["width"] = "800";
        // One member of the wrong type voids the whole value; the three good numbers are not
        // returned on their own.
        QVERIFY(!store.window_bounds());
        (*const_cast<Json*>(store.device("window")))["width"] = 800;  // an integer reads too
        QCOMPARE(store.window_bounds(), std::optional(settings::WindowBounds{10.5f, 20, 800, 600}));

        // JSON has no infinity, so x is stored as null. The bounds then no longer read back, as
        // with any member that is not a number.
        store.set_window_bounds({std::numeric_limits<float>::infinity(), 0, 1, 1});
        QVERIFY(store.device("window")->at("x").is_null());
        QVERIFY(!store.window_bounds());
    }

    void the_current_player_and_the_last_one() {
        Store store;
        store.path = file;
        store.set_player("ann");
        QCOMPARE(store.player, std::optional<std::string>("ann"));
        QCOMPARE(store.last_player(), std::optional<std::string>("ann"));
        QVERIFY(fs::exists(file));
        // Deleting the file lets the check after set_player(std::nullopt) tell whether that call
        // saved: a save would bring the file back.
        fs::remove(file);

        store.set_player(std::nullopt);
        QVERIFY(!store.player);
        QCOMPARE(store.last_player(), std::optional<std::string>("ann"));
        QVERIFY(!fs::exists(file));  // clearing saves nothing

        // Puts a number where a player id belongs; last_player then gives nothing instead of
        // converting it.
        settings::insert(store.root, {"device", "last_player"}, Json(7));
        QVERIFY(!store.last_player());
    }

    void reading_a_player_value() {
        Store store;
        store.root = Json::parse(R"({"players":{"ann":{"app":{"times":"relative"},"x":3}}})");
        QVERIFY(!store.stored({"app", "times"}));  // nobody signed in
        store.player = "bob";
        QVERIFY(!store.stored({"app", "times"}));
        store.player = "ann";
        QCOMPARE(*store.stored({"app", "times"}), Json("relative"));
        // An empty path stops at the player's own object, so it returns everything stored for ann.
        QCOMPARE(*store.stored({}), store.root["players"]["ann"]);
        QVERIFY(!store.stored({"x", "y"}));  // through a value that is not an object
    }

    void the_store_is_reached_as_a_global() {
        kit_fixture::Desk desk;
        int runs = 0;
        auto observed = desk.context.globals().observe<Store>(&desk.context, [&] { ++runs; });
        { auto unchanged = desk.context.globals().write<Store>(); }
        // The write above changed nothing, yet it still counts as an update. The observer waits
        // for the event loop, which QTRY_COMPARE runs.
        QCOMPARE(runs, 0);  // observers run after the update
        QTRY_COMPARE(runs, 1);

        {
            // The braces end the write access before the next one begins, so these are two
            // separate updates.
            auto a = desk.context.globals().write<Store>();
            a->set_device("side_panel", Json("chat"));
        }
        { desk.context.globals().write<Store>()->set_device("side_panel_width", Json(320)); }
        QTRY_COMPARE(runs, 2);  // two writes in one turn: one run
        // Gives a second queued run time to arrive; without the wait, the check below could pass
        // too early.
        QTest::qWait(10);
        QCOMPARE(runs, 2);

        QCOMPARE(settings::last_player(desk.context), std::optional<std::string>());
        settings::set_window_bounds({1, 2, 3, 4}, desk.context);
        QCOMPARE(desk.store().window_bounds(), std::optional(settings::WindowBounds{1, 2, 3, 4}));
        // The free function writes through the global, so observers hear of it just as with a
        // direct write.
        QTRY_COMPARE(runs, 3);

        // Override globals are absent unless installed.
        QVERIFY(!desk.context.globals().find<settings::ForcedLanguage>());
        QVERIFY(!desk.context.globals().find<settings::ForcedAppearance>());
    }

    void a_missing_store_stops_the_program() {
        // The test starts its own program again with this variable set. The child takes this
        // branch, while the parent goes on below and judges how the child ended.
        if (qEnvironmentVariableIsSet("KIT_PROBE_MISSING_STORE")) {
            Globals globals;
            (void)globals.get<Store>();
            // Reached only if the lookup returns. The child would then pass and exit with 0, which
            // fails the parent's check.
            return;
        }
        QProcess probe;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("KIT_PROBE_MISSING_STORE", "1");
        probe.setProcessEnvironment(env);
        // Joins standard error to standard output, so the message is found whichever of the two it
        // was written to.
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(), {"a_missing_store_stops_the_program"});
        QVERIFY(probe.waitForFinished(30000));
        // Accepts both ways of stopping: death by a signal, as after abort, or a nonzero exit
        // code.
        QVERIFY(probe.exitStatus() == QProcess::CrashExit || probe.exitCode() != 0);
        const auto output = probe.readAll();
        QVERIFY2(output.contains("missing global morvane_kit::settings::Store"), output.constData());
    }
};

// Creates a QCoreApplication without a display; the observer test needs its event loop and the
// probe needs applicationFilePath.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settings_store.moc"
