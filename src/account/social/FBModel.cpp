/*
 * Keeps the player's Facebook friends and energy gifts in step with the game server and applies
 * the rules for the lobby prompts. A refresh runs as a chain: RequestFacebookFriendsList fills
 * fbFriends_, RequestGifts follows, and OnGiftList rebuilds the send, ask and gift lists from
 * both. Sending, asking, claiming and replying change those lists when the server's success reply
 * arrives, then raise events through EventDispatcher. Claims are also held against the day count
 * in StorageCook together with pendingClaims_. The clock and the friend source can be swapped
 * through Hooks.
 */
#include "account/social/FBModel.h"

#include <memory>
#include <set>
#include <utility>

#include "account/AccountManager.h"
#include "account/mail/MailModel.h"
#include "account/social/FBLoginPrompts.h"
#include "account/social/FacebookManager.h"
#include "account/social/FriendHeadController.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/EnergyModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Account::AccountManager;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Storage::StorageCook;

namespace {

// Divisor of CapDay: 86,399,999 ms still falls on day 0 and 86,400,000 ms starts day 1, so the cap
// turns over at UTC midnight.
constexpr int64_t kMsPerDay = 86'400'000;

// Overrides behind SetClock and SetFriendListSource; an empty member means the device clock or
// FacebookManager is used instead.
struct Hooks {
  std::function<int64_t()> clock;
  FBModel::FriendListSource friends;
};
// The static initialiser registers the reset hook once, on the first call. The hook puts both
// members back to empty, so a posed clock does not outlive a world reset.
Hooks& TheHooks() {
  static Hooks hooks;
  static const bool reset = [] {
    engine::World::AddResetHook([] { TheHooks() = {}; });
    return true;
  }();
  (void)reset;
  return hooks;
}

std::string ErrorText(P::ErrorCode code, const std::string& text) { return P::EnumValueText(code) + " " + text; }

// Callers must expect null, and they differ in what they do then: claiming refuses, the prompt
// rules answer no, and the recording methods skip the write.
StorageCook* Cook() { return CorvaneKit::Storage::StorageManager::LoadedStorage<StorageCook>(); }

const Config::GlobalConfig* Global() {
  if (!GameConfigManager::HasInstance()) return nullptr;
  return GameConfigManager::Instance()->GlobalConfig.get();
}

bool HasBindFacebook() { return AccountManager::Instance()->HasBindFacebook(); }

// UTC day of device-clock milliseconds, as the gift cap counts it.
int32_t CapDay(int64_t ms) { return static_cast<int32_t>(ms / kMsPerDay); }

// Days between two device-clock millisecond stamps, as the prompt rules count them.
int32_t DayInterval(int64_t a, int64_t b) {
  // GetDayInterval is given whole seconds, so both stamps are scaled and the fraction is cut off:
  // 1,500 ms becomes 1. A stamp of 0, for a prompt not yet shown, becomes the start of 1970 and so
  // lies many days back.
  return CommonUtils::GetDayInterval(static_cast<int64_t>(static_cast<double>(a) * 0.001),
                                     static_cast<int64_t>(static_cast<double>(b) * 0.001));
}

// The won-level flag, read the way its one-shot getter allows and put back
// when it was set, so a rule's check leaves it as it found it.
bool LastLevelWon() {
  if (!ClientMgr::HasInstance()) return false;
  ClientMgr* client = ClientMgr::Instance();
  const bool won = client->IsLastLevelSuccess();
  if (won) client->SetIsLastLevelSuccess(true);
  return won;
}

// ---- what other parts of the social layer provide ----

// The social network's app request to the friends; its result is not read.
void SendAppRequest(const std::vector<std::string>& ids) {
  CorvaneKit::Account::FacebookManager::Instance()->SendRequest(ids);
}

FriendHeadController* CreateFriendHead(engine::Transform* parent, const std::string& url) {
  engine::GameObject* head =
      CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(FriendHeadController::kLayout,
                                                                         parent->gameObject());
  if (!head) return nullptr;  // logged by the resources manager
  CommonUtils::AddChild(parent, head->transform());
  auto* controller = head->AddComponent<FriendHeadController>();
  controller->HeadUrl = url;
  return controller;
}

void OpenPromptWindow(const std::string& source, bool popupTip) {
  Corvane::OpenFacebookBindingPrompt(source, popupTip ? UIWindowType::PopupTip : UIWindowType::Normal);
}

}  // namespace

