<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <source>Hull</source>
        <translation>Coque</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Réputation</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Ravitailler</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>PARTIR</translation>
    </message>
    <message>
        <source>Buy %1 fuel for %2 money (F)</source>
        <translation>Acheter %1 de carburant pour %2 (F)</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money a point (R)</source>
        <translation>Réparer la coque pour %1 le point (R)</translation>
    </message>
    <message>
        <source>Set sail (G)</source>
        <translation>Appareiller (G)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>En avant toute</translation>
    </message>
    <message>
        <source>Hold to turn to port (A or ,)</source>
        <translation>Maintenir pour virer à bâbord (A ou ,)</translation>
    </message>
    <message>
        <source>Hold to turn to starboard (D or .)</source>
        <translation>Maintenir pour virer à tribord (D ou .)</translation>
    </message>
    <message>
        <source>Turn to port</source>
        <translation>Virer à bâbord</translation>
    </message>
    <message>
        <source>Turn to starboard</source>
        <translation>Virer à tribord</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Moyenne %1</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money</source>
        <translation>Réparer la coque pour %1</translation>
    </message>
    <message>
        <source>Repair price</source>
        <translation>Prix de la réparation</translation>
    </message>
    <message>
        <source>%1 money</source>
        <translation>%1 d&apos;argent</translation>
    </message>
    <message>
        <source>The needle shows the average: its marks stand at %1, from left to right. Dock with an average of %2 or more to win.</source>
        <translation>L&apos;aiguille montre la moyenne : ses repères sont à %1, de gauche à droite. Accostez avec une moyenne de %2 ou plus pour gagner.</translation>
    </message>
</context>
<context>
    <name>CareerDialog</name>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>No medal yet</source>
        <translation>Pas encore de médaille</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>Carrière</translation>
    </message>
    <message>
        <source>The seas in order of difficulty. A medal on a sea opens the next one; Choose Sea still sails any sea. Seas won: %1 of %2.</source>
        <translation>Les mers par ordre de difficulté. Une médaille sur une mer ouvre la suivante&#xa0;; Choisir une mer navigue toujours sur n&apos;importe quelle mer. Mers gagnées&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Médaille</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillée</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>&amp;Naviguer</translation>
    </message>
    <message>
        <source>Open: a win here gives a medal and opens the next sea.</source>
        <translation>Ouverte&#xa0;: une victoire ici donne une médaille et ouvre la mer suivante.</translation>
    </message>
    <message>
        <source>Won with %1. Sail it again for a better medal.</source>
        <translation>Gagnée&#xa0;: %1. Naviguez-y encore pour une meilleure médaille.</translation>
    </message>
    <message>
        <source>Locked. Medals still to win before it opens: %1.</source>
        <translation>Verrouillée. Médailles encore à gagner pour l&apos;ouvrir&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>This sea needs “%1”, which only a newer Sorvane has.</source>
        <translation>Cette mer a besoin de «&#xa0;%1&#xa0;», que seule une version plus récente de Sorvane possède.</translation>
    </message>
    <message>
        <source>This sea needs “%1”, which comes with Sorvane %2.</source>
        <translation>Cette mer a besoin de «&#xa0;%1&#xa0;», qui arrive avec Sorvane %2.</translation>
    </message>
</context>
<context>
    <name>ChooseSeaDialog</name>
    <message>
        <source>Choose Sea</source>
        <translation>Choisir une mer</translation>
    </message>
    <message>
        <source>Won ✓  best %1</source>
        <translation>Gagnée ✓  record %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2</source>
        <translation>Difficulté %1 sur %2</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>&amp;Naviguer</translation>
    </message>
    <message>
        <source>Your seas</source>
        <translation>Vos mers</translation>
    </message>
    <message>
        <source>&amp;Edit a Copy</source>
        <translation>&amp;Modifier une copie</translation>
    </message>
    <message>
        <source>Opens the sea editor on this sea; a shipped sea is saved as one of your seas</source>
        <translation>Ouvre l&apos;éditeur de mers sur cette mer&#xa0;; une mer fournie avec le jeu est enregistrée parmi vos mers</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>non vérifiée</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Gold: a win within %1. Silver: within %2. Bronze: any win.</source>
        <translation>Or&#xa0;: une victoire en %1 au plus. Argent&#xa0;: en %2 au plus. Bronze&#xa0;: toute victoire.</translation>
    </message>
    <message>
        <source>Gold ✓  best %1</source>
        <translation>Or ✓  meilleur %1</translation>
    </message>
    <message>
        <source>Silver ✓  best %1</source>
        <translation>Argent ✓  meilleur %1</translation>
    </message>
    <message>
        <source>Bronze ✓  best %1</source>
        <translation>Bronze ✓  meilleur %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print these options and exit.</source>
        <translation>Afficher ces options et quitter.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>--%1 needs a whole number, not &apos;%2&apos;</source>
        <translation>--%1 attend un nombre entier, pas &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>DraftFile</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Le dossier de %1 ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1</source>
        <comment>The frame around an error in a chart: %1 is its English text, kept as it is</comment>
        <translation>Impossible de lire la carte marine&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Gamepad</name>
    <message>
        <source>Gamepad</source>
        <translation>Manette</translation>
    </message>
</context>
<context>
    <name>GhostRace</name>
    <message>
        <source>your best</source>
        <translation>ton record</translation>
    </message>
    <message>
        <source>the captain</source>
        <translation>le capitaine</translation>
    </message>
    <message>
        <source>the ghost</source>
        <translation>le fantôme</translation>
    </message>
    <message>
        <source>Port %1 · %2 never docked here</source>
        <translation>Port %1 · %2 n’a jamais accosté ici</translation>
    </message>
    <message>
        <source>Port %1 · level with %2</source>
        <translation>Port %1 · à égalité avec %2</translation>
    </message>
    <message>
        <source>Port %1 · %2 ahead of %3</source>
        <translation>Port %1 · %2 d’avance sur %3</translation>
    </message>
    <message>
        <source>Port %1 · %2 behind %3</source>
        <translation>Port %1 · %2 de retard sur %3</translation>
    </message>
    <message>
        <source>You finished level with %1.</source>
        <translation>Tu as terminé à égalité avec %1.</translation>
    </message>
    <message>
        <source>You finished %1 ahead of %2.</source>
        <translation>Tu as terminé avec %1 d’avance sur %2.</translation>
    </message>
    <message>
        <source>You finished %1 behind %2.</source>
        <translation>Tu as terminé avec %1 de retard sur %2.</translation>
    </message>
    <message>
        <source>You won the race: %1 did not win.</source>
        <translation>Tu as gagné la course&#xa0;: %1 n’a pas gagné.</translation>
    </message>
    <message>
        <source>You lost the race: %1 won in %2.</source>
        <translation>Tu as perdu la course&#xa0;: %1 a gagné en %2.</translation>
    </message>
    <message>
        <source>Neither you nor %1 won.</source>
        <translation>Ni toi ni %1 n’avez gagné.</translation>
    </message>
    <message>
        <source>The captain cannot win this sea from this start: its ghost will not finish.</source>
        <translation>Le capitaine ne peut pas gagner cette mer depuis ce départ&#xa0;: son fantôme n’arrivera pas au bout.</translation>
    </message>
