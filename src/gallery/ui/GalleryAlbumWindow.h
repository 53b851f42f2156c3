#pragma once
// The window of one album "Gallery/GalleryRestaurantsUI": a shelf of the
// album's cards, a bar of owned cards against the album's last target with
// up to four stage boxes placed at their targets, a card-shop button and a
// back button. A stage whose target is reached is paid as soon as a redraw
// sees it (outside a running step guide); the award pop-up's close redraws,
// so several reached stages are paid one after another. On opening it
// scrolls to the first new card, where the new-card guide may start.
#include <memory>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIWindow.h"

namespace engine {
class Transform;
}

namespace Corvane {

namespace Config {
class CardConfig;
class RewardConfig;
}  // namespace Config
class GalleryCardsShelfController;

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
  GalleryCardsShelfController* InitShelf(std::vector<std::shared_ptr<Config::CardConfig>> cardConfigs,
                                         engine::Transform* tf_ScrollView);

  const EnterGalleryRestaurantsUIParm& Parm() const { return _parm; }
  GalleryCardsShelfController* Shelf() const { return _galleryCardsShelfController.Get(); }
  engine::Transform* Box(int stage) const;  // 1 to 4

 private:
  void RefreshStatesUnguarded();
  engine::Routine StartGuider();
  void StopListening();

  EnterGalleryRestaurantsUIParm _parm;
  std::vector<engine::Ref<engine::Transform>> mRewardBoxList;
  engine::Ref<GalleryCardsShelfController> _galleryCardsShelfController;
  float mRewardSliderLength = 0;
  std::vector<std::pair<std::string, EventListenerToken>> tokens_;
  bool firstFrame_ = true;
};

}  // namespace Corvane
