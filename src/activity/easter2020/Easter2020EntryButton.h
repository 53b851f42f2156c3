#pragma once
// The Easter 2020 lobby entry button and the two notices that lead to the
// main window. Main thread only.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class Easter2020ButtonController : public engine::Behaviour {
 public:
  static constexpr const char* kSlot = "Easter2020Button";
  // The button under `parent` while the event is open (or in a reward period that was met); else null.
  static Easter2020ButtonController* CreateButton(engine::Transform* parent);
  void Awake() override;
  void Start() override;
  void Update() override;
  // The entry guide while the event is open and it is not done; false when it does not start.
  bool TryShowGuide();
  void Refresh();
  void OnClick();

 private:
  bool sentBi_ = false;
  float timer_ = 0;
};

class Easter2020NoticeController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> closeButton, PlayButton;
    engine::Ref<engine::Text> TimerText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static void Open(bool isAuto);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnPlay();
  const View& view() const { return _view; }

 private:
  View _view;
};

class Easter2020DoubleRewardNoticeController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> ConfirmButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static void Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  const View& view() const { return _view; }

 private:
  View _view;
};

}  // namespace Corvane
