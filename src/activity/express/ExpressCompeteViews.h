/*
 * Turns the race's UI layouts into typed references that window code can use. A view's constructor
 * pairs child paths with its own members and has no layout at hand, so the references are filled
 * later, when FindChildren hands the loaded root to BindAll. Code therefore has to call
 * FindChildren, and check its bool, before it touches a member. The views hold references and
 * asset paths only; scores, rewards and times come from the model. Lane and reward-line views
 * share bindings by inheritance, and the derived class names the layout to load.
 */
#pragma once
// View bindings of the express race's layouts: one declaration a bound
// child; a child the layout lacks fails the bind with a logged error naming
// the layout and the path.
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "config/LocalizedText.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// The lobby button: the tap area and the time left ("__TimerText " ends in a space).
class ExpressCompeteButtonView : public CodeGenView {
 public:
  // The same layout under two keys: this one lacks the leading "UI/" that AssetPath has. When a
  // layout moves, change both strings together, or the view will name two different assets.
  static constexpr const char* AssetPath4UIWindow = "Activities/ExpressCompete/ExpressCompeteButton";
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteButton";
  engine::Ref<engine::Transform> RootTransform;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::Transform> ReminderTransform;  // kept, not used
  ExpressCompeteButtonView() {
    // One path with two references: both are taken from the same child, so the transform and the
    // button here belong to one object.
    Bind("Root", RootTransform, RootButton);
    // The string has to match the child's name in the layout to the character, including the
    // underscores and the space at the end. Trimming it breaks the lookup.
    Bind("Root/TimerGroup/__TimerText ", TimerText);
    Bind("Root/__Reminder", ReminderTransform);
  }
  // A default argument is picked by the static type at the call, not by the override that runs.
  // Changing it in one view alone would make the same call behave differently through a base
  // reference.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// The ranking window: five lane targets, the score slider and its gift boxes,
// the offline form and the reward-period form.
class ExpressCompeteRankingListMainUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ExpressCompete/ExpressCompeteRankingListMainUI";
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteRankingListMainUI";
  // The player plus the model's four rivals (kRivals). Nothing in the code ties the two numbers,
  // so a change to one needs the other changed too, along with a target node in the layout for
  // each lane.
  static constexpr int kLanes = 5;
  // Sizes no binding in this view: the constructor binds just the parent, GiftGroup, and a single
  // box is described by ExpressCompeteGiftCellView.
  static constexpr int kGiftBoxes = 4;
  engine::Ref<engine::Button> CloseButton, HelpButton, OKButton;
  // Bound as objects, so that whole parts of the window can be switched. NoNetworkGroup is a
  // sibling of RankContent, not its child, so hiding the lanes leaves it visible. NotTimeText is
  // also held as an object: its wording can't be set through this reference.
  engine::Ref<engine::GameObject> RankContent, NoNetworkGroup, ScheduleGroup, ButtomdGroup, NotTimeText;
  // Indexed from 0 while the layout counts from 1: place 1 is element 0 and place 5 is element 4.
  std::array<engine::Ref<engine::Transform>, kLanes> TargetPositionRank;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Transform> GiftGroup;
  engine::Ref<engine::RectTransform> GuideGroup;
  ExpressCompeteRankingListMainUIView() {
    Bind("Root/ButtonGroup/CloseButton", CloseButton);
    Bind("Root/ButtonGroup/HelpButton", HelpButton);
    Bind("Root/ShowGroup/__RankContent", RankContent);
    // Builds the numbered names: lane 1 binds "__TargetPositionRank1" into element 0, lane 5 binds
    // "__TargetPositionRank5" into element 4. Raising kLanes without adding nodes to the layout
    // makes the bind fail.
    for (int lane = 1; lane <= kLanes; ++lane)
      Bind("Root/ShowGroup/__RankContent/Viewport/__TargetPositionRank" + std::to_string(lane),
           TargetPositionRank[static_cast<size_t>(lane - 1)]);
    Bind("Root/ShowGroup/TimeGroup/__TimeText", TimeText);
    Bind("Root/ShowGroup/ScheduleGroup/__ProgressSlider", ProgressSlider);
    Bind("Root/ShowGroup/__NoNetworkGroup", NoNetworkGroup);
    Bind("Root/ShowGroup/ButtomdGroup/OKButton", OKButton);
    Bind("Root/ShowGroup/ScheduleGroup/GiftGroup", GiftGroup);
    Bind("Root/GuideGroup", GuideGroup);
    // Parent of the slider and the gift boxes bound above, so switching it off hides them as well.
    // Paths are written in full from the root, which is why a parent can be declared after its
    // children.
    Bind("Root/ShowGroup/ScheduleGroup", ScheduleGroup);
    // Holds OKButton, which disappears together with this group.
    Bind("Root/ShowGroup/ButtomdGroup", ButtomdGroup);
    Bind("Root/ShowGroup/__NotTimeText", NotTimeText);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// One gift box of the ranking window: the points that open it.
class ExpressCompeteGiftCellView : public CodeGenView {
 public:
  engine::Ref<engine::Text> NumText;
  // The path starts at the box itself, with no "Root" step, so FindChildren has to be given the
  // transform of one box and not that of the window. The class has no asset path of its own.
  ExpressCompeteGiftCellView() { Bind("BoxGroup/__NumText", NumText); }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// One lane: the player's and the rivals' layouts bind the same children.
class ExpressCompeteCellView : public CodeGenView {
 public:
  engine::Ref<engine::Transform> PlayerGroup, TipGroup;
  engine::Ref<engine::Text> PlayNameText, IntegralNumText;
  // The same child as RewardBoxButton: the object serves to show or hide the box, the button to
  // take its tap.
  engine::Ref<engine::GameObject> RewardBox;
  engine::Ref<engine::Button> RewardBoxButton;
  ExpressCompeteCellView() {
    Bind("PlayerGroup", PlayerGroup);
    Bind("PlayerGroup/PlayerHeadGroup/__PlayNameText", PlayNameText);
    Bind("PlayerGroup/BG/__IntegralNumText", IntegralNumText);
    Bind("RewardBoxButton", RewardBox, RewardBoxButton);
    // A child of the reward box, so the tip can't be seen while the box is hidden.
    Bind("RewardBoxButton/__TipGroup", TipGroup);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// The player's lane. It adds no bindings: the base constructor and FindChildren do the work, and
// only the asset paths differ.
class ExpressCompeteCelllSelfView : public ExpressCompeteCellView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ExpressCompete/ExpressCompeteCelllSelf";
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteCelllSelf";
};

// A rival's lane, bound just like the player's. A child renamed in one of the two layouts must be
// renamed in the other, since both answer to the base class's paths.
class ExpressCompeteCellOtherView : public ExpressCompeteCellView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ExpressCompete/ExpressCompeteCellOther";
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteCellOther";
};

// The tips bubble: its back (moved next to the tapped box) and its lines.
class ExpressCompeteTipsView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ExpressCompete/ExpressCompeteTips";
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteTips";
  engine::Ref<engine::Transform> Root, RewardsContent;
  ExpressCompeteTipsView() {
    Bind("Root", Root);
    // Lies under Root, so the lines travel along when the back is moved.
    Bind("Root/RewardsContent", RewardsContent);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// One reward line: the item's icon and its amount (a localized text).
class ExpressCompeteGetRewardCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ExpressCompete/ExpressCompeteGetRewardCell";
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteGetRewardCell";
  engine::Ref<engine::Image> IconImage;
  // A LocalizeText component, not the plain engine Text used for the other labels in these views,
  // so the layout's child must carry that component.
  engine::Ref<LocalizeText> QuantityText;
  ExpressCompeteGetRewardCellView() {
    Bind("__IconImage", IconImage);
    Bind("__QuantityText", QuantityText);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// A tips line also holds the head picture a head reward shows.
class ExpressCompeteTipsCellView : public ExpressCompeteGetRewardCellView {
 public:
  // Hides the base class's constants of the same name. Static members aren't virtual: code that
  // reads the path through ExpressCompeteGetRewardCellView gets the plain line's layout.
  static constexpr const char* AssetPath4UIWindow = "Activities/ExpressCompete/ExpressCompeteTipsCell";
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteTipsCell";
  // HeadIconImage is the object, not an Image, so this reference can show or hide the picture but
  // can't set its sprite.
  engine::Ref<engine::GameObject> HeadGroup, HeadIconImage;
  // The base constructor runs first and declares the icon and the amount; these two are added to
  // them, and the inherited FindChildren binds all four.
  ExpressCompeteTipsCellView() {
    Bind("__HeadGroup", HeadGroup);
    // Shares its last name with the base's "__IconImage" but sits inside the head group; only the
    // full path tells the two apart.
    Bind("__HeadGroup/__IconImage", HeadIconImage);
  }
};

// The reward window: its claim button and its lines.
class ExpressCompeteGetRewardView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ExpressCompete/ExpressCompeteGetReward";
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteGetReward";
  engine::Ref<engine::Button> ClaimButton;
  engine::Ref<engine::Transform> ContentsGroup, vfx_loopTransform, vfx_BoxReward_002Transform;
  ExpressCompeteGetRewardView() {
    Bind("Root/BoxGroup/vfx_loop", vfx_loopTransform);
    // Directly under Root, unlike vfx_loop, which is inside BoxGroup. Hiding BoxGroup stops the
    // loop from showing but not this effect.
    Bind("Root/vfx_BoxReward_002", vfx_BoxReward_002Transform);
    Bind("Root/BottomGroup/ClaimButton", ClaimButton);
    Bind("Root/ContentsGroup", ContentsGroup);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// The daily notice.
class ExpressCompeteIllustratetUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ExpressCompete/ExpressCompeteIllustratetUI";
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteIllustratetUI";
  engine::Ref<engine::Button> CloseButton, PlayButton;
  engine::Ref<engine::Text> TimeText;
  ExpressCompeteIllustratetUIView() {
    Bind("Root/BGGroup/TopGroup/CloseButton", CloseButton);
    Bind("Root/BGGroup/PlayButton", PlayButton);
    Bind("Root/BGGroup/TimeGroup/__TimeText", TimeText);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// The guide page. Closing is the only action it binds, at the same path as in the daily notice.
class ExpressCompeteGuideUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ExpressCompete/ExpressCompeteGuideUI";
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteGuideUI";
  engine::Ref<engine::Button> CloseButton;
  ExpressCompeteGuideUIView() { Bind("Root/BGGroup/TopGroup/CloseButton", CloseButton); }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// The HUD counter of the points a win gives.
class ExpressCompeteGameUIView : public CodeGenView {
 public:
  // Has no AssetPath4UIWindow, so generic code that reads that constant won't compile with this
  // view. The level-end widgets and the flying icon are the same in this.
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteGameUI";
  engine::Ref<engine::Text> QuantityText;
  ExpressCompeteGameUIView() { Bind("__QuantityText", QuantityText); }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// The level-end widget: the icon the points fly to, its tap and the time left.
class ExpressCompeteRankingFloatingObjectCopyView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteRankingFloatingObjectCopy";
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Transform> IconTransform;
  engine::Ref<engine::Button> TipButton;
  engine::Ref<engine::Text> TimeText;
  ExpressCompeteRankingFloatingObjectCopyView() {
    // Image and transform of one child: the first carries the picture, the second gives the
    // position the points fly to.
    Bind("Root/BgImage/__IconImage", IconImage, IconTransform);
    Bind("Root/BgImage/TipButton", TipButton);
    Bind("Root/TimeGroup/TimeText", TimeText);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// Its twin: an icon it can show, the fly target and the time left.
class ExpressCompeteRankingFloatingObjectView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteRankingFloatingObject";
  engine::Ref<engine::Image> ImageIcon;
  engine::Ref<engine::Button> TipButton;
  // A node of its own marks the fly target here, so it can be placed apart from the icon; the twin
  // aims at the icon's transform instead.
  engine::Ref<engine::Transform> FlyPos;
  // The one text this layout binds; there is no TimeText as in the twin.
  engine::Ref<engine::Text> QuantityText;
  ExpressCompeteRankingFloatingObjectView() {
    Bind("Root/ImageIcon", ImageIcon);
    Bind("Root/BgImage/TipButton", TipButton);
    Bind("Root/FlyPos", FlyPos);
    Bind("Root/__QuantityGroup/__QuantityText", QuantityText);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// The flying points icon.
class ExpressCompeteFlyView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteFly";
  engine::Ref<engine::Image> Icon;
  ExpressCompeteFlyView() { Bind("Icon", Icon); }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// The leave-level warning: the points of a win now and after one more entry.
class ExpressCompeteCandyDiscontinueWarningView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ExpressCompete/ExpressCompeteCandyDiscontinueWarning";
  static constexpr const char* AssetPath = "UI/Activities/ExpressCompete/ExpressCompeteCandyDiscontinueWarning";
  // This layout spells its top node in capitals, unlike the "Root" of the other windows, and the
  // paths below follow that spelling.
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::Text> TargetQuantityText, TargetQuantityNextText, DescriptionText;
  engine::Ref<engine::Button> ExitButton, WarningButton;
  ExpressCompeteCandyDiscontinueWarningView() {
    Bind("ROOT", ROOT);
    // Both numbers sit in children with the same name, told apart by the state group: EnabledState
    // shows the points of a win now, DisabledState those after one more entry. Swapping the two
    // paths would still bind without an error but show the values reversed.
    Bind("ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText", TargetQuantityText);
    Bind("ROOT/UltraCookerGroup/DisabledState/ComboGroup/IconImage/__TargetQuantityText", TargetQuantityNextText);
    Bind("ROOT/TextGroup/DescriptionText", DescriptionText);
    Bind("ROOT/BottomGroup/ExitButton", ExitButton);
    Bind("ROOT/BottomGroup/WarningButton", WarningButton);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

}  // namespace Corvane
