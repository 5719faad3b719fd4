// Installing as a desktop application: the build installed into a prefix of its own,
// the files the desktop reads checked by the desktop's own validators, and a link
// opened through the desktop's handler reaching a running instance.

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "morvane/start/desktop_files.h"
#include "morvane/start/service.h"
#include "testing/fake_server.h"

namespace fs = std::filesystem;

namespace {

// A file that is missing reads as an empty text, so the checks on its content fail and no separate
// error is needed.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a finished program left behind. A status of -1 means it did not start, did not end in time,
// or crashed.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs a program to its end and blocks meanwhile, for two minutes at most unless told otherwise.
// QProcess collects both outputs during the wait, so a program that writes a lot does not stall.
Run run(const QString& program, const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(), int ms = 120000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run result;
    // Also false when the program could not be started at all, so that case gives the same
    // message. After the kill a second wait lets the process end before its QProcess is destroyed.
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(5000);
        result.err = program + " did not finish";
        return result;
    }
    // The exit code means nothing after a crash, so it is replaced by -1 and callers can rely on
    // comparing with 0.
    result.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    result.out = QString::fromUtf8(p.readAllStandardOutput());
    result.err = QString::fromUtf8(p.readAllStandardError());
    return result;
}

// Empty when the tool is not on the path; callers check for that before running it.
QString tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

}  // namespace

