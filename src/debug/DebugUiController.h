#pragma once
// The debug menu "Common/DebugUi" (debug builds only): the tab list, the
// chosen tab's command buttons and two input fields whose texts every command
// receives. Each open lists the catalogue's tabs (built on the first open);
// no tab is chosen until one is tapped, and choosing a tab replaces the
// command list. After a command returns, the menu closes when its
// close-after-command toggle is on; a command that throws is logged and ends
// the click there, so the menu stays open. The window is destroyed on every
// close. The lobby's debug button (DebugButtonController) opens it.
#ifndef NDEBUG

#include <functional>
#include <string>

#include "debug/DebugModel.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace Corvane {

class DebugUiController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/DebugUi";
  static constexpr const char* kCommandCell = "UI/Common/DebugCellUi";
  static constexpr const char* kTabCell = "UI/Common/DebugCellUi1";

  // Opens the menu as a Normal window.
  static DebugUiController* Open();
  // The menu registered with the window manager, or null.
  static DebugUiController* GetUiWindow();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;

  void SetDebugInfo(const std::string& text);
  // Shows the commands of the tab with that caption.
  void ReloadTabUi(const std::string& key);
  // Closes the menu when the close-after-command toggle is on.
  void CheckCloseWindow();
  // Runs a command with the two inputs; false when it threw (logged).
  bool RunCommand(const DebugCfg& command);

  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Transform> Content;   // the command list
  engine::Ref<engine::Transform> Content1;  // the tab list
  engine::Ref<engine::Toggle> IsCloseUI;
  engine::Ref<engine::Text> InputText1;
  engine::Ref<engine::Text> InputText2;
  engine::Ref<engine::Text> DebugInfo;
  bool CellUi = false;  // the command-cell layout is there
};

// A tab of the menu: its caption, and a tap shows its commands.
class DebugCellUi1Controller : public engine::Behaviour {
 public:
  void Awake() override;
  void SetData(DebugUiController* parent, std::string tabKey, std::function<void(const std::string&)> clickCallBack);
  void OnClick();

  engine::Ref<engine::Text> Label;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<DebugUiController> Parent;
  std::function<void(const std::string&)> ClickCallBack;

 private:
  std::string _tabKey;
};

// A command of the menu: its caption, and a tap runs it.
class DebugCellUiController : public engine::Behaviour {
 public:
  void Start() override;
  void SetData(DebugUiController* parent, DebugCfg itemData);
  void OnClick();

  engine::Ref<engine::Text> Label;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<DebugUiController> Parent;
  DebugCfg ItemData;

 private:
  void Bind();
  bool bound_ = false;
};

// The lobby's debug button: shown only in a development build while
// DebugModel::CloseDebug is off, decided before its first frame; a tap opens
// the menu.
class DebugButtonController : public engine::Behaviour {
 public:
  void Start() override;
  void OnClick();

  engine::Ref<engine::Button> RootButton;
};

}  // namespace Corvane

#endif  // NDEBUG
