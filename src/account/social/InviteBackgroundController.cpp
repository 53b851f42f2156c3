/*
 * Runs the friends window: it picks a tab, builds one cell per friend from FBModel's lists and
 * passes button clicks on to the friends, share and login code. SelectTabType drives everything on
 * screen; SelectTab sets it, then Refresh rebuilds the cells and SetButtonListUI repaints the
 * tabs. Gifts sent or asked come back as dispatcher events, and their handlers remove the matching
 * cells from SendDic or AskDic. PrivateAwake must bind the view before anything else, and the
 * event listeners live from OnOpenWindow until the window closes or is destroyed.
 */
#include "account/social/InviteBackgroundController.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "account/share/ShareModel.h"
#include "account/social/FBLoginPrompts.h"
#include "account/social/FBModel.h"
#include "account/social/InviteItems.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/WindowTweens.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(InviteBackgroundController);

using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Account::AccountManager;

namespace {

constexpr const char* kClickSound = "sfx_button_s";
constexpr const char* kInviteSource = "invite";

// Both overloads accept null, so a child that the layout lacks is skipped and callers can pass
// bound references without checking them.
void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

bool HasBindFacebook() { return AccountManager::Instance()->HasBindFacebook(); }

// Gives 0 while the global config is not loaded, so the reward labels then read "+0".
int InviteRewardDiamond() {
  const auto& global = GameConfigManager::Instance()->GlobalConfig;
  return global ? global->InviteRewardDiamond() : 0;
}

// The invitation how-to text: the display number of the level the invited friend must reach.
std::string HowToText() {
  // Without a global config the level id falls back to 0. The id is an internal one, so it goes
  // through GetDisplayIDByLevelId before players see it.
  const int level = GameConfigManager::Instance()->GlobalConfig
                        ? GameConfigManager::Instance()->GlobalConfig->InviteRewardLevel()
                        : 0;
  return LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_social_invite_howto_msg",
                                                                      CommonUtils::GetDisplayIDByLevelId(level));
}

}  // namespace

// Lowercases only A to Z by arithmetic, so the result does not depend on the locale. "SEND"
// becomes "send" and gives Send, while "sending" or an empty name gives None, which callers have
// to replace with a real tab.
InviteBackgroundController::TabType InviteBackgroundController::ParseTab(const std::string& name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "send") return TabType::Send;
  if (lower == "ask") return TabType::Ask;
  if (lower == "invite") return TabType::Invite;
  return TabType::None;
}

InviteBackgroundController::Bindings::Bindings() {
  // The paths must match the layout's child names letter for letter, including odd ones such as
  // "StorButton" below.
  Bind("Store", Store);
  // A tab: the button with its image, and its two captions.
  auto bindTab = [this](const std::string& path, ListButton& tab) {
    // One path fills two references, because the button and its image sit on the same object. For
    // "Store/Image/StorButton" the captions are then looked up at "Store/Image/StorButton/Text1"
    // and "Store/Image/StorButton/Text2".
    Bind(path, tab.Button, tab.ButtonImage);
    Bind(path + "/Text1", tab.Text1);
    Bind(path + "/Text2", tab.Text2);
  };
  bindTab("Store/Image/StorButton", SendTab);
  bindTab("Store/Image/DiamondButton", AskTab);
  bindTab("Store/Image/InviteButton", InviteTab);
  Bind("Store/Image/Scroll View/Viewport/Content", TransformFriendsContent);
  Bind("Store/Image/close", Buttonclose);
  Bind("Store/Image/LayoutButton/SendallButton", ButtonAll);
  Bind("Store/Image/LayoutButton/SendallButton/Text", TextAll);
  Bind("Store/Image/LayoutButton/InviteButton2", ButtonSystemInvite);
  Bind("Store/Image/LayoutButton/InviteButton3", ButtonFacebookInvite);
  Bind("Store/Image/LayoutButton/InviteButton", ButtonGoInvite);
  Bind("Store/Image/LayoutButton/LoginButton", ButtonLogin);
  Bind("Store/Image/InviteItem1", TransformInvite);
  Bind("Store/Image/InviteItem2", TransformNoFriends);
  Bind("Store/Image/InviteItem3", TransformNoLogin);
  Bind("Store/Image/InviteItem1/InviteItemText", InviteItemText);
  Bind("Store/Image/LayoutButton/InviteButton2/Text_Suntan", SystemReward);
  Bind("Store/Image/LayoutButton/InviteButton3/Text_Suntan", FacebookReward);
  Bind("Store/Image/InviteItem1/Text2", InviteReward);
  Bind("Store/Image/InviteItem1/Text", InviteRewardMsg);
}

