// The local world as the real client sees it: sign-in, the lists, games that follow
// their recorded lines, and live hints that bring the other side's answer.

#include <QtTest>

#include <set>

#include "morvane-api/client/client.h"
#include "morvane-api/client/live/live.h"
#include "morvane-api/json/reader.h"
#include "morvane-api/types/ai_opponent_decisions.h"
#include "morvane-api/types/ai_usage_report.h"
#include "morvane-api/types/beta_invite_records.h"
#include "morvane-api/types/blocked_players.h"
#include "morvane-api/types/chat.h"
#include "morvane-api/types/chat_messages.h"
#include "morvane-api/types/deletion.h"
#include "morvane-api/types/group_members.h"
#include "morvane-api/types/payment_links.h"
#include "morvane-api/types/player_account.h"
#include "morvane-api/types/push_key.h"
#include "morvane-api/types/yearly_switch.h"
#include "morvane-api/types/clients_and_settings_in_use.h"
#include "morvane-api/types/contact_requests.h"
#include "morvane-api/types/daily_boards.h"
#include "morvane-api/types/daily_puzzles.h"
#include "morvane-api/types/email_activity.h"
#include "morvane-api/types/filed_reports.h"
#include "morvane-api/types/found_players.h"
#include "morvane-api/types/friend_records.h"
#include "morvane-api/types/game_activity.h"
#include "morvane-api/types/health_activity.h"
#include "morvane-api/types/high_score_board.h"
#include "morvane-api/types/invite_summary.h"
#include "morvane-api/types/invite_tree_records.h"
#include "morvane-api/types/invite_links.h"
#include "morvane-api/types/leader_boards.h"
#include "morvane-api/types/friend_requests.h"
#include "morvane-api/types/money_overview.h"
#include "morvane-api/types/open_games_page.h"
#include "morvane-api/types/waiting_game.h"
#include "morvane-api/types/open_answer.h"
#include "morvane-api/types/player_activity.h"
#include "morvane-api/types/profile.h"
#include "morvane-api/types/release_notes.h"
#include "morvane-api/types/reports.h"
#include "morvane-api/types/service_statistics.h"
#include "morvane-api/types/sign_in_methods.h"
#include "morvane-api/types/social_activity.h"
#include "morvane-api/types/strangers_activity.h"
#include "morvane-api/types/friends.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_requests.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/groups.h"
#include "morvane-api/types/own_player.h"
#include "morvane-api/types/player.h"
#include "morvane-api/types/passkeys.h"
#include "morvane-api/types/replay.h"
#include "morvane-api/types/requests.h"
#include "morvane-api/types/settings_document.h"
#include "testing/world/world.h"

using morvane_api::client::Call;
using morvane_api::client::Client;
using morvane_api::client::Error;
using morvane_api::client::Result;
namespace types = morvane_api::types;
namespace live = morvane_api::live;
using Json = morvane_api::json::Json;

// Runs the game client against a World started anew for each test, so requests, refusals and live
// hints pass through the same code the app uses. A test signs in through as(), sends calls whose
// answers await() collects while the event loop runs, and compares them with ids and counts fixed
// by the default data. Hints and Heard listen on a player's live channel and must be connected
// before the action whose hints they should catch. Two tables, page_readers and every_request,
// drive the tests that sweep whole sets of paths. The metatype lets Json values travel in test
// data columns.
Q_DECLARE_METATYPE(Json)

namespace {

// The game that many tests share. It starts at sequence 1 with Ann on turn, and a drop in column 3
// is its recorded next move, so tests count on sequence 2 after her move and 3 after Bob's answer.
// Changing its line in the data breaks those numbers.
const char* const GAME = "w-four-in-a-row";

// Turns an asynchronous call into a plain value by running the event loop until the callback has
// stored the answer. A refused request is an answer too: T is then a Result holding the error,
// which the caller must look at. Only silence for 8000 ms ends here in a failure.
template <class T>
T await(Call<T> call) {
  // Optional, so that T needs no default constructor and "nothing yet" stays distinct from a
  // Result that carries an error.
  std::optional<T> out;
  QObject context;
  std::move(call).then(&context, [&out](T v) { out.emplace(std::move(v)); });
  // qFatal stops the whole program. The QVERIFY macros return without a value, so they cannot be
  // used in a function that has to return T, nor in the helpers built on it.
  if (!QTest::qWaitFor([&] { return out.has_value(); }, 8000)) qFatal("no answer from the world");
  return std::move(*out);
}

// Brings an error down to one string a test can compare: the server's own code, "signed_out", or
// "other: " with the details. A network or reading failure therefore can't pass for an expected
// refusal, and its cause shows up in the failed comparison.
std::string refusal_code(const Error& e) {
  if (const auto* s = e.get<Error::Server>()) return s->code;
  if (e.is<Error::SignedOut>()) return "signed_out";
  return "other: " + e.debug();
}

// Columns count from 0. The board's rows are strings of seven cells, such as "...x...", so 0 to 6
// are real columns and drop(7) is the out-of-range move that the refusal test uses.
Json drop(int column) { return Json{{"type", "drop"}, {"column", column}}; }

// Sends a move in GAME and waits for the answer. The request takes the move by std::cref, so the
// move must outlive the request; a temporary such as drop(3) in the caller does, because it lasts
// until the caller's full expression ends, after await has returned.
Result<Json> play(const Client& client, const Json& move) {
  return await(client.post<Json>("/move", types::MoveRequest<>{GAME, "drop", std::cref(move)}));
}

// The game hints one player's live channel brought, as "game_id@sequence".
struct Hints {
  // Kept in order of arrival with repeats, for instance "w-four-in-a-row@2" and then
  // "w-four-in-a-row@3". Tests compare the whole list, so a doubled, missing or swapped hint makes
  // them fail.
  QStringList games;
  bool connected = false;
  bool signed_out = false;
  QObject context;
  live::Live channel;

  // Starts listening at once, but connected turns true only when the event loop delivers that
  // event. Wait for it with QTRY_VERIFY before acting, or an early hint may be missed. The
  // listener captures this, so the object has to stay where it was built.
  explicit Hints(const Client& client) : channel(client.live()) {
    channel.listen(&context, [this](live::LiveEvent e) {
      if (std::holds_alternative<live::LiveEvent::Connected>(e.kind)) connected = true;
      if (std::holds_alternative<live::LiveEvent::SignedOut>(e.kind)) signed_out = true;
      // Other kinds of hint, such as typing or chat, are passed over, so a list of game hints can
      // be compared exactly even if more happens on the channel.
      if (const auto* h = std::get_if<live::LiveEvent::Hint>(&e.kind))
        if (const auto* g = std::get_if<live::Hint::Game>(&h->hint.kind))
          games << QString::fromStdString(g->game_id) + "@" + QString::number(g->sequence);
    });
  }
};

// Every hint one player's live channel brought, and a way to signal on it.
struct Heard {
  // One list for all kinds, so the order in which different kinds arrived is kept too.
  std::vector<live::Hint> hints;
  bool connected = false;
  QObject context;
  live::Live channel;

  // Works like Hints but keeps every hint whole, whatever its kind, and takes no note of being
  // signed out. The same rules hold: wait for connected before acting, and don't move the object,
  // since the listener holds its address.
  explicit Heard(const Client& client) : channel(client.live()) {
    channel.listen(&context, [this](live::LiveEvent e) {
      if (std::holds_alternative<live::LiveEvent::Connected>(e.kind)) connected = true;
      if (const auto* h = std::get_if<live::LiveEvent::Hint>(&e.kind)) hints.push_back(h->hint);
    });
  }
  // Picks the hints of one kind out of the mixed list, in order of arrival. The result is a copy
  // made at the time of the call, so a waiting macro has to call it anew in its condition to see
  // hints that come later.
  template <class K>
  std::vector<K> of() const {
    std::vector<K> out;
    for (const auto& h : hints)
      if (const auto* k = std::get_if<K>(&h.kind)) out.push_back(*k);
    return out;
  }
};

// What the client's own reader makes of a page's answer: empty when it reads, else why not.
template <class T>
std::string reads(const Client& client, const std::string& path) {
  // With T bound, this is an ordinary function whose signature no longer names the record type.
  // That is what lets page_readers keep readers for quite different records in one map.
  const auto answer = await(client.get<T>(path));
  return answer ? std::string() : answer.error().debug();
}

using Reader = std::string (*)(const Client&, const std::string&);
namespace activity = morvane_api::activity;
namespace invites = morvane_api::invites;

// Each page's path, with the record the app reads it into.
const std::map<std::string, Reader>& page_readers() {
  // Built at the first call and shared from then on. The path is both the name of the test row and
  // the key that pages() looks up, so it must be unique: a map keeps the first of two equal keys
  // and drops the other without a word. A path that starts with "/admin/" is tested as the
  // operator's page.
  static const std::map<std::string, Reader> readers = {
      {"/admin/stats?period=30d", reads<morvane_api::stats::Stats>},
      {"/admin/players/activity", reads<activity::PlayerActivity>},
      {"/admin/games/activity", reads<activity::GameActivity>},
      {"/admin/strangers/activity", reads<activity::StrangersActivity>},
      {"/admin/social/activity", reads<activity::SocialActivity>},
      {"/admin/settings/in-use", reads<types::SettingsInUse>},
      {"/admin/clients/in-use", reads<types::ClientsInUse>},
      {"/admin/money", reads<activity::Money>},
      {"/admin/email", reads<activity::EmailActivity>},
      {"/admin/health", reads<activity::HealthActivity>},
      {"/admin/ai-opponent/usage", reads<types::AIUsage>},
      {"/admin/ai-opponent/decisions", reads<std::vector<types::AIOpponentDecision>>},
      {"/admin/ai-opponent/games/w-chess/decisions", reads<std::vector<types::AIOpponentDecision>>},
      {"/admin/pictures/reported", reads<std::vector<types::ReportedPicture>>},
      {"/admin/reports", reads<std::vector<types::FiledReport>>},
      {"/admin/subscriptions", reads<types::PaidOverview>},
      {"/admin/invites", reads<invites::InvitePlace>},
      {"/admin/invites?player_code=p-ann", reads<invites::InvitePlace>},
      {"/admin/invites/summary?top=10", reads<invites::InviteSummary>},
      {"/admin/invites/search?q=Ann", reads<std::vector<invites::InviteFound>>},
      {"/admin/players/find?player_code=p-ann", reads<types::FoundPlayer>},
      {"/admin/invite-requests", reads<std::vector<types::InviteRequest>>},
      {"/admin/contact-requests", reads<std::vector<types::ContactRequest>>},
      {"/game-types/sudoku/daily", reads<types::Daily>},
      {"/game-types/klondike/daily", reads<types::Daily>},
      {"/game-types/sudoku/daily-board?day=2027-01-01", reads<types::DailyBoard>},
      {"/game-types/klondike/daily-board?day=2026-12-30", reads<types::DailyBoard>},
      {"/game-types/sudoku/high-score-boards", reads<std::vector<Json>>},
      {"/players/me/sign-in-methods", reads<std::vector<types::SignInMethod>>},
      {"/players/me/passkeys", reads<std::vector<types::Passkey>>},
      {"/open-games/search?game_type=chess", reads<types::OpenPage>},
      {"/open-games/mine", reads<std::vector<types::WaitingGame>>},
      {"/open-games/counts", reads<morvane_api::json::TextMap<std::uint32_t>>},
      {"/friend-requests", reads<types::FriendRequests>},
      {"/players/shared", reads<std::vector<types::PlayerToAdd>>},
      {"/players/search?q=di", reads<std::vector<types::PlayerToAdd>>},
      {"/beta-invites", reads<std::vector<types::BetaInvite>>},
      {"/invite-links", reads<std::vector<types::InviteLink>>},
      {"/chats/c-tuesday", reads<types::ChatPage>},
  };
  return readers;
}

// Every request the app sends, with a body it sends, and who sends it: "ann", the
// operator "cy", or "anyone" for the pages asked before signing in.
struct Asked {
  // These are pointers to string literals, which live as long as the program, so rows can be
  // copied and kept freely.
  const char* method;
  const char* path;
  const char* body;  // JSON text; empty: none
  // Picks the sender in every_request_is_answered: "cy" signs in as the operator, the other two
  // values as Ann. "anyone" also leaves out the check that the request is refused when signed out.
  const char* who;
};

// Rows need not succeed, as a refusal in the world's own words counts as an answer. init() builds
// a new world for each row, so signing out or deleting the account in one row leaves the next
// untouched and the order is free. The percent-encoded reaction in the chat paths is the same four
// bytes as the thumb in reactions_stay_on_the_message.
const std::vector<Asked>& every_request() {
  static const std::vector<Asked> asked = {
      {"GET", "/game-types", "", "anyone"},
      {"GET", "/players", "", "anyone"},
      {"POST", "/password/forgot", R"({"email":"ann@world.test"})", "anyone"},
      {"POST", "/sign-in/password", R"({"email":"ann@world.test","password":"ann-plays-here"})", "anyone"},
      {"POST", "/sign-up/password", R"({"email":"gil@elsewhere.test","password":"gil-plays-here"})", "anyone"},
      {"POST", "/sign-up/code", R"({"email":"gil@elsewhere.test","code":"000000"})", "anyone"},
      {"POST", "/sign-in/redeem", R"({"code":"c","verifier":"v"})", "anyone"},
      {"POST", "/sign-out", "{}", "ann"},
      {"GET", "/players/me", "", "ann"},
      {"GET", "/players/me/stored", "", "ann"},
      {"POST", "/players/profile", R"({"player_id":"p-bob"})", "ann"},
      {"GET", "/players/name", "", "ann"},
      {"POST", "/players/name", R"({"name":"Annie"})", "ann"},
      {"GET", "/players/picture", "", "ann"},
      {"POST", "/players/picture", R"({"picture":"initial"})", "ann"},
      {"POST", "/players/picture/upload", "", "ann"},
      {"POST", "/players/picture/report", R"({"player_id":"p-dee"})", "ann"},
      {"GET", "/players/stats", "", "ann"},
      {"GET", "/players/search?q=bo", "", "ann"},
      {"GET", "/players/shared", "", "ann"},
      {"PUT", "/players/me/game-emails", R"({"on":false})", "ann"},
      {"GET", "/players/me/sign-in-methods", "", "ann"},
      {"GET", "/players/me/passkeys", "", "ann"},
      {"POST", "/players/me/password", R"({"password":"a-longer-secret"})", "ann"},
      {"DELETE", "/players/me/sign-in-methods/password", "", "ann"},
      {"DELETE", "/players/me/passkeys/pk-ann-laptop", "", "ann"},
      {"POST", "/players/me/sign-in-methods/google/start", R"({"code_challenge":"c","port":4000})", "ann"},
      {"POST", "/players/me/passkeys/start", "", "ann"},
      {"POST", "/players/me/sign-in-methods/apple/finish", R"({"code":"c","verifier":"v"})", "ann"},
      {"GET", "/players/me/reactions", "", "ann"},
      {"GET", "/players/me/data", "", "ann"},
      {"POST", "/players/delete", "{}", "ann"},
      {"GET", "/settings", "", "ann"},
      {"PATCH", "/settings", R"({"app":{"theme":"dark"}})", "ann"},
      {"GET", "/app/changes", "", "ann"},
      {"POST", "/payments/checkout", R"({"plan":"monthly"})", "ann"},
      {"POST", "/payments/portal", "{}", "ann"},
      {"GET", "/payments/yearly", "", "ann"},
      {"POST", "/payments/yearly", "{}", "ann"},
      {"GET", "/games/active", "", "ann"},
      {"GET", "/games/completed", "", "ann"},
      {"POST", "/games", R"({"game_type":"chess","seats":[{"player_id":"p-ann"},{"open":true}]})", "ann"},
      {"POST", "/games/state", R"({"game_id":"w-four-in-a-row"})", "ann"},
      {"POST", "/games/delete", R"({"game_id":"w-four-in-a-row"})", "ann"},
      {"POST", "/move", R"({"game_id":"w-four-in-a-row","move_type":"drop","data":{"type":"drop","column":0}})", "ann"},
      {"POST", "/games/w-four-in-a-row/check", R"({"move_type":"drop","data":{"type":"drop","column":0}})", "ann"},
      {"GET", "/games/w-four-in-a-row/replay", "", "ann"},
      {"GET", "/games/w-four-in-a-row/reports", "", "ann"},
      {"POST", "/games/w-four-in-a-row/reports", R"({"player_id":"p-bob","reason":"other"})", "ann"},
      {"POST", "/games/w-four-in-a-row/claim", "{}", "ann"},
      {"POST", "/games/w-four-in-a-row/delete/refuse", "{}", "ann"},
      {"POST", "/games/w-four-in-a-row/invitation/accept", "{}", "ann"},
      {"POST", "/games/w-four-in-a-row/invitation/decline", "{}", "ann"},
      {"POST", "/games/w-four-in-a-row/invitation/withdraw", "{}", "ann"},
      {"GET", "/games/w-four-in-a-row/chat", "", "ann"},
      {"GET", "/games/w-four-in-a-row/chat?before=5", "", "ann"},
      {"POST", "/games/w-four-in-a-row/chat", R"({"text":"/extend"})", "ann"},
      {"POST", "/games/w-four-in-a-row/chat/read", R"({"sequence":0})", "ann"},
      {"PUT", "/games/w-four-in-a-row/chat/1/reactions/%F0%9F%91%8D", "", "ann"},
      {"DELETE", "/games/w-four-in-a-row/chat/1/reactions/%F0%9F%91%8D", "", "ann"},
      {"POST", "/running-total", R"({"game_type":"klondike","options":{}})", "ann"},
      {"GET", "/game-types/sudoku/daily", "", "ann"},
      {"POST", "/game-types/sudoku/daily", "{}", "ann"},
      {"GET", "/game-types/sudoku/daily-board?day=2027-01-01", "", "ann"},
      {"GET", "/game-types/sudoku/high-score-boards", "", "ann"},
      {"POST", "/high-score-board", R"({"game_type":"sudoku","options":{}})", "ann"},
      {"GET", "/open-games/mine", "", "ann"},
      {"GET", "/open-games/counts", "", "ann"},
      {"GET", "/open-games/search?game_type=chess", "", "ann"},
      {"POST", "/open-games/o-bob-reversi/take", "{}", "ann"},
      {"POST", "/open-games/o-dee-chess/withdraw", "{}", "ann"},
      {"POST", "/open-games/o-dee-chess/computer", R"({"strength":"easy"})", "ann"},
      {"GET", "/friends", "", "ann"},
      {"GET", "/friends/former", "", "ann"},
      {"POST", "/friends/remove", R"({"player_id":"p-bob"})", "ann"},
      {"GET", "/friend-requests", "", "ann"},
      {"POST", "/friend-requests", R"({"player_id":"p-dee"})", "ann"},
      {"POST", "/friend-requests/fr-cai-ann/accept", "{}", "ann"},
      {"POST", "/friend-requests/fr-cai-ann/decline", "{}", "ann"},
      {"POST", "/friend-requests/fr-ann-cyd/withdraw", "{}", "ann"},
      {"GET", "/blocks", "", "ann"},
      {"POST", "/blocks", R"({"player_id":"p-dee"})", "ann"},
      {"POST", "/blocks/remove", R"({"player_id":"p-dee"})", "ann"},
      {"GET", "/groups", "", "ann"},
      {"POST", "/groups", R"({"player_ids":["p-bob"],"name":"Pairs"})", "ann"},
      {"POST", "/groups/grp-tuesday/members", R"({"player_id":"p-dee"})", "ann"},
      {"POST", "/groups/grp-tuesday/rename", R"({"name":"Wednesday"})", "ann"},
      {"POST", "/groups/grp-tuesday/leave", "{}", "ann"},
      {"GET", "/chats/c-tuesday", "", "ann"},
      {"GET", "/chats/c-tuesday?before=1", "", "ann"},
      {"POST", "/chats/c-tuesday", R"({"text":"See you"})", "ann"},
      {"POST", "/chats/c-tuesday/read", R"({"sequence":1})", "ann"},
      {"PUT", "/chats/c-tuesday/1/reactions/%F0%9F%91%8D", "", "ann"},
      {"DELETE", "/chats/c-tuesday/1/reactions/%F0%9F%91%8D", "", "ann"},
      {"GET", "/beta-invites", "", "ann"},
      {"POST", "/beta-invites", R"({"email":"gil@elsewhere.test"})", "ann"},
      {"POST", "/beta-invites/bi-eve/email", "{}", "ann"},
      {"POST", "/beta-invites/bi-eve/withdraw", "{}", "ann"},
      {"GET", "/invite-links", "", "ann"},
      {"POST", "/invite-links", R"({"uses":2})", "ann"},
      {"POST", "/invite-links/il-tuesday/withdraw", "{}", "ann"},
      {"POST", "/admin/subscriptions/gift", R"({"player_code":"p-dee","until":"2027-03-01T00:00:00Z"})", "cy"},
      {"POST", "/admin/subscriptions/s-ann/end", "", "cy"},
      {"POST", "/admin/keep-outs", R"({"player_code":"p-dee"})", "cy"},
      {"POST", "/admin/keep-outs/lift", R"({"player_code":"p-dee"})", "cy"},
      {"POST", "/admin/pictures/reported/keep", R"({"player_code":"p-dee"})", "cy"},
      {"POST", "/admin/players/picture/remove", R"({"player_code":"p-dee"})", "cy"},
      {"POST", "/admin/invite-requests/invite", R"({"number":1})", "cy"},
      {"POST", "/admin/contact-requests/answered", R"({"number":1})", "cy"},
  };
  return asked;
}

}  // namespace

