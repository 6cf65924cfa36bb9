#pragma once

class QWidget;

// Keeps what a screen reader is given of `window`, a top-level window made
// before it is first shown, in step with the window: where the platform
// mirrors each control into an element of its own, the mirrors stay where
// the controls are drawn as the window is shown, placed and sized.
void KeepScreenReaderMirrors(QWidget& window);
