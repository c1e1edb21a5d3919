<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <source>Hull</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Репутация</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Деньги</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Купить топливо</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Ремонт</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>В путь</translation>
    </message>
    <message>
        <source>Buy %1 fuel for %2 money (F)</source>
        <translation>Купить %1 ед. топлива за %2 монет (F)</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money a point (R)</source>
        <translation>Ремонт корпуса: %1 монет за единицу (R)</translation>
    </message>
    <message>
        <source>Set sail (G)</source>
        <translation>Отплыть (G)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Полный ход</translation>
    </message>
    <message>
        <source>Hold to turn to port (A or ,)</source>
        <translation>Удерживайте, чтобы повернуть влево (A или ,)</translation>
    </message>
    <message>
        <source>Hold to turn to starboard (D or .)</source>
        <translation>Удерживайте, чтобы повернуть вправо (D или .)</translation>
    </message>
    <message>
        <source>Turn to port</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Turn to starboard</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Штурвал</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Море</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Среднее %1</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money</source>
        <translation>Ремонт корпуса за %1 монет</translation>
    </message>
    <message>
        <source>Repair price</source>
        <translation>Цена ремонта</translation>
    </message>
    <message>
        <source>%1 money</source>
        <translation>Деньги: %1</translation>
    </message>
    <message>
        <source>The needle shows the average: its marks stand at %1, from left to right. Dock with an average of %2 or more to win.</source>
        <translation>Стрелка показывает среднее: её отметки слева направо — %1. Причальте со средним %2 или больше, чтобы победить.</translation>
    </message>
</context>
<context>
    <name>CareerDialog</name>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебро</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Бронза</translation>
    </message>
    <message>
        <source>No medal yet</source>
        <translation>Медали пока нет</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>Карьера</translation>
    </message>
    <message>
        <source>The seas in order of difficulty. A medal on a sea opens the next one; Choose Sea still sails any sea. Seas won: %1 of %2.</source>
        <translation>Моря по порядку сложности. Медаль на море открывает следующее; «Выбрать море» по-прежнему ведёт в любое море. Выиграно морей: %1 из %2.</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Море</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Медаль</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Закрыто</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>В &amp;путь</translation>
    </message>
    <message>
        <source>Open: a win here gives a medal and opens the next sea.</source>
        <translation>Открыто: победа здесь даёт медаль и открывает следующее море.</translation>
    </message>
    <message>
        <source>Won with %1. Sail it again for a better medal.</source>
        <translation>Выиграно: %1. Пройдите его снова ради лучшей медали.</translation>
    </message>
    <message>
        <source>Locked. Medals still to win before it opens: %1.</source>
        <translation>Закрыто. Осталось медалей до открытия: %1.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>This sea needs “%1”, which only a newer Sorvane has.</source>
        <translation>Этому морю нужно «%1», а это есть только в более новой версии Sorvane.</translation>
    </message>
    <message>
        <source>This sea needs “%1”, which comes with Sorvane %2.</source>
        <translation>Этому морю нужно «%1», а это появляется в Sorvane %2.</translation>
    </message>
</context>
<context>
    <name>ChooseSeaDialog</name>
    <message>
        <source>Choose Sea</source>
        <translation>Выбор моря</translation>
    </message>
    <message>
        <source>Won ✓  best %1</source>
        <translation>Победа ✓  рекорд %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2</source>
        <translation>Сложность %1 из %2</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>В &amp;путь</translation>
    </message>
    <message>
        <source>Your seas</source>
        <translation>Ваши моря</translation>
    </message>
    <message>
        <source>&amp;Edit a Copy</source>
        <translation>&amp;Изменить копию</translation>
    </message>
    <message>
        <source>Opens the sea editor on this sea; a shipped sea is saved as one of your seas</source>
        <translation>Открывает это море в редакторе; встроенное море сохраняется как одно из ваших морей</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>не проверено</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>Gold: a win within %1. Silver: within %2. Bronze: any win.</source>
        <translation>Золото: победа не дольше %1. Серебро: не дольше %2. Бронза: любая победа.</translation>
    </message>
    <message>
        <source>Gold ✓  best %1</source>
        <translation>Золото ✓  лучший %1</translation>
    </message>
    <message>
        <source>Silver ✓  best %1</source>
        <translation>Серебро ✓  лучший %1</translation>
    </message>
    <message>
        <source>Bronze ✓  best %1</source>
        <translation>Бронза ✓  лучший %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print these options and exit.</source>
        <translation>Показать эти параметры и выйти.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>--%1 needs a whole number, not &apos;%2&apos;</source>
        <translation>для --%1 нужно целое число, а не «%2»</translation>
    </message>
</context>
<context>
    <name>DraftFile</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Не удаётся создать папку для %1.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1</source>
        <comment>The frame around an error in a chart: %1 is its English text, kept as it is</comment>
        <translation>Не удаётся прочитать морскую карту: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>Gamepad</name>
    <message>
        <source>Gamepad</source>
        <translation>Геймпад</translation>
    </message>
</context>
<context>
    <name>GhostRace</name>
    <message>
        <source>your best</source>
        <translation>ваш рекорд</translation>
    </message>
    <message>
        <source>the captain</source>
        <translation>капитан</translation>
    </message>
    <message>
        <source>the ghost</source>
        <translation>призрак</translation>
    </message>
    <message>
        <source>Port %1 · %2 never docked here</source>
        <translation>Порт %1 · %2 сюда не заходил</translation>
    </message>
    <message>
        <source>Port %1 · level with %2</source>
        <translation>Порт %1 · наравне (%2)</translation>
    </message>
    <message>
        <source>Port %1 · %2 ahead of %3</source>
        <translation>Порт %1 · впереди на %2 (%3)</translation>
    </message>
    <message>
        <source>Port %1 · %2 behind %3</source>
        <translation>Порт %1 · позади на %2 (%3)</translation>
    </message>
    <message>
        <source>You finished level with %1.</source>
        <translation>Вы финишировали наравне (%1).</translation>
    </message>
    <message>
        <source>You finished %1 ahead of %2.</source>
        <translation>Вы финишировали впереди на %1 (%2).</translation>
    </message>
    <message>
        <source>You finished %1 behind %2.</source>
        <translation>Вы финишировали позади на %1 (%2).</translation>
    </message>
    <message>
        <source>You won the race: %1 did not win.</source>
        <translation>Вы выиграли гонку: %1 не выиграл.</translation>
    </message>
    <message>
        <source>You lost the race: %1 won in %2.</source>
        <translation>Вы проиграли гонку: %1 выиграл за %2.</translation>
    </message>
    <message>
        <source>Neither you nor %1 won.</source>
        <translation>Ни вы, ни %1 не выиграли.</translation>
    </message>
    <message>
        <source>The captain cannot win this sea from this start: its ghost will not finish.</source>
        <translation>Капитан не может выиграть это море с этого старта: его призрак не дойдёт до конца.</translation>
    </message>
