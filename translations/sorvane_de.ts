<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <source>Hull</source>
        <translation>Rumpf</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Ruf</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Tanken</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>Buy %1 fuel for %2 money (F)</source>
        <translation>%1 Treibstoff für %2 Geld tanken (F)</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money a point (R)</source>
        <translation>Den Rumpf für %1 Geld je Punkt reparieren (R)</translation>
    </message>
    <message>
        <source>Set sail (G)</source>
        <translation>Ablegen (G)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Volle Fahrt</translation>
    </message>
    <message>
        <source>Hold to turn to port (A or ,)</source>
        <translation>Halten, um nach Backbord zu drehen (A oder ,)</translation>
    </message>
    <message>
        <source>Hold to turn to starboard (D or .)</source>
        <translation>Halten, um nach Steuerbord zu drehen (D oder .)</translation>
    </message>
    <message>
        <source>Turn to port</source>
        <translation>Nach Backbord drehen</translation>
    </message>
    <message>
        <source>Turn to starboard</source>
        <translation>Nach Steuerbord drehen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Fahrt</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Hafen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Ruder</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Durchschnitt %1</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money</source>
        <translation>Rumpf für %1 Geld reparieren</translation>
    </message>
    <message>
        <source>Repair price</source>
        <translation>Reparaturpreis</translation>
    </message>
    <message>
        <source>%1 money</source>
        <translation>%1 Geld</translation>
    </message>
    <message>
        <source>The needle shows the average: its marks stand at %1, from left to right. Dock with an average of %2 or more to win.</source>
        <translation>Die Nadel zeigt den Durchschnitt: Ihre Marken stehen von links nach rechts bei %1. Legen Sie mit einem Durchschnitt von %2 oder mehr an, um zu gewinnen.</translation>
    </message>
</context>
<context>
    <name>CareerDialog</name>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>No medal yet</source>
        <translation>Noch keine Medaille</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>Karriere</translation>
    </message>
    <message>
        <source>The seas in order of difficulty. A medal on a sea opens the next one; Choose Sea still sails any sea. Seas won: %1 of %2.</source>
        <translation>Die Meere nach Schwierigkeit geordnet. Eine Medaille auf einem Meer öffnet das nächste; „Meer wählen“ befährt weiterhin jedes Meer. Gewonnene Meere: %1 von %2.</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Medaille</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>&amp;Lossegeln</translation>
    </message>
    <message>
        <source>Open: a win here gives a medal and opens the next sea.</source>
        <translation>Offen: Ein Sieg hier bringt eine Medaille und öffnet das nächste Meer.</translation>
    </message>
    <message>
        <source>Won with %1. Sail it again for a better medal.</source>
        <translation>Gewonnen mit %1. Segeln Sie es erneut für eine bessere Medaille.</translation>
    </message>
    <message>
        <source>Locked. Medals still to win before it opens: %1.</source>
        <translation>Gesperrt. Medaillen, die bis zur Öffnung noch fehlen: %1.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>This sea needs “%1”, which only a newer Sorvane has.</source>
        <translation>Dieses Meer braucht „%1“, das erst eine neuere Version von Sorvane hat.</translation>
    </message>
    <message>
        <source>This sea needs “%1”, which comes with Sorvane %2.</source>
        <translation>Dieses Meer braucht „%1“, das mit Sorvane %2 kommt.</translation>
    </message>
</context>
<context>
    <name>ChooseSeaDialog</name>
    <message>
        <source>Choose Sea</source>
        <translation>Meer wählen</translation>
    </message>
    <message>
        <source>Won ✓  best %1</source>
        <translation>Gewonnen ✓  Bestwert %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2</source>
        <translation>Schwierigkeit %1 von %2</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>&amp;Lossegeln</translation>
    </message>
    <message>
        <source>Your seas</source>
        <translation>Ihre Meere</translation>
    </message>
    <message>
        <source>&amp;Edit a Copy</source>
        <translation>&amp;Kopie bearbeiten</translation>
    </message>
    <message>
        <source>Opens the sea editor on this sea; a shipped sea is saved as one of your seas</source>
        <translation>Öffnet den Meer-Editor mit diesem Meer; ein mitgeliefertes Meer wird als eines Ihrer Meere gespeichert</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>nicht erprobt</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Gold: a win within %1. Silver: within %2. Bronze: any win.</source>
        <translation>Gold: ein Sieg innerhalb %1. Silber: innerhalb %2. Bronze: jeder Sieg.</translation>
    </message>
    <message>
        <source>Gold ✓  best %1</source>
        <translation>Gold ✓  Bestwert %1</translation>
    </message>
    <message>
        <source>Silver ✓  best %1</source>
        <translation>Silber ✓  Bestwert %1</translation>
    </message>
    <message>
        <source>Bronze ✓  best %1</source>
        <translation>Bronze ✓  Bestwert %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print these options and exit.</source>
        <translation>Diese Optionen ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>--%1 needs a whole number, not &apos;%2&apos;</source>
        <translation>--%1 braucht eine ganze Zahl, nicht &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>DraftFile</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Der Ordner von %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1</source>
        <comment>The frame around an error in a chart: %1 is its English text, kept as it is</comment>
        <translation>Die Seekarte lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Gamepad</name>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
</context>
<context>
    <name>GhostRace</name>
    <message>
        <source>your best</source>
        <translation>deine Bestleistung</translation>
    </message>
    <message>
        <source>the captain</source>
        <translation>das Schiff des Kapitäns</translation>
    </message>
    <message>
        <source>the ghost</source>
        <translation>das Geisterschiff</translation>
    </message>
    <message>
        <source>Port %1 · %2 never docked here</source>
        <translation>Hafen %1 · %2 hat hier nie angelegt</translation>
    </message>
    <message>
        <source>Port %1 · level with %2</source>
        <translation>Hafen %1 · gleichauf gegen %2</translation>
    </message>
    <message>
        <source>Port %1 · %2 ahead of %3</source>
        <translation>Hafen %1 · %2 Vorsprung gegen %3</translation>
    </message>
    <message>
        <source>Port %1 · %2 behind %3</source>
        <translation>Hafen %1 · %2 Rückstand gegen %3</translation>
    </message>
    <message>
        <source>You finished level with %1.</source>
        <translation>Du bist gleichauf gegen %1 angekommen.</translation>
    </message>
    <message>
        <source>You finished %1 ahead of %2.</source>
        <translation>Du bist mit %1 Vorsprung gegen %2 angekommen.</translation>
    </message>
    <message>
        <source>You finished %1 behind %2.</source>
        <translation>Du bist mit %1 Rückstand gegen %2 angekommen.</translation>
    </message>
    <message>
        <source>You won the race: %1 did not win.</source>
        <translation>Du hast das Rennen gewonnen: %1 hat nicht gewonnen.</translation>
    </message>
    <message>
        <source>You lost the race: %1 won in %2.</source>
        <translation>Du hast das Rennen verloren: %1 hat in %2 gewonnen.</translation>
    </message>
    <message>
        <source>Neither you nor %1 won.</source>
        <translation>Weder du noch %1 hat gewonnen.</translation>
    </message>
    <message>
        <source>The captain cannot win this sea from this start: its ghost will not finish.</source>
        <translation>Der Kapitän kann dieses Meer von diesem Start aus nicht gewinnen: sein Geisterschiff kommt nicht ans Ziel.</translation>
    </message>