bool InviteBackgroundController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

InviteBackgroundController* InviteBackgroundController::Open(TabType tab, const std::string& entrance) {
  // The event goes out before the window is requested, so it counts the attempt whether or not a
  // window results. The tab travels as an int, which OnOpenWindow range-checks.
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SOCIAL_POP, entrance);
  return UIManager::Instance()->OpenWindow<InviteBackgroundController>(kPath, UIWindowType::Normal,
                                                                       Args{static_cast<int>(tab)});
}

void InviteBackgroundController::PrivateAwake() {
  SendDic.clear();
  AskDic.clear();
  ListButtonDic.clear();
  view.FindChildren(gameObject()->transform(), false);
  // These are copies of the bound references, so they must be taken after FindChildren; taken
  // earlier they would stay empty and SetButtonListUI would have nothing to paint.
  ListButtonDic[TabType::Send] = view.SendTab;
  ListButtonDic[TabType::Ask] = view.AskTab;
  ListButtonDic[TabType::Invite] = view.InviteTab;

  // Wraps a handler without arguments so that the click sound plays first. SelectTab takes an
  // argument, which is why the Send and Ask tabs spell out their own lambdas below.
  auto clicked = [this](void (InviteBackgroundController::*action)()) {
    return [this, action] {
      AudioManager::PlaySound(kClickSound);
      (this->*action)();
    };
  };
  if (view.SendTab.Button)
    view.SendTab.Button->onClick.Add([this] {
      AudioManager::PlaySound(kClickSound);
      SelectTab(TabType::Send);
    });
  if (view.AskTab.Button)
    view.AskTab.Button->onClick.Add([this] {
      AudioManager::PlaySound(kClickSound);
      SelectTab(TabType::Ask);
    });
  // The Invite tab shares its handler with the separate invite button, so both report the same
  // analytics before switching.
  if (view.InviteTab.Button) view.InviteTab.Button->onClick.Add(clicked(&InviteBackgroundController::OnGoInviteClick));
  if (view.ButtonGoInvite) view.ButtonGoInvite->onClick.Add(clicked(&InviteBackgroundController::OnGoInviteClick));
  if (view.ButtonAll) view.ButtonAll->onClick.Add(clicked(&InviteBackgroundController::OnAllClick));
  if (view.ButtonSystemInvite)
    view.ButtonSystemInvite->onClick.Add(clicked(&InviteBackgroundController::OnSystemInviteClick));
  if (view.ButtonFacebookInvite)
    view.ButtonFacebookInvite->onClick.Add(clicked(&InviteBackgroundController::OnFacebookInviteClick));
  if (view.ButtonLogin) view.ButtonLogin->onClick.Add([this] { OnLoginClick(); });
  if (view.Buttonclose) view.Buttonclose->onClick.Add(clicked(&InviteBackgroundController::OnCloseClick));
  ChefAvatar::Init(gameObject()->transform());

  // The texts that depend on the tables, once per window.
  const std::string reward = "+" + std::to_string(InviteRewardDiamond());
  // With a reward of 20 diamonds, all three labels read "+20".
  for (LocalizeText* text : {view.SystemReward.Get(), view.FacebookReward.Get(), view.InviteReward.Get()})
    if (text) text->SetText(reward);
  if (view.TextAll) view.TextAll->SetTerm({});
  if (view.InviteItemText) {
    view.InviteItemText->SetTerm({});
    view.InviteItemText->SetText(HowToText());
  }
  if (view.InviteRewardMsg)
    view.InviteRewardMsg->SetText(LocalizationManager::Instance().GetLocalizedStringWithFormat(
        "&key.UI_social_invite_reward_msg", InviteRewardDiamond()));
}

