<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <source>Hull</source>
        <translation>Kadłub</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Reputacja</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Pieniądze</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Kup paliwo</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Napraw statek</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>WYPŁYŃ</translation>
    </message>
    <message>
        <source>Buy %1 fuel for %2 money (F)</source>
        <translation>Kup %1 paliwa za %2 (F)</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money a point (R)</source>
        <translation>Napraw kadłub po %1 za punkt (R)</translation>
    </message>
    <message>
        <source>Set sail (G)</source>
        <translation>Wypłyń (G)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Cała naprzód</translation>
    </message>
    <message>
        <source>Hold to turn to port (A or ,)</source>
        <translation>Przytrzymaj, aby skręcić na lewą burtę (A lub ,)</translation>
    </message>
    <message>
        <source>Hold to turn to starboard (D or .)</source>
        <translation>Przytrzymaj, aby skręcić na prawą burtę (D lub .)</translation>
    </message>
    <message>
        <source>Turn to port</source>
        <translation>Skręć w lewo</translation>
    </message>
    <message>
        <source>Turn to starboard</source>
        <translation>Skręć w prawo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Ster</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Morze</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Średnia %1</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money</source>
        <translation>Napraw kadłub za %1</translation>
    </message>
    <message>
        <source>Repair price</source>
        <translation>Cena naprawy</translation>
    </message>
    <message>
        <source>%1 money</source>
        <translation>%1 pieniędzy</translation>
    </message>
    <message>
        <source>The needle shows the average: its marks stand at %1, from left to right. Dock with an average of %2 or more to win.</source>
        <translation>Wskazówka pokazuje średnią: jej znaczniki stoją od lewej do prawej na %1. Zawiń do portu ze średnią %2 lub wyższą, aby wygrać.</translation>
    </message>
</context>
<context>
    <name>CareerDialog</name>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebro</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Brąz</translation>
    </message>
    <message>
        <source>No medal yet</source>
        <translation>Jeszcze bez medalu</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>Kariera</translation>
    </message>
    <message>
        <source>The seas in order of difficulty. A medal on a sea opens the next one; Choose Sea still sails any sea. Seas won: %1 of %2.</source>
        <translation>Morza według trudności. Medal na jednym morzu otwiera następne; Wybierz morze nadal pozwala żeglować po każdym morzu. Wygrane morza: %1 z %2.</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Morze</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Trudność</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Medal</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowane</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>&amp;Wypłyń</translation>
    </message>
    <message>
        <source>Open: a win here gives a medal and opens the next sea.</source>
        <translation>Otwarte: zwycięstwo tutaj daje medal i otwiera następne morze.</translation>
    </message>
    <message>
        <source>Won with %1. Sail it again for a better medal.</source>
        <translation>Wygrane: %1. Wypłyń ponownie po lepszy medal.</translation>
    </message>
    <message>
        <source>Locked. Medals still to win before it opens: %1.</source>
        <translation>Zablokowane. Medale potrzebne do otwarcia: jeszcze %1.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>This sea needs “%1”, which only a newer Sorvane has.</source>
        <translation>To morze wymaga „%1”, które ma dopiero nowsza wersja Sorvane.</translation>
    </message>
    <message>
        <source>This sea needs “%1”, which comes with Sorvane %2.</source>
        <translation>To morze wymaga „%1”, które pojawia się w Sorvane %2.</translation>
    </message>
</context>
<context>
    <name>ChooseSeaDialog</name>
    <message>
        <source>Choose Sea</source>
        <translation>Wybierz morze</translation>
    </message>
    <message>
        <source>Won ✓  best %1</source>
        <translation>Ukończone ✓  rekord %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2</source>
        <translation>Trudność %1 z %2</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>&amp;Wypłyń</translation>
    </message>
    <message>
        <source>Your seas</source>
        <translation>Twoje morza</translation>
    </message>
    <message>
        <source>&amp;Edit a Copy</source>
        <translation>&amp;Edytuj kopię</translation>
    </message>
    <message>
        <source>Opens the sea editor on this sea; a shipped sea is saved as one of your seas</source>
        <translation>Otwiera to morze w edytorze mórz; morze dostarczone z grą zostaje zapisane jako jedno z twoich mórz</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>niesprawdzone</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>Gold: a win within %1. Silver: within %2. Bronze: any win.</source>
        <translation>Złoto: zwycięstwo w %1 lub szybciej. Srebro: w %2. Brąz: każde zwycięstwo.</translation>
    </message>
    <message>
        <source>Gold ✓  best %1</source>
        <translation>Złoto ✓  najlepiej %1</translation>
    </message>
    <message>
        <source>Silver ✓  best %1</source>
        <translation>Srebro ✓  najlepiej %1</translation>
    </message>
    <message>
        <source>Bronze ✓  best %1</source>
        <translation>Brąz ✓  najlepiej %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print these options and exit.</source>
        <translation>Wyświetla te opcje i kończy działanie.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>--%1 needs a whole number, not &apos;%2&apos;</source>
        <translation>--%1 wymaga liczby całkowitej, a nie &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>DraftFile</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu pliku %1.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1</source>
        <comment>The frame around an error in a chart: %1 is its English text, kept as it is</comment>
        <translation>Nie można odczytać mapy morskiej: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>Gamepad</name>
    <message>
        <source>Gamepad</source>
        <translation>Kontroler</translation>
    </message>
</context>
<context>
    <name>GhostRace</name>
    <message>
        <source>your best</source>
        <translation>twój rekord</translation>
    </message>
    <message>
        <source>the captain</source>
        <translation>kapitan</translation>
    </message>
    <message>
        <source>the ghost</source>
        <translation>duch</translation>
    </message>
    <message>
        <source>Port %1 · %2 never docked here</source>
        <translation>Port %1 · %2 nigdy tu nie zawinął</translation>
    </message>
    <message>
        <source>Port %1 · level with %2</source>
        <translation>Port %1 · na równi (%2)</translation>
    </message>
    <message>
        <source>Port %1 · %2 ahead of %3</source>
        <translation>Port %1 · %2 przewagi (%3)</translation>
    </message>
    <message>
        <source>Port %1 · %2 behind %3</source>
        <translation>Port %1 · %2 straty (%3)</translation>
    </message>
    <message>
        <source>You finished level with %1.</source>
        <translation>Ukończyłeś na równi (%1).</translation>
    </message>
    <message>
        <source>You finished %1 ahead of %2.</source>
        <translation>Ukończyłeś z przewagą %1 (%2).</translation>
    </message>
    <message>
        <source>You finished %1 behind %2.</source>
        <translation>Ukończyłeś ze stratą %1 (%2).</translation>
    </message>
    <message>
        <source>You won the race: %1 did not win.</source>
        <translation>Wygrałeś wyścig: %1 nie wygrał.</translation>
    </message>
    <message>
        <source>You lost the race: %1 won in %2.</source>
        <translation>Przegrałeś wyścig: %1 wygrał w %2.</translation>
    </message>
    <message>
        <source>Neither you nor %1 won.</source>
        <translation>Ani ty, ani %1 nie wygraliście.</translation>
    </message>
    <message>
        <source>The captain cannot win this sea from this start: its ghost will not finish.</source>
        <translation>Kapitan nie może wygrać tego morza z tego startu: jego duch nie dotrze do mety.</translation>
    </message>
