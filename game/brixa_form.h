#pragma once
// TFormBrixa: the game window. It owns every sprite of the game and holds the shared game
// state; its member functions are the play logic, spread over one source file per concern:
//
//   form_create.cpp   start-up, speed, closing
//   playfield.cpp     sprite arrays, blocks, level extent, the view following the heroine
//   tick.cpp          the main tick: damage, goal, deadly tiles, held keys, gravity
//   build_level.cpp   the common reset and tail of every level build, the end boss's dress
//   levels.cpp        the level catalogue (data) and how it is applied
//   defeat.cpp        the retry / menu / continue question
//   keyboard.cpp      key presses and releases, dialogs opened, the boss dressed after options
//   cheats.cpp        the cheats carried out after the cheat dialog
//   movement.cpp      walking, jumping, standing up, moving the overlays
//   appearance.cpp    the heroine's picture and her arm / weapon overlay
//   inventory.cpp     item selection, medipack, key, pickups, HUD
//   aliens_patrol.cpp the enemies' walk between their turning points
//   alien_fire.cpp    the gunfire of enemy slots 3 and 4
//   end_boss_dress.cpp  the boss's look at the level build and after the options dialog
//   end_boss.cpp      the boss's flight, its extras, the beam and the beam-downs
//   level_events.cpp  the level devices: one script per level, each in its own file
//                     (training.cpp, level2.cpp .. level8.cpp, egg_gallery.cpp, boss_level.cpp)
//   level_devices.cpp the devices several levels share: sliding floors, key gates, key drops
//   surfaces.cpp      the animated water and fire surfaces

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/block_index.h"
#include "game/levels/level.h"
#include "game/state.h"
#include "menu/quick_start.h"
#include "ui/form.h"
#include "ui/platform.h"
#include "ui/timer.h"

namespace game {

// The one rectangle test of the game. Arguments per rectangle: left, top, height, width.
// Closed ranges: rectangles that only touch overlap. Inline: the probes run it thousands of
// times a second.
inline bool Overlaps(int left1, int top1, int height1, int width1, int left2, int top2,
                     int height2, int width2) {
  return top1 <= top2 + height2 && top2 <= top1 + height1 && left2 <= left1 + width1 &&
         left1 <= left2 + width2;
}
// The same for two controls' current rectangles.
inline bool Overlaps(const ui::Control& a, const ui::Control& b) {
  return Overlaps(a.Left, a.Top, a.Height, a.Width, b.Left, b.Top, b.Height, b.Width);
}

class TFormBrixa : public ui::Form, public GameState {
 public:
  // savePath is the save file the game reads and writes ("Brixa.dat" beside the program).
  TFormBrixa(ui::Platform& platform, std::filesystem::path savePath);
  ~TFormBrixa() override;

  const std::filesystem::path& SavePath() const { return savePath_; }
  ui::Timer Timer;

  // Start-up and speed.
  void FormCreate();
  // A choice made before start (the command line), played into the first start menu as if
  // typed there. A refused one shows the menu's message and leaves the menu open.
  std::optional<menu::MenuChoice> StartChoice;
  void ApplySpeed();
  void FormClose();

  // Playfield.
  void BindPools();
  void PlaceBlock(int index, int left, int top, const ui::Sprite& source);
  // Whoever moves a block other than through PlaceBlock calls this.
  void BlocksMoved() { blockIndex_.Invalidate(); }
  // Blocks 1..BlockCount whose box may touch the closed window rectangle
  // [left, right] x [top, bottom], in index order.
  BlockList BlocksNear(int left, int top, int right, int bottom);
  void SetLevelExtent(int height, int width);
  // The scroll ranges := the level extent panels' size (at creation and after every build).
  void SetScrollRangeToLevel();
  void FollowPlayer();
  void SetHudVisible(bool show);

  // The main tick.
  void TimerTimer();

  // Levels. What the current level adds to the common game.
  const Level& LevelRules() const { return LevelOf(CurrentLevel); }
  // Makes `n` the current level and builds it.
  void BuildLevel(int n);
  void Defeat(DefeatKind kind);

  // Keyboard, and what follows the dialogs.
  void FormKeyDown(int key);
  void FormKeyUp(int key);
  void ApplyCheatResults();
  // The options dialog has closed: the end boss may wear another look now.
  void DressBossAfterOptions() { LevelRules().OptionsClosed(*this); }

