/*
 * Builds block and unblock questions and sees them through to their end. ask picks the question,
 * whose function pairs a wording with the caller's action in a new Confirm and passes it to
 * Layer::open. Both ok and cancel finish in closed, on which the layer lets go of the question and
 * schedules its deletion.
 */
#include "morvane/friends/blocking.h"

#include "morvane-kit/base/context.h"
#include "morvane/texts/app_texts.h"

namespace morvane::blocking {

// wording_ is declared before words_, so it is already set when the first words are made from it.
Confirm::Confirm(Wording wording, Action action, QObject* parent)
    : QObject(parent),
      wording_(std::move(wording)),
      words_(wording_()),
      action_(std::make_shared<Action>(std::move(action))) {}

void Confirm::reword() {
    words_ = wording_();
    emit reworded();
}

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
    // Deletion waits for the event loop, so an action that opens another question does not destroy
    // its own Confirm in the middle of ok.
    if (current_) current_->deleteLater();
    current_ = question;
    question->setParent(this);
    connect(question, &Confirm::closed, this, [this, question] {
        // A replaced question can still emit closed, for example when its action opened the new
        // one; the check keeps that from clearing the newer question.
        if (current_ == question) {
            current_ = nullptr;
            emit changed();
        }
        question->deleteLater();
    });
    emit changed();
}

void Layer::follow(morvane_kit::Context& context) {
    connect(&context, &morvane_kit::Context::invalidated, this, [this] {
        if (current_) current_->reword();
    });
}

void ask_block(const std::string& name, Action action, Layer& layer) {
    // The name is captured by copy because the wording runs again at each language switch, long
    // after this call has returned.
    layer.open(new Confirm(
        [name] {
            return Confirm::Words{texts::qtranslate("block.ask", {{"name", name}}), texts::qtranslate("block.what"),
                                  texts::qtranslate("block.block"), texts::qtranslate("block.cancel")};
        },
        std::move(action)));
}

void ask_unblock(const std::string& name, Action action, Layer& layer) {
    layer.open(new Confirm(
        [name] {
            return Confirm::Words{texts::qtranslate("block.ask_unblock", {{"name", name}}),
                                  texts::qtranslate("block.unblock_what"), texts::qtranslate("block.unblock"),
                                  texts::qtranslate("block.keep_blocked")};
        },
        std::move(action)));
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
