/*
 * Shows the bell phase as two windows that work as a pair: the scene draws the decorations, and
 * the main window over it holds the bars, gift boxes, play button and build mode. A tap on a build
 * point goes from the scene to the main window, which switches mode and tells the scene what to
 * flash. Confirming buys through XmasBellActivityModel, whose unlock event makes the scene redraw.
 * The mode and the chosen id live in the main window, while lasting state is read from the model
 * at each redraw. InstallXmasBellScene has to run before openBellScene can open the pair.
 */
#include "activity/xmas/XmasBellScene.h"

#include <algorithm>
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
#include "config/LocalizationManager.h"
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
#include "level/core/ActivityType.h"
#include "guide/world/WorldGuideManager.h"
#include "lobby/bonus/BonusFlyTargets.h"
#include "lobby/hourly/HourlyBonusButtonController.h"
#include "lobby/hourly/HourlyBonusModel.h"
#include "sdk/Utils.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/NoticeController.h"
#include "ui/widgets/HideWithTouchOutside.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"
#include "world/UiLoadingController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasSceneController, XmasSceneController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasMainUI2Controller, XmasMainUI2Controller);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasSceneCompleteShow2Controller, XmasSceneCompleteShow2Controller);

namespace Corvane {

namespace {

XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }

// A missing animator or state is passed over, so a prefab without the clip just stays still.
void PlayState(engine::Animator* animator, const char* state) {
  if (animator && animator->HasState(state)) animator->Play(state, 0.0f);
}

}  // namespace

// ---- scene ----------------------------------------------------------------------------------

XmasSceneController* XmasSceneController::GetXmasBellSceneUI() {
  return UIManager::Instance()->GetUIWindow<XmasSceneController>();
}

XmasSceneController::XmasDecorationElement::XmasDecorationElement(bool isGuideBuilding)
    : IsGuideBuilding(isGuideBuilding) {
  Bind("BuildGroup", BuildGroup, BuildingAnimator);
  Bind("BuildPointButton", BuildPointButtonGroup);
  Bind("BuildGroup/BuildImage", BuildingImage);
  // Only the guide building has a preview button and a finished tree; binding them for the others
  // would log missing children.
  if (!isGuideBuilding) return;
  Bind("ReadglassButton", BuildPreview);
  Bind("BuildGroupChristmastree", FinalBuild);
}

namespace {

engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& node) {
  return node ? node->GetComponent<engine::Button>() : nullptr;
}

// The finished tree's fireworks, or null.
engine::GameObject* FireworksOf(const engine::Ref<engine::GameObject>& finalBuild) {
  return finalBuild ? finalBuild->Find("FX_Firwork_Yellow") : nullptr;
}

}  // namespace

void XmasSceneController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  m_Decorations.clear();
  // The decorations' nodes by name below the scene.
  engine::GameObject* sceneNode = gameObject()->Find(XmasSceneView::kScene);
  engine::Transform* scene = sceneNode ? sceneNode->transform() : nullptr;
  if (!scene) engine::Debug::LogError(std::string("Xmas: the scene lacks \"") + XmasSceneView::kScene + "\"");
  for (const auto& row : Bell().Config().XmasDecorationConfigs()) {
    if (!row || !scene) continue;
    const int id = row->DecorID();
    // The image name is outside input that names a node of the scene: tokens only.
    if (!XmasActivityModelHelper::IsSafeToken(row->ImageName()) || row->ImageName().empty()) {
      engine::Debug::LogError("Xmas decoration id " + std::to_string(id) + " has no usable image name");
      continue;
    }
    engine::Transform* node = scene->Find(row->ImageName());
    if (!node) {
      engine::Debug::LogError("Xmas decoration id " + std::to_string(id) + " build not found");
      continue;
    }
    // The decoration's root is switched on once here; afterwards what the player sees is decided
    // by showing and hiding its children.
    node->gameObject()->SetActive(true);
    auto decoration = std::make_unique<XmasDecorationElement>(Bell().IsGuideBuilding(id));
    decoration->FindChildren(node, false);  // a missing child is logged with its path
    if (!decoration->BuildPointButtonGroup)
      engine::Debug::LogError("Xmas decoration id " + std::to_string(id) + " buildpointbutton not found");
    // The callbacks keep a Ref and test it at each call, because the window may be gone by then.
    engine::Ref<XmasSceneController> self = this;
    Hook(ButtonOf(decoration->BuildPointButtonGroup), [self, id] {
      if (self) self->OnBuildClick(id);
    });
    Hook(ButtonOf(decoration->BuildPreview), [self] {
      if (self) self->OnPreviewClick();
    });
    // A repeated id takes the place of its first row, as one element per id.
    auto same = std::find_if(m_Decorations.begin(), m_Decorations.end(), [id](const auto& e) { return e.first == id; });
    if (same != m_Decorations.end())
      same->second = std::move(decoration);
    else
      m_Decorations.emplace_back(id, std::move(decoration));
  }
  Hook(view_.BackgroundButton.Get(), [self = engine::Ref<XmasSceneController>(this)] {
    if (self) self->OnBackgrouandClick();
  });
}

