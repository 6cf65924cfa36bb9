#include "AccessibleNames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>
#include <utility>

#include "AccessKeyLabel.h"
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
    // The edits show bare numbers; each is named after its row and column,
    // with its unit.
    const std::pair<QLineEdit*, QString> edits[] = {
        {form.Tmin, QStringLiteral("Minimum temperature, \u00B0C")},
        {form.Tmax, QStringLiteral("Maximum temperature, \u00B0C")},
        {form.Pt100_min, QStringLiteral("Pt-100 resistance at minimum, ohms")},
        {form.Pt100_max, QStringLiteral("Pt-100 resistance at maximum, ohms")},
        {form.Rgain, QStringLiteral("Rgain calculated, ohms")},
        {form.RgainE96, QStringLiteral("Rgain E96 best choice, ohms")},
        {form.GainErr, QStringLiteral("Rgain E96 choice error, percent")},
        {form.Rlin1, QStringLiteral("Rlin1 calculated, kilohms")},
        {form.Rlin1E96, QStringLiteral("Rlin1 E96 best choice, kilohms")},
        {form.Lin1Err, QStringLiteral("Rlin1 E96 choice error, percent")},
        {form.Rlin2, QStringLiteral("Rlin2 calculated, kilohms")},
        {form.Rlin2E96, QStringLiteral("Rlin2 E96 best choice, kilohms")},
        {form.Lin2Err, QStringLiteral("Rlin2 E96 choice error, percent")},
    };
    for (const auto& [edit, name] : edits)
        edit->setAccessibleName(name);
    NameCaptionsAsShown(form);
}

void NameForAssistiveTechnology(TForm2& form) { NameCaptionsAsShown(form); }
