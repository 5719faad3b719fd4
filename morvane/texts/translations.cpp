/*
 * Unpacks the compiled translation tables and answers lookups in them. A packed table is a count
 * followed by entries that give their lengths in bytes, so texts need no escaping.
 * read_translations() checks every length and reports a fault as text, and unpack_translations()
 * turns such a fault into an abort. Backend merges the unpacked tables into one map per language,
 * and its lookups then only read those maps.
 */
#include "morvane/texts/translations.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace morvane::texts {

namespace {

// In UTF-8 every byte of a character after its first has the form 10xxxxxx.
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decimal digits up to `end`; the cursor moves past `end`.
std::expected<std::size_t, std::string> number(std::string_view table, std::size_t& at, char end) {
    // A missing end mark and an empty number are both refused, and the cursor stays where it was
    // on any failure.
    const auto stop = table.find(end, at);
    if (stop == std::string_view::npos || stop == at)
        return std::unexpected("no length before '" + std::string(1, end) + "' at byte " + std::to_string(at));
    std::size_t value = 0;
    for (std::size_t i = at; i < stop; ++i) {
        const char c = table[i];
        if (c < '0' || c > '9') return std::unexpected("not a decimal digit at byte " + std::to_string(i));
        // No count or length can exceed the table itself.
        if (value > table.size() / 10) return std::unexpected("length too large at byte " + std::to_string(at));
        // The check before this keeps the product within the table's size, so it cannot overflow.
        // In a table of 25 bytes, "29" passes with 2, since 25 / 10 is 2, and is then refused
        // because 29 is more than 25.
        value = value * 10 + static_cast<std::size_t>(c - '0');
        if (value > table.size()) return std::unexpected("length too large at byte " + std::to_string(at));
    }
    at = stop + 1;
    return value;
}

// A key or value must start and end between two characters.
bool on_boundaries(std::string_view table, std::size_t begin, std::size_t end) {
    if (begin < table.size() && continuation(static_cast<unsigned char>(table[begin])) && end > begin) return false;
    if (end < table.size() && continuation(static_cast<unsigned char>(table[end]))) return false;
    return true;
}

}  // namespace

// For example "1;5,2;hellohi" holds one entry: a key of 5 bytes, "hello", and a value of 2, "hi".
// A table without entries is "0;"; an empty string is an error.
std::expected<Map, std::string> read_translations(std::string_view table) {
    std::size_t at = 0;
    auto count = number(table, at, ';');
    if (!count) return std::unexpected(count.error());
    Map map;
    // The count is at most the table's size in bytes, so a corrupt one cannot ask for memory out
    // of all proportion.
    map.reserve(*count);
    for (std::size_t entry = 0; entry < *count; ++entry) {
        auto key_length = number(table, at, ',');
        if (!key_length) return std::unexpected(key_length.error());
        auto value_length = number(table, at, ';');
        if (!value_length) return std::unexpected(value_length.error());
        // The lengths are compared with what is left instead of being added up. The second
        // subtraction cannot wrap, because it is reached only when the key fits.
        if (*key_length > table.size() - at || *value_length > table.size() - at - *key_length)
            return std::unexpected("entry " + std::to_string(entry) + " runs past the end");
        const std::size_t value_at = at + *key_length;
        const std::size_t next = value_at + *value_length;
        if (!on_boundaries(table, at, value_at) || !on_boundaries(table, value_at, next))
            return std::unexpected("entry " + std::to_string(entry) + " cuts a character");
        map.emplace(table.substr(at, *key_length), table.substr(value_at, *value_length));
        at = next;
    }
    // Leftover text means that the count or a length is wrong, even if every entry could be read.
    if (at != table.size()) return std::unexpected("text after the last entry at byte " + std::to_string(at));
    return map;
}

Map unpack_translations(std::string_view table) {
    auto map = read_translations(table);
    if (!map) {
        std::fprintf(stderr, "a compiled translation table is malformed: %s\n", map.error().c_str());
        std::abort();
    }
    return std::move(*map);
}

// Lists the clashes that would make Backend abort, as "language key". Comparing with exactly 2
// names a key once, even if three tables have it.
std::vector<std::string> keys_in_two_tables(std::span<const Table> tables) {
    std::vector<std::string> twice;
    std::unordered_map<std::string_view, std::unordered_map<std::string_view, int>> seen;
    for (const auto& table : tables)
        for (const auto& [key, value] : unpack_translations(table.packed))
            if (++seen[table.language][key] == 2) twice.push_back(std::string(table.language) + " " + std::string(key));
    return twice;
}

Backend::Backend(std::span<const Table> tables) {
    for (const auto& table : tables) {
        // Tables of the same language share one map, which is how keys from different features
        // come together and clash.
        auto& map = maps_[table.language];
        for (const auto& [key, value] : unpack_translations(table.packed)) {
            if (!map.emplace(key, value).second) {
                std::fprintf(stderr, "a text key is in two translation tables: %.*s\n", int(key.size()), key.data());
                std::abort();
            }
        }
    }
}

// Looks in exactly the given language; falling back to other tags is left to try_translate(),
// which lets the kit's chain call this for each tag it tries.
std::optional<std::string_view> Backend::backend_translate(std::string_view language, std::string_view key) const {
    const auto table = maps_.find(language);
    if (table == maps_.end()) return std::nullopt;
    const auto text = table->second.find(key);
    if (text == table->second.end()) return std::nullopt;
    return text->second;
}

std::optional<std::string_view> Backend::try_translate(std::string_view language, std::string_view key) const {
    return morvane_kit::text::chained(language, [&](std::string_view tag) { return backend_translate(tag, key); });
}

std::vector<std::string_view> Backend::keys(std::string_view language) const {
    std::vector<std::string_view> out;
    if (const auto table = maps_.find(language); table != maps_.end())
        for (const auto& [key, value] : table->second) out.push_back(key);
    // Sorting makes the result independent of the map's own order.
    std::sort(out.begin(), out.end());
    return out;
}

std::string fill(std::string_view text, std::initializer_list<Named> values) {
    std::vector<morvane_kit::text::Value> plain;
    plain.reserve(values.size());
    for (const auto& value : values) plain.push_back({value.name, value.text});
    return fill(text, std::span<const morvane_kit::text::Value>(plain));
}

}  // namespace morvane::texts
