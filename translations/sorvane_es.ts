<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <source>Hull</source>
        <translation>Casco</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Reputación</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Repostar</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Reparar barco</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>ZARPAR</translation>
    </message>
    <message>
        <source>Buy %1 fuel for %2 money (F)</source>
        <translation>Comprar %1 de combustible por %2 de dinero (F)</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money a point (R)</source>
        <translation>Reparar el casco a %1 de dinero por punto (R)</translation>
    </message>
    <message>
        <source>Set sail (G)</source>
        <translation>Zarpar (G)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>A toda máquina</translation>
    </message>
    <message>
        <source>Hold to turn to port (A or ,)</source>
        <translation>Mantén pulsado para virar a babor (A o ,)</translation>
    </message>
    <message>
        <source>Hold to turn to starboard (D or .)</source>
        <translation>Mantén pulsado para virar a estribor (D o .)</translation>
    </message>
    <message>
        <source>Turn to port</source>
        <translation>Virar a babor</translation>
    </message>
    <message>
        <source>Turn to starboard</source>
        <translation>Virar a estribor</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Timón</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Media %1</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money</source>
        <translation>Reparar el casco por %1 de dinero</translation>
    </message>
    <message>
        <source>Repair price</source>
        <translation>Precio de la reparación</translation>
    </message>
    <message>
        <source>%1 money</source>
        <translation>%1 de dinero</translation>
    </message>
    <message>
        <source>The needle shows the average: its marks stand at %1, from left to right. Dock with an average of %2 or more to win.</source>
        <translation>La aguja muestra la media: sus marcas están en %1, de izquierda a derecha. Atraca con una media de %2 o más para ganar.</translation>
    </message>
</context>
<context>
    <name>CareerDialog</name>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronce</translation>
    </message>
    <message>
        <source>No medal yet</source>
        <translation>Aún sin medalla</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>Carrera</translation>
    </message>
    <message>
        <source>The seas in order of difficulty. A medal on a sea opens the next one; Choose Sea still sails any sea. Seas won: %1 of %2.</source>
        <translation>Los mares por orden de dificultad. Una medalla en un mar abre el siguiente; Elegir mar sigue navegando cualquier mar. Mares ganados: %1 de %2.</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Medalla</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>&amp;Zarpar</translation>
    </message>
    <message>
        <source>Open: a win here gives a medal and opens the next sea.</source>
        <translation>Abierto: una victoria aquí da una medalla y abre el mar siguiente.</translation>
    </message>
    <message>
        <source>Won with %1. Sail it again for a better medal.</source>
        <translation>Ganado con %1. Navégalo de nuevo para conseguir una medalla mejor.</translation>
    </message>
    <message>
        <source>Locked. Medals still to win before it opens: %1.</source>
        <translation>Bloqueado. Medallas que faltan para abrirlo: %1.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>This sea needs “%1”, which only a newer Sorvane has.</source>
        <translation>Este mar necesita «%1», que solo tiene una versión más reciente de Sorvane.</translation>
    </message>
    <message>
        <source>This sea needs “%1”, which comes with Sorvane %2.</source>
        <translation>Este mar necesita «%1», que llega con Sorvane %2.</translation>
    </message>
</context>
<context>
    <name>ChooseSeaDialog</name>
    <message>
        <source>Choose Sea</source>
        <translation>Elegir mar</translation>
    </message>
    <message>
        <source>Won ✓  best %1</source>
        <translation>Superado ✓  mejor %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2</source>
        <translation>Dificultad %1 de %2</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>&amp;Zarpar</translation>
    </message>
    <message>
        <source>Your seas</source>
        <translation>Tus mares</translation>
    </message>
    <message>
        <source>&amp;Edit a Copy</source>
        <translation>&amp;Editar una copia</translation>
    </message>
    <message>
        <source>Opens the sea editor on this sea; a shipped sea is saved as one of your seas</source>
        <translation>Abre el editor de mares con este mar; un mar incluido en el juego se guarda como uno de tus mares</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>sin comprobar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Gold: a win within %1. Silver: within %2. Bronze: any win.</source>
        <translation>Oro: una victoria en %1 o menos. Plata: en %2 o menos. Bronce: cualquier victoria.</translation>
    </message>
    <message>
        <source>Gold ✓  best %1</source>
        <translation>Oro ✓  mejor %1</translation>
    </message>
    <message>
        <source>Silver ✓  best %1</source>
        <translation>Plata ✓  mejor %1</translation>
    </message>
    <message>
        <source>Bronze ✓  best %1</source>
        <translation>Bronce ✓  mejor %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print these options and exit.</source>
        <translation>Muestra estas opciones y sale.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>--%1 needs a whole number, not &apos;%2&apos;</source>
        <translation>--%1 necesita un número entero, no &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>DraftFile</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de %1.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1</source>
        <comment>The frame around an error in a chart: %1 is its English text, kept as it is</comment>
        <translation>No se puede leer la carta náutica: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Gamepad</name>
    <message>
        <source>Gamepad</source>
        <translation>Mando</translation>
    </message>
</context>
<context>
    <name>GhostRace</name>
    <message>
        <source>your best</source>
        <translation>tu mejor marca</translation>
    </message>
    <message>
        <source>the captain</source>
        <translation>el capitán</translation>
    </message>
    <message>
        <source>the ghost</source>
        <translation>el fantasma</translation>
    </message>
    <message>
        <source>Port %1 · %2 never docked here</source>
        <translation>Puerto %1 · %2 nunca atracó aquí</translation>
    </message>
    <message>
        <source>Port %1 · level with %2</source>
        <translation>Puerto %1 · empatado con %2</translation>
    </message>
    <message>
        <source>Port %1 · %2 ahead of %3</source>
        <translation>Puerto %1 · %2 por delante de %3</translation>
    </message>
    <message>
        <source>Port %1 · %2 behind %3</source>
        <translation>Puerto %1 · %2 por detrás de %3</translation>
    </message>
    <message>
        <source>You finished level with %1.</source>
        <translation>Terminaste empatado con %1.</translation>
    </message>
    <message>
        <source>You finished %1 ahead of %2.</source>
        <translation>Terminaste %1 por delante de %2.</translation>
    </message>
    <message>
        <source>You finished %1 behind %2.</source>
        <translation>Terminaste %1 por detrás de %2.</translation>
    </message>
    <message>
        <source>You won the race: %1 did not win.</source>
        <translation>Ganaste la carrera: %1 no ganó.</translation>
    </message>
    <message>
        <source>You lost the race: %1 won in %2.</source>
        <translation>Perdiste la carrera: %1 ganó en %2.</translation>
    </message>
    <message>
        <source>Neither you nor %1 won.</source>
        <translation>Ni tú ni %1 ganaron.</translation>
    </message>
    <message>
        <source>The captain cannot win this sea from this start: its ghost will not finish.</source>
        <translation>El capitán no puede ganar este mar desde esta salida: su fantasma no llegará a la meta.</translation>
    </message>