// Starts each opening: resets the closing state, works out the tab from the first argument, shows
// it and subscribes to the friend events. With no argument, or one of another type, the Send tab
// is used.
void InviteBackgroundController::OnOpenWindow(const Args& objs) {
  closing_ = false;
  // Gives this opening its own number, so that a close animation left over from an earlier one can
  // tell it is out of date.
  ++openings_;
  if (view.Store) WindowTweens::Open(view.Store.Get());
  TabType tab = TabType::Send;
  if (!objs.empty()) {
    if (const auto* typed = std::any_cast<TabType>(&objs[0])) {
      tab = *typed;
    } else if (const auto* number = std::any_cast<int>(&objs[0])) {
      // Checks the range before the cast: 3 becomes Invite, while 0 or 7 falls back to Send.
      tab = *number >= 1 && *number <= 3 ? static_cast<TabType>(*number) : TabType::Send;
    } else if (const auto* name = std::any_cast<std::string>(&objs[0])) {
      const TabType parsed = ParseTab(*name);
      tab = parsed == TabType::None ? TabType::Send : parsed;
    }
  }
  // Catches a TabType argument that is None or out of range, since that branch is taken over
  // unchecked.
  if (tab != TabType::Send && tab != TabType::Ask && tab != TabType::Invite) tab = TabType::Send;
  // Comes last so that it overrides any requested tab; the friend lists need a bound account.
  if (!HasBindFacebook()) tab = TabType::Invite;
  SelectTab(tab);
  // Opening again without a close in between must not subscribe twice, or each event would be
  // handled twice.
  if (!listening_) {
    auto* bus = EventDispatcher::Instance();
    bus->AddEventListener("REFRESH_FACEBOOK_FRIENDS", this, &InviteBackgroundController::OnRefreshFacebookFriends);
    bus->AddEventListener("SENTTO_FRIEND_GIFT", this, &InviteBackgroundController::OnSentToFriendGift);
    bus->AddEventListener("ASKEDFOR_FRIEND_GIFT", this, &InviteBackgroundController::OnAskedForFriendGift);
    listening_ = true;
  }
}

void InviteBackgroundController::OnCloseWindow(bool) { StopListening(); }
void InviteBackgroundController::OnDestroy() { StopListening(); }

void InviteBackgroundController::StopListening() {
  // Both OnCloseWindow and OnDestroy come here, and the flag turns the second call into a no-op.
  // HasInstance is asked first so that Instance() is not called when the dispatcher does not
  // exist, as can happen during shutdown.
  if (!listening_ || !EventDispatcher::HasInstance()) return;
  auto* bus = EventDispatcher::Instance();
  bus->RemoveEventListener("REFRESH_FACEBOOK_FRIENDS", this, &InviteBackgroundController::OnRefreshFacebookFriends);
  bus->RemoveEventListener("SENTTO_FRIEND_GIFT", this, &InviteBackgroundController::OnSentToFriendGift);
  bus->RemoveEventListener("ASKEDFOR_FRIEND_GIFT", this, &InviteBackgroundController::OnAskedForFriendGift);
  listening_ = false;
}

