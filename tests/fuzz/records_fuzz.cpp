// Feeds arbitrary bytes to the records reader (records.json as the game
// reads it) and holds it to its contract: it throws nothing; a records file
// of this version that it reads, it writes back, and what it wrote reads
// again as the same hall of fame, with nothing skipped, and writes again
// byte for byte the same.
#include "storage/records_json.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char *what, const QByteArray &bytes)
{
    std::fprintf(stderr, "records_fuzz: %s\n%s\n", what, bytes.constData());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const RecordsDocument read = parseRecords(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!read.isRecords) {
        if (read.why.isEmpty())
            broken("a refused file without a reason", {});
        return 0;
    }
    // A newer version's file is never written by this game.
    if (read.version > kRecordsVersion)
        return 0;
    const QByteArray written = serializeRecords(read.hall);
    const RecordsDocument again = parseRecords(written);
    if (!again.isRecords || again.version != kRecordsVersion)
        broken("what it wrote is no records file", written);
    if (again.skipped != 0)
        broken("what it wrote loses entries when read again", written);
    if (again.hall.seas() != read.hall.seas())
        broken("what it wrote reads as another hall of fame", written);
    if (serializeRecords(again.hall) != written)
        broken("what it read again writes other bytes", written);
    return 0;
}
