#pragma once

// The settings store: one JSON document held in memory and written to
// "settings.json" at every change. Objects keep their members in insertion order on
// disk, and a missing member always means the default.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/json/reader.h"

namespace morvane_kit {
class Context;
}

namespace morvane_kit::settings {

using morvane_api::json::Json;

// A list of keys into the document. It borrows the keys for the duration of a call.
class Path {
public:
    Path(std::initializer_list<std::string_view> keys) : keys_(keys.begin(), keys.size()) {}
    Path(std::span<const std::string_view> keys) : keys_(keys) {}
    Path(const std::vector<std::string_view>& keys) : keys_(keys) {}
    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }
    std::string_view front() const { return keys_.front(); }
    Path rest() const { return Path(keys_.subspan(1)); }
    auto begin() const { return keys_.begin(); }
    auto end() const { return keys_.end(); }

private:
    std::span<const std::string_view> keys_;
};

// What readers start from when there is no player section.
extern const Json NOTHING;

struct WindowBounds {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const WindowBounds&) const = default;
};

class Store {
public:
    static constexpr std::string_view global_name = "morvane_kit::settings::Store";

    std::optional<std::filesystem::path> path;  // none: in memory only, the disk is never touched
    std::optional<std::string> player;          // the signed-in account
    Json root;                                  // null when there was no file

    // "settings.json" in the folder "morvane" of the per-user configuration folder.
    static std::optional<std::filesystem::path> default_path();
    static Store load();
    // Reads the given file. A missing file gives an empty document; a file that cannot
    // be read or parsed is moved aside to "settings.unreadable.json" and reported, and
    // the store keeps its path only when that move worked.
    static Store load(const std::filesystem::path& file);

    // Writes the whole document through "settings.json.new" and a rename, so the file
    // is either the old one or the new one. Failures are logged; memory keeps the change.
    void save() const;

    const Json* device(std::string_view key) const;
    void set_device(std::string_view key, std::optional<Json> value);
    std::optional<WindowBounds> window_bounds() const;
    void set_window_bounds(WindowBounds bounds);
    std::optional<std::string> last_player() const;
    // With an id: the current player, "device"/"last_player", saved. Without: only
    // the current player is cleared.
    void set_player(std::optional<std::string> id);

    // The value at the path inside the current player's settings object.
    const Json* stored(Path path) const;
    // Changes the current player's settings at the path and records the change in the
    // player's pending patch; saved. Without a current player nothing happens.
    void record(Path path, std::optional<Json> value);

    // The server exchange.
    std::optional<Json> pending(std::string_view player) const;
    std::optional<std::uint64_t> revision(std::string_view player) const;
    void take(std::string_view player, Json document, std::uint64_t revision);
    void sent(std::string_view player, const Json& patch, Json document, std::uint64_t revision);
    void fetched(std::string_view player, Json document, std::uint64_t revision);
    void moved(std::string_view old_id, std::string_view new_id);
};

// Document editing. insert makes the root and every member on the way an object;
// remove also removes the objects it empties, up to but not including the root.
void insert(Json& root, Path path, Json value);
void remove(Json& root, Path path);
// The value at the path, following objects only.
const Json* at(const Json& root, Path path);

// The operations that reach the store through the context.
std::optional<std::string> last_player(const Context& context);
void set_window_bounds(WindowBounds bounds, Context& context);
std::optional<Json> stored(Path path, const Context& context);
// Records the change for the current player, saves, and asks every window to redraw.
void set_stored(Path path, std::optional<Json> value, Context& context);
// After the server answered a send or a fetch: the store takes its document, then the
// settings are applied and every window redraws.
void sent(std::string_view player, const Json& patch, Json document, std::uint64_t revision, Context& context);
void fetched(std::string_view player, Json document, std::uint64_t revision, Context& context);

}  // namespace morvane_kit::settings
