/*
 * Lists debug commands for the running level in a window and runs the one that is tapped. Open
 * stores the level in GameDebugModel and opens the window, which builds one cell for each command
 * of GetCfg. A tapped cell passes its command to RunCommand, and the command finds the level and
 * its driver through Level() and Driver() at that moment. Whatever is missing is reported by
 * throwing: RunCommand logs it and returns false, and the window stays open. After a command that
 * returns normally the window closes.
 */
#include "debug/GameDebugModel.h"

#ifndef NDEBUG

#include <exception>
#include <string>
#include <utility>

#include "app/AudioManager.h"
#include "app/CommonUtilsUiRoot.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/LevelDriverSeams.h"
#include "level/SceneFsmGame.h"
#include "level/core/ComboManager.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::GameDebugUIController, GameDebugUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GameDebugUICellController, GameDebugUICellController);

namespace Corvane {
namespace {

constexpr const char* kCommandCell = "UI/Common/DebugCellUi";
constexpr const char* kButtonSound = "sfx_button_s";

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : std::string(); }

// What the commands act on; a command without it throws (the window stays open).
LevelCollection& Level() {
  // Read again for each command, so a command acts on the level given to the latest Init and not
  // on the one present when the list was built.
  LevelCollection* level = GameDebugModel::Instance()->LevelCollection;
  if (!level) throw DebugInputError("no level is running");
  return *level;
}

SceneFsmGame& Driver() {
  // Level() comes first, so a missing level is reported as such and not as a missing driver.
  SceneFsmGame* driver = Level().SceneFsmGame;
  if (!driver) throw DebugInputError("the level has no driver");
  return *driver;
}

// Sets a fixed ratio and doesn't multiply the current one: choosing 3 after 5 gives 3, and 1
// restores normal speed.
DebugCfg SpeedCommand(const char* caption, float speed) {
  return {caption, [speed](const std::string&, const std::string&) { Driver().SetSpeedRatio(speed); }};
}

// Only announces the end and carries no outcome. A command that wants a certain result has to set
// it beforehand.
void EndLevel() { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameEnd); }

}  // namespace

std::vector<DebugCfg> GameDebugModel::GetCfg() {
  std::vector<DebugCfg> list;
  list.emplace_back("机器人上菜", [](const std::string&, const std::string&) {
    IRobotController* robot = Driver().robotController.get();
    if (!robot) throw DebugInputError("the level has no robot");
    // Each tap flips the robot between running and stopped.
    robot->SetRunning(!robot->IsRunning());
  });
  list.emplace_back("直接成功", [](const std::string&, const std::string&) {
    LevelResult* result = Level().LevelResult.get();
    if (!result) throw DebugInputError("the level has no result");
    // Must come before EndLevel, so that whoever handles the end event already finds a success in
    // the result.
    result->DebugForceSuccess();
    EndLevel();
  });
  list.emplace_back("直接失败", [](const std::string&, const std::string&) {
    // Called only for its check: without a level it throws, and no end event is sent.
    Level();
    EndLevel();
  });
  list.emplace_back("设置速度(大于0)", [](const std::string& input, const std::string&) {
    // An empty field leaves the speed alone and counts as a normal return, so the window closes.
    if (input.empty()) return;
    const float speed = DebugInput::StrictFloat(input);
    Driver().SetSpeedRatio(speed);  // ignores a ratio not above 0
  });
  list.emplace_back("速度+1", [](const std::string&, const std::string&) {
    SceneFsmGame& driver = Driver();
    driver.SetSpeedRatio(driver.GetSpeedRatio() + 1);
  });
  list.emplace_back("速度-1", [](const std::string&, const std::string&) {
    SceneFsmGame& driver = Driver();
    // Because a ratio not above 0 is ignored, stepping down from 1 would ask for 0 and leaves the
    // speed at 1, while 1.5 becomes 0.5.
    driver.SetSpeedRatio(driver.GetSpeedRatio() - 1);
  });
  list.push_back(SpeedCommand("3倍速", 3));
  list.push_back(SpeedCommand("5倍速", 5));
  list.push_back(SpeedCommand("10倍速", 10));
  list.push_back(SpeedCommand("速度恢复", 1));
  list.emplace_back("开关FPS", [](const std::string&, const std::string&) {
    DebugModel* model = DebugModel::Instance();
    // Flips a flag of the general debug model and never asks for the level, so this command works
    // without one.
    model->CloseFPS = !model->CloseFPS;
  });
  list.emplace_back("本关最大Combo", [](const std::string& input, const std::string&) {
    const int count = DebugInput::StrictInt(input);
    ComboManager* combo = Level().ComboMgr;
    if (!combo) throw DebugInputError("the level has no combo counter");
    combo->SetMaxComboRecord(count);
  });
  list.emplace_back("捣蛋鬼出现", [](const std::string&, const std::string&) { Level().DebugProduceSuperCustomer(); });
  return list;
}

