#pragma once
// The support conversation on the game server: fetching it and sending the
// player's message. Each request answers its own callbacks, so a send made
// while the conversation is still loading cannot be reported by the other's
// reply. Keeps the last conversation and the last message sent. Main thread
// only.
#include <functional>
#include <string>

#include "engine/Singleton.h"
#include "protocol/user_complain.proto.h"

namespace Corvane {

class ContactUsModel : public Manager<ContactUsModel> {
 public:
  using Callback = std::function<void()>;

  CorvaneKit::Network::API::Protocol::SListUserComplainMessage MessageList;
  CorvaneKit::Network::API::Protocol::UserComplainMessage TempSendMessage;

  void GetMessageList(Callback resultCB, Callback errorCB);
  // Sends the player's message with the contact address (may be "") and the
  // device and account facts support needs.
  void SenMyMessage(const std::string& email, const std::string& message, Callback resultCB, Callback errorCB);
  // Reports a FAQ choice; a reply whose entry has a successor raises
  // "FAQ_QUESTION_SERVER_BACK" with the successor's id.
  void AutoSendFaq(int faqId, const std::string& locale);
  // The saved contact address, else the Facebook one, else "".
  static std::string GetSubscribeEmailAddress();
  void ForceInit() {}
};

}  // namespace Corvane
