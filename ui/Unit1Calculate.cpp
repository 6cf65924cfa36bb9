// The Calculate command and the availability of its results.
#include "Unit1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

#include "FormEdits.h"
#include "MessageBoxes.h"
#include "calculate_command.h"

namespace {

using tarvelle::Edit;

// The command's view of the window: each write lands in its edit at once,
// so the edit's change handler runs before the command goes on.
class FormView final : public tarvelle::CalculateView {
public:
    explicit FormView(TForm1& form) : form_(form) {}

    std::string Text(Edit edit) const override { return EditOf(form_, edit)->text().toStdString(); }
    void Write(Edit edit, const std::string& text) override
    {
        EditOf(form_, edit)->setText(QString::fromStdString(text));
    }
    void Warn(std::string_view message) override
    {
        ShowWarning(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    }
    bool ThreeWire() const override { return form_.Three_wire->isChecked(); }
    bool Linearization() const override { return form_.Linearization->isChecked(); }

private:
    TForm1& form_;
};

} // namespace

void TForm1::CalculateClick()
{
    Guarded([this] {
        FormView view(*this);
        if (tarvelle::RunCalculate(view))
            EnableResults(true);
    });
}

QList<QWidget*> TForm1::ResultControls() const
{
    QList<QWidget*> controls;
    for (const FormEdit& edit : FormEdits()) {
        if (edit.greyedWhenStale)
            controls.append(this->*edit.control);
    }
    controls.append(Print);
    return controls;
}

void TForm1::EnableResults(bool enabled)
{
    for (QWidget* control : ResultControls())
        control->setEnabled(enabled);
}

// Nothing a command throws may reach the event loop: it ends the command
// where it was, and the program goes on.
void TForm1::Guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromStdString(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unexpected error"));
    }
}
