// Counts the pixels of a screenshot that have one colour: the smoke tests'
// way of seeing that the sea was drawn where the screen shows the game.
//   screen_probe SHOT.png RRGGBB
#include <QCoreApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: screen_probe SHOT.png RRGGBB\n");
        return 2;
    }
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    bool ok = false;
    const QRgb colour = QString::fromLatin1(argv[2]).toUInt(&ok, 16) | 0xFF000000u;
    if (shot.isNull() || !ok) {
        std::fprintf(stderr, "screen_probe: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    long count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            count += line[x] == colour;
    }
    std::printf("%ld\n", count);
    return 0;
}
