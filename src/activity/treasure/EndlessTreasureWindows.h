#pragma once
// The endless treasure's windows: the main window (a strip of chest cells
// and one action button for the current chest), its lobby button and the
// chest tips bubble.
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class EndlessTreasureChestsConfig;

namespace EndlessTreasureActivityDefine {
inline constexpr const char* PATH_MAIN = "Activities/EndlessTreasure2022/EndlessTreasureMain";
inline constexpr const char* PATH_BUTTON = "UI/Activities/EndlessTreasure2022/EndlessTreasureButton";
inline constexpr const char* PATH_REWARD_CELL = "UI/Activities/EndlessTreasure2022/EndlessTreasureRewardCell";
inline constexpr const char* PATH_MAIN_REWARD_CELL = "UI/Activities/EndlessTreasure2022/EndlessTreasureMainRewardCell";
inline constexpr const char* PATH_TIPS = "Activities/EndlessTreasure2022/EndlessTreasureTipReward";
inline constexpr const char* PATH_TIPS_CELL = "UI/Activities/EndlessTreasure2022/EndlessTreasureTipRewardCell";
inline constexpr const char* ENDLESS_TABLENAME_CHESTS = "chests";
inline constexpr const char* KEY_NOAD_TIP = "&key.UI_endlesstreasure_tips2";
inline constexpr const char* KEY_WATCHADS = "&key.UI_WatchAds_msg";
inline constexpr const char* KEY_FREE_TIP = "&key.UI_endlesstreasure_tips1";
inline constexpr const char* ANIMATION_SELECTED = "Selected";
inline constexpr const char* ANIMATION_NORMAL = "Normal";
inline constexpr const char* ANIMATION_AFTERPAY = "AfterPay";
inline constexpr const char* VIDEO_PLACEMENT = "E_EndlessTreasure";
}  // namespace EndlessTreasureActivityDefine

class EndlessTreasureMainUIController : public UIWindow {
 public:
  static EndlessTreasureMainUIController* Open(bool isAuto);
  // Redraws an open main window for the new current chest.
  static void RefreshIfOpen(int chestId);
  void PrivateAwake() override;
  void RefreshGetRewardFinishUI(int chestId);

 protected:
  void Update() override;

 private:
  float _timer = 0;
};

}  // namespace Corvane