</context>
<context>
    <name>HallOfFameDialog</name>
    <message>
        <source>No voyage has been recorded yet.</source>
        <translation>Nie zapisano jeszcze żadnego rejsu.</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Obejrzyj</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Galeria sław</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Time sailed</source>
        <translation>Czas rejsu</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Pieniądze</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Seas</source>
        <translation>&amp;Morza</translation>
    </message>
    <message>
        <source>&amp;Best wins</source>
        <translation>Najlepsze &amp;zwycięstwa</translation>
    </message>
    <message>
        <source>Voyages sailed:</source>
        <translation>Odbyte rejsy:</translation>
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
        <translation>Medal</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>Wy&amp;ścig</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Dziennik</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Hint: G sets sail; A and D steer; the lever sets the speed.</source>
        <translation>Wskazówka: G — wypłyń; A i D sterują; dźwignia ustawia prędkość.</translation>
    </message>
    <message>
        <source>Hint: the dotted circle is your fuel&apos;s reach; F buys fuel in port.</source>
        <translation>Wskazówka: kropkowany okrąg to zasięg paliwa; F tankuje w porcie.</translation>
    </message>
    <message>
        <source>Hint: clouds cost hull and reputation while you are under them.</source>
        <translation>Wskazówka: pod chmurą tracisz kadłub i reputację.</translation>
    </message>
    <message>
        <source>Hint: rocks cost hull; R repairs the ship in port.</source>
        <translation>Wskazówka: skały niszczą kadłub; R naprawia w porcie.</translation>
    </message>
    <message>
        <source>Average %1 — dock at %2+ to win: full speed, sound hull.</source>
        <translation>Średnia %1 — zawiń z %2+, by wygrać: cała naprzód, cały kadłub.</translation>
    </message>
    <message>
        <source>Hint: a long stay in port costs reputation; G sets sail.</source>
        <translation>Wskazówka: długi postój w porcie kosztuje reputację; G — wypłyń.</translation>
    </message>
    <message>
        <source>Hint: A and D steer; the arrows set the speed.</source>
        <translation>Wskazówka: A i D sterują; strzałki ustawiają prędkość.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>nie udało się utworzyć pliku blokady %1</translation>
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
        <translation>trasa</translation>
    </message>
    <message>
        <source>hull lost on a rock</source>
        <translation>kadłub uszkodzony o skałę</translation>
    </message>
    <message>
        <source>in a cloud</source>
        <translation>w chmurze</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Reputation average</source>
        <translation>Średnia reputacji</translation>
    </message>
    <message>
        <source>average</source>
        <translation>średnia</translation>
    </message>
    <message>
        <source>sum of −50 loses</source>
        <translation>suma poniżej −50 przegrywa</translation>
    </message>
    <message>
        <source>100 wins</source>
        <translation>100 wygrywa</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Paliwo</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>Kadłub</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Pieniądze</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Niepotwierdzony</translation>
    </message>
    <message>
        <source>Stopped under way</source>
        <translation>Zatrzymany w trakcie</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Morze</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Porty</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Logbook: %1 — %2</source>
        <translation>Dziennik: %1 — %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Medal</translation>
    </message>
</context>
<context>
    <name>LogbookWindow</name>
    <message>
        <source>Logbook of %1</source>
        <translation>Dziennik rejsu: %1</translation>
    </message>
    <message>
        <source>The route and the plots of the voyage</source>
        <translation>Trasa i wykresy rejsu</translation>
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
        <translation>Odwiedzone porty:</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Odwiedzone porty</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>&amp;Save as Picture…</source>
        <translation>&amp;Zapisz jako obraz…</translation>
    </message>
    <message>
        <source>Save as Picture</source>
        <translation>Zapisz jako obraz</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Nie udało się zapisać obrazu: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Abandon this voyage and start a new one?</source>
        <translation>Porzucić ten rejs i rozpocząć nowy?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>&amp;New Voyage</source>
        <translation>&amp;Nowy rejs</translation>
    </message>
    <message>
        <source>&amp;Choose Sea…</source>
        <translation>Wybierz &amp;morze…</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Demonstracja</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Galeria sław</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Wstrzymaj</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Resume Voyage</source>
        <translation>W&amp;znów rejs</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>Odtwarzaj &amp;dźwięki</translation>
    </message>
    <message>
        <source>&amp;Watch Voyage…</source>
        <translation>&amp;Obejrzyj rejs…</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Szybciej</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Wolniej</translation>
    </message>
    <message>
        <source>&amp;Jump to the End</source>
        <translation>&amp;Przejdź do końca</translation>
    </message>
    <message>
        <source>Stop &amp;Watching</source>
        <translation>Zakończ &amp;oglądanie</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;O programie %1</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Powtórka</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Set sail</source>
        <translation>Wypłyń</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Kup paliwo</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Napraw statek</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Rekord %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Dźwięk wyłączony</translation>
    </message>
    <message>
        <source>Sail from port to port: every island you reach other than the one you left pays %1.

The ship burns fuel while it moves (the dotted circle is how far the tank carries it); rocks and clouds cost hull, and an empty tank at sea or a wrecked hull loses the game.

In port: Buy fuel (%2 for %3 money), Repair ship (%4 money a hull point), and GO to set sail.

Good speed and a sound hull raise your reputation. Dock with an average of %5 or more to win; dock with a reputation below %6 and you lose.</source>
        <translation>Pływaj od portu do portu: każda wyspa, do której dopłyniesz, inna niż ta ostatnio opuszczona, płaci %1.

Statek zużywa paliwo, gdy płynie (kropkowany okrąg pokazuje, jak daleko starczy paliwa w zbiorniku); skały i chmury uszkadzają kadłub, a pusty zbiornik na morzu lub rozbity kadłub oznacza przegraną.

W porcie: Kup paliwo (%2 paliwa za %3), Napraw statek (%4 za punkt kadłuba) i WYPŁYŃ, aby wyruszyć w rejs.

