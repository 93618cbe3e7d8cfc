// Every window and control as its layout description gives it, and the
// design's texts whole and apart in the game's own fonts.
#include <QFontInfo>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Appearance.h"
#include "Layout.h"
#include "PressableLabel.h"
#include "ScreenFixture.h"

using havlo::ControlKind;
using havlo::ControlSpec;
using havlo::PressableLabel;

namespace {

QString ShownText(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    return {};
}

const char* ClassFor(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit: return "QLineEdit";
    case ControlKind::Button: return "QPushButton";
    case ControlKind::GroupBox: return "QGroupBox";
    case ControlKind::RadioButton: return "QRadioButton";
    case ControlKind::PressLabel:
    case ControlKind::PressPicture: return "havlo::PressableLabel";
    default: return "QLabel";
    }
}

// The controls of a window that stand beside each other: pictures may carry
// a label or a button over them by design.
bool MayOverlap(const QWidget* a, const QWidget* b)
{
    auto picture = [](const QWidget* w) {
        auto* label = qobject_cast<const QLabel*>(w);
        return (label && label->text().isEmpty() && label->frameShape() != QFrame::NoFrame) ||
               (label && !label->pixmap().isNull()) || w->inherits("havlo::PressableLabel");
    };
    auto blank = [](const QWidget* w) {
        auto* label = qobject_cast<const QLabel*>(w);
        return label && label->text().isEmpty() && label->pixmap().isNull();
    };
    return picture(a) || picture(b) || blank(a) || blank(b);
}

// A label's box runs to the advance of its last glyph, which holds a pixel or
// two of side bearing that paints nothing.
QRect Ink(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) ? widget->geometry().adjusted(0, 0, -2, 0) : widget->geometry();
}

} // namespace

