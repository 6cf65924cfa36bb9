#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Runs `handle` on the next modal box the program opens, from inside that
// box's own event loop, so a test can read it and close it as a user would.
// The handler must close the box.
inline void WhenModalBoxOpens(std::function<void(QMessageBox&)> handle)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handle] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        handle(*box);
    });
    poll->start(10);
}

// What the last modal box showed before it was closed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false;
};

// Reads the next modal box and closes it with its first button.
inline void ReadAndCloseNextBox(SeenBox& seen)
{
    WhenModalBoxOpens([&seen](QMessageBox& box) {
        seen = {box.windowTitle(), box.text(), box.icon(), true};
        box.buttons().first()->click();
    });
}
