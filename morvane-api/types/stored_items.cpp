/*
 * Cuts the item list into runs of equal section without copying items.
 */
#include "morvane-api/types/stored_items.h"

namespace morvane_api::types {

std::vector<StoredSection> stored_sections(std::span<const StoredItem> items) {
    std::vector<StoredSection> sections;
    std::size_t start = 0;
    // Going one past the last item closes the final run: sections A, A, B give two items, then
    // one. An empty list skips the loop.
    for (std::size_t i = 1; i <= items.size(); ++i) {
        if (i == items.size() || items[i].section != items[start].section) {
            sections.push_back({items[start].section, items.subspan(start, i - start)});
            start = i;
        }
    }
    return sections;
}

}  // namespace morvane_api::types
