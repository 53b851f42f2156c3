/*
 * Ties layout paths to the fields of two window views, the main window and the exit warning. The
 * constructors have no transform at hand, so they just set up the pairs; the fields are filled
 * when a controller calls FindChildren. Numbered children count from 1 while the arrays count from
 * 0.
 */
#include "activity/streak/TimeBuffViews.h"

#include <string>

namespace Corvane {

WinStreakTimeBuffMainUIView::WinStreakTimeBuffMainUIView() {
  Bind("ROOT", Root);
  Bind("ROOT/TitleGroup/CloseButton", CloseButton);
  Bind("ROOT/TitleGroup/HelpButton", HelpButton);
  Bind("ROOT/BottomGroup/PlayButton", PlayButton);
  Bind("ROOT/TimerGroup/__TimerText", TimerText);
  for (size_t i = 0; i < Tiers.size(); ++i) {
    const std::string tier = "ROOT/ShowGroup/LevelGroup/Level" + std::to_string(i + 1);
    Tier& t = Tiers[i];
    // One path fills two fields: the tier's transform, where its tip is later placed, and the
    // button on that same object.
    Bind(tier, t.Node, t.Button);
    Bind(tier + "/__TimeText", t.TimeText);
    // For i = 0 and n = 1 the path ends in Level1/RewardIconGroup/__RewardIconImage2.
    for (size_t n = 0; n < t.Icons.size(); ++n)
      Bind(tier + "/RewardIconGroup/__RewardIconImage" + std::to_string(n + 1), t.Icons[n]);
  }
  for (size_t i = 0; i < Marks.size(); ++i) {
    const std::string cell = "ROOT/ShowGroup/IntegralGroup/SliderLevelGroup/SliderLevelCell" + std::to_string(i + 1);
    Mark& m = Marks[i];
    Bind(cell + "/__NotLevelCheckedImage", m.NotChecked);
    // The two states have separate labels, so a threshold must be written to both.
    Bind(cell + "/__NotLevelCheckedImage/__LevelText", m.NotCheckedText);
    Bind(cell + "/__LevelCheckedImage", m.Checked);
    Bind(cell + "/__LevelCheckedImage/__LevelText", m.CheckedText);
  }
  Bind("ROOT/ShowGroup/IntegralGroup/PlayerIntegralNum", PlayerIntegralNum);
  Bind("ROOT/DescribeGroup/Text", DescribeText);
  Bind("ROOT/ShowGroup/IntegralGroup/Scrollbar", Scrollbar);
}

WinStreakConfirmExitView::WinStreakConfirmExitView() {
  Bind("ROOT/BottomGroup/__WarningButton", WarningButton);
  Bind("ROOT/CloseButton", CloseButton);
  Bind("ROOT/ShowGroup/ScrollbarGroup/Scrollbar", Scrollbar);
  Bind("ROOT/ShowGroup/ScrollbarGroup/Scrollbar/SlidingArea", SlidingArea);
  for (size_t i = 0; i < Levels.size(); ++i) {
    const std::string label = "ROOT/ShowGroup/ScrollbarGroup/LevelImage" + std::to_string(i + 1);
    Bind(label, Levels[i]);
    Bind(label + "/__LevelText", LevelTexts[i]);
  }
}

}  // namespace Corvane
