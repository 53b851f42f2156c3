/*
 * Lets the player restart a lost level with chosen boosts, or leave for the upgrades or the map.
 * Init builds a LevelStartModel from the level's place on the map, and the goal cells, the boost
 * cells and the one-second timer all read it. Taps add and remove pointers to its boosts in
 * SelectBoost, from which OnPlayAgain makes the boost list before adding the free ones. A finished
 * rewarded video draws a bonus boost and calls OnPlayAgain after a delay. The shared IsRetryUINow
 * flag decides whether that resets the running game or loads the game scene.
 */
#include "level/ui/LevelRetryController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "analytics/GameBIManager.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/CommonUtilsDeferred.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/PropTipController.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelEventSeams.h"
#include "level/core/LevelResult.h"
#include "level/ui/LevelAdPlacements.h"
#include "level/ui/LevelUpgradeMarks.h"
#include "level/ui/LevelWindowPendants.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/BoostModel.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"
#include "world/LevelModel.h"
#include "world/LevelStartModel.h"
#include "world/WorldModel.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRetryController, LevelRetryController);

namespace Corvane {

namespace {

constexpr const char* kCommonAtlas = "UICommon/UICommon";
constexpr const char* kBuyEnergyWindow = "Common/BuyEnergy";
constexpr const char* kNotice3Window = "Common/Notice3";
constexpr int kUpgradeGuideStep = 111061;
constexpr float kBonusRestartSeconds = 4;
// These three lists are walked by the same loops in OnOpenWindow, OnCloseWindow and the
// destructor, so a name added to a list is registered and removed without further changes.
const char* const kStoreEvents[] = {"REFRESH_BOOST_STORE", "REFRESH_PURCHASE_STORE"};
const char* const kDescShowEvents[] = {"WIN_STREAK_DES_UI_SHOW", "COMBO_MASTER_DES_UI_SHOW"};
const char* const kDescHideEvents[] = {"WIN_STREAK_DES_UI_HIDE", "COMBO_MASTER_DES_UI_HIDE"};

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

// Gives null when the node or the child is missing. The helpers below build on that: a layout
// without some child skips the step and does not crash.
engine::GameObject* Child(engine::Transform* node, const char* path) {
  if (!node) return nullptr;
  engine::Transform* found = node->Find(path);
  return found ? found->gameObject() : nullptr;
}

void SetChildActive(engine::Transform* node, const char* path, bool active) { SetActive(Child(node, path), active); }

void SetChildText(engine::Transform* node, const char* path, const std::string& text) {
  if (engine::GameObject* go = Child(node, path))
    if (auto* t = go->GetComponent<engine::Text>()) t->SetText(text);
}

bool Contains(const std::vector<BoostTypeEnum>& list, BoostTypeEnum type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

// Unlimited energy passes whatever the stored number is: 0 energy with the unlimited state on is
// still enough for atLeast 1.
bool HasEnergyToPlay(int atLeast) {
  EnergyModel* energy = EnergyModel::Instance();
  return energy->EnergyNumber() >= atLeast || energy->IsEnergyUnlimited();
}

bool HasUnlimitedTimeLeft(BoostTypeEnum type) {
  return StoreUIModel::Instance()->GetBoostUnlimitedLeftTimeByBoostType(type) >= 1;
}

void ChangeScene(SceneType target, std::any parm) {
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {target, std::move(parm)});
  else engine::Debug::LogError("LevelRetryController: no scene state machine to change the scene");
}

}  // namespace

LevelRetryController::LevelRetryController() = default;

LevelRetryController::~LevelRetryController() {
  // A window destroyed while still listening would leave the dispatcher with handlers on a dead
  // object. HasInstance is asked first, because at shutdown the dispatcher may already be gone and
  // there is nothing to remove.
  if (!listening_ || !EventDispatcher::HasInstance()) return;
  EventDispatcher* bus = EventDispatcher::Instance();
  for (const char* name : kStoreEvents) bus->RemoveEventListener(name, this, &LevelRetryController::OnRefreshBoostStoreEvent);
  for (const char* name : kDescShowEvents)
    bus->RemoveEventListener(name, this, &LevelRetryController::OnActivityDescriptionControllerShow);
  for (const char* name : kDescHideEvents)
    bus->RemoveEventListener(name, this, &LevelRetryController::OnActivityDescriptionControllerHide);
}

// ---- binding -------------------------------------------------------------------

void LevelRetryController::PrivateAwake() {
  engine::Transform* root = gameObject()->transform();
  if (engine::Transform* found = root->Find("ROOT")) ROOT = found->gameObject();
  _view.FindChildren(root, true);
  // The title is written in code: its layout term must not overwrite it.
  if (_view.TitleText) _view.TitleText->SetTerm("");

  engine::Ref<LevelRetryController> self = this;
  // Ties a button to a member handler through a Ref, so a click after the window is gone finds
  // null and does nothing. A button the layout lacks is skipped.
  auto on = [self](engine::Ref<engine::Button>& button, void (LevelRetryController::*handler)()) {
    if (button)
      button->onClick.Add([self, handler] {
        if (auto* w = self.Get()) (w->*handler)();
      });
  };
  // The button index, the BoostTransform index and the index into LevelStartModel->Boosts are one
  // and the same, so the order of these four lines must follow the boost cells.
  on(_view.PropButton[0], &LevelRetryController::OnBtnBoost1);
  on(_view.PropButton[1], &LevelRetryController::OnBtnBoost2);
  on(_view.PropButton[2], &LevelRetryController::OnBtnBoost3);
  on(_view.PropButton[3], &LevelRetryController::OnBtnBoost4);
  on(_view.CloseButton, &LevelRetryController::OnClickClose);
  on(_view.BottomRetryButton, &LevelRetryController::OnUpgrade);
  on(_view.BottomPlayButton, &LevelRetryController::OnPlayAgain);
  // The video group has a plain play button too; it restarts without a video, exactly as the one
  // in the bottom group does.
  on(_view.AdsPlayButton, &LevelRetryController::OnPlayAgain);
  on(_view.AdsRetryButton, &LevelRetryController::OnPlayAgainByAds);
  if (_view.AdsRetryButton)
    LevelAdPlacements::BindRewardedVideo(_view.AdsRetryButton->gameObject(), RewardedVideoPositionEnum::E_LevelRetry);

  BoostTransform.assign(_view.Prop.begin(), _view.Prop.end());
  if (engine::Transform* found = root->Find("ActivityGroup")) ActivityGroup = found->gameObject();
  _tipButton = _view.HelpButton;
  on(_tipButton, &LevelRetryController::OnTipClick);

  // Once a second from now on, for the window's life.
  updateTimer_ = StartRoutine([](LevelRetryController* w) -> engine::Routine {
    // The window comes in as a parameter, which the routine's frame copies. A captured pointer
    // would live in the lambda object, which is destroyed at the end of this statement while the
    // routine runs on. Until Init has built the model, UpdateTime returns at once.
    for (;;) {
      w->UpdateTime();
      co_await engine::WaitForSeconds{1};
    }
  }(this));
}

void LevelRetryController::OnOpenWindow(const Args&) {
  if (ROOT) CommonUtils::TweenOpen(ROOT->transform());
  // Opening a window that already listens must not register the handlers twice. OnCloseWindow and
  // the destructor test the same flag, so the handlers are also removed once.
  if (listening_) return;
  listening_ = true;
  EventDispatcher* bus = EventDispatcher::Instance();
  for (const char* name : kStoreEvents) bus->AddEventListener(name, this, &LevelRetryController::OnRefreshBoostStoreEvent);
  for (const char* name : kDescShowEvents)
    bus->AddEventListener(name, this, &LevelRetryController::OnActivityDescriptionControllerShow);
  for (const char* name : kDescHideEvents)
    bus->AddEventListener(name, this, &LevelRetryController::OnActivityDescriptionControllerHide);
}

void LevelRetryController::OnCloseWindow(bool) {
  if (!listening_) return;
  listening_ = false;
  EventDispatcher* bus = EventDispatcher::Instance();
  for (const char* name : kStoreEvents) bus->RemoveEventListener(name, this, &LevelRetryController::OnRefreshBoostStoreEvent);
  for (const char* name : kDescShowEvents)
    bus->RemoveEventListener(name, this, &LevelRetryController::OnActivityDescriptionControllerShow);
  for (const char* name : kDescHideEvents)
    bus->RemoveEventListener(name, this, &LevelRetryController::OnActivityDescriptionControllerHide);
}

void LevelRetryController::OnApplicationPause(bool paused) {
  // Coming back to the app turns the video buttons on again, so a video that ended without an
  // answer does not leave them off.
  if (!paused) SetAdsButtonsEnabled(true);
}

void LevelRetryController::OnApplicationFocus(bool focused) {
  if (focused) SetAdsButtonsEnabled(true);
}

void LevelRetryController::SetAdsButtonsEnabled(bool enabled) {
  if (_view.AdsPlayButton) _view.AdsPlayButton->interactable = enabled;
  if (_view.AdsRetryButton) _view.AdsRetryButton->interactable = enabled;
  // Kept beside interactable because OnPlayAgainByAds tests it itself, which also covers a call
  // that does not come from a tap on the button.
  _buttonEnabled = enabled;
}

// ---- filling -------------------------------------------------------------------

void LevelRetryController::Init(Corvane::LevelCollection* lc) {
  // A missing LevelResult is accepted: only the analytics call at the end reads it, and sends 0 as
  // the score instead.
  if (!lc || !lc->CopyConfig) {
    engine::Debug::LogError("LevelRetryController: Init without a failed level; the window stays empty");
    return;
  }
  LevelCollection = lc;
  std::shared_ptr<Corvane::WorldModel> world = ClientMgr::Instance()->WorldModel();
  levelModel_ = world ? world->GetLevelModel(lc->LevelId) : nullptr;

  // Both groups are hidden first, so a level state that is neither Reunlock nor within Normal to
  // Star3 shows neither of them.
  SetActive(_view.LevelStarStates.Get(), false);
  SetActive(_view.LevelExtraGroup.Get(), false);
  if (_view.TitleText)
    _view.TitleText->SetText(LocalizationManager::Instance().GetLocalizedString("&key.UI_levelstart_level_empty") +
                             lc->CopyConfig->DisplayID());

  // Has to happen before the model is replaced or reset below: the list holds pointers into the
  // old model's Boosts, which would dangle.
  SelectBoost.clear();
  if (!levelModel_) {
    // Without its place on the map the level shows no stars and no boosts;
    // playing again and the ways out still work.
    engine::Debug::LogError("LevelRetryController: level " + std::to_string(lc->LevelId) +
                            " is not on the current world's map");
    LevelStartModel.reset();
  } else {
    const int state = static_cast<int>(levelModel_->LevelState);
    if (levelModel_->LevelState == LevelState::Reunlock) {
      SetActive(_view.LevelExtraGroup.Get(), true);
    } else if (state >= static_cast<int>(LevelState::Normal) && state <= static_cast<int>(LevelState::Star3)) {
      SetActive(_view.LevelStarStates.Get(), true);
      SetActive(_view.Normal.Get(), true);
      for (int n = 1; n <= 3; ++n) {
        const auto row = levelModel_->GetSublevelConfig(n - 1);
        // Star n is won from state 3 + n upwards. With state 5, cells 1 and 2 show their stars (5
        // >= 4 and 5 >= 5), while cell 3 still shows its diamonds (5 < 6).
        const bool won = state >= 3 + n;
        const int i = n - 1;
        if (_view.NormalGem[i]) _view.NormalGem[i]->gameObject()->SetActive(!won);
        if (_view.NormalText[i]) {
          _view.NormalText[i]->gameObject()->SetActive(!won);
          if (row) _view.NormalText[i]->SetText(std::to_string(row->BonusDiamond()));
        }
        if (_view.Star[i]) _view.Star[i]->gameObject()->SetActive(won);
        // Without a sublevel row the key stays hidden, and the diamond text above keeps what the
        // layout put there.
        if (_view.Key[i]) _view.Key[i]->gameObject()->SetActive(!won && row && row->UnlockFragment() > 0);
        SetActive(_view.ToDoLevelInfoCell[i].Get(), !won);
        SetActive(_view.DoingLevelInfoCell[i].Get(), won);
      }
    }
    LevelStartModel = std::make_unique<Corvane::LevelStartModel>(levelModel_);
  }

  // Goal cells.
  if (LevelStartModel) {
    const Corvane::LevelStartModel& lsm = *LevelStartModel;
    engine::Transform* targets = _view.Targets ? _view.Targets->transform() : nullptr;
    engine::Transform* target1 = targets ? targets->Find("Target1") : nullptr;
    engine::Transform* target4 = targets ? targets->Find("Target4") : nullptr;
    SetChildText(target1, "Text", std::to_string(lsm.LevelPassValue));
    SetPassNode(target1, static_cast<int>(lsm.ThePassType));
    // A second pass type outside 0 to 3 makes SetPassNode hide the whole cell, so the value
    // written next is not seen.
    SetPassNode(target4, static_cast<int>(lsm.SecondPassType));
    SetChildText(target4, "Text", std::to_string(lsm.SecondLevelPassValue));
    SetFailedNode(targets ? targets->Find("Target2") : nullptr, static_cast<int>(lsm.TheFailedType));
    engine::Transform* target3 = targets ? targets->Find("Target3") : nullptr;
    SetGlobalLimitNode(target3, static_cast<int>(lsm.TheGlobalLimitType));
  }

  // Boosts.
  if (LevelStartModel) {
    // Stops at the shorter of the two lists: a spare cell keeps its layout state, and a spare
    // boost has no cell to draw.
    for (size_t i = 0; i < BoostTransform.size() && i < LevelStartModel->Boosts.size(); ++i)
      SetBoostState(BoostTransform[i].Get(), LevelStartModel->Boosts[i]);
  }

  // Upgrade marks.
  SetActive(_view.UpgradeNotice.Get(), false);
  SetActive(_view.RedPoint.Get(), false);
  const int levelId = CurrentLevelId();
  const LevelUpgradeMark mark = FindLevelUpgradeMark(lc->MapId, levelId);
  SetActive(_view.UpgradeNotice.Get(), mark == LevelUpgradeMark::Notice);
  SetActive(_view.RedPoint.Get(), mark == LevelUpgradeMark::RedPoint);

  // The upgrade guide, or else the event pendants.
  engine::Ref<LevelRetryController> self = this;
  ILevelUiGuides& guides = LevelUiServices::Guides();
  guides.StartGuiderOnLevelRetryUI(
      [self] {
        if (auto* w = self.Get()) w->StartRoutine(w->CheckActivityPendant());
      },
      _view.BottomRetryButton ? _view.BottomRetryButton->gameObject() : nullptr,
      [self] {
        if (auto* w = self.Get()) w->OnUpgrade();
        // OnUpgrade starts a scene change, so the delayed step runs on UIRoot: a routine of this
        // window could be lost with it before the 0.1 seconds are over.
        UIRoot::Instance()->StartRoutine(
            CommonUtils::DelayWork(0.1f, [] { LevelUiServices::Guides().SetWorldGuideCurrentStep(kUpgradeGuideStep); }));
      },
      levelId);

  // The video offer.
  const bool guideAboutToStart = guides.CanStartFailedGuide() && guides.HasAnything2Upgrade();
  // The video offer gives way when the failed guide can start and there is something to upgrade.
  // The flag then shows exactly one of the two button groups, and OnPlayAgain later reports it to
  // analytics.
  showAdsButton = LevelUiServices::Ads().ShouldShowRV(RewardedVideoPositionEnum::E_LevelRetry, true) &&
                  !guideAboutToStart;
  SetActive(_view.BottomGroup.Get(), !showAdsButton);
  SetActive(_view.ADSButtonGroup.Get(), showAdsButton);
  if (showAdsButton)
    RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_LEVEL_FAIL_AD,
                        std::to_string(lc->LevelResult ? lc->LevelResult->CurrentScore : 0),
                        std::to_string(lc->LevelFailedTimes));
}

