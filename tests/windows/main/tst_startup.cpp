// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindowtest.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "support/modalanswer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace coinwise;
using namespace coinwise::test;
using namespace Qt::StringLiterals;

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyStoreGivesInitialState();
    void everythingSurvivesARestart();
    void oddStoredValues_data();
    void oddStoredValues();
    void rollOpenReachesFullHeight();
    void clickDuringRollOpenUsesRestoredState();
    void closeDuringRollOpen();
    void destroyDuringRollOpen();
    void closeGuardInEditMode();
    void exitInNormalModeWritesNothing();
    void closingClosesTheAboutWindow();

private:
    // Returns a new window that the caller must own; it keeps a reference to the store, so the
    // store must outlive it.
    static frmCurr *makeWindow(SettingsStore &store)
    {
        return new frmCurr(store, kEnglish, QStringLiteral(COINWISE_SOUND_FILE));
    }
};

void TestStartup::emptyStoreGivesInitialState()
{
    MemorySettingsStore store;
    std::unique_ptr<frmCurr> window(makeWindow(store));
    const Controls ui{*window};

    QCOMPARE(window->windowTitle(), u"Coinwise Freeware Version"_s);
    QVERIFY(!ui.action("MnuSwit")->isChecked());
    // In Euro base the forward picture is button 24's; after a switch to dollar base it is button
    // 23's.
    QCOMPARE(ui.forwardPicture(), ui.button(24)->picture().toImage());
    QVERIFY(ui.action("TwoMenu")->isChecked());
    QVERIFY(!ui.action("OneMenu")->isChecked());
    QVERIFY(!ui.action("IntegerMenu")->isChecked());
    QCOMPARE(window->displayFormat(), u"###,##0.00"_s);
    QCOMPARE(ui.euroRate(0)->text(), u"13.760300"_s);
    QCOMPARE(ui.dollarRate(21)->text(), u"120.8775982"_s);
    QCOMPARE(ui.dollarRate(23)->text(), u"0.923787529"_s);
    QCOMPARE(ui.button(17)->text(), u"Port.Escudo"_s);
    QCOMPARE(ui.button(24)->text(), QString());
    QCOMPARE(ui.amount()->text(), u"1"_s);
    // Building the window from an empty store must only read; no default is written back.
    QCOMPARE(store.writeCount(), 0);
}

void TestStartup::everythingSurvivesARestart()
{
    // The settings file lives in a temporary directory that is removed when dir goes out of scope
    // at the end of the test.
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Coinwise.conf"_s);
    {
        QSettingsStore store(file);
        std::unique_ptr<frmCurr> window(makeWindow(store));
        window->show();
        const Controls ui{*window};
        QVERIFY(ui.activate());

        // After the restart the format is one decimal with OneMenu checked; this test expects that
        // to come from the F11 press.
        ui.press(QKeySequence(Qt::Key_F11));
        ui.press(QKeySequence(u"Ctrl+E"_s));
        ui.typeInto(ui.euroRate(4), u"9.5"_s);
        ui.typeInto(ui.euroRate(22), u"1.1"_s);
        // Ctrl+N leaves edit mode; the check below makes sure the rates are kept and no longer
        // being edited.
        ui.press(QKeySequence(u"Ctrl+N"_s));
        QVERIFY(!window->inEditMode());

        // Switching to dollar base both is restored after the restart and lets the dollar rates be
        // edited apart from the Euro rates.
        ui.press(QKeySequence(u"Ctrl+U"_s));
        ui.press(QKeySequence(u"Ctrl+E"_s));
        ui.typeInto(ui.dollarRate(0), u"12.5"_s);
        ui.typeInto(ui.dollarRate(23), u"0.5"_s); // Euros per US dollar, kept too
        ui.press(QKeySequence(u"Ctrl+N"_s));

        ModalAnswer rename;
        rename.typeAnswer = true;
        // The name holds a semicolon, brackets, an equals sign and quotes, which carry meaning in
        // key=value settings files, so the round trip must keep them unchanged.
        rename.answer = u"Złoty; [PLN] = \"new\""_s;
        rename.arm();
        window->renameCurrency(0);
        QVERIFY(rename.seen);
    }

    QSettingsStore store(file);
    std::unique_ptr<frmCurr> window(makeWindow(store));
    const Controls ui{*window};
    QCOMPARE(window->baseMode(), BaseMode::Dollar);
    QVERIFY(ui.action("MnuSwit")->isChecked());
    QCOMPARE(ui.forwardPicture(), ui.button(23)->picture().toImage());
    QCOMPARE(window->displayFormat(), u"###,##0.0"_s);
    QVERIFY(ui.action("OneMenu")->isChecked());
    QVERIFY(!ui.action("TwoMenu")->isChecked());
    QCOMPARE(ui.euroRate(4)->text(), u"9.5"_s);
    QCOMPARE(ui.euroRate(22)->text(), u"1.1"_s);
    QCOMPARE(ui.dollarRate(0)->text(), u"12.5"_s);
    QCOMPARE(ui.dollarRate(23)->text(), u"0.5"_s);
    QCOMPARE(ui.button(1)->text(), u"Złoty; [PLN] = \"new\""_s);
    // Button 2 was never renamed and keeps its default caption.
    QCOMPARE(ui.button(2)->text(), u"Belgian Franc"_s);
}

