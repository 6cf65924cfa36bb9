#pragma once

struct PageMarkup;

// Hands `page` to the browser and opens the browser's own print dialog on
// it, which offers the printers, the copies and saving as PDF. The page is
// given its faces first, and the dialog opens once they are loaded, so that
// it draws the texts in the faces they were measured in. The page is
// printed only from that dialog: the browser's own print, later, prints the
// page as it stands.
void OpenPrintDialog(const PageMarkup& page);
