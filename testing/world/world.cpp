/*
 * Serves a small world of players and recorded games over HTTP and a live socket. load() reads
 * world.json and the position files it names, load_pages() adds the optional pages, and route()
 * then registers the answers on server_. A game is a line of positions with an index into it: a
 * move is taken when it matches the recorded one, advance() steps the index and tells the seated
 * players, and answer_later() plays the other seats' recorded moves by timer. Answers meant for a
 * player pass through as_player(), which finds the caller by the bearer token that sign_in() put
 * in tokens_. Many handlers read the shared games_, data_, pages_ and admin_ at request time, so a
 * change made by one request shows in the next answer.
 */
#include "testing/world/world.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "morvane-api/json/value.h"
#include "morvane/start/service.h"
#include "testing/world/replies.h"

namespace morvane_world {

namespace {

#ifndef MORVANE_WORLD_DATA
// The build may name the data folder; this fallback just keeps default_data() compiling where it
// doesn't.
#define MORVANE_WORLD_DATA ""
#endif

// Goes out with the 401 of as_player() and with that of the live channel's upgrade check, so both
// tell a signed-out client the same thing.
const char* const SIGNED_OUT = "Sign in again.";

// Drops a leading "p-" and leaves other ids whole: "p-ab12" gives "ab12". The daily puzzle's game
// ids are built with it.
std::string short_name(const std::string& id) { return id.starts_with("p-") ? id.substr(2) : id; }
// The text for a move that is legal in the position but isn't the recorded one; refusal() keeps it
// apart from an illegal move.
const char* const RECORDED =
    "This world follows a recorded game: only the move played in that game is taken here.";


// A tile rummy play means its sets, not its bytes: the same sets in any order, a group's
// tiles in any order, each set on free cells of the table's grid.
bool same_tile_play(const Json& recorded, const Json& played, const Json& state) {
  // A move that isn't an object reads as an empty type and fails the next test, where calling
  // value() on it directly would throw.
  const auto kind = [](const Json& m) { return m.is_object() ? m.value("type", std::string()) : std::string(); };
  if (kind(recorded) != "play" || kind(played) != "play") return false;
  // The two lists run in parallel: at[i] is the cell where sets[i] begins, so their sizes must
  // agree before anything is indexed.
  const Json sets = played.value("sets", Json::array()), at = played.value("at", Json::array());
  const Json want = recorded.value("sets", Json::array());
  if (!sets.is_array() || !at.is_array() || !want.is_array() || sets.size() != at.size() || sets.size() != want.size())
    return false;
  // Looks tiles up by id, from the player's rack and from the table together, since a play may use
  // both. The play itself holds just ids; the number and the joker mark are found here.
  std::map<std::int64_t, Json> tiles;
  for (const auto& t : state.value("rack", Json::array()))
    if (t.is_object()) tiles[t.value("id", std::int64_t{-1})] = t;
  for (const auto& set : state.value("sets", Json::array()))
    for (const auto& t : set.is_array() ? set : Json::array())
      if (t.is_object()) tiles[t.value("id", std::int64_t{-1})] = t;
  // Skips entries that aren't integers. The caller compares the sizes afterwards, so a set with a
  // foreign entry is refused and not silently shortened.
  const auto ids = [](const Json& set) {
    std::vector<std::int64_t> out;
    for (const auto& id : set)
      if (id.is_number_integer()) out.push_back(id.get<std::int64_t>());
    return out;
  };
  // A group: every numbered tile shows the same number, so its order means nothing.
  const auto group = [&](const std::vector<std::int64_t>& set) {
    // Empty until the first numbered tile is met. Jokers and unknown ids are passed over: tiles
    // showing 7, joker, 7 make a group, while 7, 8 fails at the 8.
    std::optional<std::int64_t> number;
    for (const auto id : set) {
      const auto it = tiles.find(id);
      if (it == tiles.end() || it->second.value("joker", false)) continue;
      const auto n = it->second.value("number", std::int64_t{-1});
      if (number && *number != n) return false;
      number = n;
    }
    return true;
  };
  // Marks the recorded sets already matched. With the counts equal, this makes the matching one to
  // one: a set played twice can't stand for two recorded ones.
  std::vector<bool> used(want.size(), false);
  for (const auto& set : sets) {
    if (!set.is_array()) return false;
    const auto mine = ids(set);
    if (mine.size() != set.size()) return false;
    bool found = false;
    for (std::size_t i = 0; i < want.size() && !found; ++i) {
      if (used[i]) continue;
      const auto theirs = ids(want[i]);
      // Sorted copies tell whether the tiles are the same at all; the unsorted lists are kept to
      // tell whether their order is too.
      auto a = mine, b = theirs;
      std::ranges::sort(a);
      std::ranges::sort(b);
      // The same tiles in another order count just for a group. Say ids 11, 12, 13 show 4, 5, 6
      // and were recorded in that order: played as 13, 12, 11 the sorted lists agree, but group()
      // fails at the second number, so the set doesn't match.
      if (a != b || (mine != theirs && !group(mine))) continue;
      used[i] = found = true;
    }
    if (!found) return false;
  }
  // A state without a grid gives zero columns and rows, and then the row test below refuses any
  // set that is laid.
  const Json grid = state.value("table_grid", Json::object());
  const auto columns = grid.value("columns", std::int64_t{0}), rows = grid.value("rows", std::int64_t{0});
  // Each set's cells lie inside the grid, and two sets on a row keep a free cell apart.
  std::vector<std::array<std::int64_t, 3>> spans;  // row, first column, last column
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (!at[i].is_object()) return false;
    // An absent col or row reads as -1, which the range test below refuses.
    const auto col = at[i].value("col", std::int64_t{-1}), row = at[i].value("row", std::int64_t{-1});
    const auto n = static_cast<std::int64_t>(sets[i].size());
    // The set covers col to col + n - 1, so col + n may equal the number of columns. On 13 columns
    // a set of three may begin at column 10 but not at 11.
    if (col < 0 || row < 0 || row >= rows || col + n > columns) return false;
    // Tests the new set against those already placed on its row, with one free cell demanded on
    // either side. Beside a set on columns 2 to 4, a set of three at column 5 is refused (5 <= 4 +
    // 1 and 2 <= 5 + 3), while at column 6 the first test fails and it may stand.
    for (const auto& [r, from, to] : spans)
      if (r == row && col <= to + 1 && from <= col + n) return false;
    spans.push_back({row, col, col + n - 1});
  }
  return true;
}

}  // namespace

QString default_data() { return QStringLiteral(MORVANE_WORLD_DATA); }

World::World(QObject* parent) : QObject(parent) {}

// Cuts the last character of url(), so that a path with its own leading slash can be appended.
// This relies on url() ending in a slash.
std::string World::base() const { return url().toString().chopped(1).toStdString(); }

bool World::start(quint16 port) { return server_.start(port); }

