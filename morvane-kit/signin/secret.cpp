/*
 * Chooses between the secret service and the sign-in file for each operation, opening the service
 * afresh every time. Reading prefers the service and moves a record found only in the file into
 * it. Writing uses the file only when the service cannot be opened, and removing clears both
 * places. Trouble with the service is logged, except for an item that is merely missing.
 */
#include "morvane-kit/signin/secret.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#include "morvane-api/log/log.h"
#include "morvane-kit/signin/file.h"

namespace morvane_kit::sign_in::secret {

namespace {

namespace log = morvane_api::log;

constexpr std::string_view secret_target = "morvane_kit::sign_in::secret";
constexpr std::string_view keyring_target = "morvane_kit::sign_in::keyring";

void warn(std::string_view target, std::string_view message, std::vector<log::Field> fields) {
    log::write({log::Level::warn, target, message, std::move(fields)});
}

std::optional<std::filesystem::path> home() {
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h);
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The call can return 0 and still find no entry, so the result pointer is checked as well. The
    // path copies the text before the buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return std::filesystem::path(found->pw_dir);
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> kept_file() {
    std::filesystem::path state;
    // An empty or relative value is passed over. With HOME=/home/u the result is then
    // /home/u/.local/state/morvane/sign-in.json.
    if (const char* s = std::getenv("XDG_STATE_HOME"); s && std::filesystem::path(s).is_absolute()) {
        state = s;
    } else if (auto h = home()) {
        state = *h / ".local" / "state";
    } else {
        return std::nullopt;
    }
    return state / "morvane" / "sign-in.json";
}

Places desktop() { return {keyring::secret_service(), kept_file()}; }

std::optional<std::string> read(const Places& places, std::string_view server) {
    auto service = places.open();
    if (!service) {
        warn(secret_target, "no secret service, reading the sign-in file", {{"error", service.error()}});
        if (!places.file) return std::nullopt;
        return file::read(*places.file, server);
    }

    auto got = (*service)->get(server);
    if (got) return std::move(*got);
    if (!got.error().missing)
        warn(keyring_target, "kept sign-in not read", {{"server", std::string(server)}, {"error", got.error().message}});

    if (!places.file) return std::nullopt;
    // Reached after any failed get, not just a missing item, so a record in the file still serves
    // when the service has an error.
    auto from_file = file::read(*places.file, server);
    if (!from_file) return std::nullopt;

    // Kept while no service answered: it belongs in the service now.
    if (auto moved = (*service)->write(server, *from_file); moved)
        file::remove(*places.file, server);
    else
        warn(secret_target, "sign-in file not moved to the secret service", {{"error", moved.error()}});
    // Returned whether or not the move worked. The file's copy is removed only after the service
    // has accepted the record, so a failed move loses nothing.
    return from_file;
}

std::expected<void, std::string> write(const Places& places, std::string_view server, std::string_view secret) {
    auto service = places.open();
    if (service) {
        // An opened service that refuses the write ends the matter: the error goes to the caller
        // and the file is left alone.
        if (auto written = (*service)->write(server, secret); !written) return written;
        // An older copy left in the file would be read again whenever no service answers.
        if (places.file) file::remove(*places.file, server);
        return {};
    }
    warn(secret_target, "no secret service, keeping the sign-in in a file", {{"error", service.error()}});
    if (!places.file) return std::unexpected("no state directory");
    return file::write(*places.file, server, secret);
}

void remove(const Places& places, std::string_view server) {
    if (auto service = places.open()) {
        if (auto removed = (*service)->remove(server); !removed && !removed.error().missing)
            warn(keyring_target, "kept sign-in not forgotten",
                 {{"server", std::string(server)}, {"error", removed.error().message}});
    }
    // Done even if the service failed or did not open; a record left here would be found by the
    // next read and moved back into the service.
    if (places.file) file::remove(*places.file, server);
}

}  // namespace morvane_kit::sign_in::secret
