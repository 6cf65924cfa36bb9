#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Runs `handle` on the next modal `Dialog` the program opens while the
// watcher lives, from inside that dialog's own event loop, so a test can read
// it and close it as a user would. The handler must close the dialog.
template <typename Dialog>
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(Dialog&)> handle) : handle_(std::move(handle))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll_.stop();
            handle_(*dialog);
        });
        poll_.start(10);
    }

private:
    std::function<void(Dialog&)> handle_;
    QTimer poll_;
};

using ModalBoxWatcher = ModalWatcher<QMessageBox>;

// What a modal box showed before it was closed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false;
};

// Runs `action` and returns what the modal box it opened showed (nothing
// seen if it opened none), closing the box with its first button.
template <typename Action>
SeenBox BoxShownBy(Action&& action)
{
    SeenBox seen;
    ModalBoxWatcher watcher([&seen](QMessageBox& box) {
        seen = {box.windowTitle(), box.text(), box.icon(), true};
        box.buttons().first()->click();
    });
    action();
    return seen;
}
