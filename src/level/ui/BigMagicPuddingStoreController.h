#pragma once
// The in-level store "Common/BigMagicPuddingStore": sells one big-food boost
// for diamonds while the level is paused. Init pauses the level; a purchase
// grants the boost (not used here) and closes; closing resumes the level.
// Short of diamonds, or with no price, it opens the store's purchase tab and
// stays open. Main thread only.
#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Corvane {

class LevelCollection;

class BigMagicPuddingStoreController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/BigMagicPuddingStore";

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
};

}  // namespace Corvane
