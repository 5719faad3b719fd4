/*
 * Builds the section on the clients in use: for each kind in the record a title, three tiles, a
 * share card of the systems and a table of versions, then one closing note. section() words the
 * start of counting once and passes it to kind_section(), so the tiles and the note agree. The
 * small functions before it turn codes and timestamps into display text.
 */
#include "morvane/admin/clients.h"

#include "morvane/admin/counting.h"
#include "morvane/texts/app_texts.h"

namespace morvane::admin::clients {

std::string os_name(std::string_view code, std::string_view kind) {
    if (code == "ios") return "iOS";
    if (code == "windows") return "Windows";
    if (code == "android") return "Android";
    if (code == "macos") return "macOS";
    if (code == "linux") return "Linux";
    // A browser may keep its system to itself; an app that says nothing predates the count.
    return texts::translate(kind == "web" ? "admin.clients.os_untold" : "admin.clients.os_unknown");
}

std::string counting(const std::optional<std::string>& recorded_since) {
    return counting_clause(recorded_since, "admin.clients.counting_since", "admin.clients.not_counted_yet");
}

}  // namespace morvane::admin::clients

// ---- the section

#include "morvane/admin/loaded_rows.h"
#include "morvane/admin/numbers.h"
#include "morvane/admin/section_parts.h"
#include "morvane/admin/tiles.h"

namespace morvane::admin::clients {

namespace {
std::string say(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::translate(key, values);
}
}  // namespace

// "2025-01-06T08:00:00Z" is cut to "2025-01-06", its day label is looked up, and the year before
// the first dash is added behind it.
std::string seen_date(std::string_view text) {
    std::string_view part = text;
    // Cut only where a character starts, so a stray multi-byte text stays whole.
    if (text.size() > 10 && (static_cast<unsigned char>(text[10]) & 0xC0) != 0x80) part = text.substr(0, 10);
    const std::string shown = day(part);
    const auto dash = part.find('-');
    // A label equal to its input means day() found no date to word; the whole text is then
    // returned, not the cut part.
    if (dash == std::string_view::npos || shown == part) return std::string(text);
    return shown + " " + std::string(part.substr(0, dash));
}

Blocks kind_section(const morvane_api::activity::KindInUse& kind, const std::string& counting_text) {
    const bool web = kind.kind == "web";
    // No share at all when the kind has no players, which avoids dividing by zero; 30 of 120
    // players give 0.25.
    const auto share_of = [&](std::uint64_t n) {
        return kind.players != 0 ? std::optional<double>(static_cast<double>(n) / static_cast<double>(kind.players))
                                 : std::nullopt;
    };
    Blocks out;
    out.push_back(parts::title(web ? "admin.clients.web_title" : "admin.clients.app_title"));
    const std::string newest = kind.newest.empty() ? std::string(DASH) : say("admin.clients.newest", {{"version", kind.newest}});
    // The first system in the record is shown as the top one; nothing here sorts them, so the tile
    // relies on the record's order. The empty check must come before front(), which is undefined
    // on an empty list.
    Tile top = kind.systems.empty()
                   ? tile(std::string(DASH), say("admin.clients.top_os"))
                   : tile(os_name(kind.systems.front().os, kind.kind), say("admin.clients.top_os"),
                          counted_text("admin.clients.players_count", kind.systems.front().players));
    // The kind at the end of the ids keeps the tiles of different kinds apart on one page.
    out.push_back(TilesBlock{{
        sourced_tile("admin-clients-newest-" + kind.kind, "admin.clients.source",
                     tile(percent(kind.on_newest), say("admin.clients.on_newest"), newest)),
        sourced_tile("admin-clients-players-" + kind.kind, "admin.clients.source",
                     tile(count_text(kind.players), say("admin.clients.seen"), counting_text)),
        sourced_tile("admin-clients-top-os-" + kind.kind, "admin.clients.source", std::move(top)),
    }});

    TableBlock versions;
    versions.title = say("admin.clients.versions");
    versions.first = say("admin.clients.version");
    versions.heads = {head("admin.clients.players"), head("admin.clients.share"), date_head("admin.clients.first_seen"),
                      date_head("admin.clients.last_seen")};
    for (const auto& v : kind.versions)
        versions.rows.push_back({v.version,
                                 {number(count_text(v.players)), number(percent(share_of(v.players))),
                                  date(seen_date(v.first_seen_at)), date(seen_date(v.last_seen_at))}});
    // The share card gets a fixed width of 320 beside the table, and no text to show in place of
    // missing rows.
    out.push_back(RowBlock{{ShareBlock{share_card(say("admin.clients.systems"), os_rows(kind)), std::nullopt, 320},
                            std::move(versions)}});
    return out;
}

// Without a record the list is empty, closing note included; a record without kinds still gives
// the note.
Blocks section(const std::optional<morvane_api::types::ClientsInUse>& record) {
    if (!record) return {};
    const std::string since = counting(record->recorded_since);
    Blocks out;
    for (const auto& kind : record->kinds) {
        auto blocks = kind_section(kind, since);
        out.insert(out.end(), std::make_move_iterator(blocks.begin()), std::make_move_iterator(blocks.end()));
    }
    out.push_back(NoteBlock{say("admin.clients.note") + " " + since});
    return out;
}

}  // namespace morvane::admin::clients
