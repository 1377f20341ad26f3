#pragma once
// The device's language for one test: the locale variables set, and put back afterwards.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class Locale {
 public:
  explicit Locale(const char* lang) {
    for (const char* name : kNames) {
      if (const char* v = std::getenv(name)) before_.emplace_back(name, v);
      ::unsetenv(name);
    }
    if (lang) ::setenv("LANG", lang, 1);
  }
  ~Locale() {
    for (const char* name : kNames) ::unsetenv(name);
    for (const auto& [name, value] : before_) ::setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<std::string, std::string>> before_;
};