void InviteBackgroundController::OnApplicationPause(bool paused) {
  // Going to the background leaves the flag alone; only the return uses it up, so one invitation
  // gives one notice.
  if (paused || !InviteMessagerSuccess) return;
  InviteMessagerSuccess = false;
  NoticeUIData data;
  data.DescString = HowToText();
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

void InviteBackgroundController::SelectTab(TabType tab) {
  // Choosing the current tab again neither rebuilds the cells nor sends another request.
  if (tab == SelectTabType) return;
  // Must be set before the two calls below, as both read it. The list appears at once from what
  // the model already holds, and a REFRESH_FACEBOOK_FRIENDS event rebuilds it later.
  SelectTabType = tab;
  Refresh();
  SetButtonListUI();
  FBModel::Instance()->RequestFacebookFriendsList();
}

// Destroys the cells of both lists, so switching from Send to Ask leaves none behind. A reference
// may already be empty if its cell has gone, hence the checks; the maps are emptied afterwards so
// that no stale entries remain.
void InviteBackgroundController::ClearCells() {
  for (auto& [id, cell] : SendDic)
    if (cell) engine::Destroy(cell->gameObject());
  for (auto& [id, cell] : AskDic)
    if (cell) engine::Destroy(cell->gameObject());
  SendDic.clear();
  AskDic.clear();
}

// Rebuilds the content for SelectTabType from scratch. The Invite tab has no cells and returns
// early after setting its buttons; Send and Ask share the rest and differ in their list, cell type
// and caption.
void InviteBackgroundController::Refresh() {
  ClearCells();
  if (SelectTabType == TabType::Invite) {
    SetShown(view.TransformInvite.Get(), true);
    SetShown(view.TransformNoFriends.Get(), false);
    SetShown(view.TransformNoLogin.Get(), false);
    SetShown(view.ButtonGoInvite.Get(), false);
    SetShown(view.ButtonAll.Get(), false);
    SetShown(view.ButtonSystemInvite.Get(), true);
    SetShown(view.ButtonFacebookInvite.Get(), true);
    return;
  }
  if (SelectTabType != TabType::Send && SelectTabType != TabType::Ask) return;
  const bool send = SelectTabType == TabType::Send;
  FBModel* model = FBModel::Instance();
  const FBModel::FriendMap& friends = send ? model->FBFriendsSendingTo() : model->FBFriendsAskingFor();
  // Holds pointers into the model's map, so the map must not change before the loop below has
  // finished.
  std::vector<const FBModel::FacebookFriend*> ordered;
  for (const auto& [id, entry] : friends) ordered.push_back(&entry);
  // The map is not ordered by Order, so entries with Order 3, 1, 2 are shown as 1, 2, 3. The
  // stable sort keeps equal values in the map's order, so they do not swap places between
  // refreshes.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto* a, const auto* b) { return a->Order < b->Order; });
  engine::GameObject* content = view.TransformFriendsContent ? view.TransformFriendsContent->gameObject() : nullptr;
  const char* layout = send ? InviteSendItem::kLayout : InviteAskItem::kLayout;
  for (const FBModel::FacebookFriend* entry : ordered) {
    engine::GameObject* cell = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(layout, content);
    if (!cell) {
      engine::Debug::LogError(std::string("the friends window cannot load its cell layout ") + layout);
      // Every cell uses the same layout, so one failure ends the loop instead of logging once per
      // friend; cells built so far stay.
      break;
    }
    const std::string& id = entry->Info.Id;
    if (send) {
      auto* item = cell->AddComponent<InviteSendItem>();
      // The cell looks up its friend by this id in Start, so it is set right after the component
      // is added.
      item->FacebookId = id;
      SendDic[id] = item;
    } else {
      auto* item = cell->AddComponent<InviteAskItem>();
      item->FacebookId = id;
      AskDic[id] = item;
    }
  }
  if (view.TextAll)
    view.TextAll->SetText(LocalizationManager::Instance().GetLocalizedString(send ? "&key.UI_button_send_all"
                                                                                  : "&key.UI_button_ask_all"));
  SetShown(view.TransformInvite.Get(), false);
  SetShown(view.TransformNoLogin.Get(), false);
  // Judged by the model's list, not by the cells built: an empty list shows the notice and hides
  // the send-all or ask-all button, and one friend is enough to reverse both.
  SetShown(view.TransformNoFriends.Get(), friends.empty());
  SetShown(view.ButtonAll.Get(), !friends.empty());
  SetShown(view.ButtonGoInvite.Get(), true);
  SetShown(view.ButtonSystemInvite.Get(), false);
  SetShown(view.ButtonFacebookInvite.Get(), false);
}

// Paints every tab from SelectTabType: the selected one gets "button_cut_1" and its Text2 caption,
// the others "button_cut_2" and Text1.
void InviteBackgroundController::SetButtonListUI() {
  for (auto& [tab, button] : ListButtonDic) {
    const bool selected = tab == SelectTabType;
    if (button.ButtonImage)
      button.ButtonImage->SetSprite(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(
          kAtlas, selected ? "button_cut_1" : "button_cut_2"));
    SetShown(button.Text1.Get(), !selected);
    SetShown(button.Text2.Get(), selected);
  }
}

void InviteBackgroundController::OnGoInviteClick() {
  // Reported before SelectTab, which overwrites the tab this choice depends on. From the Invite
  // tab nothing is sent, and SelectTab returns at once.
  if (SelectTabType == TabType::Send) RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SOCIAL_SEND_INVITE);
  else if (SelectTabType == TabType::Ask) RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SOCIAL_ASK_INVITE);
  SelectTab(TabType::Invite);
}

