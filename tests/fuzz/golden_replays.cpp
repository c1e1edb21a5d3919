// The golden replays sailed again in the fuzzing build (clang, every sanitizer):
//   golden_replays FILE...
// prints each file's check and exits 1 unless every one is a win that fits.
#include "storage/voyage_check.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const VoyageCheck check = checkVoyageFile(QString::fromLocal8Bit(argv[i]), pictures);
        std::printf("%s: %s\n", argv[i], qPrintable(check.line));
        failed += !check.fits || !check.line.startsWith("ok: won at tick ");
    }
    return failed || argc < 2 ? 1 : 0;
}
