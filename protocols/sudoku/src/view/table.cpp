/*
 * Keeps the latest Sudoku position with its set of legal moves, works out what the board shows,
 * and turns clicks, keys, menu rows and button names back into moves. show() decodes a position
 * into view_ and refills legal_; the input methods build a candidate move, and send() emits it
 * only if legal_ lists it, then empties the set until the next position. render() combines the
 * clock, the settings and the shown view into cell and key looks, then copies them into the
 * models. While replayed_ is set, shown_view() gives the past step's view, and choosing cells or
 * entering digits does nothing.
 */
#include "protocols/sudoku/src/view/table.h"

#include <algorithm>
#include <cmath>

#include <QPointer>
#include <QQmlEngine>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/explain.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/dropdown.h"
#include "morvane-kit/ui/key_stroke.h"
#include "protocols/sudoku/src/lib/layout.h"
#include "protocols/sudoku/src/lib/texts.h"
#include "protocols/sudoku/src/settings/settings.h"

namespace sudoku::view {

namespace {

using morvane_kit::color;

// Key names read as a digit: "+5" and "5"; 0 to 255, else none.
std::optional<unsigned> number(std::string_view name) {
    // One leading plus sign is dropped before the length is checked, so "+255" passes. A lone "+"
    // becomes empty and gives none, and "++5" fails at the second plus.
    if (!name.empty() && name.front() == '+') name.remove_prefix(1);
    // Three characters at most keep the sum below 1000, so it cannot overflow; a value such as 300
    // is turned away after the loop.
    if (name.empty() || name.size() > 3) return std::nullopt;
    unsigned value = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + unsigned(c - '0');
    }
    if (value > 255) return std::nullopt;
    return value;
}

QString digit_text(Digit d) { return QString::number(d); }

std::string decimal(std::uint64_t n) { return std::to_string(n); }

// Each name is both the row's key in the legend model and part of its text ids: "erase" reads
// "sudoku.keys.erase.key" and "sudoku.keys.erase.what". A new entry needs both texts, and the
// order here is the order of the rows.
constexpr std::string_view LEGEND[] = {"digits", "notes", "pair", "erase", "move", "menu"};

}  // namespace

QString legend_digits(Digit last) { return said("sudoku.keys.digits.key", {{"last", decimal(last)}}); }

