#pragma once
// Checks on names and addresses that come from outside (a version file, a
// server answer) before they become paths or requests. A bundle key or file
// name must stay inside the download folder; a bundle host must be reached by
// HTTPS, except a loopback host, which may use plain HTTP.
#include <string_view>

namespace CorvaneKit::Asset {

// A relative path of one or more names joined by "/": not empty, no leading
// "/", no "\\", no empty name, no "." or ".." name, no NUL or control byte,
// no drive prefix (":").
bool IsSafeRelativePath(std::string_view path);
// One name without any separator, in the same sense (a folder or a version name).
bool IsBareName(std::string_view name);
// "https://host..." anywhere, or "http://" to 127.0.0.1, localhost or [::1].
bool IsAllowedResourceUrl(std::string_view url);

}  // namespace CorvaneKit::Asset
