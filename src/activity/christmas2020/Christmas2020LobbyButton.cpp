#include "activity/christmas2020/Christmas2020LobbyButton.h"

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/ui/LevelEventPopups.h"
#include "economy/WorldGuideData.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "ui/UIRoot.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020ButtonController, Christmas2020ButtonController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using ButtonType = MainUICommonButtonListController::ButtonType;

Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }

}  // namespace

Christmas2020ButtonController* Christmas2020ButtonController::CreateButton(engine::Transform* parent) {
  if (!parent) return nullptr;
  Christmas2020ButtonController* button = Create(parent, false, true);
  if (button) UIRoot::LocalizePlainTexts(button->gameObject());
  return button;
}

Christmas2020ButtonView::Christmas2020ButtonView() {
  Bind("", RectTransform, Animator);
  Bind("Root", RootTransform, RootButton);
  const std::string timer = "Root/TimerGroup/__TimerText";
  Bind(timer, __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  Bind("Root/__Reminder", __ReminderTransform, __ReminderRectTransform);
}

bool Christmas2020ButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Christmas2020ButtonController::Awake() {
  _view.FindChildren(transform(), true);
  m_timer = _view.__TimerTextTextMesh;
  m_reminder = _view.__ReminderTransform;
  engine::Transform* t = transform();
  if (engine::Transform* label = t->Find(kGain)) m_rewardCount = label->gameObject()->GetComponent<engine::Text>();
  m_rewardIcon = dynamic_cast<engine::RectTransform*>(t->Find(kGainIcon));
  m_animator = gameObject()->GetComponent<engine::Animator>();
  if (m_rewardCount) m_rewardCount->gameObject()->SetActive(false);
  engine::Ref<Christmas2020ButtonController> self(this);
  WireButton(_view.RootButton.Get(), [self] {
    if (self) self->OnClick();
  });
  AddListener("EventChristmas2020CoinsFly", EventListener([self](BaseEvent& e) {
                if (!self) return;
                if (auto* fly = dynamic_cast<ui::EventChristmas2020CoinsFly*>(&e)) self->PlayRewardAnimation(fly->count);
              }));
  AddListener(Christmas2020ActivityModel::EVENT_STATE_UPDATE, this, &Christmas2020ButtonController::OnStateUpdate);
  SetButtonState();
}

void Christmas2020ButtonController::Start() {
  UpdateTimer();
  if (const auto& create = Christmas2020Windows::Instance().createQuickPlay) create();
  else engine::WarnSeamUnfilled("Christmas2020Windows::createQuickPlay", "the lobby gets no Christmas quick-play button");
}

bool Christmas2020ButtonController::SetButtonState() {
  const int state = M().state();
  const bool shown = state == 1 || (state == 2 && M().hasUnclaimedReward());
  if (gameObject()->ActiveSelf() != shown) gameObject()->SetActive(shown);
  return shown;
}

void Christmas2020ButtonController::UpdateTimer() {
  if (engine::Text* timer = m_timer.Get()) timer->SetText(M().GetStateLastTimeString());
}

void Christmas2020ButtonController::OnStateUpdate(BaseEvent& e) {
  (void)e;
  UpdateTimer();
  SetButtonState();
}

void Christmas2020ButtonController::Update() {
  if (!SetButtonState()) return;
  if (leveleventui::LuckyDaysSecondPassed(m_time)) UpdateTimer();
  if (engine::Transform* reminder = m_reminder.Get()) {
    const bool waiting = M().hasUnclaimedReward();
    if (reminder->gameObject()->ActiveSelf() != waiting) reminder->gameObject()->SetActive(waiting);
  }
  if (!m_BISended) {
    m_BISended = true;
    Christmas2020ActivityBI::ShowButton();
  }
}

void Christmas2020ButtonController::OnClick() {
  if (const auto& open = Christmas2020Windows::Instance().openMain) open(false, false);
  else engine::WarnSeamUnfilled("Christmas2020Windows::openMain", "the Christmas main window does not open");
}

void Christmas2020ButtonController::PlayRewardAnimation(int count) {
  if (!m_rewardCount || !m_animator) return;
  leveleventui::PlayGainAnimation(gameObject(), kGain, kGainIcon, kAppearState, count, false);
}

bool Christmas2020ButtonController::TryShowGuide() {
  if (M().state() != 1 || WorldGuideManager::Instance()->IsFinished(kGuideStep)) return false;
  StartRoutine(CheckShowGuide());
  return true;
}

engine::Routine Christmas2020ButtonController::CheckShowGuide() {
  engine::Ref<Christmas2020ButtonController> self(this);
  co_await engine::WaitForSeconds{0.3};
  if (!self) co_return;
  WorldGuideData data;
  data.step = kGuideStep;
  data.tutorialId = kGuideStep;
  data.isSave = true;
  data.target = gameObject();
  data.hasCircle = true;
  data.radiusScale = 0.7f;
  data.callbackInside = [self] {
    if (self) self->OnClick();
  };
  data.postCallback = [] { Christmas2020ActivityBI::Guide(1); };
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

void Christmas2020ButtonController::Install() {
  MainUICommonButtonListController::RegisterCreator(ButtonType::Christmas2020, [](engine::Transform* parent) {
    return static_cast<IMainUIScrollListButton*>(CreateButton(parent));
  });
  ListButtonGuideLayer::Push(static_cast<int>(ButtonType::Christmas2020), [](IMainUIScrollListButton* button) {
    auto* christmas = dynamic_cast<Christmas2020ButtonController*>(button);
    return christmas && christmas->TryShowGuide();
  });
}

void Christmas2020ButtonController::Uninstall() {
  MainUICommonButtonListController::RegisterCreator(ButtonType::Christmas2020, {});
  ListButtonGuideLayer::Pop(static_cast<int>(ButtonType::Christmas2020));
}

}  // namespace Corvane
