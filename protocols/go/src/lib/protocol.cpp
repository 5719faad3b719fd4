/*
 * Builds the constant through which the application reaches Go: its texts, settings, size limits
 * and the function that opens a table. constinit has it filled in at compile time, so code running
 * during static initialisation can already read it.
 */
#include "protocols/go/src/lib/protocol.h"

#include "protocols/go/src/lib/texts.h"
#include "protocols/go/src/settings/settings.h"
#include "protocols/go/src/view/table.h"

namespace gogame {

namespace {

// GoTable::draw uses these same four keys for its tooltips, so renaming one means changing both
// places.
constexpr std::string_view EXPLANATIONS[] = {"go.explain.black", "go.explain.white", "go.explain.newest",
                                             "go.explain.ko"};
constexpr std::string_view TIPS[] = {"go.tip.place", "go.tip.pass", "go.tip.marks"};

}  // namespace

// 312: a 9-line board at its smallest cells, 11 × 26 + 18, and some room.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "go",
    .version = "1.0.1",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 312,
    .min_height = 312,
    .seats = 2,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Go/GoBoard.qml",
};

}  // namespace gogame