Dobra prędkość i sprawny kadłub podnoszą twoją reputację. Zawiń do portu ze średnią co najmniej %5, aby wygrać; jeśli zawiniesz z reputacją poniżej %6, przegrywasz.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>A small sailing game: steer between islands, rocks and drifting clouds, earn your money from port to port and win on your reputation as a captain.</source>
        <translation>Mała gra żeglarska: steruj między wyspami, skałami i dryfującymi chmurami, zarabiaj od portu do portu i wygraj dzięki reputacji kapitana.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Wolne oprogramowanie na licencji MIT.</translation>
    </message>
    <message>
        <source>The voyage cannot be written: %1</source>
        <translation>Nie można zapisać rejsu: %1</translation>
    </message>
    <message>
        <source>This voyage has ended: it can be watched, not resumed.</source>
        <translation>Ten rejs się zakończył: można go obejrzeć, ale nie wznowić.</translation>
    </message>
    <message>
        <source>This voyage no longer fits this Sorvane at %1 (tick %2).</source>
        <translation>Ten rejs nie zgadza się już z tą wersją Sorvane w chwili %1 (takt %2).</translation>
    </message>
    <message>
        <source>Demo — press any key to take the helm</source>
        <translation>Demo — naciśnij dowolny klawisz, aby przejąć ster</translation>
    </message>
    <message>
        <source>Abandon this voyage and let the captain sail a demo?</source>
        <translation>Porzucić ten rejs i pozwolić kapitanowi popłynąć w demo?</translation>
    </message>
    <message>
        <source>Abandon this voyage and watch the recorded one?</source>
        <translation>Porzucić ten rejs i obejrzeć nagrany?</translation>
    </message>
    <message>
        <source>Abandon this voyage and resume the one you left?</source>
        <translation>Porzucić ten rejs i wznowić ten, który został przerwany?</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source>turn to port</source>
        <translation>skręt w lewo</translation>
    </message>
    <message>
        <source>turn to starboard</source>
        <translation>skręt w prawo</translation>
    </message>
    <message>
        <source>the lever a step toward Reverse</source>
        <translation>dźwignia o krok w stronę Wstecz</translation>
    </message>
    <message>
        <source>the lever a step toward Full speed</source>
        <translation>dźwignia o krok w stronę Cała naprzód</translation>
    </message>
    <message>
        <source>the lever to Reverse, to Full speed</source>
        <translation>dźwignia na Wstecz, na Cała naprzód</translation>
    </message>
    <message>
        <source>pause; while watching a voyage, stop watching</source>
        <translation>pauza; podczas oglądania rejsu — zakończ oglądanie</translation>
    </message>
    <message>
        <source>while watching a voyage: %1</source>
        <translation>podczas oglądania rejsu: %1</translation>
    </message>
    <message>
        <source>any other key, a click</source>
        <translation>dowolny inny klawisz, kliknięcie</translation>
    </message>
    <message>
        <source>during the demo: take the helm</source>
        <translation>podczas demo: przejąć ster</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Your voyage on %1 can be resumed: Game &gt; Resume Voyage</source>
        <translation>Twój rejs po morzu %1 można wznowić: Gra &gt; Wznów rejs</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>Pokazuj &amp;wskazówki</translation>
    </message>
    <message>
        <source>&amp;Clear Sea</source>
        <translation>Wyraźne &amp;morze</translation>
    </message>
    <message>
        <source>Where am I?</source>
        <translation>Gdzie jestem?</translation>
    </message>
    <message>
        <source>Settings &gt; Show Hints gives a line of help in the status bar at the moments of a first voyage. Settings &gt; Clear Sea outlines rocks and clouds and keeps the ship and its fuel circle visible above the clouds.</source>
        <translation>Ustawienia &gt; Pokazuj wskazówki daje linię pomocy na pasku stanu w chwilach pierwszego rejsu. Ustawienia &gt; Wyraźne morze obrysowuje skały i chmury i pozostawia statek oraz krąg paliwa widoczne nad chmurami.</translation>
    </message>
    <message>
        <source>There is no voyage left under way to resume.</source>
        <translation>Nie ma przerwanego rejsu do wznowienia.</translation>
    </message>
    <message>
        <source>&amp;Make a Sea…</source>
        <translation>&amp;Stwórz morze…</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail a trial of your sea?</source>
        <translation>Porzucić ten rejs i odbyć próbny rejs po swoim morzu?</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>O&amp;twórz…</translation>
    </message>
    <message>
        <source>The sea %1 cannot be read any more, so the voyage sails %2 instead (%3)</source>
        <translation>Nie można już odczytać morza %1, więc rejs odbywa się po morzu %2 (%3)</translation>
    </message>
    <message>
        <source>Open a Voyage or a Sea</source>
        <translation>Otwórz rejs lub morze</translation>
    </message>
    <message>
        <source>Voyages and seas (*.voyage *.sorvane);;All files (*)</source>
        <translation>Rejsy i morza (*.voyage *.sorvane);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>There is no file %1 to open.</source>
        <translation>Nie ma pliku %1 do otwarcia.</translation>
    </message>
    <message>
        <source>The sea %1 cannot be opened: %2</source>
        <translation>Nie można otworzyć morza %1: %2</translation>
    </message>
    <message>
        <source>%1 is neither a voyage nor a sea of %2, so it cannot be opened.</source>
        <translation>%1 nie jest ani rejsem, ani morzem gry %2, więc nie można go otworzyć.</translation>
    </message>
    <message>
        <source>The file %1 holds the sea “%2”.</source>
        <translation>Plik %1 zawiera morze „%2”.</translation>
    </message>
    <message>
        <source>It is one of your seas. Sail it now?</source>
        <translation>To jedno z twoich mórz. Wypłynąć na nie teraz?</translation>
    </message>
    <message>
        <source>Sail it now, or add it to your seas so that Choose Sea lists it?</source>
        <translation>Wypłynąć na nie teraz czy dodać je do twoich mórz, aby pojawiło się w oknie Wybierz morze?</translation>
    </message>
    <message>
        <source>&amp;Sail Now</source>
        <translation>&amp;Wypłyń teraz</translation>
    </message>
    <message>
        <source>&amp;Add to Your Seas</source>
        <translation>&amp;Dodaj do swoich mórz</translation>
    </message>
    <message>
        <source>“%1” is one of your seas now: Choose Sea lists it.</source>
        <translation>„%1” jest teraz jednym z twoich mórz: znajdziesz je w oknie Wybierz morze.</translation>
    </message>
    <message>
        <source>Trial — press Escape to end it</source>
        <translation>Próbny rejs — naciśnij Escape, aby go zakończyć</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Powiększ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Rozmiar rzeczywisty</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
    <message>
        <source>zoom in, zoom out, actual size, full screen</source>
        <translation>powiększ, pomniejsz, rozmiar rzeczywisty, pełny ekran</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reaches Every Control</source>
        <translation>&amp;Klawiatura dociera do każdej kontrolki</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Wznowiono</translation>
    </message>
    <message>
        <source>With a screen reader the voyage&apos;s news is spoken as it happens, W says where the ship is and how far the next port, and Tab reaches every control.</source>
        <translation>Z czytnikiem ekranu wieści z rejsu są wypowiadane, gdy się dzieją, W mówi, gdzie jest statek i jak daleko do następnego portu, a Tab dociera do każdej kontrolki.</translation>
    </message>
    <message>
        <source>&amp;Gamepad</source>
        <translation>K&amp;ontroler</translation>
    </message>
    <message>
        <source>Gamepads need SDL 2, which is not installed</source>
        <translation>Kontrolery wymagają SDL 2, który nie jest zainstalowany</translation>
    </message>
    <message>
        <source>No gamepad found</source>
        <translation>Nie znaleziono kontrolera</translation>
    </message>
    <message>
        <source>sail %1 times as fast</source>
        <translation>żegluga %1 razy szybciej</translation>
    </message>
    <message>
        <source>Fast &amp;Sailing</source>
        <translation>Szy&amp;bka żegluga</translation>
    </message>
    <message>
        <source>Fast %1×</source>
        <translation>Szybko %1×</translation>
    </message>
    <message>
        <source>&amp;Arrow Keys Steer</source>
        <translation>&amp;Strzałki sterują</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (przytrzymany)</translation>
    </message>
    <message>
        <source>Average %1 of %2</source>
        <translation>Średnia %1 z %2</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail the tutorial?</source>
        <translation>Porzucić ten rejs i przepłynąć samouczek?</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Samouczek</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Samouczek</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>&amp;Totals…</source>
        <translation>&amp;Podsumowanie…</translation>
    </message>
    <message>
        <source>Racing %1</source>
        <extracomment>The status bar while racing: %1 is &quot;your best&quot;, &quot;the captain&quot; or &quot;the ghost&quot;</extracomment>
        <translation>Wyścig: %1</translation>
    </message>
    <message>
        <source>Race a Voyage</source>
        <translation>Wyścig z rejsem</translation>
    </message>
    <message>
        <source>Voyages (*%1)</source>
        <translation>Rejsy (*%1)</translation>
    </message>
    <message>
        <source>R&amp;ace…</source>
        <translation>W&amp;yścig…</translation>
    </message>
    <message>
        <source>Ghost&apos;s &amp;Wake</source>
        <translation>Ś&amp;lad ducha</translation>
    </message>
    <message>
        <source>Car&amp;eer…</source>
        <translation>Ka&amp;riera…</translation>
    </message>
    <message>
        <source>Abandon this voyage and practise from here?</source>
        <translation>Porzucić ten rejs i ćwiczyć od tego miejsca?</translation>
    </message>
    <message>
        <source>Practice from %1 — press Escape to end it</source>
        <translation>Ćwiczenie od %1 — naciśnij Escape, aby je zakończyć</translation>
    </message>
    <message>
        <source>To the S&amp;tart</source>
        <translation>Na począt&amp;ek</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>&amp;Back %1 Seconds</source>
        <translation>&amp;Cofnij o %1 sekund</translation>
    </message>
    <message>
        <source>&amp;On %1 Seconds</source>
        <translation>&amp;Naprzód o %1 sekund</translation>
    </message>
    <message>
        <source>Ta&amp;ke the Helm Here</source>
        <translation>Przejmij ster t&amp;utaj</translation>
    </message>
    <message>
        <source>&amp;Logbook…</source>
        <translation>Dzi&amp;ennik…</translation>
    </message>
    <message>
        <source>Logbook of the Last &amp;Voyage</source>
        <translation>Dziennik ost&amp;atniego rejsu</translation>
    </message>
    <message>
        <source>Logbook of a Voyage</source>
        <translation>Dziennik rejsu</translation>
    </message>
    <message>
        <source>Voyages (*.voyage);;All files (*)</source>
        <translation>Rejsy (*.voyage);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>Medal</name>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebro</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Brąz</translation>
    </message>
    <message>
        <source>Gold %1 · silver %2</source>
        <extracomment>The medals of a sea: %1 the time a win earns gold within, %2 silver</extracomment>
        <translation>Złoto %1 · srebro %2</translation>
    </message>
    <message>
        <source>Gold medal — within %1</source>
        <translation>Złoty medal — w %1</translation>
    </message>
    <message>
        <source>Silver medal — gold within %1</source>
        <translation>Srebrny medal — złoto w %1</translation>
    </message>
    <message>
        <source>Bronze medal</source>
        <translation>Brązowy medal</translation>
    </message>
    <message>
        <source>Bronze medal — silver within %1, gold within %2</source>
        <translation>Brązowy medal — srebro w %1, złoto w %2</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Won</source>
        <translation>Wygrana</translation>
    </message>
    <message>
        <source>Lost on reputation</source>
        <translation>Przegrana z powodu reputacji</translation>
    </message>
    <message>
        <source>Wrecked</source>
        <translation>Rozbity statek</translation>
    </message>
    <message>
        <source>Ran out of fuel</source>
        <translation>Brak paliwa</translation>
    </message>
    <message>
        <source>Won on reputation. Average %1, new ports: %2, time: %3.</source>
        <translation>Wygrana dzięki reputacji. Średnia %1, nowe porty: %2, czas: %3.</translation>
    </message>
    <message>
        <source>Lost on reputation: you docked with a sum below %4. Average %1, new ports: %2, time: %3.</source>
        <translation>Przegrana przez reputację: zawinięcie z sumą poniżej %4. Średnia %1, nowe porty: %2, czas: %3.</translation>
    </message>
    <message>
        <source>Wrecked: the hull fell to 0. Average %1, new ports: %2, time: %3.</source>
        <translation>Rozbity: kadłub spadł do 0. Średnia %1, nowe porty: %2, czas: %3.</translation>
    </message>
    <message>
        <source>The tank ran dry at sea. Average %1, new ports: %2, time: %3.</source>
        <translation>Paliwo skończyło się na morzu. Średnia %1, nowe porty: %2, czas: %3.</translation>
    </message>
