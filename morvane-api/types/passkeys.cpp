/*
 * Writes the request bodies of the passkey and sign-in exchanges and cleans a typed sign-up code.
 * Each write_json opens an object, writes its members in a fixed order and closes it, taking the
 * texts straight from the views the request holds.
 */
#include "morvane-api/types/passkeys.h"

#include <array>

namespace morvane_api::types {

using json::write_field;

void write_json(json::Writer& w, const PasskeyAnswer& r) {
    w.begin_object();
    write_field(w, "ceremony", r.ceremony);
    // get() unwraps the reference, so the caller's JSON value is written without a copy in the
    // request.
    write_field(w, "credential", r.credential.get());
    w.end_object();
}

void write_json(json::Writer& w, const SignUpCodeRequest& r) {
    w.begin_object();
    write_field(w, "email", r.email);
    write_field(w, "code", r.code);
    w.end_object();
}

void write_json(json::Writer& w, const RedeemRequest& r) {
    w.begin_object();
    write_field(w, "code", r.code);
    write_field(w, "code_verifier", r.code_verifier);
    w.end_object();
}

namespace {

// Multi-byte white space that a pasted code may carry (UTF-8).
constexpr std::array<std::string_view, 19> unicode_spaces{
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

bool ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// Walks the text by bytes, dropping white space anywhere in it, not just at the ends: "12 34"
// followed by a line break gives "1234". Other characters pass through unchanged, without a check
// of length or form.
std::optional<std::string> cleaned_code(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size();) {
        if (ascii_space(typed[i])) {
            ++i;
            continue;
        }
        bool skipped = false;
        for (auto space : unicode_spaces) {
            // substr stops at the end of the text, so a sequence cut short there fails to match
            // and is copied like any other bytes.
            if (typed.substr(i, space.size()) == space) {
                i += space.size();
                skipped = true;
                break;
            }
        }
        // After a skip the outer loop starts over at the new position, so runs of mixed white
        // space go too.
        if (!skipped) out.push_back(typed[i++]);
    }
    if (out.empty()) return std::nullopt;
    return out;
}

}  // namespace morvane_api::types
