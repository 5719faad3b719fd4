// The shell's side of the pages of one game type: their views, the back buttons of
// the rules and house-rules pages and the name focus "Rename" asks for.

#include "morvane/game_type/type_pages.h"
#include "morvane/shell/shell.h"

namespace morvane::shell {

void Shell::make_type_pages() {
    type_pages_ = std::make_unique<game_type::Pages>(*this);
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
