#pragma once

// The windows' access keys in a page, as on the desktop, whatever the
// browser's system and keyboard: Alt (a Mac's Option) with the key at a
// letter's or digit's place presses the control that letter or digit marks,
// and the marked letters are underlined. Called once the application and its
// style exist, before the windows are made.
void KeepAccessKeys();