</context>
<context>
    <name>HallOfFameDialog</name>
    <message>
        <source>No voyage has been recorded yet.</source>
        <translation>Aún no hay ninguna travesía registrada.</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Time sailed</source>
        <translation>Tiempo de navegación</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>&amp;Seas</source>
        <translation>&amp;Mares</translation>
    </message>
    <message>
        <source>&amp;Best wins</source>
        <translation>Mejores vic&amp;torias</translation>
    </message>
    <message>
        <source>Voyages sailed:</source>
        <translation>Travesías realizadas:</translation>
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
        <translation>Medalla</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Competir</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Bitácora</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Hint: G sets sail; A and D steer; the lever sets the speed.</source>
        <translation>Consejo: G zarpa; A y D gobiernan; la palanca fija la velocidad.</translation>
    </message>
    <message>
        <source>Hint: the dotted circle is your fuel&apos;s reach; F buys fuel in port.</source>
        <translation>Consejo: el círculo punteado es el alcance del combustible; F repone en puerto.</translation>
    </message>
    <message>
        <source>Hint: clouds cost hull and reputation while you are under them.</source>
        <translation>Consejo: las nubes cuestan casco y reputación mientras está bajo ellas.</translation>
    </message>
    <message>
        <source>Hint: rocks cost hull; R repairs the ship in port.</source>
        <translation>Consejo: las rocas cuestan casco; R repara en puerto.</translation>
    </message>
    <message>
        <source>Average %1 — dock at %2+ to win: full speed, sound hull.</source>
        <translation>Media %1 — atraque con %2+ para ganar: toda máquina, casco sano.</translation>
    </message>
    <message>
        <source>Hint: a long stay in port costs reputation; G sets sail.</source>
        <translation>Consejo: una estancia larga en puerto cuesta reputación; G zarpa.</translation>
    </message>
    <message>
        <source>Hint: A and D steer; the arrows set the speed.</source>
        <translation>Consejo: A y D gobiernan; las flechas fijan la velocidad.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>no se pudo crear el archivo de bloqueo %1</translation>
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
        <translation>ruta</translation>
    </message>
    <message>
        <source>hull lost on a rock</source>
        <translation>casco dañado en una roca</translation>
    </message>
    <message>
        <source>in a cloud</source>
        <translation>en una nube</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>el final</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Reputation average</source>
        <translation>Reputación media</translation>
    </message>
    <message>
        <source>average</source>
        <translation>media</translation>
    </message>
    <message>
        <source>sum of −50 loses</source>
        <translation>suma bajo −50 pierde</translation>
    </message>
    <message>
        <source>100 wins</source>
        <translation>100 gana</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>Casco</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Sin probar</translation>
    </message>
    <message>
        <source>Stopped under way</source>
        <translation>Detenida en curso</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Puertos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Logbook: %1 — %2</source>
        <translation>Bitácora: %1 — %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Medalla</translation>
    </message>
</context>
<context>
    <name>LogbookWindow</name>
    <message>
        <source>Logbook of %1</source>
        <translation>Bitácora de %1</translation>
    </message>
    <message>
        <source>The route and the plots of the voyage</source>
        <translation>La ruta y las gráficas de la travesía</translation>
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
        <translation>Puertos atracados:</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Puertos atracados</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>&amp;Save as Picture…</source>
        <translation>&amp;Guardar como imagen…</translation>
    </message>
    <message>
        <source>Save as Picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>No se pudo guardar la imagen: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Abandon this voyage and start a new one?</source>
        <translation>¿Abandonar esta travesía y empezar una nueva?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;New Voyage</source>
        <translation>&amp;Nueva travesía</translation>
    </message>
    <message>
        <source>&amp;Choose Sea…</source>
        <translation>&amp;Elegir mar…</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Demostración</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>Salón de la &amp;fama</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Resume Voyage</source>
        <translation>&amp;Reanudar travesía</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>Reproducir &amp;sonidos</translation>
    </message>
    <message>
        <source>&amp;Watch Voyage…</source>
        <translation>&amp;Ver travesía…</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Más &amp;rápido</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>Más &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Jump to the End</source>
        <translation>&amp;Saltar al final</translation>
    </message>
    <message>
        <source>Stop &amp;Watching</source>
        <translation>&amp;Dejar de ver</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Repetición</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Set sail</source>
        <translation>Zarpar</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Repostar</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Reparar barco</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Mejor %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>Sail from port to port: every island you reach other than the one you left pays %1.

The ship burns fuel while it moves (the dotted circle is how far the tank carries it); rocks and clouds cost hull, and an empty tank at sea or a wrecked hull loses the game.

In port: Buy fuel (%2 for %3 money), Repair ship (%4 money a hull point), and GO to set sail.

Good speed and a sound hull raise your reputation. Dock with an average of %5 or more to win; dock with a reputation below %6 and you lose.</source>
        <translation>Navega de puerto en puerto: cada isla a la que llegues, salvo la que acabas de dejar, paga %1.

El barco gasta combustible mientras se mueve (el círculo punteado marca hasta dónde llega con lo que queda en el depósito); las rocas y las nubes dañan el casco, y quedarse sin combustible en el mar o con el casco destrozado hace perder la partida.

En puerto: Repostar (%2 por %3 de dinero), Reparar barco (%4 de dinero por punto de casco) y ZARPAR para hacerse a la mar.

