#pragma once

#include "core/conversion.h"
#include "core/numbers.h"
#include "core/slots.h"
#include "settings/settingskeys.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;

namespace coinwise {

class ClickSound;
class CurrencyButton;
class FlipIcon;
class SettingsStore;
class frmAbout;

// The main window: 24 currency buttons, each with its result box, the amount
// box and the prompt label, and both rate tables in hidden boxes.
class frmCurr : public QMainWindow
{
    Q_OBJECT

public:
    frmCurr(SettingsStore &store, const NumberLocale &locale, const QString &soundFile,
            QWidget *parent = nullptr);
    ~frmCurr() override;

    // Shows the window as a thin strip and rolls it open to full height,
    // handling events as it goes; returns once the window is fully open or
    // has been closed meanwhile.
    void open();

    // The splash, which closes when this window closes.
    void setSplash(QWidget *splash) { m_splash = splash; }

    BaseMode baseMode() const { return m_baseMode; }
    QString displayFormat() const;
    bool inEditMode() const { return m_editTable.has_value(); }

    // The conversion a left click on the slot's button runs.
    void convertFrom(int slot);

    void switchBaseMode();
    void setDisplayFormat(std::string_view pattern);
    void enterEditMode();
    void leaveEditMode();
    void renameCurrency(int slot);

    // Tooltips of the currency buttons: the rate of the table in force.
    void refreshRateHints();
    // Tooltips of the result boxes: their own texts.
    void refreshResultTips();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenus();
    void createTopStrip(QWidget *client);
    void createSlots(QWidget *client);
    void createReadOut(QWidget *client);
    void setTabOrder();
    void setCaption(int slot, const QString &caption);
    void restoreSettings();
    void showReadOut(const QLineEdit *source);
    void hideReadOut();
    void onCurrencyClicked(const CurrencyButton *button);
    void onCurrencyRightPressed(const CurrencyButton *button);
    int fullHeight() const;
    // Check marks on the precision item of the pattern, off on the others.
    void markDisplayFormat(std::string_view pattern);

    const std::array<QLineEdit *, kSlotCount> &rateBoxes(BaseMode table) const;
    RateTable ratesInForce() const;
    ResultTexts resultTexts() const;
    void showPrompt(const QString &text, const QColor &colour);
    void showAbout();
    void showHelp();

    QString load(const settings::Key &key, const QString &fallback) const;
    // Writes one setting; tells the user once when the store stops taking them.
    void save(const settings::Key &key, const QString &value);

    SettingsStore &m_store;
    NumberLocale m_locale;
    ClickSound *m_sound = nullptr;

    BaseMode m_baseMode = BaseMode::Euro;
    std::string m_displayFormat;
    bool m_saveFailureReported = false;
    // The table on screen while edit mode is on.
    std::optional<BaseMode> m_editTable;
    QPointer<QWidget> m_splash;

    QAction *m_exitAction = nullptr;
    QAction *m_editAction = nullptr;
    QAction *m_normalAction = nullptr;
    QAction *m_integersAction = nullptr;
    QAction *m_oneDecimalAction = nullptr;
    QAction *m_twoDecimalsAction = nullptr;
    QAction *m_switchAction = nullptr;
    QAction *m_helpAction = nullptr;
    QAction *m_aboutAction = nullptr;

    QFrame *m_frame = nullptr;
    QLineEdit *m_amount = nullptr;
    QLabel *m_prompt = nullptr;
    FlipIcon *m_flipIcon = nullptr;
    frmAbout *m_about = nullptr;
    QLineEdit *m_readOut = nullptr;
    QLabel *m_readOutPicture = nullptr;
    bool m_amountFocusedByMouse = false;
    std::array<CurrencyButton *, kSlotCount> m_buttons{};
    std::array<QLineEdit *, kSlotCount> m_results{};
    std::array<QLineEdit *, kSlotCount> m_euroRates{};
    std::array<QLineEdit *, kSlotCount> m_dollarRates{};
};

} // namespace coinwise