// Prefers the id from the level's row on the map, falls back to the failed level's own id, and
// gives -1 before Init.
int LevelRetryController::CurrentLevelId() const {
  if (LevelStartModel && LevelStartModel->TheLevelModel && LevelStartModel->TheLevelModel->StaticData)
    return LevelStartModel->TheLevelModel->StaticData->LevelId();
  return LevelCollection ? LevelCollection->LevelId : -1;
}

bool LevelRetryController::IsSelected(const BoostModel* model) const {
  // Compares addresses, not boost types, which works because SelectBoost only takes pointers to
  // the current model's Boosts.
  return std::find(SelectBoost.begin(), SelectBoost.end(), model) != SelectBoost.end();
}

void LevelRetryController::SetBoostState(engine::Transform* boost, BoostModel& model) {
  // A selected boost keeps its checked look. Without this test a store refresh would redraw the
  // cell as unselected while the boost still sits in SelectBoost and would be used.
  if (!boost || IsSelected(&model)) return;
  const bool hasRecommend = Child(boost, "recommend") != nullptr;
  // Sets all six children at each call, so nothing of the previous state stays visible when a
  // boost changes, for example from UnlimitedInTime to Enough.
  auto show = [&](bool lock, bool boostShown, bool number, bool checked, bool unlimitedBg, bool unlimited) {
    SetChildActive(boost, "BoostLock", lock);
    SetChildActive(boost, "Boost", boostShown);
    SetChildActive(boost, "Number", number);
    SetChildActive(boost, "checked", checked);
    SetChildActive(boost, "UnlimitedStateBgGroup", unlimitedBg);
    SetChildActive(boost, "UnlimitedState", unlimited);
  };
  auto recommend = [&](bool shown) {
    if (hasRecommend) SetChildActive(boost, "recommend", shown);
  };
  const bool recommended =
      LevelStartModel && BoostModel::IsRecommend(static_cast<int>(model.TheBoostType), *LevelStartModel);
  switch (model.TheBoostState) {
    case BoostState::Locked:
      show(true, false, false, false, false, false);
      recommend(false);
      break;
    case BoostState::Enough:
      show(false, true, true, false, false, false);
      SetChildText(boost, "Number/Text", std::to_string(model.Count));
      recommend(recommended);
      break;
    case BoostState::NeedBuy:
      show(false, true, true, false, false, false);
      // The plus sign takes the place of a count; a tap in this state opens the store, see
      // OnBtnBoost.
      SetChildText(boost, "Number/Text", "+");
      recommend(recommended);
      break;
    case BoostState::Unlimited:
      // Drawn as checked although the boost is not in SelectBoost; a tap only brings a notice. The
      // time group stays hidden, since UpdateTime writes a countdown for UnlimitedInTime alone.
      show(false, true, false, true, false, true);
      SetChildActive(boost, "UnlimitedState/TimeGroup", false);
      recommend(false);
      break;
    case BoostState::UnlimitedInTime:
      show(false, true, false, false, true, true);
      SetChildActive(boost, "UnlimitedState/TimeGroup", true);
      recommend(false);
      break;
  }
}

