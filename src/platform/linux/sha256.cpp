/*
 * Feeds each piece into Qt's running hash, so the whole input need not be in memory at once;
 * finishing turns the 32-byte digest into 64 characters.
 */
#include "platform/sha256.h"

#include <QCryptographicHash>

namespace platform {
namespace {

class QtSha256 : public Sha256 {
public:
  void add(std::string_view bytes) override { hash_.addData(QByteArrayView(bytes.data(), std::ssize(bytes))); }
  Result<std::string> finish() override { return hash_.result().toHex().toStdString(); }

private:
  QCryptographicHash hash_{QCryptographicHash::Sha256};
};

}  // namespace

std::unique_ptr<Sha256> makeSha256() {
  return std::make_unique<QtSha256>();
}

}  // namespace platform
