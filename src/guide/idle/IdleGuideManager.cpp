/*
 * Keeps the idle clock, the player group and the window handle for both hint managers, and finds
 * the last login that offline rules depend on. Init selects the group and hides the window but
 * leaves Inited alone: the subclass sets it once its own table allows a hint, and Tick does
 * nothing before that. Two clocks run side by side, one for idle seconds and one that spaces the
 * evaluations.
 */
#include "guide/idle/IdleGuideManager.h"

#include "config/PlayerPropertiesManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "guide/idle/IdleGuideController.h"
#include "guide/idle/IdleGuideLevelManager.h"
#include "guide/idle/IdleGuideWorldManager.h"
#include "net/APIManager.h"
#include "protocol/Protocol.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {
constexpr int64_t kMsPerDay = 86'400'000;

IdleGuideLastLoginSource& LastLoginSlot() {
  static IdleGuideLastLoginSource source;
  return source;
}
}  // namespace

void SetIdleGuideLastLoginSource(IdleGuideLastLoginSource source) {
  // A source never outlives the world it was set for.
  if (source) engine::World::AddResetHook([] { LastLoginSlot() = nullptr; });
  LastLoginSlot() = std::move(source);
}

std::optional<uint64_t> IdleGuideLastLogin() {
  // A set source replaces the player properties completely, even when it returns nothing.
  if (const IdleGuideLastLoginSource& source = LastLoginSlot()) return source();
  using CorvaneKit::Network::PlayerProperties::PlayerPropertiesManager;
  if (!PlayerPropertiesManager::HasInstance() || !PlayerPropertiesManager::Instance()->IsInitialized())
    return std::nullopt;
  return PlayerPropertiesManager::Instance()->PlayerProperties().last_login_date();
}

Config::IdleGuide::UserGroup PickIdleGuideUserGroup(int currentLevelId) {
  const auto& groups = IdleGuideConfigManager::Instance().UserGroupList;
  for (const auto& group : groups) {
    const bool aboveMin = group.MinLevel() == -1 || currentLevelId >= group.MinLevel();
    // The upper bound is excluded, so adjoining ranges don't overlap: 10 to 20 holds levels 10
    // through 19, and 20 belongs to the next group.
    const bool belowMax = group.MaxLevel() == -1 || currentLevelId < group.MaxLevel();
    if (aboveMin && belowMax) return group;
  }
  engine::Debug::LogError("IdleGuide user group config found error !");
  return groups.empty() ? Config::IdleGuide::UserGroup{} : groups.front();
}

template <class T>
void IdleGuideManager<T>::Init() {
  (void)GetOfflineDays();
  UserGroupConfig = PickIdleGuideUserGroup(ClientMgr::Instance()->CurrLevelId);
  // A window still open from an earlier Init is used again instead of opening a second one.
  if (!IdleGuideController_) IdleGuideController_ = IdleGuideController::Open();
  HideUI();
}

template <class T>
void IdleGuideManager<T>::Exit() {
  Inited = false;
  UIShowing = false;
  // The window may have been destroyed elsewhere; the handle then gives null and only the state is
  // cleared.
  if (IdleGuideController* window = IdleGuideController_.Get()) window->CloseWindow();
  IdleGuideController_ = nullptr;
}

template <class T>
void IdleGuideManager<T>::Tick(float delta) {
  if (!Inited) return;
  _tick += delta;
  _tickProtect += delta;
  // Evaluation needs more than one second since the last. At 0.25 s per frame the sum is exactly 1
  // after four frames, so the fifth evaluates.
  if (_tickProtect > 1) {
    _tickProtect = 0;
    TickFunction();
  }
}

template <class T>
void IdleGuideManager<T>::ResetTime() {
  // Leaves the evaluation clock alone, so checks keep their rhythm while the idle time starts
  // over.
  _tick = 0;
  HideUI();
}

template <class T>
void IdleGuideManager<T>::ShowUI(float worldX, float worldY) {
  if (IdleGuideController* window = IdleGuideController_.Get()) {
    window->gameObject()->SetActive(true);
    window->ChangePosition(worldX, worldY);
  }
  // Set even when there is no window, so the hint still counts as shown and isn't tried at each
  // evaluation by the level hint.
  UIShowing = true;
}

template <class T>
void IdleGuideManager<T>::HideUI() {
  if (IdleGuideController* window = IdleGuideController_.Get()) window->gameObject()->SetActive(false);
  UIShowing = false;
}

template <class T>
IdleGuideController* IdleGuideManager<T>::Controller() const {
  return IdleGuideController_.Get();
}

template <class T>
int IdleGuideManager<T>::GetOfflineDays() {
  const std::optional<uint64_t> lastLogin = IdleGuideLastLogin();
  if (!lastLogin || *lastLogin == 0) return -1;
  const int64_t now = static_cast<int64_t>(CorvaneKit::Network::API::APIManager::Instance()->GetServerTime());
  // Integer division drops the part day: 36 hours are 129,600,000 ms and give 1.
  return static_cast<int>((now - static_cast<int64_t>(*lastLogin)) / kMsPerDay);
}

// The template bodies live in this source file, so each subclass needs its instantiation here or
// its calls fail to link.
template class IdleGuideManager<IdleGuideLevelManager>;
template class IdleGuideManager<IdleGuideWorldManager>;

}  // namespace Corvane
