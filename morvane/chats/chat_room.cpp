/*
 * Connects one chat, of a room or of a game, to the server: it loads pages, sends messages, gives
 * and takes back reactions, marks messages as read and passes typing signals on. Answers go into
 * the Chat that model_ holds; model_ then derives its lists again and notify() announces the
 * change. settle() turns the held messages and notices into the rows of the thread. Loading and
 * sending each keep a task slot, and an answer counts only if finish() accepts its task, while
 * reactions and read marks are bound just to the life of the room.
 */
#include "morvane/chats/chat_room.h"

#include <algorithm>

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

#include "morvane-api/client/live/live.h"
#include "morvane-kit/base/context.h"
#include "morvane-api/client/paths.h"
#include "morvane-api/types/chat.h"
#include "morvane-api/types/chat_messages.h"
#include "morvane-api/types/requests.h"
#include "morvane/chats/most_used.h"
#include "morvane/chats/unicode.h"
#include "morvane/texts/app_texts.h"
#include "morvane/texts/errors.h"

namespace morvane::chat {

namespace types = morvane_api::types;
using morvane_api::client::Result;

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString clock_time(const morvane_api::json::Timestamp& at) {
    return QDateTime::fromSecsSinceEpoch(at.seconds.time_since_epoch().count()).toLocalTime().toString("HH:mm");
}

// Relies on the messages being in ascending order. 0 stands for an empty chat and lies below every
// real sequence, so any hinted message counts as newer.
std::uint64_t top(const std::vector<ChatMessage>& messages) { return messages.empty() ? 0 : messages.back().sequence; }

}  // namespace

std::string ChatPlace::path(std::string_view suffix) const {
    return kind == Kind::Room ? morvane_api::client::chat_room_path(id, suffix)
                              : morvane_api::client::chat_path(id, suffix);
}

// An empty id matches nothing, so a hint that leaves the id for this kind of place blank is not
// taken for this chat, even if the place's own id were empty.
bool ChatPlace::names(std::string_view chat_id, std::string_view game_id) const {
    return kind == Kind::Room ? !chat_id.empty() && chat_id == id : !game_id.empty() && game_id == id;
}

std::vector<std::string> reacted_by(std::span<const std::string> players, std::string_view me,
                                    const std::map<std::string, std::string, std::less<>>& names) {
    // The order of the players is kept. The own id is tested before the map, so the player reads
    // as "you" even when names has an entry for them, and an id without an entry is worded as a
    // deleted player.
    std::vector<std::string> out;
    out.reserve(players.size());
    for (const auto& id : players) {
        if (id == me) {
            out.push_back(texts::translate("chat.you"));
        } else if (auto found = names.find(id); found != names.end()) {
            out.push_back(found->second);
        } else {
            out.push_back(texts::translate("players.deleted"));
        }
    }
    return out;
}

std::vector<std::string> own_emoji(const ChatMessage& message, std::string_view me) {
    std::vector<std::string> out;
    // Gives each emoji whose list of players contains me, in the order of the message's reactions.
    // toggle() and settle() both use it to tell what is already given.
    for (const auto& r : message.reactions)
        if (std::ranges::find(r.players, me) != r.players.end()) out.push_back(r.emoji);
    return out;
}

ChatRoom::ChatRoom(morvane_api::client::Client client, ChatPlace place, std::string me, morvane_kit::Context* context,
                   const morvane_kit::Clock& clock, morvane_kit::Timers& timers, QObject* parent)
    : ViewModel(parent),
      client_(std::move(client)),
      place_(std::move(place)),
      me_(std::move(me)),
      context_(context),
      clock_(clock),
      model_(clock, timers, this),
      rows_(this) {
    connect(&model_, &ChatModel::typed, this, [this] {
        // Looked up when the signal comes, not when it is connected, so the typist may be set
        // later; until then typing signals are dropped.
        if (!typist_) return;
        if (place_.kind == ChatPlace::Kind::Room)
            typist_->typing_in_chat(place_.id);
        else
            typist_->typing(place_.id);
    });
    connect(&model_, &ChatModel::reacted, this,
            [this](quint64 sequence, const QString& emoji, bool on) { react(sequence, emoji.toStdString(), on); });
    // The writing line comes and goes with the model's redraws.
    connect(&model_, &ChatModel::changed, this, &ChatRoom::notify);
    // A new language words the labels and the rows again.
    if (context_) connect(context_, &morvane_kit::Context::invalidated, this, &ChatRoom::notify);
}

