// Input and motion: what the legal paths allow, clicks, carries and drops building a
// move as the start of a listed path, and the glide of the pieces between positions.

#include <algorithm>

#include "protocols/draughts/src/view/table.h"

namespace draughts::view {

namespace {

bool has(const std::vector<Cell>& cells, Cell cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

// The length is tested first, as std::equal would otherwise read past a shorter path. An empty
// prefix fits every path.
bool begins(const std::vector<Cell>& path, const std::vector<Cell>& prefix) {
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

}  // namespace

// Nothing is legal while a replay is shown. starts(), landings() and must_capture() build on this,
// so clicks and drops cannot make a move on a past board.
std::vector<std::vector<Cell>> DraughtsTable::legal_paths() const {
    if (replayed_) return {};
    return paths(moves_);
}

// A square appears once for each path that leaves it; capturers() drops the repeats.
std::vector<Cell> DraughtsTable::starts() const {
    std::vector<Cell> out;
    for (const auto& path : legal_paths())
        if (!path.empty()) out.push_back(path.front());
    return out;
}

// Takes the next square of each legal path that goes on from path_. With two squares chosen, k is
// 2 and path[2] is the next landing. Nothing is offered before a piece is picked.
std::vector<Cell> DraughtsTable::landings() const {
    std::vector<Cell> out;
    if (path_.empty()) return out;
    const std::size_t k = path_.size();
    for (const auto& path : legal_paths())
        if (path.size() > k && begins(path, path_)) out.push_back(path[k]);
    return out;
}

// Looks at the first path only, which relies on the list holding either captures alone or no
// captures.
bool DraughtsTable::must_capture() const {
    if (!view_ || replayed_) return false;
    const auto all = legal_paths();
    return !all.empty() && view_->captures(all.front());
}

// Takes every start as a capturer, so it has meaning only while must_capture() holds; draw() asks
// in that order.
std::vector<Cell> DraughtsTable::capturers() const {
    std::vector<Cell> out;
    for (const Cell cell : starts())
        if (!has(out, cell)) out.push_back(cell);
    return out;
}

void DraughtsTable::clicked(Cell cell) {
    const auto next = landings();
    if (has(next, cell)) {
        path_.push_back(cell);
        const auto all = legal_paths();
        // A path that equals a whole legal one is sent at once; a shorter one stays in path_ and
        // waits for the next landing. std::exchange empties path_ before the step goes out.
        if (std::find(all.begin(), all.end(), path_) != all.end()) {
            Step step{std::exchange(path_, {})};
            send(step);
        }
    } else if (path_.size() < 2) {
        // Picking the chosen piece again lets it go, another piece that can move takes its place,
        // and any other square clears the choice.
        if (has(starts(), cell)) {
            if (path_.size() == 1 && path_.front() == cell) path_.clear();
            else path_ = {cell};
        } else {
            path_.clear();
        }
    }
    // A capture under way only goes on.
    notify();
}

void DraughtsTable::drag_start(Cell cell) {
    dragged_ = cell;
    // A path that already begins at this square is kept, so a piece can be clicked first and
    // carried afterwards.
    if (path_.empty() || !(path_.front() == cell)) path_ = {cell};
    notify();
}

void DraughtsTable::let_go() {
    dragged_.reset();
    notify();
}

void DraughtsTable::dropped(Cell from, Cell to) {
    // While this is set, send() notes that the move came from a drop, and animate() then skips the
    // glide, as the player has already carried the piece there. Each way out must clear it again.
    dropping_ = true;
    dragged_.reset();
    if (replayed_ || !has(starts(), from)) {
        dropping_ = false;
        return;
    }
    if (path_.empty() || !(path_.front() == from)) path_ = {from};
    std::vector<std::vector<Cell>> routes;
    // path.back() is only reached when path_ is a prefix, and path_ holds at least the start here,
    // so the path is not empty.
    for (const auto& path : legal_paths())
        if (begins(path, path_) && path.back() == to) routes.push_back(path);
    // One route to the square sends the whole move, with all its jumps. If several lead there, or
    // none ends there, the drop counts as a click when the square is the next landing. A drop back
    // on the start keeps the piece chosen.
    if (routes.size() == 1) {
        path_.clear();
        send(Step{routes.front()});
    } else if (has(landings(), to)) {
        clicked(to);
    } else if (!(to == from) && routes.empty()) {
        path_.clear();
    }
    notify();
    dropping_ = false;
}

// Lists the pieces in board order with their places as the viewer sees them.
glide::Layout<Piece> pieces(const View& view, bool turned) {
    glide::Layout<Piece> out;
    const Orientation o{view.size(), turned};
    for (std::uint64_t row = 0; row < view.size(); ++row)
        for (std::uint64_t col = 0; col < view.size(); ++col)
            if (const auto piece = view.piece(row, col)) out.emplace_back(*piece, o.at({row, col}));
    return out;
}

// Expects shown_view() to give the new board already, with previous as a copy of the one before. A
// dropped move skips one glide only, as the flag is cleared on each way out.
void DraughtsTable::animate(const std::optional<View>& previous, bool moving, morvane_kit::Instant now) {
    const View* shown = shown_view();
    if (!shown || !previous || !moving || dropped_move_) {
        glide_.clear();
        dropped_move_ = false;
        return;
    }
    const View& v = *shown;
    const View& p = *previous;
    const bool turned = orientation().turned;
    const Orientation o{v.size(), turned};
    std::vector<glide::Change<Placed>> changes;
    bool glides = false;
    if (v.last && !v.last->path.empty()) {
        const auto& path = v.last->path;
        const Cell c0 = path.front();
        const Cell ck = path.back();
        const auto q = v.piece(ck);
        // The last move is glided only if it explains the change: its piece stood at the start, is
        // now at the end and has left the start, unless a capture came round to it. Equal boards
        // rule it out, so the same move does not glide twice.
        glides = q && p.piece(c0) && (c0 == ck || !v.piece(c0)) && p.board != v.board;
        if (glides) {
            std::vector<glide::At> points;
            points.reserve(path.size());
            // Each landing becomes a point, so a capture with several jumps follows its corners.
            // The track ends in the piece as it now is, a new king included, because draw()
            // compares it with the resting piece.
            for (const Cell cell : path) points.push_back(o.at(cell));
            changes.push_back(glide::Moved<Placed>{std::move(points), Placed{*q, o.at(ck)}});
            for (const Cell cell : v.last->captured)
                if (const auto taken = p.piece(cell)) changes.push_back(glide::Gone<Placed>{{*taken, o.at(cell)}, o.at(cell)});
        }
    }
    // Without a usable last move, as when a replay steps backwards, the two layouts are compared
    // as a whole.
    if (!glides) changes = glide::matched(pieces(p, turned), pieces(v, turned));
    glide_.follow(std::move(changes), now);
    dropped_move_ = false;
}

// Gives the squares the step crossed followed by those it took. Draw offers, resignations and
// states that cannot be read leave no marks.
std::vector<Cell> moved(const protocol::Past& past) {
    const auto move = read_move(past.moved);
    if (!move || !std::holds_alternative<Step>(*move)) return {};
    const auto view = read_view(past.state);
    if (!view || !view->last) return {};
    std::vector<Cell> out = view->last->path;
    out.insert(out.end(), view->last->captured.begin(), view->last->captured.end());
    return out;
}

}  // namespace draughts::view