// The claim cap and the prompt rules all read the time here, so a clock set through SetClock moves
// them together.
int64_t FBModel::NowMs() { return TheHooks().clock ? TheHooks().clock() : CommonUtils::GetTimeStamp(); }
void FBModel::SetClock(std::function<int64_t()> clock) { TheHooks().clock = std::move(clock); }
void FBModel::SetFriendListSource(FriendListSource source) { TheHooks().friends = std::move(source); }

void FBModel::Update() {
  // The tick comes to rest at the first value at or below zero, which IsRequestCooldownGood
  // accepts. With the default 10 seconds and frames of 0.02 s that takes about 500 frames.
  if (CooldownTick > 0) CooldownTick -= engine::Time::DeltaTime();
}

// ---- friends and the gift list ----

void FBModel::RequestFacebookFriendsList() {
  if (!HasBindFacebook()) return;
  // The list may arrive after this model is gone, so the callback holds a Ref and tests it before
  // use; the server replies below do the same.
  engine::Ref<FBModel> self(this);
  auto deliver = [self](const std::vector<FriendInfo>& friends) {
    if (self) self->OnFacebookFriendsList(friends);
  };
  if (TheHooks().friends) TheHooks().friends(deliver);
  else CorvaneKit::Account::FacebookManager::Instance()->GetFBFriendInGame(deliver);
}

// The position advances for a skipped repeat too, so Order matches the incoming list: the ids A,
// B, A, C get 0, 1 and 3 for A, B and C.
void FBModel::OnFacebookFriendsList(const std::vector<FriendInfo>& friends) {
  fbFriends_.clear();
  int32_t order = 0;
  for (const FriendInfo& info : friends) {
    if (fbFriends_.contains(info.Id)) {
      engine::Debug::LogWarning("friend list repeats the id " + info.Id + "; the repeat is skipped");
      ++order;
      continue;
    }
    fbFriends_.emplace(info.Id, FacebookFriend{info, order++});
  }
  // The gifts are requested only now because OnGiftList copies fbFriends_; a gift reply handled
  // before the friends were filled would leave the send and ask lists empty.
  RequestGifts();
}

void FBModel::RequestGifts() {
  engine::Ref<FBModel> self(this);
  APIManager::Instance()->Send<P::CListGifts, P::SListGifts>(
      P::CListGifts{},
      [self](const P::SListGifts& reply) {
        if (self) self->OnGiftList(reply);
      },
      [](P::ErrorCode code, const std::string& text, const P::SListGifts*) {
        engine::Debug::LogWarning("RequestGifts error " + ErrorText(code, text));
      });
}

// Starts with every friend in both lists and strikes off those already served today. With friends
// A and B and a SENT gift of today from the player to A, only B can still be sent a gift, while
// both can still be asked. Without a Facebook id no gift is matched, so both lists stay full and
// fbGifts_ stays empty.
void FBModel::OnGiftList(const P::SListGifts& reply) {
  fbGifts_.clear();
  fbFriendsAskingFor_ = fbFriends_;
  fbFriendsSendingTo_ = fbFriends_;
  const std::string me = AccountManager::Instance()->GetFacebookId();
  int32_t order = 0;
  for (const P::Gift& gift : reply.gifts()) {
    // Taken before the branches, so a gift that is passed over still uses up its position.
    const int32_t k = order++;
    const auto status = gift.gift_status();
    if (!me.empty() && gift.sender_facebook_id() == me) {
      // Only today's gifts from the player use up a friend; older ones leave that friend available
      // again.
      if (!gift.is_today()) continue;
      if (status == P::SENT || status == P::CLAIMED) fbFriendsSendingTo_.erase(gift.receiver_facebook_id());
      if (status == P::ASKED || status == P::HELPED) fbFriendsAskingFor_.erase(gift.receiver_facebook_id());
    } else if (!me.empty() && gift.receiver_facebook_id() == me && (status == P::SENT || status == P::ASKED)) {
      // Reached for SENT and ASKED gifts to the player, whatever their day, since these still wait
      // for a claim or an answer. The first entry of a repeated id is kept.
      if (fbGifts_.contains(gift.gift_id())) {
        engine::Debug::LogWarning("gift list repeats the id " + gift.gift_id() + "; the repeat is skipped");
        continue;
      }
      fbGifts_.emplace(gift.gift_id(), FacebookGift{gift, k});
    }
  }
  // The events go out after all the lists are rebuilt, so a handler that reads the model sees the
  // new state. The last call is made for its mailbox event; its result is not used.
  auto* bus = EventDispatcher::Instance();
  bus->DispatchEvent(std::make_shared<RefreshFriendMailEvent>());
  bus->DispatchEvent(std::make_shared<RefreshFacebookFriendsEvent>());
  CheckIsHaveFriendGifts();
}