// Replaces the whole world with the one in dir. An unreadable world.json, or one that isn't an
// object, is reported before anything is cleared, so the loaded world stays as it was; errors
// found further down come after the clearing, and by then that world is gone.
std::expected<void, QString> World::load(const QString& dir) {
  auto world = read_json(QDir(dir).filePath(QStringLiteral("world.json")));
  if (!world) return std::unexpected(world.error());
  if (!world->is_object()) return std::unexpected(dir + QStringLiteral("/world.json: not an object"));
  players_.clear();
  games_.clear();
  rest_.clear();
  // Forgetting the tokens signs everyone out: caller() no longer finds those handed out before the
  // load.
  tokens_.clear();
  sign_ups_.clear();
  for (const auto& p : world->value("players", Json::array())) {
    players_.push_back({text(p, "id"), text(p, "name"), text(p, "email"), text(p, "password"),
                        p.value("admin", false), text(p, "picture")});
    // Tokens, seats and the per-player lists all find a player by id, so a player without one
    // stops the load.
    if (players_.back().id.empty()) return std::unexpected(QStringLiteral("world.json: a player without an id"));
  }
  for (const auto& g : world->value("games", Json::array())) {
    Game game;
    game.id = text(g, "id");
    game.created_at = g.value("created_at", std::int64_t{0});
    game.updated_at = g.value("updated_at", std::int64_t{0});
    for (const auto& entry : g.value("line", Json::array())) {
      // A name is a file of one position or of a whole line, beside world.json.
      Json read = entry;
      // An entry that isn't a text is taken as the position itself, or as an array of positions,
      // written straight into world.json.
      if (entry.is_string()) {
        const QString path = QDir(dir).filePath(QString::fromStdString(entry.get<std::string>()));
        auto file = read_json(path);
        if (!file) return std::unexpected(file.error());
        read = std::move(*file);
      }
      // A single position is wrapped in an array so that both forms go through one loop. The
      // conditional yields a value of its own that lives as long as the loop, so moving positions
      // out of it leaves read untouched.
      for (auto& position : read.is_array() ? read : Json::array({read})) {
        // replay() later reads "state" with operator[] on a const position, which needs the key to
        // exist. This check makes sure of it for each position of the line.
        if (!position.is_object() || !position.contains("state"))
          return std::unexpected(QString::fromStdString(game.id) + QStringLiteral(": a position without a state"));
        game.line.push_back(std::move(position));
      }
    }
    // From here on a game has at least one position. The rest of the code indexes line[at] without
    // asking, and the "end" case below subtracts one from the size.
    if (game.id.empty() || game.line.empty())
      return std::unexpected(QStringLiteral("world.json: a game without an id or a position"));
    // An invitation runs from the loading, so it is never out of time while the world is up.
    if (const auto invited = g.find("invitation"); invited != g.end() && invited->is_object()) {
      game.invitation = *invited;
      // Both times are written over whatever the file gives: begun an hour before the loading,
      // open for seven days after it.
      game.invitation["started_at"] = stamp(now() - 3600);
      game.invitation["ends_at"] = stamp(now() + 7 * 24 * 3600);
    }
    // A game may stand further on its line, a finished one at its end: what came before
    // is its replay.
    if (const auto at = g.find("at"); at != g.end()) {
      // In a line of five positions "end" gives 4, and the numbers 0 to 4 are taken. A 5, a -1 or
      // another text stops the load, so the index always lies inside the line.
      if (at->is_string() && at->get<std::string>() == "end") game.at = game.line.size() - 1;
      else if (at->is_number_unsigned() && at->get<std::size_t>() < game.line.size()) game.at = at->get<std::size_t>();
      else return std::unexpected(QString::fromStdString(game.id) + QStringLiteral(": \"at\" is not a position of its line"));
    }
    // A second game with the same id takes the place of the first.
    games_[game.id] = std::move(game);
  }
  data_ = std::move(*world);
  ++loads_;
  answering_.clear();
  read_.clear();
  // Kept under a name because items() refers into the value it is called on; a temporary could be
  // gone before the loop runs. route() and route_pages() do the same for their loops.
  const Json chats = data_.value("chats", Json::object());
  for (const auto& [id, chat] : chats.items()) {
    const Json messages = chat.value("messages", Json::array());
    // Each member starts with the chat read up to its last message, or up to 0 where it is empty.
    // The last entry of the array is taken as the newest, so the data must list messages in order.
    const std::uint64_t last = messages.empty() ? 0 : messages.back().value("sequence", std::uint64_t{0});
    for (const auto& member : chat.value("members", Json::array()))
      if (member.is_string()) read_[id][member.get<std::string>()] = last;
  }
  // Comes after data_ is filled, since it adds lists and game type details there, and before
  // route(), which registers answers for what it finds.
  if (auto pages = load_pages(dir); !pages) return pages;
  route();
  return {};
}

// Finds the player behind the bearer token, or null without a known one. The pointer leads into
// players_, so it is meant for the current request: sign_up_code() adds to that list and load()
// empties it.
const World::Player* World::caller(const Request& request) const {
  const QByteArray auth = request.header("authorization");
  if (!auth.startsWith("Bearer ")) return nullptr;
  // "Bearer " is seven characters long, so mid(7) leaves the bare token.
  const auto it = tokens_.find(auth.mid(7).toStdString());
  if (it == tokens_.end()) return nullptr;
  for (const auto& p : players_)
    if (p.id == it->second) return &p;
  return nullptr;
}

// The frame for answers that need a signed-in player. The token is checked before the body, so a
// signed-out caller gets the 401 even with a malformed body. An empty body, as with a GET, reaches
// the answer as an empty object; any other must parse as an object.
World::Reply World::as_player(const Request& request, const std::function<Reply(const Player&, const Json&)>& answer) {
  const Player* player = caller(request);
  if (!player) return refused("signed_out", SIGNED_OUT, 401);
  Json body = Json::object();
  if (!request.body.isEmpty()) {
    auto read = body_of(request);
    if (!read) return refused("bad_request", "The request's body is not a JSON object.");
    body = std::move(*read);
  }
  return answer(*player, body);
}

// Sends the hint to each live session whose token belongs to one of these players, so someone
// connected twice gets it twice. The token is looked up anew each time: after a sign-out the
// session may still be open, but hints no longer reach it.
void World::tell(const std::vector<std::string>& players, const Json& hint) {
  server_.push_text_where(
      [&](const morvane_testing::SocketSession& session) {
        const QByteArray auth = session.header("authorization");
        const auto it = tokens_.find(auth.mid(7).toStdString());
        // The lookup above may have run on a header that holds no bearer token; its result counts
        // only if the prefix is there too.
        return auth.startsWith("Bearer ") && it != tokens_.end() &&
               std::find(players.begin(), players.end(), it->second) != players.end();
      },
      QString::fromStdString(hint.dump()));
}

