/*
 * Turns log records into lines of text and hands each enabled record to one destination: the sink
 * if one is set, else the installed writer, else standard error. Both line forms, format() and
 * line(), walk a record through each_written, which puts the message first and shortens long
 * texts, so they cut alike. The sink is guarded by a mutex, with an atomic flag that lets write()
 * skip the lock when there is none; the writer is published through an atomic pointer and runs
 * without a lock.
 */
#include "morvane-api/log/log.h"

#include "morvane-api/text/utf8.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <optional>
#include <utility>

#include <date/date.h>
#include <nlohmann/json.hpp>

namespace morvane_api::log {

namespace {

// Relaxed access is enough: the level guards no other data, and a thread that sees a change late
// only misjudges a few records.
std::atomic<Level> max_level_{Level::info};

// Local statics here and in sink() are built on first use, so logging works even from another
// file's static initializers.
std::mutex& sink_mutex() {
    static std::mutex m;
    return m;
}

// Use only with sink_mutex() held.
Sink& sink() {
    static Sink s;
    return s;
}
// Only a hint for write(), which looks at the sink itself again under the lock.
std::atomic<bool> has_sink_{false};
void set_sink_flag(bool on) { has_sink_.store(on, std::memory_order_release); }

// Set once and never freed: records may be written while the process ends.
std::atomic<Sink*> writer_{nullptr};

// The code point at `i` (advancing it), or nothing for a byte that starts no valid
// UTF-8 sequence (then `i` moves one byte).
std::optional<char32_t> next_code_point(std::string_view s, std::size_t& i) {
    const auto step = utf8::next(s, i);
    i += step.length;
    if (!step.valid) return std::nullopt;
    return step.code;
}

// Takes code points, not bytes: 0x80 to 0x9F are control characters here, but as bytes they occur
// inside ordinary UTF-8 characters.
bool control(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

// Works on bytes, and those from 0x80 up pass, so accented letters alone cause no quotes. Unlike
// quoted(), a backslash is enough to need them.
bool needs_quotes(std::string_view s) {
    if (s.empty()) return true;
    for (unsigned char c : s)
        if (c <= 0x20 || c == '"' || c == '=' || c == '\\' || c == 0x7F) return true;
    return false;
}

void append_text(std::string& out, std::string_view s) {
    if (!needs_quotes(s)) {
        out += s;
        return;
    }
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Byte 0x1b is written as \x1b, which is not a JSON escape; quoted() is the one that
            // gives JSON strings.
            if (c < 0x20 || c == 0x7F) {
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

// The first `field_cut` bytes of a long text, ending before a character's start byte
// so that no character is split; none when the text is short enough.
std::optional<std::string_view> cut(std::string_view text) {
    // 4096 bytes stay whole and 4097 are cut. If a three-byte character starts at byte 4095, the
    // cut text has 4095 bytes.
    if (text.size() <= field_cut) return std::nullopt;
    return text.substr(0, utf8::boundary_at_or_before(text, field_cut));
}

// Goes by the key alone, so a "stack" field is kept whole in whichever record it stands.
bool keeps_whole(std::string_view key) { return key == "stack"; }

// Calls `emit(key, text)` for the message (key "msg") and each field in order, long
// texts cut and followed by their length.
template <class Emit>
void each_written(const Record& record, Emit emit) {
    // A "body" of 5000 bytes is emitted twice: the cut text under body, then 5000 under
    // body_bytes. The views point into local strings, so `emit` must copy what it wants to keep.
    const auto put = [&](std::string_view key, std::string_view text) {
        const auto part = keeps_whole(key) ? std::nullopt : cut(text);
        if (!part) return emit(key, text);
        std::string shown(*part);
        shown += "\u2026";  // …
        emit(key, std::string_view(shown));
        std::string length_key(key);
        length_key += "_bytes";
        emit(std::string_view(length_key), std::string_view(std::to_string(text.size())));
    };
    // format() relies on the message being the first text emitted.
    put("msg", record.message);
    for (const auto& f : record.fields) {
        if (const auto* text = std::get_if<std::string>(&f.value)) put(f.key, *text);
        else put(f.key, text_of(f.value));
    }
}

void write_to_stderr(const Record& record) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    std::string line = date::format("%FT%TZ ", now);
    line += format(record);
    line += '\n';
    // The line goes out in one call, and write() holds the mutex around it, so lines from several
    // threads do not mix.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

std::string_view level_name(Level level) {
    switch (level) {
    case Level::off: return "OFF";
    case Level::error: return "ERROR";
    case Level::warn: return "WARN";
    case Level::info: return "INFO";
    case Level::debug: return "DEBUG";
    case Level::trace: return "TRACE";
    }
    return "?";
}

void set_max_level(Level level) { max_level_.store(level, std::memory_order_relaxed); }
Level max_level() { return max_level_.load(std::memory_order_relaxed); }

// A sink runs under this same mutex, so once this returns the previous one is no longer running
// and what it refers to may be destroyed. A write() that saw the old flag waits here, then checks
// the sink again.
void set_sink(Sink s) {
    std::lock_guard lock(sink_mutex());
    set_sink_flag(static_cast<bool>(s));
    sink() = std::move(s);
}

bool install_writer(Sink writer) {
    auto* installed = new Sink(std::move(writer));
    Sink* expected = nullptr;
    // The release half makes the finished Sink visible to the acquire load in write(). A later
    // caller finds the pointer set and deletes its own copy, which no other thread has seen.
    if (writer_.compare_exchange_strong(expected, installed, std::memory_order_acq_rel)) return true;
    delete installed;
    return false;
}

void write(const Record& record) {
    if (!enabled(record.level)) return;
    if (has_sink_.load(std::memory_order_acquire)) {
        std::lock_guard lock(sink_mutex());
        if (sink()) {
            // Called with the mutex held, so a sink must not log an enabled record or call
            // set_sink: it would wait for itself.
            sink()(record);
            return;
        }
    }
    if (Sink* writer = writer_.load(std::memory_order_acquire)) {
        (*writer)(record);
        return;
    }
    std::lock_guard lock(sink_mutex());
    write_to_stderr(record);
}

std::string format(const Record& record) {
    std::string out(level_name(record.level));
    out += ' ';
    out += record.target;
    out += ": ";
    bool message = true;  // the first text is the message, written bare
    each_written(record, [&out, &message](std::string_view key, std::string_view text) {
        // True only for the first call. A cut message's msg_bytes therefore comes out as a normal
        // field.
        if (std::exchange(message, false)) {
            out += text;
            return;
        }
        out += ' ';
        out += key;
        out += '=';
        append_text(out, text);
    });
    return out;
}

// bool needs its own branch, since std::to_string would turn true into 1.
std::string text_of(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) return v;
            else if constexpr (std::is_same_v<V, bool>) return v ? "true" : "false";
            else return std::to_string(v);
        },
        value);
}

// The first pass decides whether the text can stay bare, the second writes the escapes. A
// backslash alone forces no quotes, so a\b stays as it is, while "a\b c" gets its backslash
// doubled. Bytes that are not valid UTF-8 force quotes and are replaced.
std::string quoted(std::string_view text) {
    bool plain = !text.empty();
    for (std::size_t i = 0; plain && i < text.size();) {
        const auto c = next_code_point(text, i);
        if (!c || utf8::white_space(*c) || control(*c) || *c == '"' || *c == '=') plain = false;
    }
    if (plain) return std::string(text);

    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = next_code_point(text, i);
        if (!c) {
            utf8::append(out, utf8::replacement);
            continue;
        }
        switch (*c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (control(*c)) {
                char buf[8];
                // control() ends at 0x9F, so four hex digits suffice; six characters and the end
                // mark fit in the buffer.
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(*c));
                out += buf;
            } else {
                utf8::append(out, *c);
            }
        }
    }
    out += '"';
    return out;
}

