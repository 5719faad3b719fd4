#pragma once

// A choice of one option out of several. Every change of the chosen index is
// announced once with pickedChanged(); the options changing alone only redraws.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/ui/dropdown.h"
#include "morvane-kit/base/view_model.h"

namespace morvane_kit::dropdown {

// The rules, over any option type; the entity below adds the events.
template <class T>
struct Choice {
    std::vector<T> options;
    std::optional<std::size_t> picked;

    Choice(std::vector<T> list, std::optional<std::size_t> initial) : options(std::move(list)) {
        if (initial && *initial < options.size()) picked = initial;
    }
    const T* chosen() const { return picked && *picked < options.size() ? &options[*picked] : nullptr; }
    // True when the choice changed.
    bool pick(std::optional<std::size_t> index) {
        const std::optional<std::size_t> target =
            index && *index < options.size() ? index : std::nullopt;
        if (target == picked) return false;
        picked = target;
        return true;
    }
    bool set_options(std::vector<T> list, const std::function<bool(const T&, const T&)>& same) {
        std::optional<std::size_t> next;
        if (const T* old = chosen())
            for (std::size_t i = 0; i < list.size() && !next; ++i)
                if (same(*old, list[i])) next = i;
        options = std::move(list);
        if (next == picked) return false;
        picked = next;
        return true;
    }
};

// A choice over texts, with the ready menu of `select`.
class Picked : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that owns the choice")
    Q_PROPERTY(int picked READ picked_index NOTIFY changed)
    Q_PROPERTY(QStringList options READ options NOTIFY changed)
    Q_PROPERTY(QString chosenText READ chosen_text NOTIFY changed)
public:
    Picked(QStringList options, std::optional<std::size_t> initial, Context& context, QObject* parent = nullptr);

    void pick(std::optional<std::size_t> index);
    Q_INVOKABLE void pickIndex(int index) { pick(index < 0 ? std::nullopt : std::optional<std::size_t>(index)); }
    void set_options(QStringList options);

    std::optional<std::size_t> picked() const { return choice_.picked; }
    int picked_index() const { return choice_.chosen() ? static_cast<int>(*choice_.picked) : -1; }
    QStringList options() const { return QStringList(choice_.options.begin(), choice_.options.end()); }
    QString chosen_text() const { return choice_.chosen() ? *choice_.chosen() : QString(); }

    // The menu of `select`: as wide as its button, one row per option, the chosen one
    // checked; choosing a row picks it.
    Menu menu() const;
    // A new open menu for a button of the given width; owned by this choice.
    Q_INVOKABLE morvane_kit::dropdown::Dropdown* open(double anchor_width);

signals:
    void pickedChanged();

private:
    Choice<QString> choice_;
    Context& context_;
};

}  // namespace morvane_kit::dropdown
