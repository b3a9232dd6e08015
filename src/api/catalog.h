// What a shop sells, who works in it and who comes to it. Prices include VAT; `Tax` is a percentage.
#pragma once

#include <cstdint>
#include <string>

inline namespace api {

struct Service {
  std::string ID;
  std::string Name;
  std::string Description;
  double Price = 0;
  double Tax = 0;
  std::int64_t DurationMin = 0;
  std::string Category;
  std::string Color;
  std::int64_t IsActive = 0;
};

struct Addon {
  std::string ID;
  std::string ServiceID;  // empty when it goes with every service
  std::string ServiceName;
  std::string Name;
  double Price = 0;
  std::int64_t IsActive = 0;
};

// A product as the point of sale sees it.
struct Product {
  std::string ID;
  std::string Name;
  std::string SKU;
  double SellingPrice = 0;
  double Stock = 0;
  double Tax = 0;
  std::int64_t IsActive = 0;
};

struct Barber {
  std::string ID;
  std::string Name;
  std::string Phone;
  std::string Email;
  std::string Specialty;
  std::string Color;
  std::int64_t IsActive = 0;
};

void fields(auto& f, Barber& b) {
  f("id", b.ID);
  f("name", b.Name);
  f("phone", b.Phone);
  f("email", b.Email);
  f("specialty", b.Specialty);
  f("color", b.Color);
  f("is_active", b.IsActive);
}

struct Customer {
  std::string ID;
  std::string Name;
  std::string Phone;
  std::string Phone2;
  std::string Email;
  std::string NIF;
  std::string City;
  std::string Address;
  std::string Notes;
  std::int64_t IsActive = 0;
  double TotalSpent = 0;
  std::int64_t VisitCount = 0;
};

}  // namespace api
