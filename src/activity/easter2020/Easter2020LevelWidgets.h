#pragma once
// The Easter 2020 event in its levels: the bell counter of the HUD (bell
// icons fly from each fully served event customer; the number changes when
// the first lands), the floating egg counter of the level windows and the
// warning before a level that collected bells is failed or quit.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "activity/easter2020/Easter2020EntryButton.h"
#include "activity/seasonal/SeasonalLevelWarningWindow.h"
#include "engine/Fwd.h"
#include "engine/Math.h"
#include "level/ui/HudEventWidgets.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace CorvaneKit::Asset {
class LayoutAsset;
}

namespace Corvane {

class LevelCollection;

// Bells the level collected for the event (0 without an entry).
int Easter2020LevelBells(const LevelCollection* lc);
// The level was started for the event, collects for it, and the event runs.
bool Easter2020CollectsIn(const LevelCollection* lc);

// What a level event's counter flies: the items of the event's collecting
// customers, with its sound and flying layout, to the counter's node.
struct EventCollectFlight {
  std::string typeName;      // the event's type text ("OPS_EVENT_TYPE_EASTER2020")
  int activityType = 0;      // the counted items' event type
  std::string sound;
  std::string flyLayout;     // the flying item's layout
  std::string target;        // the node the items fly to ("": the counter itself)
};

// "Easter2020/Easter2020GameUI": the bell counter; its root is where the bells fly.
class Easter2020GameUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Easter2020/Easter2020GameUI";
  static constexpr const char* AssetPath = "UI/Easter2020/Easter2020GameUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Text> QuantityText;
  Easter2020GameUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Easter2020GameUIController : public engine::Behaviour, public IHudActivityWidget {
 public:
  static EventCollectFlight EasterFlight();
  static constexpr float kFirstFlight = 0.7f;  // seconds; each further icon 0.2 s later
  static constexpr float kFlightStep = 0.2f;
  // The counter from the template at `path` under `parent`; null when the level does not collect bells.
  static Easter2020GameUIController* Create(const std::string& path, LevelCollection* lc, engine::GameObject* parent);
  // How many icons a count flies: 2 to 6.
  static int IconCount(int bellNum);

  Easter2020GameUIController() = default;
  // A copy binds its own node when it wakes.
  Easter2020GameUIController(const Easter2020GameUIController& other)
      : engine::Behaviour(other), IHudActivityWidget(other), flight_(other.flight_) {}
  void Awake() override;
  void FlyCandy(LevelCollection* lc, Customer* customer) override;
  void SetData(int bellNum, engine::Vector2 srcPos);
  std::string ShownCount() const;
  // Keeps the flight and loads its flying layout once; each icon is a copy of it.
  void SetFlight(EventCollectFlight flight);
  const Easter2020GameUIView& View() const { return _view; }

 protected:
  // What an edition's counter binds itself: the count's text, where the
  // icons land, and one flying icon under the counter.
  virtual engine::Text* CounterText() const;
  virtual engine::Transform* FlightTarget();
  virtual engine::GameObject* MakeFlyer();
  const EventCollectFlight& Flight() const { return flight_; }

 private:
  Easter2020GameUIView _view;
  EventCollectFlight flight_;
  std::shared_ptr<const CorvaneKit::Asset::LayoutAsset> flyTemplate_;
};

// The egg counter of the level windows: won levels of the next egg's levels.
// The count itself runs on the body's animator component when the appear clip asks.
class Easter2020FloatingObjectController : public engine::Behaviour {
 public:
  static constexpr float kRewardTipsDelay = 0.3f;  // seconds before a just reached egg plays its clip
  // Null unless the level was played for the event and collects bells.
  static Easter2020FloatingObjectController* Create(engine::GameObject* parent, LevelCollection* lc,
                                                    int sortingOrder, bool inLevel);
  // The counter of a start or retry window on its node
  // "ActivityGroup/Easter2020FloatingObject": the counter's layout under the
  // node (once), drawn above the window's canvas and shown as outside a level.
  static Easter2020FloatingObjectController* AddTo(engine::Transform* node, const engine::Canvas* windowCanvas);
  void Awake() override;
  // Fills the counter; in a level, the egg just reached shows (with its tip).
  void Show(bool inLevel);
  std::string ShownText() const;
  const Easter2020FloatingObjectView& View() const { return _view; }

 private:
  void BindView();
  Easter2020FloatingObjectView _view;
  bool bound_ = false;
};

// The leave warning with the level's bells and the levels left to the next reward.
class Easter2020DiscontinueWarningController : public SeasonalLevelWarningWindow {
 public:
  static constexpr const char* kName = "Easter2020DiscontinueWarning";
  // True when the warning opened (the level collected bells); it then owns both actions.
  static bool Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                   LevelCollection* lc, const std::string& failOrQuit);

 protected:
  void ShowStake(LevelCollection* lc) override;
  void ReportChoice(bool quit, int activityLevelId, const std::string& failOrQuit) override;
};

}  // namespace Corvane
