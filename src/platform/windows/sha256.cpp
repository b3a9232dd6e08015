#include "platform/sha256.h"

#include <windows.h>

#include <bcrypt.h>
#include <fmt/core.h>

#include "platform/windows/owned.h"

namespace platform {
namespace {

void closeAlgorithm(BCRYPT_ALG_HANDLE algorithm) {
  BCryptCloseAlgorithmProvider(algorithm, 0);
}

class BCryptSha256 : public Sha256 {
public:
  BCryptSha256() {
    status_ = BCryptOpenAlgorithmProvider(algorithm_.put(), BCRYPT_SHA256_ALGORITHM, nullptr, 0);
    if (working()) status_ = BCryptCreateHash(algorithm_.get(), hash_.put(), nullptr, 0, nullptr, 0, 0);
  }

  void add(std::string_view bytes) override {
    while (working() && !bytes.empty()) {
      const std::string_view piece = bytes.substr(0, MAXLONG);
      auto* const data = reinterpret_cast<UCHAR*>(const_cast<char*>(piece.data()));  // only ever read
      status_ = BCryptHashData(hash_.get(), data, static_cast<ULONG>(piece.size()), 0);
      bytes.remove_prefix(piece.size());
    }
  }

  Result<std::string> finish() override {
    UCHAR digest[32]{};
    if (working()) status_ = BCryptFinishHash(hash_.get(), digest, sizeof digest, 0);
    if (!working()) return fail(fmt::format("no se pudo calcular la firma (error {:#x})", static_cast<ULONG>(status_)));
    std::string text;
    for (const UCHAR byte : digest) text += fmt::format("{:02x}", byte);
    return text;
  }

private:
  bool working() const { return BCRYPT_SUCCESS(status_); }

  Owned<BCRYPT_ALG_HANDLE, closeAlgorithm> algorithm_;
  Owned<BCRYPT_HASH_HANDLE, BCryptDestroyHash> hash_;
  NTSTATUS status_ = 0;  // the first failure stays until `finish` reports it
};

}  // namespace

std::unique_ptr<Sha256> makeSha256() {
  return std::make_unique<BCryptSha256>();
}

}  // namespace platform
