#include "activity/christmas2020/Christmas2020PauseWindow.h"

#include <any>
#include <string>

#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/desk/DeskController.h"
#include "level/helpers/GameHelper.h"
#include "level/ui/ExitController.h"
#include "level/core/LevelSeams.h"
#include "protocol/Protocol.h"
#include "ui/Notice3Controller.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020PauseController, Christmas2020PauseController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
constexpr const char* kRefreshBoostStore = "REFRESH_BOOST_STORE";
constexpr const char* kRefreshPurchaseStore = "REFRESH_PURCHASE_STORE";

Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }

void Show(engine::Transform* node, const char* child, bool visible) {
  engine::Transform* t = node ? node->Find(child) : nullptr;
  if (t && t->gameObject()->ActiveSelf() != visible) t->gameObject()->SetActive(visible);
}

// The text of a button's "number" (on the node or below it).
engine::Text* NumberText(engine::Transform* node) {
  engine::Transform* number = node ? node->Find("number") : nullptr;
  if (!number) return nullptr;
  if (auto* text = number->gameObject()->GetComponent<engine::Text>()) return text;
  auto texts = number->gameObject()->GetComponentsInChildren<engine::Text>(true);
  return texts.empty() ? nullptr : texts.front();
}

bool StreakBuff(BoostTypeEnum type) { return LevelUiServices::Events().WinStreakHasBuff(type); }

}  // namespace

Christmas2020PauseController::View::View() {
  Bind("Pause", Pause);
  Bind("Pause/Title/Title", Title);
  for (int i = 0; i < 4; ++i) {
    Bind("Pause/Boost/Boost" + std::to_string(i + 1), Boost[i]);
    Bind("Pause/Boost/Boost" + std::to_string(i + 1), BoostButton[i]);
  }
  Bind("Pause/Button/ContinueButton", ContinueButton);
  Bind("Pause/Button/ExitButton", ExitButton);
}
bool Christmas2020PauseController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Christmas2020ActivityModel* Christmas2020PauseController::BellActivityModel() { return Christmas2020ActivityModel::Instance(); }

Christmas2020PauseController* Christmas2020PauseController::Open(Corvane::LevelCollection* lc) {
  auto* pause = UIManager::Instance()->OpenWindow<Christmas2020PauseController>(kLayout, UIWindowType::PopupTip);
  if (pause) pause->Init(lc, false);
  return pause;
}

Christmas2020PauseController::Christmas2020PauseController() = default;
Christmas2020PauseController::~Christmas2020PauseController() = default;

const std::array<Christmas2020PauseController::BoostRow, 4>& Christmas2020PauseController::Rows() {
  static const std::array<BoostRow, 4> rows{{
      {BoostTypeEnum::E_SupperCook, &LevelResult::UseSuperCookBoost, &Christmas2020PauseController::chooseSuperCook,
       &Christmas2020PauseController::SuperCookTS},
      {BoostTypeEnum::E_DoubleProfit, &LevelResult::UseDoubleCoinBoost, &Christmas2020PauseController::chooseDoubleCoin,
       &Christmas2020PauseController::DoubleCoinTS},
      {BoostTypeEnum::E_InstantCook, &LevelResult::UseInstantBoost, &Christmas2020PauseController::chooseInstantCook,
       &Christmas2020PauseController::InstantCookTS},
      {BoostTypeEnum::E_AddComboTime, &LevelResult::UseAddComboTimeBoost,
       &Christmas2020PauseController::chooseAddComboTime, &Christmas2020PauseController::ComboTimeTS},
  }};
  return rows;
}

void Christmas2020PauseController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  TitleText = _view.Title;
  // The code writes the title: the layout's term is dropped.
  if (TitleText)
    if (auto* term = TitleText->gameObject()->GetComponent<LocalizeText>()) term->SetTerm("");
  mAniNode = _view.Pause;
  SuperCookTS = _view.Boost[0];
  DoubleCoinTS = _view.Boost[1];
  InstantCookTS = _view.Boost[2];
  ComboTimeTS = _view.Boost[3];
  CakeButton = _view.UsePropGroup;
  if (engine::Transform* root = transform())
    if (engine::Transform* cake = root->Find("Pause/UsePropGroup")) cake->gameObject()->SetActive(false);
  engine::Ref<Christmas2020PauseController> self = this;
  auto on = [self](void (Christmas2020PauseController::*fn)()) {
    return [self, fn] {
      if (self) ((*self.Get()).*fn)();
    };
  };
  WireButton(_view.ContinueButton.Get(), on(&Christmas2020PauseController::OnClickContinue));
  WireButton(_view.ExitButton.Get(), on(&Christmas2020PauseController::OnClickExit));
  WireButton(_view.BoostButton[0].Get(), on(&Christmas2020PauseController::OnClickSuperCook));
  WireButton(_view.BoostButton[1].Get(), on(&Christmas2020PauseController::OnClickDoubleCoin));
  WireButton(_view.BoostButton[2].Get(), on(&Christmas2020PauseController::OnClickInstantCook));
  WireButton(_view.BoostButton[3].Get(), on(&Christmas2020PauseController::OnClickComboTime));
}

