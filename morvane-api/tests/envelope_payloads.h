/*
 * Checks of answer envelopes are driven from one table: each row couples a payload type with a
 * label, a reader made for that type and JSON text to put under "data". Taking the address of
 * read_payload for a type compiles the whole envelope reading for it, and the shared function
 * pointer type lets readers of different payloads stand in one array. Code that walks the table
 * builds an envelope around a row's data, hands the body to that row's reader, and gets back an
 * error or whether data was there. The payload itself is dropped, so its field values have to be
 * tested elsewhere.
 */
#pragma once

// Every payload type the server wraps in an answer envelope, one row each with a
// minimal valid "data" value. The envelope-family test and the fuzzer (fuzz/) both walk
// this table: a new payload record joins both by one row here.

#include <expected>
#include <string_view>

#include "morvane-api/types/ai_opponent_decisions.h"
#include "morvane-api/types/ai_usage_report.h"
#include "morvane-api/types/beta_invite_records.h"
#include "morvane-api/types/beta_invites.h"
#include "morvane-api/types/blocked_players.h"
#include "morvane-api/types/chat.h"
#include "morvane-api/types/chat_messages.h"
#include "morvane-api/types/clients_and_settings_in_use.h"
#include "morvane-api/types/contact_requests.h"
#include "morvane-api/types/daily_boards.h"
#include "morvane-api/types/daily_puzzles.h"
#include "morvane-api/types/deletion.h"
#include "morvane-api/types/email_activity.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/filed_reports.h"
#include "morvane-api/types/found_players.h"
#include "morvane-api/types/friend_and_invite_requests.h"
#include "morvane-api/types/friend_records.h"
#include "morvane-api/types/friend_requests.h"
#include "morvane-api/types/friends.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_activity.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/group_members.h"
#include "morvane-api/types/groups.h"
#include "morvane-api/types/health_activity.h"
#include "morvane-api/types/invite_links.h"
#include "morvane-api/types/invite_summary.h"
#include "morvane-api/types/invite_tree_records.h"
#include "morvane-api/types/keep_out.h"
#include "morvane-api/types/leader_boards.h"
#include "morvane-api/types/money_overview.h"
#include "morvane-api/types/open_answer.h"
#include "morvane-api/types/open_games_page.h"
#include "morvane-api/types/own_player.h"
#include "morvane-api/types/passkeys.h"
#include "morvane-api/types/payment_links.h"
#include "morvane-api/types/player.h"
#include "morvane-api/types/player_account.h"
#include "morvane-api/types/player_activity.h"
#include "morvane-api/types/profile.h"
#include "morvane-api/types/push_key.h"
#include "morvane-api/types/release_notes.h"
#include "morvane-api/types/replay.h"
#include "morvane-api/types/reports.h"
#include "morvane-api/types/service_statistics.h"
#include "morvane-api/types/settings_document.h"
#include "morvane-api/types/sign_in.h"
#include "morvane-api/types/sign_in_methods.h"
#include "morvane-api/types/social_activity.h"
#include "morvane-api/types/strangers_activity.h"
#include "morvane-api/types/waiting_game.h"
#include "morvane-api/types/yearly_switch.h"

