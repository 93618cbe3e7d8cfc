// What a player with low vision sees of every window, in the game's light look
// and in a dark one as the desktop's platform theme gives it: edges, text and
// the focus mark, read from the pixels of the window as it is drawn.
#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

#include "ScreenFixture.h"

namespace {

// Contrast as WCAG 2.1 measures it.
double Luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb one, QRgb other)
{
    const double a = Luminance(one), b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Adwaita dark as Qt's GTK 3 platform theme gives it (GTK_THEME=Adwaita:dark).
QPalette AdwaitaDark()
{
    QPalette palette(QColor(0x32, 0x32, 0x32)); // the buttons and the window
    const auto set = [&palette](QPalette::ColorRole role, QColor active, QColor disabled) {
        palette.setColor(QPalette::Active, role, active);
        palette.setColor(QPalette::Inactive, role, active);
        palette.setColor(QPalette::Disabled, role, disabled);
    };
    set(QPalette::Window, QColor(0x32, 0x32, 0x32), QColor(0x32, 0x32, 0x32));
    set(QPalette::Button, QColor(0x32, 0x32, 0x32), QColor(0x32, 0x32, 0x32));
    set(QPalette::Base, QColor(0x24, 0x24, 0x24), QColor(0x32, 0x32, 0x32));
    set(QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2b), QColor(0x2b, 0x2b, 0x2b));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        set(role, QColor(0xf0, 0xf0, 0xf0), QColor(0x82, 0x82, 0x82));
    set(QPalette::Light, QColor(0x4b, 0x4b, 0x4b), QColor(0x4b, 0x4b, 0x4b));
    set(QPalette::Midlight, QColor(0x2a, 0x2a, 0x2a), QColor(0x2a, 0x2a, 0x2a));
    set(QPalette::Mid, QColor(0x26, 0x26, 0x26), QColor(0x26, 0x26, 0x26));
    set(QPalette::Dark, QColor(0x21, 0x21, 0x21), QColor(0xbe, 0xbe, 0xbe));
    set(QPalette::Shadow, QColor(0x19, 0x19, 0x19), QColor(0x25, 0x25, 0x25));
    set(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6), QColor(0x91, 0x91, 0x91));
    set(QPalette::HighlightedText, QColor(0xf0, 0xf0, 0xf0), QColor(0xf0, 0xf0, 0xf0));
    return palette;
}

// The strongest contrast of the `count` pixels from `from` on in steps of
// `step` against the pixel `outside`; 0 where they leave the picture.
double StrongestFrom(const QImage& image, QPoint outside, QPoint from, QPoint step, int count)
{
    if (!image.rect().contains(outside))
        return 0;
    double strongest = 0;
    for (int i = 0; i < count && image.rect().contains(from + step * i); ++i)
        strongest = std::max(strongest, Contrast(image.pixel(outside), image.pixel(from + step * i)));
    return strongest;
}

} // namespace

class LookTest : public ScreenFixture {
    Q_OBJECT

    // Shows the window of the row alone, active, in the row's look.
    havlo::TForm* ShowRow()
    {
        QFETCH(QString, window);
        QFETCH(bool, dark);
        static const QPalette light = QApplication::palette();
        QApplication::setPalette(dark ? AdwaitaDark() : light);
        havlo::TForm* form = Form(window);
        form->ShowForm();
        if (!QTest::qWaitForWindowActive(form))
            return nullptr;
        for (havlo::TForm* other : Windows())
            if (other != form)
                other->hide();
        return form;
    }

    static void EveryWindow_data(bool focusTaking)
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("dark");
        // The windows by name, before the game of each row is made.
        havlo::GameState state;
        const havlo::WindowSet windows(state);
        for (havlo::TForm* form : Windows()) {
            // The land and community windows hold nothing to focus.
            const QString name = form->objectName();
            if (focusTaking && (name.endsWith("Land") || name == "FormCommunity"))
                continue;
            for (bool dark : {false, true})
                QTest::addRow("%s %s", qPrintable(name), dark ? "dark" : "light") << name << dark;
        }
    }

