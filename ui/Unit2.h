#pragma once

#include <QWidget>

class QCloseEvent;
class QFrame;
class QLabel;
class QPushButton;
class TForm1;

// The About window: the program's name, version, release date and maker.
// It is made once, hidden, and only ever shown and hidden again; while it is
// up the main window is disabled. The class, control and handler names are
// the program's fixed names (CONTRIBUTING.md): keep them.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    // `mainWindow` must outlive this window, which disables it while up and
    // filters its events: the program's entry makes the main window first,
    // so it is destroyed last.
    explicit TForm2(TForm1& mainWindow);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QFrame* Panel1;
    QLabel* Label6;
    QLabel* Label5;
    QPushButton* OK;

    void FormActivate();
    void OKClick();
    void FormClose(QCloseEvent& event);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void SizeLabelsToText();
    void ComeBack();

    TForm1& Form1;
    bool labelsSized_ = false;
};
