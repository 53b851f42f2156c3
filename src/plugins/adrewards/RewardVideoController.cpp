/*
 * Runs one pop-up in two variants, chosen by PanelType, which OnOpenWindow takes from the opening
 * argument. In the ad variant OnSureClick starts a video and closes the window, and the static
 * OnVideoFinished later draws and grants the bonus using just the placement copied at the click.
 * In the invite variant OnSureClick starts the invitation and raises InviteMessagerSuccess, which
 * OnApplicationPause reads when the app resumes. VideoPosition gets its default in OnOpenWindow
 * and is replaced by OpenFromStore afterwards, so that order has to stay.
 */
#include "plugins/adrewards/RewardVideoController.h"

#include <any>
#include <memory>
#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "plugins/adlogic/AdPlacementMonitor.h"
#include "plugins/adrewards/AdRewardSeams.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StoragePromptRecords.h"
#include "ui/Notice4Controller.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"
#include "world/map/LobbySeams.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RewardVideoController, RewardVideoController);

namespace Corvane {

namespace {

using Bi = RMBI::BiEventRM9;
constexpr const char* kAtlas = "UICommon/UICommon";

std::string Localized(const std::string& key) { return LocalizationManager::Instance().GetLocalizedString(key); }

Notice4Controller* OpenNotice() {
  return UIManager::Instance()->OpenWindow<Notice4Controller>(Notice4Controller::kPath, UIWindowType::PopupTip);
}

// Flies the gems from the middle coordinates {0, 0} to the lobby's diamond icon. The change event
// goes out from the flight's callback and carries the balance read at that moment, not the one at
// the start. Without the icon there is no flight and no event.
void FlyDiamonds(int amount) {
  ui::EffectManager* effects = ui::EffectManager::Instance();
  engine::Transform* target = effects->LobbyDiamondIcon();
  if (!target) return;
  const engine::Vector3 to = target->Position();
  effects->FlyDiamonds({0, 0}, {to.x, to.y}, 1.2f, amount, [] {
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 1));
  });
}

// std::any_cast needs the exact stored type, so an enum value and a plain int are tested
// separately: StoreType::Invite and the int 1 both give Invite. Anything else is logged and gives
// no type, which leaves PanelType as it was.
std::optional<RewardVideoController::StoreType> TypeOf(const std::any& arg) {
  if (const auto* type = std::any_cast<RewardVideoController::StoreType>(&arg)) return *type;
  if (const auto* number = std::any_cast<int>(&arg)) return static_cast<RewardVideoController::StoreType>(*number);
  engine::Debug::LogWarning("Common/RewardVideo: an opening argument that is not a panel type; the ad variant shows");
  return std::nullopt;
}

}  // namespace

RewardVideoController::Lookups::Lookups() {
  Bind("RewardVideo/sureButton", sureButton);
  Bind("RewardVideo/close", close);
  Bind("RewardVideo/MidImage/coin", coin);
  Bind("RewardVideo/MidImage/Text1", Text1);
  Bind("RewardVideo", panel);
}

bool RewardVideoController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RewardVideoController* RewardVideoController::OpenFromStore(StoreType type) {
  auto* window =
      UIManager::Instance()->OpenWindow<RewardVideoController>(kPath, UIWindowType::PopupTip, {std::any(type)});
  // Has to follow OpenWindow, because OnOpenWindow sets VideoPosition to E_MainScene and would
  // overwrite an earlier value.
  if (window) window->VideoPosition = RewardedVideoPositionEnum::E_CloseStore;
  return window;
}

void RewardVideoController::PrivateAwake() {
  // The window plays its own sound on the next line, so the default opening sound is switched off.
  isPlayDefaultOpenAudio = false;
  AudioManager::PlaySound("sfx_button_l");
  lookups_.FindChildren(transform());
  // The found children are copied into the public fields, which the rest of the class works with;
  // the panel stays in lookups_ for the opening tween.
  ButtonSureButton = lookups_.sureButton;
  ButtonCloseButton = lookups_.close;
  MidImage = lookups_.coin;
  Text1 = lookups_.Text1;
  engine::Ref<RewardVideoController> self = this;
  if (engine::Button* sure = ButtonSureButton.Get()) {
    sure->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnSureClick();
    });
    // Only the ad variant is an ad offer.
    AdRewardedVideoPlacementMonitor::Bind(sure->gameObject(), "E_CloseStore", [self] {
      // PanelType is read each time the monitor asks, not now: the opening argument is applied
      // later, in OnOpenWindow, and until then the field holds its default, AD.
      auto* w = self.Get();
      return w && w->PanelType == StoreType::AD;
    });
  }
  if (engine::Button* close = ButtonCloseButton.Get()) close->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnCloseClick();
    });
}

