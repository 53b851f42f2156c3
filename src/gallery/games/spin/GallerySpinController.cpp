/*
 * Runs the prize wheel window, which holds several wheel groups in one layout and shows one at a
 * time. Groups, backgrounds and reward places are kept in parallel lists, all read through
 * mShowSpinIndex. A tap goes from SpinGroup to the controller, which asks GallerySpinDraw for a
 * result; the group then turns the wheel to it and reports back, and the reward window opens.
 * m_IsSpinning locks taps during a spin or a wheel switch, and spinRunning_ marks that the lock
 * belongs to a spin.
 */
#include "gallery/games/spin/GallerySpinController.h"

#include <string>

#include "app/AudioManager.h"
#include "app/CommonUtilsUiRoot.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/games/spin/GallerySpinRewardController.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {
constexpr const char* kAtlas = "UICommon/UICommon";
constexpr const char* kInfoPath = "GallerySpin/GallerySpinInformationPanel";

std::string Numbered(const char* prefix, int k) { return std::string(prefix) + std::to_string(k); }
// PrivateAwake indexes the view's arrays with the controller's own constants, so a difference in
// size has to stop the build and not read past an array.
static_assert(GallerySpinController::kGroups == GallerySpinView::kGroups);
static_assert(RoundnessGroup::MAX_ITEM_NUM == GallerySpinView::kPlaces);

void SetOn(const engine::Ref<engine::Button>& b, bool on) {
  if (auto* button = b.Get()) button->interactable = on;
}

void Show(const engine::Ref<engine::Button>& b, bool on) {
  if (auto* button = b.Get()) button->gameObject()->SetActive(on);
}
}  // namespace

// ---- a slot place ----

void RoundnessGroup::Init(const GallerySpinView::Place& place) {
  _img_TargetPrize = place.__TargetPrizeImage;
  _txt_NumberText = place.__NumberTextText;
}

void RoundnessGroup::SetSlot(const std::string& picture, const std::string& amount) {
  // The two parts are written independently, so a place lacking one of them still shows the other.
  if (auto* t = _txt_NumberText.Get()) t->SetText(amount);
  if (auto* image = _img_TargetPrize.Get()) image->SetSprite(kAtlas, picture);
}

std::string RoundnessGroup::AmountText() const {
  auto* t = _txt_NumberText.Get();
  return t ? t->text() : std::string();
}

// ---- a wheel group ----

void SpinGroup::Init(GallerySpinController* controller, const GallerySpinView::Group& group) {
  _controller = controller;
  _animator = group.Animator;
  _endEffect = group.image_awardGameObject;
  _rotationTransform = group.RoundnessGroupTransform;
  // Only the amount texts are collected, for Update to turn them against the wheel; places without
  // one are left out.
  for (const auto& place : group.Places)
    if (place.__NumberTextRectTransform) amountTexts_.emplace_back(place.__NumberTextRectTransform.Get());
  FreeButton = group.__FreeButtonButton;
  SpinButton = group.__SpinButtonButton;
  PreviousButtonButton = group.PreviousButtonButton;
  NextButtonButton = group.NextButtonButton;
  _txt_QuantityText = group.__QuantityTextText;
  // The button listeners hold this Ref and check it at each tap, since they may be called after
  // the group is gone.
  engine::Ref<SpinGroup> self(this);
  auto wire = [&](const engine::Ref<engine::Button>& button, void (SpinGroup::*handler)()) {
    CommonUtils::AddClickListener(button.Get(), [self, handler] {
      if (auto* g = self.Get()) (g->*handler)();
    });
  };
  // The free and the paid button share one handler. SetButtons shows at most one of them, and the
  // handler does not need to know which was tapped.
  wire(group.__FreeButtonButton, &SpinGroup::OnSpinClick);
  wire(group.__SpinButtonButton, &SpinGroup::OnSpinClick);
  wire(group.PreviousButtonButton, &SpinGroup::OnDecreaseClick);
  wire(group.NextButtonButton, &SpinGroup::OnIncreaseClick);
  wire(group.InfotmationButtonButton, &SpinGroup::OnHelpClick);
}