</context>
<context>
    <name>HallOfFameDialog</name>
    <message>
        <source>No voyage has been recorded yet.</source>
        <translation>Aucun voyage n&apos;a encore été enregistré.</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Revoir</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Time sailed</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;Seas</source>
        <translation>&amp;Mers</translation>
    </message>
    <message>
        <source>&amp;Best wins</source>
        <translation>Meilleures &amp;victoires</translation>
    </message>
    <message>
        <source>Voyages sailed:</source>
        <translation>Voyages effectués&#xa0;:</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <comment>minutes:seconds</comment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>An outcome&apos;s count in the hall: %1 is its label (&quot;Won&quot;, &quot;Wrecked&quot;)</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Médaille</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Course</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Journal de bord</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Hint: G sets sail; A and D steer; the lever sets the speed.</source>
        <translation>Astuce : G fait appareiller ; A et D gouvernent ; le levier règle la vitesse.</translation>
    </message>
    <message>
        <source>Hint: the dotted circle is your fuel&apos;s reach; F buys fuel in port.</source>
        <translation>Astuce : le cercle pointillé est la portée du carburant ; F ravitaille au port.</translation>
    </message>
    <message>
        <source>Hint: clouds cost hull and reputation while you are under them.</source>
        <translation>Astuce : sous un nuage, vous perdez de la coque et de la réputation.</translation>
    </message>
    <message>
        <source>Hint: rocks cost hull; R repairs the ship in port.</source>
        <translation>Astuce : les rochers abîment la coque ; R répare au port.</translation>
    </message>
    <message>
        <source>Average %1 — dock at %2+ to win: full speed, sound hull.</source>
        <translation>Moyenne %1 — accostez à %2+ pour gagner : pleine vitesse, coque saine.</translation>
    </message>
    <message>
        <source>Hint: a long stay in port costs reputation; G sets sail.</source>
        <translation>Astuce : rester longtemps au port coûte de la réputation ; G fait appareiller.</translation>
    </message>
    <message>
        <source>Hint: A and D steer; the arrows set the speed.</source>
        <translation>Astuce : A et D gouvernent ; les flèches règlent la vitesse.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>le fichier de verrou %1 n’a pas pu être créé</translation>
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
        <translation>route</translation>
    </message>
    <message>
        <source>hull lost on a rock</source>
        <translation>coque abîmée sur un rocher</translation>
    </message>
    <message>
        <source>in a cloud</source>
        <translation>dans un nuage</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>la fin</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Reputation average</source>
        <translation>Réputation moyenne</translation>
    </message>
    <message>
        <source>average</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>sum of −50 loses</source>
        <translation>somme sous −50 : perdu</translation>
    </message>
    <message>
        <source>100 wins</source>
        <translation>100 : gagné</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>Coque</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Non prouvé</translation>
    </message>
    <message>
        <source>Stopped under way</source>
        <translation>Arrêté en route</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Logbook: %1 — %2</source>
        <translation>Journal de bord : %1 — %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Médaille</translation>
    </message>
</context>
<context>
    <name>LogbookWindow</name>
    <message>
        <source>Logbook of %1</source>
        <translation>Journal de bord de %1</translation>
    </message>
    <message>
        <source>The route and the plots of the voyage</source>
        <translation>La route et les courbes du voyage</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Ports docked:</source>
        <translation>Ports visités :</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Ports visités</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>&amp;Save as Picture…</source>
        <translation>Enregistrer comme &amp;image…</translation>
    </message>
    <message>
        <source>Save as Picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>L’image n’a pas pu être enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Abandon this voyage and start a new one?</source>
        <translation>Abandonner ce voyage et en commencer un nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;New Voyage</source>
        <translation>&amp;Nouveau voyage</translation>
    </message>
    <message>
        <source>&amp;Choose Sea…</source>
        <translation>&amp;Choisir une mer…</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Démo</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>Pal&amp;marès</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Resume Voyage</source>
        <translation>&amp;Reprendre le voyage</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>Activer les &amp;sons</translation>
    </message>
    <message>
        <source>&amp;Watch Voyage…</source>
        <translation>Re&amp;voir un voyage…</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Plus &amp;vite</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>Plus &amp;lent</translation>
    </message>
    <message>
        <source>&amp;Jump to the End</source>
        <translation>Aller à la &amp;fin</translation>
    </message>
    <message>
        <source>Stop &amp;Watching</source>
        <translation>&amp;Arrêter la rediffusion</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Rediffusion</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Set sail</source>
        <translation>Appareiller</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Ravitailler</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sail from port to port: every island you reach other than the one you left pays %1.

The ship burns fuel while it moves (the dotted circle is how far the tank carries it); rocks and clouds cost hull, and an empty tank at sea or a wrecked hull loses the game.

In port: Buy fuel (%2 for %3 money), Repair ship (%4 money a hull point), and GO to set sail.

Good speed and a sound hull raise your reputation. Dock with an average of %5 or more to win; dock with a reputation below %6 and you lose.</source>
        <translation>Naviguez de port en port&#xa0;: chaque île atteinte rapporte %1, sauf celle que vous venez de quitter.

Le navire consomme du carburant tant qu&apos;il avance (le cercle pointillé montre jusqu&apos;où le réservoir peut le mener)&#xa0;; les rochers et les nuages abîment la coque, et un réservoir vide en mer ou une coque détruite fait perdre la partie.

Au port&#xa0;: Ravitailler (%2 de carburant pour %3), Réparer (%4 par point de coque) et PARTIR pour appareiller.

