// The world's circle and open seats: friend requests asked and answered, beta invites,
// invite links, the player search, the chats of friends and groups, and seats taken.

#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <map>

#include "testing/world/replies.h"
#include "testing/world/world.h"

namespace morvane_world {

namespace {

// Takes the element whose "id" (or, with `key`, whose `key` inside "player") is `id`
// out of the array; none when there is no such element.
std::optional<Json> take_out(Json& array, const std::string& id, bool by_player = false) {
  if (!array.is_array()) return std::nullopt;
  for (auto it = array.begin(); it != array.end(); ++it) {
    // Friend requests carry an id of their own and the player's id one level down. befriend()
    // knows only the player, so it searches with by_player; the other callers search by the
    // element's own id.
    const std::string at = by_player ? text(it->value("player", Json::object()), "id") : text(*it, "id");
    if (at != id) continue;
    // Moved out before the erase, which destroys the element and invalidates `it`; returning at
    // once keeps the loop from going on with it.
    Json out = std::move(*it);
    array.erase(it);
    return out;
  }
  return std::nullopt;
}

// The pointer leads into the stored array, so callers can change the element in place, but must
// not use it after the array has grown or lost an element.
Json* find_in(Json& array, const std::string& id) {
  if (!array.is_array()) return nullptr;
  for (auto& element : array)
    if (text(element, "id") == id) return &element;
  return nullptr;
}

// "p-ann" → "ann", for the ids the world makes of two players.
std::string short_id(const std::string& id) { return id.starts_with("p-") ? id.substr(2) : id; }

// Every text of the value that names a key of `map` names its value instead.
void rename_all(Json& value, const std::map<std::string, std::string>& map) {
  // Each text is looked up once and the result is not looked up again, so ids can trade places:
  // with {a: b, b: a} the array [a, b] becomes [b, a]. Only whole texts match; an id inside a
  // longer sentence stays.
  if (value.is_string()) {
    if (const auto it = map.find(value.get<std::string>()); it != map.end()) value = it->second;
  } else if (value.is_array()) {
    for (auto& element : value) rename_all(element, map);
  } else if (value.is_object()) {
    // Keys too: scores and the like are kept by player.
    Json renamed = Json::object();
    // The object is rebuilt because a key cannot be edited in place and adding keys during the
    // walk would disturb it. With {"p-a": "p-b"} as the map, {"p-a": 3} becomes {"p-b": 3}.
    for (auto& [key, element] : value.items()) {
      rename_all(element, map);
      const auto it = map.find(key);
      renamed[it == map.end() ? key : it->second] = std::move(element);
    }
    value = std::move(renamed);
  }
}

constexpr int MOST_WAITING_LINKS = 3;
constexpr int MOST_LINK_USES = 8;
constexpr std::int64_t LINK_DAYS = 7;

}  // namespace

// Gives a pointer into players_, or null for an unknown id. Adding a player can move the records,
// so callers that go on to computer_player() keep a copy or the id instead.
const World::Player* World::player(const std::string& id) const {
  for (const auto& p : players_)
    if (p.id == id) return &p;
  return nullptr;
}

// Gives the player's own entry of data_[list] as a reference, so pushing to it stores the element.
// `empty` sets the shape, such as an array for friends or an object for friend requests, and is
// used only when there is no entry yet.
Json& World::own_list(const char* list, const std::string& player, Json empty) {
  Json& all = data_[list];
  if (!all.is_object()) all = Json::object();
  Json& mine = all[player];
  if (mine.is_null()) mine = std::move(empty);
  return mine;
}

// Requests, invites and links are answered at paths that hold their ids, so each needs routes of
// its own. Those loaded with the world get them here, and those made later get them when they are
// made; without that step a record would show in lists but could not be acted on.
void World::route_social() {
  auto& s = server_;
  s.answer_with("POST", "/friend-requests", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) { return ask_friend(p, body); });
  });
  const Json requests = data_.value("friend_requests", Json::object());
  for (const auto& [player, lists] : requests.items())
    for (const char* side : {"received", "sent"})
      for (const auto& request : lists.value(side, Json::array())) route_friend_request(text(request, "id"));

  // Players by a part of their name, the caller and those without a name left out.
  s.answer_with("GET", "/players/search", [this](const Request& r) {
    return as_player(r, [&](const Player& me, const Json&) {
      // A blank query finds nobody rather than everybody: contains() is true for an empty text,
      // hence the separate isEmpty() test below.
      const QString q = r.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded).trimmed();
      Json found = Json::array();
      for (const auto& p : players_) {
        if (p.id == me.id || q.isEmpty() || !QString::fromStdString(p.name).contains(q, Qt::CaseInsensitive)) continue;
        Json plays = Json::array();
        // "plays" holds each game type once, however many games of it the player sits in: two
        // games of type x and one of y give two entries. Seats are read from the position each
        // game stands at.
        for (const auto& [id, game] : games_) {
          const Json& position = game.line[game.at];
          const std::string type = text(position, "game_type");
          bool seated = false;
          for (const auto& seat : position.value("players", Json::array())) seated |= text(seat, "id") == p.id;
          if (seated && std::find(plays.begin(), plays.end(), Json(type)) == plays.end()) plays.push_back(type);
        }
        Json seats = Json::array();
        for (const auto& open : pages_.value("open_games", Json::array()))
          if (text(open, "started_by") == p.id) seats.push_back(waiting_form(open));
        Json one{{"id", p.id}, {"name", p.name}, {"plays", plays}, {"open_seats", seats}};
        if (const std::string picture = picture_of(p.id); !picture.empty()) one["picture"] = picture;
        found.push_back(std::move(one));
      }
      return data(found);
    });
  });

  // The world has no mail: an invite counts as e-mailed at once.
  s.answer_with("POST", "/beta-invites", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      const std::string email = QString::fromStdString(text(body, "email")).trimmed().toStdString();
      const auto at = email.find('@');
      // The check asks only for text on both sides of the first "@": "a@b" passes, while "ann",
      // "@b" and "a@" are refused. For "a@", at is 1 and at + 1 equals the size, 2.
      if (at == std::string::npos || at == 0 || at + 1 == email.size())
        return refused("invalid_email", "That is not an e-mail address.");
      for (const auto& q : players_)
        if (q.email == email) return refused("has_account", "This address has an account already.");
      Json& invites = own_list("beta_invites", p.id, Json::array());
      Json invite;
      for (const auto& given : invites)
        if (text(given, "email") == email) invite = given;
      // Inviting the same address again returns the invite already given, with its id and state,
      // so the player's list holds no second one and no route is made twice.
      if (invite.is_null()) {
        invite = Json{{"id", "bi-" + random_hex(4)}, {"email", email}, {"state", "waiting"}, {"emailed", true}};
        invites.push_back(invite);
        route_beta_invite(text(invite, "id"));
        emit said(QStringLiteral("beta invite for %1").arg(QString::fromStdString(email)));
      }
      // Set on the local copy after the new invite was stored, so the field goes out with the
      // reply without being added to data_.
      invite["email_daily_limit"] = false;
      return data(invite);
    });
  });
  const Json given = data_.value("beta_invites", Json::object());
  for (const auto& [player, invites] : given.items())
    for (const auto& invite : invites) route_beta_invite(text(invite, "id"));

  s.answer_with("POST", "/invite-links", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      // A missing "uses" reads as null and fails the type test; so do -1, 2.5 and "3", because the
      // parser stores only whole numbers from 0 up as unsigned. The range is tested after the
      // type, when get() can be relied on.
      const Json uses = body.value("uses", Json());
      if (!uses.is_number_unsigned() || uses.get<std::uint64_t>() < 1 || uses.get<std::uint64_t>() > MOST_LINK_USES)
        return refused("invalid_uses", "A link is for one to eight people.");
      Json& links = own_list("invite_links", p.id, Json::array());
      // Only links still "waiting" count toward the limit: with three of them a fourth is refused,
      // and withdrawing one makes room, since that takes it out of the list.
      const auto waiting = std::ranges::count_if(links, [](const Json& l) { return text(l, "state") == "waiting"; });
      if (waiting >= MOST_WAITING_LINKS) return refused("too_many_links", "Three links are waiting already.");
      const std::int64_t at = now();
      Json link{{"id", "il-" + random_hex(4)},
                {"url", base() + "/join/" + random_hex(8)},
                {"uses", uses},
                {"used", 0},
                {"given_at", stamp(at)},
                {"expires_at", stamp(at + LINK_DAYS * 24 * 3600)},
                {"state", "waiting"}};
      links.insert(links.begin(), link);
      route_invite_link(text(link, "id"));
      return data(link);
    });
  });
  const Json all_links = data_.value("invite_links", Json::object());
  for (const auto& [player, links] : all_links.items())
    for (const auto& link : links) route_invite_link(text(link, "id"));
  route_new_games();
  route_circle_changes();
}

