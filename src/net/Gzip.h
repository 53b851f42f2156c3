#pragma once
// Whole-buffer gzip (RFC 1952) for request and reply bodies.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "sdk/Ciphers.h"

namespace CorvaneKit::Network::API {

// Raised by Gunzip for input that is not one complete, valid gzip stream.
class GzipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised by Gunzip when the data inflates to more than the limit it was given.
class GzipLimitError : public GzipError {
 public:
  GzipLimitError(const std::string& what, std::size_t inflated, std::size_t limit)
      : GzipError(what), inflatedBytes(inflated), limitBytes(limit) {}
  std::size_t inflatedBytes;  // inflated when the limit was passed
  std::size_t limitBytes;
};

// One gzip stream of the whole input at the default compression level.
Bytes Gzip(ByteView data);
// The uncompressed bytes of a gzip stream that spans the whole input. With
// `maxBytes` (0: no limit) data that inflates to more fails as soon as the
// limit is passed, before more memory is taken.
Bytes Gunzip(ByteView data, std::size_t maxBytes = 0);

}  // namespace CorvaneKit::Network::API
