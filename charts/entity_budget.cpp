#include "charts/entity_budget.h"

#include "charts/xml_reader.h"

#include <QHash>
#include <QIODevice>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u':' || c == u'-' || c == u'.' || c.unicode() > 0x7F;
}

// The name of the reference that starts at text[at] == '&', or none when it
// is not one (no ';' after a name).
QStringView referenceAt(QStringView text, qsizetype at)
{
    qsizetype end = at + 1;
    while (end < text.size() && isNameChar(text[end]))
        ++end;
    if (end == at + 1 || end >= text.size() || text[end] != u';')
        return {};
    return text.mid(at + 1, end - at - 1);
}

// How many characters each entity expands to, references inside it
// included, capped just above the budget. Worked out without recursion, so
// a long chain of entities cannot exhaust the stack; a cycle counts nothing
// (the reader refuses it).
class EntitySizes {
public:
    explicit EntitySizes(const QXmlStreamEntityDeclarations &declarations)
    {
        for (const auto &d : declarations)
            if (d.systemId().isEmpty() && d.publicId().isEmpty())  // only the chart's own
                values_.insert(d.name().toString(), d.value().toString());
    }

    bool isEmpty() const { return values_.isEmpty(); }

    // The expansion of a reference to name; 0 for one that is not ours.
    qint64 of(QStringView name)
    {
        const auto value = values_.constFind(name.toString());
        if (value == values_.cend())
            return 0;
        struct Frame {
            QString name;
            QStringView text;
            qsizetype pos;
            qint64 sum;
        };
        std::vector<Frame> stack;
        auto enter = [&](const QString &n, const QString &text) {
            sizes_.insert(n, kInProgress);
            stack.push_back({n, text, 0, 0});
        };
        if (auto known = sizes_.constFind(value.key()); known != sizes_.cend())
            return std::max<qint64>(*known, 0);
        enter(value.key(), *value);
        while (!stack.empty()) {
            Frame &f = stack.back();
            const qsizetype amp = f.text.indexOf(u'&', f.pos);
            if (amp < 0) {
                f.sum += f.text.size() - f.pos;
                const qint64 size = std::min(f.sum, kMaxEntityText + 1);
                sizes_.insert(f.name, size);
                stack.pop_back();
                if (!stack.empty())
                    stack.back().sum += size;
                continue;
            }
            f.sum += amp - f.pos;
            const QStringView ref = referenceAt(f.text, amp);
            f.pos = ref.isEmpty() ? amp + 1 : amp + ref.size() + 2;
            const QString refName = ref.toString();
            const auto child = values_.constFind(refName);
            if (child == values_.cend()) {
                f.sum += 1;  // a character or predefined reference
                continue;
            }
            const auto known = sizes_.constFind(refName);
            if (known != sizes_.cend())
                f.sum += std::max<qint64>(*known, 0);  // in progress: a cycle
            else
                enter(refName, *child);
        }
        return sizes_.value(value.key());
    }

private:
    static constexpr qint64 kInProgress = -1;
    QHash<QString, QString> values_;
    QHash<QString, qint64> sizes_;
};

}  // namespace

void checkEntityBudget(QIODevice &device)
{
    QXmlStreamReader reader(&device);
    reader.setNamespaceProcessing(false);
    QXmlStreamEntityDeclarations declarations;
    qint64 bodyStart = 0, bodyLine = 1;
    QString encoding;
    while (!reader.atEnd() && !reader.hasError()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartDocument)
            encoding = reader.documentEncoding().toString();
        if (token == QXmlStreamReader::DTD) {
            declarations = reader.entityDeclarations();
            bodyStart = reader.characterOffset();
            bodyLine = reader.lineNumber();
        }
        // Nothing past the document type is read here: the root's start tag
        // would already expand its attributes.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::StartElement)
            break;
    }
    EntitySizes sizes(declarations);
    device.seek(0);
    if (sizes.isEmpty())
        return;

    // The body after the document type: references in text and attribute
    // values count, those in comments, CDATA and instructions do not.
    const QByteArray bytes = device.readAll();
    device.seek(0);
    const auto detected = QStringConverter::encodingForData(bytes);
    QStringDecoder decode = detected             ? QStringDecoder(*detected)
                            : encoding.isEmpty() ? QStringDecoder(QStringConverter::Utf8)
                                                 : QStringDecoder(encoding.toUtf8().constData());
    if (!decode.isValid())
        decode = QStringDecoder(QStringConverter::Utf8);
    const QString text = decode(bytes);
    const QStringView body = QStringView(text).mid(std::min<qsizetype>(bodyStart, text.size()));
    qint64 total = 0, line = bodyLine;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == u'\n') {
            ++line;
        } else if (c == u'<') {
            QStringView close;
            if (body.mid(i).startsWith(u"<!--"))
                close = u"-->";
            else if (body.mid(i).startsWith(u"<![CDATA["))
                close = u"]]>";
            else if (body.mid(i).startsWith(u"<?"))
                close = u"?>";
            if (!close.isEmpty()) {
                const qsizetype end = body.indexOf(close, i);
                const qsizetype to = end < 0 ? body.size() : end + close.size();
                line += body.mid(i, to - i).count(u'\n');
                i = to - 1;
            }
        } else if (c == u'&') {
            const QStringView ref = referenceAt(body, i);
            if (ref.isEmpty())
                continue;
            total += sizes.of(ref);
            if (total > kMaxEntityText)
                throwParseError(device,
                                QStringLiteral("Entity references expand to more than %1 MiB of text")
                                    .arg(kMaxEntityText / (1024 * 1024)),
                                line);
            i += ref.size() + 1;
        }
    }
}
