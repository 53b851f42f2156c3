/*
 * Gives the gallery's windows and buttons a guide service to call, whether or not one has been
 * set. Get returns the object last given to Set or, while the pointer is null, a built-in one
 * whose methods warn and do nothing else, so callers need no null test. The pointer is the state
 * the two share, and the first Set also registers a reset hook that clears it.
 */
#include "gallery/GalleryGuides.h"

#include "engine/EveryReset.h"
#include "engine/Seam.h"

namespace Corvane {

namespace {

void Warn() { engine::WarnSeamUnfilled("GalleryGuides::Set", "the gallery's first-time guides do not show"); }

// Callbacks passed in are dropped without being called, so a caller must not rely on onTouch or
// closeAction to go on while this object answers. The bool methods answer false.
class UnfilledGalleryGuides final : public GalleryGuides {
 public:
  void StartGuiderSayHow2Play(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
  void StartGuiderOn1stRestaurant(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
  void StartGuiderAchievementClickTab(engine::Behaviour&, engine::Toggle*) override { Warn(); }
  void StartGuiderActivityClickTab(engine::Behaviour&, engine::Toggle*) override { Warn(); }
  void StartGuiderOn1stSubAchievement(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
  void StartGuiderOnGalleryActivityCell(engine::Behaviour&, engine::GameObject*, int, Action) override { Warn(); }
  // The comma runs Warn first and then yields false, which lets a void call share the return
  // statement.
  bool TryShowGalleryWorld2CardPackageGuide(engine::GameObject*, Action) override { return Warn(), false; }
  bool HasAchievementCard() override { return Warn(), false; }
  void OnGalleryUIClosed() override { Warn(); }
  void StartGuiderAchievement(engine::Behaviour&) override { Warn(); }
  void StartGuiderAchievementClick1stCard(engine::Behaviour&,
                                          std::vector<engine::Ref<GalleryCardCellController>>) override {
    Warn();
  }
  void StartGuiderAchievementCard(engine::Behaviour&, engine::GameObject*, engine::GameObject*, Action) override {
    Warn();
  }
  void StartGuiderNextAchievement(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
  void StartGuiderOnNewCard(engine::Behaviour&, engine::GameObject*, engine::Button*, engine::Button*,
                            Action) override {
    Warn();
  }
  void StartGuiderOnLotteryBtn(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
  void StartGuider1stRepeatedCard(engine::Behaviour&, engine::GameObject*) override { Warn(); }
  void StartGuideSwitchCardPackage(engine::GameObject*, Action) override { Warn(); }
  bool TryShowGalleryWorld2CardShopSelectWorld(engine::GameObject*, Action) override { return Warn(), false; }
  bool TryShowGalleryWorld2CardShopInfo(engine::GameObject*, Action) override { return Warn(), false; }
  bool IsAfterLottery() override { return Warn(), false; }
  bool IsShouldShowGalleryWorld2Guider() override { return Warn(), false; }
  bool TryShowGalleryWorld2SelectWorldGuide(engine::GameObject*, Action) override { return Warn(), false; }
  void StartGuiderOnLotteryWindow(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
  void StartGuiderOnSpin(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
  void TryShowGalleryWorld2CardShopSelectWorldBefore(engine::GameObject*, Action) override { Warn(); }
  void StartGuiderOnBingoShpCell(engine::Behaviour&, TargetOf, Action, Action) override { Warn(); }
  void StartGuiderOnBingoHelp1(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
  void StartGuiderOnBingoHelp2(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
  void StartGuiderOnMainUIIcon(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
  void StartGuiderOnBingoMainUIIcon(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
  void StartGuiderAchievementClickGalleryIcon(engine::Behaviour&, engine::GameObject*, Action) override { Warn(); }
};

// Not owned: nothing here deletes it, so the object given to Set must live until another Set or a
// reset replaces it.
GalleryGuides* g_guides = nullptr;

}  // namespace

// The answer depends on the pointer at the time of the call; a reference kept across a later Set
// still names the old object.
GalleryGuides& GalleryGuides::Get() {
  static UnfilledGalleryGuides unfilled;
  return g_guides ? *g_guides : unfilled;
}

void GalleryGuides::Set(GalleryGuides* guides) {
  // A function-local static is initialised once, so Set(a) followed by Set(b) registers one hook,
  // not two, and leaves b in place.
  static const bool hooked [[maybe_unused]] = (engine::AddEveryResetHook([] { g_guides = nullptr; }), true);
  g_guides = guides;
}

}  // namespace Corvane
