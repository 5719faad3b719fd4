#pragma once

// Where fresh notes go and when they go away: the shell's part of notifications. The
// shell calls it after each load (fresh), at each render of the main window (render)
// and at sign-out (forget); it keeps what is on the desktop and in the corner by
// target key. UI thread only.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "morvane/notifications/notes.h"

namespace morvane_kit {
class Context;
}

namespace morvane::notify {

// The five notification settings, as read for one pass.
struct Wanted {
    bool turns = true;
    bool chat = true;
    bool friends = true;
    bool in_app = false;
    bool outside = true;
    bool enabled(Kind kind) const;
};

// The current player's switches.
Wanted wanted(const morvane_kit::Context& context);

// Where the fresh notes of one load go: to the desktop (in order, each to be shown and
// kept under its key) and to the corner (to be queued for the next render).
struct Routed {
    std::vector<Note> outside;
    std::vector<Note> in_app;
};
// place is what the active window shows; while the window is not active it is ignored
// and the empty place used.
Routed route(const Seen& before, const Seen& now, const Wanted& wanted, bool active, const Place& place);

// The in-app toasts one render shows and dismisses.
struct Toasts {
    std::vector<Note> show;          // in order; identified by their target key
    std::vector<std::string> close;  // keys
};

class Routing {
public:
    // Takes the newest snapshot. The first one after sign-in notifies nothing. place
    // is the shell's place; while the window is not active the empty place is used.
    void fresh(Seen now, const Wanted& wanted, bool active, const Place& place);
    // The render pass: queued toasts still valid are shown, closed toasts dismissed
    // ("turn toast closed"), closed desktop notes withdrawn.
    Toasts render(bool active, const Place& place);
    // Sign-out: every desktop note is withdrawn and the next snapshot is the first.
    void forget();

    const std::optional<Seen>& seen() const { return seen_; }
    const std::map<std::string, Note>& shown() const { return shown_; }
    const std::vector<Note>& queued() const { return toasts_; }
    const std::map<std::string, Note>& toasted() const { return toasted_; }

private:
    std::optional<Seen> seen_;
    std::map<std::string, Note> shown_;
    std::vector<Note> toasts_;
    std::map<std::string, Note> toasted_;
};

}  // namespace morvane::notify
