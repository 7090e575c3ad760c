// SPDX-License-Identifier: GPL-3.0-or-later
// The whole click handler of the main window, offscreen: from the click to
// all 24 result boxes, the label and the picture updated. The sound file is
// missing, so no sound is played or timed.
#include "settings/settingsstore.h"
#include "windows/main/frmcurr.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<coinwise::MemorySettingsStore> store;
std::unique_ptr<coinwise::frmCurr> window;

void setAmount(const char *amount)
{
    window->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::fromLatin1(amount));
}

// A click on a currency button, as the button's handler runs it; the
// clicks alternate between the Austrian Schilling and the Euro, so that
// every box changes every time.
void BM_ClickHandler(benchmark::State &state)
{
    setAmount("100");
    int slot = 0;
    for (auto _ : state) {
        window->convertFrom(slot);
        slot = slot == 0 ? 23 : 0;
    }
}
BENCHMARK(BM_ClickHandler)->Unit(benchmark::kMicrosecond);

// The floor: the least Qt work of the same updates, in a plain window of 24
// line edits and two labels: new texts in every box, the label's text and
// colour, a new picture.
struct FloorWindow {
    QWidget widget;
    std::array<QLineEdit *, 24> boxes{};
    QLabel *label = nullptr;
    QLabel *picture = nullptr;

    FloorWindow()
    {
        auto *layout = new QVBoxLayout(&widget);
        for (QLineEdit *&box : boxes) {
            box = new QLineEdit(&widget);
            layout->addWidget(box);
        }
        label = new QLabel(&widget);
        picture = new QLabel(&widget);
        layout->addWidget(label);
        layout->addWidget(picture);
        widget.show();
    }
};

void BM_FloorClick(benchmark::State &state)
{
    FloorWindow floor;
    const std::array<QString, 2> texts{QStringLiteral("14,071.42"), QStringLiteral("1,936.27")};
    const std::array<QPixmap, 2> pictures{QPixmap(QStringLiteral(":/flags/at.png")),
                                          QPixmap(QStringLiteral(":/euro.png"))};
    int turn = 0;
    for (auto _ : state) {
        for (QLineEdit *box : floor.boxes)
            box->setText(texts[turn]);
        floor.label->setText(texts[turn]);
        QPalette palette = floor.label->palette();
        palette.setColor(QPalette::WindowText, turn ? Qt::blue : Qt::red);
        floor.label->setPalette(palette);
        floor.picture->setPixmap(pictures[turn]);
        turn = 1 - turn;
    }
}
BENCHMARK(BM_FloorClick)->Unit(benchmark::kMicrosecond);

// The same, with the repaint of the window that the click leads to, for
// comparison: the handler's share of what the user waits for.
void BM_ClickHandlerAndRepaint(benchmark::State &state)
{
    setAmount("100");
    int slot = 0;
    for (auto _ : state) {
        window->convertFrom(slot);
        window->repaint();
        slot = slot == 0 ? 23 : 0;
    }
}
BENCHMARK(BM_ClickHandlerAndRepaint)->Unit(benchmark::kMicrosecond);

// A text that fails the numeric test: the red prompt.
void BM_ClickHandlerRejected(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        setAmount("abc");
        state.ResumeTiming();
        window->convertFrom(0);
    }
}
BENCHMARK(BM_ClickHandlerRejected)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    store = std::make_unique<coinwise::MemorySettingsStore>();
    window = std::make_unique<coinwise::frmCurr>(*store, QLocale(QLocale::English, QLocale::UnitedStates),
                                                 QStringLiteral("/nonexistent/sound.wav"));
    window->show();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
