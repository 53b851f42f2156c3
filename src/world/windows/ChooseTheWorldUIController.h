#pragma once
// The choose-the-world window "ChooseTheWorld/ChooseTheWorldUI": one entry
// per world of the world table, side by side in a horizontal list, and a
// closing entry; built once per opening from the save. While it is open its
// own music plays; closing it brings back the current world's music.
//
//   UIManager::Instance()->OpenWindow<ChooseTheWorldUIController>(ChooseTheWorldUIController::kPath);
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

namespace Corvane {

class ChooseTheWorldUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "ChooseTheWorld/ChooseTheWorldUI";
  static constexpr const char* kClosingEntryLayout = "UI/ChooseTheWorld/ChooseTheWorldItem_2";
  static constexpr const char* kMusic = "bgm_choicewolrd";

  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::ScrollRect> Scroll;
    engine::Ref<engine::Transform> Content;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  // Closes the open window (destroyed), if any.
  static void CloseWindow();

  engine::Ref<engine::ScrollRect> scroll;   // "Scroll View"
  engine::Ref<engine::Transform> itemRoot;  // "Scroll View/Viewport/Content"

  // Scrolls the list so that the current world is in view.
  void ScrollToCurrWorld();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;

 private:
  Bindings view_;
};

}  // namespace Corvane
