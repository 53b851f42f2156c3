// The general tabs on the player's progress: guides, the card gallery, bingo,
// the card-pack shop, achievements, levels, currencies and items, daily tasks.
#include "debug/DebugGeneralTabs.h"

#ifndef NDEBUG

#include <algorithm>
#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "debug/DebugUiController.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/LevelEnums.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/DebrisModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/GalleryUtils.h"
#include "gallery/games/bingo/BingoModel.h"
#include "guide/level/GGConfig.h"
#include "guide/level/GameGuideManager.h"
#include "storage/StorageCook.h"
#include "tasks/AchievementModel.h"
#include "tasks/DailyTaskModel.h"
#include "ui/CommonGetRewardController.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"
#include "world/UiLoadingController.h"

namespace Corvane {
namespace DebugGeneralTabs {
namespace {

using CorvaneKit::Storage::StorageCook;
using DebugInput::Int;
using DebugInput::TryInt;
using DebrisType = Config::Gallery::GalleryDebrisType;

using Args = const std::string&;

// Turns typed text into changes of the player's state, through the owning models or straight in
// the save record. The tab functions only build lists of titled commands; models and save are
// looked up when a command runs, so a list can be built before a save is loaded. A command
// receives the menu's two text fields, A and B. Fragments and coins are set by difference: the
// held amount is read, then the gap is spent or added through the model. Changes to fragments,
// coins, energy, boosts and rewards carry the debug reason made here.
RMBI::ItemChangeReasonArgs EmptyReason() { return RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_DEBUG); }

// A difference of two 32-bit amounts, kept within 32 bits (an amount cannot
// go beyond them anyway).
int Difference(std::int64_t a, std::int64_t b) {
  // The subtraction runs in 64 bits and is clamped before the cast, so the cast never sees a value
  // an int cannot hold: 2147483647 - (-1) gives 2147483648 and comes back as 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(a - b, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

// Brings one fragment colour to the count A: spends when A - v < 1 (the cost
// of 0 is still asked when A equals v), adds otherwise.
void SetDebris(DebrisType type, Args a) {
  // An empty field leaves the balance alone; a 0 has to be typed to empty it.
  if (a.empty()) return;
  const std::int64_t target = Int(a);
  DebrisModel& debris = *DebrisModel::Instance();
  const std::int64_t held = debris.GetValue(type);
  // With 30 held, a target of 10 costs 20, a target of 30 costs 0 and a target of 50 adds 20.
  // Either way the amount passed on is not negative, as the operands of Difference are swapped
  // between the branches.
  if (target - held < 1) {
    debris.Cost(type, Difference(held, target), EmptyReason(), true);
  } else {
    debris.Add(type, Difference(target, held), EmptyReason(), true);
  }
}

// The boost commands: A a count above 0, B a boost id; anything else ends them.
DebugCfg BoostCommand(const char* title, std::optional<GetWay> way) {
  // The way is captured by value and fixed when the list is made. The count is checked before the
  // id is read, and nothing is touched until both are good.
  return {title, [way](Args a, Args b) {
            const auto count = TryInt(a);
            if (!count || *count <= 0) return;
            const auto boost = TryInt(b);
            if (!boost) return;
            // A given way adds the boost and is passed on as its source. Without one, as in the
            // consume command of the currencies tab, the same count is used up instead.
            if (way) {
              StoreUIModel::Instance()->AddBoost(*boost, *count, *way, EmptyReason(), true);
            } else {
              StoreUIModel::Instance()->UseBoost(*boost, *count, EmptyReason(), true);
            }
          }};
}

}  // namespace

std::vector<DebugCfg> Guides(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("清空世界引导", [](Args, Args) { Cook().GuiderStepArray.Clear(); });
  list.emplace_back("场内引导(0恢复1无限2屏蔽)", [](Args a, Args) {
    if (a.empty()) return;
    // The number becomes the enum value directly, so the title's 0, 1 and 2 hold only as long as
    // the enum keeps those values.
    GameGuideManager::Instance()->SetGameGuideActionType(static_cast<GameGuideActionType>(Int(a)));
  });
  list.emplace_back("清除指定引导(id)", [](Args a, Args) {
    auto& steps = Cook().GuiderStepArray;
    // Find the first match, then remove it: the list is not changed while it is searched.
    std::optional<int> match;
    for (int step : steps) {
      if (step == Int(a)) {
        match = step;
        break;
      }
    }
    // An id that is not in the list changes nothing.
    if (match) steps.Remove(*match);
  });
  return list;
}

std::vector<DebugCfg> Gallery(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("添加卡牌(CardId)", [](Args a, Args) {
    // The id comes from A, and the card is saved with the same position and flags as in the
    // command for all cards, so a change to one call belongs in the other too.
    GalleryModelManager::Instance()->SaveCard(Int(a), GalleryCardObtainPosition::Spin, nullptr, true);
  });
  list.emplace_back("添加全部卡牌", [](Args, Args) {
    // A copy: saving a card may reach back into the configuration.
    const auto cards = GalleryConfigManager::Instance()->GetAllCardConfigs();
    for (const auto& card : cards)
      if (card) GalleryModelManager::Instance()->SaveCard(card->CardId(), GalleryCardObtainPosition::Spin, nullptr, true);
  });
  return list;
}

std::vector<DebugCfg> Bingo(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("重新生成Bingo数据", [](Args, Args) {
    BingoModel& bingo = *BingoModel::Instance();
    bingo.Debug_ResetBingo();
    // Read after the reset, so the menu gets the text the model holds by then. With no menu window
    // the reset still stands; only the display is skipped.
    if (DebugUiController* menu = DebugUiController::GetUiWindow()) menu->SetDebugInfo(bingo.DebugInfo);
  });
  return list;
}

std::vector<DebugCfg> CardPackShop(DebugModel&) {
  std::vector<DebugCfg> list;
  // The caption keeps the switch's value of the moment the catalogue is made.
  list.emplace_back(std::string("抽卡数据展示:") + (GalleryUtils::debugLottery ? "True" : "False"),
                    [](Args, Args) { GalleryUtils::debugLottery = !GalleryUtils::debugLottery; });
  return list;
}

std::vector<DebugCfg> Achievements(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("设置进度(id, 进度或者星级)",
                    [](Args a, Args b) { AchievementModel::Instance()->DebugAddProgress(Int(a), Int(b)); });
  // A is the value here, not an id: the same progress goes to each configured achievement, under
  // the row's own id.
  list.emplace_back("设置所有成就进度(进度值)", [](Args a, Args) {
    const auto& table = AchievementConfigTable::Instance()->AchievementConfigs;
    if (!table) return;
    // Walking a copy keeps the loop valid even if adding progress leads back to the table.
    const auto rows = *table;
    for (const auto& row : rows)
      if (row) AchievementModel::Instance()->DebugAddProgress(row->Id(), Int(a));
  });
  return list;
}

std::vector<DebugCfg> Levels(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("解锁关卡(填好id和星数)", [](Args a, Args b) {
    if (a.empty()) return;
    const int level = Int(a);
    // An empty B means one star, so 12 with B empty unlocks level 12 with 1 star, while a typed 0
    // is passed on as 0.
    const int stars = b.empty() ? 1 : Int(b);
    ClientMgr::Instance()->DebugUnlockLevel(level, stars);
  });
  list.emplace_back("跳转世界", [](Args a, Args) {
    const auto world = TryInt(a);
    if (!world) return;
    EnterWorldParm parm;
    parm.Navigate = true;
    parm.WorldId = *world;
    // World 1's art, else the art numbered one below the world, as the loading arts are named.
    const std::string art = *world == 1 ? std::string("UI/Common/World1Loading_2")
                                        : "UI/Common/World" + std::to_string(static_cast<std::int64_t>(*world) - 1) +
                                              "Loading_2";
    // Set before the world change begins, so the art is already chosen at that point. Worlds 1 and
    // 2 both get World1Loading_2, world 5 gets World4Loading_2. The subtraction above is done in
    // 64 bits so that the lowest int does not overflow.
    UiLoadingController::SetLoadingPrefab(art, true);
    ClientMgr::Instance()->BeforeEnterWorld(parm);
  });
  list.emplace_back("跳关(123为道具)", [](Args a, Args b) {
    if (a.empty()) return;
    EnterGameParm parm;
    parm.LevelID = Int(a);
    if (!b.empty()) {
      // B is searched for each digit, so order and repeats do not matter: both "91" and "1991"
      // give E_SupperCook, then E_AddComboTime, once each. Characters outside the table are
      // ignored, and 9 works although the title names only 1 to 3.
      const std::pair<char, BoostTypeEnum> digits[] = {{'1', BoostTypeEnum::E_SupperCook},
                                                       {'2', BoostTypeEnum::E_DoubleProfit},
                                                       {'3', BoostTypeEnum::E_InstantCook},
                                                       {'9', BoostTypeEnum::E_AddComboTime}};
      for (const auto& [digit, boost] : digits)
        if (b.find(digit) != std::string::npos) parm.BoostIds.push_back(boost);
    }
    // This value lives in a shared manager and not in parm, so it is zeroed by hand to keep an
    // earlier level's amount out of the one being started.
    GameStaticMemberManager::Instance()->SecondChanceBoostTime = 0;
    SceneFsm* fsm = SceneFsm::mInstance.Get();
    if (!fsm) throw DebugInputError("no scene machine to start the level");
    // The level is reached through the Loading scene, which is given the target scene and parm as
    // its arguments.
    fsm->ChangeScene(SceneType::Loading, {SceneType::Game, parm});
  });
  return list;
}

std::vector<DebugCfg> Currencies(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("设置无限体力/秒", [](Args a, Args) {
    // Typing 30 sets 30000 ms; a negative number is raised to 0 first, and text that is no number
    // changes nothing.
    const auto seconds = TryInt(a);
    if (!seconds) return;
    // Milliseconds in 64 bits: every 32-bit second count is taken as typed.
    EnergyModel::Instance()->SetEnergyUnlimitedTimeDirectly(std::max<std::int64_t>(*seconds, 0) * 1000);
  });
  list.emplace_back("设置蓝色碎片", [](Args a, Args) { SetDebris(DebrisType::Blue, a); });
  list.emplace_back("设置红色碎片", [](Args a, Args) { SetDebris(DebrisType::Red, a); });
  list.emplace_back("设置钻石", [](Args a, Args) {
    if (a.empty()) return;
    const int target = Int(a);
    DiamondModel& diamonds = *DiamondModel::Instance();
    // One signed change covers both directions: with 100 held, a target of 40 passes -60 and a
    // target of 150 passes 50.
    diamonds.ChanageDiamond(Difference(target, diamonds.DiamondNumber()));
  });
  list.emplace_back("设置金币", [](Args a, Args) {
    if (a.empty()) return;
    const std::int64_t target = Int(a);
    CoinModel& coins = *CoinModel::Instance();
    const std::int64_t held = coins.CoinNumber();
    // Same split as for the fragments: 500 held and 200 wanted costs 300, 800 wanted adds 300, and
    // an equal target costs 0.
    if (target - held < 1) {
      coins.CostCoin(Difference(held, target), EmptyReason());
    } else {
      coins.AddCoin(Difference(target, held), EmptyReason(), true);
    }
  });
  list.emplace_back("设置钥匙", [](Args a, Args) {
    if (a.empty()) return;
    const int keys = Int(a);
    StorageCook& cook = Cook();
    // Both counts are overwritten with the typed number, so the running total is lost and not
    // raised by the difference.
    cook.FragmentCount = keys;
    cook.TotalFragmentCount = keys;
  });
  list.emplace_back("设置体力", [](Args a, Args) {
    if (const auto energy = TryInt(a)) EnergyModel::Instance()->SetEnergy(*energy, GetWay::Free, EmptyReason());
  });
  // These four titles promise the count in A and the id in B; BoostCommand reads them in that
  // order.
  list.push_back(BoostCommand("添加道具(free)(num,id)", GetWay::Free));
  list.push_back(BoostCommand("添加道具(diamond)(num,id)", GetWay::Exchanged));
  list.push_back(BoostCommand("添加道具(paid)(num,id)", GetWay::Paid));
  list.push_back(BoostCommand("消耗道具(num,id)", std::nullopt));
  list.emplace_back("发奖(id,num)", [](Args a, Args b) {
    // Here A is the id and B the count, the reverse of the boost commands above.
    const auto id = TryInt(a);
    if (!id) return;
    const auto count = TryInt(b);
    if (!count || *count <= 0) return;
    // An id without a reward configuration stops here, before anything is granted or shown.
    if (!GameConfigManager::Instance()->GetRewardConfig(*id)) return;
    // The grant comes first and the window then shows the same id and count. The cast keeps the
    // value, since the count is known to be above 0.
    CommonUtils::AddRewardById(*id, static_cast<std::uint32_t>(*count), EmptyReason(), nullptr, true, GetWay::Free);
    CommonGetRewardController::Open(CommonGetRewardController::RewardDic{{*id, *count}});
  });
  list.emplace_back("设置厨具等级(等级,MAPID)", [](Args a, Args b) {
    if (a.empty() || b.empty()) return;
    const int level = Int(a);
    const int mapId = Int(b);
    const auto& sets = MapConfigManager::Instance()->MapConfigDict();
    const auto set = sets.find(mapId);
    // A map unknown to the configuration is reported as an error, whereas a map that merely has no
    // entry in the save ends the command quietly below.
    if (set == sets.end() || !set->second)
      throw DebugInputError("no map configuration for map " + std::to_string(mapId));
    std::shared_ptr<CorvaneKit::Storage::StorageCookUpgradeData> entry;
    // The save keys maps and upgrades by their ids as text. Level 3 for map 2 looks up "2" and
    // then sets each of that map's configured upgrades to 3; no entry is made for a map that lacks
    // one.
    if (!Cook().UpgradeData->MapUpgradeData.TryGetValue(std::to_string(mapId), entry) || !entry) return;
    if (!set->second->UpgradeConfigs) return;
    for (const auto& upgrade : *set->second->UpgradeConfigs)
      if (upgrade) entry->UpgradeLevels.Set(std::to_string(upgrade->Id()), level);
  });
  return list;
}

std::vector<DebugCfg> DailyTasks(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("增加活跃度", [](Args a, Args) {
    if (const auto points = TryInt(a)) DailyTaskModel::Instance()->AddActivation(*points);
  });
  list.emplace_back("重置活跃度", [](Args, Args) { DailyTaskModel::Instance()->RefreshActivation(); });
  list.emplace_back("跳过所有新手任务并且刷新", [](Args, Args) {
    StorageCook& cook = Cook();
    // Tasks with a Guide of 1 or more are marked as finished. The Contains test keeps an id from
    // being listed twice when the command is run again.
    if (const auto& tasks = GameConfigManager::Instance()->TaskConfigs) {
      for (const auto& task : *tasks)
        if (task && task->Guide() >= 1 && !cook.FinishedGuideTaskIds.Contains(task->Id()))
          cook.FinishedGuideTaskIds.Add(task->Id());
    }
    // Runs after the marking, so the refresh finds the guide tasks finished, and it also runs when
    // there is no task table.
    DailyTaskModel::Instance()->Debug_refreshDailyTask();
  });
  list.emplace_back("增加任务进度(index(0,1...), value)", [](Args a, Args b) {
    const auto slot = TryInt(a);
    if (!slot) return;
    const auto amount = TryInt(b);
    if (!amount) return;
    DailyTaskModel& tasks = *DailyTaskModel::Instance();
    if (*slot < 0 || *slot > tasks.GetMaxDailyTaskNum()) return;
    // A is a position in the daily list, counted from 0, which is turned into the task's id before
    // progress is added.
    tasks.AddTaskProgress(tasks.GetTaskId(*slot), *amount);
    // The red point is updated last, when the new progress is in place.
    tasks.SetRedPoint();
  });
  list.emplace_back("完成所有日常任务", [](Args, Args) { DailyTaskModel::Instance()->Debug_finishAllDailyTask(); });
  list.emplace_back("刷新日常任务", [](Args, Args) { DailyTaskModel::Instance()->Debug_refreshDailyTask(); });
  return list;
}

}  // namespace DebugGeneralTabs
}  // namespace Corvane

#endif  // NDEBUG
