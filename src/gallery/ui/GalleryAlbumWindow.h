#pragma once
// The window of one album "Gallery/GalleryRestaurantsUI": a shelf of the
// album's cards, a bar of owned cards against the album's last target with
// up to four stage boxes placed at their targets, a card-shop button and a
// back button. A stage whose target is reached is paid as soon as a redraw
// sees it (outside a running step guide); the award pop-up's close redraws,
// so several reached stages are paid one after another. On opening it
// scrolls to the first new card, where the new-card guide may start.
#include <memory>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryCardsShelfController.h"
#include "gallery/ui/GalleryViewBinding.h"
#include "ui/UIWindow.h"

namespace Corvane {

namespace Config {
class CardConfig;
class RewardConfig;
}  // namespace Config

class GalleryRestaurantsUIView : public GalleryCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryRestaurantsUI";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryRestaurantsUI";
  // One stage box "__GiftCell<k>" of the reward bar.
  struct GiftCell {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Animator> Animator;
  };
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  engine::Ref<engine::Transform> __backBtnTransform;
  engine::Ref<engine::RectTransform> __backBtnRectTransform;
  engine::Ref<engine::Button> __backBtnButton;
  engine::Ref<engine::Image> __backBtnImage;
  engine::Ref<engine::Transform> __ScrollViewTransform;
  engine::Ref<engine::RectTransform> __ScrollViewRectTransform;
  engine::Ref<engine::ScrollRect> __ScrollViewScrollRect;
  engine::Ref<engine::Transform> __ScrollViewScrollRectViewport;
  engine::Ref<engine::Transform> __ScrollViewScrollRectContent;
  engine::Ref<engine::Transform> __SliderFoodTransform;
  engine::Ref<engine::RectTransform> __SliderFoodRectTransform;
  engine::Ref<engine::Slider> __SliderFoodSlider;
  engine::Ref<engine::Transform> __SliderFoodGiftGroupTransform;
  engine::Ref<engine::RectTransform> __SliderFoodGiftGroupRectTransform;
  GiftCell __GiftCell1, __GiftCell2, __GiftCell3, __GiftCell4;
  engine::Ref<engine::Transform> __ButtonRewardTransform;
  engine::Ref<engine::RectTransform> __ButtonRewardRectTransform;
  engine::Ref<engine::Transform> __ScheduleTextFoodTransform;
  engine::Ref<engine::RectTransform> __ScheduleTextFoodRectTransform;
  engine::Ref<engine::Text> __ScheduleTextFoodTextMesh;
  engine::Ref<engine::Transform> __GalleryTipRewardTransform;
  engine::Ref<engine::RectTransform> __GalleryTipRewardRectTransform;
  engine::Ref<engine::Canvas> __GalleryTipRewardCanvas;
  engine::Ref<engine::Transform> __rewardsTransform;
  engine::Ref<engine::RectTransform> __rewardsRectTransform;
  engine::Ref<engine::Image> __rewardsImage;
  engine::Ref<engine::Transform> __cardPackageBtnTransform;
  engine::Ref<engine::RectTransform> __cardPackageBtnRectTransform;
  engine::Ref<engine::Button> __cardPackageBtnButton;
  engine::Ref<engine::Image> __cardPackageBtnImage;
  engine::Ref<engine::Animator> __cardPackageBtnAnimator;
  GalleryRestaurantsUIView();
  // Box k (1 to 4).
  const GiftCell* Box(int k) const;

 private:
  void BindBox(const std::string& path, GiftCell& box);
};

struct EnterGalleryRestaurantsUIParm {
  int MapRoom = -1;
  std::shared_ptr<Config::RewardConfig> RewardConfig;
};

class GalleryRestaurantsUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Gallery/GalleryRestaurantsUI";
  static constexpr const char* kBoxAtlas = "UIGalleryCommonAtlas/UIGalleryCommonAtlas";
  static constexpr int kBoxes = 4;

  static GalleryRestaurantsUIController* Open(int mapRoom, std::shared_ptr<Config::RewardConfig> config);
  static void Close();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void Update() override;

  void RefreshStates();
  void OnClickRewardBoxClick(int stage);
  void OnBtnClose();
  void OnBtnCardPackage();
  // Bus handlers while open: a new card redraws; a paid stage of this row redraws.
  void OnGotNewCard(BaseEvent& e);
  void OnAutoGetReward(BaseEvent& e);
  GalleryCardsShelfController* InitShelf(std::vector<std::shared_ptr<Config::CardConfig>> cardConfigs,
                                         engine::Transform* tf_ScrollView);

  const EnterGalleryRestaurantsUIParm& Parm() const { return _parm; }
  GalleryCardsShelfController* Shelf() const { return _galleryCardsShelfController.Get(); }
  engine::Transform* Box(int stage) const;  // 1 to 4
  const GalleryRestaurantsUIView& View() const { return _view; }

 private:
  void RefreshStatesUnguarded();
  engine::Routine StartGuider();
  void StopListening();

  GalleryRestaurantsUIView _view;
  EnterGalleryRestaurantsUIParm _parm;
  std::vector<engine::Ref<engine::Transform>> mRewardBoxList;
  engine::Ref<GalleryCardsShelfController> _galleryCardsShelfController;
  float mRewardSliderLength = 0;
  std::vector<std::pair<std::string, EventListenerToken>> tokens_;
  bool firstFrame_ = true;
};

}  // namespace Corvane
