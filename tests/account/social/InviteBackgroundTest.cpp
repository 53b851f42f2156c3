// The friends window over a scripted server: which tab opens, what each tab
// shows, the send and ask buttons and their requests, and the how-to notice
// after an invitation share.
#include "account/social/InviteBackgroundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "InviteFixture.h"
#include "account/AccountManager.h"
#include "account/social/FBLoginPrompts.h"
#include "account/social/FBModel.h"
#include "account/social/FriendHeadController.h"
#include "account/social/InviteItems.h"
#include "app/AudioManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "protocol/gift.proto.h"
#include "net/APIManager.h"
#include "sdk/AudioManager.h"
#include "support/game/ClientSettings.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"
#include "ui/NoticeController.h"
#include "world/ClientMgr.h"

namespace invitetest {
namespace {

using namespace Corvane;
namespace P = CorvaneKit::Network::API::Protocol;
using Tab = InviteBackgroundController::TabType;
using testsupport::ApiCall;
using testsupport::ApiReply;

// Replaces both outside sources of the window: gift requests go to a loopback server that records
// their targets, and the friend list comes from the friends member. A test changes friends before
// opening the window to change what the tabs list.
class InviteBackgroundTest : public InviteFixture {
 protected:
  void SetUp() override {
    InviteFixture::SetUp();
    testsupport::LoopbackApiServer& server = StartServer();
    // An empty gift list, so no earlier gift affects which friends the tabs show.
    server.On("CListGifts", [](const ApiCall&) { return ApiReply::With(P::SListGifts{}); });
    server.On("CSendGifts", [this](const ApiCall& call) {
      std::lock_guard guard(lock);
      // A cast to a reference throws when the message has another type, so a wrong request cannot
      // be read as this one.
      const auto& request = dynamic_cast<const P::CSendGifts&>(*call.message);
      // One inner list per request: the outer size counts the requests and each inner list holds
      // the ids that one request was for.
      sent.emplace_back(request.target_facebook_ids().begin(), request.target_facebook_ids().end());
      return ApiReply::With(P::SSendGifts{});
    });
    server.On("CAskGifts", [this](const ApiCall& call) {
      std::lock_guard guard(lock);
      const auto& request = dynamic_cast<const P::CAskGifts&>(*call.message);
      asked.emplace_back(request.target_facebook_ids().begin(), request.target_facebook_ids().end());
      return ApiReply::With(P::SAskGifts{});
    });
    // Answers inside the call itself, so the list is there as soon as the model asks.
    // friendRequests counts how often that happens.
    FBModel::SetFriendListSource([this](std::function<void(const std::vector<FBModel::FriendInfo>&)> done) {
      ++friendRequests;
      done(friends);
    });
  }
  void TearDown() override {
    // The source captured this fixture, so it has to be removed before the fixture goes.
    FBModel::SetFriendListSource(nullptr);
    InviteFixture::TearDown();
  }
  void Bind() { Common().FacebookId = "me"; }
  // Opens the window, gives it two frames and then lets the requests it started settle, so callers
  // can look at finished cells.
  InviteBackgroundController* Open(const UIWindow::Args& args) {
    auto* window = UIManager::Instance()->OpenWindow<InviteBackgroundController>(InviteBackgroundController::kPath,
                                                                                UIWindowType::Normal, args);
    Step(2);
    Settle();
    return window;
  }
  // A key can outlast its cell, so entries whose cell is gone are skipped and only ids with a
  // living cell are returned, the send cells first.
  static std::vector<std::string> CellIds(const InviteBackgroundController& w) {
    std::vector<std::string> ids;
    for (const auto& [id, cell] : w.SendDic)
      if (cell) ids.push_back(id);
    for (const auto& [id, cell] : w.AskDic)
      if (cell) ids.push_back(id);
    return ids;
  }
  // Counts the objects under the list rather than the dictionary entries. Children already
  // destroyed but still listed are left out.
  static std::size_t Children(const InviteBackgroundController& w) {
    std::size_t n = 0;
    for (const auto& child : w.view.TransformFriendsContent->gameObject()->Children())
      if (child && !child->IsDestroyed()) ++n;
    return n;
  }
  // Returns a copy made under the lock, so the caller can read it without holding the lock.
  std::vector<std::vector<std::string>> Sent() {
    std::lock_guard guard(lock);
    return sent;
  }