</context>
<context>
    <name>HallOfFameDialog</name>
    <message>
        <source>No voyage has been recorded yet.</source>
        <translation>Es wurde noch keine Reise verzeichnet.</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>An&amp;sehen</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Time sailed</source>
        <translation>Reisedauer</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;Seas</source>
        <translation>&amp;Meere</translation>
    </message>
    <message>
        <source>&amp;Best wins</source>
        <translation>&amp;Beste Siege</translation>
    </message>
    <message>
        <source>Voyages sailed:</source>
        <translation>Gesegelte Reisen:</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <comment>minutes:seconds</comment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>An outcome&apos;s count in the hall: %1 is its label (&quot;Won&quot;, &quot;Wrecked&quot;)</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Medaille</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Rennen</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Logbuch</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Hint: G sets sail; A and D steer; the lever sets the speed.</source>
        <translation>Tipp: G legt ab; A und D steuern; der Hebel bestimmt die Fahrt.</translation>
    </message>
    <message>
        <source>Hint: the dotted circle is your fuel&apos;s reach; F buys fuel in port.</source>
        <translation>Tipp: Der gepunktete Kreis ist die Reichweite des Treibstoffs; F tankt im Hafen.</translation>
    </message>
    <message>
        <source>Hint: clouds cost hull and reputation while you are under them.</source>
        <translation>Tipp: Wolken kosten Rumpf und Ruf, solange Sie darunter sind.</translation>
    </message>
    <message>
        <source>Hint: rocks cost hull; R repairs the ship in port.</source>
        <translation>Tipp: Felsen kosten Rumpf; R repariert im Hafen.</translation>
    </message>
    <message>
        <source>Average %1 — dock at %2+ to win: full speed, sound hull.</source>
        <translation>Schnitt %1 — mit %2+ anlegen gewinnt: volle Fahrt, heiler Rumpf.</translation>
    </message>
    <message>
        <source>Hint: a long stay in port costs reputation; G sets sail.</source>
        <translation>Tipp: Ein langer Aufenthalt im Hafen kostet Ruf; G legt ab.</translation>
    </message>
    <message>
        <source>Hint: A and D steer; the arrows set the speed.</source>
        <translation>Tipp: A und D steuern; die Pfeiltasten bestimmen die Fahrt.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>die Sperrdatei %1 konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Logbook</name>
    <message>
        <source>%1:%2</source>
        <comment>minutes:seconds</comment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>hull lost on a rock</source>
        <translation>Rumpf an einem Felsen beschädigt</translation>
    </message>
    <message>
        <source>in a cloud</source>
        <translation>in einer Wolke</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>das Ende</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Reputation average</source>
        <translation>Durchschnittlicher Ruf</translation>
    </message>
    <message>
        <source>average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>sum of −50 loses</source>
        <translation>Summe unter −50 verliert</translation>
    </message>
    <message>
        <source>100 wins</source>
        <translation>100 gewinnt</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Treibstoff</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>Rumpf</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>Stopped under way</source>
        <translation>Noch unterwegs angehalten</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Häfen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Logbook: %1 — %2</source>
        <translation>Logbuch: %1 — %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Medaille</translation>
    </message>
</context>
<context>
    <name>LogbookWindow</name>
    <message>
        <source>Logbook of %1</source>
        <translation>Logbuch von %1</translation>
    </message>
    <message>
        <source>The route and the plots of the voyage</source>
        <translation>Route und Verläufe der Reise</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Ports docked:</source>
        <translation>Angelaufene Häfen:</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Angelaufene Häfen</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>&amp;Save as Picture…</source>
        <translation>Als Bild &amp;speichern…</translation>
    </message>
    <message>
        <source>Save as Picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Das Bild konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Abandon this voyage and start a new one?</source>
        <translation>Diese Reise abbrechen und eine neue beginnen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;New Voyage</source>
        <translation>&amp;Neue Reise</translation>
    </message>
    <message>
        <source>&amp;Choose Sea…</source>
        <translation>Meer &amp;wählen…</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>Be&amp;stenliste</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Resume Voyage</source>
        <translation>Reise &amp;fortsetzen</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>&amp;Klänge abspielen</translation>
    </message>
    <message>
        <source>&amp;Watch Voyage…</source>
        <translation>Reise &amp;ansehen…</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Schneller</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <source>&amp;Jump to the End</source>
        <translation>Zum &amp;Ende springen</translation>
    </message>
    <message>
        <source>Stop &amp;Watching</source>
        <translation>Wiedergabe &amp;beenden</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>Ü&amp;ber %1</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Set sail</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Tanken</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Bestwert %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sail from port to port: every island you reach other than the one you left pays %1.

The ship burns fuel while it moves (the dotted circle is how far the tank carries it); rocks and clouds cost hull, and an empty tank at sea or a wrecked hull loses the game.

In port: Buy fuel (%2 for %3 money), Repair ship (%4 money a hull point), and GO to set sail.

Good speed and a sound hull raise your reputation. Dock with an average of %5 or more to win; dock with a reputation below %6 and you lose.</source>
        <translation>Segeln Sie von Hafen zu Hafen: Jede Insel, die Sie erreichen, zahlt %1 – außer der, von der Sie zuletzt abgelegt haben.

Das Schiff verbraucht Treibstoff, solange es fährt (der gepunktete Kreis zeigt, wie weit der Tank noch reicht); Felsen und Wolken kosten Rumpf, und mit leerem Tank auf See oder zerstörtem Rumpf ist das Spiel verloren.

Im Hafen: Tanken (%2 Treibstoff für %3 Geld), Reparieren (%4 Geld je Rumpfpunkt) und LOS zum Ablegen.

