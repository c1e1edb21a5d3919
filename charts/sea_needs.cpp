#include "charts/sea_needs.h"

#include "charts/chart_error.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVersionNumber>
#include <algorithm>
#include <array>

namespace {

// Empty while every sea this version sails is read by the plain reader;
// a feature joins it with the version that first sails it.
constexpr std::array<SeaFeature, 0> kSeaFeatures{};

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void addNamesOf(const XmlTree &doc, XmlTree::NodeId node, QStringList &needs)
{
    const auto text = doc.attribute(node, "needs");
    if (!text)
        return;
    // XML turns a written tab or line break into a space, but not one given
    // as a character reference: any white space parts names.
    for (const QString &name : fromView(*text).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (!needs.contains(name))
            needs << name;
}

}  // namespace

std::span<const SeaFeature> knownSeaFeatures()
{
    return kSeaFeatures;
}

QStringList seaNeeds(Chart &chart, int map)
{
    XmlTree &doc = chart.document();
    QStringList needs;
    addNamesOf(doc, doc.root(), needs);
    addNamesOf(doc, doc.child(doc.childNamed(doc.root(), "MAPS"), map), needs);
    return needs;
}

void refuseLackingNeeds(const QStringList &needs, std::span<const SeaFeature> known, std::string_view version)
{
    const QVersionNumber ours = QVersionNumber::fromString(fromView(version));
    const SeaFeature *comesLater = nullptr;
    for (const QString &name : needs) {
        const auto feature =
            std::find_if(known.begin(), known.end(), [&](const SeaFeature &f) { return fromView(f.name) == name; });
        if (feature == known.end())
            // Nothing says which version brings it: only that this one does not.
            throw ChartError(
                QCoreApplication::translate("Chart", "This sea needs \u201c%1\u201d, which only a newer Sorvane has.")
                    .arg(name)
                    .toStdString());
        if (!comesLater && QVersionNumber::fromString(fromView(feature->version)) > ours)
            comesLater = &*feature;
    }
    if (comesLater)
        throw ChartError(
            QCoreApplication::translate("Chart", "This sea needs \u201c%1\u201d, which comes with Sorvane %2.")
                .arg(fromView(comesLater->name), fromView(comesLater->version))
                .toStdString());
}

void refuseLackingNeeds(Chart &chart, int map)
{
    refuseLackingNeeds(seaNeeds(chart, map));
}
