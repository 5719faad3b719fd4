/*
 * Turns the server's JSON into typed states and moves, and moves back into JSON. States go through
 * the field descriptions in the header, while moves have a hand-written codec, since they may
 * arrive as a tagged object or as an array. Readers return false at the first problem, after the
 * reader has noted the message, and callers must stop there. read_view and read_move hand that
 * message on as the error of their result.
 */
#include "protocols/crestcount/src/lib/records.h"

#include "morvane-api/json/tree.h"

namespace crestcount {

std::string fixed_length(std::size_t found, std::size_t wanted) {
    return "invalid length " + std::to_string(found) + ", expected an array of length " + std::to_string(wanted);
}

// Needed because the flags are stored as bytes but sent as true and false, which the ordinary byte
// list would not read. After a failure the list may hold the flags read so far.
bool read_flags(json::Reader& r, std::vector<std::uint8_t>& out) {
    if (r.peek() != '[') return r.fail_invalid_type("a sequence");
    if (!r.begin_array()) return false;
    out.clear();
    bool first = true;
    for (;;) {
        bool done = false;
        if (!r.next_element(first, done)) return false;
        if (done) return true;
        bool flag = false;
        if (!r.read_bool(flag)) return false;
        out.push_back(flag);
    }
}

// The marker rows decide how many seats there are. A seat beyond the end of the flags counts as
// still in: three rows with flags [true] give seats 1 and 2.
std::vector<std::size_t> View::still_in() const {
    std::vector<std::size_t> seats;
    for (std::size_t s = 0; s < markers.size(); ++s)
        if (s >= out.size() || !out[s]) seats.push_back(s);
    return seats;
}

std::optional<std::size_t> View::viewer() const {
    // The sign is tested before the cast, as -1 would otherwise become a huge seat number. No
    // upper limit is checked here, so compare with the number of seats before indexing.
    if (!seat || *seat < 0) return std::nullopt;
    return static_cast<std::size_t>(*seat);
}

std::expected<View, std::string> read_view(const Json& value) { return json::read_tree<View>(value); }
std::expected<Move, std::string> read_move(const Json& value) { return json::read_tree<Move>(value); }

std::vector<Move> legal_moves(const std::vector<Json>& values) { return json::read_each(values, read_move); }

Json write_move(const Move& move) {
    Json out = Json::object();
    if (const auto* split = std::get_if<Split>(&move)) {
        out["type"] = "split";
        Json columns = Json::array();
        for (const auto c : split->columns) columns.push_back(c);
        out["columns"] = std::move(columns);
    } else if (std::holds_alternative<Roll>(move)) {
        out["type"] = "roll";
    } else if (std::holds_alternative<Stop>(move)) {
        out["type"] = "stop";
    } else {
        // Resign is the one alternative left. A further kind of move would be written as a
        // resignation until it gets its own branch.
        out["type"] = "resign";
    }
    return out;
}

}  // namespace crestcount

namespace morvane_api::json {

namespace {

// Used only to word the unknown-tag error; accepting a new tag also takes a branch in the readers
// below.
constexpr std::array<std::string_view, 4> TAGS = {"roll", "split", "stop", "resign"};

// Handles the moves without fields. On false, out is untouched and the tag is either "split" or
// unknown, which the caller must tell apart.
bool plain(const std::string& tag, crestcount::Move& out) {
    if (tag == "roll") out = crestcount::Roll{};
    else if (tag == "stop") out = crestcount::Stop{};
    else if (tag == "resign") out = crestcount::Resign{};
    else return false;
    return true;
}

// ["split", [7, 9]] or ["roll"]: the tag first, then the fields.
bool read_move_array(Reader& r, crestcount::Move& out) {
    if (!r.begin_array()) return false;
    bool first = true, done = false;
    if (!r.next_element(first, done)) return false;
    if (done) return r.fail_here("invalid length 0, expected a tagged variant of Move");
    std::string tag;
    if (!read_variant_tag(r, tag)) return false;
    if (plain(tag, out)) return r.end_fixed_array();
    if (tag != "split") return r.fail_here(unknown_variant(tag, TAGS));
    crestcount::Split split;
    if (!r.next_element(first, done)) return false;
    // ["split"] alone ends here: the tag was read, but the list of columns is missing.
    if (done) return r.fail_here(invalid_length(0, "Split", 1));
    if (!Codec<std::vector<std::uint8_t>>::read(r, split.columns)) return false;
    out = std::move(split);
    return r.end_fixed_array();
}

}  // namespace

// The first character picks the form: "[" means the array, anything else is read as a tagged
// object.
bool Codec<crestcount::Move>::read(Reader& r, crestcount::Move& out) {
    if (r.peek() == '[') return read_move_array(r, out);
    Tagged tagged;
    if (!read_tagged(r, "Move", tagged)) return false;
    if (plain(tagged.tag, out)) return true;
    if (tagged.tag != "split") return r.fail_here(unknown_variant(tagged.tag, TAGS));
    // Read into a local first, so a split with bad columns leaves out as it was.
    crestcount::Split split;
    if (!read_flattened(r, split, tagged.members)) return false;
    out = std::move(split);
    return true;
}

}  // namespace morvane_api::json
