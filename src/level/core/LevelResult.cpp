/*
 * Keeps the score of one play and turns it into a result, rewards and reports. The constructor
 * reads the goals from the level's row and takes the chosen boosts; OnProvideFood, OnOrderFinish
 * and OnCombo then add to two goal scores and to separate coin sums while the level runs.
 * OnGameEnd compares the scores with the goals and sets IsSuccess and the rewards. OnWatchVideo,
 * CookerExp, FailReason and SendEvent read that outcome, so they belong after it. The analytics
 * record is shared through GameBIManager: it is begun in the constructor, updated by combos and
 * sent by SendEvent.
 */
#include "level/core/LevelResult.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "analytics/GameBIManager.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Seam.h"
#include "level/core/ComboMasterSeam.h"
#include "level/core/EventLevelEntry.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelEventSeams.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "level/helpers/FoodHelper.h"
#include "level/helpers/GameHelper.h"
#include "level/core/LevelBuffs.h"
#include "level/robot/BoostBuffModel.h"
#include "level/ui/HudEventWidgets.h"
#include "sdk/DebugUtil.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "world/ClientMgr.h"

namespace Corvane {

using CorvaneKit::DebugUtil;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using BiEventRM9 = RMBI::BiEventRM9;

namespace {

// Values of ActivityType, compared after a cast to int. They select the exceptions below: another
// win rule, the smile count, the entry counter or a shorter list of events.
constexpr int kEndless = 10;
constexpr int kCollectionRank = 13;
constexpr int kXmasBell = 24;
constexpr int kHalloween2020 = 34;
constexpr int kChristmas2020 = 35;
constexpr int kRogueLike = 36;

// May be null when no save is loaded; the helpers and CookerExp test for that before use.
StorageCook* Save() { return StorageManager::LoadedStorage<StorageCook>(); }

// Without a save the level counts as not re-unlocked, so OnGameEnd grants its diamonds and
// fragments.
bool IsReunlockLevel(int levelId) {
  StorageCook* save = Save();
  return save && save->ReunlockLevelIds.Contains(std::to_string(levelId));
}

bool Has(const std::vector<BoostTypeEnum>& list, BoostTypeEnum boost) {
  return std::find(list.begin(), list.end(), boost) != list.end();
}

// Both kinds take combo rewards into their score, while order prices and tips count for E_Coin
// alone.
bool IsCoinGoal(GamePassTypeEnum type) {
  return type == GamePassTypeEnum::E_Coin || type == GamePassTypeEnum::E_ComboCoin;
}

const char* PassTypeName(GamePassTypeEnum type) {
  switch (type) {
    case GamePassTypeEnum::E_Coin: return "E_Coin";
    case GamePassTypeEnum::E_Dish: return "E_Dish";
    case GamePassTypeEnum::E_Happy: return "E_Happy";
    case GamePassTypeEnum::E_ComboCoin: return "E_ComboCoin";
    case GamePassTypeEnum::E_None: break;
  }
  return "E_None";
}

// Names the row's LevelFailType for the analytics record; a number outside 0 to 4 gives an empty
// string.
const char* FailedTypeName(int failType) {
  switch (failType) {
    case 0: return "Non";
    case 1: return "Throw";
    case 2: return "Scorch";
    case 3: return "Angry";
    case 4: return "All";
    default: return "";
  }
}

// A goal value read from the row; an unknown number is no goal.
GamePassTypeEnum PassTypeOf(int value) {
  // The range test keeps the cast within the known goals: 7, for example, is logged and becomes
  // E_None.
  if (value >= -1 && value <= 3) return static_cast<GamePassTypeEnum>(value);
  DebugUtil::LogError("[level] unknown pass type {0}; the goal counts nothing", value);
  return GamePassTypeEnum::E_None;
}

// The level id from which an upgrade row shows: its own, else its first food's,
// else that of the food its first area supplies; 1011 when nothing matches.
int UnlockLevelOf(const Config::UpgradeConfig& row, const MapConfigSet& set) {
  if (row.UnlockLevelId() >= 1) return row.UnlockLevelId();
  // A first food without a row does not end the search; the areas below are tried next.
  if (!row.FoodIds().empty())
    if (auto food = set.GetFoodConfigByFoodId(row.FoodIds().front())) return food->UnlockLevel();
  if (!row.AreaIds().empty()) {
    const int area = row.AreaIds().front();
    auto unlockOf = [&](int foodId) {
      auto food = set.GetFoodConfigByFoodId(foodId);
      return food ? food->UnlockLevel() : 1011;
    };
    // The first region row with this area decides, even if it yields 1011; later rows and tables
    // are not consulted. The order is plates, then foods, then cookers.
    if (set.PlateRegionConfigs)
      for (const auto& r : *set.PlateRegionConfigs)
        if (r && r->AreaId() == area) return r->SupplyMaterials().empty() ? 1011 : unlockOf(r->SupplyMaterials().front());
    if (set.FoodRegionConfigs)
      for (const auto& r : *set.FoodRegionConfigs)
        if (r && r->AreaId() == area) return unlockOf(r->SupplyMaterial());
    // A cooker region may supply several foods; the first of its list is preferred and the single
    // material is the fallback.
    if (set.CookRegionConfigs)
      for (const auto& r : *set.CookRegionConfigs)
        if (r && r->AreaId() == area) return r->SupplyMaterialList.empty() ? unlockOf(r->SupplyMaterial())
                                                                           : unlockOf(r->SupplyMaterialList.front());
  }
  return 1011;
}

// The summed saved food and cooker upgrade levels of a map.
void UpgradeTotals(const MapConfigSet& set, int mapId, int& food, int& cooker) {
  // Zeroed before the early returns, so the caller reads 0 and 0 when there is no save, no table
  // or no data for the map.
  food = cooker = 0;
  StorageCook* save = Save();
  if (!save || !set.UpgradeConfigs) return;
  std::shared_ptr<CorvaneKit::Storage::StorageCookUpgradeData> data;
  if (!save->UpgradeData->MapUpgradeData.TryGetValue(std::to_string(mapId), data) || !data) return;
  for (const auto& [key, level] : data->UpgradeLevels) {
    for (const auto& row : *set.UpgradeConfigs) {
      if (!row || std::to_string(row->Id()) != key) continue;
      (row->IsFood() ? food : cooker) += level;
      // The table can hold several rows with one id, one per level. Stopping at the first match
      // adds the saved level once: id 7 at level 2 with three rows adds 2, not 6.
      break;
    }
  }
}

}  // namespace

// For example 10 percent of a price of 25 at patience 0.5 is 1.25, which pays 2. A patience or
// price of 0 pays nothing.
int LevelResult::Tip(int tipPercent, int price, float patience) {
  // Single precision, in this order: the percentage times 0.01, times the
  // price, times the patience; then rounded up.
  const float share = static_cast<float>(tipPercent) * 0.01f;
  // Rounding up makes tiny float errors visible: another order or double precision can push a
  // product just past a whole number and change the tip by one coin.
  const float byPrice = share * static_cast<float>(price);
  const float tip = byPrice * patience;
  return static_cast<int>(std::ceil(tip));
}

// The collection must not be null, and its row and boost lists must be filled beforehand, since
// they are read here once. Without a row the goals keep their defaults.
LevelResult::LevelResult(Corvane::LevelCollection* levelCollection) : LevelCollection(levelCollection) {
  auto& level = *LevelCollection;
  if (level.CopyConfig) {
    PassType = PassTypeOf(level.CopyConfig->LevelPassType());
    SecondPassType = PassTypeOf(level.CopyConfig->SecondLevelPassType());
    NeedScore = level.CopyConfig->LevelPassValue();
  }

  // Paid and free boosts set the same flag, so the play treats them alike; the difference matters
  // just for the payment below.
  auto chosen = [&](BoostTypeEnum boost) { return Has(level.BoostIds, boost) || Has(level.FreeBoostIds, boost); };
  UseSuperCookBoost = chosen(BoostTypeEnum::E_SupperCook);
  UseDoubleCoinBoost = chosen(BoostTypeEnum::E_DoubleProfit);
  UseInstantBoost = chosen(BoostTypeEnum::E_InstantCook);
  UseAddComboTimeBoost = chosen(BoostTypeEnum::E_AddComboTime);

  // Chosen boosts are paid at the start of every play; free ones are not.
  // The windows offer only boosts the player holds or buys first, so a take
  // that fails is logged and the play keeps the boost the player chose.
  struct Paid {
    BoostTypeEnum type;
    // Points at the member flag set above, so this table has to be built after those four
    // assignments.
    const bool* flag;
  } paid[] = {{BoostTypeEnum::E_SupperCook, &UseSuperCookBoost},
              {BoostTypeEnum::E_DoubleProfit, &UseDoubleCoinBoost},
              {BoostTypeEnum::E_InstantCook, &UseInstantBoost},
              {BoostTypeEnum::E_AddComboTime, &UseAddComboTimeBoost}};
  for (auto& boost : paid) {
    if (!*boost.flag || !ShouldUseBoost(boost.type)) continue;
    RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_PLAY_LEVEL);
    // Ties the inventory change to the level it was spent on.
    reason.data1 = std::to_string(level.LevelId);
    if (!StoreUIModel::Instance()->UseBoost(static_cast<int>(boost.type), 1, reason, true)) {
      DebugUtil::LogWarning("[level] boost {0} could not be taken from the inventory; the play keeps it",
                            static_cast<int>(boost.type));
    }
  }

