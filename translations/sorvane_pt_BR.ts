<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <source>Hull</source>
        <translation>Casco</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Reputação</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Abastecer</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Reparar navio</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>ZARPAR</translation>
    </message>
    <message>
        <source>Buy %1 fuel for %2 money (F)</source>
        <translation>Comprar %1 de combustível por %2 de dinheiro (F)</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money a point (R)</source>
        <translation>Reparar o casco a %1 de dinheiro por ponto (R)</translation>
    </message>
    <message>
        <source>Set sail (G)</source>
        <translation>Zarpar (G)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ré</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Toda força</translation>
    </message>
    <message>
        <source>Hold to turn to port (A or ,)</source>
        <translation>Segure para virar a bombordo (A ou ,)</translation>
    </message>
    <message>
        <source>Hold to turn to starboard (D or .)</source>
        <translation>Segure para virar a estibordo (D ou .)</translation>
    </message>
    <message>
        <source>Turn to port</source>
        <translation>Virar a bombordo</translation>
    </message>
    <message>
        <source>Turn to starboard</source>
        <translation>Virar a estibordo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Leme</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Média %1</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money</source>
        <translation>Reparar o casco por %1 de dinheiro</translation>
    </message>
    <message>
        <source>Repair price</source>
        <translation>Preço do reparo</translation>
    </message>
    <message>
        <source>%1 money</source>
        <translation>%1 de dinheiro</translation>
    </message>
    <message>
        <source>The needle shows the average: its marks stand at %1, from left to right. Dock with an average of %2 or more to win.</source>
        <translation>A agulha mostra a média: suas marcas ficam em %1, da esquerda para a direita. Atraque com média de %2 ou mais para vencer.</translation>
    </message>
</context>
<context>
    <name>CareerDialog</name>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>No medal yet</source>
        <translation>Ainda sem medalha</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>Carreira</translation>
    </message>
    <message>
        <source>The seas in order of difficulty. A medal on a sea opens the next one; Choose Sea still sails any sea. Seas won: %1 of %2.</source>
        <translation>Os mares em ordem de dificuldade. Uma medalha em um mar abre o próximo; Escolher mar continua navegando qualquer mar. Mares vencidos: %1 de %2.</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Medalha</translation>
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
        <translation>Aberto: uma vitória aqui dá uma medalha e abre o próximo mar.</translation>
    </message>
    <message>
        <source>Won with %1. Sail it again for a better medal.</source>
        <translation>Vencido com %1. Navegue de novo por uma medalha melhor.</translation>
    </message>
    <message>
        <source>Locked. Medals still to win before it opens: %1.</source>
        <translation>Bloqueado. Medalhas que faltam para abri-lo: %1.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>This sea needs “%1”, which only a newer Sorvane has.</source>
        <translation>Este mar precisa de “%1”, que só uma versão mais nova do Sorvane tem.</translation>
    </message>
    <message>
        <source>This sea needs “%1”, which comes with Sorvane %2.</source>
        <translation>Este mar precisa de “%1”, que vem com o Sorvane %2.</translation>
    </message>
</context>
<context>
    <name>ChooseSeaDialog</name>
    <message>
        <source>Choose Sea</source>
        <translation>Escolher mar</translation>
    </message>
    <message>
        <source>Won ✓  best %1</source>
        <translation>Superado ✓  melhor %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2</source>
        <translation>Dificuldade %1 de %2</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>&amp;Zarpar</translation>
    </message>
    <message>
        <source>Your seas</source>
        <translation>Seus mares</translation>
    </message>
    <message>
        <source>&amp;Edit a Copy</source>
        <translation>&amp;Editar uma cópia</translation>
    </message>
    <message>
        <source>Opens the sea editor on this sea; a shipped sea is saved as one of your seas</source>
        <translation>Abre o editor de mares com este mar; um mar que vem com o jogo é salvo como um dos seus mares</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>não provado</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Gold: a win within %1. Silver: within %2. Bronze: any win.</source>
        <translation>Ouro: uma vitória em até %1. Prata: em até %2. Bronze: qualquer vitória.</translation>
    </message>
    <message>
        <source>Gold ✓  best %1</source>
        <translation>Ouro ✓  melhor %1</translation>
    </message>
    <message>
        <source>Silver ✓  best %1</source>
        <translation>Prata ✓  melhor %1</translation>
    </message>
    <message>
        <source>Bronze ✓  best %1</source>
        <translation>Bronze ✓  melhor %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print these options and exit.</source>
        <translation>Mostra estas opções e sai.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>--%1 needs a whole number, not &apos;%2&apos;</source>
        <translation>--%1 precisa de um número inteiro, não &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>DraftFile</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Não é possível criar a pasta de %1.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1</source>
        <comment>The frame around an error in a chart: %1 is its English text, kept as it is</comment>
        <translation>Não foi possível ler a carta náutica: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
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
        <translation>seu recorde</translation>
    </message>
    <message>
        <source>the captain</source>
        <translation>o capitão</translation>
    </message>
    <message>
        <source>the ghost</source>
        <translation>o fantasma</translation>
    </message>
    <message>
        <source>Port %1 · %2 never docked here</source>
        <translation>Porto %1 · %2 nunca atracou aqui</translation>
    </message>
    <message>
        <source>Port %1 · level with %2</source>
        <translation>Porto %1 · empatado com %2</translation>
    </message>
    <message>
        <source>Port %1 · %2 ahead of %3</source>
        <translation>Porto %1 · %2 à frente de %3</translation>
    </message>
    <message>
        <source>Port %1 · %2 behind %3</source>
        <translation>Porto %1 · %2 atrás de %3</translation>
    </message>
    <message>
        <source>You finished level with %1.</source>
        <translation>Você terminou empatado com %1.</translation>
    </message>
    <message>
        <source>You finished %1 ahead of %2.</source>
        <translation>Você terminou %1 à frente de %2.</translation>
    </message>
    <message>
        <source>You finished %1 behind %2.</source>
        <translation>Você terminou %1 atrás de %2.</translation>
    </message>
    <message>
        <source>You won the race: %1 did not win.</source>
        <translation>Você venceu a corrida: %1 não venceu.</translation>
    </message>
    <message>
        <source>You lost the race: %1 won in %2.</source>
        <translation>Você perdeu a corrida: %1 venceu em %2.</translation>
    </message>
    <message>
        <source>Neither you nor %1 won.</source>
        <translation>Nem você nem %1 venceram.</translation>
    </message>
    <message>
        <source>The captain cannot win this sea from this start: its ghost will not finish.</source>
        <translation>O capitão não consegue vencer este mar a partir deste início: o fantasma dele não chegará ao fim.</translation>
    </message>
