/*
 * Shows the mailbox with a system tab and a friend tab and keeps its rows in step with the mail
 * model and the friends service. SelectTab records the tab, lets Refresh build rows from the data
 * at hand and then asks for newer data; the refresh events rebuild the list, and the claimed and
 * replied events take out single rows. A row holds only an id and looks its mail or gift up again
 * when it starts or is tapped. TabType decides which list is filled and which events matter.
 */
#include "account/mail/FBMailBoxController.h"

#include <algorithm>
#include <memory>

#include "account/AccountManager.h"
#include "account/mail/MailboxFriends.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WindowTweens.h"
#include "ui/widgets/RedPointController.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(FBMailBoxController);
ENGINE_REGISTER_COMPONENT(FBMailBoxSystemItemController);
ENGINE_REGISTER_COMPONENT(FBMailBoxFriendItemController);

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Account::AccountManager;

namespace {

constexpr const char* kAtlas = "UICommon/UICommon";

// Both overloads accept null, so a part that the layout lacks is skipped by the callers without a
// check of their own.
void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetShown(engine::Transform* t, bool shown) {
  if (t) t->gameObject()->SetActive(shown);
}

bool HasBindFacebook() { return AccountManager::Instance()->HasBindFacebook(); }

// With nativeSize the image takes the size of its sprite, which suits reward icons of different
// sizes; without it the size set in the layout stays.
void SetSprite(engine::Image* image, const std::string& sprite, bool nativeSize) {
  if (!image) return;
  image->SetSprite(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(kAtlas, sprite));
  if (nativeSize) image->SetNativeSize();
}

}  // namespace

// ---- system row ----

FBMailBoxSystemItemController::Bindings::Bindings() {
  Bind("Title", TextTitle);
  Bind("Button", ButtonButton1);
  Bind("Button/ButtonText", ButtonText);
  Bind("Image", MailIcon);
  Bind("Diamond", ImageItemIcon);
  Bind("Number", TextItemNum);
  Bind("New", RedPoint);
}

bool FBMailBoxSystemItemController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// MailId is still empty at this point, because Refresh sets it only after AddComponent returns.
// Only work that does not depend on the mail belongs here; the rest waits for Start.
void FBMailBoxSystemItemController::Awake() {
  view.FindChildren(gameObject()->transform(), false);
  if (view.ButtonText) view.ButtonText->SetText(UIRoot::LocalizePlainText("&key.UI_button_open"));
  if (view.ButtonButton1) view.ButtonButton1->onClick.Add([this] { OnButtonClick(); });
}

void FBMailBoxSystemItemController::Start() {
  MailModel* model = MailModel::Instance();
  const MailModel::SystemMail* listed = model->Find(MailId);
  // The mail can have left the model since the row was made. The row then keeps its layout texts
  // and only loses its red dot.
  if (!listed) {
    SetShown(view.RedPoint.Get(), false);
    return;
  }
  const P::Mail& mail = listed->Mail;
  if (view.TextTitle) view.TextTitle->SetText(MailModel::GetSystemMailTitle(*listed));
  const bool hasReward = mail.rewards_size() > 0;
  SetShown(view.ImageItemIcon ? view.ImageItemIcon->gameObject() : nullptr, hasReward);
  SetShown(view.TextItemNum ? view.TextItemNum->gameObject() : nullptr, hasReward);
  // The row has room for one reward, so only the first is shown. A mail with three rewards shows
  // the icon and number of rewards(0). An unknown kind gives a negative position and leaves both
  // parts as the layout has them.
  if (hasReward) {
    const int32_t position = MailModel::ParseRewardId(mail.rewards(0).reward_type());
    const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
    if (position >= 0 && rows && (*rows)[static_cast<std::size_t>(position)]) {
      if (view.TextItemNum)
        view.TextItemNum->SetText(Config::RewardsConfig::ParseRewardNumText(position, mail.rewards(0).reward_value()));
      SetSprite(view.ImageItemIcon.Get(), (*rows)[static_cast<std::size_t>(position)]->Image(), true);
    }
  }
  // Only a questionnaire changes the letter picture; other mails keep the one from the layout.
  if (mail.mail_type() == P::Mail::QUESTIONNAIRE) SetSprite(view.MailIcon.Get(), "background_letter_research", false);
  SetShown(view.RedPoint.Get(), !model->GetIsReadStateById(MailId));
}

