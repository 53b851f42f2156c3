// The level's screens routed to its event: the HUD pieces, the pause, exit,
// second-chance, completed and failed windows, and the event's part of the
// level analytics record. False (none, an empty object) hands the caller its
// common window.
#include <any>
#include <nlohmann/json.hpp>
#include <string>

#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityUtils.h"
#include "app/scenes/SceneParms.h"
#include "assets/SafeNames.h"
#include "config/MapConfig.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "level/core/ActivitySpriteConfig.h"
#include "level/core/ActivityType.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "world/ClientMgr.h"
#include "ui/UIManager.h"
#include "world/UiLoadingController.h"

namespace Corvane {

namespace {

using Slot = ActivityLevelSlot;
using Window = ActivityLevelWindow;

int Num(EActivityType type) { return static_cast<int>(type); }

// These must match EActivityType. The ones shared with ActivityUtilsLevels.cpp are separate
// copies, since each file keeps its own in an unnamed namespace.
constexpr int kLeaderboard = 1;
constexpr int kNoDieChallenge = 4;
constexpr int kCollectionRank = 13;
constexpr int kXmasSnow = 23;
constexpr int kXmasBell = 24;
constexpr int kEaster = 25;
constexpr int kHalloween2020 = 34;
constexpr int kChristmas2020 = 35;
constexpr int kRogueLike = 36;
constexpr int kExpressCompete = 46;
constexpr int kHalloween2021 = 47;
// StoreUIModel's purchase placement of a lost level.
constexpr int kPlacementLevelFail = 6;

// Covers more types than the lookup in ActivityUtilsLevels.cpp, because some events only add a HUD
// piece or a window and supply no map or rows. Callers must handle null.
IActivityLevelEvent* EventOf(int type) {
  switch (type) {
    case kLeaderboard: return ActivityUtils::GetLevelEvent(Slot::Leaderboard);
    case kNoDieChallenge: return ActivityUtils::GetLevelEvent(Slot::NoDieChallenge);
    case kCollectionRank: return ActivityUtils::GetLevelEvent(Slot::CollectionRank);
    case kXmasSnow: return ActivityUtils::GetLevelEvent(Slot::XmasSnow);
    case kXmasBell: return ActivityUtils::GetLevelEvent(Slot::XmasBell);
    case kEaster: return ActivityUtils::GetLevelEvent(Slot::Easter2020);
    case kHalloween2020: return ActivityUtils::GetLevelEvent(Slot::Halloween2020);
    case kChristmas2020: return ActivityUtils::GetLevelEvent(Slot::Christmas2020);
    case kRogueLike: return ActivityUtils::GetLevelEvent(Slot::RogueLike);
    case kExpressCompete: return ActivityUtils::GetLevelEvent(Slot::ExpressCompete2021);
    case kHalloween2021: return ActivityUtils::GetLevelEvent(Slot::Halloween2021);
    default: return nullptr;
  }
}

// Which types take over which window (the rest keep the common one).
bool TakesWindow(int type, Window window) {
  // There is no default case: a window value without a case here falls through to false, and the
  // caller then shows its common window.
  switch (window) {
    case Window::Pause:
      return type == kXmasBell || type == kEaster || type == kHalloween2020 || type == kChristmas2020 ||
             type == kRogueLike || type == kExpressCompete || type == kHalloween2021;
    case Window::Completed:
      return type == kXmasBell || type == kEaster || type == kHalloween2020 || type == kChristmas2020 ||
             type == kRogueLike || type == kHalloween2021;
    case Window::Failed:
      return type == kNoDieChallenge || type == kEaster || type == kHalloween2020 || type == kChristmas2020 ||
             type == kRogueLike || type == kHalloween2021;
    case Window::Exit:
      return type == kXmasBell || type == kEaster || type == kHalloween2020 || type == kChristmas2020 ||
             type == kRogueLike;
    case Window::MoreguestClose:
      return type == kCollectionRank || type == kNoDieChallenge;
  }
  return false;
}

// The no-die challenge's windows open by their paths with the level (no
// event model of its own serves them); a build without their layouts logs
// "Create ui fail" and the common window serves.
bool OpenNoDieChallengeWindow(LevelCollection* lc, Window window) {
  UIManager* ui = UIManager::Instance();
  // The arguments travel as std::any, so the window must read them back with exactly these types
  // (LevelCollection* and bool) and in this order.
  if (window == Window::Failed)
    return ui->OpenWindow("NoDieChallenge/NoDieChallengeLevelFailedUI", UIWindowType::PopupTip,
                          {std::any(lc), std::any(false)}) != nullptr;
  if (window == Window::MoreguestClose)
    return ui->OpenWindow("NoDieChallenge/NoDieChallengeQuit", UIWindowType::PopupTip,
                          {std::any(lc), std::any(false), std::any(true)}) != nullptr;
  return false;
}

// The table is asked first, so an event is never called for a window its type does not take. True
// means that a window was opened in place of the common one.
bool OpenEventWindow(LevelCollection* lc, Window window) {
  if (!lc) return false;
  const int type = Num(lc->ActivityType);
  if (!TakesWindow(type, window)) return false;
  IActivityLevelEvent* event = EventOf(type);
  // The direct paths serve only while the no-die challenge has no event object. Once one exists,
  // its answer stands, even when it is false.
  if (!event && type == kNoDieChallenge) return OpenNoDieChallengeWindow(lc, window);
  return event && event->OpenLevelWindow(window, lc);
}

bool SubLevelOfType(const LevelCollection* lc) {
  return ActivityUtils::IsSuperCustomerInLevel(lc);
}

}  // namespace

// ---- HUD --------------------------------------------------------------------------------

engine::GameObject* ActivityUtils::CreateGameUITop(LevelCollection* lc, engine::GameObject* parent) {
  // All conditions must hold: a level, one on which the super customer can come out, and the
  // decision to produce that customer in this run.
  if (!lc || !IsSuperCustomerComeOutLevel(lc) || !lc->ShouldProduceSuperCustomer) return nullptr;
  IActivityLevelEvent* event = EventOf(Num(lc->ActivityType));
  return event ? event->CreateLevelObject(ActivityLevelObject::GameUITop, {}, lc, parent) : nullptr;
}

// The type is passed separately from the level's own type, so a level can carry the HUD piece of
// an event it does not belong to. Null means that there is no piece to show.
engine::GameObject* ActivityUtils::CreateGameUI(LevelCollection* lc, engine::GameObject* parent, EActivityType type) {
  if (!lc) return nullptr;
  const std::string name = ActivityTypeToName(type);
  // Uses find instead of the index operator, so that asking about an unlisted event does not add
  // an entry to the level's map.
  auto it = lc->IsCollectionActivity.find(name);
  if (!IsActivityAvailableInGameState(name) || it == lc->IsCollectionActivity.end() || !it->second) return nullptr;
  const int t = Num(type);
  IActivityLevelEvent* event = EventOf(t);
  if (!event) return nullptr;
  std::string path;
  // Each case sets the path only when its event's conditions hold. An empty path afterwards means
  // no piece, which also covers types that have an event but no case here.
  switch (t) {
    case kLeaderboard: path = "UI/Activities/Leaderboard/LeaderboardGameUI"; break;
    case kXmasSnow:
    case kXmasBell:
      // Both Christmas types share a folder scheme and differ in the last name: with folder
      // "Snow", type 23 gives "UI/Snow/XmasGameUI" and type 24 gives "UI/Snow/XmasGameUI2".
      if (event->IsActivityOpened())
        path = "UI/" + event->GetResFolder() + (t == kXmasSnow ? "/XmasGameUI" : "/XmasGameUI2");
      break;
    case kEaster:
      if (event->IsActivityOpened()) path = "UI/Easter2020/Easter2020GameUI";
      break;
    case kChristmas2020:
      if (event->IsActivityOpened()) path = "UI/Christmas2020/Christmas2020GameUI";
      break;
    case kExpressCompete:
      // The piece appears only if the event reports a score above 0 for this level; at 0 the HUD
      // stays without it.
      if (event->IsActivityOpened() && event->GetPlayerScore(lc->LevelId) > 0)
        path = "UI/Activities/ExpressCompete/ExpressCompeteGameUI";
      break;
    case kHalloween2021:
      // Besides being open, this event requires the level itself to be of its type, so its piece
      // does not appear on other levels.
      if (event->IsActivityOpened() && Num(lc->ActivityType) == kHalloween2021)
        path = "UI/Activities/Halloween2021/Halloween2021GameUI";
      break;
    default: break;
  }
  if (path.empty()) return nullptr;
  return event->CreateLevelObject(ActivityLevelObject::HudPiece, path, lc, parent);
}

// A null level counts as an ordinary one and gives true.
bool ActivityUtils::UseSecondProgress(const LevelCollection* lc) {
  return !lc || Num(lc->ActivityType) != kHalloween2021;
}

// ---- windows -----------------------------------------------------------------------------

bool ActivityUtils::OnClickPause(LevelCollection* lc) { return OpenEventWindow(lc, Window::Pause); }
bool ActivityUtils::OnGameEnd(LevelCollection* lc) { return OpenEventWindow(lc, Window::Completed); }
bool ActivityUtils::OnGameFail(LevelCollection* lc) { return OpenEventWindow(lc, Window::Failed); }

bool ActivityUtils::OnClickExit(LevelCollection* lc) {
  // The window is opened first, and on false nothing else happens, so the caller can run its
  // common exit. After true, lc is known to be non-null.
  if (!OpenEventWindow(lc, Window::Exit)) return false;
  const int type = Num(lc->ActivityType);
  // These three go back to the world with the event's loading art.
  if (type == kEaster || type == kHalloween2020 || type == kChristmas2020) {
    // EventOf cannot give null here: for these three types OpenEventWindow returns true only
    // through an existing event.
    const std::string art = EventOf(type)->GetLoadingResPath();
    // An empty path, or one that fails the relative path check, only skips the custom art; the
    // return to the world goes ahead regardless.
    if (!art.empty() && CorvaneKit::Asset::IsSafeRelativePath(art)) UiLoadingController::SetLoadingPrefab(art, false);
    ClientMgr::Instance()->BeforeEnterWorld(::EnterWorldParm{});
  }
  return true;
}

bool ActivityUtils::OnClickCloseInMoreguest(LevelCollection* lc) {
  if (!lc) return false;
  const int type = Num(lc->ActivityType);
  // The collection event opens its window only when at least one smile was collected; a level
  // without a result counts as none. The no-die challenge has no such condition.
  if (type == kCollectionRank && (!lc->LevelResult || lc->LevelResult->CurrentSmileCount < 1)) return false;
  return OpenEventWindow(lc, Window::MoreguestClose);
}

bool ActivityUtils::TryPopMoreGuest(LevelCollection* lc, std::function<void()> exitAction) {
  if (!lc || !SubLevelOfType(lc)) return false;
  IActivityLevelEvent* event = EventOf(Num(lc->ActivityType));
  std::optional<SubLevelContinueConfig> cfg = event ? event->SubLevelContinue() : std::nullopt;
  if (!cfg) return false;
  // A negative addLifeTimes means no limit. With 2, the offer is made at counts 0 and 1 and
  // refused at 2; with 0 it is never made.
  if (cfg->addLifeTimes >= 0 && lc->SubLevelContinueLifeTimes >= cfg->addLifeTimes) return false;
  const float seconds = static_cast<float>(cfg->addLifeTime);
  // The seconds are captured by value, because the action may run after this method has returned
  // and its local config is gone.
  auto okAction = [seconds] { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameAddTime, seconds); };
  // The offer counts before it opens, whether or not the player then buys.
  lc->SubLevelContinueLifeTimes += 1;
  // The event is non-null here, since cfg holds a value only when an event supplied it.
  if (event->OpenSubLevelMoreguest(*cfg, okAction, std::move(exitAction), lc)) return true;
  // The window did not open, so the count is taken back and the failed attempt does not use up one
  // of the allowed offers.
  lc->SubLevelContinueLifeTimes -= 1;
  return false;
}

