#pragma once
// The player's system mailbox: the mails the game server keeps for the
// player (announcements, reward mails, questionnaires, coupon mails). The
// model asks for the list (at most once per 2 seconds of frame time), keeps
// the last list by mail id, remembers on the device which mails and friend
// gifts were opened ("MAIL_READ_STATE"), claims a mail and grants its
// rewards, and raises bus events and the "mailbox.system" badge on change.
//
// A claim reply grants only for the mail that its own request asked for; a
// reply naming another mail grants nothing. A mail that left the list while
// its claim was under way is granted from the copy taken when it was claimed,
// so what the server closed is always credited.
//
// Main thread only; replies arrive there through the API manager.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/Singleton.h"
#include "protocol/mail.proto.h"

namespace Corvane {

class MailModel : public Manager<MailModel> {
 public:
  using Mail = CorvaneKit::Network::API::Protocol::Mail;

  static constexpr const char* MAIL_READ_STATE = "MAIL_READ_STATE";
  static constexpr float RequestCooldown = 2.0f;

  // The two mailbox tabs; the mailbox window uses 0 while none is chosen.
  enum class MailType { System = 1, Friend = 2 };

  struct SystemMail {
    CorvaneKit::Network::API::Protocol::Mail Mail;
    int32_t Order = 0;  // position in the last list reply
    bool Sort(const SystemMail& other) const { return Order < other.Order; }
  };

  void RequestMailList();
  void ClaimMail(const std::string& mailId);
  const std::map<std::string, SystemMail>& Mails() const { return mails_; }
  // The listed mail of that id, or null.
  const SystemMail* Find(const std::string& mailId) const;

  bool GetIsReadStateById(const std::string& id);
  void SetIsReadStateById(const std::string& id, bool value);

  bool CheckIsHaveSystemMails();
  bool CheckIsHaveNoReadSystemMails();

  static std::string GetSystemMailTitle(const SystemMail& mail);
  static std::string GetSystemMailMessage(const SystemMail& mail);

  // Positions in GameConfigManager.RewardsConfigs; -1 when no row matches.
  static int32_t ParseRewardId(const std::string& rewardType);
  static int32_t ParseRewardId(int32_t id);

  bool IsRequestCooldownGood() const { return CooldownTick <= 0; }
  void EnterCooldown() { CooldownTick = RequestCooldown; }
  float CooldownTick = 0;

  // The mailbox's answers to the lobby main window (letter button and
  // badge) and the list request on the lobby's arrival, on top of the
  // features installed before. Idempotent.
  static void InstallLobby();

  void Update() override;

 private:
  void OnMailList(const CorvaneKit::Network::API::Protocol::SListMail& reply);
  void OnClaim(const std::string& askedId, const std::optional<Mail>& claimedCopy,
               const CorvaneKit::Network::API::Protocol::SClaimMail& reply);
  void LoadStateDic();

  std::map<std::string, SystemMail> mails_;
  std::optional<std::map<std::string, bool>> StateDic;
};

}  // namespace Corvane
