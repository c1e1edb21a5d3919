/*
 * Turns a voyage's log into lines of JSON and back. Reading runs from readVoyageFile through
 * parseVoyage, which takes the first line to headerFrom and each later one to eventFrom, then
 * checks the rules that span lines, such as tick order and what may follow the end. The first
 * fault throws a VoyageFileError with a sentence for the player, so no half-read log is returned.
 * Writing puts the header line first and then one line an event. Both directions share kCodes and
 * the same order of values in an array, so a change to one side needs the same change on the
 * other.
 */
#include "storage/voyage_file.h"

#include "base/isolated.h"
#include "base/regular_file.h"
#include "charts/level.h"
#include "storage/json_values.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <climits>

namespace {

using Kind = VoyageEvent::Kind;

// Stands under the header's "sorvane" key. headerFrom compares it exactly, so changing it would
// make it refuse the voyages already written.
constexpr char kMagic[] = "sorvane-voyage";
constexpr int kMaxNameLength = 200;
constexpr int kMaxGhostKindLength = 20;
constexpr int kMaxGhostFileLength = 4096;

struct Code {
    Kind kind;
    const char *name;
};
// Read by name in eventFrom and by kind in voyageEventLine. A kind must have its row here before
// it is written, as the writer takes the name from the row it finds.
const Code kCodes[] = {
    {Kind::Helm, "helm"},     {Kind::Lever, "lever"}, {Kind::SetSail, "go"},    {Kind::BuyFuel, "fuel"},
    {Kind::Repair, "repair"}, {Kind::Pause, "pause"}, {Kind::Resume, "resume"}, {Kind::Check, "check"},
    {Kind::Stop, "stop"},     {Kind::End, "end"},     {Kind::Answer, "again"},
};

// The sentences a voyage file's reader tells the player.
struct VoyageFile {
    // Gives the free functions here a tr() whose context is "VoyageFile". Translations are looked
    // up under that context, so a new name would lose them.
    Q_DECLARE_TR_FUNCTIONS(VoyageFile)
};

// Callers use their optionals right after a failed check has called this, so it must never return.
[[noreturn]] void refuse(const QString &sentence)
{
    throw VoyageFileError(sentence.toStdString());
}

// A sentence about one line of the file: %1 is the line's number.
[[noreturn]] void refuseLine(int line, const QString &sentence)
{
    refuse(sentence.arg(line));
}

// Whether a chart can hold the text as an attribute: XML 1.0 characters
// only, so no lone surrogate and no control character but tab and breaks.
bool isChartText(const QString &s)
{
    if (!QStringView(s).isValidUtf16())
        return false;
    // Surrogates are known to be paired by now, so looking at one UTF-16 unit at a time is enough.
    return std::none_of(s.begin(), s.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF;
    });
}

std::optional<std::uint64_t> hashFrom(const QJsonValue &value)
{
    // Sixteen hexadecimal digits fill 64 bits exactly, so the number cannot overflow. ok starts
    // false, so a value that text() turns down becomes nullopt and not a hash of 0.
    const auto s = text(value, 16, 16);
    bool ok = false;
    const std::uint64_t hash = s ? s->toULongLong(&ok, 16) : 0;
    return ok ? std::optional(hash) : std::nullopt;
}

VoyageStart startFrom(const QJsonObject &o)
{
    const auto map = wholeNumber(o["map"], 0, INT_MAX);
    // The upper bound is the largest 32-bit unsigned number, so the cast below loses nothing.
    const auto seed = wholeNumber(o["seed"], 0, 4294967295.0);
    const auto headStart = wholeNumber(o["headStart"], kStartUpHeadStart, kNewGameHeadStart);
    const auto speed = wholeNumber(o["speed"], kReverseSpeed, kFullSpeed);
    // Only the helm turns the ship, by whole steps from 0.
    const auto heading = wholeNumber(o["heading"], kLowestStartHeading, kHighestStartHeading);
    // The range of headStart alone would let through values between its two ends, and only the
    // ends themselves are head starts. Heading must also be a multiple of kHelmStep.
    if (!map || !seed || !headStart || (*headStart != kStartUpHeadStart && *headStart != kNewGameHeadStart) || !speed ||
        !heading || *heading % kHelmStep != 0)
        refuse(VoyageFile::tr("The voyage file does not say how its voyage began."));
    return VoyageStart{int(*map), std::uint32_t(*seed), int(*headStart), double(*speed), double(*heading)};
}

