#pragma once

// The card library as QML sees it: the player's card letters, which every painted
// face binds to so that a change of letters or language repaints it, and the pieces'
// looks for views that build them from plain numbers.

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "cards/faces.h"
#include "cards/pieces.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane-kit/base/view_model.h"

class QQmlEngine;
class QJSEngine;

namespace morvane_kit {
class Context;
}

namespace cards {

// A hand's cards as rows of a keyed list model, one per card under "card", keyed by the
// card (a second copy of a card by its count), so that a redrawn hand keeps the
// delegates, and with them the hover and focus, of the cards that stayed.
std::vector<morvane_kit::ui::KeyedListModel::Item> keyed(const trick::HandLook& hand);

class CardsQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Cards)
    QML_SINGLETON
    Q_PROPERTY(QString letters READ letters NOTIFY changed)
    // Rises at every redraw request, for bindings on translated texts.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    static CardsQml* instance();
    static CardsQml* create(QQmlEngine*, QJSEngine*);

    QString letters() const { return letters_; }
    int revision() const { return revision_; }
    // Reads the letters again now and after every redraw request of the context,
    // while the subscription is held.
    morvane_kit::Subscription follow(morvane_kit::Context& context);
    void refresh();

    Q_INVOKABLE cards::Picture face(int suit, int rank, double w) const;
    Q_INVOKABLE cards::Picture back(int design, double w) const;
    Q_INVOKABLE cards::Picture slot(const QString& label, double w) const;
    Q_INVOKABLE QString rank(int rank) const;
    Q_INVOKABLE QVariantList fan(int n, double w, double a) const;
    Q_INVOKABLE cards::trick::Hidden hidden(int n, int design, bool vertical, double w) const;
    Q_INVOKABLE cards::trick::HandDown handDown(int n, int design, double w, double a) const;
    Q_INVOKABLE cards::trick::Pip pip(double w) const;
    Q_INVOKABLE cards::trick::MarkRing mark(double w) const;
    Q_INVOKABLE cards::trick::Styled styled(int lit) const;
    Q_INVOKABLE cards::trick::Backed backed(int lit, const QColor& felt, double w) const;
    Q_INVOKABLE cards::trick::LaidBy laidBy(int seat, double w) const;
    Q_INVOKABLE cards::trick::Badge wonBadge() const;
    Q_INVOKABLE QString cardsLeft(int n) const;
    Q_INVOKABLE QString confirm() const;

signals:
    void changed();

private:
    CardsQml();
    QString letters_;
    int revision_ = 0;
};

}  // namespace cards
