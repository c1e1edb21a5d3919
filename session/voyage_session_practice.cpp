// Take the Helm Here: a practice from the tick a replay or the captain's
// demo stands at, through the one hand-over; and the silence a seek and a
// practice's past are sailed in.
#include "session/practice_at_helm.h"
#include "session/voyage_session.h"

#include "rules/voyage.h"

void VoyageSession::takeTheHelmHere()
{
    if (const std::optional<PracticeStart> start = helm_->practiceFromHere())
        practise(*start);
}

void VoyageSession::practise(const PracticeStart &start)
{
    // From a replay or the demo: nothing of the player's is left under way.
    handTheHelmTo(std::make_unique<PracticeAtHelm>(*deck_, start, voyagesFolder_));
    if (!voyage_->hasSea())
        handBackToPlayer();  // its sea could not be built: told, and the player sails on
}

void VoyageSession::runInSilence(const std::function<void()> &work)
{
    // Whatever the work throws, the silence ends with it.
    ++hushed_;
    struct Unhush {
        int &count;
        ~Unhush() { --count; }
    } unhush{hushed_};
    work();
}