La buena velocidad y un casco en buen estado aumentan tu reputación. Atraca con una media de %5 o más para ganar; si atracas con una reputación inferior a %6, pierdes.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>A small sailing game: steer between islands, rocks and drifting clouds, earn your money from port to port and win on your reputation as a captain.</source>
        <translation>Un pequeño juego de navegación: navega entre islas, rocas y nubes a la deriva, gana dinero de puerto en puerto y triunfa por tu reputación como capitán.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libre bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>The voyage cannot be written: %1</source>
        <translation>No se puede guardar la travesía: %1</translation>
    </message>
    <message>
        <source>This voyage has ended: it can be watched, not resumed.</source>
        <translation>Esta travesía ha terminado: se puede ver, pero no reanudar.</translation>
    </message>
    <message>
        <source>This voyage no longer fits this Sorvane at %1 (tick %2).</source>
        <translation>Esta travesía ya no coincide con esta versión de Sorvane en %1 (tic %2).</translation>
    </message>
    <message>
        <source>Demo — press any key to take the helm</source>
        <translation>Demo — pulse una tecla para tomar el timón</translation>
    </message>
    <message>
        <source>Abandon this voyage and let the captain sail a demo?</source>
        <translation>¿Abandonar esta travesía y dejar que el capitán navegue una demo?</translation>
    </message>
    <message>
        <source>Abandon this voyage and watch the recorded one?</source>
        <translation>¿Abandonar esta travesía y ver la grabada?</translation>
    </message>
    <message>
        <source>Abandon this voyage and resume the one you left?</source>
        <translation>¿Abandonar esta travesía y reanudar la que dejó?</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>turn to port</source>
        <translation>virar a babor</translation>
    </message>
    <message>
        <source>turn to starboard</source>
        <translation>virar a estribor</translation>
    </message>
    <message>
        <source>the lever a step toward Reverse</source>
        <translation>la palanca un paso hacia Atrás</translation>
    </message>
    <message>
        <source>the lever a step toward Full speed</source>
        <translation>la palanca un paso hacia A toda máquina</translation>
    </message>
    <message>
        <source>the lever to Reverse, to Full speed</source>
        <translation>la palanca a Atrás, a A toda máquina</translation>
    </message>
    <message>
        <source>pause; while watching a voyage, stop watching</source>
        <translation>pausa; al ver una travesía, dejar de verla</translation>
    </message>
    <message>
        <source>while watching a voyage: %1</source>
        <translation>al ver una travesía: %1</translation>
    </message>
    <message>
        <source>any other key, a click</source>
        <translation>cualquier otra tecla, un clic</translation>
    </message>
    <message>
        <source>during the demo: take the helm</source>
        <translation>durante la demo: tomar el timón</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>Your voyage on %1 can be resumed: Game &gt; Resume Voyage</source>
        <translation>Su travesía en %1 puede reanudarse: Juego &gt; Reanudar travesía</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>Mostrar &amp;pistas</translation>
    </message>
    <message>
        <source>&amp;Clear Sea</source>
        <translation>Mar &amp;claro</translation>
    </message>
    <message>
        <source>Where am I?</source>
        <translation>¿Dónde estoy?</translation>
    </message>
    <message>
        <source>Settings &gt; Show Hints gives a line of help in the status bar at the moments of a first voyage. Settings &gt; Clear Sea outlines rocks and clouds and keeps the ship and its fuel circle visible above the clouds.</source>
        <translation>Configuración &gt; Mostrar pistas da una línea de ayuda en la barra de estado en los momentos de una primera travesía. Configuración &gt; Mar claro contornea rocas y nubes y mantiene el barco y su círculo de combustible visibles sobre las nubes.</translation>
    </message>
    <message>
        <source>There is no voyage left under way to resume.</source>
        <translation>No hay ninguna travesía en curso que reanudar.</translation>
    </message>
    <message>
        <source>&amp;Make a Sea…</source>
        <translation>&amp;Crear un mar…</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail a trial of your sea?</source>
        <translation>¿Abandonar esta travesía y hacer una prueba en tu mar?</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>The sea %1 cannot be read any more, so the voyage sails %2 instead (%3)</source>
        <translation>El mar %1 ya no se puede leer, así que la travesía navega por %2 en su lugar (%3)</translation>
    </message>
    <message>
        <source>Open a Voyage or a Sea</source>
        <translation>Abrir una travesía o un mar</translation>
    </message>
    <message>
        <source>Voyages and seas (*.voyage *.sorvane);;All files (*)</source>
        <translation>Travesías y mares (*.voyage *.sorvane);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>There is no file %1 to open.</source>
        <translation>No hay ningún archivo %1 que abrir.</translation>
    </message>
    <message>
        <source>The sea %1 cannot be opened: %2</source>
        <translation>No se puede abrir el mar %1: %2</translation>
    </message>
    <message>
        <source>%1 is neither a voyage nor a sea of %2, so it cannot be opened.</source>
        <translation>%1 no es ni una travesía ni un mar de %2, así que no se puede abrir.</translation>
    </message>
    <message>
        <source>The file %1 holds the sea “%2”.</source>
        <translation>El archivo %1 contiene el mar «%2».</translation>
    </message>
    <message>
        <source>It is one of your seas. Sail it now?</source>
        <translation>Es uno de tus mares. ¿Navegarlo ahora?</translation>
    </message>
    <message>
        <source>Sail it now, or add it to your seas so that Choose Sea lists it?</source>
        <translation>¿Navegarlo ahora o añadirlo a tus mares para que aparezca en Elegir mar?</translation>
    </message>
    <message>
        <source>&amp;Sail Now</source>
        <translation>&amp;Zarpar ahora</translation>
    </message>
    <message>
        <source>&amp;Add to Your Seas</source>
        <translation>&amp;Añadir a tus mares</translation>
    </message>
    <message>
        <source>“%1” is one of your seas now: Choose Sea lists it.</source>
        <translation>«%1» ya es uno de tus mares: aparece en Elegir mar.</translation>
    </message>
    <message>
        <source>Trial — press Escape to end it</source>
        <translation>Prueba — pulsa Escape para terminarla</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>zoom in, zoom out, actual size, full screen</source>
        <translation>acercar, alejar, tamaño real, pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reaches Every Control</source>
        <translation>El &amp;teclado llega a todos los controles</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reanudado</translation>
    </message>
    <message>
        <source>With a screen reader the voyage&apos;s news is spoken as it happens, W says where the ship is and how far the next port, and Tab reaches every control.</source>
        <translation>Con un lector de pantalla, las noticias del viaje se dicen en cuanto ocurren, W dice dónde está el barco y a qué distancia el próximo puerto, y Tab llega a todos los controles.</translation>
    </message>
    <message>
        <source>&amp;Gamepad</source>
        <translation>&amp;Mando</translation>
    </message>
    <message>
        <source>Gamepads need SDL 2, which is not installed</source>
        <translation>Los mandos necesitan SDL 2, que no está instalado</translation>
    </message>
    <message>
        <source>No gamepad found</source>
        <translation>No se encontró ningún mando</translation>
    </message>
    <message>
        <source>sail %1 times as fast</source>
        <translation>navegar %1 veces más rápido</translation>
    </message>
    <message>
        <source>Fast &amp;Sailing</source>
        <translation>Nave&amp;gación rápida</translation>
    </message>
    <message>
        <source>Fast %1×</source>
        <translation>Rápido %1×</translation>
    </message>
    <message>
        <source>&amp;Arrow Keys Steer</source>
        <translation>&amp;Flechas al timón</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (mantenida)</translation>
    </message>
    <message>
        <source>Average %1 of %2</source>
        <translation>Media %1 de %2</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail the tutorial?</source>
        <translation>¿Abandonar esta travesía y navegar el tutorial?</translation>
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
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>&amp;Totals…</source>
        <translation>&amp;Totales…</translation>
    </message>
    <message>
        <source>Racing %1</source>
        <extracomment>The status bar while racing: %1 is &quot;your best&quot;, &quot;the captain&quot; or &quot;the ghost&quot;</extracomment>
        <translation>Compitiendo contra %1</translation>
    </message>
    <message>
        <source>Race a Voyage</source>
        <translation>Competir contra una travesía</translation>
    </message>
    <message>
        <source>Voyages (*%1)</source>
        <translation>Travesías (*%1)</translation>
    </message>
    <message>
        <source>R&amp;ace…</source>
        <translation>Compet&amp;ir…</translation>
    </message>
    <message>
        <source>Ghost&apos;s &amp;Wake</source>
        <translation>&amp;Estela del fantasma</translation>
    </message>
    <message>
        <source>Car&amp;eer…</source>
        <translation>&amp;Modo carrera…</translation>
    </message>
    <message>
        <source>Abandon this voyage and practise from here?</source>
        <translation>¿Abandonar esta travesía y practicar desde aquí?</translation>
    </message>
    <message>
        <source>Practice from %1 — press Escape to end it</source>
        <translation>Práctica desde %1 — pulsa Escape para terminarla</translation>
    </message>
    <message>
        <source>To the S&amp;tart</source>
        <translation>Al &amp;principio</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>&amp;Back %1 Seconds</source>
        <translation>&amp;Atrás %1 segundos</translation>
    </message>
    <message>
        <source>&amp;On %1 Seconds</source>
        <translation>&amp;Ir %1 segundos adelante</translation>
    </message>
    <message>
        <source>Ta&amp;ke the Helm Here</source>
        <translation>T&amp;omar el timón aquí</translation>
    </message>
    <message>
        <source>&amp;Logbook…</source>
        <translation>&amp;Bitácora…</translation>
    </message>
    <message>
        <source>Logbook of the Last &amp;Voyage</source>
        <translation>Bitácora de la ú&amp;ltima travesía</translation>
    </message>
    <message>
        <source>Logbook of a Voyage</source>
        <translation>Bitácora de una travesía</translation>
    </message>
    <message>
        <source>Voyages (*.voyage);;All files (*)</source>
        <translation>Travesías (*.voyage);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Medal</name>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronce</translation>
    </message>
    <message>
        <source>Gold %1 · silver %2</source>
        <extracomment>The medals of a sea: %1 the time a win earns gold within, %2 silver</extracomment>
        <translation>Oro %1 · plata %2</translation>
    </message>
    <message>
        <source>Gold medal — within %1</source>
        <translation>Medalla de oro — en %1 o menos</translation>
    </message>
    <message>
        <source>Silver medal — gold within %1</source>
        <translation>Medalla de plata — oro en %1 o menos</translation>
    </message>
    <message>
        <source>Bronze medal</source>
        <translation>Medalla de bronce</translation>
    </message>
    <message>
        <source>Bronze medal — silver within %1, gold within %2</source>
        <translation>Medalla de bronce — plata en %1 o menos, oro en %2 o menos</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Won</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Lost on reputation</source>
        <translation>Derrota por reputación</translation>
    </message>
    <message>
        <source>Wrecked</source>
        <translation>Naufragio</translation>
    </message>
    <message>
        <source>Ran out of fuel</source>
        <translation>Sin combustible</translation>
    </message>
    <message>
        <source>Won on reputation. Average %1, new ports: %2, time: %3.</source>
        <translation>Ganada por reputación. Media %1, puertos nuevos: %2, tiempo: %3.</translation>
    </message>
    <message>
        <source>Lost on reputation: you docked with a sum below %4. Average %1, new ports: %2, time: %3.</source>
        <translation>Perdida por reputación: atracó con una suma inferior a %4. Media %1, puertos nuevos: %2, tiempo: %3.</translation>
    </message>
    <message>
        <source>Wrecked: the hull fell to 0. Average %1, new ports: %2, time: %3.</source>
        <translation>Naufragio: el casco cayó a 0. Media %1, puertos nuevos: %2, tiempo: %3.</translation>
    </message>
    <message>
        <source>The tank ran dry at sea. Average %1, new ports: %2, time: %3.</source>
        <translation>El tanque se vació en el mar. Media %1, puertos nuevos: %2, tiempo: %3.</translation>
    </message>