  // Movement.
  void WalkRight();
  void WalkLeft();
  void WalkBackwards();
  void JumpStep();
  void TryStandUp();
  void ShiftOverlaysX(int dx);
  void ShiftOverlaysY(int dy);
  // The probes. Largest free step s (20..1, 0 if blocked) moving the heroine by s*(dx, dy)
  // among the blocks (and, rising, the deadly tiles).
  int FreeStep(int dx, int dy, bool withDeadlyTiles);
  // Largest free fall d (20..1, 0 when she stands on a block); sets Falling.
  int FreeFall();

  // Appearance.
  void ComposePlayerSprite();
  void HideAllOverlays();
  void HideArmOverlays();

  // Inventory and HUD.
  void SelectNextItem();
  void UseMedipack();
  void UseKey();
  void CollectPickups();
  void PlaceHud();
  void PlaceControl(ui::Control& control, int left, int top);

  // Weapons.
  void BurnAliens();
  void FireUzi();
  void FirePistol();
  void FireRifle();
  void LaunchRocket();
  void MoveRockets();
  void PlaceFlame();
  void MoveShots();
  void ResolveShotHits();
  // The rocket in flight: 1 left, 2 right, 3 up, 0 none. With several shown (only a script
  // can do that) the last one counts, as the rocket step takes it.
  int FlyingRocket() const;

  // Enemies, level features and the animated surfaces.
  void AnimateWaterSurfaces();
  void AnimateFireSurfaces();
  void PatrolAliens();
  void AlienFire();
  // The current level's devices, once a tick.
  void LevelEvents() { LevelRules().Tick(*this); }

  // The end boss of level 10: one tick of its flight and beam, and the beam's growth.
  void BossStep(ui::Sprite& boss);
  void UpdateBeam();

  // A click on egg n (1..20): the sprite Schuss<n>'s mouse-down.
  void HitEgg(int n) { LevelRules().BulletClicked(*this, n); }
  // The player did what training stage `done` asks for.
  void TrainingDeed(TrainingStage done) { LevelRules().TrainingDeed(*this, done); }

  // The device and surface sprites the tick uses, bound once.
  struct DeviceSprites {
    ui::Sprite* Fuse = nullptr;          // Zundschnur
    ui::Sprite* GreyBlock = nullptr;     // GrauerBlock: a used switch
    ui::Sprite* Target = nullptr;        // Zielscheibe
    ui::Sprite* Flashlight = nullptr;    // Taschenlampe1
    ui::Sprite* Barrel = nullptr;        // GlasFass
    ui::Sprite* AlienInBarrel = nullptr; // ImageKrallenInDose
    ui::Sprite* CrackedPane = nullptr;   // SprungScheibe
    ui::Sprite* Egg = nullptr;           // Ei: level 8's egg, the gallery's egg picture
    ui::Sprite* KeyInventory = nullptr;  // Schlussel: its height places level 5's key
    ui::Sprite* Flamethrower = nullptr;  // Flammenwerfer1
    ui::Sprite* Pistol = nullptr;        // Pistole1
    ui::Sprite* PistolHud = nullptr;     // Pistole
    std::array<ui::Sprite*, 2> WaterFrames{};  // HalbSaureBild1, 2
    std::array<ui::Sprite*, 3> FireFrames{};   // HalbFeuerBild1..3
  } Device;
  void BindDeviceSprites();

  // A sprite of the window by name; the program stops on a name that does not exist,
  // because that is a fault in the code, never in data.
  ui::Sprite& Spr(std::string_view name) const;
  ui::Label& Lbl(std::string_view name) const;

  // Sprites the logic uses everywhere.
  ui::Sprite* ImageBrixa = nullptr;
  ui::Sprite* Ziel = nullptr;
  ui::Sprite* ZielHintergrund = nullptr;
  ui::Sprite* BrixaEnergiebalken = nullptr;
  ui::Sprite* GewahlteWaffe = nullptr;
  ui::Sprite* KeineGewahlteWaffe = nullptr;
  ui::Sprite* Flammen = nullptr;
  ui::Sprite* Schlussel1 = nullptr;
  ui::Label* LabelEnergie = nullptr;
  ui::Label* SchussAnzahl = nullptr;
  ui::Label* LabelEiTreff = nullptr;
  ui::Control* PanelX = nullptr;
  ui::Control* PanelY = nullptr;

