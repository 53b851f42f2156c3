#pragma once
// The lobby's offer list on "__ActivitiesGroup": offers, piggy banks and a
// few social and reward entries. Features register their creators here.
#include <functional>

#include "lobby/buttons/MainUIButtonListController.h"

namespace Corvane {

class MainUIActivityButtonListController : public MainUIButtonListController {
 public:
  enum class ButtonType : int {
    StarterPack = 201,
    PiggyBank = 202,
    PiggyBank2022 = 203,
    PushBundle = 204,
    StoreSale = 205,
    LimitOffers = 206,
    FiveOffers = 207,
    FiveOffers2022 = 208,
    BoostSpecialOffer = 209,  // never built
    SpecialOfferSale = 210,
    FoodFestival = 211,
    WeeklyDiamonds = 212,
    UpgradePackage = 213,
    EndlessTreasure2022 = 214,
    WatchAds = 215,
    Invite = 216,
    Facebook = 217,
  };

  // The world guide step and tutorial of the list's guide.
  static constexpr int kGuideStep = 111191;
  static constexpr int kGuideTutorialId = 20008;

  // Sets (empty: clears) the creator of `type` for lists that wake from now on.
  static bool RegisterCreator(ButtonType type, Creator creator);
  // Back to the creators of the lobby's own side buttons only (tests).
  static void ResetCreators();

  IMainUIScrollListButton* GetButton(ButtonType type) { return GetButtonByType(static_cast<int>(type)); }
  bool GetButtonVisible(ButtonType type) { return GetButtonVisibleByType(static_cast<int>(type)); }
  void ScrollToButton(ButtonType type, std::function<void()> action) {
    ScrollToButtonByType(static_cast<int>(type), std::move(action));
  }
  void RemoveButtonFromList(ButtonType type) { RemoveButtonFromListByType(static_cast<int>(type)); }
  // Fewer than 5 buttons or step 111191 finished: false. Otherwise true, and
  // after 0.5 s the world guide points at the to-bottom button.
  bool TryShowGuide() override;
  // Writes each button's type and sort value to the error log.
  void Debug_LogSortOrder();

 protected:
  const ListSetup& Setup() const override;
  const CreatorTable& Creators() const override;
  int RemovedType(BaseEvent& evt) const override;

 private:
  engine::Routine ShowGuideLater();
};

}  // namespace Corvane
