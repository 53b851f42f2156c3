#pragma once
// The gallery's first-time guides: the first free card pack (lottery guide),
// the album that received its cards (after-lottery guide), the first repeated
// card, the first two achievement cards, switching card packs, the spin
// wheel, the bingo's lobby icon, shop cell and help, the Christmas bell
// event's album, and the second world's card packs. Each guide is a chain of
// sub-steps; a sub-step is one request to the step guide over one target. Every operation checks its own condition and
// does nothing when its guide does not apply, so windows call them
// unconditionally. The only saved result is a guide's finished step id.
// Targets are held by weak handle: a target destroyed during a wait ends its
// sub-step. Main thread only.
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "gallery/GalleryGuides.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class GalleryCardCellController;
class WorldGuideManager;

// The Christmas bell event as its album guide sees it, filled by the event;
// unfilled, the guide never applies.
struct GalleryBellAlbum {
  std::function<bool()> openOrInReward;
  std::function<bool()> allStagesClaimed;
  std::function<int()> puzzleType;  // the puzzle type of the event's album, -1 without one
  std::function<void()> finalRewardBi;
};

class GalleryGuider : public Manager<GalleryGuider>, public GalleryGuides {
 public:
  static constexpr int kWorld2Level = 9011;
  static constexpr int kBingoIconLevel = 2021;
  static constexpr int kBingoShopLevel = 2011;

  // ---- conditions ----
  bool CanStartLottery() const;
  bool IsAfterLottery() override;
  bool IsStartAchievementRecordAvailable() const;
  bool IsStartNextAchievementRecordAvailable() const;
  bool IsShouldShowGalleryWorld2Guider() override;
  // The bell event's album guide: unfinished, no other gallery guide marked, the
  // event open or paying out and all its stages claimed.
  bool CheckXmasActivityGuider() const;
  static void SetBellAlbum(GalleryBellAlbum album);
  bool HasAchievementCard() override { return hasAchievementCard; }

  // ---- GalleryGuides ----
  void StartGuiderSayHow2Play(engine::Behaviour& owner, engine::GameObject* packageBtn, Action onTouch) override;
  void StartGuiderOn1stRestaurant(engine::Behaviour& owner, engine::GameObject* cell, Action onTouch) override;
  void StartGuiderAchievementClickTab(engine::Behaviour& owner, engine::Toggle* toggle) override;
  void StartGuiderActivityClickTab(engine::Behaviour& owner, engine::Toggle* toggle) override;
  void StartGuiderOn1stSubAchievement(engine::Behaviour& owner, engine::GameObject* cell, Action onTouch) override;
  void StartGuiderOnGalleryActivityCell(engine::Behaviour& owner, engine::GameObject* cell, int albumType,
                                        Action onTouch) override;
  bool TryShowGalleryWorld2CardPackageGuide(engine::GameObject* target, Action onTouch) override;
  void OnGalleryUIClosed() override;
  void StartGuiderAchievement(engine::Behaviour& owner) override;
  void StartGuiderAchievementClick1stCard(engine::Behaviour& owner,
                                          std::vector<engine::Ref<GalleryCardCellController>> cells) override;
  void StartGuiderAchievementCard(engine::Behaviour& owner, engine::GameObject* target,
                                  engine::GameObject* closeButton, Action closeAction) override;
  void StartGuiderNextAchievement(engine::Behaviour& owner, engine::GameObject* costButton, Action findLevel) override;
  void StartGuiderOnNewCard(engine::Behaviour& owner, engine::GameObject* newFlag, engine::Button* lastBox,
                            engine::Button* packageBtn, Action openShop) override;
  void StartGuiderOnLotteryBtn(engine::Behaviour& owner, engine::GameObject* openButton, Action onTouch) override;
  void StartGuider1stRepeatedCard(engine::Behaviour& owner, engine::GameObject* repeatMark) override;
  void StartGuideSwitchCardPackage(engine::GameObject* nextButton, Action onTouch) override;
  bool TryShowGalleryWorld2SelectWorldGuide(engine::GameObject* target, Action onTouch) override;
  void StartGuiderOnLotteryWindow(engine::Behaviour& owner, engine::GameObject* tab, Action onTouch) override;
  void StartGuiderOnSpin(engine::Behaviour& owner, engine::GameObject* tab, Action onTouch) override;
  void TryShowGalleryWorld2CardShopSelectWorldBefore(engine::GameObject* tab, Action onTouch) override;
  bool TryShowGalleryWorld2CardShopSelectWorld(engine::GameObject* foldButton, Action onTouch) override;
  bool TryShowGalleryWorld2CardShopInfo(engine::GameObject* infoButton, Action onTouch) override;
  void StartGuiderOnBingoShpCell(engine::Behaviour& owner, TargetOf target, Action onTouch,
                                 Action scrollToTarget) override;
  void StartGuiderOnBingoMainUIIcon(engine::Behaviour& owner, engine::GameObject* button, Action onTouch) override;
  void StartGuiderOnBingoHelp1(engine::Behaviour& owner, engine::GameObject* button, Action onTouch) override;
  void StartGuiderOnBingoHelp2(engine::Behaviour& owner, engine::GameObject* button, Action onTouch) override;
  void StartGuiderOnMainUIIcon(engine::Behaviour& owner, engine::GameObject* icon, Action onTouch) override;
  void StartGuiderAchievementClickGalleryIcon(engine::Behaviour& owner, engine::GameObject* button,
                                              Action onTouch) override;
  // The lobby's gallery button, second world (the request follows 0.2 s later).
  bool TryShowGalleryWorld2MainButtonGuide(engine::GameObject* button, Action onTouch);

