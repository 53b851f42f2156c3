// The event tabs' builders and the seasonal events' command lists.
#include "debug/DebugModel.h"

#ifndef NDEBUG

#include <string>

#include "engine/Log.h"

namespace Corvane {
namespace {

std::vector<DebugCfg> NotBuilt(const char* what) {
  static bool warned = false;
  if (!warned) {
    warned = true;
    engine::Debug::LogWarning(std::string("debug menu: the event command lists are not built yet (first: ") + what +
                              ")");
  }
  return {};
}

}  // namespace

std::vector<DebugCfg> DebugModel::GetRogueLikeCfg() { return NotBuilt("RogueLike"); }
std::vector<DebugCfg> DebugModel::GetBattlePassCfg() { return NotBuilt("BattlePass"); }
std::vector<DebugCfg> DebugModel::GetDebugModelLeaderBoardCfg() { return NotBuilt("newbie leaderboard"); }
std::vector<DebugCfg> DebugModel::GetExcavateConfig() { return NotBuilt("ExcavateGame"); }
std::vector<DebugCfg> DebugModel::GetColorRushCfg() { return NotBuilt("ColorRush"); }
std::vector<DebugCfg> DebugModel::GetDessertRushCfg() { return NotBuilt("DessertRush"); }
std::vector<DebugCfg> DebugModel::GetHamburgerRushCfg() { return NotBuilt("HamburgerRush"); }
std::vector<DebugCfg> DebugModel::GetChristmas2020Cfg() { return NotBuilt("Christmas 2020"); }
std::vector<DebugCfg> DebugModel::GetHalloween2020Cfg() { return NotBuilt("Halloween 2020"); }
std::vector<DebugCfg> DebugModel::GetHalloween2021Cfg() { return NotBuilt("Halloween 2021"); }
void DebugModel::DeleteChristmasCards() { NotBuilt("Christmas 2020 cards"); }
void DebugModel::DeleteHalloweenCards() { NotBuilt("Halloween 2020 cards"); }

}  // namespace Corvane

#endif  // NDEBUG
