/*
 * Turns the update state into plain display values: translated texts, an optional bar fill and
 * optional buttons that name the handler to run. screen() builds the full screen from the download
 * step and the reasons for updating, and the header functions build a single button each. Nothing
 * is kept between calls, so a caller asks again whenever its input changes.
 */
#include "morvane/update/screen.h"

#include <algorithm>
#include <cmath>

#include "morvane/games/registry.h"
#include "morvane/start/service.h"
#include "morvane/texts/app_texts.h"

namespace morvane::update {

namespace {

QString t(std::string_view key, std::initializer_list<texts::Named> values = {}) {
    return texts::qtranslate(key, values);
}

struct ManagerTexts {
    std::string_view text;
    std::string_view label;
};

// Gives the keys for the step line and the button label. The return after the switch covers a kind
// outside the listed values and falls back to the Nix keys.
ManagerTexts manager_texts(Manager manager) {
    switch (manager.kind) {
        case Manager::Nix: return {"update.nix", "update.nix_guide"};
        case Manager::WindowsStore: return {"update.store", "update.store_open"};
        case Manager::Flatpak: return {"update.flathub", "update.flathub_open"};
        case Manager::Winget: return {"update.winget", "update.winget_guide"};
    }
    return {"update.nix", "update.nix_guide"};
}

}  // namespace

int percent(double fraction) {
    // std::clamp hands not-a-number back unchanged, and casting that to int is undefined, so it is
    // caught first.
    if (std::isnan(fraction)) return 0;
    // Cutting keeps 100 for a full bar: 0.999 gives 99, while 1.7 is clamped and gives 100.
    return static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100.0);
}

ScreenLook screen(const Screen& input) {
    ScreenLook look;
    look.title = t("update.title");
    // The Current step leaves the reason empty. In the others an outdated app outranks the game
    // types, and with neither the update is optional.
    const bool current = input.step.is<Download::Current>();
    if (!current) {
        if (input.app_outdated)
            look.reason = t("update.reason.app");
        else if (!input.game_types.empty())
            look.reason = t("update.reason.game_types");
        else
            look.reason = t("update.reason.optional");
    }
    for (const auto& name : input.game_types) look.game_types << name;
    look.marker = t("update.needs");

    // Text and bar treat the fraction alike: 0.426 reads 42 and fills 0.426, and not-a-number
    // gives 0 in both.
    auto downloading = [&](double fraction) {
        look.step_text = t("update.downloading", {texts::Named("percent", percent(fraction))});
        look.progress = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    };
    // if constexpr lets step.fraction and step.manager compile only for the steps that have them.
    // There is no closing else: a new step without a branch would compile and show neither text
    // nor button.
    std::visit(
        [&](const auto& step) {
            using S = std::decay_t<decltype(step)>;
            if constexpr (std::is_same_v<S, Download::Idle>) {
                // Update::start_download begins with Progress at 0, so drawing Idle the same way
                // avoids a jump when the download starts.
                downloading(0);
            } else if constexpr (std::is_same_v<S, Download::Progress>) {
                downloading(step.fraction);
            } else if constexpr (std::is_same_v<S, Download::Ready>) {
                look.button = Button{"update-restart", t("update.restart"), Button::Act};
            } else if constexpr (std::is_same_v<S, Download::NotYetOut>) {
                look.step_text = t("update.not_found");
                look.button = Button{"update-retry", t("update.check_now"), Button::Again};
            } else if constexpr (std::is_same_v<S, Download::Failed>) {
                look.step_text = t("update.failed");
                look.button = Button{"update-retry", t("update.retry"), Button::Again};
            } else if constexpr (std::is_same_v<S, Download::Elsewhere>) {
                look.step_text = t("update.elsewhere");
                look.button = Button{"update-open-download", t("update.open_download"), Button::Act};
            } else if constexpr (std::is_same_v<S, Download::ByManager>) {
                const auto keys = manager_texts(step.manager);
                look.step_text = t(keys.text);
                look.button = Button{"update-managed", t(keys.label), Button::Act};
            } else if constexpr (std::is_same_v<S, Download::Current>) {
                look.step_text = t("update.current", {texts::Named("version", service::app_version)});
                look.button = Button{"update-check-again", t("update.check_now"), Button::Again};
            }
        },
        input.step.step);
    // An outdated app has no way back to the games from here.
    if (!input.app_outdated) look.back = Button{"update-back", t("update.back"), Button::Back};
    return look;
}

HeaderLook header_button(std::size_t count, bool compact) {
    return {"update-header", t("update.header"), compact, QString::number(count)};
}

HeaderLook offer_button(const Offer& offer, bool compact) {
    const QString label = offer.kind == Offer::Ready
                              ? t("update.restart_for", {texts::Named("version", offer.version)})
                              : t("update.available");
    return {"update-offer", label, compact, {}};
}

std::vector<QString> needing(const std::vector<morvane_api::types::GameType>& types, bool app_outdated,
                             const TypeName& name) {
    std::vector<QString> names;
    if (app_outdated) return names;
    for (const auto& type : types) {
        // Both tests must pass: of three types answered Update, one with a key that games::find
        // does not know, two names come back.
        if (type.answer != morvane_api::types::Answer::Update) continue;
        if (!games::find(type.key)) continue;
        names.push_back(name ? name(type) : QString::fromStdString(type.name));
    }
    return names;
}

}  // namespace morvane::update
