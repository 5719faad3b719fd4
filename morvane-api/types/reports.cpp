#include "morvane-api/types/reports.h"

#include <algorithm>

namespace morvane_api::types {

namespace {

// Unicode White_Space.
bool is_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point a UTF-8 sequence of `n` bytes at `p` encodes (no checks beyond the lead).
char32_t decoded(const unsigned char* p, std::size_t n) {
    char32_t c = n == 1 ? p[0] : n == 2 ? p[0] & 0x1F : n == 3 ? p[0] & 0x0F : p[0] & 0x07;
    for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (p[i] & 0x3F);
    return c;
}

std::size_t lead_length(unsigned char b) { return b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty()) {
        const auto* p = reinterpret_cast<const unsigned char*>(text.data());
        const std::size_t n = std::min(lead_length(p[0]), text.size());
        if (!is_space(decoded(p, n))) break;
        text.remove_prefix(n);
    }
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        const auto* p = reinterpret_cast<const unsigned char*>(text.data() + start);
        if (!is_space(decoded(p, text.size() - start))) break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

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
    note = trimmed(note);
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