</context>
<context>
    <name>ProofPanel</name>
    <message>
        <source>&amp;Prove It</source>
        <translation>&amp;Sprawdź</translation>
    </message>
    <message>
        <source>%v of %m seeds</source>
        <translation>%v z %m ziaren</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Wygrane:</translation>
    </message>
    <message>
        <source>Median ticks of a win:</source>
        <translation>Mediana taktów wygranej:</translation>
    </message>
    <message>
        <source>Least fuel:</source>
        <translation>Najmniej paliwa:</translation>
    </message>
    <message>
        <source>Least hull:</source>
        <translation>Najmniej kadłuba:</translation>
    </message>
    <message>
        <source>Lost most to:</source>
        <translation>Najczęstsza porażka:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Trudność:</translation>
    </message>
    <message>
        <source>The captain is sailing this sea…</source>
        <translation>Kapitan żegluje po tym morzu…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Out of time</source>
        <translation>Koniec czasu</translation>
    </message>
    <message>
        <source>Proved: the captain wins this sea often enough.</source>
        <translation>Sprawdzone: kapitan wygrywa na tym morzu dość często.</translation>
    </message>
    <message>
        <source>Not proved: the captain wins this sea on fewer than %1 % of the seeds.</source>
        <translation>Niesprawdzone: kapitan wygrywa na tym morzu przy mniej niż %1% ziaren.</translation>
    </message>
    <message>
        <source>This sea cannot be sailed: %1</source>
        <translation>Po tym morzu nie da się żeglować: %1</translation>
    </message>
    <message>
        <source>Medals:</source>
        <translation>Medale:</translation>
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
        <translation>Wyścig</translation>
    </message>
    <message>
        <source>Your best on this sea</source>
        <translation>Twój rekord na tym morzu</translation>
    </message>
    <message>
        <source>The captain</source>
        <translation>Kapitan</translation>
    </message>
    <message>
        <source>A voyage file…</source>
        <translation>Plik rejsu…</translation>
    </message>
    <message>
        <source>&amp;Sail against:</source>
        <translation>&amp;Płyń przeciw:</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>The records could not be read (%1); they were moved aside to %2.</source>
        <translation>Nie udało się odczytać rekordów (%1); przeniesiono je do %2.</translation>
    </message>
    <message>
        <source>The records were written by a newer version of the game; new results are kept only until you quit.</source>
        <translation>Rekordy zapisała nowsza wersja gry; nowe wyniki będą przechowywane tylko do zamknięcia gry.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read and were left out.</source>
        <translation>
            <numerusform>Pominięto %n rekord, którego nie udało się odczytać.</numerusform>
            <numerusform>Pominięto %n rekordy, których nie udało się odczytać.</numerusform>
            <numerusform>Pominięto %n rekordów, których nie udało się odczytać.</numerusform>
        </translation>
    </message>
    <message>
        <source>The records could not be saved (%1); they are kept and saved with the next result.</source>
        <translation>Nie udało się zapisać rekordów (%1); zostały zachowane i zostaną zapisane z następnym wynikiem.</translation>
    </message>
    <message>
        <source>The records are saved.</source>
        <translation>Rekordy zostały zapisane.</translation>
    </message>
    <message>
        <source>The records would be larger than a records file may be, so the new results are not in the hall of fame: they were saved with all the records to %1.</source>
        <translation>Rekordy byłyby większe, niż może być ich plik, więc nowych wyników nie ma w Galerii sław: zapisano je razem ze wszystkimi rekordami w %1.</translation>
    </message>
    <message>
        <source>another copy of the game kept the records locked</source>
        <translation>inna kopia gry trzymała rekordy zablokowane</translation>
    </message>
    <message>
        <source>the lock file cannot be made in the data folder (%1)</source>
        <translation>nie można utworzyć pliku blokady w folderze danych (%1)</translation>
    </message>
    <message>
        <source>The career could not be read (%1); it was moved aside to %2.</source>
        <translation>Nie udało się odczytać kariery (%1); przeniesiono ją do %2.</translation>
    </message>
    <message>
        <source>The career was written by a newer version of the game; new medals are kept only until you quit.</source>
        <translation>Karierę zapisała nowsza wersja gry; nowe medale będą przechowywane tylko do zamknięcia gry.</translation>
    </message>
    <message numerus="yes">
        <source>%n sea(s) of the career could not be read and were left out.</source>
        <translation>
            <numerusform>Pominięto %n morze kariery, którego nie udało się odczytać.</numerusform>
            <numerusform>Pominięto %n morza kariery, których nie udało się odczytać.</numerusform>
            <numerusform>Pominięto %n mórz kariery, których nie udało się odczytać.</numerusform>
        </translation>
    </message>
    <message>
        <source>The career could not be saved (%1); it is kept and saved with the next medal.</source>
        <translation>Nie udało się zapisać kariery (%1); jest przechowywana i zostanie zapisana z następnym medalem.</translation>
    </message>
    <message>
        <source>The career is saved.</source>
        <translation>Kariera jest zapisana.</translation>
    </message>
    <message>
        <source>The summaries for the totals could not be read (%1); they were moved aside to %2.</source>
        <translation>Nie udało się odczytać zestawień do podsumowania (%1); przeniesiono je do %2.</translation>
    </message>
    <message>
        <source>The summaries for the totals were written by a newer version of the game; new voyages are kept in them only until you quit.</source>
        <translation>Zestawienia do podsumowania zapisała nowsza wersja gry; nowe rejsy są w nich przechowywane tylko do zamknięcia gry.</translation>
    </message>
    <message numerus="yes">
        <source>%n summary(s) for the totals could not be read and were left out.</source>
        <translation>
            <numerusform>Nie udało się odczytać %n zestawienia do podsumowania; zostało pominięte.</numerusform>
            <numerusform>Nie udało się odczytać %n zestawień do podsumowania; zostały pominięte.</numerusform>
            <numerusform>Nie udało się odczytać %n zestawień do podsumowania; zostały pominięte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The summaries for the totals could not be saved (%1); they are kept and saved with the next voyage.</source>
        <translation>Nie udało się zapisać zestawień do podsumowania (%1); są przechowywane i zostaną zapisane z następnym rejsem.</translation>
    </message>
    <message>
        <source>The summaries for the totals are saved.</source>
        <translation>Zestawienia do podsumowania są zapisane.</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay %1× · %2 of %3</source>
        <translation>Powtórka %1× · %2 z %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
