#pragma once
// The animated card pack of the card-pack window, one layout per world: its
// states (appear, loop, open, close), five card slots, the pack-count badge
// and an idle hint that comes up 3 s after the fifth card is out. Its clips'
// events are handed to the window that owns it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryViewBinding.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Corvane {

namespace Config {
class CardBagConfig;
}
class GalleryCardLotteryResultController;

// One binding serves every world's show layout ("CardPackageShowGroupWorld{n}").
class CardPackageShowGroupWorld1View : public GalleryCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryCardPackage/CardPackageShowGroupWorld1";
  static constexpr const char* AssetPath4Component = "UI/GalleryCardPackage/CardPackageShowGroupWorld1";
  struct Slot {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;
  };
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> __MultipleImageTransform;
  engine::Ref<engine::RectTransform> __MultipleImageRectTransform;
  engine::Ref<engine::Image> __MultipleImageImage;
  engine::Ref<engine::Transform> __openBtnTransform;
  engine::Ref<engine::RectTransform> __openBtnRectTransform;
  engine::Ref<engine::Button> __openBtnButton;
  engine::Ref<engine::Image> __openBtnImage;
  // "5Cards/__placeholder0" to "5Cards/__placeholder4".
  Slot __placeholder[5];
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> __TextTransform;
  engine::Ref<engine::RectTransform> __TextRectTransform;
  engine::Ref<engine::Text> __TextTextMesh;
  CardPackageShowGroupWorld1View();
};

class CardPackageShowGroupWorldController : public engine::Behaviour {
 public:
  enum class AnimatorState { Appear = 0, Loop = 1, Open = 2, Close = 3 };
  static constexpr const char* kLayoutFormat = "UI/GalleryCardPackage/CardPackageShowGroupWorld";
  static constexpr double kIdleHintDelay = 3.0;
  // The hint picture swings to (x + 30, y - 50) and back, 0.6 s each way.
  static constexpr float kIdleSwingX = 30, kIdleSwingY = -50, kIdleSwingSeconds = 0.6f;

  // The layout world of a pack's world: 2 and above keep theirs, else 1.
  static int LayoutWorld(int worldId) { return worldId >= 2 ? worldId : 1; }
  static void RegisterAnimationEvents();
  // "CardPackageShowGroupWorld{w}_{suffix}" for the layout world of `worldId`.
  std::string StateName(AnimatorState state) const;

  CardPackageShowGroupWorldController();
  void Awake() override;

  void SetController(GalleryCardLotteryResultController* controller) { m_Controller = controller; }
  void SetCardBagConfig(std::shared_ptr<Config::CardBagConfig> config) { m_CardBagConfig = std::move(config); }
  const std::vector<engine::Ref<engine::GameObject>>& GetPlaceHolders() const { return m_Placeholders; }
  engine::Animator* GetAnimator() const;
  void SetLeftTimes(int times) { SetTimesImage(times); }
  void SetTimesImage(int times);
  // The badge's count while it shows, else 0.
  int ShownTimes() const { return shownTimes_; }
  void PlayAnimator(AnimatorState state);
  bool IsSameWorld(int worldId) const;
  bool IdleHintShown() const;
  const CardPackageShowGroupWorld1View& View() const { return m_View; }
  // The hint picture's endless swing, started on wake.
  const engine::Tween& IdleSwing() const { return idleSwing_; }

  // Animation events.
  void OnOpenPackageButtonEnable();
  void OnCardAppear0();
  void OnCardAppear1();
  void OnCardAppear2();
  void OnCardAppear3();
  void OnCardAppear4();
  void GalleryCardLotteryResult() {}
  void Text();

 private:
  engine::Routine ShowIdleHint();
  void CardAppear(int index);

  engine::Ref<GalleryCardLotteryResultController> m_Controller;
  std::shared_ptr<Config::CardBagConfig> m_CardBagConfig;
  std::map<AnimatorState, std::string> m_AnimatorStates;
  CardPackageShowGroupWorld1View m_View;
  engine::Ref<engine::GameObject> _idleAnimator;
  engine::Ref<engine::GameObject> _idleText;
  std::vector<engine::Ref<engine::GameObject>> m_Placeholders;
  int shownTimes_ = 0;
  engine::Tween idleSwing_;
};

}  // namespace Corvane
