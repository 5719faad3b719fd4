/*
 * Creates client handles, keeps their session state and turns API operations into Calls. Most
 * operations only pick a path, a body and a payload type, then go through get, post or send to
 * exchange, which adds the session headers and has the server's envelope decoded. The choice of
 * helper decides what missing data means: a default value from get, Empty from post and required,
 * none from send. The last group reads bodies that are not envelopes, so each of those calls
 * brings its own status test and decoder. Handles made by copying share the language, the outdated
 * flag and the refusal counter through pointers set in over.
 */
#include "morvane-api/client/client.h"

#include <QString>

#include "morvane-api/client/tls.h"
#include "morvane-api/json/reader.h"
#include "morvane-api/types/ai_opponent_decisions.h"
#include "morvane-api/types/chat.h"
#include "morvane-api/types/daily_boards.h"
#include "morvane-api/types/daily_puzzles.h"
#include "morvane-api/types/leader_boards.h"
#include "morvane-api/types/requests.h"
#include "morvane-api/types/game.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/open_games_page.h"
#include "morvane-api/types/open_seat_search.h"
#include "morvane-api/types/own_player.h"
#include "morvane-api/types/player.h"
#include "morvane-api/types/release_notes.h"
#include "morvane-api/types/replay.h"
#include "morvane-api/types/sign_in.h"

