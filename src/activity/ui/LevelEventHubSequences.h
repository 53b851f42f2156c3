#pragma once
// The animated sequences and timers of a level event's home screen
// (Christmas 2020 and Halloween 2020): delays, input-locked waits, scrolling
// the reward track, the header's level-up after bought coins, the star that
// flies to the next lock, the lock lines, the reward badges, the stage-unlock
// routine that plays a level-up, the golden sweep after a golden ticket, and
// the guide request with its analytics step. All run as routines of the
// window, so they end with it.
//
// `TSelf` is the edition's main window (an event window deriving from this)
// and supplies what differs:
//   static constexpr int kTrackLead;              // list position of a level = level - lead
//   static constexpr int kGuideBase;              // guide steps are kGuideBase + 1...
//   static constexpr bool kLevelUpShowsTopLevel;  // a bought level-up past the top shows it at once
//   static constexpr bool kStarDoneOnLanding;     // else the star's follow-up runs after its flight time
//   static constexpr bool kGoldenAgainstLockLevel;// the sweep compares with the locked level, else the shown one
//   static constexpr bool kGoldenFirstClaimed;    // the sweep turns the first entry's badge claimed
//   static constexpr bool kGoldenPushesState;     // the sweep pushes the new state to the cell
//   static void SendGuide(int step);              // the guide's analytics
//   void PlayGoldenAppear();                      // the golden button group's appear
//   void OnSequenceStart(bool golden);            // a golden sweep or a stage unlock starts
//   void OnSequenceEnd(bool golden);              // ... and ends
//   plus StartRoutine, inputState, InstantiateUIResource and view().
// `TTypes` is the edition's track types (Model, View, Cell, Reward). Main
// thread only.
#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ui/LevelEventHubViews.h"
#include "activity/ui/LevelTrackHeader.h"
#include "activity/ui/RewardTrackList.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "economy/WorldGuideData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/effects/EffectManager.h"

namespace Corvane {

template <class TSelf, class TTypes>
class LevelEventHubSequences : public LevelTrackHeader<typename TTypes::Model> {
  using Header = LevelTrackHeader<typename TTypes::Model>;

 public:
  using TModel = typename TTypes::Model;
  using Element = RewardTrackElement<TTypes>;
  using Cell = typename TTypes::Cell;

  // ---- for the tests and the other windows ----
  const std::vector<std::shared_ptr<Element>>& Rewards() const { return m_rewards; }
  typename TTypes::View* TrackView() const { return m_view.Get(); }
  int LevelBundleState() const { return m_levelBundleState; }
  bool PlayingUnlock() const { return m_playUnlockAnimation; }
  bool PlayingLevelup() const { return m_playLevelupAnimation; }

  // ---- timers ----

  // Runs `action` at once for a delay of 0 or less, else after `delay` seconds.
  void Delay(float delay, std::function<void()> action) {
    if (delay <= 0) {
      if (action) action();
      return;
    }
    Self().StartRoutine(_Delay(delay, std::move(action)));
  }

  // Input is locked for the wait.
  engine::Routine DelayLock(float delay) {
    Self().inputState(false);
    co_await engine::WaitForSeconds{delay};
    Self().inputState(true);
  }

  // Scrolls the track to `level` (instant for 0); with `lockInput` input is
  // locked until the scroll ends.
  void ScrollToLevel(int level, float duration, bool lockInput, std::function<void()> onComplete) {
    if (!m_view) {
      if (onComplete) onComplete();
      return;
    }
    if (lockInput) Self().inputState(false);
    engine::Ref<TSelf> self(&Self());
    m_view->ScrollTo(level + m_viewIndexOffset, duration, [self, lockInput, onComplete = std::move(onComplete)] {
      if (self && lockInput) self->inputState(true);
      if (onComplete) onComplete();
    });
  }

  // ---- animations ----

