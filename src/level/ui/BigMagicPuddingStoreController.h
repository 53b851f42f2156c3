#pragma once
// The in-level store "Common/BigMagicPuddingStore": sells one big-food boost
// for diamonds while the level is paused. Init pauses the level; a purchase
// grants the boost (not used here) and closes; closing resumes the level.
// Short of diamonds, or with no price, it opens the store's purchase tab and
// stays open. Main thread only.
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

class BigMagicPuddingStoreController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/BigMagicPuddingStore";

  // The children the window reaches, bound from its root.
  class View : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Button> CloseButton, BuyButton;
    engine::Ref<engine::Text> NumberText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;

  // Prices the boost, shows the price and pauses the level.
  void Init(Corvane::LevelCollection* level);
  void OnClickClose();
  void OnClickBuy();

  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned
  engine::Ref<engine::GameObject> mAniNode;
  engine::Ref<engine::Text> PriceText;
  int price = 0;  // diamonds; below 1 when the level cannot price it
  const View& view() const { return _view; }

 private:
  View _view;
};

}  // namespace Corvane
