#pragma once
// The reward flights of the month card's windows: the UI effect layer's
// FlyReward unless a flyer is set (tests watch the flights through it).
#include <functional>

#include "engine/Math.h"

namespace Corvane {

using MonthCardFlyer =
    std::function<void(int rewardId, int count, engine::Vector2 from, float seconds, std::function<void()> done)>;
// Null restores the effect layer.
void SetMonthCardFlyer(MonthCardFlyer flyer);
void MonthCardFly(int rewardId, int count, engine::Vector2 from, float seconds, std::function<void()> done);

}  // namespace Corvane
