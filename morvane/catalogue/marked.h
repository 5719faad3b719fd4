#pragma once

// The marked-seat choice of a group start: the player and the picked members as
// candidates, and one button per candidate that may carry the role.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "morvane-kit/protocol/moves.h"

namespace morvane::catalogue {

struct Candidate {
    std::size_t index = 0;  // 0 is the player
    QString label;
    bool selected = false;
    bool operator==(const Candidate&) const = default;
};

// The player ("%{name} (you)") first, then the picked members in group order.
std::vector<QString> candidate_labels(const std::string& own_name,
                                      const std::vector<std::pair<std::string, std::string>>& members,
                                      const std::set<std::string>& picked);

// A role that sits across the table is never the player's: the player gets no button.
std::vector<Candidate> marked_buttons(const std::vector<QString>& labels, const morvane_kit::protocol::Marked& marked,
                                      std::optional<std::size_t> choice);

}  // namespace morvane::catalogue
