/*
 * Lists the occupied places on the boards, relying on loading rows that fill from the right.
 */
#include "protocols/runnelby/src/view/spots.h"

namespace runnelby::view {

std::size_t first_filled(std::size_t row, std::uint64_t count) {
    // Row 2 with one stone gives 3 - 1 = 2, its last slot. An empty row gives 3, past its end; a
    // count over the row's length gives 0 instead of wrapping.
    return count >= row + 1 ? 0 : row + 1 - static_cast<std::size_t>(count);
}

std::vector<Spot> placed(const View& view) {
    std::vector<Spot> out;
    for (std::size_t seat = 0; seat < view.boards.size(); ++seat) {
        const Board& board = view.boards[seat];
        for (std::size_t r = 0; r < 5; ++r) {
            if (board.rows[r].colour < 0) continue;
            for (std::size_t k = first_filled(r, board.rows[r].count); k <= r; ++k) out.push_back(Spot::loading(seat, r, k));
        }
        for (std::size_t r = 0; r < 5; ++r)
            for (std::size_t c = 0; c < 5; ++c)
                if (board.quay[r][c]) out.push_back(Spot::quay(seat, r, c));
        for (std::size_t i = 0; i < board.ballast.size(); ++i) out.push_back(Spot::ballast(seat, i));
    }
    return out;
}

}  // namespace runnelby::view
