// Feeds arbitrary bytes to the reader of the editor's draft (a chart of one
// map, read as the editor brings a draft back) and holds it to its
// contract: it throws nothing but the game's errors; a sea it reads, it
// writes as a chart, and that chart reads again as the same sea and writes
// again byte for byte the same.
#include "base/errors.h"
#include "charts/chart.h"
#include "charts/sea_description.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void broken(const char *what, const QByteArray &bytes)
{
    std::fprintf(stderr, "draft_fuzz: %s\n%s\n", what, bytes.constData());
    std::abort();
}

std::optional<SeaDescription> readDraft(const QByteArray &bytes)
{
    Chart chart;
    chart.load(bytes);
    return describeOnlyMap(chart);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::optional<SeaDescription> sea;
    try {
        sea = readDraft(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const Error &) {
        return 0;
    }
    if (!sea)
        return 0;
    const QByteArray written = chartOf(*sea);
    std::optional<SeaDescription> again;
    try {
        again = readDraft(written);
    } catch (const Error &e) {
        std::fprintf(stderr, "draft_fuzz: %s\n", e.what());
        broken("what it wrote cannot be read", written);
    }
    if (!again || !(*again == *sea))
        broken("what it wrote reads as another sea", written);
    if (chartOf(*again) != written)
        broken("what it read again writes other bytes", written);
    return 0;
}