void SpinGroup::SetPrice(const std::string& text) {
  if (auto* t = _txt_QuantityText.Get()) t->SetText(text);
}

void SpinGroup::SetButtons(int price, bool interactable) {
  // Price 0 shows the free button and a positive price the paid one; a negative price would show
  // neither.
  Show(FreeButton, price == 0);
  Show(SpinButton, price > 0);
  SetPrice(std::to_string(price));
  // False leaves the buttons as they are and does not disable them. Switching off is done
  // separately, through SetSwitchInteractable.
  if (interactable) {
    SetOn(SpinButton, true);
    SetOn(FreeButton, true);
    SetSwitchInteractable(true);
  }
}

// While the wheel turns: neither button shows, and the price stays as it was.
void SpinGroup::HideButtons() {
  Show(FreeButton, false);
  Show(SpinButton, false);
}

void SpinGroup::SetSwitchInteractable(bool on) {
  SetOn(PreviousButtonButton, on);
  SetOn(NextButtonButton, on);
}

void SpinGroup::PlayGo(int animationIndex) {
  // The sound id is kept because OnSpinEnd stops this sound when the wheel comes to rest.
  _sfx_Spin_Go = AudioManager::PlaySound("sfx_Spin_Go");
  _animationIndex = animationIndex;
  // Turns off the award effect in case one from an earlier spin is still showing.
  if (auto* e = _endEffect.Get()) e->SetActive(false);
  turn_.PlayGo(animationIndex);
}

void SpinGroup::Play(const std::string& state) {
  // Groups whose animator lacks the state keep what they are playing.
  if (auto* a = _animator.Get(); a && a->HasState(state)) a->Play(state, 0.0f);
}

void SpinGroup::Update() {
  if (!turn_.Turning()) return;
  // The end is noted here but acted on last, so the wheel and the amounts are set to their final
  // angle before OnSpinEnd runs.
  const bool ended = turn_.Step(engine::Time::DeltaTime());
  if (auto* t = _rotationTransform.Get()) t->SetLocalEulerAngles({0, 0, turn_.rotation});
  // The amounts stay upright while the pictures turn: texts are drawn level,
  // sized by their on-screen box, so a turned amount came out too large.
  for (const auto& ref : amountTexts_)
    if (auto* t = ref.Get()) t->SetLocalEulerAngles({0, 0, -turn_.rotation});
  if (ended) OnSpinEnd();
}

void SpinGroup::OnSpinEnd() {
  AudioManager::StopSoundById(_sfx_Spin_Go);
  // Cleared so that the id of a stopped sound is not kept.
  _sfx_Spin_Go = -1;
  StartRoutine(StopRoutine());
}

engine::Routine SpinGroup::StopRoutine() {
  // The waits add up: 0.12 s of stillness and 1 s of award effect, then 0.15 s in the controller's
  // RewardsRoutine, so the reward window opens about 1.27 s after the wheel stops.
  co_await engine::WaitForSeconds{0.12};
  AudioManager::PlaySound("sfx_spin_end");
  if (auto* e = _endEffect.Get()) e->SetActive(true);
  co_await engine::WaitForSeconds{1.0};
  if (auto* e = _endEffect.Get()) e->SetActive(false);
  OnAnimationFinished();
}

void SpinGroup::OnAnimationFinished() {
  if (auto* c = _controller.Get()) c->OnAnimationFinished();
}

void SpinGroup::OnSpinClick() {
  if (auto* c = _controller.Get()) c->OnSpinClick();
}
void SpinGroup::OnHelpClick() {
  if (auto* c = _controller.Get()) c->OnInfoClick();
}
void SpinGroup::OnDecreaseClick() {
  if (auto* c = _controller.Get()) c->OnDecreaseSelectedIndex();
}
void SpinGroup::OnIncreaseClick() {
  if (auto* c = _controller.Get()) c->OnIncreaseSelectedIndex();
}
// Reached through the "End" animation event that PrivateAwake registers, not through a button.
void SpinGroup::End() {
  if (auto* c = _controller.Get()) c->End();
}

// ---- the window ----