// ---- friend requests

void World::route_friend_request(const std::string& id) {
  // The handlers keep the id, not the request, and look it up when called. Nothing here takes the
  // routes away once a request is answered: a second accept finds no request to take out and gets
  // 404.
  for (const char* verb : {"accept", "decline", "withdraw"}) {
    const QString path = QStringLiteral("/friend-requests/%1/%2").arg(QString::fromStdString(id), QLatin1String(verb));
    server_.answer_with("POST", path, [this, id, verb = std::string(verb)](const Request& r) {
      return as_player(r, [&](const Player& p, const Json&) { return answer_friend_request(p, id, verb); });
    });
  }
}

// The tests go from the closest relation to none: friends already, asked by the other, asked by
// the caller, and only then a new request. So asking twice returns the first request, and asking
// back does not make one in the other direction.
World::Reply World::ask_friend(const Player& me, const Json& body) {
  const Player* other = player(text(body, "player_id"));
  if (!other || other->name.empty()) return refused("not_found", "There is no such player.", 404);
  if (other->id == me.id) return refused("own_self", "You cannot ask yourself.");
  for (const auto& f : own_list("friends", me.id, Json::array()))
    if (text(f, "id") == other->id) return refused("already_friends", "You are friends already.");
  Json& mine = own_list("friend_requests", me.id, Json::object());
  // Asked by them already: asking back makes the two friends.
  for (const auto& request : mine.value("received", Json::array()))
    if (text(request.value("player", Json::object()), "id") == other->id) {
      // A copy, taken before befriend() removes this very request from the stored list; returning
      // right after it matters for the same reason.
      Json asked{{"request", request}, {"friends", true}};
      befriend(me, *other);
      return data(asked);
    }
  for (const auto& request : mine.value("sent", Json::array()))
    if (text(request.value("player", Json::object()), "id") == other->id)
      return data(Json{{"request", request}, {"friends", false}});
  // The id shows the direction: p-ann asking p-bob makes "fr-ann-bob". Both players store it, each
  // with the other under "player", so one id is enough to remove both entries when the request is
  // answered.
  const std::string id = "fr-" + short_id(me.id) + "-" + short_id(other->id);
  const Json shared = shared_games(me.id, other->id);
  Json sent{{"id", id}, {"player", {{"id", other->id}, {"name", other->name}}}, {"shared_games", shared}};
  mine["sent"].push_back(sent);
  own_list("friend_requests", other->id, Json::object())["received"].push_back(
      {{"id", id}, {"player", {{"id", me.id}, {"name", me.name}}}, {"shared_games", shared}});
  route_friend_request(id);
  tell({me.id, other->id}, Json{{"type", "friends"}});
  return data(Json{{"request", sent}, {"friends", false}});
}

