/*
 * Turns the player's name and the picked members into labels, then the labels into buttons; a
 * candidate's number is its place in the labels, so both steps must keep the same order.
 */
#include "morvane/catalogue/marked.h"

#include "morvane/texts/app_texts.h"

namespace morvane::catalogue {

std::vector<QString> candidate_labels(const std::string& own_name,
                                      const std::vector<std::pair<std::string, std::string>>& members,
                                      const std::set<std::string>& picked) {
    std::vector<QString> out{texts::qtranslate("game.you", {{"name", own_name}})};
    for (const auto& [id, name] : members)
        if (picked.contains(id)) out.push_back(QString::fromStdString(name));
    return out;
}

std::vector<Candidate> marked_buttons(const std::vector<QString>& labels, const morvane_kit::protocol::Marked& marked,
                                      std::optional<std::size_t> choice) {
    const std::size_t skip = marked.across ? 1 : 0;
    const std::size_t chosen = marked.chosen(choice.has_value(), choice.value_or(0), labels.size());
    std::vector<Candidate> out;
    // The index stays the place in labels and is not counted anew after the skip: three labels
    // with across set give buttons 1 and 2.
    for (std::size_t i = skip; i < labels.size(); ++i) out.push_back({i, labels[i], i == chosen});
    return out;
}

}  // namespace morvane::catalogue
