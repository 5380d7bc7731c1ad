#pragma once
// How the game window shows the logical screen on the physical one: the scale factor, a window
// or full screen, and smooth motion. Filled from the settings file and the command line; the
// game logic never sees it (it only sees the logical screen size).

namespace ui {

struct DisplayOptions {
  // 0: automatic (fit the screen's height to 768 logical pixels, keeping at least 1024
  // logical pixels of width); otherwise a fixed factor of at least 1.
  double Scale = 0;
  // A decorated window with this client area; 0 x 0 plays full screen.
  int WindowWidth = 0;
  int WindowHeight = 0;
  // Paint between the ticks at the display's refresh, each sprite at its interpolated place;
  // off: the original's steps, ten a second.
  bool SmoothMotion = true;

  bool FullScreen() const { return WindowWidth <= 0 || WindowHeight <= 0; }
};

}  // namespace ui
