/*
 * Chooses the hints of a voyage and words them, together with the figures that close a game. A
 * hint can be called for by a sound, by the ship's state or by an arrow that moved the lever; all
 * three ways end in once(), whose flags spend a hint until reset(). look() also keeps the docking
 * count from one call to the next, so it tells a new docking only by comparison. The two text
 * functions at the end keep no state and translate when called.
 */
#include "rules/hint_cues.h"

#include "rules/voyage.h"
#include "sea/world.h"

#include <QCoreApplication>

void HintCues::reset()
{
    told_.reset();
    // Back to no count at all: a 0 left here would make a voyage resumed with 4 dockings look as
    // if it had just docked.
    portsSeen_ = -1;
}

std::optional<Hint> HintCues::once(Hint hint)
{
    if (told(hint))
        return std::nullopt;
    // Spent as soon as it is returned, whether or not the caller shows it.
    told_.set(std::size_t(hint));
    return hint;
}

std::optional<Hint> HintCues::heard(Sound sound)
{
    switch (sound) {
    case Sound::FuelLow:
        return once(Hint::FuelLow);
    case Sound::CloudEntry:
        return once(Hint::Cloud);
    case Sound::RockContact:
        return once(Hint::Rock);
    default:
        return std::nullopt;
    }
}

std::optional<Hint> HintCues::look(const World &world, bool underWay)
{
    const Ship *ship = world.ship;
    if (!ship || !underWay)
        return std::nullopt;
    // A voyage joined under way (a resumed one) counts its past dockings as seen.
    const bool docked = portsSeen_ >= 0 && ship->portsDocked > portsSeen_;
    // Stored before the port check, so a count that rose is compared once, even when the ship is
    // no longer in port.
    portsSeen_ = ship->portsDocked;
    if (!ship->inPort)
        return std::nullopt;
    // Ends the look even when the docking hint is already spent; a long stay is then judged at a
    // later look.
    if (docked)
        return once(Hint::Docked);
    // A stay of exactly kShortStayTicks still counts as short; one tick more falls through to the
    // long stay's hint.
    if (ship->portsDocked == 0 && ship->ticksInPort <= kShortStayTicks)
        return once(Hint::SetSail);
    if (ship->ticksInPort > kShortStayTicks)
        return once(Hint::LongStay);
    return std::nullopt;
}

std::optional<Hint> HintCues::arrowMovedLever(const World &world, bool underWay)
{
    // In port the lever is what the player sets before GO; at sea an arrow
    // that slows the ship was most likely meant to turn it.
    if (!world.ship || !underWay || world.ship->inPort)
        return std::nullopt;
    // Asked for last, so an arrow pressed in port does not use the hint up.
    return once(Hint::Arrows);
}

QString hintText(Hint hint, const World &world)
{
    const auto translated = [](const char *text) { return QCoreApplication::translate("Hints", text); };
    switch (hint) {
    case Hint::SetSail:
        return translated(QT_TRANSLATE_NOOP("Hints", "Hint: G sets sail; A and D steer; the lever sets the speed."));
    case Hint::FuelLow:
        return translated(
            QT_TRANSLATE_NOOP("Hints", "Hint: the dotted circle is your fuel's reach; F buys fuel in port."));
    case Hint::Cloud:
        return translated(
            QT_TRANSLATE_NOOP("Hints", "Hint: clouds cost hull and reputation while you are under them."));
    case Hint::Rock:
        return translated(QT_TRANSLATE_NOOP("Hints", "Hint: rocks cost hull; R repairs the ship in port."));
    case Hint::Docked: {
        // This hint alone reads the world, which must still hold a ship.
        const Ship &ship = *world.ship;
        return translated(QT_TRANSLATE_NOOP("Hints", "Average %1 \u2014 dock at %2+ to win: full speed, sound hull."))
            .arg(shownAverage(ship.reputation / ship.ticks))
            .arg(kWinningAverage);
    }
    case Hint::LongStay:
        return translated(QT_TRANSLATE_NOOP("Hints", "Hint: a long stay in port costs reputation; G sets sail."));
    case Hint::Arrows:
        return translated(QT_TRANSLATE_NOOP("Hints", "Hint: A and D steer; the arrows set the speed."));
    }
    return {};
}

QString outcomeDetail(const VoyageEnd &end)
{
    const int seconds = end.ticksSailed / kTicksPerSecond;
    const QString time = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // Each outcome needs its own case, with %1 to %3 in its text, or there is nothing to
    // translate.
    const char *cause = nullptr;
    switch (end.outcome) {
    case Outcome::Won:
        cause = QT_TRANSLATE_NOOP("Outcome", "Won on reputation. Average %1, new ports: %2, time: %3.");
        break;
    case Outcome::LostReputation:
        cause = QT_TRANSLATE_NOOP("Outcome", "Lost on reputation: you docked with a sum below %4. Average %1, "
                                             "new ports: %2, time: %3.");
        break;
    case Outcome::LostWreck:
        cause = QT_TRANSLATE_NOOP("Outcome", "Wrecked: the hull fell to 0. Average %1, new ports: %2, time: %3.");
        break;
    case Outcome::LostFuel:
        cause = QT_TRANSLATE_NOOP("Outcome", "The tank ran dry at sea. Average %1, new ports: %2, time: %3.");
        break;
    }
    QString text =
        QCoreApplication::translate("Outcome", cause).arg(shownAverage(end.average)).arg(end.portsDocked).arg(time);
    // Only this text has a %4, left over after the three figures above; another arg() on the
    // others would find no marker.
    if (end.outcome == Outcome::LostReputation)
        text = text.arg(kLosingReputation);
    return text;
}
