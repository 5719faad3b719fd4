/*
 * Holds the invites part of the admin page: plain functions that turn invite figures into texts,
 * tiles and bars, the requests that fetch them, and the maps and row lists the page reads. Answers
 * land in invites_, and each change ends in notify; invites_look and settle_invites then derive
 * what is shown from that state alone. Opening a player and searching share one task slot, so the
 * later of the two replaces the earlier, while the first load runs outside it. A failed request
 * goes to fail and leaves the earlier data standing.
 */
#include "morvane/admin/invites.h"

#include <algorithm>
#include <memory>

#include <QString>

#include "morvane/admin/admin.h"
#include "morvane/admin/looks.h"
#include "morvane/admin/numbers.h"
#include "morvane/admin/tables.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin {

namespace {

// Passes the length along, since a string_view need not end in a null character.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}

}  // namespace

namespace invites {

// Joins the names in path order, so Ann, Ben and Cleo read as Ann › Ben › Cleo. An empty path
// gives an empty text, for which settle_invites puts its own wording.
std::string chain(std::span<const InviteNode> path) {
    std::string out;
    for (const InviteNode& node : path) {
        if (!out.empty()) out += " \u203a ";
        out += node.name;
    }
    return out;
}

// Shortens a timestamp to its day and year. From 2026-03-05T10:00 the first ten characters are
// kept, day writes the label for them, and the 2026 before the first dash is put behind it. Text
// that cannot be read this way is returned whole, not cut.
std::string joined(std::string_view joined_at) {
    std::string_view part = joined_at;
    // Cut only where a character starts, so a stray multi-byte text stays whole.
    if (joined_at.size() >= 10 && (joined_at.size() == 10 || (static_cast<unsigned char>(joined_at[10]) & 0xC0) != 0x80))
        part = joined_at.substr(0, 10);
    const auto dash = part.find('-');
    const std::string label = day(part);
    // A label equal to its input is taken as the sign that day could not read it as a date; the
    // full original is then shown instead of the cut part.
    if (dash == std::string_view::npos || label == part) return std::string(joined_at);
    return label + " " + std::string(part.substr(0, dash));
}

// Two origins have a text of their own. The two that name an invite are worded as an inviter who
// is gone, because they are used here for players without one. A value not known here is shown as
// it came, so a new one from the server stays visible.
std::string origin(std::string_view came_from) {
    if (came_from == "direct" || came_from == "site_request") return say("admin.origin." + std::string(came_from));
    if (came_from == "invite_link" || came_from == "player_invite") return say("admin.invites.origin_gone");
    return std::string(came_from);
}

// Someone who invited nobody gets a dash, not 0%, and the division by zero is avoided. With 3
// active among 12 the share is 0.25.
std::string active_share(const InviteNode& node) {
    if (node.total == 0) return std::string(DASH);
    return percent(double(node.active_below) / double(node.total));
}

// The middle tile is built from one list in two ways: its players are summed for the figure, and
// each origin with its count is joined into the hint.
std::vector<Tile> tiles(const morvane_api::invites::InviteSummary& summary) {
    std::uint64_t no_inviter = 0;
    std::string origins;
    for (const auto& o : summary.no_inviter) {
        no_inviter += o.players;
        if (!origins.empty()) origins += " \u00b7 ";
        origins += origin(o.came_from) + " " + count_text(o.players);
    }
    // With no origins listed, the tile shows the count 0 over a dash instead of an empty hint.
    if (origins.empty()) origins = std::string(DASH);
    // Looks for the highest number instead of taking the last entry, so the order of the
    // generations does not matter; without any it stays 0.
    std::uint32_t deepest = 0;
    for (const auto& g : summary.generations) deepest = std::max(deepest, g.generation);
    return {tile(count_text(summary.players), say("admin.invites.players"),
                 say("admin.invites.players.hint", {{"admins", count_text(summary.admins)}})),
            tile(count_text(no_inviter), say("admin.invites.no_inviter"), origins),
            tile(count_text(deepest), say("admin.invites.deepest_generation"), say("admin.invites.deepest_generation.hint"))};
}

std::vector<GenerationBar> generation_bars(const morvane_api::invites::InviteSummary& summary) {
    std::uint64_t top = 0;
    for (const auto& g : summary.generations) top = std::max(top, g.players);
    // If there are no players in any generation, this keeps the division below from being 0 / 0.
    if (top == 0) top = 1;
    std::vector<GenerationBar> out;
    for (const auto& g : summary.generations) {
        // Widths are relative to the largest generation, not to the sum: with 200 players at the
        // top, a generation of 50 fills a quarter of GENERATION_TRACK. The floor of 2 below keeps
        // tiny ones visible and also applies to a generation of 0.
        const float width = float(g.players) * GENERATION_TRACK / float(top);
        out.push_back({say("admin.invites.generation", {{"generation", count_text(g.generation)}}), std::max(width, 2.0f),
                       count_text(g.players)});
    }
    return out;
}

std::vector<Fact> facts(const InviteNode& player) {
    return {{joined(player.joined_at), say("admin.invites.joined")},
            {count_text(player.games), say("admin.invites.games")},
            {say(player.active ? "admin.invites.active_yes" : "admin.invites.active_no"), say("admin.invites.active")},
            {count_text(player.direct), say("admin.invites.direct")},
            {count_text(player.total), say("admin.invites.total")},
            {count_text(player.deepest), say("admin.invites.deepest")},
            {active_share(player), say("admin.invites.active_share")}};
}

}  // namespace invites

