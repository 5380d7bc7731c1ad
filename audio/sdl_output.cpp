#include "audio/sdl_output.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <span>

#include "sound/synth.h"

namespace audio {
namespace {

// ALSA writes its complaints about a missing sound card straight to standard error. A game
// without a device plays silently and says nothing, so they go nowhere while SDL looks for
// a device; only the main thread runs then.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0 && saved_ >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

SdlOutput::SdlOutput() : bank_(sound::RenderBank()), mixer_(bank_) {}

SdlOutput::~SdlOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a callback that is running
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlOutput::Open() {
  if (device_ != 0) return true;
  // The program handles its own stop signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const QuietStandardError quiet;
  if (!subsystem_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = sound::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBufferFrames;
  want.callback = &SdlOutput::Fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to what the device takes, so the callback always gets
  // mono floats at our rate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return false;
  bufferFrames_ = have.samples;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  static_cast<SdlOutput*>(self)->mixer_.Mix(std::span<float>(out, static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace audio