</context>
<context>
    <name>HallOfFameDialog</name>
    <message>
        <source>No voyage has been recorded yet.</source>
        <translation>Nenhuma viagem foi registrada ainda.</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Assistir</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Hall da Fama</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Time sailed</source>
        <translation>Tempo de navegação</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Seas</source>
        <translation>&amp;Mares</translation>
    </message>
    <message>
        <source>&amp;Best wins</source>
        <translation>Melhores &amp;vitórias</translation>
    </message>
    <message>
        <source>Voyages sailed:</source>
        <translation>Viagens realizadas:</translation>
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
        <translation>Medalha</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>C&amp;orrida</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Diário de bordo</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Hint: G sets sail; A and D steer; the lever sets the speed.</source>
        <translation>Dica: G zarpa; A e D governam; a alavanca define a velocidade.</translation>
    </message>
    <message>
        <source>Hint: the dotted circle is your fuel&apos;s reach; F buys fuel in port.</source>
        <translation>Dica: o círculo pontilhado é o alcance do combustível; F abastece no porto.</translation>
    </message>
    <message>
        <source>Hint: clouds cost hull and reputation while you are under them.</source>
        <translation>Dica: nuvens custam casco e reputação enquanto você está sob elas.</translation>
    </message>
    <message>
        <source>Hint: rocks cost hull; R repairs the ship in port.</source>
        <translation>Dica: rochas custam casco; R repara no porto.</translation>
    </message>
    <message>
        <source>Average %1 — dock at %2+ to win: full speed, sound hull.</source>
        <translation>Média %1 — atraque com %2+ para vencer: toda força, casco são.</translation>
    </message>
    <message>
        <source>Hint: a long stay in port costs reputation; G sets sail.</source>
        <translation>Dica: ficar muito tempo no porto custa reputação; G zarpa.</translation>
    </message>
    <message>
        <source>Hint: A and D steer; the arrows set the speed.</source>
        <translation>Dica: A e D governam; as setas definem a velocidade.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>não foi possível criar o arquivo de trava %1</translation>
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
        <translation>rota</translation>
    </message>
    <message>
        <source>hull lost on a rock</source>
        <translation>casco avariado numa rocha</translation>
    </message>
    <message>
        <source>in a cloud</source>
        <translation>numa nuvem</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>o fim</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>Reputation average</source>
        <translation>Reputação média</translation>
    </message>
    <message>
        <source>average</source>
        <translation>média</translation>
    </message>
    <message>
        <source>sum of −50 loses</source>
        <translation>soma abaixo de −50 perde</translation>
    </message>
    <message>
        <source>100 wins</source>
        <translation>100 vence</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>Casco</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Não provada</translation>
    </message>
    <message>
        <source>Stopped under way</source>
        <translation>Parada em andamento</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Portos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Logbook: %1 — %2</source>
        <translation>Diário de bordo: %1 — %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>Medalha</translation>
    </message>
</context>
<context>
    <name>LogbookWindow</name>
    <message>
        <source>Logbook of %1</source>
        <translation>Diário de bordo de %1</translation>
    </message>
    <message>
        <source>The route and the plots of the voyage</source>
        <translation>A rota e os gráficos da viagem</translation>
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
        <translation>Portos atracados:</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Portos atracados</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>&amp;Save as Picture…</source>
        <translation>Salvar como &amp;imagem…</translation>
    </message>
    <message>
        <source>Save as Picture</source>
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Não foi possível salvar a imagem: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Abandon this voyage and start a new one?</source>
        <translation>Abandonar esta viagem e começar uma nova?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;New Voyage</source>
        <translation>&amp;Nova viagem</translation>
    </message>
    <message>
        <source>&amp;Choose Sea…</source>
        <translation>&amp;Escolher mar…</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>De&amp;monstração</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Hall da Fama</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Resume Voyage</source>
        <translation>&amp;Retomar viagem</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>Reproduzir &amp;sons</translation>
    </message>
    <message>
        <source>&amp;Watch Voyage…</source>
        <translation>&amp;Assistir viagem…</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Mais &amp;rápido</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>Mais &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Jump to the End</source>
        <translation>&amp;Pular para o fim</translation>
    </message>
    <message>
        <source>Stop &amp;Watching</source>
        <translation>Parar de &amp;assistir</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Sobre o %1</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Repetição</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Set sail</source>
        <translation>Zarpar</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>Abastecer</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>Reparar navio</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Melhor %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Som desligado</translation>
    </message>
    <message>
        <source>Sail from port to port: every island you reach other than the one you left pays %1.

The ship burns fuel while it moves (the dotted circle is how far the tank carries it); rocks and clouds cost hull, and an empty tank at sea or a wrecked hull loses the game.

In port: Buy fuel (%2 for %3 money), Repair ship (%4 money a hull point), and GO to set sail.

Good speed and a sound hull raise your reputation. Dock with an average of %5 or more to win; dock with a reputation below %6 and you lose.</source>
        <translation>Navegue de porto em porto: cada ilha que você alcançar, exceto aquela de onde acabou de partir, paga %1.

O navio gasta combustível enquanto se move (o círculo pontilhado mostra até onde o tanque ainda o leva); rochas e nuvens danificam o casco, e ficar sem combustível no mar ou com o casco destruído faz você perder a partida.

No porto: Abastecer (%2 por %3 de dinheiro), Reparar navio (%4 de dinheiro por ponto de casco) e ZARPAR para partir.