void Christmas2020PauseController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  if (mAniNode) CommonUtils::TweenOpen(mAniNode->transform());
  Listen(true);
}

void Christmas2020PauseController::OnCloseWindow(bool destroy) {
  Listen(false);
  UIWindow::OnCloseWindow(destroy);
}

void Christmas2020PauseController::OnDestroy() { Listen(false); }

void Christmas2020PauseController::Listen(bool on) {
  if (on == listening_ || !EventDispatcher::HasInstance()) return;
  listening_ = on;
  EventDispatcher* bus = EventDispatcher::Instance();
  for (const char* name : {kRefreshBoostStore, kRefreshPurchaseStore}) {
    if (on) bus->AddEventListener(name, this, &Christmas2020PauseController::OnRefreshBoostStoreEvent);
    else bus->RemoveEventListener(name, this, &Christmas2020PauseController::OnRefreshBoostStoreEvent);
  }
}

void Christmas2020PauseController::Init(Corvane::LevelCollection* lc, bool /*isRefresh*/) {
  LevelCollection = lc;
  // The event's next level not yet won: its start data decide unlocks and the recommendation.
  _levelConfig = M().GetLevel();
  _levelModel = std::make_shared<ActivityLevelModel>(_levelConfig);
  _levelStartModel = std::make_unique<ActivityLevelStartModel>(_levelModel);
  SetText(TitleText.Get(), Localized("&key.UI_levelstart_level_empty") + std::to_string(lc ? lc->ActivityLevelId : 0));
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
  RefreshBoosts();
}

bool Christmas2020PauseController::Used(const BoostRow& row) const {
  const LevelResult* result = LevelCollection ? LevelCollection->LevelResult.get() : nullptr;
  return result && result->*(row.used);
}

bool Christmas2020PauseController::Unlocked(BoostTypeEnum type) const {
  return _levelStartModel && LevelCollection && GameHelper::CheckIsBoostUnlock(*LevelCollection, type);
}

void Christmas2020PauseController::OnRefreshBoostStoreEvent(BaseEvent& /*e*/) { RefreshBoosts(); }

void Christmas2020PauseController::RefreshBoosts() {
  if (!LevelCollection) return;
  const bool hasAnyUnlimited = StreakBuff(BoostTypeEnum::E_SupperCook) ||
                               StreakBuff(BoostTypeEnum::E_DoubleProfit) || StreakBuff(BoostTypeEnum::E_InstantCook);
  for (const BoostRow& row : Rows()) {
    const bool used = Used(row);
    this->*(row.chosen) = used;
    InitBoostButton(used, (this->*(row.node)).Get(), row.type, hasAnyUnlimited);
  }
}

void Christmas2020PauseController::InitBoostButton(bool useBoost, engine::Transform* node, BoostTypeEnum boostType,
                                                bool hasAnyUnlimited) {
  if (!node) return;
  const bool unlocked = Unlocked(boostType);
  if (unlocked) {
    Show(node, "boostLock", false);
    SetText(NumberText(node), std::to_string(GameHelper::GetBoostCount(boostType)));
    Show(node, "number", !useBoost);
    Show(node, "checked", useBoost);
    Show(node, "recommend", Christmas2020LevelBoosts::IsRecommendEx(static_cast<int>(boostType), *_levelStartModel));
  } else {
    Show(node, "boostLock", true);
    Show(node, "number", false);
    Show(node, "checked", false);
    Show(node, "recommend", false);
  }
  const bool buff = StreakBuff(boostType);
  Show(node, "UnlimitedState", buff);
  if (hasAnyUnlimited || buff) Show(node, "recommend", false);
}

