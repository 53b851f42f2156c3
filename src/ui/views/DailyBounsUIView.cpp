/*
 * Binds the daily bonus window. The seven day cells share one inner structure, so their paths are
 * built in a loop, while the claim buttons and the large reward display are bound one by one.
 */
#include "ui/views/DailyBounsUIView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

DailyBounsUIView::DailyBounsUIView() {
  Bind("DailyBounsUI", Panel);
  // Layout names count from 1 and the array from 0: "Day1" fills Days[0] and "Day7" fills Days[6].
  // The upper bound must not exceed the array's size.
  for (int i = 1; i <= 7; ++i) {
    const std::string cell = "DailyBounsUI/Day" + std::to_string(i) + "/Day/";
    // This has to be a reference, so that the array's own fields are bound and not those of a
    // local copy.
    Day& day = Days[static_cast<size_t>(i - 1)];
    Bind(cell + "dayYesterday", day.ImageYesterday);
    Bind(cell + "dayCurrent", day.ImageToday);
    Bind(cell + "dayTomorrow", day.ImageTommrrow);
    Bind(cell + "SpImage", day.ImageIcon);
    Bind(cell + "NumberText", day.TextAwardNumber);
    Bind(cell + "daycomplete", day.RightImage);
    Bind(cell + "DayText", day.DayText);
  }
  Bind("DailyBounsUI/Button/NextButton", ButtonClaim);
  Bind("DailyBounsUI/Button/NextButton/ButtonText", TextClaimButton);
  Bind("DailyBounsUI/Button/DoubleBonusButton", ButtonDoubleClaim);
  Bind("DailyBounsUI/Image/ndCookToday", TransformTodayMark);
  Bind("DailyBounsUI/Image/ndCookTomorrow", TransformTommrrow);
  Bind("DailyBounsUI/Image/sprIcon", ImageShowIcon);
  Bind("DailyBounsUI/Image/sprCount", TextShowCount);
  Bind("DailyBounsUI/Image/BG2", RewardInfoBg);
}

bool DailyBounsUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
