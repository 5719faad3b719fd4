// Every game that follows a recorded line, played end to end: the program, offscreen in
// the automation mode, opens the game against a world of its own and makes the signed-in
// player's first move of the line as a person would, with the pointer or the keyboard.
// The world must take exactly the recorded move, the other seats' answers must reach the
// program over the live channel, and the table must then show the position the line
// goes on to. The pictures go to shots/ as road_<game>_before/_moved/_after.png, with
// road_<game>_next.png: the same position opened afresh, which the table is held to.
// From there a third start plays the rest of the line, the other seats answering
// sooner, to the line's end: the world must take every recorded move of the player's
// in order and stand at the line's last position (road_<game>_rest<k>.png before each
// move, road_<game>_end.png at the end), and the end must look as the last position
// opened afresh (road_<game>_final.png).
//
// Where the keyboard has a way to every move, a world of its own sees the whole line
// played by keys alone (road_<game>_key<k>.png before each move, road_<game>_keys.png
// at the end), which must end as the pointer's does.
//
// A game joins with one row: the steps that play its first move at 1120x800, those
// that play each of its later moves, and the keys that play any of its moves.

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
// The answers' delay while the rest of the line is played.
constexpr int REST_DELAY_MS = 500;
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
  // The steps of each of the player's later moves, "|" between moves, in the line's
  // order; "-" for a move the table makes by itself (a roll).
  const char* rest = "";
  // Keys alone that play each of the player's moves of the whole line: one set for
  // every move, or one per move with "|" between and "-" for a move the table makes by
  // itself; none where the row's moves take the pointer.
  const char* keys = "";
};

// The Moves menu lists the moves offered, the line's one among them: M opens it on its
// first row and Return plays that.
constexpr const char* BY_MENU = "key M; wait 400; key Return";