void XmasSceneController::OnBackgrouandClick() {
  if (auto* main = XmasMainUI2Controller::GetXmasBellMainUI()) main->CloseAllTips();
}

// The tips belong to the main window, so a touch that lands on the scene is passed on for it to
// close them.
void XmasSceneController::OnPointerDown(engine::PointerEventData& e) {
  if (auto* main = XmasMainUI2Controller::GetXmasBellMainUI()) main->OnPointerDown(e);
}

void XmasSceneController::OnOpenWindow(const Args& /*args*/) {
  engine::Ref<XmasSceneController> self = this;
  Listen("XMAS_DECORATION_UNLOCK_STATE_CHANGED", [self](BaseEvent& e) {
    auto* changed = dynamic_cast<XmasDecorationUnlockStateChangedEvent*>(&e);
    if (!self || !changed) return;
    // The redraw shows BuildGroup, so it comes before the clip on that node's animator.
    self->UpdateDecorationWithId(changed->DecorationId);
    // The first build's animation, whether bought with bells or with diamonds.
    if (!changed->Unlocked) return;
    if (const XmasDecorationElement* d = self->Decoration(changed->DecorationId))
      if (engine::Animator* animator = d->BuildingAnimator.Get(); animator && animator->HasState(kFirstBuildClip))
        animator->Play(kFirstBuildClip, 0.0f);
  });
  // A claimed stage can turn AllStagesClaimed true, which swaps the plain tree for the finished
  // one.
  Listen("ACTIVITY_STAGE_COMPLETED", [self](BaseEvent&) {
    if (self) self->RefreshDecorationsState();
  });
  RefreshDecorationsState();
}

const XmasSceneController::XmasDecorationElement* XmasSceneController::Decoration(int id) const {
  auto it = std::find_if(m_Decorations.begin(), m_Decorations.end(), [id](const auto& e) { return e.first == id; });
  return it == m_Decorations.end() ? nullptr : it->second.get();
}

std::vector<int> XmasSceneController::DecorationIds() const {
  std::vector<int> ids;
  ids.reserve(m_Decorations.size());
  for (const auto& [id, d] : m_Decorations) ids.push_back(id);
  return ids;
}

engine::GameObject* XmasSceneController::DecorationNode(int id) const {
  const XmasDecorationElement* d = Decoration(id);
  return d ? d->gameObject.Get() : nullptr;
}

void XmasSceneController::RefreshDecorationsState() {
  for (const auto& [id, d] : m_Decorations) UpdateDecorationWithId(id);
}

// Draws one decoration from the model's state. Locked with unmet preconditions shows neither
// button nor building, locked with met ones shows the build point, and unlocked shows the
// building. The guide building goes through UpdateTree instead, as it has a finished form as well.
void XmasSceneController::UpdateDecorationWithId(int id) {
  const XmasDecorationElement* d = Decoration(id);
  if (!d || !d->gameObject) return;
  // A redraw ends the build-mode flash.
  if (engine::Image* image = d->BuildingImage.Get()) {
    image->shader.clear();
    image->SetAlpha(1);
    // In a change of choice another image may be flashing already, and that one has to go on.
    if (flashing_.Get() == image) flashing_ = nullptr;
  }
  const bool unlocked = Bell().IsDecorationUnlocked(id);
  const bool ready = Bell().IsDecorationPreconditionsFinished(id);
  ShowNode(d->BuildPointButtonGroup.Get(), ready && !unlocked);
  if (d->IsGuideBuilding) {
    UpdateTree(*d, id, unlocked);
    return;
  }
  ShowNode(d->BuildGroup.Get(), unlocked);
}

