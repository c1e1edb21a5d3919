/*
 * Sails a logged voyage again and judges whether the run proves the log. checkVoyageFile reads a
 * file and answers in the checker's English, with hashes; proveVoyage takes a log already read and
 * answers the player through proofAfter. Both rest on shortfall, which compares the finished run
 * with the log. The order matters: begin, sail to the log's last tick, rule out a desync, and only
 * then ask what is missing.
 */
#include "storage/voyage_check.h"

#include "rules/resail.h"
#include "rules/silent_view.h"
#include "storage/voyage_file.h"

#include <QCoreApplication>
#include <QFile>

namespace {

using Kind = VoyageEvent::Kind;

// The value may be a number cast from a log, so one that matches no case falls out of the switch
// and gives an empty text.
const char *describe(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Won:
        return "won";
    case Outcome::LostReputation:
        return "lost on reputation";
    case Outcome::LostWreck:
        return "wrecked";
    case Outcome::LostFuel:
        return "out of fuel";
    }
    return "";
}

int lineOf(std::size_t index)
{
    return int(index) + 2;  // the header is line 1
}

// What is short of a proof, in the checker's English or the player's language.
enum class Words { Checker, Player };

// The context "VoyageCheck" must match the one in the QT_TRANSLATE_NOOP marks below, or the
// translation is not found. The text comes back with its %1 places open, for the caller to fill.
QString say(Words words, const char *source)
{
    return words == Words::Player ? QCoreApplication::translate("VoyageCheck", source) : QString::fromUtf8(source);
}

// What the sailing proved short of the log, or nothing when it proved it
// all: a logged end reached at its tick with its hash, or (for a voyage
// without an end) every event sailed up to a last state hash that matched.
QString shortfall(const VoyageLog &log, const Resail &resail, Words words)
{
    const std::vector<VoyageEvent> &events = log.events;
    if (resail.status() != Resail::Status::Finished) {
        const std::size_t next = std::min(resail.provedEvents(), events.size() - 1);
        return say(words, QT_TRANSLATE_NOOP("VoyageCheck", "the voyage stops at tick %1 and never sails line %2"))
            .arg(resail.tick())
            .arg(lineOf(next));
    }
    if (const VoyageEvent *end = log.end()) {
        if (!resail.endReached())
            return say(words, QT_TRANSLATE_NOOP("VoyageCheck", "its end at tick %1 (line %2) is never reached: at "
                                                               "tick %3 the voyage is still under way"))
                .arg(end->tick)
                .arg(lineOf(std::size_t(end - events.data())))
                .arg(resail.tick());
        return {};
    }
    // Must come before the last event is named below: with no events, size() - 1 would wrap round
    // to a huge number.
    if (events.empty())
        return say(words, QT_TRANSLATE_NOOP("VoyageCheck", "it holds no event and no state hash"));
    if (resail.provedEvents() < events.size()) {
        const std::size_t first = resail.provedEvents();
        return say(words, QT_TRANSLATE_NOOP("VoyageCheck",
                                            "lines %1 to %2 come after its last state hash: nothing proves them"))
            .arg(lineOf(first))
            .arg(lineOf(events.size() - 1));
    }
    return {};
}

QString notProved(const QString &shortfall)
{
    return QCoreApplication::translate("VoyageCheck", "Not proved: %1.").arg(shortfall);
}

}  // namespace

VoyageCheck checkVoyageFile(const QByteArray &nativePath, std::shared_ptr<const ImageList> pictures)
{
    try {
        // Read inside the try, so a file that is refused with an Error becomes a failed check with
        // its text, like an Error during the sailing.
        const VoyageLog log = readVoyageFile(nativePath);
        SilentView view;
        Voyage voyage(view, std::move(pictures));
        Resail resail(voyage, log, voyage);
        resail.begin();
        // Tested before shortfall, which would tell a desync as a voyage that merely stops. A
        // misfit has its own sentence; otherwise the two hashes show where the run parted from the
        // log.
        if (resail.sailTo(log.lastTick()) == Resail::Status::Desync) {
            if (!resail.misfit().isEmpty())
                return {false, resail.misfit()};
            return {false, QString("desync at tick %1: expected %2 got %3")
                               .arg(resail.desyncTick())
                               .arg(hashHex(resail.expected()), hashHex(resail.got()))};
        }
        if (const QString missing = shortfall(log, resail, Words::Checker); !missing.isEmpty())
            return {false, "not proved: " + missing + "."};
        if (const VoyageEvent *end = log.end())
            return {true, QString("ok: %1 at tick %2, hash %3")
                              .arg(describe(static_cast<Outcome>(end->value)))
                              .arg(end->tick)
                              .arg(hashHex(end->hash))};
        // back() is sure to find an event: shortfall has already turned away an empty log.
        return {true,
                QString("ok: stopped at tick %1, hash %2").arg(resail.tick()).arg(hashHex(log.events.back().hash))};
    } catch (const Error &e) {
        return {false, QString::fromStdString(errorBoxText(e.what()))};
    }
}

VoyageCheck checkVoyageFile(const QString &path, std::shared_ptr<const ImageList> pictures)
{
    return checkVoyageFile(QFile::encodeName(path), std::move(pictures));
}

VoyageProof proveVoyage(const VoyageLog &log, std::shared_ptr<const ImageList> pictures)
{
    VoyageProof proof;
    try {
        SilentView view;
        Voyage voyage(view, std::move(pictures));
        Resail resail(voyage, log, voyage);
        resail.begin();
        // The returned status can be dropped because proofAfter asks resail for it again.
        resail.sailTo(log.lastTick());
        return proofAfter(log, resail);
    } catch (const Error &e) {
        proof.why = QString::fromStdString(errorBoxText(e.what()));
    }
    return proof;
}

VoyageProof proofAfter(const VoyageLog &log, const Resail &resail)
{
    VoyageProof proof;
    // Set before any verdict, so a proof that fails still tells how far the voyage sailed.
    proof.ticks = resail.tick();
    if (resail.status() == Resail::Status::Desync) {
        // A misfit's sentence is given as it is, without the "Not proved" frame that the general
        // one gets.
        proof.why = !resail.misfit().isEmpty()
                        ? resail.misfit()
                        : notProved(say(Words::Player, QT_TRANSLATE_NOOP("VoyageCheck", "at tick %1 the voyage is "
                                                                                        "not the one it logged"))
                                        .arg(resail.desyncTick()));
        return proof;
    }
    proof.why = unprovedSentence(log, resail);
    proof.proved = proof.why.isEmpty();
    // The outcome is taken from the log only once the run has proved it. A voyage without an end
    // can be proved too, and then outcome keeps its initial value.
    if (const VoyageEvent *end = log.end(); proof.proved && end)
        proof.outcome = static_cast<Outcome>(end->value);
    return proof;
}

// Meant for a run without a desync, which proofAfter handles first; here a desync would read as a
// voyage that stops early.
QString unprovedSentence(const VoyageLog &log, const Resail &resail)
{
    const QString missing = shortfall(log, resail, Words::Player);
    return missing.isEmpty() ? QString() : notProved(missing);
}
