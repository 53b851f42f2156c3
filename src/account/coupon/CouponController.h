#pragma once
// The coupon reward window "Common/Coupon": a title, a text and one cell per
// reward; its button grants the rewards once and closes the window.
#include <map>
#include <string>
#include <vector>

#include "analytics/RMBI.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class CouponController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/Coupon";
  static constexpr const char* kCellPath = "UI/Common/CouponGiftbagReward";

  class Bindings : public CodeGenView {
   public:
    engine::Ref<LocalizeText> TitleText;    // "Coupon/Title"
    engine::Ref<LocalizeText> DescText;     // "Coupon/Text"
    engine::Ref<engine::Transform> ContentNode;  // "Coupon/goods/Content"
    engine::Ref<engine::Button> Button;     // "Coupon/Button"
    engine::Ref<engine::Animator> CouponAnimator;  // "Coupon"
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  // One reward cell of kCellPath.
  class CellBindings : public CodeGenView {
   public:
    engine::Ref<LocalizeText> Text;    // "Text"
    engine::Ref<engine::Image> Image;  // "Image"
    CellBindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  Bindings view;
  std::string TitleStr, DescStr;
  std::map<int, int> Items;
  RMBI::ItemChangeReasonArgs BI{RMBI::BiEventRM9::ITEM_CHANGE_REASON_COUPON};

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void SetData(const std::map<int, int>& items, const RMBI::ItemChangeReasonArgs& bi, const std::string& titleStr,
               const std::string& descStr);
  void OnButtonClick();

 private:
  std::vector<engine::Ref<engine::GameObject>> cells_;
  bool granted_ = false;
};

}  // namespace Corvane