  const ComboMasterSeam::LevelStartAnswer comboMaster = ComboMasterSeam::OnLevelStart(level.LevelId);
  // This is the shared record that OnCombo and SendEvent go on filling. The start time set here is
  // paired with the end time that SendEvent writes.
  auto& info = GameBIManager::Instance()->LevelInfo;
  info.set_level_start_time(CorvaneKit::DeviceHelper::CurrentTimeMillis());
  info.set_combo_master(comboMaster.counts);
  // The stage is reported as 0 when this level does not count for the combo master, whatever stage
  // the answer holds.
  info.set_combo_master_stage(comboMaster.counts ? comboMaster.stage : 0);
  CurrentSmileCount = 0;
}

bool LevelResult::ShouldUseBoost(BoostTypeEnum type) const { return !LevelCollection->IsHaveFreeBoost(type); }

// Asked again for each order, so a timed buff that starts or ends during the play changes the
// doubling from the next order on. The boost and the buff together still double once.
bool LevelResult::IsDoubleProfit() const {
  return UseDoubleCoinBoost || BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_DoubleProfit);
}

// Counts a served dish by name for DishSentEvent and by number for dish goals. A food without a
// row is missing from the names but still counts toward the goals.
void LevelResult::OnProvideFood(int foodId) {
  if (auto row = LevelCollection->MapConfigSet.GetFoodConfigByFoodId(foodId))
    ServeFoodCountMap[row->Name()] += 1;
  else
    DebugUtil::LogError("[level] served food {0} has no row; it is not counted by name", foodId);
  if (PassType == GamePassTypeEnum::E_Dish) {
    CurrentScore += 1;
    // A sub-level ends as soon as its first goal is reached; a main level just keeps counting past
    // it.
    if (LevelCollection->SubLevel && CurrentScore >= NeedScore)
      GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameEnd);
  }
  if (SecondPassType == GamePassTypeEnum::E_Dish) SecondCurrentScore += 1;
}