Hohes Tempo und ein heiler Rumpf steigern Ihren Ruf. Legen Sie mit einem Durchschnitt von %5 oder mehr an, gewinnen Sie; legen Sie mit einem Ruf unter %6 an, verlieren Sie.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>A small sailing game: steer between islands, rocks and drifting clouds, earn your money from port to port and win on your reputation as a captain.</source>
        <translation>Ein kleines Segelspiel: Steuern Sie zwischen Inseln, Felsen und treibenden Wolken hindurch, verdienen Sie Ihr Geld von Hafen zu Hafen und gewinnen Sie mit Ihrem Ruf als Kapitän.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>The voyage cannot be written: %1</source>
        <translation>Die Reise kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>This voyage has ended: it can be watched, not resumed.</source>
        <translation>Diese Reise ist beendet: Sie kann angesehen, aber nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>This voyage no longer fits this Sorvane at %1 (tick %2).</source>
        <translation>Diese Reise passt bei %1 (Tick %2) nicht mehr zu diesem Sorvane.</translation>
    </message>
    <message>
        <source>Demo — press any key to take the helm</source>
        <translation>Demo — eine Taste drücken, um das Ruder zu übernehmen</translation>
    </message>
    <message>
        <source>Abandon this voyage and let the captain sail a demo?</source>
        <translation>Diese Reise abbrechen und den Kapitän eine Demo segeln lassen?</translation>
    </message>
    <message>
        <source>Abandon this voyage and watch the recorded one?</source>
        <translation>Diese Reise abbrechen und die aufgezeichnete ansehen?</translation>
    </message>
    <message>
        <source>Abandon this voyage and resume the one you left?</source>
        <translation>Diese Reise abbrechen und die verlassene fortsetzen?</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>turn to port</source>
        <translation>nach Backbord drehen</translation>
    </message>
    <message>
        <source>turn to starboard</source>
        <translation>nach Steuerbord drehen</translation>
    </message>
    <message>
        <source>the lever a step toward Reverse</source>
        <translation>der Hebel eine Stufe Richtung Zurück</translation>
    </message>
    <message>
        <source>the lever a step toward Full speed</source>
        <translation>der Hebel eine Stufe Richtung Volle Fahrt</translation>
    </message>
    <message>
        <source>the lever to Reverse, to Full speed</source>
        <translation>der Hebel auf Zurück, auf Volle Fahrt</translation>
    </message>
    <message>
        <source>pause; while watching a voyage, stop watching</source>
        <translation>Pause; beim Ansehen einer Reise: Ansehen beenden</translation>
    </message>
    <message>
        <source>while watching a voyage: %1</source>
        <translation>beim Ansehen einer Reise: %1</translation>
    </message>
    <message>
        <source>any other key, a click</source>
        <translation>jede andere Taste, ein Klick</translation>
    </message>
    <message>
        <source>during the demo: take the helm</source>
        <translation>während der Demo: das Ruder übernehmen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Was sie tut</translation>
    </message>
    <message>
        <source>Your voyage on %1 can be resumed: Game &gt; Resume Voyage</source>
        <translation>Ihre Reise auf %1 kann fortgesetzt werden: Spiel &gt; Reise fortsetzen</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>&amp;Hinweise anzeigen</translation>
    </message>
    <message>
        <source>&amp;Clear Sea</source>
        <translation>Klares &amp;Meer</translation>
    </message>
    <message>
        <source>Where am I?</source>
        <translation>Wo bin ich?</translation>
    </message>
    <message>
        <source>Settings &gt; Show Hints gives a line of help in the status bar at the moments of a first voyage. Settings &gt; Clear Sea outlines rocks and clouds and keeps the ship and its fuel circle visible above the clouds.</source>
        <translation>Einstellungen &gt; Hinweise anzeigen gibt in den Momenten einer ersten Reise eine Zeile Hilfe in der Statusleiste. Einstellungen &gt; Klares Meer umrandet Felsen und Wolken und hält Schiff und Treibstoffkreis über den Wolken sichtbar.</translation>
    </message>
    <message>
        <source>There is no voyage left under way to resume.</source>
        <translation>Es gibt keine unterwegs verlassene Reise zum Fortsetzen.</translation>
    </message>
    <message>
        <source>&amp;Make a Sea…</source>
        <translation>Meer &amp;erstellen…</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail a trial of your sea?</source>
        <translation>Diese Reise abbrechen und eine Probefahrt auf Ihrem Meer machen?</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>The sea %1 cannot be read any more, so the voyage sails %2 instead (%3)</source>
        <translation>Das Meer %1 lässt sich nicht mehr lesen, darum befährt die Reise stattdessen %2 (%3)</translation>
    </message>
    <message>
        <source>Open a Voyage or a Sea</source>
        <translation>Reise oder Meer öffnen</translation>
    </message>
    <message>
        <source>Voyages and seas (*.voyage *.sorvane);;All files (*)</source>
        <translation>Reisen und Meere (*.voyage *.sorvane);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>There is no file %1 to open.</source>
        <translation>Es gibt keine Datei %1 zum Öffnen.</translation>
    </message>
    <message>
        <source>The sea %1 cannot be opened: %2</source>
        <translation>Das Meer %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is neither a voyage nor a sea of %2, so it cannot be opened.</source>
        <translation>%1 ist weder eine Reise noch ein Meer von %2 und kann darum nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file %1 holds the sea “%2”.</source>
        <translation>Die Datei %1 enthält das Meer „%2“.</translation>
    </message>
    <message>
        <source>It is one of your seas. Sail it now?</source>
        <translation>Es ist eines Ihrer Meere. Jetzt segeln?</translation>
    </message>
    <message>
        <source>Sail it now, or add it to your seas so that Choose Sea lists it?</source>
        <translation>Jetzt segeln oder zu Ihren Meeren hinzufügen, damit „Meer wählen“ es aufführt?</translation>
    </message>
    <message>
        <source>&amp;Sail Now</source>
        <translation>&amp;Jetzt segeln</translation>
    </message>
    <message>
        <source>&amp;Add to Your Seas</source>
        <translation>Zu Ihren Meeren &amp;hinzufügen</translation>
    </message>
    <message>
        <source>“%1” is one of your seas now: Choose Sea lists it.</source>
        <translation>„%1“ ist jetzt eines Ihrer Meere: „Meer wählen“ führt es auf.</translation>
    </message>
    <message>
        <source>Trial — press Escape to end it</source>
        <translation>Probefahrt — Escape drücken, um sie zu beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>zoom in, zoom out, actual size, full screen</source>
        <translation>vergrößern, verkleinern, Originalgröße, Vollbild</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reaches Every Control</source>
        <translation>&amp;Tastatur erreicht jedes Bedienelement</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Fortgesetzt</translation>
    </message>
    <message>
        <source>With a screen reader the voyage&apos;s news is spoken as it happens, W says where the ship is and how far the next port, and Tab reaches every control.</source>
        <translation>Mit einem Bildschirmleser werden die Neuigkeiten der Reise gesprochen, sobald sie geschehen, W sagt, wo das Schiff ist und wie weit der nächste Hafen, und Tab erreicht jedes Bedienelement.</translation>
    </message>
    <message>
        <source>&amp;Gamepad</source>
        <translation>&amp;Gamepad</translation>
    </message>
    <message>
        <source>Gamepads need SDL 2, which is not installed</source>
        <translation>Gamepads brauchen SDL 2, das nicht installiert ist</translation>
    </message>
    <message>
        <source>No gamepad found</source>
        <translation>Kein Gamepad gefunden</translation>
    </message>
    <message>
        <source>sail %1 times as fast</source>
        <translation>%1-mal so schnell segeln</translation>
    </message>
    <message>
        <source>Fast &amp;Sailing</source>
        <translation>Schnell se&amp;geln</translation>
    </message>
    <message>
        <source>Fast %1×</source>
        <translation>Schnell %1×</translation>
    </message>
    <message>
        <source>&amp;Arrow Keys Steer</source>
        <translation>&amp;Pfeiltasten steuern</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (gehalten)</translation>
    </message>
    <message>
        <source>Average %1 of %2</source>
        <translation>Durchschnitt %1 von %2</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail the tutorial?</source>
        <translation>Diese Reise abbrechen und das Tutorial segeln?</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Totals…</source>
        <translation>Gesam&amp;twerte…</translation>
    </message>
    <message>
        <source>Racing %1</source>
        <extracomment>The status bar while racing: %1 is &quot;your best&quot;, &quot;the captain&quot; or &quot;the ghost&quot;</extracomment>
        <translation>Rennen gegen %1</translation>
    </message>
    <message>
        <source>Race a Voyage</source>
        <translation>Gegen eine Reise antreten</translation>
    </message>
    <message>
        <source>Voyages (*%1)</source>
        <translation>Reisen (*%1)</translation>
    </message>
    <message>
        <source>R&amp;ace…</source>
        <translation>Wett&amp;rennen…</translation>
    </message>
    <message>
        <source>Ghost&apos;s &amp;Wake</source>
        <translation>Kiel&amp;wasser des Geisterschiffs</translation>
    </message>
    <message>
        <source>Car&amp;eer…</source>
        <translation>&amp;Karriere…</translation>
    </message>
    <message>
        <source>Abandon this voyage and practise from here?</source>
        <translation>Diese Reise abbrechen und ab hier üben?</translation>
    </message>
    <message>
        <source>Practice from %1 — press Escape to end it</source>
        <translation>Übung ab %1 — Escape drücken, um sie zu beenden</translation>
    </message>
    <message>
        <source>To the S&amp;tart</source>
        <translation>Zum &amp;Anfang</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>&amp;Back %1 Seconds</source>
        <translation>%1 Sekunden &amp;zurück</translation>
    </message>
    <message>
        <source>&amp;On %1 Seconds</source>
        <translation>%1 Sekunden &amp;vor</translation>
    </message>
    <message>
        <source>Ta&amp;ke the Helm Here</source>
        <translation>Ab &amp;hier selbst steuern</translation>
    </message>
    <message>
        <source>&amp;Logbook…</source>
        <translation>&amp;Logbuch…</translation>
    </message>
    <message>
        <source>Logbook of the Last &amp;Voyage</source>
        <translation>Logbuch der let&amp;zten Reise</translation>
    </message>
    <message>
        <source>Logbook of a Voyage</source>
        <translation>Logbuch einer Reise</translation>
    </message>
    <message>
        <source>Voyages (*.voyage);;All files (*)</source>
        <translation>Reisen (*.voyage);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Medal</name>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Gold %1 · silver %2</source>
        <extracomment>The medals of a sea: %1 the time a win earns gold within, %2 silver</extracomment>
        <translation>Gold %1 · Silber %2</translation>
    </message>
    <message>
        <source>Gold medal — within %1</source>
        <translation>Goldmedaille — innerhalb %1</translation>
    </message>
    <message>
        <source>Silver medal — gold within %1</source>
        <translation>Silbermedaille — Gold innerhalb %1</translation>
    </message>
    <message>
        <source>Bronze medal</source>
        <translation>Bronzemedaille</translation>
    </message>
    <message>
        <source>Bronze medal — silver within %1, gold within %2</source>
        <translation>Bronzemedaille — Silber innerhalb %1, Gold innerhalb %2</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost on reputation</source>
        <translation>Am Ruf gescheitert</translation>
    </message>
    <message>
        <source>Wrecked</source>
        <translation>Schiffbruch</translation>
    </message>
    <message>
        <source>Ran out of fuel</source>
        <translation>Ohne Treibstoff</translation>
    </message>
    <message>
        <source>Won on reputation. Average %1, new ports: %2, time: %3.</source>
        <translation>Mit Ruf gewonnen. Durchschnitt %1, neue Häfen: %2, Zeit: %3.</translation>
    </message>
    <message>
        <source>Lost on reputation: you docked with a sum below %4. Average %1, new ports: %2, time: %3.</source>
        <translation>Am Ruf gescheitert: angelegt mit einer Summe unter %4. Durchschnitt %1, neue Häfen: %2, Zeit: %3.</translation>
    </message>
    <message>
        <source>Wrecked: the hull fell to 0. Average %1, new ports: %2, time: %3.</source>
        <translation>Schiffbruch: Der Rumpf fiel auf 0. Durchschnitt %1, neue Häfen: %2, Zeit: %3.</translation>
    </message>
    <message>
        <source>The tank ran dry at sea. Average %1, new ports: %2, time: %3.</source>
        <translation>Der Tank lief auf See leer. Durchschnitt %1, neue Häfen: %2, Zeit: %3.</translation>
    </message>
