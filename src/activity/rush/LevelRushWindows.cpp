#include "activity/rush/LevelRushWindows.h"

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>

#include "activity/rush/LevelRushModel.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "economy/tips/TipRewardController.h"
#include "level/core/LevelCollection.h"
#include "level/ui/LevelCompletedUIController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushMainController, LevelRushMainController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushNoticeController, LevelRushNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushHelpController, LevelRushHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushFailedController, LevelRushFailedController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushRewardController, LevelRushRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushRewardItemController, LevelRushRewardItemController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushButtonController, LevelRushButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushFloatingObjectController, LevelRushFloatingObjectController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushIconController, LevelRushIconController);

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
LevelRushModel* Model() { return LevelRushModel::Instance(); }
bool InLobby() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  return fsm && fsm->GetCurrSceneType() == SceneType::World;
}
const engine::Color kRed{1.f, 0.35686275f, 0.35686275f, 1.f};

void SetTimer(engine::Text* text) {
  if (!text) return;
  text->SetText(Model()->GetLevelRushLeftTimeString());
  if (LevelRushTimerIsRed(Model()->GetLevelRushLeftTime())) text->color = kRed;
}

}  // namespace

bool LevelRushTimerIsRed(int64_t leftMs) { return leftMs <= LevelRushModel::kRedTimerMs; }

void LevelRushWindow::TweenOpenRoot() {
  if (engine::GameObject* root = PopRoot()) CommonUtils::TweenOpen(root->transform());
}

void LevelRushWindow::CloseTweened(bool worldCheckContinue, std::function<void()> after) {
  if (closing_) return;
  closing_ = true;
  engine::Ref<LevelRushWindow> self(this);
  auto close = [self, worldCheckContinue, after = std::move(after)] {
    if (auto* w = self.Get(); w && w->mIsOpen) w->CloseWindowWithinUIMgr(true, worldCheckContinue);
    if (after) after();
  };
  if (engine::GameObject* root = PopRoot()) CommonUtils::TweenClose(root->transform(), std::move(close));
  else close();
}

// ---- main ----

LevelRushMainController* LevelRushMainController::Open() {
  return UIManager::Instance()->OpenWindow<LevelRushMainController>(kPath, UIWindowType::PopupTip);
}

LevelRushMainController* LevelRushMainController::Get() {
  auto* w = UIManager::Instance()->GetUIWindow<LevelRushMainController>(kPath);
  return w && w->mIsOpen ? w : nullptr;
}

void LevelRushMainController::Close() {
  if (auto* w = Get()) w->CloseWindowWithinUIMgr(true, false);
}

void LevelRushMainController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnClick(view_.CloseButton, [this] { CloseTweened(true); });
  OnClick(view_.OKButton, [this] { CloseTweened(true); });
  OnClick(view_.PlayButton, [this] { CloseTweened(false, [] { Model()->GotoPlay(); }); });
  OnClick(view_.InformationButton, [] { LevelRushHelpController::Open(); });
  OnClick(view_.GiftGroupButton, [this] {
    if (m_Config && Model()->IsCardsActived() && InLobby()) OpenCards();
  });
  const bool lobby = InLobby();
  Show(ObjectOf(view_.PlayButton), lobby);
  Show(ObjectOf(view_.InformationButton), lobby);
  Show(ObjectOf(view_.OKButton), !lobby);
  EventDispatcher::Instance()->AddEventListener(RemoveButtonFromCommonListEvent::kName, this,
                                                &LevelRushMainController::OnRemoveButton);
  StartRoutine(Timer());
}

void LevelRushMainController::OnRemoveButton(BaseEvent& e) {
  const auto* evt = dynamic_cast<const RemoveButtonFromCommonListEvent*>(&e);
  if (evt && evt->ButtonType == static_cast<int>(MainUICommonButtonListController::ButtonType::LevelRush) && mIsOpen)
    CloseWindowWithinUIMgr(true, false);
}

void LevelRushMainController::OnOpenWindow(const Args&) {
  TweenOpenRoot();
  if (const auto* cfg = Model()->GetActiveLevelRushConfig()) {
    m_Config = *cfg;
    const int shown = Model()->GetStars() + (InLobby() ? 0 : 1);
    SetText(view_.ProgressText, std::to_string(shown) + "/" + std::to_string(cfg->StarTarget));
    SetBar(view_.ProgressBar, cfg->StarTarget > 0 ? static_cast<float>(shown) / cfg->StarTarget : 1.f);
  }
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_MAIN, std::to_string(Model()->GetStars()),
                  std::to_string(Model()->GetLevelRushLeftTime()), false);
  if (InLobby() && Model()->IsCardsActived()) OpenCards();
}

