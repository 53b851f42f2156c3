#pragma once
// The view bindings of the time-buff streak's windows: each binds, from the
// window's root, every child its window uses.
#include <array>

#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/streak/StreakWindows.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/BoundView.h"

namespace Corvane {

// The main window: the three tiers (their button, duration and two boost
// icons), the marks along the streak bar, the timer and the buttons.
class WinStreakTimeBuffMainUIView : public BoundView,
                                    public SeasonalLayoutPaths<"WinStreakTimeBuff", "WinStreakTimeBuffMainUI"> {
 public:
  struct Tier {
    engine::Ref<engine::Transform> Node;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> TimeText;
    std::array<engine::Ref<engine::Image>, 2> Icons;
  };
  struct Mark {
    engine::Ref<engine::GameObject> NotChecked, Checked;
    engine::Ref<engine::Text> NotCheckedText, CheckedText;
  };
  engine::Ref<engine::GameObject> Root;
  engine::Ref<engine::Button> CloseButton, HelpButton, PlayButton;
  engine::Ref<engine::Text> TimerText, PlayerIntegralNum, DescribeText;
  engine::Ref<engine::Scrollbar> Scrollbar;
  std::array<Tier, 3> Tiers;
  std::array<Mark, 3> Marks;
  WinStreakTimeBuffMainUIView();
};

// The tier's bubble: the box put at the tier and its text.
class WinStreakMainTipsView : public BoundView,
                              public SeasonalLayoutPaths<"WinStreakTimeBuff", "WinStreakMainTips"> {
 public:
  engine::Ref<engine::Transform> Back;
  engine::Ref<engine::RectTransform> TextBack;
  engine::Ref<engine::Text> MsgText;
  WinStreakMainTipsView() {
    Bind("Input", Back);
    Bind("Input/Image", TextBack);
    Bind("Input/Image/Text", MsgText);
  }
};

// The rules, on the mystery box's rules binding: a tap on the root closes
// them, after the close tween on the panel.
class WinStreakHelpView : public StreakHelpView, public SeasonalLayoutPaths<"WinStreakTimeBuff", "WinStreakHelp"> {
 public:
  engine::Ref<engine::GameObject> Root;
  WinStreakHelpView() { Bind("ROOT", Root); }
};

// The lobby button: its tap, the time left and the daily reminder.
class WinStreakTimeBuffButtonView : public BoundView,
                                    public SeasonalLayoutPaths<"WinStreakTimeBuff", "WinStreakTimeBuffButton"> {
 public:
  engine::Ref<engine::Button> Root;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::GameObject> ReminderGroup;
  WinStreakTimeBuffButtonView() {
    Bind("Root", Root);
    Bind("Root/TimerBG/__TimeText", TimeText);
    Bind("__ReminderGroup", ReminderGroup);
  }
};

// The exit warning: the streak bar with its three tier marks, stay and leave.
class WinStreakConfirmExitView : public BoundView,
                                 public SeasonalLayoutPaths<"WinStreakTimeBuff", "WinStreakConfirmExit"> {
 public:
  engine::Ref<engine::Button> WarningButton, CloseButton;
  engine::Ref<engine::Scrollbar> Scrollbar;
  engine::Ref<engine::RectTransform> SlidingArea;
  std::array<engine::Ref<engine::RectTransform>, 3> Levels;
  std::array<engine::Ref<engine::Text>, 3> LevelTexts;
  WinStreakConfirmExitView();
};

}  // namespace Corvane