// The context and the clock are kept as references, so both must outlive the table.
SudokuTable::SudokuTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), now_(clock.now()) {
    // Settings and appearance reach the board at the next drawing.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The pointer leads into replayed_ or view_, so it must not be held across a change to either.
const View* SudokuTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

std::optional<CellIndex> SudokuTable::chosen() const {
    // A choice left from an earlier, larger grid is no choice.
    if (!selected_ || !view_ || *selected_ >= view_->cell_count()) return std::nullopt;
    return selected_;
}

// During a replay the player's own choice is not marked, even when the step touched no cell. The
// replayed index is not compared with the grid here; look_of() does that before reading its digit.
std::optional<CellIndex> SudokuTable::marked() const {
    if (replayed_) return replayed_->cell;
    return chosen();
}

// Tells whether note mode can be offered. It is false between a sent move and the next position,
// because legal_ is then empty, while noting_ keeps its value.
bool SudokuTable::any_note() const {
    return std::ranges::any_of(legal_, [](const Move& m) { return m.kind == Kind::Note; });
}

protocol::Shown SudokuTable::show(protocol::Position position) {
    notify();
    std::expected<View, std::string> read = decode_view(position.state);
    if (read) read = View::checked(std::move(*read));
    legal_.clear();
    for (const Move& move : legal_moves(position.moves)) legal_.insert(move);
    // An open give-up question survives a new position as long as giving up is still legal;
    // otherwise it is withdrawn.
    if (!has(Move::give_up())) giving_up_ = false;
    // Moved only now, because the state and the move list are read from it above.
    position_ = std::move(position);
    // On an unreadable state the earlier view stays in view_, while the position and the legal
    // moves are already the new ones.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    return {};
}

// Only stores the room. The geometry follows from it at the next drawing, while wide() works from
// the new size at once.
void SudokuTable::fit(float width, float height) { size_ = {width, height}; }

QString SudokuTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

// ---- answers around the board

QString SudokuTable::headline() const {
    const View* view = shown_view();
    // A replay skips the title, the results and the full-grid message, which speak of the live
    // game.
    if (!replayed_) {
        if (!view_) return said("sudoku.title");
        if (position_ && position_->over) {
            if (position_->outcome == protocol::Outcome::Won) return said("sudoku.solved");
            if (position_->outcome == protocol::Outcome::Lost) return said("sudoku.gave_up");
            return said("sudoku.over");
        }
        // The finished game has returned above, so a full grid at this point is reported as
        // holding a mistake.
        if (view->full()) return said("sudoku.full_with_mistake");
    }
    if (noting_) return said("sudoku.noting");
    // A chosen cell implies that view_ is set, so view is not null here.
    if (const auto cell = chosen()) return said(view->given(*cell) ? "sudoku.given" : "sudoku.choose_digit");
    return said("sudoku.choose_cell");
}

std::vector<protocol::Tag> SudokuTable::tags() const {
    const View* view = shown_view();
    if (!view) return {};
    const std::string& d = view->difficulty;
    // A difficulty other than easy, hard or expert is shown as medium.
    const char* key = d == "easy" ? "sudoku.difficulty.easy"
                      : d == "hard" ? "sudoku.difficulty.hard"
                      : d == "expert" ? "sudoku.difficulty.expert"
                                      : "sudoku.difficulty.medium";
    std::vector<protocol::Tag> tags{{said(key), protocol::Tone::Plain}};
    if (!replayed_ && noting_) tags.push_back({said("sudoku.notes_tag"), protocol::Tone::Good});
    return tags;
}

std::optional<protocol::Standings> SudokuTable::standings() const {
    // Reads the live view_ and not the shown one, so looking back at a past step leaves the final
    // score as it is.
    if (!view_ || !position_ || position_->outcome != protocol::Outcome::Won) return std::nullopt;
    // One seat: each part of the score is a row of its own above the score.
    protocol::Standings s;
    s.totals = {view_->score};
    s.rounds = {{{view_->points.start}, said("sudoku.standings.start")},
                {{view_->points.hints}, said("sudoku.standings.hints")},
                {{view_->points.mistakes}, said("sudoku.standings.mistakes")}};
    s.total_label = said("sudoku.standings.score");
    s.plain = true;
    return s;
}

std::optional<QString> SudokuTable::player_detail(protocol::Seat) const {
    // The counts come from the shown view, so during a replay they are those of the past step.
    const View* view = shown_view();
    if (!view) return std::nullopt;
    return said("sudoku.detail", {{"hints", decimal(view->hints)}, {"mistakes", decimal(view->mistakes)}});
}

std::vector<protocol::Action> SudokuTable::actions() const {
    using protocol::Weight;
    if (replayed_) return {};
    // The confirmation replaces the whole row of actions. If giving up is no longer legal, the
    // usual actions are listed even though giving_up_ is set.
    if (giving_up_ && has(Move::give_up()))
        return {{said("sudoku.give_up_yes"), "give_up_yes", Weight::Main},
                {said("sudoku.give_up_no"), "give_up_no", Weight::Normal}};
    std::vector<protocol::Action> out;
    if (any_note())
        out.push_back({said(noting_ ? "sudoku.notes_on" : "sudoku.notes_off"), "notes",
                       noting_ ? Weight::Main : Weight::Normal});
    if (const auto cell = chosen()) {
        // cell_moves() also lists erase and hint, so only the pairing is taken from it, for its
        // label. The other two are added below with their own action names.
        for (const Choice& choice : cell_moves(*cell))
            if (choice.move.kind == Kind::Pair) out.push_back({choice.label, "pair", Weight::Normal});
        if (has(Move::clear(*cell))) out.push_back({said("sudoku.erase"), "erase", Weight::Normal});
        if (has(Move::hint(*cell))) out.push_back({said("sudoku.hint"), "hint", Weight::Normal});
    }
    if (has(Move::fill_notes())) out.push_back({said("sudoku.fill_notes"), "fill_notes", Weight::Normal});
    if (has(Move::give_up())) out.push_back({said("sudoku.give_up"), "give_up", Weight::Quiet});
    return out;
}

// The names are those handed out by actions(). Legality is left to send(), so a button pressed
// after its move has lapsed does nothing but redraw.
void SudokuTable::act(std::string_view name) {
    const auto cell = chosen();
    if (name == "pair" || name == "hint" || name == "erase") {
        if (cell && !replayed_) {
            const Move move = name == "pair" ? Move::pair(*cell) : name == "hint" ? Move::hint(*cell) : Move::clear(*cell);
            send(move);
        }
    } else if (name == "notes") {
        toggle_notes();
    } else if (name == "give_up") {
        giving_up_ = true;
    } else if (name == "give_up_no") {
        giving_up_ = false;
    } else if (name == "give_up_yes") {
        send(Move::give_up());
    } else if (name == "fill_notes") {
        send(Move::fill_notes());
    }
    notify();
}

std::optional<float> SudokuTable::wide() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    // Worked out afresh from size_ instead of read from geometry_, which still holds the last
    // drawing's values just after fit().
    const Frame frame = Frame::of(view->layout);
    const Geometry g = view::geometry(view->layout, frame, size_);
    // The board takes no more than the room, but at least one cell. With a board of 900, a room of
    // 600 and cells of 40 this is 600; with a room of 20 it is 40.
    const float w = std::min(g.board_width, std::max(g.room_width, g.cell));
    if (replayed_ || (position_ && position_->over)) return w;
    // n keys have n - 1 gaps between them. In the wide layout the keypad's width is added to the
    // board's; otherwise the wider of the two counts.
    const float keys = float(g.row_keys()) * g.key + KEY_GAP * float(g.row_keys() - 1);
    if (g.wide) return w + GAP + keys;
    return std::max(w, keys);
}