void LevelRushMainController::OpenCards() {
  Model()->EnsureCardsDealt();
  if (Model()->IsPaidCard()) RushScratchCardPayMainController::Open(RushKind::Level, false);
  else RushScratchCardNormalMainController::Open(RushKind::Level);
}

engine::Routine LevelRushMainController::Timer() {
  while (true) {
    const bool cards = Model()->IsCardsActived();
    Show(view_.TimerGroup, !cards);
    if (!cards) SetTimer(view_.TimerText.Get());
    co_await engine::WaitForSeconds{1.0};
  }
}

// ---- notice, help, failed, reward ----

LevelRushNoticeController* LevelRushNoticeController::Open() {
  return UIManager::Instance()->OpenWindow<LevelRushNoticeController>(kPath, UIWindowType::PopupTip);
}

void LevelRushNoticeController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnClick(view_.CloseButton, [this] { CloseTweened(true); });
  OnClick(view_.ContinueButton, [this] { CloseTweened(true); });
  OnClick(view_.PlayButton, [this] {
    if (closing_) return;
    Model()->SendBI(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION_BUTTON, "", "", true);
    CloseTweened(false, [] { Model()->GotoPlay(); });
  });
  OnClick(view_.AimGiftButton, [this] { Group(); });
  OnClick(view_.GiftBaseGroupButton, [this] { ShowRewardTip(); });
  Show(view_.TimerGroup, false);
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, "", "", false);
}

// The time left in the (hidden) timer group, at once and every second.
engine::Routine LevelRushNoticeController::Timer() {
  while (true) {
    SetTimer(view_.TimerText.Get());
    co_await engine::WaitForSeconds{1.0};
  }
}

void LevelRushNoticeController::OnOpenWindow(const Args& objs) {
  TweenOpenRoot();
  const bool* cont = objs.empty() ? nullptr : std::any_cast<bool>(&objs.front());
  if (cont && *cont) {
    Show(ObjectOf(view_.PlayButton), false);
    Show(ObjectOf(view_.ContinueButton), true);
  }
  const bool claimable = Model()->IsCanClaimPassLevelReward();
  SetText(view_.GiftNumText, claimable ? "1/1" : "0/1");
  SetBar(view_.GiftBar, claimable ? 1.f : 0.f);
  Show(view_.AimGiftGroup, claimable);
  if (claimable) PlayRootState("AimGiftBaseGroup_appear");
  // The level-completed window's effects wait while the notice shows.
  if (auto* completed = LevelCompletedUIController::GetUI()) completed->StopEffect(true);
  StartRoutine(Timer());
}

void LevelRushNoticeController::OnCloseWindow(bool) {
  if (auto* completed = LevelCompletedUIController::GetUI()) completed->StopEffect(false);
}

void LevelRushNoticeController::ShowRewardTip() {
  std::map<int, int> rewards;
  const auto& rows = LevelRushModel::Tables().PassLevelRewardList;
  if (!rows.empty()) {
    const auto& row = rows.front();
    for (size_t i = 0; i < row.RewardId.size(); ++i)
      rewards[row.RewardId[i]] = i < row.RewardCount.size() ? row.RewardCount[i] : 0;
  }
  engine::Transform* node = view_.TipsNode ? view_.TipsNode.Get() : nullptr;
  if (!node && view_.GiftBaseGroupButton) node = view_.GiftBaseGroupButton->transform();
  if (auto* tip = TipRewardController::Open()) tip->ShowTip(rewards, node);
}

void LevelRushNoticeController::Group() {
  if (claiming_ || !Model()->IsCanClaimPassLevelReward()) return;
  claiming_ = true;
  Show(view_.AimGiftGroup, false);
  engine::Ref<LevelRushNoticeController> self(this);
  Model()->ClaimPassLevelReward([self] {
    auto* bus = EventDispatcher::Instance();
    bus->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(
        static_cast<int>(MainUICommonButtonListController::ButtonType::LevelRush)));
    bus->DispatchEvent(std::make_shared<MainUICommonButtonListUpdateEvent>());
    if (self) self->StartRoutine(self->DelayCloseAndOpenLevelRushMain());
  });
}

engine::Routine LevelRushNoticeController::DelayCloseAndOpenLevelRushMain() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  LevelRushMainController::Open();
  Close(false);
}

// ---- floating panel, icon ----

bool LevelRushFloatingObjectController::Open(engine::GameObject* activityGroup, const LevelCollection* lvC,
                                             int sortingOrder) {
  return Open(activityGroup, lvC && lvC->LevelRushActived, sortingOrder);
}