Une bonne vitesse et une coque en bon état font monter votre réputation. Accostez avec une moyenne de %5 ou plus pour gagner&#xa0;; si vous accostez avec une réputation inférieure à %6, vous perdez.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>A small sailing game: steer between islands, rocks and drifting clouds, earn your money from port to port and win on your reputation as a captain.</source>
        <translation>Un petit jeu de navigation&#xa0;: pilotez entre les îles, les rochers et les nuages à la dérive, gagnez votre argent de port en port et remportez la victoire grâce à votre réputation de capitaine.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>The voyage cannot be written: %1</source>
        <translation>Le voyage ne peut pas être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>This voyage has ended: it can be watched, not resumed.</source>
        <translation>Ce voyage est terminé&#xa0;: il peut être revu, mais pas repris.</translation>
    </message>
    <message>
        <source>This voyage no longer fits this Sorvane at %1 (tick %2).</source>
        <translation>Ce voyage ne correspond plus à cette version de Sorvane à %1 (tick %2).</translation>
    </message>
    <message>
        <source>Demo — press any key to take the helm</source>
        <translation>Démo — appuyez sur une touche pour prendre la barre</translation>
    </message>
    <message>
        <source>Abandon this voyage and let the captain sail a demo?</source>
        <translation>Abandonner ce voyage et laisser le capitaine naviguer une démo&#xa0;?</translation>
    </message>
    <message>
        <source>Abandon this voyage and watch the recorded one?</source>
        <translation>Abandonner ce voyage et revoir celui qui est enregistré&#xa0;?</translation>
    </message>
    <message>
        <source>Abandon this voyage and resume the one you left?</source>
        <translation>Abandonner ce voyage et reprendre celui que vous avez laissé&#xa0;?</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>turn to port</source>
        <translation>virer à bâbord</translation>
    </message>
    <message>
        <source>turn to starboard</source>
        <translation>virer à tribord</translation>
    </message>
    <message>
        <source>the lever a step toward Reverse</source>
        <translation>le levier d&apos;un cran vers Arrière</translation>
    </message>
    <message>
        <source>the lever a step toward Full speed</source>
        <translation>le levier d&apos;un cran vers En avant toute</translation>
    </message>
    <message>
        <source>the lever to Reverse, to Full speed</source>
        <translation>le levier sur Arrière, sur En avant toute</translation>
    </message>
    <message>
        <source>pause; while watching a voyage, stop watching</source>
        <translation>pause ; pendant une rediffusion, l&apos;arrêter</translation>
    </message>
    <message>
        <source>while watching a voyage: %1</source>
        <translation>pendant une rediffusion&#xa0;: %1</translation>
    </message>
    <message>
        <source>any other key, a click</source>
        <translation>toute autre touche, un clic</translation>
    </message>
    <message>
        <source>during the demo: take the helm</source>
        <translation>pendant la démo&#xa0;: prendre la barre</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Your voyage on %1 can be resumed: Game &gt; Resume Voyage</source>
        <translation>Votre voyage sur %1 peut être repris&#xa0;: Jeu &gt; Reprendre le voyage</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>Afficher les &amp;indices</translation>
    </message>
    <message>
        <source>&amp;Clear Sea</source>
        <translation>Mer &amp;claire</translation>
    </message>
    <message>
        <source>Where am I?</source>
        <translation>Où suis-je&#xa0;?</translation>
    </message>
    <message>
        <source>Settings &gt; Show Hints gives a line of help in the status bar at the moments of a first voyage. Settings &gt; Clear Sea outlines rocks and clouds and keeps the ship and its fuel circle visible above the clouds.</source>
        <translation>Paramètres &gt; Afficher les indices donne une ligne d&apos;aide dans la barre d&apos;état aux moments d&apos;un premier voyage. Paramètres &gt; Mer claire entoure les rochers et les nuages et garde le navire et son cercle de carburant visibles au-dessus des nuages.</translation>
    </message>
    <message>
        <source>There is no voyage left under way to resume.</source>
        <translation>Aucun voyage laissé en cours à reprendre.</translation>
    </message>
    <message>
        <source>&amp;Make a Sea…</source>
        <translation>Cré&amp;er une mer…</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail a trial of your sea?</source>
        <translation>Abandonner ce voyage et essayer votre mer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>The sea %1 cannot be read any more, so the voyage sails %2 instead (%3)</source>
        <translation>La mer %1 ne peut plus être lue&#xa0;; le voyage se fait donc sur %2 (%3)</translation>
    </message>
    <message>
        <source>Open a Voyage or a Sea</source>
        <translation>Ouvrir un voyage ou une mer</translation>
    </message>
    <message>
        <source>Voyages and seas (*.voyage *.sorvane);;All files (*)</source>
        <translation>Voyages et mers (*.voyage *.sorvane);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>There is no file %1 to open.</source>
        <translation>Le fichier %1 à ouvrir n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The sea %1 cannot be opened: %2</source>
        <translation>La mer %1 ne peut pas être ouverte&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is neither a voyage nor a sea of %2, so it cannot be opened.</source>
        <translation>%1 n&apos;est ni un voyage ni une mer de %2 et ne peut donc pas être ouvert.</translation>
    </message>
    <message>
        <source>The file %1 holds the sea “%2”.</source>
        <translation>Le fichier %1 contient la mer «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>It is one of your seas. Sail it now?</source>
        <translation>C&apos;est l&apos;une de vos mers. Naviguer sur cette mer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Sail it now, or add it to your seas so that Choose Sea lists it?</source>
        <translation>Naviguer sur cette mer maintenant, ou l&apos;ajouter à vos mers pour que Choisir une mer la propose&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Sail Now</source>
        <translation>&amp;Naviguer maintenant</translation>
    </message>
    <message>
        <source>&amp;Add to Your Seas</source>
        <translation>&amp;Ajouter à vos mers</translation>
    </message>
    <message>
        <source>“%1” is one of your seas now: Choose Sea lists it.</source>
        <translation>«&#xa0;%1&#xa0;» fait maintenant partie de vos mers&#xa0;: Choisir une mer la propose.</translation>
    </message>
    <message>
        <source>Trial — press Escape to end it</source>
        <translation>Essai — appuyez sur Échap pour le terminer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>zoom in, zoom out, actual size, full screen</source>
        <translation>zoom avant, zoom arrière, taille réelle, plein écran</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reaches Every Control</source>
        <translation>Le clavier &amp;atteint chaque commande</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>With a screen reader the voyage&apos;s news is spoken as it happens, W says where the ship is and how far the next port, and Tab reaches every control.</source>
        <translation>Avec un lecteur d&apos;écran, les nouvelles du voyage sont dites dès qu&apos;elles arrivent, W dit où est le navire et à quelle distance le prochain port, et Tab atteint chaque commande.</translation>
    </message>
    <message>
        <source>&amp;Gamepad</source>
        <translation>&amp;Manette</translation>
    </message>
    <message>
        <source>Gamepads need SDL 2, which is not installed</source>
        <translation>Les manettes demandent SDL 2, qui n&apos;est pas installé</translation>
    </message>
    <message>
        <source>No gamepad found</source>
        <translation>Aucune manette trouvée</translation>
    </message>
    <message>
        <source>sail %1 times as fast</source>
        <translation>naviguer %1 fois plus vite</translation>
    </message>
    <message>
        <source>Fast &amp;Sailing</source>
        <translation>Navi&amp;gation rapide</translation>
    </message>
    <message>
        <source>Fast %1×</source>
        <translation>Rapide %1×</translation>
    </message>
    <message>
        <source>&amp;Arrow Keys Steer</source>
        <translation>&amp;Flèches à la barre</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (maintenue)</translation>
    </message>
    <message>
        <source>Average %1 of %2</source>
        <translation>Moyenne %1 sur %2</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail the tutorial?</source>
        <translation>Abandonner ce voyage et suivre le tutoriel&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutoriel</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Totals…</source>
        <translation>&amp;Totaux…</translation>
    </message>
    <message>
        <source>Racing %1</source>
        <extracomment>The status bar while racing: %1 is &quot;your best&quot;, &quot;the captain&quot; or &quot;the ghost&quot;</extracomment>
        <translation>Course contre %1</translation>
    </message>
    <message>
        <source>Race a Voyage</source>
        <translation>Courir contre un voyage</translation>
    </message>
    <message>
        <source>Voyages (*%1)</source>
        <translation>Voyages (*%1)</translation>
    </message>
    <message>
        <source>R&amp;ace…</source>
        <translation>Co&amp;urse…</translation>
    </message>
    <message>
        <source>Ghost&apos;s &amp;Wake</source>
        <translation>Si&amp;llage du fantôme</translation>
    </message>
    <message>
        <source>Car&amp;eer…</source>
        <translation>Carr&amp;ière…</translation>
    </message>
    <message>
        <source>Abandon this voyage and practise from here?</source>
        <translation>Abandonner ce voyage et s’entraîner à partir d’ici ?</translation>
    </message>
    <message>
        <source>Practice from %1 — press Escape to end it</source>
        <translation>Entraînement depuis %1 — appuyez sur Échap pour le terminer</translation>
    </message>
    <message>
        <source>To the S&amp;tart</source>
        <translation>Au &amp;début</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Frise chronologique</translation>
    </message>
    <message>
        <source>&amp;Back %1 Seconds</source>
        <translation>&amp;Reculer de %1 secondes</translation>
    </message>
    <message>
        <source>&amp;On %1 Seconds</source>
        <translation>Avancer de %1 &amp;secondes</translation>
    </message>
    <message>
        <source>Ta&amp;ke the Helm Here</source>
        <translation>Prendre la &amp;barre ici</translation>
    </message>
    <message>
        <source>&amp;Logbook…</source>
        <translation>&amp;Journal de bord…</translation>
    </message>
    <message>
        <source>Logbook of the Last &amp;Voyage</source>
        <translation>Journa&amp;l du dernier voyage</translation>
    </message>
    <message>
        <source>Logbook of a Voyage</source>
        <translation>Journal de bord d’un voyage</translation>
    </message>
    <message>
        <source>Voyages (*.voyage);;All files (*)</source>
        <translation>Voyages (*.voyage);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Medal</name>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Gold %1 · silver %2</source>
        <extracomment>The medals of a sea: %1 the time a win earns gold within, %2 silver</extracomment>
        <translation>Or %1 · argent %2</translation>
    </message>
    <message>
        <source>Gold medal — within %1</source>
        <translation>Médaille d’or — en %1 au plus</translation>
    </message>
    <message>
        <source>Silver medal — gold within %1</source>
        <translation>Médaille d’argent — l’or en %1 au plus</translation>
    </message>
    <message>
        <source>Bronze medal</source>
        <translation>Médaille de bronze</translation>
    </message>
    <message>
        <source>Bronze medal — silver within %1, gold within %2</source>
        <translation>Médaille de bronze — l’argent en %1 au plus, l’or en %2 au plus</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Won</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Lost on reputation</source>
        <translation>Perdu faute de réputation</translation>
    </message>
    <message>
        <source>Wrecked</source>
        <translation>Naufrage</translation>
    </message>
    <message>
        <source>Ran out of fuel</source>
        <translation>À court de carburant</translation>
    </message>
    <message>
        <source>Won on reputation. Average %1, new ports: %2, time: %3.</source>
        <translation>Gagné par la réputation. Moyenne %1, nouveaux ports&#xa0;: %2, durée&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Lost on reputation: you docked with a sum below %4. Average %1, new ports: %2, time: %3.</source>
        <translation>Perdu faute de réputation&#xa0;: accosté avec une somme inférieure à %4. Moyenne %1, nouveaux ports&#xa0;: %2, durée&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Wrecked: the hull fell to 0. Average %1, new ports: %2, time: %3.</source>
        <translation>Naufrage&#xa0;: la coque est tombée à 0. Moyenne %1, nouveaux ports&#xa0;: %2, durée&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The tank ran dry at sea. Average %1, new ports: %2, time: %3.</source>
        <translation>Le réservoir s&apos;est vidé en mer. Moyenne %1, nouveaux ports&#xa0;: %2, durée&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>ProofPanel</name>
    <message>
        <source>&amp;Prove It</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>%v of %m seeds</source>
        <translation>%v sur %m graines</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Victoires&#xa0;:</translation>
    </message>
    <message>
        <source>Median ticks of a win:</source>
        <translation>Ticks médians d&apos;une victoire&#xa0;:</translation>
    </message>
    <message>
        <source>Least fuel:</source>
        <translation>Carburant minimal&#xa0;:</translation>
    </message>
    <message>
        <source>Least hull:</source>
        <translation>Coque minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Lost most to:</source>
        <translation>Défaite la plus fréquente&#xa0;:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>The captain is sailing this sea…</source>
        <translation>Le capitaine navigue sur cette mer…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Out of time</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Proved: the captain wins this sea often enough.</source>
        <translation>Vérifiée&#xa0;: le capitaine gagne assez souvent sur cette mer.</translation>
    </message>
    <message>
        <source>Not proved: the captain wins this sea on fewer than %1 % of the seeds.</source>
        <translation>Non vérifiée&#xa0;: le capitaine gagne sur cette mer avec moins de %1&#xa0;% des graines.</translation>
    </message>
    <message>
        <source>This sea cannot be sailed: %1</source>
        <translation>Impossible de naviguer sur cette mer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Medals:</source>
        <translation>Médailles&#xa0;:</translation>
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
        <translation>Course</translation>
    </message>
    <message>
        <source>Your best on this sea</source>
        <translation>Ton record sur cette mer</translation>
    </message>
    <message>
        <source>The captain</source>
        <translation>Le capitaine</translation>
    </message>
    <message>
        <source>A voyage file…</source>
        <translation>Un fichier de voyage…</translation>
    </message>
    <message>
        <source>&amp;Sail against:</source>
        <translation>&amp;Naviguer contre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>The records could not be read (%1); they were moved aside to %2.</source>
        <translation>Le palmarès n&apos;a pas pu être lu (%1)&#xa0;; il a été mis de côté sous %2.</translation>
    </message>
    <message>
        <source>The records were written by a newer version of the game; new results are kept only until you quit.</source>
        <translation>Le palmarès a été écrit par une version plus récente du jeu&#xa0;; les nouveaux résultats ne sont conservés que jusqu&apos;à ce que vous quittiez.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read and were left out.</source>
        <translation>
            <numerusform>%n entrée n&apos;a pas pu être lue et a été ignorée.</numerusform>
            <numerusform>%n entrées n&apos;ont pas pu être lues et ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The records could not be saved (%1); they are kept and saved with the next result.</source>
        <translation>Le palmarès n&apos;a pas pu être enregistré (%1)&#xa0;; il est conservé et sera enregistré avec le prochain résultat.</translation>
    </message>
    <message>
        <source>The records are saved.</source>
        <translation>Le palmarès est enregistré.</translation>
    </message>
    <message>
        <source>The records would be larger than a records file may be, so the new results are not in the hall of fame: they were saved with all the records to %1.</source>
        <translation>Le palmarès dépasserait la taille permise à son fichier&#xa0;; les nouveaux résultats ne figurent donc pas au palmarès&#xa0;: ils ont été enregistrés avec tout le palmarès dans %1.</translation>
    </message>
    <message>
        <source>another copy of the game kept the records locked</source>
        <translation>une autre copie du jeu gardait le palmarès verrouillé</translation>
    </message>
    <message>
        <source>the lock file cannot be made in the data folder (%1)</source>
        <translation>le fichier de verrou ne peut pas être créé dans le dossier des données (%1)</translation>
    </message>
    <message>
        <source>The career could not be read (%1); it was moved aside to %2.</source>
        <translation>La carrière n&apos;a pas pu être lue (%1)&#xa0;; elle a été mise de côté dans %2.</translation>
    </message>
    <message>
        <source>The career was written by a newer version of the game; new medals are kept only until you quit.</source>
        <translation>La carrière a été écrite par une version plus récente du jeu&#xa0;; les nouvelles médailles ne sont conservées que jusqu&apos;à ce que vous quittiez.</translation>
    </message>
    <message numerus="yes">
        <source>%n sea(s) of the career could not be read and were left out.</source>
        <translation>
            <numerusform>%n mer de la carrière n&apos;a pas pu être lue et a été omise.</numerusform>
            <numerusform>%n mers de la carrière n&apos;ont pas pu être lues et ont été omises.</numerusform>
        </translation>
    </message>
    <message>
        <source>The career could not be saved (%1); it is kept and saved with the next medal.</source>
        <translation>La carrière n&apos;a pas pu être enregistrée (%1)&#xa0;; elle est conservée et sera enregistrée avec la prochaine médaille.</translation>
    </message>
    <message>
        <source>The career is saved.</source>
        <translation>La carrière est enregistrée.</translation>
    </message>
    <message>
        <source>The summaries for the totals could not be read (%1); they were moved aside to %2.</source>
        <translation>Les résumés pour les totaux n&apos;ont pas pu être lus (%1)&#xa0;; ils ont été déplacés vers %2.</translation>
    </message>
    <message>
        <source>The summaries for the totals were written by a newer version of the game; new voyages are kept in them only until you quit.</source>
        <translation>Les résumés pour les totaux ont été écrits par une version plus récente du jeu&#xa0;; les nouveaux voyages n&apos;y sont conservés que jusqu&apos;à ce que vous quittiez.</translation>
    </message>
    <message numerus="yes">
        <source>%n summary(s) for the totals could not be read and were left out.</source>
        <translation>
            <numerusform>%n résumé pour les totaux n&apos;a pas pu être lu et a été écarté.</numerusform>
            <numerusform>%n résumés pour les totaux n&apos;ont pas pu être lus et ont été écartés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The summaries for the totals could not be saved (%1); they are kept and saved with the next voyage.</source>
        <translation>Les résumés pour les totaux n&apos;ont pas pu être enregistrés (%1)&#xa0;; ils sont conservés et seront enregistrés avec le prochain voyage.</translation>
    </message>
    <message>
        <source>The summaries for the totals are saved.</source>
        <translation>Les résumés pour les totaux sont enregistrés.</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay %1× · %2 of %3</source>
        <translation>Rediffusion %1× · %2 sur %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>Resail</name>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, while the voyage stands paused at tick %3.</source>
        <translation>La ligne %1 du fichier de voyage arrive au tick %2, alors que le voyage est en pause au tick %3.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file gives a command the player could not give at tick %2.</source>
        <translation>La ligne %1 du fichier de voyage donne un ordre que le joueur ne pouvait pas donner au tick %2.</translation>
    </message>
