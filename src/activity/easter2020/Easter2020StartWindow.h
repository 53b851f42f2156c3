#pragma once
// The start window of an Easter 2020 event level: title, goals, the four
// boost slots and the play button. Main thread only.
#include <vector>

#include "economy/LevelEnums.h"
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

class Easter2020StartUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Easter2020/Easter2020StartUI";
  static constexpr int kSlots = 4;
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> CloseButton, PlayButton;
    engine::Ref<engine::Text> TitleText, DescriptionText, Target1Text;
    engine::Ref<engine::GameObject> Target1Coin, Target1Dish, Target1Like, Target1Combocoins;
    engine::Ref<engine::GameObject> Target2, Target2Throw, Target2Scorch, Target2Angry, Target3;
    engine::Ref<engine::GameObject> FloatingObject;
    // The boost slots, Prop1 to Prop4.
    engine::Ref<engine::Button> Prop[kSlots];
    engine::Ref<engine::GameObject> PropChecked[kSlots], PropNumber[kSlots], PropRecommend[kSlots];
    engine::Ref<engine::Text> PropNumberText[kSlots];
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static Easter2020StartUIController* Open(bool isAuto);
  const View& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnClickBoost(int slot);
  void OnCloseClick();
  void OnPlayClick();

 private:
  void RefreshBoosts();
  View _view;
  std::vector<BoostTypeEnum> selected_;
  int activityLevelId_ = 0;
  int levelId_ = 0;
};

}  // namespace Corvane
