#include "lobby/support/BrowserLinks.h"

#include "config/CommonUtilsTime.h"
#include "engine/Log.h"

namespace Corvane::Support {
namespace {

// `url` starts with `scheme` (any letter case) and the rest is a host with
// an optional path, without blanks, control characters or quotes.
bool IsUrlOf(std::string_view url, std::string_view scheme) {
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != scheme[i]) return false;
  }
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '<' || c == '>' || c == '\\') return false;
  }
  const std::string_view rest = url.substr(scheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // A host is needed; user information ("a@b") would hide the real one.
  return !authority.empty() && authority.find('@') == std::string_view::npos && authority.front() != ':';
}

bool Open(const std::string& url, bool allowed, std::string_view what, std::string_view rule) {
  if (!allowed) {
    engine::Debug::LogWarning(std::string("[support] ") + std::string(what) + ": refused to open an address that is not " +
                              std::string(rule) + ": \"" + url + "\"");
    return false;
  }
  CommonUtils::OpenURL(url);
  return true;
}

}  // namespace

bool IsBrowserUrl(std::string_view url) { return IsUrlOf(url, "https://"); }

bool IsWebLinkUrl(std::string_view url) { return IsUrlOf(url, "https://") || IsUrlOf(url, "http://"); }

bool OpenBrowserUrl(const std::string& url, std::string_view what) {
  return Open(url, IsBrowserUrl(url), what, "https");
}

bool OpenWebLink(const std::string& url, std::string_view what) {
  return Open(url, IsWebLinkUrl(url), what, "http or https");
}

}  // namespace Corvane::Support
