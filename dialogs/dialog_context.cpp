/*
 * Writes the shared save record to the context's save file.
 */
#include "dialogs/dialog_context.h"

#include "savefile/save_file.h"

namespace dialogs {

void DialogContext::Save() const { savefile::WriteSaveFile(SavePath, SaveData); }

}  // namespace dialogs
