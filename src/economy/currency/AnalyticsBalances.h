#pragma once
// The currency readings of the analytics snapshot (diamonds, coins, blue
// fragments). The gallery adds its card counts when it exists; until then
// they read 0. Install with RMBI::SetBalanceSource(Corvane::Economy::CurrencyBalances).
#include "analytics/RMBI.h"

namespace Corvane::Economy {

RMBI::Balances CurrencyBalances();

}  // namespace Corvane::Economy