</context>
<context>
    <name>ProofPanel</name>
    <message>
        <source>&amp;Prove It</source>
        <translation>&amp;Erproben</translation>
    </message>
    <message>
        <source>%v of %m seeds</source>
        <translation>%v von %m Durchläufen</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Siege:</translation>
    </message>
    <message>
        <source>Median ticks of a win:</source>
        <translation>Ticks je Sieg (Median):</translation>
    </message>
    <message>
        <source>Least fuel:</source>
        <translation>Geringster Treibstoff:</translation>
    </message>
    <message>
        <source>Least hull:</source>
        <translation>Geringster Rumpf:</translation>
    </message>
    <message>
        <source>Lost most to:</source>
        <translation>Häufigste Niederlage:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>The captain is sailing this sea…</source>
        <translation>Der Kapitän befährt dieses Meer…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Out of time</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Proved: the captain wins this sea often enough.</source>
        <translation>Bestanden: Der Kapitän gewinnt dieses Meer oft genug.</translation>
    </message>
    <message>
        <source>Not proved: the captain wins this sea on fewer than %1 % of the seeds.</source>
        <translation>Nicht bestanden: Der Kapitän gewinnt dieses Meer in weniger als %1 % der Durchläufe.</translation>
    </message>
    <message>
        <source>This sea cannot be sailed: %1</source>
        <translation>Dieses Meer lässt sich nicht befahren: %1</translation>
    </message>
    <message>
        <source>Medals:</source>
        <translation>Medaillen:</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RaceDialog</name>
    <message>
        <source>Race</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>Your best on this sea</source>
        <translation>Deine Bestleistung auf diesem Meer</translation>
    </message>
    <message>
        <source>The captain</source>
        <translation>Der Kapitän</translation>
    </message>
    <message>
        <source>A voyage file…</source>
        <translation>Eine Reisedatei…</translation>
    </message>
    <message>
        <source>&amp;Sail against:</source>
        <translation>&amp;Segeln gegen:</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>The records could not be read (%1); they were moved aside to %2.</source>
        <translation>Die Bestenliste konnte nicht gelesen werden (%1); sie wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The records were written by a newer version of the game; new results are kept only until you quit.</source>
        <translation>Die Bestenliste stammt von einer neueren Version des Spiels; neue Ergebnisse bleiben nur bis zum Beenden erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read and were left out.</source>
        <translation>
            <numerusform>%n Eintrag konnte nicht gelesen werden und wurde ausgelassen.</numerusform>
            <numerusform>%n Einträge konnten nicht gelesen werden und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The records could not be saved (%1); they are kept and saved with the next result.</source>
        <translation>Die Bestenliste konnte nicht gespeichert werden (%1); sie bleibt erhalten und wird mit dem nächsten Ergebnis gespeichert.</translation>
    </message>
    <message>
        <source>The records are saved.</source>
        <translation>Die Bestenliste ist gespeichert.</translation>
    </message>
    <message>
        <source>The records would be larger than a records file may be, so the new results are not in the hall of fame: they were saved with all the records to %1.</source>
        <translation>Die Bestenliste wäre größer, als ihre Datei sein darf; die neuen Ergebnisse stehen darum nicht in der Bestenliste: Sie wurden mit der ganzen Bestenliste in %1 gespeichert.</translation>
    </message>
    <message>
        <source>another copy of the game kept the records locked</source>
        <translation>eine andere Kopie des Spiels hielt die Bestenliste gesperrt</translation>
    </message>
    <message>
        <source>the lock file cannot be made in the data folder (%1)</source>
        <translation>die Sperrdatei kann im Datenordner nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>The career could not be read (%1); it was moved aside to %2.</source>
        <translation>Die Karriere konnte nicht gelesen werden (%1); sie wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The career was written by a newer version of the game; new medals are kept only until you quit.</source>
        <translation>Die Karriere wurde von einer neueren Version des Spiels geschrieben; neue Medaillen bleiben nur bis zum Beenden erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n sea(s) of the career could not be read and were left out.</source>
        <translation>
            <numerusform>%n Meer der Karriere konnte nicht gelesen werden und wurde ausgelassen.</numerusform>
            <numerusform>%n Meere der Karriere konnten nicht gelesen werden und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The career could not be saved (%1); it is kept and saved with the next medal.</source>
        <translation>Die Karriere konnte nicht gespeichert werden (%1); sie bleibt erhalten und wird mit der nächsten Medaille gespeichert.</translation>
    </message>
    <message>
        <source>The career is saved.</source>
        <translation>Die Karriere ist gespeichert.</translation>
    </message>
    <message>
        <source>The summaries for the totals could not be read (%1); they were moved aside to %2.</source>
        <translation>Die Zusammenfassungen für die Gesamtwerte konnten nicht gelesen werden (%1); sie wurden nach %2 verschoben.</translation>
    </message>
    <message>
        <source>The summaries for the totals were written by a newer version of the game; new voyages are kept in them only until you quit.</source>
        <translation>Die Zusammenfassungen für die Gesamtwerte wurden von einer neueren Version des Spiels geschrieben; neue Fahrten werden darin nur bis zum Beenden behalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n summary(s) for the totals could not be read and were left out.</source>
        <translation>
            <numerusform>%n Zusammenfassung für die Gesamtwerte konnte nicht gelesen werden und wurde ausgelassen.</numerusform>
            <numerusform>%n Zusammenfassungen für die Gesamtwerte konnten nicht gelesen werden und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The summaries for the totals could not be saved (%1); they are kept and saved with the next voyage.</source>
        <translation>Die Zusammenfassungen für die Gesamtwerte konnten nicht gespeichert werden (%1); sie bleiben erhalten und werden mit der nächsten Fahrt gespeichert.</translation>
    </message>
    <message>
        <source>The summaries for the totals are saved.</source>
        <translation>Die Zusammenfassungen für die Gesamtwerte sind gespeichert.</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay %1× · %2 of %3</source>
        <translation>Wiedergabe %1× · %2 von %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
