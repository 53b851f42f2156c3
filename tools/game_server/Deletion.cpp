#include "game_server/Deletion.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "protocol/account.proto.h"
#include "protocol/error_code.proto.h"
#include "game_server/Handlers.h"
#include "protocol/user_complain.proto.h"

namespace Loopback {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using google::protobuf::Message;

template <class T>
const T& As(const Message& message) {
  const T* typed = google::protobuf::DynamicCastToGenerated<T>(&message);
  if (!typed) throw std::logic_error("request of an unexpected type: " + message.GetTypeName());
  return *typed;
}

Handlers::Outcome Fail(P::ErrorCode code, std::string text) { return {code, std::move(text), nullptr}; }

template <class T>
Handlers::Outcome Ok(std::unique_ptr<T> reply) {
  return {P::SUCCESS, {}, std::move(reply)};
}

}  // namespace

Handlers::Outcome Handlers::CheckDeleteAccount(const Message& message, std::uint64_t playerId, std::int64_t) {
  As<P::CCheckDeleteAccount>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  auto reply = std::make_unique<P::SCheckDeleteAccount>();
  reply->set_result(store.IsMarkedForDeletion(playerId));
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::DeleteAccount(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CDeleteAccount>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  // Only a deletion the player asked for is carried out.
  if (!store.IsMarkedForDeletion(playerId)) return Fail(P::PARAMETER_ERROR, "no deletion was asked for");
  if (request.confirm()) {
    if (!store.CloseAccount(playerId, now)) return Fail(P::PARAMETER_ERROR, "no deletion was asked for");
  } else {
    store.ClearDeletionMark(playerId);
  }
  return Ok(std::make_unique<P::SDeleteAccount>());
}

Handlers::Outcome Handlers::AutoSendUserComplainMessage(const Message& message, std::uint64_t playerId,
                                                        std::int64_t now) {
  const auto& request = As<P::CAutoSendUserComplainMessage>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  if (request.id() == kDeletionQuestionId) store.MarkForDeletion(playerId, now);
  auto reply = std::make_unique<P::SAutoSendUserComplainMessage>();
  reply->set_id(request.id());
  return Ok(std::move(reply));
}

}  // namespace Loopback
