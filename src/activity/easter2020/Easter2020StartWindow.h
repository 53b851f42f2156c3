#pragma once
// The start window of an Easter 2020 event level: the level's title, its
// goals (each explained in a tip), the four boost slots (select an owned
// boost, the store for one not owned, the one recommended boost marked), the
// next egg bonus and the play button. A boost or purchase store refresh while
// it is open redraws the slots. Main thread only.
#include <memory>
#include <vector>

#include "activity/seasonal/SeasonalHubStartWindow.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "economy/LevelEnums.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class ActivityLevelConfig;
class ActivityLevelModel;
class ActivityLevelStartModel;
class Easter2020ActivityModel;
class Easter2020LevelBoosts;
class Easter2020LevelTargets;

// "Easter2020/Easter2020StartUI": the window's bound children.
class Easter2020StartUIView
    : public SeasonalLevelRoot<CodeGenView, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Canvas>,
      public SeasonalLayoutPaths<"Easter2020", "Easter2020StartUI"> {
 public:
  static constexpr int kTargets = 3;
  static constexpr int kProps = 4;
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::Text> TitleTextTextMesh;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Text> DescriptionTextTextMesh;
  // The panels' nodes: the targets panel's and the boosts panel's.
  engine::Ref<engine::Transform> GameModeGroupTransform, UsePropsGroupTransform;
  // Target1Button to Target3Button, Prop1Button to Prop4Button.
  engine::Ref<engine::Button> TargetButton[kTargets];
  engine::Ref<engine::Button> PropButton[kProps];
  engine::Ref<engine::Button> PlayButtonButton;
  engine::Ref<engine::Transform> Easter2020FloatingObjectTransform;
  Easter2020StartUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Easter2020StartUIController : public SeasonalHubStartWindow<Easter2020LevelTargets, Easter2020LevelBoosts> {
 public:
  static constexpr const char* kPath = Easter2020StartUIView::AssetPath4UIWindow;
  static constexpr const char* kPlateDefault = "Easter2020_levelStart_icon_boost_plate_1";
  static constexpr const char* kPlateSelect = "Easter2020_levelStart_icon_boost_plate_2";
  using View = Easter2020StartUIView;
  static Easter2020StartUIController* Open(bool isAuto);
  static Easter2020ActivityModel* BellActivityModel();
  // The layout's panels over a bound view (the retry window's too): the
  // goals with their tips, the boosts on the event's plates.
  static void BuildPanels(const View& view, std::unique_ptr<Easter2020LevelTargets>& targets,
                          std::unique_ptr<Easter2020LevelBoosts>& boosts);
  Easter2020StartUIController();
  ~Easter2020StartUIController() override;
  const View& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnPlayClick();
  ActivityLevelStartModel* LevelStartModel() const { return _levelStartModel.get(); }

 private:
  View _view;
  std::shared_ptr<ActivityLevelConfig> _levelConfig;
  std::shared_ptr<ActivityLevelModel> _levelModel;
};

}  // namespace Corvane
