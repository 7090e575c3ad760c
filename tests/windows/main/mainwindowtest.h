// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers for the main window's tests.
#pragma once

#include "widgets/flip/flipicon.h"
#include "support/findchild.h"
#include "windows/main/currencybutton.h"
#include "windows/main/frmcurr.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace coinwise::test {

inline const QLocale kEnglish{QLocale::English, QLocale::UnitedStates};

inline QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The tooltip the widget shows when the pointer comes to rest on it, as the
// user reads it; empty when none shows.
inline QString shownToolTip(QWidget *widget)
{
    // A tip being hidden stays visible for a moment, so a placeholder tells
    // whether the event showed a new one.
    const QString placeholder = QStringLiteral("(no tooltip)");
    const QPoint centre = widget->rect().center();
    QToolTip::showText(widget->mapToGlobal(centre), placeholder, widget);
    QHelpEvent event(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
    if (!QToolTip::isVisible() || QToolTip::text() == placeholder)
        return {};
    QString text = QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
    return text.replace(QChar::Nbsp, u' ');
}

// Names the controls of one main window the way its design does.
struct Controls {
    const QWidget &window;

    QLineEdit *amount() const { return child<QLineEdit>(window, QStringLiteral("Text1")); }
    QLabel *prompt() const { return child<QLabel>(window, QStringLiteral("Label1")); }
    QLineEdit *result(int s) const { return child<QLineEdit>(window, indexed("Text2", s)); }
    QLineEdit *euroRate(int s) const { return child<QLineEdit>(window, indexed("Text3", s)); }
    QLineEdit *dollarRate(int s) const { return child<QLineEdit>(window, indexed("Text6", s)); }
    CurrencyButton *button(int n) const
    {
        return child<CurrencyButton>(window, indexed("Cmd1", n));
    }
    QAction *action(const char *name) const
    {
        return child<QAction>(window, QLatin1String(name));
    }
    FlipIcon *flipIcon() const { return child<FlipIcon>(window, QStringLiteral("picDisplay")); }
    QImage forwardPicture() const { return flipIcon()->front().toImage(); }
    QImage backwardPicture() const { return flipIcon()->back().toImage(); }

    void typeAmount(const QString &text) const
    {
        amount()->clear();
        QTest::keyClicks(amount(), text);
    }
    void typeInto(QLineEdit *box, const QString &text) const
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    void click(int n) const { QTest::mouseClick(button(n), Qt::LeftButton); }
    void press(const QKeySequence &keys) const
    {
        QTest::keySequence(const_cast<QWidget *>(&window), keys);
    }
    // Shortcuts reach only the active window; a closed dialog may leave none.
    bool activate() const
    {
        const_cast<QWidget &>(window).activateWindow();
        return QTest::qWaitForWindowActive(const_cast<QWidget *>(&window));
    }
};

} // namespace coinwise::test
