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
//   weapons.cpp, aliens.cpp, features.cpp   shots, enemies, level devices

#include <filesystem>
#include <string>
#include <string_view>

#include "game/state.h"
#include "ui/form.h"
#include "ui/platform.h"
#include "ui/timer.h"

namespace game {

// The one rectangle test of the game. Arguments per rectangle: left, top, height, width.
// Closed ranges: rectangles that only touch overlap.
bool Overlaps(int left1, int top1, int height1, int width1, int left2, int top2, int height2,
              int width2);
// The same for two controls' current rectangles.
bool Overlaps(const ui::Control& a, const ui::Control& b);

class TFormBrixa : public ui::Form, public GameState {
 public:
  // savePath is the save file the game reads and writes ("Brixa.dat" beside the program).
  TFormBrixa(ui::Platform& platform, std::filesystem::path savePath);
  ~TFormBrixa() override;

  const std::filesystem::path& SavePath() const { return savePath_; }
  ui::Timer Timer;

  // Start-up and speed.
  void FormCreate();
  void ApplySpeed();
  void FormClose();

  // Playfield.
  void BindPools();
  void PlaceBlock(int index, int left, int top, const ui::Sprite& source);
  void SetLevelExtent(int height, int width);
  void FollowPlayer(int step);
  void SetHudVisible(bool show);

  // The main tick.
  void TimerTimer();

  // Levels.
  void BuildLevel(int n);
  void SetAlienPictures(const ui::Sprite& templ);
  void Defeat(byte kind);

  // Keyboard, and what follows the dialogs.
  void FormKeyDown(int key);
  void FormKeyUp(int key);
  void ApplyCheatResults();
  void DressBossAfterOptions();

  // Movement.
  void WalkRight();
  void WalkLeft();
  void WalkBackwards();
  void JumpStep();
  void TryStandUp();
  void ShiftOverlaysX(int dx);
  void ShiftOverlaysY(int dy);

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

  // Weapons, enemies and level features (built by later work; called at their places).
  void BurnAliens();
  void FireUzi();
  void FirePistol();
  void FireRifle();
  void LaunchRocket();
  void MoveRockets();
  void PlaceFlame();
  void MoveShots();
  void ResolveShotHits();
  void AnimateWaterSurfaces();
  void AnimateFireSurfaces();
  void PatrolAliens();
  void AlienFire();
  void LevelEvents();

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
  void BuildLevelPart();
  void CommonTail();
  void DressEndBoss();
  void GravityStep();
  void CompleteLevel();  // a tick's level completion: message, progress, the next level
  bool ShowStartMenu();
  void RunDialog(int key);
  // Largest free step s (20..1, 0 if blocked) moving the heroine by s*(dx, dy) among the blocks.
  int FreeStep(int dx, int dy, bool withDeadlyTiles);
  // Marks training instruction `step` done if it is the current one; true when it did.
  bool TrainingHook(int step);
  // Re-places the flame while the shoot key is held with the flamethrower selected.
  void FlameRefresh();
  // What the first press of the shoot key does with the selected item.
  void PullTrigger();

  std::filesystem::path savePath_;
};

}  // namespace game
