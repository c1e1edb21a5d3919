#include "session/practice_at_helm.h"

#include "rules/voyage.h"
#include "session/time_sailed.h"
#include "storage/practice_voyages.h"
#include "storage/records_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// What is sailed reaches the file this often, as the player's own voyage does.
constexpr int kFlushEveryMs = 3000;

}  // namespace

PracticeAtHelm::PracticeAtHelm(HelmDeck &deck, PracticeStart start, const QString &voyagesFolder)
    : VoyagePausingHelmsman(deck), start_(std::move(start)),
      writer_(practiceFolder(voyagesFolder), QFileInfo(voyagesFolder).dir().filePath(kRecordsFileName))
{
    flushTimer_.setInterval(kFlushEveryMs);
    connect(&flushTimer_, &QTimer::timeout, this, &PracticeAtHelm::flush);
}

PracticeAtHelm::~PracticeAtHelm()
{
    if (deck_.voyage.recorder() != &writer_)
        return;
    // Where it was left, so that its file proves the practice to there.
    if (deck_.voyage.isUnderWay())
        deck_.voyage.recordStop();
    deck_.voyage.setRecorder(nullptr);
    writer_.stop();
}

void PracticeAtHelm::take()
{
    Resail::Status status = Resail::Status::Desync;
    deck_.inSilence([&] { status = sailToPractice(deck_.voyage, start_, writer_); });
    if (status == Resail::Status::Desync) {
        // The replay sailed there; a log that no longer does is told, as a replay's is.
        deck_.tell(QCoreApplication::translate("MainWindow", "This voyage no longer fits this Sorvane at %1 (tick %2).")
                       .arg(timeSailed(start_.tick, QLocale()))
                       .arg(start_.tick));
        escape();
        return;
    }
    flush();
    flushTimer_.start();
}

void PracticeAtHelm::flush()
{
    if (writer_.flush()) {
        failing_ = false;
        return;
    }
    if (!std::exchange(failing_, true))
        deck_.say(
            QCoreApplication::translate("MainWindow", "The voyage cannot be written: %1").arg(writer_.lastError()));
}

QString PracticeAtHelm::abandonQuestion() const
{
    return QCoreApplication::translate("MainWindow", "Abandon this voyage and practise from here?");
}

void PracticeAtHelm::escape()
{
    // Later, never inside the holder's own call: handing over destroys it.
    QTimer::singleShot(0, this, [this] { deck_.handBackToPlayer(); });
}

QStringList PracticeAtHelm::statusWords() const
{
    QStringList words{QCoreApplication::translate("MainWindow", "Practice from %1 \u2014 press Escape to end it")
                          .arg(timeSailed(start_.tick, QLocale()))};
    if (isPaused())
        words << QCoreApplication::translate("MainWindow", "Paused");
    return words;
}
