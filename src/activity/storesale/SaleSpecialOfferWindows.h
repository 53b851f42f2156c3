#pragma once
// The special-offer sale windows: "Common/SpecialOffer1" shows one sale
// bundle, "Common/SpecialOffer2" two side by side. The base receives the
// bundles, runs the countdown, sends the analytics, buys through the sale
// model and closes with its tween; a completed purchase closes it through
// "SALE_WINDOW_DESTROY", and the check handed over at opening runs once the
// window is gone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/storesale/SaleConfig.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

// What both sale windows hold: the tweened panel and the time left.
class SpecialOfferBaseView : public CodeGenView {
 public:
  engine::Ref<engine::Transform> HolidaySale;
  engine::Ref<engine::Text> __TimerText;
  SpecialOfferBaseView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

class SpecialOffer1View : public SpecialOfferBaseView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/SpecialOffer1";
  static constexpr const char* AssetPath = "UI/Common/SpecialOffer1";
  static constexpr int kCells = 8;
  engine::Ref<engine::Image> root;
  engine::Ref<engine::Image> __TargetObjectImage;
  engine::Ref<engine::Text> __GemsNumber;
  engine::Ref<engine::GameObject> __ExhibitionGroup1, __ExhibitionGroup2;
  engine::Ref<engine::Image> __ExhibitionCell[kCells];  // cells 1..8
  engine::Ref<engine::Text> ExhibitionNumberText[kCells];
  engine::Ref<engine::Button> __BuyButton, __BoughtButton, __Close;
  engine::Ref<engine::Text> __BuyButtonLabel, __NumberText, __BoughtButtonLabel, __TitleText;
  SpecialOffer1View();
};

class SpecialOffer2View : public SpecialOfferBaseView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/SpecialOffer2";
  static constexpr const char* AssetPath = "UI/Common/SpecialOffer2";
  static constexpr int kCells = 6;
  struct Half {
    engine::Ref<engine::Image> __TargetObjectImage;
    engine::Ref<engine::Text> __GemsNumber;
    engine::Ref<engine::GameObject> __ExhibitionHorizontalGroup[3];
    engine::Ref<engine::Image> __ExhibitionCell[kCells];  // cells 1..6
    engine::Ref<engine::Text> ExhibitionNumberText[kCells];
    engine::Ref<engine::Button> __BuyButton, __BoughtButton;
    engine::Ref<engine::Text> __BuyButtonLabel, __NumberText, __BoughtButtonLabel;
  };
  engine::Ref<engine::Image> root;
  engine::Ref<engine::Text> __TitleText;
  engine::Ref<engine::Button> __Close;
  Half ShowGroup[2];
  SpecialOffer2View();
};

// One half of a sale window, so one routine fills either window's offer.
struct SaleSpecialOfferCell {
  engine::Ref<engine::Image> GemImage;
  engine::Ref<engine::Text> GemNumber;
  std::vector<engine::Ref<engine::GameObject>> ExhibitionHorizontalGroups;
  std::vector<engine::Ref<engine::GameObject>> ExhibitionCells;
  std::vector<engine::Ref<engine::Image>> ExhibitionCellImages;
  std::vector<engine::Ref<engine::Text>> ExhibitionCellTexts;
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::Text> BuyButtonPrice, BuyButtonDiscount;
  engine::Ref<engine::Button> BoughtButton;
};

class SaleSpecialOfferBaseController : public UIWindow {
 public:
  void OnOpenWindow(const Args& objs) override;
  void PrivateAwake() override;
  void OnDestroy() override;

  // The first id shown, "-1" when none.
  std::string Get1stActivityBundleId() const;
  void UpdateTime();
  void Buy(const std::string& activityBundleId);
  // The close tween on "HolidaySale", then closed, destroyed, the lobby queue going on.
  void OnClickClose();
  void OnCloseEvent(BaseEvent& event);

  // The diamonds, then the reward cells in `cellOrder` (1-based cell numbers),
  // skipping the diamond reward; a cell past the rewards is hidden.
  static void FillRewards(const Config::SaleConfig& sale, SaleSpecialOfferCell& cell, const std::vector<int>& cellOrder);

  std::vector<std::string> activityBundleIds;
  std::vector<std::shared_ptr<Config::SaleConfig>> saleConfigs;
  std::function<void()> nextCheckIEnumerator;
  engine::Ref<engine::Text> m_TimeText;

 protected:
  // Binds the window's view and hooks its buttons.
  virtual void InitView() = 0;
  virtual void RefreshView() {}
  virtual const SpecialOfferBaseView& BaseView() const = 0;

 private:
  engine::Routine Countdown();
  engine::Ref<engine::Transform> aniNode_;
  bool listening_ = false;
  bool sentPopMain_ = false;
  bool closing_ = false;
};

class SpecialOffer1Controller : public SaleSpecialOfferBaseController {
 public:
  static constexpr const char* kPath = "Common/SpecialOffer1";
  // The cell walk: 8..1, or 8,7,6,4,3,2,1,5 for six or seven rewards.
  static std::vector<int> CellOrder(int count);
  std::string _activityBundleId() const { return Get1stActivityBundleId(); }
  std::shared_ptr<Config::SaleConfig> _saleConfig() const {
    return saleConfigs.empty() ? nullptr : saleConfigs.front();
  }
  SpecialOffer1View view;

 protected:
  void InitView() override;
  const SpecialOfferBaseView& BaseView() const override { return view; }
  void RefreshView() override;
};

class SpecialOffer2Controller : public SaleSpecialOfferBaseController {
 public:
  static constexpr const char* kPath = "Common/SpecialOffer2";
  SpecialOffer2View view;
  // Fills one half: buy or bought button, price, discount, diamonds and cells.
  void Refresh(SaleSpecialOfferCell& cell, const std::string& activityBundleId, const Config::SaleConfig& saleConfig);

 protected:
  void InitView() override;
  const SpecialOfferBaseView& BaseView() const override { return view; }
  void RefreshView() override;
};

}  // namespace Corvane
