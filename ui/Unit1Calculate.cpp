// The Calculate command and the availability of its results.
#include "Unit1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

#include "MessageBoxes.h"
#include "calculate_command.h"

namespace {

using tarvelle::Edit;

// The command's view of the window: each write lands in its edit at once,
// so the edit's change handler runs before the command goes on.
class FormView final : public tarvelle::CalculateView {
public:
    explicit FormView(TForm1& form) : form_(form) {}

    std::string Text(Edit edit) const override { return EditOf(edit)->text().toStdString(); }
    void Write(Edit edit, const std::string& text) override { EditOf(edit)->setText(QString::fromStdString(text)); }
    void Warn(std::string_view message) override
    {
        ShowWarning(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    }
    bool ThreeWire() const override { return form_.Three_wire->isChecked(); }
    bool Linearization() const override { return form_.Linearization->isChecked(); }

private:
    QLineEdit* EditOf(Edit edit) const
    {
        switch (edit) {
        case Edit::Tmin: return form_.Tmin;
        case Edit::Tmax: return form_.Tmax;
        case Edit::Pt100_min: return form_.Pt100_min;
        case Edit::Pt100_max: return form_.Pt100_max;
        case Edit::Rgain: return form_.Rgain;
        case Edit::Rlin1: return form_.Rlin1;
        case Edit::Rlin2: return form_.Rlin2;
        case Edit::RgainE96: return form_.RgainE96;
        case Edit::Rlin1E96: return form_.Rlin1E96;
        case Edit::Rlin2E96: return form_.Rlin2E96;
        case Edit::GainErr: return form_.GainErr;
        case Edit::Lin1Err: return form_.Lin1Err;
        case Edit::Lin2Err: return form_.Lin2Err;
        }
        return form_.Tmin;
    }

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
    return {Rgain, RgainE96, GainErr, Rlin1, Rlin1E96, Lin1Err, Rlin2, Rlin2E96, Lin2Err, Print};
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
