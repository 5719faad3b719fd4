/*
 * Turns a message and its fields into one text and hands it to Qt under a category made from the
 * target. record() finds or makes the category, builds the text, and emits it only if that
 * category has the level enabled. The table of categories is shared between threads behind a
 * mutex.
 */
#include "morvane-kit/log.h"

#include <map>
#include <memory>
#include <mutex>

#include <QLoggingCategory>

namespace morvane_kit::log {

namespace {

// Categories must outlive every record that names them; they are made once per target.
const QLoggingCategory& category(std::string_view target) {
    static std::mutex mutex;
    static std::map<std::string, std::pair<std::unique_ptr<std::string>, std::unique_ptr<QLoggingCategory>>,
                    std::less<>>
        categories;
    std::lock_guard lock(mutex);
    auto it = categories.find(target);
    if (it == categories.end()) {
        // QLoggingCategory keeps the name pointer it is given, not a copy. The string is on the
        // heap so that moving its owner into the map leaves the characters in place.
        auto name = std::make_unique<std::string>(target);
        auto made = std::make_unique<QLoggingCategory>(name->c_str());
        it = categories.emplace(std::string(target), std::make_pair(std::move(name), std::move(made))).first;
    }
    return *it->second.second;
}

void append_quoted(std::string& out, std::string_view value) {
    out += '"';
    for (char c : value) {
        // The backslash goes in before the character itself is appended below: a"b comes out as
        // "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    out += '"';
}

}  // namespace

std::string line(std::string_view message, std::initializer_list<Field> fields) {
    std::string out(message);
    for (const auto& field : fields) {
        out += ' ';
        out += field.key;
        out += '=';
        if (field.quoted)
            append_quoted(out, field.value);
        else
            out += field.value;
    }
    return out;
}

void record(Level level, std::string_view target, std::string_view message, std::initializer_list<Field> fields) {
    const auto& cat = category(target);
    const std::string text = line(message, fields);
    switch (level) {
    case Level::Error:
        // Passed through "%s" so that a percent sign in the text is not read as a format.
        if (cat.isCriticalEnabled()) QMessageLogger(nullptr, 0, nullptr, cat.categoryName()).critical("%s", text.c_str());
        break;
    case Level::Warning:
        if (cat.isWarningEnabled()) QMessageLogger(nullptr, 0, nullptr, cat.categoryName()).warning("%s", text.c_str());
        break;
    case Level::Info:
        if (cat.isInfoEnabled()) QMessageLogger(nullptr, 0, nullptr, cat.categoryName()).info("%s", text.c_str());
        break;
    case Level::Debug:
        if (cat.isDebugEnabled()) QMessageLogger(nullptr, 0, nullptr, cat.categoryName()).debug("%s", text.c_str());
        break;
    }
}

}  // namespace morvane_kit::log
