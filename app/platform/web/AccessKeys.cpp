#include "AccessKeys.h"

#include <QApplication>
#include <QStyle>

#include <emscripten.h>

#include "ClassicStyle.h"

// Qt's own switch for the access keys of captions ("&Calculate"), which its
// page turns off where the browser runs on a Mac.
void qt_set_sequence_auto_mnemonic(bool on);

namespace {

// The windows' look with the access keys' letters underlined at all times,
// for a platform that hides them.
class UnderlinedAccessKeys final : public ClassicStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returned = nullptr) const override
    {
        if (hint == SH_UnderlineShortcut)
            return 1;
        return ClassicStyle::styleHint(hint, option, widget, returned);
    }
};

// Qt's page names a key by the text it types. With Alt held, that text
// depends on the layout and the system: a Mac's Option+C types "ç", a
// Russian layout's Alt+C "с", and no access key would match. A key pressed
// with Alt alone (not Ctrl, not a Mac's Cmd, so that the browser's own
// commands stay its own; AltGr is Ctrl+Alt on Windows and no Alt elsewhere)
// at a letter's or digit's place reaches the windows as that letter or
// digit instead, and types nothing, as Alt with a key types nothing in the
// windows.
// clang-format off
EM_JS(void, NameAltKeysByPlace, (), {
    // The letter or digit at a key's place ("KeyC", "Digit2"), as typed.
    function atPlace(event) {
        const code = event.code;
        if (code.length === 4 && code.startsWith("Key"))
            return event.shiftKey ? code[3] : code[3].toLowerCase();
        if (code.length === 6 && code.startsWith("Digit"))
            return code[5];
        return null;
    }
    function byPlace(event) {
        if (!event.altKey || event.ctrlKey || event.metaKey)
            return;
        const key = atPlace(event);
        if (key === null || event.key === key)
            return;
        event.stopImmediatePropagation();
        event.preventDefault();
        event.composedPath()[0].dispatchEvent(new KeyboardEvent(event.type, {
            key: key,
            code: event.code,
            location: event.location,
            repeat: event.repeat,
            altKey: true,
            shiftKey: event.shiftKey,
            bubbles: true,
            cancelable: true,
            composed: true
        }));
    }
    window.addEventListener("keydown", byPlace, true);
    window.addEventListener("keyup", byPlace, true);
});
// clang-format on

} // namespace

void KeepAccessKeys()
{
    qt_set_sequence_auto_mnemonic(true);
    if (!QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut))
        QApplication::setStyle(new UnderlinedAccessKeys);
    NameAltKeysByPlace();
}
