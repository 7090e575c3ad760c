// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/modalanswer.h"
#include "windows/about/helpviewer.h"
#include "locale/translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

using namespace coinwise;
using namespace Qt::StringLiterals;

namespace {

// COINWISE_HELP_SOURCE comes from the build; it is the English help file that the tests with real
// content open.
const QString kHelpFile = QStringLiteral(COINWISE_HELP_SOURCE);

// Compares plain text, so the tests do not depend on the HTML the browser produces.
QString shownText(const HelpViewer *viewer)
{
    return viewer->browser()->toPlainText();
}

// True only when the file opened and every byte was written; a short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Gives a null string when the file cannot be opened, so a later comparison fails instead of
// reading garbage.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The anchors and the links of a help file, which each translation keeps.
QStringList anchorsAndLinks(const QString &html)
{
    // Capture 1 is the attribute and capture 2 its value, so <a name="contents"> gives "name
    // contents". The matches keep document order, so the comparison of two files also requires the
    // same order.
    static const QRegularExpression anchor(u"<a (name|href)=\"([^\"]*)\""_s);
    QStringList found;
    for (const QRegularExpressionMatch &match : anchor.globalMatch(html))
        found << match.captured(1) + u' ' + match.captured(2);
    return found;
}

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void noHelpFileSaysSo();
    void opensAtContents();
    void scrollsToContentsTopic();
    void contentsLinksLeadToTopics();
    void reusesOneViewerAndReloads();
    void escapeCloses();
    void unreadableFileIsReportedInViewer_data();
    void unreadableFileIsReportedInViewer();
    void helpFileCovers_data();
    void helpFileCovers();
    void helpSettingIsTakenFromProgramFolder_data();
    void helpSettingIsTakenFromProgramFolder();
    void helpFileInTheLanguage_data();
    void helpFileInTheLanguage();
    void translatedHelpFollowsEnglish_data();
    void translatedHelpFollowsEnglish();

private:
    // The viewer is searched among the main window's children, so it must be parented to the
    // widget given to showHelpContents. Null means no viewer was made.
    HelpViewer *viewer() const
    {
        return m_mainWindow->findChild<HelpViewer *>();
    }

    std::unique_ptr<QWidget> m_mainWindow;
};

void TestHelpViewer::init()
{
    m_mainWindow = std::make_unique<QWidget>();
    // The title is set because noHelpFileSaysSo expects the message box to take the main window's
    // title.
    m_mainWindow->setWindowTitle(u"Coinwise Freeware Version"_s);
    m_mainWindow->show();
}

void TestHelpViewer::cleanup()
{
    m_mainWindow.reset();
}

void TestHelpViewer::noHelpFileSaysSo()
{
    ModalAnswer message;
    // Armed before the call, so the message shown during showHelpContents is answered and recorded
    // instead of waiting for a user.
    message.arm();

    // An empty path means no help is configured: the user gets a message, and no viewer is made.
    showHelpContents(m_mainWindow.get(), QString());

    QVERIFY(message.seen);
    QCOMPARE(message.text, u"Unable to display Help Contents. There is no Help associated "
                           u"with this project."_s);
    QCOMPARE(message.icon, QMessageBox::Information);
    QCOMPARE(message.title, u"Coinwise Freeware Version"_s);
    QVERIFY(!viewer());
}

void TestHelpViewer::opensAtContents()
{
    showHelpContents(m_mainWindow.get(), kHelpFile);

    // It returned without waiting: the viewer is open and not modal.
    HelpViewer *help = viewer();
    // The call returns right away, so the viewer can be inspected straight after it, while it is
    // still open.
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QVERIFY(!help->isModal());
    QVERIFY(shownText(help).contains(u"Contents"_s));
    QVERIFY(shownText(help).contains(u"Converting an amount"_s));
}

void TestHelpViewer::scrollsToContentsTopic()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Coinwise.hlp"_s);
    // The 200 paragraphs before the heading put the anchor far below the first screen. It can only
    // be near the top if the viewer scrolled to "contents".
    QVERIFY(writeFile(path, QByteArray("<p>preface</p>").repeated(200)
                                + "<h1><a name=\"contents\"></a>Contents</h1>"
                                + QByteArray("<p>topic</p>").repeated(200)));

    showHelpContents(m_mainWindow.get(), path);

    const QTextBrowser *browser = viewer()->browser();
    // find() returns a selection around the word, and cursorRect() gives the place of that cursor
    // on the heading's line.
    const QTextCursor anchor = browser->document()->find(u"Contents"_s);
    QVERIFY(!anchor.isNull());
    const QRect anchorOnScreen = browser->cursorRect(anchor);
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    QVERIFY(anchorOnScreen.top() >= 0);
    // The top quarter rather than exactly zero leaves room for document margins and for a scroll
    // bar that stops short of its maximum.
    QVERIFY(anchorOnScreen.top() < browser->viewport()->height() / 4);
}

