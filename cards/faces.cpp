/*
 * Works out what a single card shows and how big it is. face, back and slot fill in plain Picture
 * values, and rank_letters supplies the text that rank and centre_text build on. Look::fitting
 * picks one card width for a table, and steps fits an overlapping column of such cards into a
 * height. Only sample draws, by handing a back to paint_card.
 */
#include "cards/faces.h"

#include <algorithm>

#include <QPainter>
#include <QRectF>

#include "cards/paint.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/apply.h"

namespace cards {

std::string rank_letters(std::uint8_t rank, std::string_view code) {
    // Ace, jack, queen, king.
    struct Letters {
        std::string_view code;
        std::array<std::string_view, 4> letters;
    };
    static constexpr Letters table[] = {
        {"sv", {"E", "Kn", "D", "K"}},
        {"fr", {"A", "V", "D", "R"}},
        {"pt", {"A", "V", "D", "R"}},
        {"it", {"A", "F", "D", "R"}},
    };
    static constexpr std::array<std::string_view, 4> english = {"A", "J", "Q", "K"};
    std::size_t slot = 0;
    switch (rank) {
    case ACE: slot = 0; break;
    case JACK: slot = 1; break;
    case QUEEN: slot = 2; break;
    case KING: slot = 3; break;
    // Ranks without a letter leave here, so slot below belongs to a court card or ace.
    default: return std::to_string(rank);
    }
    // Code "sv" with rank 11 takes slot 1, "Kn"; a code without a row gets "J".
    for (const auto& row : table)
        if (row.code == code) return std::string(row.letters[slot]);
    return std::string(english[slot]);
}

std::string rank(std::uint8_t rank) { return rank_letters(rank, morvane_kit::settings::letters_language()); }

std::string centre_text(Suit suit, std::uint8_t rank, std::string_view code) {
    // The ace is rank 1, so its centre is the suit symbol although its rank text is a letter.
    if (rank < JACK) return std::string(symbol(suit));
    return rank_letters(rank, code);
}

Design chosen(const morvane_kit::Context& context) {
    const std::size_t i = morvane_kit::settings::choice(morvane_kit::settings::CARD_BACK, context);
    return i < BACKS.size() ? static_cast<Design>(i) : 0;
}

bool hinted(const morvane_kit::Context& context) {
    return morvane_kit::settings::toggle(morvane_kit::settings::PLAYABLE, context);
}

Look Look::fitting(Design back, float available_width, float available_height) {
    // fmin passes over a quotient that is not a number.
    float w = std::fmin(available_width / 7.72f, available_height / 4.48f);
    // Only two NaN quotients leave w a NaN, which clamp would let through. For 800 by 400 px the
    // quotients are 103.6 and 89.3, so the height decides.
    w = std::isnan(w) ? 36.0f : std::clamp(w, 36.0f, 118.0f);
    return Look{back, w};
}

std::pair<float, float> steps(std::size_t down, std::size_t up, float w, float room) {
    // With face-up cards present, each face-down card has a step after it; alone, the last has
    // none. 3 down and 2 up make 3 and 1 gaps, 3 down alone make 2.
    const float gaps_down = static_cast<float>(up > 0 ? down : (down == 0 ? 0 : down - 1));
    const float gaps_up = static_cast<float>(up == 0 ? 0 : up - 1);
    const float h = HEIGHT * w;
    const float down_step = 0.1f * h, up_step = 0.3f * h, least_up = 0.32f * w;
    const float need = up_step * gaps_up + down_step * gaps_down;
    float free = room - h;
    if (!(free >= 0)) free = 0;
    // free is not negative here, so need > free also means that need is not zero. For w 100, 3
    // down, 5 up and room 308, need is 210 and free 168: k is 0.8 and the steps are 11.2 and 33.6.
    const float k = need > free ? free / need : 1.0f;
    if (up_step * k >= least_up) return {down_step * k, up_step * k};
    // Face-up cards keep enough showing to read; the face-down ones give up the rest.
    if (gaps_down == 0) return {down_step, least_up};
    // With room 290 instead, k would shrink the face-up step to 30, below the least 32. The four
    // gaps then keep 32 and the three others share 150 - 128, about 7.3 each. The floor of 0.04 h
    // holds even if the column outgrows the room.
    const float squeezed = (free - gaps_up * least_up) / gaps_down;
    return {std::clamp(squeezed, 0.04f * h, down_step), least_up};
}

void sample(QPainter& painter, const QRectF& tile, std::size_t index) {
    const Design design = index < BACKS.size() ? static_cast<Design>(index) : 0;
    // The top left corner that centres the 40 by 56 px card in the tile.
    const QPointF at(tile.center().x() - SAMPLE_WIDTH / 2, tile.center().y() - HEIGHT * SAMPLE_WIDTH / 2);
    paint_card(painter, at, back(design, SAMPLE_WIDTH), {});
}

Picture face(Suit suit, std::uint8_t rank, float w) {
    Picture p;
    p.kind = Picture::Kind::Face;
    p.suit = suit;
    p.rank = rank;
    p.width = w;
    return p;
}

// Fields that do not belong to the kind keep their defaults, so two backs of equal design and
// width compare equal.
Picture back(Design design, float w) {
    Picture p;
    p.kind = Picture::Kind::Back;
    p.design = design < BACKS.size() ? design : 0;
    p.width = w;
    return p;
}

Picture slot(QString label, float w) {
    Picture p;
    p.kind = Picture::Kind::Slot;
    p.label = std::move(label);
    p.width = w;
    return p;
}

}  // namespace cards