GallerySpinController* GallerySpinController::Open() {
  return UIManager::Instance()->OpenWindow<GallerySpinController>(kPath, UIWindowType::PopupTip);
}

GallerySpinController* GallerySpinController::Get() {
  // Checks for the manager first, so asking for the window neither creates the manager nor opens
  // the window.
  if (!UIManager::HasInstance() || !UIManager::Instance()->IsWindowOpen(kPath)) return nullptr;
  return UIManager::Instance()->GetUIWindow<GallerySpinController>(kPath);
}

void GallerySpinController::PrivateAwake() {
  // A function-local static runs its initializer once, so the event is registered on the first
  // opening and not again on later ones.
  static const bool registered = [] {
    engine::AnimationEvents::Register<SpinGroup>("End", &SpinGroup::End);
    return true;
  }();
  (void)registered;
  _view.FindChildren(transform(), true);
  if (auto* top = _view.TopContentTransform.Get()) {
    GalleryTopUIController_ = GalleryTopUIController::Create(top);
    if (GalleryTopUIController_)
      GalleryTopUIController_->SetVisible(GalleryTopUIController::Coin | GalleryTopUIController::DebrisRed);
  }
  _switchEffect = _view.EffectGameObject;
  _maskAnim = _view.SkeletonGraphicGameObject;
  mShowSpinIndex = 0;
  // Every list gets an entry for each k, empty when an object is missing, so the same index always
  // means the same wheel in all of them.
  for (int k = 0; k < kGroups; ++k) {
    const auto& bound = _view.SpinGroups[static_cast<std::size_t>(k)];
    m_SpinBack.emplace_back(_view.BGLevelGroups[static_cast<std::size_t>(k)]);
    engine::GameObject* groupObject = bound.GameObject.Get();
    SpinGroup* group = groupObject ? groupObject->AddComponent<SpinGroup>() : nullptr;
    if (group) group->Init(this, bound);
    m_SpinGroupList.emplace_back(group);
    std::vector<engine::Ref<RoundnessGroup>> places;
    // The loop counts from 1 to match the names, so the array is read at n - 1: place 0 is named
    // "RoundnessGroup1". Without a group object the list stays empty but is still added.
    for (int n = 1; n <= RoundnessGroup::MAX_ITEM_NUM && groupObject; ++n) {
      const auto& boundPlace = bound.Places[static_cast<std::size_t>(n - 1)];
      engine::GameObject* place = boundPlace.GameObject.Get();
      RoundnessGroup* slot = place ? place->AddComponent<RoundnessGroup>() : nullptr;
      if (slot) {
        slot->tfName = Numbered("RoundnessGroup", n);
        slot->Init(boundPlace);
      }
      places.emplace_back(slot);
    }
    m_RoundnessGroups.push_back(std::move(places));
  }
  engine::Ref<GallerySpinController> self(this);
  CommonUtils::AddClickListener(_view.__CloseButtonButton.Get(), [self] {
    if (auto* w = self.Get()) w->OnCloseClick();
  });
}

void GallerySpinController::Init(std::shared_ptr<Config::RotaryTableConfig> config) {
  // Drops the previous draw, so RewardsRoutine cannot show a result that belongs to another wheel.
  _model.reset();
  mRotaryTableConfig = std::move(config);
  // The lock is released even if SwitchRoutine is still finishing, so the new wheel can be spun
  // before the switch effect ends.
  m_IsSpinning = false;
  UpdateContent();
}

SpinGroup* GallerySpinController::GetCurrentSpinGroup() const {
  // Null covers an index outside the list, including the time before PrivateAwake has filled it.
  if (mShowSpinIndex < 0 || mShowSpinIndex >= static_cast<int>(m_SpinGroupList.size())) return nullptr;
  return m_SpinGroupList[static_cast<std::size_t>(mShowSpinIndex)].Get();
}

const std::vector<engine::Ref<RoundnessGroup>>* GallerySpinController::GetCurrentRoundnessGroup() const {
  if (mShowSpinIndex < 0 || mShowSpinIndex >= static_cast<int>(m_RoundnessGroups.size())) return nullptr;
  // Points into the member list, which is filled in PrivateAwake; the caller borrows it and must
  // not keep it beyond the window.
  return &m_RoundnessGroups[static_cast<std::size_t>(mShowSpinIndex)];
}