void TestStartup::oddStoredValues_data()
{
    // Each row writes one raw value to one section and key, then checks the base mode, the display
    // format and which decimal menu item is checked.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("dollarBase");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("checkedItem");

    const QString two = u"###,##0.00"_s;
    // TRUE, true and -1 give dollar base, while 0 and yes give Euro base.
    QTest::newRow("TRUE") << u"Startup"_s << u"USDollarBase"_s << u"TRUE"_s << true << two
                          << u"TwoMenu"_s;
    QTest::newRow("true") << u"Startup"_s << u"USDollarBase"_s << u"true"_s << true << two
                          << u"TwoMenu"_s;
    QTest::newRow("-1") << u"Startup"_s << u"USDollarBase"_s << u"-1"_s << true << two
                        << u"TwoMenu"_s;
    QTest::newRow("0") << u"Startup"_s << u"USDollarBase"_s << u"0"_s << false << two
                       << u"TwoMenu"_s;
    QTest::newRow("yes") << u"Startup"_s << u"USDollarBase"_s << u"yes"_s << false << two
                         << u"TwoMenu"_s;
    QTest::newRow("one decimal") << u"DP"_s << u"DP"_s << u"###,##0.0"_s << false
                                 << u"###,##0.0"_s << u"OneMenu"_s;
    QTest::newRow("integers") << u"DP"_s << u"DP"_s << u"###,##0"_s << false << u"###,##0"_s
                              << u"IntegerMenu"_s;
    // An unknown format is kept for display, but the check mark stays on two decimals.
    QTest::newRow("unexpected format kept, mark left on two decimals")
        << u"DP"_s << u"DP"_s << u"###,##0.000"_s << false << u"###,##0.000"_s << u"TwoMenu"_s;
    // The format is matched exactly: a trailing blank is not trimmed and makes it unknown.
    QTest::newRow("format with a trailing blank is unexpected")
        << u"DP"_s << u"DP"_s << u"###,##0.0 "_s << false << u"###,##0.0 "_s << u"TwoMenu"_s;
}

void TestStartup::oddStoredValues()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, dollarBase);
    QFETCH(QString, format);
    QFETCH(QString, checkedItem);

    MemorySettingsStore store;
    store.write(section, key, value);
    std::unique_ptr<frmCurr> window(makeWindow(store));
    const Controls ui{*window};

    QCOMPARE(window->baseMode() == BaseMode::Dollar, dollarBase);
    QCOMPARE(ui.action("MnuSwit")->isChecked(), dollarBase);
    QCOMPARE(window->displayFormat(), format);
    // Exactly the expected item is checked and the other two are not.
    for (const char *item : {"IntegerMenu", "OneMenu", "TwoMenu"})
        QCOMPARE(ui.action(item)->isChecked(), checkedItem == QLatin1String(item));
}

void TestStartup::rollOpenReachesFullHeight()
{
    MemorySettingsStore store;
    std::unique_ptr<frmCurr> window(makeWindow(store));
    // Read before open(), this is the height the roll-open must end at.
    const int fullHeight = window->height();

    QList<int> heights;
    QTimer sampler;
    // Samples the height every 5 ms; the by-reference capture holds because the timer is stopped
    // before the locals leave scope.
    connect(&sampler, &QTimer::timeout, this, [&] { heights.append(window->height()); });
    sampler.start(5);
    // The spy is created before open() so the opened signal cannot be missed.
    QSignalSpy opened(window.get(), &frmCurr::opened);
    window->open();
    QVERIFY(opened.wait());
    sampler.stop();

    QVERIFY(window->isVisible());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(window->height(), fullHeight);
    QVERIFY(!heights.isEmpty());
    // The first sample must be under a quarter of the full height, and the samples may only grow.
    QVERIFY2(heights.first() < fullHeight / 4, qPrintable(QString::number(heights.first())));
    QVERIFY(std::is_sorted(heights.cbegin(), heights.cend()));
}

