#include "ScreenReaderMirrors.h"

// A desktop's screen reader asks the controls themselves.
void KeepScreenReaderMirrors(QWidget&) {}