void ChatRoom::set_names(Names names) {
    names_ = std::move(names);
    notify();
}

void ChatRoom::set_notices(std::vector<GameNotice> notices) {
    // The same notices again cause no redraw, so a host can pass its list as often as it likes.
    if (notices == notices_) return;
    notices_ = std::move(notices);
    notify();
}

void ChatRoom::set_namer(std::function<std::string(std::string_view)> namer) {
    // Once set, the namer goes before names_ for authors and the writing line. The tips on
    // reactions still take their names from names_.
    namer_ = std::move(namer);
    notify();
}

void ChatRoom::on_page(std::function<void(const types::ChatPage&)> seen) { page_seen_ = std::move(seen); }

void ChatRoom::show_error(std::optional<std::string> text) {
    error_ = std::move(text);
    notify();
}

void ChatRoom::failed(const morvane_api::client::Error& error) {
    // Stores the text and emits failure() but does not call notify(); callers do that once they
    // have finished their own changes.
    error_ = errors::text(error);
    emit failure(QString::fromStdString(*error_));
}

// ---- loading and read marks

void ChatRoom::fetch() {
    // The task is captured in the answer's handler so that finish() can tell whether this answer
    // still belongs to the slot. One that does not changes nothing, not even the error.
    auto* task = fetching_.start();
    client_.get<types::ChatPage>(place_.path("")).then(task, [this, task](Result<types::ChatPage> page) {
        if (!fetching_.finish(task)) return;
        fetch_failed_ = !page;
        if (!page) {
            failed(page.error());
        } else {
            error_.reset();
            // Has to run before take(), which moves the messages out of the page.
            if (page_seen_) page_seen_(*page);
            if (chat().take(std::move(page->messages), page->unread)) emit toBottom();
            // Comes after take(), because it reads the unread count and the newest sequence that
            // the page has just brought.
            mark_read();
        }
        model_.refresh();
        notify();
    });
}

void ChatRoom::fetchOlder() {
    const auto& held = chat().messages;
    // Nothing older is asked for while a request runs, while no message is held to count back
    // from, or once sequence 1, the first message, is held.
    if (fetching_older_.running() || held.empty() || held.front().sequence == 1) return;
    // The offset is the negative of the content position, so the sum is the distance from the
    // bottom. A maximum of 1000 and an offset of -200 keep 800, a distance that older messages
    // added on top do not alter. keptPlace() uses it up.
    chat().keep = chat().scroll.maximum + chat().scroll.offset;
    const std::uint64_t first = held.front().sequence;
    auto* task = fetching_older_.start();
    client_.get<types::ChatPage>(place_.path("?before=" + std::to_string(first)))
        .then(task, [this, task](Result<types::ChatPage> page) {
            if (!fetching_older_.finish(task)) return;
            if (!page) {
                // Without new rows there is no place to restore, and a value left behind would
                // make a later keptPlace() move the view.
                chat().keep.reset();
                failed(page.error());
            } else {
                if (page_seen_) page_seen_(*page);
                take_older(chat(), std::move(page->messages));
            }
            model_.refresh();
            notify();
            // Goes out last, when the older messages are held and the change has been announced.
            if (page) emit olderTaken();
        });
    notify();
}

