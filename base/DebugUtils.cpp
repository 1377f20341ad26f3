/*
 * Builds filtered messages into lines that go to the engine log at once and into a queue, which
 * Update later appends to the log file; errors and warnings go to the engine log alone. Initialise
 * starts a fresh log file and derives the active filter from the configuration. That configuration
 * is read from a resource, or created in the editor when there is none, and the second half
 * converts it from and to XML.
 */
#include "base/DebugUtils.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace OmrikVault {
namespace {

// Built on first use, so a message logged while other static objects are still being constructed
// finds a live queue.
std::deque<std::string>& Queue() {
  static std::deque<std::string> q;
  return q;
}

// Empty until Initialise has stored a configuration; Config returns null up to then.
std::optional<DebugConfig>& LoadedConfig() {
  static std::optional<DebugConfig> c;
  return c;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Local date and time as "M/d/yyyy h:mm:ss AM" (short date, long time of the invariant-like
// English form the log file has always used).
std::string LogTimeStamp() {
  const engine::Clock& clock = engine::Clock::Current();
  auto now = clock.UtcNow();
  // The offset is added by hand and the sum is then split with gmtime_r, which applies no time
  // zone; localtime_r would shift it a second time.
  auto local = now + clock.LocalOffset(now);
  std::time_t t = std::chrono::system_clock::to_time_t(local);
  std::tm tm{};
  gmtime_r(&t, &tm);
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900, hour12,
                tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
  return buf;
}

}  // namespace

std::string DebugUtils::LogFileName() {
  return engine::Application::persistentDataPath() + "/" + std::string(LOG_FILE_NAME);
}

const DebugConfig* DebugUtils::Config() { return LoadedConfig() ? &*LoadedConfig() : nullptr; }

std::size_t DebugUtils::QueuedCount() { return Queue().size(); }
void DebugUtils::ClearQueue() { Queue().clear(); }

// Unlike the filtered path, which marks a bad format in the line itself, this throws to the
// caller.
std::string DebugUtils::Fill(std::string_view format, const std::vector<FormatArgument>& args) {
  auto filled = CompositeFormat(format, args);
  if (!filled) throw FormatError("Input string was not in a correct format: " + std::string(format));
  return *filled;
}

void DebugUtils::WriteEngine(bool error, const std::string& message) {
  if (error)
    engine::Log::Error(message);
  else
    engine::Log::Warning(message);
}

void DebugUtils::WriteFiltered(MessageFilter filter, std::string_view text, std::vector<FormatArgument> args,
                               bool format) noexcept {
  // A log line never takes its caller down: a line that cannot be built (out of memory) is lost.
  try {
    WriteFilteredLine(filter, text, args, format);
  } catch (...) {
  }
}

void DebugUtils::WriteFilteredLine(MessageFilter filter, std::string_view text, const std::vector<FormatArgument>& args,
                                   bool format) {
  auto name = engine::EnumName(filter);
  std::string prefixed;
  prefixed.reserve(name.size() + text.size() + 8);
  prefixed += '[';
  // A filter value without a name is shown as its number.
  prefixed += Upper(name.empty() ? std::to_string(static_cast<int>(filter)) : name);
  prefixed += "]  - ";
  prefixed += text;
  std::string message;
  if (format) {
    // When filling fails the raw text is kept for diagnosis: {2} with one argument under Tools
    // gives "[Parse Error]: [TOOLS]  - {2}".
    auto filled = CompositeFormat(prefixed, args);
    if (filled) {
      message = std::move(*filled);
    } else {
      message = "[Parse Error]: ";
      message += prefixed;
    }
  } else {
    message = std::move(prefixed);
  }
  engine::Log::Info(message);
  // Moved only after the engine log has used it, so these two lines cannot change places.
  Queue().push_back(std::move(message));
}

void DebugUtils::Initialise() {
  std::string path = LogFileName();
  // The folder has to exist before fopen can create the file in it.
  engine::EnsureDirectory(engine::Application::persistentDataPath());
  engine::RemoveFile(path);
  if (std::FILE* f = std::fopen(path.c_str(), "w")) std::fclose(f);
  // A malformed resource makes this throw, which leaves the previous filter in force.
  LoadedConfig() = LoadDebugConfig();
  sFilter = static_cast<std::int32_t>(LoadedConfig()->GetFilter());
}

void DebugUtils::Update() {
  auto& q = Queue();
  // Most of the cost is avoided on frames without messages, as the file is not even opened.
  if (q.empty()) return;
  std::FILE* f = std::fopen(LogFileName().c_str(), "a");
  if (!f) return;  // kept queued for the next frame
  // One stamp serves the whole batch, so it tells when the lines were written, not when they were
  // logged.
  std::string stamp = LogTimeStamp();
  while (!q.empty()) {
    const std::string& m = q.front();
    // A message leaves the queue only after fprintf has accepted it; on failure it and those
    // behind it wait, in order, for the next call.
    if (std::fprintf(f, "%s : %s\n", stamp.c_str(), m.c_str()) < 0) break;
    q.pop_front();
  }
  std::fflush(f);
  std::fclose(f);
}

DebugConfig DebugUtils::LoadDebugConfig() {
  if (auto text = engine::Resources::LoadText(CONFIG_FILE_NAME_NO_EXTENSION)) return DebugConfig::Read(*text);
  // Outside the editor no file is created, and the empty configuration enables nothing, so
  // filtered messages stop.
  if (!engine::Application::isEditor()) {
    sFilter = static_cast<std::int32_t>(MessageFilter::None);
    return DebugConfig{};
  }
  engine::Log::Info("DebugUtils.Initialise - creating new OmrikConfig");
  DebugConfig config;
  // Lists every filter by name but switched off, so the new file shows what can be enabled.
  for (const auto& entry : engine::EnumTraits<MessageFilter>::kEntries) config.NamedFilters.push_back({entry.value, false});
  std::string target = ConfigFilePath();
  engine::Log::Info("Creating new config at " + target);
  config.Write(target);
  return config;
}

std::string DebugUtils::ConfigFilePath() {
  constexpr std::string_view kProjectResources = "Assets/Resources/";
  std::string_view relative = CONFIG_FILE_PATH_AND_NAME;
  // The project prefix is cut because root() already stands for that folder, leaving
  // OmrikConfiguration.xml directly under it.
  if (relative.starts_with(kProjectResources)) relative.remove_prefix(kProjectResources.size());
  return engine::Resources::root() + "/" + std::string(relative);
}

bool DebugUtils::SaveDebugConfig(const DebugConfig& config) { return config.Write(ConfigFilePath()); }

DebugConfig DebugConfig::Read(std::string_view text) {
  pugi::xml_document doc;
  auto result = doc.load_buffer(text.data(), text.size(), pugi::parse_default & ~pugi::parse_doctype);
  if (!result) throw std::runtime_error(std::string("There is an error in XML document: ") + result.description());
  pugi::xml_node root = doc.child("DebugConfig");
  if (!root) throw std::runtime_error("There is an error in XML document: the root element is not DebugConfig");
  DebugConfig config;
  // A missing NamedFilters element gives a null node without children, so the loop does not run
  // and the list stays empty.
  for (pugi::xml_node f : root.child("NamedFilters").children("NamedFilter")) {
    NamedFilter nf;
    std::string filterName = f.child("Filter").text().as_string();
    auto parsed = engine::EnumParse<MessageFilter>(filterName);
    if (!parsed) throw std::runtime_error("There is an error in XML document: unknown filter '" + filterName + "'");
    nf.Filter = *parsed;
    // A missing Enabled counts as false, but other spellings such as True or 1 are refused.
    std::string enabled = f.child("Enabled").text().as_string("false");
    if (enabled != "true" && enabled != "false")
      throw std::runtime_error("There is an error in XML document: Enabled is '" + enabled + "'");
    nf.Enabled = enabled == "true";
    config.NamedFilters.push_back(nf);
  }
  config.SvnPath = root.child("SvnPath").text().as_string();
  return config;
}

std::string DebugConfig::ToXml() const {
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DebugConfig>\n  <NamedFilters>\n";
  for (const auto& f : NamedFilters) {
    out += "    <NamedFilter>\n      <Filter>";
    out += engine::EnumName(f.Filter);
    out += "</Filter>\n      <Enabled>";
    out += f.Enabled ? "true" : "false";
    out += "</Enabled>\n    </NamedFilter>\n";
  }
  out += "  </NamedFilters>\n";
  if (SvnPath.empty()) {
    out += "  <SvnPath />\n";
  } else {
    // The path is free text, so pugixml writes this element and escapes characters such as an
    // ampersand. Printing the child rather than the document leaves out a second XML declaration.
    pugi::xml_document doc;
    doc.append_child("SvnPath").text().set(SvnPath.c_str());
    std::ostringstream ss;
    doc.first_child().print(ss, "", pugi::format_raw);
    out += "  " + ss.str() + "\n";
  }
  out += "</DebugConfig>";
  return out;
}

bool DebugConfig::Write(const std::string& fileName) const {
  return engine::WriteFileAtomic(fileName, ToXml()).ok;
}

MessageFilter DebugConfig::GetFilter() const {
  std::int32_t result = 0;
  bool noneSeen = false;
  for (const auto& f : NamedFilters) {
    if (!f.Enabled) continue;
    if (f.Filter == MessageFilter::All) return MessageFilter::All;
    // Only noted here, because an enabled All later in the list must still win: None then All
    // gives All, while System then None gives None.
    if (f.Filter == MessageFilter::None) noneSeen = true;
    result |= static_cast<std::int32_t>(f.Filter);
  }
  if (noneSeen) {
    // During Initialise this is judged by the old filter, since sFilter is assigned only after
    // GetFilter returns.
    DebugUtils::LogMessage(MessageFilter::System, "DebugUtils - Disabling all filters");
    return MessageFilter::None;
  }
  return static_cast<MessageFilter>(result);
}

}  // namespace OmrikVault