</context>
<context>
    <name>Resail</name>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, while the voyage stands paused at tick %3.</source>
        <translation>Zeile %1 der Reisedatei kommt bei Tick %2, während die Reise bei Tick %3 angehalten ist.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file gives a command the player could not give at tick %2.</source>
        <translation>Zeile %1 der Reisedatei gibt einen Befehl, den der Spieler bei Tick %2 nicht geben konnte.</translation>
    </message>
</context>
<context>
    <name>Sea</name>
    <message>
        <source>Home waters</source>
        <translation>Heimatgewässer</translation>
    </message>
    <message>
        <source>Open Reach</source>
        <translation>Offene See</translation>
    </message>
    <message>
        <source>Coral Ring</source>
        <translation>Korallenring</translation>
    </message>
    <message>
        <source>Long Passage</source>
        <translation>Lange Durchfahrt</translation>
    </message>
    <message>
        <source>The Narrows</source>
        <translation>Die Enge</translation>
    </message>
    <message>
        <source>Iron Reef</source>
        <translation>Eisenriff</translation>
    </message>
    <message>
        <source>Shipbreaker Shoals</source>
        <translation>Schiffsbrecher-Untiefen</translation>
    </message>
    <message>
        <source>Fog Strait</source>
        <translation>Nebelsund</translation>
    </message>
    <message>
        <source>Squall Sea</source>
        <translation>Böensee</translation>
    </message>
    <message>
        <source>Far Drift</source>
        <translation>Ferne Drift</translation>
    </message>
    <message>
        <source>Maelstrom</source>
        <translation>Mahlstrom</translation>
    </message>
    <message>
        <source>Drifting Isles</source>
        <translation>Treibende Inseln</translation>
    </message>
    <message>
        <source>Sea %1</source>
        <translation>Meer %1</translation>
    </message>
    <message>
        <source>Tutorial Bay</source>
        <translation>Übungsbucht</translation>
    </message>
</context>
<context>
    <name>SeaCanvas</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Home port</source>
        <translation>Heimathafen</translation>
    </message>
</context>
<context>
    <name>SeaCharacter</name>
    <message>
        <source>open water, few rocks, ports spread wide</source>
        <translation>offenes Wasser, wenige Felsen, weit verstreute Häfen</translation>
    </message>
    <message>
        <source>a ring of islands round a reef</source>
        <translation>ein Ring von Inseln um ein Riff</translation>
    </message>
    <message>
        <source>the home port far off, every crossing a long one: fuel decides</source>
        <translation>der Heimathafen weit ab, jede Überfahrt lang: der Treibstoff entscheidet</translation>
    </message>
    <message>
        <source>a strait between two rock fields</source>
        <translation>eine Meerenge zwischen zwei Felsfeldern</translation>
    </message>
    <message>
        <source>the ring again, round a reef that breaks hulls</source>
        <translation>wieder der Ring, um ein Riff, das Rümpfe bricht</translation>
    </message>
    <message>
        <source>rocks that cost 8 to 12 hull a tick, beside every lane</source>
        <translation>Felsen, die 8 bis 12 Rumpf je Takt kosten, neben jeder Fahrrinne</translation>
    </message>
    <message>
        <source>the Narrows under ten clouds</source>
        <translation>die Enge unter zehn Wolken</translation>
    </message>
    <message>
        <source>a stormy sea of fourteen clouds</source>
        <translation>ein stürmisches Meer mit vierzehn Wolken</translation>
    </message>
    <message>
        <source>long crossings, with islands and rocks that drift</source>
        <translation>lange Überfahrten, mit treibenden Inseln und Felsen</translation>
    </message>
    <message>
        <source>long crossings, hard rocks, clouds and drifting islands and rocks</source>
        <translation>lange Überfahrten, harte Felsen, Wolken und treibende Inseln und Felsen</translation>
    </message>
    <message>
        <source>a drifting archipelago: six of its eight islands drift</source>
        <translation>ein treibender Archipel: sechs seiner acht Inseln treiben</translation>
    </message>
    <message>
        <source>nine ports among rocks; the sea the game opens on</source>
        <translation>neun Häfen zwischen Felsen; das Meer, mit dem das Spiel beginnt</translation>
    </message>