</context>
<context>
    <name>Sea</name>
    <message>
        <source>Home waters</source>
        <translation>Eaux d&apos;attache</translation>
    </message>
    <message>
        <source>Open Reach</source>
        <translation>Grand Large</translation>
    </message>
    <message>
        <source>Coral Ring</source>
        <translation>Anneau de Corail</translation>
    </message>
    <message>
        <source>Long Passage</source>
        <translation>Le Long Passage</translation>
    </message>
    <message>
        <source>The Narrows</source>
        <translation>Le Goulet</translation>
    </message>
    <message>
        <source>Iron Reef</source>
        <translation>Récif de Fer</translation>
    </message>
    <message>
        <source>Shipbreaker Shoals</source>
        <translation>Hauts-fonds des Naufrages</translation>
    </message>
    <message>
        <source>Fog Strait</source>
        <translation>Détroit des Brumes</translation>
    </message>
    <message>
        <source>Squall Sea</source>
        <translation>Mer des Grains</translation>
    </message>
    <message>
        <source>Far Drift</source>
        <translation>Dérive Lointaine</translation>
    </message>
    <message>
        <source>Maelstrom</source>
        <translation>Maelström</translation>
    </message>
    <message>
        <source>Drifting Isles</source>
        <translation>Îles Dérivantes</translation>
    </message>
    <message>
        <source>Sea %1</source>
        <translation>Mer %1</translation>
    </message>
    <message>
        <source>Tutorial Bay</source>
        <translation>Baie d&apos;apprentissage</translation>
    </message>