// Registers the answers. load() calls it last because the routes for games, chats and pages are
// made from the data just read.
void World::route() {
  auto& s = server_;
  // The live channel is for signed-in players only; an unknown token is signed out.
  s.check_upgrades([this](const Request& r) -> std::optional<Reply> {
    // A returned reply refuses the upgrade, nullopt lets it go on. The path is tested first, so a
    // wrong one gives 404 whether or not the token is known.
    if (r.path != QStringLiteral("/live")) {
      Reply missing;
      missing.status = 404;
      return missing;
    }
    if (!caller(r)) return refused("signed_out", SIGNED_OUT, 401);
    return std::nullopt;
  });
  s.on_text([this](const morvane_testing::SocketSession& session, const QString& text) { heard(session, text); });
  s.answer_with("POST", "/sign-in/password", [this](const Request& r) { return sign_in(r); });
  s.answer_with("POST", "/sign-up/password", [this](const Request& r) { return sign_up(r); });
  s.answer_with("POST", "/sign-up/code", [this](const Request& r) { return sign_up_code(r); });
  // Answers alike for every address and changes nothing, so it doesn't reveal who has an account.
  s.answer_with("POST", "/password/forgot", [](const Request&) { return data(Json::object()); });
  s.answer_with("POST", "/sign-out", [this](const Request& r) {
    return as_player(r, [&](const Player&, const Json&) {
      // Forgets just the token this request came with. The same player's other sign-ins have
      // tokens of their own and stay valid.
      tokens_.erase(r.header("authorization").mid(7).toStdString());
      return data(Json::object());
    });
  });
  // The update feed names the app's own version: the newest there is.
  s.answer_with("GET", "/appcast.xml", [](const Request&) {
    Reply r;
    r.status = 200;
    r.headers = {{"content-type", "application/rss+xml"}};
    r.body = "<rss><channel><item><sparkle:shortVersionString>" +
             QByteArray::fromStdString(std::string(morvane::service::app_version)) +
             "</sparkle:shortVersionString></item></channel></rss>";
    return r;
  });
  // Given without a sign-in, unlike the lists registered through own() below.
  s.answer_with("GET", "/game-types", [this](const Request&) { return data(data_.value("game_types", Json::object())); });

  // Registers a GET for signed-in players whose payload depends on the caller alone. The answer is
  // copied into the handler, because the handler outlives this call of route().
  const auto own = [this](const char* path, std::function<Json(const Player&)> answer) {
    server_.answer_with("GET", QString::fromLatin1(path), [this, answer](const Request& r) {
      return as_player(r, [&](const Player& p, const Json&) { return data(answer(p)); });
    });
  };
  own("/players", [this](const Player&) {
    Json list = Json::array();
    for (const auto& p : players_) list.push_back({{"id", p.id}, {"name", p.name}, {"admin", p.admin}});
    return list;
  });
  own("/players/me/stored", [](const Player&) { return Json{{"items", Json::array()}}; });
  // The profile page: the caller's own (no id, or the own id) or another player's.
  s.answer_with("POST", "/players/profile", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      const std::string id = body.contains("player_id") ? text(body, "player_id") : p.id;
      const auto it = std::find_if(players_.begin(), players_.end(), [&](const Player& q) { return q.id == id; });
      if (it == players_.end()) return refused("not_found", "There is no such player.", 404);
      const std::string picture = picture_of(it->id);
      // The player code is the id itself. One's own page lists no shared games: asking
      // shared_games() for a player with themselves would name every game they sit at.
      return data(Json{{"name", it->name}, {"player_code", it->id}, {"own", it->id == p.id},
                       {"picture", picture}, {"picture_uploaded", !picture.empty()},
                       {"shared_games", it->id == p.id ? Json::array() : shared_games(p.id, it->id)}});
    });
  });
  own("/players/name", [](const Player& p) { return Json{{"name", p.name}}; });
  own("/players/stats", [](const Player&) { return Json{{"stats", Json::array()}}; });
  own("/games/active", [this](const Player& p) { return games_of(p.id, false); });
  own("/games/completed", [this](const Player& p) { return games_of(p.id, true); });
  own("/friends", [this](const Player& p) { return with_unread(per_player("friends", p.id, Json::array()), p.id); });
  own("/friends/former",
      [this](const Player& p) { return with_unread(per_player("former_friends", p.id, Json::array()), p.id); });
  own("/groups", [this](const Player& p) { return with_unread(per_player("groups", p.id, Json::array()), p.id); });
  own("/blocks", [this](const Player& p) { return per_player("blocks", p.id, Json::array()); });
  own("/friend-requests", [this](const Player& p) { return per_player("friend_requests", p.id, Json::object()); });
  own("/beta-invites", [this](const Player& p) { return per_player("beta_invites", p.id, Json::array()); });
  own("/invite-links", [this](const Player& p) { return per_player("invite_links", p.id, Json::array()); });
  own("/players/shared", [this](const Player& p) { return per_player("played_with", p.id, Json::array()); });
  own("/settings", [this](const Player& p) {
    return per_player("settings", p.id, Json{{"document", Json::object()}, {"revision", 0}});
  });
  s.answer_with("PATCH", "/settings", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& changes) {
      Json& all = data_["settings"];
      if (!all.is_object()) all = Json::object();
      // References into data_, so what is changed here is what GET /settings returns next. A
      // player's first change starts from an empty document at revision 0 and therefore ends at
      // revision 1.
      Json& mine = all[p.id];
      if (!mine.is_object()) mine = Json{{"document", Json::object()}, {"revision", 0}};
      // A merge patch: named keys are replaced, objects are merged in depth and null removes a
      // key. {"a":1,"b":2} patched with {"b":null,"c":3} becomes {"a":1,"c":3}.
      mine["document"].merge_patch(changes);
      // Goes up by one with each accepted patch, even one that leaves the document as it was.
      mine["revision"] = mine.value("revision", std::uint64_t{0}) + 1;
      // Told after the change is stored, so a client that asks again on the hint gets the new
      // settings. The sender's own live sessions are told as well.
      tell({p.id}, Json{{"type", "settings"}, {"revision", mine["revision"]}});
      return data(mine);
    });
  });
  s.answer_with("POST", "/games/state", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      const auto it = games_.find(text(body, "game_id"));
      // A game whose invitation was declined or withdrawn is still in games_, so the gone flag has
      // to be tested besides the lookup.
      if (it == games_.end() || it->second.gone) return refused("game_unavailable", "There is no such game.", 404);
      return data(state_for(it->second, p.id));
    });
  });
  // Agreeing to delete a game waits for the other players, who never agree here.
  s.answer_with("POST", "/games/delete", [this](const Request& r) {
    return as_player(r, [&](const Player&, const Json& body) {
      const auto it = games_.find(text(body, "game_id"));
      if (it == games_.end()) return refused("game_unavailable", "There is no such game.", 404);
      return data(Json{{"deleted", false}, {"game", record(it->second)}});
    });
  });
  // The running total of a type: the player's finished games of it.
  s.answer_with("POST", "/running-total", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      const std::string type = text(body, "game_type");
      if (!data_["game_types"].contains(type)) return refused("unknown_game_type", "There is no such game.", 404);
      std::uint64_t games = 0;
      const Json finished = games_of(p.id, true);
      for (const auto& [id, game] : finished.items())
        games += text(game, "game_type") == type;
      return data(Json{{"game_type", type},
                       {"options", body.value("options", Json::object())},
                       {"total", 0},
                       {"games", games},
                       {"average", 0},
                       {"has_board", pages_.value("high_score_boards", Json::object()).contains(type)}});
    });
  });
  s.answer_with("POST", "/move", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) { return move(p, body); });
  });
  // Taken by reference, since the handlers made there keep referring to this entry of games_.
  for (auto& [id, game] : games_) route_game(game);
  const Json chats = data_.value("chats", Json::object());
  for (const auto& [id, chat] : chats.items()) route_chat(id);
  route_social();
  route_pages();
  route_account();
}