</context>
<context>
    <name>Resail</name>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, while the voyage stands paused at tick %3.</source>
        <translation>Wiersz %1 pliku rejsu przypada na takt %2, a rejs stoi wstrzymany w takcie %3.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file gives a command the player could not give at tick %2.</source>
        <translation>Wiersz %1 pliku rejsu wydaje polecenie, którego gracz nie mógł wydać w takcie %2.</translation>
    </message>
</context>
<context>
    <name>Sea</name>
    <message>
        <source>Home waters</source>
        <translation>Wody Ojczyste</translation>
    </message>
    <message>
        <source>Open Reach</source>
        <translation>Otwarty Akwen</translation>
    </message>
    <message>
        <source>Coral Ring</source>
        <translation>Koralowy Pierścień</translation>
    </message>
    <message>
        <source>Long Passage</source>
        <translation>Długa Przeprawa</translation>
    </message>
    <message>
        <source>The Narrows</source>
        <translation>Przesmyk</translation>
    </message>
    <message>
        <source>Iron Reef</source>
        <translation>Żelazna Rafa</translation>
    </message>
    <message>
        <source>Shipbreaker Shoals</source>
        <translation>Mielizny Rozbitków</translation>
    </message>
    <message>
        <source>Fog Strait</source>
        <translation>Cieśnina Mgieł</translation>
    </message>
    <message>
        <source>Squall Sea</source>
        <translation>Morze Szkwałów</translation>
    </message>
    <message>
        <source>Far Drift</source>
        <translation>Daleki Dryf</translation>
    </message>
    <message>
        <source>Maelstrom</source>
        <translation>Malstrom</translation>
    </message>
    <message>
        <source>Drifting Isles</source>
        <translation>Dryfujące Wyspy</translation>
    </message>
    <message>
        <source>Sea %1</source>
        <translation>Morze %1</translation>
    </message>
    <message>
        <source>Tutorial Bay</source>
        <translation>Zatoka Nauki</translation>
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
        <translation>Port macierzysty</translation>
    </message>
</context>
<context>
    <name>SeaCharacter</name>
    <message>
        <source>open water, few rocks, ports spread wide</source>
        <translation>otwarte wody, mało skał, porty szeroko rozrzucone</translation>
    </message>
    <message>
        <source>a ring of islands round a reef</source>
        <translation>pierścień wysp wokół rafy</translation>
    </message>
    <message>
        <source>the home port far off, every crossing a long one: fuel decides</source>
        <translation>port macierzysty daleko, każda przeprawa długa: decyduje paliwo</translation>
    </message>
    <message>
        <source>a strait between two rock fields</source>
        <translation>cieśnina między dwoma polami skał</translation>
    </message>
    <message>
        <source>the ring again, round a reef that breaks hulls</source>
        <translation>znów pierścień, wokół rafy, która łamie kadłuby</translation>
    </message>
    <message>
        <source>rocks that cost 8 to 12 hull a tick, beside every lane</source>
        <translation>skały, które kosztują 8 do 12 kadłuba na takt, przy każdym torze</translation>
    </message>
    <message>
        <source>the Narrows under ten clouds</source>
        <translation>Przesmyk pod dziesięcioma chmurami</translation>
    </message>
    <message>
        <source>a stormy sea of fourteen clouds</source>
        <translation>burzliwe morze czternastu chmur</translation>
    </message>
    <message>
        <source>long crossings, with islands and rocks that drift</source>
        <translation>długie przeprawy, z dryfującymi wyspami i skałami</translation>
    </message>
    <message>
        <source>long crossings, hard rocks, clouds and drifting islands and rocks</source>
        <translation>długie przeprawy, twarde skały, chmury oraz dryfujące wyspy i skały</translation>
    </message>
    <message>
        <source>a drifting archipelago: six of its eight islands drift</source>
        <translation>dryfujący archipelag: sześć z jego ośmiu wysp dryfuje</translation>
    </message>
    <message>
        <source>nine ports among rocks; the sea the game opens on</source>
        <translation>dziewięć portów wśród skał; morze, od którego gra się zaczyna</translation>
    </message>
</context>
<context>
    <name>SeaDraft</name>
    <message>
        <source>My sea</source>
        <translation>Moje morze</translation>
    </message>
    <message>
        <source>Place Island</source>
        <translation>umieszczenie wyspy</translation>
    </message>
    <message>
        <source>Place Rock</source>
        <translation>umieszczenie skały</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>przeniesienie</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>przesunięcie</translation>
    </message>
    <message>
        <source>Delete Island</source>
        <translation>usunięcie wyspy</translation>
    </message>
    <message>
        <source>Delete Rock</source>
        <translation>usunięcie skały</translation>
    </message>
    <message>
        <source>Rock&apos;s Side</source>
        <translation>ustawienie boku skały</translation>
    </message>
    <message>
        <source>Rock&apos;s Damage</source>
        <translation>ustawienie uszkodzeń skały</translation>
    </message>
    <message>
        <source>Rock&apos;s Type</source>
        <translation>ustawienie typu skały</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>ustawienie liczby chmur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ustawienie nazwy</translation>
    </message>