void LevelRetryController::SetPassNode(engine::Transform* node, int type) {
  if (!node) return;
  node->gameObject()->SetActive(true);
  for (const char* child : {"Dish", "Like", "Coin", "ComboCoins"}) SetChildActive(node, child, false);
  // The coin icons depend on the world. The current world's row comes first, then the one kept
  // with the level; with neither, the sprite name is empty and the layout's picture stays.
  std::shared_ptr<Corvane::WorldModel> world = ClientMgr::Instance()->WorldModel();
  std::shared_ptr<Config::WorldConfig> worldRow =
      world && world->StaticData ? world->StaticData : (LevelCollection ? LevelCollection->WorldConfig : nullptr);
  auto iconOf = [&](const char* child, const std::string& sprite) {
    engine::GameObject* go = Child(node, child);
    if (!go) return;
    go->SetActive(true);
    if (auto* image = go->GetComponent<engine::Image>(); image && !sprite.empty()) image->SetSprite(kCommonAtlas, sprite);
  };
  switch (type) {
    case 0:
      iconOf("Coin", worldRow ? worldRow->LevelTopCoinImage() : std::string());
      break;
    case 1:
      SetChildActive(node, "Dish", true);
      break;
    case 2:
      SetChildActive(node, "Like", true);
      break;
    case 3:
      iconOf("ComboCoins", worldRow ? worldRow->ComboCoinIconImage() : std::string());
      break;
    default:
      // An unknown type hides the node again, undoing the SetActive(true) at the top.
      node->gameObject()->SetActive(false);
      break;
  }
}

