#pragma once
// Event leaderboards of the loopback server, kept in memory for the server's
// life: each player's entry is the score it last sent (decimal text, stored as
// sent), ranked highest first, ties by the earlier update. A list gives at
// most 100 entries from an offset and the asking player's own entry.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Loopback {

class Store;

struct LeaderboardRow {
  std::string entryId;  // the player's id in decimal text
  std::uint64_t score = 0;
  std::uint64_t rank = 0;  // 1-based
  std::int64_t updatedAt = 0;
};

namespace Leaderboards {
constexpr std::uint32_t kMaxList = 100;

// Puts an entry (what a player's update does; tests seed boards with it).
void Put(const Store& store, std::string_view boardId, std::string_view entryId, std::uint64_t score,
         std::int64_t now);
// The board ranked; empty for a board nobody wrote to.
std::vector<LeaderboardRow> Ranked(const Store& store, std::string_view boardId);
}  // namespace Leaderboards

}  // namespace Loopback
