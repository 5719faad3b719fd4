#pragma once

// What a single card looks like, as plain values: the four back designs, the letters
// of the court cards in the player's card-letter language, the hatch patterns of two
// backs, the card look of a table and the steps of an overlapping column, and the
// card settings that card games list. Painting lives in paint.h.
//
// A card of width w is 1.4 × w high with corners of 0.08 × w; every length here is a
// fraction of w unless given in pixels.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <QObject>
#include <QString>

#include "cards/card.h"
#include "morvane-kit/settings/definitions.h"

class QPainter;
class QRectF;

namespace morvane_kit {
class Context;
}

namespace cards {

inline constexpr float HEIGHT = 1.4f;  // card height per width
inline constexpr float RADIUS = 0.08f;  // corner radius per width

// The player's card back: the index of the CARD_BACK choice, 0 to 3.
using Design = std::uint8_t;

// One family of parallel lines: spacing as a fraction of w, slope, opacity.
struct HatchSet {
    float spacing = 0;
    float slope = 0;
    float opacity = 0;
};

inline constexpr HatchSet RED_PATTERN[] = {{0.16f, 1.6f, 0.2f}, {0.16f, -1.6f, 0.2f}};
inline constexpr HatchSet GREEN_PATTERN[] = {{0.07f, 0.0f, 0.1f},
                                             {0.07f, std::numeric_limits<float>::infinity(), 0.1f}};

struct BackStyle {
    std::uint32_t border;
    std::uint32_t start;  // gradient, at 0%
    std::uint32_t end;    // gradient, at 100%
    enum class Decoration : std::uint8_t { Logo, Pattern, None } decoration;
    std::span<const HatchSet> pattern;  // for Decoration::Pattern
};

// In CARD_BACK's order: blue, red, green, plain.
inline constexpr std::array<BackStyle, 4> BACKS = {{
    {0x3A6B88, 0x1A4A66, 0x0B2231, BackStyle::Decoration::Logo, {}},
    {0xB04F4F, 0x8E2B2B, 0x4A1111, BackStyle::Decoration::Pattern, RED_PATTERN},
    {0x4F8F63, 0x2F6B45, 0x113A22, BackStyle::Decoration::Pattern, GREEN_PATTERN},
    {0x4A4A52, 0x2B2B30, 0x151518, BackStyle::Decoration::None, {}},
}};

// Any design above 3 is drawn as the blue one.
constexpr const BackStyle& back_style(Design design) { return BACKS[design < BACKS.size() ? design : 0]; }

// Face colours.
inline constexpr std::uint32_t FACE_PAPER = 0xFBF8F1;
inline constexpr std::uint32_t FACE_EDGE = 0xB9B2A4;
// The amber frame of every back.
inline constexpr std::uint32_t FRAME = 0xF0A13A;

// The letters of a rank for a language code: only the exact codes "sv", "fr", "pt"
// and "it" have their own; every other code, "pt-BR" included, gets A, J, Q, K. Ranks
// other than 1, 11, 12 and 13 are their decimal number.
std::string rank_letters(std::uint8_t rank, std::string_view code);

// The same in the letters the player chose (settings::letters_language), read anew on
// every call so a change shows at the next drawing.
std::string rank(std::uint8_t rank);

// What a face shows: the corner's rank text and the large centre text, which is the
// suit symbol for ranks below 11 and the rank's letters from 11 on.
std::string centre_text(Suit suit, std::uint8_t rank, std::string_view code);

// The player's back design (above 3 counts as 0) and show-playable choice.
Design chosen(const morvane_kit::Context& context);
bool hinted(const morvane_kit::Context& context);

// The look of one table's cards.
struct Look {
    Design back = 0;
    float width = 0;

    // Seven cards and six gaps of 0.12 × w across (7.72 w), 3.2 card heights down
    // (4.48 w); clamped to 36 … 118 px. A height that gives no number is ignored.
    static Look fitting(Design back, float available_width, float available_height);
    bool operator==(const Look&) const = default;
};

// The face-down and face-up steps of a column of d face-down cards over u face-up
// ones that has to fit a height of r pixels.
std::pair<float, float> steps(std::size_t down, std::size_t up, float w, float room);

// The settings view's picture of a back choice: that back at 40 px in the tile.
void sample(QPainter& painter, const QRectF& tile, std::size_t index);
inline constexpr float SAMPLE_WIDTH = 40;

// The card settings of the trick-taking games and of the numbered-card games.
inline constexpr morvane_kit::settings::Setting TRICK_SETTINGS[] = {
    morvane_kit::settings::Setting::card_pictures(morvane_kit::settings::CARD_BACK, &sample),
    morvane_kit::settings::Setting::list(morvane_kit::settings::CARD_LETTERS),
    morvane_kit::settings::Setting::switch_(morvane_kit::settings::PLAYABLE),
};
inline constexpr morvane_kit::settings::Setting NUMBERED_SETTINGS[] = {
    morvane_kit::settings::Setting::card_pictures(morvane_kit::settings::CARD_BACK, &sample),
    morvane_kit::settings::Setting::switch_(morvane_kit::settings::PLAYABLE),
};

// A card drawn face up, face down or as an empty place: the value a drawing view
// switches on. The kind stays the same for a slot, so views keep their items.
struct Picture {
    Q_GADGET
    Q_PROPERTY(int kind READ kind_index)
    Q_PROPERTY(int suit READ suit_index)
    Q_PROPERTY(int rank READ rank_index)
    Q_PROPERTY(int design READ design_index)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(float width MEMBER width)
    Q_PROPERTY(float height READ height)
public:
    enum class Kind : std::uint8_t { Face, Back, Slot };
    Kind kind = Kind::Face;
    Suit suit = Suit::Spades;
    std::uint8_t rank = 0;
    Design design = 0;
    QString label;  // a slot's mark; may be empty
    float width = 0;

    int kind_index() const { return static_cast<int>(kind); }
    int suit_index() const { return static_cast<int>(index(suit)); }
    int rank_index() const { return rank; }
    int design_index() const { return design; }
    float height() const { return HEIGHT * width; }
    bool operator==(const Picture&) const = default;
};

Picture face(Suit suit, std::uint8_t rank, float w);
// A card answers for its own face.
inline Picture face(const Card& card, float w) { return face(card.suit, card.rank, w); }
Picture back(Design design, float w);
Picture slot(QString label, float w);

}  // namespace cards
