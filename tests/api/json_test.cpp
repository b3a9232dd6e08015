#include "api/json.h"

#include <gtest/gtest.h>

#include "api/codec.h"
#include "base/text.h"

namespace {

std::string rewritten(std::string_view text) {
  const Result<Json> json = Json::parse(text);
  return json ? json->dump().value() : json.error();
}

TEST(Json, GoesBackAsItCame) {
  for (const char* text :
       {R"({"z":5,"a":[true,false,null,{},[]],"é":"\"\\\n\u0001€"})", "9007199254740993", "-9223372036854775808",
        "18446744073709551615", "123456789012345678901234567890", "[0.1,-12.35,1e+300,1e-07]"}) {
    EXPECT_EQ(rewritten(text), text);
  }
}

TEST(Json, WritesWhatItBuiltInItsOwnForm) {
  const Json built = Json::object({{"z", 5},
                                   {"a", Json::array({true, false, nullptr, Json::object(), Json::array()})},
                                   {"é", "\"\\\n\x01€"},
                                   {"n", Json::array({0.1, -12.35, 1e300, 1e-7, 2.0})}});
  EXPECT_EQ(built.dump().value(),
            R"({"z":5,"a":[true,false,null,{},[]],"é":"\"\\\n\u0001€","n":[0.1,-12.35,1e+300,1e-07,2]})");
}

TEST(Json, RepairsBrokenCharacters) {
  EXPECT_EQ(rewritten("\"a\xFF\""), "\"a\uFFFD\"");
  EXPECT_EQ(Json::parse(R"("\ud83d\ude00 \ud83d. \ude00 \\ud83d \ud83d")")->text(), "😀 \uFFFD. \uFFFD \\ud83d \uFFFD");
  EXPECT_EQ(Json("a\xFF").dump().value(), "\"a\uFFFD\"");
}

TEST(Json, RefusesWhatIsNotOneValue) {
  using namespace std::string_literals;
  for (const std::string& text :
       {""s, " "s, "{"s, "[1,]"s, "{} x"s, "nan"s, "01"s, "1."s, "\"\\"s, R"("\ud8)"s, "\"\t\""s, "123\0"s,
        "[1]\0garbage"s, "{\"data\":[]}\0<html>"s, " \xEF\xBB\xBF[1]"s}) {
    EXPECT_FALSE(Json::parse(text)) << text;
  }
  EXPECT_EQ(rewritten("[1] ]"), "JSON mal formado en la posición 5");
  EXPECT_EQ(rewritten("[\"é\", x]"), "JSON mal formado en la posición 7");
  EXPECT_FALSE(rewritten(R"({"token":"secreto)").contains("secreto"));
}

TEST(Json, KeepsTheTextOfWhatItRead) {
  const Json json = Json::parse(R"( {"props" : {"b":1.50,"a":[ ]}, "n":[0.1000000000000000000001, 1E2, 1e400, "\u00e9"]}
)")
                        .value();
  EXPECT_EQ(json.get("props").dump().value(), R"({"b":1.50,"a":[ ]})");
  const auto numbers = json.get("n").elements();
  EXPECT_EQ(numbers[1].number(), 100);
  EXPECT_EQ(numbers[2].number(), std::nullopt);
  EXPECT_EQ(numbers[3].text(), "é");
  for (const char* tiny : {"-1e-400", "0.01e-9223372036854775808"}) EXPECT_EQ(Json::parse(tiny)->number(), 0);
  EXPECT_EQ(Json::parse("\xEF\xBB\xBF[1]")->dump().value(), "[1]");

  Json edited = json;
  edited["props"]["c"] = 2;
  EXPECT_EQ(edited.dump().value(),
            R"({"props":{"b":1.50,"a":[ ],"c":2},"n":[0.1000000000000000000001, 1E2, 1e400, "\u00e9"]})");
  Json list = json.get("n");
  list.push_back(1);
  EXPECT_EQ(list.dump().value(), R"([0.1000000000000000000001,1E2,1e400,"\u00e9",1])");
  Json props = json.get("props");
  props.erase("a");
  EXPECT_EQ(props.dump().value(), R"({"b":1.50})");
  EXPECT_EQ(json.written(), R"({"props" : {"b":1.50,"a":[ ]}, "n":[0.1000000000000000000001, 1E2, 1e400, "\u00e9"]})");
}

