/*
 * Routes the Qt platform's sound events to the event player and chains onto the timer's interval
 * callback, so a zero interval marks the game as stopped; the destructor unhooks both.
 */
#include "audio/game_sound.h"

#include "ui/qt/qt_platform.h"
#include "ui/timer.h"

namespace audio {

GameSound::GameSound(ui::qt::QtPlatform& platform, ui::Timer& timer)
    : platform_(platform), timer_(timer), previousOnInterval_(timer.OnIntervalChanged), events_(output_.Mixer()) {
  output_.Open();  // no device: the events are still taken, and nothing is heard
  events_.GameRunning(timer_.Running());
  timer_.OnIntervalChanged = [this](int ms) {
    // The earlier handler still runs first, so its owner keeps getting interval changes.
    if (previousOnInterval_) previousOnInterval_(ms);
    events_.GameRunning(ms > 0);
  };
  platform_.SoundSink = [this](ui::Sound s) { events_.Event(s); };
}

GameSound::~GameSound() {
  platform_.SoundSink = nullptr;
  timer_.OnIntervalChanged = previousOnInterval_;
}

}  // namespace audio