</context>
<context>
    <name>HallOfFameDialog</name>
    <message>
        <source>No voyage has been recorded yet.</source>
        <translation>Пока не записано ни одного плавания.</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Смотреть</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Зал славы</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Time sailed</source>
        <translation>Время в пути</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Деньги</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>&amp;Seas</source>
        <translation>&amp;Моря</translation>
    </message>
    <message>
        <source>&amp;Best wins</source>
        <translation>&amp;Лучшие победы</translation>
    </message>
    <message>
        <source>Voyages sailed:</source>
        <translation>Плаваний:</translation>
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
        <translation>Медаль</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Гонка</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Бортовой журнал</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Hint: G sets sail; A and D steer; the lever sets the speed.</source>
        <translation>Совет: G — отплыть; A и D — руль; рычаг задаёт скорость.</translation>
    </message>
    <message>
        <source>Hint: the dotted circle is your fuel&apos;s reach; F buys fuel in port.</source>
        <translation>Совет: пунктирный круг — запас хода; F покупает топливо в порту.</translation>
    </message>
    <message>
        <source>Hint: clouds cost hull and reputation while you are under them.</source>
        <translation>Совет: под облаком корабль теряет корпус и репутацию.</translation>
    </message>
    <message>
        <source>Hint: rocks cost hull; R repairs the ship in port.</source>
        <translation>Совет: скалы повреждают корпус; R — ремонт в порту.</translation>
    </message>
    <message>
        <source>Average %1 — dock at %2+ to win: full speed, sound hull.</source>
        <translation>Среднее %1 — причальте с %2+ для победы: полный ход, целый корпус.</translation>
    </message>
    <message>
        <source>Hint: a long stay in port costs reputation; G sets sail.</source>
        <translation>Совет: долгая стоянка в порту стоит репутации; G — отплыть.</translation>
    </message>
    <message>
        <source>Hint: A and D steer; the arrows set the speed.</source>
        <translation>Совет: A и D — руль; стрелки задают скорость.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>не удалось создать файл блокировки %1</translation>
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
        <translation>маршрут</translation>
    </message>
    <message>
        <source>hull lost on a rock</source>
        <translation>корпус повреждён о скалу</translation>
    </message>
    <message>
        <source>in a cloud</source>
        <translation>в облаке</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>конец</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>Reputation average</source>
        <translation>Средняя репутация</translation>
    </message>
    <message>
        <source>average</source>
        <translation>среднее</translation>
    </message>
    <message>
        <source>sum of −50 loses</source>
        <translation>сумма ниже −50 — поражение</translation>
    </message>
    <message>
        <source>100 wins</source>
        <translation>100 — победа</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Топливо</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Деньги</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Не подтверждено</translation>
    </message>
    <message>
        <source>Stopped under way</source>
        <translation>Остановлено в пути</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Море</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Logbook: %1 — %2</source>
        <translation>Бортовой журнал: %1 — %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Медаль</translation>
    </message>
</context>
<context>
    <name>LogbookWindow</name>
    <message>
        <source>Logbook of %1</source>
        <translation>Бортовой журнал: %1</translation>
    </message>
    <message>
        <source>The route and the plots of the voyage</source>
        <translation>Маршрут и графики плавания</translation>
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
        <translation>Посещённые порты:</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Посещённые порты</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>&amp;Save as Picture…</source>
        <translation>Сохранить как &amp;изображение…</translation>
    </message>
    <message>
        <source>Save as Picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Не удалось сохранить изображение: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Abandon this voyage and start a new one?</source>
        <translation>Прервать это плавание и начать новое?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>&amp;New Voyage</source>
        <translation>&amp;Новое плавание</translation>
    </message>
    <message>
        <source>&amp;Choose Sea…</source>
        <translation>&amp;Выбрать море…</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Демонстрация</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Зал славы</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Resume Voyage</source>
        <translation>П&amp;родолжить плавание</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>Воспроизводить &amp;звуки</translation>
    </message>
    <message>
        <source>&amp;Watch Voyage…</source>
        <translation>&amp;Смотреть плавание…</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Быстрее</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Медленнее</translation>
    </message>
    <message>
        <source>&amp;Jump to the End</source>
        <translation>Перейти в &amp;конец</translation>
    </message>
    <message>
        <source>Stop &amp;Watching</source>
        <translation>&amp;Закончить просмотр</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>Как &amp;играть</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;О программе %1</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>О &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Повтор</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Set sail</source>
        <translation>Отплыть</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Купить топливо</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Ремонт</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Рекорд %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Звук включён</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Звук выключен</translation>
    </message>
    <message>
        <source>Sail from port to port: every island you reach other than the one you left pays %1.

The ship burns fuel while it moves (the dotted circle is how far the tank carries it); rocks and clouds cost hull, and an empty tank at sea or a wrecked hull loses the game.

In port: Buy fuel (%2 for %3 money), Repair ship (%4 money a hull point), and GO to set sail.

Good speed and a sound hull raise your reputation. Dock with an average of %5 or more to win; dock with a reputation below %6 and you lose.</source>
        <translation>Плывите от порта к порту: каждый остров, до которого вы дойдёте, кроме того, откуда вы отплыли, приносит %1 монет.

Корабль расходует топливо, пока движется (пунктирный круг показывает, докуда хватит бака); скалы и облака повреждают корпус, а пустой бак в море или разбитый корпус означают проигрыш.

В порту: «Купить топливо» (%2 ед. за %3 монет), «Ремонт» (%4 монет за единицу корпуса) и «В путь», чтобы отплыть.

