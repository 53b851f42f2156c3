/*
 * Draws the daily-bonus window from DailyBonusModel and carries a claim from the button to the end
 * of its fly effect. Refresh asks the model for the seven states and leaves the result in ShowDay
 * and State, which the claim button and Claim then read. Claim has the model write the save with
 * its event held back and starts the flight; AfterFlight sends the held-back events, and the claim
 * event leads back to Refresh. The listener for that event lives from opening to closing.
 */
#include "lobby/bonus/DailyBounsUIController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/ui/LevelAdPlacements.h"
#include "lobby/bonus/BonusFlyTargets.h"
#include "lobby/bonus/DailyBonusModel.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::DailyBounsUIController, DailyBounsUIController);

namespace Corvane {

namespace {

using BiEventRM9 = RMBI::BiEventRM9;
using DayState = DailyBonusModel::BonusState;
using BonusType = DailyBonusModel::BonusType;
constexpr const char* kClaimEvent = "CLAIM_DAILY_BONUS";
constexpr int kCakeBoostId = 6;

// Accepts a null component, and calls SetActive only when the object's own flag really changes.
void SetShown(engine::Component* c, bool shown) {
  if (c && c->gameObject()->ActiveSelf() != shown) c->gameObject()->SetActive(shown);
}

engine::Vector2 Pos2(const engine::Transform* t) {
  const engine::Vector3 p = t->Position();
  return {p.x, p.y};
}

// Has to keep the same limits as the model's multiplication: the number shown after a claim comes
// from here, the amount granted from there.
int Times(int ratio, int reward) {
  const int64_t total = static_cast<int64_t>(ratio) * reward;
  return static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max()));
}

std::string Localized(const std::string& key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// What follows a claimed day's flight: the window refreshes (through the bus)
// and the counters learn of the change.
void AfterFlight(int day, BonusType type) {
  auto* bus = EventDispatcher::Instance();
  bus->DispatchEvent(std::make_shared<ClaimDailyBonusEvent>(day));
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_CLAIM_DAIY_BONUS, std::to_string(day));
  if (type == BonusType::Boost) {
    bus->DispatchEvent(std::make_shared<RefreshBoostStoreEvent>());
  } else if (type == BonusType::Diamond) {
    // The balance already contains the reward, since the grant came before the flight.
    bus->DispatchEvent(std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 1));
  }
}

}  // namespace

// Binds the widgets once and fills in what stays the same while the window lives: each day's icon,
// amount and label. Refresh later changes only the marks, the large reward and the buttons.
void DailyBounsUIController::PrivateAwake() {
  view_.FindChildren(gameObject()->transform(), true);
  panel_ = view_.Panel;
  for (size_t i = 0; i < dayItems.size(); ++i) {
    const auto& bound = view_.Days[i];
    DayItem& item = dayItems[i];
    item.ImageYesterday = bound.ImageYesterday;
    item.ImageToday = bound.ImageToday;
    item.ImageTommrrow = bound.ImageTommrrow;
    item.ImageIcon = bound.ImageIcon;
    item.TextAwardNumber = bound.TextAwardNumber;
    item.DayText = bound.DayText;
    item.RightImage = bound.RightImage;
    // Array slots start at 0 and days at 1, so slot 6 is day 7. A day without a row keeps whatever
    // its widgets already show.
    const int day = static_cast<int>(i) + 1;
    if (auto row = DailyBonusModel::GetDayConfig(day)) {
      if (item.ImageIcon) item.ImageIcon->SetSprite(kAtlas, row->Image());
      if (item.TextAwardNumber) item.TextAwardNumber->SetText(std::to_string(row->Reward()));
      if (item.DayText)
        item.DayText->SetText(LocalizationManager::Instance().GetLocalizedStringWithFormat("UI_daily_bonus_day", day));
    }
  }
  ButtonClaim = view_.ButtonClaim;
  TextClaimButton = view_.TextClaimButton;
  ButtonDoubleClaim = view_.ButtonDoubleClaim;
  if (ButtonClaim) ButtonClaim->onClick.Add([this] { OnClickClaim(); });
  if (ButtonDoubleClaim) {
    ButtonDoubleClaim->onClick.Add([this] { OnClickDoubleClaim(); });
    // The ad rules report the video's exposure while the button can be used.
    LevelAdPlacements::BindRewardedVideo(ButtonDoubleClaim->gameObject(), RewardedVideoPositionEnum::E_DailyBonus);
  }
  TransformTodayMark = view_.TransformTodayMark;
  TransformTommrrow = view_.TransformTommrrow;
  ImageShowIcon = view_.ImageShowIcon;
  TextShowCount = view_.TextShowCount;
  RewardInfoBg = view_.RewardInfoBg;
  State = 0;
  ChefAvatar::Init(gameObject()->transform());
}

