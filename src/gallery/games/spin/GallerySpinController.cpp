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

void SetOn(const engine::Ref<engine::Button>& b, bool on) {
  if (auto* button = b.Get()) button->interactable = on;
}

void Show(const engine::Ref<engine::Button>& b, bool on) {
  if (auto* button = b.Get()) button->gameObject()->SetActive(on);
}
}  // namespace

// ---- a slot place ----

void RoundnessGroup::Awake() {
  _img_TargetPrize = GalleryUi::ChildComponent<engine::Image>(transform(), "YellowCell/TargetPrizeGroup/__TargetPrize");
  _txt_NumberText = GalleryUi::ChildComponent<engine::Text>(transform(), "YellowCell/TargetPrizeGroup/__NumberText");
}

void RoundnessGroup::SetSlot(const std::string& picture, const std::string& amount) {
  if (auto* t = _txt_NumberText.Get()) t->SetText(amount);
  if (auto* image = _img_TargetPrize.Get()) image->SetSprite(kAtlas, picture);
}

std::string RoundnessGroup::AmountText() const {
  auto* t = _txt_NumberText.Get();
  return t ? t->text() : std::string();
}

// ---- a wheel group ----

void SpinGroup::Awake() { Find(); }

void SpinGroup::Find() {
  if (found_) return;
  found_ = true;
  _animator = gameObject()->GetComponent<engine::Animator>();
  _endEffect = GalleryUi::Child(transform(), "image_award");
  if (auto* turning = GalleryUi::Child(transform(), "RoundnessGroup")) {
    _rotationTransform = turning->transform();
    for (int n = 1; n <= RoundnessGroup::MAX_ITEM_NUM; ++n)
      if (auto* text = GalleryUi::Child(turning->transform(), "RoundnessGroup" + std::to_string(n) +
                                                                  "/YellowCell/TargetPrizeGroup/__NumberText"))
        amountTexts_.emplace_back(text->transform());
  }
  FreeButton = GalleryUi::ChildComponent<engine::Button>(transform(), "ButtonGroup/__FreeButton");
  SpinButton = GalleryUi::ChildComponent<engine::Button>(transform(), "ButtonGroup/__SpinButton");
  PreviousButtonButton = GalleryUi::ChildComponent<engine::Button>(transform(), "ButtonGroup/__SwitchGroup/PreviousButton");
  NextButtonButton = GalleryUi::ChildComponent<engine::Button>(transform(), "ButtonGroup/__SwitchGroup/NextButton");
  engine::Ref<SpinGroup> self(this);
  auto wire = [&](const char* path, void (SpinGroup::*handler)()) {
    GalleryUi::OnClick(transform(), path, [self, handler] {
      if (auto* g = self.Get()) (g->*handler)();
    });
  };
  wire("ButtonGroup/__FreeButton", &SpinGroup::OnSpinClick);
  wire("ButtonGroup/__SpinButton", &SpinGroup::OnSpinClick);
  wire("ButtonGroup/__SwitchGroup/PreviousButton", &SpinGroup::OnDecreaseClick);
  wire("ButtonGroup/__SwitchGroup/NextButton", &SpinGroup::OnIncreaseClick);
  wire("InfotmationButton", &SpinGroup::OnHelpClick);
}

void SpinGroup::SetPrice(const std::string& text) {
  GalleryUi::SetText(transform(), "ButtonGroup/__SpinButton/__QuantityText", text);
}

void SpinGroup::SetButtons(int price, bool interactable) {
  Find();
  Show(FreeButton, price == 0);
  Show(SpinButton, price > 0);
  SetPrice(std::to_string(price));
  if (interactable) {
    SetOn(SpinButton, true);
    SetOn(FreeButton, true);
    SetSwitchInteractable(true);
  }
}

// While the wheel turns: neither button shows, and the price stays as it was.
void SpinGroup::HideButtons() {
  Find();
  Show(FreeButton, false);
  Show(SpinButton, false);
}

void SpinGroup::SetSwitchInteractable(bool on) {
  Find();
  SetOn(PreviousButtonButton, on);
  SetOn(NextButtonButton, on);
}

