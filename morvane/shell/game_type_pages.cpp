// The shell's side of the pages of one game type: their views, the back buttons of
// the rules and house-rules pages, the name focus "Rename" asks for, and the app's
// release notes the update page lists from.

#include "morvane-api/log/logging.h"
#include "morvane/game_type/type_pages.h"
#include "morvane/shell/shell.h"

namespace morvane::shell {

namespace {

namespace log = morvane_api::log;
constexpr std::string_view target = "morvane::shell";

}  // namespace

void Shell::make_type_pages() {
    type_pages_ = std::make_unique<game_type::Pages>(*this);
    // Every opening of the update page asks for the notes again.
    connect(update_.get(), &ViewModel::changed, this, [this] {
        const bool shown = update_->shown();
        if (shown && !update_page_shown_) fetch_app_notes();
        update_page_shown_ = shown;
    });
}

void Shell::fetch_app_notes() {
    if (notes_task_.running()) return;
    run(notes_task_, client_.changes("/app/changes"), [this](morvane_api::client::Result<std::vector<types::Release>> notes) {
        if (notes) {
            app_notes_ = std::move(*notes);
            update_screen_->set_server_notes(app_notes_);
        } else {
            // The notes held stay on the update page.
            log::write({log::Level::info, target, "app notes not read", {{"error", notes.error().text()}}, __FILE__});
        }
        notify();
    });
}

void Shell::close_rules() {
    session_.rules_page.reset();
    load_rules();
    notify();
}

void Shell::close_house_rules() {
    session_.house_rules_page.reset();
    notify();
}

void Shell::own_name_focused() { session_.focus_own_name = false; }

}  // namespace morvane::shell