// Adds up one finished order. With price 30, tip 4, double profit and a CoinMultiple of 1, the
// order sum grows by 60, the tip sum by 8, a coin goal by 68 and TipCoin, which is not doubled, by
// 4.
void LevelResult::OnOrderFinish(Customer* customer) {
  if (!customer) return;
  int price = 0;
  // Counts the dishes actually handed over, so a part-served order pays for those. Without a
  // controller the price stays 0, and so does the tip.
  if (customer->OrderController)
    for (int food : customer->OrderController->GetDoneFoods()) price += FoodHelper::GetFoodPrice(*LevelCollection, food);
  // TipFull pays the tip as if the customer had lost no patience.
  const float patience = TipFull ? 1.0f : customer->CurrentProcess;
  const int tip = Tip(TipPrecent, price, patience);
  const int m = IsDoubleProfit() ? 2 : 1;
  newOrderFoodPrices += price * m;
  newTips += tip * m;

  const bool happy = customer->GetCurrentPatienceStage() == PatienceStageEnum::E_Happy;
  // Dish and combo-coin goals are left out because OnProvideFood and OnCombo count them.
  // CoinMultiple scales the goal score here, while the reward sums above leave it out.
  auto score = [&](GamePassTypeEnum goal, int& value) {
    if (goal == GamePassTypeEnum::E_Happy) {
      if (happy) value += 1;
    } else if (goal == GamePassTypeEnum::E_Coin) {
      value += price * m * CoinMultiple;
      value += tip * m * CoinMultiple;
    }
  };
  score(PassType, CurrentScore);
  score(SecondPassType, SecondCurrentScore);
  TipCoin += tip;

  if (customer->OrderController && customer->OrderController->IsProvideAll(false)) {
    // Raised before the funnel event is built, so the first fully served guest is reported as 1.
    ServeCustomerCount += 1;
    BiEventRM9::GameEventType funnel{};
    // Level ids without an event of that name fail to parse, and nothing is sent for them.
    if (BiEventRM9::GameEventType_Parse("GAME_EVENT_GUEST_" + std::to_string(LevelCollection->LevelId), &funnel))
      RMBI::SendGameEvent(funnel, std::to_string(ServeCustomerCount));
  }
  // The collection-rank event's smile: every finished order (a customer who
  // leaves part-served included) at a patience of at least its ratio, as the
  // HUD flies it.
  const int activity = static_cast<int>(LevelCollection->ActivityType);
  if (activity == kCollectionRank) {
    const std::optional<float> ratio = HudEventWidgets::Get().CollectionSmileRatio(LevelCollection);
    // An empty ratio means there is no smile to count; a patience exactly at the ratio still earns
    // one.
    if (ratio && customer->GetCurrentPatienceRatio() >= *ratio) CurrentSmileCount += 1;
  }
  // Comes last so that providers find this order already included in the totals of the result they
  // receive.
  LevelEvents::Get().OnOrderFinished(this, customer);
}