void GallerySpinController::UpdateContent() { Refresh(); }

void GallerySpinController::Refresh() {
  // Until a config is given there is nothing to draw, so SetSpinIndex may be called before Init
  // and only selects the wheel.
  if (!mRotaryTableConfig) return;
  const auto& cfg = *mRotaryTableConfig;
  if (const auto* places = GetCurrentRoundnessGroup()) {
    const auto& ids = cfg.RotaryTableRewardId();
    const auto& nums = cfg.RotaryTableRewardNum();
    const auto& pictures = cfg.RotaryTablePicture();
    // Stops at the shorter of the two lists; places beyond the configured rewards keep their
    // former picture and amount.
    for (std::size_t k = 0; k < ids.size() && k < places->size(); ++k) {
      auto* place = (*places)[k].Get();
      if (!place) continue;
      const int num = k < nums.size() ? nums[k] : 0;
      // Negative counts are raised to 0 before the cast, because -1 as uint32_t would become
      // 4294967295.
      std::string amount = Config::RewardsConfig::ParseRewardNumTextByRewardId(ids[k], static_cast<uint32_t>(std::max(0, num)));
      // Rewards without a special text show the plain configured number, here without the clamp.
      if (amount.empty()) amount = std::to_string(num);
      place->SetSlot(k < pictures.size() ? pictures[k] : std::string(), amount);
    }
  }
  if (auto* group = GetCurrentSpinGroup()) group->SetButtons(cfg.ItemPrice(), true);
}

void GallerySpinController::SetSpinIndex(int index, int dir) {
  (void)dir;
  // A bad index is logged and refused before anything changes, so the current wheel stays on
  // screen.
  if (index < 0 || index >= kGroups) {
    engine::Debug::LogError("SetSpinIndex error " + std::to_string(index));
    return;
  }
  mShowSpinIndex = index;
  for (int k = 0; k < kGroups; ++k) {
    if (k < static_cast<int>(m_SpinGroupList.size()))
      if (auto* g = m_SpinGroupList[static_cast<std::size_t>(k)].Get()) g->gameObject()->SetActive(k == index);
    if (k < static_cast<int>(m_SpinBack.size()))
      if (auto* b = m_SpinBack[static_cast<std::size_t>(k)].Get()) b->SetActive(k == index);
  }
  // Has to follow the change of mShowSpinIndex, because Refresh fills whichever wheel that index
  // selects.
  Refresh();
}

void GallerySpinController::PlayCurtain(const std::string& name) {
  auto* curtain = _maskAnim.Get();
  // A missing curtain is passed over silently. The switch runs on timed waits and not on the
  // animation's end, so it completes without one.
  if (!curtain) return;
  auto* figure = curtain->GetComponent<engine::SkeletonFigure>();
  if (figure && figure->Tracks()) figure->Tracks()->Start(0, name, false);
}

void GallerySpinController::OnIncreaseSelectedIndex() {
  if (m_IsSpinning) return;
  // Locked before the routine starts, so a second tap cannot start another switch while the
  // curtain closes.
  m_IsSpinning = true;
  PlayCurtain("close");
  GalleryUi::PlaySound("sfx_button_switch_luckwheel");
  StartRoutine(SwitchRoutine(true));
}

void GallerySpinController::OnDecreaseSelectedIndex() {
  if (m_IsSpinning) return;
  m_IsSpinning = true;
  PlayCurtain("close");
  GalleryUi::PlaySound("sfx_button_switch_luckwheel");
  StartRoutine(SwitchRoutine(false));
}