// The tree has three looks: locked shows no tree, unlocked shows the plain tree with its preview
// button, and unlocked with the stages all claimed shows the finished tree without the button.
void XmasSceneController::UpdateTree(const XmasDecorationElement& d, int id, bool unlocked) {
  const bool final = Bell().AllStagesClaimed();
  ShowNode(d.BuildGroup.Get(), unlocked && !final);
  ShowNode(d.BuildPreview.Get(), unlocked && !final);
  engine::GameObject* tree = d.FinalBuild.Get();
  ShowNode(tree, unlocked && final);
  if (unlocked && final && tree) {
    // Asked only when the finished tree is about to be shown, as the question uses up its one
    // first showing.
    const bool first = Bell().ShouldPlayFinalBuildingAniamtion();
    auto* figure = tree->GetComponentInChildren<engine::SkeletonFigure>(true);
    engine::TrackPlayer* tracks = figure ? figure->Tracks() : nullptr;
    if (first) {
      finalPlayed_ = true;
      if (tracks) tracks->Start(0, "animation", false);
    } else if (tracks) {
      // The final pose at once.
      if (auto run = tracks->Start(0, "animation2", false)) run->SetSeconds(run->Duration());
      // Applies the end pose now instead of at the next animation step. The figure needs no test
      // here, since tracks is only set when there is a figure.
      figure->AdvanceNow(0);
    }
    // The fireworks go with the first showing; a later redraw hides them and puts the tree
    // straight into its end pose.
    ShowNode(FireworksOf(d.FinalBuild), first);
  }
  // The first guide step points at the tree's build point, so it is started only while that button
  // shows. Its callback does what a tap on the button does.
  if (!unlocked)
    if (engine::GameObject* point = d.BuildPointButtonGroup.Get(); point && point->ActiveSelf()) {
      engine::Ref<XmasSceneController> self = this;
      CheckShowGuide(point, [self, id] {
        if (self) self->OnBuildClick(id);
      });
    }
}

// Several redraws can ask for the guide in a short time; guideWaiting_ lets one wait run and drops
// the other requests.
void XmasSceneController::CheckShowGuide(engine::GameObject* target, std::function<void()> callback) {
  if (guideWaiting_) return;
  guideWaiting_ = true;
  // The lambda captures nothing and takes its state as parameters. A coroutine copies its
  // parameters into its frame, while captures would be lost with the lambda object at the end of
  // this statement.
  StartRoutine([](engine::Ref<XmasSceneController> me, engine::Ref<engine::GameObject> target,
                  std::function<void()> callback) -> engine::Routine {
    co_await engine::WaitForSeconds{0.3};
    // The window can be destroyed during the wait, so it is tested before a member is touched.
    if (!me) co_return;
    // Cleared before the target is tested, so that a wait given up for a hidden target does not
    // block later ones.
    me->guideWaiting_ = false;
    if (!target || !target->ActiveInHierarchy()) co_return;
    WorldGuideData data;
    data.step = static_cast<int>(GuideStepEnum::E_XmasBellActivityBuilding);
    data.target = target.Get();
    data.hasCircle = true;
    data.subStep = 1;
    data.isSave = false;
    data.callbackInside = std::move(callback);
    WorldGuideManager::Instance()->TryShowGuide(data, false);
  }(this, target, std::move(callback)));
}

void XmasSceneController::OnPreviewClick() {
  UIManager::Instance()->OpenWindow<XmasSceneCompleteShow2Controller>(
      Bell().GetResFolder() + "/" + XmasSceneCompleteShow2Controller::kName, UIWindowType::PopupTip);
}

