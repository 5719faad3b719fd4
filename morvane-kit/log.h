#pragma once

// Structured log records: a level, a target (the module path), a short lower-case
// message and key-value fields. Records go to Qt's message handler under a logging
// category named by the target, so tests and filters see them like any Qt message.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace morvane_kit::log {

enum class Level : std::uint8_t { Error, Warning, Info, Debug };

struct Field {
    std::string_view key;
    std::string value;
    bool quoted = true;  // texts are quoted, flags and numbers are not
};

inline Field text(std::string_view key, std::string_view value) { return {key, std::string(value), true}; }
inline Field flag(std::string_view key, bool value) { return {key, value ? "true" : "false", false}; }

// Writes one record: `message key="value" key=value`.
void record(Level level, std::string_view target, std::string_view message, std::initializer_list<Field> fields);

// The record's text as written, for messages built elsewhere.
std::string line(std::string_view message, std::initializer_list<Field> fields);

}  // namespace morvane_kit::log
