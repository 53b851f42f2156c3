/*
 * Keeps one replaceable function that supplies the last level's result, and returns a default
 * record while none is set.
 */
#include "world/BattleState.h"

#include <utility>

namespace Corvane {
namespace {

std::function<BattleState()>& Source() {
  static std::function<BattleState()> source;
  return source;
}

}  // namespace

BattleState BattleStateSource::Current() { return Source() ? Source()() : BattleState{}; }

void BattleStateSource::Set(std::function<BattleState()> source) { Source() = std::move(source); }

}  // namespace Corvane