World::Reply World::answer_friend_request(const Player& me, const std::string& id, const std::string& verb) {
  Json& mine = own_list("friend_requests", me.id, Json::object());
  // Accepting or declining is for the asked one, withdrawing for the asker.
  const char* side = verb == "withdraw" ? "sent" : "received";
  const char* their_side = verb == "withdraw" ? "received" : "sent";
  // The side chosen above is also the permission check: the asker has the request under "sent", so
  // accepting one's own request finds nothing under "received" and gets 404.
  auto request = take_out(mine[side], id);
  if (!request) return refused("not_found", "There is no such friend request.", 404);
  // `other` is null when the request names a player the world does not know. The request still
  // goes away, but no friendship is made and only the caller is told.
  const Player* other = player(text(request->value("player", Json::object()), "id"));
  if (other) take_out(own_list("friend_requests", other->id, Json::object())[their_side], id);
  if (verb == "accept" && other) befriend(me, *other);
  if (verb == "decline") mine["declined"].push_back({{"player", request->value("player", Json::object())}});
  tell(other ? std::vector{me.id, other->id} : std::vector{me.id}, Json{{"type", "friends"}});
  return data(Json::object());
}

// Friends share a chat of their own, empty at first.
void World::befriend(const Player& a, const Player& b) {
  for (const auto& [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    Json& requests = own_list("friend_requests", x->id, Json::object());
    // On an accept the request has been taken out already; when someone asks back it is still
    // there, and this removes it. Both directions are cleared for both players, so no request is
    // left between friends.
    for (const char* side : {"received", "sent"}) take_out(requests[side], y->id, true);
  }
  // The list form returns values: the two-argument one would return references to the
  // temporaries, gone by the next line.
  const auto [first, second] = std::minmax({short_id(a.id), short_id(b.id)});
  // The ids were put in order above, so befriending p-ann and p-bob gives "c-ann-bob" whichever of
  // them comes first.
  const std::string chat = "c-" + first + "-" + second;
  for (const auto& [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}})
    own_list("friends", x->id, Json::array()).push_back({{"id", y->id}, {"name", y->name}, {"chat_id", chat}});
  Json& chats = data_["chats"];
  if (!chats.is_object()) chats = Json::object();
  // Ending a friendship leaves the chat in data_, so two players who become friends again find
  // their old messages instead of an empty chat.
  if (!chats.contains(chat)) {
    chats[chat] = Json{{"members", {a.id, b.id}}, {"messages", Json::array()}};
    route_chat(chat);
  }
  tell({a.id, b.id}, Json{{"type", "friends"}});
}

// ---- groups, friends ended and players kept out

// Every member keeps the group's record as it now is; one who left keeps none.
void World::keep_group(const Json& group, const std::vector<std::string>& left) {
  // Each member's list holds a full copy of the group, and there is no master record. A change is
  // therefore made on one copy and written to all of them here. The chat's members must follow the
  // group's, since the chat routes decide by them who may read and write.
  std::vector<std::string> members;
  for (const auto& m : group.value("members", Json::array())) members.push_back(text(m, "id"));
  for (const auto& id : left) take_out(own_list("groups", id, Json::array()), text(group, "id"));
  for (const auto& id : members) {
    Json& mine = own_list("groups", id, Json::array());
    if (Json* held = find_in(mine, text(group, "id"))) *held = group;
    else mine.push_back(group);
  }
  Json& room = data_["chats"][text(group, "chat_id")];
  // Only a new chat gets an empty list, so renaming the group or changing its members keeps what
  // was said.
  if (!room.contains("messages")) room["messages"] = Json::array();
  room["members"] = members;
  tell(members, Json{{"type", "groups"}});
}

