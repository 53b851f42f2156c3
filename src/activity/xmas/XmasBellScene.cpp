#include "activity/xmas/XmasBellScene.h"

#include <cmath>
#include <memory>

#include "activity/storesale/StoreSaleWindows.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasLobby.h"
#include "activity/xmas/XmasWarnings.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/scenes/SceneParms.h"
#include "economy/WorldGuideData.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "lobby/bonus/BonusFlyTargets.h"
#include "lobby/hourly/HourlyBonusButtonController.h"
#include "lobby/hourly/HourlyBonusModel.h"
#include "sdk/Utils.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasSceneController, XmasSceneController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasMainUI2Controller, XmasMainUI2Controller);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasSceneCompleteShow2Controller, XmasSceneCompleteShow2Controller);

namespace Corvane {

namespace {

XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }

void Show(engine::GameObject* go, bool on) {
  if (go && go->ActiveSelf() != on) go->SetActive(on);
}

}  // namespace

// ---- scene ----------------------------------------------------------------------------------

XmasSceneController* XmasSceneController::GetXmasBellSceneUI() {
  return UIManager::Instance()->GetUIWindow<XmasSceneController>();
}

void XmasSceneController::PrivateAwake() {
  nodes_.clear();
  for (const auto& row : Bell().Config().XmasDecorationConfigs()) {
    if (!row) continue;
    const int id = row->DecorID();
    // The image name is outside input that becomes a node path: tokens only.
    if (!XmasActivityModelHelper::IsSafeToken(row->ImageName()) || row->ImageName().empty()) {
      engine::Debug::LogError("Xmas decoration id " + std::to_string(id) + " has no usable image name");
      continue;
    }
    const std::string base = std::string(kScene) + row->ImageName();
    engine::GameObject* node = Node(base);
    if (!node) {
      engine::Debug::LogError("Xmas decoration id " + std::to_string(id) + " build not found");
      continue;
    }
    node->SetActive(true);
    nodes_[id] = base;
    if (!Node(base + "/BuildPointButton")) {
      engine::Debug::LogError("Xmas decoration id " + std::to_string(id) + " buildpointbutton not found");
      continue;
    }
    engine::Ref<XmasSceneController> self = this;
    Wire(base + "/BuildPointButton", [self, id] {
      if (self) self->OnBuildClick(id);
    });
    if (Bell().IsGuideBuilding(id) && Node(base + "/ReadglassButton"))
      Wire(base + "/ReadglassButton", [self] {
        if (self) self->OnPreviewClick();
      });
  }
}

void XmasSceneController::OnOpenWindow(const Args& /*args*/) {
  engine::Ref<XmasSceneController> self = this;
  Listen("XMAS_DECORATION_UNLOCK_STATE_CHANGED", [self](BaseEvent& e) {
    if (self) self->UpdateDecorationWithId(static_cast<XmasDecorationUnlockStateChangedEvent&>(e).DecorationId);
  });
  Listen("ACTIVITY_STAGE_COMPLETED", [self](BaseEvent&) {
    if (self) self->RefreshDecorationsState();
  });
  RefreshDecorationsState();
}

engine::GameObject* XmasSceneController::DecorationNode(int id) const {
  auto it = nodes_.find(id);
  return it == nodes_.end() ? nullptr : Node(it->second);
}

void XmasSceneController::RefreshDecorationsState() {
  for (const auto& [id, path] : nodes_) UpdateDecorationWithId(id);
}

void XmasSceneController::UpdateDecorationWithId(int id) {
  engine::GameObject* node = DecorationNode(id);
  if (!node) return;
  // A redraw ends the build-mode flash.
  if (engine::GameObject* picture = node->Find("BuildGroup/BuildImage"))
    if (auto* image = picture->GetComponent<engine::Image>()) {
      image->shader.clear();
      image->SetAlpha(1);
      if (flashing_.Get() == image) flashing_ = nullptr;
    }
  const bool unlocked = Bell().IsDecorationUnlocked(id);
  const bool ready = Bell().IsDecorationPreconditionsFinished(id);
  Show(node->Find("BuildPointButton"), ready && !unlocked);
  if (Bell().IsGuideBuilding(id)) {
    UpdateTree(id, node, unlocked);
    return;
  }
  Show(node->Find("BuildGroup"), unlocked);
}

