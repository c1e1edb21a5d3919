#pragma once
// Reads an XML 1.0 document into an XmlTree. Anything that is not
// well-formed is refused; nothing outside the document is read (no DTD,
// no external entity), and entity expansion is bounded.
#include "charts/xml_tree.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Throws ChartError with the reader's reason, the line and its text.
XmlTree parseXml(QIODevice &device);
XmlTree parseXml(const QByteArray &bytes);
XmlTree parseXmlFile(const QString &path);
XmlTree parseXmlFile(const QByteArray &nativePath);

// Throws ChartError with the reason, the line and the first 40 characters
// of that line of the document.
[[noreturn]] void throwParseError(QIODevice &device, const QString &reason, long long line);

// The message of a load that failed: reason, CR LF, "Line: n", CR LF, and
// the first 40 characters of that line, isolated (base/isolated.h) from
// the words around them.
std::string parseErrorText(const QString &reason, long long line, const QString &lineText);
