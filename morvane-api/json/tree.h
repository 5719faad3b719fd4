#pragma once

// Typed reading of values that already arrived as trees (a game's state inside a
// position, a move in the moves list). The typed reader works on text, so the tree is
// written out once and read back; errors are the reader's message alone, without a
// line and column, which mean nothing to a tree.

#include <cstddef>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::json {

// The tree as text. Invalid UTF-8 in a tree built in code is replaced rather than
// thrown about.
std::string text_of(const Json& value);

template <class T>
std::expected<T, std::string> read_tree(const Json& value) {
    auto read = json::read<T>(text_of(value));
    if (!read) return std::unexpected(std::move(read.error().message));
    return std::move(*read);
}

// What `read` makes of each value of a list, in order, passing over the values it
// refuses: a moves list whose entries this client cannot read offers the others.
template <class Read>
auto read_each(const std::vector<Json>& values, Read read) {
    std::vector<typename std::invoke_result_t<Read&, const Json&>::value_type> kept;
    kept.reserve(values.size());
    for (const Json& value : values)
        if (auto item = read(value)) kept.push_back(std::move(*item));
    return kept;
}

// The reader's "invalid type" message for this value, expecting `expected`.
std::string invalid_type(const Json& value, std::string_view expected);

// The place of a variant's name among `names`, or the reader's message for a value
// that is no string or names no variant.
std::expected<std::size_t, std::string> variant_of(const Json& name, std::span<const std::string_view> names);

// A value tagged by its variant: an object whose "type" names it, or an array led by
// the name. The variant's place among `names` and its fields: the object itself, or
// the array of the values after the name.
struct TaggedTree {
    std::size_t kind = 0;
    Json fields;
};
std::expected<TaggedTree, std::string> tagged_tree(const Json& value, std::span<const std::string_view> names,
                                               std::string_view expected = "internally tagged enum Move");

}  // namespace morvane_api::json