bool LevelRushFloatingObjectController::Open(engine::GameObject* activityGroup, bool levelRushActived,
                                             int sortingOrder) {
  if (!levelRushActived || !activityGroup) return false;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, activityGroup);
  if (!go) return false;
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  go->GetOrAddComponent<LevelRushFloatingObjectController>()->Init();
  return true;
}

void LevelRushFloatingObjectController::Awake() {
  // Placed by the window that holds it: the root keeps its position.
  view_.FindChildren(transform(), false);
  UIRoot::LocalizePlainTexts(gameObject());
  if (view_.TipButtonButton)
    view_.TipButtonButton->onClick.Add([] {
      LevelRushMainController::Open();
      Model()->SendBI(BI::OPS_EVENT_ACTION_TAP, "", "", false);
    });
}

void LevelRushFloatingObjectController::Start() {
  if (const auto* cfg = Model()->GetActiveLevelRushConfig()) {
    const int shown = Model()->GetStars() + 1;  // this level's star
    const int target = cfg->StarTarget;
    if (view_.__ProgressTextTextMesh)
      view_.__ProgressTextTextMesh->SetText(std::to_string(shown) + "/" + std::to_string(target));
    if (view_.ProgressBarSlider)
      view_.ProgressBarSlider->SetValue(target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 1.f);
  }
  StartRoutine(UpdateTime());
}

engine::Routine LevelRushFloatingObjectController::UpdateTime() {
  while (true) {
    SetTimer(view_.__TimerTextTextMesh.Get());
    co_await engine::WaitForSeconds{1.0};
  }
}

LevelRushIconController* LevelRushIconController::Create(engine::GameObject* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent);
  return go ? go->GetOrAddComponent<LevelRushIconController>() : nullptr;
}

void LevelRushIconController::Awake() { view_.FindChildren(transform(), false); }

LevelRushHelpController* LevelRushHelpController::Open() {
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_HELP, "", "", false);
  return UIManager::Instance()->OpenWindow<LevelRushHelpController>(kPath, UIWindowType::PopupTip);
}

void LevelRushHelpController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnClick(view_.RootButton, [this] {
    if (!canClose_) return;
    canClose_ = false;
    CloseTweened(false);
  });
}

void LevelRushHelpController::OnOpenWindow(const Args&) {
  TweenOpenRoot();
  canClose_ = false;
  StartRoutine(AllowClose());
}

engine::Routine LevelRushHelpController::AllowClose() {
  co_await engine::WaitForSeconds{1.0};
  canClose_ = true;
}

LevelRushFailedController* LevelRushFailedController::Open() {
  Model()->SendBI(BI::OPS_EVENT_ACTION_LEVEL_RUSH_FAILURE, std::to_string(Model()->GetStars()), "", false);
  return UIManager::Instance()->OpenWindow<LevelRushFailedController>(kPath, UIWindowType::PopupTip);
}

void LevelRushFailedController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnClick(view_.CloseButton, [this] { CloseTweened(true); });
  OnClick(view_.ConfirmButton, [this] { CloseTweened(true); });
}

void LevelRushFailedController::OnOpenWindow(const Args&) { TweenOpenRoot(); }

LevelRushRewardController* LevelRushRewardController::Open(std::function<void()> onClose, std::vector<int> indexes,
                                                           std::vector<int> nums) {
  auto* w = UIManager::Instance()->OpenWindow<LevelRushRewardController>(
      kPath, UIWindowType::PopupTip, {std::any(onClose), std::any(std::move(indexes)), std::any(std::move(nums))});
  // A window that cannot open still lets the caller go on.
  if (!w && onClose) onClose();
  return w;
}

void LevelRushRewardController::OnOpenWindow(const Args& args) {
  LevelRushWindow::OnOpenWindow(args);
  if (!args.empty()) {
    if (const auto* f = std::any_cast<std::function<void()>>(&args[0])) m_OnCloseCallback = *f;
    if (args.size() > 1) {
      if (const auto* v = std::any_cast<std::vector<int>>(&args[1])) m_rewardIndexs = *v;
    }
    if (args.size() > 2) {
      if (const auto* v = std::any_cast<std::vector<int>>(&args[2])) m_rewardNums = *v;
    }
  }
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_REWARD, "", std::to_string(Model()->GetLevelRushLeftTime()), false);
  // The opening's clip ends in end(); a layout without one shows the items at once.
  if (!PlayRootState("Open")) end();
}

