// The first envelope fuzzer's reader: every input read as an envelope around a few
// payload shapes and as a bare JSON document. Reading may fail, but:
//   - a failed read carries a message and a position;
//   - a JSON value that reads writes back, reads again to the same value, and writing
//     that again gives the same bytes;
//   - a document the reader accepts is one that nlohmann::json accepts too (the reader
//     is meant to be at least as strict).

#include "fuzz/shapes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/readers.h"
#include "morvane-api/json/record.h"
#include "morvane-api/json/value.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/types/envelope.h"
#include "morvane-api/types/players.h"

using namespace morvane_api;
using json::Json;

namespace fuzz {
namespace {

enum class Mode { Fast, Slow, Other };
constexpr auto describe_choice(std::type_identity<Mode>) {
    return json::choice<Mode>({{Mode::Fast, "fast"}, {Mode::Slow, "slow"}, {Mode::Other, "other"}}, Mode::Other);
}

enum class Side { Left, Right };
constexpr auto describe_choice(std::type_identity<Side>) {
    return json::choice<Side>({{Side::Left, "left"}, {Side::Right, "right"}});
}

// Read in both forms: a record without a flattened member.
struct Plain {
    std::string id;
    std::uint32_t count = 0;
    std::optional<std::string> note;
    std::optional<json::Timestamp> at;
    std::vector<std::int16_t> list;
    Side side = Side::Left;
};
constexpr auto describe(std::type_identity<Plain>) {
    return json::record<Plain>("Plain", json::required("id", &Plain::id), json::defaulted("count", &Plain::count),
                               json::optional("note", &Plain::note), json::optional_or_absent("at", &Plain::at),
                               json::null_as_empty("list", &Plain::list), json::defaulted("side", &Plain::side));
}

struct Extra {
    std::string tag;
    std::uint8_t level = 0;
    std::optional<Plain> plain;
};
constexpr auto describe(std::type_identity<Extra>) {
    return json::record<Extra>("Extra", json::defaulted("tag", &Extra::tag), json::defaulted("level", &Extra::level),
                               json::optional_or_absent("plain", &Extra::plain));
}

// Every presence rule and a value of every kind the records use.
struct AllRules {
    std::string id;
    std::int64_t count = 0;
    std::optional<double> ratio;
    std::optional<json::Timestamp> at;
    std::vector<Plain> items;
    json::TextMap<std::uint64_t> scores;
    Json options = Json::object();
    Json raw;
    Mode mode = Mode::Fast;
    types::Character character = types::Character::Wren;
    std::optional<std::vector<types::PlayerRef>> seats;
    bool flag = false;
    Extra extra;
};
constexpr auto describe(std::type_identity<AllRules>) {
    using A = AllRules;
    return json::record<A>(
        "AllRules", json::required("id", &A::id), json::defaulted("count", &A::count),
        json::optional("ratio", &A::ratio), json::optional_or_absent("at", &A::at),
        json::null_as_empty("items", &A::items), json::null_as_empty("scores", &A::scores),
        json::with_reader(json::null_as_empty("options", &A::options), &json::read_object),
        json::defaulted("raw", &A::raw), json::defaulted("mode", &A::mode),
        json::with_reader(json::defaulted("character", &A::character), &types::read_character_or_wren),
        json::optional("seats", &A::seats), json::defaulted("flag", &A::flag), json::flatten(&A::extra));
}

// FUZZ_VERBOSE=1 prints each reading's outcome, for turning an input into a test row.
const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;

template <class T>
void check_error(const std::expected<T, json::Error>& r, const char* shape) {
    if (verbose) std::fprintf(stderr, "%-28s %s\n", shape, r ? "ok" : r.error().text().c_str());
    if (r) return;
    if (r.error().message.empty()) broken("a failed read has a message", "");
    if (r.error().line == 0 || r.error().column == 0) broken("a failed read has a position", r.error().message);
}

// Writes a value that was read, reads it back and writes that again.
void round_trip(const Json& value) {
    auto written = json::to_json(value);
    if (!written) broken("a value that was read can be written", written.error().message);
    auto again = json::read<Json>(*written);
    if (!again) broken("written JSON reads again", *written + "\n" + again.error().text());
    if (!json::same_json(value, *again)) broken("written JSON reads as the same value", *written);
    auto rewritten = json::to_json(*again);
    if (!rewritten || *rewritten != *written) broken("writing is stable", *written);
}

template <class T>
void read_payload(std::string_view bytes, const char* shape) {
    auto r = types::read_envelope<T>(bytes);
    check_error(r, shape);
}

}  // namespace

void read_shapes(std::string_view bytes) {
    {
        auto r = types::read_envelope<Json>(bytes);
        check_error(r, "Envelope<Json>");
        if (r && r->data) round_trip(*r->data);
    }
    read_payload<std::vector<types::PlayerRef>>(bytes, "Envelope<vector<PlayerRef>>");
    read_payload<json::TextMap<std::uint32_t>>(bytes, "Envelope<TextMap<u32>>");
    read_payload<AllRules>(bytes, "Envelope<AllRules>");
    read_payload<std::vector<types::JsonObject>>(bytes, "Envelope<vector<JsonObject>>");

    auto doc = json::read<Json>(bytes);
    check_error(doc, "read<Json>");
    if (doc) {
        round_trip(*doc);
        if (!nlohmann::json::accept(bytes)) broken("what the reader accepts is JSON", bytes);
    }
}

}  // namespace fuzz

