/*
 * Helps read values that are already trees, with errors worded as the text reader words them. A
 * tagged value is split into its variant's index and its fields; the name lookup is shared by the
 * object and array forms, and a value of the wrong type is written out as text so that a reader
 * can compose the message.
 */
#include "morvane-api/json/tree.h"

namespace morvane_api::json {

std::string text_of(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string invalid_type(const Json& value, std::string_view expected) {
    const std::string text = text_of(value);
    Reader reader(text);
    // Called only for the error it leaves in the reader, so the result is dropped.
    reader.fail_invalid_type(expected);
    return reader.error().message;
}

std::expected<std::size_t, std::string> variant_of(const Json& name, std::span<const std::string_view> names) {
    if (!name.is_string()) return std::unexpected(invalid_type(name, "variant identifier"));
    const auto& text = name.get_ref<const std::string&>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return i;
    return std::unexpected(unknown_variant(text, names));
}

std::expected<TaggedTree, std::string> tagged_tree(const Json& value, std::span<const std::string_view> names,
                                          std::string_view expected) {
    if (value.is_object()) {
        const auto type = value.find("type");
        if (type == value.end()) return std::unexpected(std::string("missing field `type`"));
        auto kind = variant_of(*type, names);
        if (!kind) return std::unexpected(kind.error());
        return TaggedTree{*kind, value};
    }
    if (value.is_array()) {
        // front() must not be called on an empty array.
        if (value.empty()) return std::unexpected(std::string("missing field `type`"));
        auto kind = variant_of(value.front(), names);
        if (!kind) return std::unexpected(kind.error());
        // The name is left out: ["a", 3, 4] yields [3, 4], whereas the object form keeps its
        // "type" member.
        Json rest = Json::array();
        for (std::size_t i = 1; i < value.size(); ++i) rest.push_back(value[i]);
        return TaggedTree{*kind, std::move(rest)};
    }
    return std::unexpected(invalid_type(value, expected));
}

}  // namespace morvane_api::json
