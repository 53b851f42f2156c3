/*
 * Keeps the progress of one rogue-like event instance and decides what the player is offered next.
 * Nearly everything works on the saved record that GetStorage finds or creates under the activity
 * id, so InitFromServerData has to supply that id first. OnLevelBuilt marks the run as in a level
 * and takes one energy, and SaveResult clears the mark and advances the run. A mark that is still
 * set makes TryPopPlay offer a revive before anything else. Windows and scene changes go through
 * the hooks of RogueLikeWindows, which are checked before they are run.
 */
#include "activity/roguelike/RogueLikeActivityModel.h"

#include <algorithm>

#include "activity/ActivityModel.h"
#include "activity/level/ActivityUtils.h"
#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "assets/SafeNames.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageRogueLikeRecords.h"
#include "world/UiLoadingController.h"

namespace Corvane {

using CorvaneKit::Storage::StorageCookRogueLikeActivity;
using Config::RogueLike::RogueLikeBuffConfigManager;
using Config::RogueLike::RogueLikeConfigManager;

namespace {

RogueLikeConfigManager& Cfg() { return RogueLikeConfigManager::Instance(); }

// Only checks that the hook is set and warns if it is not. The caller runs the hook itself, since
// the hooks take different arguments.
template <class F>
bool Call(const F& hook, const char* name) {
  if (hook) return true;
  engine::WarnSeamUnfilled(std::string("RogueLikeWindows.") + name, "the window does not open");
  return false;
}

// Without a scene machine this counts as outside a level, which lets GetStorage clear a given-up
// run.
bool InLevelScene() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  return fsm && fsm->GetCurrSceneType() == SceneType::Game;
}

}  // namespace

RogueLikeWindows& RogueLikeWindows::Instance() {
  static RogueLikeWindows windows;
  return windows;
}

void RogueLikeBuffGroup::AddBuff(const std::shared_ptr<Buff>& buff) {
  if (buff) buffForLevelDic[buff->BuffLevel()].push_back(buff);
}

// Takes out one copy per call, the one added last: removing id 7 from 7, 9, 7 leaves 7, 9. The
// list is found by the buff's level, so the argument must carry the level it was added under.
void RogueLikeBuffGroup::RemoveBuff(const std::shared_ptr<Buff>& buff) {
  if (!buff) return;
  auto it = buffForLevelDic.find(buff->BuffLevel());
  if (it == buffForLevelDic.end()) return;
  auto& list = it->second;
  for (auto at = list.rbegin(); at != list.rend(); ++at)
    if (*at && (*at)->Id() == buff->Id()) {
      // A reverse iterator's base() points one element past the one it refers to, hence the step
      // with next. The erase invalidates the loop's iterators, so the method returns at once.
      list.erase(std::next(at).base());
      return;
    }
}

// ---- lifecycle ----------------------------------------------------------------------

void RogueLikeActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                bool manualEnd, const std::string& configJson,
                                                const std::string& activitySubType) {
  // Copied before the base call takes the new data, so that the two ids can still be compared
  // afterwards.
  const std::string previous = ActivityId;
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  if (previous != activityId) ResetLevelAndTimeLineCache();  // another instance's level is not ours
  Cfg().InitConfig(configJson);
  // Must follow the line above, because the map id that selects the buff tables is read from the
  // configuration just loaded.
  RogueLikeBuffConfigManager::Instance().InitConfig(Cfg().RogueLikeMapId());
}

bool RogueLikeActivityModel::IsActivityOpened() {
  auto cfg = Cfg().ActivityConfig();
  if (!ActivityEntity::IsActivityOpened(false) || !cfg) return false;
  return ActivityModel::Instance()->CheckOpenType(cfg->OpenType(), cfg->OpenTypeParam(), "RogueLike", false);
}

