#pragma once

// A card painted in C++, so that it also draws in the software scene graph: face,
// back or empty place, `cardWidth` wide and 1.4 times as high. The item reaches
// `margin` beyond the card on every side for its shadow; place it with negative anchor
// margins of the same size.

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include "cards/faces.h"
#include "cards/paint.h"

namespace cards {

class CardItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardPaint)
    // A Picture from C++, or the parts below set one by one from QML.
    Q_PROPERTY(cards::Picture picture READ picture WRITE set_picture NOTIFY changed)
    Q_PROPERTY(int kind READ kind WRITE set_kind NOTIFY changed)
    Q_PROPERTY(int suit READ suit WRITE set_suit NOTIFY changed)
    Q_PROPERTY(int rank READ rank WRITE set_rank NOTIFY changed)
    Q_PROPERTY(int design READ design WRITE set_design NOTIFY changed)
    Q_PROPERTY(QString label READ label WRITE set_label NOTIFY changed)
    // The code whose court letters faces show; empty: the player's card letters.
    Q_PROPERTY(QString letters MEMBER letters_ NOTIFY changed)
    Q_PROPERTY(double cardWidth READ card_width WRITE set_card_width NOTIFY changed)
    // 0 no shadow, 1 the small one, 2 the large one of cards in the air.
    Q_PROPERTY(int shade MEMBER shade_ NOTIFY changed)
    // Room for the shadow: a few pixels for the small one, more for the large one.
    Q_PROPERTY(double margin READ margin NOTIFY changed)
    // Below 1: the card in the air, narrowed about its middle as it turns over.
    Q_PROPERTY(double narrow MEMBER narrow_ NOTIFY changed)
public:
    explicit CardItem(QQuickItem* parent = nullptr);

    Picture picture() const { return picture_; }
    void set_picture(const Picture& p);
    int kind() const { return picture_.kind_index(); }
    void set_kind(int k);
    int suit() const { return picture_.suit_index(); }
    void set_suit(int s);
    int rank() const { return picture_.rank; }
    void set_rank(int r);
    int design() const { return picture_.design; }
    void set_design(int d);
    QString label() const { return picture_.label; }
    void set_label(const QString& l);
    double card_width() const { return picture_.width; }
    void set_card_width(double w);
    double margin() const { return shade_ == 2 ? SHADOW_MARGIN : SMALL_MARGIN; }
    static constexpr double SMALL_MARGIN = 8;

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void resize_to_card();
    Picture picture_;
    QString letters_;
    int shade_ = 1;
    double narrow_ = 1;
};

}  // namespace cards
