/*
 * Both functions reach one query through a function-local static, built on first use, so another
 * file's static initializer can fill it early.
 */
#include "level/core/LevelRushSeam.h"

#include <utility>

#include "engine/Seam.h"

namespace Corvane::LevelRushSeam {
namespace {

ActiveQuery& Query() {
  static ActiveQuery query;
  return query;
}

}  // namespace

void SetActiveQuery(ActiveQuery query) { Query() = std::move(query); }

bool IsLevelCounted(int levelId) {
  if (!Query()) {
    engine::WarnSeamUnfilled("LevelRushSeam::SetActiveQuery", "the level rush does not count the play");
    return false;
  }
  return Query()(levelId);
}

}  // namespace Corvane::LevelRushSeam
