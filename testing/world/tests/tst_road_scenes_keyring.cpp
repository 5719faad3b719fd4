// The README's automation command against the local world: the program itself,
// offscreen, with Ann's sign-in kept in the desktop's secret service (a private
// session bus, run through testing/keyring_session), opens each scene of the main
// road, waits until it is told shown and writes its picture to shots/ as
// scene_*.png, exiting with status 0: a game with its chat and, after a move, its
// replay too. The signed-out page is taken with nobody signed in.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <map>

#include "morvane-api/client/client.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/requests.h"
#include "testing/world/tests/kept_sign_in.h"
#include "testing/world/world.h"
#include "testing/world/tests/road_program.h"

using morvane_api::client::Client;
using Json = nlohmann::ordered_json;

namespace {

QString shots() { return QStringLiteral(MORVANE_SHOTS_DIR); }

using kept_sign_in::await;

// One start of the program on a scene, in a home of its own; the secret service is
// the one on the test's private bus.
struct Job : road_program::Program {
  QString shot;

  Job(const morvane_world::World& world, const QString& scene, const QString& name) {
    shot = QDir(shots()).filePath("scene_" + name + ".png");
    QFile::remove(shot);
    auto env = environment(world);
    env.insert("MORVANE_SCENE", scene);
    env.insert("MORVANE_SHOT", shot);
    env.insert("MORVANE_SHOT_SETTLE", "300");
    env.insert("MORVANE_SIZE", "1120x800");
    env.insert("MORVANE_LANGUAGE", "en");
    env.insert("MORVANE_APPEARANCE", "light");
    env.insert("TZ", "UTC0");
    for (const char* name : {"MORVANE_SMOKE", "MORVANE_LOG_FORMAT", "MORVANE_STEPS", "MORVANE_CLICK"})
      env.remove(name);
    start(env);
  }
};

// Keeps the world's loop running until every program has ended by itself.
bool wait(const std::vector<std::unique_ptr<Job>>& jobs) {
  const bool ended = QTest::qWaitFor(
      [&] { return std::ranges::none_of(jobs, [](const auto& j) { return j->running(); }); }, 300000);
  for (const auto& j : jobs) j->err += QString::fromUtf8(j->process.readAllStandardError());
  return ended;
}

// The requests the world answered with a refusal, or not at all, as the program logged them.
QStringList refused_requests(const QString& log) {
  QStringList out;
  static const QRegularExpression refusal(QStringLiteral("msg=request .*(status=[45][0-9][0-9]|error=)"));
  for (const auto& line : log.split('\n'))
    if (refusal.match(line).hasMatch() || line.contains("release check failed")) out << line;
  return out;
}

// The program's log goes beside its picture, for a run that failed. A scene is told
// shown with no failure, or with the one it is expected to end with.
void check(const Job& run, const QString& name, const QString& failure = {}) {
  {
    QFile log(QDir(shots()).filePath("scene_" + name + ".log"));
    if (log.open(QIODevice::WriteOnly)) log.write(run.err.toUtf8());
  }
  QVERIFY2(run.process.exitCode() == 0, qPrintable(name + "\n" + run.err));
  QVERIFY2(run.err.count("msg=scene_ready") == 1, qPrintable(name + "\n" + run.err));
  const QString told = failure.isEmpty() ? QString() : " failed=\"" + failure + "\"";
  QVERIFY2(run.err.contains(QRegularExpression("msg=scene_ready" + QRegularExpression::escape(told) + "\n")),
           qPrintable(name + "\n" + run.err));
  const QStringList refused = refused_requests(run.err);
  QVERIFY2(refused.isEmpty(), qPrintable(name + "\n" + refused.join('\n')));
  const QImage picture(run.shot);
  QVERIFY2(!picture.isNull(), qPrintable(name));
  QVERIFY(picture.width() == 1120 && picture.height() >= 800);  // no smaller than the tables need
}

}  // namespace

class RoadScenesTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { QDir().mkpath(shots()); }

  void the_main_road_signed_in() {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) QSKIP("no private session bus: run through testing/keyring_session");
    morvane_world::World world;
    const auto loaded = world.load(morvane_world::default_data());
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error()));
    QVERIFY(world.start());
    // Kept as the program keeps it: in the service, keyed by the server.
    kept_sign_in::Kept kept(world, "ann@world.test", "ann-plays-here", "p-ann");
    QVERIFY(kept.ok);

    const std::vector<std::pair<QString, QString>> scenes = {
        {"dashboard", "dashboard"},
        {"browse", "all_games"},
        {"game_at w-four-in-a-row", "game"},
        {"waiting_turns", "your_turn"},
        {"settings", "settings"},
        {"game_at w-four-in-a-row chat", "game_chat"},
        {"game_at w-four-in-a-row display_a", "game_rules"},
        {"game_at w-four-in-a-row display_b", "game_gear"},
        {"game_at w-four-in-a-row question=resign", "game_question"},
        {"game_at w-chess display_a", "game_rules_chess"},
        {"game_at w-chess question=resign", "game_question_chess"},
        {"open_seats", "open_seats"},
        {"changes four-in-a-row", "info"},
        {"update_offer", "update_offer"},
        {"updating", "newest_version"},
        {"profile", "profile"},
        {"profile p-bob", "profile_bob"},
        {"daily_board sudoku", "daily_board"},
        {"daily_board klondike 2026-12-30", "daily_board_earlier"},
        {"scores klondike", "scores"},
        {"game_at w-reversi", "game_reversi"},
        {"game_at w-chess", "game_chess"},
        {"game_at w-draughts", "game_draughts"},
        {"game_at w-go", "game_go"},
        {"game_at w-crest-count", "game_crest_count"},
        {"game_at w-chinese-checkers", "game_chinese_checkers"},
        {"game_at w-sudoku", "game_sudoku"},
        {"game_at w-klondike", "game_klondike"},
        {"game_at w-sjuan", "game_sjuan"},
        {"game_at w-backgammon", "game_backgammon"},
        {"game_at w-augurin", "game_augurin"},
        {"game_at w-candlewold", "game_candlewold"},
        {"game_at w-furrowmead", "game_furrowmead"},
        {"game_at w-kilnbrook", "game_kilnbrook"},
        {"game_at w-king", "game_king"},
        {"game_at w-lastcard", "game_lastcard"},
        {"game_at w-rodizid", "game_rodizid"},
        {"game_at w-runnelby", "game_runnelby"},
        {"game_at w-saltmere", "game_saltmere"},
        {"game_at w-skitgubbe", "game_skitgubbe"},
        {"game_at w-sueca", "game_sueca"},
        {"game_at w-tile-rummy", "game_tile_rummy"},
        {"game_at w-velthorn", "game_velthorn"},
        {"game_at w-zovivove", "game_zovivove"},
        {"home", "home"},
        {"house_rules chess", "house_rules"},
        {"house_rules chess changed", "house_rules_changed"},
        {"daily_row sudoku", "daily_row"},
        {"new_game chess", "new_game"},
        {"new_game chess anyone", "new_game_anyone"},
        {"new_game chess computer character=1", "new_game_computer"},
        {"new_game chess friend=p-bob friend_name=Bob", "new_game_friend"},
        {"new_game go find=Dee", "new_game_find"},
        {"new_game sueca seat_first", "new_game_seat_first"},
        {"new_game chess seat=Bob", "new_game_seat"},
        {"friends", "friends"},
        {"friends chat=p-bob", "friends_chat"},
        {"friends chat=grp-tuesday", "friends_group"},
        {"outdated", "outdated"},
        {"open_seats type=chess", "open_seats_chess"},
        {"open_seats name=Dee", "open_seats_dee"},
        {"replay_at w-four-in-a-row-won", "replay_won"},
        // Bob asks to play it again.
        {"game_at w-four-in-a-row-won", "game_won"},
        // Nothing played yet: the replay says so, and that is what the scene shows.
        {"replay_at w-four-in-a-row", "replay_empty"},
    };
    // Crest Count rolls by itself on opening: the world takes that roll as the line's.
    QStringList refused;
    QObject::connect(&world, &morvane_world::World::said, [&refused](const QString& line) {
      if (line.startsWith("move refused")) refused << line;
    });
    // A few programs at a time.
    std::vector<std::unique_ptr<Job>> jobs;
    for (std::size_t from = 0; from < scenes.size(); from += 4) {
      std::vector<std::unique_ptr<Job>> batch;
      for (std::size_t i = from; i < std::min(scenes.size(), from + 4); ++i)
        batch.push_back(std::make_unique<Job>(world, scenes[i].first, scenes[i].second));
      QVERIFY(wait(batch));
      for (auto& job : batch) jobs.push_back(std::move(job));
    }
    // The world offers only its line's next move, so no question of resigning can be
    // asked: those scenes end saying so instead of showing the plain game. A replay with
    // no step ends saying that.
    const std::map<QString, QString> failing = {{"game_question", "the game does not offer resign now"},
                                                {"game_question_chess", "the game does not offer resign now"},
                                                {"replay_empty", "No Move has been made yet"}};
    for (std::size_t i = 0; i < jobs.size(); ++i)
      check(*jobs[i], scenes[i].second, failing.contains(scenes[i].second) ? failing.at(scenes[i].second) : QString());
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    // Each was taken signed in: the lists were asked for with Ann's token.
    const auto& asked = world.server().requests();
    QVERIFY(std::ranges::count_if(asked, [](const auto& r) { return r.path == "/games/active"; }) >= 5);
    QVERIFY(QImage(jobs[0]->shot) != QImage(jobs[1]->shot));
    QVERIFY(QImage(jobs[0]->shot) != QImage(jobs[2]->shot));
    const auto job_of = [&](const QString& name) -> const Job& {
      const auto at = std::ranges::find(scenes, name, &std::pair<QString, QString>::second);
      return *jobs[std::size_t(at - scenes.begin())];
    };
    // Bob's and Dee's pictures were fetched and Bob's shows beside his name among the
    // friends: his colour, not the grey of an initial.
    for (const char* path : {"/pictures/bob.png", "/pictures/dee.png"})
      QVERIFY2(std::ranges::any_of(asked, [&](const auto& r) { return r.path == path; }), path);
    {
      const QImage friends(job_of("friends").shot);
      bool purple = false;
      for (int y = 425; y < 457 && !purple; ++y)
        for (int x = 98; x < 130 && !purple; ++x) {
          const QColor c = friends.pixelColor(x, y);
          purple = qAbs(c.red() - 0x8a) < 12 && qAbs(c.green() - 0x4f) < 12 && qAbs(c.blue() - 0xc4) < 12;
        }
      QVERIFY2(purple, "no picture beside Bob's name");
    }

    // Ann's recorded move and Bob's answer give the game a replay of two steps.
    world.set_answer_delay(0);
    const auto ann = std::move(*Client::create(world.base())).signed_in(kept.token);
    const morvane_api::json::Json column = Json{{"type", "drop"}, {"column", 3}};
    QVERIFY(await(ann.post<morvane_api::json::Json>(
        "/move", morvane_api::types::MoveRequest<>{"w-four-in-a-row", "drop", std::cref(column)})));
    QTRY_COMPARE(await(ann.game_state("w-four-in-a-row"))->sequence, 3u);
    std::vector<std::unique_ptr<Job>> replay;
    replay.push_back(std::make_unique<Job>(world, "replay_at w-four-in-a-row 1", "replay"));
    QVERIFY(wait(replay));
    check(*replay.front(), "replay");
  }

  // The operator's pages, each section filled.
  void the_operator_pages() {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) QSKIP("no private session bus: run through testing/keyring_session");
    morvane_world::World world;
    QVERIFY(world.load(morvane_world::default_data()));
    QVERIFY(world.start());
    kept_sign_in::Kept kept(world, "cy@world.test", "cy-keeps-order", "p-cy");
    QVERIFY(kept.ok);
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(std::make_unique<Job>(world, "admin", "admin"));
    jobs.push_back(std::make_unique<Job>(world, "admin w-chess", "admin_game"));
    QVERIFY(wait(jobs));
    check(*jobs.front(), "admin");
    check(*jobs.back(), "admin_game");
    // No page of the operator's went unanswered or was refused.
    QVERIFY(std::ranges::count_if(world.server().requests(), [](const auto& r) { return r.path.startsWith("/admin/"); }) >= 19);
    QVERIFY2(!jobs.front()->err.contains("status=404"), qPrintable(jobs.front()->err));
    QVERIFY(!jobs.front()->err.contains("status=403"));
  }

  // Every stage of the sign-in window, with nobody signed in.
  void the_sign_in_stages() {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) QSKIP("no private session bus: run through testing/keyring_session");
    morvane_world::World world;
    QVERIFY(world.load(morvane_world::default_data()));
    QVERIFY(world.start());
    const QStringList stages = {"create", "create-short", "has-account", "failed", "cancelled", "check",
                                "check-again", "check-empty", "closed", "closed-share", "forgot", "forgot-empty",
                                "forgot-sent", "forgot-again", "waiting:apple", "waiting:google"};
    std::vector<std::unique_ptr<Job>> jobs;
    for (qsizetype from = 0; from < stages.size(); from += 8) {
      std::vector<std::unique_ptr<Job>> batch;
      for (qsizetype i = from; i < std::min(stages.size(), from + 8); ++i)
        batch.push_back(std::make_unique<Job>(world, "sign_in " + stages[i], "sign_in_" + QString(stages[i]).replace(':', '_')));
      QVERIFY(wait(batch));
      for (auto& job : batch) jobs.push_back(std::move(job));
    }
    for (qsizetype i = 0; i < stages.size(); ++i) check(*jobs[std::size_t(i)], "sign_in_" + QString(stages[i]).replace(':', '_'));
  }

  // Signed out, the device offers nobody: the sign-in window stands in the players
  // page's place, and nothing that needs a sign-in is asked for it.
  void the_players_page() {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) QSKIP("no private session bus: run through testing/keyring_session");
    morvane_world::World world;
    QVERIFY(world.load(morvane_world::default_data()));
    QVERIFY(world.start());
    std::vector<std::unique_ptr<Job>> jobs;
    jobs.push_back(std::make_unique<Job>(world, "unopened", "players"));
    QVERIFY(wait(jobs));
    check(*jobs.front(), "players");
    for (const auto& r : world.server().requests()) QVERIFY2(!r.path.startsWith("/players"), qPrintable(r.path));
    QVERIFY2(!jobs.front()->err.contains("signed_out"), qPrintable(jobs.front()->err));
  }
};

QTEST_GUILESS_MAIN(RoadScenesTest)
#include "tst_road_scenes_keyring.moc"