void ChatRoom::mark_read() {
    if (chat().unread == 0) return;
    // While the player is known not to be looking, the count stays as it is. If looking_ is not
    // set, the player counts as looking.
    if (looking_ && !*looking_) return;
    const std::uint64_t up_to = top(chat().messages);
    // Cleared before the answer comes, so a second call in the meantime posts nothing.
    chat().unread = 0;
    // Not kept in a slot: it runs to its end, and only a live room hears the answer.
    client_.post<types::ChatRead>(place_.path("/read"), types::ChatReadRequest{up_to})
        .then(this, [this](Result<types::ChatRead>) { emit readUp(); });
}

void ChatRoom::chat_hint(const morvane_api::live::Hint::Chat& hint) {
    if (place_.kind != ChatPlace::Kind::Room || hint.chat_id != place_.id) return;
    // Only a sequence above the newest held one loads a page. With 12 as the newest, a hint for 12
    // does nothing and a hint for 13 fetches, so a sent message that add() already put in is not
    // loaded again.
    if (hint.sequence > top(chat().messages)) fetch();
}

// ---- typing

void ChatRoom::heard_typing(const morvane_api::live::Hint::Typing& hint) {
    if (!place_.names(hint.chat_id, hint.game_id)) return;
    model_.heard_typing(hint.player_id, me_);
}

QString ChatRoom::writing_text() const {
    const auto& writing = chat().writing;
    if (!writing || !chat().writing_shown(clock_.now())) return {};
    if (namer_) return texts::qtranslate("chat.writing", {texts::Named("name", namer_(writing->who))});
    const auto name = names_.find(writing->who);
    // An unknown writer gets no line at all, unlike an unknown author in settle(), who is worded
    // as a deleted player.
    if (name == names_.end()) return {};
    return texts::qtranslate("chat.writing", {texts::Named("name", name->second)});
}

// ---- sending

void ChatRoom::send() {
    if (!chat().input) return;
    const std::string raw = chat().input->text;
    auto text = sendable(raw);
    if (!text) {
        // Only a text that is too long is explained to the player; anything else that sendable()
        // turns down ends without a word. A text of exactly MOST_CHARACTERS does not set this
        // error.
        if (unicode::scalars(raw) > MOST_CHARACTERS) {
            error_ = texts::translate("chat.too_long");
            notify();
        }
        return;
    }
    // Checked after the text, so a text that is too long is reported even while another message is
    // on its way.
    if (sending_.running()) return;
    auto* task = sending_.start();
    client_.post<types::ChatSent>(place_.path(""), types::ChatSendRequest{*text})
        .then(task, [this, task, raw](Result<types::ChatSent> answer) {
            if (!sending_.finish(task)) return;
            // The input is left untouched on failure, so the player can send the same text again.
            if (!answer) {
                failed(answer.error());
                notify();
                return;
            }
            error_.reset();
            chat().add(std::move(answer->message));
            // This is the text as the field held it, not the form that sendable() returned, so
            // that it can be compared with the field. It must be set before sync_input(), which
            // empties the field only if the player has not typed on.
            chat().sent = raw;
            model_.sync_input();
            emit toBottom();
            notify();
        });
}

// ---- reactions

void ChatRoom::react(std::uint64_t sequence, std::string_view emoji, bool on) {
    // No slot is used, so reactions given in quick succession do not push each other out. The
    // message changes only when the answer arrives, so after a failure it still shows the
    // reactions it had.
    client_.reacted(place_.path(morvane_api::client::reaction_path(sequence, emoji)), on)
        .then(this, [this, sequence](Result<types::ChatReactions> answer) {
            if (!answer) {
                failed(answer.error());
            } else {
                chat().react(sequence, std::move(answer->reactions));
                if (context_) refresh_most_used(client_, *context_);
            }
            model_.refresh();
            notify();
        });
}