bool ActivityUtils::TryPopActivityMoreGuest(LevelCollection* lc) {
  if (!lc || Num(lc->ActivityType) != kChristmas2020) return false;
  IActivityLevelEvent* event = EventOf(kChristmas2020);
  // The level is identified by both its map level id and its event level number, passed as text.
  return event && event->OpenActivityMoreguest(lc, kPlacementLevelFail, std::to_string(lc->LevelId),
                                               std::to_string(lc->ActivityLevelId));
}

// ---- analytics ---------------------------------------------------------------------------

std::string ActivityUtils::GeneralActivityLevelDatas(LevelCollection* lc) {
  // An ordered object keeps its keys in the order of insertion, so the order of the assignments
  // below is the order in the resulting text. A null level yields "{}".
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  if (!lc) return data.dump();
  const int type = Num(lc->ActivityType);
  // A level without a result counts as not won.
  const bool won = lc->LevelResult && lc->LevelResult->IsSuccess;
  auto subLevelKeys = [&] {
    data["has_ghost"] = lc->ShouldProduceSuperCustomer;
    data["is_appear"] = lc->SubLevelResult != LevelCollection::SubLevelState::None;
    data["is_random"] = true;
    data["diamond_cost"] = lc->SubLevelContinueLifeCost;
  };
  // The result key is written only for a won or lost sub-level; in other states it is absent. A
  // win adds the time left, a loss the dishes served. The goals appear only when a super customer
  // was due and its row is present.
  auto subLevelResultKeys = [&] {
    if (lc->ShouldProduceSuperCustomer && lc->ActivitySpriteConfig) {
      data["target"] = lc->ActivitySpriteConfig->Target();
      data["time_limit"] = lc->ActivitySpriteConfig->Lifetime();
    }
    if (lc->SubLevelResult == LevelCollection::SubLevelState::Win) {
      data["result"] = true;
      data["time_left"] = lc->SubLevelTimeLeft;
    } else if (lc->SubLevelResult == LevelCollection::SubLevelState::Fail) {
      data["result"] = false;
      data["dishes"] = lc->SubLevelScore;
    }
  };
  const int difficulty = lc->ActivityLevelConfig ? lc->ActivityLevelConfig->Difficulty() : 0;

  if (type == kHalloween2021) {
    IActivityLevelEvent* event = EventOf(type);
    // A closed event leaves the record as "{}". The rogue-like and Halloween 2020 branches differ:
    // they still write their keys, with default values when there is no event.
    if (!event || !event->IsActivityOpened()) return data.dump();
    const ActivityLevelAnalytics a = event->LevelAnalytics(lc);
    subLevelKeys();
    data["goldenticket"] = a.goldenTicket.value_or(false);
    // With a level count of 30, level 30 is not repeated and level 31 is. A missing count is taken
    // as 0, which marks every level number above 0 as repeated.
    data["repeated"] = a.levelCount.value_or(0) < lc->ActivityLevelId;
    data["difficulty"] = difficulty;
    data["helloweenlevelid"] = lc->ActivityLevelId;
    data["reward"] = a.reward.value_or(0);
    subLevelResultKeys();
  } else if (type == kRogueLike) {
    IActivityLevelEvent* event = EventOf(type);
    const ActivityLevelAnalytics a = event ? event->LevelAnalytics(lc) : ActivityLevelAnalytics{};
    data["roguelikelevelid"] = lc->ActivityLevelId;
    data["repeated"] = a.levelCount.value_or(0) < lc->ActivityLevelId;
    // This key is left out when the event gives no value, while the other optional values here are
    // written with a default.
    if (a.protectedTime) data["protectedtime"] = *a.protectedTime;
    data["buff_status"] = a.buffStatus.value_or("");
  } else if (type == kHalloween2020) {
    IActivityLevelEvent* event = EventOf(type);
    const ActivityLevelAnalytics a = event ? event->LevelAnalytics(lc) : ActivityLevelAnalytics{};
    subLevelKeys();
    data["goldenticket"] = a.goldenTicket.value_or(false);
    // Past the copy configs of the event's map the levels repeat (the event's
    // own level rows do not count).
    int levels = 0;
    // 97 is the map id that InitMapIdAndMapConfig gives Halloween levels. If the event, its data,
    // the set or the copy configs are missing, levels stays 0.
    if (event && event->LevelSource())
      if (auto set = event->LevelSource()->MapConfigSetOf(97); set && set->CopyConfigs)
        levels = static_cast<int>(set->CopyConfigs->size());
    data["repeated"] = levels < lc->ActivityLevelId;
    data["difficulty"] = difficulty;
    data["helloweenlevelid"] = lc->ActivityLevelId;
    subLevelResultKeys();
    if (won) {
      // The rate never drops below 1, so an unset or zero rate cannot erase the reward: a count of
      // 12 with rate 2 records 24, with rate 0 or none 12.
      const int rate = a.luckyDaysRate && *a.luckyDaysRate >= 1 ? *a.luckyDaysRate : 1;
      data["reward"] = lc->GetCurrentActivityCount(lc->ActivityType) * rate;
    }
  } else {
    // Other types reach this branch, whatever the level's own event. The record stays empty unless
    // the level was won while this event is open. The reward is written as text here, but as a
    // number in the Halloween branches.
    IActivityLevelEvent* express = GetLevelEvent(Slot::ExpressCompete2021);
    if (express && express->IsActivityOpened() && won)
      data["reward"] = std::to_string(express->GetPlayerScore(lc->LevelId));
  }
  return data.dump();
}

}  // namespace Corvane
