// The layers that open the friends window and the binding prompts from the
// main menu, the lobby's side buttons, the store and the settings window,
// and the lobby's invite flag.
#include "account/social/InviteInstall.h"

#include <gtest/gtest.h>

#include "InviteFixture.h"
#include "account/share/ShareModel.h"
#include "account/social/FBLoginPrompts.h"
#include "account/social/InviteBackgroundController.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/main/MainUIServices.h"
#include "world/map/LobbySeams.h"

namespace invitetest {
namespace {

using namespace Corvane;
using Tab = InviteBackgroundController::TabType;

class InviteInstallTest : public InviteFixture {
 protected:
  // The manager can still hand back a window that has been closed, hence the mIsOpen check; null
  // means not open.
  static InviteBackgroundController* Friends() {
    auto* w = UIManager::Instance()->GetUIWindow<InviteBackgroundController>(InviteBackgroundController::kPath);
    return w && w->mIsOpen ? w : nullptr;
  }
  // Ends a case with nothing open, and the extra frame runs before the next case opens the window
  // again.
  static void CloseAll() {
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
};

TEST_F(InviteInstallTest, TheMenuAndTheSideButtonsOpenTheFriendsWindowOnTheirTab) {
  InstallInviteServices();
  Common().FacebookId = "me";
  struct Case {
    const char* name;
    std::function<void()> open;
    Tab tab;
    const char* entrance;
  };
  // The menu picks the tab by number (1 is Send, 2 is Ask) and the side buttons by name. An
  // unknown number or name, 9 or "Gifts", falls back to Send, while the entrance is still reported
  // as given.
  const std::vector<Case> cases = {
      {"menu", [] { MainUIServices::Features().OpenInvite(1, "menu"); }, Tab::Send, "menu"},
      {"lobby invite button", [] { LobbyButtonServices::SideButtons().OpenInvite("Invite", "lobby"); }, Tab::Invite,
       "lobby"},
      {"buy-energy ask", [] { MainUIServices::Features().OpenInvite(2, "level"); }, Tab::Ask, "level"},
      {"a tab that does not exist", [] { MainUIServices::Features().OpenInvite(9, "menu"); }, Tab::Send, "menu"},
      {"a tab name that does not exist", [] { LobbyButtonServices::SideButtons().OpenInvite("Gifts", "lobby"); },
       Tab::Send, "lobby"},
  };
  // Counts over the whole table, because the event queue is not emptied between cases: the third
  // case expects three pops, and back() is its own.
  std::size_t pops = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    Step(2);
    ASSERT_NE(Friends(), nullptr);
    EXPECT_EQ(Friends()->SelectTabType, c.tab);
    const auto sent = EventsOf(BiEventRM9::GAME_EVENT_SOCIAL_POP);
    ASSERT_EQ(sent.size(), ++pops);
    EXPECT_EQ(sent.back().data1, c.entrance);
    CloseAll();
  }
  // Every window has been closed by now, so this answer does not depend on the window being open.
  EXPECT_TRUE(LobbyButtonServices::SideButtons().HasInviteWindow());
}

TEST_F(InviteInstallTest, TheLobbyFlipsTheInviteFlagTheSideButtonsRead) {
  InstallInviteServices();
  // Taken once and asked again after each toggle, so the answer must follow the flag and not a
  // value copied at install.
  ILobbySideButtonFeatures& side = LobbyButtonServices::SideButtons();
  EXPECT_FALSE(side.MainUIShowInvite());
  LobbyServices::Platform().ToggleMainUIShowInvite();
  // The flag lives in the ShareModel: the lobby's toggle writes it there and the side buttons read
  // it from there.
  EXPECT_TRUE(ShareModel::Instance()->MainUIShowInvite);
  EXPECT_TRUE(side.MainUIShowInvite());
  LobbyServices::Platform().ToggleMainUIShowInvite();
  EXPECT_FALSE(side.MainUIShowInvite());
}

TEST_F(InviteInstallTest, TheStoreOpensThePromptWithItsEntranceAndASecondInstallAddsNoLayer) {
  InstallInviteServices();
  // Were layers to stack, a single open would pass through two of them and the report count below
  // would be 2.
  InstallInviteServices();
  StoreWindowServices::Offers().OpenFacebookLogin(true, "level");
  Step(2);
  EXPECT_TRUE(IsOpen(FBLoginPromptBase::kSecondPath));
  const auto pops = EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_POP);
  ASSERT_EQ(pops.size(), 1u) << "one layer, one prompt, one report";
  EXPECT_EQ(pops[0].data1, "level");
}

}  // namespace
}  // namespace invitetest
