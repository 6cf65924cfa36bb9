#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "resistor_design.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
struct ReportFigures;

// The main window: the temperature range, the circuit options, the results
// and the commands that compute and print them. The class, control and
// handler names are the program's fixed names (CONTRIBUTING.md): keep them.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QLabel* Label8;
    QGroupBox* GroupBox1;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label7;
    QLineEdit* Pt100_min;
    QLineEdit* Pt100_max;
    QGroupBox* GroupBox2;
    QLabel* RgainLabel;
    QLabel* Rlin1Label;
    QLabel* Rlin2Label;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label6;
    QLineEdit* Rgain;
    QLineEdit* Rlin1;
    QLineEdit* Rlin2;
    QLineEdit* RgainE96;
    QLineEdit* Rlin1E96;
    QLineEdit* Rlin2E96;
    QLineEdit* GainErr;
    QLineEdit* Lin1Err;
    QLineEdit* Lin2Err;
    QGroupBox* Options;
    QRadioButton* Three_wire;
    QRadioButton* Two_wire;
    QCheckBox* Linearization;
    QPushButton* Calculate;
    QPushButton* Print;
    QLineEdit* Tmin;
    QLineEdit* Tmax;

    QString Version;

    // The About window, shown by the "About" label; set and owned by the
    // program's entry, which destroys it before this window. Null once it
    // is gone, never dangling.
    QPointer<QWidget> AboutWindow;

    void FormCreate();
    void CalculateClick();
    void PrintClick();
    void TminChange();
    void Three_wireClick();
    void Two_wireClick();
    void LinearizationClick();
    void Label8Click();

    void EnableResults(bool enabled);
    QList<QWidget*> ResultControls() const;
    QList<QWidget*> Rlin1Group() const;
    QList<QWidget*> Rlin2Group() const;
    tarvelle::Wiring ChosenWiring() const;

    // What the printed report shows, as the window shows it now.
    ReportFigures Report() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    int TemperatureTextRoom() const;
    bool FitsAt(const QFont& face, const QHash<const QAbstractButton*, int>& overhead) const;
    void ChooseFont();
    void FitFont();
    void SizeLabelsToText();
    void ConnectEvents();
    void SetKeyboardOrder();
    void ShowRlin2Row();
    void UpdateWiringTabStop();
    void MoveAmongOptions(QWidget* from, int step);
    // Runs a command; anything it throws ends it with the error box.
    void Guarded(const std::function<void()>& command);

    // The print system is asked for printers only when Print is first pressed.
    std::unique_ptr<QPrinter> Printer;
};