std::string timestamp(std::chrono::system_clock::time_point at) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(at.time_since_epoch()).count() % 1000;
    const std::time_t seconds = system_clock::to_time_t(at);
    std::tm local{};
    // localtime_r fills the caller's struct, where localtime would share one between threads.
    localtime_r(&seconds, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff;
    // The sign is taken off first so that both parts print as positive numbers: -12600 seconds
    // gives 210 minutes, hence -03:30.
    const long minutes = (offset < 0 ? -offset : offset) / 60;
    char out[64];
    std::snprintf(out, sizeof out, "%s.%03d%c%02ld:%02ld", date, static_cast<int>(ms < 0 ? ms + 1000 : ms),
                  offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return out;
}

std::string line(const Record& record, std::string_view time, bool json) {
    const std::string_view level = level_name(record.level);
    if (json) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        object["time"] = std::string(time);
        object["level"] = std::string(level);
        // The target is written after the level, and left out when empty.
        if (!record.target.empty()) object["target"] = std::string(record.target);
        each_written(record, [&object](std::string_view key, std::string_view text) {
            // Values are strings, so a number 500 becomes "500". A field named time or level would
            // replace the value set above.
            object[std::string(key)] = std::string(text);
        });
        // -1 keeps the object on one line, false leaves non-ASCII text unescaped, and `replace`
        // substitutes invalid UTF-8 where dump would otherwise throw.
        return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    std::string out = "time=";
    // The log:: prefix keeps std::quoted, which a std::string_view argument could bring in, out of
    // the lookup.
    out += log::quoted(time);
    out += " level=";
    out += level;
    // Which module spoke, so that a reader can filter lines without knowing messages.
    if (!record.target.empty()) {
        out += " target=";
        out += log::quoted(record.target);
    }
    each_written(record, [&out](std::string_view key, std::string_view text) {
        out += ' ';
        // Keys are written bare, so they must hold no blanks or '='.
        out += key;
        out += '=';
        out += log::quoted(text);
    });
    return out;
}

}  // namespace morvane_api::log
