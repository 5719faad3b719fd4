// Every game that follows a recorded line, played end to end: the program, offscreen in
// the automation mode, opens the game against a world of its own and makes the signed-in
// player's first move of the line as a person would, with the pointer or the keyboard.
// The world must take exactly the recorded move, the other seats' answers must reach the
// program over the live channel, and the table must then show the position the line
// goes on to. The pictures go to shots/ as road_<game>_before/_moved/_after.png, with
// road_<game>_next.png: the same position opened afresh, which the table is held to.
//
// A game joins with one row: the steps that play its first move at 1120x800.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "morvane-api/client/client.h"
#include "morvane-api/json/value.h"
#include "morvane-api/types/game_state.h"
#include "testing/world/world.h"
#include "testing/world/tests/road_program.h"

using morvane_api::client::Client;
using Json = nlohmann::ordered_json;

namespace {

// Longer than the automation mode's pause before a step, so that the picture right
// after the move shows the table waiting for the answer.
constexpr int ANSWER_DELAY_MS = 4000;
// More than the table's pause on each move it walks through when it opens on moves
// the player has not seen.
constexpr int WALK_STEP_MS = 1200;
// Programs at once; each holds a window and a renderer.
constexpr std::size_t AT_ONCE = 6;

QString shots() { return QStringLiteral(MORVANE_SHOTS_DIR); }
QString shot_path(const QString& name) { return QDir(shots()).filePath(name + ".png"); }

struct Row {
  const char* game;
  // The player's own moves that the steps make, the ones the table makes by itself on
  // opening (Crest Count's first roll) included.
  int plays;
  // The moves the table makes by itself once the player's turn is back (a roll).
  int then;
  const char* steps;
  // A point the answers change (a square a piece leaves or lands on), or the player's
  // own move where nobody answers, held to the fresh picture; none (0,0) where nothing
  // changes in one place.
  QPoint answered = {};
};

// Where each game's first move is played at 1120x800, as a person plays it there.
const std::vector<Row>& rows() {
  static const std::vector<Row> all = {
      {"four-in-a-row", 1, 0, "click 423,400", {422, 560}},
      {"reversi", 1, 0, "click 395,368", {337, 368}},
      {"chess", 1, 0, "click 452,597; click 452,483", {452, 318}},
      {"draughts", 1, 0, "click 344,552; click 397,499", {503, 393}},
      // The first click shows the stone, the second at the same point places it.
      {"go", 1, 0, "click 353,421; click 353,421"},
      {"chinese-checkers", 1, 0, "click 439,586; click 424,559", {423, 344}},
      {"backgammon", 1, 1, "click 282,617; click 505,650; click 450,536; click 505,650; click 543,171", {114, 699}},
      {"crest-count", 3, 1, "click 581,171; click 589,171"},
      {"sjuan", 1, 0, "double 415,650", {394, 515}},
      {"sudoku", 1, 0, "click 131,164; key 2"},
      {"klondike", 1, 0, "click 679,380"},
      {"augurin", 1, 0, "click 654,173"},
      {"candlewold", 1, 0, "click 883,171"},
      // The big shape, then its ringed corner square; Return draws it there.
      {"furrowmead", 1, 0, "click 560,342; wait 500; click 213,347; key Return"},
      // Coal from the market, its buy button, then End turn once the buy is back.
      {"kilnbrook", 2, 0, "click 745,448; wait 500; click 871,171; wait 2500; click 900,171"},
      {"king", 1, 0, "double 125,550"},
      {"lastcard", 1, 0, "drop 387,629>388,417"},
      // Throw, then the one ringed pawn once the throw is back.
      {"rodizid", 2, 0, "click 509,171; wait 2500; click 208,502"},
      {"runnelby", 1, 0, "click 187,254; wait 500; click 559,267"},
      {"saltmere", 1, 0, "click 891,171"},
      {"skitgubbe", 1, 0, "double 412,640"},
      {"sueca", 1, 0, "double 390,633"},
      // The three tens one by one, blue, black, green: the first
      // on the empty felt, the next two onto the end of its set, each from where the rack
      // then holds it. The bar keeps its three lines (headline, chips, buttons) through
      // the drops, their checks refusing nothing; Play tiles stands in its buttons' line.
      {"tile-rummy", 1, 0, "drop 112,653>83,328; wait 1000; drop 141,656>112,328; wait 1000; drop 112,656>141,328; wait 1000; click 421,251"},
      // The spot, then the same spot again to lay the tile as it was turned; the lake of
      // the tile laid must be drawn at once.
      {"velthorn", 1, 0, "click 596,436; wait 600; click 596,436", {600, 410}},
      // The bar's shorter text lifts the piles once the stock card is lifted.
      {"zovivove", 1, 0, "click 180,515; wait 400; click 368,372"},
  };
  return all;
}

// CI runs the rows in parts side by side: MORVANE_ROAD_PART="2/3" takes every third
// row from the second on; without it every row runs. MORVANE_ROAD_GAMES="king,sueca"
// runs only the games named, for working on a row.
std::vector<Row> rows_here() {
  const QString part = qEnvironmentVariable("MORVANE_ROAD_PART");
  const QStringList only = qEnvironmentVariable("MORVANE_ROAD_GAMES").split(',', Qt::SkipEmptyParts);
  const auto slash = part.indexOf('/');
  const int k = part.left(slash).toInt(), n = part.mid(slash + 1).toInt();
  std::vector<Row> out;
  for (std::size_t i = 0; i < rows().size(); ++i)
    if ((slash < 0 || n < 1 || k < 1 || int(i % std::size_t(n)) == k - 1) &&
        (only.isEmpty() || only.contains(QString::fromLatin1(rows()[i].game))))
      out.push_back(rows()[i]);
  return out;
}

// The game's recorded line, read as the world reads it from world.json.
std::vector<Json> line_of(const std::string& game_id) {
  const QDir data(morvane_world::default_data());
  const auto read = [](const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("%s cannot be read", qPrintable(path));
    const QByteArray text = file.readAll();
    return Json::parse(text.begin(), text.end());
  };
  std::vector<Json> out;
  const Json world = read(data.filePath("world.json"));
  for (const auto& game : world["games"]) {
    if (game.value("id", "") != game_id) continue;
    for (const auto& entry : game["line"]) {
      const Json positions = entry.is_string() ? read(data.filePath(QString::fromStdString(entry.get<std::string>())))
                                               : entry;
      for (const auto& p : positions.is_array() ? positions : Json::array({positions})) out.push_back(p);
    }
  }
  return out;
}

// One start of the program on a game, in a home of its own where the player's
// sign-in is kept as the program keeps it without a keyring.
struct Job : road_program::Program {
  Job(const morvane_world::World& world, const std::string& token, const QString& scene, const QString& steps,
      const QString& final_shot) {
    keep_sign_in(world, token);
    QFile::remove(shot_path(final_shot));

    auto env = environment(world);
    env.insert("MORVANE_SIZE", "1120x800");
    env.insert("MORVANE_LANGUAGE", "en");
    env.insert("MORVANE_APPEARANCE", "light");
    env.insert("MORVANE_SCENE", scene);
    env.insert("MORVANE_SHOT", shot_path(final_shot));
    env.insert("MORVANE_SHOT_SETTLE", "300");
    env.insert("TZ", "UTC0");
    if (steps.isEmpty()) env.remove("MORVANE_STEPS");
    else env.insert("MORVANE_STEPS", steps);
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "MORVANE_SMOKE", "MORVANE_LOG_FORMAT", "MORVANE_CLICK"})
      env.remove(name);
    start(env);
  }
  QStringList warnings() const {
    static const QRegularExpression warned(
        R"(QColor::|QFont::|(\.qml|\.js)(:-?[0-9]+)*: .*(Cannot read property|Binding loop detected|Unable to assign)|(TypeError|ReferenceError): )");
    QStringList out;
    for (const auto& line : err.split('\n'))
      if (warned.match(line).hasMatch()) out << line;
    return out;
  }
  QStringList lines_with(const QString& what) const {
    QStringList out;
    for (const auto& line : err.split('\n'))
      if (line.contains(what)) out << line;
    return out;
  }
};

