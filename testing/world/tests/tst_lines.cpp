// Every recorded line of the local world, read back through its game's own code: each
// position shows on the game's table, each recorded move is one of the position's legal
// moves and one the table offers the player, each step follows the one before it, and
// the line ends on the player's turn or on a finished game with its result. Each
// line's game then opens in the world as the client sees it.

#include <QDir>
#include <QFile>
#include <QtTest>
#include <map>
#include <set>

#include "morvane-api/client/client.h"
#include "morvane-api/json/record.h"
#include "morvane-api/json/value.h"
#include "morvane-api/types/game_state.h"
#include "morvane-kit/protocol/position.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/games/registry.h"
#include "protocols/augurin/src/lib/records.h"
#include "protocols/backgammon/src/lib/rules.h"
#include "protocols/candlewold/src/lib/records.h"
#include "protocols/chess/src/lib/records.h"
#include "protocols/chinesecheckers/src/lib/records.h"
#include "protocols/crestcount/src/lib/records.h"
#include "protocols/draughts/src/lib/records.h"
#include "protocols/fourinarow/src/lib/records.h"
#include "protocols/furrowmead/src/lib/records.h"
#include "protocols/go/src/lib/records.h"
#include "protocols/kilnbrook/src/lib/records.h"
#include "protocols/king/src/lib/records.h"
#include "protocols/klondike/src/lib/records.h"
#include "protocols/lastcard/src/lib/rules.h"
#include "protocols/reversi/src/lib/records.h"
#include "protocols/rodizid/src/lib/records.h"
#include "protocols/runnelby/src/lib/records.h"
#include "protocols/saltmere/src/lib/records.h"
#include "protocols/sjuan/src/lib/records.h"
#include "protocols/skitgubbe/src/lib/records.h"
#include "protocols/sudoku/src/lib/records.h"
#include "protocols/sueca/src/lib/records.h"
#include "protocols/tilerummy/src/lib/records.h"
#include "protocols/velthorn/src/lib/records.h"
#include "protocols/zovivove/src/lib/records.h"
#include "testing/world/tests/world_call.h"
#include "testing/world/world.h"

using morvane_world::Json;
namespace protocol = morvane_kit::protocol;

namespace {

constexpr const char* ME = "p-ann";

Json read_file(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return Json::parse(file.readAll().toStdString());
}

Json world_games() { return read_file(QDir(morvane_world::default_data()).filePath("world.json"))["games"]; }

// The games of world.json, each with the positions its line names.
std::map<std::string, Json> lines() {
  const QDir dir(morvane_world::default_data());
  std::map<std::string, Json> out;
  for (const auto& g : world_games()) {
    Json positions = Json::array();
    for (const auto& entry : g["line"]) {
      const Json read = read_file(dir.filePath(QString::fromStdString(entry.get<std::string>())));
      for (const auto& p : read.is_array() ? read : Json::array({read})) positions.push_back(p);
    }
    out[g["id"].get<std::string>()] = positions;
  }
  return out;
}

protocol::Position position_of(const std::string& id, Json wire) {
  wire["game_id"] = id;
  wire.erase("recorded_move");
  wire["your_turn"] = !wire.value("is_game_over", false) && wire.value("current_player", "") == ME;
  auto game = morvane_api::json::read<morvane_api::types::GameState>(wire.dump());
  if (!game) qFatal("%s at %llu: %s", id.c_str(), wire.value("sequence", 0ULL), game.error().text().c_str());
  return protocol::position(*game, ME);
}

using world_call::await;

using Moves = std::vector<Json>;

// Each game's own reader of legal moves: how many of the listed moves it reads as moves.
const std::map<std::string, std::size_t (*)(const Moves&)>& move_readers() {
  static const std::map<std::string, std::size_t (*)(const Moves&)> readers{
      {"augurin", [](const Moves& m) { return augurin::legal_moves(m).size(); }},
      {"backgammon", [](const Moves& m) { return backgammon::legal_moves(m).size(); }},
      {"candlewold", [](const Moves& m) { return candlewold::legal_moves(m).size(); }},
      {"chess", [](const Moves& m) { return chess::legal_moves(m).size(); }},
      {"chinese-checkers", [](const Moves& m) { return chinesecheckers::legal_moves(m).size(); }},
      {"crest-count", [](const Moves& m) { return crestcount::legal_moves(m).size(); }},
      {"draughts", [](const Moves& m) { return draughts::legal_moves(m).size(); }},
      {"four-in-a-row", [](const Moves& m) { return fourinarow::legal_moves(m).size(); }},
      {"furrowmead", [](const Moves& m) { return furrowmead::legal_moves(m).size(); }},
      {"go", [](const Moves& m) { return gogame::legal_moves(m).size(); }},
      {"kilnbrook", [](const Moves& m) { return kilnbrook::legal_moves(m).size(); }},
      {"king", [](const Moves& m) { return king::legal_moves(m).size(); }},
      {"klondike", [](const Moves& m) { return klondike::legal_moves(m).size(); }},
      {"lastcard", [](const Moves& m) { return lastcard::legal_moves(m).size(); }},
      {"reversi", [](const Moves& m) { return reversi::legal_moves(m).size(); }},
      {"rodizid", [](const Moves& m) { return rodizid::legal_moves(m).size(); }},
      {"runnelby", [](const Moves& m) { return runnelby::legal_moves(m).size(); }},
      {"saltmere", [](const Moves& m) { return saltmere::legal_moves(m).size(); }},
      {"sjuan", [](const Moves& m) { return sjuan::legal_moves(m).size(); }},
      {"skitgubbe", [](const Moves& m) { return skitgubbe::legal_moves(m).size(); }},
      {"sudoku", [](const Moves& m) { return sudoku::legal_moves(m).size(); }},
      {"sueca", [](const Moves& m) { return sueca::legal_moves(m).size(); }},
      {"tile-rummy", [](const Moves& m) { return tilerummy::legal_moves(m).size(); }},
      {"velthorn", [](const Moves& m) { return velthorn::legal_moves(m).size(); }},
      {"zovivove", [](const Moves& m) { return zovivove::legal_moves(m).size(); }},
  };
  return readers;
}

bool listed(const Json& moves, const Json& move) {
  return std::ranges::any_of(moves, [&](const Json& m) { return morvane_api::json::same_json(m, move); });
}

}  // namespace