void LevelRetryController::SetFailedNode(engine::Transform* node, int type) {
  if (!node) return;
  if (type == 0) {
    node->gameObject()->SetActive(false);
    return;
  }
  node->gameObject()->SetActive(true);
  SetChildActive(node, "Angry", type == 3);
  SetChildActive(node, "Scorch", type == 2);
  SetChildActive(node, "Throw", type == 1);
}

void LevelRetryController::SetGlobalLimitNode(engine::Transform* node, int type) {
  if (!node) return;
  // Types other than 0 and 1 leave the node as it is, unlike SetPassNode, which hides a type it
  // does not know.
  if (type == 1) {
    node->gameObject()->SetActive(true);
    SetChildActive(node, "Time", true);
    SetChildActive(node, "Pepole", false);
  } else if (type == 0) {
    node->gameObject()->SetActive(false);
  }
}

// ---- every second --------------------------------------------------------------

void LevelRetryController::UpdateTime() {
  if (!LevelStartModel) return;
  for (size_t i = 0; i < LevelStartModel->Boosts.size() && i < BoostTransform.size(); ++i) {
    BoostModel& model = LevelStartModel->Boosts[i];
    if (model.TheBoostState != BoostState::UnlimitedInTime) continue;
    const int64_t left = StoreUIModel::Instance()->GetBoostUnlimitedLeftTimeByBoostType(model.TheBoostType);
    // Once the time is up the model works out its state again and the cell is redrawn from it;
    // while time is left only the countdown text changes.
    if (left < 1) {
      model.Refresh(false);
      SetBoostState(BoostTransform[i].Get(), model);
    } else {
      SetChildText(BoostTransform[i].Get(), "UnlimitedState/TimeGroup/TimeText",
                   CommonUtils::FormatLongToTimeStr(left, false));
    }
  }
}

