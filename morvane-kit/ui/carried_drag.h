#pragma once

// Carried drags: a player picks an item up from a table, carries it and puts it down on
// another element of the table. The kit wires the table's elements to Qt Quick's
// internal drags and decides nothing about the game: which items lift, which targets
// accept what and what a drop means are the table's functions.
//
// Payloads are typed: a drag of T carries the Drag key "carried:" + the kind of T (the
// C++ type's name unless the table names it), so only landings for T light up or take
// the drop. The table (a ViewModel) makes one carrier and one landing per item type:
//
//   carrier_ = drag::carry_held<Square>(this, [](ChessTable& t, const Square& s, QPointF) { t.lift(s); });
//   squares_ = drag::landing<Square, int>(this,
//       [this](const Square& from, const int& to) { return may_move(from, to); },
//       [](ChessTable& t, const Square& from, const int& to) { t.dropped(from, to); });
//
// and QML draws the source and the targets, with one DragLayer over the table:
//
//   DragLayer { id: layer; anchors.fill: parent }
//   CarriedSource { carrier: table.carrier; item: table.square(i); look: table.piece(i)
//                   view: pieceView; dragLayer: layer }    // pieceView declares `property var look`
//   DragLanding { landing: table.squares; place: i }   // amber while an accepted item hovers
//
// The source calls held once when the drag starts, before the proxy exists, then asks
// the table to redraw; the proxy draws the same view with the same look as the source.
// A drop calls dropped through a weak handle and does not consult accepts; a table that
// lights only some targets ignores drops that are not moves.
//
// A carry that ends with no landing taking the item (let go over nothing, over a target
// that only lights, or cancelled) tells the carrier once, so a lifted card goes back:
//
//   carrier_ = drag::carry_held<Card>(this, ...)->on_dropped_nowhere([](HandTable& t, const Card&) { t.unlift(); });
//
// Drop areas hear a drag only while they are the innermost under the pointer, so a
// table that tracks the pointer across an area with targets inside follows it instead:
//
//   moves_ = drag::follow<Tile>(this, [](RummyTable& t, const Tile&, QPointF at, QSizeF size, bool inside) {
//       t.carry(at, size, inside); });
//   DragFollow { follower: table.moves; dragLayer: layer; item: frame }

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/base/view_model.h"

namespace morvane_kit::drag {

// The kind of a payload type, unless the table names another.
template <class T>
QString kind_of() {
    return QString::fromLatin1(QMetaType::fromType<T>().name());
}

// The value held in a QVariant when it is exactly a T, else null.
template <class T>
const T* held_as(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<T>() ? static_cast<const T*>(v.constData()) : nullptr;
}

// A place as the landing's type: the same type, a conversion Qt knows, or text.
template <class P>
std::optional<P> place_as(const QVariant& v) {
    if constexpr (std::is_same_v<P, QVariant>) {
        return v;
    } else {
        if (const P* p = held_as<P>(v)) return *p;
        if constexpr (std::is_same_v<P, std::string>) {
            if (v.metaType() == QMetaType::fromType<QString>()) return v.toString().toStdString();
            return std::nullopt;
        } else {
            if (v.isValid() && v.canConvert<P>()) return v.value<P>();
            return std::nullopt;
        }
    }
}

class Carrier;

// What one drag carries: the item, its kind, and the look data the source's view draws
// (the proxy draws the same view with the same data). Made when a drag starts and
// released when it ends.
class Carried : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a carrier when a drag starts")
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QVariant item READ item CONSTANT)
    Q_PROPERTY(QVariant look READ look CONSTANT)
    Q_PROPERTY(QPointF grab READ grab CONSTANT)
public:
    Carried(QString kind, QVariant item, QVariant look, QPointF grab, QObject* parent = nullptr);

    QString kind() const { return kind_; }
    QString key() const { return key_for(kind_); }
    QVariant item() const { return item_; }
    QVariant look() const { return look_; }
    QPointF grab() const { return grab_; }  // where the source was grabbed, in its own pixels
    template <class T>
    const T* as() const {
        return held_as<T>(item_);
    }

    static QString key_for(const QString& kind) { return QStringLiteral("carried:") + kind; }

    // Whether a landing took the item.
    bool taken() const { return taken_; }
    void take() { taken_ = true; }

    // Ends the carry once it is over: tells the carrier when no landing took the item
    // (only the first call does), then ends the payload's life.
    Q_INVOKABLE void release();

