#pragma once
// The language list "Common/ChooseLanguage": one cell per offered language in
// list order, the saved language marked and centred in the view on the first
// frame. OK saves and applies a different language and reloads the lobby;
// nothing is saved or applied before OK.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Corvane {

class LanguageItemController;

class ChooseLanguageController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/ChooseLanguage";

  class Lookups : public CodeGenView {
   public:
    engine::Ref<engine::RectTransform> Content;  // "ChooseLanguage/Scroll View/Viewport/Content"
    engine::Ref<engine::ScrollRect> ScrollView;  // "ChooseLanguage/Scroll View"
    engine::Ref<engine::Button> OkButton;        // "ChooseLanguage/OKtButton"
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  Lookups ui;
  bool CellUi = false;  // the cell layout is there
  engine::Ref<LanguageItemController> SelectLanguage;
  std::vector<engine::Ref<LanguageItemController>> Cells;
  int UpdateWaitAction = 0;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;

  void ReloadUi();
  void ClickLanguageButton(LanguageItemController* cell);
  void OnClickOk();
};

}  // namespace Corvane