bool SudokuTable::full() const {
    const View* view = shown_view();
    if (!view) return false;
    // True when the grid has no holes; it says nothing about filled-in digits. The view check
    // above matters because all_of over an empty grid would also be true.
    return std::ranges::all_of(frame_.grid, [](const auto& cell) { return cell.has_value(); });
}

bool SudokuTable::keypad_shown() const {
    return shown_view() && !replayed_ && !(position_ && position_->over);
}

double SudokuTable::legend_width() const {
    return double(geometry_.k) * geometry_.key + KEY_GAP * double(geometry_.k - 1);
}

// ---- input

void SudokuTable::select(CellIndex cell) {
    if (!view_ || replayed_ || cell >= view_->cell_count()) return;
    selected_ = cell;
}

// The keypad uses this as well as the input: render() asks it for every digit to learn which keys
// are playable, so a key's look and its effect agree.
std::optional<Move> SudokuTable::digit_move(Digit digit) const {
    const auto cell = chosen();
    if (replayed_ || !cell) return std::nullopt;
    const Move candidate = noting_ ? Move::note(*cell, digit) : Move::place(*cell, digit);
    // The listed move comes first, so a repeated digit erases only where placing it again is not
    // legal. With 5 in the cell and no legal placing of 5, entering 5 clears the cell; in note
    // mode there is no such fallback.
    if (has(candidate)) return candidate;
    // The digit the cell holds again erases it.
    if (!noting_ && view_->entered(*cell) == digit && has(Move::clear(*cell))) return Move::clear(*cell);
    return std::nullopt;
}

void SudokuTable::toggle_notes() {
    // Note mode can always be left, but entered only while some note is legal.
    if (noting_) noting_ = false;
    else if (any_note()) noting_ = true;
}

void SudokuTable::send(const Move& move) {
    if (!has(move)) return;
    // Emptied before the signal goes out, so that a second send() made while the first is being
    // handled finds nothing legal. The move must therefore not be a reference into legal_, since
    // it is encoded afterwards. view_ is not touched: the board changes when show() brings the
    // next position.
    legal_.clear();
    giving_up_ = false;
    emit_played(encode(move), false);
    notify();
}