bool RogueLikeActivityModel::IsActivityInReward() {
  auto cfg = Cfg().ActivityConfig();
  if (!ActivityEntity::IsActivityInReward() || !cfg) return false;
  if (!ActivityModel::Instance()->CheckOpenType(cfg->OpenType(), cfg->OpenTypeParam(), "RogueLike", true))
    return false;
  auto r = GetStorage();
  // The reward phase exists only for players who entered at least one level; OnLevelBuilt makes
  // that count.
  return r && r->LevelEnterTimes.Count() > 0;
}

// Looks up the record of the current instance, creates it on first use and clears a given-up run
// before returning it. Callers must handle null, which is returned while the storage is not loaded
// or the activity id is empty.
std::shared_ptr<StorageCookRogueLikeActivity> RogueLikeActivityModel::GetStorage() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  // Before the server's entry there is no instance to keep a record for.
  if (!cook || ActivityId.empty()) return nullptr;
  auto& holder = cook->ActivityDataNew.Get();
  auto r = CorvaneKit::Storage::FindActivityRecord<StorageCookRogueLikeActivity>(holder, ActivityId);
  if (!r) {
    r = std::make_shared<StorageCookRogueLikeActivity>();
    auto cfg = Cfg().ActivityConfig();
    // A new record starts with full energy, or 0 without a configuration row, and its refill clock
    // starts now.
    r->EnergyData.Get().Energy = cfg ? cfg->MaxEnergy() : 0;
    r->EnergyData.Get().LastAutoAddEnergyTime = ServerNow();
    holder.ActivityRogueLike.Set(CorvaneKit::Storage::ActivityRecordKey<StorageCookRogueLikeActivity>(ActivityId), r);
  }
  // A given-up run is wiped only outside the level scene, so the running level keeps its buffs and
  // saved level until it is left. LastFinishedLevel = 0 sends the player back to level 1, while
  // the highest level, the entry counts and the energy stay. Clearing both flags keeps the wipe
  // from repeating on the next call.
  if (r->InLevel() && r->GiveUpRevive() && !InLevelScene()) {
    r->InLevel = false;
    r->GiveUpRevive = false;
    r->LastBuffUnlock = false;
    r->RefreshByDiamond = false;
    r->LastFinishedLevel = 0;
    r->Buffs.Clear();
    r->BuffLeftTimes.Clear();
    r->RandomBuffs.Clear();
    r->SelectedBuffId = 0;
    r->LevelConfigJson = std::string();
    r->TimeLineConfigJson = std::string();
    r->GenerateActivityLevelId = 0;
  }
  return r;
}

void RogueLikeActivityModel::Update() {
  // Runs before the phase check, so the state is stepped even while the event is neither open nor
  // in its reward phase.
  StepState();
  if (!IsActivityOpened() && !IsActivityInReward()) return;
  if (!IsEnergyFull() && IsTimeToAutoAddEnergy()) AutoAddEnergy();
  // Fires only when unlimited energy starts or ends. The new state is stored before the dispatch,
  // so listeners already see it and the next update does not send the event again.
  if (IsEnergyUnlimited() != IsEnergyUnlimitedState) {
    IsEnergyUnlimitedState = IsEnergyUnlimited();
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<RogueLikeEnergyChangedEvent>(IsEnergyUnlimitedState, EnergyNumber(), 0));
  }
}

void RogueLikeActivityModel::ResetForTests() {
  ResetLevelAndTimeLineCache();
  buffGroupDic.clear();
  buffDebugInfo.clear();
  IsEnergyUnlimitedState = false;
}

// ---- levels, scenes and paths ---------------------------------------------------------

int RogueLikeActivityModel::GetCurrentActivityLevelId() {
  auto r = GetStorage();
  return (r ? r->LastFinishedLevel() : 0) + 1;
}

int RogueLikeActivityModel::GetActivityLevelCount() const {
  // One tier stands for one limited level, so the list's length is where the limited stretch ends;
  // it is 0 while no tiers are loaded.
  const auto& tiers = RogueLikeBuffConfigManager::Instance().PlayerTierList;
  return tiers ? static_cast<int>(tiers->size()) : 0;
}

int RogueLikeActivityModel::GetRealLevelId(int activityLevelId) const {
  return IsEndless(activityLevelId) ? activityLevelId - GetActivityLevelCount() : activityLevelId;
}

