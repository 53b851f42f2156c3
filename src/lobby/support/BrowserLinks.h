#pragma once
// The one way the player services open an address in the system browser.
// Addresses come from server texts and settings, so none is trusted: only
// web addresses with a host and no blanks or control characters go out;
// anything else (javascript:, file:, a bare word) is refused and logged.
// Links in server texts may be "http://" or "https://" addresses; the other
// callers open "https://" ones only.
#include <string>
#include <string_view>

namespace Corvane::Support {

// An "https://" address.
bool IsBrowserUrl(std::string_view url);
// An "http://" or "https://" address.
bool IsWebLinkUrl(std::string_view url);
// Opens `url` when it passes IsBrowserUrl; `what` names the caller in the log.
// True when it was opened.
bool OpenBrowserUrl(const std::string& url, std::string_view what);
// The same for a link of a server text (IsWebLinkUrl).
bool OpenWebLink(const std::string& url, std::string_view what);

}  // namespace Corvane::Support
