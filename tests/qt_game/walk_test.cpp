// Brixa in her real window: the game started as the program starts it (save file, start
// menu, FormCreate), the painted GameWindow shown, keys sent to the window as Qt key events,
// and the window's own tick timer fired once per step. No sleeps: the test never spins the
// event loop, so the QTimer only ticks when a step fires it.
//
// walkThroughTheFirstScreen: level 1 from the start to just before the fire.
// posesWithThreeWeapons: standing, ducking and looking up with the pistol, the uzi and the
// rocket launcher, each checked in the model and in the painted frame. With
// BRIXA_SCREENSHOT_DIR set it also writes the nine cells as one picture, poses.png, there:
//
//   BRIXA_SCREENSHOT_DIR=docs QT_QPA_PLATFORM=offscreen build/tests/qt_game/qt_walk_tests posesWithThreeWeapons
//
// fiveWeaponsFiring: each of the five weapons fired standing, ducking and looking up, with
// its bullet, rocket or flame painted where the model has it; weapons.png with the same
// variable.
// enemiesOfLevel1: level 1's lower floor with its patrolling, shooting enemies.
// bossOfLevel10: the saucer with its floppy disks, its beam and a beamed-down alien.
// Both write level-1-enemies.png and level-10-boss.png the same way.
// devicesInTheWindow: levels 2, 3, 4 and 6 with the view at their devices (the key, the
// switch between the animated water, the burning fuse, the target over the fire), each
// device painted where the model has it; level-N.png with the same variable.
// eggGalleryByMouse: in level 9 the pointer is a cross-hair and a mouse click on a falling
// egg hits it.
// playLevel1ToItsEnd: the key presses and ticks of the headless script that finishes level
// 1 (tests/e2e/levels_play_1.sim), sent to the real window as Qt key events; level 2 follows.

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "game/brixa_form.h"
#include "game/overlay_table.h"
#include "savefile/save_data.h"
#include "savefile/save_file.h"
#include "ui/controls.h"
#include "ui/qt/game_window.h"
#include "ui/qt/pixels.h"
#include "ui/qt/playfield_painter.h"
#include "ui/qt/qt_platform.h"

#include "started_game.h"

namespace {

using started_game::Game;

// Share of a sprite's opaque picture pixels that the frame shows unchanged at the sprite's
// place (pixels inside `skip` and outside the frame left out). 1 means the sprite is painted
// exactly where the model has it; a sprite that is not painted there scores near 0.
double PaintedShare(const QImage& frame, const ui::Sprite& sprite, const QRect& skip = {}) {
  const QPixmap* pixmap = ui::qt::PixmapFor(sprite.GetPicture(), sprite.Transparent);
  if (!pixmap) return 0;
  const QImage picture = pixmap->toImage().convertToFormat(QImage::Format_ARGB32);
  int counted = 0, same = 0;
  for (int y = 0; y < picture.height() && y < sprite.Height; ++y) {
    for (int x = 0; x < picture.width() && x < sprite.Width; ++x) {
      const QRgb want = picture.pixel(x, y);
      const QPoint at(sprite.Left + x, sprite.Top + y);
      if (qAlpha(want) != 255 || !frame.rect().contains(at) || skip.contains(at)) continue;
      ++counted;
      if (frame.pixel(at) == want) ++same;
    }
  }
  return counted == 0 ? 0 : double(same) / counted;
}

QRect RectOf(const ui::Control& c) { return {c.Left, c.Top, c.Width, c.Height}; }

// The keys a brixa-sim script names, as the keyboard sends them.
struct QtKey {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
};
const std::map<std::string, QtKey> kScriptKeys = {
    {"Left", {Qt::Key_Left, Qt::NoModifier}},   {"Right", {Qt::Key_Right, Qt::NoModifier}},
    {"Up", {Qt::Key_Up, Qt::NoModifier}},       {"Down", {Qt::Key_Down, Qt::NoModifier}},
    {"Ctrl", {Qt::Key_Control, Qt::NoModifier}}, {"Alt", {Qt::Key_Alt, Qt::NoModifier}},
    {"Shift", {Qt::Key_Shift, Qt::NoModifier}}, {"Num0", {Qt::Key_0, Qt::KeypadModifier}},
};

}  // namespace

