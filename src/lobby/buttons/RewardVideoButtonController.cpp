/*
 * Runs the watch-a-video button from its creation to its reward. While it lives, the button polls
 * whether the offer still stands and asks the offer list by event to drop it when not. A tap bound
 * at wake opens the TV reward window; OnClick instead drops the button, plays the video and grants
 * a randomly drawn bonus if it was watched to the end.
 */
#include "lobby/buttons/RewardVideoButtonController.h"

#include <memory>
#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/SideButtonCommon.h"
#include "ui/Notice4Controller.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/views/RewardVideoButtonView.h"

namespace Corvane {
namespace {

using Bi = RMBI::BiEventRM9;
constexpr auto kPosition = RewardedVideoPositionEnum::E_MainScene;
constexpr const char* kPlacement = "E_MainScene";
constexpr int kWatchAdsType = static_cast<int>(MainUIActivityButtonListController::ButtonType::WatchAds);

// The button does not destroy itself; the list that holds it does so on this event, and so forgets
// its entry as well.
void DispatchRemove() {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(kWatchAdsType));
}

// The amount of a bonus: Min up to but not including Max; Min when they are
// equal (or, for a malformed row, when Max is below Min).
int DrawAmount(const MainSceneAdBonus& bonus) {
  // With Min 5 and Max 8 the draw gives 5, 6 or 7. Equal bounds skip the draw, and Min 10 with Max
  // 3 logs the error and grants 10.
  if (bonus.Max > bonus.Min) return engine::Random::Range(bonus.Min, bonus.Max);
  if (bonus.Max < bonus.Min)
    engine::Debug::LogError("watch-ads bonus: Max " + std::to_string(bonus.Max) + " below Min " +
                            std::to_string(bonus.Min) + "; granting Min");
  return bonus.Min;
}

Notice4Controller* OpenRewardNotice() {
  return UIManager::Instance()->OpenWindow<Notice4Controller>(Notice4Controller::kPath, UIWindowType::PopupTip);
}

// Grants one bonus of the lobby video's reward configuration. It runs when
// the video ends, by which time the list has dropped the button, so it
// depends on nothing of the button.
void GrantMainSceneBonus() {
  std::optional<MainSceneAdBonus> bonus = LobbyButtonServices::SideButtons().RandomMainSceneAdBonus();
  // Without a drawn bonus nothing is granted and no notice opens.
  if (!bonus) return;
  const int amount = DrawAmount(*bonus);
  RMBI::ItemChangeReasonArgs reason(Bi::ITEM_CHANGE_REASON_ADS);
  reason.data1 = LevelUiServices::Ads().GetAdRewardPlaceId(kPosition).value_or("");
  auto icon = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite("UICommon/UICommon", bonus->Image);
  const std::string title = LocalizationManager::Instance().GetLocalizedString("&key.UI_take_your_reward_text");
  // Only "coin" and "gem" rows pay out; any other type grants nothing and shows no notice.
  if (bonus->Type == "coin") {
    // The counter shows the new total at once.
    CoinModel::Instance()->AddCoin(amount, reason, true);
    if (Notice4Controller* notice = OpenRewardNotice()) notice->SetData(icon, amount, title, [] {});
  } else if (bonus->Type == "gem") {
    // The gems are added before the notice opens, so the grant does not depend on the window or on
    // the flight. The change event is raised from the flight's end callback and reads the total at
    // that moment, not one captured here. Without a lobby diamond icon both the flight and that
    // event are skipped.
    DiamondModel::Instance()->AddDiamond(amount, reason, GetWay::Free, false);
    if (Notice4Controller* notice = OpenRewardNotice()) {
      notice->SetData(icon, amount, title, [amount] {
        ui::EffectManager* effects = ui::EffectManager::Instance();
        engine::Transform* target = effects->LobbyDiamondIcon();
        if (!target) return;
        const engine::Vector3 to = target->Position();
        effects->FlyDiamonds({0, 0}, {to.x, to.y}, 1.2f, amount, [] {
          EventDispatcher::Instance()->DispatchEvent(
              std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 1));
        });
      });
    }
  }
}

}  // namespace

// Only whether the lobby's video is unlocked and a round is left: the full
// ad checks (loaded, caps, gaps) are for the tap, not for showing the button.
bool RewardVideoButtonController::ShouldShowMainSceneAdButton() {
  return LobbyFeatureChecks::Features().MainSceneAdButtonMayShow();
}

RewardVideoButtonController* RewardVideoButtonController::Create(engine::Transform* parent) {
  // Checked before the layout is built, so a refused offer leaves no object behind under the
  // parent.
  if (!ShouldShowMainSceneAdButton()) return nullptr;
  engine::GameObject* go = sidebuttons::BuildLayout(kLayout, parent);
  if (!go) return nullptr;
  LobbyButtonServices::SideButtons().BindPlacementMonitor(go, kPlacement);
  return go->AddComponent<RewardVideoButtonController>();
}

// Constructor and destructor are defined here because the header only forward-declares the view,
// and unique_ptr needs the complete type to delete it.
RewardVideoButtonController::RewardVideoButtonController() : _view(std::make_unique<RewardVideoButtonView>()) {}
RewardVideoButtonController::~RewardVideoButtonController() = default;

void RewardVideoButtonController::Awake() {
  _view->FindChildren(transform());
  // The guarded reference turns a click after the button's destruction into a no-op.
  engine::Ref<RewardVideoButtonController> self = this;
  if (engine::Button* button = _view->Button.Get()) button->onClick.Add([self] {
      if (auto* c = self.Get()) c->OnClickPlayAds();
    });
  RMBI::SendGameEvent(Bi::GAME_ENEVT_WATCHADS_ICON_SHOW);
}

void RewardVideoButtonController::Update() {
  // AdRefresh starts at -1, so the first update checks at once. Each check resets it to 1.0 and
  // the next waits until it falls below zero: with frames of 0.25 s, five of them bring it to
  // -0.25 and the sixth checks. If the button is still there by then and the offer is not, the
  // remove event is raised again.
  if (AdRefresh < 0) {
    if (!ShouldShowMainSceneAdButton()) DispatchRemove();
    AdRefresh = AD_REFRESH_CD;
  } else {
    AdRefresh -= engine::Time::DeltaTime();
  }
}

void RewardVideoButtonController::OnClickPlayAds() {
  // The button stays in the list here; if the offer ends, the check in Update drops it.
  LobbyButtonServices::SideButtons().OpenTVReward();
  RMBI::SendGameEvent(Bi::GAME_ENEVT_TAP_WATCHADS_ICON);
  AudioManager::PlaySound("sfx_button_l");
}

void RewardVideoButtonController::OnClick() {
  // Nothing in this class sets the flag back, so one button object starts at most one video. A
  // button built by a later refresh has its own flag.
  if (!_canTouch) return;
  _canTouch = false;
  AudioManager::PlaySound("sfx_button_l");
  DispatchRemove();
  // The callback captures nothing, since the remove event has already gone out and the button may
  // no longer exist when the video ends. An unfinished video grants nothing.
  LevelUiServices::Ads().TryShowRewardedVideo(kPosition, [](bool isFinished, std::string) {
    if (isFinished) GrantMainSceneBonus();
  });
}

}  // namespace Corvane
