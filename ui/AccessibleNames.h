#pragma once

class TForm1;
class TForm2;

// What screen readers and other assistive technology read for each control
// of a window; nothing the window shows changes. Called once the window's
// controls and captions are made.
void NameForAssistiveTechnology(TForm1& form);
void NameForAssistiveTechnology(TForm2& form);
