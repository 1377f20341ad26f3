/*
 * Checks the debug log from its configuration to its file: named switches combine into one filter,
 * the filter decides which messages pass, and passing messages are formatted, logged and queued
 * until Update writes them out. Errors, warnings and assertions go past the filter. The filter,
 * the queue, the data path and the resource root are process-wide, so the fixture resets the first
 * two around each test and points the data path at a temporary folder. The last tests take the
 * placeholder formatter on its own, with refusals and extreme values.
 */
#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "base/DebugUtils.h"

using namespace OmrikVault;
namespace fs = std::filesystem;

namespace {

// Builds a configuration from filter and switch pairs, keeping their order, which the cases on
// None and All depend on.
DebugConfig Config(std::initializer_list<std::pair<MessageFilter, bool>> filters) {
  DebugConfig c;
  for (auto& [f, e] : filters) c.NamedFilters.push_back({f, e});
  return c;
}

struct FilterCase {
  const char* name;
  DebugConfig config;
  MessageFilter expected;
};

// Enabled entries are combined as flags, so Scene and Game give both bits. An enabled None empties
// the result even when Scene is enabled after it, an enabled All still wins over that None, and a
// disabled entry counts for nothing.
TEST(DebugConfig, FilterResolution) {
  const FilterCase cases[] = {
      {"nothing enabled", Config({{MessageFilter::Scene, false}}), MessageFilter::None},
      {"values combined", Config({{MessageFilter::Scene, true}, {MessageFilter::Game, true}}),
       MessageFilter::Scene | MessageFilter::Game},
      {"None switches all off", Config({{MessageFilter::None, true}, {MessageFilter::Scene, true}}),
       MessageFilter::None},
      {"All wins even after None", Config({{MessageFilter::None, true}, {MessageFilter::All, true}}),
       MessageFilter::All},
      {"disabled All is ignored", Config({{MessageFilter::All, false}, {MessageFilter::Gui, true}}),
       MessageFilter::Gui},
  };
  for (const auto& c : cases) EXPECT_EQ(c.config.GetFilter(), c.expected) << c.name;

  // The capture starts after the table has run, so the message can only come from the call below,
  // whose result is not needed.
  engine::LogCapture log;
  Config({{MessageFilter::None, true}, {MessageFilter::Scene, true}}).GetFilter();
  EXPECT_TRUE(log.Contains("DebugUtils - Disabling all filters"));
}

// Writes a configuration and reads it back, then tries two kinds of bad input: XML cut off before
// its closing tags, and well-formed XML naming a filter that does not exist. Both throw rather
// than return a half-filled configuration.
TEST(DebugConfig, ReadsAndWritesItsXml) {
  DebugConfig c = Config({{MessageFilter::Analytics, true}, {MessageFilter::AI, false}});
  c.SvnPath = "a/b";
  DebugConfig back = DebugConfig::Read(c.ToXml());
  ASSERT_EQ(back.NamedFilters.size(), 2u);
  EXPECT_EQ(back.NamedFilters[0].Filter, MessageFilter::Analytics);
  EXPECT_TRUE(back.NamedFilters[0].Enabled);
  EXPECT_EQ(back.SvnPath, "a/b");
  EXPECT_EQ(c.ToXml().find("xmlns"), std::string::npos);
  EXPECT_THROW(DebugConfig::Read("<DebugConfig><NamedFilters>"), std::runtime_error);
  EXPECT_THROW(DebugConfig::Read("<DebugConfig><NamedFilters><NamedFilter><Filter>Nope</Filter></NamedFilter>"
                                 "</NamedFilters></DebugConfig>"),
               std::runtime_error);
}

// DebugUtils keeps its queue and filter in static state, so both are reset before each test and
// again after it; otherwise a message left queued here would show up in another test's count or
// file.
class DebugUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder. The
    // folder is still emptied first, as an id can be reused after a run that never reached
    // TearDown.
    dir = fs::temp_directory_path() / ("zorbel-debug-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    DebugUtils::ClearQueue();
    DebugUtils::SetFilter(MessageFilter::All);
  }
  void TearDown() override {
    DebugUtils::ClearQueue();
    DebugUtils::SetFilter(MessageFilter::All);
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(DebugUtilsTest, MessageFormAndFiltering) {
  engine::LogCapture log;
  DebugUtils::LogMessage(MessageFilter::Scene, "Loaded {0} in {1} frames", "Hub", 3);
  DebugUtils::LogMessage(MessageFilter::None, "none passes while All is on");
  // A placeholder without an argument does not lose the message: the unformatted text is logged
  // behind a parse error mark. The same goes for a lone brace.
  DebugUtils::LogMessage(MessageFilter::Scene, "{0}");
  DebugUtils::Log(MessageFilter::Gui, "brace { in an object");
  ASSERT_EQ(log.Records().size(), 4u);
  EXPECT_EQ(log.Records()[0].text, "[SCENE]  - Loaded Hub in 3 frames");
  EXPECT_EQ(log.Records()[1].text, "[NONE]  - none passes while All is on");
  EXPECT_EQ(log.Records()[2].text, "[Parse Error]: [SCENE]  - {0}");
  EXPECT_EQ(log.Records()[3].text, "[Parse Error]: [GUI]  - brace { in an object");

  log.Clear();
  DebugUtils::SetFilter(MessageFilter::Game);
  DebugUtils::LogMessage(MessageFilter::Scene, "off");
  // None passes only while All is on. With the filter at Game, a None message is dropped like any
  // other that does not match.
  DebugUtils::LogMessage(MessageFilter::None, "off too");
  DebugUtils::LogMessage(MessageFilter::Game, "on");
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_EQ(log.Records()[0].text, "[GAME]  - on");
}

TEST_F(DebugUtilsTest, ErrorsWarningsAndAssertionsBypassFilters) {
  DebugUtils::SetFilter(MessageFilter::None);
  engine::LogCapture log;
  // The request count runs on through the whole process, so the test compares it with its value at
  // the start and not with zero.
  const int pauses = engine::Debugger::BreakRequests();
  EXPECT_TRUE(DebugUtils::AssertMessage(true, "never {0}", 1));
  EXPECT_TRUE(log.Records().empty());
  EXPECT_EQ(engine::Debugger::BreakRequests(), pauses);
  EXPECT_FALSE(DebugUtils::AssertMessage(false, "value {0}", 7));
  EXPECT_EQ(engine::Debugger::BreakRequests(), pauses + 1) << "a failed assertion asks a debugger to pause";
  DebugUtils::LogWarning("careful {0}", "now");
  ASSERT_EQ(log.Records().size(), 2u);
  EXPECT_EQ(log.Records()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Records()[0].text, "value 7");
  EXPECT_EQ(log.Records()[1].text, "careful now");
  // Unlike LogMessage, which logs a bad format with a mark, LogError throws on one.
  EXPECT_THROW(DebugUtils::LogError("bad {"), FormatError);
  EXPECT_EQ(DebugUtils::QueuedCount(), 0u);  // errors are not queued for the file
}

// In the editor a missing configuration is created where the log line says, and a saved one goes
// to the same place, where the next load finds it.
TEST_F(DebugUtilsTest, ANewConfigurationIsWrittenWhereTheLogSaysAndSavedConfigurationsGoThere) {
  // The root is process-wide and is put back at the end, since other tests load the shipped
  // resources through it.
  const std::string oldRoot = engine::Resources::root();
  const fs::path resources = dir / "resources";
  fs::create_directories(resources);
  engine::Resources::SetRoot(resources.string());
  engine::Application::SetEditor(true);
  engine::LogCapture log;
  DebugConfig created = DebugUtils::LoadDebugConfig();
  const std::string path = DebugUtils::ConfigFilePath();
  EXPECT_EQ(path, (resources / "OmrikConfiguration.xml").string());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Creating new config at " + path));
  EXPECT_TRUE(fs::exists(path));

  // front() needs at least one entry, so this relies on a newly created configuration listing its
  // filters. Switching the first one on gives the reload something to recognise.
  created.NamedFilters.front().Enabled = true;
  EXPECT_TRUE(DebugUtils::SaveDebugConfig(created));
  EXPECT_EQ(DebugUtils::LoadDebugConfig().NamedFilters.front().Enabled, true);
  engine::Application::SetEditor(false);
  engine::Resources::SetRoot(oldRoot);
}

TEST_F(DebugUtilsTest, LogFileIsRecreatedAndGetsOneLinePerMessageInOrder) {
  std::string file = DebugUtils::LogFileName();
  // Old content is planted so that the empty file after Initialise proves the log is started
  // afresh and not appended to.
  engine::WriteFileAtomic(file, "left over from last run\n");
  DebugUtils::Initialise();  // the shipped configuration enables All
  EXPECT_EQ(DebugUtils::Filter(), MessageFilter::All);
  EXPECT_EQ(engine::ReadWholeFile(file).value(), "");
  DebugUtils::LogMessage(MessageFilter::Game, "first");
  DebugUtils::LogMessage(MessageFilter::Game, "second");
  // Logging only queues; the file gets its lines in Update. The second call has an empty queue and
  // must not write the lines again.
  DebugUtils::Update();
  DebugUtils::Update();  // nothing queued: no change
  std::ifstream in(file);
  std::string l1, l2, l3;
  std::getline(in, l1);
  std::getline(in, l2);
  // A failing third read proves that there are exactly two lines.
  EXPECT_FALSE(std::getline(in, l3));
  // Date parts and the hour may have one or two digits, minutes and seconds always two. The
  // pattern accepts either message on either line, so the two find checks below are what fix the
  // order.
  const std::regex stamp(R"(^\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}:\d{2} [AP]M : \[GAME\]  - (first|second)$)");
  EXPECT_TRUE(std::regex_match(l1, stamp)) << l1;
  EXPECT_TRUE(std::regex_match(l2, stamp)) << l2;
  EXPECT_NE(l1.find("first"), std::string::npos);
  EXPECT_NE(l2.find("second"), std::string::npos);
}

TEST_F(DebugUtilsTest, UnwritableLogFileKeepsMessagesQueued) {
  // The parent folder is never created, so the log file cannot be opened. Update must then leave
  // the message in the queue instead of dropping it.
  engine::Application::SetPersistentDataPath((dir / "missing" / "deeper").string());
  DebugUtils::LogMessage(MessageFilter::Game, "kept");
  DebugUtils::Update();
  EXPECT_EQ(DebugUtils::QueuedCount(), 1u);
}

TEST(CompositeFormat, Placeholders) {
  struct Case {
    const char* format;
    std::vector<FormatArgument> args;
    std::optional<std::string> expected;
  };
  // In {0,4} the width pads on the left, giving three spaces and 7; a negative width pads on the
  // right. nullopt means the format was refused: an index past the last argument, an unpaired
  // brace, or an index that is not a number.
  const Case cases[] = {
      {"{0} and {1}", {"a", 2}, "a and 2"},
      {"{{literal}}", {}, "{literal}"},
      {"[{0,4}|{0,-4}]", {7}, "[   7|7   ]"},
      {"{0:F2}", {1.5}, "1.50"},
      {"{0}", {true}, "True"},
      {"{1}", {"only one"}, std::nullopt},
      {"open {", {}, std::nullopt},
      {"close }", {}, std::nullopt},
      {"{x}", {1}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(CompositeFormat(c.format, c.args), c.expected) << c.format;
}

// Widths and values that the format rule refuses or that a plain cast would get wrong: the
// helper answers with a refusal or a safe text, never an overflow, a huge allocation or a cast of
// a value no integer holds.
TEST(CompositeFormat, ExtremeWidthsAndValues) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* format;
    std::vector<FormatArgument> args;
    std::optional<std::string> expected;
  };
  // Negating -2147483648 overflows a 32-bit int, so a width's size cannot be found by simply
  // flipping its sign. The D format drops the fraction toward zero and pads the digits without
  // counting the sign: -7.9 becomes -7, then -007. NaN and the infinities fit no integer and are
  // written as words, while 1e30 prints the exact value of its nearest double.
  const Case cases[] = {
      {"{0,-2147483648}", {1}, std::nullopt},
      {"{0,2147483647}", {1}, std::nullopt},
      {"{0,1000000}", {1}, std::nullopt},
      {"{0,-1000000}", {1}, std::nullopt},
      {"{0,99999999999999999999}", {1}, std::nullopt},
      {"{0:D3}", {7}, "007"},
      {"{0:D3}", {-7.9}, "-007"},
      {"{0:D}", {nan}, "NaN"},
      {"{0:D2}", {inf}, "Infinity"},
      {"{0:D2}", {-inf}, "-Infinity"},
      {"{0:D}", {1e30}, "1000000000000000019884624838656"},
      {"{0:F2}", {nan}, "NaN"},
      {"{0:D100}", {1}, std::nullopt},
      {"{0:D-1}", {1}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(CompositeFormat(c.format, c.args), c.expected) << c.format;
  // The largest width accepted, one below the refused 1000000: the single digit is padded to
  // 999999 characters.
  EXPECT_EQ(CompositeFormat("{0,999999}", {1})->size(), 999999u);
}

// A refused width reaches the log by the same route as any other bad format, and the count of 2
// shows that such lines are queued for the file too.
TEST_F(DebugUtilsTest, ALineWithAHugeWidthIsLoggedAsAParseErrorWithoutThrowing) {
  EXPECT_NO_THROW(DebugUtils::LogMessage(MessageFilter::Game, "{0,2000000000}", 1));
  EXPECT_NO_THROW(DebugUtils::LogMessage(MessageFilter::Game, "{0,-2147483648}", 1));
  EXPECT_EQ(DebugUtils::QueuedCount(), 2u);
}

}  // namespace
