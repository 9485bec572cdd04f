#pragma once
// Qt's own texts (the standard buttons of message boxes and button boxes,
// the file and print dialogs) in Japanese, as the rest of the programs'
// user interface, whatever the user's locale.

// How a program writes Cancel on its buttons.
enum class CancelText { FullWidth, HalfWidth };

// Loads Qt's Japanese translations into the application (once; a later
// call changes only the Cancel form). Without the translations installed
// Qt keeps its English texts; the answer is false then.
bool InstallJapaneseTranslations(CancelText cancel = CancelText::FullWidth);