void Christmas2020PauseController::OnClickSuperCook() { OnClickBoost(Rows()[0]); }
void Christmas2020PauseController::OnClickDoubleCoin() { OnClickBoost(Rows()[1]); }
void Christmas2020PauseController::OnClickInstantCook() { OnClickBoost(Rows()[2]); }
void Christmas2020PauseController::OnClickComboTime() { OnClickBoost(Rows()[3]); }

void Christmas2020PauseController::OnClickBoost(const BoostRow& row) {
  if (!LevelCollection) return;
  engine::Transform* node = (this->*(row.node)).Get();
  if (!Unlocked(row.type)) {
    int unlockLevel = 0;
    for (const auto& boost : LevelCollection->BoostConfigs)
      if (boost && boost->Id() == static_cast<int>(row.type)) {
        unlockLevel = boost->UnlockLevel();
        break;
      }
    UIManager::Instance()->OpenWindow<Notice3Controller>(Notice3Controller::kPath, UIWindowType::PopupTip,
                                                         {std::any(unlockLevel)});
    return;
  }
  bool& choose = this->*(row.chosen);
  if (Used(row)) {
    if (StreakBuff(row.type)) {
      NoticeUIData data;
      data.DescString = Localized("&key.UI_winstreak_tip_boost_noneed");
      data.HasCloseButton = false;
      data.HasCancelButton = false;
      CommonUtils::OpenCommonConfirmWindow(std::move(data));
    }
  } else if (GameHelper::GetBoostCount(row.type) < 1) {
    BIIAPExtra extra;
    // Only the placement: the store learns the level from its own arguments.
    extra.placement = BiEventRM9::PLACEMENT_LEVEL_PAUSE;
    LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Boost, true, extra, ILevelUiStore::Position::level,
                                       LevelCollection->LevelId, row.type);
  } else {
    choose = !choose;
    Show(node, "number", !choose);
    Show(node, "checked", choose);
  }
}

void Christmas2020PauseController::OnClickContinue() {
  Corvane::LevelCollection* level = LevelCollection;
  bool applied = false;
  for (const BoostRow& row : Rows()) {
    if (!level || Used(row) || !(this->*(row.chosen))) continue;
    RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_PAUSE_LEVEL);
    reason.data1 = std::to_string(static_cast<int>(level->ActivityType) != 0 ? level->ActivityLevelId : level->LevelId);
    // A boost the inventory cannot give is not switched on.
    if (!StoreUIModel::Instance()->UseBoost(static_cast<int>(row.type), 1, reason, true)) {
      engine::Debug::LogWarning("Christmas2020Pause: boost " + std::to_string(static_cast<int>(row.type)) +
                                " could not be taken from the inventory; it is not switched on");
      this->*(row.chosen) = false;
      continue;
    }
    if (LevelResult* result = level->LevelResult.get()) result->*(row.used) = true;
    if (level->DeskCtr && row.type == BoostTypeEnum::E_SupperCook) level->DeskCtr->SwitchToSuperCookHalfway();
    if (level->DeskCtr && row.type == BoostTypeEnum::E_InstantCook) level->DeskCtr->SwitchToInstantCookHalfway();
    applied = true;
  }
  if (applied && level && level->GameUICtr) level->GameUICtr->RefreshBoostIconVisible();
  OnClickClose();
}

void Christmas2020PauseController::OnClickClose() {
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume);
  engine::Ref<Christmas2020PauseController> self = this;
  auto close = [self] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
  };
  if (mAniNode) CommonUtils::TweenClose(mAniNode->transform(), close);
  else close();
}

void Christmas2020PauseController::ResetPause() { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume); }

void Christmas2020PauseController::OnClickExit() {
  AudioManager::PlaySound("sfx_button_s");
  Corvane::LevelCollection* level = LevelCollection;
  if (!level) return;
  auto openExit = [level] {
    if (auto* exit = UIManager::Instance()->OpenWindow<ExitController>(ExitController::kPath, UIWindowType::Normal))
      exit->Init(level, &Christmas2020PauseController::ResetPause);
  };
  // The HUD asks the running events' warnings in its order; without a HUD, the events themselves.
  const bool warned =
      level->GameUICtr ? level->GameUICtr->TryWaringBeforeFailing(&Christmas2020PauseController::ResetPause, openExit,
                                                                   "quit")
                       : LevelUiServices::Events().TryEventWarning(level, &Christmas2020PauseController::ResetPause,
                                                                   openExit, "quit");
  if (!warned) openExit();
}

}  // namespace Corvane
