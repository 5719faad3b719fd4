/*
 * Decides whether a finished trick stays on the table until the player puts it away. A trick is
 * known by a 64-bit hash, which the hash_into overloads feed into Hasher. see_hash collects the
 * setting and the hash last put away for the game, and next turns them into the new state.
 * put_away ends the hold and stores the hash in the context's globals, where later see_hash calls
 * find it. The rest are the texts and actions shown with the trick.
 */
#include "cards/finished.h"

#include <bit>
#include <cstring>

#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/wording.h"

namespace cards::finished {

// The message word goes into v3_ before the mixing and into v0_ after it. The order of the steps
// and the rotation counts define the hash; changing any of them changes the values.
void Hasher::round(std::uint64_t m) {
    v3_ ^= m;
    // One compression round: the "1" of SipHash-1-3.
    v0_ += v1_;
    v1_ = std::rotl(v1_, 13);
    v1_ ^= v0_;
    v0_ = std::rotl(v0_, 32);
    v2_ += v3_;
    v3_ = std::rotl(v3_, 16);
    v3_ ^= v2_;
    v0_ += v3_;
    v3_ = std::rotl(v3_, 21);
    v3_ ^= v0_;
    v2_ += v1_;
    v1_ = std::rotl(v1_, 17);
    v1_ ^= v2_;
    v2_ = std::rotl(v2_, 32);
    v0_ ^= m;
}

// Gathers bytes, lowest first, until eight make a word. Position depends on the total length so
// far, so 3 bytes and then 5 hash like 8 at once.
void Hasher::write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        tail_ |= static_cast<std::uint64_t>(bytes[i]) << (8 * (length_ % 8));
        ++length_;
        if (length_ % 8 == 0) {
            round(tail_);
            // The next bytes are or-ed in, so the word has to start from zero.
            tail_ = 0;
        }
    }
}

void Hasher::write_u64(std::uint64_t v) {
    unsigned char bytes[8];
    // Taking the bytes by shifts makes the result the same on machines of either byte order.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(v >> (8 * i));
    write(bytes, 8);
}

std::uint64_t Hasher::finish() const {
    // Works on a copy, so more can be written afterwards and finish() can be called again.
    Hasher h = *this;
    // At most seven bytes are pending, which leaves the top byte free for the length modulo 256: a
    // single card, two bytes, puts 2 there.
    const std::uint64_t last = h.tail_ | (static_cast<std::uint64_t>(h.length_ & 0xff) << 56);
    h.round(last);
    h.v2_ ^= 0xff;
    // Three finishing rounds, without a message word.
    for (int i = 0; i < 3; ++i) {
        h.v0_ += h.v1_;
        h.v1_ = std::rotl(h.v1_, 13);
        h.v1_ ^= h.v0_;
        h.v0_ = std::rotl(h.v0_, 32);
        h.v2_ += h.v3_;
        h.v3_ = std::rotl(h.v3_, 16);
        h.v3_ ^= h.v2_;
        h.v0_ += h.v3_;
        h.v3_ = std::rotl(h.v3_, 21);
        h.v3_ ^= h.v0_;
        h.v2_ += h.v1_;
        h.v1_ = std::rotl(h.v1_, 17);
        h.v1_ ^= h.v2_;
        h.v2_ = std::rotl(h.v2_, 32);
    }
    return h.v0_ ^ h.v1_ ^ h.v2_ ^ h.v3_;
}

// Always two bytes, so cards in a row need no separator.
void hash_into(Hasher& h, const Card& card) {
    h.write_u8(static_cast<std::uint8_t>(index(card.suit)));
    h.write_u8(card.rank);
}

void hash_into(Hasher& h, Suit suit) { h.write_u8(static_cast<std::uint8_t>(index(suit))); }

void hash_into(Hasher& h, std::string_view text) {
    h.write(text.data(), text.size());
    h.write_u8(0xff);  // ends the text, so "ab","c" and "a","bc" differ
}

Finished Finished::see_hash(std::string_view game_key, std::optional<std::uint64_t> hash,
                            const morvane_kit::settings::Choices& setting, const morvane_kit::Context& context) const {
    const bool stays = morvane_kit::settings::chosen(setting, context) == "stays";
    // Stays empty if nothing was put away yet, or nothing for this game.
    std::optional<std::uint64_t> put;
    if (const auto* memory = context.globals().find<PutAway>()) {
        if (auto it = memory->tricks.find(game_key); it != memory->tricks.end()) put = it->second;
    }
    return next(game_key, hash, stays, put);
}

Finished Finished::next(std::string_view game_key, std::optional<std::uint64_t> hash, bool stays,
                        std::optional<std::uint64_t> put) const {
    // The same trick seen again keeps its state, so one that was put away is not held anew at the
    // next redraw. A changed setting therefore takes effect only with another trick.
    if (game_key == game && hash == last) return *this;
    // With hash 5 and 5 already put away, held is false; with hash 9 it is true if the setting is
    // "stays". Without a hash nothing is held.
    return Finished{hash, std::string(game_key), hash.has_value() && stays && put != hash};
}

bool Finished::put_away(morvane_kit::Context& context) {
    // A second call finds nothing held and returns false, leaving the globals alone.
    if (!held) return false;
    held = false;
    if (last) {
        auto& globals = context.globals();
        // Makes sure the entry exists before write's result is dereferenced below.
        globals.get_or_default<PutAway>();
        // One hash per game: the newer trick replaces the older.
        globals.write<PutAway>()->tricks.insert_or_assign(game, *last);
    }
    return true;
}

// Putting the trick away is what the table waits for, so it is the emphasised choice.
morvane_kit::protocol::Action action() {
    return {morvane_kit::ui::text(QStringLiteral("cards.next_trick")), "next_trick",
            morvane_kit::protocol::Weight::Main};
}

// Has the same id as action(), "next_trick", so both arrive as the same action and differ only in
// their text.
morvane_kit::protocol::Action next_hand() {
    return {morvane_kit::ui::text(QStringLiteral("cards.next_hand")), "next_trick",
            morvane_kit::protocol::Weight::Main};
}

QString headline(const QString& name, std::size_t waiting, bool your_turn) {
    const auto fill = [](const QString& text, std::string_view placeholder, const QString& value) {
        return QString::fromStdString(morvane_kit::text::fill(
            text.toStdString(), {{placeholder, value.toStdString()}}));
    };
    QString out = fill(morvane_kit::ui::text(QStringLiteral("cards.takes_trick")), "name", name);
    const QString dot = QStringLiteral(" \u00B7 ");
    // The player's own turn goes before the waiting count, which is then left out.
    if (your_turn) return out + dot + morvane_kit::ui::text(QStringLiteral("cards.your_turn"));
    if (waiting == 0) return out;
    // counted yields a text key that depends on the number, so the key is chosen first and its
    // text looked up and filled afterwards.
    const QString key = QString::fromStdString(morvane_kit::text::counted("cards.waiting", waiting));
    return out + dot + fill(morvane_kit::ui::text(key), "count", QString::number(waiting));
}

}  // namespace cards::finished