void TestHelpViewer::contentsLinksLeadToTopics()
{
    showHelpContents(m_mainWindow.get(), kHelpFile);
    QTextBrowser *browser = viewer()->browser();
    // Waiting until the window is exposed gives cursorRect() a laid-out document to measure before
    // the click.
    QVERIFY(QTest::qWaitForWindowExposed(viewer()));
    const QTextCursor link = browser->document()->find(u"Keyboard shortcuts"_s);
    QVERIFY(!link.isNull());
    QCOMPARE(link.charFormat().anchorHref(), u"#shortcuts"_s);

    // cursorRect() of a selection is at its end, so four pixels to the left of its centre lands on
    // the link's last character rather than just after it.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                      browser->cursorRect(link).center() - QPoint(4, 0));

    // The search starts after the link, so it finds the heading's occurrence of the words rather
    // than the contents entry again.
    const QTextCursor heading = browser->document()->find(u"Keyboard shortcuts"_s, link);
    QVERIFY(!heading.isNull());
    // Scrolling follows from the click, so the scroll position is polled instead of read once.
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    const int headingTop = browser->cursorRect(heading).top();
    QVERIFY(headingTop >= 0 && headingTop < browser->viewport()->height() / 4);
}

void TestHelpViewer::reusesOneViewerAndReloads()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Coinwise.hlp"_s);
    // Every written file has a "contents" anchor, because the viewer opens at that anchor.
    QVERIFY(writeFile(path, "<h1><a name=\"contents\"></a>First</h1>"));
    showHelpContents(m_mainWindow.get(), path);
    HelpViewer *first = viewer();
    QVERIFY(first);
    // Closed, not deleted: the next call must find this same object and use it again.
    first->close();

    QVERIFY(writeFile(path, "<h1><a name=\"contents\"></a>Second</h1>"));
    showHelpContents(m_mainWindow.get(), path);

    // Exactly one viewer, the same pointer as before, and the rewritten file's text show that the
    // file was read again rather than kept from the first time.
    QCOMPARE(m_mainWindow->findChildren<HelpViewer *>().size(), 1);
    QCOMPARE(viewer(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(shownText(first), u"Second"_s);
}

void TestHelpViewer::escapeCloses()
{
    showHelpContents(m_mainWindow.get(), kHelpFile);
    HelpViewer *help = viewer();
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Escape is sent to the browser, where the focus normally rests inside the viewer. It must
    // hide only the viewer and leave the main window open.
    help->browser()->setFocus();

    QTest::keyClick(help->browser(), Qt::Key_Escape);

    QTRY_VERIFY(!help->isVisible());
    QVERIFY(m_mainWindow->isVisible());
}

void TestHelpViewer::unreadableFileIsReportedInViewer_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing file") << u"missing/Coinwise.hlp"_s;
    QTest::newRow("a folder in its place") << u"folder"_s;
}

void TestHelpViewer::unreadableFileIsReportedInViewer()
{
    QFETCH(QString, name);

    QTemporaryDir dir;
    // The folder is made for every row, but only the "folder" row points at it; the other row's
    // path has a parent folder that does not exist.
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    const QString path = dir.filePath(name);
    // A good file first, so that the report must replace it.
    showHelpContents(m_mainWindow.get(), kHelpFile);

    // A good file is loaded first, so the report must take the place of the loaded help.
    showHelpContents(m_mainWindow.get(), path);

    QVERIFY(viewer()->isVisible());
    QVERIFY(shownText(viewer()).contains(u"could not be read"_s));
    QVERIFY(shownText(viewer()).contains(path));
    // None of the real help may remain once the report replaces it.
    QVERIFY(!shownText(viewer()).contains(u"Converting an amount"_s));
}

void TestHelpViewer::helpFileCovers_data()
{
    QTest::addColumn<QString>("text");

    // addRow formats the row name, for example "shortcut F9".
    for (const char *shortcut : {"Ctrl+U", "Ctrl+I", "F11", "F12", "Ctrl+E", "Ctrl+N", "F9", "F1"})
        QTest::addRow("shortcut %s", shortcut) << QString::fromLatin1(shortcut);
    QTest::newRow("edit mode's message") << u"Please enter a number"_s;
    QTest::newRow("renaming prompt") << u"New Currency"_s;
    QTest::newRow("settings file") << u"~/.config/Coinwise.conf"_s;
}

