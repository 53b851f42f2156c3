#include "config/excavate/ExcavateConfigManager.h"

#include <cstdint>
#include <unordered_set>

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

// Every board reachable by placing a rows x cols picture on each of `boards`;
// false when some board leaves it no place.
bool PlaceEverywhere(const std::unordered_set<Mask>& boards, int rows, int cols, std::unordered_set<Mask>& next) {
  for (Mask board : boards) {
    bool placed = false;
    for (int r = 0; r + rows <= kN; ++r)
      for (int c = 0; c + cols <= kN; ++c) {
        const Mask m = Rect(r, rows, c, cols);
        if (board & m) continue;
        placed = true;
        next.insert(board | m);
      }
    if (!placed) return false;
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
  // Keep the pictures that always find a place, in sheet order.
  std::vector<Picture> kept;
  std::unordered_set<Mask> boards{0};
  bool checking = true;
  for (auto& picture : *PictureList) {
    std::string fault = PictureFault(picture);
    if (fault.empty() && checking) {
      std::unordered_set<Mask> next;
      if (!PlaceEverywhere(boards, picture.Row(), picture.Col(), next))
        fault = "some layout of the pictures before it leaves it no place";
      else if (next.size() > kStateBudget)
        checking = false;
      else
        boards = std::move(next);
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
