// The least a Qt Widgets program does to show what the title shows: one black
// window of the title's size with the title picture in a label. With
// HAVLO_BASELINE=text in its environment it also shows the title's words in
// the default font, which is what the first text of any program costs (the
// font database and its configuration are loaded for it). An environment
// setting, not an argument: a build of the game given as the baseline ignores
// it, where it would refuse an argument it does not take.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <optional>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);
    window.setFixedSize(669, 636);

    QLabel picture(&window);
    picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture.setPixmap(QPixmap(QStringLiteral(":/havlo/pictures/title.png")));
    picture.setGeometry(136, 128, 385, 425);

    std::optional<QLabel> words;
    if (qEnvironmentVariable("HAVLO_BASELINE") == QLatin1String("text")) {
        words.emplace(QStringLiteral("HAVLO  The Beginning"), &window);
        words->setGeometry(168, 64, 348, 41);
    }

    window.show();
    return QApplication::exec();
}