// Only asks the model to act; the cells stay until the resulting events name their friends. On the
// Invite tab it does nothing.
void InviteBackgroundController::OnAllClick() {
  if (SelectTabType == TabType::Ask) {
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SOCIAL_ASK_ALL);
    FBModel::Instance()->AskAllGifts();
  } else if (SelectTabType == TabType::Send) {
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SOCIAL_SEND_ALL);
    FBModel::Instance()->SendAllGifts();
  }
}

void InviteBackgroundController::OnSystemInviteClick() {
  AdLogicManager::Instance()->specialOrder(true);
  ShareModel::Instance()->SystemInvite();
  InviteMessagerSuccess = true;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SOCIAL_INVITE_SYSTEM);
}

void InviteBackgroundController::OnFacebookInviteClick() {
  // Without a bound account the binding prompt opens instead and the how-to flag stays unset, as
  // nothing was shared. The analytics event below is sent in both cases.
  if (HasBindFacebook()) {
    AdLogicManager::Instance()->specialOrder(true);
    ShareModel::Instance()->MessagerInvite();
    InviteMessagerSuccess = true;
  } else {
    OpenFacebookBindingPrompt(kInviteSource);
  }
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SOCIAL_INVITE_FACEBOOK);
}

void InviteBackgroundController::OnLoginClick() { OpenFacebookBindingPrompt(kInviteSource); }

void InviteBackgroundController::OnCloseClick() {
  // Further taps during the animation are ignored; OnOpenWindow clears the flag again.
  if (closing_) return;
  closing_ = true;
  engine::Ref<InviteBackgroundController> self(this);
  // The animation ends later, when the window may be gone or open again. If it starts in opening 3
  // and the window reopens as 4, the numbers differ and the new opening is not closed; the self
  // check covers a window that no longer exists.
  WindowTweens::Close(view.Store ? view.Store.Get() : gameObject(), [self, opening = openings_] {
    if (self && self->openings_ == opening) self->CloseWindowWithinUIMgr(true, false);
  });
}

void InviteBackgroundController::OnSentToFriendGift(BaseEvent& e) {
  auto* sent = dynamic_cast<SenttoFriendGiftEvent*>(&e);
  if (!sent) return;
  for (const std::string& id : sent->FacebookIds) {
    auto found = SendDic.find(id);
    // The event may name friends without a cell, for example while another tab is shown and
    // SendDic is empty; they are skipped.
    if (found == SendDic.end()) continue;
    if (found->second) engine::Destroy(found->second->gameObject());
    // Dropping the entry keeps ClearCells from meeting this cell again.
    SendDic.erase(found);
  }
}

void InviteBackgroundController::OnAskedForFriendGift(BaseEvent& e) {
  auto* asked = dynamic_cast<AskedforFriendGiftEvent*>(&e);
  if (!asked) return;
  for (const std::string& id : asked->FacebookIds) {
    auto found = AskDic.find(id);
    if (found == AskDic.end()) continue;
    // Works like the Send handler but on AskDic, so an ask event cannot remove a Send cell of the
    // same friend.
    if (found->second) engine::Destroy(found->second->gameObject());
    AskDic.erase(found);
  }
}

// Replaces all cells, since the new list may add, drop or reorder friends; on the Invite tab it
// only sets the panels again.
void InviteBackgroundController::OnRefreshFacebookFriends(BaseEvent&) { Refresh(); }

}  // namespace Corvane
