// The game's window resuming a voyage with sound, in a process of its own
// (OpenAL Soft reads its configuration once per process), for
// voyage_sound_test.cpp:
//   window_sound_session DATA
//       opens the window offscreen on the data folder DATA (its settings.ini
//       names the voyage to resume), resumes it once the sound device is
//       ready, waits a second, plays a marker sound through the window, waits
//       another second and quits. Prints "box TEXT" for every box that opened
//       (each is closed at once) and "resumed at tick T".
#include "shell/main_window.h"
#include "sound/sound_player.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace {

void serve(int milliseconds)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    // Every box is told and closed: the test wants none.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::printf("box %s\n", qPrintable(box->text()));
            box->buttons().front()->click();
        }
    });
    boxes.start(5);
    WindowOptions options;
    options.seed = 1;
    options.dataFolder = argv[1];
    options.settings = QString(argv[1]) + "/settings.ini";
    MainWindow w(options);
    w.show();
    auto *sounds = w.findChild<SoundPlayer *>();
    // Awake throughout: OpenAL Soft 1.19's wave-file writer writes from its
    // file's start again after a pause, and this recording is read whole.
    sounds->setRest(60000, -1);
    QElapsedTimer t;
    t.start();
    while ((!w.isSeaReady() || !sounds->isReady()) && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!sounds->isReady())
        return 1;
    w.findChild<QAction *>("resumeAction")->trigger();
    std::printf("resumed at tick %d\n", w.voyage().world().ship->ticksSailed);
    serve(1000);
    w.play(Sound::Docking, 241);  // the marker: the device hears what the window plays
    serve(1000);
    std::fflush(stdout);
    return 0;
}
