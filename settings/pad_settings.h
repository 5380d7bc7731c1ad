#pragma once
// The pads' settings in the section [Gamepad] of the settings file: the rumble switch and
// the buttons changed from the default, per pad type, in the pads' own text form (see
// pad/options.h). Lines of the section that are no pad setting, or that cannot be read,
// stay where they are when the settings are stored.

#include "pad/options.h"
#include "settings/ini_file.h"

namespace settings {

pad::PadOptions PadOptionsOf(const IniFile& ini);

// Writes what `after` changed against `before` (the settings as they were read): the
// rumble, and the lines of each pad type whose buttons changed. A pad type nobody changed
// keeps its lines as they are, even when the file gained some since it was read.
void StorePadOptions(IniFile& ini, const pad::PadOptions& before, const pad::PadOptions& after);

}  // namespace settings
