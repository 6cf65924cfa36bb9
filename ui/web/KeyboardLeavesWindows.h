#pragma once

// Shift+Tab at the first stop of a window hands the browser's focus back to
// the page's own controls before the windows, where the page has any, so
// that the keyboard is never held in the windows. Started once, however
// often asked.
void LetTheKeyboardLeaveTheWindows();
