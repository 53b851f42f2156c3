#pragma once
// Every message and enumeration of the wire protocol, reachable as
// CorvaneKit::Network::API::Protocol::<Name>. The schema files (but rm9_bi.proto)
// declare no package, so the generated classes sit at the top level of C++;
// each file's "protocol/<stem>.proto.h", written by the build, declares its
// names in the protocol namespace. Include this header or those, never a
// generated .pb.h itself.
//
// Negative zero: a float or double field holding -0.0 differs from its default
// bit for bit, so it is written and parses back as -0.0.
// We keep that on purpose instead of normalising before every send: any proto3
// peer decodes it as a zero, the client never computes -0.0 for the floats it
// fills itself, and values that came from the server (a stored persona, for one)
// survive a re-serialisation unchanged.

#include <cstdint>
#include <string>
#include <utility>

#include "protocol/abtest_api.proto.h"
#include "protocol/abtest_common.proto.h"
#include "protocol/account.proto.h"
#include "protocol/activity.proto.h"
#include "protocol/ad_mediation.proto.h"
#include "protocol/bi.proto.h"
#include "protocol/bundle_activity.proto.h"
#include "protocol/common.proto.h"
#include "protocol/coupon.proto.h"
#include "protocol/error_code.proto.h"
#include "protocol/gift.proto.h"
#include "protocol/helpers.proto.h"
#include "protocol/leaderboard_api.proto.h"
#include "protocol/leaderboard_common.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/notification_api.proto.h"
#include "protocol/others.proto.h"
#include "protocol/payment.proto.h"
#include "protocol/personas_api.proto.h"
#include "protocol/personas_common.proto.h"
#include "protocol/profile.proto.h"
#include "protocol/remote_config.proto.h"
#include "protocol/rm9_bi.proto.h"
#include "protocol/root.proto.h"
#include "protocol/shop.proto.h"
#include "protocol/user_complain.proto.h"
#include "protocol/websocket.proto.h"

// Three schema fields are named `errno`, which the C library defines as a macro,
// so their generated accessors cannot be spelt while it is defined (their
// schemas' headers read the generated ones with the macro suspended).
// GetErrno/SetErrno are the way to reach those fields from other code.
#pragma push_macro("errno")
#undef errno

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