</context>
<context>
    <name>ProofPanel</name>
    <message>
        <source>&amp;Prove It</source>
        <translation>&amp;Comprobarlo</translation>
    </message>
    <message>
        <source>%v of %m seeds</source>
        <translation>%v de %m semillas</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Victorias:</translation>
    </message>
    <message>
        <source>Median ticks of a win:</source>
        <translation>Mediana de tics por victoria:</translation>
    </message>
    <message>
        <source>Least fuel:</source>
        <translation>Combustible mínimo:</translation>
    </message>
    <message>
        <source>Least hull:</source>
        <translation>Casco mínimo:</translation>
    </message>
    <message>
        <source>Lost most to:</source>
        <translation>Derrota más común:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Dificultad:</translation>
    </message>
    <message>
        <source>The captain is sailing this sea…</source>
        <translation>El capitán está navegando este mar…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Out of time</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>Proved: the captain wins this sea often enough.</source>
        <translation>Comprobado: el capitán gana este mar con suficiente frecuencia.</translation>
    </message>
    <message>
        <source>Not proved: the captain wins this sea on fewer than %1 % of the seeds.</source>
        <translation>No comprobado: el capitán gana este mar en menos del %1 % de las semillas.</translation>
    </message>
    <message>
        <source>This sea cannot be sailed: %1</source>
        <translation>Este mar no se puede navegar: %1</translation>
    </message>
    <message>
        <source>Medals:</source>
        <translation>Medallas:</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RaceDialog</name>
    <message>
        <source>Race</source>
        <translation>Carrera</translation>
    </message>
    <message>
        <source>Your best on this sea</source>
        <translation>Tu mejor marca en este mar</translation>
    </message>
    <message>
        <source>The captain</source>
        <translation>El capitán</translation>
    </message>
    <message>
        <source>A voyage file…</source>
        <translation>Un archivo de travesía…</translation>
    </message>
    <message>
        <source>&amp;Sail against:</source>
        <translation>&amp;Navegar contra:</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>The records could not be read (%1); they were moved aside to %2.</source>
        <translation>No se pudieron leer los récords (%1); se han movido a %2.</translation>
    </message>
    <message>
        <source>The records were written by a newer version of the game; new results are kept only until you quit.</source>
        <translation>Los récords se escribieron con una versión más reciente del juego; los resultados nuevos solo se conservan hasta que salgas.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read and were left out.</source>
        <translation>
            <numerusform>No se pudo leer %n récord y se ha omitido.</numerusform>
            <numerusform>No se pudieron leer %n récords y se han omitido.</numerusform>
        </translation>
    </message>
    <message>
        <source>The records could not be saved (%1); they are kept and saved with the next result.</source>
        <translation>No se pudieron guardar los récords (%1); se conservan y se guardarán con el próximo resultado.</translation>
    </message>
    <message>
        <source>The records are saved.</source>
        <translation>Los récords se han guardado.</translation>
    </message>
    <message>
        <source>The records would be larger than a records file may be, so the new results are not in the hall of fame: they were saved with all the records to %1.</source>
        <translation>Los récords superarían el tamaño que puede tener su archivo, así que los nuevos resultados no están en el Salón de la fama: se guardaron con todos los récords en %1.</translation>
    </message>
    <message>
        <source>another copy of the game kept the records locked</source>
        <translation>otra copia del juego mantenía los récords bloqueados</translation>
    </message>
    <message>
        <source>the lock file cannot be made in the data folder (%1)</source>
        <translation>no se puede crear el archivo de bloqueo en la carpeta de datos (%1)</translation>
    </message>
    <message>
        <source>The career could not be read (%1); it was moved aside to %2.</source>
        <translation>No se pudo leer la carrera (%1); se ha apartado en %2.</translation>
    </message>
    <message>
        <source>The career was written by a newer version of the game; new medals are kept only until you quit.</source>
        <translation>La carrera la escribió una versión más reciente del juego; las nuevas medallas solo se guardan hasta que salgas.</translation>
    </message>
    <message numerus="yes">
        <source>%n sea(s) of the career could not be read and were left out.</source>
        <translation>
            <numerusform>No se pudo leer %n mar de la carrera y se omitió.</numerusform>
            <numerusform>No se pudieron leer %n mares de la carrera y se omitieron.</numerusform>
        </translation>
    </message>
    <message>
        <source>The career could not be saved (%1); it is kept and saved with the next medal.</source>
        <translation>No se pudo guardar la carrera (%1); se conserva y se guardará con la próxima medalla.</translation>
    </message>
    <message>
        <source>The career is saved.</source>
        <translation>La carrera está guardada.</translation>
    </message>
    <message>
        <source>The summaries for the totals could not be read (%1); they were moved aside to %2.</source>
        <translation>No se pudieron leer los resúmenes para los totales (%1); se movieron a %2.</translation>
    </message>
    <message>
        <source>The summaries for the totals were written by a newer version of the game; new voyages are kept in them only until you quit.</source>
        <translation>Los resúmenes para los totales los escribió una versión más nueva del juego; los viajes nuevos se conservan en ellos solo hasta que salgas.</translation>
    </message>
    <message numerus="yes">
        <source>%n summary(s) for the totals could not be read and were left out.</source>
        <translation>
            <numerusform>No se pudo leer %n resumen para los totales y se omitió.</numerusform>
            <numerusform>No se pudieron leer %n resúmenes para los totales y se omitieron.</numerusform>
        </translation>
    </message>
    <message>
        <source>The summaries for the totals could not be saved (%1); they are kept and saved with the next voyage.</source>
        <translation>No se pudieron guardar los resúmenes para los totales (%1); se conservan y se guardarán con el próximo viaje.</translation>
    </message>
    <message>
        <source>The summaries for the totals are saved.</source>
        <translation>Los resúmenes para los totales están guardados.</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay %1× · %2 of %3</source>
        <translation>Repetición %1× · %2 de %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>Resail</name>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, while the voyage stands paused at tick %3.</source>
        <translation>La línea %1 del archivo de la travesía llega en el tic %2, mientras la travesía está en pausa en el tic %3.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file gives a command the player could not give at tick %2.</source>
        <translation>La línea %1 del archivo de la travesía da una orden que el jugador no podía dar en el tic %2.</translation>
    </message>
