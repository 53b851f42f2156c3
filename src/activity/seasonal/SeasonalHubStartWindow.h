#pragma once
// What the hubs' level start windows keep alike over their goals and boosts
// panels: the panels and the start model they draw from, the boost store's
// refresh while the window is open, a boost slot's tap and the boosts a play
// takes. An edition's window derives from this with its panel types and fills
// the panels and the start model when it opens. The steps are defined in
// SeasonalHubStartWindowSteps.h, which the edition's window source includes
// with its panel types complete and instantiates once. A retry window adds
// its close and play (LeaveRetry, PlayRetry); a start window's play is
// PlayLevel.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/EActivityType.h"
#include "economy/LevelEnums.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class ActivityLevelConfig;
class ActivityLevelModel;
class ActivityLevelStartModel;
class LevelCollection;
struct EventLevelWindowsSetup;

// The boosts a level is entered with, and those of them it does not spend.
struct SeasonalPlayBoosts {
  std::vector<BoostTypeEnum> active;
  std::vector<BoostTypeEnum> free;
};

template <class Targets, class Boosts>
class SeasonalHubStartWindow : public UIWindow {
 public:
  static constexpr int kSlots = 4;

  SeasonalHubStartWindow() = default;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;
  // "REFRESH_BOOST_STORE" / "REFRESH_PURCHASE_STORE": the panel derives every
  // boost model's state again, then redraws. An edition may first refresh
  // the start model's boosts.
  virtual void OnRefreshBoostStoreEvent(BaseEvent& e);
  // The boost slot's tap (0 to 3), as the boosts panel handles it.
  void OnClickBoost(int slot);
  // The boosts the level takes: the selected ones in their order, then every
  // active streak buff (the level only asks whether a boost is in the list).
  std::vector<BoostTypeEnum> PlayBoosts() const;
  Targets* LevelTargets() const { return _xmasLevelTargets.get(); }
  Boosts* LevelBoosts() const { return _xmasLevelBoosts.get(); }

 protected:
  // A copy of an edition's window (its own copy constructor passes the
  // window): no panels and no start model; they are made when it wakes.
  explicit SeasonalHubStartWindow(const UIWindow& copyOf) : UIWindow(copyOf) {}
  void Listen(bool on);
  // Fills the goals and boosts panels from `level`: a new start model over
  // its level model, which is returned. Without a level the start model is
  // dropped, `warning` is logged and the panels keep what they show, unless
  // `nullRowToo` (the retry windows that build the model of a missing row).
  std::shared_ptr<ActivityLevelModel> ShowLevelPanels(std::shared_ptr<ActivityLevelConfig> level, const char* warning,
                                                      bool nullRowToo = false);
  // A retry window's close: it closes, then `setup` takes the way back to the
  // world after a lost level (with the event's loading art).
  void LeaveRetry(const EventLevelWindowsSetup& setup);
  // A retry window's play: nothing without energy (the buy-energy window
  // opens instead); else the failed level `lc` restarts in place with the
  // boosts a play takes, or with those `boosts` gives, after `entering` (if
  // any) heard the level's number.
  void PlayRetry(const LevelCollection* lc, const std::function<SeasonalPlayBoosts()>& boosts = {},
                 const std::function<void(int activityLevelId)>& entering = {});
  // What a start window's play enters with: the window's name (in the entry's
  // log line), the warning logged when there is no level to play, the event's
  // type and its loading art.
  struct StartPlay {
    const char* window;
    const char* noLevel;
    CorvaneKit::Storage::EActivityType type;
    std::string loading;
  };
  // A start window's play: nothing without energy (the buy-energy window
  // opens instead); without a map level (`levelId` empty) `play.noLevel` is
  // logged; else the boosts a play takes (or those `boosts` gives) are read,
  // `entering` (if any) hears the level's number, and the level is entered.
  void PlayLevel(const StartPlay& play, int activityLevelId, std::optional<int> levelId,
                 const std::function<void(int activityLevelId)>& entering = {},
                 const std::function<SeasonalPlayBoosts()>& boosts = {});

  std::unique_ptr<Targets> _xmasLevelTargets;
  std::unique_ptr<Boosts> _xmasLevelBoosts;
  std::unique_ptr<ActivityLevelStartModel> _levelStartModel;
  bool listening_ = false;
};

}  // namespace Corvane