  // ---- the routines (public for tests that run them nested) ----
  engine::Routine SayHow2Play(engine::Behaviour* owner, engine::Ref<engine::GameObject> packageBtn, Action onTouch);
  engine::Routine OnPackageBtn(engine::Ref<engine::GameObject> packageBtn, Action onTouch);
  engine::Routine OnLotteryWindow(engine::Ref<engine::GameObject> tab, Action onTouch);
  engine::Routine OnLotteryBtn(engine::Ref<engine::GameObject> button, Action onTouch);
  engine::Routine On1stRestaurant(engine::Ref<engine::GameObject> cell, Action onTouch);
  engine::Routine OnNewCard(engine::Ref<engine::GameObject> flag, engine::Ref<engine::GameObject> box,
                            engine::Ref<engine::GameObject> packageBtn, Action openShop);
  engine::Routine RestaurantIntroduce(engine::Ref<engine::GameObject> box, engine::Ref<engine::GameObject> packageBtn,
                                      Action openShop);
  engine::Routine EndGuiderGalleryAfterLottery(engine::Ref<engine::GameObject> packageBtn, Action openShop);
  engine::Routine RepeatedCard(engine::Ref<engine::GameObject> mark);
  engine::Routine Achievement();
  engine::Routine AchievementClickGalleryIcon(engine::Ref<engine::GameObject> button, Action onTouch);
  engine::Routine AchievementClickTab(engine::Ref<engine::GameObject> toggle);
  engine::Routine On1stSubAchievement(engine::Ref<engine::GameObject> cell, Action onTouch);
  engine::Routine AchievementClick1stCard(std::vector<engine::Ref<GalleryCardCellController>> cells);
  engine::Routine AchievementCard(engine::Ref<engine::GameObject> target, engine::Ref<engine::GameObject> close,
                                  Action closeAction);
  engine::Routine AchievementCloseInfo(engine::Ref<engine::GameObject> close, Action closeAction);
  engine::Routine NextAchievementCard();
  engine::Routine NextAchievementLevel(engine::Ref<engine::GameObject> costButton, Action findLevel);
  engine::Routine OnSpin(engine::Ref<engine::GameObject> tab, Action onTouch);
  engine::Routine OnBingoMainUIIcon(engine::Ref<engine::GameObject> button, Action onTouch);
  engine::Routine OnBingoShopCell(TargetOf target, Action onTouch, Action scrollToTarget);
  engine::Routine OnBingoHelp1(engine::Ref<engine::GameObject> button, Action onTouch);
  engine::Routine OnBingoHelp2(engine::Ref<engine::GameObject> button, Action onTouch);
  engine::Routine OnMainUIIcon(engine::Ref<engine::GameObject> icon, Action onTouch);
  engine::Routine XmasActivityOnMainUIIcon(engine::Ref<engine::GameObject> icon, Action onTouch);
  engine::Routine ActivityClickTab(engine::Ref<engine::GameObject> toggle);
  engine::Routine OnGalleryActivityCell(engine::Ref<engine::GameObject> cell, int albumType, Action onTouch);
  // After the gallery closes: the like-us offer, else the rate-us one, when the lottery guide came from the lobby.
  engine::Routine AfterGalleryClosed(bool fromLobbyIcon);

  bool hasAchievementCard = false;
  std::vector<engine::Ref<GalleryCardCellController>> _controllers;
  bool _isDoingLotteryGuide = false;

 private:
  WorldGuideManager* Wgm() const;
  bool Finished(int step) const;
  void Mark(int step) const;
};

}  // namespace Corvane
