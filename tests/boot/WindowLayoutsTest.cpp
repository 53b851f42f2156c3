// Every window layout under resources/UI opens headless with its controller,
// and holds every path its bindings look up; every shipped layout's enum
// fields hold numbers their components know.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <cmath>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "account/AppleLoginController.h"
#include "account/ChooseProgressController.h"
#include "account/DeletionConfirmController.h"
#include "account/DeletionFakeConfirmController.h"
#include "account/coupon/CouponController.h"
#include "account/mail/FBMailBoxController.h"
#include "account/mail/MailController.h"
#include "account/social/FBLikeController.h"
#include "account/social/FBLoginPrompts.h"
#include "account/social/FriendHeadController.h"
#include "account/social/InviteBackgroundController.h"
#include "account/social/InviteItems.h"
#include "activity/christmas2020/Christmas2020Views.h"
#include "activity/collectrank/CollectChallengeViews.h"
#include "activity/easter2020/Easter2020Views.h"
#include "activity/combomaster/ComboMasterWindows.h"
#include "activity/easter2020/Easter2020RewardWindows.h"
#include "activity/express/ExpressCompeteViews.h"
#include "activity/fixture/FixtureEvent.h"
#include "activity/flipcard/FlipCardInstall.h"
#include "activity/flipcard/FlipCardLevelWidgets.h"
#include "activity/flipcard/FlipCardWindows.h"
#include "activity/halloweencandy/HalloweenCandyInstall.h"
#include "activity/monthcard/MonthCardWindows.h"
#include "activity/monthcard/WeeklyDiamondsWindows.h"
#include "activity/ranking/RankingListController.h"
#include "activity/roguelike/RogueLikeLevelViews.h"
#include "activity/roguelike/RogueLikeBook.h"
#include "activity/roguelike/RogueLikeBuffChoose.h"
#include "activity/roguelike/RogueLikeLobby.h"
#include "activity/roguelike/RogueLikeMap.h"
#include "activity/roguelike/RogueLikeStageViews.h"
#include "activity/roguelike/RogueLikeTop.h"
#include "activity/rush/RushLayoutPaths.h"
#include "activity/rush/RushViews.h"
#include "activity/treasure/EndlessTreasureViews.h"
#include "activity/streak/StreakLayoutPaths.h"
#include "activity/streak/StreakWindows.h"
#include "activity/streak/TimeBuffViews.h"
#include "activity/streak/TimeBuffWindows.h"
#include "activity/xmas/XmasLobby.h"
#include "activity/xmas/XmasNotices.h"
#include "activity/xmas/XmasViews.h"
#include "activity/christmas2020/Christmas2020HubWindows.h"
#include "activity/christmas2020/Christmas2020LackOfResources.h"
#include "activity/christmas2020/Christmas2020LevelWidgets.h"
#include "activity/christmas2020/Christmas2020LobbyButton.h"
#include "activity/christmas2020/Christmas2020QuickPlayButton.h"
#include "activity/christmas2020/Christmas2020TrackView.h"
#include "activity/christmas2020/Christmas2020MainWindow.h"
#include "activity/christmas2020/Christmas2020Stages.h"
#include "activity/halloween2020/Halloween2020MainWindow.h"
#include "activity/halloween2020/Halloween2020Stages.h"
#include "activity/halloween2021/Halloween2021SpinViews.h"
#include "activity/halloween2020/Halloween2020RewardWindows.h"
#include "activity/halloween2020/Halloween2020CurrencyViews.h"
#include "activity/halloween2021/Halloween2021HubPopups.h"
#include "activity/halloween2021/Halloween2021LayoutSetViews.h"
#include "activity/halloween2021/Halloween2021NoticeViews.h"
#include "activity/halloween2021/Halloween2021PassGuide.h"
#include "activity/halloween2021/Halloween2021PassWindow.h"
#include "activity/halloween2021/Halloween2021Sale.h"
#include "activity/halloween2021/Halloween2021LevelViews.h"
#include "activity/halloween2021/Halloween2021MainViews.h"
#include "activity/halloween2021/Halloween2021SceneViews.h"
#include "activity/league/LeaderboardViews.h"
#include "activity/piggybank/LegendPiggyBankWindows.h"
#include "activity/piggybank/PiggyBank2022Windows.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "activity/storesale/StoreSaleWindows.h"
#include "economy/store/removeads/RemoveAdsWindows.h"
#include "economy/store/cells/StoreItemControllers.h"
#include "economy/store/result/shopPurchaseController.h"
#include "economy/store/window/StoreUIController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/excavate/ExcavateViews.h"
#include "gallery/games/spin/GallerySpinRewardViews.h"
#include "gallery/games/spin/GallerySpinViews.h"
#include "gallery/ui/GalleryActivityCellView.h"
#include "gallery/ui/GalleryShopPanelViews.h"
#include "level/ui/LevelCompletedUIController.h"
#include "level/ui/LevelRetryView.h"
#include "level/ui/MoreguestView.h"
#include "lobby/buttons/RemoveAdsButtonContorller.h"
#include "lobby/main/MainUIController.h"
#include "lobby/settings/ChooseLanguageController.h"
#include "lobby/settings/CookingDiscardSelectController.h"
#include "lobby/settings/CookingDiscardTextTipController.h"
#include "lobby/settings/LanguageItemController.h"
#include "lobby/settings/SetController.h"
#include "lobby/support/ContactUsController.h"
#include "lobby/support/PrivacyPolicyController.h"
#include "lobby/support/RateUsController.h"
#include "plugins/adrewards/NewSeeADSGetBoxController.h"
#include "plugins/adrewards/RewardVideoController.h"
#include "plugins/adrewards/views/TVRewardPropCellView.h"
#include "plugins/adrewards/views/TVRewardUIView.h"
#include "support/engine/WorldTest.h"
#include "tasks/TasksInstall.h"
#include "tasks/ui/DailyTaskViews.h"
#include "ui/CodeGenView.h"
#include "ui/CommonGetRewardController.h"
#include "ui/CommonTextNoticeController.h"
#include "ui/CommonTipsController.h"
#include "ui/Notice3Controller.h"
#include "ui/Notice4Controller.h"
#include "ui/NoticeController.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"
#include "ui/views/ActivityTokenStoreView.h"
#include "ui/views/BGeffectView.h"
#include "ui/views/BuyEnergyView.h"
#include "ui/views/CommonContentTipView.h"
#include "ui/views/CommonHandGuideView.h"
#include "ui/views/CommonUnlockTipsView.h"
#include "ui/views/ContactUsCellView.h"
#include "ui/views/ContactUsItem2View.h"
#include "ui/views/ContactUsItemView.h"
#include "ui/views/DailyBounsUIView.h"
#include "ui/views/DownloadProgressView.h"
#include "ui/views/FacebookButtonView.h"
#include "ui/views/FlyBoxView.h"
#include "ui/views/FlyTrailView.h"
#include "ui/views/HourlyBonusView.h"
#include "ui/views/IdleGuideView.h"
#include "ui/views/InviteButtonView.h"
#include "ui/views/LevelPropertyView.h"
#include "ui/views/LevelTipsCookerCellView.h"
#include "ui/views/LevelTipsNotUpgradeableCellView.h"
#include "ui/views/LevelTipsView.h"
#include "ui/views/NewEventView.h"
#include "ui/views/PropTipView.h"
#include "ui/views/Protective_cover_TXView.h"
#include "ui/views/RewardNWInfinityEnergyView.h"
#include "ui/views/RewardVideoButtonView.h"
#include "ui/views/SetView.h"
#include "ui/views/StoreBoostItemNewView.h"
#include "ui/views/StoreBreviaryItemView.h"
#include "ui/views/StoreGiftbagItemNewView.h"
#include "ui/views/StoreGiftbagRewardView.h"
#include "ui/views/StorePurchaseItemNewView.h"
#include "ui/views/StoreUINewView.h"
#include "ui/views/TipBoxArrowUpperView.h"
#include "ui/views/TipRewardWhiteView.h"
#include "ui/views/TopUIView.h"
#include "ui/views/UINewWorldView.h"
#include "ui/views/WelcomeBackView.h"
#include "world/restaurant/CookerLevelUpAtRestaurantUIController.h"
#include "world/restaurant/FoodCookerCellController.h"
#include "world/windows/ChooseTheWorldItemController.h"
#include "world/windows/ChooseTheWorldUIController.h"
#include "world/windows/NewRestaurantController.h"

namespace window_layouts_test {

namespace {

using Corvane::CodeGenView;
using MakeView = std::function<std::unique_ptr<CodeGenView>()>;

// The tables below hold factories and not views, because a view registers its own refs in its
// constructor and is then filled by a lookup. A fresh object is made for each check: a layout
// tried at two resolutions calls its factory twice and sees no refs left from the first pass. The
// result is handed on as a CodeGenView, so a class used with Make has to derive from it and needs
// a constructor without arguments.
template <class V>
MakeView Make() {
  // The lambda returns a unique_ptr to V, which std::function converts to the base pointer on each
  // call. Nothing is constructed while a table is being filled; the constructor of V runs when a
  // test calls the factory.
  return [] { return std::make_unique<V>(); };
}
// A binding whose constructor picks the parts of a shared layout.
template <class V, class... A>
MakeView MakeOf(A... args) {
  // The arguments are captured by value, since the factory runs after MakeOf has returned. The
  // lambda is not mutable, so V receives the same constant copies on each call.
  // MakeOf<RushCardMainView>(false) and MakeOf<RushCardMainView>(true) thus become two independent
  // factories of one class.
  return [=] { return std::make_unique<V>(args...); };
}

// One class serves the store offers and learns from its constructor argument which layout it
// stands for. Each row writes the name twice, once as the key of the table and once as this
// argument. Nothing here compares the two, so they have to be kept equal by hand; otherwise the
// layout would be searched for the parts of another one.
MakeView StoreOfferPaths(const char* layout) {
  // Just the pointer is captured, not the text. The rows pass string literals, which live as long
  // as the program does. The buffer of a temporary std::string would be gone by the time a test
  // calls the factory, so a computed name needs a captured std::string instead.
  return [layout] { return std::make_unique<Corvane::StoreOfferLayoutView>(layout); };
}

// The loading cover's art of a world: the cover's controller looks up its "icon".
class LoadingArtView : public CodeGenView {
 public:
  // The type of a ref is part of the check: a path counts as held when the child is there and
  // carries that component, the rule PlainView below depends on. A Transform asks for little more
  // than the child itself, so this row proves that the icon exists and not that it shows a
  // picture.
  engine::Ref<engine::Transform> icon;
  // The constructor only declares what to look for; the ref stays empty until BindAll has run.
  // Bind is given the member itself, so the view has to stay at its address between the two steps.
  // The factories see to that by building it on the heap and passing on the pointer.
  LoadingArtView() { Bind("icon", icon); }
  // Default arguments are taken from the static type of the call and not from the override that
  // runs. The true written here applies to calls made on a LoadingArtView; the table test calls
  // through a CodeGenView pointer, where the default of the base counts.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// A gallery layout by the paths its code reaches.
class GalleryPaths : public CodeGenView {
 public:
  // refs_ gets its full size before the first Bind. Bind keeps hold of the element it is given,
  // and letting the vector grow afterwards would move the elements and leave the earlier bindings
  // pointing at freed memory. With one ref per entry, a path that is listed twice is bound twice,
  // each time to its own ref.
  explicit GalleryPaths(const std::vector<std::string>& paths) : refs_(paths.size()) {
    // These refs ask for a GameObject, so a row built from bare paths proves that a child exists
    // at each path, and not that it carries a button, a text or an image. Where the component
    // matters, the row needs a view class with typed refs in place of, or next to, the list of
    // paths.
    for (std::size_t i = 0; i < paths.size(); ++i) Bind(paths[i], refs_[i]);
  }
  // The boolean result is not used by the table test. It reads MissingPaths() afterwards, which
  // names what was not found, so a single pass over a layout can report several gaps at once.
  bool FindChildren(engine::Transform* root, bool resetPosition) override { return BindAll(root, resetPosition); }

 private:
  // Bind needs a place for what it finds. The objects are not read again in this class, but the
  // storage has to live as long as the view, because the bindings refer to it.
  std::vector<engine::Ref<engine::GameObject>> refs_;
};
// An empty list is allowed and turns the row into a pure loading check: nothing is bound, so
// nothing can be missing. Christmas2020/FlyTrail is such a row. It is still needed, because the
// table test stops at a layout that has no row at all, and an empty list records that the layout
// was considered.
MakeView Paths(std::vector<std::string> paths) {
  // The closure owns its copy of the list. The vectors returned by helpers such as AlbumWindow()
  // are temporaries that die once the row is built, whereas the factory is called later and more
  // than once.
  return [paths] { return std::make_unique<GalleryPaths>(paths); };
}
// A layout's generated binding plus the further paths its controller finds by name.
template <class V>
class ViewPlusPaths : public V {
 public:
  // The constructor of V runs first and binds the paths of the generated view; the extra ones are
  // added to the same object afterwards. One lookup then covers both lists, and MissingPaths() can
  // name a gap in either. FindChildren is inherited from V, so V has to search through BindAll, or
  // the added paths would not be looked at.
  explicit ViewPlusPaths(const std::vector<std::string>& paths) : refs_(paths.size()) {
    // this-> is required here. V is a template parameter, so Bind comes from a dependent base
    // class, and an unqualified call would not be searched for there.
    for (std::size_t i = 0; i < paths.size(); ++i) this->Bind(paths[i], refs_[i]);
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> refs_;
};
// Meant for a controller that reaches children by name beyond those its view class binds. The
// Christmas 2020 button, for example, adds Root/AddQuantityText and Root/IconImage to
// Christmas2020ButtonView. Nothing is passed on to V, so a class whose constructor needs arguments
// cannot be used here; such a row lists a MakeOf factory and a Paths factory side by side.
template <class V>
MakeView MakeWith(std::vector<std::string> paths) {
  return [paths] { return std::make_unique<ViewPlusPaths<V>>(paths); };
}
// A plain binding (no base) checked like the generated ones: its own lookup
// runs, and each path it missed is declared again with a component no layout
// has, so the check names it.
template <class V>
class PlainView : public CodeGenView {
 public:
  // Works in three steps: view_ searches by its own means, the paths it missed are bound here
  // again, and BindAll then fails for those and so lists them in the MissingPaths() of this
  // object, where the tests look. If view_ found everything, nothing is bound and the list stays
  // empty. An instance is good for one lookup, which is how the factories use it; another call
  // would bind on top of the first.
  bool FindChildren(engine::Transform* root, bool) override {
    view_.FindChildren(root);
    // The size is fixed before the loop for the same reason as that of refs_ above: an element
    // must not move once Bind has been given it.
    misses_.resize(view_.MissingPaths().size());
    for (std::size_t i = 0; i < misses_.size(); ++i) Bind(view_.MissingPaths()[i], misses_[i]);
    // The resetPosition argument is not passed on. The second search serves only to fill the list
    // of missing paths, so it is told to leave the position of the root alone, and whatever view_
    // did to the root stands.
    return BindAll(root, false);
  }