void ChatRoom::toggle(quint64 sequence, const QString& emoji) {
    const std::string glyph = emoji.toStdString();
    const auto& held = chat().messages;
    const auto message = std::ranges::find(held, sequence, &ChatMessage::sequence);
    // A sequence that is not held leaves this false, and the reaction is then added rather than
    // taken back.
    bool given = false;
    if (message != held.end()) {
        const auto own = own_emoji(*message, me_);
        given = std::ranges::find(own, glyph) != own.end();
    }
    react(sequence, glyph, !given);
}

void ChatRoom::pick(qint64 sequence) {
    // A negative sequence means closing the picker, which is why the parameter is signed.
    if (sequence < 0) {
        chat().picker.reset();
        chat().scroll_to_picker = false;
    } else {
        chat().picker = static_cast<std::uint64_t>(sequence);
        // Stays set until the view calls pickerShown() or the picker closes.
        chat().scroll_to_picker = true;
        if (context_) refresh_most_used(client_, *context_);
    }
    model_.refresh();
    notify();
}

void ChatRoom::deck(qint64 sequence) {
    // The picker goes away whether the deck opens or closes, and its pending scroll goes with it.
    chat().picker.reset();
    chat().scroll_to_picker = false;
    if (sequence < 0)
        model_.closeDeck();
    else
        model_.open_deck(static_cast<std::uint64_t>(sequence));
    model_.refresh();
    notify();
}

void ChatRoom::reaction_hint(const morvane_api::live::Hint::Reaction& hint) {
    if (!place_.names(hint.chat_id, hint.game_id)) return;
    // The page before the next message ends with the hinted one.
    client_.get<types::ChatPage>(place_.path("?before=" + std::to_string(hint.sequence + 1)))
        .then(this, [this](Result<types::ChatPage> page) {
            // The player did not ask for this page, so a failure shows no error and the old
            // reactions stay.
            if (!page) return;
            chat().refresh_reactions(page->messages);
            model_.refresh();
            notify();
        });
}

// ---- the thread