  // The pictures and sprites the enemies and the end boss use every tick, bound once.
  struct EnemySprites {
    ui::Sprite* ClawLeft = nullptr;  // ImageGrunKrallenLinks / ...Rechts
    ui::Sprite* ClawRight = nullptr;
    ui::Sprite* BigLeft = nullptr;   // AlienGrunBigSammelLinks / ...Rechts
    ui::Sprite* BigRight = nullptr;
    ui::Sprite* ShotLeft = nullptr;  // AlienSchussLinks / ...Rechts
    ui::Sprite* ShotRight = nullptr;
    ui::Sprite* UfoLeft = nullptr;   // ImageUfoLinks / ...Rechts
    ui::Sprite* UfoRight = nullptr;
    ui::Sprite* FloppyLeft = nullptr;  // ImageFloppyLinks / ...Rechts
    ui::Sprite* FloppyRight = nullptr;
    ui::Sprite* Drumov = nullptr;
    ui::Sprite* Beam = nullptr;
  } Enemy;
  void BindEnemySprites();

  // Energy at full health for the current profile's difficulty; `fallback` for any other
  // difficulty value.
  int FullEnergy(int fallback) const;
  // The current profile, or nullptr when none is selected.
  savefile::TPlayerSlot* CurrentSlot();
  // Shows a message box with the game timer stopped around it.
  int Message(const std::string& caption, const std::string& text, ui::Buttons buttons);

 private:
  void CreateComponents();
  void CommonReset();
  void ShowDesignCaptions();
  void BuildLevelPart();
  void CommonTail();
  void SetAlienPictures(levels::AlienLook look);
  void GravityStep();
  void CompleteLevel();  // a tick's level completion: message, progress, the next level
  bool ShowStartMenu();
  void RunDialog(int key);
  // Re-places the flame while the shoot key is held with the flamethrower selected.
  void FlameRefresh();
  // What the first press of the shoot key does with the selected item.
  void PullTrigger();

  // Sprites the tick and the key handlers reach often, bound once when the components are
  // made instead of looked up by name on every call.
  void BindSprites();
  void ShiftOverlays(int dx, int dy);
  struct BoundOverlay {
    ui::Sprite* Overlay = nullptr;
    const ui::Sprite* XSizeOf = nullptr;  // whose width the row's XRule uses, if any
    const ui::Sprite* YSizeOf = nullptr;  // whose height the row's YRule uses, if any
  };
  static constexpr std::size_t kOverlayCount = 36;
  std::array<BoundOverlay, kOverlayCount> overlays_{};  // in the order of OverlayRows()
  std::array<ui::Sprite*, 12> armOverlays_{};           // in the order of ArmOverlayNames()
  std::array<const ui::Sprite*, 6> bodyPictures_{};      // by pose, then facing right / left
  std::array<ui::Sprite*, 6> pickups_{};                 // in the order pickups are collected
  ui::Sprite* keyhole_ = nullptr;
  void BindPickups();

  // Weapons.
  struct BoundSpawn {
    const ui::Sprite* XOf;
    const ui::Sprite* XSizeOf;
    const ui::Sprite* YOf;
    const ui::Sprite* YSizeOf;
    const ui::Sprite* Picture;
  };
  std::array<BoundSpawn, 18> spawns_{};  // in the order of the bullet spawn table
  void BindBulletSpawns();
  TShot* FreeShot();  // the first bullet of the pool not in flight, or nullptr
  void SpawnBullet(TShot& shot, byte kind);  // place, picture and direction; not shown yet
  void ShowAmmo(int count);
  const ui::Sprite* launcherLeft_ = nullptr;         // RaketenwerferLinks
  const ui::Sprite* launcherUpLeft_ = nullptr;       // RaketenwerferObenLinks
  const ui::Sprite* flamethrowerRight_ = nullptr;    // FlammenwerferRechts
  const ui::Sprite* flamethrowerUpRight_ = nullptr;  // FlammenwerferObenRechts
  std::array<const ui::Sprite*, 4> flamePictures_{}; // right, left, up facing right, up facing left

  std::filesystem::path savePath_;
  BlockIndex blockIndex_;
};

}  // namespace game
