#pragma once
// One world of the choose-the-world window ("UI/ChooseTheWorld/ChooseTheWorldItem_1"):
// its name and picture, locked or not, and for an open world the star
// progress of its current reward step with the reward box. A tap on the entry
// travels to the world (or closes the window for the current one); a tap on
// the box claims a due reward through the reward window, or shows what the
// step's reward holds.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "world/WorldProgress.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class ChooseTheWorldItemController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/ChooseTheWorld/ChooseTheWorldItem_1";
  static constexpr const char* kAtlas = "ChooseWorldAtlas/ChooseWorldAtlas";

  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Text> WorldName;
    engine::Ref<engine::Button> CountryButton;
    engine::Ref<engine::Image> CountryImage;
    engine::Ref<engine::Image> ChooseCountryBottom;
    engine::Ref<engine::Image> SpotLight1;
    engine::Ref<engine::Image> SpotLight2;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> SliderGroup;
    engine::Ref<engine::Image> SliderBG;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> NumberText;
    engine::Ref<engine::Button> PromptButton;
    engine::Ref<engine::Animator> PromptAnimator;
    engine::Ref<engine::Image> Box;
    engine::Ref<engine::GameObject> CompleteGroup;
    engine::Ref<engine::Text> CompleteText;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  std::optional<WorldProgress> wpData;
  engine::Ref<engine::Text> worldNameText;
  engine::Ref<engine::Button> countryButton;
  engine::Ref<engine::Image> countryImage;
  engine::Ref<engine::Image> chooseCountryBottom;
  engine::Ref<engine::Image> spotLightImage_1;
  engine::Ref<engine::Image> spotLightImage_2;
  engine::Ref<engine::GameObject> lockNode;
  engine::Ref<engine::GameObject> sliderGroupTr;
  engine::Ref<engine::Image> progressBgImage;
  engine::Ref<engine::Slider> progresSlider;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Image> promptImage;
  engine::Ref<engine::Button> promptButton;
  engine::Ref<engine::Animator> boxAnimator;
  engine::Ref<engine::GameObject> completeGroupTr;
  engine::Ref<engine::Text> completeText;
  int currStarIdx = 1;

  // Binds the entry's nodes and buttons (once) and draws the world.
  void Init(const WorldProgress& wp);
  void Refresh();
  void OnBtnSelectCountry();
  void OnBtnBox();
  // Whether the current step's reward is due, and the step's reward text
  // (empty once all three are claimed). Moves currStarIdx to the step.
  void GetReward(bool& canClaim, std::string& rewardStr);

 protected:
  void OnDestroy() override;

 private:
  Bindings view_;
  bool bound_ = false;
};

}  // namespace Corvane
