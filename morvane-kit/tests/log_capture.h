#pragma once

// Collects the log records written while it lives, in place of printing them.

#include <string>
#include <vector>

#include <QtGlobal>
#include <QString>

namespace log_capture {

struct Record {
    QtMsgType type;
    std::string category;
    std::string text;
};

class Capture {
public:
    Capture() {
        current() = this;
        previous_ = qInstallMessageHandler(&Capture::handle);
    }
    ~Capture() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Record> records;

    // The records of one category.
    std::vector<Record> of(const std::string& category) const {
        std::vector<Record> found;
        for (const auto& r : records)
            if (r.category == category) found.push_back(r);
        return found;
    }

private:
    static Capture*& current() {
        static Capture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (auto* capture = current())
            capture->records.push_back({type, context.category ? context.category : "", message.toStdString()});
    }

    QtMessageHandler previous_ = nullptr;
};

}  // namespace log_capture
