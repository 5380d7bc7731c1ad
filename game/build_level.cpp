// Building a level: the common reset, the level's own part (levels.cpp) and the common tail.
// Everything the level part does not touch keeps what the previous level or attempt left:
// pictures, positions, the visibility of tiles that are only moved, ammunition, enemy values.

#include <algorithm>
#include <string>

#include "game/brixa_form.h"
#include "game/level_catalogue.h"

namespace game {
namespace {

// The enemies' look, as the catalogue gives it.
void SetAlienPictures(TFormBrixa& f, levels::AlienLook look) {
  const ui::Sprite* left = nullptr;
  const ui::Sprite* right = nullptr;
  switch (look) {
    case levels::AlienLook::Claw:
      left = f.Enemy.ClawLeft;
      right = f.Enemy.ClawRight;
      break;
    case levels::AlienLook::BigGreen:
      left = f.Enemy.BigLeft;
      right = f.Enemy.BigRight;
      break;
    case levels::AlienLook::Simpson: f.Aliens[1]->SetPicture(f.Spr("SimpsonAlien").GetPicture()); return;
    case levels::AlienLook::Own: return;
  }
  // Each enemy faces its walking direction.
  for (int k = 1; k <= 4; ++k) f.Aliens[k]->SetPicture((f.AlienDirection[k] == 2 ? left : right)->GetPicture());
}

}  // namespace

void TFormBrixa::BuildLevel(int n) {
  CurrentLevel = static_cast<byte>(n);
  CommonReset();
  BuildLevelPart(*this);
  CommonTail();
}

void TFormBrixa::CommonReset() {
  CursorHidden = true;  // no pointer over the playfield; the gallery switches to a cross-hair
  CrossCursor = false;
  HasFlashlight = false;

  // The tiles are moved out of the heroine's way, not hidden: a level that neither places nor
  // hides a tile leaves it here with the visibility it had.
  for (int k = 1; k <= 15; ++k) {
    DeadlyTiles[k]->Left = ImageBrixa->Left + ImageBrixa->Width + 10;
    DeadlyTiles[k]->Top = 0;
  }
  for (int k = 1; k <= 20; ++k) {
    Shots[k].Image->Visible = false;
    PlaceControl(*Shots[k].Image, 0, 0);
  }
  for (int k = 1; k <= 3; ++k) PlaceControl(*Rockets[k], 0, 0);
  PlaceControl(*Flammen, 0, 0);

  LabelEnergie->TextFont.Colour = ui::kWindowText;
  Spr("AlienAkteX1").SetAutoSize(true);  // an own boss picture switched it off
  for (const char* pickup :
       {"Raketenwerfer1", "Pistole1", "Gewehr1", "Flammenwerfer1", "GUzi1", "MediPack1"})
    Spr(pickup).Visible = false;
  for (int k = 1; k <= 3; ++k) PlaceControl(*Rockets[k], 0, 0);
  for (const char* flame : {"ImageFlammeL", "ImageFlammeR", "ImageFlammeOL", "ImageFlammeOR"})
    PlaceControl(Spr(flame), 0, 0);

  // From here on every catalogue coordinate is a world and a window coordinate at once.
  SetHorzPosition(0);
  SetVertPosition(0);

  for (const char* device : {"Schlussel", "Schlusselloch", "Dynamit", "Zundschnur", "Zielscheibe"})
    Spr(device).Visible = false;
  KeyholeOpened = false;
  for (const char* device : {"SprungScheibe", "GlasFass", "Ei"}) Spr(device).Visible = false;
  HasKey = false;

  ImageBrixa->Visible = true;
  for (int k = 1; k <= 4; ++k) Aliens[k]->Visible = false;
  Spr("SimpsonAlien").Visible = false;
  LabelEnergie->Visible = true;
  LabelEiTreff->Visible = false;
  ShowDesignCaptions();
  Schlussel1->Visible = false;
  BrixaEnergiebalken->Visible = true;

  StandUpPending = false;

  for (const char* sprite : {"Taschenlampe1", "ImageKrallenInDose", "ImageDrumov"})
    Spr(sprite).Visible = false;
}

void TFormBrixa::CommonTail() {
  PlaceControl(*ZielHintergrund, Ziel->Left, Ziel->Top);
  TrapTriggered = false;

  // From BlockCount itself, not BlockCount + 1: the level's last index always ends blank at
  // (0, 0) and, like every block up to BlockCount, still solid. The other indices are parked
  // there. A BlockCount below 1 (no level part ran) starts at the first block.
  for (int i = std::max(BlockCount, 1); i <= 126; ++i) PlaceBlock(i, 0, 0, *KeineGewahlteWaffe);

  SetHorzPosition(0);
  SetVertPosition(0);

  if (const levels::LevelRow* row = LevelRules().Row()) SetAlienPictures(*this, row->Look);

  ApplySpeed();
  PlaceHud();
  FollowPlayer();
  Brixa.ComposePlayerSprite();

  for (int k = 1; k <= 9; ++k) {
    const ui::Sprite& tile = *DeadlyTiles[6 + k];
    PlaceControl(*WaterSurfaces[k], tile.Left, tile.Top);
    WaterSurfaces[k]->Visible = tile.Visible;
  }
  for (int k = 1; k <= 6; ++k) {
    const ui::Sprite& tile = *DeadlyTiles[k];
    PlaceControl(*FireSurfaces[k], tile.Left - 1, tile.Top);
    FireSurfaces[k]->Visible = tile.Visible;
  }

  SetScrollRangeToLevel();

  // The bar keeps its width: FormCreate and Defeat set it after the build, a completed level
  // shows the old width until the energy next changes.
  Energy = FullEnergy(200);
}

}  // namespace game