</context>
<context>
    <name>SeaDraft</name>
    <message>
        <source>My sea</source>
        <translation>Mein Meer</translation>
    </message>
    <message>
        <source>Place Island</source>
        <translation>Insel setzen</translation>
    </message>
    <message>
        <source>Place Rock</source>
        <translation>Felsen setzen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Versetzen</translation>
    </message>
    <message>
        <source>Delete Island</source>
        <translation>Insel löschen</translation>
    </message>
    <message>
        <source>Delete Rock</source>
        <translation>Felsen löschen</translation>
    </message>
    <message>
        <source>Rock&apos;s Side</source>
        <translation>Felsgröße</translation>
    </message>
    <message>
        <source>Rock&apos;s Damage</source>
        <translation>Felsschaden</translation>
    </message>
    <message>
        <source>Rock&apos;s Type</source>
        <translation>Felstyp</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>SeaEditor</name>
    <message>
        <source>Sea</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>&amp;Island</source>
        <translation>&amp;Insel</translation>
    </message>
    <message>
        <source>&amp;Rock</source>
        <translation>&amp;Felsen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswahl</translation>
    </message>
    <message>
        <source>Island (I): a click or Space places an island</source>
        <translation>Insel (I): Klick oder Leertaste setzt eine Insel</translation>
    </message>
    <message>
        <source>Rock (R): a click or Space places a rock with the fields beside</source>
        <translation>Felsen (R): Klick oder Leertaste setzt einen Felsen mit den Werten daneben</translation>
    </message>
    <message>
        <source>Select (S): a click or Space selects</source>
        <translation>Auswahl (S): Klick oder Leertaste wählt aus</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Save a &amp;Copy As…</source>
        <translation>&amp;Kopie speichern unter…</translation>
    </message>
    <message>
        <source>Sai&amp;l It</source>
        <translation>&amp;Probefahrt</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Sea</source>
        <translation>&amp;Meer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Se&amp;a</source>
        <translation>Mee&amp;r</translation>
    </message>
    <message>
        <source>Click or Space: place (Select: select) · drag: move · arrows: nudge (Shift: 10 px), or move the cursor · Tab: next object · Esc: drop the selection · Delete: remove · Ctrl+Tab: leave the sea</source>
        <translation>Klick oder Leertaste: setzen (Auswahl: auswählen) · Ziehen: verschieben · Pfeiltasten: versetzen (Umschalt: 10 px) oder den Cursor bewegen · Tab: nächstes Objekt · Esc: Auswahl aufheben · Entf: entfernen · Strg+Tab: das Meer verlassen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Clouds:</source>
        <translation>Wo&amp;lken:</translation>
    </message>
    <message>
        <source>S&amp;ide:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Da&amp;mage:</source>
        <translation>&amp;Schaden:</translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Sur&amp;vey</source>
        <translation>&amp;Vermessung</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Selected rock</source>
        <translation>Gewählter Felsen</translation>
    </message>
    <message>
        <source>New rocks</source>
        <translation>Neue Felsen</translation>
    </message>
    <message>
        <source>Rock %1 at (%2, %3): side %4, damage %5, type %6</source>
        <translation>Felsen %1 bei (%2, %3): Größe %4, Schaden %5, Typ %6</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3): the home port</source>
        <translation>Insel %1 bei (%2, %3): der Heimathafen</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3)</source>
        <translation>Insel %1 bei (%2, %3)</translation>
    </message>
    <message>
        <source>The survey finds nothing to warn of.</source>
        <translation>Die Vermessung findet nichts, wovor zu warnen wäre.</translation>
    </message>
    <message>
        <source>Unnamed sea</source>
        <translation>Unbenanntes Meer</translation>
    </message>
    <message>
        <source>%1[*] — Sea Editor</source>
        <translation>%1[*] — Meer-Editor</translation>
    </message>
    <message>
        <source>&amp;Save as your sea</source>
        <translation>Als Ihr Meer &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>The sea could not be saved: %1</source>
        <translation>Das Meer konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Saved in your seas: %1</source>
        <translation>In Ihren Meeren gespeichert: %1</translation>
    </message>
    <message>
        <source>Save a Copy As</source>
        <translation>Kopie speichern unter</translation>
    </message>
    <message>
        <source>Seas (*.sorvane)</source>
        <translation>Meere (*.sorvane)</translation>
    </message>
    <message>
        <source>The copy could not be saved: %1</source>
        <translation>Die Kopie konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>A copy saved as %1</source>
        <translation>Kopie gespeichert als %1</translation>
    </message>
    <message>
        <source>The draft could not be kept: %1</source>
        <translation>Der Entwurf konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>Save the changes to the sea “%1” before leaving the editor?</source>
        <translation>Die Änderungen am Meer „%1“ speichern, bevor Sie den Editor verlassen?</translation>
    </message>
    <message>
        <source>Save as your sea</source>
        <translation>Als Ihr Meer speichern</translation>
    </message>
    <message>
        <source>Restore the sea you were making?</source>
        <translation>Das Meer wiederherstellen, an dem Sie gearbeitet haben?</translation>
    </message>
    <message>
        <source>“%1”, kept before the game ended.</source>
        <translation>„%1“, gesichert, bevor das Spiel endete.</translation>
    </message>
    <message>
        <source>The file of this sea was changed since you opened it, perhaps by another copy of the game. Both are kept: yours is saved as %1.</source>
        <translation>Die Datei dieses Meeres wurde geändert, seit Sie sie geöffnet haben, vielleicht von einer anderen Kopie des Spiels. Beide bleiben erhalten: Ihres wird als %1 gespeichert.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>SeaSurvey</name>
    <message numerus="yes">
        <source>%n island(s): the sea can never be won (no second port pays)</source>
        <translation>
            <numerusform>%n Insel: Das Meer ist nie zu gewinnen (kein zweiter Hafen zahlt)</numerusform>
            <numerusform>%n Inseln: Das Meer ist nie zu gewinnen (kein zweiter Hafen zahlt)</numerusform>
        </translation>
    </message>
    <message>
        <source>no port lies within %1 px of the start at (%2, %3): the start fuel reaches none</source>
        <translation>kein Hafen liegt im Umkreis von %1 px um den Start bei (%2, %3): Der Anfangstreibstoff reicht zu keinem</translation>
    </message>
    <message>
        <source>port %1 at (%2, %3) is out of reach: no chain of hops (%4 px from the start, then %5 px on a full tank) leads there</source>
        <translation>Hafen %1 bei (%2, %3) ist unerreichbar: Keine Kette von Etappen (%4 px vom Start, dann %5 px mit vollem Tank) führt dorthin</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) lies under rock %4: every stay there costs hull</source>
        <translation>Insel %1 bei (%2, %3) liegt unter Felsen %4: Jeder Aufenthalt dort kostet Rumpf</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>Insel %1 bei (%2, %3) beginnt außerhalb des Meeres: Sie wird treiben</translation>
    </message>
    <message>
        <source>rock %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>Felsen %1 bei (%2, %3) beginnt außerhalb des Meeres: Er wird treiben</translation>
    </message>
    <message>
        <source>and %1 more like these</source>
        <translation>und %1 weitere dieser Art</translation>
    </message>
    <message>
        <source>more than %1 islands: their reach is not surveyed</source>
        <translation>mehr als %1 Inseln: deren Erreichbarkeit wird nicht vermessen</translation>
    </message>