// Registers one game's own addresses. The handlers hold a reference, so game must be the entry in
// games_ and not a copy, and must stay there while its routes are in use. answer_invitation()
// marks a game gone instead of erasing it, which keeps the reference good.
void World::route_game(Game& game) {
  const QString at = QStringLiteral("/games/") + QString::fromStdString(game.id);
  server_.answer_with("GET", at + QStringLiteral("/replay"), [this, &game](const Request& r) {
    return as_player(r, [&](const Player&, const Json&) { return data(replay(game)); });
  });
  server_.answer_with("GET", at + QStringLiteral("/reports"), [this, &game](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      return data(Json{{"reported", game.reported.value(p.id, Json::array())}});
    });
  });
  // A report names another player of the game, once.
  server_.answer_with("POST", at + QStringLiteral("/reports"), [this, &game](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      const std::string other = text(body, "player_id");
      bool seated = false;
      for (const auto& seat : game.line[game.at].value("players", Json::array())) seated |= text(seat, "id") == other;
      // Someone not seated and the caller themselves get the same answer, so one can't report
      // oneself.
      if (!seated || other == p.id) return refused("not_found", "There is no such player in this game.", 404);
      // Kept under the reporter's id: two players may each report the same third one, but neither
      // may do it twice in this game.
      Json& mine = game.reported[p.id];
      if (!mine.is_array()) mine = Json::array();
      if (std::find(mine.begin(), mine.end(), Json(other)) != mine.end())
        return refused("already_reported", "You reported this player in this game already.");
      mine.push_back(other);
      emit said(QStringLiteral("report: %1 in %2").arg(QString::fromStdString(other), QString::fromStdString(game.id)));
      return data(Json::object());
    });
  });
  // Nobody here lets a game stall, asks to delete one or invites to one: these actions
  // find nothing to act on, and say so.
  server_.answer_with("POST", at + QStringLiteral("/claim"), [this](const Request& r) {
    return as_player(r, [](const Player&, const Json&) {
      return refused("not_stalled", "Nobody has kept this game waiting long enough to claim it.", 409);
    });
  });
  server_.answer_with("POST", at + QStringLiteral("/delete/refuse"), [this, &game](const Request& r) {
    return as_player(r, [&](const Player&, const Json&) { return data(record(game)); });
  });
  // The three addresses share answer_invitation(), which tells them apart by this word.
  for (const char* verb : {"accept", "decline", "withdraw"})
    server_.answer_with("POST", at + QStringLiteral("/invitation/") + QLatin1String(verb),
                        [this, &game, verb = std::string(verb)](const Request& r) {
                          return as_player(r, [&](const Player& p, const Json&) {
                            return answer_invitation(p, game, verb);
                          });
                        });
  // The game's own chat: its players read and write it, others find none.
  const auto seated = [&game](const Player& p) {
    // Reads the seats of the position the game stands on at the request, not of the one it stood
    // on when the route was made.
    bool in = false;
    for (const auto& seat : game.line[game.at].value("players", Json::array())) in |= text(seat, "id") == p.id;
    return in;
  };
  // The key of this chat in read_. record() builds the same text for its unread count, so the two
  // must change together. The prefix sets it apart from the ids of the chats in world.json, which
  // are keys of read_ too.
  const std::string chat = "game:" + game.id;
  server_.answer_with("GET", at + QStringLiteral("/chat"), [this, &game, seated, chat](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      if (!seated(p)) return refused("not_found", "There is no such chat.", 404);
      return data(Json{{"messages", game.chat},
                       {"read_position", read_up_to(chat, p.id)},
                       {"unread", unread(game.chat, chat, p.id)}});
    });
  });
  server_.answer_with("POST", at + QStringLiteral("/chat"), [this, &game, seated, chat](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      if (!seated(p)) return refused("not_found", "There is no such chat.", 404);
      Reply sent = said_in(game.chat, p, body);
      // One's own message is read.
      if (sent.status == 200) read_[chat][p.id] = game.chat.back().value("sequence", std::uint64_t{0});
      return sent;
    });
  });
  server_.answer_with("POST", at + QStringLiteral("/chat/read"), [this, &game, seated, chat](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      if (!seated(p)) return refused("not_found", "There is no such chat.", 404);
      return mark_read(game.chat, chat, p, body);
    });
  });
  server_.answer_with("POST", at + QStringLiteral("/check"), [this, &game](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) { return check(p, game, body); });
  });
}

World::Reply World::sign_in(const Request& request) {
  const auto body = body_of(request);
  if (!body) return refused("bad_request", "The request's body is not a JSON object.");
  const std::string email = text(*body, "email");
  const std::string password = text(*body, "password");
  for (const auto& p : players_) {
    // A player without a password is passed over before the comparison, so an empty password never
    // signs anyone in.
    if (p.email != email || p.password.empty() || !same_secret(p.password, password)) continue;
    // Each sign-in adds a token and leaves the earlier ones standing, so a player can be signed in
    // from several clients at once.
    const std::string token = random_hex(24);
    tokens_[token] = p.id;
    emit said(QStringLiteral("signed in: %1").arg(QString::fromStdString(p.id)));
    return data(Json{{"player_id", p.id}, {"token", token}, {"csrf_token", random_hex(8)}});
  }
  emit said(QStringLiteral("sign-in refused"));
  // An unknown address and a wrong password end in the same answer, so the reply doesn't tell
  // which it was.
  return refused("invalid_credentials", "The e-mail address or the password is wrong.", 401);
}

// The first of two steps: it checks the address and password and keeps them with a code in
// sign_ups_. The player is added only when sign_up_code() gets that code.
World::Reply World::sign_up(const Request& request) {
  const auto body = body_of(request);
  if (!body) return refused("bad_request", "The request's body is not a JSON object.");
  const std::string email = text(*body, "email");
  const std::string password = text(*body, "password");
  // An '@' is all that is asked of the address; both failures share one message.
  if (email.find('@') == std::string::npos || password.size() < 8)
    return refused("invalid", "An e-mail address and a password of eight or more characters are needed.");
  for (const auto& p : players_)
    if (p.email == email)
      return json_reply(Json{{"success", false}, {"code", "has_account"}, {"error", "This address has an account."},
                             {"data", {{"methods", Json::array({"password"})}}}});
  // bounded(900000) gives 0 to 899999, so the code runs from 100000 to 999999 and always has six
  // digits.
  const std::string code = std::to_string(100000 + QRandomGenerator::system()->bounded(900000));
  // Stored by address, so asking again replaces both the code and the password; an earlier code
  // stops working.
  sign_ups_[email] = {code, password};
  // The one secret the world prints: there is no mail to carry it.
  emit said(QStringLiteral("e-mail code for %1: %2").arg(QString::fromStdString(email), QString::fromStdString(code)));
  return data(Json::object());
}

// The second step: turns a waiting sign-up into a player. It hands out no token, so the client
// still signs in through sign_in() afterwards.
World::Reply World::sign_up_code(const Request& request) {
  const auto body = body_of(request);
  if (!body) return refused("bad_request", "The request's body is not a JSON object.");
  const std::string email = text(*body, "email");
  const auto it = sign_ups_.find(email);
  // An address with nothing waiting and a wrong code get the same answer. A wrong code leaves the
  // entry in place, so the right one can still be sent.
  if (it == sign_ups_.end() || !same_secret(it->second.first, text(*body, "code")))
    return refused("invalid_code", "That code is not the one we sent.");
  const std::string id = "p-" + random_hex(4);
  // The name is the part of the address before the '@'. The password comes out of the waiting
  // entry, so the erase has to follow this line.
  players_.push_back({id, email.substr(0, email.find('@')), email, it->second.second, false});
  sign_ups_.erase(it);
  emit said(QStringLiteral("new player: %1").arg(QString::fromStdString(id)));
  return data(Json::object());
}

// Gives the first reason why this move can't be taken, as a code and a text, or nullopt when it
// can. move() and check() both ask here, so they judge by the same rules. It changes nothing, and
// the order of the tests decides which reason the player hears when several apply.
std::optional<std::pair<std::string, std::string>> World::refusal(const Player& player, const Game& game,
                                                                  const Json& move) const {
  const Json& position = game.line[game.at];
  if (game.gone) return std::pair{"game_unavailable", "There is no such game."};
  if (position.value("is_game_over", false)) return std::pair{"game_over", "This game is over."};
  if (!game.invitation.is_null())
    return std::pair{"not_started", "This game starts once everyone has accepted the invitation."};
  // While answering is set, the timer of answer_later() is about to play the next seat's recorded
  // move. Even the player whose seat that is must wait, or the line would be stepped twice for one
  // turn.
  if (text(position, "current_player") != player.id || game.answering)
    return std::pair{"not_your_turn", "It is not your turn."};
  const Json legal = position.value("legal_moves", Json::array());
  const bool tiles = text(position, "game_type") == "tile-rummy";
  // Used for the legal list and for the recorded move alike, so a tile rummy play with its sets
  // arranged differently passes both tests or neither. The rack and table it needs come from the
  // position before the move.
  const auto same = [&](const Json& listed) {
    return morvane_api::json::same_json(listed, move) ||
           (tiles && same_tile_play(listed, move, position.value("state", Json::object())));
  };
  // Legality is tested before the recording, so a player hears whether the move breaks the rules
  // or merely leaves the line.
  if (std::ranges::none_of(legal, same))
    return std::pair{"illegal_move", "That move is not allowed here."};
  const auto recorded = position.find("recorded_move");
  // The end test stands first because same() looks at what recorded points to. The last test
  // guards advance(): with five positions a move can be taken at index 3 at the latest, since
  // index 4 has nothing after it, even if it records a move.
  if (recorded == position.end() || !same(*recorded) || game.at + 1 >= game.line.size())
    return std::pair{"not_recorded", RECORDED};
  return std::nullopt;
}

