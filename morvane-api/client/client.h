#pragma once

// The handle through which the application talks to the server API. Copies are cheap
// and share the HTTP client, the language, the update counter and the outdated flag;
// the declaration and the sign-in token belong to each copy and are replaced whole.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morvane-api/client/answer_readers.h"
#include "morvane-api/client/call.h"
#include "morvane-api/client/error.h"
#include "morvane-api/client/exchange.h"
#include "morvane-api/client/live/live.h"
#include "morvane-api/client/paths.h"
#include "morvane-api/client/runtime.h"
#include "morvane-api/http/client.h"
#include "morvane-api/http/request.h"
#include "morvane-api/json/value.h"
#include "morvane-api/types/client_declaration.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/beta_invites.h"
#include "morvane-api/types/game_requests.h"

namespace morvane_api::invites {
struct InviteFound;
struct InvitePlace;
struct InviteSummary;
}  // namespace morvane_api::invites

namespace morvane_api::types {
struct AIOpponentDecision;
struct AnsweredInviteRequest;
struct Group;
struct LinkStart;
struct PlayerPicture;
struct BetaInvite;
struct ChatPage;
struct ChatReactions;
struct ChatRead;
struct ChatSent;
struct Board;
struct Daily;
struct DailyBoard;
struct Game;
struct GameState;
struct RunningTotal;
struct ScoreRequest;
struct GameType;
struct OpenPage;
struct OpenSearch;
struct OwnPlayer;
struct PasskeyStart;
struct Player;
struct ReportedInGame;
struct Release;
struct Replay;
struct Settings;
struct GameEmails;
struct PaymentLink;
struct YearlySwitch;
struct SignedIn;
}  // namespace morvane_api::types

namespace morvane_api::client {

// The HTTP client every handle shares: 10 seconds per request, bodies up to 64 MiB,
// the compiled-in TLS roots.
std::expected<std::shared_ptr<http::Client>, http::Error> http();

// The envelope step of the JSON front-ends: a plain 404 is "not_found", the body is
// read as the server's envelope, and its verdict gives the payload or a refusal.
template <class T>
Decoder<std::optional<T>> envelope_decoder() {
    return {
        [](int status, const std::vector<http::Header>& headers) { return status != 404 || answers_json(headers); },
        [](http::Response&& response) -> Result<std::optional<T>> {
            if (response.status == 404 && !answers_json(response.headers))
                return std::unexpected(Error::Server{"not_found", "Not found."});
            auto envelope = types::read_response_envelope<T>(std::move(response));
            if (!envelope) return std::unexpected(Error(std::move(envelope.error())));
            if (envelope->success) return std::move(envelope->data);
            return std::unexpected(refused(std::move(envelope->code), std::move(envelope->error)));
        },
    };
}

// A sign-in as the program keeps it: the CSRF token of the answer is not kept.
struct KeptSignIn {
    std::string player_id;
    std::string token;  // secret: never log it
    bool operator==(const KeptSignIn&) const = default;
};

class Client {
public:
    // The handle for the server at `base` (trailing "/" removed, nothing else checked:
    // an unusable address fails each request later). Fails only when the HTTP client
    // cannot be built.
    static Result<Client> create(std::string base);
    // The same over an HTTP client of the caller's (other limits, other TLS anchors).
    static Client over(std::shared_ptr<http::Client> http, std::string base);

    const std::string& base() const { return base_; }
    const std::shared_ptr<http::Client>& http_client() const { return http_; }
    bool has_token() const { return token_ != nullptr; }

    // ---- session

