/*
 * Merges message pages into a conversation, lays them out as thread rows and drives the composer.
 * Latest pages enter through take and older ones through take_older; both rely on messages
 * ascending by sequence, since the front message stands for the lowest one. timeline_in then turns
 * messages and game notices into rows that refer to messages by index, so rows must be built again
 * after a merge. In the composer, edited updates the text, typing derives the suggestions from it,
 * and keyed acts on them.
 */
#include "morvane/chats/chat.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <utility>

#include "morvane-api/types/chat_game.h"
#include "morvane/chats/unicode.h"
#include "morvane/texts/app_texts.h"

namespace morvane::chat {

namespace {

constexpr std::uint64_t LAST = std::numeric_limits<std::uint64_t>::max();

std::uint64_t top(std::span<const ChatMessage> messages) {
    std::uint64_t out = 0;
    for (const auto& m : messages) out = std::max(out, m.sequence);
    return out;
}

std::chrono::nanoseconds since(const Timestamp& later, const Timestamp& earlier) {
    // The nanos are made signed because their difference can be negative: 10 s 100 ns less 9 s 900
    // ns gives 1,000,000,000 - 800 = 999,999,200 ns.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(later.seconds - earlier.seconds) +
           std::chrono::nanoseconds{static_cast<std::int64_t>(later.nanos) - static_cast<std::int64_t>(earlier.nanos)};
}

}  // namespace

void Chat::add(ChatMessage message) {
    // Sequences count from 1: a 0 is no message of the room, even in an empty chat.
    if (message.sequence == 0) return;
    morvane_api::types::add_sent(messages, std::move(message));
}

bool Chat::take(std::vector<ChatMessage> page, std::uint32_t unread_count) {
    // Has to be read before the merge, which moves the page away and replaces the messages it is
    // compared with.
    const bool newer = top(page) > top(messages);
    if (newer && !page.empty() && writing && writing->who == page.back().player_id) writing.reset();
    messages = merged(messages, std::move(page));
    unread = unread_count;
    return newer;
}

void Chat::react(std::uint64_t sequence, std::vector<ChatReaction> reactions) {
    morvane_api::types::replace_reactions(messages, sequence, std::move(reactions));
}

void Chat::refresh_reactions(std::span<const ChatMessage> page) { morvane_api::types::refresh_reactions(messages, page); }

bool Chat::edited(std::string text, std::size_t cursor, Instant now) {
    if (!input) input.emplace();
    // Compared before the text is overwritten. A mere cursor move returns false below and leaves
    // the highlight and an earlier Escape as they are.
    const bool changed = input->text != text;
    input->text = std::move(text);
    input->cursor = std::min(cursor, input->text.size());
    if (!changed) return false;
    highlight = 0;
    dismissed = false;
    return last_typed.on_text(input->text, now);
}

bool Chat::clear_sent() {
    // Emptied whatever the outcome, so an accepted text is compared with the composer once and
    // cannot clear the same words typed again later.
    const auto taken = std::exchange(sent, std::nullopt);
    if (!taken || !input || input->text != *taken) return false;
    input->text.clear();
    input->cursor = 0;
    return true;
}

bool Chat::heard(std::string_view who, std::string_view me, Instant now) {
    if (who == me) return false;
    writing = Writing{std::string(who), now};
    return true;
}

bool Chat::writing_shown(Instant now) const {
    // The cast drops fractions: 4.9 s counts as 4 and still shows, 5 s does not.
    return writing && std::chrono::duration_cast<std::chrono::seconds>(now - writing->heard).count() <= 4;
}

std::vector<ChatMessage> merged(std::span<const ChatMessage> old, std::vector<ChatMessage> page) {
    const std::uint64_t first = page.empty() ? LAST : page.front().sequence;
    const std::uint64_t held = top(old);
    // The lowest sequence that could follow the held messages. With 10 held last, a page from 11
    // joins on, while one from 12 leaves a gap and replaces everything held. The check for LAST
    // keeps the addition from wrapping to 0.
    const std::uint64_t next = old.empty() ? 1 : held == LAST ? LAST : held + 1;
    if (next < first) return page;
    std::vector<ChatMessage> out;
    out.reserve(old.size() + page.size());
    for (const auto& m : old)
        if (m.sequence < first) out.push_back(m);
    std::ranges::move(page, std::back_inserter(out));
    return out;
}

void take_older(Chat& chat, std::vector<ChatMessage> page) {
    // With nothing held this is 0 and no message passes the filter below. Otherwise it removes
    // overlap: with 21 held first, a page of 10 to 22 gives 10 to 20.
    const std::uint64_t first = chat.messages.empty() ? 0 : chat.messages.front().sequence;
    std::vector<ChatMessage> out;
    for (auto& m : page)
        if (m.sequence < first) out.push_back(std::move(m));
    std::ranges::move(chat.messages, std::back_inserter(out));
    chat.messages = std::move(out);
}

std::vector<bool> senders(std::span<const ChatMessage> messages, std::string_view me) {
    std::vector<bool> out;
    out.reserve(messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const auto& m = messages[i];
        if (m.player_id == me) {
            out.push_back(false);
        } else if (i == 0 || messages[i - 1].player_id != m.player_id) {
            out.push_back(true);
        } else {
            // Measured from the message just before, not from the start of the run, so a run may
            // last far longer than 300 s. A gap of exactly 300 s gets no new label.
            out.push_back(since(m.sent_at, messages[i - 1].sent_at) > std::chrono::seconds{300});
        }
    }
    return out;
}

Zone Zone::local() { return Zone{}; }

Zone Zone::fixed(std::chrono::seconds offset) {
    Zone zone;
    zone.offset_ = offset;
    return zone;
}

date::year_month_day Zone::date_of(const Timestamp& at) const {
    if (offset_) return date::year_month_day{date::floor<date::days>(at.seconds + *offset_)};
    const std::time_t seconds = static_cast<std::time_t>(at.seconds.time_since_epoch().count());
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return date::year_month_day{date::floor<date::days>(at.seconds)};
    // tm counts years from 1900 and months from 0, so 125 and 2 become March 2025.
    const date::year_month_day out{date::year{local.tm_year + 1900}, date::month{static_cast<unsigned>(local.tm_mon + 1)},
                                   date::day{static_cast<unsigned>(local.tm_mday)}};
    return out.ok() ? out : date::year_month_day{date::floor<date::days>(at.seconds)};
}

std::string day_in(const Timestamp& at, const Zone& zone) {
    const auto date = zone.date_of(at);
    const std::string month = texts::translate("month." + std::to_string(static_cast<unsigned>(date.month())));
    return texts::translate("chat.day", {{"day", static_cast<unsigned>(date.day())}, {"month", month}});
}

std::vector<GameNotice> new_games(std::span<const ChatGame> games) {
    std::vector<GameNotice> out;
    const Zone zone = Zone::local();
    for (const auto& divider : morvane_api::types::game_dividers(games))
        out.push_back({divider.after, divider.started_at,
                       texts::translate("chat.new_game", {{"day", day_in(divider.started_at, zone)}})});
    return out;
}

std::vector<Placed> timeline_in(const Zone& zone, std::span<const GameNotice> notices,
                                std::span<const ChatMessage> messages) {
    struct Stamped {
        Timestamp at;
        Placed placed;
    };
    std::vector<Stamped> stamped;
    stamped.reserve(messages.size() + notices.size());
    // Notices from before the loaded messages go on top. With no messages the bound is LAST, so a
    // game started in an empty chat still shows.
    const std::uint64_t first = messages.empty() ? LAST : messages.front().sequence;
    for (const auto& n : notices)
        if (n.after < first) stamped.push_back({n.started_at, {Placed::Notice{n.text}}});
    for (std::size_t i = 0; i < messages.size(); ++i) {
        stamped.push_back({messages[i].sent_at, {Placed::Message{i}}});
        for (const auto& n : notices)
            if (n.after == messages[i].sequence) stamped.push_back({n.started_at, {Placed::Notice{n.text}}});
    }
    std::vector<Placed> out;
    out.reserve(stamped.size() * 2);
    std::optional<date::year_month_day> last;
    for (auto& s : stamped) {
        const auto day = zone.date_of(s.at);
        // Notices count as well as messages, so a game started on a new day brings the day row
        // before its notice.
        if (!last || *last != day) out.push_back({Placed::Day{s.at}});
        last = day;
        out.push_back(std::move(s.placed));
    }
    return out;
}

std::vector<Placed> timeline(std::span<const GameNotice> notices, std::span<const ChatMessage> messages) {
    return timeline_in(Zone::local(), notices, messages);
}

std::optional<std::string> sendable(std::string_view text) {
    // Codes are expanded before counting, so the limit applies to the text that is sent, not the
    // one typed.
    std::string out = emoji::with_codes(unicode::trimmed(text));
    const std::size_t n = unicode::scalars(out);
    if (n == 0 || n > MOST_CHARACTERS) return std::nullopt;
    return out;
}

// A gap of 120 with a maximum of 900 gives -780, which is 120 short of the bottom at -900.
void keep_place(Scroll& scroll, double gap) { scroll.offset = gap - scroll.maximum; }

std::optional<Typing> typing(const Chat& chat) {
    if (!chat.input || chat.dismissed) return std::nullopt;
    const auto typed = emoji::typing(chat.input->text, chat.input->cursor);
    if (!typed) return std::nullopt;
    auto found = emoji::suggested(typed->query);
    if (found.empty()) return std::nullopt;
    return Typing{std::move(found), typed->colon};
}

bool keyed(Chat& chat, const Typing& typing, Action action) {
    const std::size_t n = typing.suggestions.size();
    switch (action) {
    case Action::MoveDown:
        // Needs at least one suggestion, which typing guarantees. Both moves wrap: of three, down
        // from 2 gives 0 and up from 0 gives 2.
        chat.highlight = (chat.highlight + 1) % n;
        break;
    case Action::MoveUp:
        chat.highlight = (chat.highlight + n - 1) % n;
        break;
    case Action::Enter:
    case Action::IndentInline:
        // The highlight can lie past the end, because a cursor move may shorten the list without
        // resetting it.
        if (chat.highlight < n && chat.input) choose(*chat.input, typing.colon, typing.suggestions[chat.highlight]->glyph);
        break;
    case Action::Escape:
        chat.dismissed = true;
        break;
    }
    return true;
}

void choose(Input& input, std::size_t colon, std::string_view glyph) {
    const std::size_t cursor = std::min(input.cursor, input.text.size());
    if (colon > cursor) return;
    // In "hi :sm" with the colon at 3 and the cursor at 6, three bytes give way to the glyph; a
    // four-byte one leaves the cursor at 7.
    input.text.replace(colon, cursor - colon, glyph);
    input.cursor = colon + glyph.size();
}

}  // namespace morvane::chat
