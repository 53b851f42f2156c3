#pragma once
// The in-level debug window "Common/GameDebugUI" and its commands (debug
// builds only). The HUD's debug button points GameDebugModel at the running
// level and opens the window; each open lists the 13 commands anew, and the
// window closes after every command that returns. A command that throws (an
// input that does not parse, no level) is logged and ends the click there:
// the window stays open. Main thread only.
#ifndef NDEBUG

#include <vector>

#include "debug/DebugModel.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;

class GameDebugModel : public Manager<GameDebugModel> {
 public:
  // The level the commands act on, until the next HUD click (not owned).
  void Init(LevelCollection* lvCollection) { LevelCollection = lvCollection; }
  // A new list of the 13 commands, in the window's order.
  std::vector<DebugCfg> GetCfg();

  Corvane::LevelCollection* LevelCollection = nullptr;
};

class GameDebugUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/GameDebugUI";

  // The children the window reaches, bound from its root.
  class View : public CodeGenView {
   public:
    static constexpr const char* AssetPath4UIWindow = "Common/GameDebugUI";
    static constexpr const char* AssetPath = "UI/Common/GameDebugUI";
    engine::Ref<engine::Transform> DebugUi, Content;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Text> InputText1, InputText2;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  // Points the commands at `level` and opens the window as a Normal window.
  static GameDebugUIController* Open(Corvane::LevelCollection* level);
  static GameDebugUIController* Get();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnClickCloseButton();
  // Runs a command with the two inputs; false when it threw (logged).
  bool RunCommand(const DebugCfg& command);

  engine::Ref<engine::Transform> mAniNode;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Transform> Content;
  engine::Ref<engine::Text> InputText1;
  engine::Ref<engine::Text> InputText2;
  bool CellUi = false;  // the command-cell layout is there

 private:
  View _view;
};

class GameDebugUICellController : public engine::Behaviour {
 public:
  // A command cell "UI/Common/DebugCellUi": its tap and its title.
  class View : public CodeGenView {
   public:
    static constexpr const char* AssetPath = "UI/Common/DebugCellUi";
    engine::Ref<engine::Button> Root;
    engine::Ref<engine::Text> Text;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
  };
  const View& view() const { return _view; }
  void Start() override;
  void SetData(GameDebugUIController* parent, DebugCfg itemData);
  void OnClick();

  engine::Ref<engine::Text> Label;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<GameDebugUIController> Parent;
  DebugCfg ItemData;

 private:
  void Bind();
  bool bound_ = false;
  View _view;
};

}  // namespace Corvane

#endif  // NDEBUG
