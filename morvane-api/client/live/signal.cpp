/*
 * Turns a signal into its JSON text. signal_text first uses the house writer and, if that refuses,
 * builds the message again from the signal with the JSON library. The two builders spell out the
 * same fields separately, so a change to one kind's fields has to be made in both.
 */
#include "morvane-api/client/live/signal.h"

#include "morvane-api/json/writer.h"

namespace morvane_api::live {
namespace {

template <class Out>
void write_signal(Out& w, const Signal& signal) {
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, Signal::Typing>) {
                w.key("type").string("typing").key("game_id").string(s.game_id);
            } else if constexpr (std::is_same_v<S, Signal::TypingInChat>) {
                // Shares the type "typing" with a game's signal; the key, chat_id or game_id,
                // tells the two apart.
                w.key("type").string("typing").key("chat_id").string(s.chat_id);
            } else if constexpr (std::is_same_v<S, Signal::Draft>) {
                w.key("type").string("draft").key("game_id").string(s.game_id).key("draft").json(s.draft);
            } else {
                // Here lands in this last branch, as would a kind added without a branch of its
                // own.
                w.key("type").string("here");
                if (s.game_id) w.key("game_id").string(*s.game_id);
            }
        },
        signal.kind);
}

// The house writer refuses text that is not UTF-8; a signal must still go out.
std::string lenient_text(const Signal& signal) {
    json::Json o = json::Json::object();
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, Signal::Typing>) {
                o["type"] = "typing";
                o["game_id"] = s.game_id;
            } else if constexpr (std::is_same_v<S, Signal::TypingInChat>) {
                o["type"] = "typing";
                o["chat_id"] = s.chat_id;
            } else if constexpr (std::is_same_v<S, Signal::Draft>) {
                o["type"] = "draft";
                o["game_id"] = s.game_id;
                o["draft"] = s.draft;
            } else {
                o["type"] = "here";
                if (s.game_id) o["game_id"] = *s.game_id;
            }
        },
        signal.kind);
    // The -1 keeps the text on one line. The library's default error handler would throw on
    // invalid UTF-8; replace writes U+FFFD instead.
    return o.dump(-1, ' ', false, json::Json::error_handler_t::replace);
}

}  // namespace

std::string signal_text(const Signal& signal) {
    json::Writer w(128);  // a signal is short; one allocation covers it
    w.begin_object();
    write_signal(w, signal);
    w.end_object();
    auto text = std::move(w).finish();
    if (text) return std::move(*text);
    return lenient_text(signal);
}

}  // namespace morvane_api::live
