/*
 * Tests the parts of updating that only compute an answer: comparing versions, reading a version
 * from the release feed, recognising a package manager from the executable's path, and deciding
 * whether to watch for releases. Most tests are tables, where a slot ending in _data fills the
 * rows and the slot of the same name runs once for each. Values travel as Qt types and are
 * converted to standard ones just before the call. The last test looks at the running process
 * instead of made-up paths.
 */
#include <QtTest>

#include "morvane/update/updater.h"
#include "morvane/update/version.h"

using namespace morvane::update;


class UpdateVersionsTest : public QObject {
    Q_OBJECT
private slots:
    void compares_versions_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("newer");
        QTest::newRow("minor up") << "0.40.0" << "0.39.0" << true;
        QTest::newRow("itself") << "0.39.0" << "0.39.0" << false;
        QTest::newRow("older") << "0.38.9" << "0.39.0" << false;
        // Parts compare as numbers, so 10 beats 9; as text, "0.10.0" would sort before "0.9.99".
        QTest::newRow("numbers, not text") << "0.10.0" << "0.9.99" << true;
        // The first differing part from the left decides, so 1 against 0 settles it and the 99s
        // are not weighed.
        QTest::newRow("major beats all") << "1.0.0" << "0.99.99" << true;
        // A version needs exactly three parts. Here 1 would beat 0, yet the answer is false
        // because "1.0" has only two.
        QTest::newRow("two parts against") << "1.0" << "0.39.0" << false;
        QTest::newRow("two parts for") << "0.39.0" << "1.0" << false;
        QTest::newRow("four parts") << "1.2.3.4" << "0.39.0" << false;
        QTest::newRow("leading letter") << "v1.0.0" << "0.39.0" << false;
        // A single plus before a part is accepted and the number counts as usual; a second plus or
        // a minus makes the version unreadable.
        QTest::newRow("leading plus") << "+1.0.0" << "0.39.0" << true;
        QTest::newRow("two pluses") << "++1.0.0" << "0.39.0" << false;
        QTest::newRow("minus") << "-1.0.0" << "0.39.0" << false;
        QTest::newRow("empty middle") << "1..2" << "0.39.0" << false;
        QTest::newRow("space") << "1.0.0 " << "0.39.0" << false;
        // This is 2^64 - 1, the largest value a 64-bit part can hold. The next row is one higher,
        // no longer fits, and so does not count as newer.
        QTest::newRow("largest part") << "18446744073709551615.0.0" << "0.39.0" << true;
        QTest::newRow("part overflows") << "18446744073709551616.0.0" << "0.39.0" << false;
        QTest::newRow("empty") << "" << "0.39.0" << false;
        QTest::newRow("patch decides") << "0.39.1" << "0.39.0" << true;
    }
    void compares_versions() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, newer);
        // The full name is needed because the fetched variable "newer" hides the function.
        QCOMPARE(morvane::update::newer(a.toStdString(), b.toStdString()), newer);
    }

    void parses_three_parts() {
        const auto parts = version_parts("+5.10.0");
        QVERIFY(parts);
        QCOMPARE((*parts)[0], std::uint64_t{5});
        QCOMPARE((*parts)[1], std::uint64_t{10});
        QVERIFY(!version_parts("5"));
        // A sign without digits after it is not a number, so the whole version is rejected.
        QVERIFY(!version_parts("1.2.+"));
    }

    void reads_the_feed_version_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("version");  // "-" for none
        QTest::newRow("plain") << "<item><sparkle:shortVersionString>0.40.0</sparkle:shortVersionString></item>"
                               << "0.40.0";
        QTest::newRow("white space around")
            << "<sparkle:shortVersionString>\n  0.41.2 \t</sparkle:shortVersionString>" << "0.41.2";
        // The adjacent literals join into one document with two elements, and the earlier one is
        // taken although the later version is higher.
        QTest::newRow("first of two") << "<sparkle:shortVersionString>1.0.0</sparkle:shortVersionString>"
                                         "<sparkle:shortVersionString>2.0.0</sparkle:shortVersionString>"
                                      << "1.0.0";
        // Without the closing tag nothing is returned, rather than the rest of the text.
        QTest::newRow("no closing") << "<sparkle:shortVersionString>1.0.0" << "-";
        QTest::newRow("no element") << "<sparkle:version>100</sparkle:version>" << "-";
        // An element that is present but empty gives an empty string, which is a different result
        // from none; that is why "-" marks none in this table.
        QTest::newRow("empty element") << "<sparkle:shortVersionString></sparkle:shortVersionString>" << "";
    }
    void reads_the_feed_version() {
        QFETCH(QString, document);
        QFETCH(QString, version);
        const auto found = appcast_version(document.toStdString());
        QCOMPARE(found ? QString::fromStdString(*found) : QString("-"), version);
    }

    void finds_the_manager_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("flatpak");
        QTest::addColumn<int>("manager");  // -1 for none
        QTest::newRow("ordinary") << QByteArray("/usr/bin/morvane") << false << -1;
        QTest::newRow("nix store") << QByteArray("/nix/store/abc-morvane/bin/morvane") << false << int(Manager::Nix);
        // The Flatpak flag is looked at before the path: this path alone would give Nix.
        QTest::newRow("flatpak first") << QByteArray("/nix/store/abc/bin/morvane") << true << int(Manager::Flatpak);
        // The folder name has to match as a whole, and the next row shows that /nix/store has to
        // stand at the start of the path.
        QTest::newRow("not the store") << QByteArray("/nix/storex/bin/morvane") << false << -1;
        QTest::newRow("store elsewhere") << QByteArray("/opt/nix/store/bin/morvane") << false << -1;
        QTest::newRow("windows apps, any case")
            << QByteArray("C:\\Program Files\\WindowsApps\\Morvane\\morvane.exe") << false << int(Manager::WindowsStore);
        QTest::newRow("winget links") << QByteArray("C:\\Users\\a\\AppData\\Local\\Microsoft\\WinGet\\Links\\morvane.exe")
                                      << false << int(Manager::Winget);
        QTest::newRow("winget packages") << QByteArray("/c/winget/PACKAGES/morvane/morvane.exe") << false
                                         << int(Manager::Winget);
        // A winget folder is not enough by itself; the rows above also have Links or Packages
        // below it.
        QTest::newRow("winget alone") << QByteArray("/c/winget/morvane.exe") << false << -1;
    }
    void finds_the_manager() {
        QFETCH(QByteArray, path);
        QFETCH(bool, flatpak);
        QFETCH(int, manager);
        const auto found = Manager::of(std::filesystem::path(path.toStdString()), flatpak);
        QCOMPARE(found ? int(found->kind) : -1, manager);
    }

    void normalises_windows_folders() {
        // Backslashes become slashes and capitals become small letters, so differently written
        // Windows paths compare equal.
        QCOMPARE(QString::fromStdString(windows_folder("C:\\Apps\\WindowsApps\\X")), QString("c:/apps/windowsapps/x"));
        // Only ASCII letters change; bad UTF-8 becomes the replacement character.
        QCOMPARE(QString::fromStdString(windows_folder(std::filesystem::path(std::string("/\xc3\x89/\xff")))),
                 QString::fromUtf8("/\xc3\x89/\xef\xbf\xbd"));
    }

    void watches_releases_when_nobody_else_does_data() {
        QTest::addColumn<QByteArray>("path");  // empty: no executable
        QTest::addColumn<bool>("flatpak");
        QTest::addColumn<bool>("watches");
        QTest::addColumn<bool>("managed");
        QTest::newRow("ordinary") << QByteArray("/usr/bin/morvane") << false << true << false;
        // Nix is the one manager here with both answers true: the copy is managed, yet releases
        // are still watched.
        QTest::newRow("nix") << QByteArray("/nix/store/x/morvane") << false << true << true;
        QTest::newRow("flatpak") << QByteArray("/app/bin/morvane") << true << false << true;
        QTest::newRow("store") << QByteArray("/x/windowsapps/m.exe") << false << false << true;
        QTest::newRow("no executable") << QByteArray() << false << false << false;
    }
    void watches_releases_when_nobody_else_does() {
        QFETCH(QByteArray, path);
        QFETCH(bool, flatpak);
        QFETCH(bool, watches);
        QFETCH(bool, managed);
        std::optional<std::filesystem::path> exe;
        // A missing executable is passed as an empty optional, not as an empty path. Both answers
        // are then false.
        if (!path.isEmpty()) exe = path.toStdString();
        QCOMPARE(watches_releases_for(exe, flatpak), watches);
        QCOMPARE(managed_for(exe, flatpak) != nullptr, managed);
    }

    void the_real_process_is_an_ordinary_installation() {
        QVERIFY(executable().has_value());
        // Inside Flatpak the copy counts as managed, so the checks below would fail. Elsewhere
        // they expect the test binary to lie outside a manager's folders.
        if (in_flatpak()) QSKIP("the tests run inside Flatpak");
        QVERIFY(!managed());
        QVERIFY(watches_releases());
    }
};

// No application object is created, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(UpdateVersionsTest)
#include "tst_update_versions.moc"