void ChatRoom::settle() {
    const auto& messages = chat().messages;
    // Runs parallel to messages: labelled[index] says whether that message gets a sender line.
    const auto labelled = senders(messages, me_);
    const auto zone = Zone::local();
    // Without a context the default emoji are offered. The list is fetched once, before the loop,
    // though only the message with the open picker uses it.
    const auto offered = context_ ? most_used(*context_) : default_most_used();
    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    for (const auto& placed : timeline(notices_, messages)) {
        if (const auto* day = std::get_if<Placed::Day>(&placed.what)) {
            items.push_back({"day-" + QString::number(day->at.seconds.time_since_epoch().count()),
                             {{"kind", "day"}, {"text", q(day_in(day->at, zone))}}});
            continue;
        }
        if (const auto* notice = std::get_if<Placed::Notice>(&placed.what)) {
            // A notice brings no id, so its key is the number of rows before it. After one day row
            // and two messages it is "notice-3", and as items grows with each row, no two notices
            // share a key.
            items.push_back({"notice-" + QString::number(items.size()), {{"kind", "notice"}, {"text", q(notice->text)}}});
            continue;
        }
        const auto index = std::get<Placed::Message>(placed.what).index;
        const auto& m = messages[index];
        const bool mine = m.player_id == me_;
        const auto own = own_emoji(m, me_);
        QVariantList chips;
        for (const auto& r : m.reactions) {
            QStringList tip;
            for (const auto& name : reacted_by(r.players, me_, names_)) tip << q(name);
            chips.push_back(QVariantMap{{"emoji", q(r.emoji)},
                                        {"count", static_cast<int>(r.players.size())},
                                        {"selected", std::ranges::find(r.players, me_) != r.players.end()},
                                        {"tip", tip.join(", ")}});
        }
        // An empty picker is unequal to every sequence, so no row is picking then. Rows that are
        // not picking get an empty picks list.
        const bool picking = chat().picker == m.sequence;
        QVariantList picks;
        if (picking)
            for (const auto& e : offered)
                picks.push_back(QVariantMap{{"emoji", q(e)}, {"selected", std::ranges::find(own, e) != own.end()}});
        // Who wrote it, also where no sender line is drawn: a screen reader hears every
        // message on its own.
        QString author;
        if (mine) {
            author = texts::qtranslate("chat.you");
        } else if (namer_) {
            author = q(namer_(m.player_id));
        } else {
            const auto name = names_.find(m.player_id);
            author = name != names_.end() ? q(name->second) : texts::qtranslate("players.deleted");
        }
        // Only the visible line is left out for an unlabelled message; the spoken texts below use
        // author in any case.
        const QString sender = labelled[index] ? author : QString();
        const QString time = clock_time(m.sent_at);
        // The replacement wording also goes into the spoken text, so a screen reader does not read
        // out a deleted message.
        const QString text = m.deleted ? texts::qtranslate("chat.message_deleted") : q(m.text);
        const auto who_when = [&](const char* key) {
            return texts::qtranslate(key, {texts::Named("name", author.toStdString()),
                                           texts::Named("time", time.toStdString())});
        };
        const QString extended =
            m.extended_until ? texts::qtranslate("chat.extended", {texts::Named("day", day_in(*m.extended_until, zone))})
                             : QString();
        // The key is built from the sequence, so a message keeps it when older ones are put in
        // front.
        items.push_back({"message-" + QString::number(m.sequence),
                         {{"kind", "message"},
                          {"sequence", static_cast<qulonglong>(m.sequence)},
                          {"mine", mine},
                          {"sender", sender},
                          {"deleted", m.deleted},
                          {"text", text},
                          {"time", time},
                          {"spoken", texts::qtranslate("chat.spoken", {texts::Named("name", author.toStdString()),
                                                                       texts::Named("time", time.toStdString()),
                                                                       texts::Named("text", text.toStdString())})},
                          {"whoWhen", who_when("chat.who_when")},
                          {"reactName", who_when("chat.react_to")},
                          {"moreName", who_when("chat.more_for")},
                          {"extended", extended},
                          {"reactions", chips},
                          {"picking", picking},
                          {"picks", picks}}});
    }
    rows_.set(std::move(items));
}

// These labels are translated at each call instead of being stored, so the notify() after a change
// of language is enough to word them anew.
QString ChatRoom::older_text() const { return texts::qtranslate("chat.older"); }
QString ChatRoom::again_text() const { return texts::qtranslate("chat.try_again"); }
QString ChatRoom::send_text() const { return texts::qtranslate("chat.send"); }
QString ChatRoom::thread_name() const { return texts::qtranslate("chat.messages"); }
QString ChatRoom::input_name() const { return texts::qtranslate("chat.input"); }
QString ChatRoom::react_tip() const { return texts::qtranslate("chat.react"); }
QString ChatRoom::more_tip() const { return texts::qtranslate("chat.more"); }

// ---- scroll

void ChatRoom::scrolled(double content_y, double most) { chat().scroll = Scroll{-content_y, std::max(most, 0.0)}; }

double ChatRoom::keptPlace() {
    // Takes the distance out, so it is applied once; a second call finds nothing and gives -1. A
    // real place is never below 0, which keeps the two apart.
    const auto gap = std::exchange(chat().keep, std::nullopt);
    if (!gap) return -1;
    keep_place(chat().scroll, *gap);
    // Turns the offset back into a content position: an offset of -800 gives 800.
    return std::max(-chat().scroll.offset, 0.0);
}

void ChatRoom::pickerShown() { chat().scroll_to_picker = false; }

bool ChatRoom::older_shown() const {
    const auto& held = chat().messages;
    // Uses the same limit as fetchOlder(), so older messages are offered only where a request
    // could bring some.
    return !held.empty() && held.front().sequence != 1;
}

}  // namespace morvane::chat