private slots:
    void edgesAndTextStandOut_data() { EveryWindow_data(false); }
    // Each side of a text box, button and group box, and the left of each
    // radio mark, within 3 pixels inward of where the control begins, at least
    // 3:1 against the window just outside it; every label's text at 4.5:1
    // against its background, large text at 3:1.
    void edgesAndTextStandOut()
    {
        havlo::TForm* form = ShowRow();
        QVERIFY(form);
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus(); // the focus mark is not an edge
        const QImage image = form->grab().toImage();

        for (QWidget* control : form->findChildren<QWidget*>()) {
            const bool radio = qobject_cast<QRadioButton*>(control);
            const bool group = qobject_cast<QGroupBox*>(control); // its title stands over its frame
            if ((!radio && !group && !qobject_cast<QPushButton*>(control) && !qobject_cast<QLineEdit*>(control)) ||
                !control->isVisibleTo(form))
                continue;
            QRect box(control->mapTo(form, QPoint(0, 0)), control->size());
            if (radio) {
                QStyleOptionButton option;
                option.initFrom(control);
                box = control->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, control)
                          .translated(box.topLeft());
            }
            const QPoint middle = box.center();
            const QString where = control->objectName();
            if (box.left() > 0) // a group box may fill the window
                QVERIFY2(StrongestFrom(image, {box.left() - 1, middle.y()}, {box.left(), middle.y()}, {1, 0}, 3) >= 3,
                         qPrintable(where + " left"));
            if (radio)
                continue; // its caption follows the mark
            const QPoint right(box.right() + 1, middle.y()), bottom(middle.x(), box.bottom() + 1);
            if (image.rect().contains(right))
                QVERIFY2(StrongestFrom(image, right, {box.right(), middle.y()}, {-1, 0}, 3) >= 3,
                         qPrintable(where + " right"));
            if (image.rect().contains(bottom))
                QVERIFY2(StrongestFrom(image, bottom, {middle.x(), box.bottom()}, {0, -1}, 3) >= 3,
                         qPrintable(where + " bottom"));
            if (!group && box.top() > 0)
                QVERIFY2(StrongestFrom(image, {middle.x(), box.top() - 1}, {middle.x(), box.top()}, {0, 1}, 3) >= 3,
                         qPrintable(where + " top"));
        }

        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (label->text().trimmed().isEmpty() || !label->isVisibleTo(form))
                continue;
            const QRect box(label->mapTo(form, QPoint(0, 0)), label->size());
            const QRgb background = image.pixel(box.topLeft());
            double strongest = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    strongest = std::max(strongest, Contrast(background, image.pixel(x, y)));
            const QFont font = label->font();
            const bool large = font.pixelSize() >= 24 || (font.bold() && font.pixelSize() >= 19);
            QVERIFY2(strongest >= (large ? 3.0 : 4.5), qPrintable(label->objectName() + ": " + label->text()));
        }
    }

    void focusIsMarkedFromTheStart_data() { EveryWindow_data(true); }
    // The control that holds the focus as its window opens shows within the
    // window, with a mark on each of its four sides: 2 pixels side by side
    // that stand 3:1 or more against what the same pixels show without the
    // focus, within the first 4 of the mark's outer bounds.
    void focusIsMarkedFromTheStart()
    {
#ifdef Q_OS_WIN
        // Qt's offscreen platform on Windows has only GDI's font engine, whose
        // wider letters overrun the title's "Enter" box; the game draws with
        // DirectWrite (qt.conf), where the word fits.
        if (QString(QTest::currentDataTag()).startsWith(QLatin1String("MainForm")))
            QSKIP("GDI's letters are wider than the game's DirectWrite ones");
#endif
        havlo::TForm* form = ShowRow();
        QVERIFY(form);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->window(), form);
        const QRect box(focus->mapTo(form, QPoint(0, 0)), focus->size());
        QVERIFY2(form->rect().contains(box), "the focused control lies outside the part of the window that shows");

        const QImage marked = form->grab().toImage();
        focus->clearFocus();
        const QImage plain = form->grab().toImage();
        QRect mark;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (marked.pixel(x, y) != plain.pixel(x, y))
                    mark |= QRect(x, y, 1, 1);
        QVERIFY2(!mark.isEmpty(), "nothing marks the focus");

        const QPoint middle = mark.center();
        const struct {
            const char* side;
            QPoint from, step;
        } sides[] = {{"left", {mark.left(), middle.y()}, {1, 0}},
                     {"right", {mark.right(), middle.y()}, {-1, 0}},
                     {"top", {middle.x(), mark.top()}, {0, 1}},
                     {"bottom", {middle.x(), mark.bottom()}, {0, -1}}};
        for (const auto& [side, from, step] : sides) {
            int run = 0, longest = 0;
            for (int i = 0; i < 4; ++i) {
                const QPoint at = from + step * i;
                run = Contrast(marked.pixel(at), plain.pixel(at)) >= 3 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            QVERIFY2(longest >= 2, side);
        }
    }
};

QTEST_MAIN(LookTest)
#include "LookTest.moc"
