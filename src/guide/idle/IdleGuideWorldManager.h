#pragma once
// The lobby's idle hint: after the configured idle seconds a hand points at a
// useful lobby button (hourly bonus, play, rewarded ads, login, invite, ...)
// chosen by the player group's priority, and hides after its duration. A tap
// on any button restarts every record's idle time. Only while the lobby, the
// world map and the hint window are the open windows and no step guide
// shows. Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "guide/idle/IdleGuideManager.h"

namespace engine {
class Transform;
}

namespace Corvane {

class IdleGuideWorldManager : public IdleGuideManager<IdleGuideWorldManager> {
 public:
  enum class GuidePointEnum : int {
    Candy = 1,
    MonthCard = 2,
    GalleryActivity = 3,
    CoinGame = 4,
    PlayLevel = 5,
    Ads = 6,
    FacebookLogin = 7,
    Invite = 8,
  };

  // The card-pack button the CoinGame hint points at while its badge shows
  // (null: no hint); the gallery fills it.
  static void SetCoinGameTarget(std::function<engine::Transform*()> target);

  void Init();
  void Tick(float delta) override;
  void TickFunction() override;
  void ResetTime() override;
  void Exit() override;

  std::vector<Config::IdleGuide::World> WorldConfigs;
  std::optional<Config::IdleGuide::World> CurrentGuideWorldConfig;
  std::map<int, int> WorldGuideTimeIndex;
  std::vector<std::string> _normalWindows{"Common/MainUI", "Common/WorldScrollMap", "Common/IdleGuide"};

 protected:
  void Update() override;

 private:
  // Whether the record's condition holds; `target` gets its button (or null).
  bool FindTarget(GuidePointEnum type, engine::Transform** target) const;
};

}  // namespace Corvane