  // The order f3, f1, f2 differs from the order of the ids, which lets a test tell list order from
  // sorting by id.
  std::vector<FBModel::FriendInfo> friends{{"f3", "Cleo", "https://pictures.example.org/3.png"},
                                           {"f1", "Ann", "https://pictures.example.org/1.png"},
                                           {"f2", "Bo", "https://pictures.example.org/2.png"}};
  int friendRequests = 0;
  std::mutex lock;
  std::vector<std::vector<std::string>> sent, asked;
};

TEST_F(InviteBackgroundTest, TheOpeningTabFollowsTheArgumentAndTheBinding) {
  struct Case {
    const char* name;
    bool bound;
    UIWindow::Args args;
    Tab shown;
  };
  // The argument may come as a Tab or as a plain int, or be absent. Unbound, the window ends up on
  // Invite even when Ask was requested. Bound, an absent or unknown value such as 7 falls back to
  // Send, while 3 selects Invite.
  const std::vector<Case> cases = {
      {"ask while unbound", false, {static_cast<int>(Tab::Ask)}, Tab::Invite},
      {"nothing while unbound", false, {}, Tab::Invite},
      {"nothing while bound", true, {}, Tab::Send},
      {"ask while bound", true, {Tab::Ask}, Tab::Ask},
      {"invite while bound", true, {3}, Tab::Invite},
      {"a tab that does not exist", true, {7}, Tab::Send},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Common().FacebookId = c.bound ? "me" : "";
    InviteBackgroundController* w = Open(c.args);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SelectTabType, c.shown);
    const bool invite = c.shown == Tab::Invite;
    EXPECT_EQ(Shown(w->view.TransformInvite.Get()), invite);
    EXPECT_EQ(Shown(w->view.ButtonSystemInvite.Get()), invite);
    EXPECT_EQ(Shown(w->view.ButtonFacebookInvite.Get()), invite);
    EXPECT_EQ(Shown(w->view.ButtonGoInvite.Get()), !invite);
    // Holds for the unbound cases too: they are moved to the Invite tab and do not get the login
    // panel.
    EXPECT_FALSE(Shown(w->view.TransformNoLogin.Get()));
    // Checked on Invite only, because on the other tabs this button depends on whether there are
    // friends to list.
    if (invite) {
      EXPECT_FALSE(Shown(w->view.ButtonAll.Get()));
    }
    // The selected tab's caption is the second text.
    for (const auto& [tab, button] : w->ListButtonDic) {
      EXPECT_EQ(Shown(button.Text2.Get()), tab == c.shown);
      EXPECT_EQ(Shown(button.Text1.Get()), tab != c.shown);
    }
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

TEST_F(InviteBackgroundTest, OpenReportsTheEntranceAndListsFriendsInTheirListOrder) {
  Bind();
  InviteBackgroundController::Open(Tab::Send, "menu");
  Step(2);
  Settle();
  auto* w = UIManager::Instance()->GetUIWindow<InviteBackgroundController>(InviteBackgroundController::kPath);
  ASSERT_NE(w, nullptr);
  const auto pop = EventsOf(BiEventRM9::GAME_EVENT_SOCIAL_POP);
  ASSERT_EQ(pop.size(), 1u);
  // The second argument of Open is reported as the event's first data field.
  EXPECT_EQ(pop[0].data1, "menu");
  EXPECT_EQ(friendRequests, 1);
  ASSERT_EQ(w->SendDic.size(), 3u);
  // Cells follow the friend list's order, not the ids'.
  std::vector<std::string> names;
  for (const auto& child : w->view.TransformFriendsContent->gameObject()->Children())
    if (auto* cell = child->GetComponent<InviteSendItem>()) names.push_back(cell->TextName->text());
  EXPECT_EQ(names, (std::vector<std::string>{"Cleo", "Ann", "Bo"}));
  // Each cell puts its friend's picture under its image.
  for (const auto& [id, cell] : w->SendDic) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(cell && cell->ImageHead);
    auto* head = cell->ImageHead->gameObject()->GetComponentInChildren<FriendHeadController>();
    ASSERT_NE(head, nullptr);
    // The digit of the id picks the picture: "f3" without its first letter gives 3.png, so a
    // swapped head would show up here.
    EXPECT_EQ(head->HeadUrl, "https://pictures.example.org/" + id.substr(1) + ".png");
  }
  EXPECT_FALSE(Shown(w->view.TransformNoFriends.Get()));
  EXPECT_TRUE(Shown(w->view.ButtonAll.Get()));
  EXPECT_EQ(w->view.TextAll->GetText(), "Send all");
}

TEST_F(InviteBackgroundTest, PressingTheSelectedTabAgainOnlyClicks) {
  // A click clip the taps can play, in the downloaded root.
  const auto root = DownloadedRoot();
  std::filesystem::create_directories(root / "Audios" / "Sound");
  std::ofstream(root / "Audios" / "Sound" / "sfx_button_s.json") << "{\"length\": 0.5}";
  const auto click = AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "sfx_button_s");
  ASSERT_TRUE(click);
  // True only while the clip is playing, so it has to be false before a tap for a later true to
  // mean a new click.
  auto clicked = [&] {
    auto audio = CorvaneKit::Audio::AudioManager::GetSoundAudio(click);
    return audio && audio->playing();
  };

