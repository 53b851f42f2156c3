#pragma once
// The daily-bonus window "Common/DailyBounsUI": the seven days of the cycle,
// the reward of the day shown large, a claim button and a button that doubles
// the claim after a rewarded video watched to the end. A claimed day turns
// the window to show tomorrow's reward; the claim button then reads "OK" and
// closes the window, which lets the lobby pop-up queue go on.
//
// The reward is in the save before its fly effect starts; the window refreshes
// when the effect ends (or at once when there is nothing to fly to).
#include <array>
#include <cstdint>

#include "engine/Object.h"
#include "ui/UIWindow.h"
#include "ui/views/DailyBounsUIView.h"

class BaseEvent;

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class DailyBounsUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/DailyBounsUI";
  static constexpr const char* kAtlas = "UIDailyBonus/UIDailyBonus";
  static constexpr float kFlyTime = 1.2f;

  struct DayItem {
    engine::Ref<engine::Image> ImageYesterday, ImageToday, ImageTommrrow, ImageIcon, RightImage;
    engine::Ref<engine::Text> TextAwardNumber, DayText;
  };

  std::array<DayItem, 7> dayItems;
  engine::Ref<engine::Button> ButtonClaim, ButtonDoubleClaim;
  engine::Ref<engine::Text> TextClaimButton;
  engine::Ref<engine::Transform> TransformTodayMark, TransformTommrrow;
  engine::Ref<engine::Image> ImageShowIcon;
  engine::Ref<engine::Text> TextShowCount;
  engine::Ref<engine::Image> RewardInfoBg;
  int ShowDay = 1;
  int State = 0;  // a DailyBonusModel::BonusState

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;

  void Refresh();
  void OnClickClaim();
  void OnClickDoubleClaim();
  // Claims the shown day `ratio` times and flies the reward.
  void Claim(int ratio);

 private:
  void OnClaimDailyBonus(BaseEvent& evt);
  void Close();

  DailyBounsUIView view_;
  engine::Ref<engine::Transform> panel_;
  bool listening_ = false;
  bool closing_ = false;
};

}  // namespace Corvane