Хорошая скорость и целый корпус повышают репутацию. Войдите в порт со средней репутацией %5 или выше — и вы победили; войдёте в порт с репутацией ниже %6 — проиграли.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>A small sailing game: steer between islands, rocks and drifting clouds, earn your money from port to port and win on your reputation as a captain.</source>
        <translation>Небольшая игра о мореплавании: ведите корабль между островами, скалами и плывущими облаками, зарабатывайте деньги от порта к порту и побеждайте благодаря своей репутации капитана.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Свободная программа под лицензией MIT.</translation>
    </message>
    <message>
        <source>The voyage cannot be written: %1</source>
        <translation>Не удаётся записать плавание: %1</translation>
    </message>
    <message>
        <source>This voyage has ended: it can be watched, not resumed.</source>
        <translation>Это плавание окончено: его можно посмотреть, но не продолжить.</translation>
    </message>
    <message>
        <source>This voyage no longer fits this Sorvane at %1 (tick %2).</source>
        <translation>На отметке %1 (такт %2) это плавание расходится с этой версией Sorvane.</translation>
    </message>
    <message>
        <source>Demo — press any key to take the helm</source>
        <translation>Демо — нажмите любую клавишу, чтобы взять штурвал</translation>
    </message>
    <message>
        <source>Abandon this voyage and let the captain sail a demo?</source>
        <translation>Прервать это плавание и дать капитану показать демо?</translation>
    </message>
    <message>
        <source>Abandon this voyage and watch the recorded one?</source>
        <translation>Прервать это плавание и посмотреть записанное?</translation>
    </message>
    <message>
        <source>Abandon this voyage and resume the one you left?</source>
        <translation>Прервать это плавание и продолжить оставленное?</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>turn to port</source>
        <translation>поворот налево</translation>
    </message>
    <message>
        <source>turn to starboard</source>
        <translation>поворот направо</translation>
    </message>
    <message>
        <source>the lever a step toward Reverse</source>
        <translation>рычаг на шаг к «Назад»</translation>
    </message>
    <message>
        <source>the lever a step toward Full speed</source>
        <translation>рычаг на шаг к «Полный ход»</translation>
    </message>
    <message>
        <source>the lever to Reverse, to Full speed</source>
        <translation>рычаг на «Назад», на «Полный ход»</translation>
    </message>
    <message>
        <source>pause; while watching a voyage, stop watching</source>
        <translation>пауза; при просмотре плавания — закончить просмотр</translation>
    </message>
    <message>
        <source>while watching a voyage: %1</source>
        <translation>при просмотре плавания: %1</translation>
    </message>
    <message>
        <source>any other key, a click</source>
        <translation>любая другая клавиша, щелчок</translation>
    </message>
    <message>
        <source>during the demo: take the helm</source>
        <translation>во время демо: взять штурвал</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Your voyage on %1 can be resumed: Game &gt; Resume Voyage</source>
        <translation>Ваше плавание по морю «%1» можно продолжить: Игра &gt; Продолжить плавание</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>Показывать &amp;подсказки</translation>
    </message>
    <message>
        <source>&amp;Clear Sea</source>
        <translation>&amp;Чёткое море</translation>
    </message>
    <message>
        <source>Where am I?</source>
        <translation>Где я?</translation>
    </message>
    <message>
        <source>Settings &gt; Show Hints gives a line of help in the status bar at the moments of a first voyage. Settings &gt; Clear Sea outlines rocks and clouds and keeps the ship and its fuel circle visible above the clouds.</source>
        <translation>Настройки &gt; Показывать подсказки даёт строку помощи в строке состояния в важные моменты первого плавания. Настройки &gt; Чёткое море обводит скалы и облака и оставляет корабль и круг топлива видимыми поверх облаков.</translation>
    </message>
    <message>
        <source>There is no voyage left under way to resume.</source>
        <translation>Нет незаконченного плавания, которое можно продолжить.</translation>
    </message>
    <message>
        <source>&amp;Make a Sea…</source>
        <translation>Создать &amp;море…</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail a trial of your sea?</source>
        <translation>Прервать это плавание и опробовать своё море?</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>The sea %1 cannot be read any more, so the voyage sails %2 instead (%3)</source>
        <translation>Море %1 больше не читается, поэтому плавание идёт по морю «%2» (%3)</translation>
    </message>
    <message>
        <source>Open a Voyage or a Sea</source>
        <translation>Открыть плавание или море</translation>
    </message>
    <message>
        <source>Voyages and seas (*.voyage *.sorvane);;All files (*)</source>
        <translation>Плавания и моря (*.voyage *.sorvane);;Все файлы (*)</translation>
    </message>
    <message>
        <source>There is no file %1 to open.</source>
        <translation>Файл %1 не найден.</translation>
    </message>
    <message>
        <source>The sea %1 cannot be opened: %2</source>
        <translation>Не удаётся открыть море %1: %2</translation>
    </message>
    <message>
        <source>%1 is neither a voyage nor a sea of %2, so it cannot be opened.</source>
        <translation>%1 — не плавание и не море %2, поэтому его нельзя открыть.</translation>
    </message>
    <message>
        <source>The file %1 holds the sea “%2”.</source>
        <translation>В файле %1 записано море «%2».</translation>
    </message>
    <message>
        <source>It is one of your seas. Sail it now?</source>
        <translation>Это одно из ваших морей. Отплыть сейчас?</translation>
    </message>
    <message>
        <source>Sail it now, or add it to your seas so that Choose Sea lists it?</source>
        <translation>Отплыть сейчас или добавить его в ваши моря, чтобы оно было в «Выборе моря»?</translation>
    </message>
    <message>
        <source>&amp;Sail Now</source>
        <translation>&amp;Отплыть</translation>
    </message>
    <message>
        <source>&amp;Add to Your Seas</source>
        <translation>&amp;Добавить в ваши моря</translation>
    </message>
    <message>
        <source>“%1” is one of your seas now: Choose Sea lists it.</source>
        <translation>«%1» теперь среди ваших морей: оно есть в «Выборе моря».</translation>
    </message>
    <message>
        <source>Trial — press Escape to end it</source>
        <translation>Пробное плавание — нажмите Escape, чтобы закончить</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Полный экран</translation>
    </message>
    <message>
        <source>zoom in, zoom out, actual size, full screen</source>
        <translation>увеличить, уменьшить, исходный размер, полный экран</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reaches Every Control</source>
        <translation>&amp;Клавиатура достаёт до всех элементов</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Продолжение</translation>
    </message>
    <message>
        <source>With a screen reader the voyage&apos;s news is spoken as it happens, W says where the ship is and how far the next port, and Tab reaches every control.</source>
        <translation>С программой чтения с экрана новости плавания произносятся сразу, W говорит, где корабль и как далеко следующий порт, а Tab достаёт до всех элементов.</translation>
    </message>
    <message>
        <source>&amp;Gamepad</source>
        <translation>&amp;Геймпад</translation>
    </message>
    <message>
        <source>Gamepads need SDL 2, which is not installed</source>
        <translation>Для геймпадов нужен SDL 2, а он не установлен</translation>
    </message>
    <message>
        <source>No gamepad found</source>
        <translation>Геймпад не найден</translation>
    </message>
    <message>
        <source>sail %1 times as fast</source>
        <translation>плыть в %1 раза быстрее</translation>
    </message>
    <message>
        <source>Fast &amp;Sailing</source>
        <translation>&amp;Быстрое плавание</translation>
    </message>
    <message>
        <source>Fast %1×</source>
        <translation>Быстро %1×</translation>
    </message>
    <message>
        <source>&amp;Arrow Keys Steer</source>
        <translation>&amp;Стрелки управляют рулём</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (удерживать)</translation>
    </message>
    <message>
        <source>Average %1 of %2</source>
        <translation>Среднее %1 из %2</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail the tutorial?</source>
        <translation>Прервать это плавание и пройти обучение?</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>Обу&amp;чение</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>&amp;Totals…</source>
        <translation>&amp;Итоги…</translation>
    </message>
    <message>
        <source>Racing %1</source>
        <extracomment>The status bar while racing: %1 is &quot;your best&quot;, &quot;the captain&quot; or &quot;the ghost&quot;</extracomment>
        <translation>Гонка: %1</translation>
    </message>
    <message>
        <source>Race a Voyage</source>
        <translation>Гонка с плаванием</translation>
    </message>
    <message>
        <source>Voyages (*%1)</source>
        <translation>Плавания (*%1)</translation>
    </message>
    <message>
        <source>R&amp;ace…</source>
        <translation>&amp;Гонка…</translation>
    </message>
    <message>
        <source>Ghost&apos;s &amp;Wake</source>
        <translation>Сл&amp;ед призрака</translation>
    </message>
    <message>
        <source>Car&amp;eer…</source>
        <translation>&amp;Карьера…</translation>
    </message>
    <message>
        <source>Abandon this voyage and practise from here?</source>
        <translation>Прервать это плавание и тренироваться отсюда?</translation>
    </message>
    <message>
        <source>Practice from %1 — press Escape to end it</source>
        <translation>Тренировка с %1 — нажмите Escape, чтобы закончить</translation>
    </message>
    <message>
        <source>To the S&amp;tart</source>
        <translation>К на&amp;чалу</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Шкала времени</translation>
    </message>
    <message>
        <source>&amp;Back %1 Seconds</source>
        <translation>&amp;Назад на %1 секунд</translation>
    </message>
    <message>
        <source>&amp;On %1 Seconds</source>
        <translation>&amp;Вперёд на %1 секунд</translation>
    </message>
    <message>
        <source>Ta&amp;ke the Helm Here</source>
        <translation>Взять &amp;штурвал здесь</translation>
    </message>
    <message>
        <source>&amp;Logbook…</source>
        <translation>Бортовой &amp;журнал…</translation>
    </message>
    <message>
        <source>Logbook of the Last &amp;Voyage</source>
        <translation>Журнал посл&amp;еднего плавания</translation>
    </message>
    <message>
        <source>Logbook of a Voyage</source>
        <translation>Журнал плавания</translation>
    </message>
    <message>
        <source>Voyages (*.voyage);;All files (*)</source>
        <translation>Плавания (*.voyage);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>Medal</name>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебро</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Бронза</translation>
    </message>
    <message>
        <source>Gold %1 · silver %2</source>
        <extracomment>The medals of a sea: %1 the time a win earns gold within, %2 silver</extracomment>
        <translation>Золото %1 · серебро %2</translation>
    </message>
    <message>
        <source>Gold medal — within %1</source>
        <translation>Золотая медаль — не дольше %1</translation>
    </message>
    <message>
        <source>Silver medal — gold within %1</source>
        <translation>Серебряная медаль — золото не дольше %1</translation>
    </message>
    <message>
        <source>Bronze medal</source>
        <translation>Бронзовая медаль</translation>
    </message>
    <message>
        <source>Bronze medal — silver within %1, gold within %2</source>
        <translation>Бронзовая медаль — серебро не дольше %1, золото не дольше %2</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Won</source>
        <translation>Победа</translation>
    </message>
    <message>
        <source>Lost on reputation</source>
        <translation>Проигрыш по репутации</translation>
    </message>
    <message>
        <source>Wrecked</source>
        <translation>Кораблекрушение</translation>
    </message>
    <message>
        <source>Ran out of fuel</source>
        <translation>Кончилось топливо</translation>
    </message>
    <message>
        <source>Won on reputation. Average %1, new ports: %2, time: %3.</source>
        <translation>Победа по репутации. Среднее %1, новых портов: %2, время: %3.</translation>
    </message>
    <message>
        <source>Lost on reputation: you docked with a sum below %4. Average %1, new ports: %2, time: %3.</source>
        <translation>Проигрыш по репутации: вы причалили с суммой ниже %4. Среднее %1, новых портов: %2, время: %3.</translation>
    </message>
    <message>
        <source>Wrecked: the hull fell to 0. Average %1, new ports: %2, time: %3.</source>
        <translation>Кораблекрушение: корпус упал до 0. Среднее %1, новых портов: %2, время: %3.</translation>
    </message>
    <message>
        <source>The tank ran dry at sea. Average %1, new ports: %2, time: %3.</source>
        <translation>Топливо кончилось в море. Среднее %1, новых портов: %2, время: %3.</translation>
    </message>
