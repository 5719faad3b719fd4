// What the privacy section lists and how the data archive is saved: the value rules
// and the headings of the stored-data list, the archive's dated name and its numbered
// followers, a symlink at the name left alone, the Downloads folder from the user-dirs
// setting or the home folder; and the shell's download with a fake file manager.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "morvane-kit/text/text.h"
#include "morvane/settings_page/account_cards.h"
#include "morvane/settings_page/privacy.h"
#include "morvane/settings_page/settings_page.h"
#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::types::Player;
using morvane_api::types::StoredItem;
namespace fs = std::filesystem;
namespace privacy = morvane::privacy;

// Lets a StoredItem be a test data column, which Qt passes through its metatype system.
Q_DECLARE_METATYPE(StoredItem)

namespace {

// Month and day have one digit each here, so the expected name 2027-01-05 also checks that they
// are padded with zeros.
const std::chrono::year_month_day DAY{std::chrono::year(2027), std::chrono::month(1), std::chrono::day(5)};
// The zero at index 4 would cut the content short if it were written or compared as a C string.
const std::vector<std::uint8_t> BYTES{'P', 'K', 3, 4, 0, 1, 2};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error, so callers compare with content that is not empty.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Points HOME and XDG_CONFIG_HOME at a temporary folder, so the folders found and the archives
// saved stay out of the real home. The old values are member initializers and are thus read before
// the constructor body overwrites them. Declare it before a shell that uses these folders, so that
// it is destroyed after the shell.
struct Env {
    QTemporaryDir dir;
    QByteArray old_home = qgetenv("HOME");
    QByteArray old_config = qgetenv("XDG_CONFIG_HOME");
    Env() {
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
    }
    ~Env() {
        qputenv("HOME", old_home);
        // qgetenv returns an empty array for an unset variable as well as for an empty one. Both
        // end up unset here.
        if (old_config.isEmpty()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", old_config);
    }
    fs::path home() const { return fs::path(dir.path().toStdString()); }
    // Call it before the folders are looked up. The comment written as the first line makes the
    // reader of the setting skip a line that is not an assignment. The stream is a temporary, so
    // the file is flushed and closed when the statement ends.
    void downloads(const std::string& line) const {
        fs::create_directories(home() / "config");
        std::ofstream(home() / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n" << line << "\n";
    }
};

StoredItem item(std::string kind) { return StoredItem{.kind = std::move(kind)}; }

// Follows symlinks, as stat does. The failure value 0xFFFF lies above 07777, the largest value the
// mask lets through, so a missing path cannot pass for a real mode.
unsigned mode_of(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFF;
}

// Sets the process's umask while it lives.
struct Umask {
    // umask returns the mask it replaces, so the one call in the constructor both sets the new
    // mask and saves the old. The mask belongs to the whole process, hence the destructor puts it
    // back.
    mode_t old;
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
};

}  // namespace

class SettingsPrivacyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void the_value_of_a_stored_line_data() {
        QTest::addColumn<StoredItem>("line");
        QTest::addColumn<QString>("shown");
        auto counted = item("moves");
        counted.count = 42;
        counted.value = "ignored";
        QTest::newRow("a count wins over a value") << counted << "42";
        auto seen = item("last_seen");
        seen.present = false;
        // An absent last_seen reads "None", while an absent moves in the next row reads "No": the
        // same flag is worded by the kind of the line.
        QTest::newRow("last seen, none") << seen << "None";
        auto moves = item("moves");
        moves.present = false;
        QTest::newRow("moves, no") << moves << "No";
        auto yes = item("picture");
        yes.present = true;
        QTest::newRow("present") << yes << "Yes";
        // With client "web" the system is introduced by "in a browser on". The row after it has no
        // client and joins version and system with "on" alone, and a system id that is not known
        // becomes "Unknown system", not the raw id.
        auto web = item("last_client");
        web.value = "0.39.0";
        web.client = "web";
        web.system = "linux";
        QTest::newRow("a browser on Linux") << web << "0.39.0 in a browser on Linux";
        auto odd = item("last_client");
        odd.value = "0.38.1";
        odd.system = "beos";
        QTest::newRow("an unknown system") << odd << "0.38.1 on Unknown system";
        auto came = item("came_from");
        came.value = "player_invite";
        came.values = {"Bo"};
        QTest::newRow("came by an invite") << came << "By a Player's invite (Bo)";
        auto methods = item("sign_in_methods");
        // An entry may carry an id after a colon. "passkey:k1" is shown as "Passkey", without its
        // k1.
        methods.values = {"google", "passkey:k1", "password"};
        QTest::newRow("sign-in methods") << methods << "Google, Passkey, Password";
        auto friends = item("friends");
        friends.values = {"Bo", "Cy"};
        QTest::newRow("values") << friends << "Bo, Cy";
        auto late = item("settings");
        // 23:30 in the evening at UTC-5 is the next day in UTC.
        late.at = morvane_api::json::Timestamp{date::sys_seconds{std::chrono::seconds{1799123400}}, 0};
        QTest::newRow("only a time: its UTC day") << late << "5 January 2027";
        QTest::newRow("nothing") << item("groups") << "None";
    }
    void the_value_of_a_stored_line() {
        QFETCH(StoredItem, line);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(privacy::value(line)), shown);
    }

