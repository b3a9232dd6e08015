// Where a page of a long list stands.
#pragma once

#include <cstdint>

inline namespace api {

struct Paginacion {
  std::int64_t Page = 0;
  std::int64_t Limit = 0;
  std::int64_t Total = 0;  // rows on the service
};

void fields(auto& f, Paginacion& p) {
  f("page", p.Page);
  f("limit", p.Limit);
  f("total", p.Total);
}

}  // namespace api