void XmasSceneCompleteShow2Controller::PrivateAwake() {
  view_.FindChildren(transform(), true);
  // The picture the open and close tweens move.
  engine::GameObject* picture = gameObject()->Find("ROOT");
  panel_ = picture ? picture->transform() : nullptr;
  engine::Ref<XmasSceneCompleteShow2Controller> self = this;
  Hook(view_.CloseButtonButton.Get(), [self] {
    if (self) self->OnCloseClick();
  });
}

void XmasSceneCompleteShow2Controller::OnCloseClick() {
  // A second tap while the window is closing must not start the close again.
  if (!closing_) CloseDestroyed();
}

void XmasSceneCompleteShow2Controller::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenOpenPanel();
}

// Shows the chosen decoration as if it were built, though the model may still have it locked, and
// redraws the others from the model. Going from 3 to 5 works in either table order: if 3 comes
// first, its redraw clears flashing_ and 5 then sets it; if 5 comes first, the redraw of 3 finds
// another image in flashing_ and leaves it.
void XmasSceneController::SwitchToBuildMode(int decorationId) {
  for (const auto& [id, d] : m_Decorations) {
    if (id != decorationId) {
      UpdateDecorationWithId(id);
      continue;
    }
    if (!d->gameObject) continue;
    ShowNode(d->BuildGroup.Get(), true);
    ShowNode(d->BuildPointButtonGroup.Get(), false);
    ShowNode(d->BuildPreview.Get(), false);
    ShowNode(d->FinalBuild.Get(), false);
    if (engine::Image* image = d->BuildingImage.Get()) {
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
  // With the time starting at 0 the alpha is 1.0 at first, 0.55 after 0.2 s, 0.10 after 0.4 s and
  // 1.0 again after 0.8 s.
  image->SetAlpha(0.55f + 0.45f * std::cos(flashTime_ * 2 * 3.14159265f / kPeriod));
}

// The main window leads the change of mode and calls back into this scene's SwitchToBuildMode, so
// nothing is flashed from here. Without a main window the tap does nothing.
void XmasSceneController::OnBuildClick(int decorationId) {
  if (Bell().IsDecorationUnlocked(decorationId)) return;
  if (auto* main = XmasMainUI2Controller::GetXmasBellMainUI()) main->SwitchToBuildMode(decorationId);
}

// ---- bell main window -------------------------------------------------------------------------

namespace {

// A child the window finds by name below a bound node; a missing one is logged.
engine::GameObject* ChildNamed(const engine::Ref<engine::Transform>& under, const std::string& path) {
  engine::GameObject* found = under ? under->gameObject()->Find(path) : nullptr;
  if (!found) engine::Debug::LogError("Xmas: the bell main window lacks \"" + path + "\"");
  return found;
}

template <class C>
C* ComponentNamed(const engine::Ref<engine::Transform>& under, const std::string& path) {
  engine::GameObject* go = ChildNamed(under, path);
  return go ? go->GetComponent<C>() : nullptr;
}

}  // namespace

XmasMainUI2Controller* XmasMainUI2Controller::Open() {
  return UIManager::Instance()->OpenWindow<XmasMainUI2Controller>(Bell().GetResFolder() + "/" + kName,
                                                                  UIWindowType::Fixed);
}

XmasMainUI2Controller* XmasMainUI2Controller::GetXmasBellMainUI() {
  return UIManager::Instance()->GetUIWindow<XmasMainUI2Controller>();
}

// Gives null unless the window exists and is open, so that nothing flies to a counter the player
// cannot see.
engine::Image* XmasMainUI2Controller::GetCakeIcon() {
  if (!UIManager::HasInstance()) return nullptr;
  XmasMainUI2Controller* window = GetXmasBellMainUI();
  return window && window->mIsOpen ? window->CakeIcon() : nullptr;
}

void XmasMainUI2Controller::PrivateAwake() {
  // A missing child is logged with its path (without the cake icon a small
  // food won here flies nowhere).
  _view.FindChildren(transform(), true);
  engine::Ref<engine::Transform> root = transform();
  // The energy bar: its count, its unlimited mark and its animator.
  _isUnlimitedEnergy = false;
  _energyNumText = ComponentNamed<engine::Text>(_view.__TopEnergyUITransform, "EnergyText");
  _imageEnergyUnlimitedMark = ComponentNamed<engine::Image>(_view.__TopEnergyUITransform, "Infinite");
  engine::Ref<XmasMainUI2Controller> self = this;
  Hook(_view.TopEnergyBTButton.Get(), [] {
    // With full energy there is nothing to buy, so a notice opens in place of the purchase window.
    if (EnergyModel::Instance()->IsEnergyFull()) {
      NoticeUIData data;
      data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_energy_full_and_no_need_buy_text");
      CommonUtils::OpenCommonConfirmWindow(std::move(data));
      return;
    }
    UIManager::Instance()->OpenWindow("Common/BuyEnergy", UIWindowType::Normal);
  });
  _animatorEnergy = _view.__TopEnergyUIAnimator;
  ShowNode(ImageEnergyUnlimitedMark(), false);
  // The shop has nothing to open here.
  Hook(_view.ShopButtonButton.Get(), [] {});
  // The lobby's sale buttons; the hourly bonus shows only where the lobby would show it.
  if (engine::GameObject* sales = ChildNamed(root, "ActivityUI/InsertVerticalGroup"))
    SaleButtonListController = sales->GetOrAddComponent<Corvane::SaleButtonListController>();
  HourlyBonusObj = ChildNamed(root, "HourlyBonus");
  if (engine::GameObject* hourly = HourlyBonusObj.Get()) {
    hourly->GetOrAddComponent<HourlyBonusButtonController>();
    hourly->SetActive(HourlyBonusModel::Instance()->ShouldShowHourlyBonusIcon());
  }
  _cakeIcon = ComponentNamed<engine::Image>(root, "HourlyBonus/CakeBg/CandyButton/Cake");
  bellText_ = ComponentNamed<engine::Text>(_view.__TopBellUITransform, "BellText");
  diamondsText_ = ComponentNamed<engine::Text>(_view.__TopDiamondsUITransform, "DiamondsText");
  scheduleGroup_ = ChildNamed(_view.__LevelGroupTransform, "ScheduleGroup");
  Hook(_view.BackButtonButton.Get(), [] {
    // The bell scene's loading art stays set until it is reset: the lobby shows the default one.
    UiLoadingController::SetLoadingPrefab("", true);
    ClientMgr::Instance()->BeforeEnterWorld(::EnterWorldParm{});
  });
  Hook(_view.PlayButtonButton.Get(), [self] {
    if (self) self->OnPlayClick();
  });
  Hook(_view.CancelButtonButton.Get(), [self] {
    if (self) self->SwitchToLevelMode();
  });
  Hook(_view.ConfirmButtonButton.Get(), [self] {
    if (self) self->OnConfirmBuild();
  });
  // The diamonds bar only answers with a sound.
  Hook(_view.TopDiamondsBTButton.Get(), [] { AudioManager::PlaySound("sfx_button_s"); });
  // The four gift boxes on the bell stages.
  const XmasStageCell::Phase phase{.claimed = [](int id) { return Bell().IsStageClaimed(id); },
                                   .claimable = [](int id) { return Bell().CanStageBeClaimed(id); },
                                   .tipBi = [](int id) { XmasBellActivityBI::ShowStageRewardsTip(id); },
                                   .bell = true};
  // The cells are built from nothing, with room reserved up front so that adding one does not move
  // those before it.
  _stageCells.clear();
  _stageCells.reserve(kStageCells);
  for (const XmasMainUIGiftCellView* cell : _view.GiftCellViews()) _stageCells.emplace_back(*cell, phase);
  // The cells are tied to their stages before Refresh draws them and before the check routine
  // walks over them.
  XmasStageCell::InitAll(_stageCells, Bell().Config().Stages());
  Refresh();
  RefreshEnergy();
  StartCheckStages();
  CheckActivityState();
  // The state has just been checked, so the next check is due a second from now.
  stateTimer_ = 1;
}

// The listeners are added before the opening events at the end go out; the other way round the
// bars would miss their first numbers.
void XmasMainUI2Controller::OnOpenWindow(const Args& /*args*/) {
  engine::Ref<XmasMainUI2Controller> self = this;
  Listen("XMAS_BELL_NUM_CHANGED", [self](BaseEvent& e) {
    auto* changed = dynamic_cast<XmasBellNumChangedEvent*>(&e);
    if (self && changed) SetTextOf(self->bellText_.Get(), std::to_string(changed->CurrentNum));
  });
  Listen("ACTIVITY_STAGE_COMPLETED", [self](BaseEvent& e) {
    auto* completed = dynamic_cast<ActivityStageCompletedEvent*>(&e);
    // The event is shared by activities of other types, so the type is compared before redrawing.
    if (self && completed && completed->ActivityType == ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL) self->Refresh();
  });
  Listen("DIAMOND_CHANGED", [self](BaseEvent& e) {
    auto* changed = dynamic_cast<DiamondChangeEvent*>(&e);
    if (!self || !changed) return;
    // Only a gain plays the clip and the sound; a spend, like the opening event with its change of
    // 0, just sets the number.
    if (changed->ChangedNumber > 0) {
      PlayState(self->_view.__TopDiamondsUIAnimator.Get(), kBarGainClip);
      AudioManager::PlaySound("sfx_gain_diamond");
    }
    SetTextOf(self->diamondsText_.Get(), std::to_string(changed->CurrentNumber));
  });
  Listen("ENERGY_CHANGED", [self](BaseEvent& e) {
    auto* changed = dynamic_cast<EnergyChangedEvent*>(&e);
    // While energy is unlimited RefreshEnergy writes the remaining time into this text, so the
    // event must leave it alone.
    if (!self || !changed || changed->IsEnergyUnlimited) return;
    if (changed->ChangedNumber > 0) PlayState(self->AnimatorEnergy(), kBarGainClip);
    // Below 1 the text belongs to the countdown from RefreshEnergy, so a count is written only
    // from 1 up; 7 of 20 reads "7/20".
    if (changed->CurrentNumber >= 1)
      SetTextOf(self->EnergyNumText(), std::to_string(changed->CurrentNumber) + "/" +
                                           std::to_string(EnergyModel::Instance()->MaxEnergy()));
  });
  // The bars are filled by the same events the top bar hears.
  EventDispatcher* bus = EventDispatcher::Instance();
  // A change of 0 fills the texts without playing the gain clips. The events go out on the shared
  // bus, so other listeners hear them too.
  bus->DispatchEvent(std::make_shared<XmasBellNumChangedEvent>(Bell().GetBellNum(), 0));
  bus->DispatchEvent(std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 0));
  EnergyModel* energy = EnergyModel::Instance();
  bus->DispatchEvent(std::make_shared<EnergyChangedEvent>(energy->IsEnergyUnlimited(), energy->EnergyNumber(), 0));
  // Only the mode: the scene already drew itself as it opened, and a second
  // redraw would cut the finished tree's one-time appearance short.
  _uiModeState = UIMode::Level;
}

void XmasMainUI2Controller::OnPointerDown(engine::PointerEventData& e) {
  for (const XmasBellStageCell& cell : _stageCells) {
    if (!cell.TipShown() || !cell.RewardView) continue;
    auto* rect = dynamic_cast<engine::RectTransform*>(cell.RewardView->transform.Get());
    // A touch inside an open tip leaves it open. A tip whose node is no RectTransform cannot be
    // measured and closes at any touch.
    if (!rect || IsTouchOutsideRect(rect, e.position)) ShowNode(cell.RewardView->gameObject.Get(), false);
  }
}

void XmasMainUI2Controller::Update() {
  // Energy is redrawn each frame because its countdowns are running; the check behind the play
  // button is made about once a second.
  RefreshEnergy();
  stateTimer_ -= engine::Time::DeltaTime();
  if (stateTimer_ > 0) return;
  stateTimer_ = 1;
  CheckActivityState();
}

// Decides what the energy text shows. Unlimited time comes first and returns, so no count or
// countdown is written over it; an energy below 1 shows the wait for the next one; otherwise the
// text stays as the last energy event left it.
void XmasMainUI2Controller::RefreshEnergy() {
  EnergyModel* energy = EnergyModel::Instance();
  const int64_t unlimitedMs = energy->EnergyUnlimitedLeftTime();
  if (unlimitedMs > 0) {
    ShowNode(ImageEnergyUnlimitedMark(), true);
    _isUnlimitedEnergy = true;
    // The division drops the part of a second: 125,400 ms are shown as 125 s.
    SetTextOf(EnergyNumText(), CorvaneKit::Utils::GetTimeString("%mm:%ss", static_cast<int32_t>(unlimitedMs / 1000)));
    return;
  }
  // Runs once, at the first refresh after the unlimited time has run out. The event comes back to
  // this window's own listener, which replaces the stale time with the count; it carries false for
  // unlimited, or the listener would ignore it.
  if (_isUnlimitedEnergy) {
    ShowNode(ImageEnergyUnlimitedMark(), false);
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<EnergyChangedEvent>(false, energy->EnergyNumber(), 0));
  }
  _isUnlimitedEnergy = false;
  if (energy->EnergyNumber() < 1)
    SetTextOf(EnergyNumText(), CorvaneKit::Utils::GetTimeString(
                                   "%mm:%ss", static_cast<int32_t>(energy->LeftAutoAddEnergyTime() / 1000)));
}