void SudokuTable::flash(Digit digit) {
    const auto cell = chosen();
    // Given and hinted cells take no digit, and say nothing about it.
    if (!cell || replayed_ || view_->given(*cell) || view_->is_hinted(*cell)) return;
    // Takes the time from the clock, not from now_, which is the time of the last drawing and
    // would start the fade partly used up. A new refusal replaces the earlier one.
    refused_ = Refused{clock_.now(), *cell, digit};
}

void SudokuTable::enter_digit(Digit digit) {
    if (const auto move = digit_move(digit)) send(*move);
    else flash(digit);
    notify();
}

void SudokuTable::enter_note(Digit digit) {
    const auto cell = chosen();
    // Works whether or not note mode is on, which lets a right press write a note while plain
    // clicks place digits.
    if (cell && !replayed_ && has(Move::note(*cell, digit))) send(Move::note(*cell, digit));
    else flash(digit);
    notify();
}

std::vector<Choice> SudokuTable::cell_moves(CellIndex cell) const {
    if (replayed_ || !view_) return {};
    std::vector<Choice> out;
    if (has(Move::pair(cell))) {
        const auto& notes = view_->notes_of(cell);
        // With exactly two notes, say 3 and 7, the label is "3/7"; with any other number the move
        // is labelled as undoing a pair.
        const QString label = notes.size() == 2 ? digit_text(notes[0]) + "/" + digit_text(notes[1]) : said("sudoku.unpair");
        out.push_back({Move::pair(cell), label, QStringLiteral("/")});
    }
    if (has(Move::clear(cell))) out.push_back({Move::clear(cell), said("sudoku.erase"), said("sudoku.keys.erase.key")});
    if (has(Move::hint(cell))) out.push_back({Move::hint(cell), said("sudoku.hint"), std::nullopt});
    return out;
}

std::vector<std::pair<Digit, bool>> SudokuTable::cell_notes(CellIndex cell) const {
    const View* view = shown_view();
    if (replayed_ || !view) return {};
    std::vector<std::pair<Digit, bool>> out;
    const auto& notes = view->notes_of(cell);
    // The test for zero ends the loop if ++d wraps round, which would otherwise go on for ever
    // with digits at the type's largest value.
    for (Digit d = 1; d <= view->layout.digits && d != 0; ++d)
        if (has(Move::note(cell, d))) out.emplace_back(d, std::ranges::find(notes, d) != notes.end());
    return out;
}

morvane_kit::dropdown::Menu SudokuTable::cell_menu(CellIndex cell) {
    using morvane_kit::dropdown::Menu;
    using morvane_kit::dropdown::Row;
    select(cell);
    notify();
    const QPointer<SudokuTable> weak(this);
    const auto chosen = [weak, cell](Move move) {
        // The cell is selected again because another may have been chosen while the menu was open.
        // The position may have moved on too, so send() checks the move against the legal set of
        // that moment.
        return [weak, cell, move](morvane_kit::Context&) {
            if (!weak) return;
            weak->select(cell);
            weak->send(move);
        };
    };
    Menu menu;
    for (const Choice& choice : cell_moves(cell)) {
        Row row = Row(choice.label).on_choose(chosen(choice.move));
        if (choice.key) row = std::move(row).hint(*choice.key);
        menu = std::move(menu).row(std::move(row));
    }
    const auto notes = cell_notes(cell);
    // Without legal notes the separator is left out together with the submenu.
    if (!notes.empty()) {
        Menu digits;
        for (const auto& [d, noted] : notes)
            digits = std::move(digits).row(Row(digit_text(d)).checked(noted).on_choose(chosen(Move::note(cell, d))));
        menu = std::move(menu).separator().row(Row(said("sudoku.notes_off")).submenu(std::move(digits)));
    }
    return menu;
}

bool SudokuTable::hasMenu(int cell) const {
    // Holes in the grid carry the cell number -1, which must not be cast to an index.
    if (cell < 0) return false;
    return !cell_moves(CellIndex(cell)).empty() || !cell_notes(CellIndex(cell)).empty();
}

