/*
 * Defines the constant descriptor through which the registry reaches this game's settings, texts,
 * board and table opener.
 */
#include "protocols/velthorn/src/lib/protocol.h"

#include "protocols/velthorn/src/lib/texts.h"
#include "protocols/velthorn/src/settings/settings.h"
#include "protocols/velthorn/src/view/table.h"

namespace velthorn {

namespace {

constexpr std::string_view EXPLANATIONS[] = {"velthorn.explain.drawn", "velthorn.explain.score"};

}  // namespace

// constinit rejects an initializer that needs run-time code, so the descriptor is complete before
// dynamic initialization elsewhere can read it.
constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "velthorn",
    .version = "0.2.2",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = {},
    .text = &text,
    .open = &view::open,
    .min_width = 420,
    .min_height = 360,
    .seats = 5,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Velthorn/VelthornBoard.qml",
};

}  // namespace velthorn