// The mail is marked as read before the unread check runs, so that the check already counts it as
// read. The mail window gets just the id as its argument.
void FBMailBoxSystemItemController::OnButtonClick() {
  AudioManager::PlaySound("sfx_button_s");
  MailModel* model = MailModel::Instance();
  model->SetIsReadStateById(MailId, true);
  model->CheckIsHaveNoReadSystemMails();
  SetShown(view.RedPoint.Get(), false);
  UIManager::Instance()->OpenWindow("Common/Mail", UIWindowType::Normal, UIWindow::Args{MailId});
}

// ---- friend row ----

FBMailBoxFriendItemController::Bindings::Bindings() {
  Bind("Desc", TextDesc);
  Bind("Name", TextName);
  Bind("Button", ButtonButton2);
  Bind("Button/ButtonText", TextButton);
  Bind("Diamond/Number", TextNumber);
  Bind("Diamond", TransformGiftIcon);
  Bind("Image", ImageHead);
  Bind("New", RedPoint);
}

bool FBMailBoxFriendItemController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The accept text is only a starting value; Start replaces it once the status of the gift is
// known.
void FBMailBoxFriendItemController::Awake() {
  view.FindChildren(gameObject()->transform(), false);
  if (view.TextButton) view.TextButton->SetText(UIRoot::LocalizePlainText("&key.UI_mailbox_panel_accept_btn"));
  if (view.ButtonButton2) view.ButtonButton2->onClick.Add([this] { OnButtonClick(); });
}

// Needs GiftId, which Refresh sets right after it adds the component. A missing gift only hides
// the red dot, and a missing sender leaves the texts alone but still sets the dot from the read
// state.
void FBMailBoxFriendItemController::Start() {
  IMailboxFriends& friends = MailboxFriendsServices::Friends();
  const auto gift = friends.FindGift(GiftId);
  if (!gift) {
    SetShown(view.RedPoint.Get(), false);
    return;
  }
  if (const auto sender = friends.FindFriend(gift->senderFacebookId)) {
    if (view.TextName) view.TextName->SetText(sender->name);
    if (view.TextNumber) view.TextNumber->SetText("X1");
    auto label = [](LocalizeText* text, const char* key) {
      if (text) text->SetText(UIRoot::LocalizePlainText(key));
    };
    // SENT means a gift waits to be accepted, so the gift icon is shown. ASKED means the friend
    // wants help, so the button changes its text and the icon is hidden. Any other status keeps
    // the accept text from Awake.
    if (gift->status == MailboxGift::SENT) {
      label(view.TextButton.Get(), "&key.UI_mailbox_panel_accept_btn");
      label(view.TextDesc.Get(), "&key.UI_mailbox_panel_info_text");
      SetShown(view.TransformGiftIcon.Get(), true);
    } else if (gift->status == MailboxGift::ASKED) {
      label(view.TextButton.Get(), "&key.UI_mailbox_panel_help_text");
      label(view.TextDesc.Get(), "&key.UI_mailbox_panel_needhelp_text");
      SetShown(view.TransformGiftIcon.Get(), false);
    }
    friends.AddHead(view.ImageHead.Get(), sender->avatarUrl);
  }
  SetShown(view.RedPoint.Get(), !MailModel::Instance()->GetIsReadStateById(GiftId));
}

