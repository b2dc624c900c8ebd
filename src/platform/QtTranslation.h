#pragma once

// Qt's own texts (message-box buttons, the file dialogs) in Chinese whatever
// the desktop's locale, as the rest of the program speaks it. False when
// the translation is not installed (they stay English).
bool installChineseQtTexts();

// The program runs in the Chinese (China) locale whatever the desktop's:
// dates, day and month names and Qt's own texts. Called once at start,
// after the application object exists.
void runInChinese();