// ---- boosts --------------------------------------------------------------------

void LevelRetryController::OnBtnBoost1() { OnBtnBoost(0, BoostTransform.size() > 0 ? BoostTransform[0].Get() : nullptr); }
void LevelRetryController::OnBtnBoost2() { OnBtnBoost(1, BoostTransform.size() > 1 ? BoostTransform[1].Get() : nullptr); }
void LevelRetryController::OnBtnBoost3() { OnBtnBoost(2, BoostTransform.size() > 2 ? BoostTransform[2].Get() : nullptr); }
void LevelRetryController::OnBtnBoost4() { OnBtnBoost(3, BoostTransform.size() > 3 ? BoostTransform[3].Get() : nullptr); }

void LevelRetryController::OnBtnBoost(int i, engine::Transform* boostTr) {
  // Without a model, or with fewer boosts than buttons, the tap does nothing.
  if (!LevelStartModel || i < 0 || i >= static_cast<int>(LevelStartModel->Boosts.size())) return;
  BoostModel& model = LevelStartModel->Boosts[i];
  // Unlimited and locked boosts are answered with a window and return here, so a tap on them never
  // reaches the selection below.
  switch (model.TheBoostState) {
    case BoostState::Unlimited:
    case BoostState::UnlimitedInTime: {
      NoticeUIData data;
      data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_winstreak_tip_boost_noneed");
      data.HasCloseButton = false;
      data.HasCancelButton = false;
      CommonUtils::OpenCommonConfirmWindow(std::move(data));
      return;
    }
    case BoostState::Locked:
      UIManager::Instance()->OpenWindow(kNotice3Window, UIWindowType::PopupTip,
                                        {model.StaticData ? model.StaticData->UnlockLevel() : 0});
      return;
    default:
      break;
  }
  // Tested before the Enough case, so that a second tap takes the boost back. OnSelectBoost only
  // swaps the number and the check mark, which is enough because the count itself has not changed.
  if (IsSelected(&model)) {
    OnSelectBoost(boostTr, false);
    SelectBoost.erase(std::find(SelectBoost.begin(), SelectBoost.end(), &model));
    return;
  }
  if (model.TheBoostState == BoostState::Enough) {
    OnSelectBoost(boostTr, true);
    SelectBoost.push_back(&model);
    return;
  }
  // What is left is a boost the player has none of. It is not selected: the store opens on its
  // type, and a later store refresh event redraws the cells through RefreshAllBoosts.
  const int levelId = CurrentLevelId();
  BIIAPExtra extra;
  extra.placement = CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_LEVEL_ENTRY;
  extra.data1 = std::to_string(levelId);
  extra.data2 = "1";
  LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Boost, true, extra, ILevelUiStore::Position::level, levelId,
                                     model.TheBoostType);
}

