#include "AccessibleNames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>

#include "AccessKeyLabel.h"
#include "FormEdits.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

struct Caption {
    QString text;
    // Whether a lone "&" marks an access key, shown as an underline.
    bool marksAccessKey = false;
};

std::optional<Caption> CaptionOf(const QWidget* control)
{
    if (control->isWindow())
        return Caption{control->windowTitle()};
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return Caption{button->text(), true};
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return Caption{box->title(), true};
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return Caption{label->text(), dynamic_cast<const AccessKeyLabel*>(label) != nullptr};
    return std::nullopt;
}

// "&&" shows one "&"; a lone "&" shows nothing and underlines what follows.
QString WithoutAccessKeyMarkers(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        shown += caption[i];
    }
    return shown;
}

// A caption is read as it is shown: without its access-key markers and the
// blanks and line breaks that only place it. A control whose caption already
// reads so gets no fixed name, so that its name follows the caption when the
// program changes it, as the About window's version line does.
void NameAfterShownCaption(QWidget* control)
{
    const std::optional<Caption> caption = CaptionOf(control);
    if (!caption)
        return;
    const QString shown =
        (caption->marksAccessKey ? WithoutAccessKeyMarkers(caption->text) : caption->text).simplified();
    if (shown != caption->text)
        control->setAccessibleName(shown);
}

void NameCaptionsAsShown(QWidget& window)
{
    NameAfterShownCaption(&window);
    for (QWidget* control : window.findChildren<QWidget*>())
        NameAfterShownCaption(control);
}

// Qt presents any plain widget as a client area; a screen reader announces
// a frame or a dialog as a window of its own.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(TForm1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(TForm2::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

// Installed as the program loads, before any window exists: Qt keeps the
// first interface it makes for a window.
[[maybe_unused]] const bool windowInterfaceInstalled = (QAccessible::installFactory(WindowInterface), true);

} // namespace

void NameForAssistiveTechnology(TForm1& form)
{
    for (const FormEdit& edit : FormEdits())
        (form.*edit.control)->setAccessibleName(edit.accessibleName.toString());
    NameCaptionsAsShown(form);
}

void NameForAssistiveTechnology(TForm2& form) { NameCaptionsAsShown(form); }
