#pragma once

// The ways an answer can fail for a page that loads a list, and the text each shows:
// a refusal the server coded, and answers that came but cannot be read.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "testing/fake_server.h"

namespace failed_answers {

inline const QStringList& kinds() {
    static const QStringList all = {"refused", "html 500", "cut json", "wrong types", "bad utf-8", "deep nesting"};
    return all;
}

// What the player reads for each kind.
inline QString shown(const QString& kind) {
    return kind == "refused" ? QString("This game cannot be read right now")
                             : QString("The server sent an answer the app cannot read");
}

// The answer of that kind. `wrong` is the page's own data of the wrong shape, and
// `garbled` its data with "@@" in a text it reads, where bad UTF-8 goes: bytes in a
// text the page skips are never looked at.
inline morvane_testing::Reply answer(const QString& kind, const QByteArray& wrong, QByteArray garbled) {
    morvane_testing::Reply broken;
    broken.headers = {{"content-type", "application/json"}};
    if (kind == "refused") {
        broken.status = 500;
        broken.body = R"({"success":false,"code":"game_unavailable","error":"refused"})";
    } else if (kind == "html 500") {
        broken.status = 500;
        broken.headers = {{"content-type", "text/html"}};
        broken.body = "<html><body>Internal Server Error</body></html>";
    } else if (kind == "cut json") {
        broken.body = R"({"success":true,"data":{"na)";
    } else if (kind == "wrong types") {
        broken.body = R"({"success":true,"data":)" + wrong + "}";
    } else if (kind == "bad utf-8") {
        broken.body = R"({"success":true,"data":)" + garbled.replace("@@", "\xff\xfe") + "}";
    } else {
        broken.body = R"({"success":true,"data":)" + QByteArray(10000, '[') + QByteArray(10000, ']') + "}";
    }
    return broken;
}

}  // namespace failed_answers
