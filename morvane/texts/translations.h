#pragma once

// Translation tables in their compiled form and the lookup every component shares.
//
// A compiled table is one UTF-8 text per language: the entry count in decimal and
// ";", then per entry the key's byte length, ",", the value's byte length, ";", the
// key's bytes and the value's bytes, with nothing between entries. Entries are sorted
// by key in byte order and keys are unique. The tables are packed while the program
// is compiled (pack below), so a faulty source row is a build error.

#include <array>
#include <concepts>
#include <cstddef>
#include <expected>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "morvane-kit/text/text.h"

namespace morvane::texts {

// One key with its wording in the five languages: the translation source.
using Row = morvane_kit::text::Row;

using Language = std::string_view Row::*;

// The languages in the order their tables are loaded.
struct Column {
    std::string_view code;
    Language text;
};
inline constexpr Column COLUMNS[] = {
    {"en", &Row::en}, {"fr", &Row::fr}, {"it", &Row::it}, {"pt", &Row::pt}, {"sv", &Row::sv}};

namespace detail {

constexpr std::size_t digits(std::size_t n) {
    std::size_t d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

}  // namespace detail

// Whether the rows can make tables: keys sorted in byte order, unique and non-empty,
// and every language has a text for every key.
constexpr bool well_formed(std::span<const Row> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].key.empty()) return false;
        if (i > 0 && !(rows[i - 1].key < rows[i].key)) return false;
        for (const auto& column : COLUMNS)
            if ((rows[i].*column.text).empty()) return false;
    }
    return true;
}

// The byte length of one language's compiled table.
constexpr std::size_t packed_size(std::span<const Row> rows, Language language) {
    std::size_t n = detail::digits(rows.size()) + 1;
    for (const auto& row : rows) {
        const auto value = row.*language;
        n += detail::digits(row.key.size()) + 1 + detail::digits(value.size()) + 1 + row.key.size() + value.size();
    }
    return n;
}

// One language's compiled table; N is packed_size of the same rows and language.
template <std::size_t N>
constexpr std::array<char, N> pack(std::span<const Row> rows, Language language) {
    std::array<char, N> out{};
    std::size_t at = 0;
    auto number = [&](std::size_t v) {
        char reversed[20]{};
        std::size_t k = 0;
        do {
            reversed[k++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        while (k != 0) out[at++] = reversed[--k];
    };
    auto bytes = [&](std::string_view s) {
        for (char c : s) out[at++] = c;
    };
    number(rows.size());
    out[at++] = ';';
    for (const auto& row : rows) {
        const auto value = row.*language;
        number(row.key.size());
        out[at++] = ',';
        number(value.size());
        out[at++] = ';';
        bytes(row.key);
        bytes(value);
    }
    return out;
}

template <std::size_t N>
constexpr std::string_view view(const std::array<char, N>& packed) {
    return {packed.data(), packed.size()};
}

// One compiled table and the language it is for.
struct Table {
    std::string_view language;
    std::string_view packed;
};

// The five compiled tables of one set of rows, checked while the program is compiled.
template <const auto& Rows>
struct Compiled {
    static_assert(well_formed(Rows), "text rows must be sorted, unique and complete in every language");
    static constexpr auto en = pack<packed_size(Rows, &Row::en)>(Rows, &Row::en);
    static constexpr auto fr = pack<packed_size(Rows, &Row::fr)>(Rows, &Row::fr);
    static constexpr auto it = pack<packed_size(Rows, &Row::it)>(Rows, &Row::it);
    static constexpr auto pt = pack<packed_size(Rows, &Row::pt)>(Rows, &Row::pt);
    static constexpr auto sv = pack<packed_size(Rows, &Row::sv)>(Rows, &Row::sv);
    static constexpr Table tables[] = {
        {"en", view(en)}, {"fr", view(fr)}, {"it", view(it)}, {"pt", view(pt)}, {"sv", view(sv)}};
};

// Keys and values borrow from the compiled table.
using Map = std::unordered_map<std::string_view, std::string_view>;

// Reads a compiled table; the error names the first fault (a count or length that is
// not decimal, an entry running past the end, a key or value that cuts a character,
// text left after the last entry).
std::expected<Map, std::string> read_translations(std::string_view table);

// As read_translations for tables built with the program: a fault there is a build
// fault, so it stops the program.
Map unpack_translations(std::string_view table);

// The keys that more than one of the tables of a language holds, as "language key".
std::vector<std::string> keys_in_two_tables(std::span<const Table> tables);

// A component's translations: one map per language, read-only once built. Several
// tables of one language are merged; a key in two of them is a build fault and stops
// the program.
class Backend {
public:
    explicit Backend(std::span<const Table> tables);

    // The key's value in exactly that language's table.
    std::optional<std::string_view> backend_translate(std::string_view language, std::string_view key) const;

    // The key's value in the language; else, while the code holds a "-", in the code
    // cut at its last "-" with a trailing "-x" dropped; else in "en".
    std::optional<std::string_view> try_translate(std::string_view language, std::string_view key) const;

    // The keys of one language's table, sorted.
    std::vector<std::string_view> keys(std::string_view language) const;

private:
    std::unordered_map<std::string_view, Map> maps_;
};

// Replaces each "%{name}" whose name is given by its value, in one pass over the
// template: a value's own text is never searched for placeholders. Placeholders
// without a value stay as written.
using morvane_kit::text::fill;

// A named value for a placeholder; numbers are written in plain decimal.
struct Named {
    std::string_view name;
    std::string text;

    Named(std::string_view n, std::string_view t) : name(n), text(t) {}
    Named(std::string_view n, const char* t) : name(n), text(t) {}
    Named(std::string_view n, std::string t) : name(n), text(std::move(t)) {}
    template <std::integral N>
        requires(!std::same_as<N, bool> && !std::same_as<N, char>)
    Named(std::string_view n, N number) : name(n), text(std::to_string(number)) {}
};

std::string fill(std::string_view text, std::initializer_list<Named> values);

}  // namespace morvane::texts
