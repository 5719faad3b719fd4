/*
 * Drives a window by script and takes pictures of it. Small parsers turn text into points,
 * gestures, keystrokes and steps; Run turns these into a list of timed operations and plays them
 * one after another on the event loop. start() polls until the scene is ready, plan() then reads
 * the complete script before the first operation runs, next() walks the list, and finish() takes
 * the last picture. Mouse and wheel events share one rising time stamp, last_stamp. Whatever ends
 * the run goes through done(), which reports one status.
 */
#include "morvane/start/shot.h"

#include <charconv>
#include <cstdlib>
#include <optional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMetaEnum>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtesttouch.h>

#include "morvane-api/log/log.h"
#include "morvane-kit/text/text.h"

namespace morvane::shot {

namespace {

namespace log = morvane_api::log;

using morvane_kit::text::trimmed;

// Gives at least one piece: an empty text yields one empty piece, and "a;" yields "a" and "".
// Callers decide whether an empty piece is an error. The views point into the given text and must
// not outlive it.
std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto i = text.find(at);
        out.push_back(text.substr(0, i));
        if (i == std::string_view::npos) return out;
        text.remove_prefix(i + 1);
    }
}

std::optional<float> number(std::string_view text) {
    text = trimmed(text);
    // std::from_chars takes a minus but no plus, so one plus is cut off here, and "+-3" is refused
    // rather than read as -3.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// k counts eighths of the way: from x 100 to 180, k = 1 gives 110 and k = 8 gives 180.
Point lerp(Point a, Point b, int k) {
    const float t = static_cast<float>(k) * 0.125f;
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Input goes in through the platform's own path, as a real pointer's and keyboard's do:
// the application then tracks presses, positions and double clicks, and offers keys
// to the shortcuts first. Every event carries a time, later than the one before.
qint64 last_stamp = 0;

int stamp() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    // Adding one to the last stamp keeps the order strict when events fall into one millisecond,
    // or when double_click has run ahead of the clock: with last_stamp 1091 and the clock at 1010
    // the next event gets 1092.
    last_stamp = std::max(last_stamp + 1, clock.elapsed() + 1);
    return static_cast<int>(last_stamp);
}

// button is the one that changed, held the set still down after the event: a release names its
// button but holds none, and a move during a drag changes none but holds the left one.
void mouse(QQuickWindow& window, QEvent::Type type, Point p, Qt::MouseButton button, Qt::MouseButtons held,
           std::optional<int> at_time = std::nullopt) {
    const QPointF at(p.x, p.y);
    qt_handleMouseEvent(&window, at, window.mapToGlobal(at), held, button, type, Qt::NoModifier,
                        at_time ? *at_time : stamp());
}

void pointer_out(QQuickWindow& window) { mouse(window, QEvent::MouseMove, {-1, -1}, Qt::NoButton, Qt::NoButton); }
void hover(QQuickWindow& window, Point p) { mouse(window, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
void press(QQuickWindow& window, Point p) { mouse(window, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
void move_pressed(QQuickWindow& window, Point p) { mouse(window, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
void release(QQuickWindow& window, Point p) { mouse(window, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }

// A press and its release; two of them close in time and place make a double click.
void click(QQuickWindow& window, Point p, Qt::MouseButton button) {
    mouse(window, QEvent::MouseButtonPress, p, button, button);
    mouse(window, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
}

// Two clicks whose times lie the gap apart, as a pointer device stamps them, however
// long the program takes over the first (a slow machine would otherwise make two
// single clicks of them).
void double_click(QQuickWindow& window, Point p, std::chrono::milliseconds gap) {
    const int first = stamp();
    const int second = first + static_cast<int>(gap.count());
    // With a first stamp of 1000 and a gap of 90 the four events carry 1000, 1001, 1090 and 1091.
    // last_stamp moves on to 1091 so that later events are stamped after them; a gap below 2 would
    // break the order.
    last_stamp = second + 1;
    mouse(window, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, first);
    mouse(window, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, first + 1);
    mouse(window, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, second);
    mouse(window, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, second + 1);
}

// Touches go in through the platform's own path, so that the window keeps track of
// the touch point as it does for a real screen.
QPointingDevice* touch_screen() {
    // Made at the first touch and then kept: press, moves and release have to come from one device
    // to count as one touch.
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

void touch(QQuickWindow& window, Point p, QEventPoint::State state) {
    const QPoint at(qRound(p.x), qRound(p.y));
    // The sequence sends its event when it is destroyed at the end of this function. The id 1 is
    // the same in the three calls, which ties a press to its moves and release.
    auto sequence = QTest::touchEvent(&window, touch_screen());
    if (state == QEventPoint::Pressed) sequence.press(1, at, &window);
    else if (state == QEventPoint::Released) sequence.release(1, at, &window);
    else sequence.move(1, at, &window);
}

void scroll(QQuickWindow& window, Point p, float lines) {
    const QPointF at(p.x, p.y);
    // Qt counts 120 to a notch of a common wheel, so -3 lines become -360, a turn towards the
    // user; the cast drops fractions of a unit.
    QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, static_cast<int>(lines * 120)), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(static_cast<quint64>(stamp()));
    QCoreApplication::sendEvent(&window, &event);
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// What typing the key writes, where it writes something.
QString text_of(int key) {
    switch (key) {
    case Qt::Key_Space: return " ";
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Tab: return "\t";
    case Qt::Key_Escape: return QString(QChar(0x1b));
    case Qt::Key_Backspace: return "\b";
    default: break;
    }
    // Within printable ASCII Qt's key codes equal the characters, so "comma" writes ",". Letters
    // come out small; keystroke() raises them for Shift.
    if (key > Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(key)).toLower();
    return {};
}

// A key named as Qt names it ("Return", "PageUp", "Escape", "F5"), in any case.
std::optional<int> qt_key(std::string_view name) {
    const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    const std::string wanted = "key_" + lower(name);
    for (int i = 0; i < keys.keyCount(); ++i)
        if (lower(keys.key(i)) == wanted) return keys.value(i);
    return std::nullopt;
}

}  // namespace

std::optional<Keystroke> keystroke(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Keystroke s;
    // Modifiers joined to the key with "-": "ctrl-k", "Ctrl-Shift-Tab", "ctrl--".
    std::string_view key = text;
    std::string_view modifiers;
    // The key may itself be "-": "ctrl--" splits into "ctrl" and "-". A lone "-" is too short for
    // either branch and stays a plain key, while "ctrl-" has no key and is refused.
    if (text.size() > 2 && text.ends_with("--")) {
        key = "-";
        modifiers = text.substr(0, text.size() - 2);
    } else if (const auto dash = text.rfind('-'); dash != std::string_view::npos && text.size() > 1) {
        if (dash + 1 == text.size()) return std::nullopt;
        key = text.substr(dash + 1);
        modifiers = text.substr(0, dash);
    }
    if (!modifiers.empty())
        for (auto part : split(modifiers, '-')) {
            // "fn" is accepted without effect; an unknown or empty part, as in "ctrl--a", refuses
            // the keystroke.
            const std::string m = lower(part);
            if (m == "ctrl" || m == "control") s.modifiers |= Qt::ControlModifier;
            else if (m == "alt") s.modifiers |= Qt::AltModifier;
            else if (m == "shift") s.modifiers |= Qt::ShiftModifier;
            else if (m == "cmd" || m == "super" || m == "platform" || m == "meta") s.modifiers |= Qt::MetaModifier;
            else if (m != "fn") return std::nullopt;
        }
    const QString chars = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    const bool one_character = chars.size() == 1 || (chars.size() == 2 && chars[0].isHighSurrogate());
    if (one_character) {
        const char32_t code = chars.size() == 2 ? QChar::surrogateToUcs4(chars[0], chars[1]) : chars[0].unicode();
        // Qt codes letter keys by their capitals, so "a" and "A" give the same key; just the text
        // differs, and a capital does not add Shift.
        s.key = static_cast<int>(QChar::toUpper(code));
        s.text = (s.modifiers & Qt::ShiftModifier) ? chars.toUpper() : chars;
    } else {
        // The short names this mode always took, then Qt's own.
        static const std::pair<std::string_view, int> named[] = {
            {"enter", Qt::Key_Return}, {"pageup", Qt::Key_PageUp}, {"pagedown", Qt::Key_PageDown},
            {"esc", Qt::Key_Escape},   {"del", Qt::Key_Delete},    {"ins", Qt::Key_Insert},
        };
        const std::string name = lower(key);
        std::optional<int> code;
        // Looked up before qt_key, so "enter" means Return and not Qt's own Key_Enter.
        for (auto [n, c] : named)
            if (name == n) code = c;
        if (!code) code = qt_key(key);
        if (!code) return std::nullopt;
        s.key = *code;
        s.text = text_of(s.key);
        if (s.key >= Qt::Key_A && s.key <= Qt::Key_Z && (s.modifiers & Qt::ShiftModifier)) s.text = s.text.toUpper();
        // Qt reports Shift with Tab as Backtab. The swap comes after text_of, which knows Tab but
        // not Backtab.
        if (s.key == Qt::Key_Tab && (s.modifiers & Qt::ShiftModifier)) s.key = Qt::Key_Backtab;
    }
    if (s.modifiers & (Qt::ControlModifier | Qt::MetaModifier)) s.text.clear();
    return s;
}

namespace {

// Unset and empty differ: an empty MORVANE_CLICK is present but holds no point and fails the run,
// while an empty MORVANE_STEPS merely adds no steps.
std::optional<std::string> env(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::optional<Point> clicked(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = number(text.substr(0, comma));
    auto y = number(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

std::optional<std::pair<Point, Point>> dragged(std::string_view text) {
    const auto arrow = text.find('>');
    if (arrow == std::string_view::npos) return std::nullopt;
    auto a = clicked(text.substr(0, arrow));
    auto b = clicked(text.substr(arrow + 1));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

std::optional<std::vector<Point>> points(std::string_view text) {
    std::vector<Point> out;
    for (auto piece : split(text, ';')) {
        auto p = clicked(piece);
        if (!p) return std::nullopt;
        out.push_back(*p);
    }
    return out;
}

std::optional<std::chrono::milliseconds> millis(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Checked before multiplying: a value that passes still has room for ten times itself plus
        // 9 in 64 bits. The result is later capped at INT64_MAX, since the duration is signed.
        if (value > (UINT64_MAX - 9) / 10) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(
        std::min<std::uint64_t>(value, static_cast<std::uint64_t>(INT64_MAX))));
}

// Reads the verb up to the first blank, case-sensitively, and hands the rest to the parser for its
// kind. A verb alone, such as "wait", is refused.
std::optional<Step> step(std::string_view text) {
    using K = Step::Kind;
    text = trimmed(text);
    const auto space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view verb = text.substr(0, space);
    const std::string_view arg = trimmed(text.substr(space + 1));
    static const std::pair<std::string_view, K> verbs[] = {
        {"click", K::click}, {"right", K::right}, {"double", K::double_click}, {"drop", K::drop},
        {"hold", K::hold},   {"swipe", K::swipe}, {"pan", K::pan},            {"hover", K::hover},
        {"scroll", K::scroll}, {"key", K::key},   {"type", K::type},          {"wait", K::wait},
        {"shot", K::shot},
    };
    Step s;
    bool found = false;
    for (auto [name, kind] : verbs)
        if (name == verb) s.kind = kind, found = true;
    if (!found) return std::nullopt;
    switch (s.kind) {
    case K::click:
    case K::right:
    case K::double_click:
    case K::hover: {
        auto p = clicked(arg);
        if (!p) return std::nullopt;
        s.at = *p;
        return s;
    }
    case K::drop:
    case K::hold:
    case K::swipe:
    case K::pan: {
        auto d = dragged(arg);
        if (!d) return std::nullopt;
        s.at = d->first;
        s.to = d->second;
        return s;
    }
    case K::scroll: {
        // The last blank parts the amount from the point, so "100, 200 -3" gives the point 100,
        // 200 and -3 lines.
        const auto last = arg.rfind(' ');
        if (last == std::string_view::npos) return std::nullopt;
        auto p = clicked(arg.substr(0, last));
        auto amount = number(arg.substr(last + 1));
        if (!p || !amount) return std::nullopt;
        s.at = *p;
        s.amount = *amount;
        return s;
    }
    case K::key:
    case K::type:
    // The text is taken unread; whether a key step names a real key is checked in plan().
    case K::shot: s.text = std::string(arg); return s;
    case K::wait: {
        auto d = millis(arg);
        if (!d) return std::nullopt;
        s.duration = *d;
        return s;
    }
    }
    return std::nullopt;
}

std::optional<std::vector<Step>> steps(std::string_view text) {
    std::vector<Step> out;
    for (auto piece : split(text, ';')) {
        if (trimmed(piece).empty()) continue;
        auto s = step(piece);
        if (!s) return std::nullopt;
        out.push_back(std::move(*s));
    }
    return out;
}

// Parses before it sends, so a bad text leaves the window untouched. Shift and the like travel as
// flags on the key's events, without events of their own.
bool keyed(QQuickWindow& window, std::string_view text) {
    auto s = keystroke(text);
    if (!s) return false;
    qt_handleKeyEvent(&window, QEvent::KeyPress, s->key, s->modifiers, s->text);
    qt_handleKeyEvent(&window, QEvent::KeyRelease, s->key, s->modifiers, s->text);
    return true;
}

void typed(QQuickWindow& window, std::string_view text) {
    const QString chars = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (qsizetype i = 0; i < chars.size(); ++i) {
        qsizetype n = chars[i].isHighSurrogate() && i + 1 < chars.size() ? 2 : 1;
        const QString one = chars.mid(i, n);
        // Together with the loop's own step this skips the second half of a surrogate pair: after
        // a pair at 3 and 4 the loop continues at 5. Cut in two, neither half would be a
        // character.
        i += n - 1;
        keyed(window, one == " " ? std::string("space") : one.toStdString());
    }
}

std::expected<void, std::string> capture(QQuickWindow* window, const std::filesystem::path& path) {
    if (!window) return std::unexpected(std::string("the window is gone"));
    const QImage image = window->grabWindow();
    if (image.isNull()) return std::unexpected(std::string("the window could not be drawn"));
    if (!image.save(QString::fromStdString(path.string()), "PNG"))
        return std::unexpected("could not write " + path.string());
    return {};
}

std::filesystem::path beside(const std::filesystem::path& final_shot, std::string_view name) {
    auto out = final_shot;
    out.replace_filename(std::string(name) + ".png");
    return out;
}

Env Env::from_process() {
    // The values fill Env by position, and its fields share one type, so an order that departs
    // from the struct's would compile and mix up the variables.
    return {env("MORVANE_CLICK"), env("MORVANE_DRAG"),      env("MORVANE_HOVER"),
            env("MORVANE_STEPS"), env("MORVANE_SHOT_WAIT"), env("MORVANE_SHOT_SETTLE")};
}

Run::Run(QQuickWindow* window, std::filesystem::path shot, std::function<bool()> scene_ready, Env env, Pace pace,
         std::function<void(int)> end, QObject* parent)
    : QObject(parent),
      window_(window),
      shot_(std::move(shot)),
      scene_ready_(std::move(scene_ready)),
      env_(std::move(env)),
      pace_(pace),
      end_(std::move(end)) {}

void Run::start() {
    started_ = std::chrono::steady_clock::now();
    wait_ready();
}

// Three answers: an error when the window is gone or the program is quitting, false while the
// scene is not there yet, true when it is. It also asks the window for a new frame, which is why
// operations call it and drop the answer.
std::expected<bool, std::string> Run::ready() {
    if (!window_) return std::unexpected(std::string("the window is gone"));
    if (QCoreApplication::closingDown()) return std::unexpected(std::string("the application is quitting"));
    window_->update();
    return scene_ready_ ? scene_ready_() : true;
}

void Run::wait_ready() {
    auto r = ready();
    if (r && *r) {
        if (plan()) next();
        return;
    }
    // The limit is looked at after the scene, so one that becomes ready at the last poll still
    // runs. The defaults allow about 30000 / 250 = 120 polls.
    if (!r || std::chrono::steady_clock::now() - started_ >= pace_.give_up) {
        log::write({log::Level::error, log_target, "shot_not_ready", {{"file", shot_.string()}}, __FILE__});
        done(1);
        return;
    }
    QTimer::singleShot(pace_.poll, this, [this] { wait_ready(); });
}

void Run::add(std::chrono::milliseconds wait, std::function<void()> act) { ops_.push_back({wait, std::move(act)}); }

// Press, eight moves along the way, and the release unless the gesture holds.
void Run::add_gesture(Point a, Point b, bool touching, bool let_go) {
    add(pace_.before, [this, a, touching] {
        (void)ready();
        // A vanished window is passed over quietly inside a gesture; a later step or finish()
        // reports it.
        if (!window_) return;
        if (touching) touch(*window_, a, QEventPoint::Pressed);
        else press(*window_, a);
    });
    // With the default pace the eight moves take 8 x 30 = 240 ms. A release, where one is wanted,
    // follows the last move without a wait.
    for (int k = 1; k <= 8; ++k)
        add(pace_.move, [this, a, b, k, touching] {
            if (!window_) return;
            if (touching) touch(*window_, lerp(a, b, k), QEventPoint::Updated);
            else move_pressed(*window_, lerp(a, b, k));
            (void)ready();
        });
    if (let_go)
        add({}, [this, b, touching] {
            if (!window_) return;
            if (touching) touch(*window_, b, QEventPoint::Released);
            else release(*window_, b);
        });
}

void Run::fail(std::string_view event, std::string_view step, std::string_view why) {
    log::Record record{log::Level::error, log_target, event, {{"step", std::string(step)}}, __FILE__};
    if (!why.empty()) record.fields.push_back({"error", std::string(why)});
    log::write(record);
    done(1);
}

// Fills ops_ in a fixed order: pointer out, clicks, drag, hover, steps, final picture. Since
// nothing plays until it returns true, a mistake in the last step stops the run before the window
// gets input.
bool Run::plan() {
    using K = Step::Kind;
    const auto check = [this] { (void)ready(); };
    // Each act first looks whether the window is still there: a run whose window went
    // cannot do its step.
    const auto on_window = [this](std::string step, auto f) {
        return [this, step = std::move(step), f] {
            (void)ready();
            if (!window_) return fail("step_failed", step, "the window is gone");
            f(*window_);
        };
    };
    add({}, [this] {
        if (window_) pointer_out(*window_);
    });

    if (env_.click) {
        auto list = points(*env_.click);
        if (!list) return fail("step_not_understood", "MORVANE_CLICK=" + *env_.click, {}), false;
        for (Point p : *list) {
            add(pace_.before, on_window("click", [p](QQuickWindow& w) { click(w, p, Qt::LeftButton); }));
            add(pace_.after, check);
        }
    }
    if (env_.drag) {
        auto d = dragged(*env_.drag);
        if (!d) return fail("step_not_understood", "MORVANE_DRAG=" + *env_.drag, {}), false;
        // No release is planned: without further input the final picture shows the drag still
        // held.
        add_gesture(d->first, d->second, false, false);
    }
    if (env_.hover) {
        auto list = points(*env_.hover);
        if (!list || list->empty()) return fail("step_not_understood", "MORVANE_HOVER=" + *env_.hover, {}), false;
        add(pace_.before, on_window("hover", [p = list->front()](QQuickWindow& w) { hover(w, p); }));
    }

    if (env_.steps)
        for (auto piece : split(*env_.steps, ';')) {
            const std::string text(trimmed(piece));
            if (text.empty()) continue;
            auto parsed = step(text);
            if (!parsed || (parsed->kind == K::key && !keystroke(parsed->text)) ||
                (parsed->kind == K::type && parsed->text.empty()))
                return fail("step_not_understood", text, {}), false;
            const Step s = *parsed;
            switch (s.kind) {
            case K::drop: add_gesture(s.at, s.to, false, true); break;
            case K::hold: add_gesture(s.at, s.to, false, false); break;
            case K::swipe: add_gesture(s.at, s.to, true, true); break;
            case K::pan: add_gesture(s.at, s.to, true, false); break;
            case K::double_click:
                // The second click follows well within the double-click time.
                add(pace_.before, on_window(text, [p = s.at, gap = pace_.double_gap](QQuickWindow& w) {
                    double_click(w, p, gap);
                }));
                break;
            case K::wait:
                // "wait 500" costs more than its number: 1500 before, 500 of its own and 250 after
                // make 2250 ms at the default pace.
                add(pace_.before, check);
                add(s.duration, [] {});
                break;
            case K::shot:
                // capture() answers a null window with an error, so this needs no on_window. A
                // failed picture ends the run, a written one lets it go on.
                add(pace_.before, [this, text, name = s.text] {
                    (void)ready();
                    const auto file = beside(shot_, name);
                    if (auto written = capture(window_, file))
                        log::write({log::Level::info, log_target, "step_shot_written", {{"file", file.string()}},
                                    __FILE__});
                    else
                        fail("step_failed", text, written.error());
                });
                break;
            default:
                add(pace_.before, on_window(text, [s](QQuickWindow& w) {
                    switch (s.kind) {
                    case K::click: click(w, s.at, Qt::LeftButton); break;
                    case K::right: click(w, s.at, Qt::RightButton); break;
                    case K::hover: hover(w, s.at); break;
                    case K::scroll: scroll(w, s.at, s.amount); break;
                    case K::key: keyed(w, s.text); break;
                    case K::type: typed(w, s.text); break;
                    default: break;
                    }
                }));
                break;
            }
            add(pace_.after, check);
        }

    auto extra = env_.wait ? millis(*env_.wait) : std::nullopt;
    auto settle = env_.settle ? millis(*env_.settle) : std::nullopt;
    // A missing or unreadable value falls back instead of failing the run: MORVANE_SHOT_WAIT to 0,
    // the settle time to the pace's. A wait of 2000 alone gives 2000 + 1500 = 3500 ms.
    add(extra.value_or(std::chrono::milliseconds(0)) + settle.value_or(pace_.settle), [this] { finish(); });
    return true;
}

// Plays one operation and calls itself for the next; those without a wait run at once in the same
// call, the others from a timer. ops_ must not change meanwhile, as op refers into it.
void Run::next() {
    if (ended_ || at_ >= ops_.size()) return;
    const Op& op = ops_[at_];
    const auto act = [this] {
        if (ended_) return;
        // at_ moves on before the act runs. If the act fails, ended_ is set and the next() below
        // returns without going further.
        const std::size_t i = at_++;
        ops_[i].act();
        next();
    };
    if (op.wait.count() == 0) act();
    else QTimer::singleShot(op.wait, this, act);
}

void Run::finish() {
    auto r = ready();
    std::expected<void, std::string> written = r ? capture(window_, shot_) : std::unexpected(r.error());
    if (written) {
        log::write({log::Level::info, log_target, "shot_written", {{"file", shot_.string()}}, __FILE__});
        done(0);
    } else {
        log::write({log::Level::error,
                    log_target,
                    "shot_failed",
                    {{"file", shot_.string()}, {"error", written.error()}},
                    __FILE__});
        done(1);
    }
}

void Run::done(int status) {
    // The flag is set before end_ is called, so a second end, even one from within end_, does
    // nothing and the first status stands.
    if (std::exchange(ended_, true)) return;
    if (end_) end_(status);
}

Run* take(QQuickWindow* window, std::filesystem::path shot, std::function<bool()> scene_ready) {
    // The application object becomes the parent and deletes the run, so callers need not.
    auto* run = new Run(window, std::move(shot), std::move(scene_ready), Env::from_process(), Pace{},
                        [](int status) { QCoreApplication::exit(status); }, QCoreApplication::instance());
    run->start();
    return run;
}

}  // namespace morvane::shot
