#pragma once
// The gallery's first-time guides, as the gallery windows and lobby buttons
// call them. The guider that decides whether a guide applies and shows it is
// set by its owner; until then every call writes one warning (for all calls
// together), shows nothing and answers "no guide shown".
#include <functional>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Behaviour;
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace Corvane {

class GalleryCardCellController;

class GalleryGuides {
 public:
  using Action = std::function<void()>;
  using TargetOf = std::function<engine::GameObject*(int shopType)>;
  virtual ~GalleryGuides() = default;

  // The routines below run on `owner` and end when it is destroyed.
  // Main window.
  virtual void StartGuiderSayHow2Play(engine::Behaviour& owner, engine::GameObject* packageBtn, Action onTouch) = 0;
  virtual void StartGuiderOn1stRestaurant(engine::Behaviour& owner, engine::GameObject* cell, Action onTouch) = 0;
  virtual void StartGuiderAchievementClickTab(engine::Behaviour& owner, engine::Toggle* toggle) = 0;
  virtual void StartGuiderActivityClickTab(engine::Behaviour& owner, engine::Toggle* toggle) = 0;
  virtual void StartGuiderOn1stSubAchievement(engine::Behaviour& owner, engine::GameObject* cell, Action onTouch) = 0;
  virtual void StartGuiderOnGalleryActivityCell(engine::Behaviour& owner, engine::GameObject* cell, int albumType,
                                                Action onTouch) = 0;
  virtual bool TryShowGalleryWorld2CardPackageGuide(engine::GameObject* target, Action onTouch) = 0;
  virtual bool HasAchievementCard() = 0;
  virtual void OnGalleryUIClosed() = 0;
  // The achievement card reward window, on each card it shows.
  virtual void StartGuiderAchievement(engine::Behaviour& owner) = 0;
  // The achievement album's shelf, once it holds its second cell.
  virtual void StartGuiderAchievementClick1stCard(engine::Behaviour& owner,
                                                  std::vector<engine::Ref<GalleryCardCellController>> cells) = 0;
  // The card information window, when it opens.
  virtual void StartGuiderAchievementCard(engine::Behaviour& owner, engine::GameObject* target,
                                          engine::GameObject* closeButton, Action closeAction) = 0;
  virtual void StartGuiderNextAchievement(engine::Behaviour& owner, engine::GameObject* costButton,
                                          Action findLevel) = 0;
  // The album window, on the new card it scrolled to.
  virtual void StartGuiderOnNewCard(engine::Behaviour& owner, engine::GameObject* newFlag, engine::Button* lastBox,
                                    engine::Button* packageBtn, Action openShop) = 0;
  // The card-pack window.
  virtual void StartGuiderOnLotteryBtn(engine::Behaviour& owner, engine::GameObject* openButton, Action onTouch) = 0;
  virtual void StartGuider1stRepeatedCard(engine::Behaviour& owner, engine::GameObject* repeatMark) = 0;
  virtual void StartGuideSwitchCardPackage(engine::GameObject* nextButton, Action onTouch) = 0;
  virtual bool TryShowGalleryWorld2CardShopSelectWorld(engine::GameObject* foldButton, Action onTouch) = 0;
  virtual bool TryShowGalleryWorld2CardShopInfo(engine::GameObject* infoButton, Action onTouch) = 0;
  // The lottery guide has opened exactly one guide pack and its album guide is due.
  virtual bool IsAfterLottery() = 0;
  // The world-2 toggle of the main window.
  virtual bool IsShouldShowGalleryWorld2Guider() = 0;
  virtual bool TryShowGalleryWorld2SelectWorldGuide(engine::GameObject* target, Action onTouch) = 0;
  // Shop panel tabs.
  virtual void StartGuiderOnLotteryWindow(engine::Behaviour& owner, engine::GameObject* tab, Action onTouch) = 0;
  virtual void StartGuiderOnSpin(engine::Behaviour& owner, engine::GameObject* tab, Action onTouch) = 0;
  virtual void TryShowGalleryWorld2CardShopSelectWorldBefore(engine::GameObject* tab, Action onTouch) = 0;
  virtual void StartGuiderOnBingoShpCell(engine::Behaviour& owner, TargetOf target, Action onTouch,
                                         Action scrollToTarget) = 0;
  // The bingo window's help button, and the next-page button of its help pages.
  virtual void StartGuiderOnBingoHelp1(engine::Behaviour& owner, engine::GameObject* button, Action onTouch) = 0;
  virtual void StartGuiderOnBingoHelp2(engine::Behaviour& owner, engine::GameObject* button, Action onTouch) = 0;
  // Lobby buttons. The gallery icon: the lottery guide's first step, else the bell album's.
  virtual void StartGuiderOnMainUIIcon(engine::Behaviour& owner, engine::GameObject* icon, Action onTouch) = 0;
  virtual void StartGuiderOnBingoMainUIIcon(engine::Behaviour& owner, engine::GameObject* button, Action onTouch) = 0;
  virtual void StartGuiderAchievementClickGalleryIcon(engine::Behaviour& owner, engine::GameObject* button,
                                                      Action onTouch) = 0;

  // The guider set by its owner, else the stand-in that warns once.
  static GalleryGuides& Get();
  // Null puts the stand-in back. A world reset does too.
  static void Set(GalleryGuides* guides);
};

}  // namespace Corvane
