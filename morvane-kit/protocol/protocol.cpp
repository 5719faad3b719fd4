/*
 * Resolves a game's wording, trying the game's own text function before the kit's, and finds the
 * mark for a number of seats.
 */
#include "morvane-kit/protocol/protocol.h"

#include "morvane-kit/text/text.h"

namespace morvane_kit::protocol {

std::string Protocol::label_in(std::string_view key, std::string_view language) const {
    // The function pointer is null for a game without its own texts.
    if (text) {
        std::string found = text(key, language);
        if (found != key) return found;
    }
    return std::string(text::lookup(key, language).value_or(key));
}

const Marked* Protocol::marked(std::size_t seats) const {
    for (const auto& mark : marks)
        if (mark.players == seats) return &mark;
    // Also reached when marks is empty, its default.
    return nullptr;
}

QString Protocol::label(std::string_view key) const {
    return QString::fromStdString(label_in(key, text::language()));
}

}  // namespace morvane_kit::protocol