void LevelRetryController::OnSelectBoost(engine::Transform* node, bool use) {
  SetChildActive(node, "Number", !use);
  SetChildActive(node, "checked", use);
}

void LevelRetryController::RefreshAllBoosts() {
  if (!LevelStartModel) return;
  for (size_t i = 0; i < LevelStartModel->Boosts.size(); ++i) {
    // Models are refreshed even when they have no cell, since GetActivedBoosts works from the
    // model and not from what is drawn.
    LevelStartModel->Boosts[i].Refresh(false);
    if (i < BoostTransform.size()) SetBoostState(BoostTransform[i].Get(), LevelStartModel->Boosts[i]);
  }
}

void LevelRetryController::OnRefreshBoostStoreEvent(BaseEvent&) { RefreshAllBoosts(); }

void LevelRetryController::OnActivityDescriptionControllerShow(BaseEvent&) {
  SetActive(ROOT.Get(), false);
  SetActive(ActivityGroup.Get(), false);
}

void LevelRetryController::OnActivityDescriptionControllerHide(BaseEvent&) {
  SetActive(ROOT.Get(), true);
  SetActive(ActivityGroup.Get(), true);
}

std::vector<BoostTypeEnum> LevelRetryController::GetActivedBoosts() const {
  std::vector<BoostTypeEnum> list;
  for (const BoostModel* model : SelectBoost)
    list.push_back(model->StaticData ? static_cast<BoostTypeEnum>(model->StaticData->Id()) : model->TheBoostType);
  return Corvane::LevelStartModel::ActivedBoosts(LevelStartModel.get(), std::move(list));
}

