#pragma once

// The card of a game's own short tips that the game screen shows beside the table
// until the player has dismissed it.

#include <QObject>
#include <QString>
#include <QStringList>

#include "morvane-kit/protocol/protocol.h"

namespace morvane::tips {

struct Card {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString gotIt MEMBER got_it)
    Q_PROPERTY(QStringList tips MEMBER tips)
public:
    QString title;
    QString got_it;
    QStringList tips;  // in the game's order, in its own words
    bool operator==(const Card&) const = default;
};

Card card(const morvane_kit::protocol::Protocol& game);

}  // namespace morvane::tips
