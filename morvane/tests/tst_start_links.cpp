// Links of the program's own scheme, the channel they travel on, and the door through
// which a second start hands its link to the running instance.

#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "morvane/start/app_link.h"
#include "morvane/start/link_channel.h"

namespace fs = std::filesystem;
using morvane::app_link::Route;
namespace app_link = morvane::app_link;
using Handed = morvane::app_link::Handed;
namespace links = morvane::links;

// Checks links and their hand-over inside one process, with real temporary folders and loopback
// sockets in place of a second program. In the door tests begin takes the lock for a door file,
// and listen needs that claim and the channel's sender to open the door and write the file.
// hand_over finds the door through the same file, and what it delivers comes out at the channel's
// receiver, which the tests poll because the door works on its own thread. Parsing, tokens, the
// channel and the line exchange are also tested alone, without a socket.
Q_DECLARE_METATYPE(std::optional<Route>)

namespace {

// 36 characters of lower-case hex and hyphens. It must stay lower case, because the routes table
// feeds it in upper case and expects exactly this text back.
const std::string id = "0123abcd-4567-89ef-0123-456789abcdef";

std::optional<Route> game(std::string i) { return Route{Route::Game{std::move(i)}}; }

// A raw loopback client for speaking to the door by hand.
int dial(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A refused connection is an ordinary result here: the descriptor is closed before -1 goes
    // back, so a caller closes only what is 0 or above.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Collects bytes until the peer closes. An error or a timeout ends the read in the same way, so an
// empty result means only that no byte came; a test that needs the close itself has to look at the
// time as well.
std::string read_to_end(int fd) {
    // The two seconds apply to each recv, not to the whole read, so every piece that arrives
    // starts a new wait.
    timeval tv{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string out;
    char buf[256];
    for (;;) {
        const auto n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return out;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

// The file holds the port, a space and the token; reading by words drops the space. A file that
// can't be opened gives an empty token.
std::string door_token(const fs::path& door) {
    std::ifstream in(door);
    std::string port, token;
    in >> port >> token;
    return token;
}

// Reads the file byte for byte, so that two readings can show whether a door file was rewritten. A
// missing file reads as empty.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An open door over a temporary folder, held by the lock, with the channel's receiving end.
struct OpenDoor {
    // The order of the members matters. The path and the claim are built from the folder, and
    // destruction runs backwards: the door goes first, then the receiver, the claim, and the
    // folder last.
    QTemporaryDir dir;
    fs::path file = fs::path(dir.path().toStdString()) / "morvane" / "link-door";
    // The folder is new, so nobody else holds the lock and no patience is needed. The claim has to
    // stay alive as long as the door that is opened under it.
    app_link::Claim claim = app_link::begin(app_link::activate, file, std::chrono::milliseconds(0)).claim;
    // Optional because it is filled only once the channel exists, and because a test can reset it
    // early to close the channel under a running door.
    std::optional<links::Receiver> receiver;
    std::unique_ptr<app_link::Door> door;
    OpenDoor() {
        auto [sender, r] = links::Channel::make();
        receiver.emplace(std::move(r));
        door = app_link::listen(std::move(sender), claim, file);
    }
    // Returns as soon as the expected number has come, or after three seconds with whatever there
    // is. So taken(1).empty() waits the full three seconds before it says that nothing arrived.
    std::vector<std::string> taken(std::size_t expected) {
        std::vector<std::string> out;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (out.size() < expected && std::chrono::steady_clock::now() < until) {
            // Sleeps only when the channel is empty, so links already waiting are taken without a
            // pause.
            if (auto t = receiver->take()) out.push_back(*t);
            else std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return out;
    }
};

// The next text on the channel, waiting up to three seconds for it.
std::string next_text(links::Receiver& receiver) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < until) {
        if (auto t = receiver.take()) return *t;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A text of its own, because an empty string is a valid link on this channel and could not
    // stand for a timeout.
    return "(nothing)";
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the ending then runs once per row.
class StartLinksTest : public QObject {
    Q_OBJECT
private slots:
    void routes_data() {
        QTest::addColumn<QString>("link");
        // A column of this type works only because the type is declared to Qt's meta-type system
        // at the top.
        QTest::addColumn<std::optional<Route>>("route");
        const QString i = QString::fromStdString(id);
        QTest::newRow("friends") << "morvane://friends" << std::optional{Route{Route::Friends{}}};
        // Blanks and line ends around the link are ignored, and so is a closing slash. The next
        // row shows that the case of the head is not ignored.
        QTest::newRow("friends, blanks and slash") << "  morvane://friends/ \n" << std::optional{Route{Route::Friends{}}};
        QTest::newRow("friends, capital") << "morvane://Friends" << std::optional<Route>();
        QTest::newRow("profile") << "morvane://profile" << std::optional{Route{Route::Profile{}}};
        QTest::newRow("profile with more") << "morvane://profile/x" << std::optional<Route>();
        // More than one closing slash is dropped too, unlike a doubled slash before an id, which
        // spoils the link further down.
        QTest::newRow("settings") << "morvane://settings//" << std::optional{Route{Route::Settings{}}};
        QTest::newRow("game") << "morvane://game/" + i << game(id);
        // The id comes back in lower case, so one game has one spelling whatever the link used.
        QTest::newRow("game, upper case, slash") << "morvane://game/" + i.toUpper() + "/" << game(id);
        // 35 letters and one hyphen make 36 characters, which is enough: the length and the
        // alphabet count, not where the hyphens stand.
        QTest::newRow("game, hyphen anywhere") << "morvane://game/" + QString(35, 'a') + "-"
                                               << game(std::string(35, 'a') + "-");
        QTest::newRow("game, letter beyond f") << "morvane://game/" + QString(35, 'a') + "g" << std::optional<Route>();
        QTest::newRow("game, 37 characters") << "morvane://game/" + QString(37, 'a') << std::optional<Route>();
        QTest::newRow("game, two slashes") << "morvane://game//" + i << std::optional<Route>();
        QTest::newRow("game, query") << "morvane://game/" + i + "?x=1" << std::optional<Route>();
        QTest::newRow("game, second segment") << "morvane://game/" + i + "/chat" << std::optional<Route>();
        // The same head serves two routes: alone it is the list, with an id it is one friend.
        // Profile takes nothing behind it.
        QTest::newRow("friend") << "morvane://friends/" + i << std::optional{Route{Route::Friend{id}}};
        QTest::newRow("unknown head") << "morvane://player/" + i << std::optional<Route>();
        QTest::newRow("other scheme") << "https://friends" << std::optional<Route>();
        QTest::newRow("empty link") << "" << std::optional<Route>();
    }
    void routes() {
        QFETCH(QString, link);
        QFETCH(std::optional<Route>, route);
        QCOMPARE(app_link::route(link.toStdString()), route);
    }

    void link_among_arguments() {
        using V = std::vector<std::string>;
        QCOMPARE(app_link::from_args(V{"morvane://friends"}), std::nullopt);  // the program itself
        // The first link wins, and arguments that are not links are passed over.
        QCOMPARE(app_link::from_args(V{"p", "--x", "morvane://a", "morvane://b"}), std::optional<std::string>("morvane://a"));
        QCOMPARE(app_link::from_args(V{"p", "morvane:/x"}), std::nullopt);
    }

    void game_type_of_a_handed_id() {
        const std::vector<std::pair<std::string, std::string>> games{{"a", "chess"}, {"b", "go"}, {"a", "ludo"}};
        // The id "a" is listed twice, as chess and as ludo; the first entry is the answer.
        QCOMPARE(app_link::handed_type(games, "a"), std::optional<std::string>("chess"));
        QCOMPARE(app_link::handed_type(games, "c"), std::nullopt);
    }

    void tokens_are_fresh_hex() {
        const std::string a = app_link::token(), b = app_link::token();
        QCOMPARE(a.size(), 32u);
        QVERIFY(a.find_first_not_of("0123456789abcdef") == std::string::npos);
        QVERIFY(a != b);
    }

    void channel_closes_with_its_receiver() {
        auto [sender, receiver] = links::Channel::make();
        // Senders can be copied, and both copies feed the same receiver.
        auto copy = sender;
        QVERIFY(copy.send("a"));
        QCOMPARE(receiver.take(), std::optional<std::string>("a"));
        { auto gone = std::move(receiver); }
        // With the receiver gone, send reports false instead of storing a text that nobody will
        // take.
        QVERIFY(!sender.send("b"));
    }

    void channel_finishes_when_senders_are_gone() {
        auto [sender, receiver] = links::Channel::make();
        int woken = 0;
        // The callback runs for a send and also when the last sender goes, so a receiver that
        // sleeps until woken learns of the end too.
        receiver.on_send([&] { ++woken; });
        {
            // Moving the sender in leaves none outside, so the end of this block is the end of the
            // last sender.
            auto s = std::move(sender);
            QVERIFY(s.send("x"));
        }
        QVERIFY(!receiver.finished());  // one still waits
        QVERIFY(receiver.take());
        // Finished needs both conditions: no sender left and nothing waiting. Taking "x" met the
        // second.
        QVERIFY(receiver.finished());
        QCOMPARE(woken, 2);  // the send and the end
    }

    void door_file_is_owner_only() {
        OpenDoor open;
        QVERIFY(open.door);
        struct stat file{}, folder{};
        QCOMPARE(::stat(open.file.c_str(), &file), 0);
        // The mask removes the file type bits that stat puts in the same field, leaving the
        // permissions.
        QCOMPARE(file.st_mode & 0777, 0600u);
        QCOMPARE(::stat(open.file.parent_path().c_str(), &folder), 0);
        QCOMPARE(folder.st_mode & 0777, 0700u);
        std::ifstream in(open.file);
        std::string content((std::istreambuf_iterator<char>(in)), {});
        // Compares the whole content, so a line end or anything else behind the token would fail
        // here.
        QCOMPARE(QString::fromStdString(content), QString("%1 %2").arg(open.door->port()).arg(QString::fromStdString(door_token(open.file))));
    }

    void second_starts_hand_over_in_turn() {
        OpenDoor open;
        QCOMPARE(app_link::hand_over("morvane://friends", open.file), Handed::over);
        QCOMPARE(app_link::hand_over("morvane://settings", open.file), Handed::over);
        const auto got = open.taken(2);
        QCOMPARE(got.size(), 2u);
        QCOMPARE(QString::fromStdString(got[0]), "morvane://friends");
        QCOMPARE(QString::fromStdString(got[1]), "morvane://settings");
    }

    void wrong_token_gets_no_answer() {
        OpenDoor open;
        const int fd = dial(open.door->port());
        QVERIFY(fd >= 0);
        // The link behind the wrong token is well formed, so only the token can be the reason that
        // nothing is answered or delivered.
        const std::string message = "not-the-token\nmorvane://friends\n";
        QVERIFY(::send(fd, message.data(), message.size(), 0) > 0);
        QCOMPARE(QString::fromStdString(read_to_end(fd)), "");
        ::close(fd);
        QVERIFY(open.taken(1).empty());
    }

    void right_token_then_close_gives_an_empty_link() {
        OpenDoor open;
        const int fd = dial(open.door->port());
        const std::string message = door_token(open.file) + "\n";
        QVERIFY(::send(fd, message.data(), message.size(), 0) > 0);
        ::shutdown(fd, SHUT_WR);
        // Only the sending side was shut down, which ends the link line without a line end; the
        // answer can still come back on the other side.
        QCOMPARE(QString::fromStdString(read_to_end(fd)), "ok\n");
        ::close(fd);
        const auto got = open.taken(1);
        QCOMPARE(got.size(), 1u);
        // The empty link is delivered as a text of its own rather than dropped, hence one entry
        // with nothing in it.
        QVERIFY(got[0].empty());
    }

    void overlong_line_is_refused() {
        OpenDoor open;
        const int fd = dial(open.door->port());
        // No token and no line end: the door has to give up on the length alone, and without an
        // answer.
        const std::string flood(app_link::longest_line + 10, 'a');
        (void)::send(fd, flood.data(), flood.size(), MSG_NOSIGNAL);
        QCOMPARE(QString::fromStdString(read_to_end(fd)), "");
        ::close(fd);
        // The door still takes the next well-formed link.
        QCOMPARE(app_link::hand_over("morvane://profile", open.file), Handed::over);
    }

    void slow_peers_hold_up_no_hand_over() {
        OpenDoor open;
        const std::string token = door_token(open.file) + "\n";
        // This peer never sends a byte, while the other keeps sending. Each new byte must not
        // renew the time a peer is given.
        const int silent = dial(open.door->port());
        const int trickling = dial(open.door->port());
        QVERIFY(silent >= 0 && trickling >= 0);
        // The right token, a byte every 100 ms: it would be taken if the door waited for it.
        std::jthread trickle([&](std::stop_token stop) {
            for (char c : token + "morvane://profile\n") {
                // The door drops this peer midway, and a send to a closed connection would raise
                // SIGPIPE and end the test program; the flag turns that into an error that ends
                // the loop.
                if (stop.stop_requested() || ::send(trickling, &c, 1, MSG_NOSIGNAL) != 1) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(150));  // both are being read

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(app_link::hand_over("morvane://friends", open.file), Handed::over);
        QCOMPARE(app_link::hand_over("morvane://settings", open.file), Handed::over);
        // The trickling peer alone would need seconds, so a door that served its peers one after
        // another could not stay under this bound.
        QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));
        const auto got = open.taken(2);
        QCOMPARE(got, (std::vector<std::string>{"morvane://friends", "morvane://settings"}));

        // Both slow peers are dropped, unanswered, once their time is up.
        QCOMPARE(QString::fromStdString(read_to_end(trickling)), "");
        QCOMPARE(QString::fromStdString(read_to_end(silent)), "");
        // Below the two seconds after which read_to_end gives up by itself, so the empty reads
        // above must come from the door closing the connections.
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        trickle.request_stop();
        // The thread must be finished before the descriptors are closed, or it could still send on
        // a number that is no longer its own.
        trickle.join();
        ::close(silent);
        ::close(trickling);
        QVERIFY(open.taken(1).empty());
    }

    void exchange_reads_lines_as_they_come_data() {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("outcome");  // "more", "refused" or the link
        QTest::newRow("whole") << QStringList{"tok\nmorvane://friends\n"} << false << "morvane://friends";
        // The blank in front of the line end is trimmed from the link, even though it arrives in a
        // later piece.
        QTest::newRow("byte by byte") << QStringList{"t", "o", "k", "\n", "morvane://x", " \n"} << false << "morvane://x";
        QTest::newRow("link waits for its line end") << QStringList{"tok\n", "morvane://x"} << false << "more";
        QTest::newRow("the end ends the link") << QStringList{"tok\n", "morvane://x"} << true << "morvane://x";
        QTest::newRow("wrong token, refused before the link") << QStringList{"bad\n"} << false << "refused";
        QTest::newRow("token with blanks") << QStringList{"  tok \r\n", "a\n"} << false << "a";
        QTest::newRow("closed before any line") << QStringList{} << true << "refused";
        // The empty outcome is an accepted empty link, not a refusal; the door test with the right
        // token and a close shows the same over a socket.
        QTest::newRow("token then the end") << QStringList{"tok\n"} << true << "";
        // Behind the right token a bad link is declined, which the peer is told.
        QTest::newRow("overlong without a line end")
            << QStringList{"tok\n", QString(int(app_link::longest_line) + 1, 'a')} << false << "declined";
        // With its line end this line is one byte longer than longest_line, and it is declined
        // although it is complete.
        QTest::newRow("overlong link line")
            << QStringList{"tok\n", QString(int(app_link::longest_line), 'a') + "\n"} << false << "declined";
        // The NUL is added as a QChar because a literal would end at it, and the row would then
        // test a plain friends link.
        QTest::newRow("a NUL in the link") << QStringList{"tok\n", QString("morvane://friends") + QChar(0) + "x\n"}
                                           << false << "declined";
        // The literal is split in two because the e after the escape is a hex digit too and would
        // be read as part of it.
        QTest::newRow("a control character in the link") << QStringList{"tok\n", "morvane://fri\x1b" "ends\n"} << false
                                                         << "declined";
        // Cut at the NUL this would be the right token, so the row shows that the line is judged
        // by its full length.
        QTest::newRow("a NUL in the token, unanswered") << QStringList{QString("tok") + QChar(0) + "\n"} << false
                                                        << "refused";
        QTest::newRow("overlong before the token, unanswered")
            << QStringList{QString(int(app_link::longest_line) + 1, 't')} << false << "refused";
    }
    void exchange_reads_lines_as_they_come() {
        QFETCH(QStringList, pieces);
        QFETCH(bool, closed);
        QFETCH(QString, outcome);
        app_link::Exchange exchange("tok");
        auto state = app_link::Exchange::State::more;
        // Only the last state is kept, so in each row the piece that decides has to come last.
        for (const auto& piece : pieces) state = exchange.add(piece.toStdString());
        if (closed) state = exchange.end();
        using State = app_link::Exchange::State;
        // The link is read only when the state is none of these three, that is, once the exchange
        // has accepted one.
        const QString got = state == State::more       ? "more"
                            : state == State::refused  ? "refused"
                            : state == State::declined ? "declined"
                                                       : QString::fromStdString(exchange.link());
        QCOMPARE(got, outcome);
    }

    void invalid_text_is_refused() {
        app_link::Exchange exchange("tok");
        // Given as raw bytes and not as a table row, because a QString turned into UTF-8 could not
        // carry these. Behind the right token the answer is declined; without it, below, refused.
        QCOMPARE(exchange.add("tok\n\xff\xfe\n"), app_link::Exchange::State::declined);
        app_link::Exchange before_the_token("tok");
        QCOMPARE(before_the_token.add("\xff\xfe\n"), app_link::Exchange::State::refused);
    }

    // A link the door will not take is answered, and the start that brought it ends at
    // once after bringing the running window up: no second instance, no new door.
    void refused_link_ends_the_start_data() {
        // Bytes rather than QString, so that invalid UTF-8 and the NUL reach begin unchanged.
        QTest::addColumn<QByteArray>("link");
        // The part before the letters is 15 characters long, so the link is 9000 bytes in all.
        QTest::newRow("9 000 bytes") << "morvane://game/" + QByteArray(9000 - 15, 'a');
        QTest::newRow("invalid UTF-8") << QByteArray("morvane://friends/\xff\xfe");
        // The length is given because the text would otherwise stop at the NUL: 17 characters, the
        // NUL and two more make 20.
        QTest::newRow("a NUL") << QByteArray("morvane://friends\0/x", 20);
    }
    void refused_link_ends_the_start() {
        using namespace std::chrono_literals;
        QFETCH(QByteArray, link);
        OpenDoor open;
        QVERIFY(open.door);
        const std::string before = contents(open.file);

        QElapsedTimer clock;
        clock.start();
        auto begun = app_link::begin(link.toStdString(), open.file, 20000ms);
        // Both flags are set: handed means that this start has nothing left to do, refused that
        // its link was not taken.
        QVERIFY(begun.handed && begun.refused);
        QVERIFY(!begun.claim.held());
        // It did not wait its patience for a door of its own.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        // A new door would have written its own port and token, so the same bytes mean that the
        // file was left alone.
        QCOMPARE(contents(open.file), before);
        // Only the wish to see the window got through, and the door still takes links.
        QCOMPARE(next_text(*open.receiver), std::string(app_link::activate));
        QCOMPARE(app_link::hand_over("morvane://friends", open.file), Handed::over);
        QCOMPARE(next_text(*open.receiver), std::string("morvane://friends"));
    }

    void refused_link_is_told_so() {
        OpenDoor open;
        const int fd = dial(open.door->port());
        QVERIFY(fd >= 0);
        // More than the door reads before it refuses: the rest is read and dropped, so the
        // answer is not lost to a reset connection.
        const std::string message = door_token(open.file) + "\n" + std::string(200000, 'a') + "\n";
        QVERIFY(::send(fd, message.data(), message.size(), MSG_NOSIGNAL) > 0);
        // A peer that knew the token is told of the refusal; one with a wrong token reads nothing
        // at all.
        QCOMPARE(QString::fromStdString(read_to_end(fd)), "refused\n");
        ::close(fd);
        QVERIFY(open.taken(1).empty());
    }

    void only_the_lock_holder_opens_a_door() {
        OpenDoor open;
        const std::string before = contents(open.file);
        // A start that gave up waiting for the holder's door runs without the lock.
        auto [sender, receiver] = links::Channel::make();
        // An empty claim holds no lock, so listen returns null and must not touch the holder's
        // file.
        QVERIFY(!app_link::listen(std::move(sender), app_link::Claim{}, open.file));
        QCOMPARE(contents(open.file), before);
        QVERIFY(!fs::exists(open.file.parent_path() / "link-door.new"));
        // The holder's door still takes every link.
        QCOMPARE(app_link::hand_over("morvane://friends", open.file), Handed::over);
        QVERIFY(receiver.finished());  // the refused door let go of its sender
    }

    void hand_over_fails_quietly_data() {
        QTest::addColumn<QString>("content");
        QTest::newRow("no space") << "12345";
        // One above the highest port; cut to 16 bits it would become 0.
        QTest::newRow("port above 65535") << "65536 abc";
        QTest::newRow("port not a number") << "x1 abc";
        QTest::newRow("nobody listens") << "1 abc";
        QTest::newRow("too long to be a door") << "1 " + QString(300, 'a');
    }
    void hand_over_fails_quietly() {
        QFETCH(QString, content);
        QTemporaryDir dir;
        // Directly in the temporary folder, which exists already: the stream would not create a
        // folder in between.
        const fs::path file = fs::path(dir.path().toStdString()) / "link-door";
        { std::ofstream out(file); out << content.toStdString(); }
        QCOMPARE(app_link::hand_over("morvane://friends", file), Handed::nobody);
        // A missing file gives the same result as one that can't be used, so the caller has one
        // case to handle.
        QCOMPARE(app_link::hand_over("morvane://friends", file.parent_path() / "missing"), Handed::nobody);
    }

    void stale_door_fails_quickly() {
        fs::path file;
        // Declared outside the block so that the folder, and the door file in it, outlive the
        // instance that ends there.
        QTemporaryDir dir;
        {
            auto [sender, receiver] = links::Channel::make();
            file = fs::path(dir.path().toStdString()) / "morvane" / "link-door";
            const auto begun = app_link::begin(app_link::activate, file, std::chrono::milliseconds(0));
            auto door = app_link::listen(std::move(sender), begun.claim, file);
            QVERIFY(door);
        }  // the instance ended; its file stays behind
        QVERIFY(fs::exists(file));
        QElapsedTimer clock;
        clock.start();
        // The file still names a port and a token, but nobody listens there any more; that must
        // come out as nobody, and soon.
        QCOMPARE(app_link::hand_over("morvane://friends", file), Handed::nobody);
        QVERIFY(clock.elapsed() < 1500);
    }

    void one_instance_holds_the_lock() {
        using namespace std::chrono_literals;
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / "morvane" / "link-door";
        auto first = app_link::begin(app_link::activate, file, 300ms);
        QVERIFY(!first.handed && first.claim.held());
        struct stat lock{};
        QCOMPARE(::stat((file.string() + ".lock").c_str(), &lock), 0);
        QCOMPARE(lock.st_mode & 0777, 0600u);

        // The first has no door yet: a second start waits for it, then goes on alone.
        QElapsedTimer clock;
        clock.start();
        auto lonely = app_link::begin(app_link::activate, file, 300ms);
        // The lock also keeps out a second begin in the same process, which is what lets this test
        // play both starts.
        QVERIFY(!lonely.handed && !lonely.claim.held());
        QVERIFY(clock.elapsed() >= 300);

        // The door opens while a second start waits: its line is handed over.
        auto [sender, receiver] = links::Channel::make();
        std::unique_ptr<app_link::Door> door;
        // Mutable because the sender is moved out of the capture when the door opens. The door and
        // the first claim are used by reference and must outlive the thread.
        std::jthread opening([&, sender = std::move(sender)]() mutable {
            std::this_thread::sleep_for(200ms);
            door = app_link::listen(std::move(sender), first.claim, file);
        });
        // The patience of five seconds is far more than the 200 ms delay, so the door appears
        // while this call is waiting.
        auto second = app_link::begin(app_link::activate, file, 5000ms);
        QVERIFY(second.handed && !second.claim.held());
        // The thread writes the door pointer, so it has to be done before the pointer is reset
        // below.
        opening.join();
        QCOMPARE(next_text(receiver), std::string(app_link::activate));

        // The first ends and leaves its door file behind: the next start takes over.
        first = {};
        door.reset();
        QVERIFY(fs::exists(file));
        // The file left behind leads to no door and the lock is free, so this start keeps its link
        // and becomes the holder.
        auto next = app_link::begin("morvane://friends", file, 300ms);
        QVERIFY(!next.handed && next.claim.held());
    }

    void door_rests_until_a_connection_comes() {
        using namespace std::chrono_literals;
        // CPU time of the whole process, all threads together, so the work of the door's thread is
        // counted while this one sleeps.
        const auto cpu = [] {
            timespec t{};
            ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
        };
        auto open = std::make_unique<OpenDoor>();
        QVERIFY(open->door);
        // A connection that came and went first: the door goes back to sleep after it.
        QCOMPARE(app_link::hand_over("morvane://friends", open->file), Handed::over);
        // Waits until the first link has come through, so that its handling is not counted as work
        // at rest.
        QCOMPARE(open->taken(1).size(), 1u);
        const auto before = cpu();
        std::this_thread::sleep_for(1s);
        const auto used = std::chrono::duration_cast<std::chrono::milliseconds>(cpu() - before);
        // A loop that never slept would use close to 1000 ms in this second.
        QVERIFY2(used < 100ms, qPrintable(QString("%1 ms of CPU in a second at rest").arg(used.count())));
        // Still awake to the next start, and it ends at once when the app quits.
        QCOMPARE(app_link::hand_over("morvane://profile", open->file), Handed::over);
        QElapsedTimer clock;
        clock.start();
        // Destroying the door has to wake its sleeping thread; no further connection comes to do
        // it.
        open.reset();
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    }

    void door_stops_when_the_channel_closes() {
        OpenDoor open;
        open.receiver.reset();
        // The link is still answered "ok", but the send fails and the thread ends.
        QCOMPARE(app_link::hand_over("morvane://friends", open.file), Handed::over);
        const auto refused = [&] {
            const int fd = dial(open.door->port());
            if (fd >= 0) ::close(fd);
            return fd < 0;
        };
        // The thread ends some time after its answer, so connecting is tried again until it fails,
        // for up to two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(refused(), 2000);
        QCOMPARE(app_link::hand_over("morvane://x", open.file), Handed::nobody);
    }
};

// Starts the tests without a display, which none of them needs.
QTEST_GUILESS_MAIN(StartLinksTest)
#include "tst_start_links.moc"
