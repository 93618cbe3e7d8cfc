// A huge text put into a key variables box without a limit, which refuses
// it, by each way it comes: a player's paste (Control+V), and a screen
// reader's insert and paste through the accessibility bus (AT-SPI's
// InsertText and PasteText, sent from a connection of its own as Orca or a
// test tool sends them). For each: the time from the key or call to its
// answer, and the memory the game keeps after it; at the end, the processor
// time of the second after the last, which an idle game does not use. The clipboard is owned by
// another program, as a player's is, so that the text crosses the X server as
// it does in play.
//   havlo_paste_bench [--runs N] [--sizes MB,MB...]
// It starts its own Xvfb, session bus (whose accessibility bus starts as the
// game asks for it) and one xclip per paste, and ends them again.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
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
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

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

// The processor time this process has used, ms.
double CpuMs()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3 + (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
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

// A screen reader on the accessibility bus, calling the box's editable text
// as AT-SPI has it.
class ScreenReader {
public:
    explicit ScreenReader(const QAccessibleInterface& box)
    {
        // Qt's own bridge names its connection so.
        const auto game = [] { return QDBusConnection(QStringLiteral("a11y")); };
        const QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress"));
        const QDBusMessage address = QDBusConnection::sessionBus().call(ask);
        if (!QTest::qWaitFor([&] { return game().isConnected(); }, 10'000) || address.arguments().isEmpty()) {
            std::fprintf(stderr, "the game is not on the accessibility bus (is at-spi2-core installed?)\n");
            std::exit(2);
        }
        connection_ = QDBusConnection::connectToBus(address.arguments().first().toString(), QStringLiteral("reader"));
        game_ = game().baseService();
        path_ = QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(const_cast<QAccessibleInterface*>(&box)));
    }
    // Sends the call and waits for its answer, as the screen reader does.
    void Call(const QString& method, const QList<QVariant>& arguments)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(game_, path_, QStringLiteral("org.a11y.atspi.EditableText"), method);
        call.setArguments(arguments);
        const QDBusPendingCall answer = connection_.asyncCall(call, 60'000);
        if (!QTest::qWaitFor([&] { return answer.isFinished(); }, 60'000) || answer.isError()) {
            std::fprintf(stderr, "%s: no answer %s\n", qPrintable(method), qPrintable(answer.error().message()));
            std::exit(2);
        }
    }

private:
    QDBusConnection connection_{QString()};
    QString game_, path_;
};

} // namespace

int main(int argc, char* argv[])
{
    // A session bus of the benchmark's own, so that its accessibility bus is too.
    if (!qEnvironmentVariableIsSet("HAVLO_PASTE_BENCH_BUS")) {
        qputenv("HAVLO_PASTE_BENCH_BUS", "1");
        std::vector<char*> command{const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
        command.insert(command.end(), argv, argv + argc + 1);
        execvp(command[0], command.data());
        std::fprintf(stderr, "dbus-run-session did not start (is dbus installed?)\n");
        return 2;
    }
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
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"); // the bridge, as when a screen reader runs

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
    ScreenReader reader(*QAccessible::queryAccessibleInterface(box));

    // Each way, given the file the clipboard serves and the same text in memory.
    struct Way {
        const char* name;
        std::function<void(const QString& file, const QString& text)> put;
    };
    const Way ways[] = {
        {"Ctrl+V",
         [&](const QString& file, const QString&) {
             const ForeignClipboard owner(file);
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); // answered when it returns
         }},
        {"insert",
         [&](const QString&, const QString& text) {
             reader.Call(QStringLiteral("InsertText"), {4, text, int(text.size())});
         }},
        {"paste",
         [&](const QString& file, const QString&) {
             const ForeignClipboard owner(file);
             reader.Call(QStringLiteral("PasteText"), {4});
         }},
    };

    QTemporaryDir scratch;
    std::printf("%-8s %-7s %10s %10s %10s %14s\n", "text", "way", "median ms", "worst ms", "refused", "resident MiB");
    const double first = ResidentMiB();
    for (int mb : sizes) {
        const QString file = scratch.filePath(QStringLiteral("clip-%1").arg(mb));
        {
            QFile out(file);
            out.open(QIODevice::WriteOnly);
            out.write(QByteArray(qsizetype(mb) * 1'000'000, '9'));
        }
        for (const Way& way : ways) {
            std::vector<double> times;
            int refused = 0;
            for (int run = 0; run < runs; ++run) {
                const QString text(qsizetype(mb) * 1'000'000, u'9'); // made before the clock starts
                QSignalSpy refusals(box, &havlo::OneLineEdit::refused);
                QElapsedTimer clock;
                clock.start();
                way.put(file, text);
                times.push_back(double(clock.nsecsElapsed()) / 1e6);
                refused += refusals.count() == 1 && box->text() == QLatin1String("4400");
            }
            std::printf("%6d MB %-7s %10.1f %10.1f %6d of %d %14.1f\n", mb, way.name, havlo::bench::Quantile(times, 0.5),
                        havlo::bench::Quantile(times, 1), refused, runs, ResidentMiB());
        }
    }
    std::printf("resident before the first paste %.1f MiB, after the last %.1f MiB\n", first, ResidentMiB());
    const double busy = CpuMs();
    QTest::qWait(1000);
    std::printf("processor time in the second after the last: %.1f ms\n", CpuMs() - busy);
    return 0;
}