void TestStartup::clickDuringRollOpenUsesRestoredState()
{
    MemorySettingsStore store;
    // True in mixed case selects dollar base; Text6(19) holds the stored value 2 for slot 19.
    store.write(u"Startup"_s, u"USDollarBase"_s, u"True"_s);
    store.write(u"Values"_s, u"Text6(19)"_s, u"2"_s);
    std::unique_ptr<frmCurr> window(makeWindow(store));
    const Controls ui{*window};

    bool clickedWhileRolling = false;
    // Fires 20 ms into the roll-open; a height under 300 proves the click landed while the window
    // was still rolling.
    QTimer::singleShot(20, this, [&] {
        clickedWhileRolling = window->height() < 300;
        ui.amount()->setText(u"100"_s);
        ui.button(20)->click();
    });
    QSignalSpy opened(window.get(), &frmCurr::opened);
    window->open();
    QVERIFY(opened.wait());

    QVERIFY(clickedWhileRolling);
    // 100 of button 20's currency at the stored 2 gives 50.00 in result(22), which only holds if
    // the restored rate and base were already in place.
    QCOMPARE(ui.result(22)->text(), u"50.00"_s);
}

void TestStartup::closeDuringRollOpen()
{
    MemorySettingsStore store;
    std::unique_ptr<frmCurr> window(makeWindow(store));
    QSignalSpy opened(window.get(), &frmCurr::opened);
    // close() lands in the middle of the roll-open.
    QTimer::singleShot(20, window.get(), &QWidget::close);
    window->open();
    QTRY_VERIFY(!window->isVisible());
    // Nothing rolls on behind the closed window.
    QTest::qWait(200);
    QCOMPARE(opened.count(), 0);
}

void TestStartup::destroyDuringRollOpen()
{
    MemorySettingsStore store;
    // A QPointer, not a unique_ptr, because the timer deletes the window itself and the pointer
    // must turn null instead of being deleted twice.
    QPointer<frmCurr> window(makeWindow(store));
    QTimer::singleShot(20, this, [&] { delete window.data(); });
    window->open();
    QTRY_VERIFY(window.isNull());
}

void TestStartup::closeGuardInEditMode()
{
    MemorySettingsStore store;
    std::unique_ptr<frmCurr> window(makeWindow(store));
    auto *splash = new QWidget;
    // WA_DeleteOnClose deletes the splash when it closes, which splashAlive then reports as null.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    const QPointer<QWidget> splashAlive(splash);
    window->setSplash(splash);
    window->show();
    const Controls ui{*window};
    QVERIFY(ui.activate());

    ui.press(QKeySequence(u"Ctrl+E"_s));
    QVERIFY(!ui.action("mnuexit")->isEnabled());

    // Armed without an answer, it records the text, title and icon of the message box that close()
    // shows.
    ModalAnswer refusal;
    refusal.arm();
    // In edit mode close() is refused and returns false.
    QVERIFY(!window->close());
    QVERIFY(refusal.seen);
    QCOMPARE(refusal.text, u"Sorry, Can't Exit while in Edit Mode"_s);
    QCOMPARE(refusal.title, u"Coinwise"_s);
    QCOMPARE(refusal.icon, QMessageBox::Information);
    QVERIFY(window->isVisible());
    QVERIFY(window->inEditMode());
    QVERIFY(ui.euroRate(0)->isVisible());
    // The splash is closed even though the window's own close was refused.
    QTRY_VERIFY(splashAlive.isNull()); // closed all the same

    QVERIFY(ui.activate());
    ui.press(QKeySequence(u"Ctrl+N"_s));
    QVERIFY(ui.action("mnuexit")->isEnabled());
    // Once out of edit mode the exit action is enabled again and closes the window.
    ui.action("mnuexit")->trigger();
    QVERIFY(!window->isVisible());
}

void TestStartup::exitInNormalModeWritesNothing()
{
    MemorySettingsStore store;
    std::unique_ptr<frmCurr> window(makeWindow(store));
    window->show();
    // A plain close in normal mode must not write any setting.
    QVERIFY(window->close());
    QCOMPARE(store.writeCount(), 0);
}

void TestStartup::closingClosesTheAboutWindow()
{
    MemorySettingsStore store;
    std::unique_ptr<frmCurr> window(makeWindow(store));
    window->show();
    const Controls ui{*window};

    QWidget *aboutSeen = nullptr;
    QTimer closer;
    // The About window runs modally, so trigger() below blocks; this timer polls for the active
    // modal widget and closes the main window while About is up.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (QWidget *about = QApplication::activeModalWidget()) {
            aboutSeen = about;
            closer.stop();
            window->close();
        }
    });
    closer.start(10);
    ui.action("mnuabout")->trigger(); // returns once the About window has closed

    QVERIFY(aboutSeen);
    QCOMPARE(aboutSeen->objectName(), u"frmAbout"_s);
    // Closing the main window must have closed the About window too.
    QVERIFY(!aboutSeen->isVisible());
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