QObject* SudokuTable::openMenu(int cell, double anchor_width) {
    // Tested first because cell_menu() selects the cell; a cell without a menu leaves the choice
    // alone.
    if (!hasMenu(cell)) return nullptr;
    auto* view = new morvane_kit::dropdown::Dropdown(cell_menu(CellIndex(cell)), context_,
                                                     static_cast<float>(anchor_width), this);
    // The object is returned to QML from an invokable method, so C++ ownership is set explicitly
    // to keep the engine's garbage collector from deleting it.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    return view;
}

void SudokuTable::press(int cell) {
    if (cell >= 0) select(CellIndex(cell));
    notify();
}

void SudokuTable::typeDigit(int digit) {
    // Checked before the cast, so an int such as 300 is dropped and not narrowed to some other
    // digit. Digits above the layout's own still go on to enter_digit().
    if (digit < 1 || digit > 255) return;
    enter_digit(Digit(digit));
}

void SudokuTable::noteDigit(int digit) {
    if (digit < 1 || digit > 255) return;
    enter_note(Digit(digit));
}

bool SudokuTable::typed(int key, int modifiers, const QString& text) {
    const auto qt = morvane_kit::ui::from_qt(key, modifiers, text);
    protocol::KeyStroke stroke;
    // Delete and Backspace are named here by hand so that they match the names key() compares
    // with.
    stroke.key = key == Qt::Key_Delete ? "delete" : key == Qt::Key_Backspace ? "backspace" : qt.name.toStdString();
    if (!qt.text.isEmpty()) stroke.text = qt.text.toStdString();
    stroke.control = qt.ctrl;
    stroke.alt = qt.alt;
    stroke.shift = qt.shift;
    stroke.platform = qt.platform;
    return this->key(stroke);
}

void SudokuTable::play_choice(const protocol::Choice& choice) {
    // A choice that cannot be decoded is ignored, and one that can still has to be legal for
    // send().
    if (auto move = decode_move(choice.value)) send(*move);
}

bool SudokuTable::key(const protocol::KeyStroke& stroke) {
    // Returning false leaves the key to others. Shift is let through, since some keyboard layouts
    // need it to type "/".
    if (stroke.control || stroke.alt || stroke.platform || stroke.function) return false;
    const std::string& name = stroke.key;
    const bool arrow = name == "up" || name == "down" || name == "left" || name == "right";
    const auto cell = chosen();
    // Tested before the digits: on a layout where Shift and 7 type "/", the name may be "7" while
    // the text is "/", and this must pair and not enter a 7.
    if (name == "/" || (!arrow && stroke.text && *stroke.text == "/")) {
        if (cell && !replayed_) send(Move::pair(*cell));
        notify();
        return true;
    }
    if (arrow) {
        if (view_ && !replayed_) {
            const std::int64_t rows = name == "up" ? -1 : name == "down" ? 1 : 0;
            const std::int64_t columns = name == "left" ? -1 : name == "right" ? 1 : 0;
            // With nothing chosen yet, any arrow picks cell 0. When the step leads nowhere, the
            // choice stays, yet the key still counts as handled.
            const auto next = cell ? sudoku::step(view_->layout, *cell, rows, columns) : std::optional<CellIndex>(0);
            if (next) select(*next);
        }
        notify();
        return true;
    }
    // With no legal note the key falls through to the digit test, which does not read "n" and
    // reports it unhandled.
    if (name == "n" && any_note()) {
        toggle_notes();
        notify();
        return true;
    }
    if (name == "delete" || name == "backspace") {
        if (cell && !replayed_) send(Move::clear(*cell));
        notify();
        return true;
    }
    const auto value = number(name);
    // A number outside the layout's digits is reported as unhandled. One within them counts as
    // handled even if the move is refused.
    if (!value || !view_ || *value < 1 || *value > view_->layout.digits) return false;
    enter_digit(Digit(*value));
    return true;
}

// ---- drawing