</context>
<context>
    <name>Sea</name>
    <message>
        <source>Home waters</source>
        <translation>Aguas Patrias</translation>
    </message>
    <message>
        <source>Open Reach</source>
        <translation>Mar Abierto</translation>
    </message>
    <message>
        <source>Coral Ring</source>
        <translation>Anillo de Coral</translation>
    </message>
    <message>
        <source>Long Passage</source>
        <translation>Paso Largo</translation>
    </message>
    <message>
        <source>The Narrows</source>
        <translation>La Angostura</translation>
    </message>
    <message>
        <source>Iron Reef</source>
        <translation>Arrecife de Hierro</translation>
    </message>
    <message>
        <source>Shipbreaker Shoals</source>
        <translation>Bajos Rompebarcos</translation>
    </message>
    <message>
        <source>Fog Strait</source>
        <translation>Estrecho de la Niebla</translation>
    </message>
    <message>
        <source>Squall Sea</source>
        <translation>Mar de las Turbonadas</translation>
    </message>
    <message>
        <source>Far Drift</source>
        <translation>Deriva Lejana</translation>
    </message>
    <message>
        <source>Maelstrom</source>
        <translation>El Torbellino</translation>
    </message>
    <message>
        <source>Drifting Isles</source>
        <translation>Islas a la Deriva</translation>
    </message>
    <message>
        <source>Sea %1</source>
        <translation>Mar %1</translation>
    </message>
    <message>
        <source>Tutorial Bay</source>
        <translation>Bahía de Práctica</translation>
    </message>
</context>
<context>
    <name>SeaCanvas</name>
    <message>
        <source>Start</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Home port</source>
        <translation>Puerto base</translation>
    </message>
</context>
<context>
    <name>SeaCharacter</name>
    <message>
        <source>open water, few rocks, ports spread wide</source>
        <translation>aguas abiertas, pocas rocas, puertos muy dispersos</translation>
    </message>
    <message>
        <source>a ring of islands round a reef</source>
        <translation>un anillo de islas alrededor de un arrecife</translation>
    </message>
    <message>
        <source>the home port far off, every crossing a long one: fuel decides</source>
        <translation>el puerto base lejos, cada travesía es larga: el combustible decide</translation>
    </message>
    <message>
        <source>a strait between two rock fields</source>
        <translation>un estrecho entre dos campos de rocas</translation>
    </message>
    <message>
        <source>the ring again, round a reef that breaks hulls</source>
        <translation>otra vez el anillo, alrededor de un arrecife que rompe cascos</translation>
    </message>
    <message>
        <source>rocks that cost 8 to 12 hull a tick, beside every lane</source>
        <translation>rocas que cuestan de 8 a 12 de casco por tic, junto a cada ruta</translation>
    </message>
    <message>
        <source>the Narrows under ten clouds</source>
        <translation>la Angostura bajo diez nubes</translation>
    </message>
    <message>
        <source>a stormy sea of fourteen clouds</source>
        <translation>un mar tormentoso de catorce nubes</translation>
    </message>
    <message>
        <source>long crossings, with islands and rocks that drift</source>
        <translation>travesías largas, con islas y rocas que derivan</translation>
    </message>
    <message>
        <source>long crossings, hard rocks, clouds and drifting islands and rocks</source>
        <translation>travesías largas, rocas duras, nubes e islas y rocas a la deriva</translation>
    </message>
    <message>
        <source>a drifting archipelago: six of its eight islands drift</source>
        <translation>un archipiélago a la deriva: seis de sus ocho islas derivan</translation>
    </message>
    <message>
        <source>nine ports among rocks; the sea the game opens on</source>
        <translation>nueve puertos entre rocas; el mar con el que empieza el juego</translation>
    </message>