Boa velocidade e um casco em bom estado aumentam sua reputação. Atraque com uma média de %5 ou mais para vencer; se atracar com uma reputação abaixo de %6, você perde.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>A small sailing game: steer between islands, rocks and drifting clouds, earn your money from port to port and win on your reputation as a captain.</source>
        <translation>Um pequeno jogo de navegação: conduza seu navio entre ilhas, rochas e nuvens à deriva, ganhe dinheiro de porto em porto e vença pela sua reputação de capitão.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software livre sob a licença MIT.</translation>
    </message>
    <message>
        <source>The voyage cannot be written: %1</source>
        <translation>Não é possível gravar a viagem: %1</translation>
    </message>
    <message>
        <source>This voyage has ended: it can be watched, not resumed.</source>
        <translation>Esta viagem terminou: pode ser assistida, mas não retomada.</translation>
    </message>
    <message>
        <source>This voyage no longer fits this Sorvane at %1 (tick %2).</source>
        <translation>Esta viagem não corresponde mais a esta versão do Sorvane em %1 (tique %2).</translation>
    </message>
    <message>
        <source>Demo — press any key to take the helm</source>
        <translation>Demo — pressione uma tecla para assumir o leme</translation>
    </message>
    <message>
        <source>Abandon this voyage and let the captain sail a demo?</source>
        <translation>Abandonar esta viagem e deixar o capitão navegar uma demo?</translation>
    </message>
    <message>
        <source>Abandon this voyage and watch the recorded one?</source>
        <translation>Abandonar esta viagem e assistir à gravada?</translation>
    </message>
    <message>
        <source>Abandon this voyage and resume the one you left?</source>
        <translation>Abandonar esta viagem e retomar a que você deixou?</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>turn to port</source>
        <translation>virar a bombordo</translation>
    </message>
    <message>
        <source>turn to starboard</source>
        <translation>virar a estibordo</translation>
    </message>
    <message>
        <source>the lever a step toward Reverse</source>
        <translation>a alavanca um passo para Ré</translation>
    </message>
    <message>
        <source>the lever a step toward Full speed</source>
        <translation>a alavanca um passo para Toda força</translation>
    </message>
    <message>
        <source>the lever to Reverse, to Full speed</source>
        <translation>a alavanca em Ré, em Toda força</translation>
    </message>
    <message>
        <source>pause; while watching a voyage, stop watching</source>
        <translation>pausa; ao assistir a uma viagem, parar de assistir</translation>
    </message>
    <message>
        <source>while watching a voyage: %1</source>
        <translation>ao assistir a uma viagem: %1</translation>
    </message>
    <message>
        <source>any other key, a click</source>
        <translation>qualquer outra tecla, um clique</translation>
    </message>
    <message>
        <source>during the demo: take the helm</source>
        <translation>durante a demo: assumir o leme</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>O que faz</translation>
    </message>
    <message>
        <source>Your voyage on %1 can be resumed: Game &gt; Resume Voyage</source>
        <translation>Sua viagem em %1 pode ser retomada: Jogo &gt; Retomar viagem</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>Mostrar &amp;dicas</translation>
    </message>
    <message>
        <source>&amp;Clear Sea</source>
        <translation>Mar &amp;claro</translation>
    </message>
    <message>
        <source>Where am I?</source>
        <translation>Onde estou?</translation>
    </message>
    <message>
        <source>Settings &gt; Show Hints gives a line of help in the status bar at the moments of a first voyage. Settings &gt; Clear Sea outlines rocks and clouds and keeps the ship and its fuel circle visible above the clouds.</source>
        <translation>Configurações &gt; Mostrar dicas dá uma linha de ajuda na barra de status nos momentos de uma primeira viagem. Configurações &gt; Mar claro contorna rochas e nuvens e mantém o navio e seu círculo de combustível visíveis sobre as nuvens.</translation>
    </message>
    <message>
        <source>There is no voyage left under way to resume.</source>
        <translation>Não há viagem em andamento para retomar.</translation>
    </message>
    <message>
        <source>&amp;Make a Sea…</source>
        <translation>&amp;Criar um mar…</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail a trial of your sea?</source>
        <translation>Abandonar esta viagem e testar o seu mar?</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>A&amp;brir…</translation>
    </message>
    <message>
        <source>The sea %1 cannot be read any more, so the voyage sails %2 instead (%3)</source>
        <translation>O mar %1 não pode mais ser lido, então a viagem navega por %2 em seu lugar (%3)</translation>
    </message>
    <message>
        <source>Open a Voyage or a Sea</source>
        <translation>Abrir uma viagem ou um mar</translation>
    </message>
    <message>
        <source>Voyages and seas (*.voyage *.sorvane);;All files (*)</source>
        <translation>Viagens e mares (*.voyage *.sorvane);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>There is no file %1 to open.</source>
        <translation>Não existe o arquivo %1 para abrir.</translation>
    </message>
    <message>
        <source>The sea %1 cannot be opened: %2</source>
        <translation>Não é possível abrir o mar %1: %2</translation>
    </message>
    <message>
        <source>%1 is neither a voyage nor a sea of %2, so it cannot be opened.</source>
        <translation>%1 não é uma viagem nem um mar do %2, então não pode ser aberto.</translation>
    </message>
    <message>
        <source>The file %1 holds the sea “%2”.</source>
        <translation>O arquivo %1 contém o mar “%2”.</translation>
    </message>
    <message>
        <source>It is one of your seas. Sail it now?</source>
        <translation>É um dos seus mares. Navegar nele agora?</translation>
    </message>
    <message>
        <source>Sail it now, or add it to your seas so that Choose Sea lists it?</source>
        <translation>Navegar nele agora ou adicioná-lo aos seus mares para que apareça em Escolher mar?</translation>
    </message>
    <message>
        <source>&amp;Sail Now</source>
        <translation>&amp;Navegar agora</translation>
    </message>
    <message>
        <source>&amp;Add to Your Seas</source>
        <translation>&amp;Adicionar aos seus mares</translation>
    </message>
    <message>
        <source>“%1” is one of your seas now: Choose Sea lists it.</source>
        <translation>“%1” agora é um dos seus mares: ele aparece em Escolher mar.</translation>
    </message>
    <message>
        <source>Trial — press Escape to end it</source>
        <translation>Teste — pressione Escape para encerrá-lo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela &amp;cheia</translation>
    </message>
    <message>
        <source>zoom in, zoom out, actual size, full screen</source>
        <translation>ampliar, reduzir, tamanho real, tela cheia</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reaches Every Control</source>
        <translation>O &amp;teclado alcança todos os controles</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Retomado</translation>
    </message>
    <message>
        <source>With a screen reader the voyage&apos;s news is spoken as it happens, W says where the ship is and how far the next port, and Tab reaches every control.</source>
        <translation>Com um leitor de tela, as notícias da viagem são faladas assim que acontecem, W diz onde o navio está e a que distância fica o próximo porto, e Tab alcança todos os controles.</translation>
    </message>
    <message>
        <source>&amp;Gamepad</source>
        <translation>&amp;Gamepad</translation>
    </message>
    <message>
        <source>Gamepads need SDL 2, which is not installed</source>
        <translation>Os gamepads precisam do SDL 2, que não está instalado</translation>
    </message>
    <message>
        <source>No gamepad found</source>
        <translation>Nenhum gamepad encontrado</translation>
    </message>
    <message>
        <source>sail %1 times as fast</source>
        <translation>navegar %1 vezes mais rápido</translation>
    </message>
    <message>
        <source>Fast &amp;Sailing</source>
        <translation>Nave&amp;gação rápida</translation>
    </message>
    <message>
        <source>Fast %1×</source>
        <translation>Rápido %1×</translation>
    </message>
    <message>
        <source>&amp;Arrow Keys Steer</source>
        <translation>Setas no &amp;leme</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (segurada)</translation>
    </message>
    <message>
        <source>Average %1 of %2</source>
        <translation>Média %1 de %2</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail the tutorial?</source>
        <translation>Abandonar esta viagem e navegar o tutorial?</translation>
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
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>&amp;Totals…</source>
        <translation>&amp;Totais…</translation>
    </message>
    <message>
        <source>Racing %1</source>
        <extracomment>The status bar while racing: %1 is &quot;your best&quot;, &quot;the captain&quot; or &quot;the ghost&quot;</extracomment>
        <translation>Correndo contra %1</translation>
    </message>
    <message>
        <source>Race a Voyage</source>
        <translation>Correr contra uma viagem</translation>
    </message>
    <message>
        <source>Voyages (*%1)</source>
        <translation>Viagens (*%1)</translation>
    </message>
    <message>
        <source>R&amp;ace…</source>
        <translation>C&amp;orrida…</translation>
    </message>
    <message>
        <source>Ghost&apos;s &amp;Wake</source>
        <translation>Esteira do &amp;fantasma</translation>
    </message>
    <message>
        <source>Car&amp;eer…</source>
        <translation>Carre&amp;ira…</translation>
    </message>
    <message>
        <source>Abandon this voyage and practise from here?</source>
        <translation>Abandonar esta viagem e praticar a partir daqui?</translation>
    </message>
    <message>
        <source>Practice from %1 — press Escape to end it</source>
        <translation>Prática a partir de %1 — pressione Escape para encerrá-la</translation>
    </message>
    <message>
        <source>To the S&amp;tart</source>
        <translation>Para o c&amp;omeço</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>&amp;Back %1 Seconds</source>
        <translation>&amp;Voltar %1 segundos</translation>
    </message>
    <message>
        <source>&amp;On %1 Seconds</source>
        <translation>&amp;Ir %1 segundos adiante</translation>
    </message>
    <message>
        <source>Ta&amp;ke the Helm Here</source>
        <translation>Tomar o &amp;leme aqui</translation>
    </message>
    <message>
        <source>&amp;Logbook…</source>
        <translation>&amp;Diário de bordo…</translation>
    </message>
    <message>
        <source>Logbook of the Last &amp;Voyage</source>
        <translation>Diário da última &amp;viagem</translation>
    </message>
    <message>
        <source>Logbook of a Voyage</source>
        <translation>Diário de bordo de uma viagem</translation>
    </message>
    <message>
        <source>Voyages (*.voyage);;All files (*)</source>
        <translation>Viagens (*.voyage);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>Medal</name>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Gold %1 · silver %2</source>
        <extracomment>The medals of a sea: %1 the time a win earns gold within, %2 silver</extracomment>
        <translation>Ouro %1 · prata %2</translation>
    </message>
    <message>
        <source>Gold medal — within %1</source>
        <translation>Medalha de ouro — em até %1</translation>
    </message>
    <message>
        <source>Silver medal — gold within %1</source>
        <translation>Medalha de prata — ouro em até %1</translation>
    </message>
    <message>
        <source>Bronze medal</source>
        <translation>Medalha de bronze</translation>
    </message>
    <message>
        <source>Bronze medal — silver within %1, gold within %2</source>
        <translation>Medalha de bronze — prata em até %1, ouro em até %2</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Won</source>
        <translation>Vitória</translation>
    </message>
    <message>
        <source>Lost on reputation</source>
        <translation>Derrota por reputação</translation>
    </message>
    <message>
        <source>Wrecked</source>
        <translation>Naufrágio</translation>
    </message>
    <message>
        <source>Ran out of fuel</source>
        <translation>Sem combustível</translation>
    </message>
    <message>
        <source>Won on reputation. Average %1, new ports: %2, time: %3.</source>
        <translation>Vitória pela reputação. Média %1, portos novos: %2, tempo: %3.</translation>
    </message>
    <message>
        <source>Lost on reputation: you docked with a sum below %4. Average %1, new ports: %2, time: %3.</source>
        <translation>Derrota pela reputação: atracou com soma abaixo de %4. Média %1, portos novos: %2, tempo: %3.</translation>
    </message>
    <message>
        <source>Wrecked: the hull fell to 0. Average %1, new ports: %2, time: %3.</source>
        <translation>Naufrágio: o casco chegou a 0. Média %1, portos novos: %2, tempo: %3.</translation>
    </message>
    <message>
        <source>The tank ran dry at sea. Average %1, new ports: %2, time: %3.</source>
        <translation>O tanque secou no mar. Média %1, portos novos: %2, tempo: %3.</translation>
    </message>