void World::route_group(const std::string& id) {
  const QString at = QStringLiteral("/groups/") + QString::fromStdString(id);
  // The lookup goes through the caller's own list, so a player outside the group gets "no such
  // group". It runs at each request, because membership changes.
  const auto mine = [this, id](const Player& p) { return find_in(own_list("groups", p.id, Json::array()), id); };
  server_.answer_with("POST", at + QStringLiteral("/members"), [this, mine](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      const Json* held = mine(p);
      if (!held) return refused("not_found", "There is no such group.", 404);
      const Player* other = player(text(body, "player_id"));
      if (!other) return refused("not_found", "There is no such player.", 404);
      // A copy is changed, because keep_group() writes the new record over the one `held` points
      // to; when a member leaves, it erases that record.
      Json group = *held;
      if (!find_in(group["members"], other->id)) group["members"].push_back({{"id", other->id}, {"name", other->name}});
      keep_group(group, {});
      return data(group);
    });
  });
  server_.answer_with("POST", at + QStringLiteral("/rename"), [this, mine](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      const Json* held = mine(p);
      if (!held) return refused("not_found", "There is no such group.", 404);
      const std::string name = QString::fromStdString(text(body, "name")).trimmed().toStdString();
      if (name.empty()) return refused("empty_name", "A group needs a name.");
      Json group = *held;
      group["name"] = name;
      keep_group(group, {});
      return data(group);
    });
  });
  server_.answer_with("POST", at + QStringLiteral("/leave"), [this, mine](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      const Json* held = mine(p);
      if (!held) return refused("not_found", "There is no such group.", 404);
      Json group = *held;
      take_out(group["members"], p.id);
      // The leaver is out of "members" by now, so keep_group() would not reach their copy of the
      // group without being given the id.
      keep_group(group, {p.id});
      return data(Json::object());
    });
  });
}

void World::route_circle_changes() {
  auto& s = server_;
  s.answer_with("POST", "/groups", [this](const Request& r) {
    return as_player(r, [&](const Player& me, const Json& body) {
      // The caller is the first member and repeated ids are skipped, so the size counts different
      // people: p-ann sending ["p-ann"] leaves one member and is refused as too few, while
      // ["p-bob", "p-bob"] makes a group of two.
      Json members = Json::array({{{"id", me.id}, {"name", me.name}}});
      for (const auto& id : body.value("player_ids", Json::array())) {
        const Player* p = id.is_string() ? player(id.get<std::string>()) : nullptr;
        if (!p) return refused("not_found", "There is no such player.", 404);
        if (find_in(members, p->id)) continue;
        members.push_back({{"id", p->id}, {"name", p->name}});
      }
      if (members.size() < 2) return refused("too_few", "A group needs someone besides you.");
      const std::string id = "grp-" + random_hex(4);
      const std::string name = QString::fromStdString(text(body, "name")).trimmed().toStdString();
      Json group{{"id", id}, {"name", name}, {"chat_id", "c-" + id}, {"members", members}};
      keep_group(group, {});
      route_group(id);
      route_chat("c-" + id);
      return data(group);
    });
  });
  const Json groups = data_.value("groups", Json::object());
  for (const auto& [player, list] : groups.items())
    for (const auto& group : list) route_group(text(group, "id"));

  s.answer_with("POST", "/friends/remove", [this](const Request& r) {
    return as_player(r, [&](const Player& me, const Json& body) {
      const std::string id = text(body, "player_id");
      if (!take_out(own_list("friends", me.id, Json::array()), id))
        return refused("not_found", "You are not friends.", 404);
      // Friendship is stored twice, once in each player's list; both entries must go, or the other
      // player would still see a friend.
      take_out(own_list("friends", id, Json::array()), me.id);
      tell({me.id, id}, Json{{"type", "friends"}});
      return data(Json::object());
    });
  });
  // Keeping a player out ends a friendship with them too.
  s.answer_with("POST", "/blocks", [this](const Request& r) {
    return as_player(r, [&](const Player& me, const Json& body) {
      const Player* other = player(text(body, "player_id"));
      if (!other || other->id == me.id) return refused("not_found", "There is no such player.", 404);
      Json& blocks = own_list("blocks", me.id, Json::array());
      if (!find_in(blocks, other->id)) blocks.push_back({{"id", other->id}, {"name", other->name}, {"since", stamp(now())}});
      take_out(own_list("friends", me.id, Json::array()), other->id);
      take_out(own_list("friends", other->id, Json::array()), me.id);
      tell({me.id}, Json{{"type", "friends"}});
      return data(Json::object());
    });
  });
  s.answer_with("POST", "/blocks/remove", [this](const Request& r) {
    return as_player(r, [&](const Player& me, const Json& body) {
      if (!take_out(own_list("blocks", me.id, Json::array()), text(body, "player_id")))
        return refused("not_found", "That player is not kept out.", 404);
      return data(Json::object());
    });
  });
}

// ---- beta invites and invite links

void World::route_beta_invite(const std::string& id) {
  const QString at = QStringLiteral("/beta-invites/") + QString::fromStdString(id);
  server_.answer_with("POST", at + QStringLiteral("/email"), [this, id](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      Json* invite = find_in(own_list("beta_invites", p.id, Json::array()), id);
      if (!invite) return refused("not_found", "There is no such invite.", 404);
      (*invite)["emailed"] = true;
      Json given = *invite;
      given["email_daily_limit"] = false;
      return data(given);
    });
  });
  server_.answer_with("POST", at + QStringLiteral("/withdraw"), [this, id](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      if (!take_out(own_list("beta_invites", p.id, Json::array()), id))
        return refused("not_found", "There is no such invite.", 404);
      return data(Json::object());
    });
  });
}