// A level is offered in state Bell only, so the button goes away in the reward time and also once
// the last level is won. The check is repeated because the state follows server time and can
// change while the window is open.
void XmasMainUI2Controller::CheckActivityState() {
  const bool play = XmasActivityModelHelper::CurrentState() == XmasActivityModelHelper::ActivityState::Bell &&
                    !Bell().AllLevelsCompleted();
  ShowNode(_view.PlayButtonTransform.Get(), play);
}

void XmasMainUI2Controller::Refresh() {
  if (engine::Slider* slider = _view.ProgressSliderSlider.Get()) {
    const int cards = Bell().MyCardsCount();
    const size_t decorations = Bell().Config().XmasDecorationConfigs().size();
    // Three unlocked of 12 decorations give 0.25. Testing for an empty table keeps the division
    // from being by zero, and the casts keep it from being a whole-number one.
    slider->SetValue(cards < 1 || decorations == 0 ? 0.0f : static_cast<float>(cards) / static_cast<float>(decorations));
  }
  for (XmasBellStageCell& cell : _stageCells) cell.Refresh();
  ShowNode(scheduleGroup_.Get(), !Bell().AllStagesClaimed());
}

bool XmasMainUI2Controller::TipShown(int index) const { return XmasStageCell::TipShownAt(_stageCells, index); }

