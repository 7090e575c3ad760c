// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/about/helpviewer.h"

#include "buildinfo.h"
#include "locale/translations.h"
#include "windows/look.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace coinwise {

namespace {

// The anchor that showContents scrolls to after each load.
const QString kContentsTopic = QStringLiteral("contents");

// The file name and the error text are escaped, since either may hold characters such as < or &
// that setHtml would read as markup.
QString unreadablePage(const QString &helpFile, const QString &reason)
{
    return QStringLiteral("<h2>%1</h2><p>%2</p><p><b>%3</b></p><p>%4</p>")
        .arg(HelpViewer::tr("Coinwise Help"), HelpViewer::tr("The help file could not be read:"),
             helpFile.toHtmlEscaped(), reason.toHtmlEscaped());
}

} // namespace

// Qt::Window makes the viewer a separate window even though the main window is its parent.
HelpViewer::HelpViewer(QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_ratesNote(new QLabel(this))
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Coinwise Help"));
    resize(560, 520);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_ratesNote->setObjectName(QStringLiteral("lblRates"));
    // Plain text, so a note is never read as rich text.
    m_ratesNote->setTextFormat(Qt::PlainText);
    m_ratesNote->setContentsMargins(6, 4, 6, 4);
    m_ratesNote->hide();
    layout->addWidget(m_ratesNote);
    m_browser->setAccessibleName(tr("Help text"));
    layout->addWidget(m_browser);
}

void HelpViewer::showContents(const QString &helpFile)
{
    QFile file(helpFile);
    // On failure the browser shows a page naming the file and the reason, rather than keeping the
    // old contents.
    if (!file.open(QIODevice::ReadOnly)) {
        m_browser->setHtml(unreadablePage(helpFile, file.errorString()));
        return;
    }
    // Read here rather than through setSource(), which would not reload a
    // file it already shows and cannot tell HTML from the file's name.
    m_browser->setHtml(QString::fromUtf8(file.readAll()));
    m_browser->scrollToAnchor(kContentsTopic);
}

void HelpViewer::setRatesNote(const QString &note)
{
    m_ratesNote->setText(note);
    // An empty note hides the label, and the layout gives its room to the browser.
    m_ratesNote->setVisible(!note.isEmpty());
}

QString resolveHelpFile(const QString &setting, const QString &programFolder)
{
    // A relative setting names a file beside the program, so the build tree,
    // an install and an unpacked package all find their own help file.
    if (setting.isEmpty())
        return setting;
    // For example, "../doc/Coinwise.hlp" with the folder "/opt/cw/bin" gives
    // "/opt/cw/doc/Coinwise.hlp"; an absolute setting passes through as itself.
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(setting));
}

QString localizedHelpFile(const QString &helpFile, const QString &language)
{
    if (helpFile.isEmpty())
        return helpFile;
    const QFileInfo file(helpFile);
    // completeBaseName keeps every suffix but the last, so "Coinwise.v2.hlp" with "de" gives
    // "Coinwise.v2_de.hlp", and a name with no suffix gets none.
    QString name = file.completeBaseName() + QLatin1Char('_') + language;
    if (!file.suffix().isEmpty())
        name += QLatin1Char('.') + file.suffix();
    const QString translated = file.dir().filePath(name);
    // Only a file that exists is chosen; otherwise the untranslated file is used.
    return QFileInfo::exists(translated) ? translated : helpFile;
}

QString configuredHelpFile()
{
    // An empty build setting stays empty through both steps, which makes showHelpContents report
    // that there is no help.
    return localizedHelpFile(resolveHelpFile(QString::fromUtf8(kHelpFile),
                                             QCoreApplication::applicationDirPath()),
                             currentLanguage());
}

void showHelpContents(QWidget *mainWindow, const QString &helpFile, const QString &ratesNote)
{
    if (helpFile.isEmpty()) {
        // A modal box, parented to the main window.
        QMessageBox box(QMessageBox::Information, mainWindow->windowTitle(),
                        HelpViewer::tr("Unable to display Help Contents. There is no Help "
                                       "associated with this project."),
                        QMessageBox::Ok, mainWindow);
        look::nameIcon(box);
        box.exec();
        return;
    }

    // Only direct children are searched, so each main window keeps and reuses one viewer, created
    // at first use; closing it only hides it.
    auto *viewer = mainWindow->findChild<HelpViewer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!viewer)
        viewer = new HelpViewer(mainWindow);
    // Shown first, so that the topic is scrolled to at the window's real size.
    viewer->setRatesNote(ratesNote);
    viewer->show();
    viewer->showContents(helpFile);
    // Raised and activated after loading, so a viewer that was already open behind other windows
    // comes to the front.
    viewer->raise();
    viewer->activateWindow();
}

} // namespace coinwise
