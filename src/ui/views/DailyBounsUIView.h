#pragma once
// Binding of the layout "Common/DailyBounsUI": the seven day cells, the
// reward of the day shown large, and the two claim buttons.
#include <array>

#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class DailyBounsUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/DailyBounsUI";
  static constexpr const char* AssetPath4Component = "UI/Common/DailyBounsUI";

  // "DailyBounsUI/Day<i>/Day/..."
  struct Day {
    engine::Ref<engine::Image> ImageYesterday, ImageToday, ImageTommrrow, ImageIcon, RightImage;
    engine::Ref<engine::Text> TextAwardNumber, DayText;
  };

  engine::Ref<engine::Transform> Panel;  // "DailyBounsUI"
  std::array<Day, 7> Days;
  engine::Ref<engine::Button> ButtonClaim;
  engine::Ref<engine::Text> TextClaimButton;
  engine::Ref<engine::Button> ButtonDoubleClaim;
  engine::Ref<engine::Transform> TransformTodayMark, TransformTommrrow;
  engine::Ref<engine::Image> ImageShowIcon;
  engine::Ref<engine::Text> TextShowCount;
  engine::Ref<engine::Image> RewardInfoBg;

  DailyBounsUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
