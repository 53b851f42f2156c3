/*
 * Tests strings and answers yes or no, without touching disk or network. The path test cuts its
 * input at "/" and puts the pieces through the same single-name test that IsBareName exposes. The
 * address test reads the scheme first, and the host only for plain HTTP.
 */
#include "assets/SafeNames.h"

#include <string>

namespace CorvaneKit::Asset {
namespace {

bool IsSafeName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and fall below 0x20, so
    // names outside ASCII would be refused.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    // "a//b" gives an empty middle piece and "a/" an empty last one, and both fail.
    const std::string_view name = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (!IsSafeName(name)) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

bool IsBareName(std::string_view name) { return IsSafeName(name); }

bool IsAllowedResourceUrl(std::string_view url) {
  if (StartsWithNoCase(url, "https://")) return url.size() > 8;
  if (!StartsWithNoCase(url, "http://")) return false;
  std::string_view rest = url.substr(7);
  const std::size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  if (host.starts_with("[")) {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    if (close + 1 < host.size() && host[close + 1] != ':') return false;
    host = host.substr(0, close + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  std::string lower(host);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower == "127.0.0.1" || lower == "localhost" || lower == "[::1]";
}

}  // namespace CorvaneKit::Asset