</context>
<context>
    <name>SeaCanvas</name>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Home port</source>
        <translation>Port d&apos;attache</translation>
    </message>
</context>
<context>
    <name>SeaCharacter</name>
    <message>
        <source>open water, few rocks, ports spread wide</source>
        <translation>eaux libres, peu de rochers, ports très espacés</translation>
    </message>
    <message>
        <source>a ring of islands round a reef</source>
        <translation>un anneau d&apos;îles autour d&apos;un récif</translation>
    </message>
    <message>
        <source>the home port far off, every crossing a long one: fuel decides</source>
        <translation>le port d&apos;attache au loin, chaque traversée est longue&#xa0;: le carburant décide</translation>
    </message>
    <message>
        <source>a strait between two rock fields</source>
        <translation>un détroit entre deux champs de rochers</translation>
    </message>
    <message>
        <source>the ring again, round a reef that breaks hulls</source>
        <translation>de nouveau l&apos;anneau, autour d&apos;un récif qui brise les coques</translation>
    </message>
    <message>
        <source>rocks that cost 8 to 12 hull a tick, beside every lane</source>
        <translation>des rochers qui coûtent 8 à 12 de coque par tour, le long de chaque chenal</translation>
    </message>
    <message>
        <source>the Narrows under ten clouds</source>
        <translation>le Goulet sous dix nuages</translation>
    </message>
    <message>
        <source>a stormy sea of fourteen clouds</source>
        <translation>une mer agitée de quatorze nuages</translation>
    </message>
    <message>
        <source>long crossings, with islands and rocks that drift</source>
        <translation>de longues traversées, avec des îles et des rochers qui dérivent</translation>
    </message>
    <message>
        <source>long crossings, hard rocks, clouds and drifting islands and rocks</source>
        <translation>de longues traversées, des rochers durs, des nuages, des îles et des rochers qui dérivent</translation>
    </message>
    <message>
        <source>a drifting archipelago: six of its eight islands drift</source>
        <translation>un archipel à la dérive&#xa0;: six de ses huit îles dérivent</translation>
    </message>
    <message>
        <source>nine ports among rocks; the sea the game opens on</source>
        <translation>neuf ports parmi les rochers ; la mer par laquelle le jeu commence</translation>
    </message>
</context>
<context>
    <name>SeaDraft</name>
    <message>
        <source>My sea</source>
        <translation>Ma mer</translation>
    </message>
    <message>
        <source>Place Island</source>
        <translation>le placement d&apos;une île</translation>
    </message>
    <message>
        <source>Place Rock</source>
        <translation>le placement d&apos;un rocher</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>le déplacement</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>le décalage</translation>
    </message>
    <message>
        <source>Delete Island</source>
        <translation>la suppression d&apos;une île</translation>
    </message>
    <message>
        <source>Delete Rock</source>
        <translation>la suppression d&apos;un rocher</translation>
    </message>
    <message>
        <source>Rock&apos;s Side</source>
        <translation>la modification du côté</translation>
    </message>
    <message>
        <source>Rock&apos;s Damage</source>
        <translation>la modification des dégâts</translation>
    </message>
    <message>
        <source>Rock&apos;s Type</source>
        <translation>la modification du type</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>la modification des nuages</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>la modification du nom</translation>
    </message>
