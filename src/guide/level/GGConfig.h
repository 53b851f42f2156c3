#pragma once
// The rows of the in-level tutorial table "Configs/GuideConfig/gameguide" and
// the enumerations its numbers mean. A group is a tutorial started by one
// trigger; its steps run in ascending StepId. Field names are the JSON keys.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"

// Tutorial triggers and step finishes; completes the declaration of app/GameEvents.h.
enum class GGEventTypeEnum : int32_t {
  None = 0,
  LevelStart = 1,
  LevelFailed = 2,
  LevelSuccess = 3,
  CustomerShowOrder = 11,
  CustomerProduced = 12,
  AreaWorkFinished = 21,
  AreaWorkStart = 22,
  FoodDone = 31,
  FoodBurn = 32,
  DropFood = 33,
  GuideFinished = 34,
  Immediately = 41,
  TouchAny = 42,
  TouchSmallFoodButton = 43,
  TouchBigFoodButton = 44,
  TouchArea = 45,
  TouchHole = 47,
  PopLevelFailedUI = 48,
  ProvideFood = 49,
  AreaBeginTurnOver = 50,
};

namespace Corvane {

// Where a step's hole sits.
enum class GGHoleBindTypeEnum : int32_t {
  FixedArea = 1,
  DropArea = 2,
  BurntArea = 3,
  CustomerPatience = 4,
  CustomerLike = 5,
  SmallFood = 6,
  BigFood = 7,
  Customer = 8,
  GameIcon = 9,
  GameTimeIcon = 10,
  GameCombo = 11,
};

// What a step does to the level when it begins.
enum class GGStepActionTypeEnum : int32_t {
  None = 0,
  PauseGame = 8,
  ResumGame = 9,
  PauseArea = 10,
  ResumeArea = 11,
  PauseAllArea = 12,
  ResumeAllArea = 13,
  PauseCustomerQueue = 20,
  ResumeCustomerQueue = 21,
  PauseCustomer = 22,
  ResumeCustomer = 23,
  SetCustomerPatience = 24,
  ShowSmallCakeButton = 25,
  ShowBigCakeButton = 26,
  SetCustomerCount = 27,
  RecoverWastedFood = 28,
  FixCustomerPositionIndex = 30,
  ForceProduceCustomer = 33,
  ForceProduceFood = 34,
  CookAreaInstantWork = 35,
  PauseCombo = 36,
  ResumeCombo = 37,
  PauseAutoCake = 38,
  ResumeAutoCake = 39,
};

// The tutorial mode: each group once, every time, or only failure tutorials.
enum class GameGuideActionType : int32_t { Normal = 0, Unlimit = 1, Ignore = 2 };

namespace Config {

class GGGroup : public ConfigRecord<GGGroup> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> Desc{this, "Desc"};
  Column<int> TriggerType{this, "TriggerType"};
  Column<std::string> TriggerValue1{this, "TriggerValue1"};
  Column<std::string> TriggerValue2{this, "TriggerValue2"};
  Column<int> StoryId{this, "StoryId"};
  Column<int> MapID{this, "MapID"};
  Column<int> Level{this, "Level"};
  Column<int> FailedType{this, "FailedType"};
  Column<int> PassType{this, "PassType"};
  Column<std::vector<int>> AreaList{this, "AreaList"};
  Column<std::vector<int>> FoodList{this, "FoodList"};
  Column<bool> IsNeedResetTime{this, "IsNeedResetTime"};
  Column<std::vector<int>> BlackAreaList{this, "BlackAreaList"};
  // Absent: any boost may have been used.
  Column<std::optional<std::vector<int>>> SupportBoostList{this, "SupportBoostList"};
};

class GGStep : public ConfigRecord<GGStep> {
 public:
  Column<int> StepId{this, "StepId"};
  Column<int> GroupId{this, "GroupId"};
  Column<std::string> Desc{this, "Desc"};
  Column<int> ActionType{this, "ActionType"};
  Column<std::string> ActionParm1{this, "ActionParm1"};
  Column<std::string> ActionParm2{this, "ActionParm2"};
  Column<int> FinishType{this, "FinishType"};
  Column<std::string> FinishParm1{this, "FinishParm1"};
  Column<float> DelayEndTime{this, "DelayEndTime"};
  Column<bool> FreeClick{this, "FreeClick"};
  Column<bool> AllowDoubleClick{this, "AllowDoubleClick"};
  Column<bool> HasMask{this, "HasMask"};
  Column<bool> IsTransparentMask{this, "IsTransparentMask"};
  Column<int> HoleBindType{this, "HoleBindType"};
  Column<int> HoleBindValue{this, "HoleBindValue"};
  Column<float> HoleRadius{this, "HoleRadius"};
  Column<float> HoleGradient{this, "HoleGradient"};
  Column<bool> HasArrow{this, "HasArrow"};
  Column<std::string> DialogKey{this, "DialogKey"};
  Column<std::vector<int>> DialogPos{this, "DialogPos"};
  Column<float> FixedDuration{this, "FixedDuration"};
  Column<std::optional<std::vector<int>>> HoleMarginPos{this, "HoleMarginPos"};
  Column<std::string> StartBIEvent{this, "StartBIEvent"};
  Column<std::string> FinishBIEvent{this, "FinishBIEvent"};
};

}  // namespace Config
}  // namespace Corvane
