// The event tabs' builders: the three rushes (one design, the event's parts
// as parameters), the rogue-like run, the battle pass, the newbie league and
// the excavate board.
#include "debug/DebugModel.h"

#ifndef NDEBUG

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/league/LeadBoardGameController.h"
#include "activity/league/LeagueWindows.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/rush/ColorRushActivityModel.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/HamburgerRushWindows.h"
#include "activity/rush/SeasonalRushWindows.h"
#include "analytics/RMBI.h"
#include "config/LeaderBoardConfig.h"
#include "debug/DebugCommandSupport.h"
#include "economy/currency/CurrencyTypes.h"
#include "engine/Log.h"
#include "gallery/games/excavate/ExcavateGameModel.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLeaderboardRecords.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"

namespace Corvane {
namespace {

using DebugNumbers::Int;
using DebugNumbers::TryInt;
using Inputs = const std::string&;
using DebugCommands::Cook;

// A value-initialised reason, for the energy changes of the rogue-like tab, which have no game
// event behind them.
RMBI::ItemChangeReasonArgs EmptyReason() {
  return RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ItemChangeReason{});
}

// Removes from the guide progress every step that `matches`: the matches are
// collected first, then each collected value is removed once (a step listed
// twice goes twice).
void RemoveGuideSteps(const std::function<bool(int)>& matches) {
  auto* cook = Cook();
  if (!cook) return;
  std::vector<int> found;
  // Removing inside this loop would change the array while it is being iterated, hence the
  // separate list. With steps 710001, 710011, 710001 and the range 710001 to 710005, the list
  // holds 710001 twice and the second loop calls Remove twice.
  for (int step : cook->GuiderStepArray)
    if (matches(step)) found.push_back(step);
  for (int step : found) cook->GuiderStepArray.Remove(step);
}

// The four commands every rush tab has; `Model` is the event's model, whose
// record, tables and clear operation the commands use.
template <class Model>
std::vector<DebugCfg> RushCommands(std::function<void()> openFailNotice) {
  // The handlers fetch the model when tapped, not when the tab is built, so they act on the state
  // of that moment. The notice opener is the one part that cannot be derived from Model, so each
  // rush passes its own.
  return {
      {"修改连赢(次数)",
       [](Inputs a, Inputs) {
         const auto n = TryInt(a);
         Model* m = Model::Instance();
         // The test of n comes first because the later parts dereference it. Zero is accepted and
         // resets the count; a negative number or unreadable text changes nothing.
         if (!n || *n < 0 || !m->IsActivityOpened()) return;
         m->GetStorageActivityData().PassLevelNum.Set(*n);
       }},
      {"修改连赢(轮数)",
       [](Inputs a, Inputs) {
         const auto n = TryInt(a);
         Model* m = Model::Instance();
         if (!n || !m->IsActivityOpened()) return;
         const auto* cfg = Model::Tables().FirstActivityConfig();
         // The upper limit comes from the first activity row, so without such a row no round can
         // be set.
         if (!cfg || *n < 1 || *n > cfg->Round) return;
         // The input is the round to be played, counted from 1, while the record holds the rounds
         // already finished. Input 3 stores 2 and input 1 stores 0; the highest input, Round,
         // stores Round - 1, so this command never marks the final round as finished.
         m->GetStorageActivityData().FinishedRound.Set(*n - 1);
       }},
      {"清理存档", [](Inputs, Inputs) { Model::Instance()->ClearStorageForDebug(); }},
      {"弹出失败", [open = std::move(openFailNotice)](Inputs, Inputs) { open(); }},
  };
}

}  // namespace

std::vector<DebugCfg> DebugModel::GetColorRushCfg() {
  return RushCommands<ColorRushActivityModel>([] { ColorRushFailNoticeController::Open(); });
}
std::vector<DebugCfg> DebugModel::GetDessertRushCfg() {
  return RushCommands<DessertRushActivityModel>([] { DessertRushFailNoticeController::Open(); });
}
std::vector<DebugCfg> DebugModel::GetHamburgerRushCfg() {
  return RushCommands<HamburgerRushActivityModel>([] { HamburgerRushFailNoticeController::Open(); });
}

