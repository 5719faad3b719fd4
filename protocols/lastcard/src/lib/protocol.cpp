/*
 * Gathers Last Card's name, limits, settings, text lookup and table opener into one constant
 * record. The two arrays hold text keys, not wording, so each key needs an entry in the texts.
 */
#include "protocols/lastcard/src/lib/protocol.h"

#include "protocols/lastcard/src/lib/texts.h"
#include "protocols/lastcard/src/settings/settings.h"
#include "protocols/lastcard/src/view/table.h"

namespace lastcard {

namespace {

constexpr std::string_view EXPLANATIONS[] = {"last_card.explain.skip", "last_card.explain.reverse",
                                             "last_card.explain.draw_two", "last_card.explain.wild",
                                             "last_card.explain.wild_four"};
constexpr std::string_view TIPS[] = {"last_card.tip.play", "last_card.tip.several", "last_card.tip.draw",
                                     "last_card.tip.wild"};

}  // namespace

// constinit makes the compiler reject any initialiser that needs run-time work, so static
// initialisers elsewhere can read the record whatever their order.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "lastcard",
    .version = "1.0.3",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 420,
    .min_height = 360,
    .seats = 6,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/LastCard/LastCardBoard.qml",
};

}  // namespace lastcard
