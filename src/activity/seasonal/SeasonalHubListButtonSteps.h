/*
 * Drives a hub's entry button from its waking to its guide. WireEntry stores the view's parts and
 * hooks the tap, the coin event and the state event to the button's methods; the other steps read
 * the parts it stored. Update and OnStateUpdate both go through ApplyShown, which asks the model
 * afresh each time, so visibility is never cached here. The callbacks that touch the button hold a
 * Ref to it and do nothing once it is gone.
 */
#pragma once
// The steps of SeasonalHubEntryButton; the edition's source includes this and
// instantiates the template once.
#include <string>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/seasonal/SeasonalHubListButton.h"
#include "activity/ui/LevelEventPopups.h"
#include "app/BaseEvent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"

namespace Corvane {

template <class ComponentBase, class Model, class Bi, class FlyEvent>
void SeasonalHubEntryButton<ComponentBase, Model, Bi, FlyEvent>::WireEntry(engine::Button* root, engine::Text* timer,
                                                                          engine::GameObject* reminder) {
  // Stored before anything else because the ApplyShown call at the end needs root_ in an edition
  // whose "Root" is what shows and hides.
  root_ = root;
  timer_ = timer;
  reminder_ = reminder;
  const SeasonalHubButtonEdition& e = Edition();
  easter2020ui::SetActive(this->gameObject(), e.gain, false);
  if (e.gainIconHides) easter2020ui::SetActive(this->gameObject(), e.gainIcon, false);
  engine::Ref<SeasonalHubEntryButton> self(this);
  easter2020ui::WireButton(root, [self] {
    if (self) self->OnClick();
  });
  this->AddListener(e.coinsFly, EventListener([self](BaseEvent& event) {
                      if (!self) return;
                      // An event of another type sent under the same name casts to null and is
                      // ignored.
                      if (auto* fly = dynamic_cast<FlyEvent*>(&event)) self->PlayRewardAnimation(fly->count);
                    }));
  this->AddListener(Model::EVENT_STATE_UPDATE, EventListener([self](BaseEvent& event) {
                      if (self) self->OnStateUpdate(event);
                    }));
  ApplyShown();
}

template <class ComponentBase, class Model, class Bi, class FlyEvent>
bool SeasonalHubEntryButton<ComponentBase, Model, Bi, FlyEvent>::ApplyShown() {
  const int state = Model::Instance()->state();
  // State 1 shows the button in any case. In state 2 with rewardPeriodNeedsReward set and no
  // reward waiting the result is false; with that flag clear it is true. Other states hide it.
  const bool shown =
      state == 1 || (state == 2 && (!Edition().rewardPeriodNeedsReward || Model::Instance()->hasUnclaimedReward()));
  engine::GameObject* node =
      Edition().rootShows ? (root_ ? root_->gameObject() : nullptr) : this->gameObject();
  // Compared first because Update comes here each frame; SetActive is called only on a real
  // change.
  if (node && node->ActiveSelf() != shown) node->SetActive(shown);
  return shown;
}

template <class ComponentBase, class Model, class Bi, class FlyEvent>
void SeasonalHubEntryButton<ComponentBase, Model, Bi, FlyEvent>::OnStateUpdate(BaseEvent& /*e*/) {
  RefreshTimer();
  ApplyShown();
}

template <class ComponentBase, class Model, class Bi, class FlyEvent>
void SeasonalHubEntryButton<ComponentBase, Model, Bi, FlyEvent>::RefreshTimer() {
  if (engine::Text* timer = timer_.Get()) timer->SetText(Model::Instance()->GetStateLastTimeString());
}

template <class ComponentBase, class Model, class Bi, class FlyEvent>
void SeasonalHubEntryButton<ComponentBase, Model, Bi, FlyEvent>::Update() {
  // A hidden button stops here, so the analytics below go out on the first frame it is shown, not
  // when it wakes.
  if (!ApplyShown()) return;
  if (leveleventui::LuckyDaysSecondPassed(m_time)) RefreshTimer();
  if (engine::GameObject* reminder = reminder_.Get()) {
    const bool waiting = Model::Instance()->hasUnclaimedReward();
    if (reminder->ActiveSelf() != waiting) reminder->SetActive(waiting);
  }
  if (!m_BISended) {
    m_BISended = true;
    Bi::ShowButton();
  }
}

template <class ComponentBase, class Model, class Bi, class FlyEvent>
void SeasonalHubEntryButton<ComponentBase, Model, Bi, FlyEvent>::PlayRewardAnimation(int count) {
  const SeasonalHubButtonEdition& e = Edition();
  engine::GameObject* label = this->gameObject()->Find(e.gain);
  // A missing label, text or animator ends this silently, which keeps the warning below for a clip
  // that could have played but did not.
  if (!label || !label->template GetComponent<engine::Text>() ||
      !this->gameObject()->template GetComponent<engine::Animator>())
    return;
  if (leveleventui::PlayGainAnimation(this->gameObject(), e.gain, e.gainIcon, e.appearState, count, e.gainIconHides))
    return;
  if (e.noAppearLog) engine::Debug::LogWarning(e.noAppearLog);
}

template <class ComponentBase, class Model, class Bi, class FlyEvent>
bool SeasonalHubEntryButton<ComponentBase, Model, Bi, FlyEvent>::TryShowGuide() {
  const SeasonalHubButtonEdition& e = Edition();
  // False means that no routine was started; the finished check is against the same step number
  // the guide is then asked for.
  if (Model::Instance()->state() != 1 || WorldGuideManager::Instance()->IsFinished(e.guideStep)) return false;
  engine::Ref<SeasonalHubEntryButton> self(this);
  // May be null when the root is gone; the routine then waits and ends without a guide, though
  // this method still returns true.
  engine::GameObject* target = e.rootShows ? (root_ ? root_->gameObject() : nullptr) : this->gameObject();
  this->StartRoutine(seasonal::ShowGuideLater(
      e.guideStep, target,
      [self] {
        if (self) self->OnClick();
      },
      e.guideRadius, [] { Bi::Guide(1); }));
  return true;
}

}  // namespace Corvane
