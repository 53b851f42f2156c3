#pragma once
// The score keeper of one play of a level: it takes the boosts chosen for the
// play from the inventory, counts served foods, finished orders, tips and
// combos against the level's main goal and optional second goal, decides at
// the end whether the level is won and fixes its rewards. The level collection
// makes a new one for every play and every retry.
//
// A chosen boost works only when its take from the inventory succeeded; a
// boost that could not be paid for is dropped from the play (logged).
#include <map>
#include <string>

#include "economy/LevelEnums.h"

namespace Corvane {

class Customer;
class LevelCollection;

class LevelResult {
 public:
  explicit LevelResult(Corvane::LevelCollection* levelCollection);

  // The boost is not free in this play.
  bool ShouldUseBoost(BoostTypeEnum type) const;
  void OnProvideFood(int foodId);
  // A fully served order, or a customer leaving with part of it served.
  void OnOrderFinish(Customer* customer);
  void OnCombo(int comboCount);
  // Decides success and fixes the rewards from the running totals.
  bool OnGameEnd();
  void OnUseBoost(BoostTypeEnum type);
  // The completed window's video doubles the coins of a won level.
  void OnWatchVideo();
  // Adds cooker experience to the save (won levels only).
  void CookerExp();
  // End-of-level events and the level analytics record.
  void SendEvent(bool isFromQuit);
  void DebugForceSuccess();

  // Double profit applies: the boost or its timed buff.
  bool IsDoubleProfit() const;
  // The reason the analytics give for a lost level ("" when won).
  std::string FailReason(bool isFromQuit) const;

  bool IsSuccess = false;
  GameFailedTypeEnum TriggeredFailedType = GameFailedTypeEnum::E_None;
  int NeedScore = 0;
  int CurrentScore = 0;
  int SecondCurrentScore = 0;
  int RewardDiamond = 0;
  int RewardFragment = 0;
  int RewardCoins = 0;
  Corvane::LevelCollection* LevelCollection = nullptr;
  GamePassTypeEnum PassType = GamePassTypeEnum::E_None;
  GamePassTypeEnum SecondPassType = GamePassTypeEnum::E_None;
  bool UseSuperCookBoost = false;
  bool UseDoubleCoinBoost = false;
  bool UseInstantBoost = false;
  bool UseAddComboTimeBoost = false;
  int ServeCustomerCount = 0;
  int ComboCoin = 0;
  int TipCoin = 0;
  std::map<std::string, int> ServeFoodCountMap;
  std::map<int, int> ComboCountMap;
  float TotalPatience = 0;
  int TipPrecent = 20;
  static constexpr int TipPrecentBase = 20;
  bool TipFull = false;
  int CoinMultiple = 1;
  int CurrentSmileCount = 0;
  std::map<std::string, int> CurrentActivityCount;
  int newOrderFoodPrices = 0;
  int newTips = 0;

  // The tip of one order: ceil(percent * 0.01 * price * patience) in single precision.
  static int Tip(int tipPercent, int price, float patience);
};

}  // namespace Corvane