</context>
<context>
    <name>ProofPanel</name>
    <message>
        <source>&amp;Prove It</source>
        <translation>&amp;Pôr à prova</translation>
    </message>
    <message>
        <source>%v of %m seeds</source>
        <translation>%v de %m sementes</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Vitórias:</translation>
    </message>
    <message>
        <source>Median ticks of a win:</source>
        <translation>Mediana de tiques por vitória:</translation>
    </message>
    <message>
        <source>Least fuel:</source>
        <translation>Combustível mínimo:</translation>
    </message>
    <message>
        <source>Least hull:</source>
        <translation>Casco mínimo:</translation>
    </message>
    <message>
        <source>Lost most to:</source>
        <translation>Mais derrotas por:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Dificuldade:</translation>
    </message>
    <message>
        <source>The captain is sailing this sea…</source>
        <translation>O capitão está navegando neste mar…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Out of time</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Proved: the captain wins this sea often enough.</source>
        <translation>Provado: o capitão vence este mar com frequência suficiente.</translation>
    </message>
    <message>
        <source>Not proved: the captain wins this sea on fewer than %1 % of the seeds.</source>
        <translation>Não provado: o capitão vence este mar em menos de %1% das sementes.</translation>
    </message>
    <message>
        <source>This sea cannot be sailed: %1</source>
        <translation>Este mar não pode ser navegado: %1</translation>
    </message>
    <message>
        <source>Medals:</source>
        <translation>Medalhas:</translation>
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
        <translation>Corrida</translation>
    </message>
    <message>
        <source>Your best on this sea</source>
        <translation>Seu recorde neste mar</translation>
    </message>
    <message>
        <source>The captain</source>
        <translation>O capitão</translation>
    </message>
    <message>
        <source>A voyage file…</source>
        <translation>Um arquivo de viagem…</translation>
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
        <translation>Não foi possível ler os recordes (%1); eles foram movidos para %2.</translation>
    </message>
    <message>
        <source>The records were written by a newer version of the game; new results are kept only until you quit.</source>
        <translation>Os recordes foram gravados por uma versão mais nova do jogo; os novos resultados serão mantidos só até você sair.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read and were left out.</source>
        <translation>
            <numerusform>%n recorde não pôde ser lido e foi deixado de fora.</numerusform>
            <numerusform>%n recordes não puderam ser lidos e foram deixados de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>The records could not be saved (%1); they are kept and saved with the next result.</source>
        <translation>Não foi possível salvar os recordes (%1); eles foram mantidos e serão salvos com o próximo resultado.</translation>
    </message>
    <message>
        <source>The records are saved.</source>
        <translation>Os recordes foram salvos.</translation>
    </message>
    <message>
        <source>The records would be larger than a records file may be, so the new results are not in the hall of fame: they were saved with all the records to %1.</source>
        <translation>Os recordes ficariam maiores do que o arquivo de recordes pode ser, então os novos resultados não estão no Hall da Fama: eles foram salvos com todos os recordes em %1.</translation>
    </message>
    <message>
        <source>another copy of the game kept the records locked</source>
        <translation>outra cópia do jogo mantinha os recordes bloqueados</translation>
    </message>
    <message>
        <source>the lock file cannot be made in the data folder (%1)</source>
        <translation>não é possível criar o arquivo de bloqueio na pasta de dados (%1)</translation>
    </message>
    <message>
        <source>The career could not be read (%1); it was moved aside to %2.</source>
        <translation>Não foi possível ler a carreira (%1); ela foi movida para %2.</translation>
    </message>
    <message>
        <source>The career was written by a newer version of the game; new medals are kept only until you quit.</source>
        <translation>A carreira foi gravada por uma versão mais nova do jogo; novas medalhas ficam guardadas só até você sair.</translation>
    </message>
    <message numerus="yes">
        <source>%n sea(s) of the career could not be read and were left out.</source>
        <translation>
            <numerusform>Não foi possível ler %n mar da carreira, e ele foi deixado de fora.</numerusform>
            <numerusform>Não foi possível ler %n mares da carreira, e eles foram deixados de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>The career could not be saved (%1); it is kept and saved with the next medal.</source>
        <translation>Não foi possível salvar a carreira (%1); ela é mantida e será salva com a próxima medalha.</translation>
    </message>
    <message>
        <source>The career is saved.</source>
        <translation>A carreira está salva.</translation>
    </message>
    <message>
        <source>The summaries for the totals could not be read (%1); they were moved aside to %2.</source>
        <translation>Não foi possível ler os resumos para os totais (%1); eles foram movidos para %2.</translation>
    </message>
    <message>
        <source>The summaries for the totals were written by a newer version of the game; new voyages are kept in them only until you quit.</source>
        <translation>Os resumos para os totais foram escritos por uma versão mais nova do jogo; as novas viagens ficam neles só até você sair.</translation>
    </message>
    <message numerus="yes">
        <source>%n summary(s) for the totals could not be read and were left out.</source>
        <translation>
            <numerusform>Não foi possível ler %n resumo para os totais; ele foi deixado de fora.</numerusform>
            <numerusform>Não foi possível ler %n resumos para os totais; eles foram deixados de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>The summaries for the totals could not be saved (%1); they are kept and saved with the next voyage.</source>
        <translation>Não foi possível salvar os resumos para os totais (%1); eles são mantidos e serão salvos com a próxima viagem.</translation>
    </message>
    <message>
        <source>The summaries for the totals are saved.</source>
        <translation>Os resumos para os totais estão salvos.</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay %1× · %2 of %3</source>
        <translation>Repetição %1× · %2 de %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
