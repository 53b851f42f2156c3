#pragma once
// The map's reward tip box (FOLDER/RogueLikeMainUITipBox): the free and the
// golden rewards of one stage-reward row, placed next to a node. Its golden
// side offers the golden coupon while it is not bought. A press outside the
// text area closes it. Main thread only.
#include <memory>

#include "activity/roguelike/RogueLikeConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/input/PointerEvents.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class RogueLikeMainUITipBoxController : public UIWindow, public engine::PointerDownHandler {
 public:
  static constexpr const char* kLayout = "/RogueLikeMainUITipBox";
  static constexpr const char* kFreeGroup = "Input/TipsGroup/BGGroupLeft/BG/__FreeCellGroup";
  static constexpr const char* kGoldenGroup = "Input/TipsGroup/BGgroupRight/BG/__BottomCellGroup";
  static constexpr const char* kCouponButton = "Input/TipsGroup/BGgroupRight/BG/IconButton";
  class View : public CodeGenView {
   public:
    static constexpr const char* AssetPath4UIWindow = "RogueLike/RogueLikeMainUITipBox";
    static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeMainUITipBox";
    engine::Ref<engine::Transform> Input;
    engine::Ref<engine::RectTransform> TipsGroup;
    engine::Ref<engine::GameObject> FreeCellGroup, BottomCellGroup;
    engine::Ref<engine::Button> IconButton;  // the golden coupon
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  static RogueLikeMainUITipBoxController* Open(engine::Transform* node, std::shared_ptr<Config::RogueLike::Rewards> row,
                                              int offsetX, int offsetY);
  static RogueLikeMainUITipBoxController* GetWindow();

  void PrivateAwake() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  // Whether the screen point lies on the text area (left and bottom edges in, right and top out).
  bool IsOnText(engine::Vector2 screenPoint) const;
  void OnCouponClick();

  std::shared_ptr<Config::RogueLike::Rewards> rewardsConfig;
  engine::Ref<engine::Transform> Back;
  engine::Ref<engine::RectTransform> TextBack;

 private:
  void Show(engine::Transform* node, int offsetX, int offsetY);
  View _view;
};

class RogueLikeMainUITipBoxCellController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "RogueLikeMainUITipBoxCell";
  // The amount's child; its name ends in a blank.
  static constexpr const char* kNumText = "__NumText ";
  class View : public CodeGenView {
   public:
    static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeMainUITipBoxCell";
    engine::Ref<engine::Text> NumText;
    engine::Ref<engine::Image> IconImage;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static RogueLikeMainUITipBoxCellController* Create(engine::Transform* parent);
  void SetData(int rewardId, int amount);

 private:
  View _view;
};

}  // namespace Corvane