</context>
<context>
    <name>SeaEditor</name>
    <message>
        <source>Sea</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>&amp;Island</source>
        <translation>Î&amp;le</translation>
    </message>
    <message>
        <source>&amp;Rock</source>
        <translation>&amp;Rocher</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Island (I): a click or Space places an island</source>
        <translation>Île (I)&#xa0;: un clic ou Espace place une île</translation>
    </message>
    <message>
        <source>Rock (R): a click or Space places a rock with the fields beside</source>
        <translation>Rocher (R)&#xa0;: un clic ou Espace place un rocher selon les champs ci-contre</translation>
    </message>
    <message>
        <source>Select (S): a click or Space selects</source>
        <translation>Sélection (S)&#xa0;: un clic ou Espace sélectionne</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Save a &amp;Copy As…</source>
        <translation>Enregistrer une &amp;copie sous…</translation>
    </message>
    <message>
        <source>Sai&amp;l It</source>
        <translation>&amp;Naviguer</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Sea</source>
        <translation>&amp;Mer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Se&amp;a</source>
        <translation>M&amp;er</translation>
    </message>
    <message>
        <source>Click or Space: place (Select: select) · drag: move · arrows: nudge (Shift: 10 px), or move the cursor · Tab: next object · Esc: drop the selection · Delete: remove · Ctrl+Tab: leave the sea</source>
        <translation>Clic ou Espace&#xa0;: placer (Sélection&#xa0;: sélectionner) · glisser&#xa0;: déplacer · flèches&#xa0;: décaler (Maj&#xa0;: 10 px) ou déplacer le curseur · Tab&#xa0;: objet suivant · Échap&#xa0;: désélectionner · Suppr&#xa0;: supprimer · Ctrl+Tab&#xa0;: quitter la mer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Clouds:</source>
        <translation>N&amp;uages&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;ide:</source>
        <translation>&amp;Côté&#xa0;:</translation>
    </message>
    <message>
        <source>Da&amp;mage:</source>
        <translation>Dé&amp;gâts&#xa0;:</translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation>&amp;Type&#xa0;:</translation>
    </message>
    <message>
        <source>Sur&amp;vey</source>
        <translation>&amp;Relevé</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Selected rock</source>
        <translation>Rocher sélectionné</translation>
    </message>
    <message>
        <source>New rocks</source>
        <translation>Nouveaux rochers</translation>
    </message>
    <message>
        <source>Rock %1 at (%2, %3): side %4, damage %5, type %6</source>
        <translation>Rocher %1 en (%2, %3)&#xa0;: côté %4, dégâts %5, type %6</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3): the home port</source>
        <translation>Île %1 en (%2, %3)&#xa0;: le port d&apos;attache</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3)</source>
        <translation>Île %1 en (%2, %3)</translation>
    </message>
    <message>
        <source>The survey finds nothing to warn of.</source>
        <translation>Le relevé ne signale rien.</translation>
    </message>
    <message>
        <source>Unnamed sea</source>
        <translation>Mer sans nom</translation>
    </message>
    <message>
        <source>%1[*] — Sea Editor</source>
        <translation>%1[*] — Éditeur de mers</translation>
    </message>
    <message>
        <source>&amp;Save as your sea</source>
        <translation>&amp;Enregistrer dans vos mers</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>The sea could not be saved: %1</source>
        <translation>La mer n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved in your seas: %1</source>
        <translation>Enregistrée dans vos mers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save a Copy As</source>
        <translation>Enregistrer une copie sous</translation>
    </message>
    <message>
        <source>Seas (*.sorvane)</source>
        <translation>Mers (*.sorvane)</translation>
    </message>
    <message>
        <source>The copy could not be saved: %1</source>
        <translation>La copie n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>A copy saved as %1</source>
        <translation>Copie enregistrée sous %1</translation>
    </message>
    <message>
        <source>The draft could not be kept: %1</source>
        <translation>Le brouillon n&apos;a pas pu être conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save the changes to the sea “%1” before leaving the editor?</source>
        <translation>Enregistrer les modifications de la mer «&#xa0;%1&#xa0;» avant de quitter l&apos;éditeur&#xa0;?</translation>
    </message>
    <message>
        <source>Save as your sea</source>
        <translation>Enregistrer dans vos mers</translation>
    </message>
    <message>
        <source>Restore the sea you were making?</source>
        <translation>Restaurer la mer que vous étiez en train de créer&#xa0;?</translation>
    </message>
    <message>
        <source>“%1”, kept before the game ended.</source>
        <translation>«&#xa0;%1&#xa0;», conservée avant la fermeture du jeu.</translation>
    </message>
    <message>
        <source>The file of this sea was changed since you opened it, perhaps by another copy of the game. Both are kept: yours is saved as %1.</source>
        <translation>Le fichier de cette mer a été modifié depuis que vous l&apos;avez ouvert, peut-être par une autre copie du jeu. Les deux sont conservés&#xa0;: la vôtre est enregistrée sous %1.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
</context>
<context>
    <name>SeaSurvey</name>
    <message numerus="yes">
        <source>%n island(s): the sea can never be won (no second port pays)</source>
        <translation>
            <numerusform>%n île&#xa0;: la mer ne peut jamais être gagnée (aucun autre port ne rapporte)</numerusform>
            <numerusform>%n îles&#xa0;: la mer ne peut jamais être gagnée (aucun autre port ne rapporte)</numerusform>
        </translation>
    </message>
    <message>
        <source>no port lies within %1 px of the start at (%2, %3): the start fuel reaches none</source>
        <translation>aucun port à moins de %1 px du départ en (%2, %3)&#xa0;: le carburant de départ n&apos;en atteint aucun</translation>
    </message>
    <message>
        <source>port %1 at (%2, %3) is out of reach: no chain of hops (%4 px from the start, then %5 px on a full tank) leads there</source>
        <translation>le port %1 en (%2, %3) est hors de portée&#xa0;: aucune suite d&apos;étapes (%4 px depuis le départ, puis %5 px avec le plein) n&apos;y mène</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) lies under rock %4: every stay there costs hull</source>
        <translation>l&apos;île %1 en (%2, %3) est sous le rocher %4&#xa0;: chaque escale y coûte de la coque</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>l&apos;île %1 en (%2, %3) commence hors de la mer&#xa0;: elle dérivera</translation>
    </message>
    <message>
        <source>rock %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>le rocher %1 en (%2, %3) commence hors de la mer&#xa0;: il dérivera</translation>
    </message>
    <message>
        <source>and %1 more like these</source>
        <translation>et %1 autres semblables</translation>
    </message>
    <message>
        <source>more than %1 islands: their reach is not surveyed</source>
        <translation>plus de %1 îles&#xa0;: leur accessibilité n&apos;est pas relevée</translation>
    </message>