// Keeps this thread's loop, and so the worlds, running until every program has ended.
bool wait(const std::vector<Job*>& jobs) {
  const bool ended =
      QTest::qWaitFor([&] { return std::ranges::none_of(jobs, [](const Job* j) { return j->running(); }); }, 180000);
  for (Job* j : jobs) j->err += QString::fromUtf8(j->process.readAllStandardError());
  return ended;
}

// The seat cards stand above this line; the table, its bar and the side panel below it.
constexpr int TABLE_TOP = 140;

bool differ(QRgb p, QRgb q) {
  return std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 || std::abs(qBlue(p) - qBlue(q)) > 8;
}

// How many pixels of the tables of two pictures of one size differ by more than a
// blend's rounding.
qint64 apart(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return std::numeric_limits<qint64>::max();
  const QRect table(0, TABLE_TOP, a.width(), a.height() - TABLE_TOP);
  const QImage x = a.copy(table).convertToFormat(QImage::Format_RGB32);
  const QImage y = b.copy(table).convertToFormat(QImage::Format_RGB32);
  qint64 n = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) n += differ(p[col], q[col]);
  }
  return n;
}

// One game's run: its world, its line, what the line makes of the row's moves.
struct Game {
  Row row;
  std::string id;
  std::vector<Json> line;
  std::size_t after_moves = 0;  // the position the player's moves lead to
  std::size_t next = 0;         // where the answers leave the game: the player's turn again, or the end
  std::size_t stands = 0;       // where it stands once the table's own moves are made too
  std::vector<std::size_t> own;  // the positions the player moved from
  std::unique_ptr<morvane_world::World> world;
  QStringList refused;
  std::string token;
  std::unique_ptr<Job> play, fresh;
  QString problem;  // set up wrongly; the row says why
};