// ---- playing again ---------------------------------------------------------------

void LevelRetryController::OnPlayAgain() {
  // Off before the energy check, so a quick second tap cannot start the play twice. It is turned
  // on again only when energy is lacking and the player stays in this window.
  if (_view.BottomPlayButton) _view.BottomPlayButton->interactable = false;
  if (!HasEnergyToPlay(1)) {
    UIManager::Instance()->OpenWindow(kBuyEnergyWindow, UIWindowType::PopupTip);
    if (_view.BottomPlayButton) _view.BottomPlayButton->interactable = true;
    return;
  }
  const int levelId = CurrentLevelId();
  // The express compete event counts entries only into the level it recommended.
  if (levelId == LevelEvents::Get().GetActivityRecommendLevelID())
    LevelStartServices::Get().ExpressCompeteAddEnterGameTimes(levelId);
  // Example: with SupperCook and InstantCook active, unlimited time left on InstantCook and
  // DoubleProfit won by the video, boosts holds the first two and _freeBoosts becomes
  // DoubleProfit, InstantCook.
  std::vector<BoostTypeEnum> boosts = GetActivedBoosts();
  // Both ways give the new play the video's bonus and every boost with
  // unlimited time left free, so that neither is charged from the inventory.
  for (BoostTypeEnum type : boosts)
    if (!Contains(_freeBoosts, type) && HasUnlimitedTimeLeft(type)) _freeBoosts.push_back(type);

  auto* statics = GameStaticMemberManager::Instance();
  // LevelFailedUIController::OnClickRetry raises this flag. When it is down, the level is entered
  // by loading the game scene, with both boost lists in the parameter.
  if (!statics->IsRetryUINow) {
    GameBIManager::Instance()->EnterLevel(levelId, false);
    EnterGameParm parm;
    parm.LevelID = levelId;
    parm.BoostIds = boosts;
    parm.FreeBoostIds = _freeBoosts;
    ChangeScene(SceneType::Game, parm);
    return;
  }
  // Used up here, so it does not carry over to a retry window opened some other way.
  statics->IsRetryUINow = false;
  // The values needed later are copied before the close, and nothing after it reads this window's
  // members.
  std::vector<BoostTypeEnum> freeBoosts = _freeBoosts;
  const bool showAds = showAdsButton;
  const int byAds = boostIdByAds;
  CloseWindowWithinUIMgr(true, false);
  GameBIManager* bi = GameBIManager::Instance();
  bi->EnterLevel(levelId, true);
  bi->LevelInfo.set_boost_retry_show_ad(showAds);
  bi->LevelInfo.set_boost_use_ad(byAds > 0);
  // A negative id would wrap in the cast (-1 would become 4294967295), so it is sent as 0, in step
  // with boost_use_ad, which is false for the same values.
  bi->LevelInfo.set_boost_id_ad(static_cast<uint32_t>(std::max(byAds, 0)));
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameReset, boosts, freeBoosts);
}

void LevelRetryController::OnPlayAgainByAds() {
  if (!_buttonEnabled) return;
  // Energy is asked before the video, so that no video starts while the play it leads to could not
  // be paid for. OnPlayAgain asks again after the delay.
  if (!HasEnergyToPlay(1)) {
    UIManager::Instance()->OpenWindow(kBuyEnergyWindow, UIWindowType::PopupTip);
    return;
  }
  engine::Ref<LevelRetryController> self = this;
  // A video may end inside the call that starts it.
  auto ended = std::make_shared<bool>(false);
  const bool started = LevelUiServices::Ads().TryShowRewardedVideo(
      RewardedVideoPositionEnum::E_LevelRetry, [self, ended](bool isFinished, std::string) {
        *ended = true;
        auto* w = self.Get();
        if (!w) return;
        if (isFinished) {
          w->SetAdsButtonsEnabled(false);
          w->OnAdsFinished();
        } else {
          w->SetAdsButtonsEnabled(true);
        }
      });
  // If the video ended inside the call, its callback has already set the buttons. Turning them off
  // now would leave them off after a cancelled video, with no answer left to come.
  if (started && !*ended) SetAdsButtonsEnabled(false);
}

