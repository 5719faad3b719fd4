#pragma once

// The view model of one chat panel: it holds the panel's Chat and gives QML what the
// emoji suggestions above the composer and the emoji deck draw, and takes the
// composer's and the deck's input. The host (game screen, friend or group chat) owns
// it, merges pages into chat() and handles the signals.

#include <cstdint>
#include <string>
#include <string_view>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/base/view_model.h"
#include "morvane-kit/motion/clock.h"
#include "morvane-kit/motion/timers.h"
#include "morvane-kit/ui/keyed_list_model.h"
#include "morvane/chats/chat.h"

namespace morvane::chat {

class ChatModel : public morvane_kit::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A chat host makes its own")
    // The composer as the model holds it; the field takes these after inputSet().
    Q_PROPERTY(QString inputText READ input_text NOTIFY changed)
    Q_PROPERTY(int inputCursor READ input_cursor NOTIFY changed)
    Q_PROPERTY(bool suggesting READ suggesting NOTIFY changed)
    Q_PROPERTY(int highlight READ highlight NOTIFY changed)
    // Rows: glyph, code, label (":code:"), highlighted.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* suggestions READ suggestions CONSTANT)
    Q_PROPERTY(bool writingShown READ writing_shown NOTIFY changed)
    Q_PROPERTY(bool deckOpen READ deck_open NOTIFY changed)
    Q_PROPERTY(int deckGroup READ deck_group NOTIFY changed)
    Q_PROPERTY(QString deckQuery READ deck_query NOTIFY changed)
    Q_PROPERTY(bool deckSearching READ deck_searching NOTIFY changed)
    Q_PROPERTY(int deckColumns READ deck_columns NOTIFY changed)
    Q_PROPERTY(bool deckEmpty READ deck_empty NOTIFY changed)
    // Rows: index, icon, tip, selected.
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* deckTabs READ deck_tabs CONSTANT)
    // Rows: glyph, code, tip (":code:").
    Q_PROPERTY(morvane_kit::ui::KeyedListModel* deckCells READ deck_cells CONSTANT)
    Q_PROPERTY(QString deckBackText READ deck_back_text NOTIFY changed)
    Q_PROPERTY(QString suggestionsName READ suggestions_name NOTIFY changed)
    Q_PROPERTY(QString deckNoneText READ deck_none_text NOTIFY changed)
    Q_PROPERTY(QString deckSearchPlaceholder READ deck_search_placeholder NOTIFY changed)
    Q_PROPERTY(QString emojiFont READ emoji_font CONSTANT)
public:
    explicit ChatModel(const morvane_kit::Clock& clock = morvane_kit::steady_clock(),
                       morvane_kit::Timers& timers = morvane_kit::qt_timers(), QObject* parent = nullptr);

    Chat& chat() { return chat_; }
    const Chat& chat() const { return chat_; }
    // After the host changed chat() itself: derives the lists again and redraws.
    void refresh();

    // ---- composer

    // The field's every edit, and every move of its cursor (UTF-16 positions).
    Q_INVOKABLE void edited(const QString& text, int cursor);
    Q_INVOKABLE void cursorMoved(int cursor);
    // "MoveUp", "MoveDown", "Enter", "IndentInline" or "Escape" from the field; true
    // when the suggestions took it and the field must not.
    Q_INVOKABLE bool action(const QString& name);
    Q_INVOKABLE void hover(int row);
    Q_INVOKABLE void choose(int row);

    QString input_text() const;
    int input_cursor() const;
    bool suggesting() const { return typing_.has_value(); }
    int highlight() const { return static_cast<int>(chat_.highlight); }
    morvane_kit::ui::KeyedListModel* suggestions() { return &suggestions_; }

    // After the host set chat().sent: empties the field unless the player typed on.
    void sync_input();

    // Another player typed; the writing line shows for a while, then goes by itself.
    void heard_typing(std::string_view who, std::string_view me);
    bool writing_shown() const { return chat_.writing_shown(clock_.now()); }

    // ---- deck

    void open_deck(std::uint64_t sequence);
    Q_INVOKABLE void closeDeck();
    Q_INVOKABLE void pickGroup(int index);
    Q_INVOKABLE void deckSearched(const QString& text);
    Q_INVOKABLE void deckMeasured(double width);
    // Reacts with the emoji to the deck's message, then closes the deck.
    Q_INVOKABLE void deckChoose(const QString& glyph);

    bool deck_open() const { return chat_.deck.has_value(); }
    int deck_group() const { return static_cast<int>(chat_.deck_group); }
    QString deck_query() const { return QString::fromStdString(chat_.deck_query); }
    bool deck_searching() const;
    int deck_columns() const;
    bool deck_empty() const { return deck_open() && deck_cells_.count() == 0; }
    morvane_kit::ui::KeyedListModel* deck_tabs() { return &deck_tabs_; }
    morvane_kit::ui::KeyedListModel* deck_cells() { return &deck_cells_; }
    QString deck_back_text() const;
    QString suggestions_name() const;
    QString deck_none_text() const;
    QString deck_search_placeholder() const;
    QString emoji_font() const;

signals:
    // The composer text changed so that a typing signal is due.
    void typed();
    // A reaction to add (on) or take back.
    void reacted(quint64 sequence, const QString& emoji, bool on);
    // The model changed the composer's text: the field takes inputText and inputCursor
    // and keeps the focus.
    void inputSet();
    // The deck opened: its search field takes the focus.
    void deckOpened();

private:
    void update();

    const morvane_kit::Clock& clock_;
    morvane_kit::Timers& timers_;
    Chat chat_;
    std::optional<Typing> typing_;
    morvane_kit::Timer writing_timer_;
    morvane_kit::ui::KeyedListModel suggestions_;
    morvane_kit::ui::KeyedListModel deck_tabs_;
    morvane_kit::ui::KeyedListModel deck_cells_;
};

}  // namespace morvane::chat