// Where each game's first move is played at 1120x800, as a person plays it there.
const std::vector<Row>& rows() {
  static const std::vector<Row> all = {
      {"four-in-a-row", 1, 0, "click 423,400", {422, 560}, "click 487,400|click 552,400|click 357,400|click 422,400|click 292,400|click 487,400", BY_MENU},
      {"reversi", 1, 0, "click 395,368", {337, 368}, "click 337,426", BY_MENU},
      {"chess", 1, 0, "click 452,597; click 452,483", {452, 318}, "click 566,654; click 509,540|click 509,654; click 281,426", BY_MENU},
      {"draughts", 1, 0, "click 344,552; click 397,499", {503, 393}, "click 397,499; click 503,393|click 291,605; click 344,552", BY_MENU},
      // The first click shows the stone, the second at the same point places it.
      {"go", 1, 0, "click 353,421; click 353,421", {}, "click 353,561; click 353,561|click 517,251"},
      {"chinese-checkers", 1, 0, "click 439,586; click 424,559", {423, 344}, "click 408,586; click 439,532"},
      {"backgammon", 1, 1, "click 282,617; click 505,650; click 450,536; click 505,650; click 543,171", {114, 699},
       "click 730,313; click 338,300; wait 300; click 338,272; click 58,300; wait 300; click 543,171",
       "key M; wait 400; key Return|-|key M; wait 400; key Return"},
      {"crest-count", 3, 1, "click 581,171; click 589,171", {}, "click 581,171"},
      {"sjuan", 1, 0, "double 415,650", {394, 515}, "double 262,650"},
      {"sudoku", 1, 0, "click 131,164; key 2", {}, "click 190,164; key 3|click 250,164; key 4"},
      {"klondike", 1, 0, "click 679,380", {}, "click 166,200|click 270,200|click 679,380"},
      {"augurin", 1, 0, "click 654,173", {}, "double 228,600"},
      {"candlewold", 1, 0, "click 883,171", {}, "click 336,460"},
      // The big shape, then its ringed corner square; Return draws it there.
      {"furrowmead", 1, 0, "click 560,342; wait 500; click 213,347; key Return", {}, "click 213,431; wait 500; key Return"},
      // Coal from the market, its buy button, then End turn once the buy is back.
      {"kilnbrook", 2, 0, "click 745,448; wait 500; click 871,171; wait 2500; click 900,171"},
      {"king", 1, 0, "double 125,550", {}, "double 248,560"},
      {"lastcard", 1, 0, "drop 387,629>388,417", {}, "drop 424,647>412,434"},
      // Throw, then the one ringed pawn once the throw is back.
      {"rodizid", 2, 0, "click 509,171; wait 2500; click 208,502", {}, "click 509,171|click 338,458"},
      {"runnelby", 1, 0, "click 187,267; wait 500; click 559,280", {}, "click 84,445; wait 500; click 559,321"},
      {"saltmere", 1, 0, "click 891,171", {}, "click 878,171"},
      {"skitgubbe", 1, 0, "double 412,640", {}, "double 368,660"},
      {"sueca", 1, 0, "double 390,633", {}, "double 423,640"},
      // The three tens one by one, blue, black, green: the first
      // on the empty felt, the next two onto the end of its set, each from where the rack
      // then holds it. The bar keeps its three lines (headline, chips, buttons) through
      // the drops, their checks refusing nothing; Play tiles stands in its buttons' line.
      {"tile-rummy", 1, 0, "drop 112,653>83,328; wait 1000; drop 141,656>112,328; wait 1000; drop 112,656>141,328; wait 1000; click 421,251", {}, "drop 211,610>245,251; wait 1000; drop 178,610>212,251; wait 1000; drop 145,610>179,251; wait 1500; click 421,171"},
      // The spot, then the same spot again to lay the tile as it was turned; the lake of
      // the tile laid must be drawn at once.
      {"velthorn", 1, 0, "click 596,436; wait 600; click 596,436", {600, 410}, "click 596,410; wait 600; click 596,410|click 524,508; wait 600; click 524,508|click 895,171"},
      {"zovivove", 1, 0, "click 180,515; wait 400; click 378,428", {}, "click 185,518; wait 400; click 378,428|click 510,528; wait 400; click 378,428|click 561,528; wait 400; click 246,519"},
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

// How long a batch of programs may take: sanitized programs run two to four times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int BATCH_MS = 600000;
#else
constexpr int BATCH_MS = 180000;
#endif

// Keeps this thread's loop, and so the worlds, running until every program has ended.
bool wait(const std::vector<Job*>& jobs) {
  const bool ended =
      QTest::qWaitFor([&] { return std::ranges::none_of(jobs, [](const Job* j) { return j->running(); }); }, BATCH_MS);
  for (Job* j : jobs) j->err += QString::fromUtf8(j->process.readAllStandardError());
  return ended;
}

// The seat cards stand above this line; the table, its bar and the side panel below it.
constexpr int TABLE_TOP = 140;
// A line's end is held to the same position opened afresh below the glow of the seat
// on turn, which pulses, and may differ in this many pixels.
constexpr int END_TOP = 180;
constexpr qint64 END_TOLERANCE = 300;

// The games whose end, as played, rightly differs from a fresh opening: a finished game
// opened afresh does not open the Rules panel the run opened with; Sudoku keeps the
// cell last played picked; Crest Count rolls by itself on opening.
bool end_held(const QString& game) {
  static const QStringList differs{"four-in-a-row", "lastcard", "rodizid", "sudoku", "crest-count"};
  return !differs.contains(game);
}

bool differ(QRgb p, QRgb q) {
  return std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 || std::abs(qBlue(p) - qBlue(q)) > 8;
}

// How many pixels of the tables of two pictures of one size differ by more than a
// blend's rounding.
qint64 apart(const QImage& a, const QImage& b, int top = TABLE_TOP) {
  if (a.size() != b.size()) return std::numeric_limits<qint64>::max();
  const QRect table(0, top, a.width(), a.height() - top);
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
  std::unique_ptr<Job> play, fresh, rest, last;
  // The whole line by keys, in a world of its own.
  std::unique_ptr<morvane_world::World> keyed_world;
  std::string keyed_token;
  QStringList keyed_refused;
  std::unique_ptr<Job> keyed;
  std::size_t first_sent = 0;        // the moves the world had taken before the rest run
  std::uint64_t first_stood = 0;     // and the sequence it then stood at
  std::vector<std::size_t> later;  // the positions the player moves from after `stands`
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

std::vector<Json> moves_sent(morvane_world::World& world) {
  std::vector<Json> sent;
  for (const auto& r : world.server().requests())
    if (r.method == "POST" && r.path == "/move") sent.push_back(Json::parse(r.body.toStdString()));
  return sent;
}

// The game's state as a world now gives it to the player.
std::optional<morvane_api::types::GameState> state_now_in(const morvane_world::World& world, const std::string& token,
                                                          const std::string& id) {
  const auto client = std::move(*Client::create(world.base())).signed_in(token);
  std::optional<morvane_api::client::Result<morvane_api::types::GameState>> state;
  QObject context;
  client.game_state(id).then(&context, [&](auto v) { state.emplace(std::move(v)); });
  if (!QTest::qWaitFor([&] { return state.has_value(); }, 10000) || !*state) return std::nullopt;
  return **state;
}

std::optional<morvane_api::types::GameState> state_now(const Game& g) { return state_now_in(*g.world, g.token, g.id); }

// The keys run's steps: the row's keys for each of the player's moves, after a
// picture, then time for the answers that follow it.
QString key_steps(const Game& g) {
  const QString name = QStringLiteral("road_") + g.row.game;
  const QStringList keys = QString::fromLatin1(g.row.keys).split('|');
  QStringList steps{QString("wait %1").arg(WALK_STEP_MS)};
  int k = 0;
  for (std::size_t at = 0; at + 1 < g.line.size(); ++at) {
    if (!g.line[at].contains("recorded_move") || g.line[at].value("current_player", "") != "p-ann") continue;
    const QString move = (keys.size() == 1 ? keys.front() : keys.value(k)).trimmed();
    ++k;
    if (move != "-") steps << QString("shot %1_key%2").arg(name).arg(k) << move;
    std::size_t answers = 0;
    for (std::size_t j = at + 1; j + 1 < g.line.size() && g.line[j].value("current_player", "") != "p-ann"; ++j)
      if (g.line[j].contains("recorded_move")) ++answers;
    steps << QString("wait %1").arg(int(answers) * (REST_DELAY_MS + WALK_STEP_MS) + 2000);
  }
  steps << "hover 1,799";
  return steps.join("; ");
}

// The player's moves of the whole line, in order.
std::vector<std::size_t> own_moves(const Game& g) {
  std::vector<std::size_t> out;
  for (std::size_t at = 0; at + 1 < g.line.size(); ++at)
    if (g.line[at].contains("recorded_move") && g.line[at].value("current_player", "") == "p-ann") out.push_back(at);
  return out;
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

// The rest run's steps: each later move's steps after a picture, then time for the
// answers that follow it (each walked with the table's pause) before the next.
QString rest_steps(const Game& g) {
  const QString name = QStringLiteral("road_") + g.row.game;
  const QStringList moves = QString::fromLatin1(g.row.rest).split('|', Qt::SkipEmptyParts);
  QStringList steps{QString("wait %1").arg(WALK_STEP_MS)};
  std::size_t k = 0;
  for (std::size_t i = 0; i < g.later.size(); ++i) {
    const std::size_t at = g.later[i];
    // "-" stands for a move the table makes by itself.
    const QString move = k < std::size_t(moves.size()) ? moves[qsizetype(k)].trimmed() : QString();
    if (!move.isEmpty() && move != "-") steps << QString("shot %1_rest%2").arg(name).arg(k + 1) << move;
    ++k;
    std::size_t answers = 0;
    for (std::size_t j = at + 1; j + 1 < g.line.size() && g.line[j].value("current_player", "") != "p-ann"; ++j)
      if (g.line[j].contains("recorded_move")) ++answers;
    steps << QString("wait %1").arg(int(answers) * (REST_DELAY_MS + WALK_STEP_MS) + 2000);
  }
  steps << "hover 1,799";
  return steps.join("; ");
}

}  // namespace

// A run's log kept beside the shots, and what every run must hold: it ended well and
// logged no error. A colour or font Qt refuses draws black or in the wrong weight; a
// failed binding draws nothing as meant: no warning either.
void ran_clean(const Job& run, const QString& log_name) {
  QFile log(shot_path(QStringLiteral("road_") + log_name).replace(".png", ".log"));
  if (log.open(QIODevice::WriteOnly)) log.write(run.err.toUtf8());
  QVERIFY2(run.process.exitCode() == 0, qPrintable(run.err));
  QVERIFY2(run.lines_with("level=ERROR").isEmpty(), qPrintable(run.lines_with("level=ERROR").join('\n')));
  const QStringList warned = run.warnings();
  QVERIFY2(warned.isEmpty(), qPrintable(warned.join('\n')));
}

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
      for (std::size_t i = at; i + 1 < g->line.size(); ++i)
        if (g->line[i].contains("recorded_move") && g->line[i].value("current_player", "") == "p-ann")
          g->later.push_back(i);
      g->world = std::make_unique<morvane_world::World>();
      if (const auto loaded = g->world->load(morvane_world::default_data()); !loaded) qFatal("%s", qPrintable(loaded.error()));
      if (!g->world->start()) qFatal("the world did not start");
      g->world->set_answer_delay(ANSWER_DELAY_MS);
      QObject::connect(g->world.get(), &morvane_world::World::said, [raw = g.get()](const QString& line) {
        if (line.startsWith("move refused")) raw->refused << line;
      });
      g->token = sign_in(*g->world);
      if (g->token.empty()) qFatal("Ann not signed in");
      if (*row.keys) {
        g->keyed_world = std::make_unique<morvane_world::World>();
        if (const auto loaded = g->keyed_world->load(morvane_world::default_data()); !loaded)
          qFatal("%s", qPrintable(loaded.error()));
        if (!g->keyed_world->start()) qFatal("the world did not start");
        g->keyed_world->set_answer_delay(REST_DELAY_MS);
        QObject::connect(g->keyed_world.get(), &morvane_world::World::said, [raw = g.get()](const QString& line) {
          if (line.startsWith("move refused")) raw->keyed_refused << line;
        });
        g->keyed_token = sign_in(*g->keyed_world);
        if (g->keyed_token.empty()) qFatal("Ann not signed in");
      }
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
      // The rest of the line, from the position the fresh start saw.
      batch.clear();
      for (std::size_t i = from; i < std::min(games().size(), from + AT_ONCE); ++i) {
        Game& g = *games()[i];
        if (!g.fresh) continue;
        g.first_sent = moves_sent(*g.world).size();
        const auto stood = state_now(g);
        g.first_stood = stood ? stood->sequence : 0;
        if (g.later.empty()) continue;
        g.world->set_answer_delay(REST_DELAY_MS);
        g.rest = std::make_unique<Job>(*g.world, g.token, QString("game_at %1").arg(QString::fromStdString(g.id)),
                                       rest_steps(g), QStringLiteral("road_") + g.row.game + "_end");
        batch.push_back(g.rest.get());
        // The same line by keys, in its own world, beside it.
        if (g.keyed_world) {
          g.keyed = std::make_unique<Job>(*g.keyed_world, g.keyed_token,
                                          QString("game_at %1").arg(QString::fromStdString(g.id)), key_steps(g),
                                          QStringLiteral("road_") + g.row.game + "_keys");
          batch.push_back(g.keyed.get());
        }
      }
      QVERIFY(wait(batch));
      // The line's last position, opened afresh once the rest has been played.
      batch.clear();
      for (std::size_t i = from; i < std::min(games().size(), from + AT_ONCE); ++i) {
        Game& g = *games()[i];
        if (!g.rest) continue;
        std::size_t walked = 0;
        for (std::size_t j = g.later.back() + 1; j + 1 < g.line.size(); ++j) walked += g.line[j].contains("recorded_move");
        g.last = std::make_unique<Job>(*g.world, g.token, QString("game_at %1").arg(QString::fromStdString(g.id)),
                                       QString("wait %1; hover 1,799").arg(int(walked) * WALK_STEP_MS + 1500),
                                       QStringLiteral("road_") + g.row.game + "_final");
        batch.push_back(g.last.get());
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
    ran_clean(run, game + "_after");
    if (QTest::currentTestFailed()) return;
    // Nor anywhere else in the screen's life.
    if (g->fresh) {
      const QStringList warned = g->fresh->warnings();
      QVERIFY2(warned.isEmpty(), qPrintable(warned.join('\n')));
    }
    QVERIFY2(run.err.count("msg=scene_ready") == 1, qPrintable(run.err));

    // The world took the recorded moves, each once, and refused nothing.
    QVERIFY2(g->refused.isEmpty(), qPrintable(g->refused.join('\n')));
    const std::vector<Json> sent = moves_sent(*g->world);
    QCOMPARE(g->first_sent, g->own.size());
    for (std::size_t i = 0; i < g->first_sent; ++i) {
      QCOMPARE(sent[i].value("game_id", ""), g->id);
      QVERIFY2(morvane_api::json::same_json(sent[i]["data"], g->line[g->own[i]]["recorded_move"]),
               qPrintable(QString::fromStdString(sent[i]["data"].dump())));
    }
    QCOMPARE(g->first_stood, g->line[g->stands].value("sequence", std::uint64_t{0}));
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

  void plays_its_whole_line_data() { plays_its_first_move_data(); }

  // The rest of the line by the row's steps: every later move of the player's leaves
  // once, as recorded, and the world goes on to the line's last position.
  void plays_its_whole_line() {
    QFETCH(QString, game);
    Game* g = game_named(game);
    QVERIFY(g);
    QVERIFY2(g->problem.isEmpty(), qPrintable(g->problem));
    if (g->later.empty()) return;
    QVERIFY2(g->rest, "the first move's runs did not end");
    const Job& run = *g->rest;
    ran_clean(run, game + "_end");
    if (QTest::currentTestFailed()) return;
    QVERIFY2(g->refused.isEmpty(), qPrintable(g->refused.join('\n')));

    const std::vector<Json> sent = moves_sent(*g->world);
    std::vector<std::size_t> own = g->own;
    own.insert(own.end(), g->later.begin(), g->later.end());
    for (std::size_t i = 0; i < own.size(); ++i) {
      QVERIFY2(i < sent.size(), qPrintable(QString("the line stopped before the player's move %1 of %2, %3")
                                              .arg(i + 1)
                                              .arg(own.size())
                                              .arg(QString::fromStdString(g->line[own[i]]["recorded_move"].dump()))));
      QVERIFY2(morvane_api::json::same_json(sent[i]["data"], g->line[own[i]]["recorded_move"]),
               qPrintable(QString("move %1: %2").arg(i + 1).arg(QString::fromStdString(sent[i]["data"].dump()))));
    }
    QCOMPARE(sent.size(), own.size());

    const auto state = state_now(*g);
    QVERIFY(state);
    QCOMPARE(state->sequence, g->line.back().value("sequence", std::uint64_t{0}));
    QCOMPARE(state->is_game_over, g->line.back().value("is_game_over", false));

    // The table at the line's end, as played, draws what the same position opened
    // afresh draws, up to a blend's rounding on a few edges.
    QVERIFY2(g->last && g->last->process.exitCode() == 0, g->last ? qPrintable(g->last->err) : "no final run");
    if (!end_held(game)) return;
    const QImage end(shot_path("road_" + game + "_end")), opened(shot_path("road_" + game + "_final"));
    QVERIFY(!end.isNull() && !opened.isNull());
    const qint64 off = apart(end, opened, END_TOP);
    qInfo("%s: the end %lld pixels from the position opened afresh", qPrintable(game), off);
    QVERIFY2(off <= END_TOLERANCE, qPrintable(QString("%1 pixels differ").arg(off)));
  }

  void plays_its_line_by_keys_data() {
    QTest::addColumn<QString>("game");
    const auto here = rows_here();
    if (std::ranges::none_of(here, [](const Row& row) { return *row.keys != 0; }))
      QSKIP("no game of these rows is played by keys");
    for (const Row& row : here)
      if (*row.keys) QTest::newRow(row.game) << row.game;
  }

  // The whole line by keys alone: every move of the player's leaves once, as recorded,
  // and the table ends as the pointer's run ends.
  void plays_its_line_by_keys() {
    QFETCH(QString, game);
    Game* g = game_named(game);
    QVERIFY(g && g->keyed_world);
    QVERIFY2(g->keyed, "the runs before it did not end");
    const Job& run = *g->keyed;
    ran_clean(run, game + "_keys");
    if (QTest::currentTestFailed()) return;
    QVERIFY2(g->keyed_refused.isEmpty(), qPrintable(g->keyed_refused.join('\n')));
    const std::vector<Json> sent = moves_sent(*g->keyed_world);
    const std::vector<std::size_t> own = own_moves(*g);
    for (std::size_t i = 0; i < own.size(); ++i) {
      QVERIFY2(i < sent.size(), qPrintable(QString("the keys stopped before the player's move %1 of %2")
                                              .arg(i + 1)
                                              .arg(own.size())));
      QVERIFY2(morvane_api::json::same_json(sent[i]["data"], g->line[own[i]]["recorded_move"]),
               qPrintable(QString("move %1: %2").arg(i + 1).arg(QString::fromStdString(sent[i]["data"].dump()))));
    }
    QCOMPARE(sent.size(), own.size());
    const auto state = state_now_in(*g->keyed_world, g->keyed_token, g->id);
    QVERIFY(state);
    QCOMPARE(state->sequence, g->line.back().value("sequence", std::uint64_t{0}));
    if (!end_held(game)) return;
    const QImage end(shot_path("road_" + game + "_keys")), opened(shot_path("road_" + game + "_final"));
    QVERIFY(!end.isNull() && !opened.isNull());
    const qint64 off = apart(end, opened, END_TOP);
    qInfo("%s: the end by keys %lld pixels from the position opened afresh", qPrintable(game), off);
    QVERIFY2(off <= END_TOLERANCE, qPrintable(QString("%1 pixels differ").arg(off)));
  }

  void cleanupTestCase() { games().clear(); }
};

QTEST_GUILESS_MAIN(RoadGamesTest)
#include "tst_road_games.moc"
