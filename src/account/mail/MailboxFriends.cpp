#include "account/mail/MailboxFriends.h"

#include "engine/Seam.h"

namespace Corvane {

namespace {

class NoMailboxFriends final : public IMailboxFriends {
 public:
  // The comma operator lets one return statement log first and then yield the empty result.
  std::vector<MailboxGift> Gifts() override { return Warn("Gifts", "no gifts"), std::vector<MailboxGift>{}; }
  std::optional<MailboxGift> FindGift(const std::string&) override { return Warn("FindGift", "no gift"), std::nullopt; }
  std::optional<MailboxFriend> FindFriend(const std::string&) override {
    return Warn("FindFriend", "no friend"), std::nullopt;
  }
  bool HasFriends() override { return Warn("HasFriends", "no friends"), false; }
  void RequestFacebookFriendsList() override { Warn("RequestFacebookFriendsList", "no friend list"); }
  void ClaimGifts(const std::vector<std::string>&) override { Warn("ClaimGifts", "nothing claimed"); }
  void ReplyGifts(const std::vector<std::string>&) override { Warn("ReplyGifts", "nothing answered"); }
  void CheckIsNoReadHaveFriendGifts() override { Warn("CheckIsNoReadHaveFriendGifts", "no friend-gift badge"); }
  void AddHead(engine::Image*, const std::string&) override { Warn("AddHead", "no friend picture"); }
  void OpenBindingOffer(const std::string&) override { Warn("OpenBindingOffer", "no binding offer"); }

 private:
  static void Warn(const char* operation, const char* fallback) {
    engine::WarnSeamUnfilled(std::string("MailboxFriendsServices::Set (") + operation + ")", fallback);
  }
};

IMailboxFriends* g_friends = nullptr;

}  // namespace

IMailboxFriends& MailboxFriendsServices::Friends() {
  // Built on the first call and kept until exit, so the returned reference stays valid. The
  // pointer is read anew on each call, so code that stored an earlier reference does not notice a
  // later Set().
  static NoMailboxFriends none;
  return g_friends ? *g_friends : none;
}

void MailboxFriendsServices::Set(IMailboxFriends* friends) { g_friends = friends; }

}  // namespace Corvane