</context>
<context>
    <name>ProofPanel</name>
    <message>
        <source>&amp;Prove It</source>
        <translation>Про&amp;верить</translation>
    </message>
    <message>
        <source>%v of %m seeds</source>
        <translation>%v из %m попыток</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Победы:</translation>
    </message>
    <message>
        <source>Median ticks of a win:</source>
        <translation>Медиана тактов победы:</translation>
    </message>
    <message>
        <source>Least fuel:</source>
        <translation>Минимум топлива:</translation>
    </message>
    <message>
        <source>Least hull:</source>
        <translation>Минимум корпуса:</translation>
    </message>
    <message>
        <source>Lost most to:</source>
        <translation>Чаще всего губит:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Сложность:</translation>
    </message>
    <message>
        <source>The captain is sailing this sea…</source>
        <translation>Капитан проходит это море…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Out of time</source>
        <translation>Время вышло</translation>
    </message>
    <message>
        <source>Proved: the captain wins this sea often enough.</source>
        <translation>Проверка пройдена: капитан достаточно часто побеждает в этом море.</translation>
    </message>
    <message>
        <source>Not proved: the captain wins this sea on fewer than %1 % of the seeds.</source>
        <translation>Проверка не пройдена: капитан побеждает в этом море менее чем в %1 % попыток.</translation>
    </message>
    <message>
        <source>This sea cannot be sailed: %1</source>
        <translation>По этому морю нельзя плыть: %1</translation>
    </message>
    <message>
        <source>Medals:</source>
        <translation>Медали:</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>RaceDialog</name>
    <message>
        <source>Race</source>
        <translation>Гонка</translation>
    </message>
    <message>
        <source>Your best on this sea</source>
        <translation>Ваш рекорд на этом море</translation>
    </message>
    <message>
        <source>The captain</source>
        <translation>Капитан</translation>
    </message>
    <message>
        <source>A voyage file…</source>
        <translation>Файл плавания…</translation>
    </message>
    <message>
        <source>&amp;Sail against:</source>
        <translation>&amp;Соперник:</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>The records could not be read (%1); they were moved aside to %2.</source>
        <translation>Не удалось прочитать рекорды (%1); файл перемещён в %2.</translation>
    </message>
    <message>
        <source>The records were written by a newer version of the game; new results are kept only until you quit.</source>
        <translation>Рекорды записаны более новой версией игры; новые результаты хранятся только до выхода из игры.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read and were left out.</source>
        <translation>
            <numerusform>%n запись не удалось прочитать, она пропущена.</numerusform>
            <numerusform>%n записи не удалось прочитать, они пропущены.</numerusform>
            <numerusform>%n записей не удалось прочитать, они пропущены.</numerusform>
        </translation>
    </message>
    <message>
        <source>The records could not be saved (%1); they are kept and saved with the next result.</source>
        <translation>Не удалось сохранить рекорды (%1); они не потеряны и будут сохранены вместе со следующим результатом.</translation>
    </message>
    <message>
        <source>The records are saved.</source>
        <translation>Рекорды сохранены.</translation>
    </message>
    <message>
        <source>The records would be larger than a records file may be, so the new results are not in the hall of fame: they were saved with all the records to %1.</source>
        <translation>Рекорды превысили бы допустимый размер файла, поэтому новых результатов нет в зале славы: они сохранены вместе со всеми рекордами в %1.</translation>
    </message>
    <message>
        <source>another copy of the game kept the records locked</source>
        <translation>другая копия игры держала рекорды заблокированными</translation>
    </message>
    <message>
        <source>the lock file cannot be made in the data folder (%1)</source>
        <translation>не удаётся создать файл блокировки в папке данных (%1)</translation>
    </message>
    <message>
        <source>The career could not be read (%1); it was moved aside to %2.</source>
        <translation>Не удалось прочитать карьеру (%1); она перемещена в %2.</translation>
    </message>
    <message>
        <source>The career was written by a newer version of the game; new medals are kept only until you quit.</source>
        <translation>Карьера записана более новой версией игры; новые медали сохраняются только до выхода.</translation>
    </message>
    <message numerus="yes">
        <source>%n sea(s) of the career could not be read and were left out.</source>
        <translation>
            <numerusform>Не удалось прочитать %n море карьеры, оно пропущено.</numerusform>
            <numerusform>Не удалось прочитать %n моря карьеры, они пропущены.</numerusform>
            <numerusform>Не удалось прочитать %n морей карьеры, они пропущены.</numerusform>
        </translation>
    </message>
    <message>
        <source>The career could not be saved (%1); it is kept and saved with the next medal.</source>
        <translation>Не удалось сохранить карьеру (%1); она сохранена в памяти и будет записана со следующей медалью.</translation>
    </message>
    <message>
        <source>The career is saved.</source>
        <translation>Карьера сохранена.</translation>
    </message>
    <message>
        <source>The summaries for the totals could not be read (%1); they were moved aside to %2.</source>
        <translation>Не удалось прочитать сводки для итогов (%1); они перемещены в %2.</translation>
    </message>
    <message>
        <source>The summaries for the totals were written by a newer version of the game; new voyages are kept in them only until you quit.</source>
        <translation>Сводки для итогов записаны более новой версией игры; новые плавания хранятся в них только до выхода из игры.</translation>
    </message>
    <message numerus="yes">
        <source>%n summary(s) for the totals could not be read and were left out.</source>
        <translation>
            <numerusform>%n сводку для итогов не удалось прочитать, она пропущена.</numerusform>
            <numerusform>%n сводки для итогов не удалось прочитать, они пропущены.</numerusform>
            <numerusform>%n сводок для итогов не удалось прочитать, они пропущены.</numerusform>
        </translation>
    </message>
    <message>
        <source>The summaries for the totals could not be saved (%1); they are kept and saved with the next voyage.</source>
        <translation>Не удалось сохранить сводки для итогов (%1); они сохранены в памяти и будут записаны со следующим плаванием.</translation>
    </message>
    <message>
        <source>The summaries for the totals are saved.</source>
        <translation>Сводки для итогов сохранены.</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay %1× · %2 of %3</source>
        <translation>Повтор %1× · %2 из %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>Resail</name>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, while the voyage stands paused at tick %3.</source>
        <translation>Строка %1 файла плавания приходится на такт %2, а плавание стоит на паузе на такте %3.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file gives a command the player could not give at tick %2.</source>
        <translation>Строка %1 файла плавания отдаёт команду, которую игрок не мог отдать на такте %2.</translation>
    </message>
