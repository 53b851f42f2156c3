#pragma once
// On the train's child "Train": keeps why the train drives away and, when
// its "Cruise_Disappear" state ends (the clip's end event "OnStateEnd", also
// answered as "CruiseDisappearAnimationEvent"), takes the player to the next
// world and switches input back on. Input switched off for the drive is also
// switched on again when this goes before the state ended.
#include <string>

#include "engine/Component.h"

namespace Corvane {

class GotoNextWorldTrainAnimator : public engine::Behaviour {
 public:
  bool _isGuide = false;
  std::string _bi;

  void SetData(bool isGuide, const std::string& bi);
  // The end of "Cruise_Disappear".
  void OnStateEnd();

  // The train switched input off for the drive; OnStateEnd or the end of
  // this component switches it on again (once).
  void HoldInput();
  bool IsHoldingInput() const { return holdingInput_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReleaseInput();
  bool holdingInput_ = false;
};

}  // namespace Corvane