 private:
  // A component type private to this class, which no layout can contain. The lookup therefore
  // fails even where the child itself exists. That is needed when view_ missed a path because of
  // the component and not because of the child: a plain Transform ref would find the child and
  // hide the gap.
  class Absent : public engine::Component {};
  V view_;
  std::vector<engine::Ref<Absent>> misses_;
};
// For views that do not derive from CodeGenView. V has to offer a constructor without arguments, a
// FindChildren that takes the root, and a MissingPaths() that can be counted and indexed.
// GallerySpinRewardCellView and GalleryFunctionInformationView are checked this way.
template <class V>
MakeView MakePlain() {
  return [] { return std::make_unique<PlainView<V>>(); };
}
// The gallery's windows register where the game installs the gallery.
[[maybe_unused]] void (*const kGalleryInstall)() = &Corvane::InstallGallery;
// The address is taken but the function is not called. The reference alone makes the linker bring
// in the unit that defines it, together with the static initialisers of that unit. Without it
// nothing here would name the unit, and a window could be absent by name although its class is
// compiled. The attribute keeps the unread constant from causing a warning.
[[maybe_unused]] void (*const kGalleryGamesInstall)() = &Corvane::InstallGalleryGames;
// So do the daily tasks' and the achievements'.
[[maybe_unused]] void (*const kTasksInstall)() = &Corvane::InstallTasks;
// Paths relative to a single achievement row, used with two roots: as they stand, plus four more,
// for Common/AchievementsItem, and behind "Notice1/AchievementsItem/" for the row nested in
// Common/Notice1. Of the stars, star1 and star8 are looked up; the ones between them are not
// checked here.
const std::vector<std::string> kAchievementRow{"Desc", "Image", "star/star1/star", "star/star8/star",
                                               "Slider/Fill Area/Number", "Slider"};
// Written relative to the top bar's own root, so that the same list can check the bar alone, as
// Gallery/GalleryTopUI, and the bar nested in Gallery/GalleryUI, where Prefixed puts
// "__GalleryTopUI/" in front. A child renamed in one of the two layouts is then reported for that
// layout with its full path.
const std::vector<std::string> kGalleryTopBar{
    "TopUILayout/__Coin/__CoinIcon", "TopUILayout/__Coin/__CoinText", "TopUILayout/__Debris/DebrisIcon",
    "TopUILayout/__Debris/__DebrisText", "TopUILayout/__Debris/InformationButton",
    "TopUILayout/__PuzzleDebris/PuzzleDebrisIcon", "TopUILayout/__PuzzleDebris/__PuzzleDebrisText",
    "TopUILayout/__PuzzleDebris/InformationButton", "TopUILayout/__Diamonds/__DiamondsIcon",
    "TopUILayout/__Diamonds/__DiamondText", "TopUILayout/__Diamonds/InformationButton"};
// Puts the prefix in front of each path without adding a separator, so the prefix has to end in a
// slash: "Notice1/" and "TitleText" give "Notice1/TitleText", whereas "Notice1" would give
// "Notice1TitleText". The order is kept, and an empty list gives an empty list.
std::vector<std::string> Prefixed(const std::string& prefix, const std::vector<std::string>& paths) {
  std::vector<std::string> out;
  for (const auto& p : paths) out.push_back(prefix + p);
  return out;
}
// The thirteen children asked of GalleryPuzzle/GalleryPuzzleTypeCell. AlbumCell(true) further down
// yields the same set in another order for the restaurant cell, so a change to what these cells
// have in common has to be made in both places.
const std::vector<std::string> kAlbumCell{
    "__Image", "__TextName", "__RewardState/__Slider", "__RewardState/__RewardBtn", "__RewardState/__RewardProgressTxt",
    "__CompletedState/__CompletedStateText", "__RedPoint", "__RedPointDebris", "__NewCardState/__PlusNumberText",
    "__LoadingStateGroup/__LockState", "__LoadingStateGroup/__DownloadState/DownLoadButton",
    "__LoadingStateGroup/__DownloadState/Image", "__LoadingStateGroup/__DownloadState/TextProgress"};
// An album picture's card slots with their state children.
std::vector<std::string> AlbumSlots(const std::string& content, int count, bool shadow) {
  // The content group is listed by itself first, so that its absence is reported under its own
  // name as well as through the slots below it. The result holds 1 + 3 × count paths, or 1 + 4 ×
  // count with the shadow: 18 slots give 55 or 73, and 20 slots with the shadow give 81.
  std::vector<std::string> paths{content};
  // The numbers in the slot names begin at 1, so the loop runs up to and including count. The name
  // ThanksgivingGalleryCell is used in the layouts of other seasons too, which is why one helper
  // can serve them with a different content path and count.
  for (int i = 1; i <= count; ++i) {
    const std::string slot = content + "/ThanksgivingGalleryCell" + std::to_string(i) + "/";
    for (const char* child : {"__NormalState", "__DisabledState", "__SelectedState"}) paths.push_back(slot + child);
    // The album windows pass false and the previews pass true. Among the share pictures built
    // through this helper, those of Christmas 2020 and Christmas 2021 are the ones that pass
    // false. A wrong flag shows quickly: with true on a layout that has no shadows, each slot adds
    // a missing ShadowImage.
    if (shadow) paths.push_back(slot + "ShadowImage");
  }
  return paths;
}
// The template of fifteen album windows, from Thanksgiving to Christmas 2021, so a path added here
// is demanded of all of them at once. It makes 6 fixed paths and 55 for the slots, 61 together.
// Eighteen slots are asked for in each; where an album has more, such as a season whose share
// picture is checked up to 20, the rest is not covered by this list. An album that departs from
// the template builds its own list from the helpers below.
std::vector<std::string> AlbumWindow() {
  // The Mapleleaves counter stands beside ROOT and not under it, so its paths carry no ROOT
  // prefix. Paths are relative to the object the view is given, here the root object of the
  // window's layout, whose own name does not appear in them.
  std::vector<std::string> paths{"ROOT/__backBtn", "ROOT/__ContentGroup/__BgButton",
                                 "ROOT/__ContentGroup/__InformationButton/**GalleryContentTip/Root/ContentGroup/__Text",
                                 "ROOT/__cardPackageBtn", "Mapleleaves/__QuantityText", "Mapleleaves/AddButton"};
  // false leaves out the ShadowImage children, which the previews ask for and these windows do
  // not.
  for (const auto& p : AlbumSlots("ROOT/__ContentGroup", 18, false)) paths.push_back(p);
  return paths;
}
// The counterpart of AlbumWindow for the picture previews. The root is named "__ROOT" here and
// "ROOT" there, and the two must not be mixed up, since a path is looked up by its exact text. Two
// fixed paths and 73 for eighteen slots with their shadows make 75. Some rows that use it are
// opened as windows and others are built as plain objects; the list is the same for both.
std::vector<std::string> AlbumPreview() {
  std::vector<std::string> paths{"__ROOT/BottomGroup/__ShareButton/__ButtonText", "__ROOT/__ReturnButton"};
  for (const auto& p : AlbumSlots("__ROOT/__ContentGroup", 18, true)) paths.push_back(p);
  return paths;
}
// The albums whose layouts depart from the template: slots "<name><i>" with
// the given state children under `content`.
std::vector<std::string> SlotsOf(const std::string& content, const std::vector<std::string>& names,
                                 const std::vector<std::string>& children) {
  // Unlike AlbumSlots, this leaves the names of the slots and of their children to the caller, for
  // layouts that call them something else. It yields 1 + names × children paths: eighteen names
  // with three children give 55. The slashes are added here, so content, names and children are
  // passed without one at either end.
  std::vector<std::string> paths{content};
  // The paths come out slot by slot, with all children of one name before the next name. With the
  // names "PuzzleCell1" and "PuzzleCell2" and the children "__NormalState" and "__DisabledState",
  // both states of the first cell precede those of the second.
  for (const auto& name : names)
    for (const auto& child : children) paths.push_back(content + "/" + name + "/" + child);
  return paths;
}
// Writes the numbers 1 to count into a name: Numbered("GalleryCell{0}", 18) gives GalleryCell1 to
// GalleryCell18. The marker may stand anywhere in the name, as in
// "ThanksgivingGalleryCell{0}Disabled", where the number is followed by more text. A count of 0
// gives an empty list.
std::vector<std::string> Numbered(const std::string& format, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    std::string name = format;
    // The format has to contain "{0}". Without it find returns npos, and replace throws
    // std::out_of_range. The 3 is the length of the marker, and just the first marker in a name is
    // replaced, so a name with two numbers cannot be made this way.
    name.replace(name.find("{0}"), 3, std::to_string(i));
    names.push_back(name);
  }
  return names;
}
// The first list is taken by value, so a temporary is moved in and extended, while a named list is
// copied and stays as it was. That allows nested calls such as Joined(Joined(x, y), z), which keep
// the order x, y, z. Entries are not compared, so a path that both lists contain appears twice in
// the result.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Begins with a slash because it is appended directly to the path of an information button, and
// the parents of these buttons differ: ROOT/__ContentGroup/__InformationButton,
// ROOT/__PuzzleContentGroup/__InformationButton and ROOT/InformationButton all take it. The end of
// the path, from the tip down to its text, is the same for the three.
const std::string kTipText = "/**GalleryContentTip/Root/ContentGroup/__Text";
// For albums that keep the disabled picture in an object of its own: the numbered cell holds
// __NormalState, and a second, separately named slot holds __DisabledState. The name of the
// background button is a parameter because Easter 2022 writes it "__BGButton" and the Halloween
// albums "__BgButton". The names of the copies are a parameter because Halloween 2021 does not
// number its first one.
std::vector<std::string> CopyAlbum(int count, const std::string& bg, std::vector<std::string> copies) {
  // Both calls of SlotsOf begin with the content group, so it appears twice in the list and is
  // bound to two refs. Three fixed paths, 21 for twenty cells and 21 for twenty copies make 45;
  // with nine of each the sum is 23. What a single season has beyond that is joined on in its own
  // row.
  return Joined(Joined({"ROOT/__backBtn", "ROOT/__ContentGroup/" + bg, "ROOT/__ContentGroup/__InformationButton" + kTipText},
                       SlotsOf("ROOT/__ContentGroup", Numbered("ThanksgivingGalleryCell{0}", count), {"__NormalState"})),
                SlotsOf("ROOT/__ContentGroup", copies, {"__DisabledState"}));
}
// The preview that goes with CopyAlbum. The root is a parameter because Halloween 2021 names it
// "ROOT", and Halloween 2020 and Easter 2022 "__ROOT". The slots arrive as finished names, so a
// layout with irregular ones can pass its own list.
std::vector<std::string> CopyPreview(const std::string& root, const std::vector<std::string>& slots) {
  // Two fixed paths, the content group and two children per slot: twenty slots give 43 paths and
  // nine give 21. The separate disabled copies are not part of this list; the row of Easter 2022
  // joins them on itself under their shorter names.
  return Joined({root + "/BottomGroup/__ShareButton/__ButtonText", root + "/__ReturnButton"},
                SlotsOf(root + "/__ContentGroup", slots, {"__NormalState", "ShadowImage"}));
}
// counter is the object beside ROOT that shows the quantity: "Snowflake" for the album with
// sixteen pieces and "Bell" for the one with a single piece. A piece keeps both of its states
// below one cell, so SlotsOf is needed once here, and not twice as in CopyAlbum.
std::vector<std::string> XmasAlbum(int count, const std::string& counter) {
  // Seven fixed paths, the content group and two states per piece: sixteen pieces make 40 paths
  // and a single piece makes 10. Note that backBtn and cardPackageBtn carry no leading underscores
  // in these layouts, although the same buttons do in AlbumWindow.
  return Joined({"ROOT/backBtn", "ROOT/cardPackageBtn", "ROOT/__WholePuzzleImage", "ROOT/__WholePuzzleImage2",
                 "ROOT/__PuzzleContentGroup/__BgButton", "ROOT/__PuzzleContentGroup/__InformationButton" + kTipText,
                 counter + "/__QuantityText"},
                SlotsOf("ROOT/__PuzzleContentGroup", Numbered("PuzzleCell{0}", count), {"__NormalState", "__DisabledState"}));
}
// The previews name their groups without the leading underscores that the album windows use:
// "ROOT/ContentGroup" here, "ROOT/__PuzzleContentGroup" there. Two fixed paths, the content group
// and two states per piece make 35 for sixteen pieces and 5 for one.
std::vector<std::string> XmasPreview(int count) {
  return Joined({"ROOT/BottomGroup/ShareButton/__ButtonText", "ROOT/ReturnButton"},
                SlotsOf("ROOT/ContentGroup", Numbered("PuzzleCell{0}", count), {"__NormalState", "__DisabledState"}));
}
// The slot names of one preview that does not number them evenly. Starting from the regular list
// and replacing the two exceptions keeps the other eighteen names in step with Numbered, and keeps
// the exceptions visible.
std::vector<std::string> Easter2022PreviewSlots() {
  auto names = Numbered("ThanksgivingGalleryCell{0}", 20);
  // The index counts from 0 and the names from 1, so index 16 is the seventeenth slot and index 17
  // the eighteenth. After both lines the list runs ThanksgivingGalleryCell16, Cell17, Cell18,
  // ThanksgivingGalleryCell19. The list has to hold at least eighteen names for these writes, and
  // the 20 above provides them.
  names[16] = "Cell17";
  names[17] = "Cell18";
  return names;
}
// The puzzle album has a layout of its own, so it shares no helper with the season albums. Its
// list comes to 40 paths: 8 written out, 4 gift cells with 2 parts each, and 12 puzzle pieces with
// 2 children each.
std::vector<std::string> PuzzleAlbum() {
  const std::string reward = "ROOT/RewardScheduleGroup/Reward/";
  // reward is the common parent of the reward bar's children and ends in a slash, so the names can
  // be appended to it as they are. If the reward group moves in the layout, this prefix is the one
  // place to follow it.
  std::vector<std::string> paths{"ROOT/__backBtn", reward + "__SliderFood", reward + "RewardBoxGroup/__ButtonReward",
                                 reward + "RewardBoxGroup/__ScheduleTextFood",
                                 reward + "RewardBoxGroup/__GalleryTipReward/GalleryTipReward/Root/__rewards",
                                 "ROOT/__WholePuzzleImage", "ROOT/__WholePuzzleImage2", "ROOT/__cardPackageBtn"};
  // For k = 2 this adds the Bottom and the Top below
  // ROOT/RewardScheduleGroup/Reward/__SliderFoodGiftGroup/__GiftCell2/BoxGroup. Each part begins
  // with a slash, because it follows directly after the number of the cell.
  for (int k = 1; k <= 4; ++k)
    for (const char* part : {"/BoxGroup/Bottom", "/BoxGroup/Top"})
      paths.push_back(reward + "__SliderFoodGiftGroup/__GiftCell" + std::to_string(k) + part);
  // Twelve pieces, each with its picture and its mark for a new piece. The mark lies two levels
  // below the piece, so a lost StateGroup shows up as twelve missing paths in the same layout,
  // while a single lost piece shows up as two.
  for (int i = 1; i <= 12; ++i)
    for (const char* part : {"/__PuzzleImage", "/StateGroup/__NewState"})
      paths.push_back("ROOT/__PuzzleGroupContent/GalleryPuzzleCell" + std::to_string(i) + part);
  return paths;
}
// The restaurant and the achievement cell differ in one child, so the flag chooses between 13 and
// 12 paths. Two separate lists would let the twelve shared names drift apart.
std::vector<std::string> AlbumCell(bool restaurant) {
  std::vector<std::string> paths{"__Image", "__TextName", "__RewardState/__Slider", "__RewardState/__RewardBtn",
                                 "__RewardState/__RewardProgressTxt", "__CompletedState/__CompletedStateText",
                                 "__RedPoint", "__NewCardState/__PlusNumberText", "__LoadingStateGroup/__LockState",
                                 "__LoadingStateGroup/__DownloadState/DownLoadButton",
                                 "__LoadingStateGroup/__DownloadState/Image",
                                 "__LoadingStateGroup/__DownloadState/TextProgress"};
  // Only Gallery/GalleryRestaurantCell is asked for this second red point. Asking it of
  // Gallery/GalleryAchievementCell as well would demand a child that its row does not claim to
  // have.
  if (restaurant) paths.push_back("__RedPointDebris");
  return paths;
}
// The flip-card windows register where the game installs the event.
[[maybe_unused]] void (*const kFlipCardInstall)() = &Corvane::InstallFlipCard;
// So do the candy event's.
[[maybe_unused]] void (*const kHalloweenCandyInstall)() = &Corvane::InstallHalloweenCandy;
// The list for the candy event's main window: six boxes with 4 paths each and 9 paths around them,
// 33 together. They hang below an object named HalloweenCandyCollectMain, which is the first part
// of each path and so sits under the root of the layout.
std::vector<std::string> CandyBoxes() {
  std::vector<std::string> paths;
  for (int id = 1; id <= 6; ++id) {
    // The boxes are numbered through, but lie in two groups: 1 to 3 in LeftGroup and 4 to 6 in
    // RightGroup. Box 4 is therefore found at
    // HalloweenCandyCollectMain/Background/RightGroup/Stage4/StageBackgroundUp/. The numbering
    // does not start again in the right group, so Stage1 there would be wrong.
    const std::string box = std::string("HalloweenCandyCollectMain/Background/") + (id <= 3 ? "LeftGroup" : "RightGroup") +
                            "/Stage" + std::to_string(id) + "/StageBackgroundUp/";
    // StageBackgroundDown lies inside StageBackgroundUp in this layout, so its three paths go
    // through both objects, while Box hangs directly below StageBackgroundUp. The prefix ends in a
    // slash and the parts therefore begin without one.
    for (const char* p : {"StageBackgroundDown/UseCandyButton/QuantityText", "StageBackgroundDown/UseCandyDisabledState/QuantityText",
                          "StageBackgroundDown/UseCandyFinishState", "Box"})
      paths.push_back(box + p);
  }
  // The paths outside the boxes are shorter by their common parent, which is added in the loop
  // body. GetWaterScheduleGroup is listed by itself and again as the parent of its ScheduleText:
  // the first asks for the group as an object, the second for the label in it.
  for (const char* p : {"Background/TopGroup/CloseButton", "Background/PlayButton", "Background/GetButton",
                        "Background/MiddleGroup/CandyQuantityGroup/Background/HelpButton",
                        "Background/MiddleGroup/CandyQuantityGroup/Background/QuantityText",
                        "Background/MiddleGroup/GetWaterScheduleGroup",
                        "Background/MiddleGroup/GetWaterScheduleGroup/ScheduleText",
                        "Background/MiddleGroup/Pumpkin_Ghost/Ghost", "Background/MiddleGroup/Pumpkin_Ghost/Pumpkin"})
    paths.push_back(std::string("HalloweenCandyCollectMain/") + p);
  return paths;
}
// Shared by the card pack displays of world 1 and world 2, so both layouts must keep the same
// child names. Of the numbered placeholders just 0 and 4 are asked for; a gap between them would
// not be noticed by this list.
const std::vector<std::string> kCardPackShow{
    "Root/WorldPackageGroup/__MultipleImage", "__openBtn", "5Cards/__placeholder0", "5Cards/__placeholder4",
    "5Cards/CloseButton", "__Text", "IdleImage"};
// Built by a lambda that is called on the spot, so the list can be const although part of it comes
// from a loop. The same form is used for the constants below. The work is done once at program
// start, and the paths are then copied into a factory when the table of bindings is filled. The
// spelling of names such as MiddelGroup and InfotmationButton has to equal that in the layout,
// since a path is compared as text.
const std::vector<std::string> kExcavateMain = [] {
  std::vector<std::string> paths{
      "Root/MiddelGroup/RewardTipGroup/BG/InfotmationButton", "Root/MiddelGroup/DisplayGroup/__Content",
      "Root/MiddelGroup/DisplayGroup/TimerGroup/__Text",     "Root/MiddelGroup/DisplayGroup/TimerGroup/__TimerText",
      "Root/MiddelGroup/DisplayGroup/HelpButton",            "Root/MiddelGroup/DisplayGroup/ResetButton",
      "Root/UnderGroup/BuyMoreButton/__PriceText",           "Root/UnderGroup/BuyMoreButton/__DisabledText",
      "Root/UnderGroup/MoreButton/__PriceText",              "Root/UnderGroup/MoreButton/__DisabledText",
      "Root/UnderGroup/DisableButton/__DisabledText",        "Root/__CloseButton"};
  for (int k = 1; k <= 4; ++k)
    for (const char* p : {"/__RewardIconImage", "/__IconImage"})
      paths.push_back("Root/MiddelGroup/RewardTipGroup/BG/RewardExchangeGroup/**RewardExchangeCell" + std::to_string(k) + p);
  return paths;
}();
// Four fixed paths and one quantity label for each of twelve icons, 16 in all. The price text is
// bound but not the buy button as such; because the label lies below the button, a lost button is
// still noticed through it.
const std::vector<std::string> kExcavateBuyCard = [] {
  std::vector<std::string> paths{"Root/BGUI/TitleGroup/__TitleText", "Root/BGUI/TitleGroup/__CloseButton",
                                 "Root/BGUI/ShowGroup/TimerGroup/__TimerText", "Root/BGUI/BuyButton/__PriceText"};
  // The icons are numbered from 1 to 12 and are checked by their quantity label alone. The picture
  // of an icon is not asked for here, unlike in the tips window below, which lists both.
  for (int k = 1; k <= 12; ++k)
    paths.push_back("Root/BGUI/ShowGroup/DescribeGroup/IconGroup/**Icon" + std::to_string(k) + "/__QuantityText");
  return paths;
}();
// Two fixed paths and twelve items with a picture and a quantity each, 26 in all. The items are
// named "**Item<k>" here and "**Icon<k>" in the window above, so the loops look alike but cannot
// share their prefix.
const std::vector<std::string> kExcavateTips = [] {
  std::vector<std::string> paths{"Root/CloseButton", "Root/BackgroundImage"};
  for (int k = 1; k <= 12; ++k)
    for (const char* p : {"/__IconImage", "/__QuantityText"})
      paths.push_back("Root/BackgroundImage/ShowGroup/PropGroup/**Item" + std::to_string(k) + p);
  return paths;
}();
// The paths of Excavate/ExcavateSpecialBox. The row for Excavate/ExcavateCell resembles it but is
// written out in its own place, because it looks deeper into the special group, down to its light
// effect. A change to the normal group, which both have in common, has to be made in both.
const std::vector<std::string> kExcavateBox{"Root/__NormalGroup/__IconImage", "Root/__NormalGroup/__BGButton1",
                                            "Root/__NormalGroup/__BGButton2", "Root/__SpecialGroup",
                                            "Root/__NullGroup", "Root/__Effect"};
// The list of the GalleryGoldCoinGame main window: 15 paths written out and 8 effect objects from
// the loop, 23 in all.
const std::vector<std::string> kBingoWindow = [] {
  // The two longest parents are named once and end in a slash. They are constants inside the
  // lambda, so they are gone after the list has been built and cannot be mistaken for complete
  // paths.
  const std::string balls = "Root/MiddelGroup/TeeingGroup/__TeeingScrollView/";
  const std::string card = "Root/MiddelGroup/DisplayGroup/__BallGroup/";
  std::vector<std::string> paths{"Root/MiddelGroup/InfotmationButton", balls + "Viewport/__Content",
                                 balls + "BottomBG/__QuantityText", "Root/MiddelGroup/TeeingGroup/ExtraGroup/__TopButton",
                                 "Root/MiddelGroup/TeeingGroup/ExtraGroup/__DownButton",
                                 "Root/MiddelGroup/DisplayGroup/TimerGroup/__Text",
                                 "Root/MiddelGroup/DisplayGroup/TimerGroup/__TimerText", card + "__Content",
                                 card + "EffectAddGroup/__EffectCenter", "Root/UnderGroup/BuyGroup/__BuyMoreButton/__PriceText",
                                 "Root/UnderGroup/__BuyMoreDisableButton", "Root/UnderGroup/__NewRoundButton",
                                 "Root/HelpButton", "Root/__CloseButton", "Root/TopContent"};
  // Adds a vertical and a horizontal effect object for each number from 1 to 4. For k = 3 these
  // are __EffectVertical3 and __EffectHorizontal3 below EffectAddGroup; the single __EffectCenter
  // beside them has no number and is in the fixed part above.
  for (int k = 1; k <= 4; ++k) {
    paths.push_back(card + "EffectAddGroup/__EffectVertical" + std::to_string(k));
    paths.push_back(card + "EffectAddGroup/__EffectHorizontal" + std::to_string(k));
  }
  return paths;
}();
// One card cell asks for 29 paths: Effect, 13 named children and 5 levels with 3 pictures each.
// They are bound as plain objects, so the list says which children must exist and not which of
// them are shown at the same time.
const std::vector<std::string> kCardCell = [] {
  // Effect stands beside GalleryCardCell and not below it, so it is placed in the list before the
  // loop that puts "GalleryCardCell/" in front of the other names.
  std::vector<std::string> paths{"Effect"};
  // The parts are held as const char* and turned into a std::string where the prefix is added.
  // Adding two string literals would not compile, so one side of the first + has to be a
  // std::string.
  for (const char* p :
       {"__SimpleCard/__DisSimpleCard", "__SimpleCard/__DisStarImageBg", "__AchievementCard/__DisAchievementCard",
        "__AchievementCard/__DisStarImageBg", "__AchievementCard/__DIsDecorationGroup",
        "ImageBgLevelGroup/__DisabledImageBgLevel", "__Image", "__Info/__InfoBtn/__InfoBtnText",
        "__Flag/__ExchangeState", "__Flag/__NewState", "__Flag/__NewState2", "__Flag/__RepeatState/__ImageBgLevel5",
        "__Flag/__RepeatState/RepeatImage/RepeatText"})
    paths.push_back(std::string("GalleryCardCell/") + p);
  // The number is appended to the last part of the path, so the parts end in the bare name: for k
  // = 5 the third one becomes GalleryCardCell/ImageBgLevelGroup/__ImageBgLevel5. An object with
  // the same last name under __Flag/__RepeatState is a separate one and is listed above.
  for (int k = 1; k <= 5; ++k)
    for (const char* p : {"__Stars/__StarImage", "__DisStars/__DisStarImage", "ImageBgLevelGroup/__ImageBgLevel"})
      paths.push_back("GalleryCardCell/" + std::string(p) + std::to_string(k));
  return paths;
}();

// Used for two windows, Gallery/GalleryCardInformation and
// Gallery/GalleryAchievementCardInformation. Both therefore need an inner object named
// GalleryCardInformation, including the second, whose own layout is named differently. Three paths
// at the root and ten below the inner object make 13.
const std::vector<std::string> kCardInformation = [] {
  std::vector<std::string> paths{"__PreviousButton", "__NextButton", "__CardScheduleText"};
  // Only these ten get the GalleryCardInformation/BGUI/ prefix; the two switch buttons and the
  // schedule text lie directly under the root. The buttons of the three state groups are numbered
  // to match their group, except that the first group is named __StateAchievement and not
  // __State1.
  for (const char* p :
       {"__TitleText", "__CloseButton", "TargetShowGroup/__placeholderGalleryCardCell",
        "__StateAchievement/TargetInforGroup/Background/__TitleText1",
        "__StateAchievement/TargetInforGroup/Background/__DescriptionText1",
        "__StateAchievement/TargetInforGroup/CurrentScheduleGroup/__Slider",
        "__StateAchievement/TargetInforGroup/CurrentScheduleGroup/__ScheduleText",
        "__StateAchievement/__Button1/__CostButton1", "__State2/__Button2/__CostButton2/__NumberText",
        "__State3/__Button3/__ShareButton"})
    paths.push_back(std::string("GalleryCardInformation/BGUI/") + p);
  return paths;
}();

// The tab icons of the gallery window (bound only; the NPC tab has no background icon).
std::vector<std::string> GalleryTabIcons() {
  // Kept apart from the main list of the gallery window and given its own factory in that row.
  // Five tabs with two icons each would be ten paths, and the tab without a background icon leaves
  // nine.
  std::vector<std::string> paths;
  for (const char* tab : {"Restaurants", "NPC", "Puzzle", "Achievement", "Holiday"}) {
    // The tab's name is appended to "__Toggle" without a separator, so "Holiday" becomes
    // ROOT/ToggleGroup/__ToggleHoliday. The names in the loop therefore have to equal the ends of
    // the toggle names in the layout.
    const std::string base = std::string("ROOT/ToggleGroup/__Toggle") + tab;
    paths.push_back(base + "/Checkmark/__IconImage");
    // tab is a const char*, so it is turned into a std::string before the comparison. Comparing
    // the pointer with the literal would compare addresses and not text, and the result could
    // differ from one build to another.
    if (std::string(tab) != "NPC") paths.push_back(base + "/Background/__IconImage");
  }
  return paths;
}

// Window path → every binding its controller uses.
const std::map<std::string, std::vector<MakeView>>& Bindings() {
  // A function-local static, filled on the first call and so after the constants above have been
  // initialised; a table at namespace scope would depend on its position among them. A row may
  // hold several factories, which are run one after another on the same open window. An empty list
  // is a valid row: the window is still opened with its controller, but no path is checked here. A
  // key may appear only once, since the map keeps one of two equal keys and drops the other
  // without a word.
  static const std::map<std::string, std::vector<MakeView>> table{
      {"Common/Login", {}},
      {"Common/DebugUi", {}},
      {"Common/GameDebugUI", {}},
      {"Gallery/GalleryUI",
       {Paths({"ROOT/ToggleGroup/__ToggleRestaurants/Background", "ROOT/ToggleGroup/__ToggleNPC/__RedPointNPC",
               "ROOT/ToggleGroup/__ToggleRestaurants/__RedPointRestaurants",
               "ROOT/ToggleGroup/__ToggleAchievement/__RedPointAchievement",
               "ROOT/ToggleGroup/__TogglePuzzle/__RedPointPuzzle", "ROOT/ToggleGroup/__ToggleHoliday/__RedPointHoliday",
               "ROOT/__ScrollViewRestaurants/Viewport/Content", "ROOT/__ScrollViewNPC",
               "ROOT/__ScrollViewAchievement/Viewport/Content", "ROOT/__ScrollViewPuzzle/Viewport/Content",
               "ROOT/__ScrollViewHoliday/Viewport/Content", "ROOT/__WorldSelectToggleGroup/ScrollView/Viewport/Content",
               "ROOT/__WorldSelectToggleGroup/LeftButton", "ROOT/__WorldSelectToggleGroup/RightButton",
               "ROOT/__cardPackageBtn", "ROOT/__cardPackageBtn/cardPackageImage", "ROOT/__closeBtn"}),
        Paths(GalleryTabIcons()),
        Paths(Prefixed("__GalleryTopUI/", kGalleryTopBar))}},
      {"Gallery/GalleryFunctionsListPanel",
       {MakeWith<Corvane::GalleryFunctionsListPanelView>({"GalleryFunctionsListPanel/TopContent"})}},
      {"GallerySpin/GallerySpin", {Make<Corvane::GallerySpinView>()}},
      {"GallerySameConnection/GallerySameConnectionUI",
       {Paths({"Root/MiddelGroup/RewardGroup/BG/__LevelText", "Root/MiddelGroup/RewardGroup/BG/BoxImage",
               "Root/MiddelGroup/RewardGroup/vfx_Click_003", "Root/MiddelGroup/InfotmationButton",
               "Root/MiddelGroup/HelpButton", "Root/MiddelGroup/DisplayGroup/TimerGroup/__Text",
               "Root/MiddelGroup/DisplayGroup/TimerGroup/__TimerText",
               "Root/MiddelGroup/DisplayGroup/CountDownGroup/CountDownBGLeft/__CountDownClockImage",
               "Root/MiddelGroup/DisplayGroup/CountDownGroup/CountDownBGLeft/__Text",
               "Root/MiddelGroup/DisplayGroup/CountDownGroup/CountDownBGLeft/__LastText",
               "Root/MiddelGroup/DisplayGroup/CountDownGroup/CountDownBGRight/__CountDownImage",
               "Root/MiddelGroup/DisplayGroup/__ThreeContent", "Root/MiddelGroup/DisplayGroup/__FiveContent",
               "Root/MiddelGroup/DisplayGroup/__SevenContent", "Root/UnderGroup/BuyGroup/__BuyMoreButton/__PriceText",
               "Root/__CloseButton", "Root/__SuspendButton"})}},
      {"GallerySameConnection/GallerySameConnectionContinueUI",
       {Paths({"Root/ButtonGroup/HelpButton", "Root/ButtonGroup/CloseButton", "Root/ButtonGroup/BuyButton/__PriceText",
               "Root/ButtonGroup/FreeButton", "Root/ShowGroup/__DescribeText"})}},
      {"GallerySameConnection/GallerySameConnectionReward",
       {Paths({"__TitleText", "GiftGroup/BoxImage/__LevelText", "Button", "Content"})}},
      {"GallerySameConnection/GallerySameConnectionTipsUI",
       {Paths({"Root/CloseButton", "Root/BackgroundImage/ShowGroup/PropGroup"})}},
      {"GallerySameConnection/GallerySameConnectionHelp", {Paths({"GalleryHelp/BottomGroup/__TapToContinueState"})}},
      {"GalleryGoldCoinGame/GalleryGoldCoinGameUI", {Paths(kBingoWindow)}},
      {"GalleryGoldCoinGame/GalleryGoldCoinGameBuyBingoCardUI",
       {Paths({"Root/BGUI/TitleGroup/__TitleText", "Root/BGUI/TitleGroup/__CloseButton",
               "Root/BGUI/ShowGroup/TimerGroup/__TimerText", "Root/BGUI/BuyButton", "Root/BGUI/BuyButton/__PriceText",
               "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/__Icon1/__QuantityText", "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/__Icon2/__QuantityText", "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/__Icon3/__QuantityText", "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/__Icon4/__QuantityText", "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/__Icon5/__QuantityText", "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/__Icon6/__QuantityText", "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/__Icon7/__QuantityText"})}},
      {"GalleryGoldCoinGame/GalleryGoldCoinGameTipBoxUI", {Paths({"Root/CloseButton", "Root/BackgroundImage/ShowGroup/PropGroup/**IconImage1/__QuantityText", "Root/BackgroundImage/ShowGroup/PropGroup/**IconImage2/__QuantityText", "Root/BackgroundImage/ShowGroup/PropGroup/**IconImage3/__QuantityText", "Root/BackgroundImage/ShowGroup/PropGroup/**IconImage4/__QuantityText", "Root/BackgroundImage/ShowGroup/PropGroup/**IconImage5/__QuantityText", "Root/BackgroundImage/ShowGroup/PropGroup/**IconImage6/__QuantityText", "Root/BackgroundImage/ShowGroup/PropGroup/**IconImage7/__QuantityText", "Root/BackgroundImage/ShowGroup/PropGroup/**IconImage8/__QuantityText"})}},
      {"GalleryGoldCoinGame/GalleryGoldCoinGameHelpUI",
       {Paths({"Root/MainGroup/Scroll-Snap/MaskArea/Scroll View/Viewport/Content",
               "Root/MainGroup/Scroll-Snap/MaskArea/Scroll View/PaginationGroup/PaginationButton1",
               "Root/MainGroup/Scroll-Snap/MaskArea/Scroll View/PaginationGroup/PaginationButton2",
               "Root/MainGroup/Scroll-Snap/LeftSwitchButton", "Root/MainGroup/Scroll-Snap/RightSwitchButton"})}},
      {"Excavate/ExcavateMainUI", {Paths(kExcavateMain)}},
      {"Excavate/ExcavateBuyCardUI", {Paths(kExcavateBuyCard)}},
      {"Excavate/ExcavateTipsUI", {Paths(kExcavateTips)}},
      {"Excavate/ExcavateSpecialBox", {Paths(kExcavateBox)}},
      {"Excavate/ExcavateHelpUI", {Paths({"GalleryHelp/BottomGroup/__TapToContinueState"})}},
      {"GallerySpin/GallerySpinADS", {Make<Corvane::GallerySpinADSView>()}},
      {"GallerySpin/GallerySpinInformationPanel", {Make<Corvane::GallerySpinInformationPanelView>()}},
      {"GallerySpin/GallerySpinReward", {Make<Corvane::GallerySpinRewardView>()}},
      {"Gallery/GalleryFunctionInformation", {MakePlain<Corvane::GalleryFunctionInformationView>()}},
      {"Gallery/GalleryCardInformation", {Paths(kCardInformation)}},
      {"Gallery/GalleryAchievementCardInformation", {Paths(kCardInformation)}},
      {"Gallery/GalleryCardInformationPanel",
       {Paths({"Root/CloseButton", "Root/BackgroundImage", "Root/BackgroundImage/InformationText"})}},
      {"Gallery/GalleryRestaurantsUI",
       {Paths({"ROOT", "__backBtn", "__ScrollView/Viewport/Content", "RewardScheduleGroup/Reward/__SliderFood",
               "RewardScheduleGroup/Reward/__SliderFoodGiftGroup/__GiftCell1/BoxGroup/Bottom",
               "RewardScheduleGroup/Reward/__SliderFoodGiftGroup/__GiftCell2/BoxGroup/Top",
               "RewardScheduleGroup/Reward/__SliderFoodGiftGroup/__GiftCell3",
               "RewardScheduleGroup/Reward/__SliderFoodGiftGroup/__GiftCell4",
               "RewardScheduleGroup/Reward/RewardBoxGroup/__ButtonReward",
               "RewardScheduleGroup/Reward/RewardBoxGroup/__ScheduleTextFood",
               "RewardScheduleGroup/Reward/RewardBoxGroup/__GalleryTipReward/GalleryTipReward/Root/__rewards",
               "cardPackageBtnGroup/__cardPackageBtn/cardPackageImage"})}},
      {"Gallery/GalleryHelp",
       {Paths({"GalleryHelp/BottomGroup/__TapToContinueState", "GalleryHelp/BottomGroup/__GoToState/GoToButton"})}},
      {"Gallery/GalleryDebrisHelp", {}},
      {"GalleryActivity/Thanksgiving/GalleryThanksgiving", {Paths(AlbumWindow())}},
      {"GalleryActivity/Christmas2020/GalleryChristmas2020", {Paths(AlbumWindow())}},
      {"GalleryActivity/SpringFestival/GallerySpringFestival", {Paths(AlbumWindow())}},
      {"GalleryActivity/ValentinesDay/GalleryValentinesDay", {Paths(AlbumWindow())}},
      {"GalleryActivity/SpringPicnic/GallerySpringPicnic", {Paths(AlbumWindow())}},
      {"GalleryActivity/BeachParty/GalleryBeachParty", {Paths(AlbumWindow())}},
      {"GalleryActivity/ChildrensDay/GalleryChildrensDay", {Paths(AlbumWindow())}},
      {"GalleryActivity/CircusFestival/GalleryCircusFestival", {Paths(AlbumWindow())}},
      {"GalleryActivity/Western/GalleryWestern", {Paths(AlbumWindow())}},
      {"GalleryActivity/Pirate/GalleryPirate", {Paths(AlbumWindow())}},
      {"GalleryActivity/ValentinesDay2021/GalleryValentinesDay2021", {Paths(AlbumWindow())}},
      {"GalleryActivity/Easter2021/GalleryEaster2021", {Paths(AlbumWindow())}},
      {"GalleryActivity/Ocean2021/GalleryOcean2021", {Paths(AlbumWindow())}},
      {"GalleryActivity/Space2021/GallerySpace2021", {Paths(AlbumWindow())}},
      {"GalleryActivity/Christmas2021/GalleryChristmas2021", {Paths(AlbumWindow())}},
      {"GalleryActivity/Thanksgiving/ThanksgivingPreview", {Paths(AlbumPreview())}},
      {"GalleryActivity/Christmas2020/GalleryChristmas2020Preview", {Paths(AlbumPreview())}},
      {"GalleryActivity/Easter2020/GalleryEaster2020",
       {Paths(Joined({"ROOT/CloseButton", "ROOT/__ContentGroup/BgButton", "ROOT/InformationButton" + kTipText,
                      "ROOT/CardPackageBtn"},
                     SlotsOf("ROOT/__ContentGroup", Numbered("**GalleryCell{0}", 18),
                             {"NormalState", "DisabledState", "SelectedState"})))}},
      {"GalleryActivity/Easter2020/GalleryEaster2020Preview",
       {Paths(Joined({"ROOT/__ContentGroup/BgButton", "ROOT/BottomGroup/ShareButton", "ROOT/CloseButton"},
                     SlotsOf("ROOT/__ContentGroup", Numbered("**GalleryCell{0}", 18), {"NormalState", "ShadowImage"})))}},
      {"GalleryActivity/Easter2022/GalleryEaster2022",
       {Paths(Joined(CopyAlbum(20, "__BGButton", Numbered("ThanksgivingGalleryCell{0}Disabled", 20)),
                     {"ROOT/__cardPackageBtn", "Mapleleaves/__QuantityText"}))}},
      {"GalleryActivity/Halloween2020/GalleryHalloween2020",
       {Paths(Joined(CopyAlbum(20, "__BgButton", Numbered("ThanksgivingGalleryCell{0}Disabled", 20)),
                     {"ROOT/__FloatingGroup/Halloween2020FloatingObject"}))}},
      {"GalleryActivity/Halloween2021/GalleryHalloween2021",
       {Paths(CopyAlbum(9, "__BgButton",
                        Joined({"ThanksgivingGalleryCellDisabled"}, [] {
                          // Halloween 2021 names the first disabled copy without a number, so the
                          // list is put together from that name and the numbered ones from 2 on:
                          // ThanksgivingGalleryCellDisabled, then ThanksgivingGalleryCell2Disabled
                          // to ThanksgivingGalleryCell9Disabled. That again makes nine copies for
                          // nine cells.
                          auto n = Numbered("ThanksgivingGalleryCell{0}Disabled", 9);
                          // Removes the entry for number 1, which the unnumbered name replaces.
                          // Numbered has just returned nine entries, so begin() refers to an
                          // element and the erase is valid.
                          n.erase(n.begin());
                          return n;
                        }())))}},
      {"GalleryActivity/Xmas/GalleryPuzzleXmasUI",
       {Paths(Joined(XmasAlbum(16, "Snowflake"), {"Snowflake/__DoubleGroup/__DoubleText"}))}},
      {"GalleryActivity/Xmas/GalleryPuzzleXmasUI2", {Paths(XmasAlbum(1, "Bell"))}},
      {"GalleryActivity/Xmas/XmasPreview", {Paths(XmasPreview(16))}},
      {"GalleryActivity/Xmas/XmasPreview2", {Paths(XmasPreview(1))}},
      {"GalleryPuzzle/GalleryPuzzleUI", {Paths(PuzzleAlbum())}},
      {"GalleryPuzzle/GalleryPuzzleCardInformation",
       {Paths({"GalleryPuzzleCardInformation/BGUI/__TitleText", "GalleryPuzzleCardInformation/BGUI/__CloseButton",
               "GalleryPuzzleCardInformation/BGUI/TargetShowGroup/__placeholderGalleryCardCell",
               "GalleryPuzzleCardInformation/BGUI/__State2/__Button2/__CostButton2/__NumberText",
               "GalleryPuzzleCardInformation/BGUI/__State3/__Button3/__ShareButton", "__PreviousButton",
               "__NextButton", "__CardScheduleText"})}},
      {"GalleryPuzzle/GalleryPuzzlePreview",
       {Paths({"__ROOT/__ContentGroup/__WholePuzzleImage", "__ROOT/BottomGroup/__ShareButton/__ButtonText",
               "__ROOT/__ReturnButton"})}},
      {"Gallery/GalleryPuzzleHelp", {}},
      {"Gallery/GalleryAchievementReward",
       {Paths({"GalleryAchievementReward/CardInsertPosition/__DescriptionText",
               "GalleryAchievementReward/CardInsertPosition/__placeholder", "GalleryAchievementReward/AchievementButton"})}},
      {"Gallery/GalleryCardLotteryResult",
       {Paths({"Root/MiddelGroup/InfotmationButton", "Root/ButtonGroup/__SwitchGroup/PreviousButton",
               "Root/ButtonGroup/__SwitchGroup/NextButton", "Root/ButtonGroup/__GetButton/__QuantityText",
               "Root/ButtonGroup/__GetButton/__GetText", "Root/ButtonGroup/__FreeButton",
               "Root/GalleryCardLotteryResult/__CardPackageShowGroup", "Root/__WorldSelectGroup/Root/FoldButton",
               "Root/__WorldSelectGroup/Root/__ScrollView/Viewport/Content",
               "Root/__WorldSelectGroup/Root/__ScrollView/Viewport/__Content", "Root/TopContent",
               "Root/__CloseButton",
               "Root/GalleryCardLotterySummary/GallerySpinReward/RewardGroup/GalleryCardLotterySummaryCell1/__QuantityText",
               "Root/GalleryCardLotterySummary/GallerySpinReward/RewardGroup/GalleryCardLotterySummaryCell2/__QuantityText",
               "Root/GalleryCardLotterySummary/GallerySpinReward/CloseButton"})}},
      {"Common/PublicGetAward",
       {Paths({"goods/__Content/ActivityReward1/Image", "goods/__Content/ActivityReward1/Text", "__DescriptionText",
               "__AwardTypeGroup/__AchievementCircleGroup", "__AwardTypeGroup/__GalleryAwardTypeImage",
               "__AcceptButton"})}},
      {"Common/Waiting", {Make<WaitingController::Bindings>()}},
      {"Common/Notice", {Make<NoticeController::Bindings>()}},
      {"Common/Notice3", {Make<Notice3Controller::Bindings>()}},
      {"Common/Notice4", {Make<Notice4Controller::Bindings>()}},
      {"Common/CommonTextNotice", {Make<CommonTextNoticeController::Bindings>()}},
      {"Common/CommonContentTip",
       {Make<Corvane::CommonContentTipView>(), Make<CommonContentTipController::Lookups>()}},
      {"Common/CommonUnlockTips", {Make<Corvane::CommonUnlockTipsView>()}},
      {"Common/TipBox", {Make<Corvane::TipBoxController::View>()}},
      {"Common/CommonGetReward", {Make<CommonGetRewardController::Bindings>()}},
      // The level's windows (their controllers also check their own lookups).
      {"Common/StartGameTargetUI", {}},
      {"Common/Pause", {}},
      {"Common/Exit", {}},
      {"Common/BigMagicPuddingStore", {}},
      {"Common/LevelFailedUI", {}},
      {"Common/LevelRetry", {Make<Corvane::LevelRetryView>()}},
      {"Common/LevelCompletedUI", {Make<Corvane::LevelCompletedUIController::Lookups>()}},
      {"Common/Moreguest", {Make<Corvane::MoreguestView>()}},
      {"Common/CookerLevelUpAtRestaurantUI", {Make<Corvane::CookerLevelUpAtRestaurantUIController::Lookups>()}},
      {"Common/LevelTips", {Make<Corvane::LevelTipsView>()}},
      {"Common/Fragment1", {}},
      {"Common/UINewWorld", {Make<Corvane::UINewWorldView>()}},
      {"Common/RewardNWInfinityEnergy", {Make<Corvane::RewardNWInfinityEnergyView>()}},
      {"Common/LevelProperty", {Make<Corvane::LevelPropertyView>()}},
      {"Common/NewRestaurant", {Make<Corvane::NewRestaurantController::Bindings>()}},
      {"Common/WorldScrollMap", {}},
      {"Common/NewEvent", {Make<Corvane::NewEventView>()}},
      {"Common/MainUI", {Make<Corvane::MainUIWindowView>()}},
      {"Common/Set", {Make<Corvane::SetView>(), Make<Corvane::SetController::Lookups>()}},
      {"Common/ChooseLanguage", {Make<Corvane::ChooseLanguageController::Lookups>()}},
      {"CookingDiscard/CookingDiscardSelectControl", {Make<Corvane::CookingDiscardSelectController::Lookups>()}},
      {"CookingDiscard/CookingDiscardTextTip", {Make<Corvane::CookingDiscardTextTipController::Lookups>()}},
      {"ChooseTheWorld/ChooseTheWorldUI", {Make<Corvane::ChooseTheWorldUIController::Bindings>()}},
      {"ChooseTheWorld/ChooseTheWorldRewardUI", {}},
      {"Common/ContactUs", {Make<Corvane::ContactUsController::Bindings>()}},
      {"Common/PrivacyPolicy", {Make<Corvane::PrivacyPolicyController::Bindings>()}},
      {"Common/RateUs", {Make<Corvane::RateUsController::Bindings>()}},
      {"Common/HourlyBonus", {Make<Corvane::HourlyBonusView>()}},
      {"IDFA/GetIDFA", {}},
      {"Common/TipReward", {}},
      // The daily tasks and the achievements.
      {"Common/DailyTask",
       {Paths({"DailyTask/BG/ButtonGroup/ToggleGroup/FixedToggle", "DailyTask/BG/ButtonGroup/ToggleGroup/ActivityToggle",
               "DailyTask/close", "DailyTask/BG/ShowGroup"})}},
      {"Common/DailyTaskHelp", {Make<Corvane::DailyTaskHelpView>()}},
      {"Common/DailyTaskReward",
       {Paths({"__GiftGroup/__GiftRewardCell1", "__GiftGroup/__GiftRewardCell2", "__GiftGroup/__GiftRewardCell3",
               "__GiftGroup/__GiftRewardCell4", "Button", "Content"})}},
      {"Common/AchievementsUI",
       {Paths({"AchievementsUI/Scroll View", "AchievementsUI/Scroll View/Viewport/Content", "AchievementsUI/close"})}},
      {"Common/Notice1",
       {Paths(Prefixed("Notice1/", {"TitleText", "ButtonLayout/Button", "ButtonLayout/Button2", "AchievementsItem"})),
        Paths(Prefixed("Notice1/AchievementsItem/", kAchievementRow))}},
      {"Common/DailyBounsUI", {Make<Corvane::DailyBounsUIView>()}},
      {"Common/WelcomeBack", {Make<Corvane::WelcomeBackView>()}},
      {"Common/ActivityTokenStore", {Make<Corvane::ActivityTokenStoreView>()}},
      {"Common/shopPurchase", {Make<shopPurchaseController::Bindings>()}},
      {"Common/shopPurchase2", {Make<shopPurchaseController::Bindings>()}},
      {"Common/shopPurchase3", {Make<shopPurchaseController::Bindings>()}},
      {"RemoveAds/RemoveAdsNotice", {Make<Corvane::RemoveAdsNoticeView>()}},
      {"FixtureEvent/FixtureEventMain", {Make<Corvane::FixtureEventMainController::Bindings>()}},
      {"MonthCard/MonthCardBuy", {Make<Corvane::MonthCardBuyController::View>()}},
      {"MonthCard/MonthCardSignIn", {Make<Corvane::MonthCardSignInController::View>()}},
      {"MonthCard/MonthCardRemindReSign", {Make<Corvane::MonthCardRemindReSignController::View>()}},
      {"MonthCard/MonthCardSignInGiftReward", {Make<Corvane::MonthCardSignInGiftRewardController::View>()}},
      {"MonthCard/MonthCardSignInHelp", {Make<Corvane::MonthCardSignInHelpController::View>()}},
      {"WeeklyDiamonds/WeeklyDiamondsUI", {Make<Corvane::WeeklyDiamondsUIController::View>()}},
      {"CollectChallenge/CollectChallengeLeaderboard",
       {Make<Corvane::CollectChallengeLeaderboardView>()}},
      {"CollectChallenge/CollectChallengeReward", {Make<Corvane::CollectChallengeRewardView>()}},
      {"CollectChallenge/CollectChallengeWarning", {Make<Corvane::CollectChallengeWarningView>()}},
      // The flip-card event's windows.
      {"Thanksgiving/ThanksgivingNotice",
       {Paths({"__ROOT", "__ROOT/UI_TOP/__close", "__ROOT/UI_BOTTOM/__PlayButton", "__ROOT/UI_BOTTOM/__ContinueButton"})}},
      {"Thanksgiving/ThanksgivingMainUI",
       {Paths({"__TipRewardCloseButton", "Mapleleaves/__QuantityText", "Mapleleaves/AddButton",
               "__ROOT/BackgroundImage/TopGroup/__CloseButton", "__ROOT/BackgroundImage/TextureGroup/__InformationButton",
               "__ROOT/BackgroundImage/TextureGroup/__ReadingGlassButton",
               "__ROOT/BackgroundImage/ScheduleGroup/__ProgressSlider",
               "__ROOT/BackgroundImage/ScheduleGroup/GiftGroup/GiftCell1",
               "__ROOT/BackgroundImage/ScheduleGroup/GiftGroup/GiftCell4/ThanksgivingMainUITipReward/__Root/__rewards/__Tip8/Text",
               "__ROOT/BackgroundImage/CardsGroup/Viewport/__Content", "__ROOT/BackgroundImage/BottomGroup/__PlayButton",
               "__ROOT/BackgroundImage/BottomGroup/__PlayButton/__PlayText",
               "__ROOT/BackgroundImage/BottomGroup/__FlipCardButton",
               "__ROOT/BackgroundImage/TimerGroup/UIBG/__TimerText"})}},
      {"Xmas/UI/XmasNotice",
       {Make<Corvane::XmasNoticeView>(),
        Paths({"ROOT/BG/Image/**Stage1/__NormalState", "ROOT/BG/Image/**Stage1/__EnabledState",
               "ROOT/BG/Image/**Stage1/__DisabledState", "ROOT/BG/Image/**Stage2/__NormalState",
               "ROOT/BG/Image/**Stage2/__EnabledState", "ROOT/BG/Image/**Stage2/__DisabledState"})}},
      {"Xmas/UI/XmasDoubleRewardNotice", {Make<Corvane::XmasDoubleRewardNoticeView>()}},
      {"Xmas/UI/XmasLackOfResources", {Make<Corvane::XmasLackOfResourcesView>()}},
      {"Xmas/UI/XmasLackOfResources2", {Make<Corvane::XmasLackOfResources2View>()}},
      {"Xmas/UI/XmasDiscontinueWarning", {Make<Corvane::XmasDiscontinueWarningView>()}},
      {"Xmas/UI/XmasDiscontinueWarning2", {Make<Corvane::XmasDiscontinueWarning2View>()}},
      {"Xmas/UI/XmasReward",
       {Make<Corvane::XmasRewardView>(), Paths({"ROOT/MiddleGroup/RewardGroup/**Reward1/__Text",
               "ROOT/MiddleGroup/RewardGroup/**Reward6/__Image"})}},
      {"Xmas/UI/XmasLevelStart2", {Make<Corvane::XmasLevelStart2View>()}},
      {"Xmas/UI/XmasPuzzleBuy",
       {Paths({"ROOT", "ROOT/ReturnButton", "ROOT/BottomGroup/CostButton", "ROOT/BottomGroup/CostButton/__NumberText",
               "ROOT/BottomGroup/ShareButton", "ROOT/BottomGroup/CheckButton", "ROOT/__PuzzleMaskObject",
               "ROOT/__PuzzleContentGroup1/__PuzzleCell16/__NormalState",
               "ROOT/__PuzzleContentGroup1/__PuzzleCell16/__DisabledState",
               "ROOT/__PuzzleContentGroup2/__PuzzleCell16/__SelectedState", "Snowflake/__QuantityText"})}},
      {"Xmas/UI/XmasPuzzleCompleteShow",
       {Paths({"ROOT", "ROOT/MiddleGroup/UIBG/UIBG/BackButton", "ROOT/BottomGroup/SwitchToGalleryButton",
               "ROOT/BottomGroup/SwitchToGalleryButton/__ButtonText"})}},
      {"Xmas/UI/XmasHelp", {Paths({"ROOT"})}},
      {"Xmas/UI/XmasSceneCompleteShow2", {Make<Corvane::XmasSceneCompleteShow2View>()}},
      {"Xmas/UI/XmasLevelCompletedUI2",
       {Paths({"ROOT", "ROOT/UI/Title", "ROOT/UI/close", "ROOT/Button/NextButton", "ActivityGroup"})}},
      // The gift boxes' tips bind on their own (XmasMainUITipRewardView).
      {"Xmas/UI/XmasMainUI",
       {Make<Corvane::XmasMainUIView>(),
        Paths({"ROOT/BackgroundImage/ScheduleGroup/__GiftGroup/**GiftCell4/XmasMainUITipReward/Root/rewards/**Tip8/__Text"})}},
      {"Xmas/UI/XmasMainUI2",
       {Make<Corvane::XmasMainUI2View>(),
        Paths({"__LevelGroup/ScheduleGroup/BgImage/GiftGroup/**GiftCell4/XmasMainUITipReward/Root/rewards/**Tip8/__Image"})}},
      // The decorations bind on their own (XmasSceneController::XmasDecorationElement).
      {"Xmas/UI/XmasScene",
       {Make<Corvane::XmasSceneView>(), Paths({"ScrollView/Viewport/Content/Scene/Background",
               "ScrollView/Viewport/Content/Scene/Bridge/BuildPointButton",
               "ScrollView/Viewport/Content/Scene/GuideTree/ReadglassButton",
               "ScrollView/Viewport/Content/Scene/GuideTree/BuildGroupChristmastree",
               "ScrollView/Viewport/Content/Scene/Light/BuildGroup/BuildImage"})}},
      {"Thanksgiving/ThanksgivingReward",
       {Paths({"__ROOT", "__ROOT/MiddleGroup/__RewardGroup/__Reward1/__Image", "__ROOT/MiddleGroup/__RewardGroup/__Reward6/__Text",
               "__ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell1", "__ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell4",
               "__ROOT/BottomGroup/__ConfirmButton"})}},
      {"Thanksgiving/ThanksgivingMainUI_FlipCard",
       {MakeWith<Corvane::ThanksgivingMainUI_FlipCardView>(
           {"__ROOT/BackgroundImage/CardsGroup/ThanksgivingMainUICell_FlipCard4/CardGroup/BackCrardImage"})}},
      {"Thanksgiving/ThanksgivingPuzzleBuy",
       {Paths({"__ROOT", "__ROOT/__ContentGroup/ThanksgivingGalleryCell1/__NormalState",
               "__ROOT/__ContentGroup/ThanksgivingGalleryCell18/__SelectedState",
               "__ROOT/BottomGroup/__CostButton/__ButtonText", "__ROOT/BottomGroup/__CostButton/__NumberText",
               "__ROOT/BottomGroup/__ShareButton/__ButtonText", "__ROOT/BottomGroup/__CheckButton/__ButtonText",
               "__ROOT/__ReturnButton", "__Mapleleaves/__QuantityText", "__Mapleleaves/AddButton"})}},
      {"Thanksgiving/ThanksgivingLackOfResources",
       {Paths({"__ROOT", "__ROOT/TitleGroup/__close", "__ROOT/TitleGroup/__Title", "__ROOT/MiddleGroup/ToShop/__ButtonBuy",
               "__ROOT/MiddleGroup/ToShop/Image/__card",
               "__ROOT/MiddleGroup/ToShop/__ContentGroup/__LackOfQuantityText1",
               "__ROOT/MiddleGroup/ToShop/__ContentGroup/__QuantityText2",
               "__ROOT/MiddleGroup/ToShop/__ContentGroup/__QuantityText3",
               "__ROOT/MiddleGroup/ToShop/__ContentGroup/__QuantityText1",
               "__ROOT/MiddleGroup/ToShop/__ContentGroup/__LackOfQuantityText2",
               "__ROOT/MiddleGroup/ToShop/__ContentGroup/__LackOfQuantityText3",
               "__ROOT/MiddleGroup/__ToLevel/__ButtonLevel"})}},
      {"Thanksgiving/FlipCardCommonGetReward",
       {Paths({"Content/FlipCardCommonGetRewardItem01/Image", "Content/FlipCardCommonGetRewardItem02/Text", "Button",
               "vfx_change "})}},
      {"Thanksgiving/ThanksgivingHelp", {Paths({"__ROOT"})}},
      {"Thanksgiving/FlipCardRewardTipsGroup",
       {Paths({"Root", "Root/TipBackgroud2/PropGroup/Tip21/Image", "Root/TipBackgroud2/PropGroup/Tip30/Text"})}},
      {"Thanksgiving/FlipCardEndRewardUI",
       {Paths({"Button", "Box2/goods/Content/ActivityReward1/Image", "Box2/goods/Content/ActivityReward1/Text"})}},
      {"Thanksgiving/ThanksgivingCompleteShow",
       {Paths({"__ROOT", "__ROOT/MiddleGroup/UIBG/UIBG/__BackButton", "__ROOT/BottomGroup/__SwitchToGalleryButton"})}},
      {"Thanksgiving/FlipCardConfirmExit",
       {Paths({"__ROOT", "__ROOT/ShowGroup/TextGroup/__DescriptionText", "__ROOT/CloseButton",
               "__ROOT/BottomGroup/__ExitButton/__ExitText", "__ROOT/BottomGroup/__WarningButton/__WarningText"})}},
      {"Thanksgiving/ThanksgivingDiscontinueWarning", {Make<Corvane::ThanksgivingDiscontinueWarningView>()}},
      // The Easter event's windows.
      {"Easter2020/Easter2020Notice",
       {Paths({"ROOT", "ROOT/TopGroup/__close", "ROOT/TimerGroup/UIBG/__TimerText", "ROOT/BottomGroup/PlayButton"})}},
      {"Easter2020/Easter2020DoubleRewardNotice",
       {Paths({"ROOT", "ROOT/BG/Image/__MultipleText", "ROOT/UI_BOTTOM/ConfirmButton"})}},
      {"Easter2020/Easter2020MainUI", {Make<Corvane::Easter2020MainUIView>()}},
      {"Easter2020/Easter2020CompleteShow",
       {Paths({"ROOT", "ROOT/MiddleGroup/UIBG/UIBG/__BackButton", "ROOT/BottomGroup/__SwitchToGalleryButton"})}},
      {"Easter2020/Easter2020Help", {Paths({"ROOT"})}},
      {"Easter2020/Easter2020StartUI",
       {Paths({"ROOT/BgImage/TitleGroup/__TitleText", "ROOT/BgImage/TitleGroup/__CloseButton",
               "ROOT/BgImage/MainGroup/GameTextureGroup/__DescriptionText",
               "ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target1/Text",
               "ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target3/Time",
               "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop1/Number/Text",
               "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop4/checked", "ROOT/BgImage/BottomGroup/__PlayButton",
               "ActivityGroup/Easter2020FloatingObject"})}},
      {"Easter2020/Easter2020PuzzleBuy", {Make<Corvane::Easter2020PuzzleBuyView>()}},
      {"Easter2020/Easter2020LackOfResources",
       {Paths({"ROOT", "ROOT/TitleGroup/__close", "ROOT/TitleGroup/__Title", "ROOT/MiddleGroup/ToShop/ButtonBuy",
               "ROOT/MiddleGroup/ToShop/Image/__card", "ROOT/MiddleGroup/ToShop/ContentGroup/__QuantityText1",
               "ROOT/MiddleGroup/ToShop/ContentGroup/__QuantityText2",
               "ROOT/MiddleGroup/ToShop/ContentGroup/__QuantityText3", "ROOT/MiddleGroup/__ToLevel",
               "ROOT/MiddleGroup/__ToLevel/ButtonLevel"})}},
      {"Easter2020/Easter2020GiftReward", {Make<Corvane::Easter2020GiftRewardView>()}},
      {"Easter2020/Easter2020EggLevelReward", {Make<Corvane::Easter2020EggLevelRewardView>()}},
      {"Easter2020/Easter2020GoldenCouponActiveNotice", {Make<Corvane::Easter2020GoldenCouponActiveNoticeView>()}},
      {"Easter2020/Easter2020GoldenPropsGetNotice", {Make<Corvane::Easter2020GoldenPropsGetNoticeView>()}},
      {"Easter2020/Easter2020GoldenPropsReward", {Make<Corvane::Easter2020GoldenPropsRewardView>()}},
      {"Easter2020/Easter2020DiscontinueWarning",
       {Paths({"ROOT", "ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText",
               "ROOT/TextGroup/__GetRewardDescriptionText",
               "ROOT/BottomGroup/ExitButton", "ROOT/BottomGroup/WarningButton"})}},
      {"Easter2020/Easter2020LevelCompletedUI",
       {Paths({"LevelCompletedUI/UI/__Title", "LevelCompletedUI/UI/Levelfloor/__DescriptionText", "LevelCompletedUI/UI/close",
               "LevelCompletedUI/UI/MiddleBG/Target/TargetActivityCurrency/__Text",
               "LevelCompletedUI/UI/MiddleBG/Target/TargetActivityCurrency/__MultipleState",
               "LevelCompletedUI/Button/ExitButton", "LevelCompletedUI/Button/NextButton", "ActivityGroup"})}},
      {"Easter2020/Easter2020LevelFailedUI",
       {Paths({"LevelFailedUI/ui/Title", "LevelFailedUI/ui/Levelfloor/__DescriptionText", "LevelFailedUI/ui/Levelfloor/lose",
               "LevelFailedUI/ui/Levelfloor/infinite", "LevelFailedUI/ui/MiddleBG/Target/Target1/Text",
               "LevelFailedUI/ui/MiddleBG/Target/Target2/Checked", "LevelFailedUI/Button/RetryButton",
               "LevelFailedUI/Button/ExitButton"})}},
      {"Easter2020/Easter2020Pause", {}},
      // The Halloween 2020 event's level windows.
      {"Halloween2020/Halloween2020LevelCompletedUI",
       {Paths({"LevelCompletedUI/UI/__Title", "LevelCompletedUI/UI/close",
               "LevelCompletedUI/UI/Levelfloor/__BGImage1", "LevelCompletedUI/UI/Levelfloor/__BGImage2",
               "LevelCompletedUI/UI/MiddleBG/Target1/TargetActivityCurrency/__Target1Text",
               "LevelCompletedUI/UI/MiddleBG/Target1/TargetActivityCurrency/__MultipleText",
               "LevelCompletedUI/UI/MiddleBG/__Target2",
               "LevelCompletedUI/UI/MiddleBG/__Target2/Target3/TargetActivityCurrency/__Target2Text",
               "LevelCompletedUI/UI/MiddleBG/__Target2/Target3/TargetActivityCurrency/__MultipleState",
               "LevelCompletedUI/Button/ExitButton", "LevelCompletedUI/Button/NextButton"})}},
      {"Halloween2020/Halloween2020LevelFailedUI",
       {Paths({"LevelFailedUI/ui/Title", "LevelFailedUI/ui/Levelfloor/__DescriptionText",
               "LevelFailedUI/ui/MiddleBG/Target/Target1/Text", "LevelFailedUI/Button/RetryButton",
               "LevelFailedUI/Button/ExitButton"})}},
      {"Halloween2020/Halloween2020StartUI",
       {Paths({"ROOT/BgImage/TitleGroup/__CloseButton", "ROOT/BgImage/TitleGroup/__TitleText",
               "ROOT/BgImage/BottomGroup/__PlayButton", "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop4",
               "ROOT/BgImage/MainGroup/DoubleGroup/__TimeText", "ActivityGroup/Halloween2020FloatingObject"})}},
      {"Halloween2020/Halloween2020Pause", {}},
      {"Halloween2020/Halloween2020GoldenCouponActiveNotice",
       {Paths({"Root/TopGroup/CloseButton", "Root/BottomGroup/CostButton", "Root/BottomGroup/CostButton/__Text",
               "Root/BottomGroup/__AlreadyActivatedButton"})}},
      // The home screen's view; the stages panel's own children.
      {"Halloween2020/Halloween2020MainUI",
       {Make<Corvane::Halloween2020MainUIView>(),
        Paths({"ROOT/BackgroundImage/ScheduleGroup/ProgressSlider",
               "ROOT/BackgroundImage/ScheduleGroup/__GiftGroup/**GiftCell1/__Tip"})}},
      {"Halloween2020/Halloween2020Notice", {Make<Corvane::LevelEventStartNoticeView>()}},
      {"Halloween2020/Halloween2020DoubleRewardNotice",
       {Paths({"ROOT/__close", "ROOT/UI_BOTTOM/ConfirmButton", "ROOT/BG/DecorateGroup/DoubleImange/Lebel"})}},
      {"Halloween2020/Halloween2020ShowtimeNotice",
       {Paths({"WinStreakNotice/UI_TOP/close", "WinStreakNotice/UI_BOTTOM/PlayButton"})}},
      {"Halloween2020/Halloween2020DiscontinueWarning",
       {Paths({"ROOT", "ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText",
               "ROOT/TextGroup/__GetRewardDescriptionText", "ROOT/BottomGroup/ExitButton",
               "ROOT/BottomGroup/WarningButton"})}},
      {"Halloween2020/Halloween2020CompleteShow",
       {Paths({"ROOT", "ROOT/MiddleGroup/UIBG/UIBG/__BackButton", "ROOT/BottomGroup/__SwitchToGalleryButton"})}},
      {"Halloween2020/Halloween2020Moreguest",
       {Paths({"Moreguest/Text", "Moreguest/MinUI/BuyButton", "Moreguest/MinUI/BuyButton/NumberText",
               "Moreguest/MinUI/CloseButton", "Moreguest/MinUI/CloseButton/TimeText"})}},
      // The Halloween 2021 decoration scene and its main window.
      {"Activities/Halloween2021/Halloween2021Scene",
       {MakeWith<Corvane::Halloween2021SceneView>({"ScrollView/Viewport/Content/Buildings/1",
                                                   "ScrollView/Viewport/Content/Bubbles/3",
                                                   "ScrollView/Viewport/Content/BubbleController"})}},
      {"Activities/Halloween2021/Halloween2021MainUI",
       {MakeWith<Corvane::Halloween2021MainUIView>(
           {"RightGroup", "RightGroup/BattlePassButton", "TopGroup/CurrencyGroup", "TopGroup/CurrencyGroup/Energy",
            "TopGroup/CurrencyGroup/Diamonds", "TopGroup/CurrencyGroup/Diamonds/CurrencyIcon",
            "BuildingGroup/BubbleControllerPoint"})}},
      // The hub's store, reward and album windows.
      {"Halloween2020/Halloween2020TokenStore",
       {Paths({"Root/TopGroup/CloseButton", "Root/TopGroup/Mapleleaves", "Root/TimerGroup/TimerText",
               "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View/Viewport/Content/Page/Root/IconImage",
               "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View/Viewport/Content/Page/Root/BuyButton/PriceText",
               "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View/Viewport/Content/Page/Root/SaleTag/SaleText",
               "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View/Viewport/Content/Page/Root/QuantityText",
               "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View/Viewport/Content/Page/Root/DescriptionText"})}},
      // The get-reward forms' views; a reward slot's own children.
      {"Halloween2020/Halloween2020GetReward", {MakeOf<Corvane::leveleventui::GetRewardView>(0)}},
      {"Halloween2020/Halloween2020BoxGetReward",
       {MakeOf<Corvane::leveleventui::GetRewardView>(1),
        Paths({"Content/Slot0/IconImage", "Content/Slot0/QuantityText"})}},
      {"Halloween2020/Halloween2020GiftReward",
       {Paths({"ROOT", "ROOT/MiddleGroup/RewardGroup/**Reward1/__Image", "ROOT/MiddleGroup/RewardGroup/**Reward6/__Text",
               "ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell1", "ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell4",
               "ROOT/BottomGroup/ConfirmButton"})}},
      {"Halloween2020/Halloween2020MainHelp", {Paths({"ROOT", "ROOT/BottomGroup/DescriptionText"})}},
      {"Halloween2020/Halloween2020GoldenPropsGetNotice", {Paths({"ROOT", "ROOT/BottomGroup/ConfirmButton"})}},
      {"Halloween2020/Halloween2020LackOfResources",
       {Paths({"ROOT", "ROOT/TitleGroup/__close", "ROOT/TitleGroup/__Title", "ROOT/MiddleGroup/ToShop/ButtonBuy",
               "ROOT/MiddleGroup/ToShop/Image/__card", "ROOT/MiddleGroup/ToShop/ContentGroup/__QuantityText1",
               "ROOT/MiddleGroup/ToShop/ContentGroup/__QuantityText3",
               "ROOT/MiddleGroup/ToShop/ContentGroup/__LackOfQuantityText3", "ROOT/MiddleGroup/__ToLevel/ButtonLevel"})}},
      {"Halloween2020/Halloween2020PuzzleBuy",
       {Paths({"ROOT", "ROOT/__ContentGroup/ThanksgivingGalleryCell1/__NormalState",
               "ROOT/__ContentGroup/ThanksgivingGalleryCell20/__SelectedState", "ROOT/__ContentGroup/__MaskImage",
               "ROOT/__ContentGroup/BgImage", "ROOT/BottomGroup/CostButton/__NumberText",
               "ROOT/BottomGroup/ShareButton", "ROOT/BottomGroup/CheckButton", "ROOT/ReturnButton"})}},
      // The Halloween 2021 event's level windows.
      {"Activities/Halloween2021/Halloween2021StartUI",
       {MakeWith<Corvane::Halloween2021StartUIView>({
               "ROOT/BgImage/MainGroup/DoubleGroup", "ROOT/BgImage/MainGroup/DoubleGroup/BGImage/Text",
               "ActivityGroup/Halloween2021FloatingObject/Root/BgImage/TipButton",
               "ActivityGroup/Halloween2021FloatingObject/Root/__QuantityGroup/__QuantityText",
               "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop1/UnlimitedStateImage", "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop1/UnlimitedStateBgGroup", "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop1/UnlimitedState/TimeText", "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop4/UnlimitedStateImage", "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop4/UnlimitedStateBgGroup", "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop4/UnlimitedState/TimeText"})}},
      {"Activities/Halloween2021/Halloween2021LevelCompletedUI",
       {MakeWith<Corvane::Halloween2021LevelCompletedUIView>({"LevelCompletedUI/UI/MiddleBG/DoubleImage"})}},
      {"Activities/Halloween2021/Halloween2021LevelFailedUI",
       {Paths({"LevelFailedUI/ui/Title", "LevelFailedUI/ui/close", "LevelFailedUI/ui/Levelfloor/__DescriptionText",
               "LevelFailedUI/ui/Levelfloor/lose", "LevelFailedUI/ui/Levelfloor/infinite",
               "LevelFailedUI/ui/MiddleBG/Target/Target1/Praise", "LevelFailedUI/ui/MiddleBG/Target/Target1/Text",
               "LevelFailedUI/ui/MiddleBG/Target/Target2/Lose", "LevelFailedUI/ui/MiddleBG/Target/Target2/Checked",
               "LevelFailedUI/Button/RetryButton", "LevelFailedUI/Button/ExitButton"}),
        Make<Corvane::Halloween2021LevelFailedUIView>()}},
      {"Activities/Halloween2021/Halloween2021PauseUI",
       {Paths({"Pause/Title/Title", "Pause/UsePropGroup", "Pause/Button/ContinueButton", "Pause/Button/ExitButton",
               "Pause/Boost/Boost1/plate", "Pause/Boost/Boost1/plateChecked", "Pause/Boost/Boost4/__boost",
               "Pause/Boost/Boost4/UnlimitedState"}),
        Make<Corvane::Halloween2021PauseUIView>()}},
      {"Activities/Halloween2021/Halloween2021DiscontinueWarning",
       {MakeWith<Corvane::Halloween2021DiscontinueWarningView>(
           {"ROOT/MainGroup1/DisabledState/Image/__TargetQuantityText", "ROOT/TextGroup/DescriptionText"})}},
      {"Activities/Halloween2021/Halloween2021ControlFailedConfirm",
       {MakeWith<Corvane::Halloween2021ControlFailedConfirmView>(
           {"Root/MainGroup/WinGroup/DoubleState", "Root/MainGroup/FailedGroup/DoubleState", "Root/DescriptionText"})}},
      {"Activities/Halloween2021/Halloween2021Moreguest",
       {MakeWith<Corvane::Halloween2021MoreguestView>({"Moreguest/Text", "Moreguest/MinUI/BuyButton/NumberText",
                                                       "Moreguest/MinUI/CloseButton/TimeText"})}},
      // The Halloween 2021 battle pass, spin, sale, notices and help.
      {"Activities/BattlePass/Halloween2021/Halloween2021BattlePassMainUI",
       {MakeWith<Corvane::Halloween2021BattlePassMainUIView>({"Root/TopGroup/LevelProgressGroup/__ProgressText",
               "Root/TopGroup/LevelProgressGroup/LevelGroup/LevelBG/__LevelText",
               "Root/TopGroup/LevelProgressGroup/LevelGroup/__LevelMax",
               "Root/TopGroup/LevelProgressGroup/CurrencyIcon/__DoubleImage",
               "Root/MiddleGroup/CardsGroup/Viewport/Content", "Root/PassBuyAreaGroup/ButtonGroup/BuyButton",
               "Root/PassBuyAreaGroup/ButtonGroup/PurchasedButton/PurchasedButton/AlreadyActivatedButton",
               "Root/Halloween2021BattlePassMainUIFrontCell/GoldPassGroup",
               "Root/Halloween2021BattlePassMainUIFrontCell/FreePassGroup", "Root/GameGuide/__Step1",
               "Root/GameGuide/__Step2/__Hand2", "Root/GameGuide/__Step3/__Hand3", "Root/GameGuide/__Step3/__Npc3",
               "Root/GameGuide/__Step4/__Npc4"})}},
      {"Activities/BattlePass/Halloween2021/Halloween2021DiamondKey", {Make<Corvane::Halloween2021DiamondKeyView>()}},
      {"Activities/BattlePass/Halloween2021/Halloween2021Spin",
       {Make<Corvane::Halloween2021SpinView>(), Paths({"Root/BGGroup/ButtomBG/TitleText"})}},
      {"Activities/BattlePass/Halloween2021/Halloween2021GuideUI", {Make<Corvane::Halloween2021GuideUIView>()}},
      {"Activities/Halloween2021/Halloween2021SpinTipBox", {Paths({"Input", "Input/Image", "Input/Image/Text"})}},
      {"Activities/Halloween2021/Halloween2021Notice", {Make<Corvane::Halloween2021NoticeView>()}},
      {"Activities/Halloween2021/Halloween2021DoubleCatchUp", {Make<Corvane::Halloween2021DoubleCatchUpView>()}},
      {"Activities/Halloween2021/Halloween2021ActivityEnds", {Make<Corvane::Halloween2021ActivityEndsView>()}},
      {"Activities/Halloween2021/Halloween2021Sale",
       {Make<Corvane::Halloween2021SaleView>()}},
      {"Activities/Halloween2021/Halloween2021Help", {Make<Corvane::Halloween2021HelpView>()}},
      // The Christmas 2020 event's level, win-streak and notice windows.
      {"Christmas2020/Christmas2020StartUI",
       {Make<Corvane::Christmas2020StartUIView>(),
        Paths({"ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target1/Text"})}},
      {"Christmas2020/Christmas2020Pause", {}},
      {"Christmas2020/Christmas2020DiscontinueWarning", {Make<Corvane::Christmas2020DiscontinueWarningView>()}},
      {"Christmas2020/Christmas2020LevelCompletedUI",
       {Make<Corvane::Christmas2020LevelCompletedUIView>(), Paths({"ActivityGroup"})}},
      {"Christmas2020/Christmas2020LevelFailedUI",
       {Make<Corvane::Christmas2020LevelFailedUIView>(),
        Paths({"LevelFailedUI/ui/Title", "LevelFailedUI/ui/close", "LevelFailedUI/ui/Levelfloor/__DescriptionText",
               "LevelFailedUI/ui/Levelfloor/lose", "LevelFailedUI/ui/Levelfloor/infinite",
               "LevelFailedUI/ui/MiddleBG/Target/Target1/Combocoins", "LevelFailedUI/ui/MiddleBG/Target/Target1/Text",
               "LevelFailedUI/ui/MiddleBG/Target/Target2/Angry", "LevelFailedUI/ui/MiddleBG/Target/Target2/Checked",
               "LevelFailedUI/Button/ExitButton", "LevelFailedUI/Button/RetryButton"})}},
      {"Christmas2020/Christmas2020NewMoreguest",
       {Make<Corvane::Christmas2020NewMoreguestView>(),
        Paths({"Moreguest/MinUI/BuyAndOk/Boost/Effect_star", "Moreguest/MinUI/BuyAndOk/Boost/time",
               "Moreguest/MinUI/BuyAndOk/Boost/pepole", "Moreguest/MinUI/WatchVideo/Boost/resurgence",
               "Moreguest/MinUI/WatchVideo/VideoButton/BurronText_Blue",
               "Moreguest/MinUI/WatchVideo/VideoButton/OKText", "Moreguest/GiftGroup/__BattlePassGroup",
               "Moreguest/GiftGroup/__PropsGroup/PropsGroup/PropCell3/QuantityText"})}},
      {"Christmas2020/Christmas2020WinStreaks",
       {Make<Corvane::Christmas2020WinStreaksView>(), Make<Corvane::Christmas2020WinStreaksController::Parts>()}},
      {"Christmas2020/Christmas2020WinStreaksBoxGetReward",
       {Make<Corvane::Christmas2020WinStreaksBoxGetRewardView>(),
        Make<Corvane::Christmas2020WinStreaksBoxGetRewardController::Parts>()}},
      {"Christmas2020/Christmas2020WinStreaksHelp",
       {Make<Corvane::Christmas2020WinStreaksHelpView>(),
        Make<Corvane::Christmas2020WinStreaksHelpController::Parts>()}},
      {"Christmas2020/Christmas2020Notice", {Make<Corvane::LevelEventStartNoticeView>()}},
      {"Christmas2020/Christmas2020DoubleRewardNotice", {Make<Corvane::Christmas2020ChaseNoticeController::View>()}},
      {"Christmas2020/Christmas2020ShowtimeNotice", {Make<Corvane::Christmas2020EndNoticeController::View>()}},
      // The home screen's view; the stages panel's own children.
      {"Christmas2020/Christmas2020MainUI",
       {Make<Corvane::Christmas2020MainUIView>(),
        Paths({"ROOT/BackgroundImage/ScheduleGroup/ProgressSlider",
               "ROOT/BackgroundImage/ScheduleGroup/__GiftGroup/**GiftCell1/__Tip"})}},
      {"Christmas2020/Christmas2020LackOfResources", {Make<Corvane::Christmas2020LackOfResourcesView>()}},
      // The Christmas 2020 hub's pop-ups.
      {"Christmas2020/Christmas2020MainHelp", {Make<Corvane::Christmas2020MainHelpView>()}},
      {"Christmas2020/Christmas2020CompleteShow",
       {Paths({"ROOT", "ROOT/MiddleGroup/UIBG/UIBG/__BackButton", "ROOT/BottomGroup/__SwitchToGalleryButton"})}},
      {"Christmas2020/Christmas2020GoldenCouponActiveNotice",
       {Paths({"Root/TopGroup/CloseButton", "Root/BottomGroup/CostButton", "Root/BottomGroup/CostButton/__Text",
               "Root/BottomGroup/__AlreadyActivatedButton"})}},
      {"Christmas2020/Christmas2020Buy",
       {Paths({"Root/TopGroup/CloseButton", "Root/TopGroup/HelpButton", "Root/ButtonGroup/BuyButton",
               "Root/ButtonGroup/BuyButton/PriceText", "Root/ButtonGroup/PurchasedGroup"})}},
      {"Christmas2020/Christmas2020BuyIllustrate", {Paths({"Root/TopGroup/Close", "Root/IllustrateGroup/ContentText1"})}},
      {"Christmas2020/Christmas2020GoldenPropsGetNotice", {Paths({"ROOT", "ROOT/BottomGroup/ConfirmButton"})}},
      {"Christmas2020/Christmas2020TokenStore",
       {Paths({"Root/TopGroup/CloseButton", "Root/TopGroup/Mapleleaves", "Root/TimerGroup/TimerText",
               "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View",
               "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View/Viewport/Content"})}},
      // The get-reward forms' views; a reward slot's own children.
      {"Christmas2020/Christmas2020GetReward", {MakeOf<Corvane::Christmas2020GetRewardView>(0)}},
      {"Christmas2020/Christmas2020BoxGetReward",
       {MakeOf<Corvane::Christmas2020GetRewardView>(1),
        Paths({"Content/Slot0/IconImage", "Content/Slot0/QuantityText"})}},
      {"Christmas2020/Christmas2020FixedGetReward", {MakeOf<Corvane::Christmas2020GetRewardView>(2)}},
      {"Christmas2020/Christmas2020GiftReward", {Make<Corvane::Christmas2020GiftRewardView>()}},
      {"Christmas2020/Christmas2020PuzzleBuy",
       {Paths({"__ROOT", "__ROOT/__ContentGroup", "__ROOT/__ContentGroup/BgImage", "__ROOT/__ContentGroup/ThanksgivingGalleryCell1/__NormalState", "__ROOT/__ContentGroup/ThanksgivingGalleryCell18/__SelectedState", "__ROOT/__ContentGroup/ThanksgivingGalleryCell20/__DisabledState",
               "__ROOT/__ContentGroup/__maskNode", "__ROOT/BottomGroup/__ShareButton/__ButtonText",
               "__ROOT/BottomGroup/__CheckButton/__ButtonText", "__ROOT/__ReturnButton"})}},
      // The candy event's windows.
      {"HalloweenCandy/HalloweenCandyCollectMain", {Paths(CandyBoxes())}},
      {"HalloweenCandy/HalloweenCandyReward",
       {Paths({"HalloweenCandyReward/Background/GetButton", "HalloweenCandyReward/Background/MiddleGroup"})}},
      {"HalloweenCandy/HalloweenCandyHelp", {Paths({"HalloweenCandyHelp/ConfirmButton"})}},
      {"HalloweenCandy/HalloweenCandyDiscontinueWarning",
       {Paths({"HalloweenCandyDiscontinueWarning/BottomGroup/ExitButton",
               "HalloweenCandyDiscontinueWarning/BottomGroup/WarningButton"})}},
      {"CollectChallenge/CollectChallengeNotice", {Make<Corvane::CollectChallengeNoticeView>()}},
      {"CollectChallenge/CollectChallengeLead", {Make<Corvane::CollectChallengeLeadView>()}},
      {"CollectChallenge/CollectChallengeFinalReward", {Make<Corvane::CollectChallengeFinalRewardView>()}},
      {"Activities/ExpressCompete/ExpressCompeteRankingListMainUI",
       {Make<Corvane::ExpressCompeteRankingListMainUIView>()}},
      {"Activities/ExpressCompete/ExpressCompeteTips", {Make<Corvane::ExpressCompeteTipsView>()}},
      {"Activities/ExpressCompete/ExpressCompeteGetReward", {Make<Corvane::ExpressCompeteGetRewardView>()}},
      {"Activities/ExpressCompete/ExpressCompeteIllustratetUI", {Make<Corvane::ExpressCompeteIllustratetUIView>()}},
      {"Activities/ExpressCompete/ExpressCompeteHelp", {}},
      {"Activities/ExpressCompete/ExpressCompeteGuideUI", {Make<Corvane::ExpressCompeteGuideUIView>()}},
      {"Activities/ExpressCompete/ExpressCompeteCandyDiscontinueWarning",
       {Make<Corvane::ExpressCompeteCandyDiscontinueWarningView>()}},
      {"Activities/EndlessTreasure2022/EndlessTreasureMain", {Make<Corvane::EndlessTreasureMainView>()}},
      {"Activities/EndlessTreasure2022/EndlessTreasureTipReward", {Make<Corvane::EndlessTreasureTipRewardView>()}},
      // The rush events' windows.
      {"HamburgerRush/HamburgerRushMainUI", {Make<Corvane::HamburgerRushMainUIView>()}},
      {"HamburgerRush/HamburgerRushFailNotice", {Make<Corvane::HamburgerRushFailNoticeView>()}},
      {"HamburgerRush/HamburgerRushHelpUI", {Make<Corvane::HamburgerRushHelpUIView>()}},
      {"HamburgerRush/HamburgerRushFailUI", {Make<Corvane::HamburgerRushFailUIView>()}},
      {"HamburgerRush/HamburgerRushTipReward", {Make<Corvane::HamburgerRushTipRewardView>()}},
      {"LevelRush/LevelRushMain", {Make<Corvane::LevelRushMainView>()}},
      {"LevelRush/LevelRushNotice", {Make<Corvane::LevelRushNoticeView>()}},
      {"LevelRush/LevelRushHelp", {Make<Corvane::LevelRushHelpView>()}},
      // The streak events' and the combo master's windows.
      {"WinStreak/WinStreakNotice", {Make<Corvane::StreakNoticeView>()}},
      {"MysteryBox/MysteryBoxNotice", {Make<Corvane::StreakNoticeView>()}},
      {"WinStreak/WinStreakActivityDescription", {MakeOf<Corvane::StreakDescriptionView>(Corvane::StreakKind::WinStreak)}},
      {"WinStreak/WinStreakDisabledWarning", {MakeOf<Corvane::StreakWarningView>(Corvane::StreakKind::WinStreak, false)}},
      {"WinStreak/WinStreakEnabledWarning", {MakeOf<Corvane::StreakWarningView>(Corvane::StreakKind::WinStreak, true)}},
      {"MysteryBox/MysteryBoxActivityDescription", {MakeOf<Corvane::StreakDescriptionView>(Corvane::StreakKind::MysteryBox)}},
      {"MysteryBox/MysteryBoxDisabledWarning", {MakeOf<Corvane::StreakWarningView>(Corvane::StreakKind::MysteryBox, false)}},
      {"MysteryBox/MysteryBoxEnabledWarning", {MakeOf<Corvane::StreakWarningView>(Corvane::StreakKind::MysteryBox, true)}},
      {"MysteryBox/MysteryBoxGetBuffReward", {Make<Corvane::MysteryBoxGetBuffRewardView>()}},
      {"MysteryBox/MysteryBoxHelp", {Make<Corvane::MysteryBoxHelpView>()}},
      {"WinStreakTimeBuff/WinStreakTimeBuffMainUI", {Make<Corvane::WinStreakTimeBuffMainUIView>()}},
      {"WinStreakTimeBuff/WinStreakHelp", {Make<Corvane::WinStreakHelpView>()}},
      {"WinStreakTimeBuff/WinStreakMainTips", {Make<Corvane::WinStreakMainTipsView>()}},
      {"WinStreakTimeBuff/WinStreakConfirmExit", {Make<Corvane::WinStreakConfirmExitView>()}},
      {"ComboMaster/ComboMasterNotice", {Make<Corvane::ComboMasterNoticeView>()}},
      {"ComboMaster/ComboMasterProgressDescription", {Make<Corvane::StreakLayouts::ComboMaster_ComboMasterProgressDescription>()}},
      {"ComboMaster/ComboMasterHelp", {Make<Corvane::ComboMasterHelpView>()}},
      {"ComboMaster/ComboMasterDiscontinueWarning",
       {Make<Corvane::StreakLayouts::ComboMaster_ComboMasterDiscontinueWarning>(),
        Make<Corvane::ComboMasterDiscontinueWarningView>()}},
      {"ComboMaster/ComboMasterReward", {Make<Corvane::StreakLayouts::ComboMaster_ComboMasterReward>()}},
      {"LevelRush/LevelRushFailed", {Make<Corvane::LevelRushFailedView>()}},
      {"LevelRush/LevelRushReward", {Make<Corvane::LevelRushRewardView>()}},
      {"HamburgerRush/LevelRushScratchCardNormalMain", {MakeOf<Corvane::RushCardMainView>(false)}},
      {"HamburgerRush/LevelRushScratchCardPayMain", {MakeOf<Corvane::RushCardMainView>(true)}},
      {"HamburgerRush/LevelRushScratchCardReward", {Make<Corvane::LevelRushScratchCardRewardView>()}},
      {"HamburgerRush/LevelRushScratchCardHelp", {Make<Corvane::RushRootButtonView>()}},
      {"DessertRush/LevelRushScratchCardNormalMain", {MakeOf<Corvane::RushCardMainView>(false)}},
      {"DessertRush/LevelRushScratchCardPayMain", {MakeOf<Corvane::RushCardMainView>(true)}},
      {"DessertRush/LevelRushScratchCardReward", {Make<Corvane::LevelRushScratchCardRewardView>()}},
      {"DessertRush/LevelRushScratchCardHelp", {Make<Corvane::RushRootButtonView>()}},
      {"Activities/ColorRush/ColorRushMainPanel", {Make<Corvane::ColorRushMainPanelView>()}},
      {"Activities/ColorRush/ColorRushFailPanel", {Make<Corvane::ColorRushFailPanelView>()}},
      {"Activities/ColorRush/ColorRushFailNoticePanel", {Make<Corvane::ColorRushFailNoticePanelView>()}},
      {"Activities/ColorRush/ColorRushHelpPanel", {Make<Corvane::ColorRushHelpPanelView>()}},
      {"Activities/ColorRush/ColorRushTipReward", {Make<Corvane::ColorRushTipRewardView>()}},
      {"Activities/ColorRush/LevelRushScratchCardNormalMain", {MakeOf<Corvane::RushCardMainView>(false)}},
      {"Activities/ColorRush/LevelRushScratchCardPayMain", {MakeOf<Corvane::RushCardMainView>(true)}},
      {"Activities/ColorRush/LevelRushScratchCardReward", {Make<Corvane::LevelRushScratchCardRewardView>()}},
      {"Activities/ColorRush/LevelRushScratchCardHelp", {Make<Corvane::RushRootButtonView>()}},
      {"DessertRush/DessertRushMainUI", {Make<Corvane::DessertRushMainUIView>()}},
      {"DessertRush/DessertRushFailUI", {Make<Corvane::DessertRushFailUIView>()}},
      {"DessertRush/DessertRushFailNotice", {Make<Corvane::DessertRushFailNoticeView>()}},
      {"DessertRush/DessertRushHelpUI", {Make<Corvane::DessertRushHelpUIView>()}},
      {"DessertRush/DessertRushTipReward", {Make<Corvane::DessertRushTipRewardView>()}},
      {"Activities/Leaderboard/UILeaderboardMain", {}},
      // The piggy bank and its legend raid.
      {"PiggyBank/PiggyBankMainUI",
       {Make<Corvane::PiggyBankMainUIController::Bindings>(), Make<Corvane::PiggyBankMainUIView>()}},
      {"PiggyBank/PiggyBankLead", {Make<Corvane::PiggyBankLeadController::Bindings>()}},
      {"PiggyBank/PiggyBankHelp", {Make<Corvane::PiggyBankHelpController::Bindings>()}},
      {"PiggyBank/PiggyBankWarning", {Make<Corvane::PiggyBankWarningController::Bindings>()}},
      {"PiggyBank/PiggyBankRewardAni", {Make<Corvane::PiggyBankRewardAniController::Bindings>()}},
      {"PiggyBank/PiggyBankRewardAniActivity", {[] {
         // The same class serves Common layouts of two shapes: the row for
         // PiggyBank/PiggyBankRewardAni builds it without arguments, while this one passes the
         // OnWindow arrangement. Taking the default here would check this layout against the parts
         // chosen for the other arrangement.
         return std::make_unique<Corvane::PiggyBankRewardAniController::Bindings>(
             Corvane::PiggyBankRewardAniController::Arrangement::OnWindow);
       }}},
      {"PiggyBank/PiggyBankReward", {Make<Corvane::PiggyBankRewardController::Bindings>()}},
      {"LegendPiggyBank/Golden/LegendPiggyBankMainUI", {Make<Corvane::LegendPiggyBankMainUIController::Bindings>()}},
      {"LegendPiggyBank/Golden/LegendPiggyBankHelp", {Make<Corvane::LegendPiggyBankHelpController::Bindings>()}},
      {"LegendPiggyBank/Golden/LegendPiggyBankLead", {Make<Corvane::LegendPiggyBankLeadController::Bindings>()}},
      {"LegendPiggyBank/Golden/LegendPiggyBankWarning", {Make<Corvane::LegendPiggyBankWarningController::Bindings>()}},
      {"LegendPiggyBank/Golden/LegendPiggyBankRewardAni",
       {Make<Corvane::LegendPiggyBankRewardAniController::Bindings>()}},
      {"LegendPiggyBank/Golden/LegendPiggyBankReward", {Make<Corvane::LegendPiggyBankRewardController::Bindings>()}},
      {"RemoveAds/RemoveAdsGetReward", {Make<Corvane::RemoveAdsGetNoAdsRewardController::Bindings>()}},
      {"Common/IdleGuide", {Make<Corvane::IdleGuideView>()}},
      // The store window and the buy-energy window.
      {"Common/StoreUINew", {Make<Corvane::StoreUINewView>()}},
      {"Common/StoreUI", {Make<Corvane::StoreUIController::Bindings>()}},
      {"Common/BuyEnergy", {Make<Corvane::BuyEnergyView>()}},
      // The lobby's ad rewards and the store's closing offer.
      {"TVReward/TVRewardUI", {Make<Corvane::TVRewardUIView>()}},
      {"Common/NewSeeADSGetBox", {Make<Corvane::NewSeeADSGetBoxController::Lookups>()}},
      {"Common/RewardVideo", {Make<Corvane::RewardVideoController::Lookups>()}},
      // The mail window and the mailbox.
      {"Common/Mail", {Make<Corvane::MailController::Bindings>()}},
      {"Common/FBMailBox", {Make<Corvane::FBMailBoxController::Bindings>()}},
      // The coupon reward window.
      {"Common/Coupon", {Make<Corvane::CouponController::Bindings>()}},
      // The account windows.
      {"Common/ChooseProgress", {Make<Corvane::ChooseProgressController::Bindings>()}},
      {"Common/DeletionFakeConfirm", {Make<Corvane::DeletionFakeConfirmView>()}},
      {"Common/DeletionConfirm", {Make<Corvane::DeletionConfirmView>()}},
      {"Common/AppleLogin", {Make<Corvane::AppleLoginView>()}},
      // The Facebook binding prompts.
      {"Common/FBLoginFirst", {Make<Corvane::FBLoginPromptBase::Bindings>()}},
      {"Common/FBLoginSecond",
       {Make<Corvane::FBLoginPromptBase::Bindings>(), Make<Corvane::FBLoginSecondController::SecondBindings>()}},
      // The like-our-page prompt and the friends window.
      {"Common/FBLike", {Make<Corvane::FBLikeController::Bindings>()}},
      {"Common/InviteBackground", {Make<Corvane::InviteBackgroundController::Bindings>()}},
      // The store offers' windows.
      {"Common/StarterPack", {StoreOfferPaths("Common/StarterPack")}},
      {"Common/SpecialOffer1", {StoreOfferPaths("Common/SpecialOffer1")}},
      {"Common/SpecialOffer2", {StoreOfferPaths("Common/SpecialOffer2")}},
      {"Common/SaleReward", {StoreOfferPaths("Common/SaleReward")}},
      {"Common/Promo", {StoreOfferPaths("Common/Promo")}},
      {"PushBundle/PushBundle", {StoreOfferPaths("PushBundle/PushBundle")}},
      {"NewChef/NewChefDoubleNotice", {StoreOfferPaths("NewChef/NewChefDoubleNotice")}},
      {"NewChef/NewChefRandomNotice", {StoreOfferPaths("NewChef/NewChefRandomNotice")}},
      {"NewChef/NewChefRandomStorePurchaseItemTips", {Make<Corvane::TipBoxController::View>()}},
      {"Common/StoreSaleHandselMultiplesNotice", {StoreOfferPaths("Common/StoreSaleHandselMultiplesNotice")}},
      {"Common/StoreSaleSecondDiscountNotice", {StoreOfferPaths("Common/StoreSaleSecondDiscountNotice")}},
      {"Common/StoreSaleSecondDiscountGetCoupon", {StoreOfferPaths("Common/StoreSaleSecondDiscountGetCoupon")}},
      {"Common/StoreSaleBuyGetFreeNotice", {StoreOfferPaths("Common/StoreSaleBuyGetFreeNotice")}},
      {"Common/StoreSaleBuyGetFreeGetCoupon", {StoreOfferPaths("Common/StoreSaleBuyGetFreeGetCoupon")}},
      {"Common/StoreSaleBuyGetSpinNotice", {StoreOfferPaths("Common/StoreSaleBuyGetSpinNotice")}},
      {"Common/StoreSaleBuyGetSpinGetCoupon", {StoreOfferPaths("Common/StoreSaleBuyGetSpinGetCoupon")}},
      {"Common/StoreSaleBuyGetSpinSpin", {StoreOfferPaths("Common/StoreSaleBuyGetSpinSpin")}},
      {"Common/StoreSaleBuyGetSpinReward", {StoreOfferPaths("Common/StoreSaleBuyGetSpinReward")}},
  };
  // Each call returns the same map. The tests depend on that when they compare the result of
  // Bindings().find(path) with Bindings().end() from a separate call; returning the map by value
  // would compare iterators of two different maps.
  return table;
}

// Layouts loaded directly as objects (nested parts, fly objects, tips without
// a controller yet) → their binding.
const std::map<std::string, MakeView>& ComponentBindings() {
  // One factory per layout, where the window table holds a list, so a second set of paths has to
  // go into the same view, for instance through MakeWith. The table test asks this table first: a
  // path that stood in both would be built as a plain object and not opened with its controller.
  // Some paths end in a space, such as "__NumText " in the cell of RogueLikeMainUITipBox. The
  // space is part of the text handed to Bind, so trimming it would ask for another child.
  static const std::map<std::string, MakeView> table{
      {"Effect/BGeffect", Make<Corvane::BGeffectView>()},
      // The daily tasks' and the achievements' parts.
      {"Common/DailyTaskItem", Make<Corvane::DailyTaskItemView>()},
      {"Common/DailyTaskCell", Make<Corvane::DailyTaskCellView>()},
      {"Common/DailyTaskActivation",
       Paths({"__PointsText", "__PointsSlider", "__Stages", "BonusGroup/__BonusText", "BonusGroup/__BonusStateText",
              "BonusGroup/__BonusClaimButton"})},
      {"Common/DailyTaskActivationCell", Paths({"__PointText", "__ClaimableImage", "__ClaimedImage"})},
      {"Common/DailyTaskRewardItem",
       MakeWith<Corvane::DailyTaskRewardItemView>({"CommonRewardCell/Text", "CommonRewardCell/IconImage"})},
      {"Gallery/GalleryCardCell", Paths(kCardCell)},
      {"GalleryCardPackage/CardPackageShowGroupWorld1", Paths(kCardPackShow)},
      {"GalleryCardPackage/World1SelectToggle", Paths({"LockGourp"})},
      {"GalleryCardPackage/World2SelectToggle", Paths({"LockGourp"})},
      {"GalleryCardPackage/WorldCommingSoon", Paths({})},
      {"GalleryCardPackage/CardPackageShowGroupWorld2", Paths(kCardPackShow)},
      {"Gallery/GalleryCard_Effect", Paths({})},
      {"Gallery/GalleryCard_Effect_2", Paths({})},
      {"Gallery/DebugScrollView", Paths({"Viewport/Content/Text", "Button"})},
      // The dig site's reward window, reward item and tip cell: bindings no window opens.
      {"Excavate/ExcavateRewardUI", Make<Corvane::ExcavateRewardUIView>()},
      {"Excavate/ExcavateRewardItemUI", Make<Corvane::ExcavateRewardItemUIView>()},
      {"Excavate/ExcavateTipCell", Make<Corvane::ExcavateTipCellView>()},
      {"Excavate/ExcavateCell",
       Paths({"Root/__NormalGroup/__IconImage", "Root/__NormalGroup/__BGButton1", "Root/__NormalGroup/__BGButton2",
              "Root/__SpecialGroup/BoxGroup/vfx_Up_Light_001", "Root/__NullGroup", "Root/__Effect"})},
      {"GalleryGoldCoinGame/GalleryGoldCoinGameUICell",
       Paths({"ConfirmButton", "__Unlit/__NumberText", "__Lit/__NumberText", "__Box/__NumberText", "__LogoHat"})},
      {"GalleryGoldCoinGame/GalleryGoldCoinGameTeeingCell",
       Paths({"__BallStartImage/__NumberText", "__BallAfterImage/__NumberText"})},
      {"GalleryGoldCoinGame/Effect_thwartwise", Paths({})},
      {"GalleryGoldCoinGame/Effect_vertical", Paths({})},
      {"GalleryGoldCoinGame/Effect_sideling_L", Paths({})},
      {"GalleryGoldCoinGame/Effect_sideling_R", Paths({})},
      {"GalleryGoldCoinGame/BINGO_completion", Paths({})},
      {"GallerySameConnection/GallerySameConnectionRewardItem", Paths({"CommonRewardCell/Text", "CommonRewardCell/IconImage"})},
      {"GallerySameConnection/GallerySameConnectionTipCell", Paths({"__IconImage", "__QuantityText"})},
      {"GallerySameConnection/GiftCell5", Paths({"GiftTips", "GiftTips/BGImage/__NumText"})},
      {"GallerySameConnection/GiftTips", Paths({"BGImage/__NumText"})},
      {"GalleryGoldCoinGame/GalleryGoldCoinGameCompleteUI", Paths({})},
      {"GalleryGoldCoinGame/GalleryGoldCoinGameRewardUI",
       Paths({"Root/RewardGroup/GalleryGoldCoinGameRewardCell/__QuantityText", "Root/CloseButton"})},
      {"GalleryGoldCoinGame/GalleryGoldCoinGameUnlockUI",
       Paths({"Root/BGUI/TitleGroup/__TitleText", "Root/BGUI/TitleGroup/__CloseButton", "Root/BGUI/BuyButton",
              "Root/BGUI/BuyButton/__PriceText"})},
      {"GallerySameConnection/GallerySameConnectionCell",
       Paths({"Root/__NormalGroup/BG/__IconImage", "Root/__NormalGroup/__LinkGroup", "Root/__NormalGroup/SelectButton",
              "Root/__SpecialGroup/BG/__BoxImage", "Root/__NullGroup"})},
      {"GallerySpin/GallerySpinRewardCell", MakePlain<Corvane::GallerySpinRewardCellView>()},
      {"Common/TaskProgress", Paths({"Slider", "Slider/Fill Area/Number", "Text1", "Text2", "Image1"})},
      {"Common/AchievementButton", Paths({"Label"})},
      {"Common/AchievementsItem", Paths([] {
         // kAchievementRow is const and is also used for the row inside Common/Notice1, so it is
         // copied before anything is added. The four names below are asked of the stand-alone item
         // only and make ten paths together with the shared six.
         auto paths = kAchievementRow;
         for (const char* p : {"Button", "Button/Text", "Diamond", "Number"}) paths.push_back(p);
         return paths;
       }())},
      {"Common/World1Loading", Make<LoadingArtView>()},
      {"Common/World1Loading_2", Make<LoadingArtView>()},
      {"Common/World2Loading", Make<LoadingArtView>()},
      {"Common/World2Loading_2", Make<LoadingArtView>()},
      {"FixtureEvent/FixtureEventButton", Make<Corvane::FixtureEventButtonController::Bindings>()},
      {"RogueLike/RogueLikeButton", Make<Corvane::RogueLikeButtonView>()},
      {"RogueLike/RogueLikeGalleryButton", Make<Corvane::RogueLikeGalleryButtonView>()},
      {"RogueLike/RogueLikeMainUIRearCell", Make<Corvane::RogueLikeMainUIRearCellView>()},
      {"RogueLike/RogueLikeStageRewardDiamondKeyBoard", Make<Corvane::RogueLikeStageRewardDiamondKeyBoardView>()},
      {"RogueLike/WorldScrollMap", Paths({"MapBg/Viewport/Content", "MapMg/Viewport/Content", "MapLevel/Viewport/Content"})},
      {"RogueLike/RogueLikeWorld1Part_BG", Make<Corvane::RogueLikeWorld1PartBGView>()},
      {"RogueLike/RogueLikeWorld1Part1Mg", Make<Corvane::RogueLikeWorld1PartMgView>()},
      {"RogueLike/RogueLikeWorld1Part2Mg", Make<Corvane::RogueLikeWorld1PartMgView>()},
      {"RogueLike/RogueLikeWorld1Part3Mg", Make<Corvane::RogueLikeWorld1PartMgView>()},
      {"RogueLike/RogueLikeWorld1Part4Mg", Make<Corvane::RogueLikeWorld1PartMgView>()},
      {"RogueLike/RogueLikeWorld1Part5Mg", Make<Corvane::RogueLikeWorld1PartMgView>()},
      {"RogueLike/RogueLikeWorld1Part6Mg", Make<Corvane::RogueLikeWorld1PartMgView>()},
      {"RogueLike/RogueLikeWorld1Part7Mg", Make<Corvane::RogueLikeWorld1PartMgView>()},
      {"RogueLike/RogueLikeWorld1Part_first", Make<Corvane::RogueLikeWorld1PartFirstView>()},
      {"RogueLike/RogueLikeWorld1Part_Loop", Make<Corvane::RogueLikeWorld1PartLoopView>()},
      {"RogueLike/RogueLikeWorld1Part_last", Make<Corvane::RogueLikeWorld1PartLastView>()},
      {"RogueLike/RogueLikeDot", Make<Corvane::RogueLikeDotView>()},
      {"RogueLike/RogueLikeDotInfinite", Make<Corvane::RogueLikeDotInfiniteView>()},
      {"RogueLike/RogueLikeBuffChoose",
       Paths({"ROOT/BGGroup/MiddleGroup/BuffGroup", "ROOT/BGGroup/BottomGroup/OkButton", "ROOT/BGGroup/CloseButton",
              "ROOT/BGGroup/BottomGroup/ResetButton", "ROOT/BGGroup/BottomGroup/HelpButton "})},
      {"RogueLike/RogueLikeBuffChooseCell", Make<Corvane::RogueLikeBuffChooseCellView>()},
      {"RogueLike/RogueLikeRefreshUI",
       Paths({"ROOT/BG/CloseButton", "ROOT/BG/ButtonGroup/TopGroup/BuyGoldButton",
              "ROOT/BG/ButtonGroup/TopGroup/BuyRefreshButton/__NumberText", "ROOT/BG/ButtonGroup/__DownGroup/VideoButton"})},
      {"RogueLike/RogueLikeUnLockUI",
       Paths({"ROOT/BG/CloseButton", "ROOT/BG/ButtonGroup/TopGroup/BuyGoldButton",
              "ROOT/BG/ButtonGroup/TopGroup/DiamondBuyButton/__NumberText",
              "ROOT/BG/ButtonGroup/__DownGroup/VideoButton"})},
      {"RogueLike/RogueLikeBuffBook",
       Paths({"ROOT/BGGroup/BG/ToggleGroup/ToggleActive/Background/Checkmark/__ActiveTitleText2",
              "ROOT/BGGroup/BG/ToggleGroup/ToggleGallery/Background/Checkmark/__GalleryTitleText2",
              "ROOT/BGGroup/MiddleGroup/ActiveBuffWindow/Viewport/Content",
              "ROOT/BGGroup/MiddleGroup/GalleryBuffWindow/Viewport/Content", "ROOT/BGGroup/BottomGroup/ExitButton"})},
      {"RogueLike/RogueLikeBuffBookCell", Make<Corvane::RogueLikeBuffBookCellView>()},
      {"RogueLike/RogueLikeMainUI",
       Paths({"InformationButton", "StageRewardButtonGroup/StageRewardButton", "StageRewardButtonGroup/__RedPoint",
              "PlayButtonGroup/PlayButton/ImagePriceTag/__PriceText", "ReturnButtonGroup/ReturnButton",
              "__SliderGroup/__TimeSliderText"})},
      {"RogueLike/RogueLikeDiamondKey",
       Paths({"ROOT/TitleGroup/CloseButton", "ROOT/MiddleGroup/__PropGroup",
              "ROOT/MiddleGroup/SpecialBonusGroup/SpecialPropCell1/IconImage/__NumText",
              "ROOT/MiddleGroup/SpecialBonusGroup/SpecialPropCell1/__DescribeText", "ROOT/BottomGroup/OkButton/__PriceText"})},
      {"RogueLike/RogueLikeDiamondKeyCell", Paths({"__IconImage", "__NumText"})},
      {"RogueLike/RogueLikeMainUITipBox",
       Paths({"Input", "Input/TipsGroup", "Input/TipsGroup/BGGroupLeft/BG/__FreeCellGroup",
              "Input/TipsGroup/BGgroupRight/BG/__BottomCellGroup", "Input/TipsGroup/BGgroupRight/BG/IconButton"})},
      {"RogueLike/RogueLikeMainUITipBoxCell", Paths({"__IconImage", "__NumText "})},
      {"RogueLike/RogueLikePuzzleBuy", Paths([] {
         // Fourteen paths are written out and the loop adds eighty, 94 in all. The lambda is
         // called while the table is being filled, so the list exists before Paths copies it into
         // its closure.
         std::vector<std::string> paths{"__ROOT", "__ROOT/__ContentGroup", "__ROOT/__ContentGroup/BGButton",
                                        "__ROOT/BottomGroup/__CostButton", "__ROOT/BottomGroup/__CostButton/__ButtonText",
                                        "__ROOT/BottomGroup/__CostButton/__NumberText", "__ROOT/BottomGroup/__ShareButton",
                                        "__ROOT/BottomGroup/__ShareButton/__ButtonText", "__ROOT/BottomGroup/__CheckButton",
                                        "__ROOT/BottomGroup/__CheckButton/__ButtonText", "__ROOT/__ReturnButton",
                                        "__Mapleleaves", "__Mapleleaves/__QuantityText", "__Mapleleaves/AddButton"};
         // The empty string in the list of states stands for the cell itself, so each cell gives
         // four paths: ThanksgivingGalleryCell7 and, below it, its disabled, normal and selected
         // state. The other states bring their own leading slash for that reason; a slash added in
         // the loop would spoil the path of the bare cell.
         for (int i = 1; i <= 20; ++i)
           for (const char* state : {"", "/__DisabledState", "/__NormalState", "/__SelectedState"})
             paths.push_back("__ROOT/__ContentGroup/ThanksgivingGalleryCell" + std::to_string(i) + state);
         return paths;
       }())},
      {"RogueLike/RogueLikeFixedGetReward", Paths({"Root/QuitButton"})},
      {"RogueLike/RogueLikeHelp", Paths({"ROOT/MiddleGroup/ImageBuff/__DescribeText", "ROOT/__BottomGroup/__BottomText"})},
      {"RogueLike/RogueLikeGiveUp",
       Paths({"notice/Title/close", "notice/ButtonObject/MapButton", "notice/ButtonObject/RetryButton"})},
      {"RogueLike/RogueLikeTopUI",
       Paths({"TopUILayout/TopEnergyUI/TopEnergyBT", "TopUILayout/TopEnergyUI/__EnergyText", "TopUILayout/TopCoinUI/Slider",
              "TopUILayout/TopCoinUI/__CoinText", "TopUILayout/TopCoinUI/TopCoinBT", "TopUILayout/TopCoinUI/CoinIcon",
              "TopUILayout/TopDiamondsUI/TopDiamondsBT", "TopUILayout/TopDiamondsUI/__DiamondsText",
              "TopUILayout/TopDiamondsUI/DiamondsIcon"})},
      {"RogueLike/RogueLikeTopMainUI", Make<Corvane::RogueLikeTopMainUIView>()},
      {"RogueLike/RogueLikeNotice",
       Paths({"ROOT/MiddleGroup/TimeGroup/__TimeText", "ROOT/BottomGroup/PlayNewButton", "ROOT/CloseButton"})},
      {"RogueLike/RogueLikePhysicalStrengthPurchase",
       Paths({"ROOT/BGGroup/TopGroup/CloseButton", "ROOT/BGGroup/MiddleGroup/LeftWindowGroup/BuyButtonLeft/__BuyText",
              "ROOT/BGGroup/MiddleGroup/LeftWindowGroup/__DesceibeText",
              "ROOT/BGGroup/MiddleGroup/__RightWindowGroup/**Cell1/BuyButtonRight/__BuyText",
              "ROOT/BGGroup/MiddleGroup/__RightWindowGroup/**Cell2/__NumText"})},
      {"RogueLike/RogueLikeScheduleReservation",
       Paths({"ROOT/BgGroup/TitleBGGroup/CloseButton", "ROOT/BgGroup/__DescribeText",
              "ROOT/BgGroup/__MiddleGroup/BG/CellGroup/__CellGroup1", "ROOT/BgGroup/__MiddleGroup/BG/CellGroup/__CellGroup2",
              "ROOT/BgGroup/PriceGroup/__PresentPriceText", "ROOT/BgGroup/PriceGroup/__OriginalPriceText",
              "ROOT/BgGroup/PriceGroup/SaleImage/__NumberText", "ROOT/BgGroup/BottomGroup/NoButton ",
              "ROOT/BgGroup/BottomGroup/YseButton"})},
      {"RogueLike/RogueLikeScheduleReservationCell", Make<Corvane::RogueLikeScheduleReservationCellView>()},
      {"RogueLike/RogueLikeStageReward", Make<Corvane::RogueLikeStageRewardView>()},
      {"RogueLike/RogueLikeStageRewardCell", Make<Corvane::RogueLikeStageRewardCellView>()},
      {"RogueLike/RogueLikeMainUIFixedRewardMiddleCell", Make<Corvane::RogueLikeMainUIFixedRewardMiddleCellView>()},
      {"RogueLike/RogueLikeStageRewardItem", Make<Corvane::RogueLikeStageRewardItemView>()},
      {"Thanksgiving/ThanksgivingButton",
       Paths({"__ThanksgivingButton", "__ThanksgivingButton/TimerGroup/__TimerText ", "__ThanksgivingButton/__Reminder"})},
      {"Thanksgiving/ThanksgivingGameUI", Make<Corvane::ThanksgivingGameUIView>()},
      {"Thanksgiving/ThanksgivingMainUICell",
       Paths({"__CardNameText", "__IconImage", "__StateGroup", "__StateGroup/__NormalState",
              "__StateGroup/__NormalState/__QuantityText", "__StateGroup/__FinishState"})},
      {"Thanksgiving/ThanksgivingFloatingObject",
       Paths({"ThanksgivingFloatingObject/BgImage/TipButton", "ThanksgivingFloatingObject/__QuantityGroup/__QuantityText"})},
      {"Thanksgiving/ThanksgivingFlyMapleleaves", Make<Corvane::ThanksgivingFlyMapleleavesView>()},
      {"Thanksgiving/FlipCardCommonGetRewardItem", Paths({"Image", "Text"})},
      {"Thanksgiving/Tip2", Paths({"Image", "Text"})},
      {"Xmas/UI/XmasButton", Make<Corvane::XmasButtonView>()},
      {"Xmas/UI/XmasGameUI", Paths({"__Snowflake", "__QuantityText"})},
      {"Xmas/UI/XmasGameUI2", Paths({"__Bell", "__QuantityText"})},
      {"Xmas/UI/XmasFlySnowflake", Paths({})},
      {"Xmas/UI/XmasFlyBell", Make<Corvane::XmasFlyBellView>()},
      // Layouts of the bell phase no window opens.
      {"Xmas/UI/XmasHelp2", Make<Corvane::XmasHelp2View>()},
      {"Xmas/UI/XmasLoading2", Make<Corvane::XmasLoading2View>()},
      {"Xmas/UI/XmasFloatingObject",
       Paths({"XmasFloatingObject/TipButton", "XmasFloatingObject/QuantityGroup/__QuantityText",
              "XmasFloatingObject/__DoubleGroup/Image/__DoubleText"})},
      {"Xmas/UI/XmasFloatingObject2",
       Paths({"XmasFloatingObject/TipButton", "XmasFloatingObject/QuantityGroup/__QuantityText",
              "XmasFloatingObject/__DoubleGroup/__DoubleText"})},
      {"Xmas/UI/XmasMainUICell", Make<Corvane::XmasMainUICellView>()},
      {"Easter2020/Easter2020Button", Paths({"Root", "Root/TimerGroup/__TimerText ", "Root/__Reminder"})},
      {"Easter2020/Easter2020GameUI", Paths({"__QuantityText"})},
      {"Easter2020/Easter2020FloatingObject",
       Paths({"XmasFloatingObject/BgImage/__IconImage/__ShowTipNode", "XmasFloatingObject/QuantityGroup/__QuantityText"})},
      {"Easter2020/Easter2020MainUICell", Make<Corvane::Easter2020MainUICellView>()},
      {"Easter2020/Easter2020MainUICellAnim", Make<Corvane::Easter2020MainUICellAnimView>()},
      {"Easter2020/Easter2020MainUITipReward", Make<Corvane::Easter2020MainUITipRewardView>()},
      {"Easter2020/Easter2020FlyCurrency", Paths({})},
      {"Easter2020/Easter2020Currency", Paths({"__QuantityText", "__DoubleGroup", "__DoubleGroup/__DoubleText"})},
      {"Easter2020/Easter2020EggLevelCell1",
       Paths({"__NormalState", "__NormalState/__Easter2020MainUITipReward", "__ClaimableState", "__ClaimedState",
              "__MultipleState", "__MultipleState/__MultipleText"})},
      {"Easter2020/EasterLoading", Paths({})},
      {"Easter2020/easterbunny", Paths({})},
      {"Halloween2020/HalloweenLoading", Paths({})},
      // The album card cell the event model pools (18) once its resources are on the device.
      {"Halloween2020/Halloween2020MainUICell",
       Paths({"CardButton", "CardButton/__CardIdText", "CardButton/NOTCARD/__PriceText", "CardButton/GoldenState",
              "CardButton/Claimed"})},
      {"Christmas2020/ChristmasLoading", Paths({})},
      // The album card cell the event model pools once it runs.
      {"Christmas2020/Christmas2020MainUICell",
       Paths({"CardButton", "CardButton/__CardIdText", "CardButton/NOTCARD/__PriceText", "CardButton/GoldenState",
              "CardButton/Claimed"})},
      {"Christmas2020/Christmas2020FloatingObject", Make<Corvane::Christmas2020FloatingObjectView>()},
      {"Christmas2020/Christmas2020GameUI", Make<Corvane::Christmas2020GameUIView>()},
      {"Christmas2020/Christmas2020Moreguest", Make<Corvane::Christmas2020MoreguestView>()},
      {"Christmas2020/Christmas2020MultipleRewardNotice", Make<Corvane::Christmas2020MultipleRewardNoticeView>()},
      {"Christmas2020/Christmas2020LevelLoading", Paths({"Mask", "Tree"})},
      {"Christmas2020/Christmas2020FlyMapleleaves", Paths({})},
      {"Christmas2020/Christmas2020WinStreaksTipRewards",
       Paths({"Button", "ContentGroup/PropsGroup", "ContentGroup/PropsGroup/IconGroup/PropsIcon/QuantityText",
              "ContentGroup/PropsGroup/IconGroup/PlusImage"})},
      {"Halloween2020/Halloween2020FloatingObject",
       Paths({"XmasFloatingObject/BgImage/__IconImage", "XmasFloatingObject/BgImage/__IconImage/__ShowTipNode",
              "XmasFloatingObject/BgImage/Image", "XmasFloatingObject/QuantityGroup/__QuantityText"})},
      {"Halloween2020/Halloween2020QuickPlayButton", Paths({})},
      {"Activities/Halloween2021/Halloween2021QuickPlayButton", Paths({"QuickPlayButton"})},
      {"Activities/Halloween2021/Halloween2021Loading", Paths({})},
      {"Activities/Halloween2021/Halloween2021GameUI",
       Paths({"BattlePassCurrencyGroup", "BattlePassCurrencyGroup/QuantityText", "BattlePassTipBoxGroup",
              "BattlePassTipBoxGroup/Input/Image/Text"})},
      {"Activities/Halloween2021/Halloween2021SceneBuildingBubble", Make<Corvane::Halloween2021SceneBuildingBubbleView>()},
      // The drag handle is looked up by the drag, not bound by the view.
      {"Activities/Halloween2021/Halloween2021SceneBuildingBubbleController",
       MakeWith<Corvane::Halloween2021SceneBuildingBubbleControllerView>({"Root/TouchGroup/IconButton"})},
      // The arrow's image is sized by the drag.
      {"Activities/Halloween2021/Halloween2021SceneBuildingBubbleDirect",
       MakeWith<Corvane::Halloween2021SceneBuildingBubbleDirectView>({"Icon"})},
      {"Activities/Halloween2021/Halloween2021SceneBuildingBubbleTargetPoint",
       Make<Corvane::Halloween2021SceneBuildingBubbleTargetPointView>()},
      {"Activities/Halloween2021/Halloween2021SceneBuildingBubbleTips",
       Make<Corvane::Halloween2021SceneBuildingBubbleTipsView>()},
      {"Activities/Halloween2021/Halloween2021Building1", Paths({})},
      {"Activities/Halloween2021/Halloween2021Building2", Paths({})},
      {"Activities/Halloween2021/Halloween2021Building3", Paths({})},
      {"Activities/Halloween2021/Halloween2021BuildingGroup1", Paths({})},
      {"Activities/Halloween2021/Halloween2021GuideWaiting", Paths({})},
      {"Activities/Halloween2021/Halloween2021SaleButton", Paths({"Root", "Root/TimerGroup/__TimerText"})},
      {"Activities/BattlePass/Halloween2021/Halloween2021BattlePassButton", Paths({"Root", "Root/__Reminder"})},
      {"Halloween2020/Halloween2020Currency", Make<Corvane::Halloween2020CurrencyView>()},
      {"Halloween2020/Halloween2020FlyCurrency", Make<Corvane::Halloween2020FlyCurrencyView>()},
      // The gained-amount label and its icon are looked up by the button.
      {"Christmas2020/Christmas2020Button",
       MakeWith<Corvane::Christmas2020ButtonView>({"Root/AddQuantityText", "Root/IconImage"})},
      {"Christmas2020/Christmas2020MainTreeTips", Paths({"Button", "ContentGroup/PropsGroup/DescribeText"})},
      {"Christmas2020/Christmas2020Double", Paths({"BGImage/Text", "Image/__TimeText"})},
      {"Christmas2020/Christmas2020Currency", Make<Corvane::Christmas2020CurrencyView>()},
      {"Christmas2020/Christmas2020FlyCurrency", Make<Corvane::Christmas2020FlyCurrencyView>()},
      {"Christmas2020/Christmas2020GetRewardCell", Paths({"IconImage", "QuantityText"})},
      {"Christmas2020/Christmas2020GiftRewardCell", Make<Corvane::Christmas2020GiftRewardCellView>()},
      {"Christmas2020/Christmas2020TokenStoreCommodityCell", Make<Corvane::leveleventui::LevelBundleCellView>()},
      // The Christmas 2020 main window's track cells, tips, quick play and effects.
      {"Christmas2020/Christmas2020MainUIFrontCell", Paths({"GoldPassGroup", "FreePassGroup"})},
      {"Christmas2020/Christmas2020MainUIMiddleCell",
       Paths({"BattlePassMainUILineLockCell", "BattlePassMainUILineLockCell/LockImage", "Root", "Root/LevelBG",
              "Root/LevelBG/LevelNormal/LevelText", "Root/LevelBG/LevelNormal/IconImage",
              "Root/LevelBG/LevelDisable/LevelText", "Root/GoldPassGroup/PropsGroup/IconImage",
              "Root/GoldPassGroup/HeadImageGroup", "Root/FreePassGroup/HeadImageGroup",
              "Root/FreePassGroup/PropsGroup/QuantityText", "Root/GoldPassGroup/StateGroup/LockedState",
              "Root/FreePassGroup/StateGroup/AvailableState", "Root/FreePassGroup/StateGroup/ClaimedState"})},
      {"Christmas2020/Christmas2020MainUITipReward", Make<Corvane::Christmas2020MainUITipRewardView>()},
      {"Christmas2020/Christmas2020MUIFixedRewardMiddleCell", Make<Corvane::Christmas2020MUIFixedRewardMiddleCellView>()},
      {"Christmas2020/Christmas2020TipText", Paths({"ContentGroup/Text", "ContentGroup/SuperText"})},
      {"Christmas2020/Christmas2020TipButton", Paths({"Button"})},
      {"Christmas2020/Christmas2020TipRewards",
       Paths({"ContentGroup/PropsGroup/IconGroup/PropsIcon/QuantityText", "ContentGroup/PropsGroup/IconGroup/PlusImage"})},
      {"Christmas2020/Christmas2020TipRearRewards", Paths({"ContentGroup/PropsGroup/IconGroup/PropsIcon"})},
      {"Christmas2020/Christmas2020TipMysteryBox",
       Paths({"Image/RewardIconGroup/Icon0/IconImage", "Image/RewardIconGroup/Icon0/QuantityText"})},
      {"Christmas2020/Christmas2020QuickPlayButton", Make<Corvane::Christmas2020QuickPlayButtonView>()},
      {"Christmas2020/FlyTrail", Paths({})},
      {"Christmas2020/Effect_Christmas2020_Box", Paths({"Mask/Mask_Box1", "Mask/Mask_Box2/Effect_box2"})},

      {"Halloween2020/Halloween2020Button", Paths({"Root", "Root/TimerGroup/__TimerText", "Root/__Reminder"})},
      // The Halloween 2020 main window's track cell, its reward tips and effects.
      {"Halloween2020/Halloween2020MainUIMiddleCell",
       Paths({"BattlePassMainUILineLockCell", "BattlePassMainUILineLockCell/LockImage", "Root", "Root/LevelBG",
              "Root/LevelBG/LevelNormal/LevelText", "Root/LevelBG/LevelDisable/LevelText",
              "Root/GoldPassGroup/PropsGroup/IconImage", "Root/FreePassGroup/PropsGroup/QuantityText",
              "Root/GoldPassGroup/StateGroup/LockedState", "Root/FreePassGroup/StateGroup/AvailableState",
              "Root/FreePassGroup/StateGroup/ClaimedState"})},
      {"Halloween2020/Halloween2020MainUITipReward", Make<Corvane::Halloween2020MainUITipRewardView>()},
      {"Halloween2020/Halloween2020TipText", Paths({"ContentGroup/Text", "ContentGroup/SuperText"})},
      {"Halloween2020/Halloween2020TipButton", Paths({"Button"})},
      {"Halloween2020/Halloween2020TipRewards",
       Paths({"ContentGroup/PropsGroup/IconGroup/PropsIcon/QuantityText", "ContentGroup/PropsGroup/IconGroup/PlusImage"})},
      {"Halloween2020/Halloween2020TipRearRewards", Paths({"ContentGroup/PropsGroup/IconGroup/PropsIcon"})},
      {"Halloween2020/Halloween2020TipMysteryBox",
       Paths({"Image/RewardIconGroup/Icon0/IconImage", "Image/RewardIconGroup/Icon0/QuantityText"})},
      {"Halloween2020/FlyTrail", Paths({})},
      {"Halloween2020/Effect_Halloween2020_Box", Paths({})},
      {"Halloween2020/Halloween2020Double", Paths({"BGImage/Text", "__TimeText"})},
      {"Halloween2020/Halloween2020GetRewardCell", Paths({"IconImage", "QuantityText"})},
      {"Activities/Halloween2021/Halloween2021Button", Make<Corvane::Halloween2021ButtonView>()},
      {"Activities/Halloween2021/Halloween2021FloatingObject", Make<Corvane::Halloween2021FloatingObjectView>()},
      // The Halloween 2021 layout set's parts that no window opens.
      {"Activities/Halloween2021/Halloween2021CompletedUI", Make<Corvane::Halloween2021CompletedUIView>()},
      {"Activities/Halloween2021/Halloween2021StartButtonTips", Make<Corvane::Halloween2021StartButtonTipsView>()},
      {"Activities/Halloween2021/Halloween2021Tips", Make<Corvane::Halloween2021TipsView>()},
      {"Activities/Halloween2021/Halloween2021TipsCell", Make<Corvane::Halloween2021TipsCellView>()},
      {"Activities/Halloween2021/Halloween2021MainUIGiftCell", Make<Corvane::Halloween2021MainUIGiftCellView>()},
      {"Activities/Halloween2021/Halloween2021MainCardButton", Make<Corvane::Halloween2021MainCardButtonView>()},
      {"Activities/Halloween2021/Halloween2021StageBoxReward", Make<Corvane::Halloween2021StageBoxRewardView>()},
      {"Activities/Halloween2021/Halloween2021StageBoxRewardCell", Make<Corvane::Halloween2021StageBoxRewardCellView>()},
      {"Activities/BattlePass/Halloween2021/Halloween2021DoubleCatchUpTag",
       Make<Corvane::Halloween2021DoubleCatchUpTagView>()},
      {"Activities/Halloween2021/Halloween2021CakesPack", Make<Corvane::Halloween2021CakesPackView>()},
      {"Activities/Halloween2021/Halloween2021CakesPackButton", Make<Corvane::Halloween2021CakesPackButtonView>()},
      {"Activities/Halloween2021/Halloween2021DoubleTokenBuyButton",
       Make<Corvane::Halloween2021DoubleTokenBuyButtonView>()},
      {"Activities/Halloween2021/Halloween2021DoubleTokenBuy", Make<Corvane::Halloween2021DoubleTokenBuyView>()},
      {"Activities/Halloween2021/Halloween2021DoubleTokenReward", Make<Corvane::Halloween2021DoubleTokenRewardView>()},
      {"Activities/Halloween2021/Halloween2021SaleCell", Make<Corvane::Halloween2021SaleCellView>()},
      {"Activities/BattlePass/Halloween2021/Halloween2021BattlePassMainUIMiddleCell",
       Paths({"Root/LevelBG/LevelNormal/__LevelText", "Root/LevelBG/__LevelDisable/__LevelText",
              "Root/FreePassGroup/PropsGroup/__IconImage", "Root/FreePassGroup/PropsGroup/__QuantityText",
              "Root/FreePassGroup/StateGroup/AvailableState", "Root/GoldPassGroup/PropsGroup/__IconImage",
              "Root/GoldPassGroup/PropsGroup/__QuantityText", "Root/GoldPassGroup/__BGImage",
              "Root/GoldPassGroup/StateGroup/AvailableState"})},
      {"Activities/BattlePass/Halloween2021/Halloween2021BattlePassMainUIRearCell", Paths({"ConfirmGroup/ConfirmButton"})},
      {"HalloweenCandy/HalloweenCandyButton",
       Paths({"HalloweenCandyButton", "HalloweenReminder", "HalloweenCandyButton/TimerGroup/TimerText",
              "HalloweenCandyButton/EndGroup", "EndlessReminder"})},
      {"HalloweenCandy/HalloweenCandyRewardItem", Paths({"Label", "IconImage"})},
      {"HalloweenCandy/HalloweenCandyCompletedCandyQuantity", Paths({"CandyQuantityGroup/QuantityText"})},
      {"HalloweenCandy/HalloweenCandyGameUI", Paths({"NumberText", "HalloweenCandy"})},
      {"HalloweenCandy/HalloweenCandyFlyCandy", Paths({})},
      {"HalloweenCandy/pumpkinman", Paths({})},
      {"MonthCard/MonthCardBuyButton", Make<Corvane::MonthCardBuyButtonController::View>()},
      {"MonthCard/MonthCardSignInButton", Make<Corvane::MonthCardSignInButtonController::View>()},
      {"MonthCard/MonthCardSignInCell", Make<Corvane::MonthCardSignInCellController::View>()},
      {"MonthCard/MonthCardRemindReSignCell", Make<Corvane::MonthCardRemindReSignCellController::View>()},
      {"MonthCard/MonthCardSignInGiftRewardCell", Make<Corvane::MonthCardSignInGiftRewardCellController::View>()},
      {"WeeklyDiamonds/WeeklyDiamondsButton", Make<Corvane::WeeklyDiamondsButtonController::View>()},
      {"WeeklyDiamonds/WeeklyDiamondsCell", Make<Corvane::WeeklyDiamondsCellController::View>()},
      {"CollectChallenge/CollectChallengeButton", Make<Corvane::CollectChallengeButtonView>()},
      {"CollectChallenge/CollectChallengeLeaderboardOtherItem", Make<Corvane::CollectChallengeRowView>()},
      {"CollectChallenge/CollectChallengeGameUI", Make<Corvane::CollectChallengeGameUIView>()},
      {"CollectChallenge/CollectChallengeLevelShow", Make<Corvane::CollectChallengeLevelShowView>()},
      {"CollectChallenge/CollectChallengeFlySmile", Make<Corvane::CollectChallengeFlySmileView>()},
      {"Tournament/Rankinglist", Make<Corvane::RankingListView>()},
      {"Tournament/Rankinglist_line_other", Make<Corvane::ReuseItemPlayerView>()},
      {"Activities/ExpressCompete/ExpressCompeteButton", Make<Corvane::ExpressCompeteButtonView>()},
      {"Activities/ExpressCompete/ExpressCompeteCelllSelf", Make<Corvane::ExpressCompeteCellView>()},
      {"Activities/ExpressCompete/ExpressCompeteCellOther", Make<Corvane::ExpressCompeteCellView>()},
      {"Activities/ExpressCompete/ExpressCompeteTipsCell", Make<Corvane::ExpressCompeteTipsCellView>()},
      {"Activities/ExpressCompete/ExpressCompeteGetRewardCell", Make<Corvane::ExpressCompeteGetRewardCellView>()},
      {"Activities/ExpressCompete/ExpressCompeteGameUI", Make<Corvane::ExpressCompeteGameUIView>()},
      {"Activities/ExpressCompete/ExpressCompeteRankingFloatingObjectCopy",
       Make<Corvane::ExpressCompeteRankingFloatingObjectCopyView>()},
      {"Activities/ExpressCompete/ExpressCompeteRankingFloatingObject",
       Make<Corvane::ExpressCompeteRankingFloatingObjectView>()},
      {"Activities/ExpressCompete/ExpressCompeteFly", Make<Corvane::ExpressCompeteFlyView>()},
      {"Activities/EndlessTreasure2022/EndlessTreasureButton", Make<Corvane::EndlessTreasureButtonView>()},
      {"Activities/EndlessTreasure2022/EndlessTreasureRewardCell", Make<Corvane::EndlessTreasureRewardCellView>()},
      {"Activities/EndlessTreasure2022/EndlessTreasureMainRewardCell", Make<Corvane::EndlessTreasureMainRewardCellView>()},
      {"Activities/EndlessTreasure2022/EndlessTreasureTipRewardCell",
       Make<Corvane::EndlessTreasureTipRewardCellView>()},
      {"HamburgerRush/HamburgerRushButton", Make<Corvane::RushLayouts::HamburgerButton>()},
      {"LevelRush/LevelRushButton", Make<Corvane::LevelRushButtonView>()},
      {"HamburgerRush/HamburgerRushFloatingObject", Make<Corvane::RushLayouts::NoChildren>()},
      {"LevelRush/LevelRushFloatingObject", Make<Corvane::LevelRushFloatingObjectView>()},
      {"LevelRush/LevelRushIcon", Make<Corvane::LevelRushIconView>()},
      {"WinStreak/WinStreakLevelHat", Make<Corvane::WinStreakLevelHatView>()},
      {"WinStreak/WinStreakGameUI", Make<Corvane::StreakLayouts::WinStreak_WinStreakGameUI>()},
      {"WinStreak/WinStreakGameUI_cake", Make<Corvane::StreakLayouts::WinStreak_WinStreakGameUI_cake>()},
      {"WinStreak/WinStreakStartUiSchedule", Make<Corvane::StreakStartUiScheduleView>()},
      {"MysteryBox/MysteryBoxLevelHat", Make<Corvane::MysteryBoxLevelHatView>()},
      {"MysteryBox/MysteryBoxGameUI", Make<Corvane::StreakLayouts::MysteryBox_MysteryBoxGameUI>()},
      {"MysteryBox/MysteryBoxGameUI_cake", Make<Corvane::StreakLayouts::MysteryBox_MysteryBoxGameUI_cake>()},
      {"MysteryBox/MysteryBoxStartUiSchedule", Make<Corvane::MysteryBoxStartUiScheduleView>()},
      {"WinStreak/WinStreakButton", Make<Corvane::WinStreakButtonView>()},
      {"MysteryBox/MysteryBoxButton", Make<Corvane::MysteryBoxButtonView>()},
      {"WinStreakTimeBuff/WinStreakTimeBuffButton", Make<Corvane::WinStreakTimeBuffButtonView>()},
      {"WinStreakTimeBuff/WinStreakGameUI", Make<Corvane::StreakLayouts::WinStreakTimeBuff_WinStreakGameUI>()},
      {"WinStreakTimeBuff/WinStreakFloatingObject", Make<Corvane::StreakLayouts::WinStreakTimeBuff_WinStreakFloatingObject>()},
      {"WinStreakTimeBuff/WinStreakLevelRertyObject", Make<Corvane::StreakLayouts::WinStreakTimeBuff_WinStreakLevelRertyObject>()},
      {"ComboMaster/ComboMasterBeforeGameDisplay", Make<Corvane::StreakLayouts::ComboMaster_ComboMasterBeforeGameDisplay>()},
      {"ComboMaster/ComboMasterInGameSign", Make<Corvane::StreakLayouts::ComboMaster_ComboMasterInGameSign>()},
      {"ComboMaster/ComboMasterButton", Make<Corvane::ComboMasterButtonView>()},
      {"ComboMaster/ComboMasterStartUiSchedule", Make<Corvane::StreakLayouts::ComboMaster_ComboMasterStartUiSchedule>()},
      {"ComboMaster/ComboMasterShare", Make<Corvane::StreakLayouts::ComboMaster_ComboMasterShare>()},
      {"LevelRush/LevelRushRewardItem", Make<Corvane::LevelRushRewardItemView>()},
      {"HamburgerRush/LevelRushScratchCardBonusRewardCell", Make<Corvane::LevelRushScratchCardBonusRewardCellView>()},
      {"HamburgerRush/LevelRushScratchCardRewardCell", Make<Corvane::LevelRushScratchCardRewardCellView>()},
      {"DessertRush/LevelRushScratchCardBonusRewardCell", Make<Corvane::LevelRushScratchCardBonusRewardCellView>()},
      {"DessertRush/LevelRushScratchCardRewardCell", Make<Corvane::LevelRushScratchCardRewardCellView>()},
      {"Activities/ColorRush/LevelRushScratchCardBonusRewardCell", Make<Corvane::LevelRushScratchCardBonusRewardCellView>()},
      {"Activities/ColorRush/LevelRushScratchCardRewardCell", Make<Corvane::LevelRushScratchCardRewardCellView>()},
      {"Activities/ColorRush/ColorRushButton", Make<Corvane::ColorRushButtonView>()},
      {"Activities/ColorRush/ColorRushFloatingObject", Make<Corvane::ColorRushFloatingObjectView>()},
      {"DessertRush/DessertRushButton", Make<Corvane::DessertRushButtonView>()},
      {"DessertRush/DessertRushFloatingObject", Make<Corvane::DessertRushFloatingObjectView>()},
      {"Activities/Leaderboard/LeaderboardButton", Make<Corvane::LeaderboardButtonView>()},
      {"Activities/Leaderboard/LeaderboardChampionNotice", Make<Corvane::LeaderboardChampionNoticeView>()},
      {"Activities/Leaderboard/LeaderboardDiscontinueWarning", Make<Corvane::LeaderboardDiscontinueWarningView>()},
      // The offer events' windows and parts (their controllers find these paths).
      {"FiveOffers/FiveOffersMainUI",
       Paths({"Root/CloseButton", "Root/TimeGroup/Text", "Root/BGGroup/FiveOffersGiftGroup/**FiveOffersItemCell5/Root/Button/PriceText",
              "Root/BGGroup/FiveOffersGiftGroup/**FiveOffersItemCell1/Root/SoldOutButton/SoldOutText",
              "Root/BGGroup/FiveOffersGiftGroup/**FiveOffersItemCell1/Root/RewardContent/MultipleRewards",
              "Root/BGGroup/FiveOffersGiftGroup/**FiveOffersItemCell1/Root/OffLabel/DiscountText",
              "Root/BGGroup/FiveOffersGiftGroup/**FiveOffersItemCell1/Root/ProgressText"})},
      {"FiveOffers/FiveOffersButton", Paths({"TimerBg/__TimerText"})},
      {"FiveOffers/FiveOffersItemRewardCell", Paths({"Image", "Text"})},
      {"Activities/FiveOffers2022/FiveOffersMainUI",
       Paths({"Root/CloseButton", "Root/TimeGroup/Text", "Root/FiveOffersGiftGroup/**FiveOffersItemCell3/Root/__TitleText",
              "Root/FiveOffersGiftGroup/**FiveOffersItemCell1/Root/LeftGroup/BoxGroup/OffLabel/__DiscountText",
              "Root/FiveOffersGiftGroup/**FiveOffersItemCell1/Root/LeftGroup/Button/PriceText",
              "Root/FiveOffersGiftGroup/**FiveOffersItemCell1/Root/LeftGroup/__FinishGroup/__FinishText",
              "Root/FiveOffersGiftGroup/**FiveOffersItemCell1/Root/RewardContent/MultipleRewards",
              "Root/FiveOffersGiftGroup/**FiveOffersItemCell1/Root/__MaskGroup"})},
      {"Activities/FiveOffers2022/FiveOffersButton", Paths({"TimerBg/__TimerText"})},
      {"Activities/FiveOffers2022/FiveOffersItemRewardCell", Paths({"Image", "Text"})},
      {"LimitOffer/LimitOfferMainUI",
       Paths({"Root/CloseButton", "Root/NumberGroup/NumText", "Root/BGGroup/TitleGroup/TimerGroup/__TimerText",
              "Root/BGGroup/ScrollView/Viewport/Content", "Root/BGGroup/SwitchCommoditiesListGroup/LeftSwitchButton",
              "Root/BGGroup/SwitchCommoditiesListGroup/RightSwitchButton"})},
      {"LimitOffer/LimitOfferButton", Paths({"TimerBg/__TimerText"})},
      {"LimitOffer/LimitOfferItem",
       Paths({"ItemGroup/__NumberText", "ItemGroup/Content/**LimitOfferItemCell6/BG/NumText",
              "ItemGroup/Content/**LimitOfferItemCell1/Image", "ItemGroup/ButtonGroup/PriceButton/PriceText",
              "ItemGroup/ButtonGroup/SoldOutButton"})},
      {"LimitOffer/LimitOfferItemCell", Paths({"Image", "BG/NumText"})},
      {"FoodFestival/FoodFestivalMainUI",
       Paths({"Root/Time/Text", "Root/Close", "Root/BundleGroup/FoodFestivalBundle1/OffLabel/DiscountText",
              "Root/BundleGroup/FoodFestivalBundle2/DiamondAmount", "Root/BundleGroup/FoodFestivalBundle2/Icon",
              "Root/BundleGroup/FoodFestivalBundle2/Button/Text", "Root/BundleGroup/FoodFestivalBundle2/DisableButton/Text",
              "Root/BundleGroup/FoodFestivalBundle1/RewardContent/FoodFestivalRewardCell6/Image",
              "Root/BundleGroup/FoodFestivalBundle1/RewardContent/FoodFestivalRewardCell6/Text"})},
      {"FoodFestival/FoodFestivalButton", Paths({"TimerBG/__TimerText"})},
      {"Activities/MagicBox/MagicalSale",
       Paths({"Root/__TitleText", "Root/CloseButton", "Root/MiddleGroup/leftGroup/Slider/__BarText",
              "Root/MiddleGroup/leftGroup/__BoxGroup/MagicalSaleBox/__magicbox",
              "Root/MiddleGroup/leftGroup/__RewardGroup/MagicalSaleReward/__Reward",
              "Root/MiddleGroup/RightGroup/__DiamondIcon",
              "Root/MiddleGroup/RightGroup/PercentageBG/PercentageBG1/__PercentageText",
              "Root/MiddleGroup/RightGroup/Rewards/TopRewardCell1/__NumberText",
              "Root/MiddleGroup/RightGroup/Rewards/__BottomGroup", "Root/MiddleGroup/RightGroup/BuyButton/__Label",
              "Root/MiddleGroup/RightGroup/BuyOverButton/__Label", "Root/TimerGroup/__TimerText", "Root/__ExplainText"})},
      {"Activities/MagicBox/MagicalSaleButton", Paths({"Root/TimerGroup/__TimerText"})},
      {"Activities/MagicBox/BottomRewardCell", Paths({"Text", "Icon"})},
      {"Activities/MagicBox/MagicBoxScheduleUI",
       Paths({"Root/BtnImage/BG", "Root/BtnImage/BoxGroup/__BoxIcon", "Root/BtnImage/Time/__TimerText",
              "Root/BtnImage/LevelProgress/Slider", "Root/BtnImage/LevelProgress/__ProgressText"})},
      {"Activities/Leaderboard/LeaderboardFloatingObject", Make<Corvane::LeaderboardFloatingObjectView>()},
      {"Activities/Leaderboard/LeaderboardGameUI", Make<Corvane::LeaderboardGameUIView>()},
      {"Activities/Leaderboard/LeaderboardHelp", Make<Corvane::LeaderboardHelpView>()},
      {"Activities/Leaderboard/LeaderboardNotice", Make<Corvane::LeaderboardNoticeView>()},
      {"Activities/Leaderboard/LeaderboardPromotionNotice", Make<Corvane::LeaderboardPromotionNoticeView>()},
      {"Activities/Leaderboard/LeaderboardRankingIconFly", Make<Corvane::LeaderboardRankingIconFlyView>()},
      {"Activities/Leaderboard/UILeaderboardPlayerCell", Make<Corvane::UILeaderboardPlayerCellView>()},
      {"Activities/Leaderboard/UILeaderboardRewardCell", Make<Corvane::UILeaderboardRewardCellView>()},
      {"Activities/Leaderboard/UILeaderboardTaskLeagueCell", Make<Corvane::UILeaderboardTaskLeagueCellView>()},
      {"Activities/Leaderboard/UILeaderboardTaskPanel", Make<Corvane::UILeaderboardTaskPanelView>()},
      {"Activities/Leaderboard/UILeaderboardTipRewardCell", Make<Corvane::UILeaderboardTipRewardCellView>()},
      {"Activities/Leaderboard/UILeaderboardTipReward", Make<Corvane::UILeaderboardTipRewardView>()},
      {"PiggyBank/PiggyBankButton", Make<Corvane::PiggyBankButtonController::Bindings>()},
      {"Activities/PiggyBank/PiggyBankButton", Make<Corvane::PiggyBank2022ButtonController::Bindings>()},
      // The 2022 piggy bank's windows share their names with the first piggy bank's: the game
      // opens them with their own controllers by type, so they are checked as built.
      {"Activities/PiggyBank/PiggyBankMainUI", Make<Corvane::PiggyBank2022MainUIController::Bindings>()},
      {"Activities/PiggyBank/PiggyBankWarning", Make<Corvane::PiggyBank2022WarningController::Bindings>()},
      {"Activities/PiggyBank/PiggyBankGiveAway", Make<Corvane::PiggyBank2022GiveAwayController::Bindings>()},
      {"Activities/PiggyBank/PiggyBankLead", Make<Corvane::PiggyBank2022LeadController::Bindings>()},
      {"Activities/PiggyBank/PiggyBankHelp", Make<Corvane::PiggyBank2022HelpController::Bindings>()},
      {"Activities/PiggyBank/PiggyBankRewardAni", Make<Corvane::PiggyBank2022RewardAniController::Bindings>()},
      {"Activities/PiggyBank/PiggyBankReward", Make<Corvane::PiggyBank2022RewardController::Bindings>()},
      {"LegendPiggyBank/Golden/LegendPiggyBankButton", Make<Corvane::LegendPiggyBankButtonController::Bindings>()},
      {"LegendPiggyBank/Golden/LegendPiggyBankRewardCell",
       Make<Corvane::LegendPiggyBankRewardCellController::Bindings>()},
      {"Common/CommonHandGuide", Make<Corvane::CommonHandGuideView>()},
      {"GallerySameConnection/FlyBox", Make<Corvane::FlyBoxView>()},
      {"GalleryGoldCoinGame/FlyTrail", Make<Corvane::FlyTrailView>()},
      {"Common/PropTip", Make<Corvane::PropTipView>()},
      {"RogueLike/Protective_cover_TX", Make<Corvane::Protective_cover_TXView>()},
      {"RogueLike/RogueLikeStart",
       MakeWith<Corvane::RogueLikeStartView>({"Start/MiddleBG/Targets/Target1/Text", "Start/MiddleBG/Targets/Target4/Text"})},
      // The rogue-like level's HUD, goal card, buff appearance, pause and end windows.
      {"RogueLike/RogueLikeGameUI",
       MakeWith<Corvane::RogueLikeGameUIView>({"TopGameUI/Image/Time", "TopGameUI/Image/NumberText", "TopGameUI/Image/Customer",
              "TopGameUI/Image/Slider", "TopGameUI/Image/Slider/TargetButton", "TopGameUI/Image/Slider/target",
              "TopGameUI/Image/Slider/NumberText", "TopGameUI/Image/SliderDoubleGroup/SliderOne",
              "TopGameUI/Image/SliderDoubleGroup/SliderOne/TargetButton",
              "TopGameUI/Image/SliderDoubleGroup/SliderOne/target",
              "TopGameUI/Image/SliderDoubleGroup/SliderOne/NumberText",
              "TopGameUI/Image/SliderDoubleGroup/SliderOne/__MainGroup",
              "TopGameUI/Image/SliderDoubleGroup/SliderOne/__MainGroup/Bg/__YellowProgressImage",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo/TargetButton",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo/target",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo/NumberText",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo/__MainGroup",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo/__MainGroup/Bg/__YellowProgressImage",
              "TopGameUI/Image/Limit", "TopGameUI/Image/Limit/angry", "TopGameUI/Image/Limit/scorch",
              "TopGameUI/Image/Limit/throw", "TopGameUI/Image/Limit/__Mask", "TopGameUI/Image/Limit/__Mask/__NumText",
              "TopGameUI/Image/Combo", "TopGameUI/Image/Combo/ComboSlider_1", "TopGameUI/Image/Combo/ComboSlider_2",
              "TopGameUI/Image/Combo/ComboSlider_3", "TopGameUI/Image/Combo/ComboSlider_4",
              "TopGameUI/Image/Combo/ComboSlider_5", "TopGameUI/Image/__DoubleGroup",
              "TopGameUI/Image/__DoubleGroup/__NumText", "TopGameUI/Image/__DoubleGroup/IconImage",
              "TopGameUI/Image/__MainGroup", "TopGameUI/Image/__MainGroup/Bg/__YellowProgressImage",
              "TopGameUI/Image/__SecondaryGroup", "TopGameUI/Image/__SecondaryGroup/__SecondaryGroup",
              "TopGameUI/Image/__SecondaryGroup/__SecondaryGroup/__YellowProgressImage",
              "TopGameUI/Image/__SecondaryGroup/ProgressBar", "TopGameUI/Image/__SecondaryGroup/__IconImage",
              "TopGameUI/Image/Time_Number_TX", "TopGameUI/TimeUp", "CakeButton", "CakeButton/Text",
              "CakeButton/__DisableImage", "CakeButton2", "CakeButton2/Text", "CakeButton2/__DisableImage",
              "PauseButton", "BuffGroup/BuffButton", "TipsGroup", "TipsGroup/__TipsImage", "DebugButton",
              "TargetTipsButton", "Buff"})},
      {"RogueLike/RogueLikeGameUI_IPAD",
       MakeWith<Corvane::RogueLikeGameUIView>({"TopGameUI/Image/Time", "TopGameUI/Image/NumberText", "TopGameUI/Image/Customer",
              "TopGameUI/Image/Slider", "TopGameUI/Image/Slider/TargetButton", "TopGameUI/Image/Slider/target",
              "TopGameUI/Image/Slider/NumberText", "TopGameUI/Image/SliderDoubleGroup/SliderOne",
              "TopGameUI/Image/SliderDoubleGroup/SliderOne/TargetButton",
              "TopGameUI/Image/SliderDoubleGroup/SliderOne/target",
              "TopGameUI/Image/SliderDoubleGroup/SliderOne/NumberText",
              "TopGameUI/Image/SliderDoubleGroup/SliderOne/__MainGroup",
              "TopGameUI/Image/SliderDoubleGroup/SliderOne/__MainGroup/Bg/__YellowProgressImage",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo/TargetButton",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo/target",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo/NumberText",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo/__MainGroup",
              "TopGameUI/Image/SliderDoubleGroup/SliderTwo/__MainGroup/Bg/__YellowProgressImage",
              "TopGameUI/Image/Limit", "TopGameUI/Image/Limit/angry", "TopGameUI/Image/Limit/scorch",
              "TopGameUI/Image/Limit/throw", "TopGameUI/Image/Limit/__Mask", "TopGameUI/Image/Limit/__Mask/__NumText",
              "TopGameUI/Image/Combo", "TopGameUI/Image/Combo/ComboSlider_1", "TopGameUI/Image/Combo/ComboSlider_2",
              "TopGameUI/Image/Combo/ComboSlider_3", "TopGameUI/Image/Combo/ComboSlider_4",
              "TopGameUI/Image/Combo/ComboSlider_5", "TopGameUI/Image/__DoubleGroup",
              "TopGameUI/Image/__DoubleGroup/__NumText", "TopGameUI/Image/__DoubleGroup/IconImage",
              "TopGameUI/Image/__MainGroup", "TopGameUI/Image/__MainGroup/Bg/__YellowProgressImage",
              "TopGameUI/Image/__SecondaryGroup", "TopGameUI/Image/__SecondaryGroup/__SecondaryGroup",
              "TopGameUI/Image/__SecondaryGroup/__SecondaryGroup/__YellowProgressImage",
              "TopGameUI/Image/__SecondaryGroup/ProgressBar", "TopGameUI/Image/__SecondaryGroup/__IconImage",
              "TopGameUI/Image/Time_Number_TX", "TopGameUI/TimeUp", "CakeButton", "CakeButton/Text",
              "CakeButton/__DisableImage", "CakeButton2", "CakeButton2/Text", "CakeButton2/__DisableImage",
              "PauseButton", "BuffGroup/BuffButton", "TipsGroup", "TipsGroup/__TipsImage", "DebugButton",
              "TargetTipsButton", "Buff"})},
      {"RogueLike/RogueLikeGameUITipsCell", Make<Corvane::RogueLikeGameUITipsCellView>()},
      {"RogueLike/UI_RogueLike_link", Paths({})},
      {"RogueLike/RogueLikeLoading", Make<Corvane::RogueLikeLoadingView>()},
      {"RogueLike/StartGameTargetUI_RL",
       Paths({"Root/TargetGroup/TargetLayout/Target1", "Root/TargetGroup/TargetLayout/Target2",
              "Root/TargetGroup/TargetLayout/Target3", "Root/TargetGroup/TargetLayout/Target4",
              "Root/TargetGroup/TargetLayout/Target1/QuantityText", "Root/TargetGroup/TargetLayout/Target1/Dish",
              "Root/TargetGroup/TargetLayout/Target1/Like", "Root/TargetGroup/TargetLayout/Target1/Coin",
              "Root/TargetGroup/TargetLayout/Target1/Combocoins",
              "Root/TargetGroup/TargetLayout/Target2/QuantityText", "Root/TargetGroup/TargetLayout/Target2/Dish",
              "Root/TargetGroup/TargetLayout/Target2/Like", "Root/TargetGroup/TargetLayout/Target2/Coin",
              "Root/TargetGroup/TargetLayout/Target2/Combocoins", "Root/TargetGroup/TargetLayout/Target2/Checked",
              "Root/TargetGroup/TargetLayout/Target3/Throw", "Root/TargetGroup/TargetLayout/Target3/Scorch",
              "Root/TargetGroup/TargetLayout/Target3/Angry", "Root/TargetGroup/TargetLayout/Target4/Time",
              "Root/TargetGroup/TargetLayout/Target4/Pepole"})},
      {"RogueLike/RogueLikeBuff_Appear", Make<Corvane::RogueLikeBuff_AppearView>()},
      {"RogueLike/RogueLikePause", Make<Corvane::RogueLikePauseView>()},
      {"RogueLike/RogueLikePauseBuffLevel1Cell", Make<Corvane::RogueLikePauseBuffLevel1CellView>()},
      {"RogueLike/RogueLikePauseBuffLevel2Cell", Make<Corvane::RogueLikePauseBuffLevel2CellView>()},
      {"RogueLike/RogueLikePauseBuffLevel3Cell", Make<Corvane::RogueLikePauseBuffLevel3CellView>()},
      {"RogueLike/RogueLikePauseBuffCell2", Make<Corvane::RogueLikePauseBuffCell2View>()},
      {"RogueLike/RogueLikeCompleted", Make<Corvane::RogueLikeCompletedView>()},
      {"RogueLike/RogueLikeFailed",
       MakeWith<Corvane::RogueLikeFailedView>({"Failed/MiddleBG/Targets/Target1/Text", "Failed/MiddleBG/Targets/Target1/Yse",
              "Failed/MiddleBG/Targets/Target1/NO", "Failed/MiddleBG/Targets/Target2/Text",
              "Failed/MiddleBG/Targets/Target2/Yse", "Failed/MiddleBG/Targets/Target2/NO",
              "Failed/MiddleBG/Targets/Target3/Text", "Failed/MiddleBG/Targets/Target3/Yse",
              "Failed/MiddleBG/Targets/Target3/NO", "Failed/MiddleBG/Targets/Target4/Text",
              "Failed/MiddleBG/Targets/Target4/Yse", "Failed/MiddleBG/Targets/Target4/NO",
              "Failed/MiddleBG/Targets/Target1/Dish", "Failed/MiddleBG/Targets/Target1/Like",
              "Failed/MiddleBG/Targets/Target1/Coin", "Failed/MiddleBG/Targets/Target1/Combocoins",
              "Failed/MiddleBG/Targets/Target2/Throw", "Failed/MiddleBG/Targets/Target2/Scorch",
              "Failed/MiddleBG/Targets/Target2/Angry", "Failed/MiddleBG/Targets/Target3/Time",
              "Failed/MiddleBG/Targets/Target3/Pepole"})},
      {"RogueLike/RogueLikeSignOut", Make<Corvane::RogueLikeSignOutView>()},
      {"RogueLike/RoguLikeExit", Make<Corvane::RoguLikeExitView>()},
      {"Common/TipBoxArrowUpper", Make<Corvane::TipBoxArrowUpperView>()},
      {"Common/TipRewardWhite", Make<Corvane::TipRewardWhiteView>()},
      {"Common/Language", Make<Corvane::LanguageItemController::Lookups>()},
      {"Common/FoodCookerCell", Make<Corvane::FoodCookerCellController::Lookups>()},
      {"Common/LevelTipsCookerCell", Make<Corvane::LevelTipsCookerCellView>()},
      {"Common/LevelTipsNotUpgradeableCell", Make<Corvane::LevelTipsNotUpgradeableCellView>()},
      {"Common/DownloadProgress", Make<Corvane::DownloadProgressView>()},
      {"ChooseTheWorld/ChooseTheWorldItem_1", Make<Corvane::ChooseTheWorldItemController::Bindings>()},
      {"Common/ContactUsItem", Make<Corvane::ContactUsItemView>()},
      {"Common/ContactUsItem2", Make<Corvane::ContactUsItem2View>()},
      {"Common/ContactUsCell", Make<Corvane::ContactUsCellView>()},
      {"Common/TopUI", Make<Corvane::TopUIView>()},
      {"Common/FacebookButton", Make<Corvane::FacebookButtonView>()},
      {"Common/InviteButton", Make<Corvane::InviteButtonView>()},
      {"Common/RewardVideoButton", Make<Corvane::RewardVideoButtonView>()},
      {"Common/shopPurchaseRewardCell", Make<shopPurchaseRewardCellView>()},
      {"RemoveAds/ExtraRewardCell", Make<Corvane::RemoveAdsExtraRewardCellView>()},
      {"RemoveAds/RemoveAdsButton", Make<Corvane::RemoveAdsButtonView>()},
      // The store's cells.
      {"Common/StorePurchaseItemNew", Make<Corvane::StorePurchaseItemNewView>()},
      {"Common/StoreBoostItemNew", Make<Corvane::StoreBoostItemNewView>()},
      {"Common/StoreGiftbagItemNew", Make<Corvane::StoreGiftbagItemNewView>()},
      {"Common/StoreGiftbagReward", Make<Corvane::StoreGiftbagRewardView>()},
      {"Common/StoreBreviaryItem", Make<Corvane::StoreBreviaryItemView>()},
      {"Common/StorePurchaseItem", Make<Corvane::StorePurchaseItemView>()},
      {"Common/StoreBoostItem", Make<Corvane::StoreBoostItemController::Bindings>()},
      {"Common/StoreGiftbagItem", Make<Corvane::StoreGiftbagItemController::Bindings>()},
      {"TVReward/TVRewardPropCell", Make<Corvane::TVRewardPropCellView>()},
      {"TVReward/TVRewradButton", Make<Corvane::TVRewradButtonView>()},
      // The mailbox's rows.
      {"Common/FBMailBoxItem2", Make<Corvane::FBMailBoxSystemItemController::Bindings>()},
      {"Common/FBMailBoxItem", Make<Corvane::FBMailBoxFriendItemController::Bindings>()},
      // The gallery's parts.
      {"Gallery/GalleryTopUI", Paths(kGalleryTopBar)},
      {"Gallery/GalleryUIWorldSelectToggle",
       Paths({"Root", "Root/__NormalIconGroup/__TitleText", "Root/__SelectIconGroup/__TitleText",
              "Root/__DisableIconGroup/__TitleText", "Root/__DisableSeletIconGroup/__TitleText", "Root/__RedPoint"})},
      {"Gallery/GalleryRestaurantCell", Paths(AlbumCell(true))},
      {"Gallery/GalleryAchievementCell", Paths(AlbumCell(false))},
      {"GalleryPuzzle/GalleryPuzzleTypeCell", Paths(kAlbumCell)},
      {"GalleryActivity/Main/GalleryActivityCell", Make<Corvane::GalleryActivityCellView>()},
      {"GalleryActivity/Thanksgiving/ThanksgivingShare", Paths(AlbumSlots("ThanksgivingShare/__ContentGroup", 18, true))},
      // The other flip-card seasons' previews (some paths name no class: all opened typed) and share pictures.
      {"GalleryActivity/SpringFestival/GallerySpringFestivalPreview", Paths(AlbumPreview())},
      {"GalleryActivity/ValentinesDay/GalleryGalleryValentinesDayPreview", Paths(AlbumPreview())},
      {"GalleryActivity/SpringPicnic/GalleryGallerySpringPicnicPreview", Paths(AlbumPreview())},
      {"GalleryActivity/BeachParty/GalleryBeachPartyPreview", Paths(AlbumPreview())},
      {"GalleryActivity/ChildrensDay/GalleryChildrensDayPreview", Paths(AlbumPreview())},
      {"GalleryActivity/CircusFestival/GalleryCircusFestivalPreview", Paths(AlbumPreview())},
      {"GalleryActivity/Western/GalleryWesternPreview", Paths(AlbumPreview())},
      {"GalleryActivity/Pirate/GalleryGalleryPiratePreview", Paths(AlbumPreview())},
      {"GalleryActivity/ValentinesDay2021/GalleryValentinesDay2021Preview", Paths(AlbumPreview())},
      {"GalleryActivity/Ocean2021/GalleryOcean2021Preview", Paths(AlbumPreview())},
      {"GalleryActivity/Space2021/GallerySpace2021Preview", Paths(AlbumPreview())},
      {"GalleryActivity/Christmas2021/GalleryChristmas2021Preview", Paths(AlbumPreview())},
      {"GalleryActivity/SpringFestival/GallerySpringFestivalShare",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 18, true))},
      {"GalleryActivity/ValentinesDay/GalleryGalleryValentinesDayShare",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 18, true))},
      {"GalleryActivity/SpringPicnic/GalleryGallerySpringPicnicShare",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 18, true))},
      {"GalleryActivity/BeachParty/GalleryGalleryBeachPartyShare",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 18, true))},
      {"GalleryActivity/ChildrensDay/GalleryChildrensDayShare",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 20, true))},
      {"GalleryActivity/CircusFestival/GalleryCircusFestivalShare",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 20, true))},
      {"GalleryActivity/Western/GalleryWesternShare",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 20, true))},
      {"GalleryActivity/Pirate/GalleryGalleryPirateShare",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 20, true))},
      {"GalleryActivity/ValentinesDay2021/GalleryValentinesDay2021Share",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 20, true))},
      {"GalleryActivity/Easter2021/GalleryEaster2021Share",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 20, true))},
      {"GalleryActivity/Ocean2021/GalleryOcean2021Share",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 20, true))},
      {"GalleryActivity/Space2021/GallerySpace2021Share",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 20, true))},
      {"GalleryActivity/Christmas2021/GalleryChristmas2021Share",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 20, false))},
      // The Halloween previews and the Easter 2022 one are opened typed (their paths name no class).
      {"GalleryActivity/Halloween2020/GalleryHalloween2020Preview",
       Paths(Joined(CopyPreview("__ROOT", Numbered("ThanksgivingGalleryCell{0}", 20)), {"__ROOT/__ContentGroup/BgImage"}))},
      {"GalleryActivity/Halloween2021/GalleryHalloween2021Preview",
       Paths(Joined(CopyPreview("ROOT", Numbered("ThanksgivingGalleryCell{0}", 9)), {"ROOT/__ContentGroup/BgImage"}))},
      {"GalleryActivity/Easter2022/GalleryEaster2022Preview",
       Paths(Joined(CopyPreview("__ROOT", Easter2022PreviewSlots()),
                    SlotsOf("__ROOT/__ContentGroup", Numbered("Cell{0}Disabled", 20), {"__DisabledState"})))},
      {"GalleryActivity/Easter2020/GalleryEaster2020Share",
       Paths(SlotsOf("ROOT/ContentGroup", Numbered("GalleryCell{0}", 18),
                     {"NormalState", "DisabledState", "SelectedState", "ShadowImage"}))},
      {"GalleryActivity/Easter2022/GalleryEaster2022Share", Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 20, true))},
      {"GalleryActivity/Christmas2020/GalleryChristmas2020Share",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 18, false))},
      {"GalleryActivity/Halloween2020/GalleryHalloween2020Share",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 20, true))},
      {"GalleryActivity/Halloween2021/GalleryHalloween2021Share",
       Paths(AlbumSlots("GallerySpringFestivalShare/__ContentGroup", 9, true))},
      {"GalleryActivity/Xmas/XmasShare",
       Paths(SlotsOf("XmasShare/ContentGroup", Numbered("PuzzleCell{0}", 16), {"__NormalState", "__DisabledState"}))},
      {"GalleryActivity/Xmas/XmasShare2",
       Paths(SlotsOf("XmasShare/ContentGroup", Numbered("PuzzleCell{0}", 1), {"__NormalState", "__DisabledState"}))},
      {"GalleryPuzzle/GalleryPuzzleShare", Paths({"GalleryPuzzleShare/__ContentGroup/__WholePuzzleImage"})},
      {"Gallery/GalleryFunctionsListPanelCell", Make<Corvane::GalleryFunctionsListPanelCellView>()},
      // The coupon window's reward cell.
      {"Common/CouponGiftbagReward", Make<Corvane::CouponController::CellBindings>()},
      // A friend's picture.
      {"Common/FriendHead", Make<Corvane::FriendHeadController::Bindings>()},
      // The friends window's cells.
      {"Common/InviteItem", Make<Corvane::InviteItemBindings>()},
      {"Common/InviteItem2", Make<Corvane::InviteItemBindings>()},
      // The store offers' buttons and reward line.
      {"Common/StarterPackButton", StoreOfferPaths("Common/StarterPackButton")},
      {"Common/HolidaySaleButton", StoreOfferPaths("Common/HolidaySaleButton")},
      {"Common/SaleRewardItem", StoreOfferPaths("Common/SaleRewardItem")},
      {"PushBundle/PushBundleButton", StoreOfferPaths("PushBundle/PushBundleButton")},
      {"PushBundle/PushBundleRewardCell", StoreOfferPaths("PushBundle/PushBundleRewardCell")},
      {"Common/StoreSaleHandselMultiplesButton", StoreOfferPaths("Common/StoreSaleHandselMultiplesButton")},
      {"Common/StoreSaleSecondDiscountButton", StoreOfferPaths("Common/StoreSaleSecondDiscountButton")},
      {"Common/StoreSaleBuyGetFreeButton", StoreOfferPaths("Common/StoreSaleBuyGetFreeButton")},
      {"Common/StoreSaleBuyGetSpinButton", StoreOfferPaths("Common/StoreSaleBuyGetSpinButton")},
      {"NewChef/NewChefDoubleStorePurchaseItemRoot", StoreOfferPaths("NewChef/NewChefDoubleStorePurchaseItemRoot")},
      {"NewChef/NewChefRandomStorePurchaseItemRoot", StoreOfferPaths("NewChef/NewChefRandomStorePurchaseItemRoot")},
      {"NewChef/NewChefDoubleReminder", StoreOfferPaths("NewChef/NewChefDoubleReminder")},
      {"NewChef/NewChefRandomReminder", StoreOfferPaths("NewChef/NewChefRandomReminder")},
  };
  // Like the window table, this one is handed out by reference and is the same map on each call.
  // The test of the root canvas goes through the window table alone, so a layout listed here is
  // not asked to sort on its own.
  return table;
}

