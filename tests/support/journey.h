// The fixture of a journey: a `Driver`, and the matchers that journeys use all the time.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/driver.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Journey : public testing::Test, public Driver {
public:
  using Driver::Driver;

  // Signs in, opens a route and forgets the requests that took.
  void open(std::string_view route, std::string_view email = standin::ownerEmail) {
    signIn(email);
    go(route);
    service.clearRequests();
  }
};
