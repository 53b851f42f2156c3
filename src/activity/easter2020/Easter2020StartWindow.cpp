/*
 * Runs the start window of an event level, from binding its layout to handing the level on for
 * play. Open passes the auto flag as a window argument; PrivateAwake binds the view, wires the two
 * buttons and builds the panels; OnOpenWindow fetches the level and fills the panels and texts.
 * That level is kept in _levelConfig, and OnPlayClick reads it there instead of asking the model
 * again, so the level played is the one shown. The awake step has to precede the open step, which
 * works on the bound nodes.
 */
#include "activity/easter2020/Easter2020StartWindow.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "assets/ResourcesManager.h"
#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020LevelBoosts.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/seasonal/SeasonalHubLevelEntry.h"
#include "activity/seasonal/SeasonalHubStartWindowSteps.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/seasonal/SeasonalLevelWindows.h"
#include "analytics/GameBIManager.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "world/EnterGameParm.h"
#include "world/UiLoadingController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020StartUIController, Easter2020StartUIController);

namespace Corvane {

namespace {

using namespace easter2020ui;

Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }

}  // namespace

Easter2020StartUIView::Easter2020StartUIView() {
  Bind("ROOT", ROOTTransform);
  Bind("ROOT/BgImage/TitleGroup/__TitleText", TitleTextTextMesh);
  Bind("ROOT/BgImage/TitleGroup/__CloseButton", CloseButtonButton);
  Bind("ROOT/BgImage/MainGroup/GameTextureGroup/__DescriptionText", DescriptionTextTextMesh);
  Bind("ROOT/BgImage/MainGroup/GameModeGroup", GameModeGroupTransform);
  // Layout names count from 1 and the array from 0: i = 0 binds Target1 to TargetButton[0], i = 2
  // binds Target3 to TargetButton[2].
  for (int i = 0; i < kTargets; ++i)
    Bind("ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target" + std::to_string(i + 1), TargetButton[i]);
  Bind("ROOT/BgImage/MainGroup/UsePropsGroup", UsePropsGroupTransform);
  for (int i = 0; i < kProps; ++i)
    Bind("ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop" + std::to_string(i + 1), PropButton[i]);
  Bind("ROOT/BgImage/BottomGroup/__PlayButton", PlayButtonButton);
  // This node sits beside ROOT rather than under it, so the open and close tweens, which are given
  // ROOT, do not target it.
  Bind("ActivityGroup/Easter2020FloatingObject", Easter2020FloatingObjectTransform);
}
bool Easter2020StartUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The flag travels as argument 0, a bool inside std::any. OnOpenWindow reads index 0 with false as
// its fallback, so position and type have to stay the same on both sides.
Easter2020StartUIController* Easter2020StartUIController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<Easter2020StartUIController>(kPath, UIWindowType::PopupTip,
                                                                        {std::any(isAuto)});
}

Easter2020ActivityModel* Easter2020StartUIController::BellActivityModel() { return Easter2020ActivityModel::Instance(); }

// Instantiated here because the includes above make both panel types complete; the header has just
// forward declarations of them.
template class SeasonalHubStartWindow<Easter2020LevelTargets, Easter2020LevelBoosts>;

// Constructor and destructor are defaulted here, not in the header: destroying the unique_ptr
// panels needs their complete types.
Easter2020StartUIController::Easter2020StartUIController() = default;
Easter2020StartUIController::~Easter2020StartUIController() = default;

void Easter2020StartUIController::PrivateAwake() {
  // Binding comes first, since the button refs and panel nodes used below are empty until it has
  // run.
  _view.FindChildren(transform(), true);
  WireButton(_view.CloseButtonButton.Get(), [this] { OnCloseClick(); });
  WireButton(_view.PlayButtonButton.Get(), [this] { OnPlayClick(); });
  BuildPanels(_view, _xmasLevelTargets, _xmasLevelBoosts);
}

// Needs a bound view. The panels go to the caller's pointers, so a window other than this one can
// use it for its own; a panel already held there is destroyed by the assignment.
void Easter2020StartUIController::BuildPanels(const View& view, std::unique_ptr<Easter2020LevelTargets>& targets,
                                              std::unique_ptr<Easter2020LevelBoosts>& boosts) {
  // The panels wire their own target and boost buttons.
  targets = std::make_unique<Easter2020LevelTargets>(view.GameModeGroupTransform.Get());
  boosts = std::make_unique<Easter2020LevelBoosts>(view.UsePropsGroupTransform.Get(), M().GetAtlasPath(), kPlateDefault,
                                                   kPlateSelect);
}

void Easter2020StartUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenIn(_view.ROOTTransform.Get());
  const bool isAuto = seasonalhub::Arg(args, 0, false);
  // The level is taken anew at each open; with every event level won the
  // panels keep the layout's look and play refuses.
  _levelConfig = M().GetLevel();
  _levelModel = ShowLevelPanels(_levelConfig, "Easter2020StartUI: every event level is won; the panels stay empty");
  // With no level left the id is 0, and the entry report and the title lookup below still run with
  // that 0 rather than being skipped.
  const int activityLevelId = _levelConfig ? _levelConfig->ActivityLevelId() : 0;
  Easter2020ActivityBI::PopLevelEntry(std::to_string(activityLevelId), isAuto);
  SetText(_view.TitleTextTextMesh.Get(), seasonal::LevelTitle(activityLevelId));
  // The number comes from the model, not from _levelConfig, so this text is filled even when no
  // level is left.
  SetText(_view.DescriptionTextTextMesh.Get(), Format("&key.UI_Easter_2020_start_text", M().GetCurLevelPass()));
  Listen(true);
  Easter2020FloatingObjectController::AddTo(_view.Easter2020FloatingObjectTransform.Get(), _view.Canvas.Get());
}

static_assert(Easter2020StartUIView::kProps == Easter2020StartUIController::kSlots, "one boost slot per plate");

void Easter2020StartUIController::OnCloseClick() { TweenCloseThen(this, _view.ROOTTransform.Get()); }

void Easter2020StartUIController::OnPlayClick() {
  // A level left to play has a map level; once every one is won, none has.
  const int levelId = _levelConfig ? _levelConfig->RmLevelId() : 0;
  // The tests on levelId also guard the pointer: above 0 means _levelConfig is set, so it is not
  // dereferenced when null. For example, map level 1203 with event level 12 passes 12 and
  // optional(1203), while a null config or a map level of 0 passes 0 and nullopt.
  PlayLevel({.window = "Easter2020StartUI",
             .noLevel = "Easter2020StartUI: every event level is won; nothing to play",
             .type = M().ActivityType,
             .loading = M().GetLoadingResPath()},
            levelId > 0 ? _levelConfig->ActivityLevelId() : 0, levelId > 0 ? std::optional(levelId) : std::nullopt,
            [](int activityLevelId) { Easter2020ActivityBI::ClickPlay(std::to_string(activityLevelId)); });
}

}  // namespace Corvane
