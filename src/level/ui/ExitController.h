#pragma once
// The quit window "Common/Exit" over a paused level: staying closes it (kept
// for the next time) and runs the caller's close action once; leaving reports
// the level as quit, destroys the window and returns to the world map (or
// lets an event take the player to its own scene), and records the level as
// played and not won. Main thread only.
#include <functional>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;

class ExitController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/Exit";

  // The children the window reaches, bound from its root.
  class View : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> Exit;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Button> CloseButton, ExitButton, LeaveButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;

  // Keeps the level and the close action (may be empty) and sets the title.
  void Init(Corvane::LevelCollection* level, std::function<void()> closeWinCallback = {});
  void OnClickClose();
  void OnClickExit();

  engine::Ref<engine::Text> TitleText;
  const View& view() const { return _view; }
  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned
  engine::Ref<engine::GameObject> mAniNode;
  std::function<void()> mCloseWinCallback;

 private:
  View _view;
  bool leaving_ = false;
};

}  // namespace Corvane
