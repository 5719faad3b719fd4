#pragma once

// The hint on a button that a key presses.

#include <string_view>

#include <QString>

namespace morvane_kit::keys {

// "keys.press" in the current language ("Press %{key}") with the key's name in
// capitals; the key "keys.press" itself when no table has it.
QString told(std::string_view key_name);

}  // namespace morvane_kit::keys