private:
    friend class Carrier;
    QString kind_;
    QVariant item_;
    QVariant look_;
    QPointF grab_;
    QPointer<Carrier> carrier_;
    bool taken_ = false;
    bool ended_ = false;
};

// A table's drag source for one item type.
class Carrier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the table with drag::carry or drag::carry_held")
    Q_PROPERTY(QString kind READ kind CONSTANT)
public:
    explicit Carrier(QString kind, QObject* parent = nullptr) : QObject(parent), kind_(std::move(kind)) {}
    QString kind() const { return kind_; }

    // A drag of item starts: tells the table (when it still exists) and makes the
    // payload. Null for an item of another type, so nothing is carried.
    Q_INVOKABLE morvane_kit::drag::Carried* lift(const QVariant& item, const QVariant& look, QPointF grab);

protected:
    friend class Carried;
    virtual bool fits(const QVariant& item) const = 0;
    virtual void held(const QVariant& item, QPointF grab) = 0;
    // The carry ended and no landing took the item.
    virtual void nowhere(const QVariant&) {}

private:
    QString kind_;
};

template <class T, class Table>
class CarrierOf final : public Carrier {
public:
    using Held = std::function<void(Table&, const T&, QPointF grab)>;
    using Nowhere = std::function<void(Table&, const T&)>;
    CarrierOf(Table* table, Held held, QString kind)
        : Carrier(std::move(kind), table), table_(table), held_(std::move(held)) {}

    // Told once when a carry of T ends without a landing taking it; the table redraws.
    CarrierOf* on_dropped_nowhere(Nowhere nowhere) {
        nowhere_ = std::move(nowhere);
        return this;
    }

protected:
    bool fits(const QVariant& item) const override { return held_as<T>(item) != nullptr; }
    void held(const QVariant& item, QPointF grab) override {
        if (!table_) return;  // the table went: the drag still shows, nothing is told
        if (held_) held_(*table_, *held_as<T>(item), grab);
        table_->notify();
    }
    void nowhere(const QVariant& item) override {
        const T* t = held_as<T>(item);
        if (!table_ || !nowhere_ || !t) return;
        nowhere_(*table_, *t);
        table_->notify();
    }

private:
    QPointer<Table> table_;
    Held held_;
    Nowhere nowhere_;
};

// A table's drop targets for one item type, told apart by a place each target gives.
class Landing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the table with drag::landing, drag::takes or drag::lit_while_carried")
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QStringList keys READ keys CONSTANT)
    // Grows whenever the table redraws, so that bindings ask accepts() again.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    Landing(QString kind, ViewModel* table);
    QString kind() const { return kind_; }
    QStringList keys() const { return {Carried::key_for(kind_)}; }
    int revision() const { return revision_; }

    // Whether a target at place lights while carried hovers over it.
    Q_INVOKABLE bool accepts(morvane_kit::drag::Carried* carried, const QVariant& place) const;
    // The drop: hands the item to the table; false when nothing took it.
    Q_INVOKABLE bool dropped(morvane_kit::drag::Carried* carried, const QVariant& place);
    // The pointer moved over the target: at inside it, size its own.
    Q_INVOKABLE void over(morvane_kit::drag::Carried* carried, const QVariant& place, QPointF at, QSizeF size);

signals:
    void revisionChanged();

protected:
    virtual bool accept(const QVariant& item, const QVariant& place) const = 0;
    virtual bool drop(const QVariant& item, const QVariant& place) = 0;
    virtual void move(const QVariant&, const QVariant&, QPointF, QSizeF) {}

private:
    QString kind_;
    int revision_ = 0;
};

template <class T, class Table, class P>
class LandingOf final : public Landing {
public:
    using Accepts = std::function<bool(const T&, const P&)>;
    using Dropped = std::function<void(Table&, const T&, const P&)>;
    using Over = std::function<void(Table&, const T&, const P&, QPointF at, QSizeF size)>;
    LandingOf(Table* table, Accepts accepts, Dropped dropped, QString kind)
        : Landing(std::move(kind), table), table_(table), accepts_(std::move(accepts)), dropped_(std::move(dropped)) {}