class LinesTest : public QObject {
  Q_OBJECT

 private slots:
  void each_step_is_legal_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<bool>("ends");  // the line plays the game to its end
    const std::set<std::string> ending{"w-four-in-a-row", "w-four-in-a-row-won", "w-go", "w-sueca", "w-rodizid",
                                       "w-lastcard"};
    // A game that waits for an invitation's answers plays another game's line again.
    std::set<std::string> invited;
    for (const auto& g : world_games())
      if (g.contains("invitation")) invited.insert(g.value("id", ""));
    for (const auto& [id, positions] : lines()) {
      if (positions.size() < 2) continue;  // a single position is a game to look at, not a line
      if (invited.contains(id)) continue;
      QTest::newRow(id.c_str()) << QString::fromStdString(id) << ending.contains(id);
    }
  }
  void each_step_is_legal() {
    QFETCH(QString, game);
    QFETCH(bool, ends);
    const std::string id = game.toStdString();
    const Json line = lines()[id];
    QVERIFY2(line.size() >= 4, "a line has at least four positions");
    const std::string type = line[0].value("game_type", "");
    const protocol::Protocol* entry = morvane::games::find(type);
    QVERIFY2(entry, type.c_str());
    kit_fixture::Desk desk;
    auto table = entry->open(desk.context);
    QVERIFY(table);
    int mine = 0;
    std::set<std::string> answered;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Json& at = line[i];
      const QByteArray where = QByteArray::fromStdString(id + " at " + std::to_string(at.value("sequence", 0ULL)));
      const auto shown = table->show(position_of(id, at));
      QVERIFY2(shown, (where + ": " + (shown ? QString() : shown.error()).toUtf8()).constData());
      // Where the state names the seat on turn, it is the seat of the player to move.
      if (!at.value("is_game_over", false) && at["state"].contains("turn_seat")) {
        const auto seat = at["state"]["turn_seat"].get<std::size_t>();
        QVERIFY2(seat < at["players"].size() && at["players"][seat].value("id", "") == at.value("current_player", ""),
                 where.constData());
      }
      if (i + 1 == line.size()) break;
      // Every position but the last has the move that leads to the next.
      QVERIFY2(at.contains("recorded_move"), where.constData());
      const Json& move = at["recorded_move"];
      QVERIFY2(listed(at["legal_moves"], move), where.constData());
      QCOMPARE(line[i + 1].value("sequence", 0ULL), at.value("sequence", 0ULL) + 1);
      const std::string mover = at.value("current_player", "");
      QVERIFY2(std::ranges::any_of(at["players"], [&](const Json& p) { return p.value("id", "") == mover; }),
               where.constData());
      // The game's own code reads every listed move, the recorded one among them.
      const auto read = move_readers().at(type);
      const Moves legal = at["legal_moves"].get<Moves>();
      QVERIFY2(read(legal) == legal.size(), where.constData());
      QVERIFY2(read(Moves{move}) == 1, where.constData());
      if (mover == ME) {
        ++mine;
        // A table that lists moves of this kind in words lists the recorded one too
        // (some moves, such as a pass, are the action bar's instead).
        const auto choices = table->described_moves();
        const auto kind = [&](const protocol::Choice& c) {
          return c.value.value("type", "") == move.value("type", "");
        };
        QVERIFY2(
            std::ranges::none_of(choices, kind) ||
                std::ranges::any_of(
                    choices, [&](const protocol::Choice& c) { return morvane_api::json::same_json(c.value, move); }),
            (where + ": the table does not offer " + QByteArray::fromStdString(move.dump())).constData());
      } else {
        answered.insert(mover);
      }
      // The step as the replay shows it.
      protocol::Past past;
      past.names = position_of(id, line[i + 1]).names;
      past.state = line[i + 1]["state"];
      past.moved = move;
      past.forward = true;
      const auto replayed = table->replay(past);
      QVERIFY2(replayed, (where + ": replay: " + (replayed ? QString() : replayed.error()).toUtf8()).constData());
      QVERIFY(table->replay(std::nullopt));
    }
    QVERIFY2(mine >= 2, "the player moves at least twice");
    const Json& last = line.back();
    QCOMPARE(last.value("is_game_over", false), ends);
    if (ends) {
      QVERIFY(last.value("legal_moves", Json::array()).empty());
      // The result banner names the winners, or calls the game a draw when every
      // outcome is one; anything else reads as a bare "Game over".
      const Json outcomes = last.value("outcomes", Json::object());
      const bool drawn = !outcomes.empty() && std::ranges::all_of(outcomes, [](const Json& o) { return o == "drawn"; });
      QVERIFY2(!last.value("winners", Json::array()).empty() || drawn, "a finished game names its winners or is a draw");
    } else {
      QCOMPARE(last.value("current_player", ""), std::string(ME));
    }
    // Every other seat answers at least once, unless the game is played alone.
    if (last["players"].size() > 1) QCOMPARE(answered.size() + 1, last["players"].size());
  }

  // Each game of the world opens as the client sees it: the position it stands at,
  // read through its game's table, on Ann's turn with the line's move offered.
  void each_game_opens_in_the_world() {
    morvane_world::World world;
    QVERIFY(world.load(morvane_world::default_data()));
    QVERIFY(world.start());
    auto anonymous = morvane_api::client::Client::create(world.base());
    QVERIFY(anonymous);
    const auto kept = await(anonymous->sign_in_with_password("ann@world.test", "ann-plays-here"));
    QVERIFY(kept);
    const auto ann = std::move(*anonymous).signed_in(kept->token);
    kit_fixture::Desk desk;
    // The games that stand further on than their line's start, and those that wait for
    // an answer to an invitation before they are played.
    std::set<std::string> further, invited;
    for (const auto& g : world_games()) {
      if (g.contains("at")) further.insert(g.value("id", ""));
      if (g.contains("invitation")) invited.insert(g.value("id", ""));
    }
    for (const auto& [id, positions] : lines()) {
      const auto state = await(ann.game_state(id));
      QVERIFY2(state, id.c_str());
      const protocol::Protocol* entry = morvane::games::find(state->game_type);
      QVERIFY2(entry, state->game_type.c_str());
      auto table = entry->open(desk.context);
      const auto shown = table->show(protocol::position(*state, ME));
      QVERIFY2(shown, qPrintable(QString::fromStdString(id) + ": " + (shown ? QString() : shown.error())));
      if (positions.size() < 2) continue;
      if (further.contains(id)) {
        // A finished game stands at its line's end, its result told.
        QCOMPARE(state->sequence, positions.back().value("sequence", 0ULL));
        QCOMPARE(state->is_game_over, positions.back().value("is_game_over", false));
        continue;
      }
      if (invited.contains(id)) {
        QVERIFY2(!state->your_turn && state->legal_moves.empty(), id.c_str());
        continue;
      }
      QVERIFY2(state->your_turn, id.c_str());
      QCOMPARE(state->legal_moves.size(), std::size_t(1));
      QVERIFY(morvane_api::json::same_json(state->legal_moves.front(), positions.front()["recorded_move"]));
    }
  }
};

QTEST_MAIN(LinesTest)
#include "tst_lines.moc"