// The read mark and the red dot are settled before the gift is looked up, so a tap on a gift that
// is gone still clears them. The status is read afresh rather than remembered from Start: ASKED
// sends a gift back, SENT claims the one received, and any other status does nothing more.
void FBMailBoxFriendItemController::OnButtonClick() {
  AudioManager::PlaySound("sfx_button_s");
  MailModel::Instance()->SetIsReadStateById(GiftId, true);
  IMailboxFriends& friends = MailboxFriendsServices::Friends();
  friends.CheckIsNoReadHaveFriendGifts();
  SetShown(view.RedPoint.Get(), false);
  const auto gift = friends.FindGift(GiftId);
  if (!gift) return;
  if (gift->status == MailboxGift::ASKED) friends.ReplyGifts({GiftId});
  else if (gift->status == MailboxGift::SENT) friends.ClaimGifts({GiftId});
}

// ---- the window ----

FBMailBoxController::Bindings::Bindings() {
  Bind("FBMailBox", Panel);
  // One path can fill two fields: here the button and the image of the same object, because
  // SelectTab swaps the picture of the tab.
  Bind("FBMailBox/SystemButton", ButtonSystemButton, ImageSystemButton);
  Bind("FBMailBox/SystemButton/Text1", SystemTextTr_1);
  Bind("FBMailBox/SystemButton/Text2", SystemTextTr_2);
  Bind("FBMailBox/FriendButton", ButtonFriendButton, ImageFriendButton);
  Bind("FBMailBox/FriendButton/Text1", FriendTextTr_1);
  Bind("FBMailBox/FriendButton/Text2", FriendTextTr_2);
  Bind("FBMailBox/Scroll View/Viewport/Content", VerticalLayoutGroupContent);
  Bind("FBMailBox/Scroll View", TransformScrollView);
  Bind("FBMailBox/Button", Buttonclose);
  Bind("FBMailBox/FBButton", TransformGivePermission, ButtonFacebookButton);
  Bind("FBMailBox/MidImage", TransformNoMessages);
  Bind("FBMailBox/Facebook", TransformGivePermissionBack);
  Bind("FBMailBox/SystemButton/SystemReminder", SystemReminder);
  Bind("FBMailBox/FriendButton/SystemReminder", FriendReminder);
}

bool FBMailBoxController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Runs the wiring that must happen once per window object. Listeners for mail events are not added
// here but in OnOpenWindow, since they are dropped again at each close.
void FBMailBoxController::PrivateAwake() {
  SystemMailList.clear();
  FriendMailList.clear();
  view.FindChildren(gameObject()->transform(), false);
  if (view.SystemReminder) view.SystemReminder->AddComponent<RedPointController>()->SetData("mailbox.system");
  if (view.FriendReminder) view.FriendReminder->AddComponent<RedPointController>()->SetData("mailbox.friend");
  // Builds a click handler for a given tab. The tab is captured by value because the handler runs
  // long after this method has returned.
  auto tabClick = [this](MailModel::MailType tab) {
    return [this, tab] {
      AudioManager::PlaySound("sfx_button_s");
      SelectTab(tab);
    };
  };
  if (view.ButtonSystemButton) view.ButtonSystemButton->onClick.Add(tabClick(MailModel::MailType::System));
  if (view.ButtonFriendButton) view.ButtonFriendButton->onClick.Add(tabClick(MailModel::MailType::Friend));
  if (view.Buttonclose)
    view.Buttonclose->onClick.Add([this] {
      // A second tap during the closing tween is ignored, so only one close runs per opening.
      if (closing_) return;
      closing_ = true;
      AudioManager::PlaySound("sfx_button_s");
      // The tween may end after the window is destroyed, so the callback holds a Ref and tests it
      // instead of using the bare pointer. It also carries the opening number: closed at opening 1
      // and opened again, the window is at 2, and the late callback no longer matches and leaves
      // it open.
      engine::Ref<FBMailBoxController> self(this);
      WindowTweens::Close(view.Panel ? view.Panel->gameObject() : gameObject(), [self, opening = openings_] {
        // Opened again while the tween ran: that close no longer applies.
        if (self && self->openings_ == opening) self->CloseWindowWithinUIMgr(true, false);
      });
    });
  if (view.ButtonFacebookButton) view.ButtonFacebookButton->onClick.Add([this] { OnFacebookButton(); });
}

