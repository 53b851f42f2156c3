#pragma once
// One cell of the language list (layout "UI/Common/Language"): the
// language's own name ("Text", or the ready-made Thai name "THLanguage") and
// the selection mark "Image". A tap moves the list's selection to the cell.
#include <string>

#include "config/LocalizationManager.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class ChooseLanguageController;

class LanguageItemController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Common/Language";
  static constexpr const char* kThaiCode = "th";

  class Lookups : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> SelectSp;  // "Image"
    engine::Ref<engine::Text> LanguageLabel;   // "Text"
    engine::Ref<engine::Button> RootButton;    // the cell itself
    engine::Ref<engine::GameObject> THLanguage;
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  engine::Ref<ChooseLanguageController> Parent;
  Language ItemData;
  Lookups ui;

  // Keeps both; shows the text label unless the code is Thai, and the Thai
  // name only for Thai.
  void SetData(ChooseLanguageController* parent, const Language& itemData);
  // Shows the selection mark when `enabled`.
  void SetState(bool enabled);
  bool Selected() const;
  void OnClickRootButton();

  void Awake() override;
  void Start() override;

 private:
  bool found_ = false;
  void FindWidgets();
};

}  // namespace Corvane