</context>
<context>
    <name>Sea</name>
    <message>
        <source>Home waters</source>
        <translation>Родные воды</translation>
    </message>
    <message>
        <source>Open Reach</source>
        <translation>Открытый плёс</translation>
    </message>
    <message>
        <source>Coral Ring</source>
        <translation>Коралловое кольцо</translation>
    </message>
    <message>
        <source>Long Passage</source>
        <translation>Долгий проход</translation>
    </message>
    <message>
        <source>The Narrows</source>
        <translation>Узкости</translation>
    </message>
    <message>
        <source>Iron Reef</source>
        <translation>Железный риф</translation>
    </message>
    <message>
        <source>Shipbreaker Shoals</source>
        <translation>Мели кораблекрушений</translation>
    </message>
    <message>
        <source>Fog Strait</source>
        <translation>Туманный пролив</translation>
    </message>
    <message>
        <source>Squall Sea</source>
        <translation>Море шквалов</translation>
    </message>
    <message>
        <source>Far Drift</source>
        <translation>Дальний дрейф</translation>
    </message>
    <message>
        <source>Maelstrom</source>
        <translation>Мальстрём</translation>
    </message>
    <message>
        <source>Drifting Isles</source>
        <translation>Блуждающие острова</translation>
    </message>
    <message>
        <source>Sea %1</source>
        <translation>Море %1</translation>
    </message>
    <message>
        <source>Tutorial Bay</source>
        <translation>Учебная бухта</translation>
    </message>
</context>
<context>
    <name>SeaCanvas</name>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Home port</source>
        <translation>Родной порт</translation>
    </message>
</context>
<context>
    <name>SeaCharacter</name>
    <message>
        <source>open water, few rocks, ports spread wide</source>
        <translation>открытая вода, мало скал, порты далеко друг от друга</translation>
    </message>
    <message>
        <source>a ring of islands round a reef</source>
        <translation>кольцо островов вокруг рифа</translation>
    </message>
    <message>
        <source>the home port far off, every crossing a long one: fuel decides</source>
        <translation>родной порт далеко, каждый переход долгий: решает топливо</translation>
    </message>
    <message>
        <source>a strait between two rock fields</source>
        <translation>пролив между двумя грядами скал</translation>
    </message>
    <message>
        <source>the ring again, round a reef that breaks hulls</source>
        <translation>снова кольцо, вокруг рифа, ломающего корпуса</translation>
    </message>
    <message>
        <source>rocks that cost 8 to 12 hull a tick, beside every lane</source>
        <translation>скалы, отнимающие 8–12 корпуса за такт, у каждого фарватера</translation>
    </message>
    <message>
        <source>the Narrows under ten clouds</source>
        <translation>Узкости под десятью облаками</translation>
    </message>
    <message>
        <source>a stormy sea of fourteen clouds</source>
        <translation>бурное море с четырнадцатью облаками</translation>
    </message>
    <message>
        <source>long crossings, with islands and rocks that drift</source>
        <translation>долгие переходы, дрейфующие острова и скалы</translation>
    </message>
    <message>
        <source>long crossings, hard rocks, clouds and drifting islands and rocks</source>
        <translation>долгие переходы, твёрдые скалы, облака, дрейфующие острова и скалы</translation>
    </message>
    <message>
        <source>a drifting archipelago: six of its eight islands drift</source>
        <translation>дрейфующий архипелаг: шесть из восьми островов дрейфуют</translation>
    </message>
    <message>
        <source>nine ports among rocks; the sea the game opens on</source>
        <translation>девять портов среди скал; море, с которого начинается игра</translation>
    </message>
</context>
<context>
    <name>SeaDraft</name>
    <message>
        <source>My sea</source>
        <translation>Моё море</translation>
    </message>
    <message>
        <source>Place Island</source>
        <translation>размещение острова</translation>
    </message>
    <message>
        <source>Place Rock</source>
        <translation>размещение скалы</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>перемещение</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>сдвиг</translation>
    </message>
    <message>
        <source>Delete Island</source>
        <translation>удаление острова</translation>
    </message>
    <message>
        <source>Delete Rock</source>
        <translation>удаление скалы</translation>
    </message>
    <message>
        <source>Rock&apos;s Side</source>
        <translation>изменение стороны скалы</translation>
    </message>
    <message>
        <source>Rock&apos;s Damage</source>
        <translation>изменение урона скалы</translation>
    </message>
    <message>
        <source>Rock&apos;s Type</source>
        <translation>изменение типа скалы</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>изменение числа облаков</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>переименование</translation>
    </message>
