#pragma once

// A small, consistent stand-in for the service on 127.0.0.1: players who sign in
// with a password, their lists, and games that follow recorded lines. It answers in
// the server's envelopes on the fake server's HTTP and WebSocket peer; its state
// lives in memory and starts afresh from the data folder at each load.

#include <QObject>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "testing/fake_server.h"

namespace morvane_world {

using Json = nlohmann::ordered_json;

// The folder the world's own data is read from when none is given.
QString default_data();

class World : public QObject {
  Q_OBJECT

 public:
  explicit World(QObject* parent = nullptr);

  // Reads world.json and the positions it names from `dir`; an error names the file.
  std::expected<void, QString> load(const QString& dir);
  // Listens on 127.0.0.1 at `port` (0: one the system picks).
  bool start(quint16 port = 0);
  // Gone away and back, keeping every player's sign-in and every game where it stood.
  void stop() { server_.stop(); }
  bool resume() { return server_.resume(); }
  QUrl url() const { return server_.url(QStringLiteral("/")); }
  // The address the client takes as its base: no trailing "/".
  std::string base() const;
  // How long the other side takes to answer a move.
  void set_answer_delay(int ms) { answer_delay_ms_ = ms; }
  // How long a player who answers in chats takes from another's message to the answer;
  // they are seen typing on the way.
  void set_chat_answer_delay(int ms) { chat_answer_delay_ms_ = ms; }

  morvane_testing::FakeServer& server() { return server_; }

 signals:
  // A line, for the world's log on stderr.
  void said(const QString& line);

 private:
  struct Player {
    std::string id, name, email, password;
    bool admin = false;
    std::string picture;  // the uploaded picture the world starts with; empty: the initial
  };
  struct Game {
    std::string id;
    std::int64_t created_at = 0, updated_at = 0;
    std::vector<Json> line;  // positions in the server's wire form
    std::size_t at = 0;      // the position the game stands at
    bool answering = false;  // the other side's move is on its way
    Json chat = Json::array();  // the game's own chat
    Json reported = Json::object();  // by reporter, the players they reported here
    // The invitation still waiting for answers (an offer to play a finished game again
    // names it in "follows"); null once every player accepted.
    Json invitation;
    bool gone = false;  // declined or withdrawn: no longer anyone's game
  };

  using Reply = morvane_testing::Reply;
  using Request = morvane_testing::Request;

  void route();
  void route_game(Game& game);
  // The signed-in player of a request; none when its token is unknown.
  const Player* caller(const Request& request) const;
  Reply as_player(const Request& request, const std::function<Reply(const Player&, const Json&)>& answer);

  Reply sign_in(const Request& request);
  Reply sign_up(const Request& request);
  Reply sign_up_code(const Request& request);
  Reply move(const Player& player, const Json& body);
  Reply check(const Player& player, Game& game, const Json& body) const;
  // Why `move` may not be played by `player` now; none when it is the recorded move.
  std::optional<std::pair<std::string, std::string>> refusal(const Player& player, const Game& game,
                                                             const Json& move) const;
  void advance(Game& game);
  // Accepting, declining or withdrawing the game's invitation.
  Reply answer_invitation(const Player& player, Game& game, const std::string& verb);
  // A live hint to the connected clients of these players.
  void tell(const std::vector<std::string>& players, const Json& hint);
  void answer_later(Game& game, const std::string& mover);

  Json state_for(const Game& game, const std::string& viewer) const;
  // The game's record; with a viewer, it counts the viewer's unread chat messages too.
  Json record(const Game& game, const std::string& viewer = {}) const;
  Json replay(const Game& game) const;
  Json games_of(const std::string& player, bool over) const;
  Json named(Json players) const;
  Json per_player(const char* list, const std::string& player, Json fallback) const;

  // The pages beside the games: the operator's figures, the dailies and their boards,
  // sign-in methods, and each game type's logo, rules and changes.
  std::expected<void, QString> load_pages(const QString& dir);
  void route_pages();
  void route_admin();
  void route_open_games();
  Json open_games(const std::string& player, bool own) const;
  // The moves the player to move is told of.
  Json offered(const Json& position) const;
  // The games two players sit at together, for a profile.
  Json shared_games(const std::string& a, const std::string& b) const;