std::string sign_in(const morvane_world::World& world) {
  auto client = Client::create(world.base());
  std::optional<morvane_api::client::Result<morvane_api::client::KeptSignIn>> kept;
  QObject context;
  client->sign_in_with_password("ann@world.test", "ann-plays-here").then(&context, [&](auto v) { kept.emplace(std::move(v)); });
  if (!QTest::qWaitFor([&] { return kept.has_value(); }, 10000) || !*kept) return {};
  return (*kept)->token;
}

std::vector<std::unique_ptr<Game>>& games() {
  static std::vector<std::unique_ptr<Game>> all;
  return all;
}

Game* game_named(const QString& name) {
  for (auto& g : games())
    if (name == g->row.game) return g.get();
  return nullptr;
}

}  // namespace

class RoadGamesTest : public QObject {
  Q_OBJECT
private slots:
  // Every row's game is played first, a few programs at a time, each in a world of its own.
  void initTestCase() {
    QDir().mkpath(shots());
    for (const Row& row : rows_here()) {
      auto g = std::make_unique<Game>();
      g->row = row;
      g->id = std::string("w-") + row.game;
      g->line = line_of(g->id);
      // The player's moves, then the other seats' answers up to the player's next turn.
      std::size_t at = 0;
      const auto mine = [&](int n) {
        for (int i = 0; i < n; ++i, ++at) {
          if (at + 1 >= g->line.size() || g->line[at].value("current_player", "") != "p-ann")
            g->problem = "the line has no move of the player's here";
          g->own.push_back(at);
        }
      };
      mine(row.plays);
      g->after_moves = at;
      while (at + 1 < g->line.size() && g->line[at].contains("recorded_move") &&
             g->line[at].value("current_player", "") != "p-ann")
        ++at;
      g->next = at;
      mine(row.then);
      g->stands = at;
      g->world = std::make_unique<morvane_world::World>();
      if (const auto loaded = g->world->load(morvane_world::default_data()); !loaded) qFatal("%s", qPrintable(loaded.error()));
      if (!g->world->start()) qFatal("the world did not start");
      g->world->set_answer_delay(ANSWER_DELAY_MS);
      QObject::connect(g->world.get(), &morvane_world::World::said, [raw = g.get()](const QString& line) {
        if (line.startsWith("move refused")) raw->refused << line;
      });
      g->token = sign_in(*g->world);
      if (g->token.empty()) qFatal("Ann not signed in");
      games().push_back(std::move(g));
    }
    for (std::size_t from = 0; from < games().size(); from += AT_ONCE) {
      std::vector<Job*> batch;
      for (std::size_t i = from; i < std::min(games().size(), from + AT_ONCE); ++i) {
        Game& g = *games()[i];
        if (!g.problem.isEmpty()) continue;
        const QString name = QStringLiteral("road_") + g.row.game;
        const int answers = int(g.next - g.after_moves);
        // The pointer leaves the table before the last picture, so no hover stays on it.
        const QString steps = QString("shot %1_before; %2; shot %1_moved; wait %3; hover 1,799")
                                  .arg(name, QString::fromLatin1(g.row.steps))
                                  .arg(answers * ANSWER_DELAY_MS + 2500);
        g.play = std::make_unique<Job>(*g.world, g.token, QString("game_at %1").arg(QString::fromStdString(g.id)),
                                       steps, name + "_after");
        batch.push_back(g.play.get());
      }
      QVERIFY(wait(batch));
      // The position the world now stands at, opened afresh.
      batch.clear();
      for (std::size_t i = from; i < std::min(games().size(), from + AT_ONCE); ++i) {
        Game& g = *games()[i];
        if (!g.play) continue;
        // Opened afresh, the table first walks through the moves the other seats made
        // since the player's own, a pause each: the picture waits for the walk's end.
        const int walked = int(g.next - g.after_moves);
        g.fresh = std::make_unique<Job>(*g.world, g.token, QString("game_at %1").arg(QString::fromStdString(g.id)),
                                        QString("wait %1; hover 1,799").arg(walked * WALK_STEP_MS + 1500),
                                        QStringLiteral("road_") + g.row.game + "_next");
        batch.push_back(g.fresh.get());
      }
      QVERIFY(wait(batch));
    }
  }