</context>
<context>
    <name>SeaDraft</name>
    <message>
        <source>My sea</source>
        <translation>Mi mar</translation>
    </message>
    <message>
        <source>Place Island</source>
        <translation>Colocar isla</translation>
    </message>
    <message>
        <source>Place Rock</source>
        <translation>Colocar roca</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Delete Island</source>
        <translation>Eliminar isla</translation>
    </message>
    <message>
        <source>Delete Rock</source>
        <translation>Eliminar roca</translation>
    </message>
    <message>
        <source>Rock&apos;s Side</source>
        <translation>Lado de la roca</translation>
    </message>
    <message>
        <source>Rock&apos;s Damage</source>
        <translation>Daño de la roca</translation>
    </message>
    <message>
        <source>Rock&apos;s Type</source>
        <translation>Tipo de la roca</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nubes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>SeaEditor</name>
    <message>
        <source>Sea</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>&amp;Island</source>
        <translation>&amp;Isla</translation>
    </message>
    <message>
        <source>&amp;Rock</source>
        <translation>&amp;Roca</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Island (I): a click or Space places an island</source>
        <translation>Isla (I): un clic o Space coloca una isla</translation>
    </message>
    <message>
        <source>Rock (R): a click or Space places a rock with the fields beside</source>
        <translation>Roca (R): un clic o Space coloca una roca con los valores de los campos de al lado</translation>
    </message>
    <message>
        <source>Select (S): a click or Space selects</source>
        <translation>Seleccionar (S): un clic o Space selecciona</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Save a &amp;Copy As…</source>
        <translation>Guardar una &amp;copia como…</translation>
    </message>
    <message>
        <source>Sai&amp;l It</source>
        <translation>&amp;Navegarlo</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Sea</source>
        <translation>&amp;Mar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Se&amp;a</source>
        <translation>M&amp;ar</translation>
    </message>
    <message>
        <source>Click or Space: place (Select: select) · drag: move · arrows: nudge (Shift: 10 px), or move the cursor · Tab: next object · Esc: drop the selection · Delete: remove · Ctrl+Tab: leave the sea</source>
        <translation>Clic o Space: colocar (Seleccionar: seleccionar) · arrastrar: mover · flechas: desplazar (Shift: 10 px) o mover el cursor · Tab: objeto siguiente · Esc: quitar la selección · Delete: eliminar · Ctrl+Tab: salir del mar</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Clouds:</source>
        <translation>N&amp;ubes:</translation>
    </message>
    <message>
        <source>S&amp;ide:</source>
        <translation>&amp;Lado:</translation>
    </message>
    <message>
        <source>Da&amp;mage:</source>
        <translation>&amp;Daño:</translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Sur&amp;vey</source>
        <translation>&amp;Inspección</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Selected rock</source>
        <translation>Roca seleccionada</translation>
    </message>
    <message>
        <source>New rocks</source>
        <translation>Rocas nuevas</translation>
    </message>
    <message>
        <source>Rock %1 at (%2, %3): side %4, damage %5, type %6</source>
        <translation>Roca %1 en (%2, %3): lado %4, daño %5, tipo %6</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3): the home port</source>
        <translation>Isla %1 en (%2, %3): el puerto base</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3)</source>
        <translation>Isla %1 en (%2, %3)</translation>
    </message>
    <message>
        <source>The survey finds nothing to warn of.</source>
        <translation>La inspección no encuentra nada de qué advertir.</translation>
    </message>
    <message>
        <source>Unnamed sea</source>
        <translation>Mar sin nombre</translation>
    </message>
    <message>
        <source>%1[*] — Sea Editor</source>
        <translation>%1[*] — Editor de mares</translation>
    </message>
    <message>
        <source>&amp;Save as your sea</source>
        <translation>&amp;Guardar en tus mares</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>The sea could not be saved: %1</source>
        <translation>No se pudo guardar el mar: %1</translation>
    </message>
    <message>
        <source>Saved in your seas: %1</source>
        <translation>Guardado en tus mares: %1</translation>
    </message>
    <message>
        <source>Save a Copy As</source>
        <translation>Guardar una copia como</translation>
    </message>
    <message>
        <source>Seas (*.sorvane)</source>
        <translation>Mares (*.sorvane)</translation>
    </message>
    <message>
        <source>The copy could not be saved: %1</source>
        <translation>No se pudo guardar la copia: %1</translation>
    </message>
    <message>
        <source>A copy saved as %1</source>
        <translation>Copia guardada como %1</translation>
    </message>
    <message>
        <source>The draft could not be kept: %1</source>
        <translation>No se pudo conservar el borrador: %1</translation>
    </message>
    <message>
        <source>Save the changes to the sea “%1” before leaving the editor?</source>
        <translation>¿Guardar los cambios del mar «%1» antes de salir del editor?</translation>
    </message>
    <message>
        <source>Save as your sea</source>
        <translation>Guardar en tus mares</translation>
    </message>
    <message>
        <source>Restore the sea you were making?</source>
        <translation>¿Recuperar el mar que estabas creando?</translation>
    </message>
    <message>
        <source>“%1”, kept before the game ended.</source>
        <translation>«%1», guardado antes de que se cerrara el juego.</translation>
    </message>
    <message>
        <source>The file of this sea was changed since you opened it, perhaps by another copy of the game. Both are kept: yours is saved as %1.</source>
        <translation>El archivo de este mar cambió desde que lo abriste, quizá por otra copia del juego. Se conservan los dos: el tuyo se guarda como %1.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
</context>
<context>
    <name>SeaSurvey</name>
    <message numerus="yes">
        <source>%n island(s): the sea can never be won (no second port pays)</source>
        <translation>
            <numerusform>%n isla: este mar nunca se puede ganar (ningún segundo puerto paga)</numerusform>
            <numerusform>%n islas: este mar nunca se puede ganar (ningún segundo puerto paga)</numerusform>
        </translation>
    </message>
    <message>
        <source>no port lies within %1 px of the start at (%2, %3): the start fuel reaches none</source>
        <translation>ningún puerto está a menos de %1 px de la salida en (%2, %3): el combustible inicial no llega a ninguno</translation>
    </message>
    <message>
        <source>port %1 at (%2, %3) is out of reach: no chain of hops (%4 px from the start, then %5 px on a full tank) leads there</source>
        <translation>el puerto %1 en (%2, %3) está fuera de alcance: ninguna cadena de saltos (%4 px desde la salida y luego %5 px con el depósito lleno) llega hasta él</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) lies under rock %4: every stay there costs hull</source>
        <translation>la isla %1 en (%2, %3) está bajo la roca %4: cada estancia allí cuesta casco</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>la isla %1 en (%2, %3) empieza fuera del mar: irá a la deriva</translation>
    </message>
    <message>
        <source>rock %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>la roca %1 en (%2, %3) empieza fuera del mar: irá a la deriva</translation>
    </message>
    <message>
        <source>and %1 more like these</source>
        <translation>y %1 más como estos</translation>
    </message>
    <message>
        <source>more than %1 islands: their reach is not surveyed</source>
        <translation>más de %1 islas: no se inspecciona su alcance</translation>
    </message>
