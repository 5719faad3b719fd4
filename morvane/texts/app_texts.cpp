/*
 * Looks up texts in one shared Backend, built from app_tables() on first use, and fills in their
 * placeholders. The optional results tell a missing key apart, while the translate functions show
 * the key itself.
 */
#include "morvane/texts/app_texts.h"

#include "morvane-kit/text/text.h"

namespace morvane::texts {

const Backend& backend() {
    static const Backend built(app_tables());
    return built;
}

std::optional<std::string_view> backend_translate(std::string_view language, std::string_view key) {
    return backend().backend_translate(language, key);
}

std::optional<std::string_view> try_translate(std::string_view language, std::string_view key) {
    return backend().try_translate(language, key);
}

std::string translate(std::string_view key, std::initializer_list<Named> values) {
    const std::string language = morvane_kit::text::language();
    return fill(try_translate(language, key).value_or(key), values);
}

QString qtranslate(std::string_view key, std::initializer_list<Named> values) {
    return QString::fromStdString(translate(key, values));
}

std::string translate_counted(std::string_view key, std::int64_t count) {
    const std::string language = morvane_kit::text::language();
    // The language is read once and used for both the count's key form and the lookup, so the two
    // cannot disagree if the setting changes in between.
    const std::string counted = morvane_kit::text::counted_in(key, count, language);
    return fill(try_translate(language, counted).value_or(counted), {Named("count", count)});
}

}  // namespace morvane::texts
