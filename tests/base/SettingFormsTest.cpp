/*
 * Overrides single entries of the global engine settings and checks what CheckSettingForms
 * reports: an empty list for good forms, exactly one problem for a wrong one. The fixture reloads
 * settings.json around each test, and the loops call SetUp after each pair so that no override is
 * still in place for the next.
 */
#include "base/SettingForms.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Settings.h"

namespace {

class SettingFormsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Settings::Load(std::string(ENGINE_SOURCE_DATA_DIR) + "/settings.json"); }
  // A failed ASSERT leaves the loop before its own reload, so this one keeps the override from
  // later tests.
  void TearDown() override { engine::Settings::Load(std::string(ENGINE_SOURCE_DATA_DIR) + "/settings.json"); }
};

TEST_F(SettingFormsTest, TheShippedValuesAndOtherGoodFormsPass) {
  EXPECT_EQ(OmrikVault::CheckSettingForms(), std::vector<std::string>{});
  // Several values sit on a limit: 65535 is accepted as a port and 65536 is not.
  const std::pair<const char*, const char*> good[] = {
      {"app.is_prod", "false"},          {"app.is_prod", "1"},
      {"net.loopback_counts_as_network", "yes"},
      {"save_file_key", "0123456789ABCDEF"},
      {"localization.spread_sheet_id", "1aB-c_D"},
      {"parent_email.api_key", "k3y/with+signs="},
      {"net.ping_tcp_port", "65535"},    {"cloud.timeout_seconds", "1"},
  };
  for (const auto& [key, value] : good) {
    engine::Settings::Set(key, value);
    EXPECT_EQ(OmrikVault::CheckSettingForms(), std::vector<std::string>{}) << key << " = " << value;
    SetUp();
  }
}

// Each wrong form stops the app with one line naming the key, and never the value: some are
// secrets.
TEST_F(SettingFormsTest, AWrongFormIsOneLineNamingTheKeyWithoutItsValue) {
  // The wrong keys differ from a good one by a single fault: a last character that is no hex
  // digit, or 15 characters instead of 16.
  const std::pair<const char*, const char*> bad[] = {
      {"app.is_prod", "notabool"},
      {"net.loopback_counts_as_network", "maybe"},
      {"save_file_key", "7e57c0ffee15deaZ"},
      {"save_file_key", "7e57c0ffee15dea"},
      {"save_file_key", ""},
      {"localization.spread_sheet_id", "sheet?id=1&x=2"},
      {"parent_email.api_key", "key\r\nX-Injected: 1"},
      {"parent_email.api_key", "two words"},
      {"net.ping_tcp_port", "https"},
      {"net.ping_tcp_port", "0"},
      {"net.ping_tcp_port", "65536"},
      {"cloud.timeout_seconds", "-5"},
      {"cloud.timeout_seconds", "1e9"},
      {"cloud.timeout_seconds", "3601"},
  };
  for (const auto& [key, value] : bad) {
    SCOPED_TRACE(std::string(key) + " = " + value);
    engine::Settings::Set(key, value);
    const std::vector<std::string> problems = OmrikVault::CheckSettingForms();
    // Fatal, because the checks below index the first problem.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(std::string("setting ") + key + " must be"), std::string::npos) << problems[0];
    // Searching for an empty string succeeds at position 0 of any text, so the check needs a
    // value. With "0" it is strict: the message may not contain that digit anywhere.
    if (*value) {
      EXPECT_EQ(problems[0].find(value), std::string::npos) << problems[0];
    }
    SetUp();
  }
}

}  // namespace
