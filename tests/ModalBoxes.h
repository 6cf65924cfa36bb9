#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Runs `handle` on the next modal box the program opens while the watcher
// lives, from inside that box's own event loop, so a test can read it and
// close it as a user would. The handler must close the box.
class ModalBoxWatcher {
public:
    explicit ModalBoxWatcher(std::function<void(QMessageBox&)> handle) : handle_(std::move(handle))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll_.stop();
            handle_(*box);
        });
        poll_.start(10);
    }

    bool fired() const { return !poll_.isActive(); }

private:
    std::function<void(QMessageBox&)> handle_;
    QTimer poll_;
};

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
