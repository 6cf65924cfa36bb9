#pragma once

class QObject;

// Whether `object` takes text from the keyboard, input methods and pastes,
// as it tells input methods: an enabled edit that is not read-only.
bool TakesText(QObject& object);
