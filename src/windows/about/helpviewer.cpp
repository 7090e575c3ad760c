#include "windows/about/helpviewer.h"

#include "buildinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace coinwise {

namespace {

const QString kContentsTopic = QStringLiteral("contents");

QString unreadablePage(const QString &helpFile, const QString &reason)
{
    return QStringLiteral("<h2>Coinwise Help</h2>"
                          "<p>The help file could not be read:</p>"
                          "<p><b>%1</b></p><p>%2</p>")
        .arg(helpFile.toHtmlEscaped(), reason.toHtmlEscaped());
}

} // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Coinwise Help"));
    setWindowIcon(QIcon(QStringLiteral(":/euro.png")));
    resize(560, 520);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
}

void HelpViewer::showContents(const QString &helpFile)
{
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_browser->setHtml(unreadablePage(helpFile, file.errorString()));
        return;
    }
    // Read here rather than through setSource(), which would not reload a
    // file it already shows and cannot tell HTML from the file's name.
    m_browser->setHtml(QString::fromUtf8(file.readAll()));
    m_browser->scrollToAnchor(kContentsTopic);
}

QString resolveHelpFile(const QString &setting, const QString &programFolder)
{
    // A relative setting names a file beside the program, so the build tree,
    // an install and an unpacked package all find their own help file.
    if (setting.isEmpty())
        return setting;
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(setting));
}

QString configuredHelpFile()
{
    return resolveHelpFile(QString::fromUtf8(kHelpFile), QCoreApplication::applicationDirPath());
}

void showHelpContents(QWidget *mainWindow, const QString &helpFile)
{
    if (helpFile.isEmpty()) {
        QMessageBox box(QMessageBox::Information, mainWindow->windowTitle(),
                        HelpViewer::tr("Unable to display Help Contents. There is no Help "
                                       "associated with this project."),
                        QMessageBox::Ok, mainWindow);
        box.exec();
        return;
    }

    auto *viewer = mainWindow->findChild<HelpViewer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!viewer)
        viewer = new HelpViewer(mainWindow);
    // Shown first, so that the topic is scrolled to at the window's real size.
    viewer->show();
    viewer->showContents(helpFile);
    viewer->raise();
    viewer->activateWindow();
}

} // namespace coinwise