void DailyBounsUIController::OnOpenWindow(const Args& objs) {
  (void)objs;
  // Cleared on each opening; left set, it would make Close return at once and the window could not
  // be closed again.
  closing_ = false;
  if (panel_) CommonUtils::TweenOpen(panel_.Get());
  // Keeps a repeated opening without a close between from adding the listener twice.
  if (!listening_) {
    EventDispatcher::Instance()->AddEventListener(kClaimEvent, this, &DailyBounsUIController::OnClaimDailyBonus);
    listening_ = true;
  }
  Refresh();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FTE_TAP_LOGIN_REWARD);
}

void DailyBounsUIController::OnCloseWindow(bool destroy) {
  (void)destroy;
  // At shutdown the dispatcher may be gone already, so it is reached only while it exists. The
  // flag is cleared in any case, which makes a second call harmless.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kClaimEvent, this, &DailyBounsUIController::OnClaimDailyBonus);
  listening_ = false;
}

void DailyBounsUIController::OnDestroy() {
  // Covers a window destroyed without having been closed: the listener was registered with this
  // object's pointer and must not outlive it.
  OnCloseWindow(true);
  if (CorvaneKit::Asset::ResourcesManager::HasInstance())
    CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(kAtlas);
  // The window's images took the atlas through the engine's own cache too.
  engine::SpriteAtlas::Unload(kAtlas);
  // Last, after both caches have been told to let go of the atlas.
  engine::Resources::UnloadUnusedAssets();
}

void DailyBounsUIController::OnClaimDailyBonus(BaseEvent& evt) {
  (void)evt;
  Refresh();
}

// Rebuilds the whole display from the model, so it can be called at any time. After day 2 is
// claimed, day 3 is NextDayCanClaim: ShowDay becomes 3 and days 1 and 2 get their past marks.
// After day 7 is claimed ShowDay is 1 and no day is marked as past.
void DailyBounsUIController::Refresh() {
  DailyBonusModel* model = DailyBonusModel::Instance();
  // These defaults remain when no day qualifies, as when the save is not loaded; the button then
  // reads OK and closes the window.
  ShowDay = 1;
  State = static_cast<int>(DayState::NotCanClaim);
  for (int day = 1; day <= DailyBonusModel::kCycleDays; ++day) {
    const DayState state = model->GetDailyBonusState(day);
    if (state == DayState::CanClaim || state == DayState::NextDayCanClaim) {
      ShowDay = day;
      State = static_cast<int>(state);
    }
    DayItem& item = dayItems[static_cast<size_t>(day - 1)];
    SetShown(item.ImageToday.Get(), state == DayState::CanClaim);
    SetShown(item.ImageTommrrow.Get(), state == DayState::NextDayCanClaim);
  }
  // A second pass, because the past marks depend on ShowDay, which is settled only when the first
  // has seen all the days.
  for (int day = 1; day <= DailyBonusModel::kCycleDays; ++day) {
    DayItem& item = dayItems[static_cast<size_t>(day - 1)];
    SetShown(item.ImageYesterday.Get(), day < ShowDay);
    SetShown(item.RightImage.Get(), day < ShowDay);
  }
  const bool canClaim = State == static_cast<int>(DayState::CanClaim);
  const bool tomorrow = State == static_cast<int>(DayState::NextDayCanClaim);
  SetShown(TransformTodayMark.Get(), canClaim);
  SetShown(TransformTommrrow.Get(), tomorrow);
  if (RewardInfoBg)
    RewardInfoBg->color = tomorrow ? engine::Color{1.0f, 169 / 255.0f, 63 / 255.0f, 1.0f}
                                   : engine::Color{121 / 255.0f, 209 / 255.0f, 68 / 255.0f, 1.0f};
  if (auto row = DailyBonusModel::GetDayConfig(ShowDay)) {
    if (ImageShowIcon) ImageShowIcon->SetSprite(kAtlas, row->Image());
    if (TextShowCount) TextShowCount->SetText(std::to_string(row->Reward()));
  }
  // Brings back the button that Claim hid for the flight.
  SetShown(ButtonClaim.Get(), true);
  if (TextClaimButton) TextClaimButton->SetText(Localized(canClaim ? "&key.UI_button_claim_text" : "&key.UI_button_ok"));
  SetShown(ButtonDoubleClaim.Get(),
           canClaim && LevelUiServices::Ads().ShouldShowRV(RewardedVideoPositionEnum::E_DailyBonus, true));
}