std::vector<DebugCfg> DebugModel::GetRogueLikeCfg() {
  using M = RogueLikeActivityModel;
  // The first rows act only while the event runs; `n` is their lenient input.
  auto whileOpen = [](std::function<void(M&, int)> act) {
    // The action is moved into the returned handler because the handler outlives this builder
    // call. Unreadable input or a closed event skips the action without a message.
    return [act = std::move(act)](Inputs a, Inputs) {
      const auto n = TryInt(a);
      M* m = M::Instance();
      if (n && m->IsActivityOpened()) act(*m, *n);
    };
  };
  auto removeRange = [](int low, int high) {
    // Both ends are inclusive, so equal bounds remove a single step. The bounds are copied into
    // the handler, and the event need not be open.
    return [low, high](Inputs, Inputs) { RemoveGuideSteps([=](int s) { return s >= low && s <= high; }); };
  };
  // The rows down to the energy change require an open event. The later ones do not ask, so they
  // can also edit the record of a closed event, and those that touch it directly test GetStorage
  // for null first.
  return {
      {"跳关(1,2,3...)", whileOpen([](M& m, int n) { m.EnterLevel(n); })},
      {"添加buff(id)", whileOpen([](M& m, int id) { m.AddBuffDebug(id); })},
      {"清空buff",
       [](Inputs, Inputs) {
         // Checked here by hand, since whileOpen would demand a number and this row takes none.
         if (M::Instance()->IsActivityOpened()) M::Instance()->ClearBuffDebug();
       }},
      {"所有buff最大值",
       [](Inputs, Inputs) {
         if (M::Instance()->IsActivityOpened()) M::Instance()->AddAllBuffDebug();
       }},
      {"模拟选择buff(Id)", whileOpen([](M& m, int id) {
         if (id >= 1) m.SetSelectBuffIdDebug(id);
       })},
      {"RemoveBuff(Id)", whileOpen([](M& m, int id) {
         if (id >= 1) m.RemoveBuffByIdDebug(id);
       })},
      {"RemoveBuffType", whileOpen([](M& m, int type) {
         if (type >= 1) m.RemoveBuffByTypeDebug(type);
       })},
      {"改变体力(+/-)", whileOpen([](M& m, int n) {
         // The sign picks the operation: 5 adds 5 energy, -5 costs 5, and 0 does nothing.
         // CostEnergy takes a positive amount, hence the negation.
         if (n > 0) m.AddEnergy(n, EmptyReason(), GetWay::Free);
         // No energy reaches 2^31, so the lowest value could never be paid (and has no positive).
         else if (n < 0 && n != INT32_MIN) m.CostEnergy(-n, EmptyReason());
       })},
      {"存档清理黄金券购买状态", [](Inputs, Inputs) { M::Instance()->SetGoldenCouponState(false); }},
      {"阶段奖励\n清空奖励",
       [](Inputs, Inputs) {
         if (auto r = M::Instance()->GetStorage()) {
           r->StageRewardGoldGet.Clear();
           r->StageRewardNormalGet.Clear();
         }
       }},
      {"添加经验", [](Inputs a, Inputs) { M::Instance()->DebugAddExp(TryInt(a).value_or(0)); }},
      {"清空经验和等级", [](Inputs, Inputs) { M::Instance()->DebugClearStageLevel(); }},
      {"修改关卡进度",
       [](Inputs a, Inputs) {
         const int n = Int(a);
         if (auto r = M::Instance()->GetStorage()) {
           // The last finished level takes the input as it is, while the maximum is only ever
           // raised. With a maximum of 7, input 3 gives last 3 and maximum 7; input 9 sets both to
           // 9.
           r->LastFinishedLevel.Set(n);
           if (r->MaxFinishedLevel.Get() < n) r->MaxFinishedLevel.Set(n);
         }
       }},
      {"修改最大关卡进度",
       [](Inputs a, Inputs) {
         const int n = Int(a);
         // Unlike the row above, this one can also lower the maximum, and it leaves the last
         // finished level alone.
         if (auto r = M::Instance()->GetStorage()) r->MaxFinishedLevel.Set(n);
       }},
      {"活动引导清理\n全部", removeRange(710000, 719999)},
      {"活动引导清理\n玩法引导", removeRange(710001, 710005)},
      {"活动引导清理\n返回起点引导", removeRange(710011, 710011)},
      {"活动引导清理\n领取阶段奖励引导", removeRange(710012, 710012)},
      {"活动引导清理\n无尽模式引导", removeRange(710013, 710013)},
  };
}

std::vector<DebugCfg> DebugModel::GetBattlePassCfg() {
  using M = CommonBattlePassActivityModel;
  return {
      {"增加经验值", [](Inputs a, Inputs) { M::Instance()->AddExp(Int(a)); }},
      {"重置为初始状态", [](Inputs, Inputs) { M::Instance()->DeBugReSetRewardProgress(); }},
      {"关闭黄金卷",
       [](Inputs, Inputs) {
         // Clears just the purchase flag; experience and claimed rewards are not touched here.
         if (auto r = M::Instance()->GetActivityStorage()) r->IsBuyGoldenRoll.Set(false);
       }},
      {"领取全部奖励", [](Inputs, Inputs) { M::Instance()->DeBugGetAllRewards(); }},
  };
}