  // After bought coins landed: the bar fills; with a level-up the badge pops
  // and, after constant 107, the bar empties and refills. With a level-up
  // `onComplete` runs twice: at the badge's end and at the refill's end.
  void PlayProgressAndLevelUp(std::function<void()> onComplete) {
    TModel& m = Header::Model();
    const int level = m.currentLevel();
    const bool levelup = this->m_currentLevel < level;
    const int maxLevel = m.maxLevel();
    engine::Ref<TSelf> self(&Self());
    this->PlayProgressAnimation(this->m_currentLevel, this->m_currentProgress, levelup ? 1.f : m.levelProgress(),
                                [self, levelup, maxLevel, level, onComplete] {
                                  if (!self) return;
                                  if (!levelup) {
                                    if (onComplete) onComplete();
                                    return;
                                  }
                                  if (TSelf::kLevelUpShowsTopLevel && level > maxLevel) {
                                    self->UpdateLevel(level);
                                    self->UpdateLevelText(level);
                                  } else {
                                    self->PlayLevelUpAnimation(onComplete);
                                    self->Delay(Const(103), [self, level] {
                                      if (self) self->UpdateLevelText(level);
                                    });
                                  }
                                  self->Delay(Const(107), [self, onComplete] {
                                    if (self) self->PlayProgressAnimationReverse(onComplete);
                                  });
                                });
  }

  // "FlyTrail" flies from the level badge to the lock of the locked level
  // (to itself without one); without the object `onComplete` runs at once.
  void PlayLevelupStarEffect(std::function<void()> onComplete) {
    engine::GameObject* star = TSelf::InstantiateUIResource("FlyTrail");
    if (!star) {
      if (onComplete) onComplete();
      return;
    }
    engine::Transform* parent = this->m_levelNodeNormal && this->m_levelNodeNormal->gameObject()->ActiveSelf()
                                    ? static_cast<engine::Transform*>(this->m_levelNodeNormal.Get())
                                    : static_cast<engine::Transform*>(this->m_levelNodeMax.Get());
    if (parent) star->transform()->SetParent(parent, false);
    const engine::Vector3 start = star->transform()->Position();
    engine::Vector3 end = start;
    for (const auto& e : m_rewards)
      if (e->lockTarget) {
        if (Cell* cell = CellOf(*e))
          if (engine::Transform* lock = cell->lockNode()) end = lock->Position();
        break;
      }
    AudioManager::PlaySound("sfx_bp_lvfly");
    const float flight = Const(105);
    const bool flying = ui::EffectManager::Instance()->FlyObject(
        star->transform(), {start.x, start.y}, {end.x, end.y}, flight,
        TSelf::kStarDoneOnLanding ? onComplete : std::function<void()>{}, Const(106), 0.5f, 0.5f, 3.f);
    if (!flying) {
      engine::Destroy(star);
      if (onComplete) onComplete();
      return;
    }
    if constexpr (!TSelf::kStarDoneOnLanding) Delay(flight, std::move(onComplete));
  }

  void PlayNodeLockAnimation(int level, bool unlock, float normalized, std::function<void()> onComplete) {
    PlayTrackLockAnimation(m_rewards, level, unlock, normalized, std::move(onComplete),
                           [this](float seconds, std::function<void()> action) { Delay(seconds, std::move(action)); });
  }

  void PlayRewardsStateAnimation() { ShowTrackRewardStates(m_rewards, BarValue()); }

  // ---- guides ----

  // The first unfinished step of `steps` starts, ending in the window's
  // TryStartAnimation; outside the running state, or with every step
  // finished, TryStartAnimation at once.
  using GuideStep = void (TSelf::*)(std::function<void()>);
  void StartFirstGuideStep(std::initializer_list<std::pair<int, GuideStep>> steps) {
    engine::Ref<TSelf> self(&Self());
    std::function<void()> done = [self] {
      if (self) self->TryStartAnimation();
    };
    if (Header::Model().state() == 1) {
      WorldGuideManager& guide = *WorldGuideManager::Instance();
      for (const auto& [step, start] : steps)
        if (!guide.IsFinished(step)) {
          (Self().*start)(done);
          return;
        }
    }
    done();
  }