</context>
<context>
    <name>Resail</name>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, while the voyage stands paused at tick %3.</source>
        <translation>A linha %1 do arquivo da viagem vem no tique %2, enquanto a viagem está pausada no tique %3.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file gives a command the player could not give at tick %2.</source>
        <translation>A linha %1 do arquivo da viagem dá um comando que o jogador não podia dar no tique %2.</translation>
    </message>
</context>
<context>
    <name>Sea</name>
    <message>
        <source>Home waters</source>
        <translation>Águas Pátrias</translation>
    </message>
    <message>
        <source>Open Reach</source>
        <translation>Mar Aberto</translation>
    </message>
    <message>
        <source>Coral Ring</source>
        <translation>Anel de Coral</translation>
    </message>
    <message>
        <source>Long Passage</source>
        <translation>Passagem Longa</translation>
    </message>
    <message>
        <source>The Narrows</source>
        <translation>A Garganta</translation>
    </message>
    <message>
        <source>Iron Reef</source>
        <translation>Recife de Ferro</translation>
    </message>
    <message>
        <source>Shipbreaker Shoals</source>
        <translation>Baixios Quebra-Navios</translation>
    </message>
    <message>
        <source>Fog Strait</source>
        <translation>Estreito da Neblina</translation>
    </message>
    <message>
        <source>Squall Sea</source>
        <translation>Mar das Borrascas</translation>
    </message>
    <message>
        <source>Far Drift</source>
        <translation>Deriva Distante</translation>
    </message>
    <message>
        <source>Maelstrom</source>
        <translation>O Sorvedouro</translation>
    </message>
    <message>
        <source>Drifting Isles</source>
        <translation>Ilhas à Deriva</translation>
    </message>
    <message>
        <source>Sea %1</source>
        <translation>Mar %1</translation>
    </message>
    <message>
        <source>Tutorial Bay</source>
        <translation>Baía de Treino</translation>
    </message>
</context>
<context>
    <name>SeaCanvas</name>
    <message>
        <source>Start</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Home port</source>
        <translation>Porto de origem</translation>
    </message>
</context>
<context>
    <name>SeaCharacter</name>
    <message>
        <source>open water, few rocks, ports spread wide</source>
        <translation>águas abertas, poucas rochas, portos bem espalhados</translation>
    </message>
    <message>
        <source>a ring of islands round a reef</source>
        <translation>um anel de ilhas em volta de um recife</translation>
    </message>
    <message>
        <source>the home port far off, every crossing a long one: fuel decides</source>
        <translation>o porto de origem distante, toda travessia é longa: o combustível decide</translation>
    </message>
    <message>
        <source>a strait between two rock fields</source>
        <translation>um estreito entre dois campos de rochas</translation>
    </message>
    <message>
        <source>the ring again, round a reef that breaks hulls</source>
        <translation>de novo o anel, em volta de um recife que quebra cascos</translation>
    </message>
    <message>
        <source>rocks that cost 8 to 12 hull a tick, beside every lane</source>
        <translation>rochas que custam de 8 a 12 de casco por tique, ao lado de cada rota</translation>
    </message>
    <message>
        <source>the Narrows under ten clouds</source>
        <translation>a Garganta sob dez nuvens</translation>
    </message>
    <message>
        <source>a stormy sea of fourteen clouds</source>
        <translation>um mar tempestuoso de catorze nuvens</translation>
    </message>
    <message>
        <source>long crossings, with islands and rocks that drift</source>
        <translation>travessias longas, com ilhas e rochas que derivam</translation>
    </message>
    <message>
        <source>long crossings, hard rocks, clouds and drifting islands and rocks</source>
        <translation>travessias longas, rochas duras, nuvens e ilhas e rochas à deriva</translation>
    </message>
    <message>
        <source>a drifting archipelago: six of its eight islands drift</source>
        <translation>um arquipélago à deriva: seis de suas oito ilhas derivam</translation>
    </message>
    <message>
        <source>nine ports among rocks; the sea the game opens on</source>
        <translation>nove portos entre rochas; o mar com que o jogo começa</translation>
    </message>
