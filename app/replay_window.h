#pragma once
// Brixa --replay FILE: a recording (or any brixa-sim script) played back in a window for a
// person to watch. The lines run through brixa-sim's own runner, so the replay is the same
// as brixa-sim's, printing the same lines; only the pictures are painted, and every tick
// waits for the game timer's interval, so the game moves at the speed it was played. The
// windows of the recording (the start menu, boxes, dialogs) act unseen, as in brixa-sim.
// The recording may come from anyone, so it runs in brixa-sim's replay mode: it reads only
// files of its own folder and saves only into a private copy.

#include <filesystem>

namespace app {

// Plays the script; returns brixa-sim's exit status for it (0, 1 for a check that did not
// match, 2 for an error). The window stays open at the end until it is closed or Esc is
// pressed. Needs a QApplication.
int ReplayInWindow(const std::filesystem::path& script);

}  // namespace app