</context>
<context>
    <name>SeaView</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read (%2) nor moved aside (%3): the game starts with its defaults and does not keep your settings.</source>
        <translation>Die Einstellungsdatei %1 kann weder gelesen (%2) noch beiseitegelegt werden (%3): Das Spiel startet mit seinen Voreinstellungen und behält Ihre Einstellungen nicht.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2); it was moved aside to %3, and the game starts with its defaults.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden (%2); sie wurde nach %3 beiseitegelegt, und das Spiel startet mit seinen Voreinstellungen.</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This build of Sorvane plays no sound.</source>
        <translation>Diese Ausgabe von Sorvane wurde ohne Ton erstellt.</translation>
    </message>
    <message>
        <source>No sound device was found.</source>
        <translation>Es wurde kein Audiogerät gefunden.</translation>
    </message>
    <message>
        <source>The sound device could not be started.</source>
        <translation>Das Audiogerät konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read.</source>
        <translation>Die Klänge des Spiels konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The sound device was disconnected.</source>
        <translation>Die Verbindung zum Audiogerät wurde getrennt.</translation>
    </message>
    <message>
        <source>The game goes on without sound.</source>
        <translation>Das Spiel läuft ohne Ton weiter.</translation>
    </message>
    <message>
        <source>The sound libraries could not be loaded.</source>
        <translation>Die Klangbibliotheken konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>TotalsDialog</name>
    <message>
        <source>Totals</source>
        <translation>Gesamtwerte</translation>
    </message>
    <message>
        <source>Voyages sailed</source>
        <translation>Gesegelte Reisen</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>Best average</source>
        <translation>Bester Durchschnitt</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mittlere Zeit</translation>
    </message>
    <message>
        <source>Time at sea</source>
        <translation>Zeit auf See</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Angelaufene Häfen</translation>
    </message>
    <message>
        <source>All seas</source>
        <translation>Alle Meere</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Zahlen</translation>
    </message>
    <message>
        <source>No voyage has been sailed yet.</source>
        <translation>Es wurde noch keine Reise gesegelt.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a win rate</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes at sea</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Best time per sea</source>
        <translation>Bestzeit je Meer</translation>
    </message>
    <message>
        <source>Wins per week</source>
        <translation>Siege pro Woche</translation>
    </message>
    <message>
        <source>Sailed</source>
        <translation>Gesegelt</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Tutorial done: you won. The seas are yours.</source>
        <translation>Tutorial geschafft: Sie haben gewonnen. Die Meere gehören Ihnen.</translation>
    </message>
    <message>
        <source>G sets sail. Escape leaves the tutorial at any moment.</source>
        <translation>G legt ab. Escape verlässt das Tutorial jederzeit.</translation>
    </message>
    <message>
        <source>Sail onto the island to dock: each new port pays %1.</source>
        <translation>Segeln Sie auf die Insel, um anzulegen: jeder neue Hafen zahlt %1.</translation>
    </message>
    <message>
        <source>Docked. The dotted circle is your fuel&apos;s reach: F buys fuel.</source>
        <translation>Angelegt. Der gepunktete Kreis ist Ihre Reichweite: F kauft Treibstoff.</translation>
    </message>
    <message>
        <source>Rocks and clouds cost hull: R repairs the ship.</source>
        <translation>Felsen und Wolken kosten Rumpf: R repariert das Schiff.</translation>
    </message>
    <message>
        <source>Set sail at full speed and watch the needle: your average rises.</source>
        <translation>Legen Sie mit voller Fahrt ab: Die Nadel, Ihr Durchschnitt, steigt.</translation>
    </message>
    <message>
        <source>Keep out of the clouds: under one you lose hull and reputation.</source>
        <translation>Meiden Sie die Wolken: Unter einer verlieren Sie Rumpf und Ruf.</translation>
    </message>
    <message>
        <source>Dock at a new port with an average of %1 or more to win.</source>
        <translation>Zum Sieg in einem neuen Hafen mit einem Durchschnitt ab %1 anlegen.</translation>
    </message>
    <message>
        <source>Tap D once or twice to steer for the island ahead on the right.</source>
        <translation>Tippen Sie ein- oder zweimal D, um zur Insel vorn rechts zu steuern.</translation>
    </message>
</context>
<context>
    <name>Voyage</name>
    <message>
        <source>You not enought money to buy fuel</source>
        <translation>Sie haben nicht genug Geld, um Treibstoff zu kaufen</translation>
    </message>
    <message>
        <source>You not buy more fuel</source>
        <translation>Der Tank ist voll, Sie können keinen Treibstoff mehr kaufen</translation>
    </message>
    <message>
        <source>Not eought money to repair ship</source>
        <translation>Nicht genug Geld, um das Schiff zu reparieren</translation>
    </message>
    <message>
        <source>You lost this game!</source>
        <translation>Sie haben dieses Spiel verloren!</translation>
    </message>
    <message>
        <source>You are winner!</source>
        <translation>Sie haben gewonnen!</translation>
    </message>
    <message>
        <source>Play new game?</source>
        <translation>Neues Spiel starten?</translation>
    </message>
</context>
<context>
    <name>VoyageCheck</name>
    <message>
        <source>the voyage stops at tick %1 and never sails line %2</source>
        <translation>die Reise hält bei Tick %1 an und segelt Zeile %2 nie</translation>
    </message>
    <message>
        <source>its end at tick %1 (line %2) is never reached: at tick %3 the voyage is still under way</source>
        <translation>ihr Ende bei Tick %1 (Zeile %2) wird nie erreicht: bei Tick %3 ist die Reise noch unterwegs</translation>
    </message>
    <message>
        <source>it holds no event and no state hash</source>
        <translation>sie enthält kein Ereignis und keinen Zustands-Hash</translation>
    </message>
    <message>
        <source>lines %1 to %2 come after its last state hash: nothing proves them</source>
        <translation>die Zeilen %1 bis %2 stehen nach ihrem letzten Zustands-Hash: nichts belegt sie</translation>
    </message>
    <message>
        <source>Not proved: %1.</source>
        <translation>Nicht belegt: %1.</translation>
    </message>
    <message>
        <source>at tick %1 the voyage is not the one it logged</source>
        <translation>bei Tick %1 ist die Reise nicht die, die sie aufgezeichnet hat</translation>
    </message>
</context>
<context>
    <name>VoyageFile</name>
    <message>
        <source>The voyage file does not say how its voyage began.</source>
        <translation>Die Reisedatei gibt nicht an, wie ihre Reise begann.</translation>
    </message>
    <message>
        <source>The voyage file does not hold a whole sea.</source>
        <translation>Die Reisedatei enthält kein vollständiges Meer.</translation>
    </message>
    <message>
        <source>This is not a voyage file.</source>
        <translation>Dies ist keine Reisedatei.</translation>
    </message>
    <message>
        <source>This voyage was written by a newer Sorvane (file format %1); this one reads format %2.</source>
        <translation>Diese Reise wurde von einem neueren Sorvane geschrieben (Dateiformat %1); dieses liest Format %2.</translation>
    </message>
    <message>
        <source>This voyage was recorded with rules %1; this Sorvane plays rules %2.</source>
        <translation>Diese Reise wurde mit den Regeln %1 aufgezeichnet; dieses Sorvane spielt nach den Regeln %2.</translation>
    </message>
    <message>
        <source>The voyage&apos;s sea is not the one its hash names.</source>
        <translation>Das Meer der Reise ist nicht das, das ihr Hash angibt.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file is not an event of a voyage.</source>
        <translation>Zeile %1 der Reisedatei ist kein Ereignis einer Reise.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm by a step it does not make.</source>
        <translation>Zeile %1 der Reisedatei dreht das Ruder um einen Schritt, den es nicht machen kann.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file sets the lever where it does not go.</source>
        <translation>Zeile %1 der Reisedatei stellt den Fahrhebel auf eine Stellung, die er nicht hat.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file holds no state hash.</source>
        <translation>Zeile %1 der Reisedatei enthält keinen Zustands-Hash.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not say how the voyage ended.</source>
        <translation>Zeile %1 der Reisedatei gibt nicht an, wie die Reise endete.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not answer the question of a new game.</source>
        <translation>Zeile %1 der Reisedatei beantwortet die Frage nach einem neuen Spiel nicht.</translation>
    </message>
    <message>
        <source>The voyage file ends in the middle of line %1.</source>
        <translation>Die Reisedatei endet mitten in Zeile %1.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, before tick %3 of the line above.</source>
        <translation>Zeile %1 der Reisedatei steht bei Tick %2, vor Tick %3 der Zeile darüber.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes after the voyage ended.</source>
        <translation>Zeile %1 der Reisedatei folgt nach dem Ende der Reise.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file answers a question that was not asked.</source>
        <translation>Zeile %1 der Reisedatei beantwortet eine Frage, die nicht gestellt wurde.</translation>
    </message>
    <message>
        <source>The voyage file is larger than the %1 MiB a voyage may be.</source>
        <translation>Die Reisedatei ist größer als die %1 MiB, die eine Reise haben darf.</translation>
    </message>
    <message>
        <source>Cannot read the voyage file %1: %2</source>
        <translation>Die Reisedatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm more often in one tick than a held helm does.</source>
        <translation>Zeile %1 der Reisedatei dreht das Ruder in einem Tick öfter, als ein gehaltenes Ruder es tut.</translation>
    </message>
