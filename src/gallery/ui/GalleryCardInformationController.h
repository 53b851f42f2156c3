#pragma once
// The card information window: one card large, with its redeem offer (a
// missing card bought with fragments), its share button (an owned card) or
// its achievement's progress and a button to the level that earns it (an
// achievement card). It pages through the shelf it was opened from. Also the
// card-pack information panel, which shows a pack's description and closes
// on a press outside its board.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "gallery/ui/GalleryViewBinding.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace Corvane {

namespace Config {
class CardConfig;
}

// The plain binding of both information layouts ("Gallery/GalleryCardInformation"
// and "Gallery/GalleryAchievementCardInformation"): binding always moves the
// root to its local zero first; a child the layout lacks fails it with a
// logged error naming the layout and the path.
class GalleryCardInformationView : public GalleryPlainView {
 public:
  engine::Ref<engine::Image> _img;
  engine::Ref<engine::Animator> _anim;
  engine::Ref<engine::Transform> tf_TitleText;
  engine::Ref<engine::Text> _txt_TitleText;
  engine::Ref<engine::Transform> tf_CloseButton;
  engine::Ref<engine::Button> _btn_CloseButton;
  engine::Ref<engine::Transform> tf_placeholderGalleryCardCell;
  engine::Ref<engine::Transform> tf_StateAchievement;
  engine::Ref<engine::Transform> tf_TitleText1;
  engine::Ref<engine::Text> _txt_TitleText1;
  engine::Ref<engine::Transform> tf_DescriptionText1;
  engine::Ref<engine::Text> _txt_DescriptionText1;
  engine::Ref<engine::Transform> tf_sld;
  engine::Ref<engine::Slider> _sld_sld;
  engine::Ref<engine::Transform> tf_ScheduleText;
  engine::Ref<engine::Text> _txt_ScheduleText;
  engine::Ref<engine::Transform> tf_btn1;
  engine::Ref<engine::Transform> tf_CostButton1;
  engine::Ref<engine::Button> _btn_CostButton1;
  engine::Ref<engine::Image> _img_CostButton1;
  engine::Ref<engine::Transform> tf_State2;
  engine::Ref<engine::Transform> tf_btn2;
  engine::Ref<engine::Transform> tf_CostButton2;
  engine::Ref<engine::Button> _btn_CostButton2;
  engine::Ref<engine::Image> _img_CostButton2;
  engine::Ref<engine::Transform> tf_NumberText;
  engine::Ref<engine::Text> _txt_NumberText;
  engine::Ref<engine::Transform> tf_State3;
  engine::Ref<engine::Transform> tf_btn3;
  engine::Ref<engine::Transform> tf_ShareButton;
  engine::Ref<engine::Button> _btn_ShareButton;
  engine::Ref<engine::Image> _img_ShareButton;
  engine::Ref<engine::Transform> tf_PreviousButton;
  engine::Ref<engine::Button> _btn_PreviousButton;
  engine::Ref<engine::Image> _img_PreviousButton;
  engine::Ref<engine::Transform> tf_NextButton;
  engine::Ref<engine::Button> _btn_NextButton;
  engine::Ref<engine::Image> _img_NextButton;
  engine::Ref<engine::Transform> tf_CardScheduleText;
  engine::Ref<engine::Text> _txt_CardScheduleText;

  GalleryCardInformationView();
};

// The card-pack information panel's binding.
class GalleryCardInformationPanelView : public GalleryCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryCardInformationPanel";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryCardInformationPanel";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  GalleryCardInformationPanelView();
};

// The argument of the window; paging changes `cfg` and `indexAtControllers`.
struct GalleryCardInformationParm {
  std::shared_ptr<Config::CardConfig> cfg;
  GalleryCardCellController::Cells controllers;  // empty: none
  int indexAtControllers = -1;
};

class GalleryCardInformationController : public UIWindow {
 public:
  static constexpr const char* kPath = "Gallery/GalleryCardInformation";
  static constexpr const char* kAchievementPath = "Gallery/GalleryAchievementCardInformation";
  static constexpr double kSaveDelay = 0.6;
  static constexpr double kRedrawDelay = 3.0;

  // The achievement layout for an achievement card, else the plain one.
  static GalleryCardInformationController* Open(std::shared_ptr<Config::CardConfig> cfg,
                                                GalleryCardCellController::Cells controllers, int indexAtControllers);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;

  void Refresh(const GalleryCardInformationParm& cc);
  void OnBtnClose();
  void OnClickAchievementCostButton();
  void OnClickCostButton();
  void OnClickShare();
  void OnClickPreCard();
  void OnClickNextCard();

  GalleryCardCellController* Cell() const { return _cell.Get(); }
  const GalleryCardInformationParm& Parm() const { return _parm; }
  const GalleryCardInformationView& View() const { return view; }
  bool RedeemRunning() const { return exchange_.IsRunning(); }
  bool RedrawPending() const { return refresh_.IsRunning(); }

 private:
  // The restaurant of the card's room is unlocked; else the unlock notice opens.
  bool IsAvailable() const;
  engine::Routine DelayExchange();
  engine::Routine DelayRefresh();
  void SetPagingEnabled(bool enabled);
  // Shows the shelf's card `step` places on, wrapping round at either end.
  void Page(int step);

  GalleryCardInformationView view;
  GalleryCardInformationParm _parm;
  engine::Ref<GalleryCardCellController> _cell;
  engine::RoutineHandle exchange_;
  engine::RoutineHandle refresh_;
  bool firstFrame_ = true;
};

// Registered under the achievement layout's name; the same window.
class GalleryAchievementCardInformationController final : public GalleryCardInformationController {};

class GalleryCardInformationPanelController : public UIWindow, public engine::PointerDownHandler {
 public:
  static constexpr const char* kPath = "Gallery/GalleryCardInformationPanel";

  void PrivateAwake() override;
  // The pack (a CardBagConfig) first; the opening button second (unread).
  void OnOpenWindow(const Args& objs) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  // Whether a screen point lies on the board.
  bool OnBoard(engine::Vector2 screen) const;
  const GalleryCardInformationPanelView& View() const { return m_View; }

 private:
  GalleryCardInformationPanelView m_View;
  // Found by the panel itself: the board and its description.
  engine::Ref<engine::RectTransform> board_;
  engine::Ref<engine::Text> information_;
};

}  // namespace Corvane
