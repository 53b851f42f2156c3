/*
 * Offers one drawn bonus for a rewarded video and lets the lobby go on afterwards. PrivateAwake
 * draws the bonus into m_bonus and picks the box picture from it. OnPlayClick copies the bonus
 * into the video callback, because the window closes as the video starts; from then on the static
 * OnPlayFinished grants, reports and resumes the lobby queue without the window. The close button,
 * or a refused video, takes OnCloseClick instead, which starts the routine handed to Open. Both
 * ways end in SaveInfo, which records the placement's cool-down.
 */
#include "plugins/adrewards/NewSeeADSGetBoxController.h"

#include <algorithm>
#include <string>

#include "analytics/RMBI.h"
#include "app/AtlasUtils.h"
#include "config/GameConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/BattleStateModel.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "plugins/adlogic/AdPlacementMonitor.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/checks/WorldCheckModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::NewSeeADSGetBoxController, NewSeeADSGetBoxController);

namespace Corvane {

namespace {

using Bi = RMBI::BiEventRM9;
constexpr auto kPosition = RewardedVideoPositionEnum::E_RewardBoxFromLevel;
constexpr const char* kPlacement = "E_RewardBoxFromLevel";

// Min up to but not including Max; Min when they are equal (or Max is below).
int DrawExclusive(int min, int max) { return max > min ? engine::Random::Range(min, max) : min; }

// The lobby pop-up queue goes on after the box, its level result consumed.
void ResumeLobbyQueue() {
  BattleStateModel::Instance()->ClearBattleState();
  WorldCheckModel::Instance()->RecoveryContinue();
  UIManager::ContinueWorldCheck();  // WorldCheckModel::ContinueCheck
}

}  // namespace

NewSeeADSGetBoxController::Lookups::Lookups() {
  Bind("ROOT/ADSLevelButton", WatchButton);
  Bind("ROOT/CloseButton", CloseButton);
  Bind("ROOT/UIBG/DecorateGroup/BoxImage", BoxImage);
}

bool NewSeeADSGetBoxController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

NewSeeADSGetBoxController* NewSeeADSGetBoxController::Open(NextRoutine next) {
  // The placement is asked before anything is built. A null result means no offer now or a window
  // that did not open; `next` is not started in either case, so the caller has to go on by itself.
  if (!AdLogicManager::Instance()->ShouldShowRV(kPosition, true)) return nullptr;
  auto* box = UIManager::Instance()->OpenWindow<NewSeeADSGetBoxController>(kPath, UIWindowType::PopupTip);
  if (box) box->m_next = std::move(next);
  return box;
}

void NewSeeADSGetBoxController::PrivateAwake() {
  lookups_.FindChildren(transform());
  // The click handlers hold a Ref and test it, so a click that arrives after the window is gone
  // does nothing.
  engine::Ref<NewSeeADSGetBoxController> self = this;
  if (engine::Button* watch = lookups_.WatchButton.Get()) {
    watch->onClick.Add([self] {
      if (auto* box = self.Get()) box->OnPlayClick();
    });
    AdRewardedVideoPlacementMonitor::Bind(watch->gameObject(), kPlacement);
  }
  if (engine::Button* close = lookups_.CloseButton.Get()) close->onClick.Add([self] {
      if (auto* box = self.Get()) box->OnCloseClick();
    });
  RMBI::SendGameEvent(Bi::GAME_EVENT_MYSTERY_BOX_SHOW);

  AdLogicManager* rules = AdLogicManager::Instance();
  const auto& configs = rules->AdRewardConfigs();
  if (auto it = configs.find(static_cast<int>(kPosition)); it != configs.end()) {
    // The numbers are copied into a plain record, so the later grant does not need this draw's
    // config object. Without a configuration or a draw m_bonus stays empty: the box still shows,
    // but watching grants nothing.
    if (auto bonus = rules->RandomRewardByRewardAds(it->second))
      m_bonus = TVRewardBonus{bonus->Id(), bonus->Rewardid(), bonus->Min(), bonus->Max(), bonus->IsGold()};
  }
  if (engine::Image* image = lookups_.BoxImage.Get()) {
    // The id alone decides the picture, and the start id itself already counts as super.
    const bool super = m_bonus && m_bonus->Id >= AdLogicManager::SUPER_BUNDLE_REWARD_START_ID;
    AtlasUtils::SetCommonAtlas(image, super ? "background_box2" : "background_box");
  }
}

void NewSeeADSGetBoxController::OnPlayClick() {
  // The box is gone when the video reports back: the report works from the
  // bonus drawn now.
  std::optional<TVRewardBonus> bonus = m_bonus;
  const bool playing = AdLogicManager::Instance()->TryShowRewardedVideo(
      kPosition, [bonus](bool success, std::string) { OnPlayFinished(success, bonus); });
  if (!playing) {
    // Refused: no report will come, so this is the close path.
    OnCloseClick();
    return;
  }
  // Once the video runs, OnPlayFinished carries the lobby on, so the routine for the close button
  // is dropped and the second close argument is false, where OnCloseClick passes true.
  m_next = nullptr;
  CloseWindowWithinUIMgr(true, false);
}

void NewSeeADSGetBoxController::OnPlayFinished(bool success, const std::optional<TVRewardBonus>& bonus) {
  int granted = 0;
  auto reward = bonus ? GameConfigManager::Instance()->GetRewardConfig(bonus->Rewardid) : nullptr;
  if (success && bonus && reward) {
    // Max is not reached: 10 and 20 give 10 to 19, while 10 and 10 give 10. The clamp in the grant
    // matters because a negative amount cast to uint32_t would become huge, -1 turning into
    // 4294967295.
    const int amount = DrawExclusive(bonus->Min, bonus->Max);
    RMBI::ItemChangeReasonArgs reason(Bi::ITEM_CHANGE_REASON_ADS);
    CommonUtils::AddRewardById(bonus->Rewardid, static_cast<uint32_t>(std::max(amount, 0)), reason, nullptr, false,
                               GetWay::Free);
    granted = bonus->Rewardid;
    // The queue resumes by one of two ways: the reward window's callback, or directly when that
    // window did not open.
    if (!CommonGetRewardController::Open({{bonus->Rewardid, amount}}, [] { ResumeLobbyQueue(); }))
      ResumeLobbyQueue();
    AdLogicManager::SendAdBI(static_cast<int>(Bi::MONETIZATION_EVENT_REWARD_VIDEO_DID_REWARD),
                             AdLogicManager::RVPos2BIPlacement(kPosition), 0,
                             AdLogicManager::ConvertRewardToBiItem(*reward), amount, bonus->Id);
  } else {
    // Nothing granted (skipped, failed, or no bonus): no reward window will
    // let the queue go on, so it goes on now.
    ResumeLobbyQueue();
  }
  SaveInfo(true, granted);
}

void NewSeeADSGetBoxController::OnCloseClick() {
  // Taken out of the member before the close, because the window is destroyed by it and the
  // routine still has to start.
  NextRoutine next = std::move(m_next);
  m_next = nullptr;
  CloseWindowWithinUIMgr(true, true);
  SaveInfo(false, 0);
  if (next)
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(next());
}

void NewSeeADSGetBoxController::SaveInfo(bool ad, int reward) {
  // A granted reward 7 is sent as "true" and "7"; a video that granted nothing sends "true"
  // without an id, and the close path "false" without one.
  const std::string data2 = ad && reward != 0 ? std::to_string(reward) : std::string();
  RMBI::SendGameEvent(Bi::GAME_EVENT_MYSTERY_TAPBUTTON_BOX, ad ? "true" : "false", data2);
  AdLogicManager::Instance()->RecordRewardedVideoCD(kPosition);
}

}  // namespace Corvane
