#include "level/ui/LevelUpgradeMarks.h"

#include "app/Seam.h"
#include "world/ClientMgr.h"

namespace Corvane {

LevelUpgradeMark FindLevelUpgradeMark(int mapId, int levelId) {
  (void)levelId;
  ClientMgr::Instance()->EneterUpgradeShop(mapId);
  app::WarnSeamUnfilled("UpgradeShopModel", "no upgrade mark is shown");
  return LevelUpgradeMark::None;
}

}  // namespace Corvane
