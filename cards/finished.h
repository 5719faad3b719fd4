#pragma once

// The finished trick of the trick-taking games: whether a trick just taken stays on
// the table until the player puts it away, the application-wide memory of the tricks
// already put away, the button that puts one away and the headline shown meanwhile.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <QString>

#include "cards/card.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/protocol/labels.h"
#include "morvane-kit/settings/definitions.h"

namespace cards::finished {

// SipHash-1-3 with both keys 0. A trick's hash is never stored or sent; it only has
// to be the same for equal records within one run.
class Hasher {
public:
    void write(const void* data, std::size_t size);
    void write_u8(std::uint8_t v) { write(&v, 1); }
    void write_u64(std::uint64_t v);
    std::uint64_t finish() const;

private:
    void round(std::uint64_t m);
    std::uint64_t v0_ = 0x736f6d6570736575ULL, v1_ = 0x646f72616e646f6dULL;
    std::uint64_t v2_ = 0x6c7967656e657261ULL, v3_ = 0x7465646279746573ULL;
    std::uint64_t tail_ = 0;  // bytes not yet in a whole word, little end first
    std::size_t length_ = 0;
};

// The pieces a trick record is hashed from. A game's record adds its own
// `void hash_into(Hasher&, const Record&)` that feeds its fields in declaration order.
void hash_into(Hasher& h, const Card& card);
void hash_into(Hasher& h, Suit suit);
void hash_into(Hasher& h, std::string_view text);
inline void hash_into(Hasher& h, const std::string& text) { hash_into(h, std::string_view(text)); }
inline void hash_into(Hasher& h, bool v) { h.write_u8(v ? 1 : 0); }
template <class Int>
    requires(std::is_integral_v<Int> && !std::is_same_v<Int, bool>)
void hash_into(Hasher& h, Int v) {
    h.write_u64(static_cast<std::uint64_t>(v));
}
template <class T>
void hash_into(Hasher& h, const std::optional<T>& v) {
    h.write_u8(v ? 1 : 0);
    if (v) hash_into(h, *v);
}
template <class T>
void hash_into(Hasher& h, const std::vector<T>& list) {
    h.write_u64(list.size());
    for (const auto& v : list) hash_into(h, v);
}

template <class T>
std::uint64_t trick_hash(const T& record) {
    Hasher h;
    hash_into(h, record);
    return h.finish();
}

// Per game key, the hash of the trick last put away in that game during this run.
// Made empty on first use; never saved.
struct PutAway {
    static constexpr std::string_view global_name = "cards::finished::PutAway";
    std::map<std::string, std::uint64_t, std::less<>> tricks;
};

// One per table view.
struct Finished {
    std::optional<std::uint64_t> last;  // the hash of the last taken trick the position showed
    std::string game;                   // the game key shown with it
    bool held = false;                  // the last trick stays on the table until put away

    // The state after the table is shown a position whose last taken trick (if any)
    // is `last`, with the game's "finished_trick" setting.
    template <class Trick>
    Finished see(std::string_view game_key, const std::optional<Trick>& trick,
                 const morvane_kit::settings::Choices& setting, const morvane_kit::Context& context) const {
        std::optional<std::uint64_t> hash;
        if (trick) hash = trick_hash(*trick);
        return see_hash(game_key, hash, setting, context);
    }
    Finished see_hash(std::string_view game_key, std::optional<std::uint64_t> hash,
                      const morvane_kit::settings::Choices& setting, const morvane_kit::Context& context) const;

    // The same trick of the same game changes nothing, whatever the setting now says; a
    // new one is held when tricks stay and this very trick was not put away.
    Finished next(std::string_view game_key, std::optional<std::uint64_t> hash, bool stays,
                  std::optional<std::uint64_t> put) const;

    // True when a trick was held and is now put away (the caller redraws).
    bool put_away(morvane_kit::Context& context);

    bool operator==(const Finished&) const = default;
};

// The choices of a game's "finished_trick" setting: Sueca and King clear by default,
// Augurin keeps the trick.
inline constexpr morvane_kit::settings::ChoiceValue CLEARS_FIRST[] = {
    {"clears", "settings.finished_trick.clears"}, {"stays", "settings.finished_trick.stays"}};
inline constexpr morvane_kit::settings::ChoiceValue STAYS_FIRST[] = {
    {"stays", "settings.finished_trick.stays"}, {"clears", "settings.finished_trick.clears"}};

// "Next trick" and, for the last trick of a hand, "Next hand": both named "next_trick".
morvane_kit::protocol::Action action();
morvane_kit::protocol::Action next_hand();

// "<name> takes the trick", then " · your turn" on the viewer's turn, else " · " and
// the count of cards already played on the next trick when there are any.
QString headline(const QString& name, std::size_t waiting, bool your_turn);

}  // namespace cards::finished
