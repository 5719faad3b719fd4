#pragma once

// The result banner's pieces that belong to no one screen: the other winners' names,
// how the language joins them, the title line, the games whose banner was put away,
// and the celebration's confetti.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "morvane-api/types/game_state.h"
#include "morvane-api/types/players.h"
#include "morvane-kit/base/globals.h"
#include "morvane-kit/ui/painted.h"

namespace morvane::result_banner {

namespace types = morvane_api::types;

// The winners' names in the winners' order, leaving out the viewer; a winner that
// matches no player gives an empty name.
std::vector<std::string> words(const std::vector<std::string>& winners, std::string_view me,
                               const std::vector<types::PlayerRef>& players);

// "Ann", "Ann and Bo", "Ann, Bo and Cy" in the current language; empty for none.
std::string joined(const std::vector<std::string>& names);

// The games whose banner was put away during this run; made on first use, touched
// only on the UI thread, never saved.
struct PutAway {
    static constexpr std::string_view global_name = "morvane::result_banner::PutAway";
    std::set<std::string, std::less<>> games;
};
void put_away(morvane_kit::Globals& globals, std::string_view game_id);
bool is_put_away(const morvane_kit::Globals& globals, std::string_view game_id);

// What decides the banner's title line.
struct Shown {
    const types::GameState* state = nullptr;  // none before the first state
    std::string_view me;
    bool replaying = false;
    bool settled = false;
    bool put_away = false;
    std::optional<QString> table_result;  // the table's own line, when it gives one
};
// The title line, or none while no banner shows.
std::optional<QString> title(const Shown& shown);

}  // namespace morvane::result_banner

namespace morvane::celebration {

// One piece of confetti: its top-left corner as fractions of the layer, its width in
// pixels and its colour.
struct Piece {
    float x = 0;
    float y = 0;
    float size = 0;
    std::uint32_t rgb = 0;
    bool operator==(const Piece&) const = default;
};

inline constexpr int PIECES = 140;
// From this many seconds on nothing is drawn.
inline constexpr float LASTS = 4.5f;

// The pieces visible t seconds after the celebration began, by piece number; the same
// t always gives the same pieces.
std::vector<Piece> pieces(float t);

// The confetti layer at one moment: nothing before it starts or from 4.5 s on.
class Confetti : public morvane_kit::ui::Painting {
    Q_OBJECT
public:
    using Painting::Painting;
    // Negative: none.
    void set_time(float t);
    float time() const { return t_; }
    void paint(QPainter& painter, QSizeF size) const override;

private:
    float t_ = -1;
};

}  // namespace morvane::celebration