</context>
<context>
    <name>SeaDraft</name>
    <message>
        <source>My sea</source>
        <translation>Meu mar</translation>
    </message>
    <message>
        <source>Place Island</source>
        <translation>Colocar ilha</translation>
    </message>
    <message>
        <source>Place Rock</source>
        <translation>Colocar rocha</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Deslocar</translation>
    </message>
    <message>
        <source>Delete Island</source>
        <translation>Excluir ilha</translation>
    </message>
    <message>
        <source>Delete Rock</source>
        <translation>Excluir rocha</translation>
    </message>
    <message>
        <source>Rock&apos;s Side</source>
        <translation>Lado da rocha</translation>
    </message>
    <message>
        <source>Rock&apos;s Damage</source>
        <translation>Dano da rocha</translation>
    </message>
    <message>
        <source>Rock&apos;s Type</source>
        <translation>Tipo da rocha</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nuvens</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>&amp;Ilha</translation>
    </message>
    <message>
        <source>&amp;Rock</source>
        <translation>&amp;Rocha</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Selecionar</translation>
    </message>
    <message>
        <source>Island (I): a click or Space places an island</source>
        <translation>Ilha (I): um clique ou Space coloca uma ilha</translation>
    </message>
    <message>
        <source>Rock (R): a click or Space places a rock with the fields beside</source>
        <translation>Rocha (R): um clique ou Space coloca uma rocha com os campos ao lado</translation>
    </message>
    <message>
        <source>Select (S): a click or Space selects</source>
        <translation>Selecionar (S): um clique ou Space seleciona</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Save a &amp;Copy As…</source>
        <translation>Salvar uma &amp;cópia como…</translation>
    </message>
    <message>
        <source>Sai&amp;l It</source>
        <translation>&amp;Navegar nele</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fechar</translation>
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
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Se&amp;a</source>
        <translation>M&amp;ar</translation>
    </message>
    <message>
        <source>Click or Space: place (Select: select) · drag: move · arrows: nudge (Shift: 10 px), or move the cursor · Tab: next object · Esc: drop the selection · Delete: remove · Ctrl+Tab: leave the sea</source>
        <translation>Clique ou Space: colocar (Selecionar: selecionar) · arrastar: mover · setas: deslocar (Shift: 10 px) ou mover o cursor · Tab: próximo objeto · Esc: limpar a seleção · Delete: remover · Ctrl+Tab: sair do mar</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Clouds:</source>
        <translation>N&amp;uvens:</translation>
    </message>
    <message>
        <source>S&amp;ide:</source>
        <translation>&amp;Lado:</translation>
    </message>
    <message>
        <source>Da&amp;mage:</source>
        <translation>&amp;Dano:</translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Sur&amp;vey</source>
        <translation>&amp;Vistoria</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Selected rock</source>
        <translation>Rocha selecionada</translation>
    </message>
    <message>
        <source>New rocks</source>
        <translation>Rochas novas</translation>
    </message>
    <message>
        <source>Rock %1 at (%2, %3): side %4, damage %5, type %6</source>
        <translation>Rocha %1 em (%2, %3): lado %4, dano %5, tipo %6</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3): the home port</source>
        <translation>Ilha %1 em (%2, %3): o porto de origem</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3)</source>
        <translation>Ilha %1 em (%2, %3)</translation>
    </message>
    <message>
        <source>The survey finds nothing to warn of.</source>
        <translation>A vistoria não encontra nada digno de alerta.</translation>
    </message>
    <message>
        <source>Unnamed sea</source>
        <translation>Mar sem nome</translation>
    </message>
    <message>
        <source>%1[*] — Sea Editor</source>
        <translation>%1[*] — Editor de mares</translation>
    </message>
    <message>
        <source>&amp;Save as your sea</source>
        <translation>&amp;Salvar como seu mar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>The sea could not be saved: %1</source>
        <translation>Não foi possível salvar o mar: %1</translation>
    </message>
    <message>
        <source>Saved in your seas: %1</source>
        <translation>Salvo nos seus mares: %1</translation>
    </message>
    <message>
        <source>Save a Copy As</source>
        <translation>Salvar uma cópia como</translation>
    </message>
    <message>
        <source>Seas (*.sorvane)</source>
        <translation>Mares (*.sorvane)</translation>
    </message>
    <message>
        <source>The copy could not be saved: %1</source>
        <translation>Não foi possível salvar a cópia: %1</translation>
    </message>
    <message>
        <source>A copy saved as %1</source>
        <translation>Cópia salva como %1</translation>
    </message>
    <message>
        <source>The draft could not be kept: %1</source>
        <translation>Não foi possível guardar o rascunho: %1</translation>
    </message>
    <message>
        <source>Save the changes to the sea “%1” before leaving the editor?</source>
        <translation>Salvar as alterações no mar “%1” antes de sair do editor?</translation>
    </message>
    <message>
        <source>Save as your sea</source>
        <translation>Salvar como seu mar</translation>
    </message>
    <message>
        <source>Restore the sea you were making?</source>
        <translation>Restaurar o mar que você estava criando?</translation>
    </message>
    <message>
        <source>“%1”, kept before the game ended.</source>
        <translation>“%1”, guardado antes de o jogo terminar.</translation>
    </message>
    <message>
        <source>The file of this sea was changed since you opened it, perhaps by another copy of the game. Both are kept: yours is saved as %1.</source>
        <translation>O arquivo deste mar foi alterado desde que você o abriu, talvez por outra cópia do jogo. Os dois são mantidos: o seu foi salvo como %1.</translation>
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
            <numerusform>%n ilha: o mar nunca pode ser vencido (nenhum segundo porto paga)</numerusform>
            <numerusform>%n ilhas: o mar nunca pode ser vencido (nenhum segundo porto paga)</numerusform>
        </translation>
    </message>
    <message>
        <source>no port lies within %1 px of the start at (%2, %3): the start fuel reaches none</source>
        <translation>nenhum porto fica a menos de %1 px da partida em (%2, %3): o combustível inicial não alcança nenhum</translation>
    </message>
    <message>
        <source>port %1 at (%2, %3) is out of reach: no chain of hops (%4 px from the start, then %5 px on a full tank) leads there</source>
        <translation>o porto %1 em (%2, %3) está fora de alcance: nenhuma sequência de trechos (%4 px da partida, depois %5 px com o tanque cheio) chega lá</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) lies under rock %4: every stay there costs hull</source>
        <translation>a ilha %1 em (%2, %3) fica sob a rocha %4: toda parada ali custa casco</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>a ilha %1 em (%2, %3) começa fora do mar: ela vai derivar</translation>
    </message>
    <message>
        <source>rock %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>a rocha %1 em (%2, %3) começa fora do mar: ela vai derivar</translation>
    </message>
    <message>
        <source>and %1 more like these</source>
        <translation>e mais %1 desse tipo</translation>
    </message>
    <message>
        <source>more than %1 islands: their reach is not surveyed</source>
        <translation>mais de %1 ilhas: o alcance delas não é vistoriado</translation>
    </message>