int RogueLikeActivityModel::GetLevelIdByActivityLevelId(int activityLevelId) const {
  // Packs map and level into one id: level 3 on map 2 gives 30 + 2000 + 1 = 2031. Levels 1 to 99
  // stay within their map's block of 1000.
  return activityLevelId * 10 + RogueLikeLevelConfigManager::Instance().ActivityMapId() * 1000 + 1;
}

void RogueLikeActivityModel::EnterLevel(int activityLevelId) {
  auto& w = RogueLikeWindows::Instance();
  if (!Call(w.enterLevel, "enterLevel")) return;
  w.enterLevel(GetLevelIdByActivityLevelId(activityLevelId), Cfg().MapId(), activityLevelId);
}

void RogueLikeActivityModel::EnterActivityScene() {
  auto& w = RogueLikeWindows::Instance();
  if (Call(w.enterActivityScene, "enterActivityScene")) w.enterActivityScene();
}

void RogueLikeActivityModel::SetLoading() {
  const std::string art = GetLoadingResPath();
  // The UI path is tested on its own because the art path always contains fixed text and so is
  // never empty.
  if (!GetUiPath().empty() && CorvaneKit::Asset::IsSafeRelativePath(art))
    UiLoadingController::SetLoadingPrefab(art, false);
}

std::string RogueLikeActivityModel::GetLoadingResPath() const { return "UI/" + GetUiPath() + "/RogueLikeLoading"; }
std::string RogueLikeActivityModel::GetUiPath() const { return Cfg().UiPath(); }
std::string RogueLikeActivityModel::GetAtlasName() const {
  const std::string name = Cfg().AtlasName();
  // The atlas sits in a folder of its own name, so "A" becomes "A/A"; an empty name stays empty
  // instead of turning into "/".
  return name.empty() ? std::string() : name + "/" + name;
}

// ---- level records, results and revive ---------------------------------------------------

void RogueLikeActivityModel::RecordInLevel() {
  if (auto r = GetStorage()) r->InLevel = true;
}
void RogueLikeActivityModel::RecordCompleteLevel() {
  if (auto r = GetStorage()) r->InLevel = false;
}

void RogueLikeActivityModel::AddLevelEnterTimes(int activityLevelId) {
  auto r = GetStorage();
  if (!r) return;
  // Stays 0 for a level that has no entry yet, so its first entry stores 1.
  int n = 0;
  r->LevelEnterTimes.TryGetValue(activityLevelId, n);
  r->LevelEnterTimes.Set(activityLevelId, n + 1);
}

int RogueLikeActivityModel::GetLevelEnterTimes(int activityLevelId) {
  auto r = GetStorage();
  int n = 0;
  if (r) r->LevelEnterTimes.TryGetValue(activityLevelId, n);
  return n;
}

void RogueLikeActivityModel::OnLevelBuilt(int activityLevelId) {
  RecordInLevel();
  // The level is already built at this point, so missing energy is only logged and the entry still
  // counts.
  if (!CostEnergy(1, RogueLikeActivityBI::ItemChangePlayLevel(activityLevelId)))
    LogWarning("RogueLike: level {0} was entered without event energy", activityLevelId);
  AddLevelEnterTimes(activityLevelId);
}

// Ignores levels of another activity type. LastFinishedLevel has to be set before the buffs are
// drawn, because GetCurrentActivityLevelId derives the next level from it: finishing level 4 draws
// for level 5. The highest level is only ever raised here.
void RogueLikeActivityModel::SaveResult(LevelCollection& lc) {
  if (!IsActivityOpened() && !IsActivityInReward()) return;
  if (lc.ActivityType != ActivityType) return;
  auto r = GetStorage();
  if (!r) return;
  RecordCompleteLevel();
  r->LastFinishedLevel = lc.ActivityLevelId;
  if (lc.ActivityLevelId > r->MaxFinishedLevel()) r->MaxFinishedLevel = lc.ActivityLevelId;
  RandomBuffs(GetCurrentActivityLevelId());
  AddExp(lc.ActivityLevelId);
}

