#pragma once
// What the mailbox's friend tab asks of the Facebook friends and gifts model
// and the binding prompts, which are built later. Until one is installed the
// default answers as a player without friends or gifts (nothing listed,
// nothing sent) and logs one warning per operation the first time.
// Main thread only.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace Corvane {

struct MailboxGift {
  enum Status { SENT = 0, CLAIMED = 1, ASKED = 2, HELPED = 3 };
  std::string giftId;
  std::string senderFacebookId;
  int status = SENT;
  int order = 0;  // position in the gift list
};

struct MailboxFriend {
  std::string id, name, avatarUrl;
};

class IMailboxFriends {
 public:
  virtual ~IMailboxFriends() = default;
  // The gifts in list order.
  virtual std::vector<MailboxGift> Gifts() = 0;
  virtual std::optional<MailboxGift> FindGift(const std::string& giftId) = 0;
  virtual std::optional<MailboxFriend> FindFriend(const std::string& facebookId) = 0;
  virtual bool HasFriends() = 0;
  virtual void RequestFacebookFriendsList() = 0;
  virtual void ClaimGifts(const std::vector<std::string>& giftIds) = 0;
  virtual void ReplyGifts(const std::vector<std::string>& giftIds) = 0;
  // Recomputes the "mailbox.friend" badge.
  virtual void CheckIsNoReadHaveFriendGifts() = 0;
  // Puts the friend's picture under `head`.
  virtual void AddHead(engine::Image* head, const std::string& avatarUrl) = 0;
  // The Facebook binding offer as a pop-up, with its analytics source.
  virtual void OpenBindingOffer(const std::string& source) = 0;
};

// Set keeps the pointer (not owned; null restores the default).
struct MailboxFriendsServices {
  static IMailboxFriends& Friends();
  static void Set(IMailboxFriends* friends);
};

}  // namespace Corvane
