#include "activity/easter2020/Easter2020StartWindow.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020CellBinds.h"
#include "activity/easter2020/Easter2020LevelBoosts.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "analytics/GameBIManager.h"
#include "app/SceneFsm.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "ui/UIManager.h"
#include "world/BoostModel.h"
#include "world/EnterGameParm.h"
#include "world/UiLoadingController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020StartUIController, Easter2020StartUIController);

namespace Corvane {

namespace {

using namespace easter2020ui;

Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }

constexpr BoostTypeEnum kStartBoosts[4] = {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit,
                                           BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_AddComboTime};

}  // namespace

Easter2020StartUIController* Easter2020StartUIController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<Easter2020StartUIController>(kPath, UIWindowType::PopupTip,
                                                                        {std::any(isAuto)});
}

Easter2020StartUIController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/BgImage/TitleGroup/__TitleText", TitleText);
  Bind("ROOT/BgImage/TitleGroup/__CloseButton", CloseButton);
  Bind("ROOT/BgImage/MainGroup/GameTextureGroup/__DescriptionText", DescriptionText);
  const std::string targets = "ROOT/BgImage/MainGroup/GameModeGroup/Targets/";
  Bind(targets + "Target1/Text", Target1Text);
  Bind(targets + "Target1/Coin", Target1Coin);
  Bind(targets + "Target1/Dish", Target1Dish);
  Bind(targets + "Target1/Like", Target1Like);
  Bind(targets + "Target1/Combocoins", Target1Combocoins);
  Bind(targets + "Target2", Target2);
  Bind(targets + "Target2/Throw", Target2Throw);
  Bind(targets + "Target2/Scorch", Target2Scorch);
  Bind(targets + "Target2/Angry", Target2Angry);
  Bind(targets + "Target3", Target3);
  using easter2020::CellChild;
  auto bind = [this](const std::string& path, auto& field) { Bind(path, field); };
  easter2020::BindCells(easter2020::kPropCell, bind, CellChild{"", Prop},
                        CellChild{"/checked", PropChecked}, CellChild{"/Number", PropNumber},
                        CellChild{"/Number/Text", PropNumberText}, CellChild{"/recommend", PropRecommend});
  Bind("ROOT/BgImage/BottomGroup/__PlayButton", PlayButton);
  Bind("ActivityGroup/Easter2020FloatingObject", FloatingObject);
}
bool Easter2020StartUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020StartUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.CloseButton.Get(), [this] { OnCloseClick(); });
  WireButton(_view.PlayButton.Get(), [this] { OnPlayClick(); });
  for (int slot = 0; slot < kSlots; ++slot) WireButton(_view.Prop[slot].Get(), [this, slot] { OnClickBoost(slot); });
}

void Easter2020StartUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenIn(_view.ROOT.Get());
  bool isAuto = false;
  if (!args.empty())
    if (const bool* b = std::any_cast<bool>(&args.front())) isAuto = *b;
  auto level = M().GetLevel();
  activityLevelId_ = level ? level->ActivityLevelId() : 0;
  levelId_ = level ? level->RmLevelId() : 0;
  Easter2020ActivityBI::PopLevelEntry(std::to_string(activityLevelId_), isAuto);
  const View& v = _view;
  SetText(v.TitleText.Get(), Localized("&key.UI_levelstart_level_empty") + std::to_string(activityLevelId_));
  SetText(v.DescriptionText.Get(), Format("&key.UI_Easter_2020_start_text", M().GetCurLevelPass()));
  if (level) {
    SetText(v.Target1Text.Get(), std::to_string(level->LevelPassValue()));
    const int pass = level->LevelPassType(), fail = level->LevelFailType();
    SetActive(v.Target1Coin.Get(), pass == 0);
    SetActive(v.Target1Dish.Get(), pass == 1);
    SetActive(v.Target1Like.Get(), pass == 2);
    SetActive(v.Target1Combocoins.Get(), pass == 3);
    SetActive(v.Target2.Get(), fail != 0);
    SetActive(v.Target2Throw.Get(), fail == 1);
    SetActive(v.Target2Scorch.Get(), fail == 2);
    SetActive(v.Target2Angry.Get(), fail == 3);
    SetActive(v.Target3.Get(), level->Timeout() > 0);
  }
  if (engine::GameObject* node = v.FloatingObject.Get())
    if (node->transform()->ChildCount() == 0) {
      engine::GameObject* counter = engine::Resources::InstantiateLayout(
          "UI/" + M().GetResFolder() + "/Easter2020FloatingObject", node);
      if (counter) counter->GetOrAddComponent<Easter2020FloatingObjectController>()->Show(false);
    }
  RefreshBoosts();
}

