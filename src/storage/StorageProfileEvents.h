#pragma once
// SDK bus events raised by the save manager's server profile sync. Each is
// raised at once in the calling code: listeners run before it goes on.
#include "protocol/profile.proto.h"
#include "sdk/Subject.h"

namespace CorvaneKit {

// The server profile was fetched after a login: nothing to reconcile.
class ProfileFetchedEvent : public Subject<ProfileFetchedEvent> {
 public:
  ProfileFetchedEvent& Data() { return *this; }
};

// The server had no profile; this device's save was sent as the first one.
class ProfileCreatedEvent : public Subject<ProfileCreatedEvent> {
 public:
  ProfileCreatedEvent& Data() { return *this; }
};

// The server's copy matches neither version this device knows of (another
// device uploaded in between). The listener answers, at once or later, with
// StorageManager::ResolveProfileConfict(ServerProfile, useServer); until then
// uploads wait.
class ProfileConflictEvent : public Subject<ProfileConflictEvent> {
 public:
  ProfileConflictEvent& Data(const Network::API::Protocol::Profile& serverProfile) {
    ServerProfile = serverProfile;
    return *this;
  }
  Network::API::Protocol::Profile ServerProfile;
};

// The save was replaced by a server copy; `clear`: that copy has no player id.
class ProfileReplacedEvent : public Subject<ProfileReplacedEvent> {
 public:
  ProfileReplacedEvent& Data(bool cleared) {
    clear = cleared;
    return *this;
  }
  bool clear = false;
};

// A conflict resolution completed; `server`: the server copy was taken.
class ProfileResolvedEvent : public Subject<ProfileResolvedEvent> {
 public:
  ProfileResolvedEvent& Data(bool useServer) {
    server = useServer;
    return *this;
  }
  bool server = false;
};

}  // namespace CorvaneKit