void World::route_invite_link(const std::string& id) {
  const QString at = QStringLiteral("/invite-links/%1/withdraw").arg(QString::fromStdString(id));
  server_.answer_with("POST", at, [this, id](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      if (!take_out(own_list("invite_links", p.id, Json::array()), id))
        return refused("not_found", "There is no such link.", 404);
      return data(Json::object());
    });
  });
}

// ---- chats

// A chat is read and written by its members only; to others it is not there.
void World::route_chat(const std::string& id) {
  const QString at = QStringLiteral("/chats/") + QString::fromStdString(id);
  // Membership is read from data_ at each request, not captured, so someone who left a group loses
  // the chat at once and someone added gains it.
  const auto member = [this, id](const Player& p) {
    const Json members = data_["chats"][id].value("members", Json::array());
    return std::find(members.begin(), members.end(), Json(p.id)) != members.end();
  };
  server_.answer_with("GET", at, [this, id, member](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      if (!member(p)) return refused("not_found", "There is no such chat.", 404);
      const Json messages = data_["chats"][id].value("messages", Json::array());
      return data(Json{{"messages", messages},
                       {"read_position", read_up_to(id, p.id)},
                       {"unread", unread(messages, id, p.id)}});
    });
  });
  server_.answer_with("POST", at, [this, id, member](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      if (!member(p)) return refused("not_found", "There is no such chat.", 404);
      Json& room = data_["chats"][id];
      // said_in() reports a refusal through the reply's status, and the steps below need a stored
      // message: back() of an empty array would be invalid. The writer's own mark moves to the new
      // message, as writing counts as having read what came before.
      Reply sent = said_in(room["messages"], p, body);
      if (sent.status == 200) {
        read_[id][p.id] = room["messages"].back().value("sequence", std::uint64_t{0});
        std::vector<std::string> members;
        for (const auto& m : room.value("members", Json::array())) members.push_back(m.get<std::string>());
        tell(members, Json{{"type", "chat"}, {"chat_id", id}, {"sequence", room["messages"].back()["sequence"]}});
        // Comes last, so the message is stored and told before anyone answers it. The answer is
        // sent by a timer, and this reply does not wait for it.
        answer_in_chat(id, p.id);
      }
      return sent;
    });
  });
  server_.answer_with("POST", at + QStringLiteral("/read"), [this, id, member](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      if (!member(p)) return refused("not_found", "There is no such chat.", 404);
      return mark_read(data_["chats"][id].value("messages", Json::array()), id, p, body);
    });
  });
}

// Uses find() because operator[] would add an empty mark, which a const method cannot do. No mark
// means 0, which is below the first sequence said_in() gives, 1, so everything from others counts
// as unread.
std::uint64_t World::read_up_to(const std::string& chat, const std::string& player) const {
  const auto room = read_.find(chat);
  if (room == read_.end()) return 0;
  const auto mark = room->second.find(player);
  return mark == room->second.end() ? 0 : mark->second;
}

// The others' messages after the read mark; one's own are read by writing them.
std::uint32_t World::unread(const Json& messages, const std::string& chat, const std::string& player) const {
  const std::uint64_t read = read_up_to(chat, player);
  // With Ann's mark at 2 and messages 2 from Bob, 3 from Ann and 4 from Bob, she has one unread: 2
  // is not above the mark, 3 is her own, 4 counts.
  std::uint32_t count = 0;
  for (const auto& m : messages.is_array() ? messages : Json::array())
    count += m.value("sequence", std::uint64_t{0}) > read && text(m, "player_id") != player;
  return count;
}

// Read up to the sequence given, never beyond the newest message nor back before a mark.
World::Reply World::mark_read(const Json& messages, const std::string& chat, const Player& player, const Json& body) {
  const std::uint64_t newest = messages.empty() ? 0 : messages.back().value("sequence", std::uint64_t{0});
  const Json asked = body.value("sequence", Json());
  if (!asked.is_number_unsigned()) return refused("bad_request", "A read mark needs the sequence read up to.");
  std::uint64_t& mark = read_[chat][player.id];
  // With the newest at 9 and the mark at 4, asking for 12 gives 9 and asking for 3 leaves 4. The
  // upper bound matters: a mark beyond the newest would hide messages yet to come.
  mark = std::max(mark, std::min(asked.get<std::uint64_t>(), newest));
  return data(Json{{"read_position", mark}, {"unread", unread(messages, chat, player.id)}});
}

// Works on its own copy of the list, so "chat_unread" goes out with the answer and is not stored.
// Entries without a chat stay as they are; a chat id that data_ does not know gives 0.
Json World::with_unread(Json list, const std::string& player) const {
  const Json chats = data_.value("chats", Json::object());
  for (auto& entry : list) {
    const std::string chat = text(entry, "chat_id");
    if (chat.empty()) continue;
    const auto room = chats.find(chat);
    entry["chat_unread"] = room == chats.end() ? 0 : unread(room->value("messages", Json::array()), chat, player);
  }
  return list;
}