class WalkTest : public QObject {
  Q_OBJECT

 private slots:
  // Level 1 from the start: over block 22 with a jump, under block 23 ducking (the block
  // hangs 96 pixels above the floor: too high to jump onto from the floor, too low to walk
  // under upright), the pistol picked up on the way, and on until the view has scrolled,
  // stopping on the last floor block before the fire at x 840.
  void walkThroughTheFirstScreen() {
    Game g;
    QVERIFY(g.Start(1));
    game::TFormBrixa& f = *g.Form;
    QCOMPARE(int(f.CurrentPlayer), 1);
    QCOMPARE(int(f.CurrentLevel), 1);
    QCOMPARE(f.Timer.Interval(), 50);  // speed 3
    QVERIFY(g.Window->TickTimer().isActive());
    QCOMPARE(g.Window->TickTimer().interval(), 50);
    QCOMPARE(f.Energy, 200);  // normal difficulty
    QCOMPARE(f.Weapons.AmmoPistol, 0);
    QCOMPARE(g.LevelX(), 68);
    QCOMPARE(g.LevelY(), 406);
    const ui::Sprite& pistol = f.Spr("Pistole1");
    QVERIFY(pistol.Visible);
    QCOMPARE(pistol.Left + f.HorzScrollBar().Position, 592);
    QCOMPARE(pistol.Top + f.VertScrollBar().Position, 440);
    QCOMPARE(PaintedShare(g.Frame(), pistol), 1.0);

    const ui::ScreenSize screen = g.Platform.Screen();
    const int thirdW = screen.Width / 3, thirdH = screen.Height / 3;
    QVERIFY2(2 * screen.Width / 3 < 700, "the view must scroll before she reaches x 700");
    bool scrolledRight = false;
    // Ticks with the checks that hold on every tick of this walk: she never loses energy,
    // no box or dialog opens, and once the view moves it keeps her in its middle third.
    auto ticks = [&](int n) {
      for (int i = 0; i < n; ++i) {
        QVERIFY(g.Tick());
        QCOMPARE(f.Energy, 200);
        QCOMPARE(f.BrixaEnergiebalken->Width, 200);
        QCOMPARE(g.Platform.Boxes, QStringList());
        QCOMPARE(g.Platform.Dialogs, QStringList());
        QVERIFY(!f.Closed());
        QCOMPARE(int(f.CurrentLevel), 1);
        if (f.HorzScrollBar().Position > 0) {
          scrolledRight = true;
          QVERIFY2(g.Brixa().Left >= thirdW && g.Brixa().Left <= 2 * screen.Width / 3,
                   qPrintable(QString("Left %1 outside the middle third").arg(g.Brixa().Left)));
        }
        if (f.VertScrollBar().Position > 0)
          QVERIFY2(g.Brixa().Top >= thirdH && g.Brixa().Top <= 2 * thirdH,
                   qPrintable(QString("Top %1 outside the middle third").arg(g.Brixa().Top)));
      }
    };

    // Four steps of 20 to the right; gravity sets her on the floor (top 550 - 1 - 141).
    g.Press(Qt::Key_Right);
    ticks(4);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(g.LevelX(), 148);
    QCOMPARE(g.LevelY(), 408);

    // Jump: she rises against block 22 (stopping a pixel before it), walks on once her feet
    // are above it, and comes down on the floor behind it. Tapping Alt is enough: the jump
    // runs its twelve ticks by itself.
    g.Press(Qt::Key_Alt);
    ticks(2);
    if (QTest::currentTestFailed()) return;
    QVERIFY(f.Brixa.JumpTick > 0);
    QCOMPARE(g.LevelX(), 161);
    g.Release(Qt::Key_Alt);
    QVERIFY(!f.Brixa.JumpHeld);
    ticks(12);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(f.Brixa.JumpTick, 0);
    QCOMPARE(g.LevelX(), 361);
    QCOMPARE(g.LevelY(), 408);

    // Duck and walk on under block 23 and over the pistol.
    g.Press(Qt::Key_Down);
    QVERIFY(f.Brixa.Ducking);
    QCOMPARE(g.Brixa().GetPicture().Source, std::string("BrixaRunterRechts"));
    QCOMPARE(g.LevelY(), 469);
    ticks(8);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(g.LevelX(), 521);  // right under block 23 (520..560)
    QCOMPARE(g.LevelY(), 469);
    QCOMPARE(f.Weapons.AmmoPistol, 0);
    ticks(4);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(g.LevelX(), 601);
    QCOMPARE(f.Weapons.AmmoPistol, 120);
    QVERIFY(!pistol.Visible);
    QCOMPARE(int(f.SelectedItem), 0);  // picking up does not select

    // Up again behind the block: she stands at once, the floor under her feet.
    g.Release(Qt::Key_Down);
    QVERIFY(!f.Brixa.Ducking);
    QCOMPARE(g.Brixa().GetPicture().Source, std::string("BrixaRechts"));
    QCOMPARE(g.LevelY(), 408);

    ticks(6);
    if (QTest::currentTestFailed()) return;
    g.Release(Qt::Key_Right);
    QVERIFY(!f.Brixa.WalkingRight);
    QCOMPARE(g.LevelX(), 721);
    QCOMPARE(g.LevelY(), 408);

    // Standing still: nothing pulls her on into the fire tiles, which start at x 840.
    ticks(10);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(g.LevelX(), 721);
    QCOMPARE(g.LevelY(), 408);
    QVERIFY(g.LevelX() + g.Brixa().Width < 840);
    QVERIFY(f.DeadlyTiles[1]->Visible);
    QCOMPARE(f.DeadlyTiles[1]->Left + f.HorzScrollBar().Position, 840);

    // The view followed her: she walked out of the middle third to the right, so it holds
    // her at its right edge.
    QVERIFY(scrolledRight);
    QCOMPARE(g.Brixa().Left, 2 * screen.Width / 3);
    QCOMPARE(f.HorzScrollBar().Position, 721 - 2 * screen.Width / 3);

    // The window paints her where the model has her, and the pistol no longer.
    const QImage frame = g.Frame();
    QCOMPARE(PaintedShare(frame, g.Brixa(), RectOf(f.Spr("ArmRechts"))), 1.0);
    QVERIFY(f.Spr("ArmRechts").Visible);
    QVERIFY(PaintedShare(frame, pistol) < 0.5);
  }

