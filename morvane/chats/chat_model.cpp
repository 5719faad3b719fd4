/*
 * Turns one chat panel's state into values and rows that QML can bind to, and turns composer and
 * deck input back into changes of that state. Handlers change chat_ and, where the lists depend on
 * the change, call refresh(): update() derives typing_ and the three row lists anew, then notify()
 * announces the properties. typing_ is therefore a snapshot that matches chat_ only after an
 * update(). Qt counts positions in UTF-16 units while chat_ holds UTF-8 byte offsets, so cursors
 * are converted on the way in and out.
 */
#include "morvane/chats/chat_model.h"

#include <algorithm>

#include "morvane/chats/unicode.h"
#include "morvane/texts/app_texts.h"

namespace morvane::chat {

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A field's UTF-16 position as a byte offset into its UTF-8 text, and back.
std::size_t bytes_at(const QString& text, int position) {
    // A position outside the text is moved to its nearest end. For "é:s" and position 2, the left
    // part "é:" takes three bytes, so the result is 3.
    return static_cast<std::size_t>(text.left(std::clamp(position, 0, static_cast<int>(text.size()))).toUtf8().size());
}
// The offset has to lie on a character boundary, or the cut character decodes wrongly. After one
// four-byte emoji, offset 4 gives position 2, as the emoji takes two UTF-16 units.
int position_at(std::string_view text, std::size_t bytes) { return static_cast<int>(q(text.substr(0, bytes)).size()); }

QString colons(std::string_view code) { return ":" + q(code) + ":"; }

}  // namespace

ChatModel::ChatModel(const morvane_kit::Clock& clock, morvane_kit::Timers& timers, QObject* parent)
    : ViewModel(parent), clock_(clock), timers_(timers), suggestions_(this), deck_tabs_(this), deck_cells_(this) {
    // Fills typing_ and the lists without a signal, since nothing can be connected to this object
    // yet.
    update();
}

void ChatModel::refresh() {
    update();
    notify();
}

void ChatModel::update() {
    typing_ = typing(chat_);
    std::vector<morvane_kit::ui::KeyedListModel::Item> rows;
    if (typing_) {
        for (std::size_t i = 0; i < typing_->suggestions.size(); ++i) {
            const auto* row = typing_->suggestions[i];
            rows.push_back({q(row->code), {{"glyph", q(row->glyph)},
                                           {"code", q(row->code)},
                                           {"label", colons(row->code)},
                                           {"highlighted", i == chat_.highlight}}});
        }
    }
    // Without typing_ the rows are empty, so the old suggestions go away here.
    suggestions_.set(std::move(rows));

    std::vector<morvane_kit::ui::KeyedListModel::Item> tabs;
    std::vector<morvane_kit::ui::KeyedListModel::Item> cells;
    if (chat_.deck) {
        const bool searching = deck_searching();
        for (std::size_t i = 0; i < emoji::DECK_GROUPS.size(); ++i) {
            const auto& group = emoji::DECK_GROUPS[i];
            // During a search no tab is selected, though deck_group keeps its value and shows as
            // selected again once the query is blank.
            tabs.push_back({"tab" + QString::number(i), {{"index", static_cast<int>(i)},
                                                         {"icon", q(group.icon)},
                                                         {"tip", texts::qtranslate(group.key)},
                                                         {"selected", !searching && i == chat_.deck_group}}});
        }
        for (const auto* row : emoji::deck(chat_.deck_group, chat_.deck_query))
            cells.push_back({q(row->glyph), {{"glyph", q(row->glyph)}, {"code", q(row->code)}, {"tip", colons(row->code)}}});
    }
    // With the deck closed both vectors are still empty, which clears the tabs and cells.
    deck_tabs_.set(std::move(tabs));
    deck_cells_.set(std::move(cells));
}

void ChatModel::edited(const QString& text, int cursor) {
    // The cursor is converted against the same text that is passed on, so the two always match.
    if (chat_.edited(text.toStdString(), bytes_at(text, cursor), clock_.now())) emit typed();
    refresh();
}

void ChatModel::cursorMoved(int cursor) {
    if (!chat_.input) return;
    // The offset is measured in the held text, not the field's, so an edit has to reach edited()
    // before the cursor move that follows it.
    const std::size_t at = bytes_at(q(chat_.input->text), cursor);
    if (at == chat_.input->cursor) return;
    chat_.input->cursor = at;
    refresh();
}