</context>
<context>
    <name>SeaEditor</name>
    <message>
        <source>Sea</source>
        <translation>Morze</translation>
    </message>
    <message>
        <source>&amp;Island</source>
        <translation>&amp;Wyspa</translation>
    </message>
    <message>
        <source>&amp;Rock</source>
        <translation>&amp;Skała</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Zaznacz</translation>
    </message>
    <message>
        <source>Island (I): a click or Space places an island</source>
        <translation>Wyspa (I): kliknięcie lub Spacja umieszcza wyspę</translation>
    </message>
    <message>
        <source>Rock (R): a click or Space places a rock with the fields beside</source>
        <translation>Skała (R): kliknięcie lub Spacja umieszcza skałę z wartościami z pól obok</translation>
    </message>
    <message>
        <source>Select (S): a click or Space selects</source>
        <translation>Zaznacz (S): kliknięcie lub Spacja zaznacza</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Save a &amp;Copy As…</source>
        <translation>Zapisz &amp;kopię jako…</translation>
    </message>
    <message>
        <source>Sai&amp;l It</source>
        <translation>&amp;Wypróbuj</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;Sea</source>
        <translation>&amp;Morze</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Se&amp;a</source>
        <translation>Mo&amp;rze</translation>
    </message>
    <message>
        <source>Click or Space: place (Select: select) · drag: move · arrows: nudge (Shift: 10 px), or move the cursor · Tab: next object · Esc: drop the selection · Delete: remove · Ctrl+Tab: leave the sea</source>
        <translation>Kliknięcie lub Spacja: umieść (Zaznacz: zaznacz) · przeciągnięcie: przenieś · strzałki: przesuń (Shift: 10 px) lub ruszaj kursorem · Tab: następny obiekt · Esc: odznacz · Delete: usuń · Ctrl+Tab: opuść morze</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>N&amp;azwa:</translation>
    </message>
    <message>
        <source>&amp;Clouds:</source>
        <translation>&amp;Chmury:</translation>
    </message>
    <message>
        <source>S&amp;ide:</source>
        <translation>&amp;Bok:</translation>
    </message>
    <message>
        <source>Da&amp;mage:</source>
        <translation>&amp;Uszkodzenia:</translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Sur&amp;vey</source>
        <translation>&amp;Przegląd</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Selected rock</source>
        <translation>Zaznaczona skała</translation>
    </message>
    <message>
        <source>New rocks</source>
        <translation>Nowe skały</translation>
    </message>
    <message>
        <source>Rock %1 at (%2, %3): side %4, damage %5, type %6</source>
        <translation>Skała %1 w punkcie (%2, %3): bok %4, uszkodzenia %5, typ %6</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3): the home port</source>
        <translation>Wyspa %1 w punkcie (%2, %3): port macierzysty</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3)</source>
        <translation>Wyspa %1 w punkcie (%2, %3)</translation>
    </message>
    <message>
        <source>The survey finds nothing to warn of.</source>
        <translation>Przegląd nie znajduje nic niepokojącego.</translation>
    </message>
    <message>
        <source>Unnamed sea</source>
        <translation>Morze bez nazwy</translation>
    </message>
    <message>
        <source>%1[*] — Sea Editor</source>
        <translation>%1[*] — Edytor mórz</translation>
    </message>
    <message>
        <source>&amp;Save as your sea</source>
        <translation>&amp;Zapisz jako swoje morze</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>The sea could not be saved: %1</source>
        <translation>Nie udało się zapisać morza: %1</translation>
    </message>
    <message>
        <source>Saved in your seas: %1</source>
        <translation>Zapisano w twoich morzach: %1</translation>
    </message>
    <message>
        <source>Save a Copy As</source>
        <translation>Zapisz kopię jako</translation>
    </message>
    <message>
        <source>Seas (*.sorvane)</source>
        <translation>Morza (*.sorvane)</translation>
    </message>
    <message>
        <source>The copy could not be saved: %1</source>
        <translation>Nie udało się zapisać kopii: %1</translation>
    </message>
    <message>
        <source>A copy saved as %1</source>
        <translation>Zapisano kopię jako %1</translation>
    </message>
    <message>
        <source>The draft could not be kept: %1</source>
        <translation>Nie udało się zachować szkicu: %1</translation>
    </message>
    <message>
        <source>Save the changes to the sea “%1” before leaving the editor?</source>
        <translation>Zapisać zmiany w morzu „%1” przed opuszczeniem edytora?</translation>
    </message>
    <message>
        <source>Save as your sea</source>
        <translation>Zapisz jako swoje morze</translation>
    </message>
    <message>
        <source>Restore the sea you were making?</source>
        <translation>Przywrócić niedokończone morze?</translation>
    </message>
    <message>
        <source>“%1”, kept before the game ended.</source>
        <translation>„%1”, zachowane przed zamknięciem gry.</translation>
    </message>
    <message>
        <source>The file of this sea was changed since you opened it, perhaps by another copy of the game. Both are kept: yours is saved as %1.</source>
        <translation>Plik tego morza zmienił się od chwili jego otwarcia, być może w innej kopii gry. Zachowane są oba: twoje morze zapisano jako %1.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
</context>
<context>
    <name>SeaSurvey</name>
    <message numerus="yes">
        <source>%n island(s): the sea can never be won (no second port pays)</source>
        <translation>
            <numerusform>%n wyspa: tego morza nie da się wygrać (żaden drugi port nie płaci)</numerusform>
            <numerusform>%n wyspy: tego morza nie da się wygrać (żaden drugi port nie płaci)</numerusform>
            <numerusform>%n wysp: tego morza nie da się wygrać (żaden drugi port nie płaci)</numerusform>
        </translation>
    </message>
    <message>
        <source>no port lies within %1 px of the start at (%2, %3): the start fuel reaches none</source>
        <translation>żaden port nie leży w promieniu %1 px od startu w punkcie (%2, %3): paliwa na starcie nie starczy do żadnego</translation>
    </message>
    <message>
        <source>port %1 at (%2, %3) is out of reach: no chain of hops (%4 px from the start, then %5 px on a full tank) leads there</source>
        <translation>port %1 w punkcie (%2, %3) jest poza zasięgiem: nie prowadzi do niego żaden ciąg przeskoków (%4 px od startu, potem %5 px na pełnym zbiorniku)</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) lies under rock %4: every stay there costs hull</source>
        <translation>wyspa %1 w punkcie (%2, %3) leży pod skałą %4: każdy postój tam kosztuje kadłub</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>wyspa %1 w punkcie (%2, %3) zaczyna poza morzem: będzie dryfować</translation>
    </message>
    <message>
        <source>rock %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>skała %1 w punkcie (%2, %3) zaczyna poza morzem: będzie dryfować</translation>
    </message>
    <message>
        <source>and %1 more like these</source>
        <translation>i więcej takich: %1</translation>
    </message>
    <message>
        <source>more than %1 islands: their reach is not surveyed</source>
        <translation>ponad %1 wysp: ich zasięgu nie zbadano</translation>
    </message>