void XmasMainUI2Controller::CloseAllTips() { XmasStageCell::CloseAllTips(_stageCells); }

void XmasMainUI2Controller::OnClickStage(int index) { XmasStageCell::ClickAt(_stageCells, index); }

void XmasMainUI2Controller::SwitchToBuildMode(int decorationId) {
  // Choosing another decoration while already in build mode changes the texts but does not replay
  // the clip.
  if (_uiModeState != UIMode::Build) PlayState(_view.Animator.Get(), kBuildClip);
  _decorationId = decorationId;
  _uiModeState = UIMode::Build;
  if (auto row = Bell().Config().GetDecorationConfig(decorationId))
    SetTextOf(_view.__NameTextTextMesh.Get(),
              row->DecorName().empty() ? "" : UIRoot::LocalizePlainText("&key." + row->DecorName()));
  // A decoration without a card row has no price and is not offered.
  if (const int price = Bell().DecorationPrice(decorationId); price >= 0) {
    SetTextOf(_view.__BellTextTextMesh.Get(), std::to_string(price));
    // The second argument says whether the bells held cover the price.
    XmasBellActivityBI::ShowBuy(decorationId, Bell().GetBellNum() >= price);
  }
  ShowNode(_view.__BuildGroupTransform.Get(), true);
  ShowNode(_view.__LevelGroupTransform.Get(), false);
  if (auto* scene = XmasSceneController::GetXmasBellSceneUI()) scene->SwitchToBuildMode(decorationId);
  // Comes after the mode is set, as the guide gives up if it does not find build mode after its
  // wait.
  if (Bell().IsGuideBuilding(_decorationId)) StartBuildGuide();
  CloseAllTips();
}