</context>
<context>
    <name>SeaView</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read (%2) nor moved aside (%3): the game starts with its defaults and does not keep your settings.</source>
        <translation>Le fichier de réglages %1 ne peut être ni lu (%2) ni mis de côté (%3)&#xa0;: le jeu démarre avec ses réglages par défaut et ne garde pas les vôtres.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2); it was moved aside to %3, and the game starts with its defaults.</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu (%2)&#xa0;; il a été mis de côté sous %3, et le jeu démarre avec ses réglages par défaut.</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This build of Sorvane plays no sound.</source>
        <translation>Cette version de Sorvane a été compilée sans son.</translation>
    </message>
    <message>
        <source>No sound device was found.</source>
        <translation>Aucun périphérique audio n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>The sound device could not be started.</source>
        <translation>Le périphérique audio n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read.</source>
        <translation>Les sons du jeu n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The sound device was disconnected.</source>
        <translation>Le périphérique audio a été déconnecté.</translation>
    </message>
    <message>
        <source>The game goes on without sound.</source>
        <translation>Le jeu continue sans son.</translation>
    </message>
    <message>
        <source>The sound libraries could not be loaded.</source>
        <translation>Les bibliothèques audio n&apos;ont pas pu être chargées.</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline</source>
        <translation>Frise chronologique</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>TotalsDialog</name>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Voyages sailed</source>
        <translation>Voyages effectués</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnés</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <source>Best average</source>
        <translation>Meilleure moyenne</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>Time at sea</source>
        <translation>Temps en mer</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Ports visités</translation>
    </message>
    <message>
        <source>All seas</source>
        <translation>Toutes les mers</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Chiffres</translation>
    </message>
    <message>
        <source>No voyage has been sailed yet.</source>
        <translation>Aucun voyage n’a encore été effectué.</translation>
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
        <translation>Meilleur temps par mer</translation>
    </message>
    <message>
        <source>Wins per week</source>
        <translation>Victoires par semaine</translation>
    </message>
    <message>
        <source>Sailed</source>
        <translation>Effectués</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Tutorial done: you won. The seas are yours.</source>
        <translation>Tutoriel terminé : vous avez gagné. Les mers sont à vous.</translation>
    </message>
    <message>
        <source>G sets sail. Escape leaves the tutorial at any moment.</source>
        <translation>G fait appareiller. Échap quitte le tutoriel à tout moment.</translation>
    </message>
    <message>
        <source>Sail onto the island to dock: each new port pays %1.</source>
        <translation>Naviguez sur l&apos;île pour accoster : chaque nouveau port rapporte %1.</translation>
    </message>
    <message>
        <source>Docked. The dotted circle is your fuel&apos;s reach: F buys fuel.</source>
        <translation>À quai. Le cercle pointillé est votre rayon : F achète du carburant.</translation>
    </message>
    <message>
        <source>Rocks and clouds cost hull: R repairs the ship.</source>
        <translation>Rochers et nuages coûtent de la coque : R répare le navire.</translation>
    </message>
    <message>
        <source>Set sail at full speed and watch the needle: your average rises.</source>
        <translation>Appareillez à toute vitesse et regardez l&apos;aiguille : votre moyenne monte.</translation>
    </message>
    <message>
        <source>Keep out of the clouds: under one you lose hull and reputation.</source>
        <translation>Évitez les nuages : sous l&apos;un d&apos;eux, vous perdez coque et réputation.</translation>
    </message>
    <message>
        <source>Dock at a new port with an average of %1 or more to win.</source>
        <translation>Accostez à un nouveau port avec %1 de moyenne ou plus pour gagner.</translation>
    </message>
    <message>
        <source>Tap D once or twice to steer for the island ahead on the right.</source>
        <translation>Appuyez une ou deux fois sur D pour gouverner vers l&apos;île devant à droite.</translation>
    </message>
</context>
<context>
    <name>Voyage</name>
    <message>
        <source>You not enought money to buy fuel</source>
        <translation>Vous n&apos;avez pas assez d&apos;argent pour acheter du carburant</translation>
    </message>
    <message>
        <source>You not buy more fuel</source>
        <translation>Le réservoir est plein, vous ne pouvez plus acheter de carburant</translation>
    </message>
    <message>
        <source>Not eought money to repair ship</source>
        <translation>Pas assez d&apos;argent pour réparer le navire</translation>
    </message>
    <message>
        <source>You lost this game!</source>
        <translation>Vous avez perdu la partie&#xa0;!</translation>
    </message>
    <message>
        <source>You are winner!</source>
        <translation>Vous avez gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Play new game?</source>
        <translation>Jouer une nouvelle partie&#xa0;?</translation>
    </message>
</context>
<context>
    <name>VoyageCheck</name>
    <message>
        <source>the voyage stops at tick %1 and never sails line %2</source>
        <translation>le voyage s’arrête au tick %1 et ne navigue jamais la ligne %2</translation>
    </message>
    <message>
        <source>its end at tick %1 (line %2) is never reached: at tick %3 the voyage is still under way</source>
        <translation>sa fin au tick %1 (ligne %2) n’est jamais atteinte : au tick %3 le voyage est encore en cours</translation>
    </message>
    <message>
        <source>it holds no event and no state hash</source>
        <translation>il ne contient aucun événement ni aucun hachage d’état</translation>
    </message>
    <message>
        <source>lines %1 to %2 come after its last state hash: nothing proves them</source>
        <translation>les lignes %1 à %2 viennent après son dernier hachage d’état : rien ne les prouve</translation>
    </message>
    <message>
        <source>Not proved: %1.</source>
        <translation>Non prouvé : %1.</translation>
    </message>
    <message>
        <source>at tick %1 the voyage is not the one it logged</source>
        <translation>au tick %1 le voyage n’est pas celui qu’il a consigné</translation>
    </message>
</context>
<context>
    <name>VoyageFile</name>
    <message>
        <source>The voyage file does not say how its voyage began.</source>
        <translation>Le fichier de voyage n&apos;indique pas comment son voyage a commencé.</translation>
    </message>
    <message>
        <source>The voyage file does not hold a whole sea.</source>
        <translation>Le fichier de voyage ne contient pas une mer entière.</translation>
    </message>
    <message>
        <source>This is not a voyage file.</source>
        <translation>Ce n&apos;est pas un fichier de voyage.</translation>
    </message>
    <message>
        <source>This voyage was written by a newer Sorvane (file format %1); this one reads format %2.</source>
        <translation>Ce voyage a été écrit par une version plus récente de Sorvane (format de fichier %1)&#xa0;; celle-ci lit le format %2.</translation>
    </message>
    <message>
        <source>This voyage was recorded with rules %1; this Sorvane plays rules %2.</source>
        <translation>Ce voyage a été enregistré avec les règles %1&#xa0;; cette version de Sorvane joue avec les règles %2.</translation>
    </message>
    <message>
        <source>The voyage&apos;s sea is not the one its hash names.</source>
        <translation>La mer du voyage n&apos;est pas celle que désigne son empreinte.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file is not an event of a voyage.</source>
        <translation>La ligne %1 du fichier de voyage n&apos;est pas un événement de voyage.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm by a step it does not make.</source>
        <translation>La ligne %1 du fichier de voyage tourne la barre d&apos;un cran qu&apos;elle ne peut pas faire.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file sets the lever where it does not go.</source>
        <translation>La ligne %1 du fichier de voyage met le levier sur une position qu&apos;il n&apos;a pas.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file holds no state hash.</source>
        <translation>La ligne %1 du fichier de voyage ne contient pas d&apos;empreinte d&apos;état.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not say how the voyage ended.</source>
        <translation>La ligne %1 du fichier de voyage n&apos;indique pas comment le voyage s&apos;est terminé.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not answer the question of a new game.</source>
        <translation>La ligne %1 du fichier de voyage ne répond pas à la question d&apos;une nouvelle partie.</translation>
    </message>
    <message>
        <source>The voyage file ends in the middle of line %1.</source>
        <translation>Le fichier de voyage s&apos;arrête au milieu de la ligne %1.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, before tick %3 of the line above.</source>
        <translation>La ligne %1 du fichier de voyage arrive au tick %2, avant le tick %3 de la ligne précédente.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes after the voyage ended.</source>
        <translation>La ligne %1 du fichier de voyage arrive après la fin du voyage.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file answers a question that was not asked.</source>
        <translation>La ligne %1 du fichier de voyage répond à une question qui n&apos;a pas été posée.</translation>
    </message>
    <message>
        <source>The voyage file is larger than the %1 MiB a voyage may be.</source>
        <translation>Le fichier de voyage dépasse les %1 Mio permis pour un voyage.</translation>
    </message>
    <message>
        <source>Cannot read the voyage file %1: %2</source>
        <translation>Impossible de lire le fichier de voyage %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm more often in one tick than a held helm does.</source>
        <translation>La ligne %1 du fichier de voyage tourne la barre plus souvent en un tick qu&apos;une barre tenue ne le fait.</translation>
    </message>
