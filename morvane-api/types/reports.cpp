#include "morvane-api/types/reports.h"

namespace morvane_api::types {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::optional<ReportRequest> report_request(std::string_view player_id, std::string_view reason,
                                            std::string_view note) {
    while (!note.empty() && is_space(note.front())) note.remove_prefix(1);
    while (!note.empty() && is_space(note.back())) note.remove_suffix(1);
    if (reason != "never_moves" && reason != "picture_or_name" && reason != "other") return std::nullopt;
    if (characters(note) > report_note_limit) return std::nullopt;
    if (reason == "other" && note.empty()) return std::nullopt;
    return ReportRequest{player_id, reason, note};
}

void write_json(json::Writer& w, const ReportRequest& r) {
    w.begin_object();
    json::write_field(w, "player_id", r.player_id);
    json::write_field(w, "reason", r.reason);
    if (!r.note.empty()) json::write_field(w, "note", r.note);
    w.end_object();
}

}  // namespace morvane_api::types
