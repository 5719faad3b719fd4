#pragma once

// The note the settings page shows under the "badge" row when the system hides the
// launcher count, with a button to the system's notification settings. It stays hidden
// unless a platform layer installed a permission that says no.

#include <functional>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/base/view_model.h"

namespace morvane::badge {

class BlockedNoteView : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings page")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString buttonId READ button_id NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ button_label NOTIFY changed)
public:
    using Opener = std::function<void(const QString& address)>;
    // Without opener the address goes to the desktop's open-URL operation.
    explicit BlockedNoteView(Opener opener = {}, QObject* parent = nullptr);

    bool shown() const;
    QString text() const;
    QString button_id() const;
    QString button_label() const;
    // The button: opens the system settings page the note names, formed now.
    Q_INVOKABLE void open() const;

private:
    Opener opener_;
};

}  // namespace morvane::badge
