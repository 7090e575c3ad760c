// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QTextBrowser;

namespace coinwise {

// The program's own help window: shows the help file, an HTML document, or
// a page that says why the file cannot be shown. A dialog that does not wait,
// so that Esc closes it and screen readers know it as a window.
class HelpViewer : public QDialog
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Loads the file afresh and shows its contents topic.
    void showContents(const QString &helpFile);
    // A line above the help: which rates are in use. Empty hides it.
    void setRatesNote(const QString &note);

    QTextBrowser *browser() const { return m_browser; }

private:
    QLabel *m_ratesNote = nullptr;
    QTextBrowser *m_browser = nullptr;
};

// The help-file setting made a path: a relative one is taken from the
// program's folder; an empty one stays empty (no help).
QString resolveHelpFile(const QString &setting, const QString &programFolder);

// The help file in the language where there is one: "Coinwise_de.hlp" beside
// "Coinwise.hlp"; the given file otherwise.
QString localizedHelpFile(const QString &helpFile, const QString &language);

// The help file fixed at build time, resolved, in the current language where
// there is one; empty when the build has none.
QString configuredHelpFile();

// The Help command: with no help file, says so in a message box titled with
// the main window's caption; otherwise opens the main window's help viewer at
// the contents topic, without waiting for it.
void showHelpContents(QWidget *mainWindow, const QString &helpFile,
                      const QString &ratesNote = {});

} // namespace coinwise