SeaDescription seaFrom(const QJsonObject &o)
{
    const QString broken = VoyageFile::tr("The voyage file does not hold a whole sea.");
    SeaDescription sea;
    const auto name = text(o["name"], 0, kMaxNameLength);
    // A negative number of clouds is accepted and kept as it is; the sum below counts it as none.
    const auto clouds = wholeNumber(o["clouds"], INT_MIN, kMaxClouds);
    if (!name || !isChartText(*name) || !clouds || !o["isles"].isArray() || !o["rocks"].isArray())
        refuse(broken);
    sea.name = *name;
    sea.clouds = int(*clouds);
    const QJsonArray isles = o["isles"].toArray(), rocks = o["rocks"].toArray();
    // Islands, rocks and clouds share one limit, checked before any island or rock is copied.
    // Without the max, clouds of -100 would make room for 100 islands too many.
    if (qint64(isles.size()) + rocks.size() + std::max(0, sea.clouds) > kMaxObjects)
        refuse(broken);
    for (const QJsonValue &v : isles) {
        const QJsonArray a = v.toArray();
        const auto x = wholeNumber(a.at(0), INT_MIN, INT_MAX), y = wholeNumber(a.at(1), INT_MIN, INT_MAX);
        // at() past the end gives an undefined value, so reading before checking the size does no
        // harm. The size check also turns away arrays that are too long.
        if (a.size() != 2 || !x || !y)
            refuse(broken);
        sea.islands.push_back({int(*x), int(*y)});
    }
    for (const QJsonValue &v : rocks) {
        const QJsonArray a = v.toArray();
        // In the order voyageHeaderLine writes them: x, y, side, damage, type.
        int values[5];
        for (int i = 0; i < 5; ++i) {
            const auto n = wholeNumber(a.at(i), INT_MIN, INT_MAX);
            if (a.size() != 5 || !n)
                refuse(broken);
            values[i] = int(*n);
        }
        sea.rocks.push_back({values[0], values[1], values[2], values[3], values[4]});
    }
    return sea;
}

// The ghost a race sailed against: an optional field that readers before it
// pass over, so the format stays 2. One that does not fit is dropped (the
// voyage reads as no race), never followed to a file it does not name well.
void ghostFrom(const QJsonValue &value, VoyageLog &log)
{
    const QJsonObject o = value.toObject();
    const auto kind = text(o["kind"], 1, kMaxGhostKindLength);
    const auto file = text(o["file"], 0, kMaxGhostFileLength);
    // Kind and file are set together or not at all. The file may be empty, the kind may not.
    if (!kind || !file || !isChartText(*kind) || !isChartText(*file))
        return;
    log.ghostKind = *kind;
    log.ghostFile = *file;
}

VoyageLog headerFrom(const QByteArray &line)
{
    // Bytes that are not JSON, or not an object, give an empty object here, so the check of the
    // magic word refuses them too.
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    if (o["sorvane"].toString() != QLatin1String(kMagic))
        refuse(VoyageFile::tr("This is not a voyage file."));
    const auto format = wholeNumber(o["format"], 1, INT_MAX);
    if (!format)
        refuse(VoyageFile::tr("This is not a voyage file."));
    // Checked before the rules, so that a file of a newer format is told as such whatever its
    // other fields hold. Older formats pass, and parseVoyage picks the helm's pace by them.
    if (*format > kVoyageLogFormat)
        refuse(VoyageFile::tr("This voyage was written by a newer Sorvane (file format %1); this one reads format %2.")
                   .arg(*format)
                   .arg(kVoyageLogFormat));
    const auto rules = wholeNumber(o["rules"], 1, INT_MAX);
    if (!rules)
        refuse(VoyageFile::tr("This is not a voyage file."));
    // Unlike the format, the rules must match exactly: older ones are refused as well as newer
    // ones.
    if (*rules != kRulesVersion)
        refuse(VoyageFile::tr("This voyage was recorded with rules %1; this Sorvane plays rules %2.")
                   .arg(*rules)
                   .arg(kRulesVersion));
    VoyageLog log;
    log.format = int(*format);
    log.rules = int(*rules);
    // The game's version does not decide whether the voyage reads: one that does not fit becomes
    // empty. Likewise a date that cannot be read leaves began invalid.
    log.gameVersion = text(o["game"], 0, 40).value_or(QString());
    log.began = QDateTime::fromString(o["began"].toString(), Qt::ISODate);
    log.start = startFrom(o["start"].toObject());
    if (o.contains("ghost"))
        ghostFrom(o["ghost"], log);
    const QJsonObject sea = o["sea"].toObject();
    log.sea = seaFrom(sea);
    // The key is worked out from the sea just read, and the file's own hash is only compared with
    // it. A sea changed without its hash is refused.
    log.seaKey = seaHash(log.sea);
    if (sea["hash"].toString() != log.seaKey)
        refuse(VoyageFile::tr("The voyage's sea is not the one its hash names."));
    return log;
}

