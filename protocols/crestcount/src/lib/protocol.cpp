/*
 * Fills in the one constant through which the application learns of the game: its settings, texts,
 * board size and the function that opens its table.
 */
#include "protocols/crestcount/src/lib/protocol.h"

#include "protocols/crestcount/src/lib/texts.h"
#include "protocols/crestcount/src/settings/settings.h"
#include "protocols/crestcount/src/view/table.h"

namespace crestcount {

namespace {

// These are text keys, not wording; each is to be found in the game's own table through the text
// function given below.
constexpr std::string_view EXPLANATIONS[] = {"crest_count.explain.peak", "crest_count.explain.open",
                                             "crest_count.explain.taken", "crest_count.explain.yours"};
constexpr std::string_view TIPS[] = {"crest_count.tip.buttons", "crest_count.tip.camp", "crest_count.tip.auto",
                                     "crest_count.tip.climbers"};

}  // namespace

// constinit demands a compile-time value, so PROTOCOL is ready before any start-up code in another
// source file can read it.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "crest-count",
    .version = "1.0.3",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 334,
    .min_height = 432,
    .seats = 4,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Crestcount/CrestcountBoard.qml",
};

}  // namespace crestcount
