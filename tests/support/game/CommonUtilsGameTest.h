#pragma once
// The level, upgrade and reward helpers' fixture over the economy fixture's
// save, analytics and currency set-up.
#include "economy/EconomyTest.h"
#include "support/game/CommonUtilsFixture.h"

namespace commonutilstest {

using namespace economytest;

class CommonUtilsGameTest : public CommonUtilsFixture<EconomyTest> {};

}  // namespace commonutilstest