engine::Routine GallerySpinController::SwitchRoutine(bool next) {
  // The wheel is changed only after this wait, which gives the closing curtain time to play.
  co_await engine::WaitForSeconds{kSwitchWait};
  // The neighbouring wheel is chosen by the functions panel for the current world; without that
  // panel the curtain just closes and opens again.
  if (auto* panel = GalleryFunctionsListPanelController::GetUIWindow()) {
    const int world = ClientMgr::Instance()->CurrWorldId;
    if (next)
      panel->IncreaseSelectedIndex(world);
    else
      panel->DecreaseSelectedIndex(world);
  }
  // Waits for the frame to finish after the selection changes, before the curtain starts to open.
  co_await engine::EndOfFrame{};
  PlayCurtain("open");
  co_await engine::WaitForSeconds{0.8};
  if (auto* e = _switchEffect.Get()) {
    // Switching off first makes the effect start afresh even if it was still active; it is hidden
    // again 0.5 s later.
    e->SetActive(false);
    e->SetActive(true);
  }
  co_await engine::WaitForSeconds{0.5};
  if (auto* e = _switchEffect.Get()) e->SetActive(false);
  // A spin started after the new wheel's Init keeps its lock to its rewards step.
  if (!spinRunning_) m_IsSpinning = false;
}

void GallerySpinController::OnSpinClick() {
  if (m_IsSpinning || !mRotaryTableConfig) return;
  engine::Ref<GallerySpinController> self(this);
  // The lock is not set here but in ShowSpinResult, once a model arrives, so a request that brings
  // none leaves the window usable.
  GallerySpinDraw::CheckSpinResult(mRotaryTableConfig, [self](std::shared_ptr<GallerySpinModel> model) {
    if (auto* w = self.Get()) w->ShowSpinResult(std::move(model));
  });
}

void GallerySpinController::ShowSpinResult(std::shared_ptr<GallerySpinModel> model) {
  if (!model) return;
  _model = std::move(model);
  m_IsSpinning = true;
  spinRunning_ = true;
  if (auto* group = GetCurrentSpinGroup()) {
    // Index counts from 0 and the turn animations from 1, so Index 0 plays animation 1.
    group->PlayGo(_model->Index + 1);
    group->Play("GallerySpin");
    // The arrows and spin buttons stay off until RewardsRoutine calls UpdateContent, whose
    // SetButtons call brings them back.
    group->SetSwitchInteractable(false);
    group->HideButtons();
  }
}

void GallerySpinController::OnAnimationFinished() { StartRoutine(RewardsRoutine()); }

engine::Routine GallerySpinController::RewardsRoutine() {
  co_await engine::WaitForSeconds{0.15};
  // Both flags are cleared together: the first reopens taps, and the second lets a later switch
  // release its own lock.
  m_IsSpinning = false;
  spinRunning_ = false;
  UpdateContent();
  if (_model) {
    if (auto* result = GallerySpinRewardController::Open()) result->Init(*_model);
  }
  if (auto* group = GetCurrentSpinGroup()) group->Play("GallerySpin_loop");
}

void GallerySpinController::End() {
  // An "End" event that arrives during a spin or switch is ignored, so the idle loop does not cut
  // off the animation in progress.
  if (m_IsSpinning) return;
  if (auto* group = GetCurrentSpinGroup()) group->Play("GallerySpin_loop");
}

void GallerySpinController::OnCloseClick() {
  // Closing is refused during a spin or a switch, so a drawn reward is still shown before the
  // window can be closed by this button.
  if (m_IsSpinning) return;
  CloseWindowWithinUIMgr(true, false);
}

void GallerySpinController::OnInfoClick() {
  if (!mRotaryTableConfig) return;
  // The panel is given the first group's button, whichever group asked.
  engine::Transform* button = _view.SpinGroups[0].InfotmationButtonTransform.Get();
  // The arguments travel as std::any, so the receiver has to cast to exactly these types: the
  // shared config pointer, then an engine::Transform*. The button may be null.
  UIManager::Instance()->OpenWindow(kInfoPath, UIWindowType::PopupTip, {std::any(mRotaryTableConfig), std::any(button)});
}

void GallerySpinController::OnCloseWindow(bool destroy) {
  (void)destroy;
  // Closing the wheel sets the functions panel, if open, back to its first entry.
  if (auto* panel = GalleryFunctionsListPanelController::GetUIWindow()) panel->SelectedIndex(0);
}

}  // namespace Corvane
