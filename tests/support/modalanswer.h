// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the next modal dialog the code under test opens, so that tests of
// message boxes and prompts never block.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

struct ModalAnswer {
    enum class Reply { Accept, Reject };

    // What the dialog showed.
    bool seen = false;
    QString title;
    QString text; // a message box's text, or a prompt's label
    QString offered; // a prompt's answer given in advance
    QMessageBox::Icon icon = QMessageBox::NoIcon;

    // How to answer it.
    Reply reply = Reply::Accept;
    QString answer; // typed into a prompt, replacing what it offered
    bool typeAnswer = false;

    // Keeps looking until a dialog shows; stops when this object goes.
    void arm()
    {
        QTimer::singleShot(0, &m_context, [this] { answerWhenShown(); });
    }

private:
    QObject m_context;

    void answerWhenShown()
    {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (!dialog) {
            arm();
            return;
        }
        seen = true;
        title = dialog->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            text = box->text();
            icon = box->icon();
        } else if (auto *prompt = qobject_cast<QInputDialog *>(dialog)) {
            text = prompt->labelText();
            offered = prompt->textValue();
            if (typeAnswer)
                prompt->setTextValue(answer);
        }
        if (reply == Reply::Accept)
            dialog->accept();
        else
            dialog->reject();
    }
};