// Typing, as a client signals it: to the others of the chat or the game, with who types.
void World::heard(const morvane_testing::SocketSession& session, const QString& frame) {
  // A frame gets no reply, so whatever is not a valid signal is dropped silently. The sender is
  // taken from the session's token and not from the frame, so a client cannot signal typing in
  // another player's name.
  const QByteArray auth = session.header("authorization");
  if (!auth.startsWith("Bearer ")) return;
  const auto token = tokens_.find(auth.mid(7).toStdString());
  if (token == tokens_.end()) return;
  const std::string who = token->second;
  const QByteArray bytes = frame.toUtf8();
  const Json signal = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!signal.is_object() || text(signal, "type") != "typing") return;
  std::vector<std::string> others;
  Json hint{{"type", "typing"}, {"player_id", who}};
  if (const std::string chat = text(signal, "chat_id"); !chat.empty()) {
    const Json members = data_.value("chats", Json::object()).value(chat, Json::object()).value("members", Json::array());
    if (std::find(members.begin(), members.end(), Json(who)) == members.end()) return;
    for (const auto& m : members)
      if (m != Json(who)) others.push_back(m.get<std::string>());
    hint["chat_id"] = chat;
  } else if (const std::string game = text(signal, "game_id"); !game.empty()) {
    const auto it = games_.find(game);
    if (it == games_.end()) return;
    bool seated = false;
    for (const auto& seat : it->second.line[it->second.at].value("players", Json::array())) {
      const std::string id = text(seat, "id");
      // All seats are walked before deciding, as the sender's own may come last; the collected ids
      // are used only if the sender sits in the game.
      seated |= id == who;
      if (id != who) others.push_back(id);
    }
    if (!seated) return;
    hint["game_id"] = game;
  } else {
    return;
  }
  tell(others, hint);
}

// The world's own players who answer in chats (world.json's "chat_answers") answer a
// message of someone who does not: seen typing twice on the way, then one of their lines
// in turn. One answer at a time in a chat, however many messages it answers.
void World::answer_in_chat(const std::string& id, const std::string& writer) {
  const Json answers = data_.value("chat_answers", Json::object());
  if (answers.contains(writer)) return;
  const Json members = data_["chats"][id].value("members", Json::array());
  for (const auto& m : members) {
    const std::string answerer = m.is_string() ? m.get<std::string>() : std::string();
    // insert() comes last in the condition, so a pending mark is set only for someone who will
    // answer. It fails when the mark is there already: three quick messages while an answer is on
    // its way get that one answer.
    if (answerer == writer || !answers.contains(answerer) || !answering_.insert(id + "|" + answerer).second) continue;
    // The timers fire after this call has returned, so everything is captured by value and checked
    // anew: the world not loaded again since, the chat still there, the answerer still a member.
    const auto still = [this, id, answerer, loads = loads_] {
      if (loads != loads_ || !data_["chats"].contains(id)) return false;
      const Json now = data_["chats"][id].value("members", Json::array());
      return std::find(now.begin(), now.end(), Json(answerer)) != now.end();
    };
    const auto others = [this, id, answerer] {
      std::vector<std::string> out;
      for (const auto& m : data_["chats"][id].value("members", Json::array()))
        if (m.is_string() && m != Json(answerer)) out.push_back(m.get<std::string>());
      return out;
    };
    // The typing hints come at one fifth and three fifths of the delay and the answer at its end:
    // with a delay of 1000 ms, at 200, 600 and 1000 ms.
    for (const int share : {1, 3})
      QTimer::singleShot(chat_answer_delay_ms_ * share / 5, this, [this, id, answerer, still, others] {
        if (still()) tell(others(), Json{{"type", "typing"}, {"chat_id", id}, {"player_id", answerer}});
      });
    QTimer::singleShot(chat_answer_delay_ms_, this, [this, id, answerer, still, others, loads = loads_] {
      // After another load the marks in answering_ may belong to the newer data, so this timer
      // leaves them alone. Otherwise the mark is removed before the further checks, or an answer
      // given up below would keep this player silent in the chat.
      if (loads != loads_) return;
      answering_.erase(id + "|" + answerer);
      if (!still()) return;
      const Player* who = player(answerer);
      const Json lines = data_["chat_answers"][answerer];
      if (!who || !lines.is_array() || lines.empty()) return;
      Json& room = data_["chats"][id];
      Json& messages = room["messages"];
      if (!messages.is_array()) messages = Json::array();
      // The line is picked by how many messages the answerer has in this chat: with three lines
      // and four messages, 4 % 3 = 1 gives the second line. No counter needs storing, and messages
      // loaded with the chat count too.
      std::size_t own = 0;
      for (const auto& message : messages) own += text(message, "player_id") == answerer;
      const Reply sent = said_in(messages, *who, Json{{"text", lines[own % lines.size()]}});
      if (sent.status != 200) return;
      const std::uint64_t sequence = messages.back().value("sequence", std::uint64_t{0});
      read_[id][answerer] = sequence;
      std::vector<std::string> told = others();
      told.push_back(answerer);
      tell(told, Json{{"type", "chat"}, {"chat_id", id}, {"sequence", sequence}});
      emit said(QStringLiteral("%1 answered in %2").arg(QString::fromStdString(answerer), QString::fromStdString(id)));
    });
  }
}

