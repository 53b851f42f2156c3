#pragma once
// The children the collect challenge's layouts must hold, as their controllers look them up.
#include <deque>
#include <initializer_list>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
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

class CollectChallengeLeaderboardView : public CollectChallengePathsView {
 public:
  CollectChallengeLeaderboardView() {
    Paths({"CollectChallengeLeaderboard/LeaderboardGroup/LeaderboardGroup/Vertical Scroll View",
           "CollectChallengeLeaderboard/LeaderboardGroup/LeaderboardGroup/Vertical Scroll View/Viewport",
           "CollectChallengeLeaderboard/LeaderboardGroup/LeaderboardGroup/Vertical Scroll View/Viewport/Content",
           "CollectChallengeLeaderboard/LeaderboardGroup/LeaderboardGroup/Vertical Scroll View/Viewport/Content/"
           "CollectChallengeLeaderboardOwnItem",
           "CollectChallengeLeaderboard/LeaderboardGroup/TopGroup/CloseButton",
           "CollectChallengeLeaderboard/LeaderboardGroup/TopGroup/NoticeButton",
           "CollectChallengeLeaderboard/LeaderboardGroup/ScheduleGroup/SliderState",
           "CollectChallengeLeaderboard/LeaderboardGroup/ScheduleGroup/SliderState/ScheduleText",
           "CollectChallengeLeaderboard/LeaderboardGroup/ScheduleGroup/LabelState",
           "CollectChallengeLeaderboard/LeaderboardGroup/PromptButton",
           "CollectChallengeLeaderboard/LeaderboardGroup/TimerGroup/TimerBg/TimerText"});
  }
};

class CollectChallengeRewardView : public CollectChallengePathsView {
 public:
  CollectChallengeRewardView() {
    Paths({"Box3", "Box3/Box_U", "Box3/Box_d", "Button", "Box3/goods/Content/ActivityReward1/Image",
           "Box3/goods/Content/ActivityReward1/Text", "Box3/goods/Content/ActivityReward6/Image",
           "Box3/goods/Content/ActivityReward6/Text"});
  }
};

class CollectChallengeLeadView : public CollectChallengePathsView {
 public:
  CollectChallengeLeadView() {
    Paths({"CollectChallengeLead/Board/Dialog/TopLayout", "CollectChallengeLead/Board/Dialog/BottomLayout",
           "CollectChallengeLead/Board/Dialog/MiddleLayout/DescriptionText",
           "CollectChallengeLead/Board/Dialog/BottomLayout/OpenButton",
           "CollectChallengeLead/Board/Dialog/BottomLayout/BoxNumGroup/BoxImage"});
  }
};

class CollectChallengeFinalRewardView : public CollectChallengePathsView {
 public:
  CollectChallengeFinalRewardView() {
    Paths({"Box", "Button", "goods/Content/ActivityReward1/Image", "goods/Content/ActivityReward1/Text",
           "goods/Content/ActivityReward7/Image", "goods/Content/ActivityReward7/Text"});
  }
};

class CollectChallengeWarningView : public CollectChallengePathsView {
 public:
  CollectChallengeWarningView() {
    Paths({"CollectChallengeWarning", "CollectChallengeWarning/BottomGroup/ExitButton",
           "CollectChallengeWarning/BottomGroup/ContinueButton",
           "CollectChallengeWarning/ShowGroup/EnabledStateShow/NumberText"});
  }
};

class CollectChallengeNoticeView : public CollectChallengePathsView {
 public:
  CollectChallengeNoticeView() {
    Paths({"CollectChallengeNotice", "CollectChallengeNotice/UI_TOP/close", "CollectChallengeNotice/UI_BOTTOM/PlayButton",
           "CollectChallengeNotice/UI_BOTTOM/PlayButton/PlayText"});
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
