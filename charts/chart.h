#pragma once
// The chart: the parsed chart document, held for the whole run, and the
// conversion of its attribute values.
#include "charts/xml_tree.h"

#include <QString>
#include <optional>
#include <string_view>

class QByteArray;

class TChart {
public:
    // Replaces any document held before; on failure none is held and the
    // parse error is thrown.
    void LoadFile(const QString &path);
    void Load(const QByteArray &bytes);
    bool Active() const { return document_.has_value(); }
    // Throws EXMLDocError "No active document" when none is loaded.
    TXmlTree &Document();

private:
    std::optional<TXmlTree> document_;
};

// "sorvane.xml" in the folder of the running executable.
QString ChartFileName();

// A decimal integer, optionally preceded by blanks and a sign. A missing
// value throws EVariantTypeCastError, other text EConvertError.
int AttributeToInt(std::optional<std::string_view> value);
