/*
 * Decides at level start whether the hint runs, then points the hand at a desk part once the
 * player has idled long enough. Init picks the table record and sets the shared timers; the base's
 * Tick leads to TickFunction, which searches the desk or shows the remembered part again.
 * CheckIdleGuide moves that memory along with the food, and Exit drops it together with the level
 * pointer.
 */
#include "guide/idle/IdleGuideLevelManager.h"

#include <algorithm>

#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "guide/idle/IdleGuideController.h"
#include "guide/level/GameGuideManager.h"
#include "level/core/LevelCollection.h"
#include "level/desk/BaseComponent.h"
#include "level/desk/DeskController.h"
#include "net/APIManager.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StoragePromptRecords.h"

namespace Corvane {

namespace {
constexpr int64_t kMsPerDay = 86'400'000;
}

float IdleGuideLevelManager::CurrentTime() const {
  const auto& times = LevelConfig.Time();
  if (times.empty()) return 0;
  // Clamped so that an index left from a longer Time list still reads a valid entry.
  const int index = std::clamp(TickIndex, 0, static_cast<int>(times.size()) - 1);
  return static_cast<float>(times[index]);
}

bool IdleGuideLevelManager::IsGuideReturnUser() {
  const std::optional<uint64_t> login = IdleGuideLastLogin();
  // A stored login of 0 counts as unknown, not as an absence since 1970.
  if (!login || *login == 0) return false;
  const int64_t lastLogin = static_cast<int64_t>(*login);
  auto* save = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  const auto& returns = IdleGuideConfigManager::Instance().ReturnConfigList;
  // Only the first return rule is used; without a save or a rule nobody counts as returning.
  if (!save || returns.empty()) return false;
  const Config::IdleGuide::ReturnConfig& rule = returns.front();
  auto& record = save->LevelIdleGuideData.Get();
  const int64_t now = static_cast<int64_t>(CorvaneKit::Network::API::APIManager::Instance()->GetServerTime());
  // With OfflineDays 7 the gap must reach 604,800,000 ms. A login already marked is not marked
  // again, or the count would fall back to 0 at every level.
  if (lastLogin != record.ReturnMarkDate.Get() &&
      now - lastLogin >= static_cast<int64_t>(rule.OfflineDays()) * kMsPerDay) {
    record.ReturnMarkDate = lastLogin;
    record.TotalGuideTimes = 0;
  }
  // The mark outlives the login that set it, so unused hinted levels carry over to later sessions.
  if (record.ReturnMarkDate.Get() < 1) return false;
  // With ReturnPointCount 3, three calls return true and the fourth false. Asking uses one up, so
  // call this once per level start.
  if (record.TotalGuideTimes.Get() < rule.ReturnPointCount()) {
    record.TotalGuideTimes = record.TotalGuideTimes.Get() + 1;
    return true;
  }
  return false;
}

void IdleGuideLevelManager::Init(LevelCollection* levelCollection) {
  if (!levelCollection) return;
  IdleGuideManager::Init();
  const int levelId = levelCollection->LevelId;
  bool found = false;
  // The first record matching both player group and map wins; later duplicates are ignored.
  for (const auto& record : IdleGuideConfigManager::Instance().LevelList) {
    if (record.UserGroupId() == UserGroupConfig.Id() && record.MapId() == levelCollection->MapId) {
      LevelConfig = record;
      found = true;
      break;
    }
  }
  if (!found || LevelConfig.Swtich() == 0) return;

  // Asked before the level-number rules, so a returning player gets the hint in any level whose
  // record is switched on, and that level is counted.
  bool start = IsGuideReturnUser();
  if (!start && levelId % 10 == 1) {
    // Level 2031 ends in 1 and gives 31 / 10 = 3, so a PointCount of 3 or more starts the hint.
    if (LevelConfig.PointCount() >= (levelId % 1000) / 10) {
      start = true;
    } else if (const auto& foods = levelCollection->MapConfigSet.FoodConfigs) {
      for (const auto& food : *foods) {
        const int unlock = food->UnlockLevel();
        // Compares tens: at level 2031 a food unlocked at 2015 gives 203 - 201 = 2, which needs a
        // NewPointCount of at least 3. Foods that unlock later don't count.
        if (unlock <= levelId && levelId / 10 - unlock / 10 < LevelConfig.NewPointCount()) {
          start = true;
          break;
        }
      }
    }
  }
  if (!start) return;
  TickIndex = 0;
  _tick = 0;
  // At 1 the first tick with any positive time already evaluates.
  _tickProtect = 1;
  Inited = true;
  LevelCollectionPtr = levelCollection;
}

void IdleGuideLevelManager::Tick(float delta) {
  // Returning before the base call freezes the idle time during a tutorial; it goes on from the
  // same value afterwards.
  if (GameGuideManager::HasInstance() && GameGuideManager::Instance()->IsRunning()) return;
  IdleGuideManager::Tick(delta);
}

void IdleGuideLevelManager::ResetTime() { IdleGuideManager::ResetTime(); }

void IdleGuideLevelManager::TickFunction() {
  if (UIShowing || !LevelCollectionPtr) return;
  // Strictly more than the configured seconds must have passed; exactly equal still waits.
  if (_tick <= CurrentTime()) return;
  BaseComponent* part = guideComponent_.Get();
  if (!part) {
    DeskController* desk = LevelCollectionPtr->DeskCtr;
    if (!desk) return;
    BaseComponent* found = nullptr;
    Customer* customer = nullptr;
    engine::Transform* element = desk->GetCanProduceFoodToCustomer(&found, &customer);
    // Nothing on the desk can be advanced: the idle time keeps running, so the search repeats at
    // the next evaluation.
    if (!element) return;
    PointAt(found, customer);
    const engine::Vector3 at = element->Position();
    ShowUI(at.x, at.y);
    // Only a fresh search moves to the next wait. With Time {5, 10} the first hint needs over 5
    // idle seconds, later ones over 10, as the last entry repeats.
    if (TickIndex < static_cast<int>(LevelConfig.Time().size()) - 1) ++TickIndex;
    return;
  }
  // When this forgets the part, nothing shows now; the next evaluation searches the desk anew.
  if (CheckResetGuideComponent()) return;
  const engine::Vector3 at = part->transform()->Position();
  ShowUI(at.x, at.y);
}

bool IdleGuideLevelManager::CheckResetGuideComponent() {
  BaseComponent* part = guideComponent_.Get();
  if (!part) return true;
  switch (part->ComponentType()) {
    case ComponentTypeEnum::E_Cook:
      if (part->IsWork()) return true;  // remembered until it is done
      [[fallthrough]];
    case ComponentTypeEnum::E_Food:
    case ComponentTypeEnum::E_Plate:
      // A part that can still be tapped stays the target; one that can't is forgotten, customer
      // included.
      if (part->Precheck_OnBtnClick()) return false;
      ResetGuideComponent();
      return true;
    default:
      return false;
  }
}

void IdleGuideLevelManager::CheckIdleGuide(BaseComponent* current, BaseComponent* next, int componentType) {
  BaseComponent* part = guideComponent_.Get();
  // Taps on parts other than the remembered one, or with a differing type, leave the hint alone.
  if (!part || static_cast<int>(part->ComponentType()) != componentType || part != current) return;
  guideComponent_ = next;
  if (!next) {
    ResetGuideComponent();
    return;
  }
  // The next part shows at the next tick, though the tap itself restarted the idle time.
  _tick = CurrentTime() + 1;
  // Above the one-second limit, so the next running tick evaluates at once.
  _tickProtect = 2;
}

void IdleGuideLevelManager::PointAt(BaseComponent* part, Customer* customer) {
  guideComponent_ = part;
  orderCustomer_ = customer;
}

void IdleGuideLevelManager::ResetGuideComponent() {
  guideComponent_ = nullptr;
  orderCustomer_ = nullptr;
  HideUI();
}

void IdleGuideLevelManager::Exit() {
  IdleGuideManager::Exit();
  LevelCollectionPtr = nullptr;
  // The base has already let go of the window, so the HideUI inside only clears the flag.
  ResetGuideComponent();
}

BaseComponent* IdleGuideLevelManager::GuideComponentPart() const { return guideComponent_.Get(); }
Customer* IdleGuideLevelManager::OrderCustomerPart() const { return orderCustomer_; }

bool IdleGuideLevelManager::ShownWorldPoint(float* x, float* y) const {
  IdleGuideController* window = Controller();
  // The outputs stay untouched when this returns false.
  if (!UIShowing || !window) return false;
  const engine::Vector3 world = window->IconWorldPosition();
  if (x) *x = world.x;
  if (y) *y = world.y;
  return true;
}

}  // namespace Corvane