World::Reply World::move(const Player& player, const Json& body) {
  const auto it = games_.find(text(body, "game_id"));
  if (it == games_.end()) return refused("game_unavailable", "There is no such game.", 404);
  Game& game = it->second;
  // A body without "data" gives a null move, left to refusal() to judge.
  const Json move = body.value("data", Json());
  if (const auto why = refusal(player, game, move)) {
    emit said(QStringLiteral("move refused: %1 %2").arg(QString::fromStdString(game.id),
                                                      QString::fromStdString(why->first)));
    return refused(why->first, why->second);
  }
  // The order counts: answer_later() looks at the position that follows the player's move to see
  // who is next.
  advance(game);
  answer_later(game, player.id);
  // The sequence right after the player's own move. The other seats' answers come by timer, so
  // they can't have run yet.
  return data(Json{{"sequence", game.line[game.at].value("sequence", std::uint64_t{0})}});
}

// A trial run of move(): it asks the same refusal() and leaves the game as it is. 204 means that
// the move may stand, 400 carries the reason against it.
World::Reply World::check(const Player& player, Game& game, const Json& body) const {
  const Json move = body.value("data", Json());
  if (auto why = refusal(player, game, move)) {
    // A tile rummy play is checked at every drop while the player still arranges; only
    // the play itself is held to the line, so the arranging meets no refusal.
    const Json& position = game.line[game.at];
    const bool arranging = text(position, "game_type") == "tile-rummy" && move.is_object() &&
                           move.value("type", std::string()) == "play" &&
                           (why->first == "illegal_move" || why->first == "not_recorded");
    // The reasons that have nothing to do with the tiles, such as a finished game or another
    // player's turn, are still refused in tile rummy.
    if (!arranging) return json_reply(Json{{"code", why->first}, {"error", why->second}}, 400);
  }
  Reply r;
  r.status = 204;
  return r;
}

// Steps the game to its next position. It doesn't check that there is one: refusal() and
// answer_later() make sure of that before it is called.
void World::advance(Game& game) {
  ++game.at;
  game.updated_at = now();
  const Json& position = game.line[game.at];
  emit said(QStringLiteral("%1 now at %2").arg(QString::fromStdString(game.id)).arg(game.at));
  std::vector<std::string> seated;
  for (const auto& seat : position.value("players", Json::array())) seated.push_back(text(seat, "id"));
  // Told after the step, so a player who asks at once gets the new position. The hint carries the
  // sequence and no state, because state_for() shapes the state for each viewer.
  tell(seated, Json{{"type", "game"}, {"game_id", game.id}, {"sequence", position.value("sequence", std::uint64_t{0})}});
}

// Plays the recorded moves of the other seats, one per timer, until it is the mover's turn again.
// With seats A, B and C and a move by A, B's move follows after the delay, C's after another, and
// at A it stops. The mover is handed on unchanged from call to call, which is what ends the chain.
void World::answer_later(Game& game, const std::string& mover) {
  const Json& position = game.line[game.at];
  const std::string next = text(position, "current_player");
  // It also stops where nobody is to move, where no move is recorded or where the line has no
  // further position; the last two tests are what advance() relies on.
  if (next.empty() || next == mover || !position.contains("recorded_move") || game.at + 1 >= game.line.size()) return;
  game.answering = true;
  // Holds the id and not the reference, since load() may have emptied games_ by the time the timer
  // runs. With this as its context, the timer doesn't fire once the world is destroyed.
  QTimer::singleShot(answer_delay_ms_, this, [this, id = game.id, mover] {
    const auto it = games_.find(id);
    if (it == games_.end() || !it->second.answering) return;  // the world was loaded afresh
    // Cleared before answer_later() below, which sets it again if another seat is to answer;
    // clearing it afterwards would let a player in between.
    it->second.answering = false;
    advance(it->second);
    answer_later(it->second, mover);
  });
}

// Works on its own copy, so the recorded positions keep their names. A seat whose id belongs to a
// player here gets that player's name; any other keeps the recorded one.
Json World::named(Json players) const {
  for (auto& seat : players) {
    for (const auto& p : players_)
      if (p.id == text(seat, "id")) seat["name"] = p.name;
  }
  return players;
}

// The position as one viewer sees it, built on a copy so that the line itself stays whole.
Json World::state_for(const Game& game, const std::string& viewer) const {
  Json state = game.line[game.at];
  // Leaves under its own name for every viewer. The player to move gets it as the legal move
  // instead, which is why offered() is given the position in the line and not this copy.
  state.erase("recorded_move");
  state["game_id"] = game.id;
  state["players"] = named(state.value("players", Json::array()));
  // Follows the turn, invitation and game-over tests of refusal(), so a player told it is their
  // turn isn't then refused for one of these. While another seat's answer is pending it is
  // nobody's turn.
  const bool mine = !game.answering && game.invitation.is_null() && !state.value("is_game_over", false) &&
                    text(state, "current_player") == viewer;
  if (!game.invitation.is_null()) state["invitation"] = game.invitation;
  state["your_turn"] = mine;
  // Only the player to move is told the legal moves.
  if (!mine) state["legal_moves"] = Json::array();
  else state["legal_moves"] = offered(game.line[game.at]);
  return state;
}

// The short form of a game for lists and answers: who plays, whose turn it is and how it stands,
// without the state. The unread count is added just when a viewer is given, since it differs by
// player.
Json World::record(const Game& game, const std::string& viewer) const {
  const Json& position = game.line[game.at];
  Json r{{"id", game.id},
         {"game_type", text(position, "game_type")},
         {"players", named(position.value("players", Json::array()))},
         {"current_player", text(position, "current_player")},
         {"created_at", game.created_at},
         {"updated_at", game.updated_at},
         {"sequence", position.value("sequence", std::uint64_t{0})},
         {"options", position.value("options", Json::object())}};
  // Copied only where the position has them, so a client finds the key absent and not null.
  for (const char* key : {"on_turn", "winners", "outcomes", "scores"})
    if (position.contains(key)) r[key] = position[key];
  if (!viewer.empty()) r["chat_unread"] = unread(game.chat, "game:" + game.id, viewer);
  if (!game.invitation.is_null()) r["invitation"] = game.invitation;
  return r;
}