// ---- send and ask ----

void FBModel::SendGifts(const std::vector<std::string>& targetFacebookIds) { SendOrAsk(targetFacebookIds, false); }
void FBModel::AskGifts(const std::vector<std::string>& targetFacebookIds) { SendOrAsk(targetFacebookIds, true); }

void FBModel::SendAllGifts() {
  std::vector<std::string> ids;
  for (const auto& [id, friendEntry] : fbFriendsSendingTo_) ids.push_back(id);
  SendGifts(ids);
}

void FBModel::AskAllGifts() {
  std::vector<std::string> ids;
  for (const auto& [id, friendEntry] : fbFriendsAskingFor_) ids.push_back(id);
  AskGifts(ids);
}

// Both directions differ only in the message type and in the list the reply trims. The ids are
// copied into the success callback because the caller's vector may be gone by then. On an error
// the lists stay as they were, so the same friends can be tried again.
void FBModel::SendOrAsk(const std::vector<std::string>& ids, bool ask) {
  if (ids.empty()) return;
  SendAppRequest(ids);
  engine::Ref<FBModel> self(this);
  if (ask) {
    P::CAskGifts request;
    for (const std::string& id : ids) request.add_target_facebook_ids(id);
    // Touching gift_info creates an empty sub-message, so the field counts as present in the
    // request; the send branch does the same.
    request.mutable_gift_info();
    APIManager::Instance()->Send<P::CAskGifts, P::SAskGifts>(
        request,
        [self, ids](const P::SAskGifts&) {
          if (self) self->OnSendReply(ids, true);
        },
        [](P::ErrorCode code, const std::string& text, const P::SAskGifts*) {
          engine::Debug::LogWarning("AskGifts error : " + ErrorText(code, text));
        });
  } else {
    P::CSendGifts request;
    for (const std::string& id : ids) request.add_target_facebook_ids(id);
    request.mutable_gift_info();
    APIManager::Instance()->Send<P::CSendGifts, P::SSendGifts>(
        request,
        [self, ids](const P::SSendGifts&) {
          if (self) self->OnSendReply(ids, false);
        },
        [](P::ErrorCode code, const std::string& text, const P::SSendGifts*) {
          engine::Debug::LogWarning("SendGifts error : " + ErrorText(code, text));
        });
  }
}

// Erasing an id that is no longer listed does nothing, so the lists may be rebuilt while a request
// is under way. The event carries every requested id, listed or not.
void FBModel::OnSendReply(const std::vector<std::string>& ids, bool ask) {
  FriendMap& list = ask ? fbFriendsAskingFor_ : fbFriendsSendingTo_;
  for (const std::string& id : ids) list.erase(id);
  auto* bus = EventDispatcher::Instance();
  if (ask) bus->DispatchEvent(std::make_shared<AskedforFriendGiftEvent>(ids));
  else bus->DispatchEvent(std::make_shared<SenttoFriendGiftEvent>(ids));
}

// ---- claim and answer ----

int FBModel::DailyClaimLimit() {
  const Config::GlobalConfig* global = Global();
  // With a limit of 0 ClaimGifts turns down every claim with the notice.
  return global ? global->FBFriendEnergyDailyClaimLimitation() : 0;
}

