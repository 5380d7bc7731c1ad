#pragma once
// The headless backend: no windows. Question boxes take queued answers, modal forms run
// queued "visits" (scripted user actions), the screen has a set size, pictures have only
// their sizes, and random numbers come from a fixed seed. Everything the game shows is
// reported as a line of text.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/platform.h"

namespace ui::headless {

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();

  // Set-up.
  ScreenSize ScreenDim;
  void Seed(std::uint32_t seed) { rng_.seed(seed); }

  // Answers for the coming question boxes (mrYes, mrNo, mrCancel); an empty queue answers
  // Yes. Boxes with only an OK button take nothing from the queue.
  std::deque<int> Answers;
  // Scripted visits of a modal form, by class name. A visit acts on the form (types, clicks);
  // the form closes when a visit sets its modal result; with no visit left it is closed by
  // its close box. A visit that closes when done leaves no window open behind it: if the
  // form is still open afterwards, its close box closes it.
  struct Visit {
    template <class F>
      requires std::is_invocable_v<F&, Form&>
    Visit(F act, bool closeWhenDone = false) : Act(std::move(act)), CloseWhenDone(closeWhenDone) {}
    std::function<void(Form&)> Act;
    bool CloseWhenDone = false;
  };
  std::map<std::string, std::deque<Visit>> Visits;
  // Files chosen in the coming file-open dialogs; none queued: the dialog is cancelled.
  std::deque<std::string> Picks;

  // Receives "MSG caption|text|answer" and "DIALOG class" lines.
  std::function<void(const std::string&)> Report;
  // Receives the game's sound events; unset: silence.
  std::function<void(Sound)> OnSound;
  void PlaySound(Sound s) override {
    if (OnSound) OnSound(s);
  }

  // The pads "attached", one entry per pad.
  std::vector<PadType> Pads;
  std::vector<PadType> PadTypes() const override { return Pads; }

  ScreenSize Screen() const override { return ScreenDim; }
  Picture TemplatePicture(std::string_view name) override;
  // Asks MayReadPicture first, then reads the file with ReadPicture.
  std::optional<Picture> LoadPicture(const std::string& path) final;
  // A replay of a stranger's recording reads no picture outside its own folder: a path this
  // refuses loads as no picture at all. Unset: every path may be read.
  std::function<bool(const std::string& path)> MayReadPicture;
  std::optional<std::string> FileOpen(const std::string& filter) override;
  void Randomize() override {}  // stays with the seed, so runs repeat exactly
  int Random(int n) override;
  // Numbers the coming Random calls return (each reduced to 0..n-1) before the seeded
  // generator takes over again; for tests that need one particular draw.
  std::deque<int> Rolls;

 protected:
  // The picture file itself; here only its size is kept.
  virtual std::optional<Picture> ReadPicture(const std::string& path);
  int DoMessageBox(const std::string& caption, const std::string& text, Buttons buttons) override;
  int DoShowModal(Form& form) override;

 private:
  std::mt19937 rng_;
};

// "\r" and "\n" written as the two characters \r, for one-line reports.
std::string OneLine(const std::string& text);

}  // namespace ui::headless