</context>
<context>
    <name>SeaView</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read (%2) nor moved aside (%3): the game starts with its defaults and does not keep your settings.</source>
        <translation>O arquivo de configurações %1 não pode ser lido (%2) nem posto de lado (%3): o jogo começa com os padrões e não guarda suas configurações.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2); it was moved aside to %3, and the game starts with its defaults.</source>
        <translation>O arquivo de configurações %1 não pode ser lido (%2); ele foi posto de lado em %3, e o jogo começa com os padrões.</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This build of Sorvane plays no sound.</source>
        <translation>Esta compilação do Sorvane não reproduz som.</translation>
    </message>
    <message>
        <source>No sound device was found.</source>
        <translation>Nenhum dispositivo de som foi encontrado.</translation>
    </message>
    <message>
        <source>The sound device could not be started.</source>
        <translation>Não foi possível iniciar o dispositivo de som.</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read.</source>
        <translation>Não foi possível ler os sons do jogo.</translation>
    </message>
    <message>
        <source>The sound device was disconnected.</source>
        <translation>O dispositivo de som foi desconectado.</translation>
    </message>
    <message>
        <source>The game goes on without sound.</source>
        <translation>O jogo continua sem som.</translation>
    </message>
    <message>
        <source>The sound libraries could not be loaded.</source>
        <translation>Não foi possível carregar as bibliotecas de som.</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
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
        <translation>Totais</translation>
    </message>
    <message>
        <source>Voyages sailed</source>
        <translation>Viagens feitas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taxa de vitórias</translation>
    </message>
    <message>
        <source>Best average</source>
        <translation>Melhor média</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tempo mediano</translation>
    </message>
    <message>
        <source>Time at sea</source>
        <translation>Tempo no mar</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>Portos atracados</translation>
    </message>
    <message>
        <source>All seas</source>
        <translation>Todos os mares</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Números</translation>
    </message>
    <message>
        <source>No voyage has been sailed yet.</source>
        <translation>Nenhuma viagem foi feita ainda.</translation>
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
        <translation>Melhor tempo por mar</translation>
    </message>
    <message>
        <source>Wins per week</source>
        <translation>Vitórias por semana</translation>
    </message>
    <message>
        <source>Sailed</source>
        <translation>Feitas</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Tutorial done: you won. The seas are yours.</source>
        <translation>Tutorial concluído: você venceu. Os mares são seus.</translation>
    </message>
    <message>
        <source>G sets sail. Escape leaves the tutorial at any moment.</source>
        <translation>G zarpa. Escape sai do tutorial a qualquer momento.</translation>
    </message>
    <message>
        <source>Sail onto the island to dock: each new port pays %1.</source>
        <translation>Navegue sobre a ilha para atracar: cada porto novo paga %1.</translation>
    </message>
    <message>
        <source>Docked. The dotted circle is your fuel&apos;s reach: F buys fuel.</source>
        <translation>Atracado. O círculo pontilhado é o seu alcance: F compra combustível.</translation>
    </message>
    <message>
        <source>Rocks and clouds cost hull: R repairs the ship.</source>
        <translation>Rochas e nuvens custam casco: R repara o navio.</translation>
    </message>
    <message>
        <source>Set sail at full speed and watch the needle: your average rises.</source>
        <translation>Zarpe a toda velocidade e observe o ponteiro: sua média sobe.</translation>
    </message>
    <message>
        <source>Keep out of the clouds: under one you lose hull and reputation.</source>
        <translation>Evite as nuvens: sob uma delas você perde casco e reputação.</translation>
    </message>
    <message>
        <source>Dock at a new port with an average of %1 or more to win.</source>
        <translation>Atraque em um porto novo com média de %1 ou mais para vencer.</translation>
    </message>
    <message>
        <source>Tap D once or twice to steer for the island ahead on the right.</source>
        <translation>Toque D uma ou duas vezes para governar rumo à ilha à frente, à direita.</translation>
    </message>
</context>
<context>
    <name>Voyage</name>
    <message>
        <source>You not enought money to buy fuel</source>
        <translation>Você não tem dinheiro suficiente para comprar combustível</translation>
    </message>
    <message>
        <source>You not buy more fuel</source>
        <translation>Você não pode comprar mais combustível</translation>
    </message>
    <message>
        <source>Not eought money to repair ship</source>
        <translation>Dinheiro insuficiente para reparar o navio</translation>
    </message>
    <message>
        <source>You lost this game!</source>
        <translation>Você perdeu esta partida!</translation>
    </message>
    <message>
        <source>You are winner!</source>
        <translation>Você venceu!</translation>
    </message>
    <message>
        <source>Play new game?</source>
        <translation>Jogar uma nova partida?</translation>
    </message>
</context>
<context>
    <name>VoyageCheck</name>
    <message>
        <source>the voyage stops at tick %1 and never sails line %2</source>
        <translation>a viagem para no tique %1 e nunca navega a linha %2</translation>
    </message>
    <message>
        <source>its end at tick %1 (line %2) is never reached: at tick %3 the voyage is still under way</source>
        <translation>seu fim no tique %1 (linha %2) nunca é alcançado: no tique %3 a viagem ainda está em curso</translation>
    </message>
    <message>
        <source>it holds no event and no state hash</source>
        <translation>não contém nenhum evento nem hash de estado</translation>
    </message>
    <message>
        <source>lines %1 to %2 come after its last state hash: nothing proves them</source>
        <translation>as linhas %1 a %2 vêm depois do seu último hash de estado: nada as prova</translation>
    </message>
    <message>
        <source>Not proved: %1.</source>
        <translation>Não provada: %1.</translation>
    </message>
    <message>
        <source>at tick %1 the voyage is not the one it logged</source>
        <translation>no tique %1 a viagem não é a que foi registrada</translation>
    </message>
</context>
<context>
    <name>VoyageFile</name>
    <message>
        <source>The voyage file does not say how its voyage began.</source>
        <translation>O arquivo da viagem não diz como a viagem começou.</translation>
    </message>
    <message>
        <source>The voyage file does not hold a whole sea.</source>
        <translation>O arquivo da viagem não contém um mar inteiro.</translation>
    </message>
    <message>
        <source>This is not a voyage file.</source>
        <translation>Este não é um arquivo de viagem.</translation>
    </message>
    <message>
        <source>This voyage was written by a newer Sorvane (file format %1); this one reads format %2.</source>
        <translation>Esta viagem foi gravada por uma versão mais nova do Sorvane (formato de arquivo %1); esta lê o formato %2.</translation>
    </message>
    <message>
        <source>This voyage was recorded with rules %1; this Sorvane plays rules %2.</source>
        <translation>Esta viagem foi gravada com as regras %1; esta versão do Sorvane joga com as regras %2.</translation>
    </message>
    <message>
        <source>The voyage&apos;s sea is not the one its hash names.</source>
        <translation>O mar da viagem não é o que o seu hash indica.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file is not an event of a voyage.</source>
        <translation>A linha %1 do arquivo da viagem não é um evento de uma viagem.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm by a step it does not make.</source>
        <translation>A linha %1 do arquivo da viagem gira o leme em um passo impossível.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file sets the lever where it does not go.</source>
        <translation>A linha %1 do arquivo da viagem põe a alavanca em uma posição que ela não tem.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file holds no state hash.</source>
        <translation>A linha %1 do arquivo da viagem não contém o hash do estado.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not say how the voyage ended.</source>
        <translation>A linha %1 do arquivo da viagem não diz como a viagem terminou.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not answer the question of a new game.</source>
        <translation>A linha %1 do arquivo da viagem não responde à pergunta sobre uma nova partida.</translation>
    </message>
    <message>
        <source>The voyage file ends in the middle of line %1.</source>
        <translation>O arquivo da viagem termina no meio da linha %1.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, before tick %3 of the line above.</source>
        <translation>A linha %1 do arquivo da viagem vem no tique %2, antes do tique %3 da linha anterior.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes after the voyage ended.</source>
        <translation>A linha %1 do arquivo da viagem vem depois do fim da viagem.</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file answers a question that was not asked.</source>
        <translation>A linha %1 do arquivo da viagem responde a uma pergunta que não foi feita.</translation>
    </message>
    <message>
        <source>The voyage file is larger than the %1 MiB a voyage may be.</source>
        <translation>O arquivo da viagem é maior que os %1 MiB que uma viagem pode ter.</translation>
    </message>
    <message>
        <source>Cannot read the voyage file %1: %2</source>
        <translation>Não é possível ler o arquivo da viagem %1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm more often in one tick than a held helm does.</source>
        <translation>A linha %1 do arquivo da viagem gira o leme mais vezes em um tique do que um leme segurado gira.</translation>
    </message>