// initTestCase installs once into a temporary folder, and the tests after it read that one tree
// without installing again. The folder goes away with the object.
class StartInstallTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString prefix;
    fs::path share;
    std::string id = std::string(morvane::service::desktop_id);

    QString entry_file() const { return QString::fromStdString((share / "applications" / (id + ".desktop")).string()); }
    QString metainfo_file() const { return QString::fromStdString((share / "metainfo" / (id + ".metainfo.xml")).string()); }

    // The home of a desktop session that knows only this installation.
    QProcessEnvironment session(const morvane_testing::FakeServer& server) const {
        // The installed share folder serves as the user's data folder, so desktop tools find the
        // entry there, and the data dirs point to a folder that is not made, which keeps the
        // machine's own handlers out. The program writes its data to the same place, so its
        // link-door appears under share/morvane.
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path());
        env.insert("XDG_DATA_HOME", QString::fromStdString(share.string()));
        env.insert("XDG_DATA_DIRS", dir.path() + "/none");
        env.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        env.insert("XDG_STATE_HOME", dir.path() + "/state");
        env.remove("XDG_CONFIG_DIRS");
        env.remove("XDG_CURRENT_DESKTOP");
        env.remove("DESKTOP_SESSION");
        // Without the bus address the program and the tools do not join the session of whoever
        // runs the tests.
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("MORVANE_FEED", server.url("/appcast.xml").toString());
        // The address for the root path ends in a slash; the last character is cut to leave the
        // bare base.
        env.insert("MORVANE_SERVER", server.url("/").toString().chopped(1));
        env.remove("MORVANE_SMOKE");
        env.remove("MORVANE_SHOT");
        env.remove("MORVANE_LOG_FORMAT");
        return env;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        prefix = dir.path() + "/prefix";
        share = fs::path(prefix.toStdString()) / "share";
        // cmake --install copies what is already built and builds nothing, so the build folder has
        // to be complete by now. When this fails, QtTest skips the other tests.
        const auto installed = run("cmake", {"--install", MORVANE_BUILD_DIR, "--prefix", prefix});
        QVERIFY2(installed.status == 0, qPrintable(installed.out + installed.err));
    }

    void ids_come_from_one_constant() {
        QCOMPARE(morvane::service::desktop_file(), std::string("app.morvane.Morvane.desktop"));
        QCOMPARE(morvane::service::launcher_uri(), std::string("application://app.morvane.Morvane.desktop"));
        // The launcher path is the desktop id with its dots turned into slashes and one put in
        // front.
        QCOMPARE(morvane::service::launcher_path(), std::string("/app/morvane/Morvane"));
    }

    void installs_the_program_and_its_desktop_files() {
        const fs::path bin = fs::path(prefix.toStdString()) / "bin/morvane";
        QVERIFY(fs::exists(bin));
        // Being there is not enough: an install rule for plain files would leave the program
        // without its execute bit.
        QVERIFY((fs::status(bin).permissions() & fs::perms::owner_exec) != fs::perms::none);
        QVERIFY(fs::exists(entry_file().toStdString()));
        QVERIFY(fs::exists(metainfo_file().toStdString()));
        const std::string svg = read(share / "icons/hicolor/scalable/apps" / (id + ".svg"));
        QVERIFY(svg.starts_with("<svg"));
        // Every size the desktops' menus, panels and switchers ask for.
        for (int size : {16, 22, 32, 48, 64, 128, 256}) {
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            const QImage icon(QString::fromStdString((share / "icons/hicolor" / folder / "apps" / (id + ".png")).string()));
            // An icon that is missing or cannot be read loads as a null image of size 0 by 0, so
            // this line catches that too.
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(icon.hasAlphaChannel());
            QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);                       // the rounded corner stays clear
            // Whole-number division picks the point: (8, 1) in the 16 pixel icon and (128, 25) in
            // the 256 pixel one, near the top at mid width.
            QCOMPARE(icon.pixelColor(size / 2, size / 10).alpha(), 255);      // the mark itself is drawn
        }
    }

    void entry_lines_data() {
        QTest::addColumn<QString>("line");
        // The prefix is known here because initTestCase runs before any data function. The path is
        // expected without quotes, which holds as long as the temporary folder's path has no
        // blanks.
        QTest::newRow("exec takes a link") << "Exec=" + prefix + "/bin/morvane %u";
        QTest::newRow("icon") << "Icon=app.morvane.Morvane";
        QTest::newRow("link scheme") << "MimeType=x-scheme-handler/morvane;";
        QTest::newRow("categories") << "Categories=Game;BoardGame;CardGame;";
        QTest::newRow("x11 class") << "StartupWMClass=morvane";
        QTest::newRow("one window") << "X-GNOME-SingleWindow=true";
        QTest::newRow("name") << "Name=Morvane";
        QTest::newRow("english comment") << "Comment=Turn-based board and card games with friends";
        QTest::newRow("swedish comment") << "Comment[sv]=Turordningsbaserade bräd- och kortspel med vänner";
        QTest::newRow("french comment") << "Comment[fr]=Jeux de plateau et de cartes au tour par tour entre amis";
        QTest::newRow("portuguese comment") << "Comment[pt]=Jogos de tabuleiro e de cartas por turnos com amigos";
        QTest::newRow("italian comment") << "Comment[it]=Giochi da tavolo e di carte a turni con gli amici";
        QTest::newRow("generic name") << "GenericName=Turn-based Games";
        QTest::newRow("french generic name") << "GenericName[fr]=Jeux au tour par tour";
        QTest::newRow("keywords") << "Keywords=board;card;game;turn-based;multiplayer;friends;chess;go;sudoku;";
        QTest::newRow("swedish keywords") << "Keywords[sv]=brädspel;kortspel;spel;turordning;flerspelare;vänner;schack;go;sudoku;";
        QTest::newRow("portuguese keywords") << "Keywords[pt]=tabuleiro;cartas;jogo;por turnos;multijogador;amigos;xadrez;go;sudoku;";
        QTest::newRow("italian keywords") << "Keywords[it]=tavolo;carte;gioco;a turni;multigiocatore;amici;scacchi;go;sudoku;";
    }
    void entry_lines() {
        QFETCH(QString, line);
        // The entry is split into lines and the wanted one must match a whole line, so a longer
        // list of categories or a changed ending fails. The full entry is printed then.
        const QStringList lines = QString::fromStdString(read(entry_file().toStdString())).split('\n');
        QVERIFY2(lines.contains(line), qPrintable(lines.join('\n')));
    }

    void exec_quotes_a_prefix_with_blanks() {
        const std::string text = morvane::desktop_files::entry("/opt/my games/bin/morvane");
        QVERIFY(text.find("\nExec=\"/opt/my games/bin/morvane\" %u\n") != std::string::npos);
        // A percent sign starts a field code in an Exec line, so one in the path is doubled, while
        // the %u that takes the link stays single. This path has no blank and is quoted all the
        // same.
        QVERIFY(morvane::desktop_files::entry("/opt/100%/morvane").find("Exec=\"/opt/100%%/morvane\" %u") !=
                std::string::npos);
    }

    void metainfo_names_the_entry_and_the_releases() {
        const QString text = QString::fromStdString(read(metainfo_file().toStdString()));
        QVERIFY(text.contains("<id>app.morvane.Morvane</id>"));
        QVERIFY(text.contains("<launchable type=\"desktop-id\">app.morvane.Morvane.desktop</launchable>"));
        for (const char* language : {"sv", "fr", "pt", "it"})
            QVERIFY2(text.contains(QString("<summary xml:lang=\"%1\">").arg(language)), language);
        // Newest first, and this version's release heads the list.
        const auto releases = morvane::desktop_files::shipped_releases();
        QVERIFY(releases.size() > 1);
        // The newest shipped release must carry the program's own version, so raising app_version
        // without a release entry fails here.
        QCOMPARE(releases.front().version, std::string(morvane::service::app_version));
        // The blank after the word keeps the enclosing releases tag out of the count.
        QCOMPARE(text.count("<release "), qsizetype(releases.size()));
        QVERIFY(text.indexOf("<release version=\"0.39.0\"") < text.indexOf("<release version=\"0.38.1\""));
        QVERIFY(text.contains("<li>Characters dress for the season and for holidays.</li>"));
    }

    void metainfo_escapes_release_texts() {
        // A made-up release with an ampersand and angle brackets, which would break the XML if
        // they went in as they are.
        morvane_api::types::Release release{"1.0.0", "2026-01-01", {{"fix", "Rock & <roll>"}}};
        const std::string text = morvane::desktop_files::metainfo({release});
        QVERIFY(text.find("<li>Rock &amp; &lt;roll&gt;</li>") != std::string::npos);
    }

    void desktop_validators_pass() {
        const QString validate = tool("desktop-file-validate");
        const QString appstream = tool("appstreamcli");
        // A missing validator fails the test and does not skip it, so the check cannot drop out
        // unnoticed.
        QVERIFY2(!validate.isEmpty() && !appstream.isEmpty(), "scripts/deps installs desktop-file-utils and appstream");
        const auto entry = run(validate, {entry_file()});
        // The validator can print warnings or hints and still exit with 0, so its output has to be
        // empty as well.
        QVERIFY2(entry.status == 0 && entry.out.trimmed().isEmpty(), qPrintable(entry.out + entry.err));
        // With --no-net the result does not depend on a connection, as addresses in the file are
        // not looked up.
        const auto meta = run(appstream, {"validate", "--no-net", "--pedantic", metainfo_file()});
        QVERIFY2(meta.status == 0, qPrintable(meta.out + meta.err));
    }

    void desktop_hands_a_link_to_the_running_instance() {
        const QString database = tool("update-desktop-database");
        const QString mime = tool("xdg-mime");
        const QString gio = tool("gio");
        QVERIFY2(!database.isEmpty() && !mime.isEmpty() && !gio.isEmpty(),
                 "scripts/deps installs desktop-file-utils, xdg-utils and libglib2.0-bin");
        morvane_testing::FakeServer server;
        server.start();
        const auto env = session(server);
        // Builds the cache that maps link schemes to entries, from the MimeType lines of the
        // installed entry. It comes before the query and before gio, which look handlers up.
        const auto cached = run(database, {QString::fromStdString((share / "applications").string())}, env);
        QVERIFY2(cached.status == 0, qPrintable(cached.err));
        const auto handler = run(mime, {"query", "default", "x-scheme-handler/morvane"}, env);
        QCOMPARE(handler.out.trimmed(), QString("app.morvane.Morvane.desktop"));

        QProcess first;
        first.setProcessEnvironment(env);
        QString err;
        connect(&first, &QProcess::readyReadStandardError, this, [&] { err += QString::fromUtf8(first.readAllStandardError()); });
        first.start(prefix + "/bin/morvane", {});
        // Declared last, so it runs first on leaving, also after a failed check. The program is
        // stopped while err, which the connected lambda still writes to, is alive.
        const auto finish = qScopeGuard([&] {
            first.kill();
            first.waitForFinished(5000);
        });
        QTRY_VERIFY2_WITH_TIMEOUT(err.contains("msg=\"first window open\""), qPrintable(err), 15000);
        // The window can be open a moment before the link-door is written, so the link waits for
        // the file too.
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(share / "morvane/link-door"), 5000);

        const auto opened = run(gio, {"open", "morvane://friends"}, env, 20000);
        QVERIFY2(opened.status == 0, qPrintable(opened.out + opened.err));
        // The text is read from the first program's own error output, so it shows that the link
        // reached this process and not just a newly started one.
        QTRY_VERIFY2_WITH_TIMEOUT(err.contains("msg=\"link opened\" url=morvane://friends"), qPrintable(err), 15000);
        // Taking the link must not end the running program.
        QCOMPARE(first.state(), QProcess::Running);
    }
};

QTEST_MAIN(StartInstallTest)
#include "tst_start_install.moc"
