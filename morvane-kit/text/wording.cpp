/*
 * Turns a table miss into the key itself; filling runs only when values are given, and then on a
 * returned key too.
 */
#include "morvane-kit/text/wording.h"

namespace morvane_kit::text {

std::string text_in(const Table& table, std::string_view key, std::string_view tag) {
    return std::string(table.find(key, tag).value_or(key));
}

std::string text_now_in(const Table& table, std::string_view key, std::initializer_list<Value> values) {
    const std::string found = text_in(table, key, language());
    return values.size() == 0 ? found : fill(found, values);
}

}  // namespace morvane_kit::text
