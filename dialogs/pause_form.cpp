/*
 * Builds the pause screen: a borderless black window whose only label fills it with a huge bold
 * red "Pause"; a mouse press on the label or any key sets ModalResult to mrOk, which closes it.
 */
#include "dialogs/pause_form.h"

#include "dialogs/form_kit.h"

namespace dialogs {

TFormPause::TFormPause(ui::Platform& platform) : ui::Form(platform, "TFormPause") {
  PlaceDialog(*this, "Pause", 572, 342);
  Borderless = true;
  Colour = ui::kBlack;
  LabelPause = &Add<ui::Label>("LabelPause");
  LabelPause->AutoSize = false;
  LabelPause->Width = 572;
  LabelPause->Height = 341;
  LabelPause->TextFont.Height = 267;
  LabelPause->TextFont.Bold = true;
  LabelPause->TextFont.Colour = ui::kRed;
  LabelPause->Typeface = kPauseTypeface;
  LabelPause->Caption = "Pause";
  LabelPause->OnMouseDown = [this] { ModalResult = ui::mrOk; };
  OnKeyDown = [this](int) { ModalResult = ui::mrOk; };
}

}  // namespace dialogs