  Bind();
  InviteBackgroundController* w = Open({Tab::Ask});
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->AskDic.size(), 3u);
  // A copy, not a reference: the comparison after the tap would otherwise compare the dictionary
  // with itself.
  const auto cells = w->AskDic;
  const int requests = friendRequests;
  const std::size_t events = SentGameEvents().size();
  Step(60);  // any earlier click has ended
  ASSERT_FALSE(clicked());
  // This is the button of the Ask tab, which is already selected. The tap makes its sound but
  // leads to no friend request, no event and no new cells.
  Tap(w, "Store/Image/DiamondButton");
  EXPECT_TRUE(clicked());
  Settle();
  EXPECT_EQ(friendRequests, requests);
  EXPECT_EQ(SentGameEvents().size(), events);
  EXPECT_EQ(w->AskDic, cells) << "the cells were not rebuilt";

  // The other tab does rebuild and ask for the friends again.
  Tap(w, "Store/Image/StorButton");
  Settle();
  EXPECT_EQ(w->SelectTabType, Tab::Send);
  EXPECT_EQ(friendRequests, requests + 1);
  // Switching tabs empties the dictionary of the tab that was left, so only one of the two is
  // filled at a time.
  EXPECT_TRUE(w->AskDic.empty());
  EXPECT_EQ(w->SendDic.size(), 3u);
}

TEST_F(InviteBackgroundTest, AnEmptyListShowsNoFriendsWithoutTheAllButtonAndAllDoesNothingOnInvite) {
  Bind();
  friends.clear();
  InviteBackgroundController* w = Open({});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SelectTabType, Tab::Send);
  EXPECT_TRUE(w->SendDic.empty());
  EXPECT_TRUE(Shown(w->view.TransformNoFriends.Get()));
  EXPECT_FALSE(Shown(w->view.ButtonAll.Get()));
  // An empty list leaves the way to the Invite tab open; only the send-all button goes.
  EXPECT_TRUE(Shown(w->view.ButtonGoInvite.Get()));

  Tap(w, "Store/Image/LayoutButton/InviteButton");
  EXPECT_EQ(w->SelectTabType, Tab::Invite);
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_SOCIAL_SEND_INVITE).size(), 1u);
  // Called directly because the button is hidden on this tab. The handler itself must refuse,
  // without a request and without an event.
  w->OnAllClick();
  Settle();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(EventsOf(BiEventRM9::GAME_EVENT_SOCIAL_SEND_ALL).empty());
}

TEST_F(InviteBackgroundTest, SendingToAllIsOneRequestAndTheRepliedCellsDisappear) {
  Bind();
  InviteBackgroundController* w = Open({Tab::Send});
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->SendDic.size(), 3u);
  Tap(w, "Store/Image/LayoutButton/SendallButton");
  Settle();
  ASSERT_EQ(Sent().size(), 1u);
  auto ids = Sent()[0];
  // Sorted first, because the order of the ids within the request is not what is being checked.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"f1", "f2", "f3"}));
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_SOCIAL_SEND_ALL).size(), 1u);
  // The cells are removed in the frames after the reply, so both the living ids and the child
  // objects are counted only then.
  Step(2);
  EXPECT_TRUE(CellIds(*w).empty());
  EXPECT_EQ(Children(*w), 0u);
  // Once the reply is in, no friend may remain marked as being sent to.
  EXPECT_TRUE(FBModel::Instance()->FBFriendsSendingTo().empty());
}

TEST_F(InviteBackgroundTest, ACellsButtonSendsOrAsksForItsFriendOnly) {
  Bind();
  InviteBackgroundController* w = Open({Tab::Ask});
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->AskDic.at("f1"));
  w->AskDic.at("f1")->ButtonButton1->Press();
  Step(2);
  Settle();
  {
    // The lock is held for this block only. The server handlers take the same lock, so it must be
    // free again before the next request is answered.
    std::lock_guard guard(lock);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::vector<std::string>{"f1"}));
  }
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_SOCIAL_ASK).size(), 1u);
  Step(2);
  // Only the cell of f1 goes; the other two stay without a rebuild of the tab.
  EXPECT_EQ(CellIds(*w), (std::vector<std::string>{"f2", "f3"}));

  Tap(w, "Store/Image/StorButton");
  Settle();
  ASSERT_TRUE(w->SendDic.at("f2"));
  w->SendDic.at("f2")->ButtonButton->Press();
  Step(2);
  Settle();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], (std::vector<std::string>{"f2"}));
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_SOCIAL_SEND).size(), 1u);
}

