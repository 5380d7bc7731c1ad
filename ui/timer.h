#pragma once
// A periodic timer whose interval 0 means stopped. The backend that drives it listens to
// interval changes; headless, a script fires it by hand.

#include <functional>

namespace ui {

class Timer {
 public:
  int Interval() const { return interval_; }
  void SetInterval(int ms) {
    if (ms < 0) ms = 0;
    if (ms == interval_) return;
    interval_ = ms;
    if (OnIntervalChanged) OnIntervalChanged(ms);
  }
  bool Running() const { return interval_ > 0; }

  std::function<void()> OnTimer;             // the tick handler
  std::function<void(int)> OnIntervalChanged;  // for the backend

 private:
  int interval_ = 0;
};

}  // namespace ui
