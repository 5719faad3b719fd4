// The account's own pages in the world: name and picture, e-mails about games, sign-in
// methods, the plan and its payments, the data export, deleting the account, the app's
// notes, and reactions to chat messages.

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <array>

#include "morvane/start/service.h"
#include "testing/world/replies.h"
#include "testing/world/world.h"

namespace morvane_world {

namespace {

constexpr std::int64_t DAY = 24 * 3600;

// The world has no payment provider: a checkout is paid at once, and the page the app
// opens is on a host that never answers.
const char* const PAY_PAGE = "https://pay.world.test/";

// Computes the CRC-32 that ZIP headers carry. The table holds the result of eight shift steps for
// each byte value, so the main loop needs one lookup per byte; it is built on the first call and
// kept. Start value and final XOR are both all ones, so empty input gives 0.
std::uint32_t crc32(const QByteArray& bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char b : bytes) c = table[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// ZIP numbers are little-endian, so the low byte goes first on a machine of either byte order:
// put32(0x04034b50) splits into 0x4b50 and 0x0403 and appends 50 4b 03 04.
void put16(QByteArray& out, std::uint16_t v) {
  out.append(char(v & 0xFF));
  out.append(char(v >> 8));
}
void put32(QByteArray& out, std::uint32_t v) {
  put16(out, std::uint16_t(v & 0xFFFF));
  put16(out, std::uint16_t(v >> 16));
}

// A ZIP archive of one stored (uncompressed) file, as the export is a ZIP.
QByteArray zip_of(const QByteArray& name, const QByteArray& content) {
  // The archive is a local header with the content, then one central directory entry, then the end
  // record, in that order because later parts hold offsets and sizes of earlier ones. The checksum
  // stands ahead of the content, so it is computed first. Sizes are narrowed to 32 bits and the
  // name's length to 16.
  const std::uint32_t crc = crc32(content);
  QByteArray out;
  put32(out, 0x04034b50);
  put16(out, 20);
  put16(out, 0);
  put16(out, 0);  // stored
  put16(out, 0);
  put16(out, 0x21);  // 1980-01-01
  put32(out, crc);
  // Stored content is as long packed as unpacked, so both size fields take the same number; the
  // central entry repeats the pair.
  put32(out, std::uint32_t(content.size()));
  put32(out, std::uint32_t(content.size()));
  put16(out, std::uint16_t(name.size()));
  put16(out, 0);
  out += name;
  out += content;
  // The central directory starts where the content ends. With the 17-byte name "morvane-data.json"
  // and 1000 bytes of content, the 30-byte local header puts it at 30 + 17 + 1000 = 1047, and the
  // entry that follows takes 46 + 17 = 63 bytes, which becomes central_size.
  const auto central = std::uint32_t(out.size());
  put32(out, 0x02014b50);
  put16(out, 20);
  put16(out, 20);
  put16(out, 0);
  put16(out, 0);
  put16(out, 0);
  put16(out, 0x21);
  put32(out, crc);
  put32(out, std::uint32_t(content.size()));
  put32(out, std::uint32_t(content.size()));
  put16(out, std::uint16_t(name.size()));
  put16(out, 0);
  put16(out, 0);
  put16(out, 0);
  put16(out, 0);
  put32(out, 0);
  // Offset of the local header: the only file begins at the very start of the archive.
  put32(out, 0);
  out += name;
  const auto central_size = std::uint32_t(out.size()) - central;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, 1);
  put16(out, 1);
  put32(out, central_size);
  put32(out, central);
  put16(out, 0);
  return out;
}

// Every record of the player that carries a name takes the new one: lists, seats, chats.
void rename_in(Json& value, const std::string& id, const std::string& name) {
  // An object gets the new name only when it has a "name" already, so bare ids gain no field:
  // {"player_id": "p-ann", "name": "Ann"} changes, {"player_id": "p-ann"} does not. The walk goes
  // on inside a changed object too, since further records of the player may be nested there.
  if (value.is_array()) {
    for (auto& element : value) rename_in(element, id, name);
  } else if (value.is_object()) {
    if (value.contains("name") && (text(value, "id") == id || text(value, "player_id") == id)) value["name"] = name;
    for (auto& [key, element] : value.items()) rename_in(element, id, name);
  }
}

// The pointer reaches into the array, which lets react() edit the message in place; it holds only
// until the array changes. Null means that no message matched or that there is no array yet.
Json* message_at(Json& messages, std::uint64_t sequence) {
  if (!messages.is_array()) return nullptr;
  for (auto& m : messages)
    if (m.value("sequence", std::uint64_t{0}) == sequence) return &m;
  return nullptr;
}

}  // namespace

// Returns the stored record of extras kept beside the Player, made on first use. Only then are the
// picture and the operator's list consulted; afterwards this record decides, so a picture switched
// to "initial" or a plan bought at checkout is not overwritten. The result is a reference into
// data_, so writing through it stores the change.
Json& World::account(const std::string& player) {
  Json& all = data_["accounts"];
  if (!all.is_object()) all = Json::object();
  Json& mine = all[player];
  if (!mine.is_object()) {
    mine = Json{{"game_emails", true}, {"paid", false}, {"picture", "initial"}};
    // A picture world.json gives the player is one they uploaded.
    if (const Player* p = this->player(player); p && !p->picture.empty()) {
      mine["picture"] = "upload";
      mine["picture_path"] = p->picture;
    }
    // Paid time the operator's list shows is the player's own plan.
    for (const auto& paid : admin_.value("/admin/subscriptions", Json::object()).value("accounts", Json::array()))
      if (text(paid, "player_code") == player) paid_from(mine, paid);
  }
  return mine;
}

// The path stays stored after a switch back to "initial", so the choice decides here, not the
// presence of a path. An empty result means no picture, and the player search then leaves the
// field out.
std::string World::picture_of(const std::string& player) {
  const Json& a = account(player);
  return a.value("picture", std::string()) == "upload" ? text(a, "picture_path") : std::string();
}

// The operator's record of paid time, as the player's own record says it.
void World::paid_from(Json& account, const Json& paid) {
  const bool gift = text(paid, "provider") == "gift";
  account["paid"] = true;
  // The gift is tested first, so a gift of a year is "admin_gift" and not "yearly". Otherwise
  // "year" becomes "yearly", and another value or none becomes "monthly". As only "monthly" may
  // switch to yearly, a gift gets no such offer.
  account["plan"] = gift ? "admin_gift" : text(paid, "plan") == "year" ? "yearly" : "monthly";
  account["plan_provider"] = text(paid, "provider");
  account["paid_until"] = text(paid, "paid_until");
}

// Joins the player's fixed data with the extras from account(). The plan fields are copied only
// when present, so an account that never paid has none of them rather than empty ones. The id
// doubles as the player code, which is what account() looks for in the operator's list.
Json World::own_record(const Player& p) {
  const Json& a = account(p.id);
  Json own{{"id", p.id},           {"name", p.name},    {"email", p.email},
           {"player_code", p.id},  {"admin", p.admin},  {"seats_computers", true},
           {"paid", a.value("paid", false)}, {"game_emails", a.value("game_emails", false)},
           {"payments_open", true}};
  for (const char* key : {"plan", "plan_provider", "paid_until"})
    if (a.contains(key)) own[key] = a[key];
  return own;
}

void World::route_account() {
  auto& s = server_;
  s.answer_with("GET", "/players/me", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) { return data(own_record(p)); });
  });
  s.answer_with("POST", "/players/name", [this](const Request& r) {
    return as_player(r, [&](const Player& me, const Json& body) {
      // simplified() trims the ends and folds inner whitespace, so "  Ann   Lee " is kept as "Ann
      // Lee" and a name of blanks is refused as empty. The length is counted in UTF-16 units: an
      // emoji outside the basic plane takes two of the 24.
      const std::string name = QString::fromStdString(text(body, "name")).simplified().toStdString();
      if (name.empty() || QString::fromStdString(name).size() > 24)
        return refused("invalid_name", "A name has one to 24 characters.");
      const std::string id = me.id;
      for (auto& p : players_)
        if (p.id == id) p.name = name;
      // Records hold copies of the name beside the id, so both stores are rewritten; otherwise
      // friends would go on seeing the old name in their lists.
      rename_in(data_, id, name);
      rename_in(pages_, id, name);
      std::vector<std::string> everyone;
      for (const auto& p : players_) everyone.push_back(p.id);
      tell(everyone, Json{{"type", "players"}});
      return data(Json{{"name", name}});
    });
  });
  const auto picture = [this](const std::string& id) {
    const Json& a = account(id);
    const std::string source = a.value("picture", std::string("initial"));
    return Json{{"picture", source},
                {"offered", Json::array({"initial", "upload"})},
                {"path", source == "upload" ? text(a, "picture_path") : std::string()}};
  };
  s.answer_with("GET", "/players/picture", [this, picture](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) { return data(picture(p.id)); });
  });
  s.answer_with("POST", "/players/picture", [this, picture](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      const std::string source = text(body, "picture");
      // "initial" is accepted at all times, "upload" only when a path is stored. Switching to
      // "initial" leaves that path, so the player can go back to the upload without sending it
      // again.
      if (source != "initial" && (source != "upload" || text(account(p.id), "picture_path").empty()))
        return refused("picture_not_offered", "That picture is not offered.");
      account(p.id)["picture"] = source;
      return data(picture(p.id));
    });
  });
  // An upload is kept in memory and served like the others' pictures.
  s.answer_with("POST", "/players/picture/upload", [this, picture](const Request& r) {
    // The body is the picture's bytes, not a JSON object, so the player is looked up directly and
    // the signed-out answer is given here.
    const Player* p = caller(r);
    if (!p) return refused("signed_out", "Sign in again.", 401);
    if (r.body.isEmpty() || r.body.size() > 8 * 1024 * 1024)
      return refused("bad_picture", "A picture of at most 8 MiB is needed.");
    const std::string id = p->id;
    // Four random bytes in the path give a second upload a different address from the first, so a
    // picture cached under the old path is not shown for the new one.
    const QString path = QStringLiteral("/pictures/own-%1-%2.png")
                             .arg(QString::fromStdString(id), QString::fromStdString(random_hex(4)));
    const QByteArray bytes = r.body;
    // The type comes from the leading bytes, not from the path, which ends in .png either way:
    // what lacks the PNG signature is served as JPEG.
    const QByteArray type = bytes.startsWith("\x89PNG") ? "image/png" : "image/jpeg";
    server_.answer_with("GET", path, [bytes, type](const Request&) {
      Reply out;
      out.headers = {{"content-type", type}};
      out.body = bytes;
      return out;
    });
    Json& a = account(id);
    a["picture"] = "upload";
    a["picture_path"] = path.toStdString();
    return data(picture(id));
  });
  s.answer_with("POST", "/players/picture/report", [this](const Request& r) {
    return as_player(r, [&](const Player& me, const Json& body) {
      const Player* other = player(text(body, "player_id"));
      if (!other || other->id == me.id) return refused("not_found", "There is no such player.", 404);
      emit said(QStringLiteral("picture reported: %1").arg(QString::fromStdString(other->id)));
      return data(Json::object());
    });
  });
  s.answer_with("PUT", "/players/me/game-emails", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      const Json on = body.value("on", Json());
      if (!on.is_boolean()) return refused("bad_request", "Say on or off.");
      account(p.id)["game_emails"] = on;
      return data(Json{{"game_emails", on}});
    });
  });

  // Sign-in methods: a password can be set and methods taken away, the last one never.
  const auto methods = [this](const std::string& id) -> Json& {
    // Hands out the player's stored array, created on first use. The explicit Json& return type
    // matters: without it the lambda would return a copy, and adding or erasing a method would
    // leave pages_ unchanged.
    Json& all = pages_["sign_in_methods"];
    if (!all.is_object()) all = Json::object();
    Json& mine = all[id];
    if (!mine.is_array()) mine = Json::array();
    return mine;
  };
  const auto passkeys = [this](const std::string& id) -> Json& {
    Json& all = pages_["passkeys"];
    if (!all.is_object()) all = Json::object();
    Json& mine = all[id];
    if (!mine.is_array()) mine = Json::array();
    return mine;
  };
  s.answer_with("POST", "/players/me/password", [this, methods](const Request& r) {
    return as_player(r, [&](const Player& me, const Json& body) {
      const std::string password = text(body, "password");
      if (QString::fromStdString(password).size() < 8)
        return refused("weak_password", "A password needs eight or more characters.");
      // The password itself lives in the player's record, while pages_ only lists that the method
      // exists, so both change together. A new password replaces the old one and adds no second
      // "password" entry, which keeps the count of ways to sign in true.
      for (auto& p : players_)
        if (p.id == me.id) p.password = password;
      Json& mine = methods(me.id);
      if (std::ranges::none_of(mine, [](const Json& m) { return text(m, "method") == "password"; }))
        mine.push_back({{"method", "password"}, {"added_at", stamp(now())}});
      return data(Json::object());
    });
  });
  const auto removable = [this, methods, passkeys](const Request& r) -> std::optional<Reply> {
    // The last part of the path is a method's name or a passkey's id, so no fixed route fits. The
    // handler goes into rest_, where std::nullopt passes the request on to the next one.
    static const QRegularExpression at(QStringLiteral("^/players/me/(sign-in-methods|passkeys)/([^/]+)$"));
    const auto match = at.match(r.path);
    if (r.method != "DELETE" || !match.hasMatch()) return std::nullopt;
    return as_player(r, [&](const Player& me, const Json&) {
      const std::string key = match.captured(2).toStdString();
      const bool passkey = match.captured(1) == QStringLiteral("passkeys");
      Json& mine = passkey ? passkeys(me.id) : methods(me.id);
      const char* field = passkey ? "id" : "method";
      const auto it = std::ranges::find_if(mine, [&](const Json& m) { return text(m, field) == key; });
      if (it == mine.end()) return refused("not_found", "The account has no such sign-in method.", 404);
      // The passkeys stand behind the one "passkey" method: each counts as a way in.
      const auto others = std::ranges::count_if(methods(me.id), [](const Json& m) { return text(m, "method") != "passkey"; });
      // The "passkey" entry stands for however many passkeys there are, so it is left out of
      // others. With a password and one passkey the sum is 1 + 1 = 2 and either may go; the next
      // removal finds a sum of 1 and gets 409. The "passkey" entry cannot be removed by name, only
      // through its passkeys.
      if (std::size_t(others) + passkeys(me.id).size() <= 1 || (!passkey && key == "passkey"))
        return refused("last_sign_in_method", "The account keeps at least one way to sign in.", 409);
      mine.erase(it);
      // With the last passkey gone, the "passkey" entry that stood for them must go as well, or
      // the account would list a method with nothing behind it.
      if (passkey && passkeys(me.id).empty()) {
        Json& all = methods(me.id);
        all.erase(std::remove_if(all.begin(), all.end(), [](const Json& m) { return text(m, "method") == "passkey"; }),
                  all.end());
      }
      if (!passkey && key == "password")
        for (auto& p : players_)
          if (p.id == me.id) p.password.clear();
      return data(Json::object());
    });
  };
  rest_.push_back(removable);
  // Linking a provider or a passkey needs a browser and a provider this world has not.
  for (const char* provider : {"google", "apple"})
    for (const char* step : {"start", "finish"})
      s.answer_with("POST",
                    QStringLiteral("/players/me/sign-in-methods/%1/%2").arg(QLatin1String(provider), QLatin1String(step)),
                    [this](const Request& r) {
                      return as_player(r, [](const Player&, const Json&) {
                        return refused("provider_unavailable", "This local world links no outside sign-in providers.");
                      });
                    });
  // Redeeming belongs to signing in, when there is no signed-in player yet, so this handler does
  // not go through as_player().
  s.answer_with("POST", "/sign-in/redeem", [](const Request&) {
    return refused("provider_unavailable", "This local world signs in with a password only.");
  });
  s.answer_with("POST", "/players/me/passkeys/start", [this](const Request& r) {
    return as_player(r, [](const Player&, const Json&) {
      return refused("passkeys_unavailable", "This local world makes no passkeys.");
    });
  });

  // The plan: a checkout pays at once; a monthly plan may switch to a yearly one.
  s.answer_with("POST", "/payments/checkout", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json& body) {
      const std::string plan = text(body, "plan");
      if (plan != "monthly" && plan != "yearly") return refused("unknown_plan", "There is no such plan.");
      Json& a = account(p.id);
      a["paid"] = true;
      a["plan"] = plan;
      a["plan_provider"] = "paddle";
      // Time runs from now, not from the end of what is already paid: a monthly checkout on 1
      // January lasts 30 days, until 31 January, and another on 10 January lasts until 9 February.
      a["paid_until"] = stamp(now() + (plan == "yearly" ? 365 : 30) * DAY);
      emit said(QStringLiteral("plan paid: %1 %2").arg(QString::fromStdString(p.id), QString::fromStdString(plan)));
      return data(Json{{"url", std::string(PAY_PAGE) + "checkout/" + plan}});
    });
  });
  s.answer_with("POST", "/payments/portal", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      if (!account(p.id).value("paid", false)) return refused("not_paid", "There is no plan to manage yet.");
      return data(Json{{"url", std::string(PAY_PAGE) + "portal"}});
    });
  });
  s.answer_with("GET", "/payments/yearly", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      // No offer is a success with null data, so a client can tell it from a failure. Yearly,
      // gifted and unpaid accounts get this answer.
      if (text(account(p.id), "plan") != "monthly") return data(Json());
      return data(Json{{"total", "48.00"}, {"tax", "8.00"}, {"currency", "EUR"},
                       {"renews_at", stamp(now() + 365 * DAY)}});
    });
  });
  s.answer_with("POST", "/payments/yearly", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      Json& a = account(p.id);
      if (text(a, "plan") != "monthly") return refused("no_offer", "Only a monthly plan switches to yearly.");
      a["plan"] = "yearly";
      a["paid_until"] = stamp(now() + 365 * DAY);
      return data(Json::object());
    });
  });

  // The export: the player's own record and lists, as one JSON file in a ZIP.
  s.answer_with("GET", "/players/me/data", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      // Lists are read with defaults, so an account without friends or settings exports empty
      // values instead of missing keys. The reply is built by hand because data() would wrap the
      // archive in the JSON envelope.
      Json mine{{"player", own_record(p)},
                {"friends", per_player("friends", p.id, Json::array())},
                {"groups", per_player("groups", p.id, Json::array())},
                {"settings", per_player("settings", p.id, Json::object())},
                {"sign_in_methods", pages_.value("sign_in_methods", Json::object()).value(p.id, Json::array())}};
      Reply out;
      out.headers = {{"content-type", "application/zip"}};
      out.body = zip_of("morvane-data.json", QByteArray::fromStdString(mine.dump(2)));
      return out;
    });
  });
  // The account goes with its sign-ins; its seats in running games stay as they were.
  s.answer_with("POST", "/players/delete", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      const std::string id = p.id;
      // Every token of the player goes, so all their devices are signed out, this one included.
      // The entry in players_ stays with its name, as other records refer to it by id; clearing
      // its e-mail also frees the address for a beta invite.
      std::erase_if(tokens_, [&](const auto& t) { return t.second == id; });
      for (auto& q : players_)
        if (q.id == id) q.email.clear(), q.password.clear();
      emit said(QStringLiteral("account deleted: %1").arg(QString::fromStdString(id)));
      return data(Json::object());
    });
  });

  // The app's own notes: the version it is.
  s.answer_with("GET", "/app/changes", [this](const Request& r) {
    return as_player(r, [&](const Player&, const Json&) {
      return data(Json::array({{{"version", std::string(morvane::service::app_version)},
                                {"date", QDate::currentDate().toString(Qt::ISODate).toStdString()},
                                {"changes", Json::array({{{"kind", "new"}, {"text", "Every game of the local world follows a recorded game."}}})}}}));
    });
  });

  s.answer_with("GET", "/players/me/reactions", [this](const Request& r) {
    return as_player(r, [&](const Player& p, const Json&) {
      std::vector<std::pair<std::int64_t, std::string>> used;
      const Json counts = account(p.id).value("reactions_used", Json::object());
      // Counts are negated so that an ascending sort puts the most used first and equal counts in
      // the order of the emoji's text. With a: 3, b: 5, c: 3 the pairs sort as (-5, b), (-3, a),
      // (-3, c), and the answer is b, a, c.
      for (const auto& [emoji, count] : counts.items())
        used.emplace_back(-count.get<std::int64_t>(), emoji);
      std::ranges::sort(used);
      Json most = Json::array();
      for (const auto& [count, emoji] : used) most.push_back(emoji);
      return data(Json{{"most_used", most}});
    });
  });
  server_.answer_rest([this](const Request& r) { return answer_rest(r); });
}