CellLook SudokuTable::look_of(const View& view, CellIndex index, const std::vector<bool>& peers) const {
    const design::BoardColours& c = colours_;
    CellLook look;
    look.cell = index;
    const auto mark = marked();
    const Digit shown = view.shown(index);
    // Zero stands for no digit to match, which covers no mark, an empty marked cell and a mark
    // outside this view.
    const Digit marked_digit = mark && *mark < view.cell_count() ? view.shown(*mark) : 0;
    look.diagonal = on_diagonal(view.layout, index);
    look.marked = mark == index;
    // The first match wins. If the marked cell shows 5, another 5 in its row gets 0.2 and not the
    // 0.08 of a peer. peers is empty when the setting is off or nothing is chosen, hence the size
    // test.
    if (look.marked) look.highlight = 0.32;
    else if (highlight_same_ && marked_digit != 0 && shown == marked_digit) look.highlight = 0.2;
    else if (index < peers.size() && peers[index]) look.highlight = 0.08;
    look.wrong = view.is_wrong(index);

    const auto solution = view.solution_of(index);
    // The solution's digit is drawn only over an empty or wrong cell. With a solution of 7, an
    // empty cell and one wrongly holding 4 both show a muted 7, while a correct 7 keeps its own
    // ink.
    const bool solving = solution && *solution != shown && (shown == 0 || look.wrong);
    if (solving) {
        look.digit = digit_text(*solution);
        look.digit_colour = c.muted_ink;
        look.digit_weight = 400;
    } else if (view.given(index)) {
        look.digit = digit_text(shown);
        look.digit_colour = c.given_ink;
        look.digit_weight = 700;
    } else if (shown != 0) {
        look.digit = digit_text(shown);
        // Wrong comes before hinted, so a cell that is both is drawn in the wrong ink.
        look.digit_colour = look.wrong ? c.wrong_ink : view.is_hinted(index) ? c.hint_ink : c.entry_ink;
        look.digit_weight = 500;
    }
    if (shown == 0 && !solving) {
        const std::size_t k = geometry_.k;
        // Rounded up to whole rows: 7 digits with k = 3 give (7 + 2) / 3 = 3 rows, so 9 slots with
        // the last two blank.
        const std::size_t rows = (view.layout.digits + k - 1) / k;
        const auto& notes = view.notes_of(index);
        for (std::size_t d = 1; d <= k * rows; ++d) {
            // A slot is added for every digit, noted or not, so that each note keeps its fixed
            // place in the cell.
            NoteLook note;
            const bool noted = std::ranges::find(notes, Digit(d)) != notes.end();
            if (noted) note.text = QString::number(d);
            note.bold = noted && highlight_same_ && marked_digit != 0 && d == marked_digit;
            note.colour = note.bold ? c.entry_ink : c.muted_ink;
            look.notes.push_back(note);
        }
        if (!view.centre_of(index).empty()) {
            look.centre = centre_text(view.centre_of(index));
            const float s = geometry_.cell;
            const float L = float(look.centre.size());
            // Shrinks with the text's length, between a floor of 7 and a cap of 0.30 of the cell.
            // For a cell of 50, 4 characters give about 19.2, capped to 15; 8 give about 9.6; 20
            // give about 3.8, raised to 7.
            look.centre_size = std::max(std::min(0.86f * s / (0.56f * L), 0.30f * s), 7.0f);
        }
    }
    if (refused_ && refused_->cell == index) {
        const double t = std::chrono::duration<double>(now_ - refused_->at).count();
        // The opacity falls evenly from 1 to 0; halfway through it is 0.5. The age uses now_,
        // which render() sets once for the whole drawing.
        if (t / REFUSED_SECONDS < 1) {
            look.refused = digit_text(refused_->digit);
            look.refused_opacity = 1 - t / REFUSED_SECONDS;
        }
    }
    std::optional<QString> explained;
    if (view.given(index)) explained = said("sudoku.explain.given");
    else if (view.entered(index) != 0) explained = said("sudoku.explain.yours");
    if (look.diagonal) {
        const QString diagonal = said("sudoku.explain.diagonal");
        explained = explained ? *explained + QLatin1Char(' ') + diagonal : diagonal;
    }
    look = morvane_kit::explain::told(std::move(look), morvane_kit::explain::said(explained, std::nullopt),
                                      std::nullopt);
    const QString name = QString::fromStdString(cell_name(view.layout, index));
    // An empty cell is spoken by its name alone. The digit is the drawn one, so a revealed
    // solution is what gets read out.
    look.spoken = look.digit.isEmpty() ? name : name + ": " + look.digit;
    return look;
}