// Collects the layouts that the table test has to account for by walking the folder, not by
// reading the tables. A new layout is therefore noticed even if nobody has declared it: it turns
// up in the list and the test stops because no row is found. To leave one out on purpose, its name
// has to be added to one of the sets below.
std::vector<std::string> WindowLayouts() {
  std::vector<std::string> paths;
  // Names are made relative to the UI folder, so a file UI/Common/Set.json becomes "Common/Set",
  // the form in which the tables write their keys. The tests put "UI/" in front again when they
  // ask the resources for a file.
  const auto root = std::filesystem::path(build_paths::ResourcesDir()) / "UI";
  // The order in which the folder is walked is not specified, so the order of the layouts, and
  // with it the order of any failures, may differ between machines. Nothing below depends on it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Other files next to the layouts are passed over by their extension. The comparison is exact,
    // so a file ending in ".JSON" would be passed over too.
    if (entry.path().extension() != ".json") continue;
    // replace_extension() without an argument cuts off ".json", and generic_string() writes
    // forward slashes on each platform. Both are needed for the name to equal a key in the tables
    // and in the sets below; native separators would break the lookups on Windows.
    auto rel = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
    // A tablet variant is entered under the name of the normal layout: Common/Set_IPAD would
    // become Common/Set, and 5 is the length of the suffix. This comes before the sets are
    // consulted, so the variant of a template is left out together with the template. If both
    // files exist, the name is in the list twice and is checked twice at each resolution.
    if (rel.ends_with("_IPAD")) rel.resize(rel.size() - 5);
    // Effect templates (fly icons, the trail) are copied, not opened as windows.
    static const std::set<std::string> kIconTemplates{"Common/SpriteFly", "Effect/DiamondRotation", "Effect/FlyPepole",
                                                       "Effect/FlyProp", "Effect/vfx_Trail_001",
                                                       "Activities/ColorRush/ColorRushMainPanel_Trail"};
    // The names are compared in full, folder included, so a layout of the same name in another
    // folder is still checked. The set is static, so it is built once and not for each file of the
    // walk.
    if (kIconTemplates.contains(rel)) continue;
    // Row templates are copied under their window (their bindings are checked with it).
    static const std::set<std::string> kRowTemplates{"Common/CommonGetRewardItem",
                                                     "Common/LevelCell",
                                                     "Common/Key",
                                                     "ChooseTheWorld/ChooseTheWorldItem_2",
                                                     "Common/DebugCellUi",
                                                     "Common/DebugCellUi1",
                                                     "Activities/Leaderboard/UILeaderboardLeagueCell",
                                                     "Activities/Leaderboard/UILeaderboardPlayerCell_empty",
                                                     "Activities/Leaderboard/UILeaderboardTaskCell",
                                                     "Activities/Leaderboard/LeaderboardStartUITag",
                                                     "Activities/Leaderboard/LeaderboardTag"};
    // These rows are skipped because they are no windows that could be opened by name. A row
    // template that has a binding of its own is not listed here but has a line in
    // ComponentBindings(), as Common/InviteItem does.
    if (kRowTemplates.contains(rel)) continue;
    // The level's layouts (desks and their pictures, level effects, the level
    // HUD and the order bubble) are copied by the level's item pool and desk.
    static const std::set<std::string> kLevelTemplates{
        "Common/GameUI",       "Common/OrderFrame",    "Effect/SmallFood",
        "Effect/Bigfood",      "Effect/Combo1_effect", "Effect/Combo2_effect",
        "Effect/Combo3_effect", "Effect/Combo4_effect", "Effect/Combo5_effect",
        "Effect/CharacterHappy_effect", "Effect/InstantCook", "Effect/FlyDish",
        "Effect/FlyPraise",    "Effect/PayEffect",     "Effect/FlyCoinEffect",
        "Effect/AnimatorPrewarmPoolCommon", "RogueLike/CharacterCoin_effect_RL", "RogueLike/RogueLikeFlyCoin_1",
        "RogueLike/Combo1_effect_RL", "RogueLike/Combo2_effect_RL", "RogueLike/Combo3_effect_RL",
        "RogueLike/Combo4_effect_RL", "RogueLike/Combo5_effect_RL", "RogueLike/Link_TX",
        "Halloween2020/Combo1_effect", "Halloween2020/Combo2_effect", "Halloween2020/Combo3_effect",
        "Halloween2020/Combo4_effect", "Halloween2020/Combo5_effect"};
    // The prefix is compared with the path from the UI folder on, so it leaves out whatever lies
    // in a top-level folder or file whose name begins with "Map". A layout such as Common/MapX
    // would still be listed. A new top-level folder beginning with these three letters is left out
    // as well, so a window must not be put there if it is to be checked.
    if (kLevelTemplates.contains(rel) || rel.starts_with("Map")) continue;
    // The world maps are built by the lobby under the map window (the map's own tests check their paths).
    if (rel.starts_with("World") && rel.ends_with("/restaurants_CS")) continue;
    // The off-screen snapshot camera holds no UI (the snapshot tests draw through it).
    if (rel == "Common/ScreenCamera") continue;
#ifdef NDEBUG
    // The debug tools' windows have controllers in debug builds only.
    if (rel == "Common/DebugUi" || rel == "Common/GameDebugUI") continue;
#endif
    // What reaches this point needs a row in one of the two tables. In a release build the two
    // debug windows are left out of this list, while their rows stay in the window table for both
    // kinds of build; the test of the root canvas still reads their files.
    paths.push_back(rel);
  }
  return paths;
}

}  // namespace

