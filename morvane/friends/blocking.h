#pragma once

// Blocking and unblocking are always asked first: a question with a danger-styled
// confirm button, whose action runs only on that button. A view keeps one Layer, the
// place its open question lives; the view's QML draws the layer's question.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-api/types/blocked_players.h"

namespace morvane::blocking {

// The caller's action: it holds its own copies and a weak handle to its view.
using Action = std::function<void()>;

class Confirm : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockConfirm)
    QML_UNCREATABLE("Made by blocking::confirm")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString confirmLabel READ confirm_label CONSTANT)
    Q_PROPERTY(QString cancelLabel READ cancel_label CONSTANT)
public:
    Confirm(QString title, QString description, QString confirm, QString cancel, Action action,
            QObject* parent = nullptr);

    QString title() const { return title_; }
    QString description() const { return description_; }
    QString confirm_label() const { return confirm_; }
    QString cancel_label() const { return cancel_; }

    // The confirm button: the action runs once, then the question closes.
    Q_INVOKABLE void ok();
    // The cancel button, Escape or a press outside: nothing runs.
    Q_INVOKABLE void cancel();

signals:
    void closed();

private:
    QString title_, description_, confirm_, cancel_;
    std::shared_ptr<Action> action_;
};

// Where a view's question is open; at most one at a time, the newest on top.
class Layer : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockLayer)
    QML_UNCREATABLE("Kept by a view")
    Q_PROPERTY(morvane::blocking::Confirm* current READ current NOTIFY changed)
public:
    using QObject::QObject;
    Confirm* current() const { return current_; }
    void open(Confirm* question);

signals:
    void changed();

private:
    QPointer<Confirm> current_;
};

// Opens the question on the layer; returns at once.
void confirm(QString title, QString description, QString confirm_label, QString cancel_label, Action action,
             Layer& layer);

// "Block %{name}?" with "Block" and "Don't block".
void ask_block(const std::string& name, Action action, Layer& layer);
// "Unblock %{name}?" with "Unblock" and "Keep blocked".
void ask_unblock(const std::string& name, Action action, Layer& layer);
// The unblock question when the player is blocked now, else the block question.
void ask(bool blocked, const std::string& name, Action action, Layer& layer);

// "Blocked (3)" over the list of blocked players; none for an empty list.
std::optional<QString> heading(const std::vector<morvane_api::types::BlockedPlayer>& blocked);

}  // namespace morvane::blocking
