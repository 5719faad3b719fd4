/*
 * Connects the update state to QML: properties are read from it and button presses are passed
 * back. The screen and header views store only their own inputs and work out their look on each
 * read, so a setter just stores and notifies. The what's-new card differs: it keeps finished rows,
 * which change only in refresh(), and does not listen to the update state.
 */
#include "morvane/update/update_views.h"

#include "morvane/game_type/info.h"

#include <QVariantMap>
#include <QtQml/qqml.h>

#include "morvane-kit/base/context.h"
#include "morvane-kit/text/text.h"
#include "morvane/start/service.h"
#include "morvane/texts/app_texts.h"
#include "morvane/update/whats_new.h"

namespace morvane::update {

QVariantList release_rows(const std::vector<morvane_api::types::Release>& releases) {
    return game_type_info::releases(releases);
}

// ---- update screen

UpdateScreenView::UpdateScreenView(Update& update, QObject* parent) : ViewModel(parent), update_(&update) {
    connect(&update, &Update::changed, this, [this] { notify(); });
}

void UpdateScreenView::set_game_types(std::vector<QString> names) {
    game_types_ = std::move(names);
    rebuild();
}

void UpdateScreenView::set_app_outdated(bool outdated) {
    app_outdated_ = outdated;
    rebuild();
}

void UpdateScreenView::set_server_notes(std::optional<std::vector<morvane_api::types::Release>> notes) {
    notes_ = std::move(notes);
    rebuild();
}

void UpdateScreenView::rebuild() { notify(); }

// If the update state is already gone, a default-made Download stands in for its step.
ScreenLook UpdateScreenView::look() const {
    return screen({game_types_, update_ ? update_->step() : Download{}, app_outdated_});
}

QString UpdateScreenView::coming_title() const { return notes_ ? texts::qtranslate("whats_new.coming") : QString(); }

QVariantList UpdateScreenView::coming() const {
    if (!notes_ || !update_) return {};
    // The view points into the offer held by Update, so it must not outlive this call.
    std::optional<std::string_view> offered;
    if (update_->offer()) offered = update_->offer()->version;
    return release_rows(whats_new::upcoming(*notes_, service::app_version, offered));
}

void UpdateScreenView::pressButton() {
    // The button is worked out afresh at the press, so the handler fits the step of this moment
    // and not the one last drawn. screen() puts only Act or Again here, which is why the else can
    // mean Act.
    const auto button = look().button;
    if (!update_ || !button) return;
    if (button->handler == Button::Again)
        update_->again();
    else
        update_->act();
}

void UpdateScreenView::pressBack() {
    // An outdated app has no back button, so the call is ignored then even if QML makes it.
    if (update_ && look().back) update_->back();
}

// ---- header button

UpdateHeaderView::UpdateHeaderView(Update& update, QObject* parent) : ViewModel(parent), update_(&update) {
    connect(&update, &Update::changed, this, [this] { notify(); });
}

void UpdateHeaderView::set_needing(std::size_t count) {
    needing_ = count;
    rebuild();
}

void UpdateHeaderView::set_compact(bool compact) {
    compact_ = compact;
    rebuild();
}

void UpdateHeaderView::rebuild() { notify(); }

std::optional<HeaderLook> UpdateHeaderView::look() const {
    // Needed game types hide an offer: with 2 needed and a version on offer, the button carries
    // the badge 2.
    if (needing_ > 0) return header_button(needing_, compact_);
    if (update_ && update_->offer()) return offer_button(*update_->offer(), compact_);
    return std::nullopt;
}

void UpdateHeaderView::press() {
    if (!update_ || !look()) return;
    // Keeps the order used in look(), so the press matches the button shown. With game types
    // needed the screen opens, even when a ready offer would restart at once.
    if (needing_ > 0)
        update_->open_update();
    else
        update_->take_offer();
}

// ---- what's new

WhatsNewCard::WhatsNewCard(morvane_kit::Context& context, QObject* parent) : ViewModel(parent), context_(&context) {
    refresh();
}

void WhatsNewCard::refresh() {
    const auto seen = whats_new::seen(*context_);
    std::optional<std::string_view> seen_view;
    // seen_view borrows the text of seen, which therefore has to live until since() has returned.
    if (seen) seen_view = *seen;
    releases_ = release_rows(
        whats_new::since(whats_new::own(morvane_kit::text::language()), service::app_version, seen_view));
    notify();
}

QString WhatsNewCard::title() const {
    return texts::qtranslate("whats_new.title", {texts::Named("version", service::app_version)});
}

QString WhatsNewCard::done_label() const { return texts::qtranslate("whats_new.done"); }

void WhatsNewCard::done() {
    // The notes are marked as read first, because refresh() reads the seen version again to pick
    // the rows.
    whats_new::notes_read(*context_);
    refresh();
}

void register_qml_types() {
    // The static is initialised once, so later calls register nothing again. The lambda returns a
    // value only to give the static something to hold.
    static const bool done = [] {
        qmlRegisterUncreatableType<UpdateScreenView>("Morvane", 1, 0, "UpdateScreenView", "made by the shell");
        qmlRegisterUncreatableType<UpdateHeaderView>("Morvane", 1, 0, "UpdateHeaderView", "made by the shell");
        qmlRegisterUncreatableType<WhatsNewCard>("Morvane", 1, 0, "WhatsNewCardView", "made by the shell");
        return true;
    }();
    (void)done;
}

}  // namespace morvane::update