void FBMailBoxController::OnOpenWindow(const Args& objs) {
  // Lets the close button work again after an earlier close, while the raised count cancels a
  // closing tween that is still running.
  closing_ = false;
  ++openings_;
  if (view.Panel) WindowTweens::Open(view.Panel->gameObject());
  MailModel::MailType tab = MailModel::MailType::System;
  // The first argument selects the tab, either as a MailType or as the plain int 2 for the friend
  // tab. Other types and numbers, or no argument, lead to the system tab.
  if (!objs.empty()) {
    if (const auto* typed = std::any_cast<MailModel::MailType>(&objs[0])) tab = *typed;
    else if (const auto* number = std::any_cast<int>(&objs[0]); number && *number == 2) tab = MailModel::MailType::Friend;
  }
  SelectTab(tab);
  // The window can be opened again without a close in between; the flag keeps each listener from
  // being added twice.
  if (!listening_) {
    auto* bus = EventDispatcher::Instance();
    bus->AddEventListener("REFRESH_SYSTEM_MAIL", this, &FBMailBoxController::OnRefreshSystemMail);
    bus->AddEventListener("CLAIMED_SYSTEM_MAIL_REWARD", this, &FBMailBoxController::OnClaimedSystemMailRewardEvent);
    bus->AddEventListener("REFRESH_FRIEND_MAIL", this, &FBMailBoxController::OnRefreshFriendMail);
    bus->AddEventListener("CLAIMED_FRIEND_GIFT", this, &FBMailBoxController::OnClaimedFriendGiftEvent);
    bus->AddEventListener("REPLIED_FRIEND_GIFT", this, &FBMailBoxController::OnRepliedFriendGiftEvent);
    listening_ = true;
  }
}

void FBMailBoxController::OnCloseWindow(bool) { StopListening(); }
void FBMailBoxController::OnDestroy() { StopListening(); }

// Reached from both OnCloseWindow and OnDestroy, so the flag makes the second call do nothing. The
// dispatcher can be gone first when the game shuts down, hence the HasInstance test. The names and
// methods must match those in OnOpenWindow, so a new listener has to be added in both places.
void FBMailBoxController::StopListening() {
  if (!listening_ || !EventDispatcher::HasInstance()) return;
  auto* bus = EventDispatcher::Instance();
  bus->RemoveEventListener("REFRESH_SYSTEM_MAIL", this, &FBMailBoxController::OnRefreshSystemMail);
  bus->RemoveEventListener("CLAIMED_SYSTEM_MAIL_REWARD", this, &FBMailBoxController::OnClaimedSystemMailRewardEvent);
  bus->RemoveEventListener("REFRESH_FRIEND_MAIL", this, &FBMailBoxController::OnRefreshFriendMail);
  bus->RemoveEventListener("CLAIMED_FRIEND_GIFT", this, &FBMailBoxController::OnClaimedFriendGiftEvent);
  bus->RemoveEventListener("REPLIED_FRIEND_GIFT", this, &FBMailBoxController::OnRepliedFriendGiftEvent);
  listening_ = false;
}

void FBMailBoxController::SelectTab(MailModel::MailType tab) {
  // A tap on the tab already shown neither rebuilds the rows nor sends another request.
  if (static_cast<int>(tab) == TabType) return;
  // Must come before Refresh, which reads TabType to choose the list it builds.
  TabType = static_cast<int>(tab);
  Refresh();
  const bool system = tab == MailModel::MailType::System;
  SetSprite(view.ImageSystemButton.Get(), system ? "button_cut_1" : "button_cut_2", false);
  SetSprite(view.ImageFriendButton.Get(), system ? "button_cut_2" : "button_cut_1", false);
  // The selected tab shows its Text2 and the other tab its Text1, so exactly one of the two texts
  // is visible on each button.
  SetShown(view.SystemTextTr_2.Get(), system);
  SetShown(view.FriendTextTr_1.Get(), system);
  SetShown(view.SystemTextTr_1.Get(), !system);
  SetShown(view.FriendTextTr_2.Get(), !system);
  // The rows built above come from data already held, so the player sees them while the request
  // runs. Friends are asked for only with a bound Facebook account; without one the tab shows the
  // offer to bind.
  if (system) MailModel::Instance()->RequestMailList();
  else if (HasBindFacebook()) MailboxFriendsServices::Friends().RequestFacebookFriendsList();
}

