#pragma once
// The seas the player made or brought, kept in the data folder's seas/: each
// a .sorvane file, a chart of one map as chartOf writes it (the proved
// difficulty in the map's "difficulty", its medal times in "silver" and "gold"). Read under the rules for files from
// outside (a regular file within the chart's size cap, well-formed, one map),
// written whole or not at all, and read back before a save counts.
#include "base/errors.h"
#include "charts/sea_description.h"
#include "display/image_list.h"
#include "storage/list_cache.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

constexpr char kSeaSuffix[] = ".sorvane";
constexpr char kSeasFolderName[] = "seas";  // in the data folder

struct YourSea {
    QString path;              // the file in the seas folder
    SeaDescription sea;        // valid when error is empty
    std::optional<int> marks;  // the difficulty marks (1..5) saved with it when it was last proved; none: "not proved"
    MedalTimes medals;         // the medal times saved with it by its last proof
    QString error;             // why it cannot be read (the file is named in the list, never blocks it)
};

// What Choose Sea shows of a sea of yours: made off the window's thread and
// kept in the list cache.
struct YourSeaSummary {
    QString name;              // the sea's name as its file holds it, when it can be read
    std::optional<int> marks;  // as YourSea's
    MedalTimes medals;         // as YourSea's
    QString seaKey;            // seaHash of the sea: its best in the hall of fame
    QImage picture;            // seaThumbnail at the size asked for
    QString error;             // why it cannot be read or drawn (the reader's sentence, whole)
};

class YourSeas {
    Q_DECLARE_TR_FUNCTIONS(YourSeas)

public:
    explicit YourSeas(const QString &dataFolder);  // the folder is dataFolder + "/seas"
    QString folder() const;
    // Every *.sorvane in the folder, sorted by name; the unreadable ones with error set. Never blocks
    // (FIFOs, oversize files, folders named like a sea: listed with their error, not opened for reading).
    std::vector<YourSea> list() const;
    // The paths list() reads, in its order, none of them opened.
    QStringList paths() const;
    // One sea as Choose Sea lists it, its picture pictureSize; cache, when
    // given, keeps what was made for the file as it is. Safe from any thread.
    static YourSeaSummary summarize(const QString &path, const std::shared_ptr<const ImageList> &pictures,
                                    QSize pictureSize, const ListCache *cache = nullptr);
    // Writes a one-map chart of the sea (QSaveFile, synced), then reads it back under the hostile-file
    // rules before it counts as saved. path empty: a new file named from the sea's name in the folder
    // (never overwriting another sea). Returns the file's path. Throws Error with the reason on failure
    // (nothing half-written is left). The marks and medals are the sea's proof, kept with it.
    QString save(const SeaDescription &sea, std::optional<int> marks, const QString &path = {},
                 const MedalTimes &medals = {}) const;
    // The same write anywhere on disk (Export, "Save a Copy As…"); throws Error.
    static void writeTo(const QString &path, const SeaDescription &sea, std::optional<int> marks,
                        const MedalTimes &medals = {});
    // Reads a .sorvane file under the hostile-file rules (regular file, size cap, well-formed, one map); throws
    // ChartError/Error.
    static YourSea read(const QString &path);
    // Import: a copy of the file into the folder; returns its new path; throws.
    QString add(const QString &path) const;

private:
    // A name in the folder for a new sea called seaName, taken by creating it empty.
    QString freePath(const QString &seaName) const;
    void makeFolder() const;

    QString folder_;
};