namespace morvane_api::client {

std::expected<std::shared_ptr<http::Client>, http::Error> http() {
    http::Options options;
    // slow_transfer reads this value back as its idle limit, so a change here moves both.
    options.timeout = std::chrono::seconds(10);
    // The roots are parsed on the network thread, before the first request.
    options.tls_source = [] { return tls::config(); };
    return http::Client::build(std::move(options));
}

Result<Client> Client::create(std::string base) {
    auto h = http();
    if (!h) return std::unexpected(Error(std::move(h.error())));
    return over(std::move(*h), std::move(base));
}

Client Client::over(std::shared_ptr<http::Client> http, std::string base) {
    Client c;
    c.http_ = std::move(http);
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Paths are appended directly and bring their own leading "/", so the base must end without
    // one: "host//" is cut to "host", and "/players" then gives "host/players".
    c.base_ = std::move(base);
    // These pointers must be set before the handle is returned, because language(), with_headers()
    // and app_outdated() dereference them unchecked. token_ is left null, which is how a
    // signed-out handle is recognised.
    c.language_ = std::make_shared<Language>();
    c.declaration_ = std::make_shared<const declaration::Declaration>();
    c.update_refusals_ = std::make_shared<runtime::WatchSender>(0);
    c.app_outdated_ = std::make_shared<std::atomic<bool>>(false);
    return c;
}

// ---- session

http::RequestBuilder Client::with_headers(http::RequestBuilder builder) const {
    // exchange calls this when the call starts, on the copy of the client taken when the call was
    // made. A set_language in between therefore still shows in the request, while a sign-in made
    // on another copy does not.
    const std::string lang = language();
    for (auto& [name, value] : declaration_->headers()) builder.header(std::move(name), std::move(value));
    if (token_) builder.header("authorization", "Bearer " + *token_, true);
    if (!lang.empty()) builder.header("accept-language", lang);
    return builder;
}

std::string Client::language() const {
    // The text is returned by value because a reference would be read after the lock is gone.
    std::shared_lock lock(language_->m);
    return language_->text;
}

void Client::set_language(std::string_view language) const {
    // The copy is made before the lock and declared ahead of it, so allocating the new text and
    // freeing the old one, which the swap leaves here, both happen outside the lock. Readers wait
    // only for the swap.
    std::string copy(language);
    std::unique_lock lock(language_->m);
    std::swap(language_->text, copy);
}

Client Client::declaring(declaration::Declaration declaration) && {
    // Puts a new object in place instead of changing the shared one, so other copies and calls
    // already made keep the declaration they had.
    declaration_ = std::make_shared<const declaration::Declaration>(std::move(declaration));
    return std::move(*this);
}

Client Client::signed_in(std::string token) && {
    // Being signed in means that the pointer is set, not that the text is non-empty: an empty
    // token would still make has_token() true and send an authorization header.
    token_ = std::make_shared<const std::string>(std::move(token));
    return std::move(*this);
}

Client Client::without_sign_in() && {
    token_.reset();
    return std::move(*this);
}

// The acquire load pairs with the release store below: a thread that sees true also sees what the
// marking thread wrote before it.
bool Client::app_outdated() const { return app_outdated_->load(std::memory_order_acquire); }
void Client::mark_app_outdated() const { app_outdated_->store(true, std::memory_order_release); }
runtime::WatchReceiver Client::update_refusals() const { return update_refusals_->subscribe(); }

std::string Client::sign_in_start(std::string_view provider, std::string_view code_challenge, std::uint16_t port) const {
    // Only builds the address and sends nothing. Provider "x", challenge "abc" and port 4000 give
    // the base followed by "/sign-in/x/start?code_challenge=abc&port=4000".
    return base_ + "/sign-in/" + encode(provider) + "/start?code_challenge=" + encode(code_challenge) +
           "&port=" + std::to_string(port);
}

KeptSignIn Client::kept(types::SignedIn answer) { return {std::move(answer.player_id), std::move(answer.token)}; }

http::RequestBuilder Client::slow_transfer(http::RequestBuilder builder) const {
    // Taken from the HTTP client in use, so a handle made by over with other options keeps its own
    // limit.
    builder.idle_timeout(http_->options().timeout);
    return builder;
}

ExchangeParts Client::parts(http::Request request) const {
    // The exchange gets shared pointers, not a reference to this handle, so it can still reach the
    // flag and the counter after the handle is gone. The last value records whether the request
    // was made with a token.
    return {std::move(request), base_, http_, app_outdated_, update_refusals_, token_ != nullptr};
}

// ---- games, replays, dailies, players

Call<Result<types::GameState>> Client::game_state(std::string_view game_id) const {
    // A missing state is the error Empty here, since post demands a payload; replay below uses get
    // and would give a default Replay.
    return post<types::GameState>("/games/state", types::GameRequest{game_id});
}

Call<Result<types::Replay>> Client::replay(std::string_view game_id) const {
    return get<types::Replay>("/games/" + encode(game_id) + "/replay");
}

Call<Result<std::vector<types::AIOpponentDecision>>> Client::admin_game_ai_opponent_decisions(
    std::string_view game_id) const {
    // Encoded like every other id, so an id cannot reach into another path.
    return get<std::vector<types::AIOpponentDecision>>("/admin/ai-opponent/games/" + encode(game_id) + "/decisions");
}

Call<Result<types::ChatPage>> Client::chat_before(std::string_view game_id, std::uint64_t before) const {
    return get<types::ChatPage>(chat_path(game_id, "?before=" + std::to_string(before)));
}

Call<Result<json::TextMap<types::GameType>>> Client::game_types() const {
    return get<json::TextMap<types::GameType>>("/game-types");
}

Call<Result<types::OpenPage>> Client::search_open_games(const types::OpenSearch& search) const {
    // The query is appended as it stands, so OpenSearch must deliver it already encoded and
    // without the "?".
    return get<types::OpenPage>("/open-games/search?" + search.query());
}

Call<Result<types::Daily>> Client::daily(std::string_view game_type) const {
    return get<types::Daily>("/game-types/" + encode(game_type) + "/daily");
}

Call<Result<types::Game>> Client::start_daily(std::string_view game_type) const {
    // Same path as daily(): GET reads the daily, POST starts it.
    return post<types::Game>("/game-types/" + encode(game_type) + "/daily", types::NoBody{});
}

Call<Result<types::DailyBoard>> Client::daily_board(std::string_view game_type, std::string_view day) const {
    return get<types::DailyBoard>("/game-types/" + encode(game_type) + "/daily-board?day=" + encode(day));
}

Call<Result<std::vector<json::Json>>> Client::high_score_boards(std::string_view game_type) const {
    return get<std::vector<json::Json>>("/game-types/" + encode(game_type) + "/high-score-boards");
}

Call<Result<types::Board>> Client::high_score_board(const types::ScoreRequest& request) const {
    return post<types::Board>("/high-score-board", request);
}

Call<Result<std::optional<types::RunningTotal>>> Client::running_total(const types::ScoreRequest& request) const {
    // Uses send rather than post so that an answer without data stays an empty optional, a normal
    // result here, instead of turning into Empty.
    return send<types::RunningTotal>(http::RequestBuilder::post(base_ + "/running-total").json(request));
}

Call<Result<std::vector<types::Player>>> Client::players() const { return get<std::vector<types::Player>>("/players"); }

// ---- own account and push subscriptions

namespace {

// Keeps the error and discards any payload, so an envelope without data also counts as success.
Result<void> drop_data(Result<std::optional<json::Json>> r) {
    if (!r) return std::unexpected(std::move(r.error()));
    return {};
}

// Holds only a view, so the text must live until the JSON has been written.
struct EndpointBody {
    std::string_view endpoint;
};

void write_json(json::Writer& w, const EndpointBody& b) {
    w.begin_object();
    json::write_field(w, "endpoint", b.endpoint);
    w.end_object();
}

}  // namespace

Call<Result<types::OwnPlayer>> Client::me() const {
    // Uses required rather than get, so an answer without data fails with Empty and cannot pass
    // for a default player.
    return required(send<types::OwnPlayer>(http::RequestBuilder::get(base_ + "/players/me")));
}

Call<Result<void>> Client::subscribe_push(json::Json subscription) const {
    return send<json::Json>(http::RequestBuilder::post(base_ + "/push/subscriptions").json(subscription)).map(&drop_data);
}

Call<Result<void>> Client::unsubscribe_push(std::string_view endpoint) const {
    return send<json::Json>(http::RequestBuilder("DELETE", base_ + "/push/subscriptions").json(EndpointBody{endpoint}))
        .map(&drop_data);
}

// ---- answers outside the envelope

namespace {

// Only 400 to 599 count as failure: 304 passes, 404 does not. The decoders below repeat this test
// themselves before they take the body.
bool success_status(int status, const std::vector<http::Header>&) { return status < 400 || status > 599; }
// For my_data, whose failure answers carry an envelope that has to be read.
bool any_status(int, const std::vector<http::Header>&) { return true; }

Bytes to_bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

Call<Result<std::vector<types::Release>>> Client::changes(std::string_view path) const {
    using Out = Result<std::vector<types::Release>>;
    auto url = logo_url(base_, path);
    // Nothing to ask for; the one caller takes any failure as "no notes".
    if (!url) return Call<Out>::ready(std::unexpected(Error::Empty{}));
    return exchange<std::vector<types::Release>>(
        http::RequestBuilder::get(std::move(*url)),
        {&success_status, [](http::Response&& r) -> Out {
             // Checked before the body is parsed, so that a 500 with an HTML page is reported as a
             // status error and not as bad JSON.
             if (!success_status(r.status, r.headers)) return std::unexpected(Error(http::Error::status_error(r.status, r.url)));
             // Copied first because take_body consumes the response, and a decode error still has
             // to name the address.
             std::string url = r.url;
             auto body = std::move(r).take_body();
             if (!body) return std::unexpected(Error(std::move(body.error())));
             auto list = json::read<std::vector<types::Release>>(*body);
             if (!list) return std::unexpected(Error(http::Error::decode(std::move(list.error()), std::move(url))));
             return std::move(*list);
         }});
}

Call<Result<Bytes>> Client::logo(std::string_view path, std::optional<std::size_t> max_body) const {
    auto url = logo_url(base_, path);
    if (!url) return Call<Result<Bytes>>::ready(std::unexpected(Error::Empty{}));
    auto request = http::RequestBuilder::get(std::move(*url));
    // Without a value the HTTP client's own body limit stays in force.
    if (max_body) request.max_body(*max_body);
    return exchange<Bytes>(std::move(request),
                           {&success_status, [](http::Response&& r) -> Result<Bytes> {
                                if (!success_status(r.status, r.headers))
                                    return std::unexpected(Error(http::Error::status_error(r.status, r.url)));
                                auto body = std::move(r).take_body();
                                if (!body) return std::unexpected(Error(std::move(body.error())));
                                // Even a good status and a complete body can still fail here, as
                                // png returns a Result of its own.
                                return png(to_bytes(*body));
                            }});
}

Call<std::optional<Bytes>> Client::picture(std::string_view path) const {
    return logo(path).map([](Result<Bytes> r) -> std::optional<Bytes> {
        if (!r) return std::nullopt;
        return std::move(*r);
    });
}

Call<Result<Bytes>> Client::my_data() const {
    // An export can be large and slow: fail it only when it stops moving.
    return exchange<Bytes>(slow_transfer(http::RequestBuilder::get(base_ + "/players/me/data")), {&any_status, [](http::Response&& r) -> Result<Bytes> {
                               // Narrower than success_status: a 304 is not a finished export and
                               // goes on to the envelope branch.
                               const bool ok = r.status >= 200 && r.status <= 299;
                               std::string url = r.url;
                               auto body = std::move(r).take_body();
                               if (!body) return std::unexpected(Error(std::move(body.error())));
                               if (ok) return to_bytes(*body);
                               auto envelope = types::read_envelope<json::Json>(*body);
                               if (!envelope)
                                   return std::unexpected(Error(http::Error::decode(std::move(envelope.error()), std::move(url))));
                               // The envelope's success field is not consulted: outside 200 to 299
                               // the answer becomes a refusal whatever it says.
                               return std::unexpected(refused(std::move(envelope->code), std::move(envelope->error)));
                           }});
}

Call<Result<std::string>> Client::appcast(std::string_view url) const {
    using Out = Result<std::string>;
    auto builder = http::RequestBuilder::get(std::string(url));
    builder.timeout(std::chrono::seconds(20));
    // Built at once, unlike in exchange, so an unusable address gives a Call that is already
    // failed and no task is started.
    auto built = std::move(builder).build();
    if (!built) return Call<Out>::ready(std::unexpected(Error(std::move(built.error()))));
    // Captures the HTTP client and not the handle, and runs execute directly, which is why
    // with_headers plays no part. The request is moved out on starting, so this function can serve
    // one start only.
    return Call<Out>([http = http_, request = std::move(*built)](QObject* context, Call<Out>::Continuation done) mutable {
        auto join = runtime::spawned<Out>([http, request = std::move(request)](runtime::Completer<Out> c) mutable {
            http->execute(std::move(request), &success_status, [c = std::move(c)](http::Client::Outcome o) mutable {
                // Each failure returns right after completing, so c is completed exactly once on
                // every path.
                if (!o) return c.complete(std::unexpected(Error(std::move(o.error()))));
                if (!success_status(o->status, o->headers))
                    return c.complete(std::unexpected(Error(http::Error::status_error(o->status, o->url))));
                auto body = std::move(*o).take_body();
                if (!body) return c.complete(std::unexpected(Error(std::move(body.error()))));
                // Bad UTF-8 sequences become U+FFFD.
                c.complete(QString::fromUtf8(body->data(), static_cast<qsizetype>(body->size())).toStdString());
            });
        });
        // out is empty when the task ended without completing; the caller then gets Cancelled, so
        // done still receives a result.
        std::move(join).then(context, [done = std::move(done)](std::optional<Out> out) mutable {
            done(out ? std::move(*out) : Out(std::unexpected(Error::Cancelled{})));
        });
    });
}

}  // namespace morvane_api::client
