// The game screen's chat: the newest and older pages, posting (with "/extend" waiting
// for a post in flight), read marks, typing marks and reactions, and the chat page's
// parts. The thread, the composer and the reaction rows are the chat controller's;
// its failures and the page's all land in the screen's message line.

#include <algorithm>

#include "morvane-api/client/paths.h"
#include "morvane-api/types/chat.h"
#include "morvane-api/types/chat_messages.h"
#include "morvane-api/types/requests.h"
#include "morvane/chats/unicode.h"
#include "morvane/game_screen/chat_page.h"
#include "morvane/game_screen/game_screen.h"
#include "morvane/pictures/pictures.h"
#include "morvane/shell/looking.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::game_screen {

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The newest message is the last one held, so this relies on the messages being kept in rising
// sequence; 0 stands for an empty chat.
std::uint64_t newest(const std::vector<types::ChatMessage>& messages) {
    return messages.empty() ? 0 : messages.back().sequence;
}

}  // namespace

// Called once, from the constructor. The chat controller gets a pointer into typist_, or null when
// there is none, so typist_ must stay in place while the controller uses it.
void GameScreen::start_chat() {
    chat_.set_typist(typist_ ? &*typist_ : nullptr);
    // A failed reaction shows where every other failure of the screen shows.
    connect(&chat_, &chat::ChatRoom::failure, this, [this](const QString& text) {
        error_ = text;
        notify();
    });
    // Messages can arrive while nobody looks at the window. A change there tries mark_read again,
    // which itself checks whether they now count as read.
    looking_sub_ = context_.globals().observe<looking::Looking>(this, [this] { mark_read(); });
}

// Hands the controller the player names by id, and skips the call when they are the same as
// before. Without a state the map is empty.
void GameScreen::chat_names() {
    chat::ChatRoom::Names names;
    if (state_)
        for (const auto& p : state_->players) names.emplace(p.id, p.name);
    if (names != chat_.names()) chat_.set_names(std::move(names));
}

// Brings the copies in line after the held chat changed: unread_ follows the chat's own count, the
// model is refreshed, and then both the controller and the screen notify.
void GameScreen::chat_changed() {
    unread_ = chat_.chat().unread;
    chat_.model()->refresh();
    chat_.notify();
    notify();
}

// Runs on each settled state, so a new state also brings the newest messages. It does nothing
// before the first state or when the players have no chat.
void GameScreen::fetch_chat() {
    if (!state_ || !types::has_chat(state_->players)) return;
    auto* task = chat_task_.start();
    client_.get<types::ChatPage>(morvane_api::client::chat_path(game_id_, ""))
        .then(task, [this, task](Result<types::ChatPage> page) {
            // The finished task stays in its slot until the next fetch replaces it.
            if (chat_task_.context() != task) return;
            if (!page) {
                error_ = q(errors::text(page.error()));
                notify();
                return;
            }
            chat_loaded_ = true;
            chat_games_ = std::move(page->games);
            chat_.set_notices(chat::new_games(chat_games_));
            // mark_read must come before chat_changed: it may set the unread count to 0, and
            // chat_changed then copies that count into unread_.
            if (chat_.chat().take(std::move(page->messages), page->unread)) emit chat_.toBottom();
            mark_read();
            chat_changed();
        });
}

void GameScreen::fetch_older_chat() {
    auto& held = chat_.chat();
    // A first message with sequence 1 is the start of the chat, so nothing older is asked for. One
    // request runs at a time.
    if (older_task_.running() || held.messages.empty() || held.messages.front().sequence <= 1) return;
    // Notes the scroll position before the list grows; a failed request takes the note back below.
    held.keep = held.scroll.maximum + held.scroll.offset;
    auto* task = older_task_.start();
    client_.chat_before(game_id_, held.messages.front().sequence)
        .then(task, [this, task](Result<types::ChatPage> page) {
            // Finishing the task frees the slot, so that the next older page can be asked for.
            if (!older_task_.finish(task)) return;
            if (!page) {
                chat_.chat().keep.reset();
                error_ = q(errors::text(page.error()));
            } else {
                chat::take_older(chat_.chat(), std::move(page->messages));
            }
            chat_changed();
            // Emitted after chat_changed, when the model already holds the older messages.
            if (page) emit chat_.olderTaken();
        });
    notify();
}

// Sends what the composer holds. Text that is not sendable is reported only when it has too many
// characters, counted as Unicode scalars and not as bytes; otherwise nothing happens. The raw text
// goes along so that a successful post can be matched to it.
void GameScreen::send_chat() {
    const auto& input = chat_.chat().input;
    if (!input) return;
    const std::string raw = input->text;
    auto line = chat::sendable(raw);
    if (!line) {
        if (chat::unicode::scalars(raw) > chat::MOST_CHARACTERS) {
            error_ = texts::qtranslate("chat.too_long");
            notify();
        }
        return;
    }
    post_chat(std::move(*line), raw);
}