// Books a combo by its length and pays its reward. Under a coin goal the reward raises both
// ComboCoin and the score; under a dish or happy goal it raises ComboCoin alone.
void LevelResult::OnCombo(int comboCount) {
  ComboCountMap[comboCount] += 1;
  const int reward = GameHelper::GetComboReward(*LevelCollection, comboCount);
  if (IsCoinGoal(PassType)) {
    ComboCoin += reward;
    CurrentScore += reward;
  } else if (PassType == GamePassTypeEnum::E_Dish || PassType == GamePassTypeEnum::E_Happy) {
    ComboCoin += reward;
  }
  // Touches the second score only: ComboCoin was handled with the first goal, and adding here as
  // well would pay the reward twice.
  if (IsCoinGoal(SecondPassType)) SecondCurrentScore += reward;
  auto& info = GameBIManager::Instance()->LevelInfo;
  // The inner max matters before the unsigned cast: a count of -1 would turn into 4294967295 and
  // stay as the highest combo.
  info.set_combo_max(std::max<uint32_t>(info.combo_max(), static_cast<uint32_t>(std::max(comboCount, 0))));
}

// Assigns the result and RewardCoins afresh rather than adding to them, so it can run again after
// a revival. It must precede OnWatchVideo, whose doubling of RewardCoins it would overwrite.
bool LevelResult::OnGameEnd() {
  const int secondValue = LevelCollection->CopyConfig ? LevelCollection->CopyConfig->SecondLevelPassValue() : 0;
  // Winning takes the first goal, no triggered failure and, if there is a second goal, that one
  // too. Reaching a goal exactly is enough: 100 of 100 passes, 99 does not.
  IsSuccess = CurrentScore >= NeedScore && TriggeredFailedType == GameFailedTypeEnum::E_None &&
              (SecondPassType == GamePassTypeEnum::E_None || SecondCurrentScore >= secondValue);
  if (static_cast<int>(LevelCollection->ActivityType) == kEndless) {
    // Scores do not matter here: the play succeeds without a failure, or despite one when the
    // second chances have reached their maximum.
    IsSuccess = TriggeredFailedType == GameFailedTypeEnum::E_None ||
                GameStaticMemberManager::Instance()->SecondChanceBoostTime >= GameCommonConst::C_MaxSecondChanceBoostTime;
  }
  // Set on a loss as well, so readers have to check IsSuccess. For example 20 from combos, 200
  // from orders and 30 from tips make 250.
  RewardCoins = ComboCoin + newOrderFoodPrices + newTips;
  // A re-unlocked level does not grant its diamonds and fragments again; both fields are then left
  // as they were.
  if (!IsReunlockLevel(LevelCollection->LevelId) && LevelCollection->CopyConfig) {
    RewardDiamond = LevelCollection->CopyConfig->BonusDiamond();
    RewardFragment = LevelCollection->CopyConfig->UnlockFragment();
  }
  return IsSuccess;
}

