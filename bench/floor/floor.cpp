// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that Coinwise's start-up and memory are measured against: the
// least a Qt Widgets program of the same size does. A window with a menu
// bar, 24 tool buttons with 32 x 32 pictures and 24 line edits, nothing
// else; it quits once it has painted for the first time.
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include <array>

namespace {

class FloorWindow : public QMainWindow
{
public:
    FloorWindow()
    {
        menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        auto *client = new QWidget(this);
        auto *grid = new QGridLayout(client);
        static constexpr std::array<const char *, 24> flags{
            "at", "be", "br", "ca", "cn", "dk", "nl", "fi", "fr", "de", "gr", "is",
            "ie", "it", "lu", "no", "pt", "es", "se", "ch", "gb", "jp", "us", "eu"};
        for (int i = 0; i < 24; ++i) {
            auto *button = new QToolButton(client);
            const QString picture = i == 23 ? QStringLiteral(":/euro.png")
                                            : QStringLiteral(":/flags/%1.png").arg(QLatin1String(flags[i]));
            button->setIcon(QIcon(picture));
            button->setIconSize(QSize(32, 32));
            grid->addWidget(button, i % 8, (i / 8) * 2);
            grid->addWidget(new QLineEdit(client), i % 8, (i / 8) * 2 + 1);
        }
        setCentralWidget(client);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QMainWindow::paintEvent(event);
        // Quit once this paint has been handled and flushed to the screen.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.show();
    return QApplication::exec();
}
