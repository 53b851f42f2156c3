#pragma once
// The process-wide offline switch (the game's "--offline"): while it is on,
// nothing leaves the process over the network. The HTTP client fails every
// transfer at once, push connections fail to open, and the API manager reads
// the network as not reachable, so features do not even try. A world reset
// turns it off again.
namespace CorvaneKit::Network {

void SetOffline(bool offline);
bool IsOffline();

}  // namespace CorvaneKit::Network
