#pragma once

// The kit's own translated wording, the current interface language, and the two
// language rules for numbers: which key a count takes, and how a decimal is written.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace morvane_kit::text {

// The five languages of every table, the fallback first.
inline constexpr std::string_view LANGUAGES[] = {"en", "sv", "fr", "pt", "it"};
inline constexpr std::string_view FALLBACK = "en";

// One key's wording in each of the five languages, as the compiled tables hold it.
struct Row {
    std::string_view key;
    std::string_view en;
    std::string_view sv;
    std::string_view fr;
    std::string_view pt;
    std::string_view it;
};

// The language chain of every lookup: `find` is asked for the tag, then for the tag
// cut at its last "-" (repeatedly, every trailing "-x" dropped after each cut), then
// for English; the first answer wins. Dropping one "-x" or all of them finds the same
// texts, since the tables hold plain language codes.
template <class Find>
std::optional<std::string_view> chained(std::string_view tag, Find&& find) {
    if (auto found = find(tag)) return found;
    while (true) {
        const auto dash = tag.rfind('-');
        if (dash == std::string_view::npos) break;
        tag = tag.substr(0, dash);
        while (tag.ends_with("-x")) tag.remove_suffix(2);
        if (auto found = find(tag)) return found;
    }
    return find(FALLBACK);
}

// A compiled table of rows, looked up along the language chain. The kit and each
// game hold one, made once on first use.
class Table {
public:
    explicit Table(std::span<const Row> rows);
    std::optional<std::string_view> find(std::string_view key, std::string_view tag) const;
    // Every key, in table order.
    std::vector<std::string_view> keys() const;

private:
    std::optional<std::string_view> in(std::string_view tag, std::string_view key) const;

    std::span<const Row> rows_;
    std::unordered_map<std::string_view, std::unordered_map<std::string_view, std::string_view>> maps_;
};

// The process-wide interface language. Applying the settings sets it; every lookup
// reads it at the moment of the lookup. Before the first apply it is "en".
std::string language();
void set_language(std::string tag);

// The kit's text for the key in the language of the tag, else in the tag cut at its
// last "-" (repeatedly, a trailing "-x" dropped), else in English; nothing when no
// language of that chain has the key.
std::optional<std::string_view> lookup(std::string_view key, std::string_view tag);

// The kit's text in the current language, or the key itself when no table has it.
std::string kit(std::string_view key);

// Every key of the kit table, in table order.
std::vector<std::string_view> keys();

// The text without the ASCII white space (blank, tab, line breaks, form feed) at
// either end.
inline std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

struct Value {
    std::string_view name;
    std::string_view value;
};

// Replaces each `%{name}` whose name is given by its value; other placeholders and
// all other text stay as they are.
std::string fill(std::string_view text, std::span<const Value> values);
inline std::string fill(std::string_view text, std::initializer_list<Value> values) {
    return fill(text, std::span<const Value>(values.begin(), values.size()));
}

// The key a count takes in the language: the key + ".one" for 1, and for 0 in exactly
// "fr"; the key itself otherwise.
std::string counted_in(std::string_view key, std::int64_t count, std::string_view tag);

// Counts of any whole-number kind, widened to signed 64 bits; an unsigned count above
// the largest signed value counts as that value.
template <std::integral N>
std::int64_t widened(N count) {
    if constexpr (std::is_unsigned_v<N>) {
        constexpr auto top = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return static_cast<std::int64_t>(std::min<std::uint64_t>(count, top));
    } else {
        return static_cast<std::int64_t>(count);
    }
}

// counted_in with the current language.
template <std::integral N>
std::string counted(std::string_view key, N count) {
    return counted_in(key, widened(count), language());
}

// At most one digit after the decimal mark, rounded as fixed-precision formatting
// rounds, ".0" dropped; a comma for exactly "sv", "fr", "pt" and "it".
std::string decimal_in(std::string_view tag, double value);
std::string decimal(double value);

}  // namespace morvane_kit::text
