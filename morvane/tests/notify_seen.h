#pragma once

// Snapshots written as short texts, for the notification tests.

#include <QString>
#include <QStringList>

#include "morvane/notifications/notes.h"

namespace notify_seen {

using namespace morvane::notify;


// An id starting with "p" is a player (or group), anything else a chess game; "type/id"
// names another game type.
inline Target target_of(const std::string& id) {
    if (id.starts_with('p')) return Target::friend_of(id);
    const auto slash = id.find('/');
    if (slash != std::string::npos) return Target::game(id.substr(slash + 1), id.substr(0, slash));
    return Target::game(id, "chess");
}

// "turns:g1 unread:g1=3 asked:p1 pending:g2 begun:g2 sent:p3 friends:p3"; every entry's
// title names its collection, so a note shows where its texts came from.
inline Seen seen(const QString& text) {
    Seen s;
    for (const QString& token : text.split(' ', Qt::SkipEmptyParts)) {
        const QString coll = token.section(':', 0, 0);
        QString id = token.section(':', 1);
        std::uint32_t count = 1;
        if (id.contains('=')) {
            count = id.section('=', 1).toUInt();
            id = id.section('=', 0, 0);
        }
        const std::string key = id.section('/', -1).toStdString();
        const Waiting w{target_of(id.toStdString()), coll.toStdString(), "body"};
        if (coll == "turns") s.turns[key] = w;
        else if (coll == "unread") s.unread[key] = {count, w};
        else if (coll == "asked") s.asked[key] = w;
        else if (coll == "pending") s.pending[key] = w;
        else if (coll == "begun") s.begun.insert(key);
        else if (coll == "sent") s.sent[key] = w;
        else if (coll == "friends") s.friends.insert(key);
        else qFatal("unknown collection");
    }
    return s;
}

}  // namespace notify_seen