VoyageEvent eventFrom(const QByteArray &line, int number)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    const QJsonArray a = doc.array();
    const auto tick = wholeNumber(a.at(0), 0, INT_MAX);
    const QString code = a.at(1).toString();
    const Code *known = std::find_if(std::begin(kCodes), std::end(kCodes),
                                     [&](const Code &c) { return code == QLatin1String(c.name); });
    // A line that is not JSON or not an array leaves the array empty, so the lookups above find
    // nothing and end here. known may be used only after this check.
    if (!doc.isArray() || !tick || known == std::end(kCodes))
        refuseLine(number, VoyageFile::tr("Line %1 of the voyage file is not an event of a voyage."));
    VoyageEvent e{int(*tick), known->kind, 0, 0};
    // Counts the whole array, tick and name included: [12,"helm",3] has a size of 3.
    auto count = [&](int n) {
        if (a.size() != n)
            refuseLine(number, VoyageFile::tr("Line %1 of the voyage file is not an event of a voyage."));
    };
    switch (e.kind) {
    case Kind::Helm: {
        count(3);
        const auto step = wholeNumber(a.at(2), INT_MIN, INT_MAX);
        // One event is one step to either side. A larger turn takes several events, which
        // parseVoyage tallies by tick.
        if (!step || (*step != kHelmStep && *step != -kHelmStep))
            refuseLine(number, VoyageFile::tr("Line %1 of the voyage file turns the helm by a step it does not make."));
        e.value = int(*step);
        break;
    }
    case Kind::Lever: {
        count(3);
        const auto position = wholeNumber(a.at(2), kReverseSpeed, kFullSpeed);
        if (!position)
            refuseLine(number, VoyageFile::tr("Line %1 of the voyage file sets the lever where it does not go."));
        e.value = int(*position);
        break;
    }
    case Kind::Check:
    case Kind::Stop: {
        count(3);
        const auto hash = hashFrom(a.at(2));
        if (!hash)
            refuseLine(number, VoyageFile::tr("Line %1 of the voyage file holds no state hash."));
        e.hash = *hash;
        break;
    }
    case Kind::End: {
        count(4);
        const auto outcome = outcomeNamed(a.at(2).toString());
        const auto hash = hashFrom(a.at(3));
        if (!outcome || !hash)
            refuseLine(number, VoyageFile::tr("Line %1 of the voyage file does not say how the voyage ended."));
        // The outcome is kept as its number in value; voyageEventLine casts it back to find the
        // name.
        e.value = int(*outcome);
        e.hash = *hash;
        break;
    }
    case Kind::Answer:
        count(3);
        if (!a.at(2).isBool())
            refuseLine(number,
                       VoyageFile::tr("Line %1 of the voyage file does not answer the question of a new game."));
        e.value = a.at(2).toBool();
        break;
    default:
        // The kinds without a value of their own: go, fuel, repair, pause and resume.
        count(2);
        break;
    }
    return e;
}

}  // namespace

VoyageLog parseVoyage(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // split gives at least one element even for no bytes, so first() has something to take. The
    // header comes before the check for a cut file, so a foreign file is told it is no voyage.
    VoyageLog log = headerFrom(lines.first());
    // Every line ends with a line break: a file cut short ends without one.
    if (lines.size() < 2 || !lines.last().isEmpty())
        refuse(VoyageFile::tr("The voyage file ends in the middle of line %1.").arg(lines.size()));
    lines.removeLast();
    bool ended = false, answered = false;
    HelmTally helm(mostHelmStepsATick(log.format));
    for (int i = 1; i < lines.size(); ++i) {
        const int number = i + 1;
        const VoyageEvent e = eventFrom(lines[i], number);
        if (e.kind == Kind::Helm && !helm.hasRoom(e.tick))
            refuseLine(number, VoyageFile::tr("Line %1 of the voyage file turns the helm more often in one tick "
                                              "than a held helm does."));
        if (e.kind == Kind::Helm)
            helm.count(e.tick);
        // Several events may share a tick; only a step back is refused.
        if (!log.events.empty() && e.tick < log.events.back().tick)
            refuse(VoyageFile::tr("Line %1 of the voyage file comes at tick %2, before tick %3 of the line above.")
                       .arg(number)
                       .arg(e.tick)
                       .arg(log.events.back().tick));
        // Tests the flags as the lines above left them. Set first, the end line would refuse
        // itself. After an end a single answer may follow, and after the answer nothing.
        if (answered || (ended && e.kind != Kind::Answer))
            refuseLine(number, VoyageFile::tr("Line %1 of the voyage file comes after the voyage ended."));
        ended = ended || e.kind == Kind::End;
        answered = answered || e.kind == Kind::Answer;
        if (e.kind == Kind::Answer && !ended)
            refuseLine(number, VoyageFile::tr("Line %1 of the voyage file answers a question that was not asked."));
        log.events.push_back(e);
    }
    return log;
}

