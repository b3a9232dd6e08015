// The messaging bot: its settings, WhatsApp link, price list, AI usage and chat log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/pagination.h"

inline namespace api {

// A default-constructed config has each switch off, the numbers at 0 and the texts empty. A new
// member also needs its key in the fields overload in api/bot.cpp.
struct BotConfig {
  bool Enabled = false;
  std::string BotName;
  std::string Tone;
  std::string WelcomeMessage;
  bool ShortReplies = false;
  bool StrictMode = false;
  bool PriceEnabled = false;
  bool RepairLookupEnabled = false;
  bool AIEnabled = false;
  std::string AIProvider;
  std::string AIModel;
  double AITemperature = 0;
  std::int64_t AIMaxTokens = 0;
  std::string DeepseekAPIKey;  // a secret: only whether it is set may be shown
  std::string FallbackMessage;
  bool NotifyOnReady = false;
  std::string ReadyMessageTemplate;
  double MarkupPercent = 0;
  bool WhatsappConnected = false;
  std::string WhatsappQR;
  std::string WhatsappPhone;
  std::string UpdatedAt;
};

// Carries the same kind of link details as the Whatsapp members of BotConfig, but comes from its
// own endpoint, so the two can differ between reads.
struct WAStatus {
  std::string Status;
  bool Ready = false;
  std::optional<std::string> QR;  // the pairing code
  bool Connected = false;
  std::string Phone;
};

// `ID` is a number here and goes straight into the path when a row is edited or deleted; the id of
// a BotMessage is text.
struct BotPrice {
  std::int64_t ID = 0;
  std::string Category;
  std::string Device;
  std::string Repair;
  double Price = 0;
  std::string Notes;
  bool Active = false;
};

// The counts are doubles, like the cost. Whole numbers stay exact up to 2^53, about 9 * 10^15.
struct BotAIUsageToday {
  double PromptTokens = 0;
  double CompletionTokens = 0;
  double Cost = 0;
  double Calls = 0;
  double Errors = 0;
};

struct BotAIUsageAll {
  double TotalTokens = 0;
  double TotalCost = 0;
  double TotalCalls = 0;
};

struct BotAIUsageDay {
  std::string Day;
  double Tokens = 0;
  double Cost = 0;
  double Calls = 0;
};

struct BotAIUsageTotals {
  double AITotalTokens = 0;
  double AITotalCost = 0;
};

// `Week` is as long as the list received and may be empty, so don't index it as seven days.
struct BotAIUsage {
  BotAIUsageToday Today;
  BotAIUsageAll AllTime;
  std::vector<BotAIUsageDay> Week;
  BotAIUsageTotals Totals;
};

struct BotMessage {
  std::string ID;
  std::string Direction;  // "incoming"; anything else is outgoing
  std::string FromPhone;
  std::string ToPhone;
  std::string Body;
  std::string Status;
  std::string CreatedAt;
};

struct BotMessagesResp {
  std::vector<BotMessage> Data;
  Paginacion Pagination;
};

struct BotMsgStats {
  std::int64_t Total = 0;
  std::int64_t Incoming = 0;
  std::int64_t Outgoing = 0;
  std::int64_t Failed = 0;
  std::int64_t LastWeek = 0;
};

}  // namespace api