TEST_F(InviteBackgroundTest, AFriendWhoLeftTheListBeforeTheCellStartedLeavesItEmpty) {
  Bind();
  InviteBackgroundController* w = Open({Tab::Send});
  ASSERT_NE(w, nullptr);
  // A cell made for someone the model no longer lists.
  engine::GameObject* go =
      engine::Resources::InstantiateLayout(InviteSendItem::kLayout, w->view.TransformFriendsContent->gameObject());
  ASSERT_NE(go, nullptr);
  auto* cell = go->AddComponent<InviteSendItem>();
  // Set before the first Step, since the cell looks its friend up when it starts.
  cell->FacebookId = "gone";
  Step(2);
  EXPECT_EQ(cell->TextName->text(), "");
}

TEST_F(InviteBackgroundTest, ReturningAfterAnInvitationShowsTheHowToOnce) {
  InviteBackgroundController* w = Open({});
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->SelectTabType, Tab::Invite);
  // Sharing only sets a flag. The notice waits until the app comes back from the pause.
  Tap(w, "Store/Image/LayoutButton/InviteButton2");
  EXPECT_TRUE(w->InviteMessagerSuccess);
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_SOCIAL_INVITE_SYSTEM).size(), 1u);

  auto notice = [] {
    // A closed window may still be found by its path, so mIsOpen decides whether the notice counts
    // as shown.
    auto* n = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
    return n && n->mIsOpen ? n : nullptr;
  };
  engine::World::SendApplicationPause(true);
  Step();
  EXPECT_EQ(notice(), nullptr) << "nothing while the app is away";
  engine::World::SendApplicationPause(false);
  Step();
  ASSERT_NE(notice(), nullptr);
  // The leading space keeps the level from matching the end of a longer number: " 5" is not found
  // in "level 15".
  EXPECT_NE(notice()->Data.DescString.find(" " + CommonUtils::GetDisplayIDByLevelId(
                GameConfigManager::Instance()->GlobalConfig->InviteRewardLevel())),
            std::string::npos)
      << notice()->Data.DescString;
  // Cleared when the notice is shown, which is what limits it to once per invitation.
  EXPECT_FALSE(w->InviteMessagerSuccess);
  // The notice has to be closed here, or the last check would find this one and not a new one.
  UIManager::Instance()->CloseWindow(NoticeController::kPath, true);
  Step();

  engine::World::SendApplicationPause(true);
  engine::World::SendApplicationPause(false);
  Step();
  EXPECT_EQ(notice(), nullptr) << "a second return without a new invitation shows nothing";
}

TEST_F(InviteBackgroundTest, WithoutFacebookTheMessengerAndLoginButtonsOpenTheBindingPrompt) {
  // With this off, the messenger and login buttons lead to the binding prompt.
  ClientMgr::Instance()->FacebookDescIsOpen = false;
  InviteBackgroundController* w = Open({});
  ASSERT_NE(w, nullptr);
  // The prompt is a normal window: it takes the friends window's place.
  Tap(w, "Store/Image/LayoutButton/InviteButton3");
  EXPECT_TRUE(IsOpen(FBLoginPromptBase::kFirstPath));
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_SOCIAL_INVITE_FACEBOOK).size(), 1u);
  auto pops = EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_POP);
  ASSERT_EQ(pops.size(), 1u);
  // The event names where the prompt was opened from, here the friends window.
  EXPECT_EQ(pops[0].data1, "invite");
  UIManager::Instance()->CloseAllWindows(true);
  Step();

  // The earlier pointer belonged to a window that has been closed, so w is assigned again before
  // it is used.
  w = Open({});
  ASSERT_NE(w, nullptr);
  w->OnLoginClick();
  Step();
  EXPECT_TRUE(IsOpen(FBLoginPromptBase::kFirstPath));
  // Events add up over the whole test: one from the messenger button and one from the login
  // handler.
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_POP).size(), 2u);
}

TEST_F(InviteBackgroundTest, CloseClosesAndStopsListening) {
  Bind();
  InviteBackgroundController* w = Open({});
  ASSERT_NE(w, nullptr);
  Tap(w, "Store/Image/close");
  // Gives the closing thirty frames to finish before the window is looked up.
  Step(30);
  EXPECT_FALSE(IsOpen(InviteBackgroundController::kPath));
  // The model's events after the close reach no window.
  FBModel::Instance()->SendAllGifts();
  Settle();
  SUCCEED();
}

}  // namespace
}  // namespace invitetest
