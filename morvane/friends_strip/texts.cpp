#include "morvane/texts/app_texts.h"

// The texts of the dashboard's friends strip, in the five languages.

namespace morvane::friends_strip {

namespace {

// key, en, sv, fr, pt, it; sorted by key in byte order.
constexpr texts::Row rows[] = {
    {"friends.see_all", "See all", "Visa alla", "Tout voir", "Ver todos", "Vedi tutti"},
    {"home.friends.search", "Find a Friend", "Hitta en vän", "Trouver un ami", "Encontrar um amigo", "Trova un amico"},
};

}  // namespace

std::span<const texts::Table> text_tables() { return texts::Compiled<rows>::tables; }

}  // namespace morvane::friends_strip
