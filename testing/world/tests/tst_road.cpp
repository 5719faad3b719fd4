// The program itself against the local world, offscreen, driven by the automation
// mode: the dashboard, a game of Four in a Row opened from it, the recorded move
// made by a click on the board and the opponent's answer coming back live; a
// refused move; the world going away and coming back; signing out and in as another
// player; and every game opening from the dashboard. Each step's picture goes
// to shots/ as road_*.png.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include "morvane-api/client/client.h"
#include "morvane-api/json/reader.h"
#include "morvane-api/types/chat.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/game_type.h"
#include "testing/world/world.h"
#include "testing/world/tests/road_program.h"
#include "testing/world/tests/world_call.h"

using morvane_api::client::Client;
using Json = morvane_api::json::Json;

namespace {

using world_call::await;

using road_program::FIRST_ROW;
constexpr int COLUMN_3 = 423;  // Four in a Row's fourth column at 1120x800

QString shots() { return QStringLiteral(MORVANE_SHOTS_DIR); }

// One start of the program, in a home of its own where Ann's sign-in, made with her
// password against the world, is kept as the program keeps it without a keyring.
struct Job : road_program::Program {
  Job(const morvane_world::World& world, const std::string& token, const QString& steps, const QString& final_shot,
      const QString& size, const QString& scene = {}) {
    keep_sign_in(world, token);

    auto env = environment(world);
    env.insert("MORVANE_SIZE", size);
    env.insert("MORVANE_LANGUAGE", "en");
    env.insert("MORVANE_APPEARANCE", "light");
    env.insert("MORVANE_SHOT", QDir(shots()).filePath(final_shot));
    env.insert("MORVANE_SHOT_SETTLE", "300");
    env.insert("MORVANE_STEPS", steps);
    env.insert("TZ", "UTC0");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("MORVANE_SMOKE");
    if (scene.isEmpty()) env.remove("MORVANE_SCENE");
    else env.insert("MORVANE_SCENE", scene);
    env.remove("MORVANE_LOG_FORMAT");
    start(env);
  }
  // The program's own errors; the world answering a refusal is not one.
  QStringList errors() const {
    QStringList out;
    for (const auto& line : err.split('\n'))
      if (line.contains("level=ERROR")) out << line;
    return out;
  }
};

// A world of its own for each test.
struct Road {
  morvane_world::World world;
  std::string token;

  Road() {
    const auto loaded = world.load(morvane_world::default_data());
    if (!loaded) qFatal("%s", qPrintable(loaded.error()));
    if (!world.start()) qFatal("the world did not start");
    // Longer than the automation mode's pause before a step, so that a picture
    // between the move and the answer shows the board waiting.
    world.set_answer_delay(4000);
    token = ann_kept().token;
  }

  morvane_api::client::KeptSignIn ann_kept() const {
    auto c = Client::create(world.base());
    auto kept = await(c->sign_in_with_password("ann@world.test", "ann-plays-here"));
    if (!kept) qFatal("Ann not signed in");
    return *kept;
  }
  Client ann() const { return std::move(*Client::create(world.base())).signed_in(ann_kept().token); }

  // Starts the programs and keeps this thread's loop (and so the world) running until
  // each has ended by itself; false when one did not.
  static bool wait(const std::vector<std::unique_ptr<Job>>& jobs) {
    const bool ended = QTest::qWaitFor(
        [&] { return std::ranges::none_of(jobs, [](const auto& j) { return j->running(); }); }, 120000);
    for (const auto& j : jobs) j->err += QString::fromUtf8(j->process.readAllStandardError());
    return ended;
  }
  std::unique_ptr<Job> job(const QString& steps, const QString& final_shot, const QString& size = "1120x800",
                           const QString& scene = {}) const {
    return std::make_unique<Job>(world, token, steps, final_shot, size, scene);
  }

  // Requests the programs made to the world at this path.
  int asked(const QByteArray& method, const QString& path) {
    const auto& all = world.server().requests();
    return int(std::count_if(all.begin(), all.end(),
                             [&](const auto& r) { return r.method == method && r.path == path; }));
  }
};

QImage shot(const QString& name) { return QImage(QDir(shots()).filePath(name)); }

}  // namespace

class RoadTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { QDir().mkpath(shots()); }

  void main_road() {
    Road road;
    // The dashboard lists Ann's games with the recorded game first; a click opens it,
    // a click on the fourth column drops her disc, and Bob's answer comes back live.
    const QString steps = QString("shot road_dashboard; click 400,%1; wait 1000; shot road_game; "
                                  "click %2,400; shot road_moved; wait 4000")
                              .arg(FIRST_ROW)
                              .arg(COLUMN_3);
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(road.job(steps, "road_answer.png"));
    QVERIFY(Road::wait(jobs));
    const Job& run = *jobs.front();
    QVERIFY2(run.process.exitCode() == 0, qPrintable(run.err));
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('\n')));

    // The move went to the world once and the world's answer followed it.
    QCOMPARE(road.asked("POST", "/move"), 1);
    const auto& moves = road.world.server().requests();
    const auto move = std::find_if(moves.begin(), moves.end(), [](const auto& r) { return r.path == "/move"; });
    const Json sent = Json::parse(move->body.toStdString());
    QCOMPARE(sent["game_id"], Json("w-four-in-a-row"));
    QCOMPARE(sent["data"]["column"], Json(3));
    const auto state = await(road.ann().game_state("w-four-in-a-row"));
    QVERIFY(state);
    QCOMPARE(state->sequence, 3u);
    // Both moves reached the program over the live channel, and it read the game again.
    QVERIFY2(run.err.contains(R"(\"game_id\":\"w-four-in-a-row\",\"sequence\":2)"), qPrintable(run.err));
    QVERIFY2(run.err.contains(R"(\"game_id\":\"w-four-in-a-row\",\"sequence\":3)"), qPrintable(run.err));
    QVERIFY(road.asked("POST", "/games/state") >= 3);

    // The dashboard, opened again, has the game with Bob's answer first, Ann to move.
    const int lists = road.asked("GET", "/games/active");
    std::vector<std::unique_ptr<Job>> again;
    again.push_back(road.job("wait 500", "road_dashboard_after.png"));
    QVERIFY(Road::wait(again));
    QVERIFY2(again.front()->process.exitCode() == 0, qPrintable(again.front()->err));
    QVERIFY(road.asked("GET", "/games/active") > lists);
    for (const char* name :
         {"road_dashboard.png", "road_game.png", "road_moved.png", "road_answer.png", "road_dashboard_after.png"})
      QVERIFY2(!shot(name).isNull(), name);
    QVERIFY(shot("road_dashboard.png") != shot("road_dashboard_after.png"));
    // Each step shows something new: Ann's disc, then Bob's on top of it.
    QVERIFY(shot("road_game.png") != shot("road_moved.png"));
    QVERIFY(shot("road_moved.png") != shot("road_answer.png"));
    const QColor below = shot("road_answer.png").pixelColor(COLUMN_3, 661);
    const QColor above = shot("road_answer.png").pixelColor(COLUMN_3, 555);
    QVERIFY2(qAbs(below.lightness() - above.lightness()) > 100, "the two discs look alike");
  }

  // A move the recorded game did not make is not offered: a click on another column
  // sends nothing, the game stays where it was and the program goes on.
  void refused_move() {
    Road road;
    const QString steps = QString("click 400,%1; wait 1000; click 180,400; shot road_refused").arg(FIRST_ROW);
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(road.job(steps, "road_refused_final.png"));
    QVERIFY(Road::wait(jobs));
    const Job& run = *jobs.front();
    QVERIFY2(run.process.exitCode() == 0, qPrintable(run.err));
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('\n')));
    QCOMPARE(road.asked("POST", "/move"), 0);
    const auto state = await(road.ann().game_state("w-four-in-a-row"));
    QVERIFY(state);
    QCOMPARE(state->sequence, 1u);
    QVERIFY(state->your_turn);
    QVERIFY(!shot("road_refused.png").isNull());
  }

  // The world goes away while the dashboard is open: a refresh fails and says so, the
  // list stays; once the world is back the next refresh and the live channel work.
  void world_stopped_in_the_middle() {
    Road road;
    const QString refresh = "click 1049,48";
    const QString steps = QString("shot road_before_stop; wait 1000; %1; wait 1000; shot road_world_gone; "
                                  "wait 3000; %1; wait 1500; shot road_world_back")
                              .arg(refresh);
    for (const char* name : {"road_before_stop.png", "road_world_gone.png"}) QFile::remove(QDir(shots()).filePath(name));
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(road.job(steps, "road_world_back_final.png"));
    // The world stops once the first picture is taken and comes back after the second.
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(QDir(shots()).filePath("road_before_stop.png")); }, 60000));
    road.world.stop();
    const int before = road.asked("GET", "/games/active");
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(QDir(shots()).filePath("road_world_gone.png")); }, 60000));
    QCOMPARE(road.asked("GET", "/games/active"), before);  // nothing got through
    QVERIFY(road.world.resume());
    QVERIFY(Road::wait(jobs));
    const Job& run = *jobs.front();
    QVERIFY2(run.process.exitCode() == 0, qPrintable(run.err));
    QVERIFY2(road.asked("GET", "/games/active") > before, qPrintable(run.err));
    QVERIFY2(run.err.contains("live connected") && run.err.count("live connected") >= 2, qPrintable(run.err));
    // The gone world's list stays on screen and an error says the refresh failed.
    const QImage gone = shot("road_world_gone.png");
    QVERIFY(!gone.isNull());
    QVERIFY(gone != shot("road_before_stop.png"));
    QVERIFY(!shot("road_world_back.png").isNull());
  }

  // Ann signs out from the account menu; the sign-in window comes back with nobody
  // else's names, Bob signs in with his password and his own dashboard follows. No
  // session was lost, so nothing says one was.
  void signing_out_and_in_as_another_player() {
    Road road;
    // The account menu's "Sign out", then the sign-in window's two fields and its button.
    const QString steps = "wait 500; shot road_out_dashboard; click 1055,27; wait 500; click 940,164; wait 1000; "
                          "shot road_out_sign_in; click 840,291; type bob@world.test; click 840,364; "
                          "type bob-plays-here; click 840,459; wait 2500";
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(road.job(steps, "road_in_bob.png"));
    QVERIFY(Road::wait(jobs));
    const Job& run = *jobs.front();
    QVERIFY2(run.process.exitCode() == 0, qPrintable(run.err));
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('\n')));

    const auto& all = road.world.server().requests();
    const auto at = [&](auto from, const QByteArray& method, const QString& path) {
      return std::find_if(from, all.end(), [&](const auto& r) { return r.method == method && r.path == path; });
    };
    // The test's own sign-in for Ann comes first; the program's sign-out after it.
    const auto out = at(all.begin(), "POST", "/sign-out");
    const auto in = at(out, "POST", "/sign-in/password");
    QVERIFY(out != all.end() && in != all.end() && out < in);
    QCOMPARE(out->header("authorization"), QByteArray("Bearer ") + QByteArray::fromStdString(road.token));
    // Signed out, nothing that needs a sign-in was asked, so nothing came back refused.
    for (auto r = out + 1; r != in; ++r) QVERIFY2(!r->path.startsWith("/players"), qPrintable(r->path));
    QVERIFY2(!run.err.contains("signed_out"), qPrintable(run.err));
    // Bob's own record and lists were read with his new sign-in, not Ann's.
    int bob_reads = 0;
    for (auto r = in + 1; r != all.end(); ++r)
      if (r->path == "/players/me" || r->path == "/games/active") {
        QVERIFY(r->header("authorization") != out->header("authorization"));
        ++bob_reads;
      }
    QVERIFY(bob_reads >= 2);
    // The pictures: Ann's dashboard, the bare sign-in window, Bob's dashboard.
    const QImage ann = shot("road_out_dashboard.png"), window = shot("road_out_sign_in.png"), bob = shot("road_in_bob.png");
    QVERIFY(!ann.isNull() && !window.isNull() && !bob.isNull());
    QVERIFY(ann != bob && window != bob);
  }

  // Ann writes to Bob in their chat: he is seen typing there, then his answer comes.
  // Ann writes in the group and goes back to the dashboard: Bob's answer there raises
  // the chat note and the badge.
  void bob_types_and_answers() {
    Road road;
    // Each step of the program waits a second and a half first: Bob types for a while.
    road.world.set_chat_answer_delay(9000);
    const QString send = "click 700,772; type %1; click 980,772; ";
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(road.job(send.arg("See you at the board") + "wait 500; shot road_chat_typing; wait 6000",
                            "road_chat_answer.png", "1120x800", "friends chat=p-bob"));
    jobs.push_back(road.job("click 187,361; wait 500; shot road_chat_group; " + send.arg("Tuesday it is") +
                                "click 147,105; wait 10000",
                            "road_chat_left.png", "1120x800", "friends"));
    QVERIFY(Road::wait(jobs));
    for (const auto& job : jobs) {
      QVERIFY2(job->process.exitCode() == 0, qPrintable(job->err));
      QVERIFY2(job->errors().isEmpty(), qPrintable(job->errors().join('\n')));
    }
    QCOMPARE(road.asked("POST", "/chats/c-ann-bob"), 1);
    QCOMPARE(road.asked("POST", "/chats/c-tuesday"), 1);
    // Bob answered in each, his typing told first.
    const Client ann = road.ann();
    for (const char* chat : {"c-ann-bob", "c-tuesday"}) {
      const auto page = await(ann.chat_room(chat));
      QVERIFY2(page && !page->messages.empty() && page->messages.back().player_id == "p-bob", chat);
    }
    // "Bob is writing…" stands over the message field while he types, and is gone
    // once his answer is in.
    const auto written = [](const QImage& image) {
      for (int y = 726; y < 746; ++y)
        for (int x = 463; x < 620; ++x)
          if (image.pixelColor(x, y).lightness() < 200) return true;
      return false;
    };
    const QImage typing = shot("road_chat_typing.png"), answered = shot("road_chat_answer.png");
    QVERIFY(!typing.isNull() && !answered.isNull());
    QVERIFY2(written(typing), "no typing line");
    QVERIFY2(!written(answered), "the typing line stayed");
    const Job& left = *jobs[1];
    QVERIFY2(left.err.contains("msg=notify kind=Chat"), qPrintable(left.err));
    static const QRegularExpression badge(R"(msg=badge .*friend_chats=[1-9])");
    QVERIFY2(badge.match(left.err).hasMatch(), qPrintable(left.err));
  }

  // Bob asks to play the finished game again; Ann accepts on its screen and the new
  // game opens on her turn.
  void playing_again() {
    Road road;
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(road.job("click 427,247; wait 2500", "road_again.png", "1120x800", "game_at w-four-in-a-row-won"));
    QVERIFY(Road::wait(jobs));
    const Job& run = *jobs.front();
    QVERIFY2(run.process.exitCode() == 0, qPrintable(run.err));
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('\n')));
    QCOMPARE(road.asked("POST", "/games/w-four-in-a-row-again/invitation/accept"), 1);
    const auto& asked = road.world.server().requests();
    QVERIFY(std::ranges::any_of(asked, [](const auto& r) {
      return r.path == "/games/state" && r.body.contains("w-four-in-a-row-again");
    }));
    const auto state = await(road.ann().game_state("w-four-in-a-row-again"));
    QVERIFY(state && state->your_turn && !state->invitation);
    QVERIFY(!shot("road_again.png").isNull());
  }

  // Every game of the world opens from the dashboard without an error.
  void every_game_opens() {
    Road road;
    const auto types = await(road.ann().game_types());
    QVERIFY(types);
    const auto rows = road_program::dashboard_rows(*types);

    // A few programs at a time, each in its own home.
    for (std::size_t from = 0; from < rows.size(); from += 5) {
      std::vector<std::unique_ptr<Job>> jobs;
      std::vector<QString> names;
      for (std::size_t i = from; i < std::min(rows.size(), from + 5); ++i) {
        names.push_back(QString::fromStdString(rows[i].first));
        // The dashboard scene holds the first step until the dashboard has its games, so
        // a slow start cannot leave the rows still moving under the click.
        jobs.push_back(road.job(QString("click 400,%1; wait 2500").arg(rows[i].second),
                                "road_game_" + names.back() + ".png", road_program::TALL_DASHBOARD, "dashboard"));
      }
      QVERIFY(Road::wait(jobs));
      for (std::size_t i = 0; i < jobs.size(); ++i) {
        const Job& run = *jobs[i];
        QVERIFY2(run.process.exitCode() == 0, qPrintable(names[i] + "\n" + run.err));
        QVERIFY2(run.errors().isEmpty(), qPrintable(names[i] + "\n" + run.errors().join('\n')));
        // The click opened this game: its state was asked for and shown.
        QVERIFY2(run.err.contains("path=/games/state status=200"), qPrintable(names[i] + "\n" + run.err));
        QVERIFY2(!run.err.contains("level=WARN target=morvane::game"), qPrintable(names[i] + "\n" + run.err));
        QVERIFY2(run.err.contains(QString("path=/games/w-%1/replay").arg(names[i])) ||
                     run.err.contains(QString("path=/games/w-%1/reports").arg(names[i])),
                 qPrintable(names[i] + "\n" + run.err));
        // ... and no other: a row that moved under the click opens its neighbour's game.
        static const QRegularExpression opened(R"(path=/games/(w-[a-z-]+)/)");
        for (auto m = opened.globalMatch(run.err); m.hasNext();) {
          const QString id = m.next().captured(1);
          QVERIFY2(id == "w-" + names[i], qPrintable(names[i] + " opened " + id));
        }
        QVERIFY2(!shot("road_game_" + names[i] + ".png").isNull(), qPrintable(names[i]));
      }
    }
  }
};

QTEST_GUILESS_MAIN(RoadTest)
#include "tst_road.moc"
