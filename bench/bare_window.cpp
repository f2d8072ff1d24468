// The yardstick of bench_startup: a bare toolkit window of the program's
// minimum size, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setMinimumSize(540, 765);
    window.show();
    return app.exec();
}