    // Adds the declaration headers, "authorization" (marked sensitive) when signed
    // in, and "accept-language" when a language is set, in that order.
    http::RequestBuilder with_headers(http::RequestBuilder builder) const;
    std::string language() const;
    void set_language(std::string_view language) const;  // seen by every copy
    Client declaring(declaration::Declaration declaration) &&;
    Client signed_in(std::string token) &&;
    Client without_sign_in() &&;
    bool app_outdated() const;
    void mark_app_outdated() const;
    // A live channel of its own with this copy's token and declaration; returns at once.
    ::morvane_api::live::Live live(::morvane_api::live::Timing timing = {}) const;
    // A receiver that has seen the current count and wakes on each later advance.
    runtime::WatchReceiver update_refusals() const;
    // Where a browser sign-in with `provider` starts.
    std::string sign_in_start(std::string_view provider, std::string_view code_challenge, std::uint16_t port) const;
    static KeptSignIn kept(types::SignedIn answer);

    // ---- generic requests

    // For big downloads and uploads: the request fails only when no data moves for the
    // client's usual time limit, however long the whole transfer takes.
    http::RequestBuilder slow_transfer(http::RequestBuilder builder) const;

    // Adds the headers, builds the request and runs it as one exchange on the network
    // thread with `decoder`. A request that cannot be built fails with Transport and
    // starts nothing.
    template <class R>
    Call<Result<R>> exchange(http::RequestBuilder builder, Decoder<R> decoder) const;

    // The answer's payload; none when the envelope carries no data.
    template <class T>
    Call<Result<std::optional<T>>> send(http::RequestBuilder builder) const {
        return exchange<std::optional<T>>(std::move(builder), envelope_decoder<T>());
    }
    // GET `base` + path; no data gives T's default value.
    template <class T>
    Call<Result<T>> get(std::string_view path) const {
        return send<T>(http::RequestBuilder::get(base_ + std::string(path))).map([](Result<std::optional<T>> r) -> Result<T> {
            if (!r) return std::unexpected(std::move(r.error()));
            return r->has_value() ? std::move(**r) : T{};
        });
    }
    // POST `body` as JSON to `base` + path; no data is the error Empty. The body is
    // written now, so it need not outlive this call.
    template <class Resp, class Req>
    Call<Result<Resp>> post(std::string_view path, const Req& body) const {
        return required(send<Resp>(http::RequestBuilder::post(base_ + std::string(path)).json(body)));
    }
    // POST "{}" to "/games/" + encoded id + "/" + action.
    template <class T>
    Call<Result<T>> act(std::string_view game_id, std::string_view action) const {
        return post<T>("/games/" + encode(game_id) + "/" + std::string(action), types::NoBody{});
    }
    // An absent payload becomes Empty.
    template <class T>
    static Call<Result<T>> required(Call<Result<std::optional<T>>> call) {
        return std::move(call).map([](Result<std::optional<T>> r) -> Result<T> {
            if (!r) return std::unexpected(std::move(r.error()));
            if (!r->has_value()) return std::unexpected(Error::Empty{});
            return std::move(**r);
        });
    }

    // ---- games, replays, dailies, players

    Call<Result<types::GameState>> game_state(std::string_view game_id) const;
    Call<Result<types::Replay>> replay(std::string_view game_id) const;
    Call<Result<std::vector<types::AIOpponentDecision>>> admin_game_ai_opponent_decisions(std::string_view game_id) const;
    Call<Result<types::ChatPage>> chat_before(std::string_view game_id, std::uint64_t before) const;
    Call<Result<json::TextMap<types::GameType>>> game_types() const;
    Call<Result<types::OpenPage>> search_open_games(const types::OpenSearch& search) const;
    Call<Result<types::Daily>> daily(std::string_view game_type) const;
    Call<Result<types::Game>> start_daily(std::string_view game_type) const;
    // The daily board of one day; null is an empty board.
    Call<Result<types::DailyBoard>> daily_board(std::string_view game_type, std::string_view day) const;
    // The option sets a game type keeps high-score boards for; null is none.
    Call<Result<std::vector<json::Json>>> high_score_boards(std::string_view game_type) const;
    Call<Result<types::Board>> high_score_board(const types::ScoreRequest& request) const;
    // None when the server keeps no total for the pair.
    Call<Result<std::optional<types::RunningTotal>>> running_total(const types::ScoreRequest& request) const;
    Call<Result<std::vector<types::Player>>> players() const;

