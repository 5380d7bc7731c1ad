/*
 * Reads the [Gamepad] section by handing its lines, header excluded, to the pads' own parser.
 * Storing writes the rumble and only the pad types whose mapping differs between before and after.
 * Each such type loses every binding line for it, then gains one line per input that differs from
 * the default.
 */
#include "settings/pad_settings.h"

#include <set>
#include <string>

#include "settings/sound_settings.h"

namespace settings {
namespace {

const pad::Mapping& MappingOf(const pad::PadOptions& options, const std::string& type) {
  const auto it = options.Mappings.find(type);
  // A type without a mapping counts as the default: one set only in before differs, so its lines
  // are removed and none are added.
  return it == options.Mappings.end() ? pad::DefaultMapping() : it->second;
}

}  // namespace

pad::PadOptions PadOptionsOf(const IniFile& ini) { return pad::PadOptions::FromText(ini.SectionText(kPadSection)); }

void StorePadOptions(IniFile& ini, const pad::PadOptions& before, const pad::PadOptions& after) {
  StoreRumble(ini, after.Rumble);
  std::set<std::string> types;
  for (const pad::PadOptions* options : {&before, &after})
    for (const auto& [type, mapping] : options->Mappings) types.insert(type);
  for (const std::string& type : types) {
    const pad::Mapping& mapping = MappingOf(after, type);
    if (MappingOf(before, type) == mapping) continue;
    ini.RemoveLines(kPadSection, [&type](std::string_view line) {
      pad::PadLine read;
      return pad::KindOf(line, &read) == pad::LineKind::Binding && read.PadType == type;
    });
    // Only what differs from the default, as the pads' text form keeps it.
    for (std::size_t i = 0; i < pad::kInputCount; ++i)
      if (mapping[i] != pad::DefaultMapping()[i])
        ini.Add(kPadSection, pad::BindingKey(type, static_cast<pad::Input>(i)), pad::ActionName(mapping[i]));
  }
}

}  // namespace settings