</context>
<context>
    <name>SeaView</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read (%2) nor moved aside (%3): the game starts with its defaults and does not keep your settings.</source>
        <translation>Pliku ustawień %1 nie można ani odczytać (%2), ani odłożyć na bok (%3): gra startuje z ustawieniami domyślnymi i nie zachowa Twoich ustawień.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2); it was moved aside to %3, and the game starts with its defaults.</source>
        <translation>Nie można odczytać pliku ustawień %1 (%2); odłożono go na bok jako %3, a gra startuje z ustawieniami domyślnymi.</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This build of Sorvane plays no sound.</source>
        <translation>Ta kompilacja Sorvane nie odtwarza dźwięku.</translation>
    </message>
    <message>
        <source>No sound device was found.</source>
        <translation>Nie znaleziono urządzenia dźwiękowego.</translation>
    </message>
    <message>
        <source>The sound device could not be started.</source>
        <translation>Nie udało się uruchomić urządzenia dźwiękowego.</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read.</source>
        <translation>Nie udało się odczytać dźwięków gry.</translation>
    </message>
    <message>
        <source>The sound device was disconnected.</source>
        <translation>Urządzenie dźwiękowe zostało odłączone.</translation>
    </message>
    <message>
        <source>The game goes on without sound.</source>
        <translation>Gra toczy się dalej bez dźwięku.</translation>
    </message>
    <message>
        <source>The sound libraries could not be loaded.</source>
        <translation>Nie udało się wczytać bibliotek dźwięku.</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>TotalsDialog</name>
    <message>
        <source>Totals</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Voyages sailed</source>
        <translation>Odbyte rejsy</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Odsetek wygranych</translation>
    </message>
    <message>
        <source>Best average</source>
        <translation>Najlepsza średnia</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mediana czasu</translation>
    </message>
    <message>
        <source>Time at sea</source>
        <translation>Czas na morzu</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Odwiedzone porty</translation>
    </message>
    <message>
        <source>All seas</source>
        <translation>Wszystkie morza</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Liczby</translation>
    </message>
    <message>
        <source>No voyage has been sailed yet.</source>
        <translation>Nie odbyto jeszcze żadnego rejsu.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a win rate</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes at sea</comment>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>Best time per sea</source>
        <translation>Najlepszy czas na każdym morzu</translation>
    </message>
    <message>
        <source>Wins per week</source>
        <translation>Wygrane w tygodniu</translation>
    </message>
    <message>
        <source>Sailed</source>
        <translation>Odbyte</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Tutorial done: you won. The seas are yours.</source>
        <translation>Samouczek ukończony: wygrałeś. Morza są twoje.</translation>
    </message>
    <message>
        <source>G sets sail. Escape leaves the tutorial at any moment.</source>
        <translation>G — wypłyń. Escape w każdej chwili opuszcza samouczek.</translation>
    </message>
    <message>
        <source>Sail onto the island to dock: each new port pays %1.</source>
        <translation>Wpłyń na wyspę, aby zawinąć do portu: każdy nowy port płaci %1.</translation>
    </message>
    <message>
        <source>Docked. The dotted circle is your fuel&apos;s reach: F buys fuel.</source>
        <translation>W porcie. Kropkowany okrąg to zasięg paliwa: F kupuje paliwo.</translation>
    </message>
    <message>
        <source>Rocks and clouds cost hull: R repairs the ship.</source>
        <translation>Skały i chmury kosztują kadłub: R naprawia statek.</translation>
    </message>
    <message>
        <source>Set sail at full speed and watch the needle: your average rises.</source>
        <translation>Wypłyń pełną prędkością i patrz na wskazówkę: średnia rośnie.</translation>
    </message>
    <message>
        <source>Keep out of the clouds: under one you lose hull and reputation.</source>
        <translation>Unikaj chmur: pod chmurą tracisz kadłub i reputację.</translation>
    </message>
    <message>
        <source>Dock at a new port with an average of %1 or more to win.</source>
        <translation>Zawiń do nowego portu ze średnią %1 lub więcej, aby wygrać.</translation>
    </message>
    <message>
        <source>Tap D once or twice to steer for the island ahead on the right.</source>
        <translation>Naciśnij raz lub dwa razy D, aby sterować ku wyspie z przodu po prawej.</translation>
    </message>
</context>
<context>
    <name>Voyage</name>
    <message>
        <source>You not enought money to buy fuel</source>
        <translation>Masz za mało pieniędzy, by kupić paliwo</translation>
    </message>
    <message>
        <source>You not buy more fuel</source>
        <translation>Nie możesz kupić więcej paliwa</translation>
    </message>
    <message>
        <source>Not eought money to repair ship</source>
        <translation>Za mało pieniędzy na naprawę statku</translation>
    </message>
    <message>
        <source>You lost this game!</source>
        <translation>Przegrywasz tę grę!</translation>
    </message>
    <message>
        <source>You are winner!</source>
        <translation>Wygrywasz!</translation>
    </message>
    <message>
        <source>Play new game?</source>
        <translation>Rozpocząć nową grę?</translation>
    </message>
</context>
<context>
    <name>VoyageCheck</name>
    <message>
        <source>the voyage stops at tick %1 and never sails line %2</source>
        <translation>rejs zatrzymuje się w takcie %1 i nigdy nie dopływa do wiersza %2</translation>
    </message>
    <message>
        <source>its end at tick %1 (line %2) is never reached: at tick %3 the voyage is still under way</source>
        <translation>jego koniec w takcie %1 (wiersz %2) nigdy nie zostaje osiągnięty: w takcie %3 rejs wciąż trwa</translation>
    </message>
    <message>
        <source>it holds no event and no state hash</source>
        <translation>nie zawiera żadnego zdarzenia ani skrótu stanu</translation>
    </message>
    <message>
        <source>lines %1 to %2 come after its last state hash: nothing proves them</source>
        <translation>wiersze od %1 do %2 są po jego ostatnim skrócie stanu: nic ich nie potwierdza</translation>
    </message>
    <message>
        <source>Not proved: %1.</source>
        <translation>Niepotwierdzony: %1.</translation>
    </message>
    <message>
        <source>at tick %1 the voyage is not the one it logged</source>
        <translation>w takcie %1 rejs nie jest tym, który zapisano</translation>
    </message>
</context>
<context>
    <name>VoyageFile</name>
    <message>
        <source>The voyage file does not say how its voyage began.</source>
        <translation>Plik rejsu nie podaje, jak rejs się zaczął.</translation>
    </message>
    <message>
        <source>The voyage file does not hold a whole sea.</source>
        <translation>Plik rejsu nie zawiera całego morza.</translation>
    </message>
    <message>
        <source>This is not a voyage file.</source>
        <translation>To nie jest plik rejsu.</translation>
    </message>
    <message>
        <source>This voyage was written by a newer Sorvane (file format %1); this one reads format %2.</source>
        <translation>Ten rejs zapisała nowsza wersja Sorvane (format pliku %1); ta wersja czyta format %2.</translation>
    </message>
    <message>
        <source>This voyage was recorded with rules %1; this Sorvane plays rules %2.</source>
        <translation>Ten rejs nagrano według zasad %1; ta wersja Sorvane gra według zasad %2.</translation>
    </message>
    <message>
        <source>The voyage&apos;s sea is not the one its hash names.</source>
        <translation>Morze tego rejsu nie jest tym, które wskazuje jego skrót.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file is not an event of a voyage.</source>
        <translation>Wiersz %1 pliku rejsu nie jest zdarzeniem rejsu.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm by a step it does not make.</source>
        <translation>Wiersz %1 pliku rejsu obraca ster o niemożliwy krok.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file sets the lever where it does not go.</source>
        <translation>Wiersz %1 pliku rejsu ustawia dźwignię w położeniu, którego ona nie ma.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file holds no state hash.</source>
        <translation>Wiersz %1 pliku rejsu nie zawiera skrótu stanu.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not say how the voyage ended.</source>
        <translation>Wiersz %1 pliku rejsu nie podaje, jak zakończył się rejs.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not answer the question of a new game.</source>
        <translation>Wiersz %1 pliku rejsu nie odpowiada na pytanie o nową grę.</translation>
    </message>
    <message>
        <source>The voyage file ends in the middle of line %1.</source>
        <translation>Plik rejsu kończy się w połowie wiersza %1.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, before tick %3 of the line above.</source>
        <translation>Wiersz %1 pliku rejsu przypada na takt %2, przed taktem %3 z wiersza powyżej.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes after the voyage ended.</source>
        <translation>Wiersz %1 pliku rejsu pojawia się po zakończeniu rejsu.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file answers a question that was not asked.</source>
        <translation>Wiersz %1 pliku rejsu odpowiada na pytanie, którego nie zadano.</translation>
    </message>
    <message>
        <source>The voyage file is larger than the %1 MiB a voyage may be.</source>
        <translation>Plik rejsu przekracza dozwolony rozmiar rejsu (%1 MiB).</translation>
    </message>
    <message>
        <source>Cannot read the voyage file %1: %2</source>
        <translation>Nie można odczytać pliku rejsu %1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm more often in one tick than a held helm does.</source>
        <translation>Wiersz %1 pliku rejsu obraca ster w jednym takcie częściej, niż robi to przytrzymany ster.</translation>
    </message>
