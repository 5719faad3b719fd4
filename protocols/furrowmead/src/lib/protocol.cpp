/*
 * Declares the game to the application as one constant record, tying its settings, wording and
 * table opener to its name, size and seat limits.
 */
#include "protocols/furrowmead/src/lib/protocol.h"

#include "protocols/furrowmead/src/lib/texts.h"
#include "protocols/furrowmead/src/settings/settings.h"
#include "protocols/furrowmead/src/view/table.h"

namespace furrowmead {

namespace {

// These are text keys, not sentences; they are looked up through the text function given below.
constexpr std::string_view EXPLANATIONS[] = {
    "furrowmead.explain.idle",        "furrowmead.explain.wish_now",    "furrowmead.explain.card_shape",
    "furrowmead.explain.card_coin",   "furrowmead.explain.card_single", "furrowmead.explain.crop_counts",
    "furrowmead.explain.crop_none",   "furrowmead.explain.season",      "furrowmead.explain.bracken",
    "furrowmead.explain.coins"};

}  // namespace

// Initialised at compile time, so code that runs during static initialisation elsewhere can
// already read it.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "furrowmead",
    .version = "0.2.0",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = {},
    .text = &text,
    .open = &view::open,
    .min_width = 473,
    .min_height = 389.4f,
    .seats = 6,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Furrowmead/FurrowmeadBoard.qml",
};

}  // namespace furrowmead
