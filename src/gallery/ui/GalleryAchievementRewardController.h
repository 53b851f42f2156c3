#pragma once
// The pop-up "Gallery/GalleryAchievementReward": the cards that achievements
// have just paid, one large card at a time with the achievement's text. A tap
// shows the next card or, after the last, closes; the last card can carry a
// button that opens the gallery on the achievement albums at the first card.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryAchievementReward.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "gallery/ui/GalleryViewBinding.h"
#include "ui/UIWindow.h"

namespace Corvane {

namespace Config {
class CardConfig;
}

// The window's plain binding: binding always moves the root to its local zero
// first; a child the layout lacks fails it with a logged error naming the
// layout and the path.
class GalleryAchievementRewardView : public GalleryPlainView {
 public:
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::Image> _img;
  engine::Ref<engine::Transform> tf_DescriptionText;
  engine::Ref<engine::Text> _txt_DescriptionText;
  engine::Ref<engine::Transform> tf_placeholder;

  GalleryAchievementRewardView();
};

class GalleryAchievementRewardController : public UIWindow {
 public:
  static constexpr const char* kPath = "Gallery/GalleryAchievementReward";
  static constexpr const char* kGalleryPath = "Gallery/GalleryUI";

  void PrivateAwake() override;
  void Update() override;

  void Init(std::vector<EnterGalleryAchievementRewardParm> cardList);
  // Shows the next card; whether the go button shows.
  bool Refresh();
  void OnBtnClose();
  void OnGoto();

  GalleryCardCellController* Cell() const { return _ctrl.Get(); }
  const std::shared_ptr<Config::CardConfig>& Shown() const { return _config; }
  bool GotoShown() const;
  const GalleryAchievementRewardView& View() const { return _view; }

 private:
  GalleryAchievementRewardView _view;
  std::shared_ptr<Config::CardConfig> _config;
  engine::Ref<GalleryCardCellController> _ctrl;
  std::vector<EnterGalleryAchievementRewardParm> m_ClaimedCardIsList;
  int m_ShowCardIdIndex = 0;
  engine::Ref<engine::Button> m_GotoButton;
  bool firstFrame_ = true;
};

}  // namespace Corvane