</context>
<context>
    <name>VoyageNews</name>
    <message>
        <source>Hull %1 percent</source>
        <translation>Kadłub %1 procent</translation>
    </message>
    <message>
        <source>Setting sail.</source>
        <translation>Wypływamy.</translation>
    </message>
    <message>
        <source>In port: money %1, average %2.</source>
        <translation>W porcie: pieniądze %1, średnia %2.</translation>
    </message>
    <message>
        <source>Rock! %1.</source>
        <translation>Skała! %1.</translation>
    </message>
    <message>
        <source>Under a cloud. %1.</source>
        <translation>Pod chmurą. %1.</translation>
    </message>
    <message>
        <source>Fuel low. %1.</source>
        <translation>Mało paliwa. %1.</translation>
    </message>
</context>
<context>
    <name>VoyageWriting</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>This voyage is being sailed in another window.</source>
        <translation>Ten rejs jest żeglowany w innym oknie.</translation>
    </message>
    <message>
        <source>The voyage file %1 was removed; it was written again from its start.</source>
        <translation>Plik rejsu %1 został usunięty; zapisano go ponownie od początku.</translation>
    </message>
</context>
<context>
    <name>WatchVoyageDialog</name>
    <message>
        <source>Watch Voyage</source>
        <translation>Obejrzyj rejs</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Morze</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Cannot be watched</source>
        <translation>Nie można obejrzeć</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Obejrzyj</translation>
    </message>
    <message>
        <source>No voyage has been kept yet.</source>
        <translation>Nie zachowano jeszcze żadnego rejsu.</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Niedokończony</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Niepotwierdzony</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Ćwiczenie: %1</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Dziennik</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>east</source>
        <translation>wschód</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>północny wschód</translation>
    </message>
    <message>
        <source>north</source>
        <translation>północ</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>północny zachód</translation>
    </message>
    <message>
        <source>west</source>
        <translation>zachód</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>południowy zachód</translation>
    </message>
    <message>
        <source>south</source>
        <translation>południe</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>południowy wschód</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Cała naprzód</translation>
    </message>
    <message>
        <source>Speed %1 of %2</source>
        <translation>Prędkość %1 z %2</translation>
    </message>
    <message>
        <source>Fuel %1 of %2: %3 s at full speed</source>
        <translation>Paliwo %1 z %2: %3 s całą naprzód</translation>
    </message>
    <message>
        <source>In port, heading %1, %2.</source>
        <translation>W porcie, kurs %1, %2.</translation>
    </message>
    <message>
        <source>At sea, heading %1, %2.</source>
        <translation>Na morzu, kurs %1, %2.</translation>
    </message>
    <message>
        <source>A rock ahead.</source>
        <translation>Przed nami skała.</translation>
    </message>
    <message>
        <source>A cloud ahead.</source>
        <translation>Przed nami chmura.</translation>
    </message>
    <message>
        <source>Clear ahead.</source>
        <translation>Droga wolna.</translation>
    </message>
    <message>
        <source>close by</source>
        <translation>tuż obok</translation>
    </message>
    <message>
        <source>a short sail</source>
        <translation>krótki rejs</translation>
    </message>
    <message>
        <source>a long sail</source>
        <translation>długi rejs</translation>
    </message>
    <message>
        <source>Nearest new port: %1 to the %2, about %3 seconds at full speed.</source>
        <translation>Najbliższy nowy port: %1, kierunek: %2, około %3 sekund pełną prędkością.</translation>
    </message>
</context>
<context>
    <name>YourSeas</name>
    <message numerus="yes">
        <source>%1 is not a sea: a sea file holds one map, this one %n.</source>
        <translation>
            <numerusform>%1 nie jest morzem: plik morza zawiera jedną mapę, a ten — %n mapę.</numerusform>
            <numerusform>%1 nie jest morzem: plik morza zawiera jedną mapę, a ten — %n mapy.</numerusform>
            <numerusform>%1 nie jest morzem: plik morza zawiera jedną mapę, a ten — %n map.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sea would not read back as it is.</source>
        <translation>Po zapisaniu morza nie dałoby się odczytać w niezmienionej postaci.</translation>
    </message>
    <message>
        <source>The sea cannot be written as a chart (%1).</source>
        <translation>Nie można zapisać morza jako mapy morskiej (%1).</translation>
    </message>
    <message>
        <source>The sea could not be saved to %1 (%2).</source>
        <translation>Nie udało się zapisać morza w %1 (%2).</translation>
    </message>
    <message>
        <source>it reads back as another sea</source>
        <translation>po odczytaniu okazuje się innym morzem</translation>
    </message>
    <message>
        <source>The sea was written to %1 but does not read back (%2).</source>
        <translation>Morze zapisano w %1, ale nie daje się go odczytać (%2).</translation>
    </message>
    <message>
        <source>There is no free name for the sea in %1.</source>
        <translation>W %1 nie ma wolnej nazwy dla morza.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made: something else lies there.</source>
        <translation>Nie można utworzyć folderu twoich mórz %1: w tym miejscu jest już coś innego.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made.</source>
        <translation>Nie można utworzyć folderu twoich mórz %1.</translation>
    </message>
    <message>
        <source>the file holds no sea chart</source>
        <translation>plik nie zawiera mapy morza</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sail a sea of islands, rocks and clouds from port to port.</source>
        <translation>Płyń od portu do portu po morzu pełnym wysp, skał i chmur.</translation>
    </message>
    <message>
        <source>Sail the chart in FILE (default: %1).</source>
        <translation>Płynie według mapy morskiej z pliku PLIK (domyślnie: %1).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>Sail map N of the chart instead of map 0.</source>
        <translation>Płynie po mapie N zamiast po mapie 0.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Watch the voyage recorded in FILE.</source>
        <translation>Odtwarza rejs nagrany w pliku PLIK.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Resume the voyage left under way, if there is one.</source>
        <translation>Wznawia przerwany rejs, jeśli taki jest.</translation>
    </message>
    <message>
        <source>Open Choose Sea at the start.</source>
        <translation>Otwiera na starcie okno Wybierz morze.</translation>
    </message>
    <message>
        <source>A voyage to watch (.voyage) or a sea to sail or keep (.sorvane).</source>
        <translation>Rejs do obejrzenia (.voyage) lub morze do żeglugi albo zachowania (.sorvane).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[PLIK]</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume and --choose-sea cannot be given together</source>
        <translation>PLIK, --replay, --resume i --choose-sea nie mogą być podane razem</translation>
    </message>
    <message>
        <source>Race the ship of the voyage recorded in FILE.</source>
        <translation>Ścigaj się ze statkiem rejsu zapisanego w FILE.</translation>
    </message>
    <message>
        <source>Race the captain&apos;s ghost on the chosen sea.</source>
        <translation>Ścigaj się z duchem kapitana na wybranym morzu.</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume, --choose-sea, --race and --race-captain cannot be given together</source>
        <translation>FILE, --replay, --resume, --choose-sea, --race i --race-captain nie mogą być podane razem</translation>
    </message>
</context>
</TS>
