#include "config/excavate/ExcavateConfigManager.h"

#include <cstdint>
#include <vector>

#include "config/ConfigText.h"
#include "engine/Log.h"
#include "sdk/GameLog.h"

namespace Corvane::Config::Excavate {

namespace {

constexpr int kN = ExcavateConfigManager::kCells;
// Past this many reachable boards the fit check stops and accepts the rest.
constexpr std::size_t kStateBudget = 200000;

using Mask = std::uint64_t;

Mask Rect(int row, int rows, int col, int cols) {
  Mask m = 0;
  for (int r = row; r < row + rows; ++r)
    for (int c = col; c < col + cols; ++c) m |= Mask{1} << (r * kN + c);
  return m;
}

// The masks of every place a rows x cols picture can take on the board.
std::vector<Mask> Places(int rows, int cols) {
  std::vector<Mask> places;
  for (int r = 0; r + rows <= kN; ++r)
    for (int c = 0; c + cols <= kN; ++c) places.push_back(Rect(r, rows, c, cols));
  return places;
}

// False when some board leaves a picture with these places no room.
bool FitsEverywhere(const std::vector<Mask>& boards, const std::vector<Mask>& places) {
  for (Mask board : boards) {
    bool placed = false;
    for (Mask m : places)
      if (!(board & m)) {
        placed = true;
        break;
      }
    if (!placed) return false;
  }
  return true;
}

// The distinct boards reachable by placing a picture on each of `boards`,
// gathered in an open-addressed table; false (and `next` unfinished) once they
// pass `limit`. A board never has bits above the grid, so all ones marks a
// free slot.
bool PlaceEverywhere(const std::vector<Mask>& boards, const std::vector<Mask>& places, std::size_t limit,
                     std::vector<Mask>& next) {
  constexpr Mask kFree = ~Mask{0};
  int bits = 10;
  std::size_t capacity = std::size_t{1} << bits;
  // Multiplicative hashing: the product's top bits pick the slot.
  auto slotOf = [&bits](Mask m) { return static_cast<std::size_t>((m * 0x9E3779B97F4A7C15ull) >> (64 - bits)); };
  std::vector<Mask> table(capacity, kFree);
  std::size_t count = 0;
  next.clear();
  for (Mask board : boards)
    for (Mask m : places) {
      if (board & m) continue;
      const Mask grown = board | m;
      std::size_t at = slotOf(grown);
      while (table[at] != kFree && table[at] != grown) at = (at + 1) & (capacity - 1);
      if (table[at] == grown) continue;
      table[at] = grown;
      next.push_back(grown);
      if (++count > limit) return false;
      if (count * 2 > capacity) {
        bits += 2;
        capacity = std::size_t{1} << bits;
        table.assign(capacity, kFree);
        for (Mask kept : next) {
          std::size_t slot = slotOf(kept);
          while (table[slot] != kFree) slot = (slot + 1) & (capacity - 1);
          table[slot] = kept;
        }
      }
    }
  return true;
}

}  // namespace

std::string ExcavateConfigManager::PictureFault(const Picture& p) {
  if (p.Id() < 1 || p.Id() > 0xFFFF) return "its id is not within 1 to 65535";
  if (p.Row() < 1 || p.Row() > kN || p.Col() < 1 || p.Col() > kN) return "its size is not within 1 to 6 cells";
  const auto& types = p.RewardType();
  const auto& counts = p.RewardCount();
  if (types.empty() || types.size() != counts.size()) return "its reward lists are empty or of different lengths";
  for (std::size_t k = 0; k < types.size(); ++k)
    if (types[k] < 0 || types[k] > 0xFFFF || counts[k] < 0 || counts[k] > 0xFFFF)
      return "a reward leaves 16 bits";
  return {};
}

void ExcavateConfigManager::InitConfig() {
  std::optional<std::string> text = LoadConfigResource(kPath);
  if (!text || text->empty()) {
    CorvaneKit::GameLog::LogError(std::string("Load ") + kPath + " error!");
    return;
  }
  InitConfigFromText(*text);
}

bool ExcavateConfigManager::InitConfigFromText(const std::string& text) {
  if (text.empty()) {
    CorvaneKit::GameLog::LogError(std::string("Load ") + kPath + " error!");
    return false;
  }
  std::optional<Json> file = ParseConfigText("", text, kPath, JsonShape::Object);
  if (!file) return false;
  // Columns match their JSON members without regard to case, as in the gallery's files.
  CommonList = ReadRecords<Common>(Member(*file, "common"), "common", true);
  ConfigList = ReadRecords<Config>(Member(*file, "config"), "config", true);
  PictureList = ReadRecords<Picture>(Member(*file, "picture"), "picture", true);
  if (!PictureList) return true;
  // Keep the pictures that always find a place, in sheet order. The boards a
  // kept picture leads to are made only when a later picture is checked on
  // them (the last one's never are).
  std::vector<Picture> kept;
  std::vector<Mask> boards{0};
  std::vector<Mask> pending;  // places of the last kept picture, not yet on `boards`
  bool checking = true;
  for (auto& picture : *PictureList) {
    std::string fault = PictureFault(picture);
    if (fault.empty() && checking && !pending.empty()) {
      std::vector<Mask> next;
      if (PlaceEverywhere(boards, pending, kStateBudget, next))
        boards = std::move(next);
      else
        checking = false;
      pending.clear();
    }
    if (fault.empty() && checking) {
      std::vector<Mask> places = Places(picture.Row(), picture.Col());
      if (FitsEverywhere(boards, places))
        pending = std::move(places);
      else
        fault = "some layout of the pictures before it leaves it no place";
    }
    if (!fault.empty()) {
      ConfigIssues::Report("picture", "picture " + std::to_string(picture.Id()) + " refused: " + fault);
      continue;
    }
    kept.push_back(std::move(picture));
  }
  PictureList = std::move(kept);
  return true;
}

}  // namespace Corvane::Config::Excavate
