#pragma once
// The goal icons that the HUD and the level windows show, by the level row's
// pass type; all are sprites of the atlas "UICommon/UICommon".

namespace Corvane {

// 1 dishes, 2 likes, 3 combo coins; coins (0) and any other value show the coin.
inline const char* GoalSpriteName(int passType) {
  switch (passType) {
    case 1:
      return "levelstart_icon_goal_dish";
    case 2:
      return "levelstart_icon_goal_praise";
    case 3:
      return "levelstart_icon_goal_combocoins";
    default:
      return "icon_goal_coin";
  }
}

}  // namespace Corvane
