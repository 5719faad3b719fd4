#pragma once

// The player's most used reactions as the server counts them: the quick picker offers
// them first. One list per application, absent until the first answer.

#include <string>
#include <string_view>
#include <vector>

namespace morvane_api::client {
class Client;
}
namespace morvane_kit {
class Context;
}

namespace morvane::chat {

struct MostUsed {
    static constexpr std::string_view global_name = "morvane::chat::MostUsed";
    std::vector<std::string> emoji;  // in the server's order, as sent
};

// 👍 😂 ❤️ 😮 😢 🎉, offered while the server has told nothing, or nothing yet.
const std::vector<std::string>& default_most_used();

// The list to offer: the server's when it has one, the defaults otherwise.
std::vector<std::string> most_used(const morvane_kit::Context& context);

// Asks the server for the list and, once it answers, puts it in place and has every
// window redraw; a failure keeps the list there was. Returns at once; when two
// overlap, the later answer wins.
void refresh_most_used(const morvane_api::client::Client& client, morvane_kit::Context& context);

}  // namespace morvane::chat
