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
    for (const char* path : paths) Bind(path, fields_.emplace_back());
  }

 private:
  std::deque<engine::Ref<engine::GameObject>> fields_;
};

class CollectChallengeRowView : public CollectChallengePathsView {
 public:
  CollectChallengeRowView() {
    Paths({"ItemBg/RankingGroup/CrownImage", "ItemBg/RankingGroup/RankingText",
           "ItemBg/PlayerInformationGroup/PlayerImage", "ItemBg/PlayerInformationGroup/Text",
           "ItemBg/FractionNumberGroup/FractionNumberText", "ItemBg/PromptGroup/PromptButton"});
  }
};

class CollectChallengeButtonView : public CollectChallengePathsView {
 public:
  CollectChallengeButtonView() {
    Paths({"CollectChallengeButton", "TimerState", "ScheduleState", "TimerState/TimerText", "ScheduleState/Slider",
           "ScheduleState/Slider/ScheduleText", "CollectChallengeReminder", "Text_number"});
  }
};

// The windows' bindings: the children each window reaches, bound from its root.
class CollectChallengeLeaderboardView : public CodeGenView {
 public:
  static constexpr const char* kGroup = "CollectChallengeLeaderboard/LeaderboardGroup/";
  static constexpr const char* kList = "CollectChallengeLeaderboard/LeaderboardGroup/LeaderboardGroup/Vertical Scroll View";
  engine::Ref<engine::GameObject> ScrollView;
  engine::Ref<engine::ScrollRect> ScrollRect;
  engine::Ref<engine::RectTransform> Viewport, Content, OwnItem;
  engine::Ref<engine::Button> CloseButton, NoticeButton, PromptButton;
  engine::Ref<engine::Image> PromptImage;
  engine::Ref<engine::Slider> SliderState;
  engine::Ref<engine::Text> ScheduleText, TimerText;
  engine::Ref<engine::GameObject> LabelState;
  CollectChallengeLeaderboardView() {
    const std::string list = kList, group = kGroup;
    Bind(list, ScrollView);
    Bind(list, ScrollRect);
    Bind(list + "/Viewport", Viewport);
    Bind(list + "/Viewport/Content", Content);
    Bind(list + "/Viewport/Content/CollectChallengeLeaderboardOwnItem", OwnItem);
    Bind(group + "TopGroup/CloseButton", CloseButton);
    Bind(group + "TopGroup/NoticeButton", NoticeButton);
    Bind(group + "ScheduleGroup/SliderState", SliderState);
    Bind(group + "ScheduleGroup/SliderState/ScheduleText", ScheduleText);
    Bind(group + "ScheduleGroup/LabelState", LabelState);
    Bind(group + "PromptButton", PromptButton);
    Bind(group + "PromptButton", PromptImage);
    Bind(group + "TimerGroup/TimerBg/TimerText", TimerText);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// A reward window's slots "<content>/ActivityReward1".."N", each with its picture and amount.
template <int N>
class CollectChallengeRewardSlotsView : public CodeGenView {
 public:
  std::array<engine::Ref<engine::GameObject>, N> Slots;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }

 protected:
  void BindSlots(const std::string& content) {
    for (int i = 0; i < N; ++i) {
      const std::string slot = content + "/ActivityReward" + std::to_string(i + 1);
      Bind(slot, Slots[static_cast<size_t>(i)]);
      Bind(slot + "/Image", slotParts_.emplace_back());
      Bind(slot + "/Text", slotParts_.emplace_back());
    }
  }

 private:
  // Bound only to be present: the slot filler reaches them from the slot.
  std::deque<engine::Ref<engine::GameObject>> slotParts_;
};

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
  CollectChallengeGameUIView() { Paths({"CollectChallengeGameUI", "CollectChallengeGameUI/NumberText"}); }
};
class CollectChallengeLevelShowView : public CollectChallengePathsView {
 public:
  CollectChallengeLevelShowView() { Paths({"NumberText"}); }
};
class CollectChallengeFlySmileView : public CollectChallengePathsView {
 public:
  CollectChallengeFlySmileView() { Paths({""}); }
};

}  // namespace Corvane
