/*
 * Looks up one event by type name in a level's maps, reading an absent entry as false or 0.
 */
#include "activity/seasonal/SeasonalLevelCollect.h"

#include <string>

#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"

namespace Corvane::seasonal {

bool LevelCollects(const LevelCollection* lc, std::string_view typeName) {
  if (!lc) return false;
  auto it = lc->IsCollectionActivity.find(std::string(typeName));
  // Being listed is not enough: an entry that holds false also gives false.
  return it != lc->IsCollectionActivity.end() && it->second;
}

int LevelEventCount(const LevelCollection* lc, std::string_view typeName) {
  // A level may have no result object yet.
  if (!lc || !lc->LevelResult) return 0;
  const auto& counts = lc->LevelResult->CurrentActivityCount;
  auto it = counts.find(std::string(typeName));
  return it == counts.end() ? 0 : it->second;
}

}  // namespace Corvane::seasonal