  void plays_its_first_move_data() {
    QTest::addColumn<QString>("game");
    for (const Row& row : rows_here()) QTest::newRow(row.game) << row.game;
  }

  void plays_its_first_move() {
    QFETCH(QString, game);
    Game* g = game_named(game);
    QVERIFY(g);
    QVERIFY2(g->problem.isEmpty(), qPrintable(g->problem));
    const Job& run = *g->play;
    {
      QFile log(shot_path(QStringLiteral("road_") + game + "_after").replace(".png", ".log"));
      if (log.open(QIODevice::WriteOnly)) log.write(run.err.toUtf8());
    }
    QVERIFY2(run.process.exitCode() == 0, qPrintable(run.err));
    QVERIFY2(run.lines_with("level=ERROR").isEmpty(), qPrintable(run.lines_with("level=ERROR").join('\n')));
    // A colour or font Qt refuses draws black or in the wrong weight; a failed binding
    // draws nothing as meant. Neither may be met anywhere in the screen's life.
    for (const Job* job : {g->play.get(), g->fresh.get()}) {
      if (!job) continue;
      const QStringList warned = job->warnings();
      QVERIFY2(warned.isEmpty(), qPrintable(warned.join('\n')));
    }
    QVERIFY2(run.err.count("msg=scene_ready") == 1, qPrintable(run.err));

    // The world took the recorded moves, each once, and refused nothing.
    QVERIFY2(g->refused.isEmpty(), qPrintable(g->refused.join('\n')));
    std::vector<Json> sent;
    for (const auto& r : g->world->server().requests())
      if (r.method == "POST" && r.path == "/move") sent.push_back(Json::parse(r.body.toStdString()));
    QCOMPARE(sent.size(), g->own.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
      QCOMPARE(sent[i].value("game_id", ""), g->id);
      QVERIFY2(morvane_api::json::same_json(sent[i]["data"], g->line[g->own[i]]["recorded_move"]),
               qPrintable(QString::fromStdString(sent[i]["data"].dump())));
    }
    const auto client = std::move(*Client::create(g->world->base())).signed_in(g->token);
    std::optional<morvane_api::client::Result<morvane_api::types::GameState>> state;
    QObject context;
    client.game_state(g->id).then(&context, [&](auto v) { state.emplace(std::move(v)); });
    QTRY_VERIFY(state.has_value());
    QVERIFY(*state);
    QCOMPARE((*state)->sequence, g->line[g->stands].value("sequence", std::uint64_t{0}));
    const std::uint64_t next = g->line[g->next].value("sequence", std::uint64_t{0});

    // The last answer came over the live channel, and the program read the game after it.
    const QString hint = QString(R"(\"game_id\":\"%1\",\"sequence\":%2)").arg(QString::fromStdString(g->id)).arg(next);
    const qsizetype told = run.err.indexOf(hint);
    QVERIFY2(told >= 0, qPrintable(run.err));
    QVERIFY2(run.err.indexOf("path=/games/state status=200", told) > told, qPrintable(run.err));

    // The table shows the next position: its last picture is nearer to that position
    // opened afresh than to the table as it stood before the answers (before the move,
    // for a game played alone).
    QVERIFY2(g->fresh && g->fresh->process.exitCode() == 0, g->fresh ? qPrintable(g->fresh->err) : "no fresh run");
    const QImage after(shot_path("road_" + game + "_after")), fresh(shot_path("road_" + game + "_next"));
    const QImage before(shot_path("road_" + game + "_before")), moved(shot_path("road_" + game + "_moved"));
    QVERIFY(!after.isNull() && !fresh.isNull() && !before.isNull() && !moved.isNull());
    const QImage& earlier = g->next > g->after_moves ? moved : before;
    QVERIFY2(apart(before, moved) > 0, "the move changed nothing on the table");
    const qint64 to_fresh = apart(after, fresh), to_earlier = apart(after, earlier);
    QVERIFY2(to_fresh < to_earlier, qPrintable(QString("%1 pixels from the next position, %2 from the earlier one")
                                                   .arg(to_fresh)
                                                   .arg(to_earlier)));
    // Where the answer moved a piece, the table draws what the fresh one draws.
    const QPoint at = g->row.answered;
    if (at.isNull()) return;
    const QColor shown = after.pixelColor(at), wanted = fresh.pixelColor(at);
    QVERIFY2(std::abs(shown.red() - wanted.red()) + std::abs(shown.green() - wanted.green()) +
                     std::abs(shown.blue() - wanted.blue()) < 60,
             qPrintable(QString("at %1,%2 the table shows %3, the next position %4")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(shown.name(), wanted.name())));
  }

  void cleanupTestCase() { games().clear(); }
};

QTEST_GUILESS_MAIN(RoadGamesTest)
#include "tst_road_games.moc"
