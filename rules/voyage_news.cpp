/*
 * Turns a sound of the voyage, with the ship's figures at that moment, into a sentence to be
 * spoken. newsOf picks the sentence by the sound; the fuel's wording comes from fuelText and the
 * average's from shownAverage, so that both read as they do elsewhere.
 */
#include "rules/voyage_news.h"

#include "rules/voyage_end.h"
#include "rules/where_am_i.h"
#include "sea/round.h"
#include "sea/ship.h"

#include <QCoreApplication>

namespace {

QString translated(const char *text)
{
    // QT_TRANSLATE_NOOP at the callers marks the literals for Qt's translation tools, which cannot
    // see through the variable here; its context must match this one.
    return QCoreApplication::translate("VoyageNews", text);
}

const QString kHullTopic = QStringLiteral("hull");

}  // namespace

QString hullWords(int hull)
{
    return translated(QT_TRANSLATE_NOOP("VoyageNews", "Hull %1 percent")).arg(hull);
}

QString settingSailNews()
{
    return translated(QT_TRANSLATE_NOOP("VoyageNews", "Setting sail."));
}

VoyageNews newsOf(Sound sound, const Ship &ship)
{
    const int hull = roundHalfEven(ship.hull);
    switch (sound) {
    case Sound::Docking:
        return {translated(QT_TRANSLATE_NOOP("VoyageNews", "In port: money %1, average %2."))
                    .arg(ship.money)
                    .arg(shownAverage(ship.average())),
                {}};
    case Sound::BuyFuel:
        return {fuelText(ship) + QLatin1Char('.'), {}};
    case Sound::Repair:
        return {hullWords(hull) + QLatin1Char('.'), {}};
    case Sound::RockContact:
        return {translated(QT_TRANSLATE_NOOP("VoyageNews", "Rock! %1.")).arg(hullWords(hull)), kHullTopic};
    case Sound::CloudEntry:
        return {translated(QT_TRANSLATE_NOOP("VoyageNews", "Under a cloud. %1.")).arg(hullWords(hull)), kHullTopic};
    case Sound::FuelLow:
        return {translated(QT_TRANSLATE_NOOP("VoyageNews", "Fuel low. %1.")).arg(fuelText(ship)), {}};
    // The wordless sounds are named instead of left to a default, so a compiler's switch warning
    // can point out a Sound added later.
    case Sound::Wreck:
    case Sound::EmptyTank:
    case Sound::LostReputation:
    case Sound::Won:
        break;
    }
    return {};
}