void LevelResult::OnUseBoost(BoostTypeEnum type) {
  // A revival lifts the failure but keeps the scores. It has to happen before OnGameEnd, which
  // would otherwise still see the failure.
  if (type == BoostTypeEnum::E_Resurgence) TriggeredFailedType = GameFailedTypeEnum::E_None;
}

// Doubles a won reward, so 250 coins with 20 from combos become 500 and 40. Each call doubles
// again. Calling it before SendEvent makes the combo event and the record carry the doubled
// amounts.
void LevelResult::OnWatchVideo() {
  if (!IsSuccess) return;
  RewardCoins *= 2;
  ComboCoin *= 2;
  ClientMgr::Instance()->SetIsDoubleCoin(true);
}

// Gives a won level's experience to the upgrades of its map that are unlocked and below the top
// level. It adds to the save, so a second call would grant the experience twice.
void LevelResult::CookerExp() {
  if (!IsSuccess) return;
  const auto& level = *LevelCollection;
  // A re-unlocked level gives a fixed 2 instead of the amount in its row; without a row the amount
  // is 0.
  const int exp = IsReunlockLevel(level.LevelId) ? 2 : (level.CopyConfig ? level.CopyConfig->CookerExp() : 0);
  StorageCook* save = Save();
  if (!save || !level.MapConfigSet.UpgradeConfigs) return;
  std::shared_ptr<CorvaneKit::Storage::StorageCookUpgradeData> data;
  // A map with no upgrade data in the save gets nothing; no entry is created for it.
  if (!save->UpgradeData->MapUpgradeData.TryGetValue(std::to_string(level.MapId), data) || !data) return;

  // One row per upgrade id: the row of its saved level, else its first remaining row.
  std::vector<std::shared_ptr<Config::UpgradeConfig>> picked;
  std::vector<int> seen;
  for (const auto& row : *level.MapConfigSet.UpgradeConfigs) {
    if (!row || row->Level() >= Config::UpgradeConfig::MaxLevel) continue;
    if (UnlockLevelOf(*row, level.MapConfigSet) > level.LevelId) continue;
    const int id = row->Id();
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
    int saved = 0;
    // A row of another level is passed over without marking its id as seen, so the matching row
    // can still follow. With level 2 saved, the level 1 row is skipped, level 2 is picked and
    // level 3 is dropped as seen. An id saved at the top level finds no row and gains nothing.
    if (data->UpgradeLevels.TryGetValue(std::to_string(id), saved) && row->Level() != saved) continue;
    seen.push_back(id);
    picked.push_back(row);
  }
  for (const auto& row : picked) {
    const std::string key = std::to_string(row->Id());
    int total = 0;
    data->CookerExps.TryGetValue(key, total);
    data->CookerExps.Set(key, total + exp);
    // The first experience also records the upgrade's starting level, so later lookups find a
    // saved one. An existing level is not overwritten.
    if (total + exp >= 1 && !data->UpgradeLevels.ContainsKey(key)) data->UpgradeLevels.Set(key, row->Level());
  }
}

// Checks in order of precedence: a win has no reason, quitting outranks a triggered failure, and
// that outranks missed goals. It relies on IsSuccess from OnGameEnd.
std::string LevelResult::FailReason(bool isFromQuit) const {
  if (IsSuccess) return "";
  if (isFromQuit) return "quit";
  switch (TriggeredFailedType) {
    case GameFailedTypeEnum::E_Drop: return "throw";
    case GameFailedTypeEnum::E_Burnt: return "burn";
    case GameFailedTypeEnum::E_Leave: return "customer_leave";
    case GameFailedTypeEnum::E_All: return "target";
    case GameFailedTypeEnum::E_None: break;
  }
  const auto& row = LevelCollection->CopyConfig;
  const bool mainMissed = CurrentScore < NeedScore;
  // Without a row there is no second target to miss. A score of 80 of 100 with 3 of 5 on the
  // second goal gives "target, target2".
  const bool secondMissed = row && SecondPassType != GamePassTypeEnum::E_None &&
                            SecondCurrentScore < row->SecondLevelPassValue();
  if (mainMissed && secondMissed) return "target, target2";
  if (mainMissed) return "target";
  return "target2";
}

