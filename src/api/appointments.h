// Appointments, and the figures made from them: the home dashboard and a barber's production.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/catalog.h"

inline namespace api {

// The names stored with the appointment come first; the "Full" and "Live" ones are those of the linked records.
struct Appointment {
  std::string ID;
  std::string CustomerID;  // empty for a customer without a record
  std::string CustomerName;
  std::string CustomerNameFull;
  std::string CustomerPhone;
  std::string CustomerPhoneFull;
  std::string BarberID;
  std::string BarberName;
  std::string BarberNameLive;
  std::string BarberColor;
  std::string ServiceID;
  std::string ServiceName;
  std::string ServiceNameLive;
  std::string StartTime;
  std::string EndTime;
  std::string Status;  // "pending", "confirmed", "in_progress", "completed", "cancelled" or "no_show"
  double Price = 0;
  std::string Notes;

  std::string hora() const;   // HH:MM, or ""
  std::string fecha() const;  // YYYY-MM-DD, or ""
  std::string cliente() const;
  std::string servicio() const;
  std::string barbero() const;
  std::int64_t duracionMin() const;  // never less than 30
};

struct DashboardToday {
  std::int64_t Total = 0;
  std::int64_t Pending = 0;
  std::int64_t Confirmed = 0;
  std::int64_t InProgress = 0;
  std::int64_t Completed = 0;
};

struct DashboardIncome {
  double Month = 0;
  std::int64_t MonthCount = 0;
  double Total = 0;  // of all time
};

struct DashboardProductSales {
  double Month = 0;
  std::int64_t Count = 0;
};

struct DashboardCustomers {
  std::int64_t Cnt = 0;
  std::int64_t Visits = 0;
};

struct TopService {
  std::string ServiceName;
  std::int64_t Cnt = 0;  // times sold
  double Ttl = 0;        // amount sold
};

struct DashboardStats {
  DashboardToday Today;
  std::vector<Appointment> Upcoming;
  DashboardIncome Income;
  DashboardProductSales ProductSales;
  DashboardCustomers Customers;
  std::int64_t Barbers = 0;
  std::int64_t Services = 0;
  std::vector<TopService> TopServices;  // of the last 90 days
};

struct BarberPanelUser {
  std::string ID;
  std::string Name;
  std::string Role;
};

struct BarberPanelMe {
  std::optional<api::Barber> Barber;  // absent when the user is not a barber
  BarberPanelUser User;
};

struct ProdRango {
  std::int64_t Appointments = 0;
  double ApptTotal = 0;
  std::int64_t Sales = 0;
  double SalesTotal = 0;
  double Total = 0;  // both together
};

struct ProdVenta {
  std::string ID;
  std::string SaleNumber;
  double Total = 0;
  std::string PaymentMethod;
  std::string CreatedAt;
};

struct BarberPanelProduccion {
  std::string BarberID;
  ProdRango Today;
  ProdRango Week;
  ProdRango Month;
  std::vector<Appointment> Upcoming;
  std::vector<ProdVenta> LastSales;
};

}  // namespace api
