#pragma once
// The combo master's windows: the lobby notice and the windows it leads to.
// Layouts under "UI/ComboMaster<sub type>/".
#include "activity/streak/StreakWindows.h"

namespace Corvane {

// "<folder>/ComboMasterNotice": close continues the lobby pop-up queue.
class ComboMasterNoticeController : public StreakWindow {
 public:
  void PrivateAwake() override;
};

namespace ComboMasterWindows {
bool OpenNotice();
}  // namespace ComboMasterWindows

}  // namespace Corvane