void Easter2020StartUIController::RefreshBoosts() {
  // The one boost recommended for the level, marked while it is owned and not chosen.
  const ActivityLevelStartModel start(std::make_shared<ActivityLevelModel>(M().GetLevel()));
  for (int slot = 0; slot < kSlots; ++slot) {
    const BoostTypeEnum type = kStartBoosts[slot];
    const bool chosen = std::find(selected_.begin(), selected_.end(), type) != selected_.end();
    const int count = BoostModel::GetBoostCount(static_cast<int>(type));
    SetActive(_view.PropChecked[slot].Get(), chosen);
    SetActive(_view.PropNumber[slot].Get(), !chosen);
    SetText(_view.PropNumberText[slot].Get(), count >= 1 ? std::to_string(count) : "+");
    SetActive(_view.PropRecommend[slot].Get(),
              !chosen && count >= 1 && Easter2020LevelBoosts::IsRecommendEx(static_cast<int>(type), start));
  }
}

void Easter2020StartUIController::OnClickBoost(int slot) {
  if (slot < 0 || slot >= 4) return;
  const BoostTypeEnum type = kStartBoosts[slot];
  auto it = std::find(selected_.begin(), selected_.end(), type);
  if (it != selected_.end()) {
    selected_.erase(it);
  } else if (BoostModel::GetBoostCount(static_cast<int>(type)) >= 1) {
    selected_.push_back(type);
  } else {
    // A boost not owned leads to the boost store (the start window is no retry window: data2 "0").
    BIIAPExtra extra;
    extra.placement = static_cast<decltype(extra.placement)>(4);
    extra.data1 = std::to_string(activityLevelId_);
    extra.data2 = "0";
    LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Boost, true, extra, ILevelUiStore::Position::lobby, -1,
                                       BoostTypeEnum::E_None);
  }
  RefreshBoosts();
}

void Easter2020StartUIController::OnCloseClick() { TweenCloseThen(this, _view.ROOT.Get()); }

void Easter2020StartUIController::OnPlayClick() {
  EnergyModel* energy = EnergyModel::Instance();
  if (energy->EnergyNumber() <= 0 && !energy->IsEnergyUnlimited()) {
    UIManager::Instance()->OpenWindow("Common/BuyEnergy", UIWindowType::PopupTip);
    return;
  }
  if (levelId_ <= 0) {
    engine::Debug::LogWarning("Easter2020StartUI: every event level is won; nothing to play");
    return;
  }
  Easter2020ActivityBI::ClickPlay(std::to_string(activityLevelId_));
  std::vector<BoostTypeEnum> boosts = selected_;
  for (BoostTypeEnum buff : LevelUiServices::Events().WinStreakActivedBuffs())
    if (std::find(boosts.begin(), boosts.end(), buff) == boosts.end()) boosts.push_back(buff);
  GameBIManager::Instance()->EnterLevel(activityLevelId_, false);
  EnterGameParm parm;
  parm.BoostIds = boosts;
  parm.LevelID = levelId_;
  parm.ActivityLevelId = activityLevelId_;
  parm.ActivityType = M().ActivityType;
  UiLoadingController::SetLoadingPrefab(M().GetLoadingResPath(), false);
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::Game, parm});
  else engine::Debug::LogError("Easter2020StartUI: no scene state machine; the event level does not start");
}

}  // namespace Corvane
