/*
 * Checks a report before it is sent and writes its body. A report that fails a check comes back as
 * nullopt, so there is no request to write.
 */
#include "morvane-api/types/reports.h"

#include "morvane-api/text/utf8.h"

namespace morvane_api::types {

std::optional<ReportRequest> report_request(std::string_view player_id, std::string_view reason,
                                            std::string_view note) {
    // Trimming comes first because both later checks depend on it: 280 characters plus trailing
    // spaces still pass, and a note of spaces alone counts as empty for "other".
    note = utf8::trimmed(note);
    if (reason != "never_moves" && reason != "picture_or_name" && reason != "other") return std::nullopt;
    if (utf8::count(note) > report_note_limit) return std::nullopt;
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
