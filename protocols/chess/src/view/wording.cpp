/*
 * Maps piece letters, captured pieces and view states to the strings the table displays. The
 * letter functions fold case through lower(), and glyph_of() supplies the figurines that glyph(),
 * figured() and taken() build on. Translated words go through text(), while moving() returns just
 * a key for the caller to look up.
 */
#include "protocols/chess/src/view/wording.h"

#include "protocols/chess/src/lib/texts.h"

namespace chess::view {

namespace {

// Folds ASCII only; other characters come back unchanged.
char32_t lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

// Both colours share the filled symbols, so colour has to be conveyed separately. U+FE0E asks for
// text presentation, which keeps fonts from substituting an emoji.
std::string_view glyph_of(char32_t lower_letter) {
    switch (lower_letter) {
    case U'k': return "\u265A\uFE0E";
    case U'q': return "\u265B\uFE0E";
    case U'r': return "\u265C\uFE0E";
    case U'b': return "\u265D\uFE0E";
    case U'n': return "\u265E\uFE0E";
    case U'p': return "\u265F\uFE0E";
    default: return {};
    }
}

}  // namespace

QString text(std::string_view key, std::initializer_list<morvane_kit::text::Value> values) {
    return QString::fromStdString(text_now(key, values));
}

std::string glyph(char32_t letter) { return std::string(glyph_of(lower(letter))); }

bool is_white(char32_t letter) { return letter >= U'A' && letter <= U'Z'; }

std::string_view kind_name(char32_t letter) {
    switch (lower(letter)) {
    case U'k': return "king";
    case U'q': return "queen";
    case U'r': return "rook";
    case U'b': return "bishop";
    case U'n': return "knight";
    case U'p': return "pawn";
    default: return {};
    }
}

// Only capitals are replaced, so the file letter b survives: in "Bb5" the first letter becomes a
// bishop and "b5" stays.
std::string figured(std::string_view notation) {
    std::string out;
    out.reserve(notation.size());
    for (const char c : notation) {
        if (c == 'K' || c == 'Q' || c == 'R' || c == 'B' || c == 'N') out += glyph_of(lower(char32_t(c)));
        else out += c;
    }
    return out;
}

std::string taken(std::string_view captured, bool black) {
    std::string out;
    for (const char kind : {'q', 'r', 'b', 'n', 'p'}) {
        // Lower-case letters are black pieces. For "qppP", black gives a queen and a pawn with 2,
        // white a single pawn without a number.
        const char wanted = black ? kind : static_cast<char>(kind - 'a' + 'A');
        std::size_t count = 0;
        for (const char c : captured)
            if (c == wanted) ++count;
        if (count == 0) continue;
        out += glyph_of(char32_t(kind));
        if (count > 1) out += std::to_string(count);
    }
    return out;
}

QString piece_name(char32_t letter) {
    switch (lower(letter)) {
    case U'k': return text("chess.move.king");
    case U'q': return text("chess.move.queen");
    case U'r': return text("chess.move.rook");
    case U'b': return text("chess.move.bishop");
    case U'n': return text("chess.move.knight");
    default: return text("chess.move.pawn");
    }
}

std::string_view moving(const View& view) {
    if (view.white_to_move()) return view.check ? "chess.white_in_check" : "chess.white_to_move";
    return view.check ? "chess.black_in_check" : "chess.black_to_move";
}

std::vector<std::string> moved(const morvane_kit::protocol::Past& past) {
    // Resignations and draw moves are filtered out first, because the last move in their state
    // would not be the step's own.
    const auto move = read_move(past.moved);
    if (!move || !std::holds_alternative<Play>(*move)) return {};
    const auto view = read_view(past.state);
    if (!view || !view->last) return {};
    return {view->last->from, view->last->to};
}

}  // namespace chess::view