void TestHelpViewer::helpFileCovers()
{
    QFETCH(QString, text);

    showHelpContents(m_mainWindow.get(), kHelpFile);

    QVERIFY(shownText(viewer()).contains(text));
}

void TestHelpViewer::helpSettingIsTakenFromProgramFolder_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("resolved");

    QTest::newRow("empty: no help") << QString() << QString();
    QTest::newRow("file name") << u"Coinwise.hlp"_s << u"/opt/cw/lib/Coinwise.hlp"_s;
    QTest::newRow("relative path") << u"../share/Coinwise.hlp"_s << u"/opt/cw/share/Coinwise.hlp"_s;
    QTest::newRow("absolute path") << u"/usr/share/help/Coinwise.hlp"_s
                                   << u"/usr/share/help/Coinwise.hlp"_s;
}

void TestHelpViewer::helpSettingIsTakenFromProgramFolder()
{
    QFETCH(QString, setting);
    QFETCH(QString, resolved);

    // A relative setting is resolved against the program folder: "../share/Coinwise.hlp" against
    // "/opt/cw/lib" gives "/opt/cw/share/Coinwise.hlp", with ".." removed. An absolute setting
    // passes unchanged, and an empty one stays empty.
    QCOMPARE(resolveHelpFile(setting, u"/opt/cw/lib"_s), resolved);
}

void TestHelpViewer::helpFileInTheLanguage_data()
{
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    // The language code goes before the last suffix, so "coin.wise.hlp" becomes
    // "coin.wise_de.hlp". A name without a dot gets the code at its end. When no such file exists,
    // as for "it", the given file is returned.
    QTest::newRow("German beside English") << u"Coinwise.hlp"_s << u"de"_s
                                           << u"Coinwise_de.hlp"_s;
    QTest::newRow("no Italian: English") << u"Coinwise.hlp"_s << u"it"_s << u"Coinwise.hlp"_s;
    QTest::newRow("English") << u"Coinwise.hlp"_s << u"en"_s << u"Coinwise.hlp"_s;
    QTest::newRow("name without suffix") << u"help"_s << u"de"_s << u"help_de"_s;
    QTest::newRow("name with two dots") << u"coin.wise.hlp"_s << u"de"_s << u"coin.wise_de.hlp"_s;
    QTest::newRow("no help") << QString() << u"de"_s << QString();
}

void TestHelpViewer::helpFileInTheLanguage()
{
    QFETCH(QString, helpFile);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    for (const QString &name : {u"Coinwise.hlp"_s, u"Coinwise_de.hlp"_s, u"help"_s, u"help_de"_s,
                                u"coin.wise.hlp"_s, u"coin.wise_de.hlp"_s}) {
        // Every candidate exists, so only the missing Italian file can lead to the English one.
        QVERIFY(writeFile(dir.filePath(name), "<h1><a name=\"contents\"></a></h1>"));
    }
    const QString path = helpFile.isEmpty() ? QString() : dir.filePath(helpFile);
    const QString found = localizedHelpFile(path, language);
    // Only the file name is compared, because the temporary folder changes on every run.
    QCOMPARE(found.isEmpty() ? QString() : QFileInfo(found).fileName(), expected);
}

void TestHelpViewer::translatedHelpFollowsEnglish_data()
{
    QTest::addColumn<QString>("language");

    QTest::newRow("de") << u"de"_s;
    QTest::newRow("fr") << u"fr"_s;
}

void TestHelpViewer::translatedHelpFollowsEnglish()
{
    QFETCH(QString, language);

    // Kept for the whole test, because the translate() calls below are expected to give this
    // language's texts.
    const Translations translations(language);
    const QString helpFile = localizedHelpFile(kHelpFile, language);
    // A translated file must exist; otherwise the checks below would compare the English file with
    // itself.
    QVERIFY(helpFile != kHelpFile);
    const QString html = readFile(helpFile);
    QCOMPARE(anchorsAndLinks(html), anchorsAndLinks(readFile(kHelpFile)));

    // The help quotes the program's own texts as this language shows them.
    QTextDocument document;
    document.setHtml(html);
    // Non-breaking spaces from the HTML become ordinary spaces so that they match the translated
    // strings.
    const QString text = document.toPlainText().replace(QChar::Nbsp, u' ');
    for (const char *quoted : {"Please enter a number", "New Currency", "Please enter amount here >>>>",
                               "Sorry, Can't Exit while in Edit Mode"}) {
        // The quoted texts are looked up in the "coinwise::frmCurr" context.
        const QString translated = QCoreApplication::translate("coinwise::frmCurr", quoted);
        QVERIFY2(text.contains(translated), qPrintable(translated));
    }
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
