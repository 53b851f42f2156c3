/*
 * Gathers the strings and numbers that the level's parts must agree on, so that senders and
 * listeners, or a table's reader and its name, use one spelling. Everything is a compile-time
 * constant grouped by struct, and the string views point at literals, so they stay valid for the
 * whole run. The level bus and the robot share some member names, such as C_GameStart, with
 * different text behind them.
 */
#pragma once
// The level's fixed names and numbers: event names of the level bus and of the
// auto-play robot, desk limits, customer emotions and actions, and the names of
// the per-map configuration tables.
#include <string_view>

namespace Corvane {

// The note beside a name gives the arguments sent with it, in order. ComboManager, for example,
// dispatches C_Combo with the customer and then the count, which matches SceneFsmGame::OnCombo.
// Sender and listeners have to change together.
struct GameEventConst {
  // The order here is the reverse of C_Combo: food id first, then the customer.
  static constexpr std::string_view C_ProvideFood = "ProvideFood";  // food id (int), Customer*
  static constexpr std::string_view C_Combo = "Combo";              // Customer*, combo count (int)
  static constexpr std::string_view C_GameStart = "GameStart";
  static constexpr std::string_view C_GameEnd = "GameEnd";
  static constexpr std::string_view C_GamePause = "GamePause";
  static constexpr std::string_view C_GameResume = "GameResume";
  static constexpr std::string_view C_OrderFinish = "OrderFinish";      // Customer*
  // C_UseBoost and C_UseVideoBoost carry the same argument type, so the name alone tells the
  // listener which kind of use it was.
  static constexpr std::string_view C_UseBoost = "UseBoost";            // BoostTypeEnum
  static constexpr std::string_view C_UseVideoBoost = "UseVideoBoost";  // BoostTypeEnum
  static constexpr std::string_view C_OrderHalfDone = "OrderHalfDone";  // Customer*
  // boosts, free boosts (both std::vector<BoostTypeEnum>)
  static constexpr std::string_view C_GameReset = "GameReset";
  static constexpr std::string_view C_GameSwitchScene = "GameSwitchScene";  // EActivityType
  static constexpr std::string_view C_GameAddTime = "GameAddTime";          // seconds (float)
  static constexpr std::string_view C_FreeContinueLife = "FreeContinueLife";
  // Unlike the other values in this struct, this text includes the "C_" prefix.
  static constexpr std::string_view C_AutomaticGetSmallFoodSwitch = "C_AutomaticGetSmallFoodSwitch";
};

// The "Robot_" prefix keeps these apart from the level bus names: C_ProvideFood is
// "Robot_ProvideFood" here and "ProvideFood" in GameEventConst, so a name taken from the wrong
// struct compiles but does not match.
struct RobotEventConst {
  static constexpr std::string_view C_GameStart = "Robot_GameStart";
  static constexpr std::string_view C_GameEnd = "Robot_GameEnd";
  static constexpr std::string_view C_ProvideFood = "Robot_ProvideFood";      // food id (int), Customer*
  static constexpr std::string_view C_CustomerOrder = "Robot_CustomerOrder";  // Customer*
  static constexpr std::string_view C_CustomerLeave = "Robot_CustomerLeave";  // Customer*
  static constexpr std::string_view C_CookPhaseUpdate = "Robot_CookPhaseUpdate";
};

// Equal numbers here are not tied to each other. C_SeatCount and C_MaxCustomerCount are both 4,
// yet changing one leaves the other as it was.
struct GameCommonConst {
  static constexpr int C_SeatCount = 4;
  static constexpr int C_EntranceCount = 2;
  static constexpr int C_MaxCustomerCount = 4;
  static constexpr int C_MaxUpgradeLevel = 2;
  static constexpr int C_AddCustomerCountOnce = 3;
  static constexpr float C_ClickDeltaTimeDuration = 0.4f;
  static constexpr std::string_view C_DoScaleTag = "DoScale";
  static constexpr std::string_view C_ResetAnimTag = "ResetAnim";
  static constexpr int C_MaxPhase = 2;
  static constexpr int C_MaxSecondChanceBoostTime = 99;
  static constexpr int C_GameWinParticalSystemCount = 4;
  static constexpr int C_UseSecondChanceVideoLimit = 2;
  static constexpr float C_CustomerHappyDuration = 2.0f;
  // An int, while C_CustomerHappyDuration and C_ClickDeltaTimeDuration are floats, so dividing it
  // by another int truncates.
  static constexpr int C_ShowCloseTime = 3;
  static constexpr int C_ShowCloseCustomerCount = 1;
};

// These overlap with AvatarActionConst in "angry", "upset" and "happy", but "normal" has no action
// of the same name there.
struct EmotionConst {
  static constexpr std::string_view C_Angry = "angry";
  static constexpr std::string_view C_Upset = "upset";
  static constexpr std::string_view C_Normal = "normal";
  static constexpr std::string_view C_Happy = "happy";
};

// Walking has a happy and an angry form besides the plain one, and no upset form, so a walk name
// cannot be built by appending just any emotion to "walk".
struct AvatarActionConst {
  static constexpr std::string_view C_Stand = "stand";
  static constexpr std::string_view C_Angry = "angry";
  static constexpr std::string_view C_Upset = "upset";
  static constexpr std::string_view C_Happy = "happy";
  static constexpr std::string_view C_Walk = "walk";
  static constexpr std::string_view C_HappyWalk = "walk_happy";
  static constexpr std::string_view C_AngryWalk = "walk_angry";
};

// Declared for the record; nothing in the level reads them.
struct TimeoutConst {
  static constexpr int C_GiveFoodTime = 200;
  static constexpr int C_GatherTime = 200;
  static constexpr int C_FoodFlyTime = 500;
};

// The values do not follow from the member names by one rule: C_TrayAreaConfig is
// "trayareaconfigs", C_FoodConfig is "food" and C_UnlockRegionConfig is "regionunlock". Use the
// constant instead of composing the text.
struct MapNameConst {
  static constexpr std::string_view C_TrayAreaConfig = "trayareaconfigs";
  static constexpr std::string_view C_DishAreaConfig = "dishareaconfigs";
  static constexpr std::string_view C_CookAreaConfig = "cookareaconfigs";
  static constexpr std::string_view C_AnimAreaConfig = "animareaconfigs";
  static constexpr std::string_view C_FoodConfig = "food";
  static constexpr std::string_view C_FormulaConfig = "formula";
  static constexpr std::string_view C_LvConfig = "level";
  static constexpr std::string_view C_LvUpgrade = "upgrade";
  static constexpr std::string_view C_UnlockRegionConfig = "regionunlock";
  static constexpr std::string_view C_CombineNameTB = "combinenametable";
  static constexpr std::string_view C_DecorationBindConfig = "decorationbindconfigs";
  static constexpr std::string_view C_FoodGroup = "foodgroup";
  static constexpr std::string_view C_UpgradeExpectation = "upgradeexpectation";
};

}  // namespace Corvane