namespace {

using League = LeadBoardGameController;

// Runs `act` on the league record; without a loaded save nothing happens (logged).
std::function<void(Inputs, Inputs)> OnLeague(std::function<void(CorvaneKit::Storage::StorageLeaderBoard&, Inputs)> act) {
  // The record is looked up on every tap, so a handler built before a save was loaded works once
  // there is one. Only the first input is passed on.
  return [act = std::move(act)](Inputs a, Inputs) {
    auto* record = League::Record();
    if (!record) {
      engine::Debug::LogWarning("debug league: no save is loaded");
      return;
    }
    act(*record, a);
  };
}

// `ms` ago from `from`, never before 0 (the stored times are unsigned).
uint64_t Before(uint64_t from, int64_t ms) {
  // The sign is tested before the cast, as a negative value would turn into a huge unsigned one.
  // From 10000, 3000 ms gives 7000 and 12000 ms gives 0 instead of wrapping round.
  if (ms >= 0) return static_cast<uint64_t>(ms) > from ? 0 : from - static_cast<uint64_t>(ms);
  // A negative span moves the time forward: from 10000, -3000 gives 13000. The negation cannot
  // overflow for the callers here, since even the lowest 32-bit day count in milliseconds is far
  // inside the 64-bit range.
  return from + static_cast<uint64_t>(-ms);
}

}  // namespace

std::vector<DebugCfg> DebugModel::GetDebugModelLeaderBoardCfg() {
  using Record = CorvaneKit::Storage::StorageLeaderBoard;
  return {
      {"设置当前阶段", OnLeague([](Record& r, Inputs a) { r.CurrentPhaseID.Set(Int(a)); })},
      {"设置以服务人数\n会修改成就服务人数", OnLeague([](Record& r, Inputs a) { r.Score.Set(Int(a)); })},
      {"设置上次开榜分数", OnLeague([](Record& r, Inputs a) { r.LastScore.Set(Int(a)); })},
      {"Tavik清空领奖记录", OnLeague([](Record& r, Inputs a) {
         // A readable number forgets the claim of that one phase; empty or unreadable input
         // forgets them all.
         if (const auto phase = TryInt(a)) r.GetRewardsPhase.Remove(*phase);
         else r.GetRewardsPhase.Clear();
       })},
      {"清空公告弹板记录",
       OnLeague([](Record& r, Inputs) { r.LastShowNoticeTime.Set(Before(League::ServerNow(), 86'400'100)); })},
      {"强弹公告板(x) 帮助(1)",
       [](Inputs a, Inputs) {
         // Any readable number opens the help window, whatever its value. No league record is
         // needed, so the row does without OnLeague.
         if (TryInt(a))
           UIManager::Instance()->OpenWindow<LeaderboardHelpController>(LeagueWindowPaths::kHelp,
                                                                         UIWindowType::PopupTip);
         else
           UIManager::Instance()->OpenWindow<LeaderboardNoticeController>(LeagueWindowPaths::kNotice,
                                                                           UIWindowType::PopupTip);
       }},
      {"清空一切", OnLeague([](Record& r, Inputs) {
         const auto& phases = LeaderBoardConfigManager::Instance()->ListConfigs;
         r.InvolvedInActivityID.Set(Record::kTakingPart);
         r.GetRewardsPhase.Clear();
         // The list pointer, its length and its first row are all tested before the id is read. If
         // one test fails, the old phase id stays and the rest of the reset still runs.
         if (phases && !phases->empty() && phases->front()) r.CurrentPhaseID.Set(phases->front()->Id());
         else engine::Debug::LogWarning("debug league: no phase rows; the current phase stays");
         r.Score.Set(0);
         r.LastScore.Set(0);
         r.OtherPlayersName.Clear();
         r.UsedPlayerNames.Clear();
         r.FinishedPhaseIDs.Clear();
         r.InvolvedTime.Set(League::ServerNow());
         r.LastShowNoticeTime.Set(0);
         r.IsAutoShowHelp.Set(false);
         r.Version.Set(League::kVersion);
         r.TaskStageRewardReceivedIDs.Clear();
         r.TaskStageRewardScore.Set(0);
         r.TaskFinishedIDs.Clear();
         r.TaskProccess.Clear();
         League& league = League::Instance();
         league.Debug_SetFinished(false);
         // Has to follow the phase reset above, because it reads the phase id back from the
         // record. It also comes after the old player names are cleared, so that clearing cannot
         // wipe what this call may store.
         league.CreatePhasePlayers(r.CurrentPhaseID.Get());
         league.Debug_ClearCurrentTask();
       })},
      {"Tavik设置版本号", OnLeague([](Record& r, Inputs a) { r.Version.Set(Int(a)); })},
      {"Tavik提前加入时间x天", OnLeague([](Record& r, Inputs a) {
         // An empty input means one day; other text goes through the lenient reader.
         const int days = a.empty() ? 1 : Int(a);
         // Counts back from the stored joining time, not from now, so taps add up: input 2 tapped
         // twice moves it four days. A negative input moves it later.
         r.InvolvedTime.Set(Before(r.InvolvedTime.Get(), DebugNumbers::DaysMs(days)));
         // Runs after the shift so that the league's check sees the new joining time.
         League::Instance().CheckData();
       })},
  };
}

std::vector<DebugCfg> DebugModel::GetExcavateConfig() {
  return {{"重置存档", [](Inputs, Inputs) { ExcavateGameModel::Instance()->ClearStorage(); }}};
}

}  // namespace Corvane

#endif  // NDEBUG
