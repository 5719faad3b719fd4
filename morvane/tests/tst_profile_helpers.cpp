// The profile page's helpers without state: which profile a page shows, the numbers and
// dates in the five languages, the games together and their names, the offered
// picture sources, the sharing switches, the waiting period and the picture file checks.

#include <QtTest>

#include <fstream>
#include <sys/stat.h>

#include "morvane-kit/text/text.h"
#include "morvane/profile/profile.h"

using namespace morvane::profile;
using morvane_api::json::Json;

// QTest::addColumn and QFETCH carry their values in a QVariant, and the "played" column of
// numbers_data() holds a whole PlayedStats. Without this registration that column does not
// compile.
Q_DECLARE_METATYPE(morvane_api::types::PlayedStats)

namespace {

// Test rows write a Who as text, because a QString column prints well and needs no registered
// type. mid(7) cuts the seven characters of "player:", so "player:p1" becomes the id "p1".
// Anything but "own" and "preview" is taken for a player, so a row has to spell the prefix out in
// full.
Who who_of(const QString& s) {
    if (s == "own") return Who::own();
    if (s == "preview") return Who::preview();
    return Who::player(s.mid(7).toStdString());  // "player:<id>"
}

// The numbers are stored as given and the rate is not worked out from them. A row may therefore
// hold a rate that does not match its counts, as the pt-BR row does with one game won of one and a
// rate of 0.
types::PlayedStats stats(std::uint32_t played, std::uint32_t won, std::uint32_t lost, std::uint32_t drawn,
                         std::uint32_t rate, std::optional<std::int64_t> best) {
    types::PlayedStats s;
    s.game_type = "chess";
    s.played = played;
    s.won = won;
    s.lost = lost;
    s.drawn = drawn;
    s.win_rate = rate;
    // An absent best score is a different case from a best score of 0: the first leaves the part
    // out, the second must still print "best 0".
    s.best_score = best;
    return s;
}

// Each game made here is of type chess, whatever the test calls it elsewhere. The together test
// relies on that to tell which of its two lists a game type was taken from.
types::Game game(std::string id, std::vector<std::string> on_turn) {
    types::Game g;
    g.id = std::move(id);
    g.game_type = "chess";
    g.on_turn = std::move(on_turn);
    return g;
}

// Values are compared as QString so that a failing QCOMPARE prints both sides in readable form.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Qt Test runs each private slot as one test. A slot ending in _data fills a table, and the slot
// of the same name without the ending then runs once for each row, reading the columns by name
// with QFETCH; a column's name and type must therefore agree in both. No state is shared between
// the slots, so they can run alone or in any order.
class ProfileHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void who_equality_and_page_keys_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("own and own") << "own" << "own" << true;
        QTest::newRow("own and preview") << "own" << "preview" << false;
        QTest::newRow("same player") << "player:p1" << "player:p1" << true;
        QTest::newRow("other player") << "player:p1" << "player:p2" << false;
        QTest::newRow("ids are compared exactly") << "player:p1" << "player:P1" << false;
        // Who::player() does not turn an id into the own or the preview page, even where the id
        // belongs to the player at the desk. That decision is for_player()'s, tested below.
        QTest::newRow("a player is not the preview") << "player:me" << "preview" << false;
    }
    void who_equality_and_page_keys() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        // Equality and page key are checked with the same expected value. If two different Whos
        // shared a key, one page could be taken for the other; if equal ones had different keys, a
        // page could not be found again.
        QCOMPARE(who_of(a) == who_of(b), equal);
        // The key tells the pages apart exactly when the values differ.
        QCOMPARE(page_id(who_of(a)) == page_id(who_of(b)), equal);
    }

    void page_ids_and_the_own_id() {
        QCOMPARE(q(page_id(Who::own())), QString("profile"));
        QCOMPARE(q(page_id(Who::preview())), QString("profile-preview"));
        QCOMPARE(q(page_id(Who::player("x-1"))), QString("profile-x-1"));
        // The second argument is the own id. When both ids match, the result is the own page and
        // not a player page that happens to carry the own id.
        QVERIFY(for_player("me", "me") == Who::own());
        QVERIFY(for_player("p1", "me") == Who::player("p1"));
    }

    void numbers_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("solo");
        QTest::addColumn<types::PlayedStats>("played");
        QTest::addColumn<QString>("text");
        // The counts add up, 7 + 4 + 1 = 12, and 7 of 12 is 58.3%, given here as the whole number
        // 58.
        const auto all = stats(12, 7, 4, 1, 58, 340);
        QTest::newRow("en, every part") << "en" << false << all << u"12 played · 7 won · 4 lost · 1 drawn · 58% · best 340"_qs;
        // A solo game leaves out lost, drawn and the rate, so of these five numbers two remain.
        // The best score would still follow if there were one, as the row with -3 shows.
        QTest::newRow("en, solo, one played") << "en" << true << stats(1, 0, 0, 0, 0, {}) << u"1 played · 0 won"_qs;
        QTest::newRow("en, no best, no trailing mark") << "en" << false << stats(3, 1, 1, 1, 33, {})
                                                       << u"3 played · 1 won · 1 lost · 1 drawn · 33%"_qs;
        // Zeros are values here. A check that treated 0 as missing would drop "0%" and "best 0"
        // from the line.
        QTest::newRow("en, best 0 and a 0% rate") << "en" << false << stats(2, 0, 2, 0, 0, 0)
                                                  << u"2 played · 0 won · 2 lost · 0 drawn · 0% · best 0"_qs;
        QTest::newRow("en, negative best") << "en" << true << stats(5, 2, 0, 0, 40, -3) << u"5 played · 2 won · best -3"_qs;
        // French counts 0 as singular, "0 jouée", while Swedish below takes the plural for it, "0
        // spelade". One shared rule such as "1 is singular, the rest plural" would fail the French
        // row.
        QTest::newRow("fr, 0 is singular") << "fr" << true << stats(0, 0, 0, 0, 0, {}) << u"0 jouée · 0 gagnée"_qs;
        QTest::newRow("fr, plural") << "fr" << false << stats(4, 2, 1, 1, 50, {})
                                    << u"4 jouées · 2 gagnées · 1 perdue · 1 nulle · 50%"_qs;
        QTest::newRow("sv, 0 is plural") << "sv" << true << stats(0, 0, 0, 0, 0, {}) << u"0 spelade · 0 vunna"_qs;
        QTest::newRow("sv, one") << "sv" << true << stats(1, 1, 0, 0, 100, 12) << u"1 spelad · 1 vunnen · bästa 12"_qs;
        // Each part picks its form from its own count: 2 gives "jogados", 1 gives "ganho" and 0
        // gives "empatados", all within one line.
        QTest::newRow("pt") << "pt" << false << stats(2, 1, 1, 0, 50, {})
                            << u"2 jogados · 1 ganho · 1 perdido · 0 empatados · 50%"_qs;
        QTest::newRow("it") << "it" << true << stats(3, 1, 0, 0, 33, 7) << u"3 giocate · 1 vinta · migliore 7"_qs;
        QTest::newRow("a region falls back to its language") << "pt-BR" << true << stats(1, 1, 0, 0, 0, {})
                                                             << u"1 jogado · 1 ganho"_qs;
    }
    void numbers() {
        QFETCH(QString, locale);
        QFETCH(bool, solo);
        QFETCH(types::PlayedStats, played);
        QFETCH(QString, text);
        // The full name is needed: inside the class, plain numbers would find this test slot and
        // not the function under test. The same holds for long_date below.
        QCOMPARE(q(morvane::profile::numbers(played, solo, locale.toStdString())), text);
    }

    void long_date_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << 25 << 12 << 2026 << "25 December 2026";
        QTest::newRow("en, the first") << "en" << 1 << 1 << 2027 << "1 January 2027";
        // In French the first day alone is written as an ordinal, and the next row pins that 21
        // stays a plain number although it ends in 1.
        QTest::newRow("fr, the first") << "fr" << 1 << 1 << 2027 << u"1er janvier 2027"_qs;
        QTest::newRow("fr, the 21st is a number") << "fr" << 21 << 8 << 2026 << u"21 août 2026"_qs;
        QTest::newRow("pt") << "pt" << 3 << 3 << 2026 << u"3 de março de 2026"_qs;
        QTest::newRow("it, the first") << "it" << 1 << 5 << 2026 << u"1º maggio 2026"_qs;
        QTest::newRow("sv") << "sv" << 11 << 6 << 2026 << "11 juni 2026";
        QTest::newRow("month 0 takes the first name") << "en" << 2 << 0 << 2026 << "2 January 2026";
        // With no name for month 13 the middle part is empty, and the spaces on both sides of it
        // stay. That is why the expected text has two spaces in a row.
        QTest::newRow("a month past the list is empty") << "en" << 2 << 13 << 2026 << "2  2026";
        QTest::newRow("a negative year") << "en" << 2 << 2 << -44 << "2 February -44";
    }
    void long_date() {
        QFETCH(QString, locale);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, text);
        QCOMPARE(q(morvane::profile::long_date(day, month, year, locale.toStdString())), text);
    }

    void together_and_game_names() {
        // Of the four entries g9 has no game in play and drops out, which leaves g1, g2, g1. The
        // games hold g1 twice, first with "me" on turn and then with "bo"; the first decides, so
        // both g1 rows read YourTurn.
        const std::vector<types::SharedGame> shared{{"g1", "chess"}, {"g9", "go"}, {"g2", "ludo"}, {"g1", "chess"}};
        const std::vector<types::Game> games{game("g2", {"bo"}), game("g1", {"me"}), game("g1", {"bo"})};
        const auto pairs = together(shared, games, "me");
        // Not in play dropped, order and repeats kept, the first game of the id decides.
        QCOMPARE(pairs.size(), std::size_t(3));
        QCOMPARE(q(pairs[0].first.id), QString("g1"));
        QCOMPARE(pairs[0].second, Standing::YourTurn);
        QCOMPARE(q(pairs[1].first.id), QString("g2"));
        // The type comes from the shared list: the game in play called g2 was made as chess, yet
        // the result has to say ludo.
        QCOMPARE(q(pairs[1].first.game_type), QString("ludo"));
        QCOMPARE(pairs[1].second, Standing::TheirTurn);
        QCOMPARE(q(pairs[2].first.id), QString("g1"));
        QVERIFY(together(shared, {}, "me").empty());

        // Two entries share a type on purpose: the first one's name wins. A type without an entry
        // is returned as it stands, down to the trailing space in "Chess ".
        const std::vector<Known> known{{"chess", "Chess", nullptr, false}, {"chess", "Schach", nullptr, false}};
        QCOMPARE(q(game_name(known, "chess")), QString("Chess"));
        QCOMPARE(q(game_name(known, "go")), QString("go"));
        QCOMPARE(q(game_name({}, "Chess ")), QString("Chess "));
    }

    void offered_sources_data() {
        QTest::addColumn<QStringList>("server");
        QTest::addColumn<QStringList>("tiles");
        QTest::newRow("none offered") << QStringList{} << QStringList{"initial"};
        QTest::newRow("only google") << QStringList{"google"} << QStringList{"initial", "google"};
        // The result follows a fixed order, not the server's: google was named first here but
        // comes after gravatar.
        QTest::newRow("stock order, unknown names left out")
            << QStringList{"google", "gravatar", "facebook"} << QStringList{"initial", "gravatar", "google"};
        // The letter tile is there without being offered, so a server that names it too must not
        // double it. An offered "upload" adds nothing, since this list holds sources to pick and
        // not the upload tile.
        QTest::newRow("initial offered again") << QStringList{"initial", "upload"} << QStringList{"initial"};
    }
    void offered_sources() {
        QFETCH(QStringList, server);
        QFETCH(QStringList, tiles);
        std::vector<std::string> names;
        for (const auto& s : server) names.push_back(s.toStdString());
        QStringList got;
        for (const auto& n : offered(names)) got << q(n);
        QCOMPARE(got, tiles);
    }

    void sharing_switches_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("favorites");
        QTest::addColumn<bool>("chess");
        QTest::newRow("nothing stored") << "null" << false << false;
        QTest::newRow("no profile object") << R"({"app":{}})" << false << false;
        QTest::newRow("both true") << R"({"profile":{"favorite_games":true,"stats":{"chess":true}}})" << true << true;
        QTest::newRow("false") << R"({"profile":{"favorite_games":false,"stats":{"chess":false}}})" << false << false;
        // Sharing needs the JSON value true itself. The text "true" and the number 1 both count as
        // off, so a malformed setting does not share anything.
        QTest::newRow("the text true") << R"({"profile":{"favorite_games":"true","stats":{"chess":"true"}}})" << false
                                       << false;
        QTest::newRow("a number") << R"({"profile":{"favorite_games":1,"stats":{"chess":1}}})" << false << false;
        // The lookup of a game's switch has to cope with a "stats" that is no object and answer
        // false.
        QTest::newRow("stats not an object") << R"({"profile":{"stats":true}})" << false << false;
        QTest::newRow("another game only") << R"({"profile":{"stats":{"go":true}}})" << false << false;
    }
    void sharing_switches() {
        QFETCH(QString, settings);
        QFETCH(bool, favorites);
        QFETCH(bool, chess);
        const Json json = Json::parse(settings.toStdString());
        QCOMPARE(favorites_shared(&json), favorites);
        QCOMPARE(stats_shared(&json, "chess"), chess);
        // No settings at all is a null pointer, a separate case from the "null" row above, which
        // hands over a real JSON value holding null.
        QVERIFY(!favorites_shared(nullptr));
    }

    void favorites_keep_the_known_starred_games() {
        // ludo is starred but not among the known games, so it is left out. The two that remain
        // come back as chess, go, which is not the order in which this text names them.
        const Json json = Json::parse(R"({"app":{"starred":{"go":300,"chess":100,"ludo":200}}})");
        const std::vector<Known> known{{"chess", "Chess", nullptr, false}, {"go", "Go", nullptr, false}};
        const auto got = favorites(&json, known);
        QCOMPARE(got, (std::vector<std::string>{"chess", "go"}));
        QVERIFY(favorites(nullptr, known).empty());
    }

    void the_waiting_period() {
        // Moments are offsets in seconds from midnight UTC on 1 June 2026, so at(1) lies one
        // second after now and at(-1) one second before it.
        const auto at = [](int seconds) {
            return morvane_api::json::Timestamp::from_sys_time(date::sys_days(date::year(2026) / 6 / 1) +
                                                               std::chrono::seconds(seconds));
        };
        const auto now = at(0);
        QVERIFY(!waiting(std::nullopt, now));
        QVERIFY(!waiting(types::PlayerName{"Ann", std::nullopt}, now));
        // The period runs while its end lies strictly after now. At the very moment, at(0), it is
        // over, and a name without an end has no period.
        QVERIFY(waiting(types::PlayerName{"Ann", at(1)}, now));
        QVERIFY(!waiting(types::PlayerName{"Ann", at(0)}, now));
        QVERIFY(!waiting(types::PlayerName{"Ann", at(-1)}, now));
    }

    void picture_files_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("code");  // empty: read
        QTest::newRow("empty") << qint64(0) << "";
        // 10 MiB is 10 * 1024 * 1024 = 10,485,760 bytes. The limit itself is still accepted and
        // one byte more is not.
        QTest::newRow("exactly the limit") << qint64(10'485'760) << "";
        QTest::newRow("one byte more") << qint64(10'485'761) << "picture_too_large";
        QTest::newRow("one byte") << qint64(1) << "";
    }
    void picture_files() {
        QFETCH(qint64, size);
        QFETCH(QString, code);
        QTemporaryDir dir;
        const QString path = dir.filePath("face.png");
        {
            // The inner block closes the file before it is read. Otherwise bytes still in QFile's
            // buffer could be missing from the size that read_picture() sees.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (size > 0) {
                // Seeking to the last position and writing one byte gives the file its full size
                // without writing 10 MiB. Size 0 has to skip this, as it would seek to -1.
                QVERIFY(f.seek(size - 1));
                QVERIFY(f.write("x", 1) == 1);
            }
        }
        const auto read = read_picture(path.toStdString());
        if (code.isEmpty()) {
            QVERIFY(read.has_value());
            QCOMPARE(qint64(read->size()), size);
        } else {
            QVERIFY(!read.has_value());
            QCOMPARE(q(read.error().get<morvane_api::client::Error::Server>()->code), code);
            QCOMPARE(q(read.error().get<morvane_api::client::Error::Server>()->message), code);
        }
    }

    void what_is_no_picture_file_is_refused_unread() {
        QTemporaryDir dir;
        // A device, a pipe, a folder and nothing at all: none is read.
        const QString pipe = dir.filePath("pipe");
        // Opening a pipe for reading blocks until someone opens it for writing, and nobody does
        // here. /dev/zero in the list below opens at once but has no end. Both would hang or flood
        // a reader that did not check for a regular file first.
        QCOMPARE(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
        for (const QString& path : {QString("/dev/zero"), pipe, dir.path(), dir.filePath("missing.png")}) {
            const auto read = read_picture(path.toStdString());
            QVERIFY2(!read.has_value(), qPrintable(path));
            QCOMPARE(q(read.error().get<morvane_api::client::Error::Server>()->code), QString("picture_unreadable"));
        }
        // A smaller limit: a file past it is refused without being read.
        const QString big = dir.filePath("big.jpg");
        {
            QFile f(big);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("0123456789");
        }
        // Without any permission an ordinary user cannot open the file. Getting
        // "picture_too_large" below, and not "picture_unreadable", shows that the size was judged
        // before an attempt to open it.
        QVERIFY(chmod(big.toLocal8Bit().constData(), 0) == 0);
        // Ten bytes against a limit of nine. The second argument replaces the default limit that
        // picture_files() tests.
        const auto refused_big = read_picture(big.toStdString(), 9);
        QVERIFY(!refused_big);
        QCOMPARE(q(refused_big.error().get<morvane_api::client::Error::Server>()->code), QString("picture_too_large"));
    }

    void a_refused_file_is_a_server_error_with_its_code_twice() {
        // The code fills both fields, so a file refused locally has the same shape as a refusal
        // from the server and can take the same path to the player.
        const auto e = refused("picture_unreadable");
        QVERIFY(e.is<morvane_api::client::Error::Server>());
        QCOMPARE(q(e.get<morvane_api::client::Error::Server>()->code), QString("picture_unreadable"));
        QCOMPARE(q(e.get<morvane_api::client::Error::Server>()->message), QString("picture_unreadable"));
    }
};

// The helpers draw nothing, so an application object without a GUI is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(ProfileHelpersTest)
#include "tst_profile_helpers.moc"
