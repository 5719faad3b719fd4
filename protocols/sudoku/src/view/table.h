#pragma once

// The Sudoku table: what the game screen drives through the table handle, and what
// the board view draws. It keeps no rules: a click or key means one of the listed
// legal moves or nothing, and after one move leaves nothing else does until the next
// position.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/motion/clock.h"
#include "morvane-kit/protocol/table.h"
#include "morvane-kit/protocol/table_handle.h"
#include "morvane-kit/ui/dropdown_menu.h"
#include "morvane-kit/ui/grid_cells.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "protocols/sudoku/src/lib/records.h"
#include "protocols/sudoku/src/settings/design.h"
#include "protocols/sudoku/src/view/board.h"

namespace morvane_kit {
class Context;
}

namespace sudoku::view {

namespace protocol = morvane_kit::protocol;

// The past step on screen while the game screen replays.
struct Replayed {
    std::optional<CellIndex> cell;  // the cell the step's move touched
    View view;
    QString caption;
    bool operator==(const Replayed&) const = default;
};

// The digit last tried where nothing allowed it, drawn fading for 0.9 s.
struct Refused {
    morvane_kit::Instant at;
    CellIndex cell = 0;
    Digit digit = 0;
    bool operator==(const Refused&) const = default;
};

// One move offered for a cell: the menu row or the pairing button.
struct Choice {
    Move move;
    QString label;
    std::optional<QString> key;
    bool operator==(const Choice&) const = default;
};

class SudokuTable : public protocol::Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game's open function")
    Q_PROPERTY(bool shown READ has_board NOTIFY changed)
    Q_PROPERTY(bool wideLayout READ wide_layout NOTIFY changed)
    Q_PROPERTY(double cellSize READ cell_size NOTIFY changed)
    Q_PROPERTY(double boardWidth READ board_width NOTIFY changed)
    Q_PROPERTY(double boardHeight READ board_height NOTIFY changed)
    Q_PROPERTY(bool overflows READ overflows NOTIFY changed)
    Q_PROPERTY(double roomWidth READ room_width NOTIFY changed)
    Q_PROPERTY(double roomHeight READ room_height NOTIFY changed)
    Q_PROPERTY(bool full READ full NOTIFY changed)
    Q_PROPERTY(bool keypadShown READ keypad_shown NOTIFY changed)
    Q_PROPERTY(bool legendShown READ legend_shown NOTIFY changed)
    Q_PROPERTY(double keySize READ key_size NOTIFY changed)
    Q_PROPERTY(int keysPerRow READ keys_per_row NOTIFY changed)
    Q_PROPERTY(double legendWidth READ legend_width NOTIFY changed)
    Q_PROPERTY(bool noting READ noting NOTIFY changed)
    Q_PROPERTY(bool digitsLeft READ digits_left NOTIFY changed)
    Q_PROPERTY(int noteColumns READ note_columns NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor thinLine READ thin_line NOTIFY changed)
    Q_PROPERTY(QColor thickLine READ thick_line NOTIFY changed)
    Q_PROPERTY(QColor entryInk READ entry_ink NOTIFY changed)
    Q_PROPERTY(QColor mutedInk READ muted_ink NOTIFY changed)
    Q_PROPERTY(QColor wrongInk READ wrong_ink NOTIFY changed)
    Q_PROPERTY(QColor highlightColour READ highlight_colour NOTIFY changed)
    Q_PROPERTY(QColor diagonalTint READ diagonal_tint NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
    Q_PROPERTY(morvane_kit::grid::GridCells* cells READ cells CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* keys READ keys CONSTANT)
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* legend READ legend CONSTANT)
public:
    explicit SudokuTable(morvane_kit::Context& context,
                         const morvane_kit::Clock& clock = morvane_kit::steady_clock(), QObject* parent = nullptr);

    // The table protocol.
    protocol::Shown show(protocol::Position position) override;
    QString headline() const override;
    std::vector<protocol::Tag> tags() const override;
    std::optional<protocol::Standings> standings() const override;
    std::optional<QString> player_detail(protocol::Seat seat) const override;
    std::vector<protocol::Action> actions() const override;
    void act(std::string_view name) override;
    // Give up has its own confirmation among the actions.
    std::optional<protocol::Ask> ask(std::string_view) const override { return std::nullopt; }
    void fit(float width, float height) override;
    std::optional<float> wide() const override;
    protocol::Shown replay(std::optional<protocol::Past> past) override;
    QString caption() const override;
    void recent(const std::vector<protocol::Past>&) override {}
    bool key(const protocol::KeyStroke& stroke) override;
    void play_choice(const protocol::Choice& choice) override;
    bool settled() const override { return !refused_; }
    bool table_look() const override { return false; }

    // Input, as the board and keypad forward it.
    // The chosen cell: only with a view, an index within it, and not looking back.
    void select(CellIndex cell);
    // What a digit means for the chosen cell now: place, note or clear; none.
    std::optional<Move> digit_move(Digit digit) const;
    void toggle_notes();
    // The one way a move leaves the table: only a legal one, then no other until the
    // next position.
    void send(const Move& move);
    // A keypad click or a typed digit; a right press on the keypad.
    void enter_digit(Digit digit);
    void enter_note(Digit digit);
    // The pairing, erasing and hint choices for a cell, each only when legal.
    std::vector<Choice> cell_moves(CellIndex cell) const;
    // The note digits offered in a cell's menu, each with whether it is a note there.
    std::vector<std::pair<Digit, bool>> cell_notes(CellIndex cell) const;
    // The cell's menu: its choices, and the legal notes in a submenu. Choosing a row
    // selects the cell and sends the row's move, while the table lives.
    morvane_kit::dropdown::Menu cell_menu(CellIndex cell);

