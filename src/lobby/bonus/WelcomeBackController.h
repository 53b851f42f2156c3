#pragma once
// The welcome-back window "Common/WelcomeBack": shows the returning-player
// tier that was just granted (up to four of its rewards) and, when closed by
// either button, flies the shown rewards to their counters and lets the lobby
// pop-up queue go on. It is only a display: the rewards are in the save
// before it opens. The opening argument is the tier's row
// (std::shared_ptr<Config::ReturnBonusConfig>).
#include <array>
#include <memory>

#include "ui/UIWindow.h"
#include "ui/views/WelcomeBackView.h"

namespace Corvane {

namespace Config {
class ReturnBonusConfig;
}

class WelcomeBackController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/WelcomeBack";
  static constexpr float kFlyTime = 0.8f;
  static constexpr int kCells = 4;

  WelcomeBackView m_View;
  std::array<WelcomeBackRewardCellView*, kCells> m_Cells{};
  std::shared_ptr<Config::ReturnBonusConfig> m_Config;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Start() override;
  void OnClickClose();

 private:
  bool closing_ = false;
};

}  // namespace Corvane