void XmasSceneController::UpdateTree(int id, engine::GameObject* node, bool unlocked) {
  const bool final = Bell().AllStagesClaimed();
  Show(node->Find("BuildGroup"), unlocked && !final);
  Show(node->Find("ReadglassButton"), unlocked && !final);
  engine::GameObject* tree = node->Find("BuildGroupChristmastree");
  Show(tree, unlocked && final);
  if (unlocked && final && tree) {
    const bool first = Bell().ShouldPlayFinalBuildingAniamtion();
    auto* figure = tree->GetComponentInChildren<engine::SkeletonFigure>(true);
    engine::TrackPlayer* tracks = figure ? figure->Tracks() : nullptr;
    if (first) {
      finalPlayed_ = true;
      if (tracks) tracks->Start(0, "animation", false);
    } else if (tracks) {
      // The final pose at once.
      if (auto run = tracks->Start(0, "animation2", false)) run->SetSeconds(run->Duration());
      figure->AdvanceNow(0);
    }
    Show(tree->Find("FX_Firwork_Yellow"), first);
  }
  if (!unlocked)
    if (engine::GameObject* point = node->Find("BuildPointButton"); point && point->ActiveSelf()) CheckShowGuide(point, id);
}

void XmasSceneController::CheckShowGuide(engine::GameObject* target, int id) {
  if (guideWaiting_) return;
  guideWaiting_ = true;
  StartRoutine([](engine::Ref<XmasSceneController> me, engine::Ref<engine::GameObject> target, int id) -> engine::Routine {
    co_await engine::WaitForSeconds{0.3};
    if (!me) co_return;
    me->guideWaiting_ = false;
    if (!target || !target->ActiveInHierarchy()) co_return;
    WorldGuideData data;
    data.step = static_cast<int>(GuideStepEnum::E_XmasBellActivityBuilding);
    data.target = target.Get();
    data.hasCircle = true;
    data.subStep = 1;
    data.isSave = false;
    data.callbackInside = [me, id] {
      if (me) me->OnBuildClick(id);
    };
    WorldGuideManager::Instance()->TryShowGuide(data, false);
  }(this, target, id));
}

void XmasSceneController::OnPreviewClick() {
  UIManager::Instance()->OpenWindow<XmasSceneCompleteShow2Controller>(
      Bell().GetResFolder() + "/" + XmasSceneCompleteShow2Controller::kName, UIWindowType::PopupTip);
}

void XmasSceneCompleteShow2Controller::PrivateAwake() {
  view_.FindChildren(transform(), true);
  panel_ = view_.Panel;
  engine::Ref<XmasSceneCompleteShow2Controller> self = this;
  Hook(view_.CloseButton.Get(), [self] {
    if (self && !self->closing_) self->CloseDestroyed();
  });
}

void XmasSceneCompleteShow2Controller::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenOpenPanel();
}

void XmasSceneController::SwitchToBuildMode(int decorationId) {
  for (const auto& [id, path] : nodes_) {
    if (id != decorationId) {
      UpdateDecorationWithId(id);
      continue;
    }
    engine::GameObject* node = DecorationNode(id);
    if (!node) continue;
    Show(node->Find("BuildGroup"), true);
    Show(node->Find("BuildPointButton"), false);
    Show(node->Find("ReadglassButton"), false);
    Show(node->Find("BuildGroupChristmastree"), false);
    if (engine::GameObject* picture = node->Find("BuildGroup/BuildImage"))
      if (auto* image = picture->GetComponent<engine::Image>()) {
        image->shader = kFlashShader;
        flashing_ = image;
        flashTime_ = 0;
      }
  }
}

void XmasSceneController::Update() {
  engine::Image* image = flashing_.Get();
  if (!image) return;
  flashTime_ += engine::Time::DeltaTime();
  // A pulse of 0.8 s between full and half strength.
  constexpr float kPeriod = 0.8f;
  image->SetAlpha(0.55f + 0.45f * std::cos(flashTime_ * 2 * 3.14159265f / kPeriod));
}

void XmasSceneController::OnBuildClick(int decorationId) {
  if (Bell().IsDecorationUnlocked(decorationId)) return;
  if (auto* main = XmasMainUI2Controller::GetWindow()) main->SwitchToBuildMode(decorationId);
}

// ---- bell main window -------------------------------------------------------------------------

XmasMainUI2Controller* XmasMainUI2Controller::Open() {
  return UIManager::Instance()->OpenWindow<XmasMainUI2Controller>(Bell().GetResFolder() + "/" + kName,
                                                                  UIWindowType::Fixed);
}

XmasMainUI2Controller* XmasMainUI2Controller::GetWindow() {
  return UIManager::Instance()->GetUIWindow<XmasMainUI2Controller>();
}

engine::Image* XmasMainUI2Controller::GetCakeIcon() {
  if (!UIManager::HasInstance()) return nullptr;
  XmasMainUI2Controller* window = GetWindow();
  return window && window->mIsOpen ? window->CakeIcon.Get() : nullptr;
}

