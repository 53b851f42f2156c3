/*
 * Maps fixed child paths of the event's layouts to typed fields. Constructors hand Bind a path
 * together with the fields that belong to it, and FindChildren later passes the layout's root to
 * BindAll. A view is therefore constructed first, then given its root, and its fields are read
 * after that. Paths start at that root and have to follow the child names in the layout. Two bases
 * carry shared work: one takes bare lists of paths, the other handles windows with numbered reward
 * slots.
 */
#pragma once
// The bindings of the collect challenge's layouts: the children their controllers reach.
#include <array>
#include <deque>
#include <initializer_list>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// A view of GameObject bindings by path.
class CollectChallengePathsView : public CodeGenView {
 public:
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }

 protected:
  void Paths(std::initializer_list<const char*> paths) {
    // Bind gets a reference to the element just added, and the next turn adds another. A deque's
    // emplace_back leaves references to earlier elements valid, where a vector could move them as
    // it grows.
    for (const char* path : paths) Bind(path, fields_.emplace_back());
  }

 private:
  // Private and without names: a subclass lists paths but cannot read these objects, so the result
  // of FindChildren is what it learns from the binding.
  std::deque<engine::Ref<engine::GameObject>> fields_;
};

// One leaderboard row (robot rows and the player's own row).
class CollectChallengeRowView : public CodeGenView {
 public:
  engine::Ref<engine::Image> RankImage, HeadImage;
  engine::Ref<engine::Text> RankNumText, NameText, StarNumText;
  engine::Ref<engine::Button> RewardBoxButton;
  // The paths start at ItemBg, so the root given to FindChildren must be the row itself, the
  // parent of ItemBg.
  CollectChallengeRowView() {
    Bind("ItemBg/RankingGroup/CrownImage", RankImage);
    Bind("ItemBg/RankingGroup/RankingText", RankNumText);
    Bind("ItemBg/PlayerInformationGroup/PlayerImage", HeadImage);
    Bind("ItemBg/PlayerInformationGroup/Text", NameText);
    Bind("ItemBg/FractionNumberGroup/FractionNumberText", StarNumText);
    Bind("ItemBg/PromptGroup/PromptButton", RewardBoxButton);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// Binds both state branches, TimerState and ScheduleState, side by side; which of them is shown is
// not decided here.
class CollectChallengeButtonView : public CodeGenView {
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::GameObject> TimeState, ProgressState, RewardMark, AddNumber;
  engine::Ref<engine::Text> TimeText, ProgressText, AddNumberText;
  engine::Ref<engine::Slider> ProgressSlider;
  CollectChallengeButtonView() {
    Bind("CollectChallengeButton", Button);
    Bind("TimerState", TimeState);
    Bind("ScheduleState", ProgressState);
    Bind("TimerState/TimerText", TimeText);
    // The text is a child of the Slider node, so renaming that node breaks this path as well as
    // the one of ProgressSlider.
    Bind("ScheduleState/Slider/ScheduleText", ProgressText);
    Bind("ScheduleState/Slider", ProgressSlider);
    Bind("CollectChallengeReminder", RewardMark);
    // One path fills two fields, the node and the text on it, so both come from the same child.
    Bind("Text_number", AddNumber, AddNumberText);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// The windows' bindings: the children each window reaches, bound from its root.
class CollectChallengeLeaderboardView : public CodeGenView {
 public:
  // Ends with a slash so that child names can be appended directly. kList has none, and its users
  // add one, as in list + "/Viewport".
  static constexpr const char* kGroup = "CollectChallengeLeaderboard/LeaderboardGroup/";
  // LeaderboardGroup occurs twice because a child has the same name as its parent; with one of
  // them dropped, the path names a different node.
  static constexpr const char* kList = "CollectChallengeLeaderboard/LeaderboardGroup/LeaderboardGroup/Vertical Scroll View";
  engine::Ref<engine::GameObject> ScrollView;
  engine::Ref<engine::ScrollRect> ScrollRect;
  engine::Ref<engine::RectTransform> Viewport, Content, OwnItem;
  engine::Ref<engine::Button> CloseButton, NoticeButton, PromptButton;
  engine::Ref<engine::Image> PromptImage;
  engine::Ref<engine::Slider> SliderState;
  engine::Ref<engine::Text> ScheduleText, TimerText;
  engine::Ref<engine::GameObject> LabelState;
  engine::Ref<engine::Transform> Panel;  // the part the open and close tweens move
  CollectChallengeLeaderboardView() {
    // Copied into std::string because + cannot join two char pointers.
    const std::string list = kList, group = kGroup;
    Bind("CollectChallengeLeaderboard", Panel);
    Bind(list, ScrollView, ScrollRect);
    Bind(list + "/Viewport", Viewport);
    Bind(list + "/Viewport/Content", Content);
    // The own row sits inside Content, so removing all of Content's children would take it away
    // too.
    Bind(list + "/Viewport/Content/CollectChallengeLeaderboardOwnItem", OwnItem);
    Bind(group + "TopGroup/CloseButton", CloseButton);
    Bind(group + "TopGroup/NoticeButton", NoticeButton);
    Bind(group + "ScheduleGroup/SliderState", SliderState);
    Bind(group + "ScheduleGroup/SliderState/ScheduleText", ScheduleText);
    Bind(group + "ScheduleGroup/LabelState", LabelState);
    Bind(group + "PromptButton", PromptButton, PromptImage);
    Bind(group + "TimerGroup/TimerBg/TimerText", TimerText);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// One reward slot of a reward window: the slot, its picture and its amount.
struct CollectChallengeRewardUI {
  // Not bound by path: CollectChallengeRewardSlotsView fills it from the slot object after
  // BindAll.
  engine::Ref<engine::Transform> BackTransform;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Text> NumText;
};

// A reward window's slots "<content>/ActivityReward1".."N", each with its picture and amount.
template <int N>
class CollectChallengeRewardSlotsView : public CodeGenView {
 public:
  // Runs parallel to RewardUIs: the same index in both arrays belongs to the same slot.
  std::array<engine::Ref<engine::GameObject>, N> Slots;
  std::array<CollectChallengeRewardUI, N> RewardUIs;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    const bool all = BindAll(root, resetPosition);
    // Has to come after BindAll, which fills Slots. A slot without an object gets a null
    // BackTransform, which also replaces a value left from an earlier root.
    for (size_t i = 0; i < Slots.size(); ++i) RewardUIs[i].BackTransform = Slots[i] ? Slots[i]->transform() : nullptr;
    return all;
  }

 protected:
  // Child names count from 1 and the arrays from 0. With content "goods/Content" and i = 0 the
  // slot is "goods/Content/ActivityReward1" and its picture "goods/Content/ActivityReward1/Image",
  // both kept at index 0. The derived constructor makes the call, since the content path differs
  // between windows.
  void BindSlots(const std::string& content) {
    for (int i = 0; i < N; ++i) {
      const std::string slot = content + "/ActivityReward" + std::to_string(i + 1);
      CollectChallengeRewardUI& ui = RewardUIs[static_cast<size_t>(i)];
      Bind(slot, Slots[static_cast<size_t>(i)]);
      Bind(slot + "/Image", ui.IconImage);
      Bind(slot + "/Text", ui.NumText);
    }
  }
};

// FindChildren is inherited from the slots view. An override here would have to call that one, or
// BackTransform stays null.
class CollectChallengeRewardView : public CollectChallengeRewardSlotsView<6> {
 public:
  engine::Ref<engine::GameObject> Box3;
  engine::Ref<engine::Image> BoxUp, BoxDown;
  engine::Ref<engine::Button> Button;
  CollectChallengeRewardView() {
    Bind("Box3", Box3);
    Bind("Box3/Box_U", BoxUp);
    Bind("Box3/Box_d", BoxDown);
    Bind("Button", Button);
    BindSlots("Box3/goods/Content");
  }
};

class CollectChallengeLeadView : public CodeGenView {
 public:
  static constexpr const char* kDialog = "CollectChallengeLead/Board/Dialog/";
  engine::Ref<engine::GameObject> TopLayout, BottomLayout;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::Button> OpenButton;
  engine::Ref<engine::Image> BoxImage;
  // Children of BottomLayout are listed with their full path, because paths start at the root and
  // not at a parent bound earlier.
  CollectChallengeLeadView() {
    const std::string dialog = kDialog;
    Bind(dialog + "TopLayout", TopLayout);
    Bind(dialog + "BottomLayout", BottomLayout);
    Bind(dialog + "MiddleLayout/DescriptionText", DescriptionText);
    Bind(dialog + "BottomLayout/OpenButton", OpenButton);
    Bind(dialog + "BottomLayout/BoxNumGroup/BoxImage", BoxImage);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// Has seven slots, and they lie directly under the root's "goods" child, not inside Box as in the
// six-slot window with its Box3.
class CollectChallengeFinalRewardView : public CollectChallengeRewardSlotsView<7> {
 public:
  engine::Ref<engine::GameObject> Box;
  engine::Ref<engine::Button> Button;
  CollectChallengeFinalRewardView() {
    Bind("Box", Box);
    Bind("Button", Button);
    BindSlots("goods/Content");
  }
};

class CollectChallengeWarningView : public CodeGenView {
 public:
  // A GameObject here, while the leaderboard's Panel is a Transform, so code that moves one does
  // not fit the other unchanged.
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Button> ExitButton, ContinueButton;
  engine::Ref<engine::Text> NumberText;
  CollectChallengeWarningView() {
    Bind("CollectChallengeWarning", Panel);
    Bind("CollectChallengeWarning/BottomGroup/ExitButton", ExitButton);
    Bind("CollectChallengeWarning/BottomGroup/ContinueButton", ContinueButton);
    Bind("CollectChallengeWarning/ShowGroup/EnabledStateShow/NumberText", NumberText);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

class CollectChallengeNoticeView : public CodeGenView {
 public:
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Button> CloseButton, PlayButton;
  engine::Ref<engine::Text> PlayText;
  CollectChallengeNoticeView() {
    Bind("CollectChallengeNotice", Panel);
    Bind("CollectChallengeNotice/UI_TOP/close", CloseButton);
    Bind("CollectChallengeNotice/UI_BOTTOM/PlayButton", PlayButton);
    Bind("CollectChallengeNotice/UI_BOTTOM/PlayButton/PlayText", PlayText);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// The level's pieces: the HUD counter, the completed window's count, the flying smile.
class CollectChallengeGameUIView : public CollectChallengePathsView {
 public:
  // Paths can be called here because the base class and its fields_ are complete before this body
  // runs.
  CollectChallengeGameUIView() { Paths({"CollectChallengeGameUI", "CollectChallengeGameUI/NumberText"}); }
};
class CollectChallengeLevelShowView : public CollectChallengePathsView {
 public:
  // This path has no window prefix, so the root must be the direct parent of NumberText.
  CollectChallengeLevelShowView() { Paths({"NumberText"}); }
};
class CollectChallengeFlySmileView : public CollectChallengePathsView {
 public:
  CollectChallengeFlySmileView() { Paths({""}); }
};

}  // namespace Corvane