</context>
<context>
    <name>SeaView</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read (%2) nor moved aside (%3): the game starts with its defaults and does not keep your settings.</source>
        <translation>El archivo de ajustes %1 no se puede leer (%2) ni apartar (%3): el juego empieza con sus valores predeterminados y no guarda sus ajustes.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2); it was moved aside to %3, and the game starts with its defaults.</source>
        <translation>El archivo de ajustes %1 no se puede leer (%2); se apartó a %3 y el juego empieza con sus valores predeterminados.</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This build of Sorvane plays no sound.</source>
        <translation>Esta compilación de Sorvane no reproduce sonido.</translation>
    </message>
    <message>
        <source>No sound device was found.</source>
        <translation>No se ha encontrado ningún dispositivo de sonido.</translation>
    </message>
    <message>
        <source>The sound device could not be started.</source>
        <translation>No se pudo iniciar el dispositivo de sonido.</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read.</source>
        <translation>No se pudieron leer los sonidos del juego.</translation>
    </message>
    <message>
        <source>The sound device was disconnected.</source>
        <translation>El dispositivo de sonido se ha desconectado.</translation>
    </message>
    <message>
        <source>The game goes on without sound.</source>
        <translation>El juego continúa sin sonido.</translation>
    </message>
    <message>
        <source>The sound libraries could not be loaded.</source>
        <translation>No se pudieron cargar las bibliotecas de sonido.</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>TotalsDialog</name>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Voyages sailed</source>
        <translation>Travesías navegadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Tasa de victorias</translation>
    </message>
    <message>
        <source>Best average</source>
        <translation>Mejor promedio</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>Time at sea</source>
        <translation>Tiempo en el mar</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Puertos atracados</translation>
    </message>
    <message>
        <source>All seas</source>
        <translation>Todos los mares</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Cifras</translation>
    </message>
    <message>
        <source>No voyage has been sailed yet.</source>
        <translation>Aún no se ha navegado ninguna travesía.</translation>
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
        <translation>Mejor tiempo por mar</translation>
    </message>
    <message>
        <source>Wins per week</source>
        <translation>Victorias por semana</translation>
    </message>
    <message>
        <source>Sailed</source>
        <translation>Navegadas</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Tutorial done: you won. The seas are yours.</source>
        <translation>Tutorial terminado: has ganado. Los mares son tuyos.</translation>
    </message>
    <message>
        <source>G sets sail. Escape leaves the tutorial at any moment.</source>
        <translation>G zarpa. Escape deja el tutorial en cualquier momento.</translation>
    </message>
    <message>
        <source>Sail onto the island to dock: each new port pays %1.</source>
        <translation>Navega sobre la isla para atracar: cada puerto nuevo paga %1.</translation>
    </message>
    <message>
        <source>Docked. The dotted circle is your fuel&apos;s reach: F buys fuel.</source>
        <translation>Atracado. El círculo punteado es tu alcance: F compra combustible.</translation>
    </message>
    <message>
        <source>Rocks and clouds cost hull: R repairs the ship.</source>
        <translation>Las rocas y las nubes cuestan casco: R repara el barco.</translation>
    </message>
    <message>
        <source>Set sail at full speed and watch the needle: your average rises.</source>
        <translation>Zarpa a toda máquina y mira la aguja: tu media sube.</translation>
    </message>
    <message>
        <source>Keep out of the clouds: under one you lose hull and reputation.</source>
        <translation>Evita las nubes: bajo una pierdes casco y reputación.</translation>
    </message>
    <message>
        <source>Dock at a new port with an average of %1 or more to win.</source>
        <translation>Atraca en un puerto nuevo con una media de %1 o más para ganar.</translation>
    </message>
    <message>
        <source>Tap D once or twice to steer for the island ahead on the right.</source>
        <translation>Pulsa D una o dos veces para gobernar hacia la isla de delante a la derecha.</translation>
    </message>
</context>
<context>
    <name>Voyage</name>
    <message>
        <source>You not enought money to buy fuel</source>
        <translation>No tienes dinero suficiente para comprar combustible</translation>
    </message>
    <message>
        <source>You not buy more fuel</source>
        <translation>No puedes comprar más combustible</translation>
    </message>
    <message>
        <source>Not eought money to repair ship</source>
        <translation>No tienes dinero suficiente para reparar el barco</translation>
    </message>
    <message>
        <source>You lost this game!</source>
        <translation>¡Has perdido esta partida!</translation>
    </message>
    <message>
        <source>You are winner!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Play new game?</source>
        <translation>¿Jugar otra partida?</translation>
    </message>
</context>
<context>
    <name>VoyageCheck</name>
    <message>
        <source>the voyage stops at tick %1 and never sails line %2</source>
        <translation>la travesía se detiene en el tic %1 y nunca navega la línea %2</translation>
    </message>
    <message>
        <source>its end at tick %1 (line %2) is never reached: at tick %3 the voyage is still under way</source>
        <translation>su final en el tic %1 (línea %2) nunca se alcanza: en el tic %3 la travesía sigue en curso</translation>
    </message>
    <message>
        <source>it holds no event and no state hash</source>
        <translation>no contiene ningún evento ni ningún hash de estado</translation>
    </message>
    <message>
        <source>lines %1 to %2 come after its last state hash: nothing proves them</source>
        <translation>las líneas %1 a %2 vienen después de su último hash de estado: nada las prueba</translation>
    </message>
    <message>
        <source>Not proved: %1.</source>
        <translation>Sin probar: %1.</translation>
    </message>
    <message>
        <source>at tick %1 the voyage is not the one it logged</source>
        <translation>en el tic %1 la travesía no es la que registró</translation>
    </message>
</context>
<context>
    <name>VoyageFile</name>
    <message>
        <source>The voyage file does not say how its voyage began.</source>
        <translation>El archivo de la travesía no indica cómo empezó la travesía.</translation>
    </message>
    <message>
        <source>The voyage file does not hold a whole sea.</source>
        <translation>El archivo de la travesía no contiene un mar completo.</translation>
    </message>
    <message>
        <source>This is not a voyage file.</source>
        <translation>Esto no es un archivo de travesía.</translation>
    </message>
    <message>
        <source>This voyage was written by a newer Sorvane (file format %1); this one reads format %2.</source>
        <translation>Esta travesía la escribió una versión más reciente de Sorvane (formato de archivo %1); esta lee el formato %2.</translation>
    </message>
    <message>
        <source>This voyage was recorded with rules %1; this Sorvane plays rules %2.</source>
        <translation>Esta travesía se grabó con las reglas %1; esta versión de Sorvane juega con las reglas %2.</translation>
    </message>
    <message>
        <source>The voyage&apos;s sea is not the one its hash names.</source>
        <translation>El mar de la travesía no es el que indica su hash.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file is not an event of a voyage.</source>
        <translation>La línea %1 del archivo de la travesía no es un evento de una travesía.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm by a step it does not make.</source>
        <translation>La línea %1 del archivo de la travesía gira el timón con un paso imposible.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file sets the lever where it does not go.</source>
        <translation>La línea %1 del archivo de la travesía pone la palanca en una posición que no tiene.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file holds no state hash.</source>
        <translation>La línea %1 del archivo de la travesía no contiene el hash del estado.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not say how the voyage ended.</source>
        <translation>La línea %1 del archivo de la travesía no indica cómo terminó la travesía.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not answer the question of a new game.</source>
        <translation>La línea %1 del archivo de la travesía no responde a la pregunta de si jugar otra partida.</translation>
    </message>
    <message>
        <source>The voyage file ends in the middle of line %1.</source>
        <translation>El archivo de la travesía termina a mitad de la línea %1.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, before tick %3 of the line above.</source>
        <translation>La línea %1 del archivo de la travesía llega en el tic %2, antes del tic %3 de la línea anterior.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes after the voyage ended.</source>
        <translation>La línea %1 del archivo de la travesía llega después de que terminara la travesía.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file answers a question that was not asked.</source>
        <translation>La línea %1 del archivo de la travesía responde a una pregunta que no se hizo.</translation>
    </message>
    <message>
        <source>The voyage file is larger than the %1 MiB a voyage may be.</source>
        <translation>El archivo de la travesía supera los %1 MiB que puede ocupar una travesía.</translation>
    </message>
    <message>
        <source>Cannot read the voyage file %1: %2</source>
        <translation>No se puede leer el archivo de la travesía %1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm more often in one tick than a held helm does.</source>
        <translation>La línea %1 del archivo de la travesía gira el timón más veces en un tic de lo que lo hace un timón sostenido.</translation>
    </message>
