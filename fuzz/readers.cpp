/*
 * Feeds fuzz input to the program's parsers and game screens and traps when a property fails, such
 * as a value that does not read back as it was written. Readers are grouped into targets, each
 * reader with a name, a function and seeds. prepare must run before any input: it makes the Qt
 * application, the temporary folder and the desk that the file and game readers reach through
 * global pointers. run then picks a reader by the first input byte, hands it the rest and delivers
 * the Qt events left behind.
 */
#include "fuzz/readers.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cards/card_json.h"
#include "fuzz/shapes.h"
#include "morvane-api/client/live/hint.h"
#include "morvane-api/json/record.h"
#include "morvane-api/json/value.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/log/log.h"
#include "morvane-api/tests/envelope_payloads.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/open_answer.h"
#include "morvane-api/types/release_notes.h"
#include "morvane-api/types/replay_steps.h"
#include "morvane-kit/protocol/position.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/settings/store.h"
#include "morvane-kit/signin/file.h"
#include "morvane-kit/signin/sign_in.h"
#include "morvane-kit/tests/kit_fixture.h"
#include "morvane/games/registry.h"
#include "morvane/start/app_link.h"
#include "morvane/update/version.h"
#include "morvane/update/whats_new.h"

namespace fuzz {

namespace json = morvane_api::json;
namespace types = morvane_api::types;
namespace fs = std::filesystem;
using json::Json;

void broken(const char* property, std::string_view detail) {
    // The precision bounds the print, as detail may be a slice of the input with no zero after it.
    std::fprintf(stderr, "property broken: %s\n%.*s\n", property, static_cast<int>(detail.size()), detail.data());
    std::fflush(stderr);
    // A trap is a crash to the fuzzer, which then keeps the input. Callers count on not coming
    // back from here: some use the value they just checked on the next line.
    __builtin_trap();
}

namespace {

// FUZZ_VERBOSE=1 prints each reading's outcome, for turning an input into a test row.
const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;

void outcome(std::string_view reader, std::string_view text) {
    if (verbose)
        std::fprintf(stderr, "%-32.*s %.*s\n", static_cast<int>(reader.size()), reader.data(),
                     static_cast<int>(text.size()), text.data());
}

// Every refusal of the JSON layer has a message and a position.
template <class T>
void check_error(const std::expected<T, json::Error>& r, std::string_view reader) {
    // Runs for successes too, so that a verbose run has a line for each reading that comes through
    // here.
    outcome(reader, r ? std::string("ok") : r.error().text());
    if (r) return;
    if (r.error().message.empty()) broken("a failed read has a message", reader);
    // A zero in either place counts as no position, so lines and columns must start at 1.
    if (r.error().line == 0 || r.error().column == 0) broken("a failed read has a position", r.error().message);
}

// Reads the whole file as bytes. A file that does not open gives an empty string, not an error.
std::string source_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The contents of the regular files directly in the folder; the extension includes its dot. A
// missing folder gives an empty list, since the error goes to ec instead of being thrown.
std::vector<std::string> files_in(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
    // Directory order is unspecified; sorting gives the seeds the same order on each run.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (const auto& f : found) out.push_back(source_file(f));
    return out;
}

const fs::path source_dir = MORVANE_SOURCE_DIR;

// ---- private places

struct Places {
    // The folder gets a unique name, so fuzzers running side by side do not overwrite each other's
    // files.
    QTemporaryDir dir;
    fs::path folder() const { return fs::path(dir.path().toStdString()); }
};
// Null until prepare sets it; the settings and sign-in file readers need it.
Places* places = nullptr;

// The log is silent; the file readers look at the last record.
struct LastRecord {
    std::string message;
    std::string error;
};
// Written by the log sink and cleared by read_settings_file before a load, so that what is found
// afterwards was logged by that load.
LastRecord last_record;

// Takes over the log's sink: a record replaces the one before it in last_record and is printed
// nowhere.
void silent_log() {
    morvane_api::log::set_sink([](const morvane_api::log::Record& r) {
        last_record.message = std::string(r.message);
        // Clear first, or a record without an error would seem to carry the previous one's. Only
        // an error field that holds text is kept.
        last_record.error.clear();
        for (const auto& f : r.fields)
            if (f.key == "error")
                if (const auto* s = std::get_if<std::string>(&f.value)) last_record.error = *s;
    });
}

// Replaces whatever the file held. Binary mode keeps zero bytes and line ends as they are in the
// input; the folder must exist already.
void write_file(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// ---- envelope family

std::vector<Reader> envelope_readers() {
    // The shapes first: payload rows are appended to their table.
    std::vector<Reader> out;
    out.push_back({"envelope:shapes", [](std::string_view in) { read_shapes(in); },
                   files_in(source_dir / "fuzz" / "seeds", ".json")});
    // Each payload row gets a reader of its own, seeded with its data in the object form of the
    // envelope, in the list form and with a refusal that has no data.
    for (const auto& row : envelope_family::envelope_payloads) {
        const std::string name = std::string("envelope:") + row.name;
        const auto read = row.read;
        const std::string data = row.data;
        // The name is captured by value: the reader outlives this loop, and check_error takes only
        // a view of it.
        out.push_back({name, [name, read](std::string_view in) { check_error(read(in), name); },
                       {"{\"success\":true,\"data\":" + data + "}", "[true," + data + ",\"\",\"\"]",
                        R"({"success":false,"code":"x","message":"m"})"}});
    }
    return out;
}

// ---- live hints

std::vector<Reader> live_readers() {
    // The seeds mix object and list forms, reordered, extra and repeated members, and a revision
    // of 18446744073709551615, the largest unsigned 64-bit number.
    return {{"live:hint",
             [](std::string_view in) {
                 auto r = morvane_api::live::read_hint(in);
                 check_error(r, "live:hint");
                 // Refused input has already had its message and position checked; a hint that did
                 // read must also map to a named kind.
                 if (r && morvane_api::live::kind_name(*r).empty()) broken("a hint has a kind", in);
             },
             {R"({"type":"game","game_id":"g1","sequence":7})", R"({"sequence":7,"game_id":"g1","type":"game"})",
              R"(["game","g1",7])", R"({"type":"game_deleted","game_id":"g","reason":"refused","player_id":"p"})",
              R"({"type":"game_deleted","game_id":"g","reason":{"ran_out":{}}})",
              R"({"type":"online","player_id":"p","online":false})",
              R"({"type":"here","game_id":"g","player_id":"p","here":true})",
              R"({"type":"typing","chat_id":"c","player_id":"p"})", R"({"type":"typing","game_id":"g1"})",
              R"({"type":"chat","extra":{"a":[1]},"chat_id":"c","sequence":1})",
              R"({"type":"reaction","game_id":"g","sequence":3})",
              R"({"type":"draft","game_id":"g","player_id":"p","draft":{"b":[[1,2.0]],"a":{}}})",
              R"({"type":"settings","revision":18446744073709551615})", R"({"type":"release","version":"1.2.3"})",
              R"({"type":"friends","x":{"deep":[1,{"y":null}]},"z":1})", R"({"type":"groups"})",
              R"({"type":"players"})", R"({"type":"open_games"})", R"({"type":"waiting_game","id":"w"})",
              R"(["settings",3])", R"({"type":"groups","type":"groups"})"}}};
}

// ---- files: settings, the kept sign-in

void read_settings_file(std::string_view in) {
    using morvane_kit::settings::Store;
    const fs::path folder = places->folder() / "settings";
    // Start from an empty folder: a settings.unreadable.json left by an earlier input would make
    // this one look unreadable.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "settings.json";
    const fs::path aside = folder / "settings.unreadable.json";
    write_file(file, in);
    // An error logged for an earlier input must not pass for this one's.
    last_record = {};
    Store store = Store::load(file);
    // The aside file is the sign of a failed load. The load must then have moved the original
    // away, logged a text error and kept the store's path.
    if (fs::exists(aside)) {
        outcome("settings:file", "unreadable: " + last_record.error);
        if (fs::exists(file)) broken("an unreadable file is moved aside", in);
        if (last_record.error.empty()) broken("an unreadable file is reported with its error", in);
        if (!store.path) broken("a store whose file was moved aside keeps its path", in);
        return;
    }
    outcome("settings:file", "ok");
    if (!store.path) broken("a readable file keeps the store's path", in);
    // The readable case goes through a round trip: what save writes must load again with an equal
    // root.
    store.save();
    Store again = Store::load(file);
    // The first load left no aside file, so one found here comes from refusing what save wrote.
    if (fs::exists(aside)) broken("a saved file reads again", source_file(aside));
    if (again.root != store.root) broken("a saved file reads as the same settings", source_file(file));
}

void read_sign_in_file(std::string_view in) {
    namespace file = morvane_kit::sign_in::file;
    const fs::path folder = places->folder() / "sign-in";
    // Also clears the folder named again below, so that each input's save starts without it.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "sign-in.json";
    write_file(path, in);
    const auto kept = file::kept(path);
    outcome("settings:sign-in file", std::to_string(kept.size()) + " kept");
    // kept lists the members by server; each of them must also be found by a read of that one
    // server from the same file.
    for (const auto& [server, value] : kept)
        if (!file::read(path, server)) broken("a kept member reads", server);
    const fs::path other = folder / "again" / "sign-in.json";
    if (auto saved = file::save(other, kept); !saved) {
        // Only keys that are not text refuse to be written.
        return outcome("settings:sign-in file", "not saved: " + saved.error());
    }
    // Both the servers and their values are compared, so a member lost or changed by the save is
    // caught.
    if (file::kept(other) != kept) broken("a saved sign-in file reads as the same members", in);
}

void read_kept_text(std::string_view in) {
    namespace sign_in = morvane_kit::sign_in;
    const auto read = sign_in::from_text(in);
    outcome("settings:kept text", read ? "ok" : "none");
    // No sign-in is an accepted outcome and has nothing more to check.
    if (!read) return;
    if (read->token.empty() || read->player_id.empty()) broken("a kept sign-in has both texts", in);
    const auto text = sign_in::kept_text(*read);
    // The round trip is checked only when kept_text gives a text.
    if (!text) return;
    const auto again = sign_in::from_text(*text);
    // Only the token and the player id are compared; an extra member in the input, like "other" in
    // a seed below, plays no part.
    if (!again || again->token != read->token || again->player_id != read->player_id)
        broken("a kept text reads as the same sign-in", *text);
}

std::vector<Reader> settings_readers() {
    // The seeds run from a full settings file to a bare null, a list, a repeated key, a cut-off
    // object and an empty object behind a UTF-8 byte order mark.
    const std::vector<std::string> settings_seeds = {
        "{\n  \"device\": {\n    \"last_player\": \"p\",\n    \"window\": {\"x\": 1.5, \"y\": 2, \"width\": 800, "
        "\"height\": 600}\n  },\n  \"players\": {\"p\": {\"app\": {\"theme\": \"dark\"}, \"games\": {\"reversi\": "
        "{\"design\": 2}}}},\n  \"pending\": {\"p\": {\"app\": {\"theme\": \"dark\"}}},\n  \"revisions\": {\"p\": 18}\n}\n",
        "{\"z\":1,\"a\":{\"y\":[1,2.0,-0,1e300,\"\\u00e9\"],\"b\":null}}",
        "null",
        "[1,2]",
        "{\"a\":1,\"a\":2}",
        "{\"unterminated\": [",
        "\xEF\xBB\xBF{}",
    };
    // Members appear both as objects and as lists here, next to a number where a member should be,
    // an empty list and a lone brace.
    const std::vector<std::string> sign_in_seeds = {
        "{\n  \"https://api.morvane.app\": {\n    \"player_id\": \"p\",\n    \"token\": \"t\"\n  }\n}",
        "{\"a\":{\"token\":\"t\",\"player_id\":\"p\"},\"b\":[\"t\",\"p\"],\"c\":3}",
        "[]",
        "{",
    };
    // Both forms again, with an empty token, a repeated token and a list one item short.
    const std::vector<std::string> kept_seeds = {
        R"({"token":"t","player_id":"p"})", R"({"player_id":"p","token":"t","other":[1]})", R"(["t","p"])",
        R"({"token":"","player_id":"p"})", R"({"token":"t","token":"u","player_id":"p"})", R"(["t"])",
    };
    return {{"settings:file", &read_settings_file, settings_seeds},
            {"settings:sign-in file", &read_sign_in_file, sign_in_seeds},
            {"settings:kept text", &read_kept_text, kept_seeds}};
}

// ---- release notes and the update feed

std::vector<Reader> update_readers() {
    // The notes compiled into the app, in each language, and a few odd lines.
    std::vector<std::string> notes;
    // The cut at 6000 is in bytes, so a seed may end in the middle of a line or of a character;
    // shorter notes are taken whole.
    for (const char* language : {"en", "sv", "fr", "pt", "it"})
        notes.emplace_back(morvane::whats_new::notes_text(language).substr(0, 6000));
    notes.push_back("## 0.39.0 (2026-12-21)\n- [new] Games start faster.\n- [fix] A crash is gone.\n\n"
                    "## 0.38.1 (2026-11-02))\n- [fix] Text ] with brackets\n- [broken change line\nloose text\n");
    // A change ahead of any release, a heading without a version, and changes with an empty kind
    // or a blank text.
    notes.push_back("- [new] before any release\n##  (\n## 1.0.0\n- [] \n- [x]  \t \n");
    return {
        {"update:release notes",
         [](std::string_view in) {
             // This reader returns a list and no error, so odd input shows only as fewer or
             // stranger releases. A line break in a version would mean a heading ran on into the
             // next line.
             const auto releases = types::read_release_notes(in);
             outcome("update:release notes", std::to_string(releases.size()) + " releases");
             for (const auto& r : releases)
                 if (r.version.find('\n') != std::string::npos) broken("a version is one line", r.version);
         },
         notes},
        {"update:changes document",
         [](std::string_view in) { check_error(types::read_changes(in), "update:changes document"); },
         {R"([{"version":"1.2.0","date":"2026-01-01","changes":[{"kind":"new","text":"t"}]}])",
          R"([["1.0.0","2026-01-01"]])", "[]", " [ ] ", R"({"success":true,"data":[]})"}},
        {"update:feed version",
         [](std::string_view in) {
             // No property is checked here: the reading only has to come back. The seeds have
             // blanks around the version, an element left open and a CDATA section.
             const auto v = morvane::update::appcast_version(in);
             outcome("update:feed version", v ? *v : "none");
         },
         {"<?xml version=\"1.0\"?><rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
          "<channel><item><sparkle:shortVersionString> 1.4.0 </sparkle:shortVersionString></item></channel></rss>",
          "<sparkle:shortVersionString>1.0.0", "<a><sparkle:shortVersionString><![CDATA[2.0.0]]>"
          "</sparkle:shortVersionString></a>"}},
        {"update:version",
         [](std::string_view in) {
             const auto parts = morvane::update::version_parts(in);
             outcome("update:version", parts ? "ok" : "none");
             if (!parts) return;
             // Written from the three numbers alone, so signs and leading zeros are gone: if
             // 01.2.3 reads at all, the text here is 1.2.3, and it must give the same parts.
             const std::string text = std::to_string((*parts)[0]) + "." + std::to_string((*parts)[1]) + "." +
                                      std::to_string((*parts)[2]);
             if (morvane::update::version_parts(text) != parts) broken("a version writes and reads again", text);
             if (morvane::update::newer(in, in)) broken("a version is not newer than itself", in);
         },
         {"1.2.3", "+1.+2.+3", "18446744073709551615.0.0", "1.2", "01.2.3"}},
    };
}

// ---- cards

template <class T>
void card_value_read(std::string_view in, std::string_view name) {
    // Reads T straight from the text, writes it and reads it again. T must convert to Json and
    // compare with itself.
    auto r = json::read<T>(in);
    check_error(r, name);
    if (!r) return;
    Json written = *r;
    auto text = json::to_json(written);
    if (!text) broken("a card value is written", name);
    auto again = json::read<T>(*text);
    // The values are compared, not the texts: the input may use the list form or another order of
    // members, which the written text need not keep.
    if (!again || *again != *r) broken("a written card value reads as the same", *text);
}

void card_tree_read(std::string_view in) {
    // The other way to a card: the text becomes a Json value first and the readers in cards take
    // it from there. Text that is not JSON ends here unchecked.
    auto doc = json::read<Json>(in);
    if (!doc) return;
    if (auto c = cards::read_card(*doc)) {
        Json back = *c;
        // The two results are compared whole, so a second read that finds no card also differs
        // from c and is reported.
        if (cards::read_card(back) != c) broken("a card read from a value writes back", back.dump());
    }
    if (auto list = cards::read_cards(*doc)) {
        const Json back = cards::cards_json(*list);
        if (cards::read_cards(back) != list) broken("cards read from a value write back", back.dump());
    }
    (void)cards::read_suit(*doc);
    (void)cards::read_optional_card(*doc);
    (void)cards::read_optional_cards(*doc);
    (void)cards::read_optional_card_rows(*doc);
}

std::vector<Reader> card_readers() {
    // One set serves all four readers, so a good seed for one is a wrong shape for another. Rank
    // 256 is one more than a byte can hold.
    const std::vector<std::string> seeds = {
        R"({"suit":"hearts","rank":12})", R"(["spades",1])", R"({"rank":13,"suit":"clubs"})", R"("diamonds")",
        R"({"diamonds":null})", R"([{"suit":"hearts","rank":1},["clubs",13],null])",
        R"([[null,{"suit":"spades","rank":2}],[]])", R"({"suit":{"hearts":{}},"rank":256})",
    };
    return {{"cards:card", [](std::string_view in) { card_value_read<cards::Card>(in, "cards:card"); }, seeds},
            {"cards:suit", [](std::string_view in) { card_value_read<cards::Suit>(in, "cards:suit"); }, seeds},
            {"cards:list",
             [](std::string_view in) { card_value_read<std::vector<cards::Card>>(in, "cards:list"); }, seeds},
            {"cards:values", &card_tree_read, seeds}};
}

// ---- app links and the door's lines

constexpr std::string_view door_token = "0123456789abcdef0123456789abcdef";

void read_door_lines(std::string_view in) {
    int fds[2];
    // The pair plays both ends of a connection in this one thread: the input goes in at fds[0],
    // and the door answers on fds[1].
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) broken("a socket pair opens", "");
    // More than fits the socket's buffer would block; the door stops long before.
    const std::string_view sent = in.substr(0, 64 * 1024);
    std::string_view rest = sent;
    while (!rest.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed peer
        // an error result instead of a signal that would end the process.
        const auto n = ::send(fds[0], rest.data(), rest.size(), MSG_NOSIGNAL);
        if (n <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::shutdown(fds[0], SHUT_WR);
    // The sending side is already shut down, so the door meets the end of the input after the last
    // byte. Otherwise it could wait for more that this same thread would have to send.
    const auto link = morvane::app_link::answer(fds[1], door_token);
    outcome("start:door lines", link ? *link : "refused");
    if (link) {
        if (link->size() > morvane::app_link::longest_line) broken("a handed link is one short line", *link);
        // Searches what was really sent, not the uncut input. It asks only that the token occurs
        // somewhere, not that it stands on the first line.
        if (sent.find(door_token) == std::string_view::npos) broken("a link is taken only with the token", in);
        char reply[8] = {};
        // MSG_DONTWAIT turns a missing reply into an error at once instead of a hang. The buffer
        // has room for more than three bytes, so a longer reply fails the test too.
        const auto n = ::recv(fds[0], reply, sizeof reply, MSG_DONTWAIT);
        if (n != 3 || std::string_view(reply, 3) != "ok\n") broken("a taken link is answered ok", in);
    }
    ::close(fds[0]);
    ::close(fds[1]);
}

std::vector<Reader> start_readers() {
    const std::vector<std::string> links = {
        "morvane://game/0123abcd-0123-4567-89ab-0123456789ab",
        "morvane://game/0123ABCD-0123-4567-89AB-0123456789AB///",
        "morvane://friends",
        "morvane://friend/0123abcd-0123-4567-89ab-0123456789ab",
        "morvane://profile",
        "morvane://settings/",
        "morvane://game/short",
        "https://morvane.app/game/x",
    };
    std::vector<std::string> args;
    // The length is given because the text holds zero bytes: "morvane" and its zero are 8,
    // "--flag" and its zero 7, together 15. The link follows as the third argument.
    for (const auto& l : links) args.push_back(std::string("morvane\0--flag\0", 15) + l);
    return {
        {"start:link",
         [](std::string_view in) {
             const auto route = morvane::app_link::route(in);
             outcome("start:link", route ? "route" : "none");
             if (const auto id = morvane::app_link::id_in(in)) {
                 // 36 is the length of a UUID's text, 32 hex digits and 4 hyphens. The loop checks
                 // which characters occur, not where the hyphens stand.
                 if (id->size() != 36) broken("an id has 36 characters", *id);
                 for (char c : *id)
                     if (c != '-' && !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f')) broken("an id is lower-case", *id);
             }
         },
         links},
        {"start:arguments",
         [](std::string_view in) {
             // Splits the input at zero bytes into a list of arguments, which may include empty
             // ones.
             std::vector<std::string> parts;
             std::size_t at = 0;
             // With <= the end itself still gives a part: "a" and a zero byte are 2 long, so the
             // parts are "a" and, from 2, an empty one. Empty input gives one empty part.
             while (at <= in.size()) {
                 // find gives npos, the largest size, when no zero is left; min turns that into
                 // the end of the input.
                 const auto end = std::min(in.find('\0', at), in.size());
                 parts.emplace_back(in.substr(at, end - at));
                 at = end + 1;
             }
             const auto link = morvane::app_link::from_args(parts);
             if (link && !link->starts_with(morvane::app_link::scheme)) broken("an argument link has the scheme", *link);
         },
         args},
        {"start:door lines", &read_door_lines,
         {std::string(door_token) + "\nmorvane://friends\n", std::string(door_token) + "\r\n morvane://profile \n",
          "wrong\nmorvane://friends\n", std::string(door_token) + "\n", std::string(door_token)}},
    };
}

// ---- games, through the registry

struct Desk {
    // The kit's desk over a store with player "p" signed in and an empty settings object for that
    // player.
    kit_fixture::Desk desk{signed_in()};
    static morvane_kit::settings::Store signed_in() {
        morvane_kit::settings::Store store;
        store.player = "p";
        store.root["players"]["p"] = Json::object();
        return store;
    }
};
// Shared by the game readers across inputs; null until prepare makes it.
Desk* desk = nullptr;

// The game screen's side: the position the first seat sees, its legal moves lit,
// described and chosen, and the same state replayed with each move as its step's.
void read_game(const morvane_kit::protocol::Protocol& game, std::string_view in, std::string_view name) {
    auto read = json::read<types::GameState>(in);
    check_error(read, name);
    if (!read) return;
    // The viewer is the first player listed; a state without players still needs an id for
    // position.
    const std::string me = read->players.empty() ? std::string("p-ann") : read->players.front().id;
    auto handle = game.open(desk->desk.context);
    auto position = morvane_kit::protocol::position(*read, me);
    const auto shown = handle->show(position);
    // A position the game refuses is an outcome, not a broken property. The calls below run either
    // way, so a handle must bear them after a refusal too.
    outcome(name, shown ? "shown" : shown.error().toStdString());
    (void)handle->headline();
    (void)handle->result();
    (void)handle->standings();
    (void)handle->actions();
    (void)handle->tags();
    // The cap of 8 bounds the work when an input lists many players.
    for (std::size_t seat = 0; seat < position.names.size() && seat < 8; ++seat) {
        (void)handle->player_detail(seat);
        (void)handle->player_mark(seat);
        (void)handle->seat_view(seat);
    }
    const auto choices = handle->described_moves();
    for (const auto& choice : choices) {
        // light gets a pointer into choices, which therefore stays alive and unchanged through the
        // loop; the null after it puts the light out again.
        handle->light(&choice);
        handle->light(nullptr);
    }
    if (!choices.empty()) handle->play_choice(choices.front());
    handle->fit(400, 300);
    std::vector<morvane_kit::protocol::Past> pasts;
    // The first past has an empty move and ends in false; those added below pair the same state
    // with a legal move and end in true.
    pasts.push_back({position.me, position.turn, position.names, read->state, Json(), false});
    // Every replay reads the whole state again: a few moves reach the same code as all
    // of a Go board's hundreds, at a fraction of the time.
    const std::size_t replayed = std::min<std::size_t>(read->legal_moves.size(), 16);
    for (std::size_t i = 0; i < replayed; ++i)
        pasts.push_back({position.me, position.turn, position.names, read->state, read->legal_moves[i], true});
    // Each past is opened over the one before it, without a return to the live table in between;
    // the replay of nullopt further down closes the last.
    for (const auto& past : pasts) {
        (void)handle->replay(past);
        (void)handle->caption();
    }
    (void)handle->turns(pasts);
    handle->recent(pasts);
    (void)handle->replay(std::nullopt);
    handle->leave();
}

void read_steps(const morvane_kit::protocol::Protocol& game, std::string_view in, std::string_view name) {
    auto read = json::read<std::vector<types::ReplayStep>>(in);
    check_error(read, name);
    if (!read) return;
    // The input holds steps and no player list, so three fixed players with Ann as the viewer
    // serve each input.
    const std::vector<types::PlayerRef> players = {{"p-ann", "Ann"}, {"p-bob", "Bob"}, {"p-cy", "Cy"}};
    std::vector<morvane_kit::protocol::Past> pasts;
    for (const auto& step : *read) pasts.push_back(morvane_kit::protocol::past(step, players, "p-ann", true));
    // Nothing is shown on this handle first, so the game has to open past steps with no live
    // position behind them.
    auto handle = game.open(desk->desk.context);
    for (const auto& past : pasts) {
        (void)handle->replay(past);
        (void)handle->caption();
        (void)handle->start_caption();
    }
    (void)handle->turns(pasts);
    handle->recent(pasts);
}

std::vector<Reader> game_readers() {
    // Every game's fixtures seed every game's readers: one game's position is a
    // plausible wrong input for the next.
    std::vector<std::string> games;
    std::vector<std::string> steps;
    // A missing protocols folder leaves both seed lists empty instead of throwing; the readers are
    // still made.
    std::error_code ec;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(source_dir / "protocols", ec))
        if (entry.is_directory()) folders.push_back(entry.path() / "tests" / "fixtures");
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders)
        for (auto& text : files_in(folder, ".json")) {
            // The first character that is not blank sorts the fixtures: a [ opens a list of steps,
            // anything else counts as a game state. A blank file is skipped, which also keeps the
            // index below within the text.
            const auto first = text.find_first_not_of(" \t\r\n");
            if (first == std::string::npos) continue;
            (text[first] == '[' ? steps : games).push_back(std::move(text));
        }
    std::vector<Reader> out;
    // Two readers a game: position readers take the even places and step readers the odd ones, so
    // the second game has 2 and 3.
    for (const auto* game : morvane::games::all()) {
        const std::string position_name = "game:" + std::string(game->name);
        const std::string steps_name = "steps:" + std::string(game->name);
        out.push_back({position_name, [game, position_name](std::string_view in) { read_game(*game, in, position_name); },
                       games});
        out.push_back({steps_name, [game, steps_name](std::string_view in) { read_steps(*game, in, steps_name); },
                       steps});
    }
    return out;
}

}  // namespace

void prepare(int& argc, char** argv) {
    // Qt allows one application object per process, so one that exists already is kept. A repeated
    // call then changes nothing but the log's sink, as the folder and the desk are also made once.
    if (!QCoreApplication::instance()) {
        // Must be set before the application is made, which picks its platform then.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt keeps the reference to argc and the argv pointer, so the caller must keep both valid
        // while the application lives.
        new QGuiApplication(argc, argv);
    }
    silent_log();
    if (!places) places = new Places;
    if (!desk) desk = new Desk;
}

// Delivers what the reader left posted, since no event loop runs here to do it. A handler may post
// more, so there are three rounds; the fixed count keeps events that post each other from running
// on forever.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        // Deferred deletes need a call that names them: outside an event loop the general call
        // above leaves them in the queue.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Built on the first call, when the seed files are read, and then kept, so pointers and references
// into the list stay valid.
const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"envelope", envelope_readers()}, {"live", live_readers()},   {"settings", settings_readers()},
        {"update", update_readers()},     {"cards", card_readers()}, {"start", start_readers()},
        {"games", game_readers()},
    };
    return all;
}

// The name must match exactly; null when no target has it.
const Target* target(std::string_view name) {
    for (const auto& t : targets())
        if (t.name == name) return &t;
    return nullptr;
}

void run(const Target& target, std::string_view input) {
    // Empty input has no byte to pick with, and a target without readers would make the remainder
    // below divide by zero.
    if (input.empty() || target.readers.empty()) return;
    // The cast keeps bytes from 128 up positive. With the four card readers, a first byte of 6
    // gives 6 % 4 = 2, cards:list. Adding or moving a reader therefore changes which one a saved
    // input reaches.
    const auto pick = static_cast<unsigned char>(input.front()) % target.readers.size();
    target.readers[pick].read(input.substr(1));
    // Objects waiting for deletion go now, so that they do not pile up or act during the next
    // input.
    settle();
}

}  // namespace fuzz
