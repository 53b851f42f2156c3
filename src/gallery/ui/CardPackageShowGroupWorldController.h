#pragma once
// The animated card pack of the card-pack window, one layout per world: its
// states (appear, loop, open, close), five card slots, the pack-count badge
// and an idle hint that comes up 3 s after the fifth card is out. Its clips'
// events are handed to the window that owns it.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Corvane {

namespace Config {
class CardBagConfig;
}
class GalleryCardLotteryResultController;

class CardPackageShowGroupWorldController : public engine::Behaviour {
 public:
  enum class AnimatorState { Appear = 0, Loop = 1, Open = 2, Close = 3 };
  static constexpr const char* kLayoutFormat = "UI/GalleryCardPackage/CardPackageShowGroupWorld";
  static constexpr double kIdleHintDelay = 3.0;

  // The layout world of a pack's world: 2 and above keep theirs, else 1.
  static int LayoutWorld(int worldId) { return worldId >= 2 ? worldId : 1; }
  static void RegisterAnimationEvents();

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
  engine::Ref<engine::GameObject> _idleAnimator;
  engine::Ref<engine::GameObject> _idleText;
  std::vector<engine::Ref<engine::GameObject>> m_Placeholders;
  int shownTimes_ = 0;
};

}  // namespace Corvane
