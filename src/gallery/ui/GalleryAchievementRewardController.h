#pragma once
// The pop-up "Gallery/GalleryAchievementReward": the cards that achievements
// have just paid, one large card at a time with the achievement's text. A tap
// shows the next card or, after the last, closes; the last card can carry a
// button that opens the gallery on the achievement albums at the first card.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "gallery/GalleryAchievementReward.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}

namespace Corvane {

namespace Config {
class CardConfig;
}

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

 private:
  std::shared_ptr<Config::CardConfig> _config;
  engine::Ref<GalleryCardCellController> _ctrl;
  std::vector<EnterGalleryAchievementRewardParm> m_ClaimedCardIsList;
  int m_ShowCardIdIndex = 0;
  engine::Ref<engine::Button> m_GotoButton;
  bool firstFrame_ = true;
};

}  // namespace Corvane
