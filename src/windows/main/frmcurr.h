// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"
#include "settings/preferences.h"
#include "rates/ratesservice.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QActionGroup;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QTimer;

namespace coinwise {

class ClickSound;
class RatesDialogs;
class CurrencyButton;
class FlipIcon;
class SettingsStore;
class frmAbout;
class RateHistoryWindow;

// The main window: it shows the board (24 currency buttons with their result
// boxes, the amount box and the prompt, the rate tables in edit mode) and
// hands the user's commands to it, saving what they change.
class frmCurr : public QMainWindow
{
    Q_OBJECT

public:
    frmCurr(SettingsStore &store, const QLocale &locale, const QString &soundFile,
            const RatesPlaces &ratesPlaces = {}, QWidget *parent = nullptr);
    ~frmCurr() override;

    // Shows the window as a thin strip and rolls it open to full height;
    // opened() follows once it is fully open.
    void open();

    // The splash, which closes when this window closes.
    void setSplash(QWidget *splash) { m_splash = splash; }

    const Board &board() const { return m_board; }
    BaseMode baseMode() const { return m_board.baseMode(); }
    QString displayFormat() const;
    bool inEditMode() const { return m_board.inEditMode(); }

    // What a left click on the slot's button does, sound aside.
    void convertFrom(int slot);
    // What a right press on the slot's button does: asks for a new name.
    void renameCurrency(int slot);

    RatesService *ratesService() const { return m_service; }
    RatesDialogs *ratesDialogs() const { return m_ratesDialogs; }
    // Asks whether the day's rates should replace the tables, and does so.
    void applyDay(const DayRates &day, const RatesDescription &description,
                  const QString &notice);
    // Puts the currencies on the buttons, with their rates of the day in use
    // when the history holds them.
    void chooseCurrencies(const Codes &codes);

Q_SIGNALS:
    void opened();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenus();
    void createTopStrip(QWidget *client);
    void createSlots(QWidget *client);
    void createReadOut(QWidget *client);
    void setTabOrder();
    int fullHeight() const;
    void rollOpenStep();

    void onCurrencyClicked(int slot);
    void switchBaseMode();
    void setPrecision(Precision precision);
    void enterEditMode();
    void leaveEditMode();
    void undoRatesUpdate();
    void copyResults();
    void convertList();
    void setUpdateAtStart(bool on);
    void showCurrencies();
    void openCurrenciesDialog();
    void showRateHistory();

    // Repaints what the board says has changed.
    void render(const Changes &changes);
    void renderAll();
    void renderResults();
    void renderPrompt();
    void renderBaseMode();
    void renderFlipBack();
    void renderPrecision();
    void renderEditMode();
    void renderRateLooks();
    void renderRates();
    void renderName(int slot);
    void renderOrigin();
    void renderRateHints();
    void renderCommands();

    // Where the rates come from and of which day, in words; empty for the
    // design rates.
    QString originText(const RatesOrigin &origin) const;
    // The same, with words for the design rates too.
    QString originDescription(const RatesOrigin &origin) const;

    QString rateHint(int slot) const;
    void showReadOut(const QLineEdit *source);
    void hideReadOut();
    void showAbout();
    void showHelp();
    QLineEdit *rateBox(BaseMode table, int slot) const;
    QPixmap picture(int slot) const;

    // Saves what the command changed; a failure is told once, after the
    // command, and not again until a save works.
    void saveSettings();
    // Both tables, where they come from and what an undo would bring back.
    void saveRates();
    bool saveSilently();
    void reportSaveFailure(const QString &reason);

    Preferences m_preferences;
    Board m_board;
    ClickSound *m_sound = nullptr;
    bool m_saveFailureReported = false;
    bool m_shownBefore = false;
    QPointer<QWidget> m_splash;
    QTimer *m_rollTimer = nullptr;
    int m_rollTwips = 0;

    QAction *m_exitAction = nullptr;
    QAction *m_editAction = nullptr;
    QAction *m_normalAction = nullptr;
    QActionGroup *m_precisionGroup = nullptr;
    std::array<QAction *, 3> m_precisionActions{};
    QAction *m_switchAction = nullptr;
    QAction *m_importAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_updateAction = nullptr;
    QAction *m_updateAtStartAction = nullptr;
    QAction *m_pastDayAction = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_currenciesAction = nullptr;
    QAction *m_historyAction = nullptr;
    RateHistoryWindow *m_historyWindow = nullptr; // made when first opened
    RatesService *m_service = nullptr;
    RatesDialogs *m_ratesDialogs = nullptr;
    bool m_currenciesAsked = false; // waiting for the history to show the currencies
    QLocale m_locale;

    QFrame *m_frame = nullptr;
    QLineEdit *m_amount = nullptr;
    QLabel *m_prompt = nullptr;
    FlipIcon *m_flipIcon = nullptr;
    frmAbout *m_about = nullptr;
    QLineEdit *m_readOut = nullptr;
    QLabel *m_readOutPicture = nullptr;
    bool m_amountFocusedByMouse = false;
    QButtonGroup *m_buttonGroup = nullptr;
    std::array<CurrencyButton *, kSlotCount> m_buttons{};
    std::array<QLineEdit *, kSlotCount> m_results{};
    std::array<QLineEdit *, kSlotCount> m_euroRates{};
    std::array<QLineEdit *, kSlotCount> m_dollarRates{};
};

} // namespace coinwise