bool ChatModel::action(const QString& name) {
    if (!typing_) return false;
    static const std::pair<const char*, Action> actions[] = {{"MoveUp", Action::MoveUp},
                                                             {"MoveDown", Action::MoveDown},
                                                             {"Enter", Action::Enter},
                                                             {"IndentInline", Action::IndentInline},
                                                             {"Escape", Action::Escape}};
    for (const auto& [n, a] : actions) {
        if (name != QLatin1String(n)) continue;
        // Whether the key was taken does not tell if the text changed, so the old text is kept for
        // comparison. Only a changed text makes the field read inputText back, and that signal
        // waits until refresh() has run.
        const std::string before = chat_.input ? chat_.input->text : std::string();
        const bool taken = keyed(chat_, *typing_, a);
        const bool replaced = chat_.input && chat_.input->text != before;
        refresh();
        if (replaced) emit inputSet();
        return taken;
    }
    return false;
}

void ChatModel::hover(int row) {
    // The sign is checked before the cast, as a negative row would become a huge index. With three
    // suggestions, rows 0 to 2 pass.
    if (!typing_ || row < 0 || static_cast<std::size_t>(row) >= typing_->suggestions.size()) return;
    if (chat_.highlight == static_cast<std::size_t>(row)) return;
    chat_.highlight = static_cast<std::size_t>(row);
    refresh();
}

void ChatModel::choose(int row) {
    if (!typing_ || !chat_.input || row < 0 || static_cast<std::size_t>(row) >= typing_->suggestions.size()) return;
    // The colon and the row both come from the last update(), so they must be used before
    // refresh() replaces typing_.
    chat::choose(*chat_.input, typing_->colon, typing_->suggestions[static_cast<std::size_t>(row)]->glyph);
    refresh();
    emit inputSet();
}

QString ChatModel::input_text() const { return chat_.input ? QString::fromStdString(chat_.input->text) : QString(); }

int ChatModel::input_cursor() const { return chat_.input ? position_at(chat_.input->text, chat_.input->cursor) : 0; }

void ChatModel::sync_input() {
    const bool cleared = chat_.clear_sent();
    refresh();
    if (cleared) emit inputSet();
}

// A hint that heard() turns down neither starts the timer nor redraws.
void ChatModel::heard_typing(std::string_view who, std::string_view me) {
    if (!chat_.heard(who, me, clock_.now())) return;
    // Only a redraw: by then the line has had its time.
    writing_timer_ = timers_.once(std::chrono::seconds(5), [this] { notify(); });
    notify();
}

void ChatModel::open_deck(std::uint64_t sequence) {
    chat_.deck = sequence;
    // closeDeck() keeps the query and the group, so the deck opens again as it was left, with the
    // search cursor at the end of the old query.
    chat_.deck_search.emplace(Input{chat_.deck_query, chat_.deck_query.size()});
    refresh();
    emit deckOpened();
}

void ChatModel::closeDeck() {
    if (!chat_.deck) return;
    chat_.deck.reset();
    chat_.deck_search.reset();
    refresh();
}

void ChatModel::pickGroup(int index) {
    // A negative index becomes 0 before the cast, which would otherwise wrap it to a huge number.
    chat_.deck_group = static_cast<std::size_t>(std::max(index, 0));
    refresh();
}

void ChatModel::deckSearched(const QString& text) {
    chat_.deck_query = text.toStdString();
    if (chat_.deck_search) chat_.deck_search->text = chat_.deck_query;
    refresh();
}

void ChatModel::deckMeasured(double width) {
    // A repeated width from the layout causes no redraw. The rows do not depend on the width, only
    // deck_columns() does, so notify() is enough without update().
    if (width == chat_.deck_width) return;
    chat_.deck_width = width;
    notify();
}

void ChatModel::deckChoose(const QString& glyph) {
    if (!chat_.deck) return;
    // Copied first, because closeDeck() empties chat_.deck.
    const std::uint64_t sequence = *chat_.deck;
    emit reacted(sequence, glyph, true);
    closeDeck();
}

// A query of nothing but blanks does not count as a search.
bool ChatModel::deck_searching() const { return !unicode::trimmed(chat_.deck_query).empty(); }

int ChatModel::deck_columns() const { return static_cast<int>(emoji::columns(chat_.deck_width)); }

QString ChatModel::deck_back_text() const { return texts::qtranslate("chat.deck.back"); }
QString ChatModel::suggestions_name() const { return texts::qtranslate("chat.suggestions"); }
QString ChatModel::deck_none_text() const { return texts::qtranslate("chat.deck.none"); }
QString ChatModel::deck_search_placeholder() const { return texts::qtranslate("chat.deck.search"); }
QString ChatModel::emoji_font() const { return q(emoji::FONT); }

}  // namespace morvane::chat