</context>
<context>
    <name>VoyageNews</name>
    <message>
        <source>Hull %1 percent</source>
        <translation>Casco al %1 por ciento</translation>
    </message>
    <message>
        <source>Setting sail.</source>
        <translation>Zarpando.</translation>
    </message>
    <message>
        <source>In port: money %1, average %2.</source>
        <translation>En puerto: dinero %1, promedio %2.</translation>
    </message>
    <message>
        <source>Rock! %1.</source>
        <translation>¡Roca! %1.</translation>
    </message>
    <message>
        <source>Under a cloud. %1.</source>
        <translation>Bajo una nube. %1.</translation>
    </message>
    <message>
        <source>Fuel low. %1.</source>
        <translation>Poco combustible. %1.</translation>
    </message>
</context>
<context>
    <name>VoyageWriting</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>This voyage is being sailed in another window.</source>
        <translation>Esta travesía se está navegando en otra ventana.</translation>
    </message>
    <message>
        <source>The voyage file %1 was removed; it was written again from its start.</source>
        <translation>Se eliminó el archivo de la travesía %1; se ha vuelto a escribir desde su inicio.</translation>
    </message>
</context>
<context>
    <name>WatchVoyageDialog</name>
    <message>
        <source>Watch Voyage</source>
        <translation>Ver travesía</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Cannot be watched</source>
        <translation>No se puede ver</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>No voyage has been kept yet.</source>
        <translation>Aún no se ha guardado ninguna travesía.</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Sin terminar</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Sin probar</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Práctica: %1</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Bitácora</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>east</source>
        <translation>este</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>noreste</translation>
    </message>
    <message>
        <source>north</source>
        <translation>norte</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>noroeste</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>suroeste</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sureste</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>A toda máquina</translation>
    </message>
    <message>
        <source>Speed %1 of %2</source>
        <translation>Velocidad %1 de %2</translation>
    </message>
    <message>
        <source>Fuel %1 of %2: %3 s at full speed</source>
        <translation>Combustible %1 de %2: %3 s a toda máquina</translation>
    </message>
    <message>
        <source>In port, heading %1, %2.</source>
        <translation>En puerto, rumbo %1, %2.</translation>
    </message>
    <message>
        <source>At sea, heading %1, %2.</source>
        <translation>En el mar, rumbo %1, %2.</translation>
    </message>
    <message>
        <source>A rock ahead.</source>
        <translation>Una roca por delante.</translation>
    </message>
    <message>
        <source>A cloud ahead.</source>
        <translation>Una nube por delante.</translation>
    </message>
    <message>
        <source>Clear ahead.</source>
        <translation>Despejado por delante.</translation>
    </message>
    <message>
        <source>close by</source>
        <translation>muy cerca</translation>
    </message>
    <message>
        <source>a short sail</source>
        <translation>una travesía corta</translation>
    </message>
    <message>
        <source>a long sail</source>
        <translation>una travesía larga</translation>
    </message>
    <message>
        <source>Nearest new port: %1 to the %2, about %3 seconds at full speed.</source>
        <translation>Puerto nuevo más cercano: %1 al %2, unos %3 segundos a toda máquina.</translation>
    </message>
</context>
<context>
    <name>YourSeas</name>
    <message numerus="yes">
        <source>%1 is not a sea: a sea file holds one map, this one %n.</source>
        <translation>
            <numerusform>%1 no es un mar: un archivo de mar contiene un mapa y este, %n mapa.</numerusform>
            <numerusform>%1 no es un mar: un archivo de mar contiene un mapa y este, %n mapas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sea would not read back as it is.</source>
        <translation>El mar no se volvería a leer tal como es.</translation>
    </message>
    <message>
        <source>The sea cannot be written as a chart (%1).</source>
        <translation>El mar no se puede escribir como carta náutica (%1).</translation>
    </message>
    <message>
        <source>The sea could not be saved to %1 (%2).</source>
        <translation>No se pudo guardar el mar en %1 (%2).</translation>
    </message>
    <message>
        <source>it reads back as another sea</source>
        <translation>al volver a leerlo resulta otro mar</translation>
    </message>
    <message>
        <source>The sea was written to %1 but does not read back (%2).</source>
        <translation>El mar se escribió en %1, pero no se puede volver a leer (%2).</translation>
    </message>
    <message>
        <source>There is no free name for the sea in %1.</source>
        <translation>No queda ningún nombre libre para el mar en %1.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made: something else lies there.</source>
        <translation>No se puede crear la carpeta de tus mares, %1: ya hay otra cosa en su lugar.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made.</source>
        <translation>No se puede crear la carpeta de tus mares, %1.</translation>
    </message>
    <message>
        <source>the file holds no sea chart</source>
        <translation>el archivo no contiene ninguna carta de mar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sail a sea of islands, rocks and clouds from port to port.</source>
        <translation>Navega de puerto en puerto por un mar de islas, rocas y nubes.</translation>
    </message>
    <message>
        <source>Sail the chart in FILE (default: %1).</source>
        <translation>Navega por la carta náutica de ARCHIVO (por defecto: %1).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Sail map N of the chart instead of map 0.</source>
        <translation>Navega por el mapa N de la carta náutica en lugar del mapa 0.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Watch the voyage recorded in FILE.</source>
        <translation>Muestra la travesía grabada en ARCHIVO.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Resume the voyage left under way, if there is one.</source>
        <translation>Reanuda la travesía que quedó en curso, si la hay.</translation>
    </message>
    <message>
        <source>Open Choose Sea at the start.</source>
        <translation>Abre Elegir mar al empezar.</translation>
    </message>
    <message>
        <source>A voyage to watch (.voyage) or a sea to sail or keep (.sorvane).</source>
        <translation>Una travesía que ver (.voyage) o un mar que navegar o guardar (.sorvane).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume and --choose-sea cannot be given together</source>
        <translation>ARCHIVO, --replay, --resume y --choose-sea no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>Race the ship of the voyage recorded in FILE.</source>
        <translation>Competir contra el barco de la travesía grabada en FILE.</translation>
    </message>
    <message>
        <source>Race the captain&apos;s ghost on the chosen sea.</source>
        <translation>Competir contra el fantasma del capitán en el mar elegido.</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume, --choose-sea, --race and --race-captain cannot be given together</source>
        <translation>FILE, --replay, --resume, --choose-sea, --race y --race-captain no se pueden dar a la vez</translation>
    </message>
</context>
</TS>
