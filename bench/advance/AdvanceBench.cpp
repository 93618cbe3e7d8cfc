// The bishop's household carried on from year to year, as a player presses
// "Survive to next year ...?" again and again: each press once the window
// has painted what the one before changed. For each count of advances, the
// time they took, in all and for each.
//   havlo_advance_bench [--advances N,N...]
// It runs on the display and buses it is given (run.sh gives it its own); a
// callgrind run counts the instructions of AdvanceYears alone.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <vector>

#include "FarmBishop.h"
#include "FarmType.h"
#include "Form.h"
#include "GameState.h"
#include "Inputs.h"
#include "WindowSet.h"

namespace {

// Counts the paints of a control.
class Paints : public QObject {
public:
    explicit Paints(QWidget& control) { control.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// One press of the button, answered once the date has been painted anew.
void Advance(QAbstractButton& button, const Paints& date)
{
    const int before = date.count;
    QTest::mouseClick(&button, Qt::LeftButton);
    while (date.count == before)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The advances to count: not inlined, so that callgrind can collect this alone.
[[gnu::noinline]] double AdvanceYears(QAbstractButton& button, const Paints& date, int count)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i)
        Advance(button, date);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<int> counts{1000, 10000};
    if (argc == 3 && !std::strcmp(argv[1], "--advances")) {
        counts.clear();
        for (const QString& count : QString::fromLatin1(argv[2]).split(u','))
            counts.push_back(count.toInt());
    }
    havlo::GameState state;
    QApplication app(argc, argv);
    havlo::WindowSet windows(state);

    // The road to the bishop's household, as a player clicks it.
    windows.FormInput->ShowForm();
    QTest::mouseClick(&windows.FormInput->Control<QPushButton>("ButtonDefaultValues"), Qt::LeftButton);
    QTest::mouseClick(&windows.FormInput->Control<QPushButton>("ButtonInputStart"), Qt::LeftButton);
    QTest::mouseClick(&windows.FormFarmType->Control<QRadioButton>("RadioButtonBishop"), Qt::LeftButton, {}, {8, 8});
    havlo::TForm& household = *windows.FormBishopHousehold;
    if (!QTest::qWaitForWindowExposed(&household)) {
        std::fprintf(stderr, "the bishop's household did not show\n");
        return 2;
    }
    auto& button = household.Control<QPushButton>("ButtonDecisionNextYearGo");
    const Paints date(household.Control<QLabel>("LabelDate"));
    Advance(button, date); // the first paints of what the advance shows

    for (int count : counts) {
        const double ms = AdvanceYears(button, date, count);
        std::printf("%8d advances %10.1f ms %8.1f us each\n", count, ms, ms * 1000 / count);
    }
    return 0;
}
