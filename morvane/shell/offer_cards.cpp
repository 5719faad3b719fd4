// The shell's side of the dashboard's prompt cards: choosing a name on the profile
// page, the answer to the game e-mails offer, and the passkey card's two buttons.

#include "morvane-api/json/timestamp.h"
#include "morvane-kit/settings/store.h"
#include "morvane/prompt_cards/prompt_cards.h"
#include "morvane/shell/shell.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::shell {

void Shell::make_prompt_cards() {
    prompt_cards_ = std::make_unique<prompt_cards::PromptCards>(*this);
    // The what's-new card reads the seen version and the language again on every
    // change of the settings (a language chosen there among them).
    observers_.push_back(context_->globals().observe<morvane_kit::settings::Store>(this, [this] {
        whats_new_card_->refresh();
    }));
}

void Shell::choose_name() {
    session_.choosing_name = true;
    show_own_profile();
}

void Shell::answer_emails_offer(bool yes) {
    morvane_kit::settings::set_stored({"app", "game_emails_offered"}, morvane_api::json::Json(true), *context_);
    if (yes) set_game_emails(true);
    notify();
}

void Shell::add_passkey_from_home() {
    auto& s = session_;
    auto call = web_passkey::add(client_, std::exchange(s.passkey_ahead, std::nullopt), web_passkey::Clock::now());
    s.passkey_adding = true;
    s.passkey_error.reset();
    notify();
    // Not kept: it runs to its end, and only the shell it started in hears of it.
    std::move(call).then(this, [this](web_passkey::Added added) {
        auto& s = session_;
        s.passkey_adding = false;
        if (auto* not_made = std::get_if<web_passkey::added_as::NotMade>(&added))
            s.passkey_error = not_made->error ? QString::fromStdString(errors::text(*not_made->error))
                                              : texts::qtranslate("sign_in_methods.passkey_failed");
        s.passkey_offer = false;
        notify();
    });
}

void Shell::passkey_not_now() {
    auto later = wall_clock_->now();
    later.seconds += std::chrono::seconds(2'592'000);
    morvane_kit::settings::set_stored({"app", "passkey_later"},
                                      morvane_api::json::Json(morvane_api::json::format_timestamp(later)), *context_);
    session_.passkey_offer = false;
    notify();
}

}  // namespace morvane::shell