// The invited accept, one by one, and the game starts once all have; one invited may
// decline and the inviter withdraw, and then the game is gone for everyone.
World::Reply World::answer_invitation(const Player& player, Game& game, const std::string& verb) {
  if (game.invitation.is_null() || game.gone)
    return refused("no_invitation", "This game has no invitation to answer.", 409);
  std::vector<std::string> seated;
  for (const auto& seat : game.line[game.at].value("players", Json::array())) seated.push_back(text(seat, "id"));
  if (std::ranges::find(seated, player.id) == seated.end())
    return refused("not_found", "There is no such game.", 404);
  const bool inviter = text(game.invitation, "started_by") == player.id;
  // Refuses when exactly one of the two holds. The inviter may only withdraw: withdraw gives true
  // against true and goes on, accept gives false against true and is refused. For the invited it
  // is the other way round.
  if ((verb == "withdraw") != inviter)
    return refused("not_yours",
                   inviter ? "You invited to this game: withdraw the invitation instead."
                           : "Only who invited withdraws the invitation.",
                   403);
  if (verb == "accept") {
    Json& accepted = game.invitation["accepted"];
    if (!accepted.is_array()) accepted = Json::array();
    // Accepting twice is no error and leaves the player listed once.
    if (std::ranges::find(accepted, Json(player.id)) == accepted.end()) accepted.push_back(player.id);
    // The inviter counts as having accepted. With A inviting B and C, B's answer leaves this false
    // and C's makes it true.
    const bool all = std::ranges::all_of(seated, [&](const std::string& id) {
      return id == text(game.invitation, "started_by") || std::ranges::find(accepted, Json(id)) != accepted.end();
    });
    // A null invitation is what refusal(), state_for() and record() take as a game that has
    // started. accepted refers into the old value, so it must not be used after this line.
    if (all) game.invitation = Json();
    game.updated_at = now();
    emit said(QStringLiteral("invitation accepted: %1 by %2")
                  .arg(QString::fromStdString(game.id), QString::fromStdString(player.id)));
    tell(seated, Json{{"type", "game"}, {"game_id", game.id},
                      {"sequence", game.line[game.at].value("sequence", std::uint64_t{0})}});
    return data(record(game, player.id));
  }
  // The game stays in games_ with its routes; games_of() and the state answer pass over it by this
  // flag.
  game.gone = true;
  emit said(QStringLiteral("invitation %1: %2 by %3")
                .arg(QString::fromStdString(verb), QString::fromStdString(game.id), QString::fromStdString(player.id)));
  tell(seated, Json{{"type", "game_deleted"}, {"game_id", game.id},
                    {"reason", verb == "decline" ? "declined" : "withdrawn"}, {"player_id", player.id}});
  return data(Json::object());
}

// One step for each move already played, pairing the position before it with the one after. At
// index 2 the steps are 1 (positions 0 and 1) and 2 (positions 1 and 2); at index 0 there are
// none. Positions further on are left out, so a running game doesn't show its future.
Json World::replay(const Game& game) const {
  Json steps = Json::array();
  for (std::size_t i = 0; i < game.at; ++i) {
    const Json& before = game.line[i];
    const Json& after = game.line[i + 1];
    // Read with operator[] on a const position, so the key must exist. The world steps on only
    // from positions that have it; a game loaded with "at" above 0 must bring it in each position
    // before that.
    const Json& move = before["recorded_move"];
    steps.push_back({{"number", i + 1},
                     {"sequence", after.value("sequence", std::uint64_t{0})},
                     {"player_id", text(before, "current_player")},
                     {"move", {{"move_type", text(move, "type")}, {"data", move}}},
                     {"state", after["state"]},
                     {"current_player", text(after, "current_player")}});
  }
  return Json{{"players", named(game.line[game.at].value("players", Json::array()))}, {"steps", steps}};
}

// The player's games as an object keyed by game id, either the finished or the running ones,
// judged by the position each now stands on.
Json World::games_of(const std::string& player, bool over) const {
  Json map = Json::object();
  for (const auto& [id, game] : games_) {
    const Json& position = game.line[game.at];
    if (game.gone || position.value("is_game_over", false) != over) continue;
    bool seated = false;
    for (const auto& seat : position.value("players", Json::array())) seated |= text(seat, "id") == player;
    if (seated) map[id] = record(game, player);
  }
  return map;
}

// Looks up data_[list][player] without creating anything. A list that is absent or no object, and
// a player it doesn't name, both give the fallback.
Json World::per_player(const char* list, const std::string& player, Json fallback) const {
  const auto all = data_.find(list);
  if (all == data_.end() || !all->is_object()) return fallback;
  const auto mine = all->find(player);
  return mine == all->end() ? fallback : *mine;
}

// ---- the pages beside the games

namespace {

// Opens the file at each request, so a file changed on disk is served without loading again. One
// that can't be opened is a bare 404.
Reply file_reply(const QString& path, const char* type) {
  QFile file(path);
  Reply r;
  if (!file.open(QIODevice::ReadOnly)) {
    r.status = 404;
    return r;
  }
  r.status = 200;
  r.headers = {{"content-type", type}};
  r.body = file.readAll();
  return r;
}

}  // namespace

// Reads the optional pages and completes data_ with them, so data_ must already hold the new
// world.
std::expected<void, QString> World::load_pages(const QString& dir) {
  dir_ = dir;
  pages_ = Json::object();
  admin_ = Json::object();
  // Both are optional: a world of players and games alone still loads.
  const QDir folder(dir);
  if (folder.exists(QStringLiteral("pages.json"))) {
    auto read = read_json(folder.filePath(QStringLiteral("pages.json")));
    if (!read) return std::unexpected(read.error());
    if (!read->is_object()) return std::unexpected(QStringLiteral("pages.json: not an object"));
    pages_ = std::move(*read);
  }
  if (folder.exists(QStringLiteral("admin.json"))) {
    auto read = read_json(folder.filePath(QStringLiteral("admin.json")));
    if (!read) return std::unexpected(read.error());
    if (!read->is_object()) return std::unexpected(QStringLiteral("admin.json: not an object"));
    admin_ = std::move(*read);
  }
  // Lists kept per player that world.json leaves out come from pages.json.
  for (const char* list : {"friend_requests", "played_with", "beta_invites", "invite_links"})
    if (!data_.contains(list) && pages_.contains(list)) data_[list] = pages_[list];
  // A link's times run from the loading, so the world's links stay waiting.
  if (data_.contains("invite_links") && data_["invite_links"].is_object())
    for (auto& [player, links] : data_["invite_links"].items()) {
    for (auto& link : links) {
      // A link given 48 hours ago ran out two of its seven days, so it expires five days from now.
      // Without the key it counts as given at the loading; the data must stay below 168 hours for
      // a link to be still open.
      const std::int64_t given = now() - 3600 * link.value("given_hours_ago", std::int64_t{0});
      // The hours are the data's own way of telling the time; clients get the two stamps instead.
      link.erase("given_hours_ago");
      link["given_at"] = stamp(given);
      link["expires_at"] = stamp(given + 7 * 24 * 3600);
    }
  }
  // A game type's logo, rules and changes are the files of its key beside the data,
  // and what pages.json says of a type is laid over world.json's record of it.
  Json& types = data_["game_types"];
  if (!types.is_object()) types = Json::object();
  const Json overlays = pages_.value("game_types", Json::object());
  for (auto& [key, type] : types.items()) {
    const QString k = QString::fromStdString(key);
    // A path given in world.json stands. Otherwise one is set only if the file exists, so a type
    // without a logo doesn't point to one; rules and changes follow the same rule.
    if (text(type, "logo").empty() && folder.exists(QStringLiteral("logos/%1.png").arg(k)))
      type["logo"] = "/logos/" + key + ".png";
    if (text(type, "rules").empty() && folder.exists(QStringLiteral("rules/%1.md").arg(k)))
      type["rules"] = "/rules/" + key + ".md";
    if (text(type, "changes").empty() && folder.exists(QStringLiteral("changes/%1.json").arg(k)))
      type["changes"] = "/changes/" + key + ".json";
    // Every game of two or more seats offers the world's computer, in its strengths.
    if (!type.contains("strengths") && type.value("max_players", 1) > 1)
      type["strengths"] = pages_.value("computer_strengths", Json::array());
    // Laid on last, so it wins over the paths and strengths just filled in. As a merge patch it
    // can also take something away: "strengths": null leaves the type without a computer.
    if (const auto over = overlays.find(key); over != overlays.end()) type.merge_patch(*over);
  }
  return {};
}

// Where the line goes on, its move is the one move offered, so the table marks where
// to play; at its end the position's own list stands.
Json World::offered(const Json& position) const {
  const auto recorded = position.find("recorded_move");
  if (recorded == position.end()) return position.value("legal_moves", Json::array());
  // The position's longer list isn't lost: refusal() still reads it, so another legal move is
  // answered as not recorded and not as illegal.
  return Json::array({*recorded});
}

