// A player pastes a huge clipboard into a key variables box without a limit,
// which refuses it: the time from the key to the refusal, and the memory the
// game keeps after each paste. The clipboard is owned by another program, as
// a player's is, so that the text crosses the X server as it does in play.
//   havlo_paste_bench [--runs N] [--sizes MB,MB...]
// It starts its own Xvfb and one xclip per paste, and ends them again.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Controls.h"
#include "Form.h"
#include "GameState.h"
#include "Inputs.h"
#include "PrivateDisplay.h"
#include "Quantile.h"
#include "WindowSet.h"

namespace {

// The resident memory of this process, MiB.
double ResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// The clipboard given to an xclip that serves it until it is ended, and
// awaited until this program sees the new owner.
struct ForeignClipboard {
    QProcess xclip;
    explicit ForeignClipboard(const QString& file)
    {
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                              QStringLiteral("clipboard"), QStringLiteral("-i"), file});
        // The previous owner has left the clipboard empty as it ended.
        const auto offered = [] {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            return data && data->hasText();
        };
        if (!xclip.waitForStarted() || !QTest::qWaitFor(offered, 10'000)) {
            std::fprintf(stderr, "xclip did not take the clipboard (is it installed?)\n");
            std::exit(2);
        }
    }
    ~ForeignClipboard()
    {
        xclip.terminate();
        xclip.waitForFinished();
    }
};

} // namespace

int main(int argc, char* argv[])
{
    int runs = 5;
    std::vector<int> sizes{1, 50}; // MB
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runs")) {
            runs = std::atoi(argv[i + 1]);
        } else if (!std::strcmp(argv[i], "--sizes")) {
            sizes.clear();
            for (const QString& size : QString::fromLatin1(argv[i + 1]).split(u','))
                sizes.push_back(size.toInt());
        }
    }
    const havlo::bench::PrivateDisplay display;
    qputenv("DISPLAY", display.Name().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");

    havlo::GameState state;
    QApplication app(argc, argv);
    havlo::WindowSet windows(state);
    windows.FormInput->ShowForm();
    auto* box = windows.FormInput->findChild<havlo::OneLineEdit*>(QStringLiteral("EditInputCattleFodder"));
    box->setText(QStringLiteral("4400"));
    box->setFocus();
    if (!QTest::qWaitForWindowExposed(windows.FormInput.get())) {
        std::fprintf(stderr, "the key variables did not show\n");
        return 2;
    }

    QTemporaryDir scratch;
    std::printf("%-8s %10s %10s %10s %14s\n", "clipboard", "median ms", "worst ms", "refused", "resident MiB");
    const double first = ResidentMiB();
    for (int mb : sizes) {
        const QString file = scratch.filePath(QStringLiteral("clip-%1").arg(mb));
        {
            QFile out(file);
            out.open(QIODevice::WriteOnly);
            out.write(QByteArray(qsizetype(mb) * 1'000'000, '9'));
        }
        std::vector<double> times;
        int refused = 0;
        for (int run = 0; run < runs; ++run) {
            const ForeignClipboard owner(file);
            QSignalSpy refusals(box, &havlo::OneLineEdit::refused);
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); // answered when it returns
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
            refused += refusals.count() == 1 && box->text() == QLatin1String("4400");
        }
        std::printf("%6d MB %10.1f %10.1f %6d of %d %14.1f\n", mb, havlo::bench::Quantile(times, 0.5),
                    havlo::bench::Quantile(times, 1), refused, runs, ResidentMiB());
    }
    std::printf("resident before the first paste %.1f MiB, after the last %.1f MiB\n", first, ResidentMiB());
    return 0;
}
