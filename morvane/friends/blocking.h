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

namespace morvane_kit {
class Context;
}

namespace morvane::blocking {

// The caller's action: it holds its own copies and a weak handle to its view.
using Action = std::function<void()>;

class Confirm : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockConfirm)
    QML_UNCREATABLE("Made by blocking::ask")
    Q_PROPERTY(QString title READ title NOTIFY reworded)
    Q_PROPERTY(QString description READ description NOTIFY reworded)
    Q_PROPERTY(QString confirmLabel READ confirm_label NOTIFY reworded)
    Q_PROPERTY(QString cancelLabel READ cancel_label NOTIFY reworded)
public:
    struct Words {
        QString title, description, confirm, cancel;
    };
    // Words the question in the current language: at opening and after each switch.
    using Wording = std::function<Words()>;

    Confirm(Wording wording, Action action, QObject* parent = nullptr);

    QString title() const { return words_.title; }
    QString description() const { return words_.description; }
    QString confirm_label() const { return words_.confirm; }
    QString cancel_label() const { return words_.cancel; }
    void reword();

    // The confirm button: the action runs once, then the question closes.
    Q_INVOKABLE void ok();
    // The cancel button, Escape or a press outside: nothing runs.
    Q_INVOKABLE void cancel();

signals:
    void closed();
    void reworded();

private:
    Wording wording_;
    Words words_;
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
    // The open question words itself again when the context's language changes.
    void follow(morvane_kit::Context& context);

signals:
    void changed();

private:
    QPointer<Confirm> current_;
};

// "Block %{name}?" with "Block" and "Don't block".
void ask_block(const std::string& name, Action action, Layer& layer);
// "Unblock %{name}?" with "Unblock" and "Keep blocked".
void ask_unblock(const std::string& name, Action action, Layer& layer);
// The unblock question when the player is blocked now, else the block question.
void ask(bool blocked, const std::string& name, Action action, Layer& layer);

// "Blocked (3)" over the list of blocked players; none for an empty list.
std::optional<QString> heading(const std::vector<morvane_api::types::BlockedPlayer>& blocked);

}  // namespace morvane::blocking
