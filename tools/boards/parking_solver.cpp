/*
 * Finds the tracks by depth-first search with backtracking, one trolley after another in number
 * order. solveBoard first claims every start and stand, then route grows a track cell by cell and
 * moves on to the next trolley when it reaches the stand. After each step othersCanReach drops
 * branches that wall in a later trolley. The owner table is shared by all trolleys, so a step that
 * fails must free its cell again.
 */
#include "parking_solver.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "levels/level5/parking_boards.h"

namespace {

struct Search {
    const ParkingBoard& board;
    std::vector<int> owner;  // By cell: the trolley whose track or ends hold it, 0 when free.
    // Finished tracks in trolley order: trolley t's track is at index t - 1.
    std::vector<std::vector<int>> tracks;

    int distanceBetween(int a, int b) const {
        const auto [ax, ay] = board.crossing(a);
        const auto [bx, by] = board.crossing(b);
        return std::abs(ax - bx) + std::abs(ay - by);
    }

    // Can every trolley after `done` still reach its stand through free cells?
    bool othersCanReach(int done) const {
        // Floods the free cells from each later trolley's start. Each is tested alone, as if the
        // others needed no room, so true does not promise a solution, but false rules one out.
        for (int t = done + 1; t <= board.trolleyCount(); ++t) {
            const ParkedTrolley& trolley = board.trolleys[static_cast<std::size_t>(t - 1)];
            std::vector<bool> seen(owner.size(), false);
            std::deque<int> queue{trolley.startCell};
            seen[static_cast<std::size_t>(trolley.startCell)] = true;
            bool reached = false;
            while (!queue.empty() && !reached) {
                const int cell = queue.front();
                queue.pop_front();
                for (const int next : neighbours(board, cell)) {
                    // Tested before the owner check, which would skip the stand because its own
                    // trolley holds it.
                    if (next == trolley.standCell) reached = true;
                    if (seen[static_cast<std::size_t>(next)] || owner[static_cast<std::size_t>(next)] != 0) continue;
                    seen[static_cast<std::size_t>(next)] = true;
                    queue.push_back(next);
                }
            }
            if (!reached) return false;
        }
        return true;
    }

    bool route(int t, std::vector<int>& path) {
        // The path runs from the start to the head. When this returns false, path, owner and
        // tracks are as they were on entry; when it returns true, they keep the solution.
        const ParkedTrolley& trolley = board.trolleys[static_cast<std::size_t>(t - 1)];
        const int head = path.back();
        std::vector<int> next = neighbours(board, head);
        // Trying cells nearer the stand first only changes the order; the others still get their
        // turn.
        std::sort(next.begin(), next.end(), [&](int a, int b) {
            return distanceBetween(a, trolley.standCell) < distanceBetween(b, trolley.standCell);
        });
        for (const int cell : next) {
            if (cell == trolley.standCell) {
                path.push_back(cell);
                if (othersCanReach(t)) {
                    tracks.push_back(path);
                    if (t == board.trolleyCount() || route(t + 1, startAt(t + 1))) return true;
                    tracks.pop_back();
                }
                // Later trolleys found no way past this track, so the search goes on to longer
                // ways round to the same stand.
                path.pop_back();
                continue;
            }
            // Starts and stands are claimed from the outset, so this also keeps a track off every
            // other trolley's ends.
            if (owner[static_cast<std::size_t>(cell)] != 0) continue;
            owner[static_cast<std::size_t>(cell)] = t;
            path.push_back(cell);
            if (othersCanReach(t) && route(t, path)) return true;
            path.pop_back();
            owner[static_cast<std::size_t>(cell)] = 0;
        }
        return false;
    }

    std::vector<std::vector<int>> starts;
    std::vector<int>& startAt(int t) {
        starts[static_cast<std::size_t>(t)] = {board.trolleys[static_cast<std::size_t>(t - 1)].startCell};
        return starts[static_cast<std::size_t>(t)];
    }
};

}  // namespace

std::vector<int> neighbours(const ParkingBoard& board, int cell) {
    const auto [column, row] = board.crossing(cell);
    std::vector<int> found;
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : kSteps) {
        const int c = column + step[0];
        const int r = row + step[1];
        // A negative column from crossing makes every step fail, so the result is empty.
        if (column < 0 || c < 0 || r < 0 || c >= board.columns() || r >= board.rows()) continue;
        const int other = board.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        if (other > 0) found.push_back(other);
    }
    return found;
}

std::optional<std::vector<std::vector<int>>> solveBoard(const ParkingBoard& board) {
    Search search{board, std::vector<int>(kCellSlots, 0), {}};
    // Sized once before the search, because route holds references to these paths while deeper
    // calls fill others.
    search.starts.resize(kTrolleySlots);
    for (int t = 1; t <= board.trolleyCount(); ++t) {
        const ParkedTrolley& trolley = board.trolleys[static_cast<std::size_t>(t - 1)];
        search.owner[static_cast<std::size_t>(trolley.startCell)] = t;
        search.owner[static_cast<std::size_t>(trolley.standCell)] = t;
    }
    // A board without trolleys counts as unsolved. Passing 0 checks every trolley before any track
    // is laid.
    if (board.trolleyCount() == 0 || !search.othersCanReach(0)) return std::nullopt;
    if (!search.route(1, search.startAt(1))) return std::nullopt;
    return search.tracks;
}
