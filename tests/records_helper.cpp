// A second copy of the game, as far as the records go, for the tests that
// need another process:
//   records_helper FOLDER add COUNT FIRST   records COUNT wins, the i-th with
//                                           an average of 100 + i / 2 (i from FIRST)
//   records_helper FOLDER sail COUNT FIRST  keeps the summaries of COUNT
//                                           voyages, the i-th lasting 600 + i ticks
//   records_helper FOLDER stop-at STEP      records one win of average 200 and
//                                           is killed at that write step (0-6)
//   records_helper FOLDER career COUNT PREFIX MEDAL
//                                           wins MEDAL (1-3) on the career's seas
//                                           PREFIX0 to PREFIX<COUNT-1>, and on
//                                           "shared" after each of them
//   records_helper FOLDER career-stop-at STEP
//                                           wins gold on "shared" and is killed
//                                           at that write step (0-6)
// Exits 0 once everything it recorded is saved.
#include "storage/career_store.h"
#include "storage/sailed_store.h"
#include "tests/records_kit.h"

#include <QCoreApplication>
#include <csignal>

namespace {

// A write that could not take the lock is tried again by the next one.
constexpr int kMaxTries = 1000;

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || args.size() > 6)
        return 2;
    if (args[2] == "career" && args.size() == 6) {
        CareerStore career(args[1]);
        const Medal medal = static_cast<Medal>(args[5].toInt());
        for (int i = 0; i < args[3].toInt(); ++i) {
            career.win(args[4] + QString::number(i), medal);
            career.win("shared", medal);
        }
        for (int tries = 0; !career.allSaved() && tries < kMaxTries; ++tries)
            career.load();
        return career.allSaved() ? 0 : 1;
    }
    if (args[2] == "career-stop-at") {
        CareerStore career(args[1]);
        const WriteStep stopAt = static_cast<WriteStep>(args[3].toInt());
        career.load();
        career.setWriteStepHook([stopAt](WriteStep step) {
            if (step == stopAt)
                std::raise(SIGKILL);
        });
        return career.win("shared", Medal::Gold) ? 0 : 1;
    }
    RecordStore store(args[1]);
    const QDateTime when(QDate(2026, 5, 17), QTime(12, 0), Qt::UTC);
    if (args[2] == "add" && args.size() == 5) {
        const int count = args[3].toInt(), first = args[4].toInt();
        for (int i = first; i < first + count; ++i)
            store.add("sea", "Home waters", win(100 + i / 2.0), "Helper", when.addSecs(i));
        for (int tries = 0; !store.allSaved() && tries < kMaxTries; ++tries)
            store.load();
        return store.allSaved() ? 0 : 1;
    }
    if (args[2] == "sail" && args.size() == 5) {
        SailedStore sailed(args[1]);
        const int count = args[3].toInt(), first = args[4].toInt();
        for (int i = first; i < first + count; ++i)
            sailed.add("sea", "Home waters", win(100, 600 + i), when.addSecs(i));
        for (int tries = 0; !sailed.allSaved() && tries < kMaxTries; ++tries)
            sailed.load();
        return sailed.allSaved() ? 0 : 1;
    }
    if (args[2] == "stop-at") {
        const WriteStep stopAt = static_cast<WriteStep>(args[3].toInt());
        store.load();
        store.setWriteStepHook([stopAt](WriteStep step) {
            if (step == stopAt)
                std::raise(SIGKILL);
        });
        return store.add("sea", "Home waters", win(200), "Helper", when).saved ? 0 : 1;
    }
    return 2;
}
