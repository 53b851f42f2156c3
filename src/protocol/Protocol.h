#pragma once
// Every message and enumeration of the wire protocol, reachable as
// CorvaneKit::Network::API::Protocol::<Name>. Include this header rather than
// single generated headers: bi.pb.h, root.pb.h and websocket.pb.h only compile
// through it (see `errno` below).
//
// Negative zero: a float or double field holding -0.0 differs from its default
// bit for bit, so it is written and parses back as -0.0.
// We keep that on purpose instead of normalising before every send: any proto3
// peer decodes it as a zero, the client never computes -0.0 for the floats it
// fills itself, and values that came from the server (a stored persona, for one)
// survive a re-serialisation unchanged.

#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>

#include "abtest_api.pb.h"
#include "abtest_common.pb.h"
#include "account.pb.h"
#include "activity.pb.h"
#include "ad_mediation.pb.h"
#include "bundle_activity.pb.h"
#include "common.pb.h"
#include "coupon.pb.h"
#include "error_code.pb.h"
#include "gift.pb.h"
#include "helpers.pb.h"
#include "leaderboard_api.pb.h"
#include "leaderboard_common.pb.h"
#include "mail.pb.h"
#include "notification_api.pb.h"
#include "others.pb.h"
#include "payment.pb.h"
#include "personas_api.pb.h"
#include "personas_common.pb.h"
#include "profile.pb.h"
#include "remote_config.pb.h"
#include "rm9_bi.pb.h"
#include "shop.pb.h"
#include "user_complain.pb.h"

// Three schema fields are named `errno`, which the C library defines as a macro,
// so their generated accessors cannot be spelt while it is defined. These headers
// are read with the macro suspended (everything they include is already in), and
// GetErrno/SetErrno below are the way to reach those fields from other code.
#pragma push_macro("errno")
#undef errno
#include "bi.pb.h"
#include "root.pb.h"
#include "websocket.pb.h"

namespace CorvaneKit::Network::API::Protocol {

inline ErrorCode GetErrno(const Response& message) { return message.errno(); }
inline void SetErrno(Response& message, ErrorCode value) { message.set_errno(value); }

inline std::uint32_t GetErrno(const WebsocketMessage& message) { return message.errno(); }
inline void SetErrno(WebsocketMessage& message, std::uint32_t value) { message.set_errno(value); }

inline const std::string& GetErrno(const BiEventCommon::ErrorEvent& message) { return message.errno(); }
inline void SetErrno(BiEventCommon::ErrorEvent& message, std::string value) {
  message.set_errno(std::move(value));
}

}  // namespace CorvaneKit::Network::API::Protocol
#pragma pop_macro("errno")

// rm9_bi.proto keeps its own package; its types join the protocol namespace here.
namespace CorvaneKit::Network::API::Protocol {
using namespace ::rm9_bi;
}  // namespace CorvaneKit::Network::API::Protocol
