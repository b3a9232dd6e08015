// Takes a request to its handler, once the caller's token and rights are checked.
#pragma once

#include "standin/area.h"

namespace standin {

Response route(Store& store, const Request& request);

// Adds a shop with every area's tables. `tenant` is its own record, still without an id.
Json& openShop(Store& store, Json tenant, Sample sample);

// The sample shops and their accounts.
Store sampleStore(const std::string& password);

}  // namespace standin