    // ---- own account and push subscriptions

    Call<Result<types::OwnPlayer>> me() const;
    Call<Result<void>> subscribe_push(json::Json subscription) const;
    Call<Result<void>> unsubscribe_push(std::string_view endpoint) const;

    // ---- the settings document, the account's choices and payments (settings_calls.cpp)

    // GET "/settings"; no data is an empty document at revision 0.
    Call<Result<types::Settings>> settings() const;
    // PATCH "/settings" with the pending changes; the whole document comes back.
    Call<Result<types::Settings>> send_settings(const json::Json& changes) const;
    // PUT "/players/me/game-emails"; no record is the error Empty.
    Call<Result<types::GameEmails>> set_game_emails(bool on) const;
    // GET "/app/changes": the app's own release notes; none when no list came.
    Call<Result<std::optional<std::vector<types::Release>>>> app_changes() const;
    // POST "/payments/checkout" and "/payments/portal": the payment page to open.
    Call<Result<types::PaymentLink>> checkout(std::string_view plan) const;
    Call<Result<types::PaymentLink>> billing_portal() const;
    // GET and POST "/payments/yearly": the offer to switch to yearly, and the switch.
    Call<Result<types::YearlySwitch>> yearly_offer() const;
    Call<Result<void>> switch_to_yearly() const;
    // POST "/players/delete": the account and its data go.
    Call<Result<void>> delete_account() const;

    // ---- answers outside the envelope

    // Release notes at a server-given reference: a bare JSON array.
    Call<Result<std::vector<types::Release>>> changes(std::string_view path) const;
    // A PNG file at a server-given reference; a body over `max_body` bytes fails it.
    Call<Result<Bytes>> logo(std::string_view path, std::optional<std::size_t> max_body = std::nullopt) const;
    // As logo, with any failure dropped.
    Call<std::optional<Bytes>> picture(std::string_view path) const;
    // The player's data export, as sent. Limited by progress, not total time.
    Call<Result<Bytes>> my_data() const;
    // The update feed at an absolute address: no client headers, no log record, a
    // 20-second limit.
    Call<Result<std::string>> appcast(std::string_view url) const;

    // ---- answers read their own way

    // Asks whether the server would take `move`: none when it would, the refusal when
    // it would not.
    Call<Result<std::optional<types::Refusal>>> check_move(std::string_view game_id, std::string_view move_type,
                                                           const json::Json& move) const;
    // The texts are written into the body before this returns and never logged.
    Call<Result<SignUp>> sign_up_with_password(std::string_view email, std::string_view password) const;
    // A rules document at a server-given path, as text; a blank path sends nothing
    // and gives Empty.
    Call<Result<std::string>> rules(std::string_view path) const;

    // ---- chat rooms (group and friend chats alike)

    Call<Result<types::ChatPage>> chat_room(std::string_view room) const;
    Call<Result<types::ChatPage>> chat_room_before(std::string_view room, std::uint64_t before) const;
    Call<Result<types::ChatRead>> read_chat_room(std::string_view room, std::uint64_t sequence) const;
    Call<Result<types::ChatSent>> send_to_chat_room(std::string_view room, std::string_view text) const;
    // PUT adds the reaction, DELETE takes it back.
    Call<Result<types::ChatReactions>> react_in_chat_room(std::string_view room, std::uint64_t sequence,
                                                          std::string_view emoji, bool add) const;
    // A game's own chat, with the same forms under "/games/" + id + "/chat".
    Call<Result<types::ChatRead>> read_chat(std::string_view game_id, std::uint64_t sequence) const;
    Call<Result<types::ChatSent>> send_chat(std::string_view game_id, std::string_view text) const;
    Call<Result<types::ChatReactions>> react(std::string_view game_id, std::uint64_t sequence, std::string_view emoji,
                                             bool add) const;
    // Whom the player has reported in a game.
    Call<Result<types::ReportedInGame>> reported_in(std::string_view game_id) const;
    // The bodiless PUT or DELETE of a reaction at `path`; no data is Empty.
    Call<Result<types::ChatReactions>> reacted(std::string_view path, bool add) const;

