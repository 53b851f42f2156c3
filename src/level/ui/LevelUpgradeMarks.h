#pragma once
// The upgrade mark the failed and retry windows put on their upgrade route:
// "__UpgradeNotice" when some item of the map's upgrade shop has the
// experience to level up, else "__RedPoint" when the shop recommends a food or
// cooker upgrade for the level, else none. Never both.

namespace Corvane {

enum class LevelUpgradeMark { None, Notice, RedPoint };

// Enters the upgrade shop of `mapId` (ClientMgr::EneterUpgradeShop) and walks
// its items in order.
LevelUpgradeMark FindLevelUpgradeMark(int mapId, int levelId);

}  // namespace Corvane