</context>
<context>
    <name>SeaEditor</name>
    <message>
        <source>Sea</source>
        <translation>Море</translation>
    </message>
    <message>
        <source>&amp;Island</source>
        <translation>&amp;Остров</translation>
    </message>
    <message>
        <source>&amp;Rock</source>
        <translation>&amp;Скала</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Выбор</translation>
    </message>
    <message>
        <source>Island (I): a click or Space places an island</source>
        <translation>Остров (I): щелчок или Space ставит остров</translation>
    </message>
    <message>
        <source>Rock (R): a click or Space places a rock with the fields beside</source>
        <translation>Скала (R): щелчок или Space ставит скалу с параметрами, указанными рядом</translation>
    </message>
    <message>
        <source>Select (S): a click or Space selects</source>
        <translation>Выбор (S): щелчок или Space выделяет объект</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Save a &amp;Copy As…</source>
        <translation>Сохранить &amp;копию как…</translation>
    </message>
    <message>
        <source>Sai&amp;l It</source>
        <translation>&amp;Опробовать</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Sea</source>
        <translation>&amp;Море</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Se&amp;a</source>
        <translation>Мор&amp;е</translation>
    </message>
    <message>
        <source>Click or Space: place (Select: select) · drag: move · arrows: nudge (Shift: 10 px), or move the cursor · Tab: next object · Esc: drop the selection · Delete: remove · Ctrl+Tab: leave the sea</source>
        <translation>Щелчок или Space: поставить (Выбор: выделить) · перетаскивание: переместить · стрелки: сдвинуть (Shift: на 10 пикс.) или переместить курсор · Tab: следующий объект · Esc: снять выделение · Delete: удалить · Ctrl+Tab: покинуть море</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;Clouds:</source>
        <translation>&amp;Облака:</translation>
    </message>
    <message>
        <source>S&amp;ide:</source>
        <translation>&amp;Сторона:</translation>
    </message>
    <message>
        <source>Da&amp;mage:</source>
        <translation>&amp;Урон:</translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation>&amp;Тип:</translation>
    </message>
    <message>
        <source>Sur&amp;vey</source>
        <translation>Об&amp;зор</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Selected rock</source>
        <translation>Выбранная скала</translation>
    </message>
    <message>
        <source>New rocks</source>
        <translation>Новые скалы</translation>
    </message>
    <message>
        <source>Rock %1 at (%2, %3): side %4, damage %5, type %6</source>
        <translation>Скала %1 в (%2, %3): сторона %4, урон %5, тип %6</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3): the home port</source>
        <translation>Остров %1 в (%2, %3): родной порт</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3)</source>
        <translation>Остров %1 в (%2, %3)</translation>
    </message>
    <message>
        <source>The survey finds nothing to warn of.</source>
        <translation>Обзор не находит поводов для предупреждений.</translation>
    </message>
    <message>
        <source>Unnamed sea</source>
        <translation>Безымянное море</translation>
    </message>
    <message>
        <source>%1[*] — Sea Editor</source>
        <translation>%1[*] — редактор морей</translation>
    </message>
    <message>
        <source>&amp;Save as your sea</source>
        <translation>&amp;Сохранить в ваши моря</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>The sea could not be saved: %1</source>
        <translation>Не удалось сохранить море: %1</translation>
    </message>
    <message>
        <source>Saved in your seas: %1</source>
        <translation>Сохранено в ваших морях: %1</translation>
    </message>
    <message>
        <source>Save a Copy As</source>
        <translation>Сохранить копию как</translation>
    </message>
    <message>
        <source>Seas (*.sorvane)</source>
        <translation>Моря (*.sorvane)</translation>
    </message>
    <message>
        <source>The copy could not be saved: %1</source>
        <translation>Не удалось сохранить копию: %1</translation>
    </message>
    <message>
        <source>A copy saved as %1</source>
        <translation>Копия сохранена как %1</translation>
    </message>
    <message>
        <source>The draft could not be kept: %1</source>
        <translation>Не удалось сохранить черновик: %1</translation>
    </message>
    <message>
        <source>Save the changes to the sea “%1” before leaving the editor?</source>
        <translation>Сохранить изменения в море «%1» перед выходом из редактора?</translation>
    </message>
    <message>
        <source>Save as your sea</source>
        <translation>Сохранить в ваши моря</translation>
    </message>
    <message>
        <source>Restore the sea you were making?</source>
        <translation>Восстановить море, которое вы создавали?</translation>
    </message>
    <message>
        <source>“%1”, kept before the game ended.</source>
        <translation>«%1», сохранено перед завершением игры.</translation>
    </message>
    <message>
        <source>The file of this sea was changed since you opened it, perhaps by another copy of the game. Both are kept: yours is saved as %1.</source>
        <translation>Файл этого моря изменился с тех пор, как вы его открыли, — возможно, другой копией игры. Сохранены оба: ваше море записано как %1.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Не сохранять</translation>
    </message>
</context>
<context>
    <name>SeaSurvey</name>
    <message numerus="yes">
        <source>%n island(s): the sea can never be won (no second port pays)</source>
        <translation>
            <numerusform>%n остров: в этом море не победить (нет второго порта, который заплатит)</numerusform>
            <numerusform>%n острова: в этом море не победить (нет второго порта, который заплатит)</numerusform>
            <numerusform>%n островов: в этом море не победить (нет второго порта, который заплатит)</numerusform>
        </translation>
    </message>
    <message>
        <source>no port lies within %1 px of the start at (%2, %3): the start fuel reaches none</source>
        <translation>в пределах %1 пикс. от старта в (%2, %3) нет ни одного порта: стартового топлива не хватит ни до одного</translation>
    </message>
    <message>
        <source>port %1 at (%2, %3) is out of reach: no chain of hops (%4 px from the start, then %5 px on a full tank) leads there</source>
        <translation>порт %1 в (%2, %3) недостижим: туда не ведёт ни одна цепочка переходов (%4 пикс. от старта, затем по %5 пикс. на полном баке)</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) lies under rock %4: every stay there costs hull</source>
        <translation>остров %1 в (%2, %3) лежит под скалой %4: каждая стоянка там повреждает корпус</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>остров %1 в (%2, %3) начинает за пределами моря: он будет дрейфовать</translation>
    </message>
    <message>
        <source>rock %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>скала %1 в (%2, %3) начинает за пределами моря: она будет дрейфовать</translation>
    </message>
    <message>
        <source>and %1 more like these</source>
        <translation>и ещё подобных: %1</translation>
    </message>
    <message>
        <source>more than %1 islands: their reach is not surveyed</source>
        <translation>больше %1 островов: их достижимость не проверяется</translation>
    </message>
