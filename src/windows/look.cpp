// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/look.h"

#include "core/currencies.h"
#include "locale/qtbridge.h"

#include <QApplication>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace coinwise::look {

// Supplies the shared look of the program's windows: fonts with fallback families, a font shrunk
// until a text fits, single palette colours, centring of a window with its frame on its screen,
// accessible names for message box icons, and pictures for currencies and the application. Each
// function stands alone and keeps no state, so they can be called in any order.
QFont sansSerif(qreal pointSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont arial(qreal pointSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont fitted(QFont font, const QString &text, int width, qreal smallestPointSize)
{
    // Steps down half a point at a time while the text is too wide, and never goes below the
    // smallest size. For example, from 12 points with a smallest of 9, it tries 11.5, 11, and so
    // on, and stops at 9 even if the text is still too wide. A font already below the smallest
    // size is returned unchanged.
    while (QFontMetrics(font).horizontalAdvance(text) > width
           && font.pointSizeF() - 0.5 >= smallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return font;
}

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    // Copies the whole palette and changes one role, so every other role the widget had stays as
    // it was.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

namespace {

QMargins frameMargins(const QWidget *window)
{
    // geometry() is the client area and frameGeometry() includes the window manager's frame; each
    // side's difference is that side's frame thickness.
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

void centre(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // A window not shown yet has no frame; the window it belongs to has one
    // from the same window manager, and is the best guess for it.
    QMargins frame = frameMargins(window);
    // Frameless windows keep their own margins, because borrowing the parent's frame would offset
    // them.
    if (!window->isVisible() && window->parentWidget()
        && !window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        frame = frameMargins(window->parentWidget()->window());
    }
    // The frame is added to the size because move() places the frame's top-left corner. For
    // example, 400 x 300 with frame margins of 4, 30, 4 and 4 gives a rectangle 408 x 334, which
    // is centred on the available area.
    QRect outer = QRect(QPoint(), window->size()).marginsAdded(frame);
    outer.moveCenter(screen->availableGeometry().center());
    window->move(outer.topLeft());
}

void nameIcon(QMessageBox &box)
{
    // The icon label is found by the object name Qt gives it; if Qt has no such child, the box is
    // left as it is.
    auto *icon = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!icon)
        return;
    switch (box.icon()) {
    case QMessageBox::Information:
        icon->setAccessibleName(QCoreApplication::translate("MessageBox", "Information"));
        break;
    case QMessageBox::Warning:
        icon->setAccessibleName(QCoreApplication::translate("MessageBox", "Warning"));
        break;
    case QMessageBox::Critical:
        icon->setAccessibleName(QCoreApplication::translate("MessageBox", "Error"));
        break;
    case QMessageBox::Question:
        icon->setAccessibleName(QCoreApplication::translate("MessageBox", "Question"));
        break;
    case QMessageBox::NoIcon:
        break;
    }
}

void setApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/euro.png")));
}

QPixmap currencyPicture(std::string_view code)
{
    const Currency *currency = findCurrency(code);
    // The euro's picture id gets the euro picture, any other known currency gets the flag file
    // named by its picture id, and an unknown code gets a transparent 32 x 32 picture.
    if (currency && currency->pictureId == "eu")
        return QPixmap(QStringLiteral(":/euro.png"));
    if (currency)
        return QPixmap(QStringLiteral(":/flags/%1.png").arg(fromCore(currency->pictureId)));
    QPixmap none(32, 32);
    none.fill(Qt::transparent);
    return none;
}

} // namespace coinwise::look