  // Shows a guide request; its analytics step is the step's number past the
  // base, one more past 4 or without a tutorial. False when the manager
  // refused it (then `onComplete` ran).
  bool TryStartGuide(WorldGuideData data, std::function<void()> onComplete) {
    int bi = data.step - TSelf::kGuideBase;
    if (bi > 4 || data.tutorialId < 1) bi = data.step - TSelf::kGuideBase + 1;
    data.timeoutCallback = onComplete;
    data.postCallback = [bi] { TSelf::SendGuide(bi); };
    if (WorldGuideManager::Instance()->TryShowGuide(data, false)) return true;
    if (onComplete) onComplete();
    return false;
  }

 protected:
  TSelf& Self() { return static_cast<TSelf&>(*this); }
  // A tap on `button` runs `action` on the window while it exists.
  void OnTap(engine::Button* button, std::function<void(TSelf&)> action) {
    if (!button) return;
    engine::Ref<TSelf> self(&Self());
    button->onClick.Add([self, action = std::move(action)] {
      if (self) action(*self);
    });
  }
  static float Const(int id) { return Header::Model().GetConstFloat(id); }
  float BarValue() const { return this->m_progress ? this->m_progress->Value() : this->m_currentProgress; }
  static Cell* CellOf(const Element& e) { return e.valid() ? dynamic_cast<Cell*>(e.controller.get()) : nullptr; }

  engine::Routine _Delay(float delay, std::function<void()> action) {
    co_await engine::WaitForSeconds{delay};
    if (action) action();
  }
  engine::Routine DelayLockThen(float delay, std::function<void()> then) {
    co_await DelayLock(delay);
    if (then) then();
  }

  // Once a real second: the time left; every frame the stand-in track
  // follows the track.
  void TickClockAndFakeTrack(const LevelEventHubMainView& v) {
    const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    if (m_time < 0 || now - m_time >= 1.f) {
      m_time = now;
      if (v.TimerText) v.TimerText->SetText(Header::Model().GetStateLastTimeString());
    }
    if (v.FakeContent && v.CardsContent) v.FakeContent->anchoredPosition = v.CardsContent->anchoredPosition;
  }

  // The data of a reward window's close: form, track level and side.
  struct RewardUIClosed {
    int type = 0, level = 0;
    bool gold = false;
  };
  static RewardUIClosed ReadRewardUIClosed(const BaseEvent& e) {
    RewardUIClosed r;
    if (e.datas.size() > 0)
      if (const int* v = std::any_cast<int>(&e.datas[0])) r.type = *v;
    if (e.datas.size() > 1)
      if (const int* v = std::any_cast<int>(&e.datas[1])) r.level = *v;
    if (e.datas.size() > 2)
      if (const bool* v = std::any_cast<bool>(&e.datas[2])) r.gold = *v;
    return r;
  }

