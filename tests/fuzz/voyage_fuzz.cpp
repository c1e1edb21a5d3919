// Feeds arbitrary bytes to the voyage file reader and, when they read as a
// voyage, sails it again without a window, as watching or resuming it
// would: every value of a file flows into the sea, the rules and the checks.
#include "base/errors.h"
#include "fuzz_application.h"
#include "rules/resail.h"
#include "rules/silent_view.h"
#include "storage/voyage_file.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

std::shared_ptr<const ImageList> g_pictures;
constexpr int kMostTicks = 2000;  // a long voyage's first minutes: enough to reach every rule

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_pictures = startFuzzApplication("voyage_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const VoyageLog log = parseVoyage(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        SilentView view;
        Voyage voyage(view, g_pictures);
        Resail resail(voyage, log, voyage);
        resail.begin();
        resail.sailTo(std::min(log.lastTick(), kMostTicks));
    } catch (const Error &) {
    }
    return 0;
}
