// Every payload the server wraps in an answer envelope reads through the one envelope
// reader: a minimal valid payload gives data, in the object and the array form, and a
// null payload gives none.

#include <QtTest>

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

using namespace morvane_api;

namespace {

using Read = QString (*)(std::string_view);

// "data" or "none", or the reading error.
template <class T>
QString outcome(std::string_view body) {
    auto e = types::read_envelope<T>(body);
    if (!e) return QString::fromStdString(e.error().text());
    return e->data ? QStringLiteral("data") : QStringLiteral("none");
}

struct Payload {
    const char* name;
    Read read;
    const char* data;  // a minimal valid "data" value
};

#define T_ "\"2026-01-01T00:00:00Z\""

const Payload payloads[] = {
    // lists
    {"list of FormerFriend", &outcome<std::vector<types::FormerFriend>>,
     "[{\"id\":\"f\",\"name\":\"F\",\"chat_id\":\"c\",\"closed_at\":" T_ "}]"},
    {"list of SignInMethod", &outcome<std::vector<types::SignInMethod>>, "[{\"method\":\"password\",\"added_at\":" T_ "}]"},
    {"list of InviteRequest", &outcome<std::vector<types::InviteRequest>>,
     "[{\"number\":1,\"email\":\"e\",\"asked_at\":" T_ "}]"},
    {"list of AIOpponentDecision", &outcome<std::vector<types::AIOpponentDecision>>,
     "[{\"game_id\":\"g\",\"sequence\":1,\"chosen\":null,\"created_at\":" T_ "}]"},
    {"list of Player", &outcome<std::vector<types::Player>>, R"([{"id":"p","name":"P"}])"},
    {"list of InviteLink", &outcome<std::vector<types::InviteLink>>,
     "[{\"id\":\"i\",\"url\":\"u\",\"uses\":1,\"given_at\":" T_ ",\"expires_at\":" T_ ",\"state\":\"waiting\"}]"},
    {"list of ContactRequest", &outcome<std::vector<types::ContactRequest>>,
     "[{\"number\":1,\"email\":\"e\",\"sent_at\":" T_ "}]"},
    {"list of ReportedPicture", &outcome<std::vector<types::ReportedPicture>>,
     "[{\"name\":\"n\",\"player_code\":\"c\",\"first_reported_at\":" T_ "}]"},
    {"list of Friend", &outcome<std::vector<types::Friend>>, R"([{"id":"f","name":"F"}])"},
    {"list of BetaInvite", &outcome<std::vector<types::BetaInvite>>, R"([{"id":"i","email":"e","state":"waiting"}])"},
    {"list of FiledReport", &outcome<std::vector<types::FiledReport>>,
     "[[\"r\",\"g\",\"t\",\"other\",\"\"," T_ ",[\"A\",\"a\"],[\"B\",\"b\"]]]"},
    {"list of PlayerToAdd", &outcome<std::vector<types::PlayerToAdd>>, R"([["p","P"]])"},
    {"list of WaitingGame", &outcome<std::vector<types::WaitingGame>>,
     "[{\"id\":\"o\",\"game_type\":\"t\",\"waiting_since\":" T_ ",\"runs_out_at\":" T_ "}]"},
    {"list of BlockedPlayer", &outcome<std::vector<types::BlockedPlayer>>, "[[\"p\",\"P\"," T_ "]]"},
    {"list of Group", &outcome<std::vector<types::Group>>, R"([{"id":"g"}])"},
    {"list of Passkey", &outcome<std::vector<types::Passkey>>, "[[\"k\",\"\"," T_ "," T_ "]]"},
    {"list of Release", &outcome<std::vector<types::Release>>, R"([["1.0.0","2026-01-01"]])"},
    {"list of invites::InviteFound", &outcome<std::vector<invites::InviteFound>>, "[{}]"},
    {"list of JSON objects", &outcome<std::vector<types::JsonObject>>, R"([{"b":1,"a":2}])"},
    // maps
    {"map of Game", &outcome<json::TextMap<types::Game>>, R"({"a":{"id":"g","game_type":"t"}})"},
    {"map of GameType", &outcome<json::TextMap<types::GameType>>, R"({"chess":["chess","Chess","d",2,2]})"},
    {"map of u32", &outcome<json::TextMap<std::uint32_t>>, R"({"a":4294967295})"},
    // one record, types
    {"GameEmails", &outcome<types::GameEmails>, R"({"game_emails":true})"},
    {"HasAccount", &outcome<types::HasAccount>, "{}"},
    {"PlayerName", &outcome<types::PlayerName>, "{}"},
    {"PasskeyStart", &outcome<types::PasskeyStart>, R"({"ceremony":"c","options":{}})"},
    {"PlayerPicture", &outcome<types::PlayerPicture>, "{}"},
    {"Game", &outcome<types::Game>, R"(["g","t"])"},
    {"Deleted", &outcome<types::Deleted>, "{}"},
    {"KeptOut", &outcome<types::KeptOut>, "{\"since\":" T_ "}"},
    {"Profile", &outcome<types::Profile>, R"({"name":"n"})"},
    {"PushKey", &outcome<types::PushKey>, R"({"key":"k"})"},
    {"ChatPage", &outcome<types::ChatPage>, "{}"},
    {"ChatRead", &outcome<types::ChatRead>, "{}"},
    {"OwnStats", &outcome<types::OwnStats>, "{}"},
    {"OwnPlayer", &outcome<types::OwnPlayer>, R"({"id":"p","name":"P"})"},
    {"InviteLink", &outcome<types::InviteLink>,
     "{\"id\":\"i\",\"url\":\"u\",\"uses\":1,\"given_at\":" T_ ",\"expires_at\":" T_ ",\"state\":\"run_out\"}"},
    {"OpenAnswer", &outcome<types::OpenAnswer>, R"({"id":"g"})"},
    {"PaymentLink", &outcome<types::PaymentLink>, R"({"url":"u"})"},
    {"RunningTotal", &outcome<types::RunningTotal>, R"({"game_type":"t","total":-1,"games":1,"average":1})"},
    {"FriendRequests", &outcome<types::FriendRequests>, "{}"},
    {"ReportedInGame", &outcome<types::ReportedInGame>, R"({"reported":[]})"},
    {"GivenBetaInvite", &outcome<types::GivenBetaInvite>, R"({"id":"i","email":"e","state":"joined"})"},
    {"MostUsedReactions", &outcome<types::MostUsedReactions>, R"({"most_used":[]})"},
    {"Daily", &outcome<types::Daily>, R"({"game_type":"t","day":"d"})"},
    {"Replay", &outcome<types::Replay>, "{}"},
    {"AIUsage", &outcome<types::AIUsage>, "{}"},
    {"SignedIn", &outcome<types::SignedIn>, R"({"player_id":"p","token":"t"})"},
    {"GameState", &outcome<types::GameState>, R"({"game_id":"g","game_type":"t","state":null})"},
    {"LinkStart", &outcome<types::LinkStart>, R"({"url":"u"})"},
    {"DailyBoard", &outcome<types::DailyBoard>, R"(["t","2026-01-01"])"},
    {"AskedFriend", &outcome<types::AskedFriend>, R"([["r",["p","P"]],false])"},
    {"FoundPlayer", &outcome<types::FoundPlayer>, R"(["n","c"])"},
    {"PaidOverview", &outcome<types::PaidOverview>, "{}"},
    {"YearlySwitch", &outcome<types::YearlySwitch>, "[\"1\",\"0\",\"EUR\"," T_ "]"},
    {"ChatReactions", &outcome<types::ChatReactions>, "{}"},
    {"AnsweredInviteRequest", &outcome<types::AnsweredInviteRequest>, "[1]"},
    {"Board", &outcome<types::Board>, R"(["t",{},1])"},
    {"Group", &outcome<types::Group>, R"(["g"])"},
    {"Stored", &outcome<types::Stored>, R"({"items":[]})"},
    {"Passkey", &outcome<types::Passkey>, "[\"k\",\"\"," T_ "," T_ "]"},
    {"ChatSent", &outcome<types::ChatSent>, "{\"message\":[1,\"p\",\"t\"," T_ "]}"},
    {"OpenPage", &outcome<types::OpenPage>, "{}"},
    {"Settings", &outcome<types::Settings>, "{}"},
    // one record, other modules
    {"stats::Stats", &outcome<stats::Stats>, "{}"},
    {"invites::InviteSummary", &outcome<invites::InviteSummary>, "{}"},
    {"invites::InvitePlace", &outcome<invites::InvitePlace>, "{}"},
    {"ClientsInUse", &outcome<types::ClientsInUse>, "{}"},
    {"activity::EmailActivity", &outcome<activity::EmailActivity>, "{}"},
    {"SettingsInUse", &outcome<types::SettingsInUse>, "{}"},
    {"activity::PlayerActivity", &outcome<activity::PlayerActivity>, "{}"},
    {"activity::SocialActivity", &outcome<activity::SocialActivity>, "{}"},
    {"activity::StrangersActivity", &outcome<activity::StrangersActivity>, "{}"},
    {"activity::GameActivity", &outcome<activity::GameActivity>, "{}"},
    {"activity::HealthActivity", &outcome<activity::HealthActivity>, "{}"},
    {"activity::Money", &outcome<activity::Money>, "{}"},
    // any JSON value
    {"any JSON value", &outcome<json::Json>, "5"},
};

#undef T_

}  // namespace

class EnvelopeFamilyTest : public QObject {
    Q_OBJECT
private slots:
    void payloads_read_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(payloads); ++i) QTest::newRow(payloads[i].name) << static_cast<int>(i);
    }
    void payloads_read() {
        QFETCH(int, index);
        const Payload& p = payloads[index];
        const std::string data = p.data;
        QCOMPARE(p.read("{\"success\":true,\"data\":" + data + "}"), QString("data"));
        QCOMPARE(p.read("[true," + data + ",\"\",\"\"]"), QString("data"));
        QCOMPARE(p.read(R"({"success":true,"data":null})"), QString("none"));
        QCOMPARE(p.read(R"({"success":false,"code":"x"})"), QString("none"));
        QCOMPARE(p.read("[false, null ]"), QString("none"));
        // The payload's own failure ends the envelope's reading, whatever follows.
        if (data != "5") QCOMPARE(p.read(R"({"success":true,"data":true,"code":"x"})").left(15), QString("invalid type: b"));
    }
};

QTEST_APPLESS_MAIN(EnvelopeFamilyTest)
#include "tst_envelope_family.moc"
