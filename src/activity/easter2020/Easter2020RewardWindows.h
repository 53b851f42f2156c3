#pragma once
// The Easter 2020 reward windows: the stage gift window, the egg window, the
// golden coupon notice, the golden props notice and the golden props reward.
// Main thread only.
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

class Easter2020GiftRewardController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> ConfirmButton;
    engine::Ref<engine::Text> RewardText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  // Claims the stage as it opens; closing after a claim finishes it.
  static Easter2020GiftRewardController* Open(int stageId);
  void PrivateAwake() override;
  void Init(int stageId);
  void OnCloseClick();
  bool Claimed() const { return claimed_; }

 private:
  View _view;
  int stageId_ = 0;
  bool claimed_ = false;
};

class Easter2020EggLevelRewardController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> ConfirmButton;
    engine::Ref<engine::Text> BellText, RewardText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static Easter2020EggLevelRewardController* Open(int eggLevel);
  void PrivateAwake() override;
  void Init(int eggLevel);
  void OnConfirm();

 private:
  View _view;
  bool done_ = false;
};

class Easter2020GoldenCouponActiveNoticeController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> BuyButton, CloseButton;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::GameObject> ActiveText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static Easter2020GoldenCouponActiveNoticeController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnBuyClick();
  const View& view() const { return _view; }

 private:
  View _view;
};

class Easter2020GoldenPropsGetNoticeController : public UIWindow {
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
  const View& view() const { return _view; }

 private:
  View _view;
};

// The golden reward of one album card, right after the model granted it; it
// has no button and closes when its appear animation ends.
class Easter2020GoldenPropsRewardController : public UIWindow {
 public:
  static constexpr const char* kLayout = "Easter2020GoldenPropsReward";
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Image> RewardImage;
    engine::Ref<engine::Text> RewardText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static Easter2020GoldenPropsRewardController* Open(int cardId);
  void PrivateAwake() override;
  void SetData(int cardId);
  void OnAnimationOver();
  const View& view() const { return _view; }
  int CardId = 0;

 private:
  View _view;
};

// Registers the animation events of these windows (once).
void InstallEaster2020RewardWindows();

}  // namespace Corvane
