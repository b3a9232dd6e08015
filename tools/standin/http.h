// HTTP/1.1 over one accepted socket.
#pragma once

#include <openssl/types.h>

#include <functional>
#include <string>

#include "standin/request.h"

namespace standin {

// Answers requests until either side closes. Plain when `tls` is null.
void serveHttp(int socket, SSL_CTX* tls, const std::function<Response(const Request&)>& respond);

std::string percentDecoded(const std::string& text);

}  // namespace standin