</context>
<context>
    <name>VoyageNews</name>
    <message>
        <source>Hull %1 percent</source>
        <translation>Casco a %1 por cento</translation>
    </message>
    <message>
        <source>Setting sail.</source>
        <translation>Zarpando.</translation>
    </message>
    <message>
        <source>In port: money %1, average %2.</source>
        <translation>No porto: dinheiro %1, média %2.</translation>
    </message>
    <message>
        <source>Rock! %1.</source>
        <translation>Rocha! %1.</translation>
    </message>
    <message>
        <source>Under a cloud. %1.</source>
        <translation>Sob uma nuvem. %1.</translation>
    </message>
    <message>
        <source>Fuel low. %1.</source>
        <translation>Pouco combustível. %1.</translation>
    </message>
</context>
<context>
    <name>VoyageWriting</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>This voyage is being sailed in another window.</source>
        <translation>Esta viagem está sendo navegada em outra janela.</translation>
    </message>
    <message>
        <source>The voyage file %1 was removed; it was written again from its start.</source>
        <translation>O arquivo da viagem %1 foi removido; ele foi gravado de novo desde o início.</translation>
    </message>
</context>
<context>
    <name>WatchVoyageDialog</name>
    <message>
        <source>Watch Voyage</source>
        <translation>Assistir viagem</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Cannot be watched</source>
        <translation>Não pode ser assistida</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Assistir</translation>
    </message>
    <message>
        <source>No voyage has been kept yet.</source>
        <translation>Nenhuma viagem foi guardada ainda.</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Inacabada</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>Não provada</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Prática: %1</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>&amp;Diário de bordo</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>east</source>
        <translation>leste</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nordeste</translation>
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
        <translation>sudoeste</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sul</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sudeste</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ré</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Toda força</translation>
    </message>
    <message>
        <source>Speed %1 of %2</source>
        <translation>Velocidade %1 de %2</translation>
    </message>
    <message>
        <source>Fuel %1 of %2: %3 s at full speed</source>
        <translation>Combustível %1 de %2: %3 s a toda força</translation>
    </message>
    <message>
        <source>In port, heading %1, %2.</source>
        <translation>No porto, rumo %1, %2.</translation>
    </message>
    <message>
        <source>At sea, heading %1, %2.</source>
        <translation>No mar, rumo %1, %2.</translation>
    </message>
    <message>
        <source>A rock ahead.</source>
        <translation>Uma rocha à frente.</translation>
    </message>
    <message>
        <source>A cloud ahead.</source>
        <translation>Uma nuvem à frente.</translation>
    </message>
    <message>
        <source>Clear ahead.</source>
        <translation>Caminho livre à frente.</translation>
    </message>
    <message>
        <source>close by</source>
        <translation>bem perto</translation>
    </message>
    <message>
        <source>a short sail</source>
        <translation>uma travessia curta</translation>
    </message>
    <message>
        <source>a long sail</source>
        <translation>uma travessia longa</translation>
    </message>
    <message>
        <source>Nearest new port: %1 to the %2, about %3 seconds at full speed.</source>
        <translation>Porto novo mais próximo: %1 a %2, cerca de %3 segundos a toda velocidade.</translation>
    </message>
</context>
<context>
    <name>YourSeas</name>
    <message numerus="yes">
        <source>%1 is not a sea: a sea file holds one map, this one %n.</source>
        <translation>
            <numerusform>%1 não é um mar: um arquivo de mar contém um mapa, este contém %n.</numerusform>
            <numerusform>%1 não é um mar: um arquivo de mar contém um mapa, este contém %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sea would not read back as it is.</source>
        <translation>Lido de volta, o mar não seria o mesmo.</translation>
    </message>
    <message>
        <source>The sea cannot be written as a chart (%1).</source>
        <translation>O mar não pode ser gravado como carta náutica (%1).</translation>
    </message>
    <message>
        <source>The sea could not be saved to %1 (%2).</source>
        <translation>Não foi possível salvar o mar em %1 (%2).</translation>
    </message>
    <message>
        <source>it reads back as another sea</source>
        <translation>lido de volta, ele é outro mar</translation>
    </message>
    <message>
        <source>The sea was written to %1 but does not read back (%2).</source>
        <translation>O mar foi gravado em %1, mas não pode ser lido de volta (%2).</translation>
    </message>
    <message>
        <source>There is no free name for the sea in %1.</source>
        <translation>Não há nome livre para o mar em %1.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made: something else lies there.</source>
        <translation>Não é possível criar a pasta dos seus mares, %1: já existe outra coisa ali.</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made.</source>
        <translation>Não é possível criar a pasta dos seus mares, %1.</translation>
    </message>
    <message>
        <source>the file holds no sea chart</source>
        <translation>o arquivo não contém nenhuma carta de mar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sail a sea of islands, rocks and clouds from port to port.</source>
        <translation>Navegue de porto em porto por um mar de ilhas, rochas e nuvens.</translation>
    </message>
    <message>
        <source>Sail the chart in FILE (default: %1).</source>
        <translation>Navega pela carta náutica em ARQUIVO (padrão: %1).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Sail map N of the chart instead of map 0.</source>
        <translation>Navega pelo mapa N da carta náutica em vez do mapa 0.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Watch the voyage recorded in FILE.</source>
        <translation>Assiste à viagem gravada em ARQUIVO.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Resume the voyage left under way, if there is one.</source>
        <translation>Retoma a viagem em andamento, se houver uma.</translation>
    </message>
    <message>
        <source>Open Choose Sea at the start.</source>
        <translation>Abre Escolher mar no início.</translation>
    </message>
    <message>
        <source>A voyage to watch (.voyage) or a sea to sail or keep (.sorvane).</source>
        <translation>Uma viagem para assistir (.voyage) ou um mar para navegar ou guardar (.sorvane).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARQUIVO]</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume and --choose-sea cannot be given together</source>
        <translation>ARQUIVO, --replay, --resume e --choose-sea não podem ser usados juntos</translation>
    </message>
    <message>
        <source>Race the ship of the voyage recorded in FILE.</source>
        <translation>Correr contra o navio da viagem gravada em FILE.</translation>
    </message>
    <message>
        <source>Race the captain&apos;s ghost on the chosen sea.</source>
        <translation>Correr contra o fantasma do capitão no mar escolhido.</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume, --choose-sea, --race and --race-captain cannot be given together</source>
        <translation>FILE, --replay, --resume, --choose-sea, --race e --race-captain não podem ser dados juntos</translation>
    </message>
</context>
</TS>