class WindowLayoutsTest : public testsupport::WorldTest {
 protected:
  // The set-up of the base class runs first, and the folder of the built-in resources is set on
  // top of it, for each test anew.
  void SetUp() override {
    WorldTest::SetUp();
    // The loader is pointed at the same folder that WindowLayouts() and the enum test walk. A name
    // found by a walk can then be loaded by that name; with two different folders the test would
    // report layouts as unloadable that merely lie elsewhere.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  }
};

// A layout takes one of two routes. If ComponentBindings() has it, it is built as a plain object
// and searched by one view; otherwise Bindings() must have it, and UIManager opens it under that
// name before its views search it. Missing paths are reported with ADD_FAILURE, so one run names
// the gaps of many layouts. A layout that does not load, has no row or does not open ends the test
// at once, and the layouts after it are not looked at.
TEST_F(WindowLayoutsTest, EveryLayoutHoldsEveryPathItsBindingsLookUp) {
  const auto layouts = WindowLayouts();
  // Without this an empty folder would let the test pass, since the loop would have nothing to
  // check.
  ASSERT_FALSE(layouts.empty());
  for (const std::string& path : layouts) {
    for (const bool tablet : {false, true}) {
      // The resolution is set before anything is loaded, so that a choice between a normal and a
      // tablet layout can follow it. The phone comes first with 1080 × 2340, upright, and then the
      // tablet with 1024 × 768, lying on its side. Each layout is checked under both, whether or
      // not it has a tablet variant, so a missing path in a layout with one file is reported
      // twice.
      engine::Screen::SetResolution(tablet ? 1024 : 1080, tablet ? 768 : 2340);
      // The lookup is part of the condition, which keeps the iterator inside this branch. The
      // branch ends with continue, so the code after it deals with windows alone.
      if (auto component = ComponentBindings().find(path); component != ComponentBindings().end()) {
        engine::GameObject* object = engine::Resources::InstantiateLayout("UI/" + path);
        // A fatal check, because the next lines use the object. It returns from the whole test and
        // not just from this round of the loop.
        ASSERT_NE(object, nullptr) << "layout UI/" << path << " does not load";
        // The view is made after the object and lives until the end of the branch. Its refs are
        // looked at only through MissingPaths(), which is read before the object is destroyed.
        auto view = component->second();
        view->FindChildren(object->transform());
        for (const std::string& missing : view->MissingPaths())
          ADD_FAILURE() << "layout UI/" << path << " lacks \"" << missing << "\"";
        // PropTipView keeps a second list, for the paths of its cells, which MissingPaths() does
        // not include. The cast through the base pointer finds this one class; for any other view
        // it gives null and the extra loop is skipped.
        if (auto* tip = dynamic_cast<Corvane::PropTipView*>(view.get())) {
          for (const std::string& missing : tip->MissingCellPaths())
            ADD_FAILURE() << "layout UI/" << path << " lacks \"" << missing << "\"";
        }
        engine::Destroy(object);
        // A frame is run between the removal of one layout and the loading of the next, so what
        // the engine does at the end of a frame is done before the next object appears.
        Step();
        continue;
      }
      // The message of the following check is the one a maintainer sees after adding a layout. The
      // remedy is a row in Bindings() if the game opens it as a window, a row in
      // ComponentBindings() if it is built as an object, or an entry in one of the sets of
      // WindowLayouts() if it is just a template.
      auto it = Bindings().find(path);
      ASSERT_NE(it, Bindings().end()) << "layout UI/" << path << " has no binding declared in this test";
      // The controller, found by name, opens it headless.
      auto* window = Corvane::UIManager::Instance()->OpenWindow(path, Corvane::UIWindowType::PopupTip);
      ASSERT_NE(window, nullptr) << "layout UI/" << path << " does not open with its controller";
      // The factories of a row share one open window, so views that describe different parts of it
      // can be checked together. For a row with an empty list the loop does nothing, and the
      // opening above has been the whole check.
      for (const auto& make : it->second) {
        auto view = make();
        // false keeps the search from moving the root. The window is open and its controller has
        // placed it; with true its local position would be set to zero, as the last test shows.
        view->FindChildren(window->gameObject()->transform(), false);
        // The message gives the file that was found for the name and the path under which the
        // window root knows it, because the same name can lead to different files at the two
        // resolutions.
        for (const std::string& missing : view->MissingPaths())
          ADD_FAILURE() << "layout " << *engine::Resources::Locate("UI/" + path) << " (as "
                        << Corvane::UIRoot::Instance()->GetWindowPath(path).value_or("?") << ") lacks \"" << missing
                        << "\"";
      }
      // The window is closed before the next round. The same path is opened again at the second
      // resolution, and a window left open could be handed back in place of a newly built one.
      Corvane::UIManager::Instance()->CloseWindow(path, true);
      Step();
    }
  }
}

// A window whose root canvas keeps its parent's order draws under the lobby.
TEST_F(WindowLayoutsTest, EveryWindowsRootCanvasSortsOnItsOwn) {
  // Goes through the window table and not through the folder, so it covers what is opened as a
  // window, debug windows included, and leaves out nested parts, which are meant to be drawn with
  // their parent. Just the path is used; the factories are not called and nothing is built.
  for (const auto& [path, views] : Bindings()) {
    // The file is read as text, without loading the layout, so the check is about what was written
    // in the file and not about what a controller may set later. Locate gives an optional, and a
    // row whose file does not exist ends the test with the path of that row.
    const auto file = engine::Resources::Locate("UI/" + path);
    ASSERT_TRUE(file.has_value()) << path;
    std::ifstream in(*file);
    // The null is the place of a parser callback, and false turns exceptions off. A broken file
    // then gives a discarded value, which the next line reports with the name of the file; an
    // exception would end the test without naming it.
    const nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(layout.is_discarded()) << *file;
    // Looks at the components of the root object only, not at those of its children. If the field
    // is absent the default is an empty array, so a layout without components, or without a Canvas
    // among them, passes this test.
    for (const auto& component : layout.value("components", nlohmann::json::array())) {
      if (component.value("type", "") != "Canvas") continue;
      // The default is false, so a Canvas that leaves the field out fails just like one that sets
      // it to false. The expectation is not fatal, and the windows after this one are still
      // examined.
      EXPECT_TRUE(component.value("overrideSorting", false)) << *file << " draws under the windows below it";
    }
  }
}

// Each component reads its own enum fields and logs one it does not know, so
// every layout is built (under an inactive parent: no controller wakes) and
// its log read. A number out of range would leave the field at its default
// (a fitter that sizes nothing, a scroll list that cannot scroll).
TEST_F(WindowLayoutsTest, EveryShippedLayoutsEnumFieldsAreInRange) {
  // The handler is kept in a shared pointer because two sides need it: the engine writes to it
  // while a layout is being built, and the loop below reads and empties its entries.
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // Installed before the first layout is built and removed at the end. The checks in between are
  // all of the kind that lets the test go on; a fatal one would return early and leave this
  // handler installed for the tests that follow.
  engine::Debug::SetHandler(log);
  engine::GameObject* shelf = engine::GameObject::Create("Shelf", nullptr, true);
  // The parent is switched off before anything is built under it. An object below an inactive
  // parent is not active itself, so even a layout that is saved as active does not wake.
  shelf->SetActive(false);
  int built = 0;
  // Walks the whole resource folder and not just UI, so layouts kept elsewhere are covered, as are
  // the templates that WindowLayouts() leaves out. Tablet variants are built under their own file
  // names.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(build_paths::ResourcesDir())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
    // Not each JSON file is a layout. A file that cannot be parsed gives a discarded value, which
    // is no object, so it is passed over here together with plain data files; whether a layout can
    // be parsed is not what this test reports. An object with a components field is taken to be a
    // layout.
    if (!layout.is_object() || !layout.contains("components")) continue;
    // Emptied before each build, so that what is in the log afterwards belongs to this file.
    // Without it the messages of one layout would be reported again for each layout after it.
    log->entries.clear();
    engine::GameObject* object = engine::Layout::Build(layout, shelf);
    EXPECT_NE(object, nullptr) << entry.path() << " does not build";
    // Counts the layouts that were tried, including one that did not build, which has been
    // reported already. The count serves the check at the end of the test.
    ++built;
    // The log may also hold messages on other matters, and those are ignored. The test recognises
    // the right ones by the words "layout field " at their beginning, so if the wording in the
    // engine changes, this prefix has to change with it; otherwise the test would pass without
    // seeing anything.
    for (const auto& [type, message] : log->entries)
      if (message.starts_with("layout field "))
        ADD_FAILURE() << entry.path().generic_string() << ": " << message;
    // Removed at once and not at the end of a frame, since this loop runs no frames. Several
    // hundred layouts would otherwise pile up under the parent.
    if (object) engine::DestroyImmediate(object);
  }
  engine::Debug::SetHandler(nullptr);
  // Guards against a walk that finds little or nothing: with a wrong folder, or with a changed
  // test for what counts as a layout, the loop would report no failures at all. The limit is a
  // lower bound and not the exact number, so adding layouts does not touch it, while removing many
  // may.
  EXPECT_GT(built, 500);
}

