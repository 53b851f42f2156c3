#pragma once
// Whether a level being prepared counts for the level rush. The level rush
// fills the query; while it is unfilled no level counts (one warning).
// Main thread only.
#include <functional>

namespace Corvane::LevelRushSeam {

// levelId: the prepared level; the answer becomes LevelCollection::LevelRushActived.
using ActiveQuery = std::function<bool(int levelId)>;

void SetActiveQuery(ActiveQuery query);  // empty: unfilled again
bool IsLevelCounted(int levelId);

}  // namespace Corvane::LevelRushSeam
