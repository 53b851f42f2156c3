/*
 * Builds the snapshot afresh on each call by asking the diamond, coin and fragment models for
 * their current numbers; fields not assigned here keep whatever RMBI::Balances starts with.
 */
#include "economy/currency/AnalyticsBalances.h"

#include "economy/currency/CoinModel.h"
#include "economy/currency/DebrisModel.h"
#include "economy/currency/DiamondModel.h"

namespace Corvane::Economy {

RMBI::Balances CurrencyBalances() {
  RMBI::Balances balances;
  balances.diamond = static_cast<std::uint64_t>(DiamondModel::Instance()->DiamondNumber());
  balances.coin = static_cast<std::uint64_t>(CoinModel::Instance()->CoinNumber());
  balances.blueDebris =
      static_cast<std::uint64_t>(DebrisModel::Instance()->GetValue(Config::Gallery::GalleryDebrisType::Blue));
  return balances;
}

}  // namespace Corvane::Economy