void XmasMainUI2Controller::StartBuildGuide() {
  StartRoutine([](engine::Ref<XmasMainUI2Controller> me) -> engine::Routine {
    co_await engine::WaitForSeconds{0.3};
    // The player may have cancelled within the 0.3 s, and the confirm button is then no longer
    // something to point at.
    if (!me || me->_uiModeState != UIMode::Build) co_return;
    engine::Button* confirm = me->_view.ConfirmButtonButton.Get();
    if (!confirm) co_return;
    WorldGuideData data;
    data.step = static_cast<int>(GuideStepEnum::E_XmasBellActivityBuilding);
    data.target = confirm->gameObject();
    data.hasCircle = true;
    data.subStep = 2;
    data.tutorialId = kBuildGuideTutorial;
    data.isSave = true;
    // Tapping inside the guide's circle takes the same path as the confirm button, with the same
    // checks on price and balance.
    data.callbackInside = [me] {
      if (me) me->OnConfirmBuild();
    };
    WorldGuideManager::Instance()->TryShowGuide(data, false);
  }(this));
}

void XmasMainUI2Controller::SwitchToLevelMode() {
  // The clip leads back out of build mode, so it is skipped when the window was not in that mode.
  if (_uiModeState != UIMode::Level && _uiModeState != UIMode::None) PlayState(_view.Animator.Get(), kLevelClip);
  // Zero stands for no decoration chosen, and OnConfirmBuild does nothing on it.
  _decorationId = 0;
  _uiModeState = UIMode::Level;
  ShowNode(_view.__BuildGroupTransform.Get(), false);
  ShowNode(_view.__LevelGroupTransform.Get(), true);
  if (auto* scene = XmasSceneController::GetXmasBellSceneUI()) scene->SwitchToNormalMode();
  // After a purchase one more decoration is unlocked, so the slider and gift boxes are redrawn and
  // the stages checked again, as one may have become claimable.
  Refresh();
  StartCheckStages();
  CloseAllTips();
}