// ---- the page's search and place requests

namespace inv = morvane_api::invites;
using morvane_api::client::Result;

// The summary and the default place land together, in one update; neither uses the
// search slot, so a later opening or search never drops them.
void Admin::load_invites() {
    // Each optional tells an answer that has not come yet from one that came and failed, which the
    // Result inside holds.
    struct Both {
        std::optional<Result<inv::InviteSummary>> summary;
        std::optional<Result<inv::InvitePlace>> place;
    };
    // Shared by both continuations, since this function has returned by the time they run and
    // either may be the last.
    auto both = std::make_shared<Both>();
    // Called after each answer, in whichever order they come. The first call finds the other half
    // missing and returns; the second applies both. One half failing does not keep the other from
    // being taken over.
    const auto land = [this, both] {
        if (!both->summary || !both->place) return;
        if (*both->summary)
            invites_.summary = std::move(**both->summary);
        else
            fail(both->summary->error());
        if (*both->place)
            invites_.place = std::move(**both->place);
        else
            fail(both->place->error());
        notify();
    };
    client_.admin_invite_summary(10).then(this, [both, land](Result<inv::InviteSummary> answer) {
        both->summary = std::move(answer);
        land();
    });
    client_.admin_invite_place(std::nullopt).then(this, [both, land](Result<inv::InvitePlace> answer) {
        both->place = std::move(answer);
        land();
    });
}

// Starts in the slot that search_invites uses too, so opening a player drops a search still
// running, and the reverse.
void Admin::open_invites(std::string_view player_code) {
    auto* task = invites_.task.start();
    client_.admin_invite_place(player_code).then(task, [this, task](Result<inv::InvitePlace> answer) {
        if (!invites_.task.finish(task)) return;
        if (answer) {
            invites_.place = std::move(*answer);
            // A newly opened player starts with the short list again; after a failure both the old
            // place and its full list stay as they were.
            invites_.all = false;
        } else {
            fail(answer.error());
        }
        notify();
    });
    // Sent before the answer is in, so that the page can show the slot as busy.
    notify();
}

void Admin::setInviteSearch(const QString& text) {
    // Setting the same text again changes nothing and notifies nobody.
    if (invites_.input == text.toStdString()) return;
    invites_.input = text.toStdString();
    notify();
}

void Admin::search_invites() {
    // White space is trimmed for the query alone and stays in the input field; a text of nothing
    // but spaces counts as empty.
    const std::string query = QString::fromStdString(invites_.input).trimmed().toStdString();
    if (query.empty()) {
        // Whatever runs is left to land.
        invites_.found.reset();
        notify();
        return;
    }
    // The slot is shared with open_invites, so this also drops a place that is still on its way.
    auto* task = invites_.task.start();
    client_.admin_invite_search(query).then(task, [this, task](Result<std::vector<inv::InviteFound>> answer) {
        if (!invites_.task.finish(task)) return;
        if (answer)
            invites_.found = std::move(*answer);
        else
            fail(answer.error());
        notify();
    });
    notify();
}

// Lifts the limit on the invited rows without asking the server, as the place already holds them
// all. It lasts until another place is opened.
void Admin::showAllInvited() {
    if (invites_.all) return;
    invites_.all = true;
    notify();
}

// ---- what the invites section reads

namespace {

// One shape for every list of players in this section. The id also yields reachId, so ids must
// differ between lists that are shown together.
QVariantMap node_row(const inv::InviteNode& node, const std::string& id) {
    return {{"id", q(id)},
            {"reachId", q("reach-" + id)},
            {"code", q(node.player_code)},
            {"name", q(node.name)},
            {"active", node.active},
            {"joined", q(invites::joined(node.joined_at))},
            {"games", q(count_text(node.games))},
            {"direct", q(count_text(node.direct))},
            {"total", q(count_text(node.total))},
            {"deepest", q(count_text(node.deepest))},
            {"share", q(invites::active_share(node))}};
}

// Ids are the list's name and the position, such as invite-path-0, so a key names a place in the
// list and not a player: after a new answer the same key may stand for someone else.
std::vector<morvane_kit::ui::KeyedListModel::Item> node_rows(std::span<const inv::InviteNode> nodes, std::string_view name) {
    std::vector<morvane_kit::ui::KeyedListModel::Item> out;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::string id = std::string(name) + "-" + std::to_string(i);
        out.push_back({q(id), node_row(nodes[i], id)});
    }
    return out;
}

}  // namespace