VoyageLog readVoyageFile(const QString &path)
{
    return readVoyageFile(QFile::encodeName(path));
}

VoyageLog readVoyageFile(const QByteArray &nativePath)
{
    const QString path = QFile::decodeName(nativePath);
    const RegularFileBytes read = readRegularFile(nativePath, kMaxVoyageBytes);
    // The shift turns bytes into MiB: 16 * 1024 * 1024 >> 20 is 16.
    if (read.refusal == RegularFile::Refusal::TooBig)
        refuse(VoyageFile::tr("The voyage file is larger than the %1 MiB a voyage may be.").arg(kMaxVoyageBytes >> 20));
    // Both arguments go in with one call, so a "%2" within the file's name is not taken for the
    // place of the reason.
    if (read.refusal != RegularFile::Refusal::None)
        refuse(VoyageFile::tr("Cannot read the voyage file %1: %2").arg(isolated(path), read.reason));
    return parseVoyage(read.bytes);
}

// Writes seaKey as the log holds it. It must be the seaHash of log.sea, or headerFrom refuses the
// file.
QByteArray voyageHeaderLine(const VoyageLog &log)
{
    QJsonArray isles, rocks;
    for (const auto &i : log.sea.islands)
        isles.append(QJsonArray{i.x, i.y});
    for (const auto &r : log.sea.rocks)
        rocks.append(QJsonArray{r.x, r.y, r.side, r.damage, r.type});
    // The seed goes out as qint64, since it can exceed what an int holds.
    QJsonObject header{
        {"sorvane", QLatin1String(kMagic)},
        {"format", log.format},
        {"rules", log.rules},
        {"game", log.gameVersion},
        {"began", log.began.toUTC().toString(Qt::ISODate)},
        {"start", QJsonObject{{"map", log.start.map},
                              {"seed", qint64(log.start.seed)},
                              {"headStart", log.start.headStart},
                              {"speed", log.start.speed},
                              {"heading", log.start.heading}}},
        {"sea", QJsonObject{{"name", log.sea.name},
                            {"hash", log.seaKey},
                            {"clouds", log.sea.clouds},
                            {"isles", isles},
                            {"rocks", rocks}}},
    };
    // Without a kind the key is left out, and the voyage reads back as no race.
    if (!log.ghostKind.isEmpty())
        header["ghost"] = QJsonObject{{"kind", log.ghostKind}, {"file", log.ghostFile}};
    // Compact JSON holds no raw line break, even for a name with one in it, which is escaped.
    // parseVoyage relies on this when it splits the lines.
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray voyageEventLine(const VoyageEvent &e)
{
    const Code *code =
        std::find_if(std::begin(kCodes), std::end(kCodes), [&](const Code &c) { return c.kind == e.kind; });
    QJsonArray a{e.tick, QLatin1String(code->name)};
    switch (e.kind) {
    case Kind::Helm:
    case Kind::Lever:
        a.append(e.value);
        break;
    case Kind::Check:
    case Kind::Stop:
        a.append(hashHex(e.hash));
        break;
    case Kind::End:
        a.append(QLatin1String(outcomeName(static_cast<Outcome>(e.value))));
        a.append(hashHex(e.hash));
        break;
    case Kind::Answer:
        // Must go out as a JSON true or false; eventFrom refuses a number here.
        a.append(e.value != 0);
        break;
    default:
        break;
    }
    return QJsonDocument(a).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray serializeVoyage(const VoyageLog &log)
{
    QByteArray out = voyageHeaderLine(log);
    // Events keep the order of the log and are not sorted; parseVoyage refuses the result if a
    // tick falls.
    for (const VoyageEvent &e : log.events)
        out += voyageEventLine(e);
    return out;
}

QString hashHex(std::uint64_t hash)
{
    // Padded with zeros to the 16 digits hashFrom asks for: 255 becomes 00000000000000ff.
    return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0'));
}