// Posts one line and does nothing while another post runs. `input` is the composer's raw text, or
// empty for a line that did not come from the composer, such as "/extend".
void GameScreen::post_chat(std::string line, std::optional<std::string> input) {
    if (post_task_.running()) return;
    auto* task = post_task_.start();
    client_.send_chat(game_id_, line).then(task, [this, task, input](Result<types::ChatSent> sent) {
        // The slot must be free before the queued "/extend" below, or post_chat would return at
        // its first check.
        if (!post_task_.finish(task)) return;
        if (!sent) {
            error_ = q(errors::text(sent.error()));
        } else {
            error_.reset();
            chat_.chat().add(std::move(sent->message));
            // Set on success alone, so a failed post leaves the composer's side untouched.
            chat_.chat().sent = input;
            chat_.model()->sync_input();
            emit chat_.toBottom();
        }
        // Whatever became of that post, a queued request for more time goes now.
        if (std::exchange(extend_queued_, false)) post_chat("/extend", std::nullopt);
        chat_changed();
    });
    notify();
}

// With a post in flight the flag is set and post_chat returns at once; the running post's answer
// then sends the line. Since it is one flag, three presses during the wait still send a single
// "/extend".
void GameScreen::ask_more_time() {
    if (post_task_.running()) extend_queued_ = true;
    post_chat("/extend", std::nullopt);
}

void GameScreen::react(std::uint64_t sequence, std::string_view emoji, bool on) { chat_.react(sequence, emoji, on); }

// Marks the chat read when its panel is open, something is unread and the window is being looked
// at. Other callers can therefore call it freely.
void GameScreen::mark_read() {
    auto& held = chat_.chat();
    if (panel_ != Panel::Chat || held.unread == 0 || !looking::looking(context_)) return;
    const std::uint64_t up_to = newest(held.messages);
    // Cleared before the answer arrives, so that a second call in the meantime sends nothing.
    held.unread = 0;
    unread_ = 0;
    // Detached, and whatever it answers is dropped: the next page brings the count back.
    client_.read_chat(game_id_, up_to).then(this, [](Result<types::ChatRead>) {});
    notify();
}

void GameScreen::heard_typing(const morvane_api::live::Hint::Typing& hint) {
    // A friend or group chat's typing is the friends page's.
    if (!hint.chat_id.empty() || hint.game_id != game_id_) return;
    chat_.heard_typing(hint);
}

void GameScreen::reaction_hint(const morvane_api::live::Hint::Reaction& hint) {
    if (!hint.chat_id.empty() || hint.game_id != game_id_) return;
    chat_.reaction_hint(hint);
}

// Builds the chat page's values afresh from the current state, or an empty map before one is
// loaded. The avatar is the first other person's face, else the computer's character, else none.
QVariantMap GameScreen::chat_page() const {
    if (!state_) return {};
    const auto& state = *state_;
    const auto who = chat_page::participants(state.players, own_id_);
    QVariantMap avatar{{"kind", "none"}};
    if (!who.other_people.empty()) {
        const auto& first = *who.other_people.front();
        const auto picture = pictures::of(first.id, context_);
        avatar = {{"kind", "face"},
                  {"name", q(first.name)},
                  {"picture", picture ? picture->image() : QImage()},
                  {"online", online_.contains(first.id)}};
    } else if (who.ai_player) {
        avatar = {{"kind", "character"}, {"character", int(*who.ai_player->character())}};
    }
    const auto now = wall_.now();
    QString help;
    if (const auto days = chat_page::help_days(state, now))
        help = q(texts::translate_counted("chat.help", *days));
    // Decides between two ways to more time: an open chat may show the help line, a closed one
    // hides it and may show the ask button.
    const bool closed = chat_page::closed(state, own_id_, circle_);
    const auto& held = chat_.chat().messages;
    return {{"title", texts::qtranslate("chat.with", {{"name", chat_page::title_names(who)}})},
            {"avatar", avatar},
            {"aiNotice", who.ai_player ? texts::qtranslate("chat.wren_notice", {{"name", who.ai_player->name}})
                                       : QString()},
            {"help", closed ? QString() : help},
            {"closed", closed},
            {"closedText", texts::qtranslate("chat.closed_to_strangers")},
            {"ask", closed && chat_page::ask_offered(state, now)},
            {"askText", texts::qtranslate("chat.ask_more_time")},
            {"posting", post_task_.running()},
            {"fetchingOlder", older_task_.running()},
            {"olderShown", !held.empty() && held.front().sequence > 1},
            {"olderText", texts::qtranslate("chat.older")},
            {"sendText", texts::qtranslate("chat.send")}};
}

}  // namespace morvane::game_screen