// The windows whose lists are filled at run time: each list's content is
// sized to what it holds by its fitter, so a list longer than its view
// scrolls from one end to the other. The scroll view is built on its own
// (no controller), filled with thirty cells and laid out.
TEST_F(WindowLayoutsTest, EveryFilledListsContentSizesToItsCellsAndScrollsEndToEnd) {
  // One scroll view to be tested. vertical chooses the axis for the whole round, for the sizes as
  // well as for the scrolling, so a wrong value would measure the list across its direction and
  // fail at the check that the cells outgrow the view.
  struct List {
    const char* layout;
    const char* scroll;  // path of the scroll view under the layout's root
    bool vertical;
  };
  // A layout with two scroll views has two rows, as the task panel and both store windows do. The
  // path leads from the root of the layout to the object that carries the ScrollRect, not to its
  // viewport or content. A list that is added needs a ContentSizeFitter on its content, because
  // the loop demands one.
  const List lists[] = {
      {"Gallery/GalleryRestaurantsUI", "__ScrollView", true},
      {"Activities/Leaderboard/UILeaderboardTaskPanel", "Root/ScrollView", true},
      {"Activities/Leaderboard/UILeaderboardTaskPanel", "Root/TaskGroup/ScrollView", true},
      {"Activities/BattlePass/Halloween2021/Halloween2021BattlePassMainUI", "Root/MiddleGroup/CardsGroup", false},
      {"Common/StoreUI", "Store/Image/__ScrollView1", true},
      {"Common/StoreUI", "Store/Image/__ScrollView2", true},
      {"Common/StoreUINew", "Store/__Menu1CompleteGroup/__BankCompleteScrollView", true},
      {"Common/StoreUINew", "Store/__Menu2ScrollView", true},
      {"GallerySpin/GallerySpinReward", "GallerySpinReward/RewardGroup", false},
      {"Christmas2020/Christmas2020TokenStore", "Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View", true},
  };
  // One upright screen for all rows. It is set before the files are located and before the canvas
  // is fitted to it, since both may depend on the size.
  engine::Screen::SetResolution(1080, 1920);
  for (const List& list : lists) {
    // Adds the layout and the path of the scroll view to each failure in this round. The checks
    // themselves do not name the list, and with two rows for one layout the file name alone would
    // not tell them apart.
    SCOPED_TRACE(std::string(list.layout) + " " + list.scroll);
    const auto file = engine::Resources::Locate(std::string("UI/") + list.layout);
    ASSERT_TRUE(file.has_value());
    std::ifstream in(*file);
    const nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
    // node walks down the parsed tree and points into layout, so layout has to stay alive and
    // unchanged as long as node is used. Pointers avoid copying whole subtrees at each level.
    const nlohmann::json* node = &layout;
    // The string_view turns the const char* into a range that split can work on.
    // "Store/Image/__ScrollView1" gives three steps, and a path without a slash, such as
    // "__ScrollView", gives one. Spaces are kept, so "Scroll View" is a single name.
    for (const auto part : std::views::split(std::string_view(list.scroll), '/')) {
      const std::string name(part.begin(), part.end());
      const nlohmann::json* next = nullptr;
      // A node without children, or with a children field that is no array, leaves next at null,
      // and the check below names the part of the path that was not found. The search does not
      // stop at the first hit, so among children of the same name the last one is taken.
      if (const auto children = node->find("children"); children != node->end() && children->is_array())
        for (const auto& child : *children)
          if (child.value("name", "") == name) next = &child;
      // A fatal check, because node would be null in the next step. It ends the test and not just
      // this round, so the rows after it are not tried until this path is right.
      ASSERT_NE(next, nullptr) << "no child " << name;
      node = next;
    }
    // The scroll view needs a parent of a known size, as its anchors are worked out against it.
    // This object takes the place of the window and carries a canvas fitted to the screen. The
    // parents between the root of the layout and the scroll view are not rebuilt, so the sizes may
    // differ from those in the running game; the checks compare sizes with each other and not with
    // fixed numbers.
    engine::GameObject* screen = engine::GameObject::Create("Screen", nullptr, true);
    screen->AddComponent<engine::Canvas>()->FitToScreen();
    engine::GameObject* built = engine::Layout::Build(*node, screen);
    ASSERT_NE(built, nullptr);
    built->SetActive(true);  // a tab's list ships hidden
    auto* scroll = built->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Two things must be in place before the cells are added: the content must be assigned in the
    // layout, and it must carry a fitter. The size checks below would fail without the fitter too,
    // but would not tell the reason.
    ASSERT_TRUE(scroll->content);
    engine::RectTransform* content = scroll->content.Get();
    ASSERT_NE(content->gameObject()->GetComponent<engine::ContentSizeFitter>(), nullptr);
    // Plain cells of 300 by 300 stand in for the rows that the game fills in. In single file and
    // at their own size, thirty of them take 30 × 300 = 9000 units, far more than the 1920 of the
    // screen. The number may be changed as long as the cells of each list still outgrow its view.
    for (int i = 0; i < 30; ++i) {
      engine::GameObject* cell = engine::GameObject::Create("Cell", content->gameObject(), true);
      cell->rectTransform()->sizeDelta = {300, 300};
    }
    // The layout is worked out from the outermost object, so the size of the view is known before
    // that of its content. The frame after it gives the scroll view a chance to take up the new
    // sizes before they are read.
    engine::LayoutRebuilder::Rebuild(screen->rectTransform());
    Step();
    // Picks the coordinate along the scroll direction, so one set of checks serves both kinds of
    // list. It is applied to sizes and to positions alike. The lambda refers to the list of the
    // current round and is not used beyond it.
    const auto on = [&list](engine::Vector2 v) { return list.vertical ? v.y : v.x; };
    // The size the content asks for, worked out from its cells. It is compared below with the size
    // the content really has; the two agree only if the fitter sizes the content along this axis.
    const float wanted = on(engine::LayoutRebuilder::PreferredSizeOf(content));
    // A scroll view without a viewport of its own is measured by its own rectangle. Leaving out
    // this case would read an empty ref for such a layout.
    const engine::RectTransform* view = scroll->viewport ? scroll->viewport.Get() : built->rectTransform();
    const float shown = on(view->Size());
    EXPECT_NEAR(on(content->Size()), wanted, 0.5f) << "the content keeps its own size";
    // Without at least 100 units beyond the view there would be next to no way to scroll, and the
    // last check would compare two numbers close to zero and pass without proving anything. It is
    // fatal for that reason.
    ASSERT_GT(wanted, shown + 100) << "thirty cells outgrow the view";
    // The two axes count in opposite senses: vertically 1 is the top, where the first cell is,
    // while horizontally 0 is the left end. Both branches therefore put the list at its beginning,
    // and the pair below puts it at its end.
    if (list.vertical) scroll->SetVerticalNormalizedPosition(1);
    else scroll->SetHorizontalNormalizedPosition(0);
    // Read after the list has been moved to its beginning, so the distance measured below does not
    // depend on where the layout places its content when it is loaded.
    const float start = on(content->anchoredPosition);
    if (list.vertical) scroll->SetVerticalNormalizedPosition(0);
    else scroll->SetHorizontalNormalizedPosition(1);
    // From one end to the other the content has to move by exactly the part that does not fit:
    // with 9000 units of cells and a view of 1500 that would be 7500. The absolute value is taken
    // because the sign of the movement depends on the axis. A list that cannot scroll, or that
    // stops early, gives a smaller distance.
    EXPECT_NEAR(std::abs(on(content->anchoredPosition) - start), wanted - shown, 1.0f)
        << "the list scrolls from its first cell to its last";
    // Takes the scroll view and its cells with it, since they lie below this object. It happens at
    // once, so the next row starts without a second canvas of the same name.
    engine::DestroyImmediate(screen);
  }
}

