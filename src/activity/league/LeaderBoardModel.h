#pragma once
// The league's frame check: once its timer has run out it asks every frame
// whether the player takes part, and as soon as that holds it refreshes the
// league tasks and waits another minute. Main thread only.
#include "engine/Singleton.h"

namespace Corvane {

class LeaderBoardModel : public Manager<LeaderBoardModel> {
 public:
  static constexpr float kCheckPeriod = 60;
  bool CanAutoShowHelp() const;
  void SetHasShowHelp();
  float checkTime = kCheckPeriod;

 protected:
  void Update() override;
};

}  // namespace Corvane
