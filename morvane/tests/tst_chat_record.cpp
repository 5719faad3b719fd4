/*
 * Checks the rules of a chat's record without a server: how pages merge into held messages, which
 * rows the timeline gets, what text can be sent and when typing signals go out. A table test is a
 * pair of slots, the _data one filling rows and its namesake fetching one row per run. Message
 * lists and timelines are turned into short strings, so a failure shows the whole thread. Time
 * zone and language are shared by all tests, so those that set them rely on cleanup to put them
 * back. Moments are passed in as values, so nothing waits.
 */
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "morvane-kit/text/text.h"
#include "morvane/chats/chat.h"

using namespace morvane::chat;
using namespace std::chrono_literals;

namespace {

constexpr std::uint64_t LAST = std::numeric_limits<std::uint64_t>::max();

Timestamp at(std::int64_t seconds, std::uint32_t nanos = 0) {
    return Timestamp{date::sys_seconds{std::chrono::seconds{seconds}}, nanos};
}
// 2026-03-03T00:00:00Z
constexpr std::int64_t MARCH_3 = 1772496000;

ChatMessage message(std::uint64_t sequence, std::string player = "b", Timestamp sent = at(MARCH_3),
                    std::string text = {}) {
    ChatMessage m;
    m.sequence = sequence;
    m.player_id = std::move(player);
    m.sent_at = sent;
    m.text = text.empty() ? "m" + std::to_string(sequence) : std::move(text);
    return m;
}

// Messages first..last, their texts marking where they came from.
std::vector<ChatMessage> run(std::uint64_t first, std::uint64_t last, const char* from) {
    std::vector<ChatMessage> out;
    // A first of 0 stops the loop before its first turn, which is how the tables write an empty
    // list. last has to stay below LAST, since s <= LAST holds for any s and the loop would not
    // end.
    for (auto s = first; s <= last && first != 0; ++s) out.push_back(message(s, "b", at(MARCH_3), from));
    return out;
}

// "1o 2o 6p": sequence and the first letter of where each message came from.
QString listed(std::span<const ChatMessage> messages) {
    QStringList out;
    for (const auto& m : messages) out << QString::number(m.sequence) + QString::fromStdString(m.text.substr(0, 1));
    return out.join(' ');
}

QString spread(std::uint64_t first, std::uint64_t last, char from) {
    QStringList out;
    for (auto s = first; s <= last && first != 0; ++s) out << QString::number(s) + from;
    return out.join(' ');
}

// "D N:x M0": day line, notice with its text, message by index.
QString placed(const std::vector<Placed>& rows) {
    QStringList out;
    for (const auto& p : rows) {
        // A row holds one of the three kinds at a time, so one test matches and adds one word. The
        // index is the message's place in the list handed to timeline, not its sequence: sequences
        // 3 and 4 show as M0 and M1.
        if (std::holds_alternative<Placed::Day>(p.what)) out << "D";
        if (const auto* n = std::get_if<Placed::Notice>(&p.what)) out << "N:" + QString::fromStdString(n->text);
        if (const auto* m = std::get_if<Placed::Message>(&p.what)) out << "M" + QString::number(m->index);
    }
    return out.join(' ');
}

// tzset makes the C library read TZ again after the change. The number in a POSIX zone is what is
// added to local time to get UTC, so "XXX-1" lies one hour east, at UTC+1.
void set_zone(const char* tz) {
    qputenv("TZ", tz);
    tzset();
}

}  // namespace

class ChatRecordTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        set_zone("UTC0");
        morvane_kit::text::set_language("en");
    }
    // Qt calls this after each row, and also when a failed QCOMPARE has left the test early, so a
    // zone or language set in one row does not reach the next.
    void cleanup() {
        set_zone("UTC0");
        morvane_kit::text::set_language("en");
    }

    // The page holds the newest messages, so nothing held after it stays, and held messages before
    // it stay only if they run up to its first. With 1-5 held, page 6-10 touches, as 5 + 1 is 6,
    // and 1-5 stay; with 1-4 held, 5 is missing and the old ones go rather than leave a hole.
    // Where both have a sequence, the page's copy wins.
    void merges_a_latest_page_data() {
        QTest::addColumn<quint64>("held_first");
        QTest::addColumn<quint64>("held_last");
        QTest::addColumn<quint64>("page_first");
        QTest::addColumn<quint64>("page_last");
        QTest::addColumn<QString>("merged");
        // held 0..0 means none held; page 0..0 an empty page.
        QTest::newRow("6-10 onto 1-5") << 1ull << 5ull << 6ull << 10ull << spread(1, 5, 'o') + " " + spread(6, 10, 'p');
        QTest::newRow("6-10 into 1-8") << 1ull << 8ull << 6ull << 10ull << spread(1, 5, 'o') + " " + spread(6, 10, 'p');
        QTest::newRow("6-10 after 1-4, a gap") << 1ull << 4ull << 6ull << 10ull << spread(6, 10, 'p');
        QTest::newRow("1-5 into none") << 0ull << 0ull << 1ull << 5ull << spread(1, 5, 'p');
        QTest::newRow("4-8 into none") << 0ull << 0ull << 4ull << 8ull << spread(4, 8, 'p');
        QTest::newRow("empty page") << 1ull << 5ull << 0ull << 0ull << QString();
        // Held 11 and 12 lie past the page's last and are dropped; 1-5 stay because they run up to
        // 6.
        QTest::newRow("6-10 into 1-12") << 1ull << 12ull << 6ull << 10ull << spread(1, 5, 'o') + " " + spread(6, 10, 'p');
        QTest::newRow("51-60 onto 1-50") << 1ull << 50ull << 51ull << 60ull << spread(1, 50, 'o') + " " + spread(51, 60, 'p');
        QTest::newRow("40-60 into 1-50") << 1ull << 50ull << 40ull << 60ull << spread(1, 39, 'o') + " " + spread(40, 60, 'p');
        QTest::newRow("53-60 after 1-50") << 1ull << 50ull << 53ull << 60ull << spread(53, 60, 'p');
        QTest::newRow("31-50 over 1-50") << 1ull << 50ull << 31ull << 50ull << spread(1, 30, 'o') + " " + spread(31, 50, 'p');
    }
    void merges_a_latest_page() {
        QFETCH(quint64, held_first);
        QFETCH(quint64, held_last);
        QFETCH(quint64, page_first);
        QFETCH(quint64, page_last);
        QFETCH(QString, merged);
        const auto old = run(held_first, held_last, "old");
        // The function needs its namespace here because the fetched column is a local variable
        // also called merged, which hides it.
        QCOMPARE(listed(morvane::chat::merged(old, run(page_first, page_last, "page"))), merged);
    }

    // LAST + 1 wraps to 0, so a search for a gap that adds one to the held sequence has its edge
    // here. In both cases no held message comes before the page's first, so the page alone is
    // left.
    void merging_after_the_last_sequence_does_not_wrap() {
        const std::vector<ChatMessage> old{message(LAST, "b", at(MARCH_3), "old")};
        QCOMPARE(listed(merged(old, {message(LAST, "b", at(MARCH_3), "page")})), QString::number(LAST) + "p");
        QCOMPARE(listed(merged(old, {message(1, "b", at(MARCH_3), "page")})), "1p");
    }

    // News means that the page's last sequence is above the last one held, with nothing held
    // counting as 0. Page 31-50 over 1-50 ends on the same 50, so it brings no news although
    // twenty copies are replaced.
    void take_tells_whether_the_page_brought_news_data() {
        QTest::addColumn<quint64>("held_last");
        QTest::addColumn<quint64>("page_first");
        QTest::addColumn<quint64>("page_last");
        QTest::addColumn<bool>("newer");
        QTest::newRow("51-60 onto 1-50") << 50ull << 51ull << 60ull << true;
        QTest::newRow("31-50 over 1-50") << 50ull << 31ull << 50ull << false;
        QTest::newRow("same page") << 50ull << 1ull << 50ull << false;
        QTest::newRow("empty page") << 50ull << 0ull << 0ull << false;
        QTest::newRow("into none") << 0ull << 1ull << 3ull << true;
        QTest::newRow("older page") << 50ull << 1ull << 10ull << false;
    }
    void take_tells_whether_the_page_brought_news() {
        QFETCH(quint64, held_last);
        QFETCH(quint64, page_first);
        QFETCH(quint64, page_last);
        QFETCH(bool, newer);
        Chat chat;
        chat.messages = run(held_last ? 1 : 0, held_last, "old");
        // The 7 is the unread count that comes with the page; it is taken over even where the page
        // is empty or brings nothing new.
        QCOMPARE(chat.take(run(page_first, page_last, "page"), 7), newer);
        QCOMPARE(chat.unread, 7u);
        QCOMPARE(listed(chat.messages), listed(merged(run(held_last ? 1 : 0, held_last, "old"), run(page_first, page_last, "page"))));
    }

    // The page ends on 3, which is held already, so take returns false. The copies of 2 and 3 are
    // still replaced, so false does not mean that the thread is unchanged.
    void take_replaces_the_copies_it_covers() {
        Chat chat;
        chat.messages = run(1, 3, "old");
        auto page = run(2, 3, "new");
        page[0].deleted = true;
        page[1].reactions = {ChatReaction{"\U0001F44D", {"a"}}};
        QVERIFY(!chat.take(page, 0));
        QVERIFY(chat.messages[1].deleted);
        QCOMPARE(chat.messages[2].reactions.size(), std::size_t{1});
        QCOMPARE(listed(chat.messages), "1o 2n 3n");
    }

    // Writing ends when the page's last message is both newer than what is held and from the
    // player who is writing. With 1-5 held, a last message 6 from "a" clears it; 6 from "b", or 5
    // from "a", leaves it.
    void take_clears_writing_when_the_writer_speaks_data() {
        QTest::addColumn<QString>("last_from");
        QTest::addColumn<quint64>("page_last");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("writer's newer message") << "a" << 6ull << true;
        QTest::newRow("another player's last") << "b" << 6ull << false;
        QTest::newRow("nothing newer") << "a" << 5ull << false;
    }
    void take_clears_writing_when_the_writer_speaks() {
        QFETCH(QString, last_from);
        QFETCH(quint64, page_last);
        QFETCH(bool, cleared);
        Chat chat;
        chat.messages = run(1, 5, "old");
        chat.writing = Writing{"a", Instant{} + 1h};
        auto page = run(4, page_last, "page");
        page.front().player_id = "a";  // the writer spoke earlier in the page: not enough
        page.back().player_id = last_from.toStdString();
        chat.take(page, 0);
        QCOMPARE(!chat.writing.has_value(), cleared);
    }

    // Only messages before the first held one come in, and the held copies win, the other way
    // round from take: of page 1-5 before 4-9, 4 and 5 are left out. With nothing held there is no
    // first message to go in front of, so the page is dropped whole.
    void take_older_puts_a_page_in_front_data() {
        QTest::addColumn<quint64>("held_first");
        QTest::addColumn<quint64>("held_last");
        QTest::addColumn<QString>("result");
        QTest::newRow("1-5 before 4-9") << 4ull << 9ull << spread(1, 3, 'p') + " " + spread(4, 9, 'o');
        QTest::newRow("1-5 before 6-9") << 6ull << 9ull << spread(1, 5, 'p') + " " + spread(6, 9, 'o');
        QTest::newRow("into none") << 0ull << 0ull << QString();
    }
    void take_older_puts_a_page_in_front() {
        QFETCH(quint64, held_first);
        QFETCH(quint64, held_last);
        QFETCH(QString, result);
        Chat chat;
        chat.messages = run(held_first, held_last, "old");
        take_older(chat, run(1, 5, "page"));
        QCOMPARE(listed(chat.messages), result);
    }

    // A single message goes in only if its sequence is above the last held, or above 0 when
    // nothing is held, which keeps the list in order and without doubles. A gap is let through
    // here: 9 after 5 is added and the old ones stay, unlike with a page past a gap.
    void add_appends_only_newer_messages_data() {
        QTest::addColumn<quint64>("held_last");
        QTest::addColumn<quint64>("sequence");
        QTest::addColumn<bool>("added");
        QTest::newRow("sequence 0 into none") << 0ull << 0ull << false;
        QTest::newRow("first into none") << 0ull << 1ull << true;
        QTest::newRow("equal to the last") << 5ull << 5ull << false;
        QTest::newRow("older") << 5ull << 3ull << false;
        QTest::newRow("next") << 5ull << 6ull << true;
        QTest::newRow("after a gap") << 5ull << 9ull << true;
    }
    void add_appends_only_newer_messages() {
        QFETCH(quint64, held_last);
        QFETCH(quint64, sequence);
        QFETCH(bool, added);
        Chat chat;
        chat.messages = run(held_last ? 1 : 0, held_last, "old");
        chat.add(message(sequence, "me", at(MARCH_3), "sent"));
        QCOMPARE(chat.messages.size(), std::size_t(held_last + (added ? 1 : 0)));
        if (added) QCOMPARE(chat.messages.back().sequence, sequence);
    }

    // A label goes on another player's message when the sender differs from the message before, or
    // when more than 300 s lie between the two. Exactly 300 s still shares the label, and so does
    // a message with an earlier time than the one before.
    void labels_runs_of_senders_data() {
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QList<qint64>>("nanos");  // sent times, in nanoseconds after the first
        QTest::addColumn<QList<bool>>("labels");
        const qint64 s300 = 300'000'000'000;
        QTest::newRow("300 s apart share a label") << QStringList{"b", "b"} << QList<qint64>{0, s300} << QList<bool>{true, false};
        QTest::newRow("300 s and 1 ns apart") << QStringList{"b", "b"} << QList<qint64>{0, s300 + 1}
                                               << QList<bool>{true, true};
        QTest::newRow("earlier time") << QStringList{"b", "b"} << QList<qint64>{s300 * 2, 0} << QList<bool>{true, false};
        QTest::newRow("own never") << QStringList{"me", "me", "b", "me"} << QList<qint64>{0, s300 * 9, s300 * 9, s300 * 9}
                                   << QList<bool>{false, false, true, false};
        QTest::newRow("another player between") << QStringList{"b", "c", "b"} << QList<qint64>{0, 1, 2}
                                                << QList<bool>{true, true, true};
        QTest::newRow("own between") << QStringList{"b", "me", "b"} << QList<qint64>{0, 1, 2}
                                     << QList<bool>{true, false, true};
    }
    void labels_runs_of_senders() {
        QFETCH(QStringList, players);
        QFETCH(QList<qint64>, nanos);
        QFETCH(QList<bool>, labels);
        std::vector<ChatMessage> messages;
        for (int i = 0; i < players.size(); ++i) {
            // Split below into the two parts at() takes: 300'000'000'001 becomes 300 s and 1 ns.
            // The table's times must not be negative, as the remainder would turn into a huge
            // unsigned value.
            const qint64 n = nanos[i];
            messages.push_back(message(i + 1, players[i].toStdString(),
                                       at(MARCH_3 + n / 1'000'000'000, static_cast<std::uint32_t>(n % 1'000'000'000))));
        }
        const auto got = senders(messages, "me");
        QCOMPARE(QList<bool>(got.begin(), got.end()), labels);
    }

    // A day line opens the list and comes again where an entry, message or notice, falls on
    // another local date than the one before. A notice goes behind the message whose sequence it
    // names, or in front of the first loaded message if that sequence is lower.
    void lays_out_the_timeline_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QList<qint64>>("sent");          // seconds after 2026-03-03 00:00 UTC, one per message
        QTest::addColumn<QList<quint64>>("notice_after");  // notices named n0, n1, … in list order
        QTest::addColumn<QList<qint64>>("notice_at");
        QTest::addColumn<QString>("rows");
        // Messages are sequences 3, 4, 5, … in order.
        QTest::newRow("one day") << "UTC0" << QList<qint64>{100, 200} << QList<quint64>{} << QList<qint64>{} << "D M0 M1";
        QTest::newRow("across UTC midnight") << "UTC0" << QList<qint64>{-60, 60} << QList<quint64>{} << QList<qint64>{}
                                             << "D M0 D M1";
        // 23:59 and 00:01 at UTC+1 are 22:59 and 23:01 UTC.
        QTest::newRow("across local midnight") << "XXX-1" << QList<qint64>{-3660, -3540} << QList<quint64>{}
                                               << QList<qint64>{} << "D M0 D M1";
        QTest::newRow("same local day") << "XXX-1" << QList<qint64>{-60, 60} << QList<quint64>{} << QList<qint64>{}
                                        << "D M0 M1";
        QTest::newRow("notice before the first") << "UTC0" << QList<qint64>{100} << QList<quint64>{0} << QList<qint64>{50}
                                                 << "D N:n0 M0";
        QTest::newRow("notice after an unloaded message") << "UTC0" << QList<qint64>{100} << QList<quint64>{2}
                                                          << QList<qint64>{50} << "D N:n0 M0";
        QTest::newRow("notice after a message") << "UTC0" << QList<qint64>{100, 200} << QList<quint64>{3}
                                                << QList<qint64>{150} << "D M0 N:n0 M1";
        // The notice belongs after 9 but the thread only reaches 3, so it is left out. One that
        // follows exactly the last loaded message is shown, as in the next row.
        QTest::newRow("notice past the last") << "UTC0" << QList<qint64>{100} << QList<quint64>{9} << QList<qint64>{150}
                                              << "D M0";
        // n1 goes before the first message; n0 and n2 both follow sequence 3 and keep their order
        // in the list.
        QTest::newRow("notices in list order") << "UTC0" << QList<qint64>{100} << QList<quint64>{3, 0, 3}
                                               << QList<qint64>{110, 50, 120} << "D N:n1 M0 N:n0 N:n2";
        QTest::newRow("a notice opens a day") << "UTC0" << QList<qint64>{100, 86400 + 200} << QList<quint64>{3}
                                              << QList<qint64>{86400 + 100} << "D M0 D N:n0 M1";
        // With no messages to place them by, notices come in list order and are not sorted by
        // sequence: 7, 1, LAST - 1. The times 86400 and 86500 share a date, so three notices get
        // two day lines.
        QTest::newRow("no messages, every notice") << "UTC0" << QList<qint64>{} << QList<quint64>{7, 1, LAST - 1}
                                                   << QList<qint64>{0, 86400, 86500} << "D N:n0 D N:n1 N:n2";
        QTest::newRow("nothing") << "UTC0" << QList<qint64>{} << QList<quint64>{} << QList<qint64>{} << "";
    }
    void lays_out_the_timeline() {
        QFETCH(QString, zone);
        QFETCH(QList<qint64>, sent);
        QFETCH(QList<quint64>, notice_after);
        QFETCH(QList<qint64>, notice_at);
        QFETCH(QString, rows);
        set_zone(qPrintable(zone));
        std::vector<ChatMessage> messages;
        for (int i = 0; i < sent.size(); ++i) messages.push_back(message(3 + i, "b", at(MARCH_3 + sent[i])));
        std::vector<GameNotice> notices;
        for (int i = 0; i < notice_after.size(); ++i)
            notices.push_back({notice_after[i], at(MARCH_3 + notice_at[i]), "n" + std::to_string(i)});
        QCOMPARE(placed(timeline(notices, messages)), rows);
    }

    // The day line holds the time of the entry that brought it, not midnight: the first stays 5 s
    // into 3 March. The rows are D M0 D M1, so the day lines are at 0 and 2.
    void a_day_line_carries_its_entrys_time() {
        const std::vector<ChatMessage> messages{message(1, "b", at(MARCH_3 + 5)), message(2, "b", at(MARCH_3 + 86400))};
        const auto rows = timeline_in(Zone::utc(), {}, messages);
        QCOMPARE(rows.size(), std::size_t{4});
        QCOMPARE(std::get<Placed::Day>(rows[0].what).at, at(MARCH_3 + 5));
        QCOMPARE(std::get<Placed::Day>(rows[2].what).at, at(MARCH_3 + 86400));
    }

    // 23:30 UTC is 00:30 on 4 March at UTC+1 and 22:30 on 3 March at UTC-1. The offset decides the
    // date, the language only its wording.
    void labels_days_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("offset");  // seconds east of UTC
        QTest::addColumn<QString>("label");
        // All at 2026-03-03 23:30 UTC.
        QTest::newRow("UTC") << "en" << qint64(0) << "3 March";
        QTest::newRow("UTC+1") << "en" << qint64(3600) << "4 March";
        QTest::newRow("UTC-1") << "en" << qint64(-3600) << "3 March";
        QTest::newRow("Portuguese") << "pt" << qint64(3600) << QString::fromUtf8("4 de março");
        QTest::newRow("Portuguese of Brazil") << "pt-BR" << qint64(0) << QString::fromUtf8("3 de março");
        QTest::newRow("French") << "fr" << qint64(0) << "3 mars";
        QTest::newRow("Swedish") << "sv" << qint64(3600) << "4 mars";
    }
    void labels_days() {
        QFETCH(QString, language);
        QFETCH(qint64, offset);
        QFETCH(QString, label);
        morvane_kit::text::set_language(language.toStdString());
        const auto late = at(MARCH_3 + 23 * 3600 + 1800);
        QCOMPARE(QString::fromStdString(day_in(late, Zone::fixed(std::chrono::seconds{offset}))), label);
    }

    void labels_days_in_the_local_zone() {
        set_zone("XXX-1");
        QCOMPARE(QString::fromStdString(day_in(at(MARCH_3 + 23 * 3600 + 1800), Zone::local())), "4 March");
        set_zone("UTC0");
        QCOMPARE(QString::fromStdString(day_in(at(MARCH_3 + 23 * 3600 + 1800), Zone::local())), "3 March");
    }

    // The first game gets no notice, so three games give two and an empty list gives none. The
    // date in the text follows the local zone: g2 starts at 23:30 UTC on 3 March, which is 4 March
    // at UTC+1.
    void notices_every_game_but_the_first() {
        set_zone("XXX-1");
        std::vector<ChatGame> games{{"g1", at(MARCH_3 - 86400), 0}};
        QVERIFY(new_games(games).empty());
        games.push_back({"g2", at(MARCH_3 + 23 * 3600 + 1800), 12});
        games.push_back({"g3", at(MARCH_3 + 40 * 86400), 30});
        const auto notices = new_games(games);
        QCOMPARE(notices.size(), std::size_t{2});
        QCOMPARE(notices[0], (GameNotice{12, at(MARCH_3 + 23 * 3600 + 1800), "New game \u00B7 4 March"}));
        QCOMPARE(QString::fromStdString(notices[1].text), QString::fromUtf8("New game \u00B7 12 April"));
        QCOMPARE(notices[1].after, 30u);
        QVERIFY(new_games({}).empty());
    }

    // The text is trimmed, its codes are expanded, and the code points of the result are counted,
    // with 500 as the most allowed. Blank and too long both give no value, so this result alone
    // does not tell them apart.
    void decides_what_can_be_sent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sent");  // null: nothing to send
        const QString heart = QString::fromUtf8("\u2764\uFE0F");
        QTest::newRow("spaces around") << "  word  " << "word";
        QTest::newRow("other white space") << QString::fromUtf8("\u3000\tword\u00A0\n") << "word";
        QTest::newRow("only spaces") << "   " << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("500 letters") << QString(500, 'a') << QString(500, 'a');
        QTest::newRow("501 letters") << QString(501, 'a') << QString();
        QTest::newRow("501 with spaces around") << " " + QString(500, 'a') + " " << QString(500, 'a');
        // A heart is two code points, U+2764 and U+FE0F, so 250 of them make exactly 500 and pass,
        // though they take 1500 bytes in UTF-8.
        QTest::newRow("250 two-point hearts") << heart.repeated(250) << heart.repeated(250);
        QTest::newRow("500 two-point hearts") << heart.repeated(500) << QString();
        QTest::newRow("500 four-byte emoji") << QString::fromUtf8("\U0001F602").repeated(500)
                                             << QString::fromUtf8("\U0001F602").repeated(500);
        QTest::newRow("codes expand") << " I :heart: you " << QString::fromUtf8("I \u2764\uFE0F you");
        // The 7 characters of the code become 2 points, and 2 + 499 is 501, one too many.
        QTest::newRow("codes counted expanded") << ":heart:" + QString(499, 'a') << QString();
        QTest::newRow("code expands to 500") << ":heart:" + QString(498, 'a') << QString::fromUtf8("\u2764\uFE0F") + QString(498, 'a');
        QTest::newRow("code of 8 for 2") << ":joy:" + QString(499, 'a') << QString::fromUtf8("\U0001F602") + QString(499, 'a');
    }
    void decides_what_can_be_sent() {
        QFETCH(QString, text);
        QFETCH(QString, sent);
        const auto got = sendable(text.toStdString());
        QCOMPARE(got.has_value(), !sent.isNull());
        if (got) QCOMPARE(QString::fromStdString(*got), sent);
    }

    // The 3 s count from the last signal that went out, not from the last edit. In the long row 0
    // sends, 2000 is too soon, 3500 sends, 6000 is only 2500 after that, and 6500 is 3000 after it
    // and sends.
    void throttles_typing_signals_data() {
        QTest::addColumn<QList<int>>("after_ms");  // edits, in ms after the first
        QTest::addColumn<QList<bool>>("sends");
        QTest::newRow("first edit") << QList<int>{0} << QList<bool>{true};
        QTest::newRow("2.999 s later") << QList<int>{0, 2999} << QList<bool>{true, false};
        QTest::newRow("3 s later") << QList<int>{0, 3000} << QList<bool>{true, true};
        QTest::newRow("counted from the last signal") << QList<int>{0, 2000, 3500, 6000, 6500}
                                                      << QList<bool>{true, false, true, false, true};
    }
    void throttles_typing_signals() {
        QFETCH(QList<int>, after_ms);
        QFETCH(QList<bool>, sends);
        Chat chat;
        const Instant start = Instant{} + 1h;
        QList<bool> got;
        for (int i = 0; i < after_ms.size(); ++i)
            got << chat.edited("text " + std::to_string(i), 0, start + std::chrono::milliseconds(after_ms[i]));
        QCOMPARE(got, sends);
    }

    void blank_or_unchanged_text_sends_no_typing_signal() {
        Chat chat;
        const Instant start = Instant{} + 1h;
        // A blank edit must not start the 3 s wait, or "hi" at the same moment would be held back.
        QVERIFY(!chat.edited("   ", 0, start));
        QVERIFY(chat.edited("hi", 2, start));
        QVERIFY(!chat.edited("hi", 1, start + 10s));  // the cursor moved, the text did not
        QVERIFY(chat.edited("hi!", 3, start + 10s));
    }

    // Whole seconds count: 4.999 s is still 4 and shown, 5 s is not.
    void shows_who_is_writing_for_four_whole_seconds_data() {
        QTest::addColumn<int>("after_ms");
        QTest::addColumn<bool>("shown");
        QTest::newRow("at once") << 0 << true;
        QTest::newRow("4 s") << 4000 << true;
        QTest::newRow("4.999 s") << 4999 << true;
        QTest::newRow("5 s") << 5000 << false;
    }
    void shows_who_is_writing_for_four_whole_seconds() {
        QFETCH(int, after_ms);
        QFETCH(bool, shown);
        Chat chat;
        const Instant heard = Instant{} + 1h;
        QVERIFY(!chat.writing_shown(heard));
        QVERIFY(!chat.heard("me", "me", heard));  // the player's own signal
        QVERIFY(!chat.writing);
        QVERIFY(chat.heard("a", "me", heard));
        QCOMPARE(chat.writing_shown(heard + std::chrono::milliseconds(after_ms)), shown);
    }

    // clear_sent empties the input only if it still equals the text that was sent, so words typed
    // while the message was on its way are kept. The comparison is with the text as typed, codes
    // and all.
    void empties_the_composer_after_a_send_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("sent");  // null: nothing was sent
        QTest::addColumn<bool>("emptied");
        QTest::newRow("the sent text") << "hi :joy:" << "hi :joy:" << true;
        QTest::newRow("typed on meanwhile") << "hi :joy: and" << "hi :joy:" << false;
        QTest::newRow("nothing sent") << "hi" << QString() << false;
    }
    void empties_the_composer_after_a_send() {
        QFETCH(QString, input);
        QFETCH(QString, sent);
        QFETCH(bool, emptied);
        Chat chat;
        chat.edited(input.toStdString(), input.size(), Instant{} + 1h);
        if (!sent.isNull()) chat.sent = sent.toStdString();
        QCOMPARE(chat.clear_sent(), emptied);
        QVERIFY(!chat.sent);  // taken either way
        QCOMPARE(QString::fromStdString(chat.input->text), emptied ? QString() : input);
        QCOMPARE(chat.input->cursor, emptied ? std::size_t{0} : std::size_t(input.size()));
    }

    void keeps_the_place_from_the_bottom() {
        Scroll scroll{-150, 400};  // 250 px from the bottom
        // offset goes from 0 at the top to -maximum at the bottom, so the sum is the distance left
        // below. It has to be taken before maximum changes; keep_place then gets the new offset as
        // 250 - 900 = -650.
        const double gap = scroll.maximum + scroll.offset;
        scroll.maximum = 900;  // older messages, 500 px of them, came in above
        keep_place(scroll, gap);
        QCOMPARE(scroll.offset, -650.0);
        QCOMPARE(scroll.maximum + scroll.offset, gap);
    }
};

QTEST_GUILESS_MAIN(ChatRecordTest)
#include "tst_chat_record.moc"
