/*
 * Fills in the one constant that carries the game's settings, texts, view opener and QML board. It
 * holds references to things defined elsewhere and no game logic. constinit makes the build fail
 * if any part of it would need code run at start-up.
 */
#include "protocols/saltmere/src/lib/protocol.h"

#include "protocols/saltmere/src/lib/texts.h"
#include "protocols/saltmere/src/settings/settings.h"
#include "protocols/saltmere/src/view/table.h"

namespace saltmere {

namespace {

constexpr std::string_view EXPLANATIONS[] = {"saltmere.explain.free", "saltmere.explain.covered",
                                             "saltmere.explain.down"};

}  // namespace

constinit const morvane_kit::protocol::Protocol PROTOCOL{
    .name = "saltmere",
    .version = "0.1.3",
    .settings = settings::SETTINGS,
    .shared_settings = {},
    .explanations = EXPLANATIONS,
    .tips = {},
    .text = &text,
    .open = &view::open,
    .min_width = 560,
    .min_height = 400,
    .seats = 2,
    .replayable = true,
    .qml = "qrc:/qt/qml/Morvane/Games/Saltmere/SaltmereBoard.qml",
};

}  // namespace saltmere