// Qt Test finds the private slots through the meta-object: it calls init() before and cleanup()
// after each test, once per data row, and takes the rows from the slot of the same name ending in
// _data. A new test needs to be a private slot to run at all.
class WorldTest : public QObject {
  Q_OBJECT

  std::unique_ptr<morvane_world::World> world_;
  // What the world has printed since init(). sign_up_with_code reads the e-mailed code out of it,
  // and sign_in checks that no password or token got into it.
  QStringList said_;

  // Makes a new client that carries no token. It needs a started world, since the base address
  // comes from there. The result is moved out of the Result that create() gives.
  Client anonymous() const {
    auto c = Client::create(world_->base());
    if (!c) qFatal("no client");
    return std::move(*c);
  }
  // Signs in with a real request and puts the token on a fresh client. Each call is a sign-in of
  // its own, so one player can hold several at once. A refusal ends the program, because a test
  // could not go on without the player.
  Client as(const char* email, const char* password) const {
    auto kept = await(anonymous().sign_in_with_password(email, password));
    if (!kept) qFatal("%s not signed in: %s", email, kept.error().debug().c_str());
    return anonymous().signed_in(kept->token);
  }
  // Most tests look at the world through Ann: the shared game, the chats and the waiting requests
  // are laid out around her.
  Client ann() const { return as("ann@world.test", "ann-plays-here"); }

private slots:
  // Every test meets the world as it starts: moves of one test do not carry over.
  void init() {
    // Replaces the world before anything else, so neither moves, chats, accounts nor settings
    // carry over. If one of the checks below fails, Qt Test skips the test itself instead of
    // running it against a world that is not there.
    world_ = std::make_unique<morvane_world::World>();
    // The test object lives through all tests, so lines of the previous world would otherwise
    // still be found here.
    said_.clear();
    // Connected before load() and start(), so that lines printed during those two are caught as
    // well.
    connect(world_.get(), &morvane_world::World::said, this, [this](const QString& line) { said_ << line; });
    // The message asks whether loading worked because it may be built even on success, when there
    // is no error to read. The same form, a condition followed by an empty string or the error, is
    // used throughout the tests for that reason.
    const auto loaded = world_->load(morvane_world::default_data());
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error()));
    QVERIFY(world_->start());
    // Long enough for a test to look at the game between a player's move and the other side's
    // answer, as recorded_move_and_answer does. Tests that play several moves in a row lower it to
    // 20.
    world_->set_answer_delay(300);
  }
  // Ends the world, and with it its server, before the next init(). The clients are locals of the
  // test and are gone by then.
  void cleanup() { world_.reset(); }

  // Refused rows share one code, so an answer doesn't tell whether the address or the password was
  // wrong. The row with Bob's password shows that a password counts only together with its own
  // address.
  void sign_in_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("player");  // empty: refused
    QTest::newRow("player") << "ann@world.test" << "ann-plays-here" << "p-ann";
    QTest::newRow("operator") << "cy@world.test" << "cy-keeps-order" << "p-cy";
    QTest::newRow("wrong password") << "ann@world.test" << "ann-plays-her" << "";
    QTest::newRow("another's password") << "ann@world.test" << "bob-plays-here" << "";
    QTest::newRow("empty password") << "ann@world.test" << "" << "";
    QTest::newRow("unknown address") << "nobody@world.test" << "ann-plays-here" << "";
  }
  void sign_in() {
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, player);
    const auto kept = await(anonymous().sign_in_with_password(email.toStdString(), password.toStdString()));
    if (player.isEmpty()) {
      QVERIFY(!kept);
      QCOMPARE(refusal_code(kept.error()), std::string("invalid_credentials"));
      return;
    }
    QVERIFY2(kept, kept ? "" : kept.error().debug().c_str());
    QCOMPARE(QString::fromStdString(kept->player_id), player);
    // Asking who is signed in proves that the token works on another client and belongs to the
    // player named in the sign-in answer.
    const auto me = await(anonymous().signed_in(kept->token).me());
    QVERIFY(me);
    QCOMPARE(QString::fromStdString(me->id), player);
    // Of the two players signed in here, Cy alone is the operator.
    QCOMPARE(me->admin, player == "p-cy");
    // No password and no token in the world's log.
    for (const auto& line : said_) {
      QVERIFY(!line.contains(password));
      QVERIFY(!line.contains(QString::fromStdString(kept->token)));
    }
  }

  // A made-up or missing token is signed out, for calls and the live channel alike.
  void strangers_are_signed_out() {
    // A client without a token is turned away with the same code as one whose token nobody issued.
    QCOMPARE(refusal_code(await(anonymous().me()).error()), std::string("signed_out"));
    QCOMPARE(refusal_code(await(anonymous().signed_in("made-up").game_state(GAME)).error()),
             std::string("signed_out"));
    // The live channel learns of the bad token by an event rather than by a failed call, so the
    // test has to wait for it.
    Hints hints(anonymous().signed_in("made-up"));
    QTRY_VERIFY(hints.signed_out);
    // Checked after the sign-out has come, so a channel that first connected and was then closed
    // would be noticed.
    QVERIFY(!hints.connected);
  }

  // Ann's dashboard: a game of every game type to play, each readable by the client,
  // a finished game, her friends, her group and her settings.
  void lists() {
    // Walks through everything the dashboard shows and checks that the parts agree with each
    // other: the same game must carry the same type, turn and sequence in the list and in its own
    // state.
    const Client c = ann();
    const auto kinds = await(c.game_types());
    QVERIFY(kinds);
    QCOMPARE(kinds->size(), std::size_t(25));
    const auto active = await(c.get<types::GameMap>("/games/active"));
    QVERIFY2(active, active ? "" : active.error().debug().c_str());
    // The game types met among the active games. A set, so that two games of one type count once.
    std::set<std::string> typed;
    for (const auto& [id, game] : *active) {
      QVERIFY2(kinds->contains(game.game_type), game.game_type.c_str());
      if (game.invitation) continue;  // Bob's offer to play again, below
      typed.insert(game.game_type);
      // A game that is no open invitation has to wait for Ann, or the dashboard would have a type
      // she can't play at once.
      QVERIFY(game.is_on_turn("p-ann"));
      const auto state = await(c.game_state(id));
      QVERIFY2(state, (id + ": " + (state ? "" : state.error().debug())).c_str());
      QCOMPARE(state->game_id, id);
      QCOMPARE(state->game_type, game.game_type);
      QVERIFY(state->your_turn);
      QVERIFY2(!state->legal_moves.empty(), id.c_str());
      // The client compares sequences to tell whether it is behind, so the list and the state must
      // give the same number while nothing is played.
      QCOMPARE(state->sequence, game.sequence);
    }
    // Equal sizes are enough here: each type in the set was checked to be a known one, so 25
    // different entries mean that no game type lacks a game.
    QCOMPARE(typed.size(), kinds->size());
    const auto done = await(c.get<types::GameMap>("/games/completed"));
    QVERIFY(done);
    QCOMPARE(done->size(), std::size_t(1));
    QCOMPARE(done->begin()->second.winners, std::vector<std::string>{"p-ann"});

    const auto players = await(c.players());
    QVERIFY(players);
    QCOMPARE(players->size(), std::size_t(8));
    const auto friends = await(c.get<std::vector<types::Friend>>("/friends"));
    QVERIFY(friends);
    QCOMPARE(friends->size(), std::size_t(2));
    // The order counts, since the chat opened below is taken from the first friend and has to be
    // the one with Bob.
    QCOMPARE(friends->front().name, std::string("Bob"));
    const auto groups = await(c.get<std::vector<types::Group>>("/groups"));
    QVERIFY(groups);
    QCOMPARE(groups->size(), std::size_t(1));
    QCOMPARE(groups->front().members.size(), std::size_t(3));

    // The chat's id comes from the friend's record, which ties the two together; the chat starts
    // with two messages, the first from Bob.
    const auto chat = await(c.chat_room(friends->front().chat_id));
    QVERIFY2(chat, chat ? "" : chat.error().debug().c_str());
    QCOMPARE(chat->messages.size(), std::size_t(2));
    QCOMPARE(chat->messages.front().player_id, std::string("p-bob"));
    // Dee is not in Ann and Bob's chat.
    const auto stranger = await(as("dee@world.test", "dee-plays-here").chat_room(friends->front().chat_id));
    QVERIFY(!stranger);
    QCOMPARE(refusal_code(stranger.error()), std::string("not_found"));

    // A game's own chat is there, empty, for its players only.
    const auto own = await(c.get<types::ChatPage>("/games/" + std::string(GAME) + "/chat"));
    QVERIFY2(own, own ? "" : own.error().debug().c_str());
    QVERIFY(own->messages.empty());
    // Cy is the operator, yet he has no seat in this game. Being the operator opens no chat of
    // other players.
    const auto outside = await(as("cy@world.test", "cy-keeps-order").get<types::ChatPage>("/games/" + std::string(GAME) + "/chat"));
    QVERIFY(!outside);
    QCOMPARE(refusal_code(outside.error()), std::string("not_found"));
  }

  // A finished game replays every move of its line, each step leading to the next, the
  // last one to the position the game stands at.
  void the_finished_game_replays_its_line() {
    // Compares the two accounts of one finished game, its state and its replay, which must meet at
    // the last step.
    const Client c = ann();
    const auto state = await(c.game_state("w-four-in-a-row-won"));
    QVERIFY(state && state->is_game_over);
    const auto replay = await(c.replay("w-four-in-a-row-won"));
    QVERIFY2(replay, replay ? "" : replay.error().debug().c_str());
    // Ann moved first and won with the last move, so seven steps are four of hers and three of
    // Bob's.
    QCOMPARE(replay->steps.size(), std::size_t(7));
    QCOMPARE(replay->players.size(), std::size_t(2));
    for (std::size_t i = 0; i < replay->steps.size(); ++i) {
      const auto& step = replay->steps[i];
      QCOMPARE(step.number, std::uint32_t(i + 1));
      // With i from 0, even steps are Ann's and odd ones Bob's: i = 0 is Ann, i = 1 is Bob and i =
      // 6, the winning move, is Ann again.
      QCOMPARE(step.player_id, std::string(i % 2 ? "p-bob" : "p-ann"));
      // The opening position has sequence 1, so the first step leads to 2. Seven steps therefore
      // end at 8, which must be the sequence of the state itself.
      QCOMPARE(step.sequence, std::uint64_t(i + 2));
      QVERIFY(step.move && step.move->data.value("type", "") == "drop");
    }
    // The replay stores a position per step, so the last one can be held against the game's state
    // as a whole.
    QVERIFY(morvane_api::json::same_json(replay->steps.back().state, state->state));
    QCOMPARE(replay->steps.back().sequence, state->sequence);
    // Nothing more is played in it.
    const Json more = drop(0);
    // The move is a named variable because std::cref does not take temporaries.
    const auto past = await(c.post<Json>("/move", types::MoveRequest<>{"w-four-in-a-row-won", "drop", std::cref(more)}));
    QVERIFY(!past);
    QCOMPARE(refusal_code(past.error()), std::string("game_over"));
  }

  // Bob and Dee have pictures of their own, listed with them and served where listed;
  // the others show their initial. One the operator removes is gone from the list.
  void players_have_pictures() {
    const Client c = ann();
    // Asks for the players anew at each call, so that a removal in between shows. An empty picture
    // stands for a player shown by the initial, and such players are left out of the map.
    const auto pictures = [&] {
      std::map<std::string, std::string> out;
      const auto players = await(c.players());
      for (const auto& p : *players)
        if (!p.picture.empty()) out[p.id] = p.picture;
      return out;
    };
    const auto listed = pictures();
    QCOMPARE(listed.size(), std::size_t(2));
    for (const char* who : {"p-bob", "p-dee"}) {
      QVERIFY2(listed.contains(who), who);
      // The path from the list is used as it stands, which proves that what is listed can also be
      // fetched.
      const auto bytes = await(c.picture(listed.at(who)));
      // More than eight bytes means that there is something after the PNG signature, which is
      // eight bytes long.
      QVERIFY2(bytes && bytes->size() > 8, who);
      // A PNG starts with the byte 0x89 and the letters PNG. In the literal the hex escape ends
      // before the P, because P is no hex digit.
      QVERIFY(QByteArray(reinterpret_cast<const char*>(bytes->data()), 4) == "\x89PNG");
    }
    const auto bob = await(c.post<types::Profile>("/players/profile", Json{{"player_id", "p-bob"}}));
    QVERIFY(bob);
    // The list, the profile and the search below must name the same picture for a player, or the
    // app would show different ones on different pages.
    QCOMPARE(bob->picture, listed.at("p-bob"));
    QVERIFY(bob->picture_uploaded);
    // An empty object asks for the caller's own profile, and Ann is among those without a picture.
    QVERIFY(await(c.post<types::Profile>("/players/profile", Json::object()))->picture.empty());
    const auto found = await(c.get<std::vector<types::PlayerToAdd>>("/players/search?q=bo"));
    QVERIFY(found && found->size() == 1 && found->front().picture == listed.at("p-bob"));
    // This operator call names the player by player_code, while the players' own calls use
    // player_id. Both take the same ids in this world.
    QVERIFY(await(as("cy@world.test", "cy-keeps-order")
                      .post<Json>("/admin/players/picture/remove", Json{{"player_code", "p-dee"}})));
    // Dee's picture has left the list and Bob's has stayed.
    QCOMPARE(pictures().size(), std::size_t(1));
  }

  // Bob offers to play the finished game again: a game that follows it waits among
  // Ann's games for her answer, not to be played before it. Accepting starts it on her
  // turn; declining takes it away for both and tells Bob who declined.
  void play_again_offered_data() {
    // One test body serves both answers, because the checks up to the answer are the same for an
    // offer that is accepted and one that is declined.
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("declined") << false;
  }
  void play_again_offered() {
    QFETCH(bool, accept);
    const char* again = "w-four-in-a-row-again";
    const Client a = ann();
    const Client bob = as("bob@world.test", "bob-plays-here");
    Heard bob_heard(bob);
    // Bob must be listening before Ann answers, or the hint that tells him of it could pass
    // unheard.
    QTRY_VERIFY(bob_heard.connected);
    const auto active = await(a.get<types::GameMap>("/games/active"));
    QVERIFY(active && active->contains(again));
    const auto& offer = active->at(again);
    QVERIFY(offer.invitation);
    QCOMPARE(offer.invitation->follows, std::optional<std::string>("w-four-in-a-row-won"));
    QVERIFY(types::is_play_again(*offer.invitation, "w-four-in-a-row-won", "p-ann"));
    // The helper takes the invitation, the game it follows and the player who looks. For Bob it
    // says no: the offer is his, so he has nothing to accept.
    QVERIFY(!types::is_play_again(*offer.invitation, "w-four-in-a-row-won", "p-bob"));
    QVERIFY(offer.invitation->ends_at.has_value());
    auto state = await(a.game_state(again));
    // While the offer stands, the state shows neither a turn nor moves. The screen can then offer
    // the answer without also inviting a move.
    QVERIFY(state && !state->your_turn && state->legal_moves.empty() && state->invitation);
    // Tried twice: now it must be refused because the game has not started, and once Ann accepts
    // the very same move must be taken.
    const Json first = drop(3);
    const auto early = await(a.post<Json>("/move", types::MoveRequest<>{again, "drop", std::cref(first)}));
    QVERIFY(!early);
    QCOMPARE(refusal_code(early.error()), std::string("not_started"));
    // Each answers only their own part.
    const std::string at = std::string("/games/") + again + "/invitation/";
    // Withdrawing belongs to the player who offered and accepting to the one who was asked. Both
    // refusals must also leave the offer standing, since the answer below still finds it.
    QCOMPARE(refusal_code(await(a.post<Json>(at + "withdraw", types::NoBody{})).error()), std::string("not_yours"));
    QCOMPARE(refusal_code(await(bob.post<Json>(at + "accept", types::NoBody{})).error()), std::string("not_yours"));

    QVERIFY(await(a.post<Json>(at + (accept ? "accept" : "decline"), types::NoBody{})));
    if (accept) {
      state = await(a.game_state(again));
      QVERIFY(state && state->your_turn && !state->invitation);
      // A game following a line lists the line's next move as its sole legal one.
      QCOMPARE(state->legal_moves.size(), std::size_t(1));
      QVERIFY(await(a.post<Json>("/move", types::MoveRequest<>{again, "drop", std::cref(first)})));
      // Polled, as the hint travels on another connection than the answer to Ann's move.
      QTRY_VERIFY(!bob_heard.of<live::Hint::Game>().empty());
      QCOMPARE(bob_heard.of<live::Hint::Game>().front().game_id, std::string(again));
    } else {
      QVERIFY(!await(a.get<types::GameMap>("/games/active"))->contains(again));
      // After a decline there are two different refusals: the game itself is unavailable, and
      // answering the offer again says that there is no invitation.
      QCOMPARE(refusal_code(await(a.game_state(again)).error()), std::string("game_unavailable"));
      // Bob learns through his channel that the game went away, together with the reason and the
      // player, so the app can tell him who declined.
      QTRY_VERIFY(!bob_heard.of<live::Hint::GameDeleted>().empty());
      const auto gone = bob_heard.of<live::Hint::GameDeleted>().front();
      QCOMPARE(gone.game_id, std::string(again));
      QCOMPARE(gone.reason, std::optional(live::InvitationEnd::Declined));
      QCOMPARE(gone.player_id, std::optional<std::string>("p-ann"));
      QCOMPARE(refusal_code(await(a.post<Json>(at + "accept", types::NoBody{})).error()), std::string("no_invitation"));
    }
  }

  // Bob sees the shared game but is not asked to move, and is told no moves.
  void the_other_side_waits() {
    // The state depends on who asks. For the player who waits, the list of moves is empty instead
    // of showing what the other side may do.
    const auto state = await(as("bob@world.test", "bob-plays-here").game_state(GAME));
    QVERIFY(state);
    QVERIFY(!state->your_turn);
    QVERIFY(state->legal_moves.empty());
    QCOMPARE(state->current_player, std::string("p-ann"));
  }

  // The recorded move advances the game; Bob's recorded answer follows by itself and
  // both reach the seated players' live channels, not others'.
  void recorded_move_and_answer() {
    const Client c = ann();
    // Three listeners: the two seated players, who must hear of both moves, and Cy, who has no
    // seat and must hear of none.
    Hints ann_hints(c);
    Hints bob_hints(as("bob@world.test", "bob-plays-here"));
    Hints cy_hints(as("cy@world.test", "cy-keeps-order"));
    // All three have to be connected before the move; for Cy in particular, silence would prove
    // nothing on a channel that was not open yet.
    QTRY_VERIFY(ann_hints.connected && bob_hints.connected && cy_hints.connected);

    const auto answer = play(c, drop(3));
    QVERIFY2(answer, answer ? "" : answer.error().debug().c_str());
    // Looks at the game inside the answer delay that init() sets: Ann's move is in and Bob's is
    // still to come. With a very short delay the checks that follow would find his answer already
    // played.
    const auto waiting = await(c.game_state(GAME));
    QVERIFY(waiting);
    QCOMPARE(waiting->sequence, 2u);
    QVERIFY(!waiting->your_turn);
    QVERIFY(waiting->legal_moves.empty());
    // Rows count from the top. Ann's disc falls to row 5 in column 3, the middle of the seven
    // cells, and Bob's answer in the same column then lies on it in row 4.
    QCOMPARE(waiting->state["board"][5], Json("...x..."));
    // Moving again before the answer is refused.
    QCOMPARE(refusal_code(play(c, drop(3)).error()), std::string("not_your_turn"));

    // Sequence 2 is Ann's move and 3 Bob's answer. Comparing whole lists also proves that the
    // player who moved gets a hint of the own move.
    const QStringList both{QString(GAME) + "@2", QString(GAME) + "@3"};
    QTRY_COMPARE(ann_hints.games, both);
    QTRY_COMPARE(bob_hints.games, both);
    const auto back = await(c.game_state(GAME));
    QVERIFY(back);
    QCOMPARE(back->sequence, 3u);
    QVERIFY(back->your_turn);
    QCOMPARE(back->state["board"][4], Json("...o..."));
    const auto active = await(c.get<types::GameMap>("/games/active"));
    QVERIFY(active);
    // The list of games must have moved on together with the state, not just the game that was
    // asked for directly.
    QCOMPARE(active->at(GAME).sequence, 3u);

    const auto replay = await(c.replay(GAME));
    QVERIFY(replay);
    // Sequence 1 to 3 makes two steps, since a move raises the sequence by one.
    QCOMPARE(replay->steps.size(), std::size_t(2));
    QCOMPARE(replay->steps[0].player_id, std::string("p-ann"));
    QCOMPARE(replay->steps[1].player_id, std::string("p-bob"));
    // Bob's recorded answer is a drop in column 3 as well, on top of Ann's disc.
    QVERIFY(morvane_api::json::same_json(replay->steps[1].move->data, drop(3)));
    QVERIFY(morvane_api::json::same_json(replay->steps[1].state, back->state));
    // A hint that must not come can't be waited for, so the test gives a stray one some time
    // before it looks.
    QTest::qWait(100);
    QVERIFY(cy_hints.games.isEmpty());
  }

  // Two kinds of refusal are kept apart. A move that the position doesn't allow is illegal_move;
  // one that the rules allow but the recorded game doesn't continue with is not_recorded, and its
  // message says that the game follows a record.
  void refused_moves_data() {
    QTest::addColumn<Json>("move");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("says");
    QTest::newRow("not listed") << drop(7) << "illegal_move" << "not allowed";
    QTest::newRow("not a drop") << Json{{"type", "pass"}} << "illegal_move" << "not allowed";
    QTest::newRow("listed, not recorded") << drop(1) << "not_recorded" << "follows a recorded game";
    QTest::newRow("resign, not recorded") << Json{{"type", "resign"}} << "not_recorded" << "follows a recorded game";
  }
  void refused_moves() {
    QFETCH(Json, move);
    QFETCH(QString, code);
    QFETCH(QString, says);
    const Client c = ann();
    // The check and the move must agree on the same code, because the app relies on the check
    // before it sends the move.
    const auto checked = await(c.check_move(GAME, "drop", move));
    QVERIFY(checked);
    // Two layers: the outer one says that the call worked, the inner one holds a refusal if there
    // is one. An empty inner value means that the move may be played.
    QVERIFY(checked->has_value());
    QCOMPARE(QString::fromStdString((*checked)->code), code);
    const auto played = play(c, move);
    QVERIFY(!played);
    const auto* refused = played.error().get<Error::Server>();
    QVERIFY(refused);
    QCOMPARE(QString::fromStdString(refused->code), code);
    QVERIFY2(QString::fromStdString(refused->message).contains(says), refused->message.c_str());
    const auto state = await(c.game_state(GAME));
    QVERIFY(state);
    // A refused move leaves no trace: the sequence is still 1 and it is still Ann's turn.
    QCOMPARE(state->sequence, 1u);
    QVERIFY(state->your_turn);
    // The recorded move is still taken, in any member order.
    QVERIFY(!await(c.check_move(GAME, "drop", Json{{"column", 3}, {"type", "drop"}}))->has_value());
    // The members come in the other order than drop() writes them, so moves have to be compared by
    // content and not as text.
    QVERIFY(play(c, Json{{"column", 3}, {"type", "drop"}}));
  }

  // A tile rummy play is the same play with its sets in any order, a group's tiles in
  // any order and each set on any free cells; a draft being arranged meets no refusal
  // at its check, and only the play itself is held to the line.
  void tile_rummy_plays_by_meaning_data() {
    // A play names its sets as lists of tile numbers and, in the same order, the cell where each
    // set's first tile lies. Tiles 4, 5 and 6 are a group, free to change order; 1, 2 and 3 are a
    // run, where the order matters. The last column says whether the play counts as the recorded
    // one.
    QTest::addColumn<bool>("second");  // Ann's second play, after Bob's draw
    QTest::addColumn<Json>("sets");
    QTest::addColumn<Json>("at");
    QTest::addColumn<bool>("taken");
    // Writes cells briefly: cells({{0, 0}, {4, 0}}) gives [{"col":0,"row":0},{"col":4,"row":0}],
    // one cell for each set.
    const auto cells = [](std::initializer_list<std::pair<int, int>> list) {
      Json out = Json::array();
      for (const auto& [col, row] : list) out.push_back({{"col", col}, {"row", row}});
      return out;
    };
    QTest::newRow("as recorded") << false << Json::parse("[[4,5,6]]") << cells({{0, 0}}) << true;
    QTest::newRow("the tens in another order") << false << Json::parse("[[6,4,5]]") << cells({{0, 0}}) << true;
    QTest::newRow("one cell to the right") << false << Json::parse("[[4,5,6]]") << cells({{1, 0}}) << true;
    QTest::newRow("another row") << false << Json::parse("[[5,4,6]]") << cells({{10, 6}}) << true;
    // Three tiles from column 22 would cover 22, 23 and 24, and 24 lies outside the grid.
    QTest::newRow("past the grid's right edge") << false << Json::parse("[[4,5,6]]") << cells({{22, 0}}) << false;
    // Row 6 was still accepted two rows up, in "another row"; row 7 is the first below the grid.
    QTest::newRow("below the grid") << false << Json::parse("[[4,5,6]]") << cells({{0, 7}}) << false;
    QTest::newRow("two tens only") << false << Json::parse("[[4,5]]") << cells({{0, 0}}) << false;
    QTest::newRow("another tile") << false << Json::parse("[[4,5,7]]") << cells({{0, 0}}) << false;
    // The group covers columns 0 to 2 and the run starts at 4, so column 3 stays empty between
    // them. That gap is needed: the rows below start the run at 3, where the sets touch, and at 2,
    // where they share a cell.
    QTest::newRow("second, as recorded") << true << Json::parse("[[4,5,6],[1,2,3]]") << cells({{0, 0}, {4, 0}}) << true;
    QTest::newRow("second, the sets swapped and moved")
        << true << Json::parse("[[1,2,3],[5,6,4]]") << cells({{2, 3}, {12, 1}}) << true;
    QTest::newRow("second, the run out of order") << true << Json::parse("[[4,5,6],[2,1,3]]") << cells({{0, 0}, {4, 0}})
                                                  << false;
    QTest::newRow("second, two sets touching") << true << Json::parse("[[4,5,6],[1,2,3]]") << cells({{0, 0}, {3, 0}})
                                               << false;
    QTest::newRow("second, two sets overlapping")
        << true << Json::parse("[[4,5,6],[1,2,3]]") << cells({{0, 0}, {2, 0}}) << false;
    // The same six tiles on the table, but split differently. What matters is which tiles lie
    // together, not just that all of them are there.
    QTest::newRow("second, the tens apart") << true << Json::parse("[[4,5],[6,1,2,3]]") << cells({{0, 0}, {4, 0}})
                                            << false;
  }
  void tile_rummy_plays_by_meaning() {
    QFETCH(bool, second);
    QFETCH(Json, sets);
    QFETCH(Json, at);
    QFETCH(bool, taken);
    // The rows for the second play have to wait for Bob's draw, so his answer should come soon.
    world_->set_answer_delay(20);
    const Client c = ann();
    const std::string id = "w-tile-rummy";
    // Takes the move's type from the move itself, so the request and its data can't disagree.
    const auto post = [&](const Json& move) {
      return await(c.post<Json>("/move", types::MoveRequest<>{id, move.value("type", ""), std::cref(move)}));
    };
    // Fetched anew at each call, because Bob's draw changes it without a request from this client.
    const auto sequence = [&] { return await(c.game_state(id))->sequence; };
    if (second) {
      // Counted from where the game stands, whatever sequence the data starts it at: Ann's play
      // makes it before + 1 and Bob's draw before + 2. Only after that is Ann's second play due.
      const std::uint64_t before = sequence();
      QVERIFY(post(Json::parse(R"({"type":"play","sets":[[4,5,6]],"at":[{"col":0,"row":0}]})")));
      QTRY_VERIFY(sequence() > before + 1);  // Bob's draw came too
    }
    const Json move{{"type", "play"}, {"sets", sets}, {"at", at}};
    // Every draft is checked without a refusal, whatever the line holds.
    const auto checked = await(c.check_move(id, "play", move));
    QVERIFY(checked);
    QVERIFY2(!checked->has_value(), checked->has_value() ? (*checked)->error.c_str() : "");
    // Taken after the check, so the comparison below sees the effect of the play alone.
    const std::uint64_t before = sequence();
    const auto played = post(move);
    QCOMPARE(bool(played), taken);
    // Greater rather than one more, because Bob's answer may already have come in after a play
    // that was taken.
    QCOMPARE(sequence() > before, taken);
    // Even a draft that passed the check is refused as illegal when it is played and doesn't match
    // the line.
    if (!taken) QCOMPARE(QString::fromStdString(played.error().get<Error::Server>()->code), QString("illegal_move"));
  }

  // A new address signs up with the code the world prints, then signs in.
  void sign_up_with_code() {
    const Client c = anonymous();
    // An address that has an account is no error: the call succeeds with the outcome Existing, and
    // the app can go on to sign-in from there.
    const auto existing = await(c.sign_up_with_password("ann@world.test", "whatever-it-is"));
    QVERIFY(existing);
    QVERIFY(std::holds_alternative<morvane_api::client::SignUp::Existing>(existing->outcome));

    const auto sent = await(c.sign_up_with_password("eve@world.test", "eve-is-new-here"));
    QVERIFY(sent);
    QVERIFY(std::holds_alternative<morvane_api::client::SignUp::Sent>(sent->outcome));
    // The world sends no real e-mail but prints the code, and said_ holds that line. There must be
    // exactly one, since the sign-up above for an existing account sends Eve nothing.
    const auto line = said_.filter("e-mail code for eve@world.test");
    QCOMPARE(line.size(), 1);
    // The code is the last word of the printed line, so section() with -1 cuts it off after the
    // final space.
    const std::string code = line.front().section(' ', -1).toStdString();
    QCOMPARE(code.size(), std::size_t(6));

    // Written with a request builder, so that the same address can be sent with different codes: a
    // wrong one, the right one, and the right one a second time.
    const auto confirm = [&](const std::string& typed) {
      auto b = morvane_api::http::RequestBuilder::post(c.base() + "/sign-up/code");
      b.json(types::SignUpCodeRequest{"eve@world.test", typed});
      return await(c.send<Json>(std::move(b)));
    };
    // The wrong code is picked so that it differs from the real one even if the world happens to
    // draw the usual guess. A wrong try must not use up the real code, which is still accepted
    // below.
    QCOMPARE(refusal_code(confirm(code == "123456" ? "654321" : "123456").error()), std::string("invalid_code"));
    // Until the code is confirmed, the new address with its right password can't sign in.
    QVERIFY(!await(c.sign_in_with_password("eve@world.test", "eve-is-new-here")));
    QVERIFY(confirm(code));
    const auto kept = await(c.sign_in_with_password("eve@world.test", "eve-is-new-here"));
    QVERIFY(kept);
    QVERIFY(await(anonymous().signed_in(kept->token).me()));
    // The code is used up.
    QVERIFY(!confirm(code));
  }

  // A settings change comes back with the next revision and reads again so.
  void settings_revisions() {
    // Changes one setting and follows the revision, which the client uses to tell a newer document
    // from an older one.
    const Client c = ann();
    const auto first = await(c.get<types::Settings>("/settings"));
    QVERIFY(first);
    // PATCH, because the body holds just the one value that changes and not the whole document.
    auto b = morvane_api::http::RequestBuilder("PATCH", c.base() + "/settings");
    b.json(Json{{"app", {{"theme", "dark"}}}});
    // send() gives an optional document inside its result; required() takes that layer away, so
    // changed can be read as the settings themselves.
    const auto changed = await(Client::required(c.send<types::Settings>(std::move(b))));
    QVERIFY2(changed, changed ? "" : changed.error().debug().c_str());
    // Measured against the first answer instead of a fixed number, so the data may start at
    // whatever revision it likes.
    QCOMPARE(changed->revision, first->revision + 1);
    QCOMPARE(changed->document["app"]["theme"], Json("dark"));
    const auto again = await(c.get<types::Settings>("/settings"));
    QVERIFY(again);
    // Reading again must not raise the revision: only a change does.
    QCOMPARE(again->revision, changed->revision);
  }

  // Every page the app opens is answered, and the app's own reader takes the answer;
  // the operator's pages refuse a player who is not one.
  void pages_data() {
    // The path serves as the row's name too, so one page can be run alone from the command line.
    QTest::addColumn<QString>("path");
    for (const auto& [path, reader] : page_readers()) QTest::newRow(path.c_str()) << QString::fromStdString(path);
  }
  // Asks for the page three ways where it is the operator's: as Cy, who must get it in readable
  // form, as Ann, who is refused, and without a sign-in. The other pages are asked as Ann and
  // without a sign-in.
  void pages() {
    QFETCH(QString, path);
    const std::string at = path.toStdString();
    const bool operator_page = path.startsWith("/admin/");
    const Client c = operator_page ? as("cy@world.test", "cy-keeps-order") : ann();
    // The lookup gives a function, which is called at once with the client and the path. at()
    // can't miss, because the rows come from the same map.
    const std::string read = page_readers().at(at)(c, at);
    QVERIFY2(read.empty(), read.c_str());
    if (operator_page) {
      // Read as plain Json, since a refusal comes before the answer's form matters.
      const auto refused = await(ann().get<Json>(at));
      QVERIFY(!refused);
      QCOMPARE(refusal_code(refused.error()), std::string("not_an_admin"));
    }
    // Must hold for the operator's pages too: someone not signed in is told so, and not that an
    // operator is needed.
    QCOMPARE(refusal_code(await(anonymous().get<Json>(at)).error()), std::string("signed_out"));
  }

  // The day asked for heads the board; the high scores are the board of the options asked for.
  void daily_and_high_score_boards() {
    // The world has a fixed day of its own that it calls today, so the days written here give the
    // same answers whenever the tests run.
    const Client c = ann();
    const auto before = await(c.daily_board("sudoku", "2026-12-30"));
    QVERIFY2(before, before ? "" : before.error().debug().c_str());
    QCOMPARE(before->day, std::string("2026-12-30"));
    QVERIFY(!before->today);
    QVERIFY(!before->rows.empty());
    const auto today = await(c.daily_board("sudoku", "2027-01-01"));
    QVERIFY(today && today->today);
    // The option sets that have a board are listed first, and one of them is then sent back to ask
    // for that board. The request refers to the element by std::cref, so the list must outlive the
    // call.
    const auto options = await(c.high_score_boards("klondike"));
    QVERIFY(options && options->size() == 1);
    const auto board = await(c.high_score_board(types::ScoreRequest{"klondike", std::cref(options->front())}));
    QVERIFY2(board, board ? "" : board.error().debug().c_str());
    QCOMPARE(board->game_type, std::string("klondike"));
    // Ann's own place has to be on the board with a rank, since the app shows it apart from the
    // rows.
    QVERIFY(board->you && board->you->rank);
    // Chess has no high scores, so asking for its board is refused even with valid empty options.
    const Json none = Json::object();
    QCOMPARE(refusal_code(await(c.high_score_board(types::ScoreRequest{"chess", std::cref(none)})).error()),
             std::string("not_found"));
  }

  // Signed out, the players who sign in here are listed by name, without their addresses.
  void players_before_signing_in() {
    // This list is read before anyone has signed in, so what it may show is narrower than what
    // players see of each other later.
    const auto out = await(anonymous().players());
    QVERIFY2(out, out ? "" : out.error().debug().c_str());
    std::set<std::string> ids;
    for (const auto& p : *out) {
      ids.insert(p.id);
      QVERIFY(p.email.empty());
    }
    // The ids are gathered in a set and compared as a whole, so neither a missing nor an extra
    // player gets by. These four are the ones the tests sign in with a password.
    QCOMPARE(ids, (std::set<std::string>{"p-ann", "p-bob", "p-cy", "p-dee"}));
    const auto in = await(ann().players());
    // Signed in, the list also holds players who can't be picked at sign-in; lists() counts eight
    // in all.
    QVERIFY(in && in->size() > out->size());
  }

  // Others' open seats are found, one's own wait apart; a friend's game says whose it is.
  void open_seats_and_requests() {
    const Client c = ann();
    // Without a game type the search covers the open seats of all types.
    const auto all = await(c.get<types::OpenPage>("/open-games/search"));
    QVERIFY2(all, all ? "" : all.error().debug().c_str());
    // The count is sent apart from the list, so the two could drift; here the list is short enough
    // to hold all of them.
    QCOMPARE(all->count, std::uint32_t(all->open_games.size()));
    QVERIFY(all->open_games.size() >= 3);
    std::set<std::string> starters;
    bool friends_game = false;
    for (const auto& g : all->open_games) {
      starters.insert(g.started_by);
      // A game without a free seat has no place in the search, and the time it runs out must lie
      // after the time it began to wait.
      QVERIFY(g.open_seats > 0 && g.runs_out_at.seconds > g.waiting_since.seconds);
      // friend_ is filled when the starter is the viewer's friend; its name ends in an underscore
      // because friend is a C++ keyword. One game of Bob's is enough to set the flag.
      friends_game |= g.friend_ && g.friend_->id == "p-bob";
    }
    QVERIFY(!starters.contains("p-ann"));
    QVERIFY(friends_game);
    const auto chess = await(c.get<types::OpenPage>("/open-games/search?game_type=chess"));
    // The filter leaves just the one chess game, which a_taken_seat_starts_the_game takes.
    QVERIFY(chess && chess->open_games.size() == 1 && chess->open_games.front().game_type == "chess");
    // Bob's own game waits in his list, not in his search.
    const Client bob = as("bob@world.test", "bob-plays-here");
    const auto mine = await(bob.get<std::vector<types::WaitingGame>>("/open-games/mine"));
    QVERIFY(mine && mine->size() == 1 && mine->front().started_by == "p-bob");
    const auto others = await(bob.get<types::OpenPage>("/open-games/search"));
    // Bob's own game must be missing from his search, although it shows up in Ann's.
    QVERIFY(others && std::ranges::none_of(others->open_games, [](const auto& g) { return g.started_by == "p-bob"; }));
    const auto counts = await(c.get<morvane_api::json::TextMap<std::uint32_t>>("/open-games/counts"));
    // A type without open seats is left out of the counts instead of being listed with zero, so a
    // reader has to treat a missing key as none.
    QVERIFY(counts && counts->at("chess") == 1 && !counts->contains("king"));
    const auto asked = await(c.get<types::FriendRequests>("/friend-requests"));
    // The lists start with one request from Cai and one that Ann sent to Cyd. The tests of friend
    // requests count from there.
    QVERIFY(asked && asked->received.size() == 1 && asked->sent.size() == 1);
    QCOMPARE(asked->received.front().player.id, std::string("p-cai"));
  }

  // A seat taken in a game with no other open seat starts it: the taker plays the line
  // of the world's game of that type from its first move, and the starter answers live.
  void a_taken_seat_starts_the_game() {
    const Client c = ann();
    const auto taken = await(c.post<types::OpenAnswer>("/open-games/o-dee-chess/take", types::NoBody{}));
    QVERIFY2(taken, taken ? "" : taken.error().debug().c_str());
    // An answer to taking a seat carries either the started game or the waiting one. The app
    // chooses the next screen by which of the two is filled.
    QVERIFY(taken->game && !taken->waiting);
    QCOMPARE(taken->game->game_type, std::string("chess"));
    const std::string id = taken->game->id;
    const auto state = await(c.game_state(id));
    QVERIFY(state);
    QVERIFY(state->your_turn);
    QCOMPARE(state->legal_moves.size(), std::size_t(1));
    // Collected in a set, as it doesn't matter here who sits in which seat.
    std::set<std::string> seated;
    for (const auto& seat : state->players) seated.insert(seat.id);
    QCOMPARE(seated, (std::set<std::string>{"p-ann", "p-dee"}));
    // The seat is gone from the search and the game is among Ann's.
    const auto chess = await(c.get<types::OpenPage>("/open-games/search?game_type=chess"));
    // A seat that is taken must vanish from the search at once, or a second player could try for
    // it.
    QVERIFY(chess && chess->open_games.empty());
    const auto active = await(c.get<types::GameMap>("/games/active"));
    QVERIFY(active && active->contains(id));
    // The game has started, so the refusal is not_open. While a game still waits, the same mistake
    // gives already_seated, as the next test shows.
    QCOMPARE(refusal_code(await(c.post<types::OpenAnswer>("/open-games/o-dee-chess/take", types::NoBody{})).error()),
             std::string("not_open"));

    // Copied out of the state, so the move doesn't hang on a record that is read again below.
    const Json move = state->legal_moves.front();
    const std::string type = move["type"].get<std::string>();
    const auto played = await(c.post<Json>("/move", types::MoveRequest<>{id, type, std::cref(move)}));
    QVERIFY2(played, played ? "" : played.error().debug().c_str());
    // Dee's seat answers by itself after the delay; until then Ann is not on turn.
    QTRY_VERIFY(await(c.game_state(id))->your_turn);
    const auto replay = await(c.replay(id));
    // Two steps, Ann's move and Dee's answer, so the recorded players' names were exchanged for
    // those who really sit here.
    QVERIFY(replay && replay->steps.size() == 2);
    QCOMPARE(replay->steps[1].player_id, std::string("p-dee"));
  }

  // With seats still open the game waits, with the taker in it; leaving frees the seat.
  void a_seat_of_a_fuller_game_waits() {
    const Client c = ann();
    const auto taken = await(c.post<types::OpenAnswer>("/open-games/o-cai-sueca/take", types::NoBody{}));
    QVERIFY2(taken, taken ? "" : taken.error().debug().c_str());
    QVERIFY(taken->waiting && !taken->game);
    // Two seats were open before, as the search at the end shows again, so one is left for
    // somebody else.
    QCOMPARE(taken->waiting->open_seats, 1u);
    QCOMPARE(refusal_code(await(c.post<types::OpenAnswer>("/open-games/o-cai-sueca/take", types::NoBody{})).error()),
             std::string("already_seated"));
    // The waiting game is listed as the taker's own too, although Cai started it.
    const auto mine = await(c.get<std::vector<types::WaitingGame>>("/open-games/mine"));
    QVERIFY(mine && mine->size() == 1 && mine->front().id == "o-cai-sueca");
    // The same path that takes a starter's game away, as in new_games, gives up just the seat when
    // a player who joined uses it.
    QVERIFY(await(c.post<Json>("/open-games/o-cai-sueca/withdraw", types::NoBody{})));
    const auto again = await(c.get<types::OpenPage>("/open-games/search?game_type=sueca"));
    // The game is still there and again has both seats free.
    QVERIFY(again && again->open_games.size() == 1 && again->open_games.front().open_seats == 2);
    QVERIFY(await(c.get<std::vector<types::WaitingGame>>("/open-games/mine"))->empty());
  }

  // A new game with a seat open waits among the open seats; with every seat taken it starts.
  void new_games_data() {
    // The body comes in two forms, plain player_ids or seats that may also be open or the
    // computer's. An empty code means that the game is made, and the last column tells whether it
    // starts or waits.
    QTest::addColumn<Json>("body");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("starts");
    // In these braces a pair that begins with a string becomes an object member. The extra braces
    // around a seat make it an object of its own, and the two seats side by side make the array.
    QTest::newRow("anyone") << Json{{"game_type", "chess"}, {"seats", {{{"player_id", "p-ann"}}, {{"open", true}}}}}
                            << "" << false;
    QTest::newRow("a friend") << Json{{"game_type", "reversi"}, {"player_ids", {"p-ann", "p-bob"}}} << "" << true;
    QTest::newRow("the computer")
        << Json{{"game_type", "go"}, {"seats", {{{"player_id", "p-ann"}}, {{"computer", {{"ai_opponent", true}}}}}}}
        << "" << true;
    QTest::newRow("played alone") << Json{{"game_type", "klondike"}, {"player_ids", {"p-ann"}}} << "" << true;
    QTest::newRow("no such game") << Json{{"game_type", "tiddlywinks"}, {"player_ids", {"p-ann"}}} << "unknown_game_type"
                                  << false;
    QTest::newRow("without oneself") << Json{{"game_type", "chess"}, {"player_ids", {"p-bob", "p-dee"}}} << "not_seated"
                                     << false;
  }
  void new_games() {
    QFETCH(Json, body);
    QFETCH(QString, code);
    QFETCH(bool, starts);
    const Client c = ann();
    const auto made = await(c.post<types::OpenAnswer>("/games", body));
    // One comparison covers both cases: a made game gives an empty string, and an unexpected
    // refusal shows its code in the failure.
    QCOMPARE(made ? std::string() : refusal_code(made.error()), code.toStdString());
    if (!made) return;
    // Exactly one of the two records may be filled, depending on whether a seat is still open.
    QCOMPARE(bool(made->game), starts);
    QCOMPARE(bool(made->waiting), !starts);
    if (starts) {
      const auto state = await(c.game_state(made->game->id));
      // Whoever makes the game moves first, and the line offers one move.
      QVERIFY(state && state->your_turn && state->legal_moves.size() == 1);
      QCOMPARE(made->game->game_type, body["game_type"].get<std::string>());
    } else {
      const auto mine = await(c.get<std::vector<types::WaitingGame>>("/open-games/mine"));
      QVERIFY(mine && mine->size() == 1 && mine->front().id == made->waiting->id);
      // Two seats with Ann in one of them leave a single seat open.
      QCOMPARE(mine->front().open_seats, 1u);
      // Withdrawn, it is gone.
      QVERIFY(await(c.post<Json>("/open-games/" + made->waiting->id + "/withdraw", types::NoBody{})));
      QVERIFY(await(c.get<std::vector<types::WaitingGame>>("/open-games/mine"))->empty());
    }
  }

  // Ann was asked by Cai and asked Cyd herself; an answer changes both players' lists.
  void friend_requests_answered_data() {
    // Ann starts with one request received, one sent and none declined. A refused answer must
    // leave those numbers as they are, which is why the last three rows expect 1, 1 and 0.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("code");  // empty: taken
    QTest::addColumn<int>("received");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("declined");
    QTest::addColumn<QString>("befriended");  // a friend now, with a chat of their own
    QTest::newRow("accept") << "fr-cai-ann/accept" << "" << 0 << 1 << 0 << "p-cai";
    // Declining moves the request from the received to the declined list, while withdrawing
    // removes a sent one without a trace in either.
    QTest::newRow("decline") << "fr-cai-ann/decline" << "" << 0 << 1 << 1 << "";
    QTest::newRow("withdraw") << "fr-ann-cyd/withdraw" << "" << 1 << 0 << 0 << "";
    // A player can accept only what was sent to them and withdraw only what they sent. The other
    // way round the request is treated as not found.
    QTest::newRow("accepting one's own") << "fr-ann-cyd/accept" << "not_found" << 1 << 1 << 0 << "";
    QTest::newRow("withdrawing another's") << "fr-cai-ann/withdraw" << "not_found" << 1 << 1 << 0 << "";
    QTest::newRow("unknown") << "fr-none/accept" << "not_found" << 1 << 1 << 0 << "";
  }
  void friend_requests_answered() {
    QFETCH(QString, path);
    QFETCH(QString, code);
    QFETCH(int, received);
    QFETCH(int, sent);
    QFETCH(int, declined);
    QFETCH(QString, befriended);
    const Client c = ann();
    const auto answer = await(c.post<Json>("/friend-requests/" + path.toStdString(), types::NoBody{}));
    QCOMPARE(answer ? std::string() : refusal_code(answer.error()), code.toStdString());
    const auto lists = await(c.get<types::FriendRequests>("/friend-requests"));
    QVERIFY(lists);
    // The sizes are cast because the columns are int and QCOMPARE wants both sides to be of the
    // same type.
    QCOMPARE(int(lists->received.size()), received);
    QCOMPARE(int(lists->sent.size()), sent);
    QCOMPARE(int(lists->declined.size()), declined);
    const auto friends = await(c.get<std::vector<types::Friend>>("/friends"));
    QVERIFY(friends);
    // With an empty befriended no id matches, so the search ends at end(), just as the comparison
    // below expects for those rows.
    const auto it = std::ranges::find_if(*friends, [&](const auto& f) { return f.id == befriended.toStdString(); });
    QCOMPARE(it != friends->end(), !befriended.isEmpty());
    // From here on only the accepted request is followed.
    if (it == friends->end()) return;
    // The two share a chat that takes a message.
    const std::string room = it->chat_id;
    const auto sent_message = await(c.post<types::ChatSent>("/chats/" + room, types::ChatSendRequest{"Hello Cai"}));
    QVERIFY2(sent_message, sent_message ? "" : sent_message.error().debug().c_str());
    const auto page = await(c.get<types::ChatPage>("/chats/" + room));
    // The chat made with the friendship starts empty, so the message just sent is the one in it.
    QVERIFY(page && page->messages.size() == 1 && page->messages.front().text == "Hello Cai");
  }

  // Asking: a new request waits for the other; asking back one who asked makes friends.
  void asking_for_a_friend_data() {
    // The player column covers each way two players can stand to each other. Asking someone
    // already asked is no error: the row has no code, and the waiting request is given back.
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("friends");
    QTest::newRow("new") << "p-cid" << "" << false;
    QTest::newRow("asked back") << "p-cai" << "" << true;
    QTest::newRow("asked already") << "p-cyd" << "" << false;
    QTest::newRow("a friend") << "p-bob" << "already_friends" << false;
    QTest::newRow("oneself") << "p-ann" << "own_self" << false;
    QTest::newRow("nobody") << "p-none" << "not_found" << false;
  }
  void asking_for_a_friend() {
    QFETCH(QString, player);
    QFETCH(QString, code);
    QFETCH(bool, friends);
    const Client c = ann();
    const std::string id = player.toStdString();
    const auto asked = await(c.post<types::AskedFriend>("/friend-requests", types::AskFriendRequest{id}));
    QCOMPARE(asked ? std::string() : refusal_code(asked.error()), code.toStdString());
    if (!asked) return;
    // When the other one had asked first, the answer says at once that the two are friends, and no
    // new request is left waiting.
    QCOMPARE(asked->friends, friends);
    QCOMPARE(asked->request.player.id, id);
    const auto lists = await(c.get<types::FriendRequests>("/friend-requests"));
    const auto mine = await(c.get<std::vector<types::Friend>>("/friends"));
    QVERIFY(lists && mine);
    // Works for both the sent and the received list, since their entries each name the other
    // player.
    const auto names = [&](const auto& list) {
      return std::ranges::any_of(list, [&](const auto& r) { return r.player.id == id; });
    };
    QCOMPARE(names(lists->sent), !friends);
    // Asking back uses up the request that had been received, so it must not stay behind next to
    // the new friendship.
    QVERIFY(!names(lists->received));
    QCOMPARE(std::ranges::any_of(*mine, [&](const auto& f) { return f.id == id; }), friends);
    // Asking twice keeps one request.
    QVERIFY(await(c.post<types::AskedFriend>("/friend-requests", types::AskFriendRequest{id})) || friends);
    // A player who merely waits must still have one request after the second try. For Cai, a
    // friend by now, the second try may be refused, and no sent request may appear.
    QCOMPARE(std::ranges::count_if(await(c.get<types::FriendRequests>("/friend-requests"))->sent,
                                   [&](const auto& r) { return r.player.id == id; }),
             friends ? 0 : 1);
  }

  // Beta invites are given once per address, sent again and withdrawn.
  void beta_invites() {
    const Client c = ann();
    // The address is given with blanks around it and must come back without them, or the same
    // person could be invited twice under two spellings.
    const auto given = await(c.post<types::GivenBetaInvite>("/beta-invites", types::BetaInviteRequest{" eve2@example.com "}));
    QVERIFY2(given, given ? "" : given.error().debug().c_str());
    QCOMPARE(given->invite.email, std::string("eve2@example.com"));
    // Marked as e-mailed and not stopped by the daily limit, so the app can say that the invite is
    // on its way.
    QVERIFY(given->invite.emailed && !given->email_daily_limit);
    QVERIFY(given->invite.state == types::BetaInviteState::Waiting);
    const auto twice = await(c.post<types::GivenBetaInvite>("/beta-invites", types::BetaInviteRequest{"eve2@example.com"}));
    // Inviting an address again gives back the invite it already has; the equal id shows that no
    // second one was made.
    QVERIFY(twice && twice->invite.id == given->invite.id);
    // Two addresses that can't be invited: one that already has an account, and one that is no
    // address at all.
    for (const auto& [email, refusal] : {std::pair{"bob@world.test", "has_account"}, std::pair{"no-at-sign", "invalid_email"}})
      QCOMPARE(refusal_code(await(c.post<types::GivenBetaInvite>("/beta-invites", types::BetaInviteRequest{email})).error()),
               std::string(refusal));
    // Asks anew each time, so the number before and after the withdrawal can be compared without
    // knowing how many the data starts with.
    const auto count = [&] { return await(c.beta_invites())->size(); };
    const std::size_t before = count();
    const auto again = await(c.post<types::GivenBetaInvite>("/beta-invites/" + given->invite.id + "/email", types::NoBody{}));
    // Sending the e-mail again keeps the same invite and its id.
    QVERIFY(again && again->invite.id == given->invite.id);
    const std::string withdraw = "/beta-invites/" + given->invite.id + "/withdraw";
    QVERIFY(await(c.post<Json>(withdraw, types::NoBody{})));
    QCOMPARE(count(), before - 1);
    // A withdrawn invite is gone, so withdrawing it once more finds nothing.
    QCOMPARE(refusal_code(await(c.post<Json>(withdraw, types::NoBody{})).error()), std::string("not_found"));
  }

  // Invite links for one to eight people, at most three waiting at once.
  void invite_links() {
    const Client c = ann();
    // Dereferences the result and returns a copy of the list, which therefore outlives the answer
    // it came from.
    const auto links = [&] { return *await(c.get<std::vector<types::InviteLink>>("/invite-links")); };
    QCOMPARE(links().size(), std::size_t(1));
    // The values just outside the range, 0 and 9. The ends themselves, 8 and 1, are accepted
    // further down.
    for (std::uint32_t uses : {0u, 9u})
      QCOMPARE(refusal_code(await(c.post<types::InviteLink>("/invite-links", types::InviteLinkRequest{uses})).error()),
               std::string("invalid_uses"));
    const auto made = await(c.post<types::InviteLink>("/invite-links", types::InviteLinkRequest{8}));
    QVERIFY2(made, made ? "" : made.error().debug().c_str());
    QCOMPARE(made->uses, 8u);
    QVERIFY(made->state == types::InviteLinkState::Waiting);
    // A link holds for seven days: 7 * 24 * 3600 is 604800 seconds, taken from its own two times
    // and so independent of the clock.
    QCOMPARE((made->expires_at.seconds - made->given_at.seconds).count(), 7 * 24 * 3600);
    // The newest link comes first in the list.
    QCOMPARE(links().front().id, made->id);
    // The third link: one was there at the start and one was made above. The next request goes
    // over the limit.
    QVERIFY(await(c.post<types::InviteLink>("/invite-links", types::InviteLinkRequest{2})));
    QCOMPARE(refusal_code(await(c.post<types::InviteLink>("/invite-links", types::InviteLinkRequest{2})).error()),
             std::string("too_many_links"));
    QVERIFY(await(c.post<Json>("/invite-links/" + made->id + "/withdraw", types::NoBody{})));
    // Withdrawing one of the three frees its place, so the link asked for next is taken again.
    QCOMPARE(links().size(), std::size_t(2));
    QVERIFY(await(c.post<types::InviteLink>("/invite-links", types::InviteLinkRequest{1})));
  }

  // The group's chat and a game's chat take messages from their members alone.
  void chats_take_messages() {
    const Client c = ann();
    const auto sent = await(c.post<types::ChatSent>("/chats/c-tuesday", types::ChatSendRequest{"Yes, Tuesday"}));
    QVERIFY2(sent, sent ? "" : sent.error().debug().c_str());
    // The group's chat starts with one message, so this one gets sequence 2. Messages are numbered
    // within their chat.
    QCOMPARE(sent->message.sequence, 2u);
    QCOMPARE(sent->message.player_id, std::string("p-ann"));
    const auto page = await(c.get<types::ChatPage>("/chats/c-tuesday"));
    // New messages are added at the end of the page.
    QVERIFY(page && page->messages.size() == 2 && page->messages.back().text == "Yes, Tuesday");
    // Blanks alone are no message; the text is judged without them.
    QCOMPARE(refusal_code(await(c.post<types::ChatSent>("/chats/c-tuesday", types::ChatSendRequest{"  "})).error()),
             std::string("empty_message"));
    const Client dee = as("dee@world.test", "dee-plays-here");
    // Dee is not in the group. She is told that the chat isn't found, both here and for the game's
    // chat below.
    QCOMPARE(refusal_code(await(dee.post<types::ChatSent>("/chats/c-tuesday", types::ChatSendRequest{"Hi"})).error()),
             std::string("not_found"));
    const auto in_game = await(c.post<types::ChatSent>(std::string("/games/") + GAME + "/chat", types::ChatSendRequest{"Good luck"}));
    QVERIFY2(in_game, in_game ? "" : in_game.error().debug().c_str());
    // The chat of this game starts empty, so the count is the message just sent.
    QCOMPARE(await(c.get<types::ChatPage>(std::string("/games/") + GAME + "/chat"))->messages.size(), std::size_t(1));
    QCOMPARE(refusal_code(await(dee.get<types::ChatPage>(std::string("/games/") + GAME + "/chat")).error()),
             std::string("not_found"));
    // The read mark is the sequence of the newest message read, not a number of messages.
    QVERIFY(await(c.post<types::ChatRead>("/chats/c-tuesday/read", types::ChatReadRequest{2})));
  }

  // Each member counts the others' messages after their read mark, in the friends and
  // groups lists, the chat's own page and the game's record; reading clears the count.
  void chats_count_unread() {
    const Client a = ann();
    const Client bob = as("bob@world.test", "bob-plays-here");
    const Client cy = as("cy@world.test", "cy-keeps-order");
    // Returns -1 when no friend has this chat, so a chat missing from the list can't pass for one
    // with nothing unread.
    const auto friend_unread = [](const Client& c, const std::string& chat) {
      const auto friends = await(c.get<std::vector<types::Friend>>("/friends"));
      for (const auto& f : *friends)
        if (f.chat_id == chat) return int(f.chat_unread);
      return -1;
    };
    QCOMPARE(friend_unread(a, "c-ann-bob"), 0);  // what the world starts with is read
    // The chat starts with two messages, so these become 3 and 4. The numbers in the checks below
    // follow from that.
    QVERIFY(await(bob.post<types::ChatSent>("/chats/c-ann-bob", types::ChatSendRequest{"Still there?"})));
    QVERIFY(await(bob.post<types::ChatSent>("/chats/c-ann-bob", types::ChatSendRequest{"Your move."})));
    QCOMPARE(friend_unread(a, "c-ann-bob"), 2);
    QCOMPARE(friend_unread(bob, "c-ann-bob"), 0);  // his own are read
    auto page = await(a.chat_room("c-ann-bob"));
    QVERIFY(page);
    QCOMPARE(page->unread, 2u);
    // The mark still stands at 2, the last message of the starting data, and 4 - 2 leaves the two
    // unread ones.
    QCOMPARE(page->read_position, 2u);
    // Read up to the first of the two; a mark past the newest stops at it; one back
    // before a mark changes nothing.
    auto read = await(a.read_chat_room("c-ann-bob", 3));
    QVERIFY(read);
    // Read up to 3, so message 4 alone is left.
    QCOMPARE(read->unread, 1u);
    QCOMPARE(friend_unread(a, "c-ann-bob"), 1);
    read = await(a.read_chat_room("c-ann-bob", 99));
    // The chat ends at 4, so a mark of 99 is cut down to 4. Were it kept, messages to come would
    // count as read already.
    QCOMPARE(read->read_position, 4u);
    QCOMPARE(read->unread, 0u);
    // A mark moves forward only. An older device that reports 1 must not make read messages unread
    // again.
    QCOMPARE(await(a.read_chat_room("c-ann-bob", 1))->read_position, 4u);
    QCOMPARE(friend_unread(a, "c-ann-bob"), 0);

    // A group's message is unread for every other member.
    QVERIFY(await(cy.post<types::ChatSent>("/chats/c-tuesday", types::ChatSendRequest{"Seven o'clock"})));
    const auto groups = await(a.get<std::vector<types::Group>>("/groups"));
    QVERIFY(groups && groups->size() == 1);
    // The same message counts for Ann in the groups list and for Bob on the chat's page, while Cy,
    // who wrote it, has nothing unread.
    QCOMPARE(groups->front().chat_unread, 1u);
    QCOMPARE(await(bob.chat_room("c-tuesday"))->unread, 1u);
    QCOMPARE(await(cy.chat_room("c-tuesday"))->unread, 0u);

    // A game's own chat is counted on its record.
    const std::string game_chat = std::string("/games/") + GAME + "/chat";
    QVERIFY(await(bob.post<types::ChatSent>(game_chat, types::ChatSendRequest{"Good luck"})));
    // Reads the count off the game's record in the list, which the dashboard shows without opening
    // the chat.
    const auto game_unread = [&] {
      const auto active = await(a.get<types::GameMap>("/games/active"));
      return active->at(GAME).chat_unread;
    };
    QCOMPARE(game_unread(), 1u);
    QCOMPARE(await(a.get<types::ChatPage>(game_chat))->unread, 1u);
    // Marking through the game's chat must also clear the count on the record, which the next line
    // asks for again.
    QCOMPARE(await(a.read_chat(GAME, 1))->unread, 0u);
    QCOMPARE(game_unread(), 0u);
  }

  // Typing is told to the others of the chat or the game, with who types; not to the
  // one typing, nor to anyone outside.
  void typing_is_relayed() {
    const Client a = ann();
    Heard ann_heard(a);
    Heard bob_heard(as("bob@world.test", "bob-plays-here"));
    Heard dee_heard(as("dee@world.test", "dee-plays-here"));
    // Typing signals are sent once and not kept, so listeners who connect later would miss them.
    QTRY_VERIFY(ann_heard.connected && bob_heard.connected && dee_heard.connected);
    ann_heard.channel.typist().typing_in_chat("c-ann-bob");
    // The same signal for a game's own chat; here it names the game and leaves the chat empty.
    ann_heard.channel.typist().typing(GAME);
    // Not a member: nobody hears it.
    dee_heard.channel.typist().typing_in_chat("c-ann-bob");
    QTRY_COMPARE(bob_heard.of<live::Hint::Typing>().size(), std::size_t(2));
    const auto typed = bob_heard.of<live::Hint::Typing>();
    // The three values are the game, the chat and the player typing. Of the first two just the one
    // that applies is filled.
    QCOMPARE(typed[0], (live::Hint::Typing{"", "c-ann-bob", "p-ann"}));
    QCOMPARE(typed[1], (live::Hint::Typing{GAME, "", "p-ann"}));
    // Dee's signal would have come by now, behind Ann's.
    QTest::qWait(300);
    // Still two, so Dee's signal was dropped although she named an existing chat.
    QCOMPARE(bob_heard.of<live::Hint::Typing>().size(), std::size_t(2));
    // The one who types hears nothing back, or the own screen would show that somebody is typing.
    QVERIFY(ann_heard.of<live::Hint::Typing>().empty());
    QVERIFY(dee_heard.of<live::Hint::Typing>().empty());
  }

  // Bob answers Ann's message in their chat: he is seen typing, then his line comes,
  // unread for her. Two messages in a row get one answer.
  void bob_answers_in_chat() {
    // Must be longer than it takes to send the two messages below, so that the second arrives
    // while the answer to the first is still pending.
    world_->set_chat_answer_delay(400);
    const Client a = ann();
    Heard heard(a);
    QTRY_VERIFY(heard.connected);
    // The second message follows at once; together they must bring a single answer.
    QVERIFY(await(a.post<types::ChatSent>("/chats/c-ann-bob", types::ChatSendRequest{"Your move!"})));
    QVERIFY(await(a.post<types::ChatSent>("/chats/c-ann-bob", types::ChatSendRequest{"Take your time."})));
    // Two messages at the start and two of Ann's make Bob's the fifth. The wait is longer than the
    // usual one because the pause and the typing come before it.
    QTRY_VERIFY_WITH_TIMEOUT(!heard.of<live::Hint::Chat>().empty() &&
                                 heard.of<live::Hint::Chat>().back().sequence == 5u,
                             10000);
    const auto typing = heard.of<live::Hint::Typing>();
    QVERIFY(!typing.empty());
    // The typing hint names Bob and this chat.
    QCOMPARE(typing.front(), (live::Hint::Typing{"", "c-ann-bob", "p-bob"}));
    const auto page = await(a.chat_room("c-ann-bob"));
    QVERIFY(page);
    QCOMPARE(page->messages.size(), std::size_t(5));
    QCOMPARE(page->messages.back().player_id, std::string("p-bob"));
    QVERIFY(!page->messages.back().text.empty());
    // Ann's own messages are read as she sends them, so Bob's answer is the one left.
    QCOMPARE(page->unread, 1u);
    // Twice the delay set above: a second answer to the second message would have arrived by now.
    QTest::qWait(800);
    QCOMPARE(await(a.chat_room("c-ann-bob"))->messages.size(), std::size_t(5));
    // A message of Bob's, who answers others, is not answered.
    const Client bob = as("bob@world.test", "bob-plays-here");
    QVERIFY(await(bob.post<types::ChatSent>("/chats/c-ann-bob", types::ChatSendRequest{"Back soon."})));
    QTest::qWait(800);
    // Six, the five from before and Bob's own. Nobody answers him, since Ann's side is played by
    // the person signed in.
    QCOMPARE(await(a.chat_room("c-ann-bob"))->messages.size(), std::size_t(6));
  }

  // Playing the day's puzzle starts one game on it; asking again goes back to that game.
  void the_days_puzzle_starts_a_game() {
    // The first request makes a game and the second finds it again, so a double click or a later
    // visit can't start the same puzzle twice.
    const Client c = ann();
    const auto started = await(c.post<types::Game>("/game-types/sudoku/daily", types::NoBody{}));
    QVERIFY2(started, started ? "" : started.error().debug().c_str());
    QCOMPARE(started->game_type, std::string("sudoku"));
    const auto again = await(c.post<types::Game>("/game-types/sudoku/daily", types::NoBody{}));
    QVERIFY(again && again->id == started->id);
    const auto state = await(c.game_state(started->id));
    // A daily game follows a line like the others: one move offered, and the player is on turn.
    QVERIFY(state && state->your_turn && state->legal_moves.size() == 1);
    QVERIFY(await(c.get<types::GameMap>("/games/active"))->contains(started->id));
    // A game without a daily puzzle has none to start.
    QVERIFY(!await(c.post<types::Game>("/game-types/chess/daily", types::NoBody{})));
  }

  // A group is started, grows, is renamed and left; every member sees it as it now is.
  void groups_change_for_every_member() {
    const Client c = ann();
    const Client dee = as("dee@world.test", "dee-plays-here");
    // The list holds just those who are invited. The starter is added by the world, so one id
    // gives a group of two.
    const auto started = await(c.post<types::Group>("/groups", types::StartGroupRequest{{"p-dee"}, ""}));
    QVERIFY2(started, started ? "" : started.error().debug().c_str());
    QVERIFY(started->name.empty());  // titled by the others' names
    QCOMPARE(started->members.size(), std::size_t(2));
    const std::string at = "/groups/" + started->id;
    // The new group has a chat, open to its members from the start.
    QVERIFY(await(dee.post<types::ChatSent>("/chats/" + started->chat_id, types::ChatSendRequest{"Hello"})));
    // Adding a member sends nothing but a player's id, so the record of a friend request serves
    // for the body.
    const auto grown = await(c.post<types::Group>(at + "/members", types::AskFriendRequest{"p-bob"}));
    QVERIFY(grown && grown->members.size() == 3);
    const auto renamed = await(c.post<types::Group>(at + "/rename", types::RenameGroupRequest{"Chess nights"}));
    QVERIFY(renamed && renamed->name == "Chess nights");
    // Looks a group up in the list of whoever asks and gives nothing if it isn't there. This way
    // the test sees the group through each member's eyes and not from the answer of the one who
    // changed it.
    const auto of = [](const Client& who, const std::string& id) {
      const auto groups = *await(who.get<std::vector<types::Group>>("/groups"));
      const auto it = std::ranges::find_if(groups, [&](const auto& g) { return g.id == id; });
      return it == groups.end() ? std::optional<types::Group>() : std::optional(*it);
    };
    QCOMPARE(of(dee, started->id)->name, std::string("Chess nights"));
    QVERIFY(await(dee.post<Json>(at + "/leave", types::NoBody{})));
    QVERIFY(!of(dee, started->id));
    // Three members less Dee, seen from Ann's side.
    QCOMPARE(of(c, started->id)->members.size(), std::size_t(2));
    // Leaving the group closes its chat as well, so Dee is now refused like someone who was never
    // in it.
    QCOMPARE(refusal_code(await(dee.post<types::ChatSent>("/chats/" + started->chat_id, types::ChatSendRequest{"Hi"})).error()),
             std::string("not_found"));
  }

  // Ending a friendship takes each off the other's list; keeping a player out ends it too.
  void friends_ended_and_players_kept_out() {
    const Client c = ann();
    // A set of ids, so that the order of the list plays no part in the comparison.
    const auto friends_of = [](const Client& who) {
      std::set<std::string> ids;
      const auto friends = await(who.get<std::vector<types::Friend>>("/friends"));
      for (const auto& f : *friends) ids.insert(f.id);
      return ids;
    };
    // Ann starts with two friends, Bob and Dee. This ends one friendship and the block below the
    // other.
    QVERIFY(await(c.post<Json>("/friends/remove", types::AskFriendRequest{"p-dee"})));
    QCOMPARE(friends_of(c), (std::set<std::string>{"p-bob"}));
    // The end shows on Dee's side too, though she did nothing.
    QVERIFY(friends_of(as("dee@world.test", "dee-plays-here")).empty());
    QCOMPARE(refusal_code(await(c.post<Json>("/friends/remove", types::AskFriendRequest{"p-dee"})).error()),
             std::string("not_found"));
    // Blocking needs no separate end of the friendship; it takes Bob off her friends by itself.
    QVERIFY(await(c.post<Json>("/blocks", types::BlockRequest{"p-bob"})));
    QVERIFY(friends_of(c).empty());
    const auto blocked = await(c.get<std::vector<types::BlockedPlayer>>("/blocks"));
    QVERIFY(blocked && blocked->size() == 1 && blocked->front().id == "p-bob");
    // Lifting the block empties the list of blocked players.
    QVERIFY(await(c.post<Json>("/blocks/remove", types::BlockRequest{"p-bob"})));
    QVERIFY(await(c.get<std::vector<types::BlockedPlayer>>("/blocks"))->empty());
  }

  // The add-friend search finds players by a part of their name, never the caller.
  void players_found_by_name() {
    const Client c = ann();
    // Upper case finds the name as well, so the search doesn't tell the two cases apart.
    const auto found = await(c.get<std::vector<types::PlayerToAdd>>("/players/search?q=DI"));
    QVERIFY(found);
    std::set<std::string> ids;
    for (const auto& p : *found) ids.insert(p.id);
    QCOMPARE(ids, (std::set<std::string>{"p-di"}));
    // Her own name finds nobody: the caller is left out.
    QVERIFY(await(c.get<std::vector<types::PlayerToAdd>>("/players/search?q=ann"))->empty());
    const auto dee = await(c.get<std::vector<types::PlayerToAdd>>("/players/search?q=dee"));
    // A found player comes with the seats they have open and the games they play. Dee has one open
    // game, the chess game that another test takes.
    QVERIFY(dee && dee->size() == 1 && dee->front().open_seats.size() == 1 && !dee->front().plays.empty());
  }

  // Every game type has a logo picture, rules and changes, and the app reads each of them.
  void game_type_documents() {
    const Client c = ann();
    const auto kinds = await(c.game_types());
    QVERIFY(kinds && kinds->size() >= 25);
    // The key is used as the message in each check, so a failure names the game type whose
    // document is wrong.
    for (const auto& [key, type] : *kinds) {
      QVERIFY2(!type.logo.empty() && !type.rules.empty() && !type.changes.empty(), key.c_str());
      const auto logo = await(c.logo(type.logo));
      // The size is checked first, which also makes sure that the eight bytes compared next are
      // there.
      QVERIFY2(logo && logo->size() > 100, key.c_str());
      QVERIFY2(std::string(reinterpret_cast<const char*>(logo->data()), 8) == "\x89PNG\r\n\x1a\n", key.c_str());
      const auto rules = await(c.rules(type.rules));
      // Rules begin with a heading that holds the game's name. The app may rely on it, so a
      // document put under the wrong type is noticed here.
      QVERIFY2(rules && rules->starts_with("# " + type.name + "\n"), key.c_str());
      const auto changes = await(c.changes(type.changes));
      // The newest entry stands first and must list at least one change.
      QVERIFY2(changes && !changes->empty() && !changes->front().changes.empty(), key.c_str());
    }
    // The reported picture is there to be judged.
    const auto picture = await(c.logo("/pictures/dee.png"));
    QVERIFY(picture && picture->size() > 100);
    // The days' puzzles are the games played alone.
    QVERIFY(kinds->at("sudoku").daily_puzzle && kinds->at("klondike").daily_puzzle);
    QVERIFY(!kinds->at("chess").daily_puzzle);
  }

  // Another player's profile lists the games the two sit at together; one's own lists none.
  void profiles_with_games_together() {
    const Client c = ann();
    const auto bob = await(c.post<types::Profile>("/players/profile", Json{{"player_id", "p-bob"}}));
    QVERIFY2(bob, bob ? "" : bob.error().debug().c_str());
    // Read as plain Json, because the expected set is worked out here from the seats, apart from
    // how the world builds the profile.
    const auto active = await(c.get<Json>("/games/active"));
    const auto done = await(c.get<Json>("/games/completed"));
    QVERIFY(active && done);
    std::set<std::string> with_bob;
    // Goes over both lists by pointer, so neither is copied. A seat without an id gives an empty
    // string and matches nobody.
    for (const Json* list : {&*active, &*done})
      for (const auto& [id, game] : list->items())
        for (const auto& seat : game["players"])
          if (seat.value("id", "") == "p-bob") with_bob.insert(id);
    // Guards the comparison below: two empty sets would also be equal.
    QVERIFY(with_bob.size() >= 20);
    std::set<std::string> shown;
    for (const auto& g : bob->shared_games) shown.insert(g.id);
    QCOMPARE(shown, with_bob);
    const auto own = await(c.post<types::Profile>("/players/profile", Json::object()));
    // The own flag tells the app that this is the caller's profile, where games together make no
    // sense.
    QVERIFY(own && own->own && own->shared_games.empty());
  }

  // A game that follows a line offers its player the line's move alone, takes it, and
  // the other seats answer until the player's turn comes again, as far as the line goes.
  void follows_its_line_data() {
    // The second column counts the moves of the signed-in player alone. Answers of the other seats
    // come in between and are not counted, so a game for one has just its own moves.
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("moves");  // the signed-in player's moves in the line
    QTest::newRow("four in a row, to the win") << "w-four-in-a-row" << 7;
    QTest::newRow("reversi") << "w-reversi" << 2;
    QTest::newRow("chess") << "w-chess" << 3;
    QTest::newRow("draughts, with captures") << "w-draughts" << 3;
    QTest::newRow("go, to the count") << "w-go" << 3;
    QTest::newRow("crest count, three seats") << "w-crest-count" << 5;
    QTest::newRow("chinese checkers, with hops") << "w-chinese-checkers" << 2;
    QTest::newRow("sudoku, played alone") << "w-sudoku" << 3;
    QTest::newRow("klondike, played alone") << "w-klondike" << 4;
    QTest::newRow("sjuan, four seats") << "w-sjuan" << 2;
    QTest::newRow("backgammon, rolls and moves") << "w-backgammon" << 3;
    QTest::newRow("sueca, to the match's end") << "w-sueca" << 2;
    QTest::newRow("rodizid, to the race's end") << "w-rodizid" << 4;
    QTest::newRow("last card, to the last card") << "w-lastcard" << 2;
    QTest::newRow("augurin, bids and a trick") << "w-augurin" << 2;
    QTest::newRow("king, three seats answering") << "w-king" << 2;
    QTest::newRow("skitgubbe") << "w-skitgubbe" << 2;
    QTest::newRow("zovivove, a turn of several moves") << "w-zovivove" << 4;
    QTest::newRow("tile rummy") << "w-tile-rummy" << 2;
    QTest::newRow("saltmere, the draft") << "w-saltmere" << 2;
    QTest::newRow("runnelby") << "w-runnelby" << 2;
    QTest::newRow("candlewold, an auction") << "w-candlewold" << 2;
    QTest::newRow("furrowmead") << "w-furrowmead" << 2;
    QTest::newRow("velthorn, place then post") << "w-velthorn" << 4;
    QTest::newRow("kilnbrook") << "w-kilnbrook" << 2;
  }
  // Plays a line the way the app would: read the state, take the one move offered, check it, send
  // it and wait for the turn to come back. What follows depends on whether the line ends the game
  // or simply stops.
  void follows_its_line() {
    QFETCH(QString, game);
    QFETCH(int, moves);
    world_->set_answer_delay(20);
    const Client c = ann();
    const std::string id = game.toStdString();
    // Fetches the state anew at each call and ends the program if there is none, as a lambda that
    // returns a state can't leave through QVERIFY.
    const auto state = [&] {
      auto s = await(c.game_state(id));
      if (!s) qFatal("no state: %s", s.error().debug().c_str());
      return std::move(*s);
    };
    // The sequence before the first move. The length of the replay at the end is measured from
    // here.
    const std::uint64_t first = state().sequence;
    std::uint64_t seen = first;
    for (int i = 0; i < moves; ++i) {
      const auto now = state();
      QVERIFY2(now.your_turn, qPrintable(QString("move %1").arg(i)));
      // As long as the line goes on, the list shows the recorded move alone, even where the rules
      // would allow more.
      QCOMPARE(now.legal_moves.size(), std::size_t(1));
      const Json move = now.legal_moves.front();
      const std::string type = move.value("type", "");
      const auto checked = await(c.check_move(id, type, move));
      // The call must work and hold no refusal: a move offered by the state has to pass the check.
      QVERIFY(checked && !*checked);
      const auto taken = await(c.post<Json>("/move", types::MoveRequest<>{id, type, std::cref(move)}));
      QVERIFY2(taken, taken ? "" : taken.error().debug().c_str());
      // The answers come; the player's turn comes back on a later position, or the game ends.
      QTRY_VERIFY_WITH_TIMEOUT((state().your_turn || state().is_game_over) && state().sequence > now.sequence, 5000);
      // The sequence may rise by more than one, as several seats can answer, but it must rise.
      QVERIFY(state().sequence > seen);
      seen = state().sequence;
    }
    const auto end = state();
    if (end.is_game_over) {
      // A line played to its end takes nothing more, and the game has its result.
      QVERIFY(end.legal_moves.empty());
      // Some games name winners and others give outcomes by player; one of the two must be there.
      QVERIFY(!end.winners.empty() || !end.outcomes.empty());
      // Resigning is tried because it fits a game of whatever type, and after the end even that is
      // refused.
      const Json any{{"type", "resign"}};
      const auto past = await(c.post<Json>("/move", types::MoveRequest<>{id, "resign", std::cref(any)}));
      QVERIFY(!past);
      QCOMPARE(refusal_code(past.error()), std::string("game_over"));
      // A move raises the sequence by one, so the difference is the number of steps: from 1 to 3,
      // for example, it is two.
      QCOMPARE(await(c.replay(id))->steps.size(), std::size_t(end.sequence - first));
      return;
    }
    // Past its end the line takes no move of its own.
    QVERIFY(!end.legal_moves.empty());
    // The position still has legal moves, so taking one of these is refused for missing from the
    // record and not for breaking the rules.
    const Json any = end.legal_moves.front();
    const auto past = await(c.post<Json>("/move", types::MoveRequest<>{id, any.value("type", ""), std::cref(any)}));
    QVERIFY(!past);
    QCOMPARE(refusal_code(past.error()), std::string("not_recorded"));
    const auto replay = await(c.replay(id));
    // Every move of the line, the player's and the answers, is a step of the replay.
    QVERIFY(replay);
    QCOMPARE(replay->steps.size(), std::size_t(end.sequence - first));
  }

  // Every request the app sends has an answer of the world's own: a refusal it words
  // itself at most, never the bare "Not found." of a path it does not know. Signed out,
  // each but the first pages is refused as signed out.
  void every_request_is_answered_data() {
    // The row carries an index into the table, since the record itself isn't a type that a data
    // column knows.
    QTest::addColumn<int>("at");
    for (std::size_t i = 0; i < every_request().size(); ++i) {
      const Asked& a = every_request()[i];
      QTest::newRow((std::string(a.method) + " " + a.path).c_str()) << int(i);
    }
  }
  void every_request_is_answered() {
    QFETCH(int, at);
    const Asked& a = every_request()[std::size_t(at)];
    const std::string who = a.who;
    // Sends the row's request with the given client and brings the different kinds of answer to
    // one type. An empty optional stands for an answer that was read by its own reader, so what
    // counts is whether there is an error.
    const auto ask = [&](const Client& c) -> Result<std::optional<Json>> {
      // The check answers outside the envelope: its own reader takes it.
      if (std::string_view(a.path).ends_with("/check")) {
        const auto checked = await(c.check_move(GAME, "drop", drop(0)));
        if (!checked) return std::unexpected(checked.error());
        return std::optional<Json>();
      }
      if (std::string_view(a.path) == "/players/me/data") {
        // The export is an archive and not JSON, so the client's own call for bytes has to read
        // it.
        const auto bytes = await(c.my_data());
        if (!bytes) return std::unexpected(bytes.error());
        return std::optional<Json>();
      }
      auto builder = morvane_api::http::RequestBuilder(a.method, c.base() + a.path);
      // The upload has no body in the table because it isn't text: it sends the eight bytes of a
      // PNG signature, with the length given. Other rows send their body as JSON if the first
      // character shows that there is one.
      if (std::string_view(a.path) == "/players/picture/upload")
        builder.header("content-type", "image/png").body(std::string("\x89PNG\r\n\x1a\n", 8));
      else if (*a.body)
        builder.header("content-type", "application/json").body(a.body);
      return await(c.send<Json>(std::move(builder)));
    };
    const Client c = who == "cy" ? as("cy@world.test", "cy-keeps-order") : ann();
    const auto answer = ask(c);
    // A refusal is accepted if it comes from the server with a message of its own. An answer that
    // can't be read or a sign-out is a different kind of error and fails here.
    if (!answer) {
      const auto* server = answer.error().get<Error::Server>();
      QVERIFY2(server, answer.error().debug().c_str());
      QVERIFY2(server->message != "Not found.", (server->code + ": " + server->message).c_str());
      QVERIFY(!server->message.empty());
    }
    // Sent again without a sign-in, after the first try has already had its effect on this world.
    // The refusal must come before the request is looked at.
    if (who != "anyone") QCOMPARE(refusal_code(ask(anonymous()).error()), std::string("signed_out"));
  }

  // A reaction is kept on its message, listed with its givers, and goes when the last
  // one takes it back; members only, and the player's most used come first.
  void reactions_stay_on_the_message() {
    const Client c = ann();
    const Client bob = as("bob@world.test", "bob-plays-here");
    // Written as the UTF-8 bytes, four for each emoji, so the source file's encoding plays no
    // part.
    const std::string thumbs = "\xF0\x9F\x91\x8D", party = "\xF0\x9F\x8E\x89";
    // The last argument says whether the reaction is given or taken back. The answer holds the
    // message's reactions as they are afterwards.
    auto given = await(c.react_in_chat_room("c-tuesday", 1, thumbs, true));
    QVERIFY2(given, given ? "" : given.error().debug().c_str());
    QCOMPARE(given->reactions.size(), std::size_t(1));
    QCOMPARE(given->reactions[0].players, std::vector<std::string>{"p-ann"});
    // Given twice, it is still one giver.
    QVERIFY(await(c.react_in_chat_room("c-tuesday", 1, thumbs, true)));
    given = await(bob.react_in_chat_room("c-tuesday", 1, thumbs, true));
    // Givers stand in the order in which they gave, so Ann comes before Bob.
    QVERIFY(given && given->reactions[0].players == (std::vector<std::string>{"p-ann", "p-bob"}));
    QVERIFY(await(c.react_in_chat_room("c-tuesday", 1, party, true)));
    QVERIFY(await(c.react_in_chat_room("c-tuesday", 1, party, true)));
    const auto page = await(bob.chat_room("c-tuesday"));
    QVERIFY(page && page->messages.size() == 1);
    QCOMPARE(page->messages[0].reactions.size(), std::size_t(2));
    // Reactions are listed in the order in which they first came to the message, so the party is
    // second.
    QCOMPARE(page->messages[0].reactions[1].emoji, party);

    given = await(c.react_in_chat_room("c-tuesday", 1, party, false));
    // Ann was the last giver of the party, so the whole entry goes instead of staying with an
    // empty list.
    QVERIFY(given && given->reactions.size() == 1 && given->reactions[0].emoji == thumbs);
    given = await(c.react_in_chat_room("c-tuesday", 1, thumbs, false));
    // Here Bob is still a giver, so the entry stays without Ann.
    QVERIFY(given && given->reactions[0].players == std::vector<std::string>{"p-bob"});

    const Client dee = as("dee@world.test", "dee-plays-here");
    QCOMPARE(refusal_code(await(dee.react_in_chat_room("c-tuesday", 1, thumbs, true)).error()), std::string("not_found"));
    // A message that isn't in the chat gives the same code as a chat the player isn't in.
    QCOMPARE(refusal_code(await(c.react_in_chat_room("c-tuesday", 9, thumbs, true)).error()), std::string("not_found"));
    // A game's chat takes them the same way.
    QVERIFY(await(c.send_chat(GAME, "Good luck")));
    // The message sent just before is the first in this game's chat, hence number 1.
    given = await(bob.react(GAME, 1, thumbs, true));
    QVERIFY2(given, given ? "" : given.error().debug().c_str());
    const auto in_game = await(c.get<types::ChatPage>(std::string("/games/") + GAME + "/chat"));
    QVERIFY(in_game && in_game->messages[0].reactions.size() == 1);
    QCOMPARE(refusal_code(await(dee.react(GAME, 1, thumbs, true)).error()), std::string("not_found"));
    // Ann gave the thumb twice and the party once: taking one back does not count.
    QVERIFY(await(c.react(GAME, 1, thumbs, true)));
    // By now Ann's reactions in the group's chat have been taken back, yet the party is still
    // listed: the list counts what was given, not what stands.
    const auto most = await(c.get<types::MostUsedReactions>("/players/me/reactions"));
    QVERIFY(most);
    QCOMPARE(most->most_used, (std::vector<std::string>{thumbs, party}));
    QVERIFY(await(bob.get<types::MostUsedReactions>("/players/me/reactions"))->most_used == std::vector{thumbs});
  }

  // The starter's own open game may give its seat to the computer, which starts the game
  // with the starter to move and answers along the game's line.
  void the_computer_takes_an_open_seat() {
    // An open game that nobody joins can be turned into one against the computer. Wrong tries come
    // first, because they must leave the seat open for the right one.
    const Client c = ann();
    const Json body{{"game_type", "chess"}, {"seats", {{{"player_id", "p-ann"}}, {{"open", true}}}}};
    const auto made = await(c.post<types::OpenAnswer>("/games", body));
    QVERIFY(made && made->waiting);
    const std::string id = made->waiting->id;
    // The time from which the computer may be seated is sent with the waiting game.
    QVERIFY(made->waiting->computer_from);
    const auto kinds = await(c.game_types());
    // A game type lists the strengths its computer can play at; Klondike is played alone and so
    // has none.
    QVERIFY(kinds && !kinds->at("chess").strengths.empty() && kinds->at("klondike").strengths.empty());
    QVERIFY(await(c.me())->seats_computers);

    const Client dee = as("dee@world.test", "dee-plays-here");
    const auto path = "/open-games/" + id + "/computer";
    // Only the starter may give the seat away. Dee is refused although her strength is a valid
    // one.
    QCOMPARE(refusal_code(await(dee.post<types::OpenAnswer>(path, types::StrengthRequest{"easy"})).error()),
             std::string("not_yours"));
    QCOMPARE(refusal_code(await(c.post<types::OpenAnswer>(path, types::StrengthRequest{"fierce"})).error()),
             std::string("unknown_strength"));
    const auto seated = await(c.post<types::OpenAnswer>(path, types::StrengthRequest{"strong"}));
    QVERIFY2(seated, seated ? "" : seated.error().debug().c_str());
    QVERIFY(seated->game && !seated->waiting);
    // The game has started, so it no longer waits in Ann's list.
    QVERIFY(await(c.get<std::vector<types::WaitingGame>>("/open-games/mine"))->empty());
    const auto state = await(c.game_state(seated->game->id));
    QVERIFY(state && state->your_turn && state->legal_moves.size() == 1);
    std::set<std::string> players;
    for (const auto& seat : state->players) players.insert(seat.name);
    // The computer sits as a player with a name like the others, and its id appears in the replay
    // below.
    QCOMPARE(players, (std::set<std::string>{"Ann", "Wren"}));
    const Json move = state->legal_moves.front();
    QVERIFY(await(c.post<Json>("/move", types::MoveRequest<>{seated->game->id, move["type"].get<std::string>(), std::cref(move)})));
    // Waits for the computer's answer, which brings the turn back to Ann.
    QTRY_VERIFY(await(c.game_state(seated->game->id))->your_turn);
    QCOMPARE(await(c.replay(seated->game->id))->steps.at(1).player_id, std::string("p-wren"));
    // The open game is used up, even for its starter.
    QCOMPARE(refusal_code(await(c.post<types::OpenAnswer>(path, types::StrengthRequest{"easy"})).error()),
             std::string("not_open"));
  }

  // The account page's changes hold: the name, the game e-mails, an uploaded picture,
  // a password set and methods taken away, but never the last one.
  void the_account_keeps_its_changes() {
    // Each change is read back through another request than the one that made it, so an answer
    // that merely repeats its input would not pass.
    const Client c = ann();
    // Blanks around the name are taken off before it is kept.
    QCOMPARE(await(c.post<types::PlayerName>("/players/name", types::PlayerNameRequest{"  Annie  "}))->name,
             std::string("Annie"));
    QCOMPARE(await(c.me())->name, std::string("Annie"));
    // Her friends and her group see the new name too.
    const auto friends = await(as("bob@world.test", "bob-plays-here").get<std::vector<types::Friend>>("/friends"));
    QVERIFY(friends && std::ranges::any_of(*friends, [](const types::Friend& f) { return f.name == "Annie"; }));
    // A name of blanks is empty once they are taken off, and is refused.
    QCOMPARE(refusal_code(await(c.post<types::PlayerName>("/players/name", types::PlayerNameRequest{" "})).error()),
             std::string("invalid_name"));
    QVERIFY(await(c.me())->game_emails);
    QCOMPARE(await(c.set_game_emails(false))->game_emails, false);
    QVERIFY(!await(c.me())->game_emails);

    // The PNG signature and three bytes after it. That is no real picture, but enough to see that
    // the bytes come back unchanged.
    const morvane_api::client::Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
    const auto uploaded = await(c.upload_player_picture(png));
    // Three layers: the call worked, it had an answer, and the answer says that an uploaded
    // picture is in use now.
    QVERIFY(uploaded && *uploaded && (*uploaded)->picture == "upload");
    QCOMPARE(await(c.logo((*uploaded)->path)).value(), png);
    QCOMPARE(await(c.get<types::PlayerPicture>("/players/picture"))->path, (*uploaded)->path);
    // Going back to the initial leaves no picture to fetch, so the path is empty.
    QCOMPARE(await(c.post<types::PlayerPicture>("/players/picture", types::PlayerPictureRequest{"initial"}))->path,
             std::string());

    using Methods = std::vector<types::SignInMethod>;
    // The client is asked for a bare DELETE here, so that a passkey and a sign-in method can be
    // removed with the same few lines.
    const auto remove = [&](const std::string& path) {
      return await(c.send<Json>(morvane_api::http::RequestBuilder("DELETE", c.base() + path)));
    };
    // The passkey has to go first: it leaves the password as the sole way in, which the refusal
    // below depends on.
    QVERIFY(remove("/players/me/passkeys/pk-ann-laptop"));
    QVERIFY(await(c.get<std::vector<types::Passkey>>("/players/me/passkeys"))->empty());
    QCOMPARE(await(c.get<Methods>("/players/me/sign-in-methods"))->size(), std::size_t(1));
    QCOMPARE(refusal_code(remove("/players/me/sign-in-methods/password").error()), std::string("last_sign_in_method"));
    // A method that isn't on the account is reported as not found, even while just one method is
    // left.
    QCOMPARE(refusal_code(remove("/players/me/sign-in-methods/google").error()), std::string("not_found"));
    // Sent twice, first too short and then long enough. The builder is moved away by the first
    // request, so it is made anew for the second.
    auto set = morvane_api::http::RequestBuilder::post(c.base() + "/players/me/password");
    set.json(types::AddPasswordRequest{"short"});
    QCOMPARE(refusal_code(await(c.send<Json>(std::move(set))).error()), std::string("weak_password"));
    set = morvane_api::http::RequestBuilder::post(c.base() + "/players/me/password");
    set.json(types::AddPasswordRequest{"a-new-password"});
    QVERIFY(await(c.send<Json>(std::move(set))));
    // The new password works at the next sign-in, not just in the session that set it.
    QVERIFY(await(anonymous().sign_in_with_password("ann@world.test", "a-new-password")));
  }

  // The plans stand as the operator's list shows them; a checkout pays at once and
  // shows on the player's record, a monthly plan is offered the yearly one and takes
  // it; an ended gift ends the player's plan.
  void plans_are_bought_switched_and_ended() {
    // The local variable hides the method of the same name, so the method is reached through this.
    const auto ann = await(this->ann().me());
    QVERIFY(ann && ann->paid && ann->plan == std::optional<std::string>("admin_gift"));
    QCOMPARE(ann->plan_provider, std::optional<std::string>("gift"));
    const Client bob = as("bob@world.test", "bob-plays-here");
    QCOMPARE(await(bob.me())->plan, std::optional<std::string>("monthly"));
    // A monthly plan is what makes the yearly offer appear, and Bob has one from the start.
    QVERIFY(await(bob.yearly_offer()));

    const Client c = as("dee@world.test", "dee-plays-here");
    // Dee starts without a plan, so the whole way from nothing to yearly can be seen on her.
    QVERIFY(!await(c.me())->paid);
    // The portal needs a plan to manage; after the checkout the same call works.
    QCOMPARE(refusal_code(await(c.billing_portal()).error()), std::string("not_paid"));
    QCOMPARE(refusal_code(await(c.checkout("weekly")).error()), std::string("unknown_plan"));
    const auto link = await(c.checkout("monthly"));
    QVERIFY2(link, link ? "" : link.error().debug().c_str());
    QVERIFY(QString::fromStdString(link->url).startsWith("https://"));
    auto own = await(c.me());
    // Asking for the checkout is already enough in this world: the plan counts as paid without the
    // link being opened.
    QVERIFY(own && own->paid && own->plan == std::optional<std::string>("monthly") && own->paid_until);
    QVERIFY(await(c.billing_portal()));
    const auto offer = await(c.yearly_offer());
    QVERIFY2(offer, offer ? "" : offer.error().debug().c_str());
    // The yearly plan would renew later than the month already paid for runs out.
    QVERIFY(offer->renews_at > *own->paid_until);
    QVERIFY(await(c.switch_to_yearly()));
    QCOMPARE(await(c.me())->plan, std::optional<std::string>("yearly"));
    // A yearly plan has no offer left.
    QVERIFY(!await(c.yearly_offer()));
    // Without an offer the switch itself is refused too, so it can't be made twice.
    QCOMPARE(refusal_code(await(c.switch_to_yearly()).error()), std::string("no_offer"));

    const Client cy = as("cy@world.test", "cy-keeps-order");
    // Ends a plan as the operator. The request carries no body, as the path already names the
    // plan.
    const auto end = [&](const std::string& id) {
      return await(cy.send<Json>(morvane_api::http::RequestBuilder::post(cy.base() + "/admin/subscriptions/" + id + "/end")));
    };
    // The operator may end gifts, but not a plan that a player pays for, such as Bob's.
    QCOMPARE(refusal_code(end("s-bob").error()), std::string("not_a_gift"));
    QVERIFY(end("s-ann"));
    QVERIFY(!await(this->ann().me())->paid);
    // One account is left in the operator's overview; the gift made next is added behind it.
    QVERIFY(await(cy.get<types::PaidOverview>("/admin/subscriptions"))->accounts.size() == 1);
    // A new gift is the player's plan at once, and ends again.
    auto gift = morvane_api::http::RequestBuilder::post(cy.base() + "/admin/subscriptions/gift");
    gift.json(Json{{"player_code", "p-dee"}, {"until", "2027-06-01T00:00:00Z"}});
    QVERIFY(await(cy.send<Json>(std::move(gift))));
    // The gift takes the place of the yearly plan on Dee's record.
    QCOMPARE(await(c.me())->plan, std::optional<std::string>("admin_gift"));
    const auto listed = await(cy.get<types::PaidOverview>("/admin/subscriptions"));
    QVERIFY(listed && listed->accounts.size() == 2);
    // The new entry is the last one, and the id to end it with comes from the list.
    QVERIFY(end(listed->accounts.back().id));
    // The yearly plan doesn't come back when the gift ends: Dee is left without one.
    QVERIFY(!await(c.me())->paid);
  }

  // The export is a ZIP of the player's record; a deleted account signs out everywhere
  // and signs in no more.
  void the_data_goes_out_and_the_account_away() {
    const Client c = ann();
    const auto archive = await(c.my_data());
    QVERIFY2(archive, archive ? "" : archive.error().debug().c_str());
    // A ZIP starts with the letters PK, and the fixed part of its first header alone takes 30
    // bytes.
    QVERIFY(archive->size() > 30 && (*archive)[0] == 'P' && (*archive)[1] == 'K');
    const std::string inside(archive->begin(), archive->end());
    // Looked for in the raw bytes, which works because the archive holds the text uncompressed.
    // With compression the address would not be found this way.
    QVERIFY(inside.find("ann@world.test") != std::string::npos);
    const auto notes = await(c.app_changes());
    QVERIFY(notes && *notes && !(*notes)->empty() && !(*notes)->front().changes.empty());
    // A second sign-in, made before the deletion, stands for another device of hers.
    const Client again = ann();
    QVERIFY(await(c.delete_account()));
    QCOMPARE(refusal_code(await(c.me()).error()), std::string("signed_out"));
    // The other device is signed out as well, although the deletion came from the first.
    QCOMPARE(refusal_code(await(again.me()).error()), std::string("signed_out"));
    const auto kept = await(anonymous().sign_in_with_password("ann@world.test", "ann-plays-here"));
    // The same refusal as for an address that was never known, so it doesn't tell that there once
    // was an account.
    QCOMPARE(refusal_code(kept.error()), std::string("invalid_credentials"));
  }

  // The game actions answer in the forms their readers take: a report is listed once,
  // a deletion waits for the others, a refused deletion gives the game back.
  void game_actions_answer_in_their_forms() {
    const Client c = ann();
    QVERIFY(await(c.reported_in(GAME))->reported.empty());
    // Sends the same report each time it is called, which lets the test try it twice.
    const auto report = [&] {
      auto builder = morvane_api::http::RequestBuilder::post(c.base() + "/games/" + GAME + "/reports");
      builder.json(types::ReportRequest{"p-bob", "never_moves", ""});
      return await(c.send<Json>(std::move(builder)));
    };
    QVERIFY(report());
    // One report for a player in a game is enough; the second is refused and, as the next line
    // shows, not listed again.
    QCOMPARE(refusal_code(report().error()), std::string("already_reported"));
    QCOMPARE(await(c.reported_in(GAME))->reported, std::vector<std::string>{"p-bob"});
    // Reports are shown to the one who made them. Bob must not learn from this list that he was
    // reported.
    QVERIFY(await(as("bob@world.test", "bob-plays-here").reported_in(GAME))->reported.empty());
    const auto deleted = await(c.post<types::Deleted>("/games/delete", types::GameRequest{GAME}));
    QVERIFY2(deleted, deleted ? "" : deleted.error().debug().c_str());
    // Asking is not yet deleting: the answer says that the game still exists and gives its record,
    // since Bob has a say in it.
    QVERIFY(!deleted->deleted && deleted->game && deleted->game->id == GAME);
    QVERIFY(await(c.get<types::GameMap>("/games/active"))->contains(GAME));
    const auto kept = await(c.act<types::Game>(GAME, "delete/refuse"));
    // Refusing returns the game itself, so the app can put it back in place without asking again.
    QVERIFY(kept && kept->id == GAME);
    const auto total = await(c.post<types::RunningTotal>("/running-total", Json{{"game_type", "klondike"}, {"options", Json::object()}}));
    QVERIFY2(total, total ? "" : total.error().debug().c_str());
    // Tells the app that this game type has a board to show next to the total.
    QVERIFY(total->has_board);
    const auto extended = await(c.send_chat(GAME, "/extend"));
    // The text is a command: besides the message it brings a new time limit, which is given with
    // the message that asked for it.
    QVERIFY(extended && extended->message.extended_until);
  }

  // A data folder that is not there, or names a position that is not, says which file.
  void bad_data_names_the_file() {
    QTemporaryDir dir;
    // A world of its own, apart from the one in init(), and never started: loading alone is
    // tested.
    morvane_world::World w;
    // The folder is there but empty, so the first file that is looked for is missing and must be
    // named.
    QVERIFY(!w.load(dir.path()));
    QVERIFY(w.load(dir.path()).error().contains("world.json"));
    QFile f(dir.filePath("world.json"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The smallest data that gets past the first file: a single game whose line names a position
    // that doesn't exist.
    f.write(R"({"games":[{"id":"g","line":["gone.json"]}]})");
    // Closing writes the text out to the disk. Without it the load below might find an empty file
    // and fail for another reason.
    f.close();
    const auto loaded = w.load(dir.path());
    QVERIFY(!loaded);
    QVERIFY2(loaded.error().contains("gone.json"), qPrintable(loaded.error()));
  }
};

// Supplies main() with the application object that the event loop needs, and runs the tests. The
// include that follows brings in the generated code for the class, which is needed because
// Q_OBJECT stands in a source file and not in a header.
QTEST_MAIN(WorldTest)
#include "tst_world.moc"