TEST(Json, NestsUpTo512Levels) {
  EXPECT_TRUE(Json::parse(repeat("[", 512) + repeat("]", 512)));
  EXPECT_EQ(rewritten(repeat("[", 513) + repeat("]", 513)), "JSON con más de 512 niveles");
  EXPECT_EQ(rewritten(repeat(R"({"a":)", 100'000)), "JSON con más de 512 niveles");
}

TEST(Json, IsBuiltAndEditedInPlace) {
  Json body = Json::object({{"price", 15.0}, {"gone", 1}, {"notes", nullWhenBlank(" ")}, {"on", true}});
  body["hours"]["open"] = "09:00";
  body["items"].push_back(nullWhenBlank(" a"));
  body["on"] = oneOrZero(false);
  body.erase("gone");
  EXPECT_EQ(body.dump().value(), R"({"price":15,"notes":null,"on":0,"hours":{"open":"09:00"},"items":[" a"]})");

  body = body["hours"];
  EXPECT_EQ(body.get("open").text(), "09:00");
  EXPECT_TRUE(body.get("close").get("deeper").isNull());
}

TEST(Json, IndentsByTwoSpaces) {
  const Json json = Json::object({{"b", Json::object({{"c", Json::array({1, 2})}})}, {"a", Json::object()}});
  EXPECT_EQ(json.dump(Json::Layout::indented).value(),
            "{\n  \"b\": {\n    \"c\": [\n      1,\n      2\n    ]\n  },\n  \"a\": {}\n}");
}

TEST(Json, ComparesByMeaning) {
  const auto equal = [](const char* a, const char* b) { return Json::parse(a).value() == Json::parse(b).value(); };
  EXPECT_TRUE(equal(R"({"a":5,"b":[null]})", R"({"b":[null],"a":5.0})"));
  EXPECT_TRUE(equal(R"({"a":1,"a":2})", R"({"a":2})"));
  EXPECT_FALSE(equal("{}", R"({"a":null})"));
  EXPECT_FALSE(equal("[1,2]", "[2,1]"));
  EXPECT_FALSE(equal("9007199254740993", "9007199254740992"));
  EXPECT_FALSE(equal("null", "false"));
  EXPECT_FALSE(equal("\"1\"", "1"));
}

struct Line {
  double price = 0;
};

void fields(auto& f, Line& line) {
  f("price", line.price);
}

struct Sample {
  std::string name = "usual";
  Line first;
  std::int64_t count = 0;
  int port = 9100;
  bool on = false;
  std::optional<std::string> code;
  std::vector<Line> lines;
  double amount = 0;
  bool active = false;
};

void fields(auto& f, Sample& s) {
  f("name", s.name);
  f("first", s.first);
  f("count", s.count);
  f("port", s.port);
  f("on", s.on);
  f("code", s.code);
  f("lines", s.lines);
  f("amount", flexFloat{s.amount});
  f("active", flexBool{s.active});
}

Result<Sample> sampleWith(const std::string& key, const std::string& value) {
  return decodeText<Sample>("{\"" + key + "\":" + value + "}");
}

TEST(Decoding, KeepsDefaultsForWhatIsMissingOrNull) {
  const Sample sample = decodeText<Sample>(R"({"name":null,"other":[1],"first":{"price":2},"count":9007199254740993,
                                               "code":null,"lines":[null,{"price":1e2}]})")
                            .value();
  EXPECT_EQ(sample.name, "usual");
  EXPECT_EQ(sample.port, 9100);
  EXPECT_EQ(sample.first.price, 2);
  EXPECT_EQ(sample.count, 9007199254740993);
  EXPECT_EQ(sample.code, std::nullopt);
  ASSERT_EQ(sample.lines.size(), 2u);
  EXPECT_EQ(sample.lines[1].price, 100);
  EXPECT_EQ(sampleWith("code", R"("")").value().code, "");
}

TEST(Decoding, FailsOnAValueOfTheWrongKind) {
  const struct {
    const char *key, *value, *error;
  } cases[] = {
      {"name", "5", "se esperaba un texto en «name»"},
      {"code", "false", "se esperaba un texto en «code»"},
      {"count", "5.0", "se esperaba un entero en «count»"},
      {"count", "1e2", "se esperaba un entero en «count»"},
      {"count", "9223372036854775808", "se esperaba un entero en «count»"},
      {"count", "-99999999999999999999", "se esperaba un entero en «count»"},
      {"port", "4294967297", "se esperaba un entero en «port»"},
      {"on", "1", "se esperaba un booleano en «on»"},
      {"first", "[]", "se esperaba un objeto en «first»"},
      {"lines", "{}", "se esperaba una lista en «lines»"},
      {"lines", R"([{},{"price":"3"},{}])", "se esperaba un número en «lines.1.price»"},
      {"first", R"({"price":1e9223372036854775807})", "se esperaba un número en «first.price»"},
  };
  for (const auto& [key, value, error] : cases) {
    const auto sample = sampleWith(key, value);
    ASSERT_FALSE(sample) << value;
    EXPECT_EQ(sample.error(), error);
  }
}

TEST(Decoding, ReadsLenientNumbers) {
  const std::pair<std::string, double> texts[] = {{"12,50 €", 12.5},
                                                  {" 7 EUR ", 7},
                                                  {"7EUR€", 7},
                                                  {"1 234", 1234},
                                                  {"1.234,56", 1234.56},
                                                  {"-1.234.567,8 €", -1234567.8},
                                                  {"1.234", 1.234},
                                                  {"1.23,4", 0},
                                                  {"1234.567,8", 0},
                                                  {"1.234,", 0},
                                                  {"1,234.56", 0},
                                                  {"1,2,3", 0},
                                                  {"€", 0},
                                                  {"", 0},
                                                  {"NaN", 0},
                                                  {"inf", 0},
                                                  {"1e999", 0}};
  for (const auto& [text, number] : texts) {
    EXPECT_EQ(sampleWith("amount", '"' + text + '"').value().amount, number) << text;
  }
  EXPECT_EQ(sampleWith("amount", "2.5").value().amount, 2.5);
  for (const char* value : {"true", "null", "[1]", "{}"}) EXPECT_EQ(sampleWith("amount", value).value().amount, 0);
}

TEST(Decoding, ReadsLenientBooleans) {
  for (const char* value : {"true", "1", "2", "-0.5", R"("1")", R"("true")"}) {
    EXPECT_TRUE(sampleWith("active", value).value().active) << value;
  }
  for (const char* value : {"false", "null", "0", "0.0", R"("")", R"("0")", R"("2")", R"("yes")", R"("TRUE")", "[1]"}) {
    EXPECT_FALSE(sampleWith("active", value).value().active) << value;
  }
}

}  // namespace
