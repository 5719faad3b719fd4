/*
 * Keeps the settings as one JSON document in memory, with the sections "device", "players",
 * "pending" and "revisions", and writes the whole of it to disk after a change. A player's change
 * goes through record(), which edits the player's section and folds the difference into that
 * player's pending patch. Documents from the server come in through sent() and fetched(), which
 * first settle the pending patch and then call take() to lay what remains of it over the new
 * document. Lookups such as at() hand out pointers into the document, so these hold only until the
 * next edit.
 */
#include "morvane-kit/settings/store.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <QStandardPaths>

#include "morvane-api/files/folders.h"
#include "morvane-api/json/value.h"
#include "morvane-kit/base/context.h"
#include "morvane-api/log/log.h"
#include "morvane-api/text/utf8.h"
#include "morvane-kit/settings/apply.h"
#include "morvane-kit/settings/patch.h"

namespace morvane_kit::settings {

// Stays null, so a lookup in it with a non-empty path finds nothing, while an empty path yields a
// pointer to this null value.
const Json NOTHING;

namespace {

constexpr std::string_view target = "morvane_kit::settings";

std::string errno_text(int error) { return std::system_category().message(error); }

// Closes the descriptor when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

enum class Read { Done, Missing, Failed };

Read read_all(const std::filesystem::path& file, std::string& out, std::string& error) {
    Descriptor d{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (d.fd < 0) {
        // Told apart from a failure because load() keeps the path for a missing file but tries to
        // move an unreadable one aside.
        if (errno == ENOENT) return Read::Missing;
        error = errno_text(errno);
        return Read::Failed;
    }
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(d.fd, buffer, sizeof buffer);
        if (n == 0) return Read::Done;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno_text(errno);
            return Read::Failed;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

bool write_all(int fd, std::string_view text) {
    // write() may take only part of the text; the rest goes out in the next round.
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::filesystem::path beside(const std::filesystem::path& file, std::string_view extension) {
    // Only the last extension changes: settings.json becomes settings.unreadable.json for
    // "unreadable.json" and settings.json.new for "json.new".
    auto other = file;
    other.replace_extension(extension);
    return other;
}

// Removing a member that holds the section of a player.
Json* member(Json& root, std::string_view key) {
    if (!root.is_object()) return nullptr;
    auto it = root.find(key);
    return it == root.end() ? nullptr : &*it;
}

std::optional<Json> copy_at(const Json& root, Path path) {
    if (const Json* found = at(root, path)) return *found;
    return std::nullopt;
}

bool filled_object(const Json* value) { return value && value->is_object() && !value->empty(); }

}  // namespace

// An empty path gives the root itself. A value that is not an object, with keys still to follow,
// ends the search with null just as a missing key does.
const Json* at(const Json& root, Path path) {
    const Json* here = &root;
    for (auto key : path) {
        if (!here->is_object()) return nullptr;
        auto it = here->find(key);
        if (it == here->end()) return nullptr;
        here = &*it;
    }
    return here;
}

void insert(Json& root, Path path, Json value) {
    if (path.empty()) return;
    if (!root.is_object()) root = Json::object();
    const std::string key(path.front());
    if (path.size() == 1) {
        root[key] = std::move(value);
        return;
    }
    // The subscript creates a missing member as null, and the next level turns it into an object;
    // a value of another kind in the way is replaced.
    insert(root[key], path.rest(), std::move(value));
}

void remove(Json& root, Path path) {
    if (!root.is_object() || path.empty()) return;
    if (path.size() == 1) {
        remove_member(root, path.front());
        return;
    }
    Json* inner = member(root, path.front());
    if (!inner) return;
    remove(*inner, path.rest());
    // Runs on the way back up, so a chain of emptied objects goes in one call: removing "window"
    // from {"device":{"window":{}}} leaves {}. The inner pointer still holds here because the
    // recursion edited the inner object, not the members of root.
    if (inner->is_object() && inner->empty()) remove_member(root, path.front());
}

std::optional<std::filesystem::path> Store::default_path() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) return std::nullopt;
    return std::filesystem::path(folder.toStdString()) / "morvane" / "settings.json";
}

Store Store::load() {
    if (auto file = default_path()) return load(*file);
    // Without a configuration folder the store has no path, and save() returns at once.
    return Store{};
}

Store Store::load(const std::filesystem::path& file) {
    Store store;
    // A folder of ours left open by an earlier start is made the owner's alone now,
    // before the file in it is read; a missing one waits for the first save.
    if (std::error_code ec; file.has_parent_path() && std::filesystem::is_directory(file.parent_path(), ec))
        (void)morvane_api::folders::make_private(file.parent_path());
    std::string text;
    std::string error;
    switch (read_all(file, text, error)) {
    case Read::Missing:
        // The path is kept and the root stays null; the first save creates the file.
        store.path = file;
        return store;
    case Read::Done:
        if (!morvane_api::utf8::valid(text)) {
            error = "stream did not contain valid UTF-8";
            break;
        }
        try {
            store.root = Json::parse(text);
            // Set after the parse: when that throws, root and path are both still unset for the
            // handling below.
            store.path = file;
            return store;
        } catch (const Json::exception& e) {
            error = e.what();
        }
        break;
    case Read::Failed:
        break;
    }

    const auto kept = beside(file, "unreadable.json");
    std::error_code ec;
    std::filesystem::rename(file, kept, ec);
    const bool moved = !ec;
    namespace log = morvane_api::log;
    log::write({log::Level::error, target, "settings unreadable",
                {{"path", file.string()}, {"kept", kept.string()}, {"moved", moved}, {"error", error}}});
    // Without the move the unreadable file would be overwritten by the next save.
    if (moved) store.path = file;
    return store;
}

void Store::save() const {
    if (!path) return;
    auto fail = [&](const std::string& error) {
        namespace log = morvane_api::log;
        log::write({log::Level::error, target, "settings not saved", {{"path", path->string()}, {"error", error}}});
    };
    std::error_code ec;
    const auto folder = path->parent_path();
    if (!folder.empty()) {
        // The file holds player ids: its folder is the owner's alone.
        if (auto made = morvane_api::folders::make_private(folder); !made) return fail(made.error());
    }
    // Invalid UTF-8 in a string is written as U+FFFD; the strict handler would throw here instead.
    const std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    const auto temporary = beside(*path, "json.new");
    {
        // Made afresh, owner-only: a left-over file of that name would keep its own mode.
        ::unlink(temporary.c_str());
        Descriptor d{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)};
        if (d.fd < 0) return fail(errno_text(errno));
        // The data must be on disk before the rename, or a crash could leave the final name on an
        // incomplete file.
        if (!write_all(d.fd, text) || ::fsync(d.fd) != 0) return fail(errno_text(errno));
        // The descriptor is given up before the close so that the destructor does not close it
        // again. An error that only close() reports still stops the rename.
        const int closed = ::close(std::exchange(d.fd, -1));
        if (closed != 0) return fail(errno_text(errno));
    }
    if (::rename(temporary.c_str(), path->c_str()) != 0) return fail(errno_text(errno));
    // The rename itself reaches the disk with the folder.
    Descriptor dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // A failure here is not reported: the new file is already in place.
    if (dir.fd >= 0) ::fsync(dir.fd);
}

const Json* Store::device(std::string_view key) const { return at(root, {"device", key}); }

void Store::set_device(std::string_view key, std::optional<Json> value) {
    if (value)
        insert(root, {"device", key}, std::move(*value));
    else
        remove(root, {"device", key});
    save();
}

std::optional<WindowBounds> Store::window_bounds() const {
    const Json* window = device("window");
    if (!window || !window->is_object()) return std::nullopt;
    float values[4];
    const std::string_view names[] = {"x", "y", "width", "height"};
    // All four members must be numbers; a single missing or null one makes the whole window
    // unknown.
    for (std::size_t i = 0; i < 4; ++i) {
        auto it = window->find(names[i]);
        if (it == window->end() || !it->is_number()) return std::nullopt;
        values[i] = it->get<float>();
    }
    return WindowBounds{values[0], values[1], values[2], values[3]};
}

void Store::set_window_bounds(WindowBounds bounds) {
    // A NaN or infinite value is stored as null, and window_bounds() then gives nothing, whatever
    // the other three hold.
    auto number = [](float v) { return std::isfinite(v) ? Json(static_cast<double>(v)) : Json(); };
    Json window = Json::object();
    window["x"] = number(bounds.x);
    window["y"] = number(bounds.y);
    window["width"] = number(bounds.width);
    window["height"] = number(bounds.height);
    insert(root, {"device", "window"}, std::move(window));
    save();
}

std::optional<std::string> Store::last_player() const {
    const Json* last = device("last_player");
    if (!last || !last->is_string()) return std::nullopt;
    return last->get<std::string>();
}

void Store::set_player(std::optional<std::string> id) {
    if (!id) {
        player.reset();
        return;
    }
    player = *id;
    insert(root, {"device", "last_player"}, Json(*id));
    save();
}

const Json* Store::stored(Path path) const {
    const Json* section = player ? at(root, {"players", *player}) : nullptr;
    return at(section ? *section : NOTHING, path);
}

void Store::record(Path path, std::optional<Json> value) {
    if (!player) return;
    const std::string id = *player;
    // The change is made on a copy so that diff() can compare both states. With {"g":{"x":1}}
    // stored, removing the path g, x leaves after as {} and gives the patch {"g":{"x":null}},
    // which is folded into the pending one.
    const Json before = copy_at(root, {"players", id}).value_or(Json());
    Json after = before;
    if (value)
        insert(after, path, std::move(*value));
    else
        remove(after, path);
    // Recording the value that is already there gives no patch and leaves the pending one as it
    // was.
    if (auto patch = diff(before, after)) {
        Json pending = copy_at(root, {"pending", id}).value_or(Json());
        add_patch(pending, *patch);
        insert(root, {"pending", id}, std::move(pending));
    }
    // An emptied section is removed rather than stored as {}; the deletions that emptied it live
    // on in the pending patch.
    if (filled_object(&after))
        insert(root, {"players", id}, std::move(after));
    else
        remove(root, {"players", id});
    save();
}

std::optional<Json> Store::pending(std::string_view id) const {
    const Json* patch = at(root, {"pending", id});
    if (!filled_object(patch)) return std::nullopt;
    return *patch;
}

std::optional<std::uint64_t> Store::revision(std::string_view id) const {
    const Json* value = at(root, {"revisions", id});
    if (!value) return std::nullopt;
    if (value->is_number_unsigned()) return value->get<std::uint64_t>();
    // A non-negative number parsed from the file is unsigned, but one built in code from a signed
    // type is not. Both are accepted, and a negative one counts as no revision.
    if (value->is_number_integer() && value->get<std::int64_t>() >= 0)
        return static_cast<std::uint64_t>(value->get<std::int64_t>());
    return std::nullopt;
}

void Store::take(std::string_view id, Json document, std::uint64_t revision) {
    Json merged = std::move(document);
    // Local changes still pending win over the server: the document {"a":1,"b":2} with pending
    // {"b":null} is stored as {"a":1}. The pending patch itself stays.
    if (auto patch = pending(id)) merge_patch(merged, *patch);
    if (filled_object(&merged))
        insert(root, {"players", id}, std::move(merged));
    else
        remove(root, {"players", id});
    insert(root, {"revisions", id}, Json(revision));
    save();
}

void Store::sent(std::string_view id, const Json& patch, Json document, std::uint64_t revision) {
    // The pending patch is dropped when it still equals what was sent. If it changed meanwhile,
    // all of it stays, the members already sent included, and take() lays it over the document.
    // Equal sizes, with each held key found in the sent patch, mean the same set of keys.
    if (auto held = pending(id); held && patch.is_object() && held->size() == patch.size()) {
        bool same = true;
        for (const auto& [key, value] : held->items()) {
            auto other = patch.find(key);
            if (other == patch.end() || !morvane_api::json::same_json(value, *other)) {
                same = false;
                break;
            }
        }
        // Must come before take(), which would otherwise merge the settled patch into the document
        // again.
        if (same) remove(root, {"pending", id});
    }
    take(id, std::move(document), revision);
}

void Store::fetched(std::string_view id, Json document, std::uint64_t revision) {
    // Local settings without a revision have not been matched with a server document yet, so the
    // whole section becomes the pending patch. Local {"a":1} and fetched {"a":2,"b":3} end as
    // {"a":1,"b":3}, with {"a":1} still to send. The test has to precede take(), which stores a
    // revision.
    if (const Json* local = at(root, {"players", id}); local && !this->revision(id)) {
        Json copy = *local;
        if (auto patch = pending(id)) merge_patch(copy, *patch);
        insert(root, {"pending", id}, std::move(copy));
    }
    take(id, std::move(document), revision);
}

void Store::moved(std::string_view old_id, std::string_view new_id) {
    if (old_id == new_id) return;
    constexpr std::string_view sections[] = {"players", "pending", "revisions"};
    std::optional<Json> copies[3];
    bool any = false;
    for (std::size_t i = 0; i < 3; ++i) {
        copies[i] = copy_at(root, {sections[i], old_id});
        any = any || copies[i].has_value();
    }
    const auto last = last_player();
    const bool last_was_old = last && *last == old_id;
    if (!any && !last_was_old) return;

    // The new id counts as free when none of the three sections knows it. If even one does, its
    // data stays untouched and the old id's copies are dropped, so that the two sets are not
    // mixed.
    bool free = true;
    for (auto section : sections) free = free && !at(root, {section, new_id});
    for (std::size_t i = 0; i < 3; ++i) {
        remove(root, {sections[i], old_id});
        if (free && copies[i]) insert(root, {sections[i], new_id}, std::move(*copies[i]));
    }
    // Written directly and not through set_player(), so that one save covers the whole move.
    if (last_was_old) insert(root, {"device", "last_player"}, Json(std::string(new_id)));
    if (player && *player == old_id) player = std::string(new_id);
    save();
}

std::optional<std::string> last_player(const Context& context) {
    return context.globals().get<Store>().last_player();
}

void set_window_bounds(WindowBounds bounds, Context& context) {
    context.globals().write<Store>()->set_window_bounds(bounds);
}

std::optional<Json> stored(Path path, const Context& context) {
    // Copied, because the pointer leads into the store's document and may not survive its next
    // edit.
    if (const Json* value = context.globals().get<Store>().stored(path)) return *value;
    return std::nullopt;
}

void set_stored(Path path, std::optional<Json> value, Context& context) {
    context.globals().write<Store>()->record(path, std::move(value));
    context.invalidate();
}

void sent(std::string_view player, const Json& patch, Json document, std::uint64_t revision, Context& context) {
    context.globals().write<Store>()->sent(player, patch, std::move(document), revision);
    // The store must hold the new document before the settings are applied and the windows redraw.
    apply(context);
    context.invalidate();
}

void fetched(std::string_view player, Json document, std::uint64_t revision, Context& context) {
    context.globals().write<Store>()->fetched(player, std::move(document), revision);
    apply(context);
    context.invalidate();
}

}  // namespace morvane_kit::settings