World::Reply World::said_in(Json& messages, const Player& player, const Json& body) {
  const std::string line = QString::fromStdString(text(body, "text")).trimmed().toStdString();
  if (line.empty()) return refused("empty_message", "A message needs some text.");
  if (!messages.is_array()) messages = Json::array();
  // Numbers go on from the last message, so the array must stay in order of "sequence"; read marks
  // rest on that. The first message is 1, which leaves 0 to mean nothing read.
  const std::uint64_t sequence = messages.empty() ? 1 : messages.back().value("sequence", std::uint64_t{0}) + 1;
  Json message{{"sequence", sequence}, {"player_id", player.id}, {"text", line}, {"sent_at", stamp(now())}};
  // "/extend" asks for more time: three days more, noted on the message.
  if (line == "/extend") message["extended_until"] = stamp(now() + 3 * 24 * 3600);
  messages.push_back(message);
  return data(Json{{"message", message}});
}

// ---- open seats

void World::route_new_games() {
  server_.answer_with("POST", "/games", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) { return create_game(p, body); });
  });
}

void World::route_open_game(const std::string& id) {
  const QString at = QStringLiteral("/open-games/") + QString::fromStdString(id);
  server_.answer_with("POST", at + QStringLiteral("/take"), [this, id](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) { return take_seat(p, id); });
  });
  server_.answer_with("POST", at + QStringLiteral("/withdraw"), [this, id](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) { return leave_open_game(p, id); });
  });
  server_.answer_with("POST", at + QStringLiteral("/computer"), [this, id](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) { return seat_computer(p, id, body); });
  });
}

// A new game: with a seat left open it waits among the open seats; with every seat
// taken (the player, friends, the computer) it starts on its type's line at once.
World::Reply World::create_game(const Player& caller, const Json& body) {
  // Seating the computer may add its player, which moves the caller's record.
  const Player me = caller;
  const std::string type = text(body, "game_type");
  if (!data_["game_types"].contains(type)) return refused("unknown_game_type", "There is no such game.", 404);
  // "seats" is preferred; without it "player_ids" gives one seat per id, and if that leaves none,
  // the caller sits down with one open seat beside them.
  Json seats = Json::array();
  if (body.contains("seats") && body["seats"].is_array()) seats = body["seats"];
  else
    for (const auto& id : body.value("player_ids", Json::array())) seats.push_back({{"player_id", id}});
  if (seats.empty()) seats = Json::array({{{"player_id", me.id}}, {{"open", true}}});
  Json players = Json::array();
  std::vector<std::string> others;
  int open = 0;
  bool mine = false;
  for (const auto& seat : seats) {
    const int at = int(players.size());
    std::string id = text(seat, "player_id");
    if (seat.contains("computer")) id = computer_player().id;
    // A seat without a player id counts as open. The computer's id is filled in just before, so
    // its seat passes for a taken one.
    if (id.empty()) {
      players.push_back({{"seat", at}, {"player_id", ""}, {"name", ""}, {"open", true}});
      ++open;
      continue;
    }
    const Player* seated = player(id);
    if (!seated) return refused("not_found", "There is no such player.", 404);
    players.push_back({{"seat", at}, {"player_id", id}, {"name", seated->name}});
    if (id == me.id) mine = true;
    else others.push_back(id);
  }
  if (!mine) return refused("not_seated", "Take a seat at your own game.");
  const std::string id = "g-" + short_id(me.id) + "-" + random_hex(4);
  // With every seat taken no waiting record is made. The caller is handed to start_game() as the
  // taker and so plays the first mover's part.
  if (open == 0) {
    if (start_game(id, type, me.id, others).empty()) return refused("game_unavailable", "This game cannot start here.", 404);
    return data(Json{{"id", id}, {"game", record(games_.at(id))}});
  }
  Json waiting{{"id", id},          {"game_type", type},       {"options", body.value("options", Json::object())},
               {"house_rules", Json::object()}, {"seats", players.size()}, {"open_seats", open},
               {"waiting_hours", 0}, {"started_by", me.id},    {"players", players}};
  pages_["open_games"].push_back(waiting);
  route_open_game(id);
  emit said(QStringLiteral("open game: %1").arg(QString::fromStdString(id)));
  return data(Json{{"id", id}, {"waiting", waiting_form(waiting)}});
}

// Whoever takes the seat is passed as the mover too: if it was the last seat, the taker plays the
// first mover's part. seat_computer() passes the starter instead.
World::Reply World::take_seat(const Player& me, const std::string& id) { return fill_seat(id, me, me.id); }

// The computer takes a seat of the starter's own game; the starter then moves first.
World::Reply World::seat_computer(const Player& me, const std::string& id, const Json& body) {
  const Json* open = find_in(pages_["open_games"], id);
  if (!open) return refused("not_open", "This game no longer waits for players.", 404);
  if (text(*open, "started_by") != me.id) return refused("not_yours", "Only who started the game seats the computer.", 403);
  // Strengths are read from the game's type, so a type that lists none refuses the computer here
  // whatever strength is asked for.
  const Json strengths = data_["game_types"][text(*open, "game_type")].value("strengths", Json::array());
  const std::string strength = text(body, "strength");
  if (std::ranges::none_of(strengths, [&](const Json& s) { return text(s, "key") == strength; }))
    return refused("unknown_strength", "There is no computer of that strength for this game.");
  // Seating the computer may add its player, which moves the caller's record.
  const std::string mover = me.id;
  const Player& wren = computer_player();
  const Player seated = wren;
  return fill_seat(id, seated, mover, strength);
}