</context>
<context>
    <name>VoyageNews</name>
    <message>
        <source>Hull %1 percent</source>
        <translation>Coque à %1 pour cent</translation>
    </message>
    <message>
        <source>Setting sail.</source>
        <translation>Appareillage.</translation>
    </message>
    <message>
        <source>In port: money %1, average %2.</source>
        <translation>Au port&#xa0;: argent %1, moyenne %2.</translation>
    </message>
    <message>
        <source>Rock! %1.</source>
        <translation>Rocher&#xa0;! %1.</translation>
    </message>
    <message>
        <source>Under a cloud. %1.</source>
        <translation>Sous un nuage. %1.</translation>
    </message>
    <message>
        <source>Fuel low. %1.</source>
        <translation>Carburant bas. %1.</translation>
    </message>
</context>
<context>
    <name>VoyageWriting</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>This voyage is being sailed in another window.</source>
        <translation>Ce voyage est en cours dans une autre fenêtre.</translation>
    </message>
    <message>
        <source>The voyage file %1 was removed; it was written again from its start.</source>
        <translation>Le fichier de voyage %1 a été supprimé&#xa0;; il a été réécrit depuis son début.</translation>
    </message>
</context>
<context>
    <name>WatchVoyageDialog</name>
    <message>
        <source>Watch Voyage</source>
        <translation>Revoir un voyage</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Cannot be watched</source>
        <translation>Impossible à revoir</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Revoir</translation>
    </message>
    <message>
        <source>No voyage has been kept yet.</source>
        <translation>Aucun voyage n&apos;a encore été conservé.</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Inachevé</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Non prouvé</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Entraînement : %1</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Journal de bord</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nord-est</translation>
    </message>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>nord-ouest</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>sud-ouest</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sud-est</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>En avant toute</translation>
    </message>
    <message>
        <source>Speed %1 of %2</source>
        <translation>Vitesse %1 sur %2</translation>
    </message>
    <message>
        <source>Fuel %1 of %2: %3 s at full speed</source>
        <translation>Carburant %1 sur %2&#xa0;: %3 s à pleine vitesse</translation>
    </message>
    <message>
        <source>In port, heading %1, %2.</source>
        <translation>Au port, cap %1, %2.</translation>
    </message>
    <message>
        <source>At sea, heading %1, %2.</source>
        <translation>En mer, cap %1, %2.</translation>
    </message>
    <message>
        <source>A rock ahead.</source>
        <translation>Un rocher droit devant.</translation>
    </message>
    <message>
        <source>A cloud ahead.</source>
        <translation>Un nuage droit devant.</translation>
    </message>
    <message>
        <source>Clear ahead.</source>
        <translation>La voie est libre.</translation>
    </message>
    <message>
        <source>close by</source>
        <translation>tout près</translation>
    </message>
    <message>
        <source>a short sail</source>
        <translation>une courte traversée</translation>
    </message>
    <message>
        <source>a long sail</source>
        <translation>une longue traversée</translation>
    </message>
    <message>
        <source>Nearest new port: %1 to the %2, about %3 seconds at full speed.</source>
        <translation>Nouveau port le plus proche&#xa0;: %1, direction %2, environ %3 secondes à pleine vitesse.</translation>
    </message>
</context>
<context>
    <name>YourSeas</name>
    <message numerus="yes">
        <source>%1 is not a sea: a sea file holds one map, this one %n.</source>
        <translation>
            <numerusform>%1 n&apos;est pas une mer&#xa0;: un fichier de mer contient une seule carte, celui-ci en contient %n.</numerusform>
            <numerusform>%1 n&apos;est pas une mer&#xa0;: un fichier de mer contient une seule carte, celui-ci en contient %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sea would not read back as it is.</source>
        <translation>La mer ne se relirait pas telle qu&apos;elle est.</translation>
    </message>
    <message>
        <source>The sea cannot be written as a chart (%1).</source>
        <translation>La mer ne peut pas être écrite sous forme de carte marine (%1).</translation>
    </message>
    <message>
        <source>The sea could not be saved to %1 (%2).</source>
        <translation>La mer n&apos;a pas pu être enregistrée dans %1 (%2).</translation>
    </message>
    <message>
        <source>it reads back as another sea</source>
        <translation>elle se relit comme une autre mer</translation>
    </message>
    <message>
        <source>The sea was written to %1 but does not read back (%2).</source>
        <translation>La mer a été écrite dans %1 mais ne se relit pas (%2).</translation>
    </message>
    <message>
        <source>There is no free name for the sea in %1.</source>
        <translation>Aucun nom libre pour la mer dans %1.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made: something else lies there.</source>
        <translation>Le dossier de vos mers, %1, ne peut pas être créé&#xa0;: quelque chose d&apos;autre s&apos;y trouve déjà.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made.</source>
        <translation>Le dossier de vos mers, %1, ne peut pas être créé.</translation>
    </message>
    <message>
        <source>the file holds no sea chart</source>
        <translation>le fichier ne contient aucune carte de mer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sail a sea of islands, rocks and clouds from port to port.</source>
        <translation>Naviguez de port en port sur une mer d&apos;îles, de rochers et de nuages.</translation>
    </message>
    <message>
        <source>Sail the chart in FILE (default: %1).</source>
        <translation>Naviguer sur la carte marine du fichier FICHIER (par défaut&#xa0;: %1).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Sail map N of the chart instead of map 0.</source>
        <translation>Naviguer sur la carte N de la carte marine au lieu de la carte 0.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Watch the voyage recorded in FILE.</source>
        <translation>Revoir le voyage enregistré dans FICHIER.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Resume the voyage left under way, if there is one.</source>
        <translation>Reprendre le voyage laissé en cours, s&apos;il y en a un.</translation>
    </message>
    <message>
        <source>Open Choose Sea at the start.</source>
        <translation>Ouvrir Choisir une mer au démarrage.</translation>
    </message>
    <message>
        <source>A voyage to watch (.voyage) or a sea to sail or keep (.sorvane).</source>
        <translation>Un voyage à revoir (.voyage) ou une mer à naviguer ou à garder (.sorvane).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume and --choose-sea cannot be given together</source>
        <translation>FICHIER, --replay, --resume et --choose-sea ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>Race the ship of the voyage recorded in FILE.</source>
        <translation>Courir contre le navire du voyage enregistré dans FILE.</translation>
    </message>
    <message>
        <source>Race the captain&apos;s ghost on the chosen sea.</source>
        <translation>Courir contre le fantôme du capitaine sur la mer choisie.</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume, --choose-sea, --race and --race-captain cannot be given together</source>
        <translation>FILE, --replay, --resume, --choose-sea, --race et --race-captain ne peuvent pas être donnés ensemble</translation>
    </message>
</context>
</TS>
