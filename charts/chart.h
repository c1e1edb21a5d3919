#pragma once
// The chart: the parsed chart document, held for the whole run, and the
// conversion of its attribute values.
#include "charts/xml_tree.h"

#include <QString>
#include <optional>
#include <string_view>

class QByteArray;

class Chart {
public:
    // Replaces any document held before; on failure none is held and the
    // parse error is thrown.
    void loadFile(const QString &path);
    void load(const QByteArray &bytes);
    bool isActive() const { return document_.has_value(); }
    // Throws ChartError "No active document" when none is loaded.
    XmlTree &document();

private:
    std::optional<XmlTree> document_;
};

// "sorvane.xml" in the folder of the running executable.
QString chartFileName();

// A decimal integer, optionally preceded by blanks and a sign. A missing
// value and any other text throw ChartError.
int attributeToInt(std::optional<std::string_view> value);