void DailyBounsUIController::OnClickClaim() {
  AudioManager::PlaySound("sfx_button_s");
  if (State == static_cast<int>(DayState::CanClaim)) {
    // Copied first: with nothing to fly to, Claim refreshes the window before it returns, and
    // ShowDay then already names the next day.
    const int day = ShowDay;
    Claim(1);
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_CLAIM_DAIY_BONUS, std::to_string(day));
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FTE_TAP_LOGIN_REWARD_GET);
    return;
  }
  Close();
}

void DailyBounsUIController::Close() {
  if (closing_) return;  // one close per opening, so the queue goes on once
  closing_ = true;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FTE_TAP_LOGIN_REWARD_END);
  // The tween can finish after the window is gone, so the callback holds a reference it checks
  // instead of a bare `this`.
  engine::Ref<DailyBounsUIController> self(this);
  auto done = [self] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(true, true);
  };
  if (panel_) {
    CommonUtils::TweenClose(panel_.Get(), done);
  } else {
    // Without a panel there is no tween to call back, so the window closes right here.
    done();
  }
}

void DailyBounsUIController::OnClickDoubleClaim() {
  AudioManager::PlaySound("sfx_button_s");
  engine::Ref<DailyBounsUIController> self(this);
  LevelUiServices::Ads().TryShowRewardedVideo(RewardedVideoPositionEnum::E_DailyBonus,
                                              [self](bool isFinished, const std::string&) {
                                                if (!isFinished) return;
                                                // The video ends much later than the click. A window
                                                // gone by then claims nothing, and a day no longer
                                                // claimable is refused by the model.
                                                if (auto* window = self.Get()) window->Claim(2);
                                              });
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FTE_TAP_LOGIN_REWARD_GET);
}

void DailyBounsUIController::Claim(int ratio) {
  const int day = ShowDay;
  // `false` holds back the model's claim event, which would otherwise turn the window to
  // tomorrow's reward before the flight starts. A refused claim leaves the window as it was.
  if (!DailyBonusModel::Instance()->ClaimBonus(day, false, ratio)) return;
  // Both buttons stay hidden until the next Refresh, so no second click lands during the flight.
  SetShown(ButtonClaim.Get(), false);
  SetShown(ButtonDoubleClaim.Get(), false);
  auto row = DailyBonusModel::GetDayConfig(day);
  const int amount = row ? Times(ratio, row->Reward()) : 0;
  // Shows what was really granted: a reward of 50 claimed with ratio 2 reads 100.
  if (TextShowCount) TextShowCount->SetText(std::to_string(amount));
  // Without a row the type is 0, which matches neither branch below and leads straight to the
  // final `end()`.
  const BonusType type = row ? static_cast<BonusType>(row->Type()) : BonusType{0};
  // Captures plain values and not the window, so the events still go out if the window is
  // destroyed during the flight.
  auto end = [day, type] { AfterFlight(day, type); };
  const engine::Vector2 from = ImageShowIcon ? Pos2(ImageShowIcon->gameObject()->transform()) : engine::Vector2{};

  engine::Transform* target = nullptr;
  if (type == BonusType::Boost && BonusFlyTargets::LobbyWindowOpen()) {
    // `row` is set here, as the type can only be Boost when it was read from a row.
    target = row->Arg1() == kCakeBoostId ? BonusFlyTargets::CakeIcon() : BonusFlyTargets::ShopButton();
    // The icon is needed as well as the target, because its own sprite is what flies. The return
    // after each effect leaves `end` to that effect, so it is not also run below.
    if (target && ImageShowIcon) {
      ui::EffectManager::Instance()->FlySprite(ImageShowIcon->sprite(), from, Pos2(target), kFlyTime, end, 1, 0);
      return;
    }
  } else if (type == BonusType::Diamond) {
    target = BonusFlyTargets::DiamondIcon();
    if (target) {
      ui::EffectManager::Instance()->FlyDiamonds(from, Pos2(target), kFlyTime, amount, end);
      return;
    }
  }
  // Nothing to fly to: the window must still come back with its OK button.
  end();
}

}  // namespace Corvane
