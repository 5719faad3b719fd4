#pragma once

// The sentence a player sees for a failed server request, in the current language.
// Pages put this into toasts and inline messages, never the raw error.

#include <optional>
#include <string>
#include <string_view>

#include "morvane-api/client/error.h"

namespace morvane::errors {

// The text of "error." + name in the current language; none when no table has it.
std::optional<std::string> own(std::string_view name);

// A translated sentence for the error's kind or the server's refusal code; the
// error's own text where the tables have nothing, a fixed one where it has no words.
std::string text(const morvane_api::client::Error& error);

}  // namespace morvane::errors