namespace envelope_family {

namespace json = morvane_api::json;
namespace types = morvane_api::types;
namespace invites = morvane_api::invites;
namespace stats = morvane_api::stats;
namespace activity = morvane_api::activity;

// true: the envelope carried data; false: none.
using Read = std::expected<bool, json::Error> (*)(std::string_view body);

// Turns the reading of one payload type into a function whose signature no longer names T, which
// is what allows it to be stored as a Read. The result has three outcomes: an error, true or
// false. A caller that tests the returned expected itself learns just that the reading worked; it
// must dereference the result to learn whether data was present. For example, an envelope read
// without data gives an expected that tests as true and holds false.
template <class T>
std::expected<bool, json::Error> read_payload(std::string_view body) {
    // The body doesn't say which payload it carries, so T has to be given here; the same text "{}"
    // stands as data for many rows. body must be the whole envelope, not the bare data text of a
    // row.
    auto e = types::read_envelope<T>(body);
    // This has to come before the next step, because a failed read leaves no envelope for e->data
    // to look into. The error is moved out since e is a local that ends here, and std::unexpected
    // marks it as the error side of the bool result, so the caller sees the reader's own error
    // unchanged.
    if (!e) return std::unexpected(std::move(e.error()));
    // Presence is what counts, not content: a payload read from "{}" with all its fields at their
    // defaults still gives true. The bool also leaves nothing behind that refers to body, so the
    // caller may drop the text once it has looked at the result.
    return e->data.has_value();
}

// One row of the table, filled by position, so the order label, reader, data must stay as it is.
// Both texts are string literals, which live as long as the program, so nobody frees them. The
// reader and the data belong together: the data is written for the type the reader was made for,
// and nothing but the row itself ties the two.
struct EnvelopePayload {
    const char* name;
    Read read;
    // Plain JSON text without the envelope around it. When a payload type gains a required field,
    // this text has to gain it as well, or the row's reader answers with an error.
    const char* data;  // a minimal valid "data" value
};

// A timestamp as JSON text with its quotes, joined by the compiler to the literals beside it:
// "{\"since\":" T_ "}" becomes {"since":"2026-01-01T00:00:00Z"}. Inside a raw literal the two
// characters would stay as they are, so rows with a time use escaped literals instead. The spaces
// around it matter too, since a name directly after a closing quote is taken as a literal suffix.
// It is undefined after the table to keep the short name from files that include this header.
#define T_ "\"2026-01-01T00:00:00Z\""

// inline gives all files that include the header the same array. It has no end marker, so walk it
// with a range-for or std::size. Rows mix the two forms a record can take: Game is the array
// ["g","t"] in its own row and an object inside the map row. Some values sit at an edge:
// 4294967295 is the largest 32-bit unsigned number, {"b":1,"a":2} has its keys out of alphabetical
// order, and the last row is a bare number rather than an object or list.
inline const EnvelopePayload envelope_payloads[] = {
    // lists
    {"list of FormerFriend", &read_payload<std::vector<types::FormerFriend>>,
     "[{\"id\":\"f\",\"name\":\"F\",\"chat_id\":\"c\",\"closed_at\":" T_ "}]"},
    {"list of SignInMethod", &read_payload<std::vector<types::SignInMethod>>, "[{\"method\":\"password\",\"added_at\":" T_ "}]"},
    {"list of InviteRequest", &read_payload<std::vector<types::InviteRequest>>,
     "[{\"number\":1,\"email\":\"e\",\"asked_at\":" T_ "}]"},
    {"list of AIOpponentDecision", &read_payload<std::vector<types::AIOpponentDecision>>,
     "[{\"game_id\":\"g\",\"sequence\":1,\"chosen\":null,\"created_at\":" T_ "}]"},
    {"list of Player", &read_payload<std::vector<types::Player>>, R"([{"id":"p","name":"P"}])"},
    {"list of InviteLink", &read_payload<std::vector<types::InviteLink>>,
     "[{\"id\":\"i\",\"url\":\"u\",\"uses\":1,\"given_at\":" T_ ",\"expires_at\":" T_ ",\"state\":\"waiting\"}]"},
    {"list of ContactRequest", &read_payload<std::vector<types::ContactRequest>>,
     "[{\"number\":1,\"email\":\"e\",\"sent_at\":" T_ "}]"},
    {"list of ReportedPicture", &read_payload<std::vector<types::ReportedPicture>>,
     "[{\"name\":\"n\",\"player_code\":\"c\",\"first_reported_at\":" T_ "}]"},
    {"list of Friend", &read_payload<std::vector<types::Friend>>, R"([{"id":"f","name":"F"}])"},
    {"list of BetaInvite", &read_payload<std::vector<types::BetaInvite>>, R"([{"id":"i","email":"e","state":"waiting"}])"},
    {"list of FiledReport", &read_payload<std::vector<types::FiledReport>>,
     "[[\"r\",\"g\",\"t\",\"other\",\"\"," T_ ",[\"A\",\"a\"],[\"B\",\"b\"]]]"},
    {"list of PlayerToAdd", &read_payload<std::vector<types::PlayerToAdd>>, R"([["p","P"]])"},
    {"list of WaitingGame", &read_payload<std::vector<types::WaitingGame>>,
     "[{\"id\":\"o\",\"game_type\":\"t\",\"waiting_since\":" T_ ",\"runs_out_at\":" T_ "}]"},
    {"list of BlockedPlayer", &read_payload<std::vector<types::BlockedPlayer>>, "[[\"p\",\"P\"," T_ "]]"},
    {"list of Group", &read_payload<std::vector<types::Group>>, R"([{"id":"g"}])"},
    {"list of Passkey", &read_payload<std::vector<types::Passkey>>, "[[\"k\",\"\"," T_ "," T_ "]]"},
    {"list of Release", &read_payload<std::vector<types::Release>>, R"([["1.0.0","2026-01-01"]])"},
    {"list of invites::InviteFound", &read_payload<std::vector<invites::InviteFound>>, "[{}]"},
    {"list of JSON objects", &read_payload<std::vector<types::JsonObject>>, R"([{"b":1,"a":2}])"},
    // maps
    {"map of Game", &read_payload<json::TextMap<types::Game>>, R"({"a":{"id":"g","game_type":"t"}})"},
    {"map of GameType", &read_payload<json::TextMap<types::GameType>>, R"({"chess":["chess","Chess","d",2,2]})"},
    {"map of u32", &read_payload<json::TextMap<std::uint32_t>>, R"({"a":4294967295})"},
    // one record, types
    {"GameEmails", &read_payload<types::GameEmails>, R"({"game_emails":true})"},
    {"HasAccount", &read_payload<types::HasAccount>, "{}"},
    {"PlayerName", &read_payload<types::PlayerName>, "{}"},
    {"PasskeyStart", &read_payload<types::PasskeyStart>, R"({"ceremony":"c","options":{}})"},
    {"PlayerPicture", &read_payload<types::PlayerPicture>, "{}"},
    {"Game", &read_payload<types::Game>, R"(["g","t"])"},
    {"Deleted", &read_payload<types::Deleted>, "{}"},
    {"KeptOut", &read_payload<types::KeptOut>, "{\"since\":" T_ "}"},
    {"Profile", &read_payload<types::Profile>, R"({"name":"n"})"},
    {"PushKey", &read_payload<types::PushKey>, R"({"key":"k"})"},
    {"ChatPage", &read_payload<types::ChatPage>, "{}"},
    {"ChatRead", &read_payload<types::ChatRead>, "{}"},
    {"OwnStats", &read_payload<types::OwnStats>, "{}"},
    {"OwnPlayer", &read_payload<types::OwnPlayer>, R"({"id":"p","name":"P"})"},
    {"InviteLink", &read_payload<types::InviteLink>,
     "{\"id\":\"i\",\"url\":\"u\",\"uses\":1,\"given_at\":" T_ ",\"expires_at\":" T_ ",\"state\":\"run_out\"}"},
    {"OpenAnswer", &read_payload<types::OpenAnswer>, R"({"id":"g"})"},
    {"PaymentLink", &read_payload<types::PaymentLink>, R"({"url":"u"})"},
    {"RunningTotal", &read_payload<types::RunningTotal>, R"({"game_type":"t","total":-1,"games":1,"average":1})"},
    {"FriendRequests", &read_payload<types::FriendRequests>, "{}"},
    {"ReportedInGame", &read_payload<types::ReportedInGame>, R"({"reported":[]})"},
    {"GivenBetaInvite", &read_payload<types::GivenBetaInvite>, R"({"id":"i","email":"e","state":"joined"})"},
    {"MostUsedReactions", &read_payload<types::MostUsedReactions>, R"({"most_used":[]})"},
    {"Daily", &read_payload<types::Daily>, R"({"game_type":"t","day":"d"})"},
    {"Replay", &read_payload<types::Replay>, "{}"},
    {"AIUsage", &read_payload<types::AIUsage>, "{}"},
    {"SignedIn", &read_payload<types::SignedIn>, R"({"player_id":"p","token":"t"})"},
    {"GameState", &read_payload<types::GameState>, R"({"game_id":"g","game_type":"t","state":null})"},
    {"LinkStart", &read_payload<types::LinkStart>, R"({"url":"u"})"},
    {"DailyBoard", &read_payload<types::DailyBoard>, R"(["t","2026-01-01"])"},
    {"AskedFriend", &read_payload<types::AskedFriend>, R"([["r",["p","P"]],false])"},
    {"FoundPlayer", &read_payload<types::FoundPlayer>, R"(["n","c"])"},
    {"PaidOverview", &read_payload<types::PaidOverview>, "{}"},
    {"YearlySwitch", &read_payload<types::YearlySwitch>, "[\"1\",\"0\",\"EUR\"," T_ "]"},
    {"ChatReactions", &read_payload<types::ChatReactions>, "{}"},
    {"AnsweredInviteRequest", &read_payload<types::AnsweredInviteRequest>, "[1]"},
    {"Board", &read_payload<types::Board>, R"(["t",{},1])"},
    {"Group", &read_payload<types::Group>, R"(["g"])"},
    {"Stored", &read_payload<types::Stored>, R"({"items":[]})"},
    {"Passkey", &read_payload<types::Passkey>, "[\"k\",\"\"," T_ "," T_ "]"},
    {"ChatSent", &read_payload<types::ChatSent>, "{\"message\":[1,\"p\",\"t\"," T_ "]}"},
    {"OpenPage", &read_payload<types::OpenPage>, "{}"},
    {"Settings", &read_payload<types::Settings>, "{}"},
    // one record, other modules
    {"stats::Stats", &read_payload<stats::Stats>, "{}"},
    {"invites::InviteSummary", &read_payload<invites::InviteSummary>, "{}"},
    {"invites::InvitePlace", &read_payload<invites::InvitePlace>, "{}"},
    {"ClientsInUse", &read_payload<types::ClientsInUse>, "{}"},
    {"activity::EmailActivity", &read_payload<activity::EmailActivity>, "{}"},
    {"SettingsInUse", &read_payload<types::SettingsInUse>, "{}"},
    {"activity::PlayerActivity", &read_payload<activity::PlayerActivity>, "{}"},
    {"activity::SocialActivity", &read_payload<activity::SocialActivity>, "{}"},
    {"activity::StrangersActivity", &read_payload<activity::StrangersActivity>, "{}"},
    {"activity::GameActivity", &read_payload<activity::GameActivity>, "{}"},
    {"activity::HealthActivity", &read_payload<activity::HealthActivity>, "{}"},
    {"activity::Money", &read_payload<activity::Money>, "{}"},
    // any JSON value
    {"any JSON value", &read_payload<json::Json>, "5"},
};

#undef T_

}  // namespace envelope_family
