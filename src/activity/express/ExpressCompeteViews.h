#pragma once
// The children the express race's layouts hold, as its controllers look them up.
#include <deque>
#include <initializer_list>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class ExpressCompetePathsView : public CodeGenView {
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

struct ExpressCompeteButtonView : ExpressCompetePathsView {
  ExpressCompeteButtonView() { Paths({"Root", "Root/TimerGroup/__TimerText ", "Root/__Reminder"}); }
};

struct ExpressCompeteRankingListMainUIView : ExpressCompetePathsView {
  ExpressCompeteRankingListMainUIView() {
    Paths({"Root/ButtonGroup/CloseButton", "Root/ButtonGroup/HelpButton", "Root/ShowGroup/__RankContent",
           "Root/ShowGroup/__RankContent/Viewport/__TargetPositionRank1",
           "Root/ShowGroup/__RankContent/Viewport/__TargetPositionRank2",
           "Root/ShowGroup/__RankContent/Viewport/__TargetPositionRank3",
           "Root/ShowGroup/__RankContent/Viewport/__TargetPositionRank4",
           "Root/ShowGroup/__RankContent/Viewport/__TargetPositionRank5", "Root/ShowGroup/TimeGroup/__TimeText",
           "Root/ShowGroup/ScheduleGroup/__ProgressSlider", "Root/ShowGroup/__NoNetworkGroup",
           "Root/ShowGroup/ButtomdGroup/OKButton", "Root/ShowGroup/ScheduleGroup/GiftGroup", "Root/GuideGroup",
           "Root/ShowGroup/ScheduleGroup", "Root/ShowGroup/ButtomdGroup", "Root/ShowGroup/__NotTimeText"});
  }
};

struct ExpressCompeteCellView : ExpressCompetePathsView {
  ExpressCompeteCellView() {
    Paths({"PlayerGroup", "PlayerGroup/PlayerHeadGroup/__PlayNameText", "PlayerGroup/BG/__IntegralNumText",
           "RewardBoxButton", "RewardBoxButton/__TipGroup"});
  }
};

struct ExpressCompeteTipsView : ExpressCompetePathsView {
  ExpressCompeteTipsView() { Paths({"Root", "Root/RewardsContent"}); }
};

struct ExpressCompeteTipsCellView : ExpressCompetePathsView {
  ExpressCompeteTipsCellView() { Paths({"__IconImage", "__QuantityText", "__HeadGroup", "__HeadGroup/__IconImage"}); }
};

struct ExpressCompeteGetRewardView : ExpressCompetePathsView {
  ExpressCompeteGetRewardView() {
    Paths({"Root/BoxGroup/vfx_loop", "Root/vfx_BoxReward_002", "Root/BottomGroup/ClaimButton", "Root/ContentsGroup"});
  }
};

struct ExpressCompeteGetRewardCellView : ExpressCompetePathsView {
  ExpressCompeteGetRewardCellView() { Paths({"__IconImage", "__QuantityText"}); }
};

struct ExpressCompeteIllustratetUIView : ExpressCompetePathsView {
  ExpressCompeteIllustratetUIView() {
    Paths({"Root/BGGroup/TopGroup/CloseButton", "Root/BGGroup/PlayButton", "Root/BGGroup/TimeGroup/__TimeText"});
  }
};

struct ExpressCompeteGuideUIView : ExpressCompetePathsView {
  ExpressCompeteGuideUIView() { Paths({"Root/BGGroup/TopGroup/CloseButton"}); }
};

struct ExpressCompeteGameUIView : ExpressCompetePathsView {
  ExpressCompeteGameUIView() { Paths({"__QuantityText"}); }
};

struct ExpressCompeteRankingFloatingObjectCopyView : ExpressCompetePathsView {
  ExpressCompeteRankingFloatingObjectCopyView() {
    Paths({"Root/BgImage/__IconImage", "Root/BgImage/TipButton", "Root/TimeGroup/TimeText"});
  }
};

struct ExpressCompeteRankingFloatingObjectView : ExpressCompetePathsView {
  ExpressCompeteRankingFloatingObjectView() {
    Paths({"Root/ImageIcon", "Root/BgImage/TipButton", "Root/FlyPos", "Root/__QuantityGroup/__QuantityText"});
  }
};

struct ExpressCompeteFlyView : ExpressCompetePathsView {
  ExpressCompeteFlyView() { Paths({"Icon"}); }
};

struct ExpressCompeteCandyDiscontinueWarningView : ExpressCompetePathsView {
  ExpressCompeteCandyDiscontinueWarningView() {
    Paths({"ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText",
           "ROOT/UltraCookerGroup/DisabledState/ComboGroup/IconImage/__TargetQuantityText",
           "ROOT/TextGroup/DescriptionText", "ROOT/BottomGroup/ExitButton", "ROOT/BottomGroup/WarningButton"});
  }
};

}  // namespace Corvane
