#pragma once

// Gives an editable edit's context menu a Paste that pastes what the
// browser's clipboard holds, as Ctrl+V does.
void OfferPasteInEditMenus();