    // ---- beta invites and the invitation tree

    Call<Result<std::vector<types::BetaInvite>>> beta_invites() const;
    // Without a code, the place of the operator asking; an empty code is still sent.
    Call<Result<invites::InvitePlace>> admin_invite_place(std::optional<std::string_view> player_code) const;
    Call<Result<invites::InviteSummary>> admin_invite_summary(std::uint32_t top) const;
    // The query is sent as given; trimming is the page's business.
    Call<Result<std::vector<invites::InviteFound>>> admin_invite_search(std::string_view query) const;

    // ---- named operations of the account, friends and operator pages

    // E-mails a beta invite; no data is Empty.
    Call<Result<types::GivenBetaInvite>> give_beta_invite(std::string_view email) const;
    // A new group of these players; an empty name is left out of the body. No data is
    // none.
    Call<Result<std::optional<types::Group>>> start_group(std::vector<std::string> player_ids, std::string name) const;
    // The group as it stands after the player joined; no data is Empty.
    Call<Result<types::Group>> add_to_group(std::string_view group_id, std::string_view player_id) const;
    // Starts linking a sign-in method at `provider`; the browser comes back to `port`.
    Call<Result<std::optional<types::LinkStart>>> link_start(std::string_view provider, std::string_view code_challenge,
                                                             std::uint16_t port) const;
    // Answers invite request `number` with an invite.
    Call<Result<std::optional<types::AnsweredInviteRequest>>> admin_invite(std::uint64_t number) const;
    // The picture file's bytes, sent unchanged as PNG when they start like one and as
    // JPEG otherwise; two minutes before it gives up.
    Call<Result<std::optional<types::PlayerPicture>>> upload_player_picture(Bytes bytes) const;

    // ---- sign-in

    // Does not sign this client in: make one with signed_in() from the result. The
    // password goes only into the request body.
    Call<Result<KeptSignIn>> sign_in_with_password(std::string_view email, std::string_view password) const;
    // Needs a signed-in client; the request carries no body.
    Call<Result<types::PasskeyStart>> start_passkey() const;

private:
    struct Language {
        mutable std::shared_mutex m;
        std::string text;
    };

    Client() = default;
    ExchangeParts parts(http::Request request) const;

    std::shared_ptr<http::Client> http_;
    std::string base_;
    std::shared_ptr<Language> language_;
    std::shared_ptr<const declaration::Declaration> declaration_;
    std::shared_ptr<runtime::WatchSender> update_refusals_;
    std::shared_ptr<std::atomic<bool>> app_outdated_;
    std::shared_ptr<const std::string> token_;
};

template <class R>
Call<Result<R>> Client::exchange(http::RequestBuilder builder, Decoder<R> decoder) const {
    using Out = Result<R>;
    return Call<Out>([client = *this, builder = std::move(builder), decoder = std::move(decoder)](
                         QObject* context, typename Call<Out>::Continuation done) mutable {
        auto built = client.with_headers(std::move(builder)).build();
        if (!built) {
            Call<Out>::deliver_later(context, std::move(done), std::unexpected(Error(std::move(built.error()))));
            return;
        }
        auto join = runtime::spawned<Out>(
            [parts = client.parts(std::move(*built)), decoder = std::move(decoder)](runtime::Completer<Out> c) mutable {
                run_exchange<R>(std::move(parts), std::move(decoder), std::move(c));
            });
        std::move(join).then(context, [done = std::move(done)](std::optional<Out> out) mutable {
            done(out ? std::move(*out) : Out(std::unexpected(Error::Cancelled{})));
        });
    });
}

}  // namespace morvane_api::client
