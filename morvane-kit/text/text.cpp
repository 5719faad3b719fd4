/*
 * Answers text lookups from one lazily built table and applies the number rules. A kit lookup
 * copies the current language under a shared lock, then walks the language chain through one map
 * per language, ending in the key itself on a miss. Maps and results hold views, so the rows and
 * their characters must outlive them.
 */
#include "morvane-kit/text/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "morvane-kit/text/fixed.h"
#include "morvane-kit/text/kit_texts.h"

namespace morvane_kit::text {

namespace {

std::shared_mutex language_mutex;
std::string current_language = std::string(FALLBACK);

// Built on first use; the static's initialisation is what makes concurrent first
// lookups load the table exactly once.
const Table& kit_table() {
    static const Table table(kit_rows());
    return table;
}

}  // namespace

// Returns a copy, since a reference would be read after the lock is released.
std::string language() {
    std::shared_lock lock(language_mutex);
    return current_language;
}

void set_language(std::string tag) {
    std::unique_lock lock(language_mutex);
    current_language = std::move(tag);
}

// emplace keeps the first row of a repeated key, while keys() lists both.
Table::Table(std::span<const Row> rows) : rows_(rows) {
    for (const auto& row : rows) {
        maps_["en"].emplace(row.key, row.en);
        maps_["sv"].emplace(row.key, row.sv);
        maps_["fr"].emplace(row.key, row.fr);
        maps_["pt"].emplace(row.key, row.pt);
        maps_["it"].emplace(row.key, row.it);
    }
}

std::optional<std::string_view> Table::in(std::string_view tag, std::string_view key) const {
    const auto table = maps_.find(tag);
    // An unknown tag such as "fr-CA" is a plain miss, which lets chained() go on to "fr".
    if (table == maps_.end()) return std::nullopt;
    const auto text = table->second.find(key);
    if (text == table->second.end()) return std::nullopt;
    return text->second;
}

std::optional<std::string_view> Table::find(std::string_view key, std::string_view tag) const {
    return chained(tag, [&](std::string_view t) { return in(t, key); });
}

std::vector<std::string_view> Table::keys() const {
    std::vector<std::string_view> all;
    for (const auto& row : rows_) all.push_back(row.key);
    return all;
}

std::optional<std::string_view> lookup(std::string_view key, std::string_view tag) {
    return kit_table().find(key, tag);
}

std::string kit(std::string_view key) {
    const auto tag = language();
    return std::string(lookup(key, tag).value_or(key));
}

std::vector<std::string_view> keys() { return kit_table().keys(); }

// One pass from left to right: inserted values are not scanned again, so a value "%{b}" given for
// a stays literally "%{b}".
std::string fill(std::string_view text, std::span<const Value> values) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto open = text.find("%{", at);
        if (open == std::string_view::npos) break;
        const auto close = text.find('}', open + 2);
        // Without a closing brace the rest, "%{" included, is copied by the append after the loop.
        if (close == std::string_view::npos) break;
        const auto name = text.substr(open + 2, close - open - 2);
        const auto given =
            std::find_if(values.begin(), values.end(), [&](const Value& v) { return v.name == name; });
        out.append(text.substr(at, open - at));
        if (given != values.end())
            out.append(given->value);
        else
            out.append(text.substr(open, close + 1 - open));
        at = close + 1;
    }
    out.append(text.substr(at));
    return out;
}

std::string counted_in(std::string_view key, std::int64_t count, std::string_view tag) {
    std::string out(key);
    if (count == 1 || (count == 0 && tag == "fr")) out += ".one";
    return out;
}

std::string fixed(double value, int digits) {
    // The largest double has 309 digits before the point; with sign and point that leaves room for
    // 89 decimals. A longer result gives an empty string.
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, std::max(digits, 0));
    if (error != std::errc{}) return {};
    std::string out(buffer.data(), end);
    // -0.04 at one digit is written "-0.0" and becomes "0.0"; "-inf" keeps its sign because of its
    // letters.
    if (out.starts_with('-') && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

std::string decimal_in(std::string_view tag, double value) {
    std::string out = fixed(value, 1);
    // Tested after rounding and before the comma goes in: 2.96 gives "3.0", then "3", while 2.5 in
    // "sv" gives "2,5".
    if (out.size() >= 2 && out.ends_with(".0")) out.resize(out.size() - 2);
    if (tag == "sv" || tag == "fr" || tag == "pt" || tag == "it") std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

std::string decimal(double value) { return decimal_in(language(), value); }

}  // namespace morvane_kit::text
