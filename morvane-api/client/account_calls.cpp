/*
 * Builds the POST requests for invites, groups, sign-in links and the player's picture, and
 * returns each as a Call that sends nothing until then() starts it. Calls made through post give
 * the value itself, those through send an optional, so their callers must also handle a result
 * that holds no value. Ids and provider names pass through encode before they join a path.
 */
#include <chrono>

#include "morvane-api/client/client.h"
#include "morvane-api/types/friend_and_invite_requests.h"
#include "morvane-api/types/friend_records.h"
#include "morvane-api/types/groups.h"
#include "morvane-api/types/invite_links.h"
#include "morvane-api/types/player_account.h"
#include "morvane-api/types/requests.h"

namespace morvane_api::client {

Call<Result<types::GivenBetaInvite>> Client::give_beta_invite(std::string_view email) const {
    return post<types::GivenBetaInvite>("/beta-invites", types::BetaInviteRequest{email});
}

Call<Result<std::optional<types::Group>>> Client::start_group(std::vector<std::string> player_ids,
                                                               std::string name) const {
    const types::StartGroupRequest body{std::move(player_ids), std::move(name)};
    return send<types::Group>(http::RequestBuilder::post(base_ + "/groups").json(body));
}

// The group goes in the path and the player in the body. The body reuses the friend request's
// type, so changing that type's fields changes this call too.
Call<Result<types::Group>> Client::add_to_group(std::string_view group_id, std::string_view player_id) const {
    return post<types::Group>("/groups/" + encode(group_id) + "/members", types::AskFriendRequest{player_id});
}

Call<Result<std::optional<types::LinkStart>>> Client::link_start(std::string_view provider,
                                                                 std::string_view code_challenge,
                                                                 std::uint16_t port) const {
    const types::LinkStartRequest body{code_challenge, port, true};
    return send<types::LinkStart>(
        http::RequestBuilder::post(base_ + "/players/me/sign-in-methods/" + encode(provider) + "/start").json(body));
}

Call<Result<std::optional<types::AnsweredInviteRequest>>> Client::admin_invite(std::uint64_t number) const {
    return send<types::AnsweredInviteRequest>(
        http::RequestBuilder::post(base_ + "/admin/invite-requests/invite").json(types::InviteRequestAnswer{number}));
}

Call<Result<std::optional<types::PlayerPicture>>> Client::upload_player_picture(Bytes bytes) const {
    static constexpr std::uint8_t png[] = {0x89, 0x50, 0x4E, 0x47};
    // The size test must come first: std::equal reads four bytes from the start of the upload,
    // past the end of a shorter one. A three-byte or empty upload is therefore sent as image/jpeg.
    const bool is_png = bytes.size() >= 4 && std::equal(std::begin(png), std::end(png), bytes.begin());
    auto builder = http::RequestBuilder::post(base_ + "/players/picture/upload");
    // Copying into a string gives the request its own bytes.
    builder.header("content-type", is_png ? "image/png" : "image/jpeg")
        .body(std::string(bytes.begin(), bytes.end()))
        .timeout(std::chrono::seconds(120));
    return send<types::PlayerPicture>(std::move(builder));
}

}  // namespace morvane_api::client