// Reports the finished play to the game's listeners and then to analytics. Call it once per play,
// after OnGameEnd, because it also grants cooker experience. Quitting changes just the result and
// the fail reason in the record.
void LevelResult::SendEvent(bool isFromQuit) {
  auto* bus = EventDispatcher::Instance();
  bus->DispatchEvent(std::make_shared<LevelResultEvent>(IsSuccess));
  const auto& level = *LevelCollection;
  const int activity = static_cast<int>(level.ActivityType);
  // This event type skips cooker experience and the progress events, but still sends
  // LevelResultEvent above and the analytics record below.
  if (activity != kRogueLike) {
    // Runs before UpgradeTotals, so a starting level it saves is already part of the totals in the
    // record.
    CookerExp();
    // The second argument is the last digit of the level id: 1013 gives 3. Unlike the events after
    // it, which carry IsSuccess, this one is sent for wins alone.
    if (IsSuccess) bus->DispatchEvent(std::make_shared<PassCheckPointEvent>(level.LevelId, level.LevelId % 10));
    bus->DispatchEvent(std::make_shared<AddComboCoinEvent>(ComboCoin, IsSuccess));
    bus->DispatchEvent(std::make_shared<ServeCustomerEvent>(ServeCustomerCount, IsSuccess));
    bus->DispatchEvent(std::make_shared<GetComboEvent>(ComboCountMap, IsSuccess));
    bus->DispatchEvent(std::make_shared<DishSentEvent>(ServeFoodCountMap, IsSuccess));
    bus->DispatchEvent(std::make_shared<AddTipCoinEvent>(TipCoin, IsSuccess));
    // Under a happy goal the score is the number of happy orders, so it serves as the count of
    // likes. If both goals are of this kind, two events go out.
    if (PassType == GamePassTypeEnum::E_Happy)
      bus->DispatchEvent(std::make_shared<LikeReceivedEvent>(CurrentScore, IsSuccess));
    if (SecondPassType == GamePassTypeEnum::E_Happy)
      bus->DispatchEvent(std::make_shared<LikeReceivedEvent>(SecondCurrentScore, IsSuccess));
  }

  auto& info = GameBIManager::Instance()->LevelInfo;
  const auto& row = level.CopyConfig;
  info.set_level_id(static_cast<uint32_t>(level.LevelId));
  info.set_map_id(static_cast<uint32_t>(level.MapId));
  // A level is reported as a key level when its row grants unlock fragments.
  info.set_key_level(row && row->UnlockFragment() > 0);
  info.set_level_mode(PassTypeName(PassType));
  info.set_level_requirement(row ? FailedTypeName(row->LevelFailType()) : "");
  // Here and below, negative values are raised to 0 before the unsigned cast, which would
  // otherwise turn them into huge numbers.
  info.set_level_time(row ? static_cast<uint32_t>(std::max(row->TimeOut(), 0)) : 0);
  // A boost is reported as used only if the record does not already mark it as running on its
  // infinite version; the next three follow the same rule.
  info.set_boost_no_burn(UseSuperCookBoost && !info.boost_no_burn_infinite());
  info.set_boost_double_coins(UseDoubleCoinBoost && !info.boost_double_coins_infinite());
  info.set_boost_instanct_cook(UseInstantBoost && !info.boost_instanct_cook_infinite());
  info.set_boost_combo_used(UseAddComboTimeBoost && !info.boost_combo_twister_infinite());
  info.set_combo_break_times(level.ComboBreakTimes);
  int food = 0, cooker = 0;
  UpgradeTotals(level.MapConfigSet, level.MapId, food, cooker);
  info.set_upgrade_food(static_cast<uint32_t>(food));
  info.set_upgrade_kitchenware(static_cast<uint32_t>(cooker));
  info.set_level_end_time(CorvaneKit::DeviceHelper::CurrentTimeMillis());
  info.set_level_score(static_cast<uint32_t>(std::max(CurrentScore, 0)));
  // Lost plays and endless levels report no coins, although RewardCoins may hold an amount.
  info.set_coin(IsSuccess && activity != kEndless ? static_cast<uint32_t>(std::max(RewardCoins, 0)) : 0);
  info.set_combo_score(static_cast<uint32_t>(std::max(ComboCoin, 0)));
  info.set_tips(IsSuccess ? static_cast<uint32_t>(std::max(TipCoin, 0)) : 0);
  info.set_level_result(isFromQuit ? "quit" : (IsSuccess ? "pass" : "fail"));
  info.set_customer_complete(static_cast<uint32_t>(ServeCustomerCount));
  // With no fully served customer the average is reported as 0 instead of dividing by zero.
  info.set_customer_patience(ServeCustomerCount > 0 ? TotalPatience / static_cast<float>(ServeCustomerCount) : 0.0f);
  // A second goal still in force is named first; the removed goal is looked up only when there is
  // none.
  if (row && SecondPassType != GamePassTypeEnum::E_None) {
    info.set_level_mode2(PassTypeName(SecondPassType));
    info.set_level_score2(std::to_string(SecondCurrentScore));
  } else if (level.BuffMgr && level.BuffMgr->HasBuff(BuffType::RemoveLevelTarget)) {
    // A buff took a goal off the level: the record still names it.
    info.set_level_mode2(PassTypeName(PassTypeOf(level.BuffMgr->RemovedLevelPassType())));
    info.set_level_score2(std::to_string(SecondCurrentScore));
  }
  if (activity == kChristmas2020 || activity == kHalloween2020 || activity == kXmasBell || activity == kRogueLike) {
    // These events count entries per event level (the Xmas bell counts this
    // one as it answers).
    const int count = EventLevelEntry::EnterTime(activity, level.ActivityLevelId).value_or(0);
    info.set_enter_time(static_cast<uint32_t>(std::max(count, 0)));
  } else {
    info.set_enter_time(static_cast<uint32_t>(GameHelper::GetLevelEnterTime(level.LevelId)));
  }
  info.set_fail_reason(FailReason(isFromQuit));
  info.set_rv_double_coins(ClientMgr::Instance()->IsDoubleCoin());
  info.set_activity_data(LevelEvents::Get().GeneralActivityLevelDatas(LevelCollection));
  info.set_level_difficulty(row ? static_cast<uint32_t>(std::max(row->LevelDifficulty(), 0)) : 0);
  info.set_recommend_kitchenware(level.HasUnUpgradeCookerFood ? 1 : 0);
  // Sent last, once the fields above are set.
  RMBI::SendEvent(info);
}