void LevelRetryController::OnAdsFinished() {
  const std::vector<BoostTypeEnum> active = GetActivedBoosts();
  // The bonus is drawn from those of four boosts that are not active yet: with SupperCook and
  // InstantCook active, the candidates are DoubleProfit and AddComboTime.
  std::vector<BoostTypeEnum> candidates;
  for (BoostTypeEnum type : {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit, BoostTypeEnum::E_InstantCook,
                             BoostTypeEnum::E_AddComboTime})
    if (!Contains(active, type)) candidates.push_back(type);
  // Drops the bonus of an earlier video, so a second finished video replaces it and does not add
  // to it.
  _freeBoosts.clear();
  BoostTypeEnum boostId = BoostTypeEnum::E_None;
  if (candidates.empty()) {
    // All four are active already. One of the active boosts is drawn for the icon and the report,
    // but nothing goes into the free list.
    if (!active.empty()) boostId = active[engine::Random::Range(0, static_cast<int>(active.size()))];
  } else {
    boostId = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    // The bonus goes into the free list only; SelectBoost and the boost cells stay as they are.
    _freeBoosts.push_back(boostId);
  }
  boostIdByAds = static_cast<int>(boostId);
  if (auto row = StoreUIModel::Instance()->GetBoostConfig(boostIdByAds); row && _view.RewardIcon)
    _view.RewardIcon->SetSprite(kCommonAtlas, row->Image());
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_LEVEL_FAIL_TAPBUTTON_AD, std::to_string(boostIdByAds));
  if (_view.AdsRetryButtonAnimator) _view.AdsRetryButtonAnimator->Play("WatchButtonItem_appear", 0.0f);
  AudioManager::PlaySound("sfx_ads_play");
  // Ends a wait left from an earlier video, so OnPlayAgain is not called twice for two bonuses.
  if (startGame_.IsRunning()) StopRoutine(startGame_);
  startGame_ = StartRoutine(StartGame());
}

engine::Routine LevelRetryController::StartGame() {
  // The reward animation and its sound, started by OnAdsFinished, get these seconds before the new
  // play. OnPlayAgain reads the selection after the wait, so boosts tapped in the meantime still
  // count.
  co_await engine::WaitForSeconds{kBonusRestartSeconds};
  OnPlayAgain();
}

// ---- other ways out ----------------------------------------------------------------

void LevelRetryController::OnUpgrade() {
  // Lowered because the level is being left: a flag still up would make a later OnPlayAgain send a
  // reset where the game scene has to be loaded.
  GameStaticMemberManager::Instance()->IsRetryUINow = false;
  ClientMgr* client = ClientMgr::Instance();
  client->SetIsBackFromUpgrade(true);
  ::EnterWorldParm parm;
  // Falls back to the client's current world, so the button also works in a window that Init left
  // empty.
  parm.WorldId = LevelCollection ? LevelCollection->WorldId : client->CurrWorldId;
  parm.RecommendLevel = false;
  parm.OpenFoodCookerWindow = true;
  ChangeScene(SceneType::World, parm);
}

// Needs no level, so the player can get out even when Init refused. The client flags are set
// before BeforeEnterWorld, so they are in place when the way to the map begins.
void LevelRetryController::OnClickClose() {
  GameStaticMemberManager::Instance()->IsRetryUINow = false;
  LevelUiServices::Guides().ResetInLevelGuide();
  LevelUiServices::Ads().SetReturnChooseSceneState(true);
  CloseWindowWithinUIMgr(false, false);
  ClientMgr* client = ClientMgr::Instance();
  client->SetIsLastLevelSuccess(false);
  client->SetIsFinishLevelJustNow(true);
  client->BeforeEnterWorld(::EnterWorldParm{});
}

void LevelRetryController::OnTipClick() {
  PropTipController* tip = PropTipController::Open();
  if (tip && _view.HelpButtonObject) tip->Init(_view.HelpButtonObject->transform()->Position());
}

engine::Routine LevelRetryController::CheckActivityPendant() {
  co_await engine::EndOfFrame{};
  // The retry window's pendants (no chest), only those the window lists.
  LevelWindowPendantCall call;
  call.activityGroup = ActivityGroup.Get();
  call.levelId = CurrentLevelId();
  call.onCompletedWindow = false;
  // The pendants get a sorting order four above this window's canvas: 20 gives 24, and without a
  // canvas the base is 0 and they get 4.
  co_await OpenLevelWindowPendants(call, RetryWindowPendants(), GetSortingOrder() + 4, {});
}

int LevelRetryController::GetSortingOrder() const {
  const auto* canvas = gameObject()->GetComponent<engine::Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

}  // namespace Corvane