void RewardVideoController::OnOpenWindow(const Args& objs) {
  if (engine::Transform* panel = lookups_.panel.Get()) CommonUtils::TweenOpen(panel);
  // The rate-us record gets the time of this pop-up in both variants; nothing is written while the
  // save is not loaded.
  if (auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>())
    cook->RateUsData->LastPopUpTime = CommonUtils::GetTimeStamp();
  // The default for openers other than OpenFromStore. It decides which placement's reward
  // configuration OnVideoFinished draws from.
  VideoPosition = RewardedVideoPositionEnum::E_MainScene;
  if (!objs.empty()) {
    if (auto type = TypeOf(objs.front())) PanelType = *type;
  }
  // The ad variant needs its text alone, as the picture is changed for the invite variant only;
  // the invite event must not be sent for an ad offer, hence the early return.
  if (PanelType != StoreType::Invite) {
    if (LocalizeText* text = Text1.Get()) text->SetText(Localized("&key.UI_rewardvideo_popup_desc1_text"));
    return;
  }
  if (engine::Image* image = MidImage.Get()) {
    image->SetSprite(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(kAtlas, "icon_video_pt_2"));
    image->SetNativeSize();
  }
  if (LocalizeText* text = Text1.Get()) text->SetText(Localized("&key.UI_rewardVideo_invite_popup_text"));
  RMBI::SendGameEvent(Bi::GAME_EVENT_CLOSE_SHOP_INVITE_POP);
}

void RewardVideoController::OnSureClick() {
  AudioManager::PlaySound("sfx_button_s");
  if (PanelType == StoreType::AD) {
    // The window closes now; the reward works from the placement taken here.
    const RewardedVideoPositionEnum position = VideoPosition;
    // The callback captures the placement by value and calls a static method, so it holds no
    // pointer to the window that closes on the next line.
    AdLogicManager::Instance()->TryShowRewardedVideo(
        RewardedVideoPositionEnum::E_CloseStore,
        [position](bool isFinished, std::string) { OnVideoFinished(isFinished, position); });
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  RMBI::SendGameEvent(Bi::GAME_EVENT_CLOSE_SHOP_INVITE_FACEBOOK);
  AdLogicManager::Instance()->specialOrder(true);
  AdRewardServices::Invite().MessagerInvite();
  // The window stays open here and remembers that an invitation was started. The flag says nothing
  // about whether a friend was actually invited.
  InviteMessagerSuccess = true;
}

void RewardVideoController::OnCloseClick() {
  AudioManager::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
}

void RewardVideoController::OnApplicationPause(bool paused) {
  if (!paused && InviteMessagerSuccess) {
    // Lowered before the notice opens, so one invitation is explained once and a later resume does
    // not repeat it. Without a global configuration the level falls back to 0.
    InviteMessagerSuccess = false;
    const auto& global = GameConfigManager::Instance()->GlobalConfig;
    const int level = global ? global->InviteRewardLevel() : 0;
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedStringWithFormat(
        "&key.UI_social_invite_howto_msg", CommonUtils::GetDisplayIDByLevelId(level));
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
  }
  CloseWindowWithinUIMgr(true, false);
}

void RewardVideoController::OnVideoFinished(bool isFinished, RewardedVideoPositionEnum position) {
  // A video that was not finished grants nothing, and neither does one that reports back while the
  // progress choice is open. No configuration for the placement, or no bonus drawn from it, also
  // ends here without a grant.
  if (!isFinished || LobbyServices::Platform().IsChooseProgressOpen()) return;
  AdLogicManager* rules = AdLogicManager::Instance();
  const auto& configs = rules->AdRewardConfigs();
  auto config = configs.find(static_cast<int>(position));
  if (config == configs.end()) return;
  std::optional<ConfigHub::Ad::Bonus> bonus = rules->RandomRewardByRewardAds(config->second);
  if (!bonus) return;
  // Max is exclusive: 5 and 8 give 5, 6 or 7. Equal bounds skip the draw and give Min.
  const int amount = bonus->Max() > bonus->Min() ? engine::Random::Range(bonus->Min(), bonus->Max()) : bonus->Min();
  auto icon = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(kAtlas, bonus->Image());
  RMBI::ItemChangeReasonArgs reason(Bi::ITEM_CHANGE_REASON_ADS);
  // The reason names the closing store's place id, whichever placement the bonus was drawn from;
  // without that configuration data1 is left unset.
  if (auto store = rules->GetAdRewardConfig(RewardedVideoPositionEnum::E_CloseStore))
    reason.data1 = std::to_string(store->PlaceId());
  const std::string title = Localized("&key.UI_take_your_reward_text");
  if (bonus->Type() == "coin") {
    CoinModel::Instance()->AddCoin(amount, reason, true);
    if (Notice4Controller* notice = OpenNotice()) notice->SetData(icon, amount, title, [] {});
  } else if (bonus->Type() == "gem") {
    // Coins are added with true as the last argument, gems with false: for gems the change event
    // is sent by FlyDiamonds, which runs from the notice's callback. The balance itself is already
    // raised here, before the notice opens.
    DiamondModel::Instance()->AddDiamond(amount, reason, GetWay::Free, false);
    if (Notice4Controller* notice = OpenNotice()) notice->SetData(icon, amount, title, [amount] { FlyDiamonds(amount); });
  } else {
    engine::Debug::LogWarning("Common/RewardVideo: a bonus of type \"" + bonus->Type() + "\" grants nothing");
  }
}

}  // namespace Corvane
