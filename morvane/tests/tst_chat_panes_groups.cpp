// The group chat's words for a group: names, merged membership lines, the friends who
// can be added and the name a rename sends.

#include <QTest>

#include "morvane-kit/text/text.h"
#include "morvane/chat_panes/groups.h"
#include "morvane/tests/chat_panes_host.h"

using namespace morvane::groups;
namespace types = morvane_api::types;

namespace {

// Builds a line from the few parts a test cares about. The time is given as seconds after a fixed
// moment, so at = 10 becomes 1'700'000'010 and the tests can compare small numbers.
ChatLine line(types::ChatLineKind kind, std::string by, std::uint64_t after, std::int64_t at = 0,
              std::string player = "", std::string name = "") {
    ChatLine l;
    l.kind = kind;
    l.by = std::move(by);
    l.player_id = std::move(player);
    l.name = std::move(name);
    l.after = after;
    l.at.seconds = date::sys_seconds{std::chrono::seconds{1'700'000'000 + at}};
    return l;
}

// Brings results to QString, the type of the table columns, since QCOMPARE wants the same type on
// both sides.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// These tests call plain functions with values and look at what comes back, so they need neither
// the loopback server nor an event loop.
class ChatPanesGroupsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { morvane_kit::text::set_language("en"); }

    void names_players_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("member") << "p2" << "Ann";
        // p3 is in both lists under different names, "Bo" and "Bo as a friend", so the result
        // shows which list was asked first.
        QTest::newRow("a member before a friend of the same id") << "p3" << "Bo";
        QTest::newRow("former member who is a friend") << "p9" << "Cy";
        QTest::newRow("stranger") << "p7" << "Someone";
        QTest::newRow("empty id, though a member has it") << "" << "Deleted Player";
    }
    void names_players() {
        QFETCH(QString, id);
        QFETCH(QString, name);
        // The member with the empty id is there to show that an empty id is settled before any
        // lookup: it gives "Deleted Player", never "Ghost".
        auto g = chat_panes_host::group("", {{"me", "Me"}, {"p2", "Ann"}, {"p3", "Bo"}, {"", "Ghost"}});
        const Friends friends{{"p3", "Bo as a friend"}, {"p9", "Cy"}};
        QCOMPARE(q(name_of(g, friends, id.toStdString())), name);
    }

    void merges_lines_once_each_in_chat_order() {
        const auto a = line(types::ChatLineKind::Added, "p2", 5, 10, "p3");
        const auto b = line(types::ChatLineKind::Left, "p3", 2, 20);
        const auto c = line(types::ChatLineKind::Left, "p3", 2, 5);
        const auto c_later = line(types::ChatLineKind::Left, "p3", 2, 6);  // differs only in its time
        // Six lines go in and four come out: b is in both lists and c is twice in the second. The
        // order is by "after" first and by time second, giving c (2, 5), c_later (2, 6), b (2, 20)
        // and a (5, 10). Line a is older than b and still comes last. c and c_later differ in
        // nothing but a second, which is enough to keep both.
        auto merged = merged_lines({a, b}, {b, c, c_later, c});
        QCOMPARE(merged.size(), std::size_t{4});
        QVERIFY(merged[0] == c);
        QVERIFY(merged[1] == c_later);
        QVERIFY(merged[2] == b);
        QVERIFY(merged[3] == a);
        // Lines held already change nothing but the order.
        QVERIFY(merged_lines(merged, {a, b}) == merged);
    }

    void puts_lines_into_words_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");  // "-" for none
        QTest::newRow("added") << int(types::ChatLineKind::Added) << "" << "Ann added Bo";
        QTest::newRow("left") << int(types::ChatLineKind::Left) << "" << "Ann left";
        // The name goes into the sentence exactly as it is: line_text neither strips nor escapes
        // markup, so whoever shows the text has to treat it as plain.
        QTest::newRow("renamed") << int(types::ChatLineKind::Renamed) << "Tea <b>&</b> cake"
                                 << "Ann renamed the Group to Tea <b>&</b> cake";
        // A rename to an empty name needs a sentence of its own, as there is no new name to put at
        // the end.
        QTest::newRow("name taken away") << int(types::ChatLineKind::Renamed) << "" << "Ann took the Group's name away";
        QTest::newRow("a kind this client does not know") << int(types::ChatLineKind::Other) << "x" << "-";
    }
    void puts_lines_into_words() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The doer is p2 and the player concerned is p3. The namer answers "Ann" for p2 and "Bo"
        // for anyone else, so swapped ids would show at once.
        auto l = line(types::ChatLineKind(kind), "p2", 1, 0, "p3", name.toStdString());
        const auto namer = [](std::string_view id) { return std::string(id == "p2" ? "Ann" : "Bo"); };
        const auto got = line_text(l, namer);
        // line_text gives no value for a kind it has no words for; the "-" stands for that in the
        // table.
        QCOMPARE(got ? q(*got) : QString("-"), text);
    }

    void offers_the_friends_who_are_not_members() {
        auto g = chat_panes_host::group("", {{"me", "Me"}, {"p2", "Ann"}});
        const Friends friends{{"p4", "Di"}, {"p2", "Ann"}, {"p3", "Bo"}};
        // The friends keep their own order, Di before Bo, and are not sorted by id or name. The
        // extra parentheses keep the commas inside the braces from splitting the macro's argument.
        QVERIFY((addable(friends, g) == Friends{{"p4", "Di"}, {"p3", "Bo"}}));
        g.members.push_back({"p4", "Di", ""});
        g.members.push_back({"p3", "Bo", ""});
        QVERIFY(addable(friends, g).empty());
    }

    void makes_the_name_a_rename_sends_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("as typed") << "Crew" << "Crew";
        QTest::newRow("spaces around") << "  Tea club \t" << "Tea club";
        QTest::newRow("only spaces") << "   " << "";
        // These two spaces lie outside ASCII and take two and three bytes in UTF-8, so trimming
        // has to look at whole characters.
        QTest::newRow("no-break and ideographic spaces") << QString::fromUtf8("\u00a0Crew\u3000") << "Crew";
        QTest::newRow("50 letters keep 40") << QString(50, 'a') << QString(40, 'a');
        QTest::newRow("40 characters of two bytes each")
            << QString::fromUtf8("é").repeated(45) << QString::fromUtf8("é").repeated(40);
        // One die is four bytes in UTF-8 and two units in a QString, so the 41 typed are 82 units
        // long. Only counting whole code points leaves 40.
        QTest::newRow("emoji count as characters")
            << QString::fromUtf8("🎲").repeated(41) << QString::fromUtf8("🎲").repeated(40);
        // Shows that trimming comes before cutting. Of the 43 characters typed, trimming leaves 41
        // and the cut then drops the "c". Cutting first would keep the two spaces and 38 letters,
        // and trimming would leave only those 38.
        QTest::newRow("cut after trimming") << "  " + QString(40, 'b') + "c" << QString(40, 'b');
    }
    void makes_the_name_a_rename_sends() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(q(new_name(typed.toStdString())), sent);
    }
};

QTEST_GUILESS_MAIN(ChatPanesGroupsTest)
#include "tst_chat_panes_groups.moc"