</context>
<context>
    <name>VoyageNews</name>
    <message>
        <source>Hull %1 percent</source>
        <translation>Rumpf %1 Prozent</translation>
    </message>
    <message>
        <source>Setting sail.</source>
        <translation>Leinen los.</translation>
    </message>
    <message>
        <source>In port: money %1, average %2.</source>
        <translation>Im Hafen: Geld %1, Durchschnitt %2.</translation>
    </message>
    <message>
        <source>Rock! %1.</source>
        <translation>Fels! %1.</translation>
    </message>
    <message>
        <source>Under a cloud. %1.</source>
        <translation>Unter einer Wolke. %1.</translation>
    </message>
    <message>
        <source>Fuel low. %1.</source>
        <translation>Wenig Treibstoff. %1.</translation>
    </message>
</context>
<context>
    <name>VoyageWriting</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>This voyage is being sailed in another window.</source>
        <translation>Diese Reise wird in einem anderen Fenster gesegelt.</translation>
    </message>
    <message>
        <source>The voyage file %1 was removed; it was written again from its start.</source>
        <translation>Die Reisedatei %1 wurde entfernt; sie wurde von ihrem Anfang an neu geschrieben.</translation>
    </message>
</context>
<context>
    <name>WatchVoyageDialog</name>
    <message>
        <source>Watch Voyage</source>
        <translation>Reise ansehen</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Cannot be watched</source>
        <translation>Nicht abspielbar</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>An&amp;sehen</translation>
    </message>
    <message>
        <source>No voyage has been kept yet.</source>
        <translation>Es ist noch keine Reise gespeichert.</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Nicht beendet</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Übung: %1</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Logbuch</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>Nordosten</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>Nordwesten</translation>
    </message>
    <message>
        <source>west</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>Südwesten</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>Südosten</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Volle Fahrt</translation>
    </message>
    <message>
        <source>Speed %1 of %2</source>
        <translation>Fahrt %1 von %2</translation>
    </message>
    <message>
        <source>Fuel %1 of %2: %3 s at full speed</source>
        <translation>Treibstoff %1 von %2: %3 s bei voller Fahrt</translation>
    </message>
    <message>
        <source>In port, heading %1, %2.</source>
        <translation>Im Hafen, Kurs %1, %2.</translation>
    </message>
    <message>
        <source>At sea, heading %1, %2.</source>
        <translation>Auf See, Kurs %1, %2.</translation>
    </message>
    <message>
        <source>A rock ahead.</source>
        <translation>Ein Felsen voraus.</translation>
    </message>
    <message>
        <source>A cloud ahead.</source>
        <translation>Eine Wolke voraus.</translation>
    </message>
    <message>
        <source>Clear ahead.</source>
        <translation>Voraus frei.</translation>
    </message>
    <message>
        <source>close by</source>
        <translation>ganz nah</translation>
    </message>
    <message>
        <source>a short sail</source>
        <translation>eine kurze Fahrt</translation>
    </message>
    <message>
        <source>a long sail</source>
        <translation>eine lange Fahrt</translation>
    </message>
    <message>
        <source>Nearest new port: %1 to the %2, about %3 seconds at full speed.</source>
        <translation>Nächster neuer Hafen: %1 Richtung %2, etwa %3 Sekunden bei voller Fahrt.</translation>
    </message>
</context>
<context>
    <name>YourSeas</name>
    <message numerus="yes">
        <source>%1 is not a sea: a sea file holds one map, this one %n.</source>
        <translation>
            <numerusform>%1 ist kein Meer: Eine Meerdatei enthält eine Karte, diese %n.</numerusform>
            <numerusform>%1 ist kein Meer: Eine Meerdatei enthält eine Karte, diese %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sea would not read back as it is.</source>
        <translation>Das Meer ließe sich nicht unverändert zurücklesen.</translation>
    </message>
    <message>
        <source>The sea cannot be written as a chart (%1).</source>
        <translation>Das Meer kann nicht als Seekarte geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>The sea could not be saved to %1 (%2).</source>
        <translation>Das Meer konnte nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>it reads back as another sea</source>
        <translation>beim Zurücklesen ergibt es ein anderes Meer</translation>
    </message>
    <message>
        <source>The sea was written to %1 but does not read back (%2).</source>
        <translation>Das Meer wurde in %1 geschrieben, lässt sich aber nicht zurücklesen (%2).</translation>
    </message>
    <message>
        <source>There is no free name for the sea in %1.</source>
        <translation>In %1 gibt es keinen freien Namen für das Meer.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made: something else lies there.</source>
        <translation>Der Ordner für Ihre Meere, %1, kann nicht angelegt werden: Dort liegt etwas anderes.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made.</source>
        <translation>Der Ordner für Ihre Meere, %1, kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the file holds no sea chart</source>
        <translation>die Datei enthält keine Seekarte</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sail a sea of islands, rocks and clouds from port to port.</source>
        <translation>Segeln Sie auf einem Meer voller Inseln, Felsen und Wolken von Hafen zu Hafen.</translation>
    </message>
    <message>
        <source>Sail the chart in FILE (default: %1).</source>
        <translation>Die Seekarte in DATEI befahren (Vorgabe: %1).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Sail map N of the chart instead of map 0.</source>
        <translation>Karte N der Seekarte statt Karte 0 befahren.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Watch the voyage recorded in FILE.</source>
        <translation>Die in DATEI aufgezeichnete Reise ansehen.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Resume the voyage left under way, if there is one.</source>
        <translation>Die unterwegs verlassene Reise fortsetzen, falls es eine gibt.</translation>
    </message>
    <message>
        <source>Open Choose Sea at the start.</source>
        <translation>Beim Start „Meer wählen“ öffnen.</translation>
    </message>
    <message>
        <source>A voyage to watch (.voyage) or a sea to sail or keep (.sorvane).</source>
        <translation>Eine Reise zum Ansehen (.voyage) oder ein Meer zum Befahren oder Behalten (.sorvane).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume and --choose-sea cannot be given together</source>
        <translation>DATEI, --replay, --resume und --choose-sea können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>Race the ship of the voyage recorded in FILE.</source>
        <translation>Gegen das Schiff der in FILE aufgezeichneten Reise segeln.</translation>
    </message>
    <message>
        <source>Race the captain&apos;s ghost on the chosen sea.</source>
        <translation>Gegen das Geisterschiff des Kapitäns auf dem gewählten Meer segeln.</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume, --choose-sea, --race and --race-captain cannot be given together</source>
        <translation>FILE, --replay, --resume, --choose-sea, --race und --race-captain können nicht zusammen angegeben werden</translation>
    </message>
</context>
</TS>