QVariantMap Admin::invites_look() const {
    // Until the summary has landed the map holds this one entry, so a reader has to check shown
    // before the others.
    if (!invites_.summary) return {{"shown", false}};
    QVariantList tiles;
    for (const Tile& t : invites::tiles(*invites_.summary)) tiles.push_back(look(t));
    QVariantList bars;
    for (const auto& b : invites::generation_bars(*invites_.summary))
        bars.push_back(QVariantMap{{"label", q(b.label)}, {"width", b.width}, {"players", q(b.players)}});
    QVariantMap out{{"shown", true},
                    {"title", q(label(say("admin.invites.title")))},
                    {"tiles", tiles},
                    {"generationsTitle", q(say("admin.invites.generations"))},
                    {"generations", bars},
                    {"generationsHint", q(say("admin.invites.generations.hint"))},
                    {"topDirectTitle", q(say("admin.invites.top_direct"))},
                    {"topTotalTitle", q(say("admin.invites.top_total"))},
                    {"name", q(say("admin.invites.name"))},
                    {"joined", q(say("admin.invites.joined"))},
                    {"games", q(say("admin.invites.games"))},
                    {"direct", q(say("admin.invites.direct"))},
                    {"total", q(say("admin.invites.total"))},
                    {"deepest", q(say("admin.invites.deepest"))},
                    {"share", q(say("admin.invites.active_share"))},
                    {"note", q(say("admin.invites.note"))},
                    {"placeShown", invites_.place.has_value()},
                    {"busy", invites_.task.running()},
                    {"searchHint", q(say("admin.invites.search_hint"))},
                    {"find", q(say("admin.find.button"))},
                    {"noneFound", invites_.found && invites_.found->empty() ? q(say("admin.invites.none_found")) : QString()}};
    // The player's entries exist in the map just while a place is held; placeShown above tells the
    // reader whether they are there.
    if (invites_.place) {
        const auto& place = *invites_.place;
        QVariantList facts;
        for (const auto& f : invites::facts(place.player))
            facts.push_back(QVariantMap{{"value", q(f.value)}, {"label", q(f.label)}});
        // Counts all the invited, also those the short list leaves out, and is signed for
        // translate_counted.
        const auto n = std::int64_t(place.invited.size());
        out["player"] = q(place.player.name);
        out["code"] = q(place.player.player_code);
        out["facts"] = facts;
        out["invitedHeading"] = q(texts::translate_counted("admin.invites.invited", n));
        out["invitedNone"] = place.invited.empty() ? q(say("admin.invites.invited_none")) : QString();
        // The text is empty when nothing is hidden: after the list was opened in full, or when the
        // number of invited is no more than SHOWN_INVITED.
        out["showAll"] = !invites_.all && place.invited.size() > invites::SHOWN_INVITED
                             ? q(texts::translate_counted("admin.invites.show_all", n))
                             : QString();
    }
    return out;
}

// Refills the five row lists from invites_. A list whose source is absent is set to empty, so no
// rows of an earlier state remain.
void Admin::settle_invites() {
    const auto* summary = invites_.summary ? &*invites_.summary : nullptr;
    // Rows of the two cards start with their card's title key, so they never clash.
    top_direct_.set(summary ? node_rows(summary->top_by_direct, "admin.invites.top_direct") : decltype(node_rows({}, "")){});
    // The call inside decltype is never run; it just names the list type, of which the braces make
    // an empty one.
    top_total_.set(summary ? node_rows(summary->top_by_total, "admin.invites.top_total") : decltype(node_rows({}, "")){});

    std::vector<morvane_kit::ui::KeyedListModel::Item> found;
    if (invites_.found) {
        for (std::size_t i = 0; i < invites_.found->size(); ++i) {
            const auto& hit = (*invites_.found)[i];
            const std::string id = "invite-found-" + std::to_string(i);
            QVariantMap row = node_row(hit.player, id);
            // Adds the one column that search hits have beyond the common row. An empty path means
            // the player has nobody above, which is said in words.
            row["chain"] = q(hit.path.empty() ? say("admin.invites.top_of_tree") : invites::chain(hit.path));
            found.push_back({q(id), std::move(row)});
        }
    }
    invite_found_.set(std::move(found));

    const auto* place = invites_.place ? &*invites_.place : nullptr;
    invite_path_.set(place ? node_rows(place->path, "invite-path") : decltype(node_rows({}, "")){});
    // Views the invited nodes without copying them, and stays empty without a place, which then
    // gives no rows.
    std::span<const inv::InviteNode> invited;
    if (place) {
        invited = place->invited;
        // first must not be asked for more than the span holds, so the limit is capped at its
        // size.
        if (!invites_.all) invited = invited.first(std::min(invited.size(), invites::SHOWN_INVITED));
    }
    invited_rows_.set(node_rows(invited, "invite-child"));
}

}  // namespace morvane::admin
