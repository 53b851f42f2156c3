/*
 * Pairs child paths of the hourly-bonus layout with the view's fields. The constructor has no
 * layout yet, so it can only register the pairs through Bind. FindChildren later hands the real
 * root to BindAll and returns its result, so the fields are meant to be read after that call.
 */
#include "ui/views/HourlyBonusView.h"

#include <string>

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

HourlyBonusView::HourlyBonusView() {
  // The prefixes build on one another and each ends in a slash, so a child name is appended
  // directly: track is "HourlyBonus/RightGroup/ScheduleGroup/LevelNoticeInstancePointGroup/".
  const std::string left = "HourlyBonus/LeftGroup/";
  const std::string right = "HourlyBonus/RightGroup/";
  const std::string track = right + "ScheduleGroup/LevelNoticeInstancePointGroup/";
  const std::string bars = right + "ScheduleGroup/LevelShedule/HorzontalLayoutGroup/";
  const std::string quantity = right + "LevelAttributeGroup/QuantityGroup/";
  const std::string capacity = right + "LevelAttributeGroup/CapacityGroup/";
  Bind("HourlyBonus/__StartFly", tf_StartFly);
  Bind("HourlyBonus/__EndFly", tf_EndFly);
  Bind("HourlyBonus/__CloseButton", _btn_CloseButton);
  Bind(left + "__TimerText", _txt_TimerText);
  Bind(left + "__GetItNowButton", _btn_GetItNowButton);
  Bind(left + "__GetItNowButton/__Icon", tf_Icon);
  Bind(left + "__GetItNowButton/__NumberText", _txt_NumberText);
  Bind(left + "__GetItNowButtonDisabled", _btn_GetItNowButtonDisabled);
  // Children are numbered from 1 and slots from 0: index 0 takes __FillLevelPositionPoint_1, index
  // 7 takes __FillLevelPositionPoint_8. The __FillLevel_ loop below counts the same way.
  for (int i = 0; i < kLevels; ++i)
    Bind(track + "__FillLevelPositionPoint_" + std::to_string(i + 1), tf_FillLevelPositionPoint[i]);
  Bind(track + "__LevelNotice", tf_LevelNotice);
  Bind(track + "__LevelNotice/__CurrentLevelText", _txt_CurrentLevelText);
  for (int i = 0; i < kLevels; ++i) Bind(bars + "__FillLevel_" + std::to_string(i + 1), tf_FillLevel[i]);
  Bind(quantity + "__QuantityDescriptionText", _txt_QuantityDescriptionText);
  Bind(quantity + "DataGroup/CurrentGroup/__CurrcentLevelAttributeText", _txt_CurrcentLevelAttributeText);
  Bind(quantity + "DataGroup/__ToImage", tf_ToImage);
  Bind(quantity + "DataGroup/__NextGroup", tf_NextGroup);
  Bind(quantity + "DataGroup/__NextGroup/__NextLevelAttributeText", _txt_NextLevelAttributeText);
  // The capacity group repeats the child names of the quantity group, so its four references go to
  // the fields ending in _1.
  Bind(capacity + "DataGroup/CurrentGroup/__CurrcentLevelAttributeText", _txt_CurrcentLevelAttributeText_1);
  Bind(capacity + "DataGroup/__ToImage", tf_ToImage_1);
  Bind(capacity + "DataGroup/__NextGroup", tf_NextGroup_1);
  Bind(capacity + "DataGroup/__NextGroup/__NextLevelAttributeText", _txt_NextLevelAttributeText_1);
  Bind(right + "__UpgradeButton", _btn_UpgradeButton);
  Bind(right + "__UpgradeButton/__NumberText", _txt_NumberText_1);
  Bind(right + "__LevelMaxButton", _btn_LevelMaxButton);
  Bind("HourlyBonus/CandyNumberGroup/__CandyNumberText", _txt_CandyNumberText);
}

bool HourlyBonusView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