void XmasMainUI2Controller::PrivateAwake() {
  engine::Ref<XmasMainUI2Controller> self = this;
  Wire("ROOT/BottomGroup/__PlayButton", [self] {
    if (self) self->OnPlayClick();
  });
  Wire("ROOT/TopGroup/BackButton", [] {
    AudioManager::PlaySound("sfx_button_s");
    ClientMgr::Instance()->BeforeEnterWorld(::EnterWorldParm{});
  });
  Wire(std::string(kBuildPanel) + "/ConfirmButton", [self] {
    if (self) self->OnConfirmBuild();
  });
  Wire(std::string(kBuildPanel) + "/CancelButton", [self] {
    if (self) self->SwitchToLevelMode();
  });
  Show(Node(kEnergyInfinite), false);
  Wire("ROOT/TopGroup/Energy", [] { UIManager::Instance()->OpenWindow("Common/BuyEnergy", UIWindowType::PopupTip); });
  for (int i = 0; i < kStageCells; ++i)
    if (Node(kGiftCell + std::to_string(i + 1)))
      Wire(kGiftCell + std::to_string(i + 1), [self, i] {
        if (self) self->OnClickStage(i);
      });
  stages_.Bind(gameObject(), kGiftCell, Bell().Config().Stages(),
               {.claimed = [](int id) { return Bell().IsStageClaimed(id); },
                .claimable = [](int id) { return Bell().CanStageBeClaimed(id); },
                .tipBi = [](int id) { XmasBellActivityBI::ShowStageRewardsTip(id); },
                .bell = true,
                .afterHint = {}});
  // The lobby's sale buttons; the hourly bonus shows only where the lobby would show it.
  if (engine::GameObject* sales = Node("ROOT/ActivityUI/InsertVerticalGroup"))
    sales->GetOrAddComponent<SaleButtonListController>();
  if (engine::GameObject* hourly = Node("ROOT/HourlyBonus")) {
    hourly->GetOrAddComponent<HourlyBonusButtonController>();
    hourly->SetActive(HourlyBonusModel::Instance()->ShouldShowHourlyBonusIcon());
  }
  engine::GameObject* cake = Node(kCakeIcon);
  CakeIcon = cake ? cake->GetComponent<engine::Image>() : nullptr;
  if (!CakeIcon)
    engine::Debug::LogError(std::string("XmasMainUI2: the layout has no image at ") + kCakeIcon +
                            "; a small food won here flies nowhere");
}

void XmasMainUI2Controller::OnOpenWindow(const Args& /*args*/) {
  engine::Ref<XmasMainUI2Controller> self = this;
  Listen("XMAS_BELL_NUM_CHANGED", [self](BaseEvent&) {
    if (self) self->Refresh();
  });
  Listen("ACTIVITY_STAGE_COMPLETED", [self](BaseEvent&) {
    if (self) self->Refresh();
  });
  Listen("DIAMOND_CHANGED", [self](BaseEvent& e) {
    auto* changed = dynamic_cast<DiamondChangeEvent*>(&e);
    if (!self || !changed) return;
    if (changed->ChangedNumber > 0) AudioManager::PlaySound("sfx_gain_diamond");
    self->SetText(kDiamondsText, std::to_string(changed->CurrentNumber));
  });
  Listen("ENERGY_CHANGED", [self](BaseEvent& e) {
    auto* changed = dynamic_cast<EnergyChangedEvent*>(&e);
    if (!self || !changed || changed->IsEnergyUnlimited) return;
    if (changed->CurrentNumber >= 1)
      self->SetText(kEnergyText, std::to_string(changed->CurrentNumber) + "/" +
                                     std::to_string(EnergyModel::Instance()->MaxEnergy()));
  });
  // The bars are filled by the same events the top bar hears.
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->DispatchEvent(std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 0));
  EnergyModel* energy = EnergyModel::Instance();
  bus->DispatchEvent(std::make_shared<EnergyChangedEvent>(energy->IsEnergyUnlimited(), energy->EnergyNumber(), 0));
  SwitchToLevelMode();
  RefreshEnergy();
  CheckActivityState();
}

void XmasMainUI2Controller::Update() {
  RefreshEnergy();
  stateTimer_ -= engine::Time::DeltaTime();
  if (stateTimer_ > 0) return;
  stateTimer_ = 1;
  CheckActivityState();
}