// Destroys the row objects as well as the references. A row that is already gone has an empty Ref
// and is skipped.
void FBMailBoxController::ClearSystemMails() {
  for (auto& row : SystemMailList)
    if (row) engine::Destroy(row->gameObject());
  SystemMailList.clear();
}

void FBMailBoxController::ClearFriendMails() {
  for (auto& row : FriendMailList)
    if (row) engine::Destroy(row->gameObject());
  FriendMailList.clear();
}

// Rebuilds the current tab from nothing. Both lists are emptied first, because the two tabs share
// one content node and rows of the tab just left would otherwise stay among the new ones.
void FBMailBoxController::Refresh() {
  ClearSystemMails();
  ClearFriendMails();
  engine::GameObject* content = view.VerticalLayoutGroupContent ? view.VerticalLayoutGroupContent->gameObject() : nullptr;
  auto makeRow = [content](const char* layout) -> engine::GameObject* {
    // Through the resources manager, so a row changed by a bundle update is the one used.
    engine::GameObject* row = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(layout, content);
    if (!row) {
      engine::Debug::LogError(std::string("[mailbox] cannot load the row layout ") + layout);
      return nullptr;
    }
    if (content) CommonUtils::AddChild(content->transform(), row->transform());
    UIRoot::LocalizePlainTexts(row);
    return row;
  };
  if (TabType == static_cast<int>(MailModel::MailType::System)) {
    // Holds pointers into the model's own collection to avoid copying the mails, so that
    // collection must not change before the loop below ends.
    std::vector<const MailModel::SystemMail*> mails;
    for (const auto& [id, mail] : MailModel::Instance()->Mails()) mails.push_back(&mail);
    // Sort acts as the "comes before" test, so it has to stay a strict order: a mail must never
    // come before itself, or std::sort has undefined behaviour.
    std::sort(mails.begin(), mails.end(), [](auto* a, auto* b) { return a->Sort(*b); });
    for (const MailModel::SystemMail* mail : mails) {
      engine::GameObject* row = makeRow(FBMailBoxSystemItemController::kLayout);
      // Each row uses the same layout, so after one failure the loop stops rather than logging the
      // same error for every mail.
      if (!row) break;
      auto* item = row->AddComponent<FBMailBoxSystemItemController>();
      item->MailId = mail->Mail.mail_id();
      SystemMailList.emplace_back(item);
    }
  } else if (TabType == static_cast<int>(MailModel::MailType::Friend) && HasBindFacebook()) {
    IMailboxFriends& friends = MailboxFriendsServices::Friends();
    if (friends.HasFriends()) {
      std::vector<MailboxGift> gifts = friends.Gifts();
      // The sort is stable, so gifts of equal order keep the sequence the service gave them.
      // Orders 2, 1, 1 become the two 1s as they came, followed by the 2.
      std::stable_sort(gifts.begin(), gifts.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
      for (const MailboxGift& gift : gifts) {
        // A gift is listed only when both it and its sender can be found, since the row takes the
        // name and the head picture from the sender.
        if (!friends.FindGift(gift.giftId) || !friends.FindFriend(gift.senderFacebookId)) continue;
        engine::GameObject* row = makeRow(FBMailBoxFriendItemController::kLayout);
        if (!row) break;
        auto* item = row->AddComponent<FBMailBoxFriendItemController>();
        item->GiftId = gift.giftId;
        FriendMailList.emplace_back(item);
      }
    }
  }
  // Runs after the rows are made, because it decides by whether the list of the current tab is
  // empty.
  RefreshMessageMark();
}

// Switches the window between three states: the offer to bind Facebook, the "no messages" picture
// and the list. Each path sets all four parts, so nothing from the previous state stays visible.
// The system tab never shows the offer, whatever the account is bound to.
void FBMailBoxController::RefreshMessageMark() {
  const bool friendTab = TabType == static_cast<int>(MailModel::MailType::Friend);
  if (friendTab && !HasBindFacebook()) {
    SetShown(view.TransformGivePermission.Get(), true);
    SetShown(view.TransformGivePermissionBack.Get(), true);
    SetShown(view.TransformNoMessages.Get(), false);
    SetShown(view.TransformScrollView.Get(), false);
    return;
  }
  SetShown(view.TransformGivePermission.Get(), false);
  SetShown(view.TransformGivePermissionBack.Get(), false);
  const bool empty = friendTab ? FriendMailList.empty() : SystemMailList.empty();
  SetShown(view.TransformNoMessages.Get(), empty);
  SetShown(view.TransformScrollView.Get(), !empty);
}

// Takes out one row without a rebuild, so the other rows stay as they are. An id that is not
// listed changes nothing.
void FBMailBoxController::RemoveSystemMailById(const std::string& mailId) {
  auto it = std::find_if(SystemMailList.begin(), SystemMailList.end(),
                         [&](const auto& row) { return row && row->MailId == mailId; });
  if (it == SystemMailList.end()) return;
  engine::Destroy((*it)->gameObject());
  // The entry goes before the mark is refreshed, so removing the last row leaves an empty list and
  // brings up the "no messages" picture.
  SystemMailList.erase(it);
  RefreshMessageMark();
}

void FBMailBoxController::RemoveFriendGiftById(const std::string& giftId) {
  auto it = std::find_if(FriendMailList.begin(), FriendMailList.end(),
                         [&](const auto& row) { return row && row->GiftId == giftId; });
  if (it == FriendMailList.end()) return;
  engine::Destroy((*it)->gameObject());
  FriendMailList.erase(it);
  RefreshMessageMark();
}

// Ignored while the friend tab is open, because the rows are built anew from the model when the
// player changes to the system tab.
void FBMailBoxController::OnRefreshSystemMail(BaseEvent&) {
  if (TabType == static_cast<int>(MailModel::MailType::System)) Refresh();
}

// The bus hands over the base type, so the cast both gives access to MailId and drops an event of
// another type under this name.
void FBMailBoxController::OnClaimedSystemMailRewardEvent(BaseEvent& e) {
  auto* evt = dynamic_cast<ClaimedSystemMailRewardEvent*>(&e);
  if (evt && TabType == static_cast<int>(MailModel::MailType::System)) RemoveSystemMailById(evt->MailId);
}

void FBMailBoxController::OnRefreshFriendMail(BaseEvent&) {
  if (TabType == static_cast<int>(MailModel::MailType::Friend)) Refresh();
}

void FBMailBoxController::OnClaimedFriendGiftEvent(BaseEvent& e) {
  auto* evt = dynamic_cast<ClaimedFriendGiftEvent*>(&e);
  if (evt && TabType == static_cast<int>(MailModel::MailType::Friend)) RemoveFriendGiftById(evt->GiftId);
}

// A request that was answered leaves the list just like a claimed gift, since nothing is left to
// do with it.
void FBMailBoxController::OnRepliedFriendGiftEvent(BaseEvent& e) {
  auto* evt = dynamic_cast<RepliedFriendGiftEvent*>(&e);
  if (evt && TabType == static_cast<int>(MailModel::MailType::Friend)) RemoveFriendGiftById(evt->GiftId);
}

// The account may have been bound since the offer was drawn. In that case a rebuild is enough: it
// hides this button and lists the gifts. Otherwise the friends service opens its binding offer.
void FBMailBoxController::OnFacebookButton() {
  if (HasBindFacebook()) {
    Refresh();
    return;
  }
  MailboxFriendsServices::Friends().OpenBindingOffer("invite");
}

}  // namespace Corvane