void SpinGroup::PlayGo(int animationIndex) {
  Find();
  _sfx_Spin_Go = AudioManager::PlaySound("sfx_Spin_Go");
  _animationIndex = animationIndex;
  if (auto* e = _endEffect.Get()) e->SetActive(false);
  turn_.PlayGo(animationIndex);
}

void SpinGroup::Play(const std::string& state) {
  if (auto* a = _animator.Get(); a && a->HasState(state)) a->Play(state, 0.0f);
}

void SpinGroup::Update() {
  if (!turn_.Turning()) return;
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
  _sfx_Spin_Go = -1;
  StartRoutine(StopRoutine());
}

engine::Routine SpinGroup::StopRoutine() {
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

// ---- the window ----

GallerySpinController* GallerySpinController::Open() {
  return UIManager::Instance()->OpenWindow<GallerySpinController>(kPath, UIWindowType::PopupTip);
}

GallerySpinController* GallerySpinController::Get() {
  if (!UIManager::HasInstance() || !UIManager::Instance()->IsWindowOpen(kPath)) return nullptr;
  return UIManager::Instance()->GetUIWindow<GallerySpinController>(kPath);
}

void GallerySpinController::PrivateAwake() {
  engine::Transform* root = transform();
  _view.FindChildren(root, false);
  if (auto* top = GalleryUi::Child(root, "Root/TopContent")) {
    GalleryTopUIController_ = GalleryTopUIController::Create(top->transform());
    if (GalleryTopUIController_)
      GalleryTopUIController_->SetVisible(GalleryTopUIController::Coin | GalleryTopUIController::DebrisRed);
  }
  _switchEffect = GalleryUi::Child(root, "Root/MiddelGroup/Effect");
  _maskAnim = GalleryUi::Child(root, "Root/MiddelGroup/BGLevelMaskGroup3/SkeletonGraphic");
  mShowSpinIndex = 0;
  for (int k = 1; k <= kGroups; ++k) {
    m_SpinBack.emplace_back(GalleryUi::Child(root, Numbered("Root/MiddelGroup/BGLevelGroup", k)));
    engine::GameObject* groupObject = GalleryUi::Child(root, Numbered("Root/MiddelGroup/SpinGroup", k));
    SpinGroup* group = groupObject ? groupObject->AddComponent<SpinGroup>() : nullptr;
    if (group) group->Init(this);
    m_SpinGroupList.emplace_back(group);
    std::vector<engine::Ref<RoundnessGroup>> places;
    for (int n = 1; n <= RoundnessGroup::MAX_ITEM_NUM && groupObject; ++n) {
      const std::string name = Numbered("RoundnessGroup", n);
      engine::GameObject* place = GalleryUi::Child(groupObject->transform(), "RoundnessGroup/" + name);
      RoundnessGroup* slot = place ? place->AddComponent<RoundnessGroup>() : nullptr;
      if (slot) slot->tfName = name;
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
  _model.reset();
  mRotaryTableConfig = std::move(config);
  m_IsSpinning = false;
  UpdateContent();
}

SpinGroup* GallerySpinController::GetCurrentSpinGroup() const {
  if (mShowSpinIndex < 0 || mShowSpinIndex >= static_cast<int>(m_SpinGroupList.size())) return nullptr;
  return m_SpinGroupList[static_cast<std::size_t>(mShowSpinIndex)].Get();
}

const std::vector<engine::Ref<RoundnessGroup>>* GallerySpinController::GetCurrentRoundnessGroup() const {
  if (mShowSpinIndex < 0 || mShowSpinIndex >= static_cast<int>(m_RoundnessGroups.size())) return nullptr;
  return &m_RoundnessGroups[static_cast<std::size_t>(mShowSpinIndex)];
}

void GallerySpinController::UpdateContent() { Refresh(); }

void GallerySpinController::Refresh() {
  if (!mRotaryTableConfig) return;
  const auto& cfg = *mRotaryTableConfig;
  if (const auto* places = GetCurrentRoundnessGroup()) {
    const auto& ids = cfg.RotaryTableRewardId();
    const auto& nums = cfg.RotaryTableRewardNum();
    const auto& pictures = cfg.RotaryTablePicture();
    for (std::size_t k = 0; k < ids.size() && k < places->size(); ++k) {
      auto* place = (*places)[k].Get();
      if (!place) continue;
      const int num = k < nums.size() ? nums[k] : 0;
      std::string amount = Config::RewardsConfig::ParseRewardNumTextByRewardId(ids[k], static_cast<uint32_t>(std::max(0, num)));
      if (amount.empty()) amount = std::to_string(num);
      place->SetSlot(k < pictures.size() ? pictures[k] : std::string(), amount);
    }
  }
  if (auto* group = GetCurrentSpinGroup()) group->SetButtons(cfg.ItemPrice(), true);
}

void GallerySpinController::SetSpinIndex(int index, int dir) {
  (void)dir;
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
  Refresh();
}

void GallerySpinController::PlayCurtain(const std::string& name) {
  auto* curtain = _maskAnim.Get();
  if (!curtain) return;
  auto* figure = curtain->GetComponent<engine::SkeletonFigure>();
  if (figure && figure->Tracks()) figure->Tracks()->Start(0, name, false);
}

void GallerySpinController::OnIncreaseSelectedIndex() {
  if (m_IsSpinning) return;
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
  co_await engine::WaitForSeconds{kSwitchWait};
  if (auto* panel = GalleryFunctionsListPanelController::GetUIWindow()) {
    const int world = ClientMgr::Instance()->CurrWorldId;
    if (next)
      panel->IncreaseSelectedIndex(world);
    else
      panel->DecreaseSelectedIndex(world);
  }
  // The panel's Init released the lock; the switch keeps it to its end.
  m_IsSpinning = true;
  co_await engine::EndOfFrame{};
  PlayCurtain("open");
  co_await engine::WaitForSeconds{0.8};
  if (auto* e = _switchEffect.Get()) {
    e->SetActive(false);
    e->SetActive(true);
  }
  co_await engine::WaitForSeconds{0.5};
  if (auto* e = _switchEffect.Get()) e->SetActive(false);
  m_IsSpinning = false;
}

void GallerySpinController::OnSpinClick() {
  if (m_IsSpinning || !mRotaryTableConfig) return;
  engine::Ref<GallerySpinController> self(this);
  GallerySpinDraw::CheckSpinResult(mRotaryTableConfig, [self](std::shared_ptr<GallerySpinModel> model) {
    if (auto* w = self.Get()) w->ShowSpinResult(std::move(model));
  });
}

void GallerySpinController::ShowSpinResult(std::shared_ptr<GallerySpinModel> model) {
  if (!model) return;
  _model = std::move(model);
  m_IsSpinning = true;
  if (auto* group = GetCurrentSpinGroup()) {
    group->PlayGo(_model->Index + 1);
    group->Play("GallerySpin");
    group->SetSwitchInteractable(false);
    group->HideButtons();
  }
}

void GallerySpinController::OnAnimationFinished() { StartRoutine(RewardsRoutine()); }

engine::Routine GallerySpinController::RewardsRoutine() {
  co_await engine::WaitForSeconds{0.15};
  m_IsSpinning = false;
  UpdateContent();
  if (_model) {
    if (auto* result = GallerySpinRewardController::Open()) result->Init(*_model);
  }
  if (auto* group = GetCurrentSpinGroup()) group->Play("GallerySpin_loop");
}

void GallerySpinController::End() {
  if (m_IsSpinning) return;
  if (auto* group = GetCurrentSpinGroup()) group->Play("GallerySpin_loop");
}

void GallerySpinController::OnCloseClick() {
  if (m_IsSpinning) return;
  CloseWindowWithinUIMgr(true, false);
}

void GallerySpinController::OnInfoClick() {
  if (!mRotaryTableConfig) return;
  // The panel is given the first group's button, whichever group asked.
  engine::Transform* button = _view.SpinGroups[0].InfotmationButtonTransform.Get();
  UIManager::Instance()->OpenWindow(kInfoPath, UIWindowType::PopupTip, {std::any(mRotaryTableConfig), std::any(button)});
}

void GallerySpinController::OnCloseWindow(bool destroy) {
  (void)destroy;
  if (auto* panel = GalleryFunctionsListPanelController::GetUIWindow()) panel->SelectedIndex(0);
}

}  // namespace Corvane
