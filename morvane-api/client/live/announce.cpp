/*
 * Holds back live signals by comparing each event with the last one remembered.
 */
#include "morvane-api/client/live/announce.h"

namespace morvane_api::live {

bool TypingWindow::on_text(std::string_view text, Clock::time_point now) {
    if (text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos) return false;
    // Whole seconds are compared: 2.9 s counts as 2 and is held back. A held-back change leaves
    // last_ alone, so steady typing still signals.
    if (last_ && std::chrono::duration_cast<std::chrono::seconds>(now - *last_).count() < 3) return false;
    last_ = now;
    return true;
}

void PresenceAnnouncer::on_redraw(const Typist* typist, std::optional<std::string_view> game_id) {
    // last_ stays unchanged, so a later redraw with a typist still announces.
    if (!typist) return;
    std::optional<std::string> now;
    if (game_id) now = std::string(*game_id);
    if (now == last_) return;
    typist->here(game_id);
    last_ = std::move(now);
}

void DraftAnnouncer::on_change(const Typist* typist, std::string_view game_id, const json::Json* shared) {
    if (!shared) {
        last_.reset();
        return;
    }
    if (last_ && json::same_json(*last_, *shared)) return;
    if (typist) typist->draft(game_id, *shared);
    last_ = *shared;
}

}  // namespace morvane_api::live
