#pragma once
// The offer list's watch-a-video button: leads to the lobby's TV reward. It
// checks about once a second whether the reward may still be offered and has
// the list drop it when not.
#include <memory>
#include <string>

#include "lobby/buttons/MainUIScrollListButton.h"

namespace engine {
class Transform;
}

namespace Corvane {

class RewardVideoButtonView;

class RewardVideoButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = "UI/Common/RewardVideoButton";
  static constexpr float AD_REFRESH_CD = 1.0f;
  // The lobby's rewarded video is unlocked and a TV reward round is available.
  static bool ShouldShowMainSceneAdButton();
  // None unless ShouldShowMainSceneAdButton, or when the layout does not load.
  static RewardVideoButtonController* Create(engine::Transform* parent);

  RewardVideoButtonController();
  ~RewardVideoButtonController() override;
  std::string Key() override { return "RewardVideoButton"; }
  // The tap bound at wake: the TV reward window.
  void OnClickPlayAds();
  // The direct path: plays the video from the button (first tap only) and
  // grants one bonus of the reward configuration when it finished.
  void OnClick();

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::unique_ptr<RewardVideoButtonView> _view;
  bool _canTouch = true;
  float AdRefresh = -1.0f;
};

}  // namespace Corvane
