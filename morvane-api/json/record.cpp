#include "morvane-api/json/record.h"

#include "morvane-api/json/writer.h"

namespace morvane_api::json {

std::string struct_expected(std::string_view name) {
    std::string s = "struct ";
    s.append(name);
    return s;
}

std::string invalid_length(std::size_t n, std::string_view name, std::size_t count) {
    std::string s = "invalid length " + std::to_string(n) + ", expected struct ";
    s.append(name).append(" with ").append(std::to_string(count)).append(count == 1 ? " element" : " elements");
    return s;
}

std::string quoted_key(std::string_view key) {
    std::string s;
    append_quoted(s, key);
    return s;
}

std::string unknown_variant(std::string_view found, std::span<const std::string_view> names) {
    std::string s = "unknown variant `";
    s.append(found).append("`, ");
    if (names.empty()) return s + "there are no variants";
    s.append(names.size() > 2 ? "expected one of " : "expected ");
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) s.append(names.size() == 2 ? " or " : ", ");
        s.append("`").append(names[i]).append("`");
    }
    return s;
}

}  // namespace morvane_api::json