    void headings_and_labels_of_known_and_unknown_ids() {
        QCOMPARE(privacy::section("account"), std::string("Account"));
        QCOMPARE(privacy::section("app"), std::string("App and server"));
        // An id without a known heading is shown as it came, so a section the server adds later
        // still appears. Labels follow the same rule, as shoe_size shows below.
        QCOMPARE(privacy::section("telemetry"), std::string("telemetry"));
        QCOMPARE(privacy::section(""), std::string());
        QCOMPARE(privacy::label("player_name"), std::string("Player name"));
        QCOMPARE(privacy::label("game_emails"), std::string("Emails about Games with strangers"));
        QCOMPARE(privacy::label("shoe_size"), std::string("shoe_size"));
    }

    void the_section_lists_groups_and_turns_game_emails_into_a_switch() {
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        auto shell = f.make();
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "p1", .name = "Ann"};
        StoredItem a{.section = "account", .kind = "player_name", .value = std::string(300, 'x')};
        StoredItem ge{.section = "emails", .kind = "game_emails", .present = true};
        StoredItem longer{.section = "emails", .kind = "game_emails_sent", .count = 3};
        StoredItem back{.section = "account", .kind = "email", .value = "ann@example.org"};
        // Account comes first and again last, with Emails between. Groups follow the order of the
        // list and are not merged, so the second Account gets a heading of its own: three headings
        // and four lines make the seven rows expected below.
        s.stored = morvane_api::types::Stored{{a, ge, longer, back}};
        shell->notify();
        auto* section = shell->settings_page_view()->privacy();
        QTRY_COMPARE(section->rows()->count(), 7);
        const auto& rows = section->rows()->items();
        QCOMPARE(rows[0].values["kind"].toString(), QString("heading"));
        QCOMPARE(rows[0].values["text"].toString(), QString("Account"));
        QCOMPARE(rows[2].values["text"].toString(), QString("Emails"));
        // game_emails becomes a row of kind "emails" with an empty value, as a switch shows its
        // own state. Its neighbour game_emails_sent stays a plain item with its count.
        QCOMPARE(rows[3].values["kind"].toString(), QString("emails"));
        QVERIFY(rows[3].values["value"].toString().isEmpty());
        QCOMPARE(rows[4].values["kind"].toString(), QString("item"));
        QCOMPARE(rows[4].values["value"].toString(), QString("3"));
        QCOMPARE(rows[5].values["text"].toString(), QString("Account"));
        // The switch does not take its state from the stored line: that line has present set to
        // true, yet the player's own setting was not given.
        QVERIFY(!section->emails_on());  // unknown reads off
        QCOMPARE(section->promises().size(), 7);
    }

    void the_archive_is_named_by_the_day_then_numbered() {
        Env env;
        // Neither this Downloads folder nor an archive exists yet, so the first call has to make
        // the folder as well as the file.
        const privacy::Folders where{env.home() / "Downloads", env.home()};
        const auto first = privacy::save_archive(BYTES, DAY, where);
        QVERIFY(first);
        QCOMPARE(first->filename().string(), std::string("morvane-data-2027-01-05.zip"));
        const auto second = privacy::save_archive(BYTES, DAY, where);
        QVERIFY(second);
        QCOMPARE(second->filename().string(), std::string("morvane-data-2027-01-05 (2).zip"));
        // Read after the second save, so it also shows that taking the next number left the first
        // archive untouched.
        QCOMPARE(read(*first), std::string(BYTES.begin(), BYTES.end()));
        QCOMPARE(privacy::save_archive(BYTES, DAY, where)->filename().string(),
                 std::string("morvane-data-2027-01-05 (3).zip"));
    }

    // The archive holds the account's personal data: other users of the machine may
    // not read it, whatever the umask. A Downloads folder made for it is private too;
    // one that is there already keeps its mode.
    void the_archive_is_the_owners_alone_data() {
        QTest::addColumn<int>("umask");
        QTest::addColumn<bool>("folder_there");
        QTest::newRow("usual umask, folder made") << 022 << false;
        QTest::newRow("no umask, folder made") << 0 << false;
        QTest::newRow("usual umask, folder there") << 022 << true;
    }
    void the_archive_is_the_owners_alone() {
        QFETCH(int, umask);
        QFETCH(bool, folder_there);
        Env env;
        const fs::path folder = env.home() / "Downloads";
        Umask mask(mode_t(umask));
        if (folder_there) {
            fs::create_directories(folder);
            // create_directories gives a mode reduced by the process's umask. Setting 0755
            // outright makes the later comparison independent of it.
            fs::permissions(folder, fs::perms(0755));
        }
        const auto saved = privacy::save_archive(BYTES, DAY, {folder, env.home()});
        QVERIFY(saved);
        // The full permission bits are compared, so an extra group, other or special bit would
        // fail as well.
        QCOMPARE(mode_of(*saved), 0600u);
        QCOMPARE(mode_of(folder), folder_there ? 0755u : 0700u);
        QCOMPARE(read(*saved), std::string(BYTES.begin(), BYTES.end()));
    }

    void a_symlink_at_the_name_is_left_alone_data() {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("to a file") << false;
        QTest::newRow("dangling") << true;
    }
    void a_symlink_at_the_name_is_left_alone() {
        QFETCH(bool, dangling);
        Env env;
        const fs::path folder = env.home() / "Downloads";
        fs::create_directories(folder);
        const fs::path aim = env.home() / "precious.txt";
        // In the dangling row the target is not created. exists() follows the link and reports
        // false for it, so a check by exists() would take the name as free, and a plain write
        // would then create precious.txt through the link.
        if (!dangling) std::ofstream(aim) << "keep me";
        fs::create_symlink(aim, folder / "morvane-data-2027-01-05.zip");
        const auto saved = privacy::save_archive(BYTES, DAY, {folder, env.home()});
        QVERIFY(saved);
        // The link counts as a taken name whether or not its target exists, so the archive moves
        // on to number 2.
        QCOMPARE(saved->filename().string(), std::string("morvane-data-2027-01-05 (2).zip"));
        // The target is as before: still there with its text in one row, still missing in the
        // other.
        QCOMPARE(fs::exists(aim), !dangling);
        if (!dangling) QCOMPARE(read(aim), std::string("keep me"));
        QVERIFY(fs::is_symlink(folder / "morvane-data-2027-01-05.zip"));
    }

    void a_folder_that_cannot_be_made_saves_nothing() {
        Env env;
        std::ofstream(env.home() / "blocker") << "a file, not a folder";
        // A folder cannot be made below a regular file. The home folder is given too, but it is
        // not used as a fallback for a Downloads folder that fails, so the result is an error.
        const auto saved = privacy::save_archive(BYTES, DAY, {env.home() / "blocker" / "Downloads", env.home()});
        QVERIFY(!saved);
        QVERIFY(!privacy::save_archive(BYTES, DAY, {}));
        QCOMPARE(privacy::save_archive(BYTES, DAY, {}).error(), std::string("no Downloads folder and no home folder"));
    }

    void the_downloads_folder_comes_from_the_user_dirs_setting_data() {
        QTest::addColumn<QString>("line");  // empty: no file
        QTest::addColumn<QString>("folder");  // relative to HOME; empty: none
        QTest::newRow("no setting") << QString() << QString();
        QTest::newRow("under home") << QString("XDG_DOWNLOAD_DIR=\"$HOME/Hämtningar\"") << QString("Hämtningar");
        // "$HOME/" names the home folder itself. It is read as no Downloads folder at all, so
        // downloads stays empty and home alone is filled.
        QTest::newRow("home itself means none") << QString("XDG_DOWNLOAD_DIR=\"$HOME/\"") << QString();
    }
    void the_downloads_folder_comes_from_the_user_dirs_setting() {
        QFETCH(QString, line);
        QFETCH(QString, folder);
        Env env;
        if (!line.isEmpty()) env.downloads(line.toStdString());
        const auto where = privacy::folders();
        QCOMPARE(where.home, std::optional(env.home()));
        if (folder.isEmpty())
            QVERIFY(!where.downloads);
        else
            QCOMPARE(*where.downloads, env.home() / folder.toStdString());
    }

    void the_shell_saves_the_archive_and_shows_it_data() {
        QTest::addColumn<bool>("xdg");
        QTest::newRow("into Downloads") << true;
        QTest::newRow("into the home folder") << false;
    }
    void the_shell_saves_the_archive_and_shows_it() {
        QFETCH(bool, xdg);
        Env env;
        if (xdg) env.downloads("XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"");
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        // The body's length, 7, is given explicitly: two letters, two control bytes and "zip". The
        // 100 ms delay keeps the download running long enough for the second call and the check of
        // the busy state.
        morvane_testing::Reply archive{200, {{"content-type", "application/zip"}}, QByteArray("PK\x03\x04zip", 7), 100};
        f.server.answer("GET", "/players/me/data", archive);
        // Declared before the shell, whose reveal callback refers to it, so it outlives the shell.
        std::vector<QString> revealed;
        auto setup = f.setup();
        setup.reveal = [&](const QString& uri) { revealed.push_back(uri); };
        auto shell = f.make(std::nullopt, std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        ShellProbe::client(*shell) = std::move(ShellProbe::client(*shell)).signed_in("tok");
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "p1", .name = "Ann"};
        shell->download_data();
        // The second call comes while the first is under way and must be ignored. The count of
        // requests below proves it, and one archive is shown in the file manager, not two.
        shell->download_data();
        QVERIFY(shell->settings_page_view()->privacy()->downloading());
        QTRY_VERIFY(!s.downloading);
        int asked = 0;
        for (const auto& r : f.server.requests()) asked += r.path == "/players/me/data";
        QCOMPARE(asked, 1);
        const QDate today = QDate::currentDate();
        const QString name = "morvane-data-" + today.toString("yyyy-MM-dd") + ".zip";
        const QString folder = xdg ? env.dir.path() + "/Downloads" : env.dir.path();
        QVERIFY(QFile::exists(folder + "/" + name));
        QCOMPARE(revealed.size(), std::size_t(1));
        // The file manager gets a file: URI of the archive itself, not of its folder, with special
        // characters percent-encoded.
        QCOMPARE(revealed.front(), QUrl::fromLocalFile(folder + "/" + name).toString(QUrl::FullyEncoded));
        shell->notify();
        QTRY_VERIFY(!shell->toast_list().empty());
        QCOMPARE(shell->toast_list().back().text,
                 "Saved " + name + (xdg ? " in your Downloads folder." : " in your home folder."));
    }

    void a_failed_download_clears_the_busy_flag() {
        Env env;
        Fixture f;
        f.server.answer("GET", "/players", data("[]"));
        // A refusal must still clear the downloading flag, or the guard that ignores a second call
        // would block later downloads until a restart. Nothing is saved or shown in the file
        // manager, and a toast tells the player.
        f.server.answer("GET", "/players/me/data", refusal("busy", 503));
        std::vector<QString> revealed;
        auto setup = f.setup();
        setup.reveal = [&](const QString& uri) { revealed.push_back(uri); };
        auto shell = f.make(std::nullopt, std::move(setup));
        QTRY_VERIFY(ShellProbe::settled(*shell));
        ShellProbe::client(*shell) = std::move(ShellProbe::client(*shell)).signed_in("tok");
        auto& s = ShellProbe::session(*shell);
        s.own_player = Player{.id = "p1", .name = "Ann"};
        shell->download_data();
        QTRY_VERIFY(!s.downloading);
        QVERIFY(revealed.empty());
        // No Downloads folder is set in this environment, so an archive would have landed directly
        // in the home folder, which is where this looks.
        QVERIFY(QDir(env.dir.path()).entryList({"morvane-data-*"}).isEmpty());
        shell->notify();
        QTRY_VERIFY(!shell->toast_list().empty());
    }
};

QTEST_MAIN(SettingsPrivacyTest)
#include "tst_settings_privacy.moc"
