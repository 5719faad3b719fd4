#pragma once

// The application's own texts: compiled tables for the five languages and the
// translated-text lookup every view of the application uses. The current language is
// the one process-wide value of the kit (morvane_kit::text::language), which the
// settings set.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <QString>

#include "morvane/texts/translations.h"

namespace morvane::texts {

// The tables of one feature folder (its texts.cpp), in the five languages.
struct Feature {
    std::string_view name;
    std::span<const Table> tables;
};
std::span<const Feature> features();

// Every feature's tables, feature after feature; the lookup chains them.
std::span<const Table> app_tables();

// Built on the first lookup (once, also when several threads look up at once).
const Backend& backend();

std::optional<std::string_view> backend_translate(std::string_view language, std::string_view key);
std::optional<std::string_view> try_translate(std::string_view language, std::string_view key);

// The key's text in the current language with its placeholders filled; a key that no
// table has shows itself.
std::string translate(std::string_view key, std::initializer_list<Named> values = {});
QString qtranslate(std::string_view key, std::initializer_list<Named> values = {});

// As translate, under the key the count takes in the current language (the kit's
// ".one" rule), with "count" filled by the count.
std::string translate_counted(std::string_view key, std::int64_t count);

}  // namespace morvane::texts
