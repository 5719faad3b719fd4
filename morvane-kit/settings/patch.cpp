/*
 * Computes, combines and applies differences between JSON documents, by recursion over object
 * members. diff() compares two documents and leans on removal() for the parts that went away; its
 * result can be collected with add_patch() and later applied with merge_patch(). The two folding
 * functions differ on null: merge_patch() deletes the member, while add_patch() stores the null so
 * that the deletion is still there when the patch is applied.
 */
#include "morvane-kit/settings/patch.h"

#include "morvane-api/json/value.h"

namespace morvane_kit::settings {

std::optional<Json> diff(const Json& before, const Json& after) {
    if (morvane_api::json::same_json(before, after)) return std::nullopt;
    if (before.is_object() && after.is_object()) {
        Json patch = Json::object();
        for (const auto& [key, old] : before.items())
            if (!after.contains(key)) patch[key] = removal(old);
        for (const auto& [key, now] : after.items()) {
            const auto it = before.find(key);
            // A key missing from before is compared as null, so a new member enters the patch
            // whole: {"a":1,"b":2} to {"a":1,"b":3,"c":4} gives {"b":3,"c":4}.
            if (auto member = diff(it == before.end() ? Json() : *it, now)) patch[key] = std::move(*member);
        }
        return patch;
    }
    if (after.is_null()) return removal(before);
    return after;
}

Json removal(const Json& value) {
    if (!value.is_object()) return Json();
    Json out = Json::object();
    for (const auto& [key, member] : value.items()) out[key] = removal(member);
    return out;
}

void merge_patch(Json& target, const Json& patch) {
    if (!patch.is_object()) {
        target = patch;
        return;
    }
    if (!target.is_object()) target = Json::object();
    for (const auto& [key, member] : patch.items()) {
        if (member.is_null())
            remove_member(target, key);
        else
            merge_patch(target[key], member);
    }
}

void add_patch(Json& accumulated, const Json& newer) {
    if (!newer.is_object()) {
        accumulated = newer;
        return;
    }
    if (!accumulated.is_object()) accumulated = Json::object();
    // {"a":{"x":1}} with the newer {"a":{"y":null}} becomes {"a":{"x":1,"y":null}}.
    for (const auto& [key, member] : newer.items()) {
        if (member.is_object())
            add_patch(accumulated[key], member);
        else
            accumulated[key] = member;
    }
}

void remove_member(Json& object, std::string_view key) {
    if (!object.is_object()) return;
    // ordered_map hides the vector's indexing; its base is what is edited here.
    auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    std::size_t index = 0;
    while (index < members.size() && members[index].first != key) ++index;
    if (index == members.size()) return;
    const std::size_t last = members.size() - 1;
    if (index == last) {
        members.pop_back();
        return;
    }
    // Keys are const inside the map, so the object is rebuilt with the last member
    // in the removed one's place.
    Json::object_t::Container rebuilt;
    rebuilt.reserve(last);
    // The last member has no turn of its own: removing b from a, b, c, d gives a, d, c.
    for (std::size_t i = 0; i < last; ++i) {
        if (i == index)
            rebuilt.emplace_back(members[last].first, std::move(members[last].second));
        else
            rebuilt.emplace_back(members[i].first, std::move(members[i].second));
    }
    members = std::move(rebuilt);
}

}  // namespace morvane_kit::settings