    // Told of every pointer move of a drag of T over a target.
    LandingOf& on_over(Over over) {
        over_ = std::move(over);
        return *this;
    }

protected:
    bool accept(const QVariant& item, const QVariant& place) const override {
        const T* t = held_as<T>(item);
        const auto p = place_as<P>(place);
        return accepts_ && t && p && accepts_(*t, *p);
    }
    bool drop(const QVariant& item, const QVariant& place) override {
        const T* t = held_as<T>(item);
        const auto p = place_as<P>(place);
        if (!table_ || !dropped_ || !t || !p) return false;
        dropped_(*table_, *t, *p);
        return true;
    }
    void move(const QVariant& item, const QVariant& place, QPointF at, QSizeF size) override {
        const T* t = held_as<T>(item);
        const auto p = place_as<P>(place);
        if (table_ && over_ && t && p) over_(*table_, *t, *p, at, size);
    }

private:
    QPointer<Table> table_;
    Accepts accepts_;
    Dropped dropped_;
    Over over_;
};

// Where a carried item is on every move of its drag, wherever the pointer is: in the
// pixels of an item the view names, with that item's size.
class Follower : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the table with drag::follow")
    Q_PROPERTY(QString kind READ kind CONSTANT)
public:
    Follower(QString kind, QObject* parent) : QObject(parent), kind_(std::move(kind)) {}
    QString kind() const { return kind_; }

    // The pointer (where the item is held) moved to at, in the pixels of an item of that
    // size; drags of another kind are not told.
    Q_INVOKABLE void moved(morvane_kit::drag::Carried* carried, QPointF at, QSizeF size);
    // Right and bottom edges lie outside.
    static bool inside(QPointF at, QSizeF size) {
        return at.x() >= 0 && at.y() >= 0 && at.x() < size.width() && at.y() < size.height();
    }

protected:
    virtual void follow(const QVariant& item, QPointF at, QSizeF size, bool inside) = 0;

private:
    QString kind_;
};

template <class T, class Table>
class FollowerOf final : public Follower {
public:
    using Moved = std::function<void(Table&, const T&, QPointF at, QSizeF size, bool inside)>;
    FollowerOf(Table* table, Moved moved, QString kind)
        : Follower(std::move(kind), table), table_(table), moved_(std::move(moved)) {}

protected:
    void follow(const QVariant& item, QPointF at, QSizeF size, bool in) override {
        const T* t = held_as<T>(item);
        if (table_ && moved_ && t) moved_(*table_, *t, at, size, in);
    }

private:
    QPointer<Table> table_;
    Moved moved_;
};

// Sources. The carrier is a child of the table.
template <class T, class Table>
CarrierOf<T, Table>* carry_held(Table* table, typename CarrierOf<T, Table>::Held held, QString kind = kind_of<T>()) {
    static_assert(std::is_base_of_v<ViewModel, Table>, "a table is a view model: it redraws after held");
    return new CarrierOf<T, Table>(table, std::move(held), std::move(kind));
}
template <class T, class Table>
CarrierOf<T, Table>* carry(Table* table, std::type_identity_t<std::function<void(Table&, const T&)>> lift,
                           QString kind = kind_of<T>()) {
    return carry_held<T, Table>(
        table, [lift = std::move(lift)](Table& t, const T& item, QPointF) { if (lift) lift(t, item); },
        std::move(kind));
}

// Targets. The landing is a child of the table.
template <class T, class P, class Table>
LandingOf<T, Table, P>* landing(Table* table, typename LandingOf<T, Table, P>::Accepts accepts,
                                typename LandingOf<T, Table, P>::Dropped dropped, QString kind = kind_of<T>()) {
    return new LandingOf<T, Table, P>(table, std::move(accepts), std::move(dropped), std::move(kind));
}
// Takes drops without ever lighting.
template <class T, class P, class Table>
LandingOf<T, Table, P>* takes(Table* table, typename LandingOf<T, Table, P>::Dropped dropped,
                              QString kind = kind_of<T>()) {
    return landing<T, P, Table>(table, {}, std::move(dropped), std::move(kind));
}
// Lights without taking drops.
template <class T, class P, class Table>
LandingOf<T, Table, P>* lit_while_carried(Table* table, typename LandingOf<T, Table, P>::Accepts accepts,
                                          QString kind = kind_of<T>()) {
    return landing<T, P, Table>(table, std::move(accepts), {}, std::move(kind));
}

// Followers. The follower is a child of the table.
template <class T, class Table>
FollowerOf<T, Table>* follow(Table* table, typename FollowerOf<T, Table>::Moved moved, QString kind = kind_of<T>()) {
    return new FollowerOf<T, Table>(table, std::move(moved), std::move(kind));
}

}  // namespace morvane_kit::drag
