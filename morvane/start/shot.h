#pragma once

// The automation mode: waits until the window's scene is on screen, replays the
// input the environment describes the way a real pointer and keyboard give it (through
// the platform's path, timed), takes named screenshots on the way and a final one, then
// ends the program: status 0 only when every step was understood and done and the final
// screenshot was written; otherwise status 1 and an error line naming the step.
//
//   MORVANE_CLICK        x,y;x,y      a click at each point in turn
//   MORVANE_DRAG         x,y>x,y      press, move, and keep holding
//   MORVANE_HOVER        x,y;...      the pointer rests on the first point
//   MORVANE_STEPS        step;step    scripted steps (see step())
//   MORVANE_SHOT_WAIT    ms           extra wait before the final screenshot (0)
//   MORVANE_SHOT_SETTLE  ms           settle time before it (1500)

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>

#include <QQuickWindow>

namespace morvane::shot {

inline constexpr std::string_view log_target = "morvane::shot";

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

struct Step {
    enum class Kind { click, right, double_click, drop, hold, swipe, pan, hover, scroll, key, type, wait, shot };
    Kind kind = Kind::click;
    Point at;       // the point, or where a gesture starts
    Point to;       // where a gesture ends
    float amount = 0;  // lines to scroll
    std::string text;  // the keystroke, the text to type, or the shot's name
    std::chrono::milliseconds duration{0};
    bool operator==(const Step&) const = default;
};

// "verb argument": click/right/double/hover x,y; drop/hold/swipe/pan x,y>x,y;
// scroll x,y amount; key ctrl-k; type text; wait ms; shot name. A key is one
// character or a name as Qt spells it ("Return", "Tab", "Escape", "Left", "PageUp",
// "F5"), in any case, or one of "enter", "esc", "del", "ins"; modifiers ("ctrl",
// "alt", "shift", "meta") join it with "-".
std::optional<Step> step(std::string_view text);
// Steps separated by ";", empty pieces skipped; one bad step makes the whole list bad.
std::optional<std::vector<Step>> steps(std::string_view text);
std::optional<Point> clicked(std::string_view text);
std::optional<std::pair<Point, Point>> dragged(std::string_view text);
// Points separated by ";"; an empty piece makes the whole list bad.
std::optional<std::vector<Point>> points(std::string_view text);
// Unsigned decimal milliseconds, one optional leading "+".
std::optional<std::chrono::milliseconds> millis(std::string_view text);

struct Keystroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;  // what the key types; none with ctrl or meta
    bool operator==(const Keystroke&) const = default;
};
std::optional<Keystroke> keystroke(std::string_view text);

// The keystroke ("ctrl-k", "Shift-Tab", "space", "Return", "a") sent to the window as
// typed, shortcuts first; false when it does not parse.
bool keyed(QQuickWindow& window, std::string_view text);
// Each character as its keystroke, a blank as "space".
void typed(QQuickWindow& window, std::string_view text);

// The window's frame as a PNG at the path; the error text otherwise.
std::expected<void, std::string> capture(QQuickWindow* window, const std::filesystem::path& path);

// Where a named step shot goes: beside the final screenshot, as name + ".png".
std::filesystem::path beside(const std::filesystem::path& final_shot, std::string_view name);

struct Env {
    std::optional<std::string> click, drag, hover, steps, wait, settle;
    static Env from_process();
};

// The run's fixed waits; tests shorten them.
struct Pace {
    std::chrono::milliseconds before{1500};  // before each click, drag, hover and step
    std::chrono::milliseconds after{250};    // after each click and step
    std::chrono::milliseconds double_gap{90};  // between the two clicks of a double
    std::chrono::milliseconds move{30};      // between the moves of a gesture
    std::chrono::milliseconds poll{250};     // between ready checks
    std::chrono::milliseconds give_up{30000};
    std::chrono::milliseconds settle{1500};  // when MORVANE_SHOT_SETTLE is absent or bad
};

// The run. It owns the end of the program: `end` is called once with the status.
class Run : public QObject {
    Q_OBJECT
public:
    Run(QQuickWindow* window, std::filesystem::path shot, std::function<bool()> scene_ready, Env env, Pace pace,
        std::function<void(int)> end, QObject* parent = nullptr);
    void start();

private:
    struct Op {
        std::chrono::milliseconds wait{0};
        std::function<void()> act;
    };
    std::expected<bool, std::string> ready();
    void wait_ready();
    // False when a step is not understood: the run has then ended.
    bool plan();
    void next();
    void finish();
    void done(int status);
    void add(std::chrono::milliseconds wait, std::function<void()> act);
    void add_gesture(Point from, Point to, bool touch, bool release);
    // Logs the step that could not be read or done, and ends the run with status 1.
    void fail(std::string_view event, std::string_view step, std::string_view why);

    QPointer<QQuickWindow> window_;
    std::filesystem::path shot_;
    std::function<bool()> scene_ready_;
    Env env_;
    Pace pace_;
    std::function<void(int)> end_;
    std::chrono::steady_clock::time_point started_;
    std::vector<Op> ops_;
    std::size_t at_ = 0;
    bool ended_ = false;
};

// Starts the run for the stage's screenshot: status through QCoreApplication::exit.
Run* take(QQuickWindow* window, std::filesystem::path shot, std::function<bool()> scene_ready);

}  // namespace morvane::shot
