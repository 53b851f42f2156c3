/*
 * Every type below is a BoundPaths whose default constructor passes on a fixed list, so a layout's
 * needs can be had from its type alone. A path runs from parent to child with slashes between the
 * names, and has to match the layout letter by letter, including capitals, underscores and spaces.
 * Where a parent is itself listed, it stands before its children. Other parents occur only inside
 * longer paths, yet they are needed just as much, because the path breaks without them. A node
 * renamed in a layout has to be renamed here and in the code that looks it up.
 */
#pragma once
// The children the streak and combo-master layouts without a view binding
// must hold (the in-level widgets, the combo master's windows): the paths
// they look up, one binding per layout, for the layout checks. The bound
// windows', buttons', hats' and progress widgets' layouts are checked through
// their own views.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "ui/BoundView.h"

namespace Corvane::StreakLayouts {

using Paths = BoundPaths;

// Both names are direct children of the layout's root, so wrapping either of them in a new parent
// node would break the lookup even with its name unchanged.
struct WinStreak_WinStreakGameUI : Paths {
  WinStreak_WinStreakGameUI()
      : Paths({"Buff_1WinStreak",
               "Label"}) {}
};
// A layout separate from the plain game UI one above, with no names in common, so neither list can
// stand in for the other.
struct WinStreak_WinStreakGameUI_cake : Paths {
  // The button is listed as well as its text. A missing button fails both paths, while a missing
  // text fails only the second, which tells the two cases apart.
  WinStreak_WinStreakGameUI_cake()
      : Paths({"CakeButton",
               "CakeButton/Text"}) {}
};
// The same two names as in the win streak's layout: the buff node says WinStreak although this is
// the mystery box. Renaming it to suit the event would break the path.
struct MysteryBox_MysteryBoxGameUI : Paths {
  MysteryBox_MysteryBoxGameUI()
      : Paths({"Buff_1WinStreak",
               "Label"}) {}
};
// Matches the win streak's cake layout path for path. It is a type of its own so that the mystery
// box's layout is checked by itself.
struct MysteryBox_MysteryBoxGameUI_cake : Paths {
  MysteryBox_MysteryBoxGameUI_cake()
      : Paths({"CakeButton",
               "CakeButton/Text"}) {}
};
// Despite the similar name this is not the win streak's layout with extras: it has Title where
// that one has Label, and its buff nodes sit one level deeper, under BuffGroup.
struct WinStreakTimeBuff_WinStreakGameUI : Paths {
  // Fourteen paths: the title, the group, and four buff nodes with three paths each (the node, its
  // Image and its TimeText). The number stands twice in a node's name, as in Buff_3WinStreak3,
  // whereas the other editions' single node is Buff_1WinStreak without a number at the end. A
  // fifth buff would need its three paths added here.
  WinStreakTimeBuff_WinStreakGameUI()
      : Paths({"Title",
               "BuffGroup",
               "BuffGroup/Buff_1WinStreak1",
               "BuffGroup/Buff_1WinStreak1/Image",
               "BuffGroup/Buff_1WinStreak1/TimeText",
               "BuffGroup/Buff_2WinStreak2",
               "BuffGroup/Buff_2WinStreak2/Image",
               "BuffGroup/Buff_2WinStreak2/TimeText",
               "BuffGroup/Buff_3WinStreak3",
               "BuffGroup/Buff_3WinStreak3/Image",
               "BuffGroup/Buff_3WinStreak3/TimeText",
               "BuffGroup/Buff_4WinStreak4",
               "BuffGroup/Buff_4WinStreak4/Image",
               "BuffGroup/Buff_4WinStreak4/TimeText"}) {}
};
// The top node is written ROOT in capitals here and Root in the retry layout below. The two are
// different names to an exact match, so paths cannot be copied from one list to the other
// unchanged.
struct WinStreakTimeBuff_WinStreakFloatingObject : Paths {
  // Everything hangs below BgImage, so moving that node breaks all five paths at once. The two
  // reward icons are numbered from 1, and a layout with only one of them does not meet the list.
  WinStreakTimeBuff_WinStreakFloatingObject()
      : Paths({"ROOT/BgImage",
               "ROOT/BgImage/Title",
               "ROOT/BgImage/RewardIconGroup",
               "ROOT/BgImage/RewardIconGroup/__RewardIconImage1",
               "ROOT/BgImage/RewardIconGroup/__RewardIconImage2"}) {}
};
// The spelling Rerty is the name in use, as in the controller that opens the retry widget; a
// corrected spelling here would be a different type name.
struct WinStreakTimeBuff_WinStreakLevelRertyObject : Paths {
  // TimeBG is not listed by itself but is still required, as TimeText is reached through it. Three
  // paths thus demand five nodes: Root, BgImage, Title, TimeBG and TimeText.
  WinStreakTimeBuff_WinStreakLevelRertyObject()
      : Paths({"Root/BgImage",
               "Root/BgImage/Title",
               "Root/BgImage/TimeBG/TimeText"}) {}
};
// The largest list, with 89 paths: 5 for the top bar, timer and slider, 26 for each of the three
// percent flags, and 6 for the rest of the window (5 + 3 * 26 + 6 = 89). The three flag blocks are
// identical except for the number in __percentFlagImage1 to 3, so a change to one flag's subtree
// has to be made in all three.
struct ComboMaster_ComboMasterProgressDescription : Paths {
  // A flag's 26 paths are 8 for the flag, its bubble and the reward tip's frame, then 3 for each
  // of six tips (node, __Image, __Text). The text of flag 2's third tip is therefore entry 5 + 26
  // + 8 + 9 = 48. Some names recur at different depths: ScheduleGroup is found under UI_MIDDLE and
  // again inside the bubble's button, and ComboMasterProgressTipReward holds a child of the same
  // name with two leading underscores. Shortening a path by dropping a seemingly doubled part
  // would point it at another node.
  ComboMaster_ComboMasterProgressDescription()
      : Paths({"ComboMasterProgressDescription/UI_TOP",
               "ComboMasterProgressDescription/UI_TOP/Title",
               "ComboMasterProgressDescription/UI_TOP/__close",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__TimerText",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__Slider",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterScheduleBubble/__BackgroundButton",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterScheduleBubble/__BackgroundButton/__BoxOpenState",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterScheduleBubble/__BackgroundButton/__BoxCloseState",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterScheduleBubble/__BackgroundButton/ScheduleGroup/__ScheduleText",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip1",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip1/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip1/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip2",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip2/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip2/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip3",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip3/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip3/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip4",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip4/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip4/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip5",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip5/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip5/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip6",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip6/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage1/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip6/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterScheduleBubble/__BackgroundButton",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterScheduleBubble/__BackgroundButton/__BoxOpenState",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterScheduleBubble/__BackgroundButton/__BoxCloseState",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterScheduleBubble/__BackgroundButton/ScheduleGroup/__ScheduleText",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip1",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip1/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip1/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip2",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip2/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip2/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip3",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip3/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip3/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip4",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip4/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip4/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip5",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip5/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip5/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip6",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip6/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage2/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip6/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterScheduleBubble/__BackgroundButton",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterScheduleBubble/__BackgroundButton/__BoxOpenState",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterScheduleBubble/__BackgroundButton/__BoxCloseState",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterScheduleBubble/__BackgroundButton/ScheduleGroup/__ScheduleText",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip1",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip1/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip1/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip2",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip2/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip2/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip3",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip3/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip3/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip4",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip4/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip4/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip5",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip5/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip5/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip6",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip6/__Image",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__percentFlagImage3/ComboMasterProgressTipReward/__ComboMasterProgressTipReward/Root/__rewards/__Tip6/__Text",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/Spacer",
               "ComboMasterProgressDescription/UI_MIDDLE/ScheduleGroup/__AllFinishedText",
               "ComboMasterProgressDescription/UI_MIDDLE/Desc",
               "ComboMasterProgressDescription/UI_MIDDLE/__InformationButton",
               "ComboMasterProgressDescription/UI_BOTTOM/__PlayButton",
               "ComboMasterProgressDescription/UI_BOTTOM/__PlayButton/__PlayText"}) {}
};
// The paths begin with the window's own name, so the layout's root must have a child called
// ComboMasterDiscontinueWarning; the names do not start at the window's parts directly.
struct ComboMaster_ComboMasterDiscontinueWarning : Paths {
  // EnabledState and DisabledState hold the same subtree, an icon with a quantity text inside, and
  // both are required whichever of them is on show. The state nodes and their ComboGroup appear
  // only as parts of paths. In BottomGroup both buttons are listed with their texts, so a button
  // without its text node does not meet the list.
  ComboMaster_ComboMasterDiscontinueWarning()
      : Paths({"ComboMasterDiscontinueWarning/TitleGroup",
               "ComboMasterDiscontinueWarning/TitleGroup/Title",
               "ComboMasterDiscontinueWarning/TitleGroup/__close",
               "ComboMasterDiscontinueWarning/UltraCookerGroup",
               "ComboMasterDiscontinueWarning/UltraCookerGroup/EnabledState/ComboGroup/ComboIconImage",
               "ComboMasterDiscontinueWarning/UltraCookerGroup/EnabledState/ComboGroup/ComboIconImage/__TargetComboQuantityText",
               "ComboMasterDiscontinueWarning/UltraCookerGroup/DisabledState/ComboGroup/ComboIconImage",
               "ComboMasterDiscontinueWarning/UltraCookerGroup/DisabledState/ComboGroup/ComboIconImage/__TargetComboQuantityText",
               "ComboMasterDiscontinueWarning/TextGroup/__DescriptionText",
               "ComboMasterDiscontinueWarning/BottomGroup",
               "ComboMasterDiscontinueWarning/BottomGroup/__ExitButton",
               "ComboMasterDiscontinueWarning/BottomGroup/__ExitButton/__ExitText",
               "ComboMasterDiscontinueWarning/BottomGroup/__WarningButton",
               "ComboMasterDiscontinueWarning/BottomGroup/__WarningButton/__WarningText"}) {}
};
// Unlike the other windows, this one has three nodes side by side at the top: ComboMasterReward,
// ComboMasterInGameSign and ButtonGroup. The buttons and the sign are thus not children of the
// reward node, and moving them under it would break their paths.
struct ComboMaster_ComboMasterReward : Paths {
  // The 33 paths are the title, 6 of the sign, 2 of the slider, 19 of the reward group (the group
  // plus six rewards with three paths each) and 5 of the buttons. The sign's six are those of
  // ComboMaster_ComboMasterInGameSign with ComboMasterInGameSign in front, so a change to the sign
  // touches both lists. "Fill Area" is written with a space, and the quantity text lies inside it,
  // so the text moves with the slider's fill.
  ComboMaster_ComboMasterReward()
      : Paths({"ComboMasterReward/Title",
               "ComboMasterInGameSign/__ComboEnabledState",
               "ComboMasterInGameSign/__ComboEnabledState/ComboIconImage",
               "ComboMasterInGameSign/__ComboEnabledState/ComboIconImage/__TargetComboQuantityText",
               "ComboMasterInGameSign/__ComboDisabledState",
               "ComboMasterInGameSign/__ComboDisabledState/ComboIconImage",
               "ComboMasterInGameSign/__ComboDisabledState/ComboIconImage/__TargetComboQuantityText",
               "ComboMasterReward/__Slider",
               "ComboMasterReward/__Slider/Fill Area/__QuantityText",
               "ComboMasterReward/__RewardGroup",
               "ComboMasterReward/__RewardGroup/__Reward1",
               "ComboMasterReward/__RewardGroup/__Reward1/__Image",
               "ComboMasterReward/__RewardGroup/__Reward1/__Text",
               "ComboMasterReward/__RewardGroup/__Reward2",
               "ComboMasterReward/__RewardGroup/__Reward2/__Image",
               "ComboMasterReward/__RewardGroup/__Reward2/__Text",
               "ComboMasterReward/__RewardGroup/__Reward3",
               "ComboMasterReward/__RewardGroup/__Reward3/__Image",
               "ComboMasterReward/__RewardGroup/__Reward3/__Text",
               "ComboMasterReward/__RewardGroup/__Reward4",
               "ComboMasterReward/__RewardGroup/__Reward4/__Image",
               "ComboMasterReward/__RewardGroup/__Reward4/__Text",
               "ComboMasterReward/__RewardGroup/__Reward5",
               "ComboMasterReward/__RewardGroup/__Reward5/__Image",
               "ComboMasterReward/__RewardGroup/__Reward5/__Text",
               "ComboMasterReward/__RewardGroup/__Reward6",
               "ComboMasterReward/__RewardGroup/__Reward6/__Image",
               "ComboMasterReward/__RewardGroup/__Reward6/__Text",
               "ButtonGroup",
               "ButtonGroup/__ShareButton",
               "ButtonGroup/__ShareButton/__ButtonText",
               "ButtonGroup/__ClaimButton",
               "ButtonGroup/__ClaimButton/__ButtonText"}) {}
};
// Shows one combo icon only, without the enabled and disabled twins that the sign and the
// discontinue warning have.
struct ComboMaster_ComboMasterBeforeGameDisplay : Paths {
  // The quantity text lies four nodes below ComboMasterBeforeGameDisplay's MiddleGroup, and the
  // three group nodes on the way (MiddleGroup, ComboLayoutGroup, ComboGroup) are required though
  // none has an entry of its own.
  ComboMaster_ComboMasterBeforeGameDisplay()
      : Paths({"ComboMasterBeforeGameDisplay/Title",
               "ComboMasterBeforeGameDisplay/MiddleGroup/ComboLayoutGroup/ComboGroup/ComboIconImage",
               "ComboMasterBeforeGameDisplay/MiddleGroup/ComboLayoutGroup/ComboGroup/ComboIconImage/__TargetComboQuantityText",
               "ComboMasterBeforeGameDisplay/__DescriptionText"}) {}
};
// The sign as a layout by itself: its paths start at the state nodes, with no node named after the
// layout in front. Within the reward window the same six need that name as a prefix.
struct ComboMaster_ComboMasterInGameSign : Paths {
  // The two states mirror each other and differ only in the state node's name. Here the state
  // nodes have entries of their own, unlike in the discontinue warning, where they are only passed
  // through and are written without underscores.
  ComboMaster_ComboMasterInGameSign()
      : Paths({"__ComboEnabledState",
               "__ComboEnabledState/ComboIconImage",
               "__ComboEnabledState/ComboIconImage/__TargetComboQuantityText",
               "__ComboDisabledState",
               "__ComboDisabledState/ComboIconImage",
               "__ComboDisabledState/ComboIconImage/__TargetComboQuantityText"}) {}
};
// The progress text stands outside the button, under ProgressGroup, while the fill area lies
// inside the button. Moving the text to the fill would break its path.
struct ComboMaster_ComboMasterStartUiSchedule : Paths {
  // Four of the nine paths are children of __GiftGroup: the particle system, the image and two
  // description texts, numbered 1 and 2. Both texts have to exist even if a state of the widget
  // fills only one.
  ComboMaster_ComboMasterStartUiSchedule()
      : Paths({"ComboMasterStartUiSchedule/Title",
               "ComboMasterStartUiSchedule/__ScheduleButton",
               "ComboMasterStartUiSchedule/__ScheduleButton/__ScheduleFillArea",
               "ComboMasterStartUiSchedule/__GiftGroup",
               "ComboMasterStartUiSchedule/__GiftGroup/__ParticleSystem",
               "ComboMasterStartUiSchedule/__GiftGroup/__GiftImage",
               "ComboMasterStartUiSchedule/__GiftGroup/__DescriptionText1",
               "ComboMasterStartUiSchedule/__GiftGroup/__DescriptionText2",
               "ComboMasterStartUiSchedule/ProgressGroup/__ProgressText"}) {}
};
// Its reward group has the same inner names as the reward window's but sits under
// ComboMasterShare, so the two lists differ in their first name only for that part.
struct ComboMaster_ComboMasterShare : Paths {
  // Twenty paths: the title, the group, and six rewards with three paths each (2 + 6 * 3). All six
  // rewards are required whatever number is actually given out, so a layout trimmed to fewer does
  // not meet the list. A seventh would need its node, __Image and __Text added both here and in
  // the reward window's list if the two are to stay alike.
  ComboMaster_ComboMasterShare()
      : Paths({"ComboMasterShare/Title",
               "ComboMasterShare/__RewardGroup",
               "ComboMasterShare/__RewardGroup/__Reward1",
               "ComboMasterShare/__RewardGroup/__Reward1/__Image",
               "ComboMasterShare/__RewardGroup/__Reward1/__Text",
               "ComboMasterShare/__RewardGroup/__Reward2",
               "ComboMasterShare/__RewardGroup/__Reward2/__Image",
               "ComboMasterShare/__RewardGroup/__Reward2/__Text",
               "ComboMasterShare/__RewardGroup/__Reward3",
               "ComboMasterShare/__RewardGroup/__Reward3/__Image",
               "ComboMasterShare/__RewardGroup/__Reward3/__Text",
               "ComboMasterShare/__RewardGroup/__Reward4",
               "ComboMasterShare/__RewardGroup/__Reward4/__Image",
               "ComboMasterShare/__RewardGroup/__Reward4/__Text",
               "ComboMasterShare/__RewardGroup/__Reward5",
               "ComboMasterShare/__RewardGroup/__Reward5/__Image",
               "ComboMasterShare/__RewardGroup/__Reward5/__Text",
               "ComboMasterShare/__RewardGroup/__Reward6",
               "ComboMasterShare/__RewardGroup/__Reward6/__Image",
               "ComboMasterShare/__RewardGroup/__Reward6/__Text"}) {}
};

}  // namespace Corvane::StreakLayouts
