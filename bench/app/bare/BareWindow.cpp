// The least that a Qt program does to show a picture: it decodes the file at the size at which it shows it,
// opens a window of that size and paints the picture into it. Then it prints the time of that first paint,
// in microseconds of the system clock, and ends.
//
//     app_bare_window PICTURE WIDTH HEIGHT

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

class PictureWindow : public QWidget {
public:
    explicit PictureWindow(QImage picture) : m_picture(std::move(picture)) { resize(m_picture.size()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawImage(0, 0, m_picture);
        if (m_hasPainted)
            return;
        m_hasPainted = true;
        const auto painted = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        std::printf("%lld\n", static_cast<long long>(painted.count()));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    QImage m_picture;
    bool m_hasPainted = false;
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setScaledSize(QSize(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt()));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    PictureWindow window(picture);
    window.show();
    return QApplication::exec();
}