void XmasMainUI2Controller::OnConfirmBuild() {
  const int id = _decorationId;
  if (id == 0) return;
  // Short of bells: the shortage window offers diamonds or a bell level.
  const int price = Bell().DecorationPrice(id);
  // At a price of 30, 12 bells open the shortage window and 30 bells go on to BuyDecoration. A
  // price of 0 or -1 skips the window; BuyDecoration then accepts the 0 and refuses the -1.
  if (price > 0 && Bell().GetBellNum() < price && !Bell().IsDecorationUnlocked(id)) {
    XmasLackOfResources2Controller::Open(id);
    return;
  }
  // On a refusal the window stays in build mode with the same choice, so the player can cancel or
  // try again.
  if (!Bell().BuyDecoration(id)) {
    engine::Debug::Log("Xmas: decoration " + std::to_string(id) + " is not bought (bells short or not offered)");
    return;
  }
  SwitchToLevelMode();
  AudioManager::PlaySound("sfx_bell_use");
}

void XmasMainUI2Controller::OnPlayClick() {
  XmasLevelStart2Controller::Open(false);
}

void XmasMainUI2Controller::StartCheckStages() {
  // The routine gets the address of this window's vector, not a copy, so the cells have to stay in
  // place while it runs.
  StartRoutine(XmasStageCell::CheckStages(&_stageCells, XmasStageCell::kOnOpen));
}

// Sets the links through which other code reaches these windows, so it has to run before the bell
// scene is first asked for.
void InstallXmasBellScene() {
  // The item notice's small food flies to this window's cake counter while
  // the lobby's is not open.
  BonusFlyTargets::SetEventCakeIconSource([]() -> engine::Transform* {
    // The icon is looked up at each request and not stored, because the window comes and goes.
    engine::Image* icon = XmasMainUI2Controller::GetCakeIcon();
    return icon ? icon->transform() : nullptr;
  });
  // The scene opens first so that the main window lies over it.
  XmasWindows::Instance().openBellScene = [] {
    UIManager::Instance()->OpenWindow<XmasSceneController>(Bell().GetResFolder() + "/" + XmasSceneController::kName,
                                                           UIWindowType::Fixed);
    XmasMainUI2Controller::Open();
  };
}

}  // namespace Corvane
