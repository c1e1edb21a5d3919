// The boxes of help and about: How to Play's rules and its table of keys,
// made from the actions themselves and the holders' words.
#include "shell/main_window.h"
#include "shell/message_box.h"

#include "base/game_name.h"
#include "session/helm_words.h"

#include <QMessageBox>
#include <algorithm>

void MainWindow::showHelp()
{
    const QString rules =
        tr("Sail from port to port: every island you reach other than the one you left pays %1.\n\n"
           "The ship burns fuel while it moves (the dotted circle is how far the tank carries it); "
           "rocks and clouds cost hull, and an empty tank at sea or a wrecked hull loses the game.\n\n"
           "In port: Buy fuel (%2 for %3 money), Repair ship (%4 money a hull point), and GO to set sail.\n\n"
           "Good speed and a sound hull raise your reputation. Dock with an average of %5 or more "
           "to win; dock with a reputation below %6 and you lose.")
            .arg(kPortReward)
            .arg(kFuelPortion)
            .arg(kFuelPrice)
            .arg(kRepairRate)
            .arg(kWinningAverage)
            .arg(kLosingReputation);
    const QString settings =
        tr("Settings > Show Hints gives a line of help in the status bar at the moments of a first voyage. "
           "Settings > Clear Sea outlines rocks and clouds and keeps the ship and its fuel circle visible above "
           "the clouds.");
    const QString listening =
        tr("With a screen reader the voyage's news is spoken as it happens, W says where the ship is and how far "
           "the next port, and Tab reaches every control.");
    QMessageBox box(QMessageBox::NoIcon, tr("How to Play"),
                    rules.toHtmlEscaped().replace("\n\n", "<p>") + "<p>" + settings.toHtmlEscaped() + " " +
                        listening.toHtmlEscaped() + "<p>" + keyTable(),
                    QMessageBox::Ok, this);
    box.setObjectName("helpBox");
    // Wide enough that the rules take few lines and the box stands whole on a
    // small screen, and never wider than the box can be: a wider text ran
    // past its edge mid-sentence (Japanese, or a large desktop font).
    const int wide = std::min(box.fontMetrics().averageCharWidth() * 100, widestBoxText(box));
    box.setStyleSheet(QString("QLabel { min-width: %1px; }").arg(wide));
    fitTitle(box);
    box.exec();
}

QString MainWindow::keyTable() const
{
    // Each row from its action, the keys in the desktop's own words ("Strg+N"
    // in German); then the keys no action holds.
    QList<std::pair<QString, QString>> rows;
    const auto keysOf = [](const QList<QKeySequence> &keys) {
        QStringList texts;
        for (const QKeySequence &key : keys)
            texts << key.toString(QKeySequence::NativeText);
        return texts.join(tr(" or "));
    };
    const auto plain = [](QString text) { return text.remove('&').remove(QChar(0x2026)); };
    const auto held = [keysOf](const QList<QKeySequence> &keys) { return tr("%1 (held)").arg(keysOf(keys)); };
    // Left and Right are the helm's or the lever's, as Settings > Arrow Keys Steer says.
    const bool arrows = arrowsSteer();
    QList<QKeySequence> toPort{Qt::Key_A, Qt::Key_Comma}, toStarboard{Qt::Key_D, Qt::Key_Period};
    QList<QKeySequence> toReverse{Qt::Key_Up, Qt::Key_PageUp}, toFull{Qt::Key_Down, Qt::Key_PageDown};
    if (arrows) {
        toPort << Qt::Key_Left;
        toStarboard << Qt::Key_Right;
    } else {
        toReverse.prepend(Qt::Key_Left);
        toFull.prepend(Qt::Key_Right);
    }
    rows << std::pair{held(toPort), tr("turn to port")} << std::pair{held(toStarboard), tr("turn to starboard")}
         << std::pair{keysOf(toReverse), tr("the lever a step toward Reverse")}
         << std::pair{keysOf(toFull), tr("the lever a step toward Full speed")}
         << std::pair{keysOf({Qt::Key_Home, Qt::Key_End}), tr("the lever to Reverse, to Full speed")}
         << std::pair{held({Qt::Key_Space}) + tr(" or ") + keysOf(fastAction_->shortcuts()),
                      tr("sail %1 times as fast").arg(kFastSailingFactor)};
    for (QAction *action : {setSailAction_, buyFuelAction_, repairAction_, whereAction_, pauseAction_, soundAction_,
                            hallAction_, helpAction_, quitAction_})
        rows << std::pair{keysOf(action->shortcuts()), plain(action->text())};
    // The voyages' three in one row, as the View menu's four below: the
    // table stands whole on a small screen.
    rows << std::pair{
        QStringList{keysOf(newVoyageAction_->shortcuts()), keysOf(chooseSeaAction_->shortcuts()),
                    keysOf(openAction_->shortcuts())}
            .join(", "),
        QStringList{plain(newVoyageAction_->text()), plain(chooseSeaAction_->text()), plain(openAction_->text())}.join(
            ", ")};
    // The View menu's four in one row: the table stands whole on a small screen.
    rows << std::pair{QStringList{keysOf(zoomInAction_->shortcuts()), keysOf(zoomOutAction_->shortcuts()),
                                  keysOf(actualSizeAction_->shortcuts()), keysOf(fullScreenAction_->shortcuts())}
                          .join(", "),
                      tr("zoom in, zoom out, actual size, full screen")};
    rows << std::pair{keysOf({Qt::Key_Escape}), tr("pause; while watching a voyage, stop watching")};
    for (const HelmKeyRow &row : holdersKeyRows(keysOf))
        rows << std::pair{row.keys, row.what};
    QString html = QString("<table cellspacing=\"0\" cellpadding=\"1\"><tr><th align=\"left\">%1</th>"
                           "<th align=\"left\">%2</th></tr>")
                       .arg(tr("Key"), tr("What it does"));
    for (const auto &[keys, what] : rows)
        html += QString("<tr><td>%1&nbsp;&nbsp;</td><td>%2</td></tr>").arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
    return html + "</table>";
}

void MainWindow::showAbout()
{
    QMessageBox::about(this, tr("About %1").arg(kGameName),
                       QString("<h3>%1 %2</h3><p>%3</p><p>%4</p>")
                           .arg(kGameName, QStringLiteral(SORVANE_VERSION),
                                tr("A small sailing game: steer between islands, rocks and drifting clouds, "
                                   "earn your money from port to port and win on your reputation as a captain."),
                                tr("Free software under the MIT licence.")));
}