</context>
<context>
    <name>SeaView</name>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read (%2) nor moved aside (%3): the game starts with its defaults and does not keep your settings.</source>
        <translation>Файл настроек %1 нельзя ни прочитать (%2), ни отложить в сторону (%3): игра запускается с настройками по умолчанию и не сохраняет ваши настройки.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2); it was moved aside to %3, and the game starts with its defaults.</source>
        <translation>Файл настроек %1 нельзя прочитать (%2); он отложен в сторону как %3, и игра запускается с настройками по умолчанию.</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This build of Sorvane plays no sound.</source>
        <translation>Эта сборка Sorvane не воспроизводит звук.</translation>
    </message>
    <message>
        <source>No sound device was found.</source>
        <translation>Звуковое устройство не найдено.</translation>
    </message>
    <message>
        <source>The sound device could not be started.</source>
        <translation>Не удалось запустить звуковое устройство.</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read.</source>
        <translation>Не удалось прочитать звуки игры.</translation>
    </message>
    <message>
        <source>The sound device was disconnected.</source>
        <translation>Звуковое устройство отключено.</translation>
    </message>
    <message>
        <source>The game goes on without sound.</source>
        <translation>Игра продолжится без звука.</translation>
    </message>
    <message>
        <source>The sound libraries could not be loaded.</source>
        <translation>Не удалось загрузить звуковые библиотеки.</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline</source>
        <translation>Шкала времени</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>TotalsDialog</name>
    <message>
        <source>Totals</source>
        <translation>Итоги</translation>
    </message>
    <message>
        <source>Voyages sailed</source>
        <translation>Плаваний</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Побед</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Доля побед</translation>
    </message>
    <message>
        <source>Best average</source>
        <translation>Лучшее среднее</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Медиана времени</translation>
    </message>
    <message>
        <source>Time at sea</source>
        <translation>Время в море</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Посещено портов</translation>
    </message>
    <message>
        <source>All seas</source>
        <translation>Все моря</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Цифры</translation>
    </message>
    <message>
        <source>No voyage has been sailed yet.</source>
        <translation>Плаваний ещё не было.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a win rate</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes at sea</comment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>Best time per sea</source>
        <translation>Лучшее время на каждом море</translation>
    </message>
    <message>
        <source>Wins per week</source>
        <translation>Побед за неделю</translation>
    </message>
    <message>
        <source>Sailed</source>
        <translation>Плаваний</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Tutorial done: you won. The seas are yours.</source>
        <translation>Обучение пройдено: вы победили. Моря ваши.</translation>
    </message>
    <message>
        <source>G sets sail. Escape leaves the tutorial at any moment.</source>
        <translation>G — отплыть. Escape в любой момент завершает обучение.</translation>
    </message>
    <message>
        <source>Sail onto the island to dock: each new port pays %1.</source>
        <translation>Плывите к острову, чтобы причалить: каждый новый порт платит %1.</translation>
    </message>
    <message>
        <source>Docked. The dotted circle is your fuel&apos;s reach: F buys fuel.</source>
        <translation>Вы в порту. Пунктирный круг — запас хода: F покупает топливо.</translation>
    </message>
    <message>
        <source>Rocks and clouds cost hull: R repairs the ship.</source>
        <translation>Скалы и облака стоят корпуса: R чинит корабль.</translation>
    </message>
    <message>
        <source>Set sail at full speed and watch the needle: your average rises.</source>
        <translation>Отплывите полным ходом и следите за стрелкой: средняя растёт.</translation>
    </message>
    <message>
        <source>Keep out of the clouds: under one you lose hull and reputation.</source>
        <translation>Избегайте облаков: под облаком вы теряете корпус и репутацию.</translation>
    </message>
    <message>
        <source>Dock at a new port with an average of %1 or more to win.</source>
        <translation>Причальте в новом порту со средней %1 или выше, чтобы победить.</translation>
    </message>
    <message>
        <source>Tap D once or twice to steer for the island ahead on the right.</source>
        <translation>Нажмите D раз или два, чтобы править к острову впереди справа.</translation>
    </message>
</context>
<context>
    <name>Voyage</name>
    <message>
        <source>You not enought money to buy fuel</source>
        <translation>Недостаточно денег, чтобы купить топливо</translation>
    </message>
    <message>
        <source>You not buy more fuel</source>
        <translation>Бак полон: больше топлива не купить</translation>
    </message>
    <message>
        <source>Not eought money to repair ship</source>
        <translation>Недостаточно денег на ремонт корабля</translation>
    </message>
    <message>
        <source>You lost this game!</source>
        <translation>Вы проиграли!</translation>
    </message>
    <message>
        <source>You are winner!</source>
        <translation>Вы победили!</translation>
    </message>
    <message>
        <source>Play new game?</source>
        <translation>Сыграть ещё раз?</translation>
    </message>
</context>
<context>
    <name>VoyageCheck</name>
    <message>
        <source>the voyage stops at tick %1 and never sails line %2</source>
        <translation>плавание останавливается на такте %1 и не доходит до строки %2</translation>
    </message>
    <message>
        <source>its end at tick %1 (line %2) is never reached: at tick %3 the voyage is still under way</source>
        <translation>его конец на такте %1 (строка %2) не достигается: на такте %3 плавание ещё идёт</translation>
    </message>
    <message>
        <source>it holds no event and no state hash</source>
        <translation>в нём нет ни события, ни хеша состояния</translation>
    </message>
    <message>
        <source>lines %1 to %2 come after its last state hash: nothing proves them</source>
        <translation>строки с %1 по %2 идут после последнего хеша состояния: их ничто не подтверждает</translation>
    </message>
    <message>
        <source>Not proved: %1.</source>
        <translation>Не подтверждено: %1.</translation>
    </message>
    <message>
        <source>at tick %1 the voyage is not the one it logged</source>
        <translation>на такте %1 плавание не совпадает с записанным</translation>
    </message>
</context>
<context>
    <name>VoyageFile</name>
    <message>
        <source>The voyage file does not say how its voyage began.</source>
        <translation>В файле плавания не указано, как началось плавание.</translation>
    </message>
    <message>
        <source>The voyage file does not hold a whole sea.</source>
        <translation>В файле плавания море записано не полностью.</translation>
    </message>
    <message>
        <source>This is not a voyage file.</source>
        <translation>Это не файл плавания.</translation>
    </message>
    <message>
        <source>This voyage was written by a newer Sorvane (file format %1); this one reads format %2.</source>
        <translation>Это плавание записано более новой версией Sorvane (формат файла %1); эта версия читает формат %2.</translation>
    </message>
    <message>
        <source>This voyage was recorded with rules %1; this Sorvane plays rules %2.</source>
        <translation>Это плавание записано по правилам %1; эта версия Sorvane играет по правилам %2.</translation>
    </message>
    <message>
        <source>The voyage&apos;s sea is not the one its hash names.</source>
        <translation>Море в файле плавания не совпадает со своим хешем.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file is not an event of a voyage.</source>
        <translation>Строка %1 файла плавания не является событием плавания.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm by a step it does not make.</source>
        <translation>Строка %1 файла плавания поворачивает руль на недопустимый шаг.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file sets the lever where it does not go.</source>
        <translation>Строка %1 файла плавания ставит рычаг в недопустимое положение.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file holds no state hash.</source>
        <translation>В строке %1 файла плавания нет хеша состояния.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not say how the voyage ended.</source>
        <translation>В строке %1 файла плавания не указано, чем закончилось плавание.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not answer the question of a new game.</source>
        <translation>Строка %1 файла плавания не отвечает на вопрос о новой игре.</translation>
    </message>
    <message>
        <source>The voyage file ends in the middle of line %1.</source>
        <translation>Файл плавания обрывается посреди строки %1.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, before tick %3 of the line above.</source>
        <translation>Строка %1 файла плавания относится к такту %2, раньше такта %3 предыдущей строки.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes after the voyage ended.</source>
        <translation>Строка %1 файла плавания идёт после окончания плавания.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file answers a question that was not asked.</source>
        <translation>Строка %1 файла плавания отвечает на вопрос, который не задавался.</translation>
    </message>
    <message>
        <source>The voyage file is larger than the %1 MiB a voyage may be.</source>
        <translation>Файл плавания больше допустимых %1 МиБ.</translation>
    </message>
    <message>
        <source>Cannot read the voyage file %1: %2</source>
        <translation>Не удаётся прочитать файл плавания %1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm more often in one tick than a held helm does.</source>
        <translation>Строка %1 файла плавания поворачивает руль за один такт чаще, чем это делает удерживаемый руль.</translation>
    </message>