// Fills in a won result directly, without OnGameEnd. Clearing the failure and meeting both goals
// means a later OnGameEnd would also find a success, though it would recompute RewardCoins.
void LevelResult::DebugForceSuccess() {
  const auto& level = *LevelCollection;
  const int secondValue = level.CopyConfig ? level.CopyConfig->SecondLevelPassValue() : 0;
  TriggeredFailedType = GameFailedTypeEnum::E_None;
  IsSuccess = true;
  CurrentScore = NeedScore;
  SecondCurrentScore = secondValue;
  const bool doubled = IsDoubleProfit();
  switch (PassType) {
    case GamePassTypeEnum::E_Coin:
      if (doubled) CurrentScore = ComboCoin + 2 * NeedScore;
      RewardCoins = ComboCoin + CurrentScore;
      break;
    case GamePassTypeEnum::E_Dish:
      // Dish and happy goals have no coin score, so the reward is the goal times a price from the
      // map's row: 10 dishes at 5 pay 50, or 100 when doubled. Without that row it is 0.
      RewardCoins = NeedScore * (level.WorldMapConfig ? level.WorldMapConfig->DishPriceMultiplier() : 0);
      if (doubled) RewardCoins *= 2;
      break;
    case GamePassTypeEnum::E_Happy:
      RewardCoins = NeedScore * (level.WorldMapConfig ? level.WorldMapConfig->LikePriceMultiplier() : 0);
      if (doubled) RewardCoins *= 2;
      break;
    case GamePassTypeEnum::E_ComboCoin:
      // Replaces the combo coins earned so far, so the whole reward counts as combo income.
      ComboCoin = RewardCoins = NeedScore;
      break;
    case GamePassTypeEnum::E_None: break;
  }
  if (SecondPassType == GamePassTypeEnum::E_Coin && doubled) SecondCurrentScore = ComboCoin + 2 * secondValue;
  // Follows the rule of OnGameEnd: diamonds and fragments are not granted again for a re-unlocked
  // level.
  if (!IsReunlockLevel(level.LevelId) && level.CopyConfig) {
    RewardDiamond = level.CopyConfig->BonusDiamond();
    RewardFragment = level.CopyConfig->UnlockFragment();
  }
}

}  // namespace Corvane
