#pragma once

// The main window's size: large enough for the widest and tallest game table with
// its row of seats where the screen has the room, placed where it was last time when
// that is still on a display.

#include <cstddef>
#include <optional>
#include <span>

namespace morvane::window_layout {

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect&) const = default;
};

// One game's table: its least width and height and its most seats.
struct Table {
    float min_width = 0;
    float min_height = 0;
    std::size_t seats = 0;
};

inline constexpr Size default_size{1120, 860};
inline constexpr Size floor_size{672, 480};

// The larger of the floor and what each table needs, rounded up to whole pixels.
Size minimum_size(std::span<const Table> tables);

// The area two rectangles share, 0 when they do not meet.
double overlap(const Rect& a, const Rect& b);

// Whether a window at `window` can be reached: its top left corner, where its title
// bar begins, lies on one of the screens, and at least half of it lies on a single
// one. `screens` are the screens' available areas (without the desktop's panels).
bool mostly_on_screen(const Rect& window, std::span<const Rect> screens);

// What the desktop's title bar and borders add around the window's content. Qt knows
// the real frame only once the window is shown, so the bounds keep this much free.
inline constexpr Size frame_allowance{0, 40};

// The largest content a window can have on a screen with this available area.
Size room(const Rect& area, Size frame = frame_allowance);

// The window's first bounds and its minimum size.
struct Placement {
    Rect bounds;
    Size minimum;
    bool operator==(const Placement&) const = default;
};

// The saved bounds, raised to the minimum, when that window lies mostly on a screen;
// else the default size centred on the primary screen and raised to the minimum. On a
// screen smaller than the tables need, the minimum and the bounds shrink to the room
// of the screen the window is on, so that none of the window lies beyond its edges.
Placement place(std::optional<Rect> saved, std::span<const Rect> displays, const Rect& primary, Size minimum,
                Size frame = frame_allowance);

// The window fitted again once Qt knows where it is: when its real frame is known and
// when it comes onto another screen. The minimum is capped at the room of the screen
// holding most of it; a window larger than that room shrinks to it and moves so that
// its frame lies on the screen. A window that fits keeps its size and place, wherever
// the person put it. Nothing when the window lies on no screen.
struct Margins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const Margins&) const = default;
};
std::optional<Placement> refit(const Rect& window, std::span<const Rect> screens, Size minimum, Margins frame);

}  // namespace morvane::window_layout