  // A track level-up: the bar fills (not for a bundle, whose header already
  // showed it), the star flies, the next lock opens, the track scrolls to the
  // new level, its next lock closes while the badge pops, the rewards take
  // their states and the bar refills below the top level.
  engine::Routine _PlayUnlockStageAnimations(int oldLevel, float oldProgress, bool bundle) {
    engine::Preferences::DeleteKey(TModel::CACHE_ANIMATION_LEVELUP);
    Self().OnSequenceStart(false);
    Self().inputState(false);
    m_playLevelupAnimation = false;
    m_levelBundleState = 0;
    ScrollToLevel(oldLevel - TSelf::kTrackLead, 0, false, nullptr);
    co_await engine::WaitForSeconds{bundle ? 0.1 : 0.2};
    // Each step goes on once its animation reports its end.
    auto flag = std::make_shared<bool>(false);
    auto set = [flag] { *flag = true; };
    auto done = [flag] { return *flag; };
    auto wait = [done] { return engine::WaitUntil{done}; };
    if (!bundle) {
      *flag = false;
      this->PlayProgressAnimation(oldLevel, oldProgress, 1.f, set);
      if (!*flag) co_await wait();
    }
    *flag = false;
    PlayLevelupStarEffect(set);
    if (!*flag) co_await wait();
    *flag = false;
    PlayNodeLockAnimation(oldLevel + 1, true, 0, set);
    if (!*flag) co_await wait();
    TModel& m = Header::Model();
    const int level = m.currentLevel();
    const bool top = level >= m.maxLevel();
    *flag = false;
    ScrollToLevel(level - TSelf::kTrackLead, 0.65f, false, set);
    if (!*flag) co_await wait();
    *flag = false;
    PlayNodeLockAnimation(level + 1, false, 0, set);
    if (!bundle) {
      const float d = top ? 0.3f : Const(104);
      engine::Ref<TSelf> self(&Self());
      Delay(d, [self, top, level] {
        if (!self) return;
        self->PlayLevelUpAnimation(nullptr);
        if (top) self->UpdateProgress(level, 1.f);
      });
      Delay(d + Const(103), [self, level] {
        if (self) self->UpdateLevelText(level);
      });
    }
    if (!*flag) co_await wait();
    PlayRewardsStateAnimation();
    if (!bundle && !top) {
      *flag = false;
      this->PlayProgressAnimationReverse(set);
      if (!*flag) co_await wait();
    }
    Self().OnSequenceEnd(false);
  }

  // After a golden ticket: every shown golden badge opens in turn, 0.261 s
  // apart; the button group appears halfway through that time again and the
  // sequence ends after all of it.
  engine::Routine _PlayUnlockGoldenRewardAnimation() {
    engine::Preferences::SetInt(TModel::CACHE_ANIMATION_UNLOCK, 1);
    Self().OnSequenceStart(true);
    Self().inputState(false);
    m_playUnlockAnimation = false;
    co_await engine::WaitForSeconds{0.2};
    int level0 = this->m_currentLevel;
    if constexpr (TSelf::kGoldenAgainstLockLevel)
      for (const auto& e : m_rewards)
        if (e->lockTarget) {
          level0 = e->level;
          break;
        }
    int count = 0;
    for (size_t i = 0; i < m_rewards.size(); ++i) {
      auto e = m_rewards[i];
      if (!e->reward()) continue;
      const int state = Header::Model().GetRewardState(e->reward()->level(), true, level0);
      if constexpr (TSelf::kGoldenPushesState) e->SetState(e->level, e->progress, state, e->fs);
      else e->gs(state);
      Cell* cell = CellOf(*e);
      if (!cell) continue;
      if (cell->goldState) cell->goldState->Transition(1, TSelf::kGoldenFirstClaimed && i == 0 ? 3 : state);
      ++count;
      co_await engine::WaitForSeconds{0.261};
    }
    engine::Ref<TSelf> self(&Self());
    Delay(0.261f * static_cast<float>(count / 2), [self] {
      if (!self) return;
      self->PlayGoldenAppear();
      AudioManager::PlaySound("sfx_bpbutton_levelrecharge");
    });
    Delay(0.261f * static_cast<float>(count), [self] {
      if (self) self->OnSequenceEnd(true);
    });
  }

  // One entry per track level, in configuration order (the front cell is not in it).
  std::vector<std::shared_ptr<Element>> m_rewards;
  // A level bundle bought while open: 0 none, 1 no level-up, 2 a level-up
  // below the top level, 3 up to it.
  int m_levelBundleState = 0;
  bool m_playLevelupAnimation = false;
  bool m_playUnlockAnimation = false;
  // Added to a level to get its list position; 0 whenever the track is built.
  int m_viewIndexOffset = 0;
  engine::Ref<typename TTypes::View> m_view;

 private:
  float m_time = -1;
};

}  // namespace Corvane