// Adds the computer to players_ on first need, which can move the records there; references and
// pointers to players obtained before the call must not be used after it.
const World::Player& World::computer_player() {
  if (const Player* p = player(COMPUTER)) return *p;
  players_.push_back({COMPUTER, "Wren", "", "", false});
  return players_.back();
}

World::Reply World::fill_seat(const std::string& id, const Player& seated_one, const std::string& mover,
                              const std::string& strength) {
  const Player me = seated_one;
  Json& all = pages_["open_games"];
  Json* open = find_in(all, id);
  if (!open) return refused("not_open", "This game no longer waits for players.", 404);
  Json* free = nullptr;
  // A person may sit at a game once, the computer several times, each seat with its own strength.
  // The loop runs on past the first free seat, as the player may already sit in a later one.
  for (auto& seat : (*open)["players"]) {
    if (text(seat, "player_id") == me.id && me.id != COMPUTER)
      return refused("already_seated", "You sit at this game already.");
    if (!free && seat.value("open", false)) free = &seat;
  }
  if (!free) return refused("no_open_seat", "Every seat of this game is taken.");
  *free = Json{{"seat", free->value("seat", 0)}, {"player_id", me.id}, {"name", me.name}};
  if (me.id == COMPUTER) (*free)["computer"] = {{"strength", strength}};
  (*open)["open_seats"] = std::max(0, open->value("open_seats", 1) - 1);
  std::vector<std::string> seated;
  for (const auto& seat : (*open)["players"])
    if (!text(seat, "player_id").empty()) seated.push_back(text(seat, "player_id"));
  emit said(QStringLiteral("seat taken: %1 by %2").arg(QString::fromStdString(id), QString::fromStdString(me.id)));
  if (open->value("open_seats", 0) > 0) {
    tell(seated, Json{{"type", "open_games"}});
    return data(Json{{"id", id}, {"waiting", waiting_form(*open)}});
  }
  // take_out() destroys the record `open` points to, so a copy is kept for the type and the seats.
  // The waiting game is removed before the real one starts under the same id.
  const Json taken = *open;
  take_out(all, id);
  std::vector<std::string> others;
  for (const auto& seat : taken.value("players", Json::array()))
    if (const std::string p = text(seat, "player_id"); !p.empty() && p != mover) others.push_back(p);
  const std::string game = start_game(id, text(taken, "game_type"), mover, others);
  if (game.empty()) return refused("game_unavailable", "This game cannot start here.", 404);
  tell(seated, Json{{"type", "open_games"}});
  return data(Json{{"id", id}, {"game", record(games_.at(game))}});
}

World::Reply World::leave_open_game(const Player& me, const std::string& id) {
  Json& all = pages_["open_games"];
  Json* open = find_in(all, id);
  if (!open) return refused("not_open", "This game no longer waits for players.", 404);
  // When the starter leaves, the whole waiting game goes, with whoever else had sat down. Another
  // player only frees a seat, which keeps its number and raises the count of open seats again.
  if (text(*open, "started_by") == me.id) {
    take_out(all, id);
    return data(Json::object());
  }
  for (auto& seat : (*open)["players"])
    if (text(seat, "player_id") == me.id) {
      seat = Json{{"seat", seat.value("seat", 0)}, {"player_id", ""}, {"name", ""}, {"open", true}};
      (*open)["open_seats"] = open->value("open_seats", 0) + 1;
      return data(Json::object());
    }
  return refused("not_seated", "You do not sit at this game.", 404);
}

// The new game follows the line of the world's game of that type: the taker plays the
// moves of that line's first mover, the others seated take the other seats in order.
std::string World::start_game(const std::string& id, const std::string& type, const std::string& taker,
                              const std::vector<std::string>& others) {
  const Game* source = nullptr;
  // The game whose key is "w-" plus the type wins over others of that type; failing that, the
  // first one found serves. With none, the result is an empty id, which callers turn into
  // "game_unavailable".
  for (const auto& [key, game] : games_)
    if (text(game.line.front(), "game_type") == type && (!source || key == "w-" + type)) source = &game;
  if (!source) return {};
  const Json& first = source->line.front();
  std::map<std::string, std::string> map;
  const std::string mover = text(first, "current_player");
  map[mover] = taker;
  // With seats a, b, c and first mover b, taker x and others y, z map as b to x, a to y and c to
  // z. If there are fewer others than seats, the remaining seats keep their recorded ids.
  std::size_t next = 0;
  for (const auto& seat : first.value("players", Json::array())) {
    const std::string seat_id = text(seat, "id");
    if (seat_id == mover || next >= others.size()) continue;
    map[seat_id] = others[next++];
  }
  Game game;
  game.id = id;
  game.created_at = game.updated_at = now();
  // The line is copied before the ids are changed, so the source game stays as it is and can serve
  // for further games.
  game.line = source->line;
  for (auto& position : game.line) rename_all(position, map);
  // `game` is moved from here on, so the route, the message and the result use the stored entry.
  auto [it, added] = games_.insert_or_assign(game.id, std::move(game));
  route_game(it->second);
  emit said(QStringLiteral("game started: %1").arg(QString::fromStdString(it->first)));
  return it->first;
}

}  // namespace morvane_world
