#pragma once

// Collects the log records written while it lives, in place of printing them.

#include <string>
#include <vector>

#include "morvane-api/log/log.h"

namespace log_capture {

struct Record {
    morvane_api::log::Level level;
    std::string category;  // the target
    std::string text;      // the message and its fields, as written
};

class Capture {
public:
    Capture() {
        morvane_api::log::set_sink([this](const morvane_api::log::Record& r) {
            // The written line is "LEVEL target: text".
            const std::string line = morvane_api::log::format(r);
            const auto colon = line.find(": ");
            records.push_back({r.level, std::string(r.target), colon == std::string::npos ? line : line.substr(colon + 2)});
        });
    }
    ~Capture() { morvane_api::log::set_sink({}); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Record> records;

    // The records of one target.
    std::vector<Record> of(const std::string& category) const {
        std::vector<Record> found;
        for (const auto& r : records)
            if (r.category == category) found.push_back(r);
        return found;
    }
};

}  // namespace log_capture