void LevelRushRewardController::end() {
  if (filled_) return;
  filled_ = true;
  if (m_rewardIndexs.size() != m_rewardNums.size()) {
    engine::Debug::LogError("Reward index and num are not same !!!");
    return;
  }
  engine::GameObject* content = view_.Content.Get();
  if (!content) return;
  for (size_t i = 0; i < m_rewardIndexs.size(); ++i) {
    engine::GameObject* item = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kItemLayout, content);
    if (!item) return;
    item->GetOrAddComponent<LevelRushRewardItemController>()->Init(m_rewardIndexs[i], m_rewardNums[i]);
  }
}

void LevelRushRewardItemController::Init(int rewardIndex, int num) {
  RewardIndex = rewardIndex;
  RewardNum = num;
}

// The item keeps its place in the content's layout.
void LevelRushRewardItemController::Awake() { view_.FindChildren(transform(), false); }

void LevelRushRewardItemController::Start() {
  if (view_.Text)
    view_.Text->SetText(Config::RewardsConfig::ParseRewardNumText(RewardIndex, static_cast<uint32_t>(std::max(0, RewardNum))));
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  if (!rows || RewardIndex < 0 || RewardIndex >= static_cast<int>(rows->size())) return;
  const auto& row = (*rows)[static_cast<size_t>(RewardIndex)];
  if (!row) return;
  if (view_.Icon) view_.Icon->SetSprite("UICommon/UICommon", row->Image());
}

void LevelRushRewardController::PrivateAwake() {
  static const bool registered = [] {
    engine::AnimationEvents::Register<LevelRushRewardController>("end", &LevelRushRewardController::end);
    return true;
  }();
  (void)registered;
  view_.FindChildren(transform(), true);
  AudioManager::PlaySound("sfx_levelrush_claim");
  OnClick(view_.Button, [this] {
    auto onClose = std::move(m_OnCloseCallback);
    m_OnCloseCallback = nullptr;
    Close(false);
    if (onClose) onClose();
    Model()->SendBI(BI::OPS_EVENT_ACTION_CLAIM_REWARD, "", "", false);
  });
}

// ---- lobby button ----

bool LevelRushButtonController::Available() { return Model()->IsActivityOpened() || Model()->ShouldNotice(false); }

LevelRushButtonController* LevelRushButtonController::Create(engine::Transform* parent) {
  if (!parent || !Available()) return nullptr;
  if (Model()->IsCardsActived()) SendRushCardBI(Model()->CardOwner(), Model()->IsPaidCard(), BI::OPS_EVENT_ACTION_SHOW_ICON, "", "", false);
  else Model()->SendBI(BI::OPS_EVENT_ACTION_SHOW_ICON, Model()->IsActivityOpened() ? "True" : "False", "", false);
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent->gameObject());
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  return go->GetOrAddComponent<LevelRushButtonController>();
}

void LevelRushButtonController::Awake() {
  // Placed by the lobby list: the root keeps its position.
  view_.FindChildren(transform(), false);
  auto click = [] {
    if (!Model()->IsActivityOpened() || Model()->IsCanClaimPassLevelReward()) LevelRushNoticeController::Open();
    else LevelRushMainController::Open();
  };
  if (view_.Button) view_.Button->onClick.Add(click);
  if (view_.RootButton) view_.RootButton->onClick.Add(click);
  const bool cards = Model()->IsCardsActived();
  auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
  };
  show(view_.__CardGroup, cards);
  if (view_.__ScratchCardIconImageImage) view_.__ScratchCardIconImageImage->gameObject()->SetActive(cards);
  const bool timer = !cards && !Model()->ShouldNotice(false);
  show(view_.__TimerGroup, timer);
  if (timer) UpdateTime();
}

void LevelRushButtonController::Update() {
  tick_ += engine::Time::DeltaTime();
  if (tick_ < 1.0f) return;
  tick_ = 0;
  UpdateTime();
}

void LevelRushButtonController::UpdateTime() {
  if (!Model()->IsActivityOpened() && !Model()->ShouldNotice(false)) {
    gameObject()->SetActive(false);
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(
        static_cast<int>(MainUICommonButtonListController::ButtonType::LevelRush)));
    return;
  }
  if (Model()->IsCardsActived()) return;
  const bool end = Model()->GetLevelRushLeftTime() < 1'800'000;
  engine::Text* shown = end ? view_.__TimerTextEndTextMesh.Get() : view_.__TimerTextTextMesh.Get();
  if (view_.__TimerTextTextMesh) view_.__TimerTextTextMesh->gameObject()->SetActive(!end);
  if (view_.__TimerTextEndTextMesh) view_.__TimerTextEndTextMesh->gameObject()->SetActive(end);
  if (shown) shown->SetText(Model()->GetLevelRushLeftTimeString());
}

}  // namespace Corvane
