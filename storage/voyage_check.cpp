#include "storage/voyage_check.h"

#include "rules/resail.h"
#include "rules/silent_view.h"
#include "storage/voyage_file.h"

namespace {

const char *describe(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Won: return "won";
    case Outcome::LostReputation: return "lost on reputation";
    case Outcome::LostWreck: return "wrecked";
    case Outcome::LostFuel: return "out of fuel";
    }
    return "";
}

}  // namespace

VoyageCheck checkVoyageFile(const QString &path, std::shared_ptr<const ImageList> pictures)
{
    try {
        const VoyageLog log = readVoyageFile(path);
        SilentView view;
        Voyage voyage(view, std::move(pictures));
        Resail resail(voyage, log, voyage);
        resail.begin();
        if (resail.sailTo(log.lastTick()) == Resail::Status::Desync)
            return {false, QString("desync at tick %1: expected %2 got %3")
                               .arg(resail.desyncTick())
                               .arg(hashHex(resail.expected()), hashHex(resail.got()))};
        if (const VoyageEvent *end = log.end())
            return {true, QString("ok: %1 at tick %2, hash %3")
                              .arg(describe(static_cast<Outcome>(end->value)))
                              .arg(end->tick)
                              .arg(hashHex(end->hash))};
        return {true, QString("ok: stopped at tick %1, hash %2").arg(resail.tick()).arg(hashHex(stateHash(voyage.world())))};
    } catch (const Error &e) {
        return {false, QString::fromStdString(errorBoxText(e.what()))};
    }
}
