/*
 * Keeps the last mail list in a map by id and turns server replies into rewards, events and badge
 * state. RequestMailList leads to OnMailList, which rebuilds the map and announces it on the event
 * bus; ClaimMail leads to OnClaim, which credits the rewards and drops the mail unless it is a
 * questionnaire. Each list reply clears the map, so pointers from Find must not be held across
 * replies. Read marks live apart from the list, loaded from the preferences on first need and
 * written back whole on each change.
 */
#include "account/mail/MailModel.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <utility>

#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/CurrencyTypes.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"

namespace Corvane {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Network::API::APIManager;

namespace {

// Null while the config manager or its table does not exist; both ParseRewardId lookups then
// answer -1.
const Config::Rows<Config::RewardsConfig>* Rewards() {
  if (!GameConfigManager::HasInstance()) return nullptr;
  const auto& table = GameConfigManager::Instance()->RewardsConfigs;
  return table ? &*table : nullptr;
}

std::string ErrorText(P::ErrorCode code, const std::string& text) {
  return P::EnumValueText(code) + " " + text;
}

// Tries the current language, then "en", then the mail's own info, and gives null if none is
// there. The result points into the given mail, so it is valid only as long as that mail.
const P::Mail::MailInfo* LocaleInfo(const P::Mail& mail) {
  const std::string& locale = LocalizationManager::Instance().GetCurrentLocale();
  const auto& infos = mail.locale_mail_infos();
  if (auto it = infos.find(locale); it != infos.end()) return &it->second;
  if (auto it = infos.find("en"); it != infos.end()) return &it->second;
  return mail.has_mail_info() ? &mail.mail_info() : nullptr;
}

}  // namespace

void MailModel::Update() {
  // The last step may go below 0, for example 0.01 minus 0.016, which is why readiness is tested
  // as "not above 0" rather than equal to 0.
  if (CooldownTick > 0) CooldownTick -= engine::Time::DeltaTime();
}

const MailModel::SystemMail* MailModel::Find(const std::string& mailId) const {
  auto it = mails_.find(mailId);
  return it == mails_.end() ? nullptr : &it->second;
}

void MailModel::RequestMailList() {
  if (CooldownTick > 0) return;
  engine::Debug::Log("Start RequestMailList ");
  engine::Ref<MailModel> self(this);
  APIManager::Instance()->Send<P::CListMail, P::SListMail>(
      P::CListMail{},
      [self](const P::SListMail& reply) {
        if (self) self->OnMailList(reply);
      },
      [](P::ErrorCode code, const std::string& text, const P::SListMail*) {
        engine::Debug::LogWarning("OnRequestMailsError : " + ErrorText(code, text));
      });
  // The wait starts with the request, not with its answer, so a failed request also holds back the
  // next one.
  EnterCooldown();
}

void MailModel::OnMailList(const P::SListMail& reply) {
  mails_.clear();
  std::optional<std::string> popId;
  int32_t order = 0;
  for (const P::Mail& mail : reply.mails()) {
    // Ids are unique within one list; a repeated one keeps its first place
    // and is not listed twice.
    if (mails_.contains(mail.mail_id())) {
      engine::Debug::LogWarning("mail list repeats the id " + mail.mail_id() + "; the repeat is skipped");
      continue;
    }
    // The counter rises only for mails that are kept: the ids a, b, a, c get the orders 0, 1 and
    // 2. The map itself sorts by id, so Order is what preserves the server's sequence.
    mails_.emplace(mail.mail_id(), SystemMail{mail, order++});
    // An announcement pops up even if it was read, while an is_pop mail does so only when unread.
    // Later matches overwrite earlier ones, so at most one mail, the last match, pops up per
    // reply.
    if (mail.mail_type() == P::Mail::ANNOUNCEMENT || (mail.is_pop() && !GetIsReadStateById(mail.mail_id())))
      popId = mail.mail_id();
  }
  engine::Debug::Log("OnResponseMailList success , mails count : " + std::to_string(mails_.size()));
  auto* bus = EventDispatcher::Instance();
  // Sent only after the map is complete, because the mail window looks the id up through Find when
  // it opens.
  if (popId) bus->DispatchEvent(std::make_shared<PopAnnouncementEvent>(*popId));
  bus->DispatchEvent(std::make_shared<RefreshSystemMailEvent>());
  CheckIsHaveSystemMails();
}

void MailModel::ClaimMail(const std::string& mailId) {
  // The copy of the mail as it was asked for: a list reply may drop the mail
  // before the server's answer comes, and what the server closed is credited.
  std::optional<Mail> copy;
  if (const SystemMail* listed = Find(mailId)) copy = listed->Mail;
  engine::Ref<MailModel> self(this);
  P::CClaimMail request;
  request.set_mail_id(mailId);
  APIManager::Instance()->Send<P::CClaimMail, P::SClaimMail>(
      request,
      [self, mailId, copy](const P::SClaimMail& reply) {
        if (self) self->OnClaim(mailId, copy, reply);
      },
      [](P::ErrorCode code, const std::string& text, const P::SClaimMail*) {
        engine::Debug::LogWarning("OnClaimError : " + ErrorText(code, text));
      });
  engine::Debug::Log("Claim mail Id : " + mailId);
}

void MailModel::OnClaim(const std::string& askedId, const std::optional<Mail>& claimedCopy,
                        const P::SClaimMail& reply) {
  // Belongs to the reply, not to the map entry, so it stays valid after the erase below.
  const std::string& id = reply.mail_id();
  if (id != askedId) {
    engine::Debug::LogError("claim of mail " + askedId + " answered for mail " + id + "; nothing granted");
    return;
  }
  auto listed = mails_.find(id);
  // The listed mail is preferred and the copy is the fallback. With neither, nothing is credited.
  const Mail* mail = listed != mails_.end() ? &listed->second.Mail : (claimedCopy ? &*claimedCopy : nullptr);
  if (mail) {
    RMBI::ItemChangeReasonArgs reason(RMBI::BiEventRM9::ITEM_CHANGE_REASON_MAIL);
    reason.data1 = mail->mail_info().title();
    for (const auto& reward : mail->rewards())
      CommonUtils::AddReward(ParseRewardId(reward.reward_type()), reward.reward_value(), reason, nullptr,
                             GetWay::Free);
    // A questionnaire stays listed after its claim and raises no claimed event. For other mails
    // the erase comes last, since mail may point into the erased entry, and before the event, so
    // listeners no longer find it.
    if (mail->mail_type() != P::Mail::QUESTIONNAIRE) {
      if (listed != mails_.end()) mails_.erase(listed);
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<ClaimedSystemMailRewardEvent>(id));
    }
  }
  engine::Debug::Log("Claimed mail : " + id + "success ");
  CheckIsHaveSystemMails();
}

