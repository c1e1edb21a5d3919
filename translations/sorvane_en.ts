<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <source>Hull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy %1 fuel for %2 money (F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair the hull for %1 money a point (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set sail (G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold to turn to port (A or ,)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold to turn to starboard (D or .)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn to port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn to starboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair the hull for %1 money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The needle shows the average: its marks stand at %1, from left to right. Dock with an average of %2 or more to win.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CareerDialog</name>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No medal yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Career</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seas in order of difficulty. A medal on a sea opens the next one; Choose Sea still sails any sea. Seas won: %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open: a win here gives a medal and opens the next sea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won with %1. Sail it again for a better medal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked. Medals still to win before it opens: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>This sea needs “%1”, which only a newer Sorvane has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sea needs “%1”, which comes with Sorvane %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChooseSeaDialog</name>
    <message>
        <source>Choose Sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won ✓  best %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your seas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit a Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the sea editor on this sea; a shipped sea is saved as one of your seas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not proved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold: a win within %1. Silver: within %2. Bronze: any win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold ✓  best %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver ✓  best %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze ✓  best %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print these options and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs a whole number, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DraftFile</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1</source>
        <comment>The frame around an error in a chart: %1 is its English text, kept as it is</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gamepad</name>
    <message>
        <source>Gamepad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GhostRace</name>
    <message>
        <source>your best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the captain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ghost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1 · %2 never docked here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1 · level with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1 · %2 ahead of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1 · %2 behind %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You finished level with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You finished %1 ahead of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You finished %1 behind %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won the race: %1 did not win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You lost the race: %1 won in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither you nor %1 won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The captain cannot win this sea from this start: its ghost will not finish.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HallOfFameDialog</name>
    <message>
        <source>No voyage has been recorded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Best wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voyages sailed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2</source>
        <comment>minutes:seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>An outcome&apos;s count in the hall: %1 is its label (&quot;Won&quot;, &quot;Wrecked&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Hint: G sets sail; A and D steer; the lever sets the speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: the dotted circle is your fuel&apos;s reach; F buys fuel in port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: clouds cost hull and reputation while you are under them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: rocks cost hull; R repairs the ship in port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average %1 — dock at %2+ to win: full speed, sound hull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: a long stay in port costs reputation; G sets sail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: A and D steer; the arrows set the speed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Logbook</name>
    <message>
        <source>%1:%2</source>
        <comment>minutes:seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hull lost on a rock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in a cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reputation average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sum of −50 loses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped under way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logbook: %1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogbookWindow</name>
    <message>
        <source>Logbook of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The route and the plots of the voyage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports docked:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as Picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Abandon this voyage and start a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Voyage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose Sea…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume Voyage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch Voyage…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jump to the End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop &amp;Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set sail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sail from port to port: every island you reach other than the one you left pays %1.

The ship burns fuel while it moves (the dotted circle is how far the tank carries it); rocks and clouds cost hull, and an empty tank at sea or a wrecked hull loses the game.

In port: Buy fuel (%2 for %3 money), Repair ship (%4 money a hull point), and GO to set sail.

Good speed and a sound hull raise your reputation. Dock with an average of %5 or more to win; dock with a reputation below %6 and you lose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small sailing game: steer between islands, rocks and drifting clouds, earn your money from port to port and win on your reputation as a captain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voyage cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This voyage has ended: it can be watched, not resumed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This voyage no longer fits this Sorvane at %1 (tick %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo — press any key to take the helm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandon this voyage and let the captain sail a demo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandon this voyage and watch the recorded one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandon this voyage and resume the one you left?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn to port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn to starboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lever a step toward Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lever a step toward Full speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lever to Reverse, to Full speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause; while watching a voyage, stop watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>while watching a voyage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any other key, a click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>during the demo: take the helm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your voyage on %1 can be resumed: Game &gt; Resume Voyage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where am I?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings &gt; Show Hints gives a line of help in the status bar at the moments of a first voyage. Settings &gt; Clear Sea outlines rocks and clouds and keeps the ship and its fuel circle visible above the clouds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no voyage left under way to resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make a Sea…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandon this voyage and sail a trial of your sea?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sea %1 cannot be read any more, so the voyage sails %2 instead (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Voyage or a Sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voyages and seas (*.voyage *.sorvane);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file %1 to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sea %1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a voyage nor a sea of %2, so it cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds the sea “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is one of your seas. Sail it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sail it now, or add it to your seas so that Choose Sea lists it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sail Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to Your Seas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is one of your seas now: Choose Sea lists it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trial — press Escape to end it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom in, zoom out, actual size, full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Reaches Every Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a screen reader the voyage&apos;s news is spoken as it happens, W says where the ship is and how far the next port, and Tab reaches every control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gamepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamepads need SDL 2, which is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No gamepad found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sail %1 times as fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast &amp;Sailing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast %1×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrow Keys Steer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandon this voyage and sail the tutorial?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Totals…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racing %1</source>
        <extracomment>The status bar while racing: %1 is &quot;your best&quot;, &quot;the captain&quot; or &quot;the ghost&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race a Voyage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voyages (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;ace…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghost&apos;s &amp;Wake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car&amp;eer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandon this voyage and practise from here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice from %1 — press Escape to end it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the S&amp;tart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back %1 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;On %1 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta&amp;ke the Helm Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Logbook…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logbook of the Last &amp;Voyage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logbook of a Voyage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voyages (*.voyage);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Medal</name>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold %1 · silver %2</source>
        <extracomment>The medals of a sea: %1 the time a win earns gold within, %2 silver</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold medal — within %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver medal — gold within %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze medal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze medal — silver within %1, gold within %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost on reputation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrecked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ran out of fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won on reputation. Average %1, new ports: %2, time: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost on reputation: you docked with a sum below %4. Average %1, new ports: %2, time: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrecked: the hull fell to 0. Average %1, new ports: %2, time: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tank ran dry at sea. Average %1, new ports: %2, time: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProofPanel</name>
    <message>
        <source>&amp;Prove It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v of %m seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median ticks of a win:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least fuel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least hull:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost most to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The captain is sailing this sea…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proved: the captain wins this sea often enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not proved: the captain wins this sea on fewer than %1 % of the seeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sea cannot be sailed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medals:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RaceDialog</name>
    <message>
        <source>Race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your best on this sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The captain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A voyage file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sail against:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>The records could not be read (%1); they were moved aside to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records were written by a newer version of the game; new results are kept only until you quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read and were left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The records could not be saved (%1); they are kept and saved with the next result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records are saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records would be larger than a records file may be, so the new results are not in the hall of fame: they were saved with all the records to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another copy of the game kept the records locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lock file cannot be made in the data folder (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The career could not be read (%1); it was moved aside to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The career was written by a newer version of the game; new medals are kept only until you quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sea(s) of the career could not be read and were left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The career could not be saved (%1); it is kept and saved with the next medal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The career is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summaries for the totals could not be read (%1); they were moved aside to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summaries for the totals were written by a newer version of the game; new voyages are kept in them only until you quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n summary(s) for the totals could not be read and were left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The summaries for the totals could not be saved (%1); they are kept and saved with the next voyage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summaries for the totals are saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay %1× · %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Resail</name>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, while the voyage stands paused at tick %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the voyage file gives a command the player could not give at tick %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sea</name>
    <message>
        <source>Home waters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coral Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Passage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Narrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iron Reef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shipbreaker Shoals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fog Strait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squall Sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far Drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maelstrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drifting Isles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial Bay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeaCanvas</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeaCharacter</name>
    <message>
        <source>open water, few rocks, ports spread wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ring of islands round a reef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the home port far off, every crossing a long one: fuel decides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a strait between two rock fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ring again, round a reef that breaks hulls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rocks that cost 8 to 12 hull a tick, beside every lane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Narrows under ten clouds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a stormy sea of fourteen clouds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long crossings, with islands and rocks that drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long crossings, hard rocks, clouds and drifting islands and rocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a drifting archipelago: six of its eight islands drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nine ports among rocks; the sea the game opens on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeaDraft</name>
    <message>
        <source>My sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place Rock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Rock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock&apos;s Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock&apos;s Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock&apos;s Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeaEditor</name>
    <message>
        <source>Sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Island (I): a click or Space places an island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock (R): a click or Space places a rock with the fields beside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select (S): a click or Space selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a &amp;Copy As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sai&amp;l It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click or Space: place (Select: select) · drag: move · arrows: nudge (Shift: 10 px), or move the cursor · Tab: next object · Esc: drop the selection · Delete: remove · Ctrl+Tab: leave the sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clouds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ide:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da&amp;mage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sur&amp;vey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected rock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New rocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock %1 at (%2, %3): side %4, damage %5, type %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3): the home port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The survey finds nothing to warn of.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] — Sea Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as your sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sea could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved in your seas: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Copy As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seas (*.sorvane)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The draft could not be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the sea “%1” before leaving the editor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as your sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the sea you were making?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”, kept before the game ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of this sea was changed since you opened it, perhaps by another copy of the game. Both are kept: yours is saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeaSurvey</name>
    <message numerus="yes">
        <source>%n island(s): the sea can never be won (no second port pays)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no port lies within %1 px of the start at (%2, %3): the start fuel reaches none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1 at (%2, %3) is out of reach: no chain of hops (%4 px from the start, then %5 px on a full tank) leads there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) lies under rock %4: every stay there costs hull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rock %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more like these</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 islands: their reach is not surveyed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeaView</name>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read (%2) nor moved aside (%3): the game starts with its defaults and does not keep your settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2); it was moved aside to %3, and the game starts with its defaults.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This build of Sorvane plays no sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound device was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound device could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound device was disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game goes on without sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound libraries could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TotalsDialog</name>
    <message>
        <source>Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voyages sailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time at sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All seas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No voyage has been sailed yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a win rate</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes at sea</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best time per sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sailed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Tutorial done: you won. The seas are yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G sets sail. Escape leaves the tutorial at any moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sail onto the island to dock: each new port pays %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Docked. The dotted circle is your fuel&apos;s reach: F buys fuel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocks and clouds cost hull: R repairs the ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set sail at full speed and watch the needle: your average rises.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep out of the clouds: under one you lose hull and reputation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock at a new port with an average of %1 or more to win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap D once or twice to steer for the island ahead on the right.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Voyage</name>
    <message>
        <source>You not enought money to buy fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You not buy more fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not eought money to repair ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You lost this game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are winner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play new game?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoyageCheck</name>
    <message>
        <source>the voyage stops at tick %1 and never sails line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its end at tick %1 (line %2) is never reached: at tick %3 the voyage is still under way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no event and no state hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines %1 to %2 come after its last state hash: nothing proves them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not proved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at tick %1 the voyage is not the one it logged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoyageFile</name>
    <message>
        <source>The voyage file does not say how its voyage began.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voyage file does not hold a whole sea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a voyage file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This voyage was written by a newer Sorvane (file format %1); this one reads format %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This voyage was recorded with rules %1; this Sorvane plays rules %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voyage&apos;s sea is not the one its hash names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the voyage file is not an event of a voyage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm by a step it does not make.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the voyage file sets the lever where it does not go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the voyage file holds no state hash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not say how the voyage ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not answer the question of a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voyage file ends in the middle of line %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, before tick %3 of the line above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes after the voyage ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the voyage file answers a question that was not asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voyage file is larger than the %1 MiB a voyage may be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the voyage file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm more often in one tick than a held helm does.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoyageNews</name>
    <message>
        <source>Hull %1 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting sail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In port: money %1, average %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock! %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under a cloud. %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel low. %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoyageWriting</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This voyage is being sailed in another window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voyage file %1 was removed; it was written again from its start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchVoyageDialog</name>
    <message>
        <source>Watch Voyage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be watched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No voyage has been kept yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north-east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south-east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel %1 of %2: %3 s at full speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In port, heading %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At sea, heading %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rock ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cloud ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a short sail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a long sail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest new port: %1 to the %2, about %3 seconds at full speed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YourSeas</name>
    <message numerus="yes">
        <source>%1 is not a sea: a sea file holds one map, this one %n.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The sea would not read back as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sea cannot be written as a chart (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sea could not be saved to %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it reads back as another sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sea was written to %1 but does not read back (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no free name for the sea in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made: something else lies there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no sea chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sail a sea of islands, rocks and clouds from port to port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sail the chart in FILE (default: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sail map N of the chart instead of map 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch the voyage recorded in FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the voyage left under way, if there is one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Choose Sea at the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A voyage to watch (.voyage) or a sea to sail or keep (.sorvane).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE, --replay, --resume and --choose-sea cannot be given together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race the ship of the voyage recorded in FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race the captain&apos;s ghost on the chosen sea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE, --replay, --resume, --choose-sea, --race and --race-captain cannot be given together</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
