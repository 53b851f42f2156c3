#pragma once
// The ad rules' exposure monitor on the level windows' video buttons: the ad
// rules report an exposure each time such a button can be used while its
// video may be shown. The ad rules install the binder; until then a button
// gets no monitor (one warning). Main thread only.
#include <functional>

namespace engine {
class GameObject;
}

namespace Corvane {

enum class RewardedVideoPositionEnum : int;

struct LevelAdPlacements {
  using Binder = std::function<void(engine::GameObject* button, RewardedVideoPositionEnum position)>;
  // An empty binder removes the installed one.
  static void SetBinder(Binder binder);
  // Binds the position's monitor to the button (nothing for a null button).
  static void BindRewardedVideo(engine::GameObject* button, RewardedVideoPositionEnum position);
};

}  // namespace Corvane
