// Taking a seat or starting a game while the player still has to choose a name: the
// action waits, the shell goes home and sends nothing; saving the name carries out the
// action held, the later one when two came in turn; signing out drops it.

#include <QtTest>

#include "morvane/tests/shell_fixture.h"

using namespace shell_fixture;
using morvane::shell::AfterName;
using morvane::shell::Shell;
using morvane::shell::ShellProbe;
using morvane_api::json::Json;
using morvane_api::types::Player;
using morvane_api::types::Seat;

namespace {

// What reached the sending step, in order, and whether the shell was home by then.
class CountingShell : public Shell {
public:
    using Shell::Shell;
    // Each override below writes its call as one line of text, so a whole run compares with an
    // expected list in which order and count both matter.
    QStringList sent;
    bool home_when_sent = false;
    void load_games() override {}
    void send_take(const std::string& game_id) override {
        sent << QString("take %1").arg(QString::fromStdString(game_id));
        // The tests set settings_shown to true beforehand, so finding it false here means the
        // shell left the settings before it sent.
        home_when_sent = !ShellProbe::session(*this).settings_shown;
    }
    void send_create(const AfterName::Create& game) override {
        // The options go in as dumped text rather than key by key, so a change in the order of the
        // keys also fails the comparison.
        sent << QString("create %1 %2 seats %3")
                    .arg(QString::fromStdString(game.game_type))
                    .arg(game.seats.size())
                    .arg(QString::fromStdString(game.options.dump()));
        home_when_sent = !ShellProbe::session(*this).settings_shown;
    }
};

// The open seat is what makes a new game wait for the name; CLOSED has none and is sent at once,
// even while the name is pending.
const std::vector<Seat> WITH_OPEN{Seat{Seat::Player{"me"}}, Seat{Seat::Open{true}}};
const std::vector<Seat> CLOSED{Seat{Seat::Player{"me"}}, Seat{Seat::Computer{"easy"}}};

Json options() {
    Json o = Json::object();
    // "clock" goes in before "castle" on purpose: sorted keys would come out the other way round
    // and fail the rows that expect {"clock":"week","castle":true}.
    o["clock"] = "week";
    o["castle"] = true;
    return o;
}

}  // namespace

class ShellAfterNameTest : public QObject {
    Q_OBJECT

    struct Home {
        Fixture f;
        // Declared after the fixture, so it is destroyed first, while the desk context it was
        // given still exists.
        std::unique_ptr<CountingShell> shell;
        Shell::Session& session() const { return ShellProbe::session(*shell); }
        explicit Home(bool name_needed) {
            shell = std::make_unique<CountingShell>(f.client("tok"), f.desk.context, f.setup());
            // Start-up work must be over before the session is written by hand, or it could change
            // the values set below. qFatal ends the run, where a QVERIFY would only leave the
            // constructor and let the test go on.
            if (!QTest::qWaitFor([&] { return ShellProbe::settled(*shell); })) qFatal("the shell did not settle");
            session().own_player = Player{.id = "me", .name = "Player 7"};
            session().name_pending = name_needed;
            session().settings_shown = true;
        }
        // Runs one step: "take ID", "create open", "create closed".
        void step(const QString& what) {
            // The five characters of "take " are cut off, so "take g1" takes the seat in g1. Any
            // text that is neither a take nor "create open" creates the closed game.
            if (what.startsWith("take "))
                shell->take_open(what.mid(5).toStdString());
            else if (what == "create open")
                shell->create_game("chess", WITH_OPEN, options());
            else
                shell->create_game("go", CLOSED, Json::object());
        }
    };

private slots:
    void held_until_the_name_data() {
        QTest::addColumn<bool>("name_needed");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("sent_at_once");
        QTest::addColumn<QStringList>("sent_after_name");
        QTest::newRow("a seat waits for the name")
            << true << QStringList{"take g1"} << QStringList{} << QStringList{"take g1"};
        QTest::newRow("a game with an open seat waits, options in their order")
            << true << QStringList{"create open"} << QStringList{}
            << QStringList{R"(create chess 2 seats {"clock":"week","castle":true})"};
        QTest::newRow("a game without open seats starts at once")
            << true << QStringList{"create closed"} << QStringList{"create go 2 seats {}"} << QStringList{};
        // Only one action is held: "take g1" is put aside, "create open" replaces it, and saving
        // the name sends the create alone.
        QTest::newRow("two in turn: only the later")
            << true << QStringList{"take g1", "create open"} << QStringList{}
            << QStringList{R"(create chess 2 seats {"clock":"week","castle":true})"};
        QTest::newRow("a seat, then another seat") << true << QStringList{"take g1", "take g2"} << QStringList{}
                                                   << QStringList{"take g2"};
        QTest::newRow("with a name nothing waits")
            << false << QStringList{"take g1", "create open"}
            << QStringList{"take g1", R"(create chess 2 seats {"clock":"week","castle":true})"} << QStringList{};
    }
    void held_until_the_name() {
        QFETCH(bool, name_needed);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, sent_at_once);
        QFETCH(QStringList, sent_after_name);
        Home home(name_needed);
        for (const auto& s : steps) home.step(s);
        QCOMPARE(home.shell->sent, sent_at_once);
        // Putting aside goes home; sending at once leaves the page as it was.
        QCOMPARE(!home.session().settings_shown, home.session().after_name.has_value());

        // A held action has already sent the shell home, so the settings are opened again; only
        // then does home_when_sent show that renamed() itself goes home before sending.
        home.session().settings_shown = true;
        home.shell->sent.clear();
        home.shell->renamed("Ann");
        QCOMPARE(home.shell->sent, sent_after_name);
        // The flag is written only when something is sent, so in rows that expect nothing it says
        // nothing about this save.
        if (!sent_after_name.isEmpty()) QVERIFY(home.shell->home_when_sent);
        QVERIFY(!home.session().after_name);
        QCOMPARE(home.session().own_player->name, std::string("Ann"));

        // A second save finds nothing held.
        home.shell->sent.clear();
        home.shell->renamed("Anna");
        QCOMPARE(home.shell->sent, QStringList{});
    }

    void signing_out_drops_the_action() {
        Home home(true);
        home.step("take g1");
        QVERIFY(home.session().after_name);
        home.shell->forget_me();
        QVERIFY(!home.session().after_name);
        // With an own player put back, the empty list below shows that the action was dropped, not
        // merely that there was nobody to rename.
        home.session().own_player = Player{.id = "me", .name = "Player 7"};
        home.shell->renamed("Ann");
        QCOMPARE(home.shell->sent, QStringList{});
    }
};

QTEST_MAIN(ShellAfterNameTest)
#include "tst_shell_after_name.moc"
