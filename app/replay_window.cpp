#include "app/replay_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/recording_reader.h"
#include "app/sim_script.h"
#include "game/brixa_form.h"
#include "ui/qt/playfield_painter.h"
#include "ui/qt/qt_platform.h"

namespace app {
namespace {

// The headless platform with the game's real pictures, so that the playfield can be painted.
class ShowingPlatform : public ui::headless::HeadlessPlatform {
 public:
  ui::Picture TemplatePicture(std::string_view name) override { return qt_.TemplatePicture(name); }
  ui::Picture StretchPicture(const ui::Picture& picture, int width, int height) override {
    return qt_.StretchPicture(picture, width, height);
  }

 protected:
  std::optional<ui::Picture> ReadPicture(const std::string& path) override { return qt_.LoadPicture(path); }

 private:
  ui::qt::QtPlatform qt_;
};

class PlayfieldView : public QWidget {
 public:
  explicit PlayfieldView(const ui::Form& form) : form_(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Brixa – Wiedergabe"));
    setFixedSize(std::max(1, form.Width()), std::max(1, form.Height()));
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter painter(this);
    ui::qt::PaintPlayfield(painter, form_, e->rect());
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape) close();
  }

 private:
  const ui::Form& form_;
};

// Runs the lines one after another; a `tick N` line becomes N ticks, one per timer interval.
class Player {
 public:
  Player(std::vector<std::string> lines, sim::Runner& runner) : lines_(std::move(lines)), runner_(runner) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Next(); });
  }
  void Start() { timer_.start(0); }
  int Status() const { return status_; }

 private:
  void Next() {
    while (index_ < lines_.size() && status_ == 0) {
      std::vector<std::string> words;
      const std::string& line = lines_[index_];
      game::TFormBrixa* form = runner_.Game();
      const bool tickLine = sim::SplitWords(line, words) && !words.empty() && words[0] == "tick" &&
                            words.size() <= 2 && !runner_.InBlock() && form;
      long long count = 1;
      // A count brixa-sim refuses goes to the runner whole, which reports it.
      if (tickLine && (words.size() == 1 || sim::ParseTickCount(words[1], count))) {
        if (ticksLeft_ < 0) ticksLeft_ = count;
        if (form->Closed() || form->Timer.Interval() <= 0) {
          // A stopped timer takes no time: the rest of the line at once, as brixa-sim does.
          status_ = runner_.RunLine(int(index_) + 1, "tick " + std::to_string(ticksLeft_));
          ticksLeft_ = 0;
        }
        if (ticksLeft_ > 0) {
          status_ = runner_.RunLine(int(index_) + 1, "tick");
          --ticksLeft_;
          Show();
          timer_.start(form->Timer.Interval());
          return;
        }
        ticksLeft_ = -1;
        ++index_;
        continue;
      }
      status_ = runner_.RunLine(int(index_) + 1, line);
      ++index_;
      Show();
    }
    if (status_ == 0) status_ = runner_.Finish();
    ShowFinalState();
    if (view_) view_->setWindowTitle(QStringLiteral("Brixa – Wiedergabe zu Ende"));
    else QCoreApplication::quit();  // nothing to watch
  }

  // When the game ends, its window goes at once, so the game does not redraw what the end
  // changed: the weapon in the heroine's hand and the item's count still show what she held.
  // The replay's window stays open, so it draws the state the game ended in.
  void ShowFinalState() {
    game::TFormBrixa* form = runner_.Game();
    if (!view_ || !form || !form->Closed()) return;
    form->Brixa.HideArmOverlays();
    form->Brixa.ComposePlayerSprite();
    form->PlaceHud();
    view_->update();
  }

  void Show() {
    game::TFormBrixa* form = runner_.Game();
    if (!form || !form->GameStarted) return;  // the menu was left: no game window to show
    if (!view_) {
      view_ = std::make_unique<PlayfieldView>(*form);
      view_->setAttribute(Qt::WA_QuitOnClose, true);
      view_->show();
    }
    view_->update();
  }

  std::vector<std::string> lines_;
  sim::Runner& runner_;
  std::size_t index_ = 0;
  long long ticksLeft_ = -1;  // ticks of the current `tick N` line still to run; -1: none begun
  int status_ = 0;
  QTimer timer_;
  std::unique_ptr<PlayfieldView> view_;
};

}  // namespace

int ReplayInWindow(const std::filesystem::path& script) {
  std::vector<std::string> lines;
  if (!sim::ReadRecording(script, lines, std::cerr)) return 2;
  sim::Runner runner(std::cout, std::cerr, std::make_unique<ShowingPlatform>());
  if (const std::string error = runner.Confine(script); !error.empty()) {
    std::cerr << "ERROR line 0: " << error << '\n';
    return 2;
  }
  Player player(std::move(lines), runner);
  player.Start();
  QApplication::setQuitOnLastWindowClosed(true);
  QApplication::exec();
  return player.Status();
}

}  // namespace app