void FBModel::ClaimGifts(const std::vector<std::string>& giftIds) {
  if (giftIds.empty()) return;
  StorageCook* cook = Cook();
  if (!cook) {
    engine::Debug::LogError("ClaimGifts: no save record to count the day's claims; nothing claimed");
    return;
  }
  // A count left from another UTC day is cleared before it is compared. The time is not moved
  // here; that happens when a claim is granted in OnClaimReply.
  if (CapDay(cook->LastAcceptEnergyTime()) != CapDay(NowMs())) cook->LastAcceptEnergyCount = 0;
  const int limit = DailyClaimLimit();
  // Claims under way count as if granted, so two quick requests cannot pass the cap together. With
  // a limit of 20, 15 counted and 3 pending, 2 more gifts make 20 and go out; 3 more make 21 and
  // the whole batch is refused.
  const int64_t wanted = static_cast<int64_t>(cook->LastAcceptEnergyCount()) + pendingClaims_ +
                         static_cast<int64_t>(giftIds.size());
  if (wanted > limit) {
    auto& texts = LocalizationManager::Instance();
    NoticeUIData notice;
    notice.DescString = texts.GetLocalizedString("&key.UI_gift_limit_tips_pre_text") + " " + std::to_string(limit) +
                        " " + texts.GetLocalizedString("&key.UI_gift_limit_tips_after_text");
    CommonUtils::OpenCommonConfirmWindow(std::move(notice));
    return;
  }
  P::CClaimGifts request;
  for (const std::string& id : giftIds) request.add_gift_ids(id);
  // Both callbacks must give back exactly this number, on failure too, or the room left under the
  // cap would shrink with each lost request.
  const int pending = static_cast<int>(giftIds.size());
  pendingClaims_ += pending;
  engine::Ref<FBModel> self(this);
  APIManager::Instance()->Send<P::CClaimGifts, P::SClaimGifts>(
      request,
      [self, giftIds, pending](const P::SClaimGifts& reply) {
        if (!self) return;
        self->pendingClaims_ -= pending;
        self->OnClaimReply(giftIds, reply);
      },
      [self, pending](P::ErrorCode code, const std::string& text, const P::SClaimGifts*) {
        if (self) self->pendingClaims_ -= pending;
        engine::Debug::LogWarning("ClaimGifts error : " + ErrorText(code, text));
      });
}

namespace {

// The reply's ids that its request asked for, each once, in the reply's
// order; the others are logged and dropped.
std::vector<std::string> AskedAndAnswered(const std::vector<std::string>& asked,
                                          const google::protobuf::RepeatedPtrField<std::string>& answered,
                                          const char* what) {
  // Each match uses up one entry, so a second mention of an id finds nothing. Asked for g1 and g2
  // and answered g2, g9, g2, the result is g2 alone; g9 and the second g2 are logged.
  std::multiset<std::string> open(asked.begin(), asked.end());
  std::vector<std::string> taken;
  for (const std::string& id : answered) {
    auto it = open.find(id);
    if (it == open.end()) {
      engine::Debug::LogError(std::string(what) + " reply names gift " + id +
                              ", which its request did not ask for (or names it again); ignored");
      continue;
    }
    open.erase(it);
    taken.push_back(id);
  }
  return taken;
}

}  // namespace

// Energy is granted for each accepted id, even when a list refresh has meanwhile dropped the gift
// from fbGifts_; the local lists change only if it is still there.
void FBModel::OnClaimReply(const std::vector<std::string>& asked, const P::SClaimGifts& reply) {
  const std::vector<std::string> claimed = AskedAndAnswered(asked, reply.gift_ids(), "ClaimGifts");
  auto* bus = EventDispatcher::Instance();
  for (const std::string& id : claimed) {
    EnergyModel::Instance()->AddEnergy(1, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_SOCIAL),
                                       GetWay::Free);
    if (auto it = fbGifts_.find(id); it != fbGifts_.end()) {
      // The sender has to be read before fbGifts_.erase(it) destroys the gift behind the iterator.
      fbFriendsSendingTo_.erase(it->second.Gift.sender_facebook_id());
      fbGifts_.erase(it);
    }
    bus->DispatchEvent(std::make_shared<ClaimedFriendGiftEvent>(id));
    CheckIsHaveFriendGifts();
  }
  if (claimed.empty()) return;
  if (StorageCook* cook = Cook()) {
    // A reply after midnight counts for the new day.
    if (CapDay(cook->LastAcceptEnergyTime()) != CapDay(NowMs())) cook->LastAcceptEnergyCount = 0;
    // Adds the accepted ids, not the requested ones, so a partly answered batch uses up only its
    // granted share of the cap.
    cook->LastAcceptEnergyCount = cook->LastAcceptEnergyCount() + static_cast<int>(claimed.size());
    cook->LastAcceptEnergyTime = NowMs();
  }
}

void FBModel::ReplyGifts(const std::vector<std::string>& giftIds) {
  if (giftIds.empty()) return;
  P::CReplyGifts request;
  for (const std::string& id : giftIds) request.add_gift_ids(id);
  engine::Ref<FBModel> self(this);
  APIManager::Instance()->Send<P::CReplyGifts, P::SReplyGifts>(
      request,
      [self, giftIds](const P::SReplyGifts& reply) {
        if (self) self->OnReplyReply(giftIds, reply);
      },
      [](P::ErrorCode code, const std::string& text, const P::SReplyGifts*) {
        engine::Debug::LogWarning("ReplyGifts error : " + ErrorText(code, text));
      });
}

