#pragma once
// The game's static helpers, one header per theme; calls read
// CommonUtils::Shuffle(list), CommonUtils::DelayWork(2, action).
#include "app/CommonUtilsCollections.h"
#include "app/CommonUtilsDeferred.h"
#include "app/CommonUtilsLevels.h"
#include "app/CommonUtilsTime.h"
#include "app/CommonUtilsUpgrade.h"
#include "app/CommonUtilsRewards.h"
