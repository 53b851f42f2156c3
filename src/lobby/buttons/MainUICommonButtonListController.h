#pragma once
// The lobby's event list on "__ResidentGroup": timed events, the month card
// and remove-ads. In the World scene it leaves out the types that belong to
// an activity scene; in the Activity scene it builds only the types of that
// scene's activity.
#include <functional>

#include "lobby/buttons/MainUIButtonListController.h"

namespace Corvane {

class MainUICommonButtonListController : public MainUIButtonListController {
 public:
  enum class ButtonType : int {
    MonthCardBuy = 201,
    MonthCardSignIn = 202,
    ThanksGiving = 203,
    WinStreak = 204,
    LevelRush = 205,
    ComboMaster = 206,
    MysteryBox = 207,
    Halloween2020 = 208,
    Christmas2020 = 209,
    RogueLike = 210,
    DessertRush = 211,
    HamburgerRush = 212,
    ColorRush = 213,
    RogueLikeGalleryButton = 214,
    WinStreakTimeBuff = 215,
    ExpressCompete2021 = 216,
    Halloween2021 = 217,
    EndlessTreasure2022 = 218,  // never built
    RemoveAds = 219,
  };

  // The level rush's world guide step and tutorial.
  static constexpr int kLevelRushGuideStep = 610001;
  static constexpr int kLevelRushTutorialId = 70001;

  // Sets (empty: clears) the creator of `type` for lists that wake from now on.
  static bool RegisterCreator(ButtonType type, Creator creator);
  // Clears every registered creator (tests).
  static void ResetCreators();

  IMainUIScrollListButton* GetButton(ButtonType type) { return GetButtonByType(static_cast<int>(type)); }
  bool GetButtonVisible(ButtonType type) { return GetButtonVisibleByType(static_cast<int>(type)); }
  void ScrollToButton(ButtonType type, std::function<void()> action) {
    ScrollToButtonByType(static_cast<int>(type), std::move(action));
  }
  void RemoveButtonFromList(ButtonType type) { RemoveButtonFromListByType(static_cast<int>(type)); }
  // The first that applies: the Halloween 2020 button's own guide, the level
  // rush's card guide, the Christmas 2020 button's own guide, the rogue-like
  // button's own guide (then scrolled to); otherwise false.
  bool TryShowGuide() override;

 protected:
  void Awake() override;
  const ListSetup& Setup() const override;
  const CreatorTable& Creators() const override;
  bool AllowedInScene(int type) const override;
  int RemovedType(BaseEvent& evt) const override;

 private:
  // Type -> activity type of the scene it belongs to: {214 -> 36}.
  std::map<int, int> _buttonInActivityScene;
};

}  // namespace Corvane
