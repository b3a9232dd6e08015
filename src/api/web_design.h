// The design of a shop's public web page.
#pragma once

#include <string>
#include <vector>

#include "api/json.h"

inline namespace api {

struct WebTheme {
  std::string BgType;
  std::string Background;
  std::string Primary;
  std::string TextColor;
  bool AnimEnabled = false;
};

struct WebSection {
  std::string ID;
  std::string Type;
  bool Enabled = false;
  std::string Animation;
  Json Props;  // the section's own settings, which go back as they came
};

struct WebDesignData {
  WebTheme Theme;
  std::vector<WebSection> Sections;
};

struct WebDesign {
  std::string Slug;
  WebDesignData Design;
};

}  // namespace api