// Pins down the contract that the table test is built on: a lookup that fails names what is
// missing, does not stop at the first gap, and still fills the refs it can. If it gave up at the
// first gap, the big test would report one path per run.
TEST_F(WindowLayoutsTest, AMissingChildIsNamedAndTheRestStillBinds) {
  engine::GameObject* root = engine::GameObject::Create("Broken", nullptr, true);
  engine::GameObject* notice = engine::GameObject::Create("notice", root, true);
  // The tree ends here on purpose. "notice" and "notice/Title" exist, but Title has no child named
  // close, so the first path that cannot be resolved is one whose parents are present.
  engine::GameObject::Create("Title", notice, true);
  NoticeController::Bindings view;
  // Here the boolean result matters and is checked for itself: a single missing path is enough to
  // make it false, even though another one was found.
  EXPECT_FALSE(view.FindChildren(root->transform()));
  EXPECT_TRUE(view.notice);
  // front() is the first gap in the list, so this also fixes the order: the close button is
  // reported before the paths that are missing after it.
  EXPECT_EQ(view.MissingPaths().front(), "notice/Title/close");
  // Exactly one bound path is found in this tree, "notice" itself. Title exists as well, but the
  // count shows that it is not asked for on its own, or the difference would be 2. If the bindings
  // of the notice window change, this number may have to change with them.
  EXPECT_EQ(view.MissingPaths().size(), view.BoundPaths().size() - 1);
}

// Shows both meanings of the second argument on one object. The order is needed: the call with
// false has to come first, while the position still differs from zero, or it could not be told
// apart from a call that resets.
TEST_F(WindowLayoutsTest, BindingAWindowViewMovesItsRootToZeroANestedOneStays) {
  engine::GameObject* root = engine::GameObject::Create("Tip", nullptr, false);
  // Three different values, none of them zero, so a reset of any coordinate can be seen and two
  // coordinates cannot be confused.
  root->transform()->SetLocalPosition({5, 6, 7});
  WaitingController::Bindings nested;
  // The result is not looked at, since the object has no children and the test is about its
  // position alone. With false the root stays at x = 5, as is right for a part that its parent has
  // placed.
  nested.FindChildren(root->transform(), false);
  EXPECT_EQ(root->transform()->LocalPosition().x, 5);
  // The same view searches the same object once more, now as a window would, and the root moves
  // from (5, 6, 7) to the origin. This is why the table test passes false for windows that are
  // already open.
  nested.FindChildren(root->transform(), true);
  EXPECT_EQ(root->transform()->LocalPosition().x, 0);
  EXPECT_EQ(root->transform()->LocalPosition().z, 0);
}

}  // namespace window_layouts_test