// Answers paths whose variable parts no fixed route can hold. The handlers in rest_ are asked in
// turn and the first reply wins; then the reaction paths are tried, and std::nullopt says that
// nothing here answers.
std::optional<World::Reply> World::answer_rest(const Request& r) {
  for (const auto& handler : rest_)
    if (auto reply = handler(r)) return reply;
  // "/chats/<room>/<sequence>/reactions/<emoji>" and "/games/<id>/chat/<sequence>/reactions/<emoji>".
  static const QRegularExpression at(QStringLiteral("^/(?:chats/([^/]+)|games/([^/]+)/chat)/(\\d+)/reactions/(.+)$"));
  const auto match = at.match(r.path);
  if (!match.hasMatch() || (r.method != "PUT" && r.method != "DELETE")) return std::nullopt;
  return as_player(r, [&](const Player& p, const Json&) {
    // The first two groups are alternatives, so exactly one is filled:
    // "/chats/c-ann-bob/7/reactions/x" gives the room "c-ann-bob", sequence 7 and an empty game
    // id.
    const std::string room = match.captured(1).toStdString();
    const std::string game_id = match.captured(2).toStdString();
    const std::uint64_t sequence = match.captured(3).toULongLong();
    const std::string emoji = match.captured(4).toStdString();
    const bool add = r.method == "PUT";
    if (!room.empty()) {
      Json& chats = data_["chats"];
      if (!chats.is_object() || !chats.contains(room)) return refused("not_found", "There is no such chat.", 404);
      Json& chat = chats[room];
      std::vector<std::string> members;
      for (const auto& m : chat.value("members", Json::array()))
        if (m.is_string()) members.push_back(m.get<std::string>());
      // Someone outside the chat gets the very answer of a chat that does not exist, so the reply
      // does not reveal it. The game branch below does the same for players without a seat.
      if (std::ranges::find(members, p.id) == members.end())
        return refused("not_found", "There is no such chat.", 404);
      return react(p, chat["messages"], members, Json{{"chat_id", room}}, sequence, emoji, add);
    }
    const auto it = games_.find(game_id);
    if (it == games_.end()) return refused("not_found", "There is no such chat.", 404);
    std::vector<std::string> seated;
    for (const auto& seat : it->second.line[it->second.at].value("players", Json::array()))
      seated.push_back(text(seat, "id"));
    if (std::ranges::find(seated, p.id) == seated.end()) return refused("not_found", "There is no such chat.", 404);
    return react(p, it->second.chat, seated, Json{{"game_id", game_id}}, sequence, emoji, add);
  });
}