</context>
<context>
    <name>VoyageNews</name>
    <message>
        <source>Hull %1 percent</source>
        <translation>Корпус %1 процентов</translation>
    </message>
    <message>
        <source>Setting sail.</source>
        <translation>Отплываем.</translation>
    </message>
    <message>
        <source>In port: money %1, average %2.</source>
        <translation>В порту: деньги %1, среднее %2.</translation>
    </message>
    <message>
        <source>Rock! %1.</source>
        <translation>Скала! %1.</translation>
    </message>
    <message>
        <source>Under a cloud. %1.</source>
        <translation>Под облаком. %1.</translation>
    </message>
    <message>
        <source>Fuel low. %1.</source>
        <translation>Мало топлива. %1.</translation>
    </message>
</context>
<context>
    <name>VoyageWriting</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>This voyage is being sailed in another window.</source>
        <translation>Это плавание идёт в другом окне.</translation>
    </message>
    <message>
        <source>The voyage file %1 was removed; it was written again from its start.</source>
        <translation>Файл плавания %1 был удалён; он записан заново с самого начала.</translation>
    </message>
</context>
<context>
    <name>WatchVoyageDialog</name>
    <message>
        <source>Watch Voyage</source>
        <translation>Просмотр плавания</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Море</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Cannot be watched</source>
        <translation>Недоступно для просмотра</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Смотреть</translation>
    </message>
    <message>
        <source>No voyage has been kept yet.</source>
        <translation>Сохранённых плаваний пока нет.</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Не окончено</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Не подтверждено</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Тренировка: %1</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Бортовой журнал</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>east</source>
        <translation>восток</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>северо-восток</translation>
    </message>
    <message>
        <source>north</source>
        <translation>север</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>северо-запад</translation>
    </message>
    <message>
        <source>west</source>
        <translation>запад</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>юго-запад</translation>
    </message>
    <message>
        <source>south</source>
        <translation>юг</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>юго-восток</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Полный ход</translation>
    </message>
    <message>
        <source>Speed %1 of %2</source>
        <translation>Скорость %1 из %2</translation>
    </message>
    <message>
        <source>Fuel %1 of %2: %3 s at full speed</source>
        <translation>Топливо %1 из %2: %3 с полным ходом</translation>
    </message>
    <message>
        <source>In port, heading %1, %2.</source>
        <translation>В порту, курс %1, %2.</translation>
    </message>
    <message>
        <source>At sea, heading %1, %2.</source>
        <translation>В море, курс %1, %2.</translation>
    </message>
    <message>
        <source>A rock ahead.</source>
        <translation>Впереди скала.</translation>
    </message>
    <message>
        <source>A cloud ahead.</source>
        <translation>Впереди облако.</translation>
    </message>
    <message>
        <source>Clear ahead.</source>
        <translation>Впереди чисто.</translation>
    </message>
    <message>
        <source>close by</source>
        <translation>совсем рядом</translation>
    </message>
    <message>
        <source>a short sail</source>
        <translation>недолгий путь</translation>
    </message>
    <message>
        <source>a long sail</source>
        <translation>долгий путь</translation>
    </message>
    <message>
        <source>Nearest new port: %1 to the %2, about %3 seconds at full speed.</source>
        <translation>Ближайший новый порт: %1, направление — %2, около %3 секунд полным ходом.</translation>
    </message>
</context>
<context>
    <name>YourSeas</name>
    <message numerus="yes">
        <source>%1 is not a sea: a sea file holds one map, this one %n.</source>
        <translation>
            <numerusform>%1 — не море: файл моря содержит одно море, а этот — %n море.</numerusform>
            <numerusform>%1 — не море: файл моря содержит одно море, а этот — %n моря.</numerusform>
            <numerusform>%1 — не море: файл моря содержит одно море, а этот — %n морей.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sea would not read back as it is.</source>
        <translation>Записанное море не прочитается обратно в том же виде.</translation>
    </message>
    <message>
        <source>The sea cannot be written as a chart (%1).</source>
        <translation>Море не удаётся записать в виде карты (%1).</translation>
    </message>
    <message>
        <source>The sea could not be saved to %1 (%2).</source>
        <translation>Не удалось сохранить море в %1 (%2).</translation>
    </message>
    <message>
        <source>it reads back as another sea</source>
        <translation>при обратном чтении получается другое море</translation>
    </message>
    <message>
        <source>The sea was written to %1 but does not read back (%2).</source>
        <translation>Море записано в %1, но не читается обратно (%2).</translation>
    </message>
    <message>
        <source>There is no free name for the sea in %1.</source>
        <translation>В %1 нет свободного имени для моря.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made: something else lies there.</source>
        <translation>Не удаётся создать папку для ваших морей %1: на её месте уже что-то есть.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made.</source>
        <translation>Не удаётся создать папку для ваших морей %1.</translation>
    </message>
    <message>
        <source>the file holds no sea chart</source>
        <translation>в файле нет морской карты</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sail a sea of islands, rocks and clouds from port to port.</source>
        <translation>Плавайте от порта к порту по морю островов, скал и облаков.</translation>
    </message>
    <message>
        <source>Sail the chart in FILE (default: %1).</source>
        <translation>Плыть по карте из ФАЙЛА (по умолчанию: %1).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>Sail map N of the chart instead of map 0.</source>
        <translation>Плыть по морю N карты вместо моря 0.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Watch the voyage recorded in FILE.</source>
        <translation>Смотреть плавание, записанное в ФАЙЛЕ.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>Resume the voyage left under way, if there is one.</source>
        <translation>Продолжить незаконченное плавание, если оно есть.</translation>
    </message>
    <message>
        <source>Open Choose Sea at the start.</source>
        <translation>Открыть «Выбор моря» при запуске.</translation>
    </message>
    <message>
        <source>A voyage to watch (.voyage) or a sea to sail or keep (.sorvane).</source>
        <translation>Плавание для просмотра (.voyage) или море, чтобы плыть по нему или сохранить (.sorvane).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ФАЙЛ]</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume and --choose-sea cannot be given together</source>
        <translation>ФАЙЛ, --replay, --resume и --choose-sea нельзя указывать вместе</translation>
    </message>
    <message>
        <source>Race the ship of the voyage recorded in FILE.</source>
        <translation>Гонка с кораблём плавания, записанного в FILE.</translation>
    </message>
    <message>
        <source>Race the captain&apos;s ghost on the chosen sea.</source>
        <translation>Гонка с призраком капитана на выбранном море.</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume, --choose-sea, --race and --race-captain cannot be given together</source>
        <translation>FILE, --replay, --resume, --choose-sea, --race и --race-captain нельзя указывать вместе</translation>
    </message>
</context>
</TS>