// ---- the window -----------------------------------------------------------------

GameDebugUIController* GameDebugUIController::Open(Corvane::LevelCollection* level) {
  // The level is stored before the window opens, so the commands find it from the first tap on.
  GameDebugModel::Instance()->Init(level);
  return UIManager::Instance()->OpenWindow<GameDebugUIController>(kPath, UIWindowType::Normal);
}

GameDebugUIController* GameDebugUIController::Get() {
  return UIManager::Instance()->GetUIWindow<GameDebugUIController>(kPath);
}

GameDebugUIController::View::View() {
  // Only pairs paths with fields. The nodes are looked up later, when FindChildren runs on a real
  // root.
  Bind("DebugUi", DebugUi);
  Bind("DebugUi/Title/close", close);
  Bind("DebugUi/MidImage/CoinsEnough/Scroll View/Viewport/Content", Content);
  Bind("DebugUi/InputGroup/InputField1/Text", InputText1);
  Bind("DebugUi/InputGroup/InputField2/Text", InputText2);
}

bool GameDebugUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void GameDebugUIController::PrivateAwake() {
  // Has to run before the copies below, which would otherwise take over empty references.
  _view.FindChildren(transform(), true);
  mAniNode = _view.DebugUi;
  CloseButton = _view.close;
  Content = _view.Content;
  InputText1 = _view.InputText1;
  InputText2 = _view.InputText2;
  engine::Ref<GameDebugUIController> self(this);
  if (CloseButton)
    CommonUtils::AddClickListener(CloseButton.Get(), [self] {
      if (GameDebugUIController* window = self.Get()) window->OnClickCloseButton();
    });
  CellUi = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(kCommandCell) != nullptr;
  if (!CellUi)
    engine::Debug::LogError(std::string("GameDebugUI: the cell layout \"") + kCommandCell + "\" is missing");
}

void GameDebugUIController::OnOpenWindow(const Args&) {
  if (mAniNode) CommonUtils::TweenOpen(mAniNode.Get());
  const std::vector<DebugCfg> commands = GameDebugModel::Instance()->GetCfg();
  if (!Content) return;
  CommonUtils::ClearChildObjects(Content.Get());
  // The list has been cleared by now, so a missing cell layout leaves the window open with no
  // commands.
  if (!CellUi) return;
  for (const DebugCfg& command : commands) {
    engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kCommandCell);
    if (!go) return;
    UIRoot::LocalizePlainTexts(go);
    auto* cell = go->AddComponent<GameDebugUICellController>();
    // SetData binds the cell itself, so the caption is written without waiting for the cell's
    // Start.
    cell->SetData(this, command);
    CommonUtils::AddChild(Content.Get(), go->transform());
  }
}

void GameDebugUIController::OnClickCloseButton() { CloseWindowWithinUIMgr(true, false); }

bool GameDebugUIController::RunCommand(const DebugCfg& command) {
  // With nothing to run this counts as success, so the tap just closes the window.
  if (!command.ClickCallBack) return true;
  try {
    command.ClickCallBack(TextOf(InputText1), TextOf(InputText2));
  } catch (const std::exception& error) {
    engine::Debug::LogException(error, "level debug command \"" + command.TitleStr + "\"");
    // Keeps the window open with its inputs, so a mistyped value can be corrected and the command
    // tapped again.
    return false;
  }
  return true;
}

// ---- command cell ---------------------------------------------------------------

GameDebugUICellController::View::View() {
  Bind("", Root);
  Bind("Text", Text);
}

bool GameDebugUICellController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void GameDebugUICellController::Bind() {
  // Reached from SetData and again from Start. The flag keeps the second call from adding another
  // listener, which would run the command twice for one tap.
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), false);
  Label = _view.Text;
  RootButton = _view.Root;
  engine::Ref<GameDebugUICellController> self(this);
  if (RootButton)
    CommonUtils::AddClickListener(RootButton.Get(), [self] {
      if (GameDebugUICellController* cell = self.Get()) cell->OnClick();
    });
}

void GameDebugUICellController::Start() { Bind(); }

void GameDebugUICellController::SetData(GameDebugUIController* parent, DebugCfg itemData) {
  Bind();
  Parent = parent;
  ItemData = std::move(itemData);
  if (Label) Label->SetText(ItemData.TitleStr);
}

void GameDebugUICellController::OnClick() {
  AudioManager::PlaySound(kButtonSound);
  GameDebugUIController* window = Parent.Get();
  if (!window) return;
  const DebugCfg command = ItemData;  // closing destroys this cell
  if (!window->RunCommand(command)) return;
  // This window has no close-after-command toggle: it closes after each command that didn't throw.
  window->CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane

#endif  // NDEBUG