class LayoutTest : public ScreenFixture {
    Q_OBJECT
private slots:
    void windowsFollowTheirDescription_data()
    {
        QTest::addColumn<QString>("window");
        for (const havlo::FormSpec& spec : havlo::WindowList())
            QTest::newRow(spec.name) << spec.name;
    }
    void windowsFollowTheirDescription()
    {
        QFETCH(QString, window);
        havlo::TForm* form = Form(window);
        const havlo::FormSpec& spec = form->Spec();
        QCOMPARE(form->windowTitle(), QString(spec.caption));
        QVERIFY(!form->accessibleName().isEmpty());
        if (*spec.caption)
            QCOMPARE(form->accessibleName(), QString(spec.caption));
        const QSize design(spec.width, spec.height);
        QCOMPARE(form->size(), spec.clientSize ? design : design.shrunkBy(havlo::NominalFrame));
        if (!spec.centred)
            QCOMPARE(form->pos(), QPoint(spec.left, spec.top));
        QCOMPARE(form->font().pixelSize(), 13);
        if (spec.border != havlo::Border::Sizeable)
            QCOMPARE(form->minimumSize(), form->maximumSize());
        if (spec.border == havlo::Border::Dialog)
            QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void controlsFollowTheirDescription_data()
    {
        QTest::addColumn<QString>("window");
        for (const havlo::FormSpec& spec : havlo::WindowList())
            QTest::newRow(spec.name) << spec.name;
    }
    void controlsFollowTheirDescription()
    {
        QFETCH(QString, window);
        havlo::TForm* form = Form(window);
        form->EnsureBuilt();
        for (const ControlSpec& spec : form->Controls()) {
            if (!*spec.name)
                continue; // a control without a name is found by nobody
            const QString where = window + "." + spec.name;
            const auto* widget = form->findChild<const QWidget*>(spec.name);
            QVERIFY2(widget, qPrintable(where));
            QVERIFY2(widget->inherits(ClassFor(spec.kind)), qPrintable(where));
            QCOMPARE(widget->parentWidget()->objectName(), QString(*spec.parent ? spec.parent : spec.name == window ? "" : window));
            QCOMPARE(ShownText(widget), QString(spec.text));
            QCOMPARE(widget->pos().y(), spec.top);
            switch (spec.kind) {
            case ControlKind::Label:
                QCOMPARE(widget->pos().x(), spec.left);
                QCOMPARE(widget->size(), widget->sizeHint());
                break;
            case ControlKind::CentredLabel:
            case ControlKind::PressLabel:
                QCOMPARE(widget->geometry().center().x(), QRect(spec.left, spec.top, spec.width, spec.height).center().x());
                QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(where));
                break;
            default:
                QCOMPARE(widget->geometry(), QRect(spec.left, spec.top, spec.width, spec.height));
            }
            if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
                QCOMPARE(edit->maxLength(), spec.maxLength ? spec.maxLength : 32767);
                QVERIFY2(!edit->accessibleName().isEmpty(), qPrintable(where));
            }
            const QFont font = widget->font();
            // The faces the game ships, not whatever the machine substitutes.
            if (spec.kind != ControlKind::Picture && spec.kind != ControlKind::PressPicture)
                QCOMPARE(QFontInfo(font).family(),
                         QString(spec.look == havlo::Look::Title ? "Klaudia" : "Liberation Sans"));
            switch (spec.look) {
            case havlo::Look::Window: QCOMPARE(font.pixelSize(), 13); QVERIFY(!font.bold()); break;
            case havlo::Look::Bold:
            case havlo::Look::HelpButton: QCOMPARE(font.pixelSize(), 13); QVERIFY(font.bold()); break;
            case havlo::Look::BoldItalic17: QCOMPARE(font.pixelSize(), 17); QVERIFY(font.bold() && font.italic()); break;
            case havlo::Look::Large17: QCOMPARE(font.pixelSize(), 17); break;
            case havlo::Look::Title: QCOMPARE(font.pixelSize(), 40); break;
            }
            if (spec.picture)
                QVERIFY2(spec.kind == ControlKind::PressPicture || !qobject_cast<const QLabel*>(widget)->pixmap().isNull(),
                         qPrintable(where));
        }
    }

    // Every text whole inside its window or box, and no two controls over each
    // other but for the pictures that carry labels by design.
    void textsFitAndStandApart_data() { controlsFollowTheirDescription_data(); }
    void textsFitAndStandApart()
    {
        QFETCH(QString, window);
        havlo::TForm* form = Form(window);
        if (window == "FormBishopHousehold") // the texts that the bishop's windows take in play
            havlo::WriteLabel(*form->Control<QLabel>("LabelDate"), "The date is 1052");
        form->EnsureBuilt();
        const QList<QWidget*> widgets = form->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            if (widget->objectName().isEmpty() || widget->inherits("QMessageBox"))
                continue;
            const QWidget* parent = widget->parentWidget();
            QVERIFY2(parent->rect().contains(widget->geometry()), qPrintable(window + "." + widget->objectName()));
            if (auto* label = qobject_cast<QLabel*>(widget))
                QVERIFY2(label->width() >= label->sizeHint().width() || label->text().isEmpty(),
                         qPrintable(widget->objectName()));
            for (QWidget* other : widgets)
                if (other != widget && other->parentWidget() == parent && other->objectName() < widget->objectName() &&
                    !MayOverlap(widget, other))
                    QVERIFY2(!Ink(widget).intersects(Ink(other)),
                             qPrintable(widget->objectName() + " overlaps " + other->objectName()));
        }
    }
    // The window icon gives a carried picture as it is, a size between two
    // carried ones from the next larger, and no more than the largest.
    void windowIconGivesTheCarriedPictures_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("carried");
        QTest::addColumn<int>("given");
        for (int size : {16, 32, 48, 64, 128})
            QTest::addRow("%d carried", size) << size << size << size;
        QTest::newRow("40 from 48") << 40 << 48 << 40;
        QTest::newRow("100 from 128") << 100 << 128 << 100;
        QTest::newRow("256 past the largest") << 256 << 128 << 128;
    }
    void windowIconGivesTheCarriedPictures()
    {
        QFETCH(int, asked);
        QFETCH(int, carried);
        QFETCH(int, given);
        const QIcon icon = havlo::GameIcon();
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)}));
        const QImage file(QStringLiteral(":/havlo/pictures/icons/hicolor/%1x%1/apps/io.github.havlo.Havlo.png").arg(carried));
        QCOMPARE(file.size(), QSize(carried, carried));
        const QImage expected = QPixmap::fromImage(file).scaled(given, given, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
        QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(given, given));
        QCOMPARE(icon.pixmap(QSize(asked, asked)).toImage(), expected);
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
