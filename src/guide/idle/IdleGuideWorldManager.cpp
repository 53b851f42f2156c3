/*
 * Chooses which lobby button the idle hand points at. Init filters the table by player group and
 * sorts it by the group's priority; each evaluation walks that order, lets FindTarget judge
 * whether a record applies, and shows the first one whose wait is over. Each record keeps its own
 * position in its Time list, while all of them share one idle clock. A press on a button starts
 * everything over, whereas a hint that merely expires keeps the positions.
 */
#include "guide/idle/IdleGuideWorldManager.h"

#include <algorithm>
#include <optional>

#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "engine/GameObject.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "guide/idle/IdleGuideFeatures.h"
#include "lobby/buttons/IMainUIScrollListButton.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/hourly/HourlyBonusModel.h"
#include "lobby/main/MainUIController.h"
#include "ui/UIManager.h"
#include "ui/views/MainUIView.h"

namespace Corvane {

namespace {

// Button types of the lobby's event list (MainUICommonButtonListController)
// and offer list (MainUIActivityButtonListController). The two lists number
// their buttons independently, so each type is looked up in its own list only.
constexpr int kMonthCardSignIn = 202;  // event list
constexpr int kThanksGiving = 203;     // event list
constexpr int kWatchAds = 215;         // offer list
constexpr int kInvite = 216;           // offer list
constexpr int kFacebook = 217;         // offer list

int PriorityPosition(const std::vector<int>& priority, int type) {
  auto it = std::find(priority.begin(), priority.end(), type);
  // A type absent from the priority list gets -1 and therefore sorts ahead of the listed ones.
  return it == priority.end() ? -1 : static_cast<int>(it - priority.begin());
}

// The shown button of `type` in `list`; null when none.
engine::Transform* ListButton(MainUIButtonListController* list, int type) {
  // Visibility is checked first, so a button that exists but is hidden is never pointed at.
  if (!list || !list->GetButtonVisibleByType(type)) return nullptr;
  IMainUIScrollListButton* button = list->GetButtonByType(type);
  return button ? button->ButtonTransform() : nullptr;
}
engine::Transform* EventListButton(MainUIController* lobby, int type) {
  return ListButton(lobby->MainUICommonButtonListController.Get(), type);
}
engine::Transform* OfferListButton(MainUIController* lobby, int type) {
  return ListButton(lobby->MainUIActivityButtonListController.Get(), type);
}

bool PressedOnButton() {
  for (const engine::PointerSample& sample : engine::Input::PointerSamples()) {
    // Only the start of a touch counts; holding or dragging doesn't reset the hint again.
    if (sample.phase != engine::TouchPhase::Began) continue;
    std::vector<engine::RaycastHit> hits = engine::EventSystem::RaycastAll(sample.position);
    if (hits.empty()) continue;
    // Looks at the topmost hit only and climbs its parents, so a press on a label inside a button
    // counts, while a button covered by something else doesn't.
    for (engine::GameObject* go = hits.front().gameObject; go; go = go->Parent())
      if (go->GetComponent<engine::Button>()) return true;
  }
  return false;
}

}  // namespace

void IdleGuideWorldManager::Init() {
  IdleGuideManager::Init();
  WorldConfigs.clear();
  for (const auto& record : IdleGuideConfigManager::Instance().WorldList)
    if (record.UserGroupID() == UserGroupConfig.Id() && record.Swtich() == 1) WorldConfigs.push_back(record);
  // With no usable record Inited is not set here, and the base's Tick skips evaluation while it is
  // false.
  if (WorldConfigs.empty()) return;
  Inited = true;
  _tick = 0;
  _tickProtect = 1;
  const std::vector<int> priority = UserGroupConfig.Priority();
  // Stable, so records of equal priority keep their table order.
  std::stable_sort(WorldConfigs.begin(), WorldConfigs.end(), [&](const auto& a, const auto& b) {
    return PriorityPosition(priority, a.PointType()) < PriorityPosition(priority, b.PointType());
  });
  WorldGuideTimeIndex.clear();
  for (const auto& record : WorldConfigs) WorldGuideTimeIndex[record.Id()] = 0;
}

void IdleGuideWorldManager::Tick(float delta) {
  // The idle time stands still while a step guide runs, rather than building up behind it.
  if (LevelUiServices::Guides().IsWorldGuideRunning()) return;
  IdleGuideManager::Tick(delta);
}

void IdleGuideWorldManager::Update() {
  if (!Inited || !PressedOnButton()) return;
  ResetTime();
  // After a press each record waits its first, usually shortest, time again.
  for (auto& [id, index] : WorldGuideTimeIndex) index = 0;
}

void IdleGuideWorldManager::ResetTime() {
  IdleGuideManager::ResetTime();
  CurrentGuideWorldConfig.reset();
}

void IdleGuideWorldManager::Exit() {
  IdleGuideManager::Exit();
  CurrentGuideWorldConfig.reset();
}

namespace {
std::function<engine::Transform*()>& CoinGameTarget() {
  static std::function<engine::Transform*()> target;
  return target;
}
}  // namespace

void IdleGuideWorldManager::SetCoinGameTarget(std::function<engine::Transform*()> target) {
  CoinGameTarget() = std::move(target);
}

// True means the record applies, which is not the same as having a target: some types return true
// with null, and TickFunction then uses the record up without showing a hand. False passes the
// turn to the next record.
bool IdleGuideWorldManager::FindTarget(GuidePointEnum type, engine::Transform** target) const {
  *target = nullptr;
  MainUIController* lobby = MainUIController::GetUIWindow();
  if (!lobby) return false;
  switch (type) {
    case GuidePointEnum::Candy: {
      HourlyBonusModel* bonus = HourlyBonusModel::Instance();
      // The candy hint needs both a visible icon and a refresh time below 1.
      if (!bonus->ShouldShowHourlyBonusIcon() || bonus->GetRefreshTime() >= 1) return false;
      *target = lobby->View().__HourlyBonusTransform.Get();
      return true;
    }
    case GuidePointEnum::MonthCard: {
      const std::optional<bool> due = IdleGuideMonthCard::SignInDue();
      if (!due) {
        engine::WarnSeamUnfilled("IdleGuideWorldManager.MonthCard", "no month card: its hint never shows");
        return false;
      }
      // Without its button the record is still used: nothing shows, its idle time restarts.
      if (!*due) return false;
      *target = EventListButton(lobby, kMonthCardSignIn);
      return true;
    }
    case GuidePointEnum::GalleryActivity: {
      const std::optional<bool> canBuy = IdleGuideCardEvent::CardToBuy();
      if (!canBuy) {
        engine::WarnSeamUnfilled("IdleGuideWorldManager.GalleryActivity", "no card event: its hint never shows");
        return false;
      }
      if (!*canBuy) return false;
      *target = EventListButton(lobby, kThanksGiving);
      return true;
    }
    case GuidePointEnum::CoinGame:
      if (!CoinGameTarget()) {
        engine::WarnSeamUnfilled("IdleGuideWorldManager.CoinGame", "no card-pack button: its hint never shows");
        return false;
      }
      *target = CoinGameTarget()();
      // Here a missing button passes the turn on, unlike the card types above.
      return *target != nullptr;
    case GuidePointEnum::PlayLevel: {
      EnergyModel* energy = EnergyModel::Instance();
      // Without energy to play the record is skipped, unless energy is unlimited at the moment.
      if (energy->IsEnergyEmpty() && !energy->IsEnergyUnlimited()) return false;
      engine::Button* play = lobby->PlayButton.Get();
      *target = play ? play->transform() : nullptr;
      return true;
    }
    case GuidePointEnum::Ads:
      // The assignment fills the output and the comparison makes the result: no button, no match.
      return (*target = OfferListButton(lobby, kWatchAds)) != nullptr;
    case GuidePointEnum::FacebookLogin:
      return (*target = OfferListButton(lobby, kFacebook)) != nullptr;
    case GuidePointEnum::Invite:
      return (*target = OfferListButton(lobby, kInvite)) != nullptr;
  }
  return true;  // another type: always, with no target
}

void IdleGuideWorldManager::TickFunction() {
  // The clock was set to 0 when the hint appeared, so here it measures how long the hand has been
  // visible. The time positions are kept, so the next wait is the longer one if the list grows.
  if (UIShowing && CurrentGuideWorldConfig && _tick >= static_cast<float>(CurrentGuideWorldConfig->Duration())) {
    ResetTime();
    return;
  }
  // Any window outside the normal set blocks new hints, but the expiry above still runs, so a
  // shown hand doesn't outstay its Duration.
  if (UIManager::Instance()->IsWindowOpenExcept(_normalWindows)) return;
  if (!MainUIController::GetUIWindow()) return;
  for (const auto& record : WorldConfigs) {
    engine::Transform* target = nullptr;
    if (!FindTarget(static_cast<GuidePointEnum>(record.PointType()), &target)) continue;
    const auto& times = record.Time();
    if (times.empty()) continue;
    // A reference into the map, so the increment below is remembered for this record's next turn.
    int& index = WorldGuideTimeIndex[record.Id()];
    index = std::clamp(index, 0, static_cast<int>(times.size()) - 1);
    // Stops the whole walk, not just this record: a lower-priority hint with a shorter wait can't
    // overtake one that applies.
    if (target && _tick < static_cast<float>(times[index])) return;
    CurrentGuideWorldConfig = record;
    // With Time {10, 30} and Duration 3 the hand shows at about 10 s, hides about 3 s later and
    // then needs 30 more idle seconds, as long as no button is pressed.
    if (index < static_cast<int>(times.size()) - 1) ++index;
    if (target) {
      const engine::Vector3 at = target->Position();
      ShowUI(at.x, at.y);
    }
    // Also restarted when there was no target, so a record without a button costs the others their
    // idle time.
    _tick = 0;
    return;
  }
}

}  // namespace Corvane
