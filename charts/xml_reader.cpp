#include "charts/xml_reader.h"

#include "charts/chart_errors.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <vector>

namespace {

// The text of line n (from 1) of the document, for the error message.
QString LineOf(QIODevice &device, long long n)
{
    if (n < 1 || !device.seek(0))
        return {};
    const QByteArray head = device.peek(4);
    const auto encoding = QStringConverter::encodingForData(head);
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
    QString text;
    long long line = 1;
    while (!device.atEnd() && line <= n) {
        const QString chunk = decode(device.read(64 * 1024));
        qsizetype from = 0;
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
struct TUtf8 {
    explicit TUtf8(QStringView text) : bytes(text.toUtf8()) {}
    operator std::string_view() const { return {bytes.constData(), std::size_t(bytes.size())}; }
    QByteArray bytes;
};

[[noreturn]] void Fail(QIODevice &device, const QString &reason, long long line)
{
    throw EDOMParseError(ParseErrorText(reason, line, LineOf(device, line)));
}

}  // namespace

std::string ParseErrorText(const QString &reason, long long line, const QString &lineText)
{
    return (reason + "\r\nLine: " + QString::number(line) + "\r\n" + lineText).toStdString();
}

TXmlTree ParseXml(QIODevice &device)
{
    TXmlTree tree;
    QXmlStreamReader reader(&device);
    reader.setNamespaceProcessing(false);
    reader.setEntityExpansionLimit(4096);
    std::vector<TXmlTree::NodeId> open;
    bool afterText = false;  // the reader may hand one text in several pieces
    auto addInside = [&](TNodeKind kind, QStringView name = {}) {
        if (!open.empty())  // comments and PIs outside the root are not its children
            tree.AddNode(open.back(), kind, TUtf8(name));
    };
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        const bool text = token == QXmlStreamReader::Characters;
        switch (token) {
        case QXmlStreamReader::StartElement: {
            const auto parent = open.empty() ? TXmlTree::kNone : open.back();
            const auto node = tree.AddNode(parent, TNodeKind::Element, TUtf8(reader.qualifiedName()));
            if (open.empty())
                tree.SetRoot(node);
            for (const auto &a : reader.attributes())
                tree.AddAttribute(node, TUtf8(a.qualifiedName()), TUtf8(a.value()));
            open.push_back(node);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if ((reader.isCDATA() || !reader.isWhitespace()) && !afterText)
                addInside(TNodeKind::Text);
            break;
        case QXmlStreamReader::Comment:
            addInside(TNodeKind::Comment);
            break;
        case QXmlStreamReader::ProcessingInstruction:
            addInside(TNodeKind::Instruction, reader.processingInstructionTarget());
            break;
        case QXmlStreamReader::EntityReference:
            // A declared entity the reader did not expand: an external one.
            Fail(device, "External entity '" + reader.name().toString() + "' is not read",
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
    if (reader.hasError())
        Fail(device, reader.errorString(), reader.lineNumber());
    if (tree.Root() == TXmlTree::kNone)
        Fail(device, "The document has no root element", reader.lineNumber());
    return tree;
}

TXmlTree ParseXml(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ParseXml(buffer);
}

TXmlTree ParseXmlFile(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        const QString why = QFileInfo(path).isDir() ? QStringLiteral("it is a folder")
                                                   : file.errorString();
        throw EDOMParseError(ParseErrorText("Cannot read the chart file " + path + ": " + why, 0, {}));
    }
    return ParseXml(file);
}