// The games at which both sit, running or finished, each with its type.
Json World::shared_games(const std::string& a, const std::string& b) const {
  Json out = Json::array();
  for (const auto& [id, game] : games_) {
    bool has_a = false, has_b = false;
    for (const auto& seat : game.line[game.at].value("players", Json::array())) {
      has_a |= text(seat, "id") == a;
      has_b |= text(seat, "id") == b;
    }
    if (has_a && has_b) out.push_back({{"id", id}, {"game_type", text(game.line[game.at], "game_type")}});
  }
  return out;
}

void World::route_pages() {
  auto& s = server_;
  const Json types = data_.value("game_types", Json::object());
  for (const auto& [key, type] : types.items()) {
    // The address comes from the type's record, but the file behind it is always found by the
    // type's key, whatever name the address carries.
    const QString k = QString::fromStdString(key);
    // The documents are public, as the service's own files are.
    if (!text(type, "logo").empty())
      s.answer_with("GET", QString::fromStdString(text(type, "logo")), [this, k](const Request&) {
        return file_reply(QDir(dir_).filePath(QStringLiteral("logos/%1.png").arg(k)), "image/png");
      });
    if (!text(type, "rules").empty())
      s.answer_with("GET", QString::fromStdString(text(type, "rules")), [this, k](const Request&) {
        return file_reply(QDir(dir_).filePath(QStringLiteral("rules/%1.md").arg(k)), "text/markdown; charset=utf-8");
      });
    if (!text(type, "changes").empty())
      s.answer_with("GET", QString::fromStdString(text(type, "changes")), [this, k](const Request&) {
        return file_reply(QDir(dir_).filePath(QStringLiteral("changes/%1.json").arg(k)), "application/json");
      });
  }
  // The players' uploaded pictures, as the reported-pictures list names them.
  for (const QString& name : QDir(QDir(dir_).filePath(QStringLiteral("pictures"))).entryList({QStringLiteral("*.png")}))
    s.answer_with("GET", QStringLiteral("/pictures/") + name, [this, name](const Request&) {
      // The name comes from the folder listing made while routing, not from the request, so just
      // the pictures present then have an address.
      return file_reply(QDir(dir_).filePath(QStringLiteral("pictures/") + name), "image/png");
    });
  const QString game_types = QStringLiteral("/game-types/");
  const Json dailies = pages_.value("daily", Json::object());
  for (const auto& [key, daily] : dailies.items()) {
    const QString at = game_types + QString::fromStdString(key);
    s.answer_with("GET", at + QStringLiteral("/daily"), [this, key](const Request& r) {
      return as_player(r, [&](const Player&, const Json&) { return data(pages_["daily"][key]); });
    });
    // Playing the day's puzzle starts the player's game on it, or goes back to the one begun.
    s.answer_with("POST", at + QStringLiteral("/daily"), [this, key](const Request& r) {
      return as_player(r, [&](const Player& p, const Json&) {
        // The same player, puzzle and day always give the same id, which is how a second request
        // finds the game already begun. Key "grid", day "12" and player "p-ab12" make
        // "d-grid-12-ab12".
        const std::string id = "d-" + key + "-" + text(pages_["daily"][key], "day") + "-" + short_name(p.id);
        // Starts a game only if there is none under this id. An empty result means that none was
        // started; otherwise the at() below counts on the game being stored under this very id.
        if (!games_.contains(id) && start_game(id, key, p.id, {}).empty())
          return refused("not_found", "There is no such puzzle.", 404);
        return data(record(games_.at(id)));
      });
    });
  }
  const Json daily_boards = pages_.value("daily_boards", Json::object());
  for (const auto& [key, board] : daily_boards.items()) {
    const QString at = game_types + QString::fromStdString(key);
    // Every day shows the one board this world keeps, headed with the day asked for.
    s.answer_with("GET", at + QStringLiteral("/daily-board"), [this, key](const Request& r) {
      return as_player(r, [&](const Player&, const Json&) {
        // A copy, so the day asked for never reaches the stored board.
        Json board = pages_["daily_boards"][key];
        const QString day = r.query.queryItemValue(QStringLiteral("day"));
        if (!day.isEmpty()) {
          // Must come before the day is replaced, since it compares the stored day with the one
          // asked for; the other way round it would always be true.
          board["today"] = board.value("day", std::string()) == day.toStdString();
          board["day"] = day.toStdString();
        }
        return data(board);
      });
    });
  }
  const Json boards = pages_.value("high_score_boards", Json::object());
  for (const auto& [key, board] : boards.items()) {
    const QString at = game_types + QString::fromStdString(key);
    s.answer_with("GET", at + QStringLiteral("/high-score-boards"), [this, key](const Request& r) {
      return as_player(r, [&](const Player&, const Json&) {
        // One board is kept per type, so the list of its boards is a single set of options.
        return data(Json::array({pages_["high_score_boards"][key].value("options", Json::object())}));
      });
    });
  }
  s.answer_with("POST", "/high-score-board", [this](const Request& r) {
    return as_player(r, [&](const Player&, const Json& body) {
      const Json all = pages_.value("high_score_boards", Json::object());
      const auto it = all.find(text(body, "game_type"));
      if (it == all.end()) return refused("not_found", "There is no such board.", 404);
      return data(*it);
    });
  });
  route_open_games();
  // The "Who is playing?" page asks before anyone signs in: then it lists the players
  // who sign in here, by name alone.
  s.answer_with("GET", "/players", [this](const Request& r) {
    const Player* me = caller(r);
    Json list = Json::array();
    for (const auto& p : players_) {
      Json listed{{"id", p.id}, {"name", p.name}};
      // A signed-in caller sees every player and who is an operator. Before a sign-in, players
      // lacking an e-mail address or a password are left out, since sign_in() couldn't take them.
      if (me) listed["admin"] = p.admin;
      else if (p.email.empty() || p.password.empty()) continue;
      if (const std::string picture = picture_of(p.id); !picture.empty()) listed["picture"] = picture;
      list.push_back(std::move(listed));
    }
    return data(list);
  });
  s.answer_with("GET", "/players/me/passkeys", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      return data(pages_.value("passkeys", Json::object()).value(p.id, Json::array()));
    });
  });
  s.answer_with("GET", "/players/me/sign-in-methods", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      return data(pages_.value("sign_in_methods", Json::object()).value(p.id, Json::array()));
    });
  });
  route_admin();
}

// Open seats: the games the caller sits at wait in "mine", the others' are found by a search.
Json World::open_games(const std::string& player, bool own) const {
  Json out = Json::array();
  for (const Json& game : pages_.value("open_games", Json::array())) {
    bool seated = false;
    // An open game names its seats by "player_id", where a position of a game uses "id".
    for (const auto& seat : game.value("players", Json::array())) seated |= text(seat, "player_id") == player;
    if (seated == own) out.push_back(waiting_form(game));
  }
  return out;
}

// Times run from now, so a seat never runs out while the world is up.
Json World::waiting_form(Json open) const {
  // The data says how long a game has waited, one hour if it says nothing. With 24 it has waited
  // since yesterday and runs out six days from now; it must stay below 168 for the seat to be
  // still open.
  const std::int64_t since = now() - 3600 * open.value("waiting_hours", std::int64_t{1});
  open.erase("waiting_hours");
  open["waiting_since"] = stamp(since);
  open["runs_out_at"] = stamp(since + 7 * 24 * 3600);
  // The starter may give a seat to the computer from the start, where the type has one.
  const Json types = data_.value("game_types", Json::object());
  // The time equals the start of the waiting, so the computer can be seated at once. It depends on
  // the strengths that load_pages() put on the type.
  if (const auto type = types.find(text(open, "game_type"));
      type != types.end() && !type->value("strengths", Json::array()).empty())
    open["computer_from"] = stamp(since);
  return open;
}