bool RogueLikeActivityModel::IsGalleryUnlocked() {
  LogError("RogueLike: IsGalleryUnlocked is not provided by this event");
  return false;
}

void RogueLikeActivityModel::Prepare2PlayLevel(LevelCollection& /*lc*/, bool /*isActivityOpened*/) {
  LogError("RogueLike: Prepare2PlayLevel is not provided by this event");
}

void RogueLikeActivityModel::OnLevelWon(LevelCollection& lc) {
  if (lc.LevelResult) lc.LevelResult->SendEvent(false);
  ActivityUtils::SaveResult(&lc);
  // Gives back the one energy that OnLevelBuilt charges, under the same reason, so energy is meant
  // to be lost only on levels that are not won.
  AddEnergy(1, RogueLikeActivityBI::ItemChangePlayLevel(lc.ActivityLevelId), GetWay::Free);
}

bool RogueLikeActivityModel::IsCanRevive() {
  auto r = GetStorage();
  // InLevel is still set when a level ended without a saved result, and that is what makes a
  // revive possible.
  return r && r->InLevel() && !r->GiveUpRevive();
}

int RogueLikeActivityModel::GetReviveCurPrice() {
  auto cfg = Cfg().ActivityConfig();
  auto r = GetStorage();
  // The price grows with the level being played: a base of 10 costs 10 on level 1 and 50 once four
  // levels are finished.
  return cfg && r ? cfg->CurPrice() * (r->LastFinishedLevel() + 1) : 0;
}

int RogueLikeActivityModel::GetReviveOriginPrice() {
  auto cfg = Cfg().ActivityConfig();
  auto r = GetStorage();
  return cfg && r ? cfg->OriginPrice() * (r->LastFinishedLevel() + 1) : 0;
}

// The fixed false lets Revive return this call directly: opening the store is not a revive, and
// the player has to ask again after buying.
bool RogueLikeActivityModel::RequireStore() {
  auto& w = RogueLikeWindows::Instance();
  if (Call(w.openDiamondStore, "openDiamondStore")) w.openDiamondStore();
  return false;
}

bool RogueLikeActivityModel::Revive() {
  auto r = GetStorage();
  if (!r) return false;
  const int price = GetReviveCurPrice();
  DiamondModel* diamonds = DiamondModel::Instance();
  if (diamonds->DiamondNumber() < price) return RequireStore();
  // A price of 0 skips the charge. When the charge is refused, InLevel stays set and the revive
  // remains on offer.
  if (price > 0 && !diamonds->CostDiamond(price, RogueLikeActivityBI::RoguelikeReviveCostDiamond(), true))
    return false;
  // Ends the pending revive but leaves LastFinishedLevel and the buffs, so the run goes on at the
  // same level.
  r->InLevel = false;
  return true;
}

// Only sets the flag and drops the cached level. InLevel must stay set, since GetStorage wipes the
// run when it finds both flags outside the level scene.
void RogueLikeActivityModel::GiveUpRevive() {
  if (auto r = GetStorage()) r->GiveUpRevive = true;
  ResetLevelAndTimeLineCache();
}

// ---- pop-up checks ---------------------------------------------------------------------

void RogueLikeActivityModel::TryPopPlay() {
  if (!IsActivityOpened()) return;
  // The order is the priority: a pending revive hides the buff choice, and the start window opens
  // only when neither is due.
  if (TryPopRevive()) return;
  if (TryOpenBuffSelect()) return;
  auto& w = RogueLikeWindows::Instance();
  if (Call(w.openStart, "openStart")) w.openStart();
}

bool RogueLikeActivityModel::TryPopRevive() {
  if (!IsCanRevive()) return false;
  auto& w = RogueLikeWindows::Instance();
  if (Call(w.openRevive, "openRevive")) w.openRevive();
  // True means that a revive is pending, even if no window could be opened, so TryPopPlay does not
  // go on to the start window.
  return true;
}

}  // namespace Corvane