void SudokuTable::render() {
    // Must come first: the expiry test below and the fade in look_of() both measure from it.
    now_ = clock_.now();
    highlight_peers_ = morvane_kit::settings::toggle(settings::HIGHLIGHT_PEERS, context_);
    highlight_same_ = morvane_kit::settings::toggle(settings::HIGHLIGHT_SAME, context_);
    digits_left_ = morvane_kit::settings::toggle(settings::DIGITS_LEFT, context_);
    colours_ = settings::colours(context_);
    const bool was = animating_;
    if (refused_) {
        const double t = std::chrono::duration<double>(now_ - refused_->at).count();
        // Motion off shows no fade; the refusal is over at once.
        if (t / REFUSED_SECONDS >= 1 || !morvane_kit::settings::moving(context_)) refused_.reset();
    }
    // Set after the expiry test, so that the last drawing of a fade already reports no animation.
    animating_ = refused_.has_value();

    const View* view = shown_view();
    looks_.clear();
    key_looks_.clear();
    if (!view) {
        // Cleared so that the size properties do not keep the values of a board no longer shown.
        frame_ = {};
        geometry_ = {};
    } else {
        frame_ = Frame::of(view->layout);
        geometry_ = view::geometry(view->layout, frame_, size_);
        const float s = geometry_.cell;
        std::vector<bool> peers;
        // A replay highlights no peers, since the choice belongs to the live grid.
        if (!replayed_ && highlight_peers_)
            if (const auto cell = chosen()) peers = seen_from(view->layout, *cell);
        const bool full_grid = std::ranges::all_of(frame_.grid, [](const auto& cell) { return cell.has_value(); });
        // Holes get an entry too, so the cell at row r and column c is at r * columns + c, as the
        // grid model needs with the size set below.
        for (std::uint64_t r = 0; r < frame_.rows; ++r) {
            for (std::uint64_t col = 0; col < frame_.columns; ++col) {
                const auto index = frame_.at(r, col);
                CellLook look = index ? look_of(*view, *index, peers) : CellLook{};
                look.row = r;
                look.column = col;
                look.x = float(col) * s + frame_.sum_columns(col + 1);
                look.y = float(r) * s + frame_.sum_rows(r + 1);
                // Line c lies left of column c and line c + 1 right of it, so n columns use n + 1
                // lines; rows work the same way.
                look.line_left = frame_.column_lines[col];
                look.line_right = frame_.column_lines[col + 1];
                look.line_top = frame_.row_lines[r];
                look.line_bottom = frame_.row_lines[r + 1];
                if (index) {
                    const std::uint64_t box = view->layout.cells[*index].box;
                    // Only a grid with holes gets backdrops. They reach out over the cell's own
                    // lines: with cells of 40, a left line of 2 and a right line of 1, the
                    // backdrop starts at -2 and is 43 wide.
                    look.backdrop = !full_grid;
                    look.back_x = -look.line_left;
                    look.back_y = -look.line_top;
                    look.back_width = s + look.line_left + look.line_right;
                    look.back_height = s + look.line_top + look.line_bottom;
                    const auto right = frame_.at(r, col + 1);
                    const auto below = frame_.at(r + 1, col);
                    // Spans the line to the right only when the neighbour is in the same box: with
                    // cells of 40 and a line of 1 this is 41 inside a box and 40 at its edge. The
                    // height does the same downwards.
                    look.under_width = s + (right && view->layout.cells[*right].box == box ? look.line_right : 0);
                    look.under_height = s + (below && view->layout.cells[*below].box == box ? look.line_bottom : 0);
                }
                looks_.push_back(std::move(look));
            }
        }
        std::vector<bool> playable;
        // Entry i belongs to digit i + 1. During a replay digit_move() gives none, so every key is
        // unplayable.
        for (Digit d = 1; d <= view->layout.digits && d != 0; ++d) playable.push_back(digit_move(d).has_value());
        key_looks_ = view::keys(*view, playable);
    }

    cells_.set_grid(frame_.columns, frame_.rows);
    cells_.set_look({morvane_kit::ui::Hsla{}, geometry_.cell, geometry_.cell, 0});
    std::vector<morvane_kit::grid::CellData> data;
    data.reserve(looks_.size());
    for (const CellLook& look : looks_) {
        morvane_kit::grid::CellData cell;
        cell.fill = look.cell ? color(colours_.surface) : QColor(Qt::transparent);
        cell.tooltip = look.tooltip;
        auto& roles = cell.roles;
        roles["hole"] = !look.cell.has_value();
        // A hole's -1 is what press() and hasMenu() turn away as negative.
        roles["cell"] = look.cell ? int(*look.cell) : -1;
        roles["cellX"] = look.x;
        roles["cellY"] = look.y;
        roles["backdrop"] = look.backdrop;
        roles["backX"] = look.back_x;
        roles["backY"] = look.back_y;
        roles["backWidth"] = look.back_width;
        roles["backHeight"] = look.back_height;
        roles["underWidth"] = look.under_width;
        roles["underHeight"] = look.under_height;
        roles["diagonal"] = look.diagonal;
        roles["highlight"] = look.highlight;
        roles["wrong"] = look.wrong;
        roles["digit"] = look.digit;
        roles["digitColour"] = color(look.digit_colour);
        roles["digitWeight"] = look.digit_weight;
        QVariantList notes;
        for (const NoteLook& note : look.notes)
            notes.push_back(QVariantMap{{"text", note.text}, {"colour", color(note.colour)}, {"bold", note.bold}});
        roles["notes"] = notes;
        roles["centre"] = look.centre;
        roles["centreSize"] = look.centre_size;
        roles["refused"] = look.refused;
        roles["refusedOpacity"] = look.refused_opacity;
        roles["marked"] = look.marked;
        roles["spoken"] = look.spoken;
        roles["menu"] = look.cell && hasMenu(int(*look.cell));
        data.push_back(std::move(cell));
    }
    cells_.show(std::move(data));

    std::vector<morvane_kit::ui::KeyedListModel::Item> keys;
    for (const KeyLook& key : key_looks_)
        keys.push_back({QString("digit-%1").arg(key.digit),
                        QVariantMap{{"digit", int(key.digit)},
                                    {"left", QString::number(key.left)},
                                    {"opacity", key.opacity},
                                    {"playable", key.playable}}});
    keys_.set(std::move(keys));
    std::vector<morvane_kit::ui::KeyedListModel::Item> legend;
    if (view) {
        for (std::string_view name : LEGEND) {
            const std::string stem = "sudoku.keys." + std::string(name);
            // Only the digits cap depends on the layout, as it names the last digit; the others
            // are fixed texts.
            const QString cap = name == "digits" ? legend_digits(view->layout.digits) : said(stem + ".key");
            legend.push_back({QString::fromUtf8(name.data(), qsizetype(name.size())),
                              QVariantMap{{"cap", cap}, {"what", said(stem + ".what")}}});
        }
    }
    legend_.set(std::move(legend));
    // The view stops asking for frames once the refusal has faded.
    if (was != animating_) emit changed();
}

// These getters convert the palette stored by the last render(), so a change of appearance reaches
// them with the next drawing.
QColor SudokuTable::surface() const { return color(colours_.surface); }
QColor SudokuTable::thin_line() const { return color(colours_.thin_line); }
QColor SudokuTable::thick_line() const { return color(colours_.thick_line); }
QColor SudokuTable::entry_ink() const { return color(colours_.entry_ink); }
QColor SudokuTable::muted_ink() const { return color(colours_.muted_ink); }
QColor SudokuTable::wrong_ink() const { return color(colours_.wrong_ink); }
QColor SudokuTable::highlight_colour() const { return color(colours_.highlight); }
QColor SudokuTable::diagonal_tint() const { return color(colours_.diagonal_tint); }

// The handle takes ownership of the table, which runs on the default steady clock. The context is
// only referred to and must outlive the handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<SudokuTable>(context));
}

}  // namespace sudoku::view
