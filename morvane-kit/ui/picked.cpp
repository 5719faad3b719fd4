#include "morvane-kit/ui/picked.h"

#include <QPointer>
#include <QQmlEngine>

namespace morvane_kit::dropdown {

Picked::Picked(QStringList options, std::optional<std::size_t> initial, Context& context, QObject* parent)
    : ViewModel(parent), choice_({options.begin(), options.end()}, initial), context_(context) {}

void Picked::pick(std::optional<std::size_t> index) {
    if (!choice_.pick(index)) return;
    emit pickedChanged();
    notify();
}

void Picked::set_options(QStringList options) {
    const bool moved = choice_.set_options({options.begin(), options.end()},
                                           [](const QString& a, const QString& b) { return a == b; });
    if (moved) emit pickedChanged();
    notify();
}

Menu Picked::menu() const {
    Menu m = Menu{}.same_width();
    for (std::size_t i = 0; i < choice_.options.size(); ++i) {
        QPointer<const Picked> self(this);
        m = std::move(m).row(Row(choice_.options[i])
                                 .checked(choice_.picked == i)
                                 .on_choose([self, i](Context&) {
                                     if (self) const_cast<Picked*>(self.data())->pick(i);
                                 }));
    }
    return m;
}

Dropdown* Picked::open(double anchor_width) {
    auto* view = new Dropdown(menu(), context_, static_cast<float>(anchor_width), this);
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    // Dropped once dismissed, after the chosen row's action has run.
    connect(view, &Dropdown::dismissed, view, &QObject::deleteLater, Qt::QueuedConnection);
    return view;
}

}  // namespace morvane_kit::dropdown
