#pragma once
// Coins: the balance under "islandId_1" of the main save record. The only
// code that changes it. Every change raises CoinChangedEvent on the game bus
// and, except a bare SetCoin, sends an item-change analytics event with the
// amount that was applied. Balances stay within 0..INT32_MAX: a spend larger
// than the balance fails and changes nothing; a grant past the top is clamped
// (logged). Main thread only.
#include <optional>
#include <string>

#include "analytics/RMBI.h"
#include "economy/currency/CurrencyTypes.h"
#include "engine/Singleton.h"

namespace Corvane {

class CoinModel : public Manager<CoinModel> {
 public:
  static inline const std::string Coin_Key = std::string("islandId_") + std::to_string(1);

  int CoinNumber() const;
  // Stores `num` (a negative one as 0); raises CoinChangedEvent(stored, change,
  // disEvent, true) even when nothing changed. Always true.
  bool SetCoin(int num, bool disEvent);
  // Adds `addNum`, which may be negative (never below 0); sends the change
  // actually applied. True.
  bool AddCoin(int addNum, RMBI::ItemChangeReasonArgs args, bool disEvent);
  // False, changing nothing, for costNum < 1 or a short balance.
  bool CostCoin(int costNum, RMBI::ItemChangeReasonArgs args);
  // The currency-type code of coins in the upgrade events.
  int GetCurrWorldCoinEnumType() const { return 1; }
  // The world's coin images in "UICommon/UICommon"; none without the world's configuration.
  std::optional<SpriteRef> GetCoinSprite(int worldId) const;
  std::optional<SpriteRef> GetComboCoinSprite(int worldId) const;

 protected:
  // Gives the reward fly effects the balance they announce on landing.
  void InitImmediately() override;
};

}  // namespace Corvane
