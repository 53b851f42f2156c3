#pragma once
// The lobby list's entry buttons of the hubs.
// - SeasonalHubListButton: the slot members they keep alike: the place and
//   sort value the list gives them (both start at kStart), the button's own
//   object and transform, never pinned. The button derives from this over
//   its component base and names its Key.
// - SeasonalHubEntryButton: the steps of Christmas 2020's and Halloween
//   2020's buttons: the tap on "Root" and a guide's tap open the main window
//   (`OnClick`), the coins that fly to the button shown as "+n" while its
//   appear clip plays, the state's bus event and each frame applying the
//   shown rule, then while shown the time left once a second, the reminder
//   while a track reward waits and the button's analytics once; the button's
//   own guide 0.3 s after it is asked while the event runs. An edition's
//   differences are one SeasonalHubButtonEdition value; its steps are in
//   SeasonalHubListButtonSteps.h, which the edition's source includes and
//   instantiates once.
// Main thread only.
#include <functional>

#include "app/EventDispatcher.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "lobby/buttons/IMainUIScrollListButton.h"

class BaseEvent;

namespace Corvane {

template <class ComponentBase, int kStart = -1>
class SeasonalHubListButton : public ComponentBase, public IMainUIScrollListButton {
 public:
  int Index() const override { return index_; }
  void SetIndex(int value) override { index_ = value; }
  int SortOrder() const override { return sortOrder_; }
  void SetSortOrder(int value) override { sortOrder_ = value; }
  engine::GameObject* ButtonGameObject() override { return this->gameObject(); }
  engine::Transform* ButtonTransform() override { return this->transform(); }
  bool IsTop() override { return false; }

 private:
  int index_ = kStart;
  int sortOrder_ = kStart;
};

namespace seasonal {
// One guide step on `target` after 0.3 s: saved when done, a circle around
// the target (`radiusScale` when above 0), `action` on a tap inside, `after`
// once the step is done. A target gone meanwhile shows nothing.
engine::Routine ShowGuideLater(int step, engine::Ref<engine::GameObject> target, std::function<void()> action,
                               float radiusScale = 0, std::function<void()> after = {});
}  // namespace seasonal

// One edition's entry button.
struct SeasonalHubButtonEdition {
  const char* coinsFly;          // the bus event of the coins flying to the button
  const char* appearState;       // the button's clip that shows them
  const char* gain;              // the "+n" label's path
  const char* gainIcon;          // the coin icon's path
  bool gainIconHides;            // the icon hides with the label (as the button wakes and as the clip ends)
  const char* noAppearLog;       // logged when the clip does not play; null logs nothing
  bool rewardPeriodNeedsReward;  // in the reward period it shows only while a track reward waits
  bool rootShows;                // "Root" shows and hides and takes the guide (else the whole button)
  int guideStep;
  float guideRadius;
};

// `Model` is the hub's model, `Bi` its analytics (`ShowButton`, `Guide`),
// `FlyEvent` the coins' event type (its `count`).
template <class ComponentBase, class Model, class Bi, class FlyEvent>
class SeasonalHubEntryButton : public SeasonalHubListButton<ComponentBase> {
 public:
  void Update() override;
  // Opens the hub's main window.
  virtual void OnClick() = 0;
  void OnStateUpdate(BaseEvent& e);
  void RefreshTimer();
  // "+n" (or "-n") with the coin icon over the button while its appear clip plays.
  void PlayRewardAnimation(int count);
  // While the event runs and its guide step is not finished: the guide on
  // this button starts 0.3 s later (and may still be refused then); true
  // when it was started.
  bool TryShowGuide();

 protected:
  virtual const SeasonalHubButtonEdition& Edition() const = 0;
  // As the button wakes, after its view is bound: the gain hidden, the root's
  // tap, the coins' and the state's listeners, the shown rule applied.
  void WireEntry(engine::Button* root, engine::Text* timer, engine::GameObject* reminder);
  // Applies the shown rule; true when shown.
  bool ApplyShown();

 private:
  engine::Ref<engine::Button> root_;
  engine::Ref<engine::Text> timer_;
  engine::Ref<engine::GameObject> reminder_;
  float m_time = -1;
  bool m_BISended = false;
};

}  // namespace Corvane