// ---- read state ----

void MailModel::LoadStateDic() {
  // Created before anything can fail, so a missing or unreadable entry leaves an empty map and is
  // not parsed again on each query.
  StateDic.emplace();
  if (!engine::Preferences::HasKey(MAIL_READ_STATE)) return;
  // With exceptions turned off, bad text gives a discarded value, which the object test below
  // catches.
  const auto json = nlohmann::json::parse(engine::Preferences::GetString(MAIL_READ_STATE), nullptr, false);
  if (!json.is_object()) {
    engine::Debug::LogWarning("MAIL_READ_STATE is not a JSON object; the read marks start empty");
    return;
  }
  for (const auto& [key, value] : json.items())
    if (value.is_boolean()) (*StateDic)[key] = value.get<bool>();
}

bool MailModel::GetIsReadStateById(const std::string& id) {
  if (!engine::Preferences::HasKey(MAIL_READ_STATE)) return false;
  if (!StateDic) LoadStateDic();
  auto it = StateDic->find(id);
  return it != StateDic->end() && it->second;
}

void MailModel::SetIsReadStateById(const std::string& id, bool value) {
  // The save below writes the whole map, so the stored marks must be loaded first or they would be
  // lost.
  if (!StateDic) LoadStateDic();
  (*StateDic)[id] = value;
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, read] : *StateDic) json[key] = read;
  engine::Preferences::SetString(MAIL_READ_STATE, json.dump());
  engine::Preferences::Save();
}

// ---- badge and visibility ----

bool MailModel::CheckIsHaveSystemMails() {
  // Raised on each call, also when the list is empty, so listeners can hide the mailbox as well as
  // show it.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshMailboxVisible>());
  return !mails_.empty();
}

// A questionnaire counts as unread as long as it is listed, whatever its read mark says. The badge
// value is a flag: three unread mails also set 1.
bool MailModel::CheckIsHaveNoReadSystemMails() {
  bool unread = false;
  for (const auto& [id, mail] : mails_)
    if (mail.Mail.mail_type() == P::Mail::QUESTIONNAIRE || !GetIsReadStateById(id)) {
      unread = true;
      break;
    }
  RedPointCenter::Instance()->Set("mailbox.system", unread ? 1 : 0);
  return unread;
}

// ---- texts ----

std::string MailModel::GetSystemMailTitle(const SystemMail& mail) {
  const P::Mail::MailInfo* info = LocaleInfo(mail.Mail);
  return info ? info->title() : std::string();
}

std::string MailModel::GetSystemMailMessage(const SystemMail& mail) {
  const P::Mail::MailInfo* info = LocaleInfo(mail.Mail);
  return info ? info->message() : std::string();
}

// ---- reward table ----

int32_t MailModel::ParseRewardId(const std::string& rewardType) {
  if (const auto* rows = Rewards())
    for (std::size_t i = 0; i < rows->size(); ++i)
      if ((*rows)[i] && (*rows)[i]->Name() == rewardType) return static_cast<int32_t>(i);
  return -1;
}

int32_t MailModel::ParseRewardId(int32_t id) {
  if (const auto* rows = Rewards())
    for (std::size_t i = 0; i < rows->size(); ++i)
      if ((*rows)[i] && (*rows)[i]->Id() == id) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace Corvane