// Each reaction lists its givers; one left by nobody goes.
World::Reply World::react(const Player& player, Json& messages, const std::vector<std::string>& told,
                          const Json& hint_place, std::uint64_t sequence, const std::string& emoji, bool add) {
  // The limit is 16 UTF-16 units and not one character, because a single visible emoji can be
  // joined from several code points.
  if (emoji.empty() || QString::fromStdString(emoji).size() > 16)
    return refused("bad_reaction", "A reaction is one emoji.");
  Json* message = message_at(messages, sequence);
  if (!message) return refused("not_found", "There is no such message.", 404);
  Json& reactions = (*message)["reactions"];
  if (!reactions.is_array()) reactions = Json::array();
  auto it = std::ranges::find_if(reactions, [&](const Json& x) { return text(x, "emoji") == emoji; });
  if (add) {
    if (it == reactions.end()) {
      reactions.push_back({{"emoji", emoji}, {"players", Json::array()}});
      // push_back may move the array's elements and invalidate iterators, so `it` is taken anew at
      // the element just added.
      it = reactions.end() - 1;
    }
    Json& givers = (*it)["players"];
    // A player is listed once per emoji, so repeating the PUT changes neither the givers nor the
    // count behind "most_used". Taking a reaction back leaves that count as it was.
    if (std::ranges::find(givers, Json(player.id)) == givers.end()) {
      givers.push_back(player.id);
      Json& used = account(player.id)["reactions_used"];
      if (!used.is_object()) used = Json::object();
      used[emoji] = used.value(emoji, 0) + 1;
    }
  } else if (it != reactions.end()) {
    Json& givers = (*it)["players"];
    givers.erase(std::remove(givers.begin(), givers.end(), Json(player.id)), givers.end());
    if (givers.empty()) reactions.erase(it);
  }
  Json hint = hint_place;
  hint["type"] = "reaction";
  hint["sequence"] = sequence;
  tell(told, hint);
  return data(Json{{"reactions", reactions}});
}

}  // namespace morvane_world