void XmasMainUI2Controller::RefreshEnergy() {
  EnergyModel* energy = EnergyModel::Instance();
  const int64_t unlimitedMs = energy->EnergyUnlimitedLeftTime();
  if (unlimitedMs > 0) {
    Show(Node(kEnergyInfinite), true);
    unlimitedEnergy_ = true;
    SetText(kEnergyText, CorvaneKit::Utils::GetTimeString("%mm:%ss", static_cast<int32_t>(unlimitedMs / 1000)));
    return;
  }
  if (unlimitedEnergy_) {
    unlimitedEnergy_ = false;
    Show(Node(kEnergyInfinite), false);
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<EnergyChangedEvent>(false, energy->EnergyNumber(), 0));
  }
  if (energy->EnergyNumber() < 1)
    SetText(kEnergyText,
            CorvaneKit::Utils::GetTimeString("%mm:%ss", static_cast<int32_t>(energy->LeftAutoAddEnergyTime() / 1000)));
}

void XmasMainUI2Controller::CheckActivityState() {
  const bool play = XmasActivityModelHelper::CurrentState() == XmasActivityModelHelper::ActivityState::Bell &&
                    !Bell().AllLevelsCompleted();
  Show(Node(kPlayGroup), play);
}

void XmasMainUI2Controller::Refresh() {
  SetText(kBellText, std::to_string(Bell().GetBellNum()));
  int need = 0;
  for (const auto& stage : Bell().Config().Stages())
    if (stage) need = stage->NeedCard();
  SetText("ROOT/StageGroup/__ProgressText", std::to_string(Bell().MyCardsCount()) + "/" + std::to_string(need));
  Show(Node("ROOT/StageGroup"), !Bell().AllStagesClaimed());
  stages_.Refresh();
}

bool XmasMainUI2Controller::TipShown(int index) const { return stages_.TipShown(index); }
void XmasMainUI2Controller::CloseAllTips() { stages_.CloseAllTips(); }
void XmasMainUI2Controller::OnClickStage(int index) { stages_.OnClick(index); }

void XmasMainUI2Controller::SwitchToBuildMode(int decorationId) {
  CloseAllTips();
  building_ = decorationId;
  const int price = Bell().DecorationPrice(decorationId);
  XmasBellActivityBI::ShowBuy(decorationId, Bell().GetBellNum() >= price);
  auto row = Bell().Config().GetDecorationConfig(decorationId);
  SetText(std::string(kBuildPanel) + "/__NameText",
          row && !row->DecorName().empty() ? UIRoot::LocalizePlainText("&key." + row->DecorName()) : "");
  SetText(std::string(kBuildPanel) + "/Price/__PriceText", std::to_string(price));
  Show(Node(kBuildPanel), true);
  Show(Node("ROOT/BottomGroup"), false);
  if (auto* scene = XmasSceneController::GetXmasBellSceneUI()) scene->SwitchToBuildMode(decorationId);
}

void XmasMainUI2Controller::SwitchToLevelMode() {
  CloseAllTips();
  building_ = 0;
  Show(Node(kBuildPanel), false);
  Show(Node("ROOT/BottomGroup"), true);
  if (auto* scene = XmasSceneController::GetXmasBellSceneUI()) scene->RefreshDecorationsState();
  Refresh();
  CheckClaimStages();
}

void XmasMainUI2Controller::OnConfirmBuild() {
  const int id = building_;
  if (id == 0) return;
  // Short of bells: the shortage window offers diamonds or a bell level.
  const int price = Bell().DecorationPrice(id);
  if (price > 0 && Bell().GetBellNum() < price && !Bell().IsDecorationUnlocked(id)) {
    XmasLackOfResources2Controller::Open(id);
    return;
  }
  if (!Bell().BuyDecoration(id)) {
    engine::Debug::Log("Xmas: decoration " + std::to_string(id) + " is not bought (bells short or not offered)");
    return;
  }
  SwitchToLevelMode();
}

void XmasMainUI2Controller::OnPlayClick() {
  AudioManager::PlaySound("sfx_button_s");
  XmasLevelStart2Controller::Open(false);
}

bool XmasMainUI2Controller::CheckClaimStages() {
  stages_.StartCheck(*this, XmasStageCells::kOnOpen);
  return stages_.FirstClaimable() >= 0;
}

void InstallXmasBellScene() {
  // The item notice's small food flies to this window's cake counter while
  // the lobby's is not open.
  BonusFlyTargets::SetEventCakeIconSource([]() -> engine::Transform* {
    engine::Image* icon = XmasMainUI2Controller::GetCakeIcon();
    return icon ? icon->transform() : nullptr;
  });
  XmasWindows::Instance().openBellScene = [] {
    UIManager::Instance()->OpenWindow<XmasSceneController>(Bell().GetResFolder() + "/" + XmasSceneController::kName,
                                                           UIWindowType::Fixed);
    XmasMainUI2Controller::Open();
  };
}

}  // namespace Corvane