void World::route_open_games() {
  server_.answer_with("GET", "/open-games/mine", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) { return data(open_games(p.id, true)); });
  });
  server_.answer_with("GET", "/open-games/counts", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      Json counts = Json::object();
      // Games the caller sits at aren't counted. Two open games of one type and one of another
      // give {"x": 2, "y": 1}; types without any don't appear.
      for (const auto& game : open_games(p.id, false))
        counts[text(game, "game_type")] = counts.value(text(game, "game_type"), 0) + 1;
      return data(counts);
    });
  });
  server_.answer_with("GET", "/open-games/search", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      const std::string type = r.query.queryItemValue(QStringLiteral("game_type")).toStdString();
      Json found = Json::array();
      // Without a game_type in the query every type is found. The list is a fresh one made for
      // this request, so its games can be moved out.
      for (auto& game : open_games(p.id, false))
        if (type.empty() || text(game, "game_type") == type) found.push_back(std::move(game));
      // Taken before found is moved into the answer; counted afterwards it would no longer be the
      // number of games found.
      const auto count = found.size();
      return data(Json{{"open_games", std::move(found)}, {"count", count}});
    });
  });
  for (const auto& open : pages_.value("open_games", Json::array())) route_open_game(text(open, "id"));
}

void World::route_admin() {
  // The operator's pages answer the operator alone.
  const auto operator_only = [this](const Request& r, const std::function<Reply(const Player&, const Json&)>& answer) {
    return as_player(r, [&](const Player& p, const Json& body) {
      if (!p.admin) return refused("not_an_admin", "This page is for the service's operators.", 403);
      return answer(p, body);
    });
  };
  // Each top-level key of admin.json is itself the address, and its value the payload. It is read
  // at the request, so what the actions below change shows in these pages.
  for (const auto& [path, payload] : admin_.items()) {
    server_.answer_with("GET", QString::fromStdString(path), [this, path, operator_only](const Request& r) {
      return operator_only(r, [&](const Player&, const Json&) { return data(admin_[path]); });
    });
  }
  // A game's own decisions are those of the list that name it.
  for (const auto& [id, game] : games_) {
    const QString at = QStringLiteral("/admin/ai-opponent/games/%1/decisions").arg(QString::fromStdString(id));
    server_.answer_with("GET", at, [this, id, operator_only](const Request& r) {
      return operator_only(r, [&](const Player&, const Json&) {
        Json mine = Json::array();
        // The slashes belong to one plain key of admin_; they don't lead down into it.
        for (const auto& d : admin_.value("/admin/ai-opponent/decisions", Json::array()))
          if (text(d, "game_id") == id) mine.push_back(d);
        return data(mine);
      });
    });
  }
  // An answered request leaves its list; the other actions are taken and change nothing here.
  const auto answered = [this, operator_only](const char* path, const char* list) {
    server_.answer_with("POST", QString::fromLatin1(path), [this, list, operator_only](const Request& r) {
      return operator_only(r, [&](const Player&, const Json& body) {
        Json& requests = admin_[list];
        const Json number = body.value("number", Json());
        for (auto it = requests.begin(); requests.is_array() && it != requests.end(); ++it)
          if (it->value("number", Json()) == number) {
            // Erasing makes the iterator unusable, so the handler returns at once; only the first
            // request with this number goes.
            requests.erase(it);
            return data(Json::object());
          }
        return refused("not_found", "There is no such request.", 404);
      });
    });
  };
  answered("/admin/invite-requests/invite", "/admin/invite-requests");
  answered("/admin/contact-requests/answered", "/admin/contact-requests");
  // A removed picture leaves the reported list; the player's record comes back without one.
  server_.answer_with("POST", "/admin/players/picture/remove", [this, operator_only](const Request& r) {
    return operator_only(r, [&](const Player&, const Json& body) {
      const std::string code = text(body, "player_code");
      const Player* who = player(code);
      if (!who) return refused("not_found", "There is no such player.", 404);
      // The player's account and the reported list are changed together, or the picture would
      // still show in one of them.
      Json& held = account(code);
      held["picture"] = "initial";
      held.erase("picture_path");
      Json& reported = admin_["/admin/pictures/reported"];
      if (reported.is_array())
        reported.erase(std::remove_if(reported.begin(), reported.end(),
                                      [&](const Json& p) { return text(p, "player_code") == code; }),
                       reported.end());
      return data(Json{{"name", who->name}, {"player_code", who->id}, {"created_at", stamp(now())},
                       {"picture_uploaded", false}});
    });
  });
  // A gift of paid time is the player's plan until it ends; a paid plan is the player's own business.
  server_.answer_with("POST", "/admin/subscriptions/gift", [this, operator_only](const Request& r) {
    return operator_only(r, [&](const Player&, const Json& body) {
      const Player* who = player(text(body, "player_code"));
      const std::string until = text(body, "until");
      if (!who) return refused("not_found", "There is no such player.", 404);
      if (until.empty()) return refused("bad_request", "A gift needs its end.");
      Json& overview = admin_["/admin/subscriptions"];
      Json& accounts = overview["accounts"];
      if (!accounts.is_array()) accounts = Json::array();
      // The random tail sets several gifts to one player apart, so each can be ended by its own
      // address.
      const std::string id = "s-" + (who->id.starts_with("p-") ? who->id.substr(2) : who->id) + "-" + random_hex(2);
      const Json paid{{"id", id}, {"name", who->name}, {"player_code", who->id}, {"provider", "gift"},
                      {"plan", "month"}, {"paid_until", until}};
      accounts.push_back(paid);
      // Counts the gifts beside the list itself; ending one lowers it again in route_gift_end().
      overview["gift"] = overview.value("gift", 0) + 1;
      paid_from(account(who->id), paid);
      // The loop below covers just the accounts known while routing, so a new gift needs its end
      // address registered here.
      route_gift_end(id);
      return data(Json::object());
    });
  });
  const Json paid = admin_.value("/admin/subscriptions", Json::object());
  // Each listed account gets an end address, whoever its provider is; for one that isn't a gift
  // the handler answers 409.
  for (const auto& account : paid.value("accounts", Json::array())) route_gift_end(text(account, "id"));
  for (const char* path : {"/admin/keep-outs", "/admin/keep-outs/lift",
                           "/admin/pictures/reported/keep"})
    server_.answer_with("POST", QString::fromLatin1(path), [operator_only](const Request& r) {
      return operator_only(r, [](const Player&, const Json&) { return data(Json::object()); });
    });
}

// Called while routing and again for each new gift. It checks for the operator itself, because
// operator_only is local to route_admin().
void World::route_gift_end(const std::string& id) {
  const QString at = QStringLiteral("/admin/subscriptions/%1/end").arg(QString::fromStdString(id));
  server_.answer_with("POST", at, [this, id](const Request& r) {
    return as_player(r, [&](const Player& me, const Json&) {
      if (!me.admin) return refused("not_an_admin", "This page is for the service's operators.", 403);
      Json& overview = admin_["/admin/subscriptions"];
      Json& accounts = overview["accounts"];
      for (auto it = accounts.begin(); accounts.is_array() && it != accounts.end(); ++it) {
        if (text(*it, "id") != id) continue;
        if (text(*it, "provider") != "gift") return refused("not_a_gift", "Only gifted time is ended here.", 409);
        // Fetched while the entry still exists, since the player's code is read from it and the
        // erase below ends its life.
        Json& held = account(text(*it, "player_code"));
        // Takes the plan off the player's account, so that it agrees with the operator's list once
        // the entry is gone.
        for (const char* key : {"plan", "plan_provider", "paid_until"}) held.erase(key);
        held["paid"] = false;
        accounts.erase(it);
        // Held at zero, so a count that the data gave too low or left out doesn't turn negative.
        overview["gift"] = std::max(0, overview.value("gift", 0) - 1);
        return data(Json::object());
      }
      return refused("not_found", "There is no such paid time.", 404);
    });
  });
}

}  // namespace morvane_world