    Q_INVOKABLE void press(int cell);
    Q_INVOKABLE void typeDigit(int digit);
    Q_INVOKABLE void noteDigit(int digit);
    // The open menu of a cell (selecting it first); null when the cell has none.
    Q_INVOKABLE QObject* openMenu(int cell, double anchor_width);
    Q_INVOKABLE bool hasMenu(int cell) const;
    // A Qt key press while a cell has the focus, through key().
    Q_INVOKABLE bool typed(int key, int modifiers, const QString& text);
    // One animation frame.
    Q_INVOKABLE void frame() { notify(); }

    // A drawing: reads the clock and the settings, then works out every cell and key.
    void render();

    // The state that the board and the tests read.
    const std::optional<protocol::Position>& position() const { return position_; }
    const std::optional<View>& view() const { return view_; }
    const std::optional<Replayed>& replayed() const { return replayed_; }
    const std::optional<CellIndex>& selected() const { return selected_; }
    const std::optional<Refused>& refused() const { return refused_; }
    const std::unordered_set<Move, MoveHash>& legal() const { return legal_; }
    bool giving_up() const { return giving_up_; }
    std::pair<float, float> size() const { return size_; }
    const design::BoardColours& colours() const { return colours_; }
    const Frame& frame_lines() const { return frame_; }
    const Geometry& geometry() const { return geometry_; }
    const std::vector<CellLook>& cell_looks() const { return looks_; }
    const std::vector<CellLook>& board() const { return looks_; }
    const std::vector<KeyLook>& key_looks() const { return key_looks_; }
    // The view on screen: the replayed step's, else the live one.
    const View* shown_view() const;
    // The cell drawn as marked: the replayed move's, else the chosen one.
    std::optional<CellIndex> marked() const;
    // The chosen cell within the current view.
    std::optional<CellIndex> chosen() const;

    bool has_board() const { return shown_view() != nullptr; }
    bool wide_layout() const { return geometry_.wide; }
    double cell_size() const { return geometry_.cell; }
    double board_width() const { return geometry_.board_width; }
    double board_height() const { return geometry_.board_height; }
    bool overflows() const { return geometry_.overflows(); }
    double room_width() const { return std::max(geometry_.room_width, geometry_.cell); }
    double room_height() const { return std::max(geometry_.room_height, geometry_.cell); }
    bool full() const;
    bool keypad_shown() const;
    bool legend_shown() const { return keypad_shown() && geometry_.wide; }
    double key_size() const { return geometry_.key; }
    int keys_per_row() const { return static_cast<int>(geometry_.row_keys()); }
    double legend_width() const;
    bool noting() const { return noting_; }
    bool digits_left() const { return digits_left_; }
    int note_columns() const { return static_cast<int>(geometry_.k); }
    bool highlight_peers() const { return highlight_peers_; }
    bool highlight_same() const { return highlight_same_; }
    QColor surface() const;
    QColor thin_line() const;
    QColor thick_line() const;
    QColor entry_ink() const;
    QColor muted_ink() const;
    QColor wrong_ink() const;
    QColor highlight_colour() const;
    QColor diagonal_tint() const;
    bool animating() const { return animating_; }
    morvane_kit::grid::GridCells* cells() { return &cells_; }
    morvane_kit::ui::KeyedListModel* keys() { return &keys_; }
    morvane_kit::ui::KeyedListModel* legend() { return &legend_; }

private:
    // Draws just before each changed(): bindings read during the emission, before any
    // connection would run.
    void settle() override { render(); }
    bool has(const Move& move) const { return legal_.contains(move); }
    bool any_note() const;
    void flash(Digit digit);
    CellLook look_of(const View& view, CellIndex cell, const std::vector<bool>& peers) const;

    morvane_kit::Context& context_;
    const morvane_kit::Clock& clock_;
    std::optional<CellIndex> selected_;
    std::optional<protocol::Position> position_;
    std::optional<Replayed> replayed_;
    std::optional<View> view_;
    std::optional<Refused> refused_;
    std::unordered_set<Move, MoveHash> legal_;
    std::pair<float, float> size_{1088, 686};
    bool noting_ = false;
    bool giving_up_ = false;
    bool highlight_peers_ = true;
    bool highlight_same_ = true;
    bool digits_left_ = true;
    morvane_kit::Instant now_;
    design::BoardColours colours_ = design::PAPER_LIGHT;
    Frame frame_;
    Geometry geometry_;
    std::vector<CellLook> looks_;
    std::vector<KeyLook> key_looks_;
    bool animating_ = false;
    morvane_kit::grid::GridCells cells_{{"hole", "cell", "cellX", "cellY", "backdrop", "backX", "backY", "backWidth",
                                         "backHeight", "underWidth", "underHeight", "diagonal", "highlight", "wrong",
                                         "digit", "digitColour", "digitWeight", "notes", "centre", "centreSize",
                                         "refused", "refusedOpacity", "marked", "spoken", "menu"}};
    morvane_kit::ui::KeyedListModel keys_;
    morvane_kit::ui::KeyedListModel legend_;
};

// The caption of a past move on a layout; empty for no readable move.
QString caption_of(const std::optional<Move>& move, const Layout& layout);

// The legend's first key: "1–9" for nine digits.
QString legend_digits(Digit last);

// The game's open function: a new table behind its handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context);

}  // namespace sudoku::view