  void posesWithThreeWeapons() {
    Game g;
    QVERIFY(g.Start(1));
    game::TFormBrixa& f = *g.Form;
    f.Weapons.AmmoPistol = 120;
    f.Weapons.AmmoUzi = 100;
    f.Weapons.AmmoRockets = 70;
    QVERIFY(g.Tick());  // down onto the floor
    const int feet = g.Brixa().Top + g.Brixa().Height;
    const int left = g.Brixa().Left;

    // The frame around her, the same for every pose: room for the longest weapon on the
    // right and the tallest one above her head, and a strip of the floor below; it ends
    // short of block 22.
    const QRect cell(left - 45, feet - 225, 170, 250);

    struct Weapon {
      const char* Name;
      game::byte Item;
      const char* Hud;  // the item picture in the top right corner
      const char* Count;
      const char* Standing;
      const char* Ducking;
      const char* LookingUp;
    };
    // In the order Shift selects them: the rifle and the flamethrower have no ammunition.
    const Weapon weapons[] = {
        {"pistol", game::kPistol, "Pistole", "120", "PistoleRechts", "SitzPistoleRechts", "ObenPistoleRechts"},
        {"uzi", game::kUzi, "GUzi", "100", "GUziRechts", "UntenArmGUziRechts", "GUziObenRechts"},
        {"rocket launcher", game::kRocketLauncher, "Raketenwerfer", "70", "RaketenwerferRechts",
         "SitzRaketenwerferRechts", "RaketenwerferObenRechts"},
    };
    QList<QList<QImage>> cells;

    for (const Weapon& w : weapons) {
      g.Press(Qt::Key_Shift);
      g.Release(Qt::Key_Shift);
      QCOMPARE(int(f.SelectedItem), int(w.Item));
      QCOMPARE(f.GewahlteWaffe->GetPicture().Source, std::string(w.Hud));
      QCOMPARE(f.SchussAnzahl->Caption, std::string(w.Count));
      QList<QImage> row;

      // One pose: the body picture, the one overlay, her feet on the floor, and both
      // painted at their places (each where the other does not cover it).
      auto check = [&](const char* body, const char* overlay) {
        QVERIFY(g.Tick());  // gravity settles her
        QCOMPARE(g.Brixa().GetPicture().Source, std::string(body));
        QCOMPARE(g.VisibleOverlays(), QStringList{overlay});
        QCOMPARE(g.Brixa().Top + g.Brixa().Height, feet);
        QCOMPARE(g.Brixa().Left, left);
        const ui::Sprite& o = f.Spr(overlay);
        QVERIFY2(cell.contains(RectOf(o)) && cell.contains(RectOf(g.Brixa())), overlay);
        const QImage frame = g.Frame();
        QCOMPARE(PaintedShare(frame, g.Brixa(), RectOf(o)), 1.0);
        QCOMPARE(PaintedShare(frame, o, RectOf(g.Brixa())), 1.0);
        row << frame.copy(cell);
      };

      check("BrixaRechts", w.Standing);
      if (QTest::currentTestFailed()) return;
      g.Press(Qt::Key_Down);
      check("BrixaRunterRechts", w.Ducking);
      if (QTest::currentTestFailed()) return;
      g.Release(Qt::Key_Down);
      g.Press(Qt::Key_Up);
      check("BrixaHochRechts", w.LookingUp);
      if (QTest::currentTestFailed()) return;
      g.Release(Qt::Key_Up);
      QVERIFY(g.Tick());
      QCOMPARE(g.Brixa().GetPicture().Source, std::string("BrixaRechts"));
      QCOMPARE(g.Brixa().Top + g.Brixa().Height, feet);
      cells << row;
    }
    QCOMPARE(f.Energy, 200);
    QCOMPARE(g.Platform.Boxes, QStringList());

    const QString dir = qEnvironmentVariable("BRIXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    const QString path = QDir(dir).filePath("poses.png");
    QVERIFY2(ComposeGrid(cells, {"standing", "ducking", "looking up"},
                         {"pistol", "uzi", "rocket launcher"}).save(path),
             qPrintable(path));
    qInfo("wrote %s", qPrintable(path));
  }

  // On level 6's open upper floor, with every weapon loaded: the shoot key fires the pistol,
  // the rifle and the rocket launcher at once and shows the flame; the uzi fires with the
  // next tick. Each shot is painted where the model has it.
  void fiveWeaponsFiring() {
    Game g;
    QVERIFY(g.Start(6, 6));
    game::TFormBrixa& f = *g.Form;
    f.Weapons.AmmoPistol = f.Weapons.AmmoUzi = f.Weapons.AmmoRifle = f.Weapons.AmmoFlamethrower = f.Weapons.AmmoRockets = 50;
    f.Spr("Pistole1").Visible = false;  // the level's pistol lies in the rockets' way
    QVERIFY(g.Tick());  // down onto the floor
    // The first release of the shoot key arms the single shots.
    g.Press(Qt::Key_Control);
    g.Release(Qt::Key_Control);
    const QRect cell(0, 0, 470, g.Brixa().Top + g.Brixa().Height + 12);

    struct Weapon {
      const char* Name;
      game::byte Item;
    };
    const Weapon weapons[] = {{"pistol", game::kPistol}, {"uzi", game::kUzi}, {"rifle", game::kRifle},
                              {"flamethrower", game::kFlamethrower}, {"rocket launcher", game::kRocketLauncher}};
    // What flies: the first bullet in flight, the rocket or the flame.
    auto shot = [&]() -> const ui::Sprite* {
      if (f.Flammen->Visible) return f.Flammen;
      for (int k = 1; k <= 3; ++k)
        if (f.Weapons.Rockets[k]->Visible) return f.Weapons.Rockets[k];
      for (int i = 1; i <= 20; ++i)
        if (f.Weapons.Shots[i].Image->Visible) return f.Weapons.Shots[i].Image;
      return nullptr;
    };
    // Lets everything in flight leave before the next shot.
    auto clear = [&] {
      for (int i = 0; i < 40 && shot(); ++i) QVERIFY(g.Tick());
      QVERIFY(!shot());
    };
    QList<QList<QImage>> cells;
    for (const Weapon& w : weapons) {
      g.Press(Qt::Key_Shift);
      g.Release(Qt::Key_Shift);
      QCOMPARE(int(f.SelectedItem), int(w.Item));
      QList<QImage> row;
      for (Qt::Key pose : {Qt::Key_unknown, Qt::Key_Down, Qt::Key_Up}) {
        if (pose != Qt::Key_unknown) g.Press(pose);
        QVERIFY(g.Tick());
        if (w.Item == game::kRifle) {  // the rifle fires on every second press only
          g.Press(Qt::Key_Control);
          g.Release(Qt::Key_Control);
        }
        g.Press(Qt::Key_Control);
        if (w.Item == game::kUzi) QVERIFY(g.Tick());
        const ui::Sprite* flying = shot();
        QVERIFY2(flying, w.Name);
        const QImage frame = g.Frame();
        // Only the HUD at the window's top stays in front of the raised flame; the rockets
        // are drawn early, behind her and her launcher.
        QRect covered(0, 0, f.BrixaEnergiebalken->Left + f.BrixaEnergiebalken->Width,
                      f.BrixaEnergiebalken->Top + f.BrixaEnergiebalken->Height);
        if (w.Item == game::kRocketLauncher) {
          covered = RectOf(g.Brixa());
          for (const QString& overlay : g.VisibleOverlays()) covered |= RectOf(f.Spr(overlay.toStdString()));
        }
        QVERIFY2(PaintedShare(frame, *flying, covered) == 1.0, w.Name);
        row << frame.copy(cell);
        g.Release(Qt::Key_Control);
        if (pose != Qt::Key_unknown) g.Release(pose);
        clear();
        if (QTest::currentTestFailed()) return;
      }
      cells << row;
    }
    QCOMPARE(g.Platform.Boxes, QStringList());

    const QString dir = qEnvironmentVariable("BRIXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    const QString path = QDir(dir).filePath("weapons.png");
    QVERIFY2(ComposeGrid(cells, {"standing", "ducking", "looking up"},
                         {"pistol", "uzi", "rifle", "flamethrower", "rocket launcher"}).save(path),
             qPrintable(path));
    qInfo("wrote %s", qPrintable(path));
  }

  // After each tick and key the window repaints only what changed: the frame it then shows,
  // the last one with the changed area painted over it, is the frame a full repaint gives.
  // Standing still paints nothing; a step repaints her old and new place, not the window.
  void repaintsOnlyWhatChanged() {
    Game g;
    QVERIFY(g.Start(1));
    const QSize size = g.Window->size();
    auto full = [&] {
      QImage frame(size, QImage::Format_ARGB32_Premultiplied);
      QPainter painter(&frame);
      ui::qt::PaintPlayfield(painter, *g.Form);
      return frame;
    };
    QImage shown = full();
    int partial = 0;  // repaints smaller than the window
    auto check = [&](const char* what) {
      const QRegion change = g.Window->LastChange();
      if (!change.isEmpty()) {
        QPainter painter(&shown);
        painter.setClipRegion(change);
        ui::qt::PaintPlayfield(painter, *g.Form, change.boundingRect());
      }
      if (change != QRegion(g.Window->rect())) ++partial;
      QVERIFY2(shown == full(), what);
    };

    for (int i = 0; i < 4; ++i) {  // she lands on the floor
      QVERIFY(g.Tick());
      check("landing");
    }
    for (int i = 0; i < 3; ++i) {
      QVERIFY(g.Tick());
      QVERIFY2(g.Window->LastChange().isEmpty(), "an idle tick repaints");
    }

    const QRect before = RectOf(g.Brixa());
    g.Press(Qt::Key_Right);
    check("turning right");
    QVERIFY(g.Tick());
    check("one step");
    const QRegion step = g.Window->LastChange();
    QVERIFY(step.contains(before) && step.contains(RectOf(g.Brixa())));
    QVERIFY(step != QRegion(g.Window->rect()));

    // On to the scrolling part as in the walk above: over block 22, ducking under block 23
    // and over the pistol, which is picked up.
    auto ticks = [&](int n, const char* what) {
      for (int i = 0; i < n && !QTest::currentTestFailed(); ++i) {
        QVERIFY(g.Tick());
        check(what);
      }
    };
    ticks(3, "walking");
    g.Press(Qt::Key_Alt);
    check("jumping");
    ticks(2, "jumping");
    g.Release(Qt::Key_Alt);
    ticks(12, "jumping");
    g.Press(Qt::Key_Down);
    check("ducking");
    ticks(12, "ducking");
    g.Release(Qt::Key_Down);
    check("standing up");
    ticks(6, "walking on");
    if (QTest::currentTestFailed()) return;
    QVERIFY(g.Form->HorzScrollBar().Position > 0);
    QVERIFY(partial > 10);
  }

  // Level 1 with the heroine put down on the lower floor at x 700, where the enemy of slot 4
  // patrols and shoots at her. (Its shots fly only in the part of the window that the
  // shooting area, shifted by the scroll position, still covers.)
  void enemiesOfLevel1() {
    Game g;
    QVERIFY(g.Start(1));
    game::TFormBrixa& f = *g.Form;
    g.Brixa().Left = 700 - f.HorzScrollBar().Position;
    g.Brixa().Top = 700 - f.VertScrollBar().Position;
    const QRect window(0, 0, g.Window->width(), g.Window->height());
    // Until the enemy has walked well into the view and its shot is in the air.
    bool shotSeen = false;
    for (int i = 0; i < 60 && !shotSeen; ++i) {
      QVERIFY(g.Tick());
      shotSeen = f.Foes.AlienShots[4]->Visible && window.contains(RectOf(*f.Foes.AlienShots[4])) &&
                 f.Foes.Aliens[4]->Left + f.Foes.Aliens[4]->Width < window.width();
    }
    QVERIFY(shotSeen);
    QCOMPARE(g.Platform.Boxes, QStringList());
    const QImage frame = g.Frame();
    // The shot and the enemies in the view are painted where the model has them; blocks
    // and the floor may cover an enemy's feet.
    QVERIFY(PaintedShare(frame, *f.Foes.AlienShots[4]) > 0.9);
    int enemiesInView = 0;
    for (int k = 1; k <= 4; ++k) {
      const ui::Sprite& alien = *f.Foes.Aliens[k];
      if (!alien.Visible || !window.intersects(RectOf(alien))) continue;
      ++enemiesInView;
      QVERIFY2(PaintedShare(frame, alien) > 0.6, qPrintable(QString("enemy %1").arg(k)));
    }
    QVERIFY(enemiesInView >= 1);
    SaveScreenshot(frame, "level-1-enemies.png");
  }

  // Level 10 until the saucer, carrying its floppy disks, beams down an alien; she is given
  // energy enough to stand the saucer's bottom pass over her.
  void devicesInTheWindow() {
    struct Row {
      int Level;
      int X, FeetY;         // where she stands, in the level
      const char* Device;   // a device sprite that must be painted
      const char* Surface;  // an animated surface in the view, or nullptr
    };
    const Row rows[] = {
        {2, 150, 823, "Schlussel1", nullptr},
        {3, 1602, 549, "Block42", "HalbWasser8"},
        {4, 250, 899, "Zundschnur", nullptr},
        {6, 2160, 499, "Zielscheibe", "HalbFeuer1"},
    };
    for (const Row& r : rows) {
      Game g;
      g.Platform.ScreenOverride = ui::ScreenSize{1024, 768};
      QVERIFY(g.Start(r.Level, 10));
      game::TFormBrixa& f = *g.Form;
      // Carried there with her arm, as a walk would carry them.
      const int dx = r.X - g.LevelX(), dy = r.FeetY - g.Brixa().Height - g.LevelY();
      g.Brixa().Left += dx;
      g.Brixa().Top += dy;
      f.Brixa.ShiftOverlaysX(dx);
      f.Brixa.ShiftOverlaysY(dy);
      f.FollowPlayer();
      const ui::Sprite& device = f.Spr(r.Device);
      std::string frameBefore = r.Surface ? f.Spr(r.Surface).GetPicture().Source : "";
      bool animated = false;
      for (int i = 0; i < 7; ++i) {
        QVERIFY(g.Tick());
        if (r.Surface && f.Spr(r.Surface).GetPicture().Source != frameBefore) animated = true;
      }
      QCOMPARE(g.Platform.Boxes, QStringList());
      QCOMPARE(int(f.CurrentLevel), r.Level);
      if (r.Surface) QVERIFY2(animated, r.Surface);
      const QImage frame = g.Frame();
      QVERIFY2(QRect(0, 0, frame.width(), frame.height()).contains(RectOf(device)), r.Device);
      QVERIFY2(PaintedShare(frame, device) > 0.9, r.Device);
      if (r.Level == 4) QCOMPARE(device.Width, 180 - 2);  // burnt two pixels in seven ticks
      SaveScreenshot(frame, ("level-" + std::to_string(r.Level) + ".png").c_str());
    }
  }

  void eggGalleryByMouse() {
    Game g;
    g.Platform.ScreenOverride = ui::ScreenSize{1024, 768};
    QVERIFY(g.Start(9, 10));
    game::TFormBrixa& f = *g.Form;
    QCOMPARE(g.Window->cursor().shape(), Qt::CrossCursor);
    for (int i = 0; i < 8; ++i) QVERIFY(g.Tick());
    const ui::Sprite& egg = *f.Weapons.Shots[1].Image;
    QVERIFY(egg.Visible);
    QCOMPARE(egg.GetPicture().Source, std::string("Ei"));
    QVERIFY(PaintedShare(g.Frame(), egg) > 0.9);
    // A click beside the egg hits nothing, one on it hits it.
    QTest::mouseClick(g.Window.get(), Qt::LeftButton, {}, QPoint(egg.Left + egg.Width + 40, egg.Top + 5));
    QCOMPARE(f.Gear.EggsLeft, 59);
    QTest::mouseClick(g.Window.get(), Qt::RightButton, {}, QPoint(egg.Left + egg.Width / 2, egg.Top + egg.Height / 2));
    QVERIFY(!egg.Visible);
    QCOMPARE(f.Gear.EggsLeft, 58);
    QCOMPARE(f.LabelEiTreff->Caption, std::string("Sie müssen noch: 58 Eier treffen"));
    // Back in another level the pointer is hidden again.
    f.CurrentLevel = 1;
    f.BuildLevel(1);
    QVERIFY(g.Tick());
    QCOMPARE(g.Window->cursor().shape(), Qt::BlankCursor);
  }

  void playLevel1ToItsEnd() {
    Game g;
    g.Platform.ScreenOverride = ui::ScreenSize{1024, 768};
    QVERIFY(g.Start(1));
    game::TFormBrixa& f = *g.Form;
    std::ifstream script(BRIXA_E2E_DIR "/levels_play_1.sim");
    QVERIFY(script.good());
    std::string line;
    int ticks = 0;
    while (std::getline(script, line)) {
      std::istringstream words(line);
      std::string command, arg;
      words >> command >> arg;
      if (command == "tick") {
        const int n = arg.empty() ? 1 : std::stoi(arg);
        for (int i = 0; i < n && int(f.CurrentLevel) == 1; ++i, ++ticks) QVERIFY(g.Tick());
        continue;
      }
      if (command != "down" && command != "up" && command != "press") continue;  // set-up, queries
      const auto key = kScriptKeys.find(arg);
      QVERIFY2(key != kScriptKeys.end(), arg.c_str());
      if (command != "up") QTest::keyPress(g.Window.get(), key->second.Key, key->second.Modifiers);
      if (command != "down") QTest::keyRelease(g.Window.get(), key->second.Key, key->second.Modifiers);
    }
    QCOMPARE(g.Platform.Boxes, QStringList{"Brixa|Super, Sie haben das 1. Level bestanden!"});
    QCOMPARE(int(f.CurrentLevel), 2);
    QCOMPARE(int(f.SaveData.Slot(1).MaxLevel), 2);
    // Level 2 is built: its start, its first blocks and its key, and the timer runs again.
    QCOMPARE(g.LevelX(), 30);
    QCOMPARE(f.BlockCount, 116);
    QCOMPARE(f.Schlussel1->Visible, true);
    QVERIFY(g.Window->TickTimer().isActive());
    QVERIFY(ticks > 400);
  }

  void bossOfLevel10() {
    Game g;
    QVERIFY(g.Start(10, 10));
    game::TFormBrixa& f = *g.Form;
    const ui::Sprite& beam = f.Spr("ImageBeam");
    f.Energy = 100000;
    // The boss follows the profile's see-through flag; drawn see-through, the floppy disks
    // show inside the saucer's glass bubble (an opaque saucer covers them).
    f.SaveData.Slot(1).BossTransparent = 1;
    bool beamedDown = false;
    for (int i = 0; i < 1000 && !beamedDown; ++i) {
      QVERIFY(g.Tick());
      const bool floppies = f.Spr("ImageFloppyRechts").Visible || f.Spr("ImageFloppyLinks").Visible;
      // A beam that shows above the alien's head, away from the left edge.
      beamedDown = f.Foes.Aliens[2]->Visible && beam.Visible && f.Foes.Aliens[1]->Left > 150 && floppies &&
                   beam.Top + 20 < f.Foes.Aliens[2]->Top;
      if (f.Foes.Aliens[2]->Visible && !beamedDown) f.Foes.Aliens[2]->Visible = false;  // wait for one in view
    }
    QVERIFY(beamedDown);
    QCOMPARE(g.Platform.Boxes, QStringList());
    const QImage frame = g.Frame();
    // The saucer is drawn in front of everything, the beam behind the alien at its foot.
    QCOMPARE(PaintedShare(frame, *f.Foes.Aliens[1]), 1.0);
    const ui::Sprite& floppies =
        f.Spr(f.Spr("ImageFloppyRechts").Visible ? "ImageFloppyRechts" : "ImageFloppyLinks");
    QVERIFY(PaintedShare(frame, floppies) > 0.3);  // seen through the bubble's glass
    QVERIFY(PaintedShare(frame, *f.Foes.Aliens[2]) > 0.9);
    // The beam is one stretched row of pixels: below the saucer it shows, not the sky.
    const QPoint middle(beam.Left + beam.Width / 2, beam.Top + 10);
    QVERIFY(frame.pixel(middle) != QColor(0, 0, 128).rgb());
    SaveScreenshot(frame, "level-10-boss.png");
  }

 private:
  static void SaveScreenshot(const QImage& frame, const char* name) {
    const QString dir = qEnvironmentVariable("BRIXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    const QString path = QDir(dir).filePath(QString::fromLatin1(name));
    QVERIFY2(frame.save(path), qPrintable(path));
    qInfo("wrote %s", qPrintable(path));
  }

  // The cells in a grid, each column headed by its pose and each row by its weapon.
  static QImage ComposeGrid(const QList<QList<QImage>>& cells, const QStringList& columns,
                            const QStringList& rows) {
    const QSize size = cells.front().front().size();
    const int gap = 6, head = 24, side = 150;
    QImage grid(side + columns.size() * (size.width() + gap) + gap,
                head + rows.size() * (size.height() + gap) + gap, QImage::Format_RGB32);
    grid.fill(QColor(32, 32, 32));
    QPainter p(&grid);
    QFont font = p.font();
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    for (int c = 0; c < columns.size(); ++c)
      p.drawText(QRect(side + gap + c * (size.width() + gap), 0, size.width(), head), Qt::AlignCenter,
                 columns[c]);
    for (int r = 0; r < rows.size(); ++r) {
      const int y = head + r * (size.height() + gap);
      p.drawText(QRect(gap, y, side - gap, size.height()), Qt::AlignVCenter | Qt::AlignLeft, rows[r]);
      for (int c = 0; c < columns.size(); ++c)
        p.drawImage(side + gap + c * (size.width() + gap), y, cells[r][c]);
    }
    return grid;
  }

};

QTEST_MAIN(WalkTest)
#include "walk_test.moc"
