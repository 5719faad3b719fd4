/*
 * Gives QML the card library through one shared object. Its invokable methods take plain numbers,
 * bring them into range with the small helpers at the top and pass them on to the free functions
 * of cards and cards::trick. The object's own state is the card letters and a revision count;
 * refresh() renews both, and follow() ties it to a context's invalidations. keyed() stands apart
 * from that object and turns a hand into model rows.
 */
#include "cards/cards_qml.h"

#include <algorithm>

#include <QQmlEngine>

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/apply.h"

namespace cards {

namespace {
// A negative number would turn into a huge size_t; -1 becomes 0 here.
std::size_t count(int n) { return static_cast<std::size_t>(std::max(0, n)); }
// Out of range falls back to 0, while suit_of and lit_of go to the nearest end: 7 gives design 0
// but suit index 3.
Design design_of(int d) { return static_cast<Design>(d >= 0 && d < static_cast<int>(BACKS.size()) ? d : 0); }
Suit suit_of(int s) { return suit_at(static_cast<std::size_t>(std::clamp(s, 0, 3))).value_or(Suit::Spades); }
trick::Lit lit_of(int l) { return static_cast<trick::Lit>(std::clamp(l, 0, 4)); }
// Drops the alpha byte: opaque white 0xFFFFFFFF becomes 0xFFFFFF.
std::uint32_t rgb_of(const QColor& c) { return c.rgb() & 0xFFFFFF; }
}  // namespace

std::vector<morvane_kit::ui::KeyedListModel::Item> keyed(const trick::HandLook& hand) {
    std::vector<morvane_kit::ui::KeyedListModel::Item> out;
    out.reserve(hand.cards.size());
    for (const auto& c : hand.cards) {
        QString key = QStringLiteral("%1-%2").arg(QString::fromUtf8(json_name(c.card.suit).data())).arg(c.card.rank);
        // Counts the earlier copies of this card: three fives of hearts get "hearts-5",
        // "hearts-5#1" and "hearts-5#2". The '#' in the prefix test keeps "hearts-1" from matching
        // "hearts-12".
        const auto same = std::count_if(out.begin(), out.end(), [&](const auto& item) {
            return item.key == key || item.key.startsWith(key + QLatin1Char('#'));
        });
        if (same > 0) key += QLatin1Char('#') + QString::number(same);
        out.push_back({key, QVariantMap{{QStringLiteral("card"), QVariant::fromValue(c)}}});
    }
    return out;
}

CardsQml::CardsQml() { letters_ = QString::fromStdString(morvane_kit::settings::letters_language()); }

// Made at the first call and never deleted, so C++ callers and QML work on the same object.
CardsQml* CardsQml::instance() {
    static CardsQml* one = new CardsQml;
    return one;
}

CardsQml* CardsQml::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would own the singleton and delete it, while instance() went on
    // handing out the pointer.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void CardsQml::refresh() {
    letters_ = QString::fromStdString(morvane_kit::settings::letters_language());
    // Both members are up to date before the one signal that announces them.
    ++revision_;
    emit changed();
}

// Every call makes a connection of its own, so two held subscriptions refresh twice per
// invalidation.
morvane_kit::Subscription CardsQml::follow(morvane_kit::Context& context) {
    refresh();
    return morvane_kit::Subscription(
        connect(&context, &morvane_kit::Context::invalidated, this, [this] { refresh(); }));
}

Picture CardsQml::face(int suit, int rank, double w) const {
    // The clamp comes before the narrowing: 256 becomes 255, where a bare cast would wrap to 0.
    return cards::face(suit_of(suit), static_cast<std::uint8_t>(std::clamp(rank, 0, 255)), static_cast<float>(w));
}
Picture CardsQml::back(int design, double w) const { return cards::back(design_of(design), static_cast<float>(w)); }
Picture CardsQml::slot(const QString& label, double w) const { return cards::slot(label, static_cast<float>(w)); }
QString CardsQml::rank(int r) const {
    return QString::fromStdString(rank_letters(static_cast<std::uint8_t>(std::clamp(r, 0, 255)), letters_.toStdString()));
}

QVariantList CardsQml::fan(int n, double w, double a) const {
    QVariantList out;
    for (float x : trick::fan(count(n), static_cast<float>(w), static_cast<float>(a))) out.append(x);
    return out;
}

trick::Hidden CardsQml::hidden(int n, int design, bool vertical, double w) const {
    return trick::hidden(count(n), design_of(design), vertical, static_cast<float>(w));
}
trick::HandDown CardsQml::handDown(int n, int design, double w, double a) const {
    return trick::hand_down(count(n), design_of(design), static_cast<float>(w), static_cast<float>(a));
}
trick::Pip CardsQml::pip(double w) const { return trick::pip(static_cast<float>(w)); }
trick::MarkRing CardsQml::mark(double w) const { return trick::mark(static_cast<float>(w)); }
trick::Styled CardsQml::styled(int lit) const { return trick::styled(lit_of(lit)); }
trick::Backed CardsQml::backed(int lit, const QColor& felt, double w) const {
    return trick::backed(lit_of(lit), rgb_of(felt), static_cast<float>(w));
}
trick::LaidBy CardsQml::laidBy(int seat, double w) const {
    return trick::laid_by(count(seat), static_cast<float>(w));
}
trick::Badge CardsQml::wonBadge() const { return trick::won_badge(); }
QString CardsQml::cardsLeft(int n) const { return trick::cards_left(count(n)); }
QString CardsQml::confirm() const { return trick::confirm(); }

}  // namespace cards