// Only answered gifts leave fbGifts_; the rest stay and can be answered again. Neither energy nor
// the day count changes here.
void FBModel::OnReplyReply(const std::vector<std::string>& asked, const P::SReplyGifts& reply) {
  const std::vector<std::string> answered = AskedAndAnswered(asked, reply.gift_ids(), "ReplyGifts");
  auto* bus = EventDispatcher::Instance();
  for (const std::string& id : answered) {
    fbGifts_.erase(id);
    bus->DispatchEvent(std::make_shared<RepliedFriendGiftEvent>(id));
  }
  CheckIsHaveFriendGifts();
}

// ---- the lists ----

void FBModel::RemoveFromSendingTo(const std::string& facebookId) { fbFriendsSendingTo_.erase(facebookId); }
void FBModel::RemoveFromAskingFor(const std::string& facebookId) { fbFriendsAskingFor_.erase(facebookId); }
void FBModel::RemoveFromGifts(const std::string& giftId) { fbGifts_.erase(giftId); }
bool FBModel::IsCanSendingTo(const std::string& facebookId) const { return fbFriendsSendingTo_.contains(facebookId); }
bool FBModel::IsCanAskingFor(const std::string& facebookId) const { return fbFriendsAskingFor_.contains(facebookId); }

bool FBModel::CheckIsHaveFriendGifts() {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshMailboxVisible>());
  return !fbGifts_.empty();
}

bool FBModel::CheckIsNoReadHaveFriendGifts() {
  bool unread = false;
  // With no friends loaded the badge is cleared whatever gifts wait. It is a flag of 1 or 0, not a
  // number of gifts, so the search stops at the first unread one.
  if (!fbFriends_.empty()) {
    MailModel* reads = MailModel::Instance();
    for (const auto& [id, gift] : fbGifts_)
      if (!reads->GetIsReadStateById(gift.Gift.gift_id())) {
        unread = true;
        break;
      }
  }
  RedPointCenter::Instance()->Set("mailbox.friend", unread ? 1 : 0);
  return unread;
}

FriendHeadController* FBModel::AddHead(engine::Transform* parent, const std::string& url) {
  // CreateFriendHead reads the parent's game object, so a null parent has to be turned away first.
  if (!parent) return nullptr;
  return CreateFriendHead(parent, url);
}

// ---- prompt rules ----

bool FBModel::ShouldShowFBBindingIcon() { return !HasBindFacebook(); }

// Missing config or save data answers no, as does any failed condition. The check records nothing:
// unless RecordLikeUsPopToday is called when the prompt is shown, it keeps answering yes on the
// same day.
bool FBModel::ShouldPopUpFBLikeUs() {
  if (!LastLevelWon()) return false;
  const Config::GlobalConfig* global = Global();
  if (!global || !CommonUtils::IsLevelUnlocked(global->LikeUsUnlockLevel())) return false;
  if (!HasBindFacebook()) return false;
  StorageCook* cook = Cook();
  if (!cook) return false;
  const auto& likeUs = cook->LikeUsData.Get();
  if (likeUs.IsLiked()) return false;
  return DayInterval(likeUs.Dt(), NowMs()) > 0;
}

void FBModel::RecordLikeUsPopToday() {
  if (StorageCook* cook = Cook()) cook->LikeUsData->Dt = NowMs();
}

void FBModel::LikeUs() {
  if (StorageCook* cook = Cook()) cook->LikeUsData->IsLiked = true;
}

bool FBModel::IsShouldPopFBLoginFirst() {
  if (HasBindFacebook()) return false;
  if (!LastLevelWon()) return false;
  const Config::GlobalConfig* global = Global();
  if (!global || !CommonUtils::IsLevelUnlocked(global->FacebookLoginUnlockLevel())) return false;
  StorageCook* cook = Cook();
  if (!cook) return false;
  const int64_t last = cook->FacebookLoginLastPopTime();
  if (DayInterval(last, NowMs()) < 1) return false;
  // A zero stamp means the lobby has not yet recorded a prompt. The check itself does not write
  // the stamp, so a yes has to be followed by PopFBLoginFirst or the offer repeats.
  if (last == 0) IsFirstBindPop = true;
  return true;
}

void FBModel::PopFBLoginFirst() {
  // Stamped before opening, so the day counts as used even when no prompt opens.
  if (StorageCook* cook = Cook()) cook->FacebookLoginLastPopTime = NowMs();
  OpenBindingPrompt("lobby", false);
}

void FBModel::OpenBindingPrompt(const std::string& source, bool popupTip) { OpenPromptWindow(source, popupTip); }

}  // namespace Corvane
