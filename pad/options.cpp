#include "pad/options.h"

#include <sstream>
#include <string_view>

namespace pad {
namespace {

constexpr std::string_view kRumbleKey = "rumble";

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Keys compare ignoring the case of ASCII letters, as the settings file's reader has them.
bool SameKey(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

std::string BindingKey(const std::string& padType, Input input) {
  return padType + '/' + std::string(InputName(input));
}

const Mapping& PadOptions::MappingFor(const std::string& guid, const std::string& name) const {
  for (const std::string* type : {&guid, &name})
    if (const auto it = Mappings.find(*type); !type->empty() && it != Mappings.end()) return it->second;
  return DefaultMapping();
}

void PadOptions::Bind(const std::string& padType, Input input, Action action) {
  const auto it = Mappings.try_emplace(padType, DefaultMapping()).first;
  it->second[Index(input)] = action;
  if (it->second == DefaultMapping()) Mappings.erase(it);  // nothing of its own left to keep
}

void PadOptions::Reset(const std::string& padType) { Mappings.erase(padType); }

std::string PadOptions::ToText() const {
  std::ostringstream out;
  out << kRumbleKey << " = " << (Rumble ? "on" : "off") << '\n';
  // Only what differs from the default: a later change of the default reaches every input
  // the player never touched.
  for (const auto& [type, mapping] : Mappings)
    for (std::size_t i = 0; i < kInputCount; ++i)
      if (mapping[i] != DefaultMapping()[i])
        out << BindingKey(type, static_cast<Input>(i)) << " = " << ActionName(mapping[i]) << '\n';
  return out.str();
}

LineKind KindOf(std::string_view line, PadLine* read) {
  const std::string_view l = Trimmed(line);
  const auto first = l.find('=');
  if (l.empty() || l.front() == '#' || l.front() == ';' || first == std::string_view::npos) return LineKind::Other;
  // The rumble's key ends at the first '=', as the settings file reads every key, so that the
  // two readers never take one line for different things.
  if (SameKey(Trimmed(l.substr(0, first)), kRumbleKey)) {
    const std::string_view value = Trimmed(l.substr(first + 1));
    if (read) read->RumbleKey = true;
    if (value != "on" && value != "off") return LineKind::Damaged;
    if (read) read->RumbleOn = value == "on";
    return LineKind::Rumble;
  }
  // A pad's name may hold '=' but an action never does: the value follows the last one.
  const auto eq = l.rfind('=');
  const std::string_view key = Trimmed(l.substr(0, eq));
  const std::string_view value = Trimmed(l.substr(eq + 1));
  const auto slash = key.rfind('/');
  if (slash == std::string_view::npos) return LineKind::Other;  // some other setting
  const std::string_view type = Trimmed(key.substr(0, slash));
  const std::optional<Input> input = InputNamed(Trimmed(key.substr(slash + 1)));
  const std::optional<Action> action = ActionNamed(value);
  if (type.empty() || !input || !action) return LineKind::Damaged;
  if (read) *read = {std::string(type), *input, *action, false, false};
  return LineKind::Binding;
}

PadOptions PadOptions::FromText(const std::string& text, std::vector<std::string>* problems) {
  PadOptions options;
  std::istringstream in(text);
  std::string line;
  // Only the first rumble line counts, as for every key of the settings file: the settings
  // window shows that one, so the pads must not follow a later one.
  bool rumbleRead = false;
  while (std::getline(in, line)) {
    PadLine read;
    const LineKind kind = KindOf(line, &read);
    if (read.RumbleKey) {
      if (rumbleRead) continue;
      rumbleRead = true;
    }
    switch (kind) {
      case LineKind::Other: break;
      case LineKind::Rumble: options.Rumble = read.RumbleOn; break;
      case LineKind::Binding: options.Bind(read.PadType, read.In, read.What); break;
      case LineKind::Damaged:
        if (problems) problems->push_back("unknown rumble, pad, input or action: " + line);
        break;
    }
  }
  return options;
}

}  // namespace pad
