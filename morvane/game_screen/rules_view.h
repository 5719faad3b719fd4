#pragma once

// A game's rules, written in Markdown by the service, drawn as the restricted rich text
// a Qt Quick Text shows. Raw HTML in the text shows as written, images are left out
// (their description stays) so nothing is ever fetched, and only https links stay links;
// every other address shows as its text. A link is opened only through the service's
// trusted-address check.

#include <string_view>

#include <QString>

namespace morvane::rules {

// The rich text of the rules. Built from the Markdown tree with every text run
// escaped, so the result holds only the tags written here.
QString view(std::string_view markdown);

// A link pressed in the rules: opened in the browser when it is trusted; false when it
// was refused or could not be handed on.
bool follow(const QString& address);

}  // namespace morvane::rules
