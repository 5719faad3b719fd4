#include "morvane-api/types/reports.h"

namespace morvane_api::types {

void write_json(json::Writer& w, const ReportRequest& r) {
    w.begin_object();
    json::write_field(w, "player_id", r.player_id);
    json::write_field(w, "reason", r.reason);
    if (!r.note.empty()) json::write_field(w, "note", r.note);
    w.end_object();
}

}  // namespace morvane_api::types
