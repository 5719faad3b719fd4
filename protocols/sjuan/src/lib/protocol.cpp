/*
 * Fills in the constant record through which the application knows this game: its settings, texts
 * and tips, and the function that opens a table.
 */
#include "protocols/sjuan/src/lib/protocol.h"

#include "cards/faces.h"
#include "protocols/sjuan/src/lib/texts.h"
#include "protocols/sjuan/src/settings/settings.h"
#include "protocols/sjuan/src/view/table.h"

namespace sjuan {

namespace {

constexpr std::string_view EXPLANATIONS[] = {"sjuan.explain.last"};
// cards.tip.dimmed is the kit's.
constexpr std::string_view TIPS[] = {"sjuan.tip.play", "sjuan.tip.give", "sjuan.tip.done", "cards.tip.dimmed"};

}  // namespace

// constinit demands a constant initialiser, so the record is complete before any dynamic
// initialiser in another file can read it.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "sjuan",
    .version = "1.1.0",
    .settings = settings::SETTINGS,
    .shared_settings = cards::TRICK_SETTINGS,
    .explanations = EXPLANATIONS,
    .tips = TIPS,
    .text = &text,
    .open = &view::open,
    .min_width = 352,
    .min_height = 420,
    .seats = 6,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Sjuan/SjuanBoard.qml",
};

}  // namespace sjuan
