/*
 * Turns XML from a device, a byte array or a file into an XmlTree. All the overloads end in the
 * device one, which checks the entity budget, then pulls tokens from a QXmlStreamReader and keeps
 * a stack of open elements to give each node its parent. An error met while reading goes to
 * throwParseError, which reads the device again from its start to quote the line at fault.
 */
#include "charts/xml_reader.h"

#include "base/isolated.h"
#include "charts/chart_error.h"
#include "charts/chart_file.h"
#include "charts/entity_budget.h"

#include <QBuffer>
#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <vector>

namespace {

// The text of line n (from 1) of the document, for the error message.
QString lineOf(QIODevice &device, long long n)
{
    // Where the device cannot go back to its start the text stays empty, and the message keeps its
    // reason and number.
    if (n < 1 || !device.seek(0))
        return {};
    // Peeked, not read, so the first chunk below still begins at byte 0.
    const QByteArray head = device.peek(4);
    const auto encoding = QStringConverter::encodingForData(head);
    // One decoder serves all chunks: it carries over a character whose bytes are split between two
    // reads.
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
    QString text;
    long long line = 1;
    while (!device.atEnd() && line <= n) {
        const QString chunk = decode(device.read(64 * 1024));
        qsizetype from = 0;
        // Steps over line ends until line n begins: for n = 3 and "a\nb\nc\nd", from goes 0, 2, 4,
        // and the text taken is cut to "c".
        while (line < n) {
            const qsizetype nl = chunk.indexOf(u'\n', from);
            if (nl < 0) {
                from = chunk.size();
                break;
            }
            ++line;
            from = nl + 1;
        }
        if (line == n) {
            text += chunk.mid(from);
            const qsizetype nl = text.indexOf(u'\n');
            // A line may run on into the next chunk, so reading goes on until its end or enough
            // characters are there; 80 leaves spare for those removed below.
            if (nl >= 0 || text.size() > 80) {
                text.truncate(nl >= 0 ? nl : 80);
                break;
            }
        }
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.remove(u'\r');
    return text.left(40);
}

// UTF-8 bytes of a name or value, viewed without another copy.
struct Utf8View {
    explicit Utf8View(QStringView text) : bytes(text.toUtf8()) {}
    // The view points into bytes, so it holds only as long as this object: for a temporary, to the
    // end of the full expression.
    operator std::string_view() const { return {bytes.constData(), std::size_t(bytes.size())}; }
    QByteArray bytes;
};

}  // namespace

void throwParseError(QIODevice &device, const QString &reason, long long line)
{
    throw ChartError(parseErrorText(reason, line, lineOf(device, line)));
}

std::string parseErrorText(const QString &reason, long long line, const QString &lineText)
{
    // The line is the file's, shown after the game's words: isolated, when there is one.
    const QString quoted = lineText.isEmpty() ? lineText : isolated(lineText);
    return (reason + "\r\nLine: " + QString::number(line) + "\r\n" + quoted).toStdString();
}

XmlTree parseXml(QIODevice &device)
{
    checkEntityBudget(device);
    XmlTree tree;
    QXmlStreamReader reader(&device);
    reader.setNamespaceProcessing(false);
    // An entity that expands past this many characters becomes a reader error, reported after the
    // loop.
    reader.setEntityExpansionLimit(4096);
    std::vector<XmlTree::NodeId> open;
    bool afterText = false;  // the reader may hand one text in several pieces
    auto addInside = [&](XmlNodeKind kind, QStringView name = {}) {
        if (!open.empty())  // comments and PIs outside the root are not its children
            tree.addNode(open.back(), kind, Utf8View(name));
    };
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        const bool text = token == QXmlStreamReader::Characters;
        switch (token) {
        case QXmlStreamReader::StartElement: {
            const auto parent = open.empty() ? XmlTree::kNone : open.back();
            const auto node = tree.addNode(parent, XmlNodeKind::Element, Utf8View(reader.qualifiedName()));
            if (open.empty())
                tree.setRoot(node);
            for (const auto &a : reader.attributes())
                tree.addAttribute(node, Utf8View(a.qualifiedName()), Utf8View(a.value()));
            open.push_back(node);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Only the place of a text is kept, not its words. "a<![CDATA[b]]>c" comes in pieces
            // but adds one node; blank text adds none, unless it is CDATA.
            if ((reader.isCDATA() || !reader.isWhitespace()) && !afterText)
                addInside(XmlNodeKind::Text);
            break;
        case QXmlStreamReader::Comment:
            addInside(XmlNodeKind::Comment);
            break;
        case QXmlStreamReader::ProcessingInstruction:
            addInside(XmlNodeKind::Instruction, reader.processingInstructionTarget());
            break;
        case QXmlStreamReader::EntityReference:
            // A declared entity the reader did not expand: an external one.
            throwParseError(device, "External entity '" + reader.name().toString() + "' is not read",
                            reader.lineNumber());
        default:
            break;
        }
        if (text) {
            if (reader.isCDATA() || !reader.isWhitespace())
                afterText = true;
        } else {
            afterText = false;
        }
    }
    // An error also ends the loop, so the tree may be half built here and must not be returned.
    if (reader.hasError())
        throwParseError(device, reader.errorString(), reader.lineNumber());
    if (tree.root() == XmlTree::kNone)
        throwParseError(device, "The document has no root element", reader.lineNumber());
    return tree;
}

XmlTree parseXml(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return parseXml(buffer);
}

namespace {

XmlTree parseChartFile(ChartFile &file)
{
    XmlTree tree = parseXml(file);
    // Asked only after parseXml has read the file; a parse error leaves before this.
    if (file.overran())
        file.failTooBig();
    return tree;
}

}  // namespace

XmlTree parseXmlFile(const QString &path)
{
    ChartFile file(path);
    return parseChartFile(file);
}

XmlTree parseXmlFile(const QByteArray &nativePath)
{
    ChartFile file(nativePath, QFile::decodeName(nativePath));
    return parseChartFile(file);
}