  // The circle: friend requests asked and answered, beta invites and invite links,
  // the players a search finds, and the chats of friends and groups.
  void route_social();
  void route_friend_request(const std::string& id);
  void route_beta_invite(const std::string& id);
  void route_invite_link(const std::string& id);
  void route_chat(const std::string& id);
  // A message the player wrote, kept in `messages` and answered as sent.
  Reply said_in(Json& messages, const Player& player, const Json& body);
  // Read marks, by chat ("game:" and the id for a game's own) and player: the sequence
  // read up to. Each member has read what a chat held when the world loaded.
  std::uint64_t read_up_to(const std::string& chat, const std::string& player) const;
  std::uint32_t unread(const Json& messages, const std::string& chat, const std::string& player) const;
  Reply mark_read(const Json& messages, const std::string& chat, const Player& player, const Json& body);
  // The list's entries, each with its chat's unread count for the player.
  Json with_unread(Json list, const std::string& player) const;
  // A frame a client sent on its live channel: typing is told to the others there.
  void heard(const morvane_testing::SocketSession& session, const QString& text);
  // The members of chat `id` who answer there answer `writer`'s message, typing first.
  void answer_in_chat(const std::string& id, const std::string& writer);
  Reply ask_friend(const Player& player, const Json& body);
  Reply answer_friend_request(const Player& player, const std::string& id, const std::string& verb);
  void befriend(const Player& a, const Player& b);
  const Player* player(const std::string& id) const;
  // A list of the player's own in data_, made empty when there is none yet.
  Json& own_list(const char* list, const std::string& player, Json empty);

  // Taking an open seat: the game waits for the others still, or starts on the line of
  // its game type with the taker in the first mover's seat.
  void route_open_game(const std::string& id);
  void route_new_games();
  void route_circle_changes();
  void route_group(const std::string& id);
  void keep_group(const Json& group, const std::vector<std::string>& left);
  Reply create_game(const Player& player, const Json& body);
  Reply take_seat(const Player& player, const std::string& id);
  Reply seat_computer(const Player& player, const std::string& id, const Json& body);
  // The computer opponent, a player of its own, added at its first seat.
  const Player& computer_player();
  static constexpr const char* COMPUTER = "p-wren";
  Reply leave_open_game(const Player& player, const std::string& id);
  Json waiting_form(Json open) const;
  // A new game `id` on the line of the world's game of `type`; its id, none without one.
  std::string start_game(const std::string& id, const std::string& type, const std::string& taker,
                         const std::vector<std::string>& others);

  // The account's own pages: name, picture, e-mails about games, sign-in methods, the
  // plan and its payments, the data export and deleting the account; and the app's notes.
  void route_account();
  // Requests whose paths carry their own data: reactions to chat messages.
  std::optional<Reply> answer_rest(const Request& request);
  Reply react(const Player& player, Json& messages, const std::vector<std::string>& told, const Json& hint_place,
              std::uint64_t sequence, const std::string& emoji, bool add);
  // The account's state the world keeps beside the player: plan, choices, picture.
  Json& account(const std::string& player);
  // The path of the player's picture as others fetch it; empty when they show an initial.
  std::string picture_of(const std::string& player);
  static void paid_from(Json& account, const Json& paid);
  void route_gift_end(const std::string& id);
  Json own_record(const Player& player);
  // Seats `seated` on a free seat of open game `id`; when it fills, the game starts with
  // `mover` in the first mover's seat.
  Reply fill_seat(const std::string& id, const Player& seated, const std::string& mover,
                  const std::string& strength = {});

  morvane_testing::FakeServer server_;
  std::vector<Player> players_;
  std::map<std::string, Game> games_;
  std::map<std::string, std::string> tokens_;  // token → player id
  std::map<std::string, std::pair<std::string, std::string>> sign_ups_;  // e-mail → code, password
  Json data_;
  Json pages_, admin_;
  std::vector<std::function<std::optional<Reply>(const Request&)>> rest_;
  QString dir_;
  int answer_delay_ms_ = 800;
  int chat_answer_delay_ms_ = 5000;
  std::map<std::string, std::map<std::string, std::uint64_t>> read_;
  std::set<std::string> answering_;  // chat and player of the answers on their way
  unsigned loads_ = 0;  // what a timer set before the last load finds gone
};

}  // namespace morvane_world
