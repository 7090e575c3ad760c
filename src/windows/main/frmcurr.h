#pragma once

#include "core/conversion.h"
#include "core/numbers.h"
#include "core/slots.h"
#include "settings/settingskeys.h"

#include <QMainWindow>

#include <array>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;

namespace coinwise {

class ClickSound;
class CurrencyButton;
class SettingsStore;

// The main window: 24 currency buttons, each with its result box, the amount
// box and the prompt label, and both rate tables in hidden boxes.
class frmCurr : public QMainWindow
{
    Q_OBJECT

public:
    frmCurr(SettingsStore &store, const NumberLocale &locale, const QString &soundFile,
            QWidget *parent = nullptr);
    ~frmCurr() override;

    BaseMode baseMode() const { return m_baseMode; }
    QString displayFormat() const;

    // The conversion a left click on the slot's button runs.
    void convertFrom(int slot);

    void switchBaseMode();
    void setDisplayFormat(std::string_view pattern);

private:
    void createMenus();
    void createTopStrip(QWidget *client);
    void createSlots(QWidget *client);
    void onCurrencyClicked(const CurrencyButton *button);

    RateTable ratesInForce() const;
    ResultTexts resultTexts() const;
    void showPrompt(const QString &text, const QColor &colour);
    void setForwardPicture(const QPixmap &picture);
    void setBackwardPicture(const QPixmap &picture);

    // Writes one setting; tells the user once when the store stops taking them.
    void save(const settings::Key &key, const QString &value);

    SettingsStore &m_store;
    NumberLocale m_locale;
    ClickSound *m_sound = nullptr;

    BaseMode m_baseMode = BaseMode::Euro;
    std::string m_displayFormat;
    bool m_saveFailureReported = false;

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
    QLabel *m_forward = nullptr;
    QLabel *m_backward = nullptr;
    QLabel *m_display = nullptr;
    std::array<CurrencyButton *, kSlotCount> m_buttons{};
    std::array<QLineEdit *, kSlotCount> m_results{};
    std::array<QLineEdit *, kSlotCount> m_euroRates{};
    std::array<QLineEdit *, kSlotCount> m_dollarRates{};
};

} // namespace coinwise
