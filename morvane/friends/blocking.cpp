#include "morvane/friends/blocking.h"

#include "morvane/texts/app_texts.h"

namespace morvane::blocking {

Confirm::Confirm(QString title, QString description, QString confirm, QString cancel, Action action, QObject* parent)
    : QObject(parent),
      title_(std::move(title)),
      description_(std::move(description)),
      confirm_(std::move(confirm)),
      cancel_(std::move(cancel)),
      action_(std::make_shared<Action>(std::move(action))) {}

void Confirm::ok() {
    // Dropped before it runs: a second press, or one during the action, runs nothing.
    if (auto action = std::exchange(action_, nullptr); action && *action) (*action)();
    emit closed();
}

void Confirm::cancel() {
    action_.reset();
    emit closed();
}

void Layer::open(Confirm* question) {
    if (current_) current_->deleteLater();
    current_ = question;
    question->setParent(this);
    connect(question, &Confirm::closed, this, [this, question] {
        if (current_ == question) {
            current_ = nullptr;
            emit changed();
        }
        question->deleteLater();
    });
    emit changed();
}

void confirm(QString title, QString description, QString confirm_label, QString cancel_label, Action action,
             Layer& layer) {
    layer.open(new Confirm(std::move(title), std::move(description), std::move(confirm_label),
                           std::move(cancel_label), std::move(action)));
}

void ask_block(const std::string& name, Action action, Layer& layer) {
    confirm(texts::qtranslate("block.ask", {{"name", name}}), texts::qtranslate("block.what"),
            texts::qtranslate("block.block"), texts::qtranslate("block.cancel"), std::move(action), layer);
}

void ask_unblock(const std::string& name, Action action, Layer& layer) {
    confirm(texts::qtranslate("block.ask_unblock", {{"name", name}}), texts::qtranslate("block.unblock_what"),
            texts::qtranslate("block.unblock"), texts::qtranslate("block.keep_blocked"), std::move(action), layer);
}

void ask(bool blocked, const std::string& name, Action action, Layer& layer) {
    if (blocked) ask_unblock(name, std::move(action), layer);
    else ask_block(name, std::move(action), layer);
}

std::optional<QString> heading(const std::vector<morvane_api::types::BlockedPlayer>& blocked) {
    if (blocked.empty()) return std::nullopt;
    return texts::qtranslate("block.blocked") + QStringLiteral(" (%1)").arg(blocked.size());
}

}  // namespace morvane::blocking
