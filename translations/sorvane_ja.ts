<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <source>Hull</source>
        <translation>船体</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>評判</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>所持金</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>燃料を買う</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>船を修理</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>出航</translation>
    </message>
    <message>
        <source>Buy %1 fuel for %2 money (F)</source>
        <translation>燃料 %1 を %2 で買う (F)</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money a point (R)</source>
        <translation>船体を修理する: 1 ポイントにつき %1 (R)</translation>
    </message>
    <message>
        <source>Set sail (G)</source>
        <translation>出航する (G)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>後進</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>全速前進</translation>
    </message>
    <message>
        <source>Hold to turn to port (A or ,)</source>
        <translation>押し続けると左に旋回 (A または ,)</translation>
    </message>
    <message>
        <source>Hold to turn to starboard (D or .)</source>
        <translation>押し続けると右に旋回 (D または .)</translation>
    </message>
    <message>
        <source>Turn to port</source>
        <translation>左へ回頭</translation>
    </message>
    <message>
        <source>Turn to starboard</source>
        <translation>右へ回頭</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>港</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>舵</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>海</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>平均 %1</translation>
    </message>
    <message>
        <source>Repair the hull for %1 money</source>
        <translation>%1 で船体を修理</translation>
    </message>
    <message>
        <source>Repair price</source>
        <translation>修理代</translation>
    </message>
    <message>
        <source>%1 money</source>
        <translation>所持金 %1</translation>
    </message>
    <message>
        <source>The needle shows the average: its marks stand at %1, from left to right. Dock with an average of %2 or more to win.</source>
        <translation>針は平均を示します。目盛りは左から右へ %1 です。平均 %2 以上で入港すれば勝ちです。</translation>
    </message>
</context>
<context>
    <name>CareerDialog</name>
    <message>
        <source>Gold</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>銅</translation>
    </message>
    <message>
        <source>No medal yet</source>
        <translation>メダルなし</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>キャリア</translation>
    </message>
    <message>
        <source>The seas in order of difficulty. A medal on a sea opens the next one; Choose Sea still sails any sea. Seas won: %1 of %2.</source>
        <translation>難易度の順に並んだ海域です。海域でメダルを取ると次の海域が開きます。「海域を選択」ではこれまで通りどの海域でも航海できます。獲得した海域: %1 / %2。</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>海域</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>メダル</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ロック中</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>出航(&amp;S)</translation>
    </message>
    <message>
        <source>Open: a win here gives a medal and opens the next sea.</source>
        <translation>開放: ここで勝つとメダルを獲得し、次の海域が開きます。</translation>
    </message>
    <message>
        <source>Won with %1. Sail it again for a better medal.</source>
        <translation>%1 で勝利。もう一度航海すればより良いメダルを狙えます。</translation>
    </message>
    <message>
        <source>Locked. Medals still to win before it opens: %1.</source>
        <translation>ロック中。開くまでに必要なメダル: あと %1。</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>This sea needs “%1”, which only a newer Sorvane has.</source>
        <translation>この海には「%1」が必要ですが、それはより新しい Sorvane にしかありません。</translation>
    </message>
    <message>
        <source>This sea needs “%1”, which comes with Sorvane %2.</source>
        <translation>この海には「%1」が必要です。これは Sorvane %2 で加わります。</translation>
    </message>
</context>
<context>
    <name>ChooseSeaDialog</name>
    <message>
        <source>Choose Sea</source>
        <translation>海域を選択</translation>
    </message>
    <message>
        <source>Won ✓  best %1</source>
        <translation>クリア ✓  最高 %1</translation>
    </message>
    <message>
        <source>Difficulty %1 of %2</source>
        <translation>難易度 %1 / %2</translation>
    </message>
    <message>
        <source>&amp;Sail</source>
        <translation>出航(&amp;S)</translation>
    </message>
    <message>
        <source>Your seas</source>
        <translation>マイ海域</translation>
    </message>
    <message>
        <source>&amp;Edit a Copy</source>
        <translation>コピーを編集(&amp;E)</translation>
    </message>
    <message>
        <source>Opens the sea editor on this sea; a shipped sea is saved as one of your seas</source>
        <translation>この海域を海域エディターで開きます。付属の海域はコピーがマイ海域に保存されます</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>未証明</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Gold: a win within %1. Silver: within %2. Bronze: any win.</source>
        <translation>金：%1 以内の勝利。銀：%2 以内。銅：どの勝利でも。</translation>
    </message>
    <message>
        <source>Gold ✓  best %1</source>
        <translation>金 ✓  最高 %1</translation>
    </message>
    <message>
        <source>Silver ✓  best %1</source>
        <translation>銀 ✓  最高 %1</translation>
    </message>
    <message>
        <source>Bronze ✓  best %1</source>
        <translation>銅 ✓  最高 %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print these options and exit.</source>
        <translation>このオプション一覧を表示して終了します。</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>--%1 needs a whole number, not &apos;%2&apos;</source>
        <translation>--%1 には「%2」ではなく整数を指定してください</translation>
    </message>
</context>
<context>
    <name>DraftFile</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>%1 のフォルダーを作成できません。</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1</source>
        <comment>The frame around an error in a chart: %1 is its English text, kept as it is</comment>
        <translation>海図を読み込めません: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>Gamepad</name>
    <message>
        <source>Gamepad</source>
        <translation>ゲームパッド</translation>
    </message>
</context>
<context>
    <name>GhostRace</name>
    <message>
        <source>your best</source>
        <translation>自己ベスト</translation>
    </message>
    <message>
        <source>the captain</source>
        <translation>船長</translation>
    </message>
    <message>
        <source>the ghost</source>
        <translation>ゴースト</translation>
    </message>
    <message>
        <source>Port %1 · %2 never docked here</source>
        <translation>港 %1 · %2 はここに寄港しなかった</translation>
    </message>
    <message>
        <source>Port %1 · level with %2</source>
        <translation>港 %1 · %2 と互角</translation>
    </message>
    <message>
        <source>Port %1 · %2 ahead of %3</source>
        <translation>港 %1 · %3 より %2 先行</translation>
    </message>
    <message>
        <source>Port %1 · %2 behind %3</source>
        <translation>港 %1 · %3 より %2 遅れ</translation>
    </message>
    <message>
        <source>You finished level with %1.</source>
        <translation>%1 と同着でゴールした。</translation>
    </message>
    <message>
        <source>You finished %1 ahead of %2.</source>
        <translation>%2 より %1 早くゴールした。</translation>
    </message>
    <message>
        <source>You finished %1 behind %2.</source>
        <translation>%2 より %1 遅れてゴールした。</translation>
    </message>
    <message>
        <source>You won the race: %1 did not win.</source>
        <translation>レースに勝った。%1 は勝てなかった。</translation>
    </message>
    <message>
        <source>You lost the race: %1 won in %2.</source>
        <translation>レースに負けた。%1 は %2 で勝った。</translation>
    </message>
    <message>
        <source>Neither you nor %1 won.</source>
        <translation>あなたも %1 も勝てなかった。</translation>
    </message>
    <message>
        <source>The captain cannot win this sea from this start: its ghost will not finish.</source>
        <translation>船長はこのスタートからこの海域で勝てない。ゴーストはゴールしない。</translation>
    </message>
</context>
<context>
    <name>HallOfFameDialog</name>
    <message>
        <source>No voyage has been recorded yet.</source>
        <translation>まだ航海の記録がありません。</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>再生(&amp;W)</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>殿堂</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Time sailed</source>
        <translation>航海時間</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>所持金</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>&amp;Seas</source>
        <translation>海域(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Best wins</source>
        <translation>最高記録(&amp;B)</translation>
    </message>
    <message>
        <source>Voyages sailed:</source>
        <translation>航海数:</translation>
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
        <translation>メダル</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>レース(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>航海日誌(&amp;L)</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Hint: G sets sail; A and D steer; the lever sets the speed.</source>
        <translation>ヒント：G で出航、A と D で舵、レバーで速度。</translation>
    </message>
    <message>
        <source>Hint: the dotted circle is your fuel&apos;s reach; F buys fuel in port.</source>
        <translation>ヒント：点線の円は燃料で届く範囲。港で F を押すと給油。</translation>
    </message>
    <message>
        <source>Hint: clouds cost hull and reputation while you are under them.</source>
        <translation>ヒント：雲の下にいる間、船体と評判が減る。</translation>
    </message>
    <message>
        <source>Hint: rocks cost hull; R repairs the ship in port.</source>
        <translation>ヒント：岩は船体を削る。港で R を押すと修理。</translation>
    </message>
    <message>
        <source>Average %1 — dock at %2+ to win: full speed, sound hull.</source>
        <translation>平均 %1 — %2 以上で入港すれば勝ち：全速・無傷の船体で。</translation>
    </message>
    <message>
        <source>Hint: a long stay in port costs reputation; G sets sail.</source>
        <translation>ヒント：港に長くいると評判が下がる。G で出航。</translation>
    </message>
    <message>
        <source>Hint: A and D steer; the arrows set the speed.</source>
        <translation>ヒント：A と D で舵、矢印キーで速度。</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>ロックファイル %1 を作成できませんでした</translation>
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
        <translation>航路</translation>
    </message>
    <message>
        <source>hull lost on a rock</source>
        <translation>岩で船体損傷</translation>
    </message>
    <message>
        <source>in a cloud</source>
        <translation>雲の中</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>終わり</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Reputation average</source>
        <translation>評判の平均</translation>
    </message>
    <message>
        <source>average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>sum of −50 loses</source>
        <translation>合計が −50 未満で負け</translation>
    </message>
    <message>
        <source>100 wins</source>
        <translation>100 で勝ち</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>燃料</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>船体</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>所持金</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>未証明</translation>
    </message>
    <message>
        <source>Stopped under way</source>
        <translation>航海途中で停止</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>海域</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>寄港数</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Logbook: %1 — %2</source>
        <translation>航海日誌：%1 — %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Medal</source>
        <translation>メダル</translation>
    </message>
</context>
<context>
    <name>LogbookWindow</name>
    <message>
        <source>Logbook of %1</source>
        <translation>%1 の航海日誌</translation>
    </message>
    <message>
        <source>The route and the plots of the voyage</source>
        <translation>航海の航路とグラフ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>Ports docked:</source>
        <translation>寄港した港：</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>寄港した港</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a docking&apos;s number and time</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>&amp;Save as Picture…</source>
        <translation>画像として保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Save as Picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>画像を保存できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Abandon this voyage and start a new one?</source>
        <translation>この航海をやめて、新しい航海を始めますか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>&amp;New Voyage</source>
        <translation>新しい航海(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Choose Sea…</source>
        <translation>海域を選択(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>デモ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>殿堂(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Resume Voyage</source>
        <translation>航海を再開(&amp;R)</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>サウンドを再生(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Watch Voyage…</source>
        <translation>航海を再生(&amp;W)…</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>速く(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>遅く(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Jump to the End</source>
        <translation>最後へ移動(&amp;J)</translation>
    </message>
    <message>
        <source>Stop &amp;Watching</source>
        <translation>再生を終了(&amp;W)</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>遊び方(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>%1 について(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt について(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>リプレイ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Set sail</source>
        <translation>出航</translation>
    </message>
    <message>
        <source>Buy fuel</source>
        <translation>燃料を買う</translation>
    </message>
    <message>
        <source>Repair ship</source>
        <translation>船を修理</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>最高 %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>サウンド オン</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>サウンド オフ</translation>
    </message>
    <message>
        <source>Sail from port to port: every island you reach other than the one you left pays %1.

The ship burns fuel while it moves (the dotted circle is how far the tank carries it); rocks and clouds cost hull, and an empty tank at sea or a wrecked hull loses the game.

In port: Buy fuel (%2 for %3 money), Repair ship (%4 money a hull point), and GO to set sail.

Good speed and a sound hull raise your reputation. Dock with an average of %5 or more to win; dock with a reputation below %6 and you lose.</source>
        <translation>港から港へ航海しましょう。最後に出港した島以外の島にたどり着くたびに、%1 の収入があります。

船は動いている間、燃料を消費します (点線の円は、残りの燃料で進める距離です)。岩や雲は船体を傷つけます。海上で燃料が尽きるか、船体が壊れるとゲームオーバーです。

港では「燃料を買う」(%3 で燃料 %2)、「船を修理」(船体 1 ポイントにつき %4)、「出航」で港を出ます。

速いスピードと傷の少ない船体で評判が上がります。評判の平均が %5 以上で入港すれば勝利、評判が %6 未満で入港すると敗北です。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>A small sailing game: steer between islands, rocks and drifting clouds, earn your money from port to port and win on your reputation as a captain.</source>
        <translation>小さな航海ゲームです。島や岩、流れる雲の間をぬって舵を取り、港から港へと渡ってお金を稼ぎ、船長としての評判で勝利を目指しましょう。</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>MIT ライセンスのフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>The voyage cannot be written: %1</source>
        <translation>航海を書き込めません: %1</translation>
    </message>
    <message>
        <source>This voyage has ended: it can be watched, not resumed.</source>
        <translation>この航海は終了しています。再生はできますが、再開はできません。</translation>
    </message>
    <message>
        <source>This voyage no longer fits this Sorvane at %1 (tick %2).</source>
        <translation>この航海は %1 (ティック %2) の時点で、この Sorvane と一致しなくなりました。</translation>
    </message>
    <message>
        <source>Demo — press any key to take the helm</source>
        <translation>デモ — キーを押すと舵を取れます</translation>
    </message>
    <message>
        <source>Abandon this voyage and let the captain sail a demo?</source>
        <translation>この航海をやめて、船長にデモを航海させますか？</translation>
    </message>
    <message>
        <source>Abandon this voyage and watch the recorded one?</source>
        <translation>この航海をやめて、記録された航海を再生しますか？</translation>
    </message>
    <message>
        <source>Abandon this voyage and resume the one you left?</source>
        <translation>この航海をやめて、中断した航海を再開しますか？</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source> or </source>
        <translation> または </translation>
    </message>
    <message>
        <source>turn to port</source>
        <translation>左へ回頭</translation>
    </message>
    <message>
        <source>turn to starboard</source>
        <translation>右へ回頭</translation>
    </message>
    <message>
        <source>the lever a step toward Reverse</source>
        <translation>レバーを後進へ一段</translation>
    </message>
    <message>
        <source>the lever a step toward Full speed</source>
        <translation>レバーを全速前進へ一段</translation>
    </message>
    <message>
        <source>the lever to Reverse, to Full speed</source>
        <translation>レバーを後進へ、全速前進へ</translation>
    </message>
    <message>
        <source>pause; while watching a voyage, stop watching</source>
        <translation>一時停止。航海の再生中は再生をやめる</translation>
    </message>
    <message>
        <source>while watching a voyage: %1</source>
        <translation>航海の再生中：%1</translation>
    </message>
    <message>
        <source>any other key, a click</source>
        <translation>その他のキー、クリック</translation>
    </message>
    <message>
        <source>during the demo: take the helm</source>
        <translation>デモ中：舵を取る</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>働き</translation>
    </message>
    <message>
        <source>Your voyage on %1 can be resumed: Game &gt; Resume Voyage</source>
        <translation>%1 での航海を再開できます：ゲーム &gt; 航海を再開</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>ヒントを表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Clear Sea</source>
        <translation>見やすい海(&amp;C)</translation>
    </message>
    <message>
        <source>Where am I?</source>
        <translation>現在地は？</translation>
    </message>
    <message>
        <source>Settings &gt; Show Hints gives a line of help in the status bar at the moments of a first voyage. Settings &gt; Clear Sea outlines rocks and clouds and keeps the ship and its fuel circle visible above the clouds.</source>
        <translation>設定 &gt; ヒントを表示 は、最初の航海の要所でステータスバーに一行の助言を出します。設定 &gt; 見やすい海 は岩と雲を縁取り、船と燃料の円を雲の上に見えるようにします。</translation>
    </message>
    <message>
        <source>There is no voyage left under way to resume.</source>
        <translation>再開できる中断中の航海はありません。</translation>
    </message>
    <message>
        <source>&amp;Make a Sea…</source>
        <translation>海域を作る(&amp;M)…</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail a trial of your sea?</source>
        <translation>この航海をやめて、作成中の海域を試験航海しますか？</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>The sea %1 cannot be read any more, so the voyage sails %2 instead (%3)</source>
        <translation>海域 %1 を読み込めなくなったため、代わりに %2 で航海します (%3)</translation>
    </message>
    <message>
        <source>Open a Voyage or a Sea</source>
        <translation>航海または海域を開く</translation>
    </message>
    <message>
        <source>Voyages and seas (*.voyage *.sorvane);;All files (*)</source>
        <translation>航海と海域 (*.voyage *.sorvane);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>There is no file %1 to open.</source>
        <translation>開くファイル %1 がありません。</translation>
    </message>
    <message>
        <source>The sea %1 cannot be opened: %2</source>
        <translation>海域 %1 を開けません: %2</translation>
    </message>
    <message>
        <source>%1 is neither a voyage nor a sea of %2, so it cannot be opened.</source>
        <translation>%1 は %2 の航海でも海域でもないため、開けません。</translation>
    </message>
    <message>
        <source>The file %1 holds the sea “%2”.</source>
        <translation>ファイル %1 には海域「%2」が入っています。</translation>
    </message>
    <message>
        <source>It is one of your seas. Sail it now?</source>
        <translation>マイ海域の一つです。今すぐ航海しますか？</translation>
    </message>
    <message>
        <source>Sail it now, or add it to your seas so that Choose Sea lists it?</source>
        <translation>今すぐ航海しますか？ それともマイ海域に追加して「海域を選択」に載せますか？</translation>
    </message>
    <message>
        <source>&amp;Sail Now</source>
        <translation>今すぐ航海(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add to Your Seas</source>
        <translation>マイ海域に追加(&amp;A)</translation>
    </message>
    <message>
        <source>“%1” is one of your seas now: Choose Sea lists it.</source>
        <translation>「%1」をマイ海域に追加しました。「海域を選択」に載っています。</translation>
    </message>
    <message>
        <source>Trial — press Escape to end it</source>
        <translation>試験航海 — Escape キーを押すと終了します</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全画面表示(&amp;F)</translation>
    </message>
    <message>
        <source>zoom in, zoom out, actual size, full screen</source>
        <translation>拡大、縮小、実際のサイズ、全画面表示</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reaches Every Control</source>
        <translation>キーボードで全ての操作部品へ(&amp;K)</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>With a screen reader the voyage&apos;s news is spoken as it happens, W says where the ship is and how far the next port, and Tab reaches every control.</source>
        <translation>スクリーンリーダーでは航海の知らせが読み上げられ、W で船の位置と次の港までの距離、Tab で全ての操作部品へ。</translation>
    </message>
    <message>
        <source>&amp;Gamepad</source>
        <translation>ゲームパッド(&amp;G)</translation>
    </message>
    <message>
        <source>Gamepads need SDL 2, which is not installed</source>
        <translation>ゲームパッドには SDL 2 が必要ですが、インストールされていません</translation>
    </message>
    <message>
        <source>No gamepad found</source>
        <translation>ゲームパッドが見つかりません</translation>
    </message>
    <message>
        <source>sail %1 times as fast</source>
        <translation>%1倍の速さで航行</translation>
    </message>
    <message>
        <source>Fast &amp;Sailing</source>
        <translation>高速航行(&amp;F)</translation>
    </message>
    <message>
        <source>Fast %1×</source>
        <translation>高速 %1×</translation>
    </message>
    <message>
        <source>&amp;Arrow Keys Steer</source>
        <translation>矢印キーで操舵(&amp;A)</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1（押し続ける）</translation>
    </message>
    <message>
        <source>Average %1 of %2</source>
        <translation>平均 %1 / %2</translation>
    </message>
    <message>
        <source>Abandon this voyage and sail the tutorial?</source>
        <translation>この航海をやめて、チュートリアルを航海しますか？</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>チュートリアル(&amp;T)</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>&amp;Totals…</source>
        <translation>累計(&amp;T)…</translation>
    </message>
    <message>
        <source>Racing %1</source>
        <extracomment>The status bar while racing: %1 is &quot;your best&quot;, &quot;the captain&quot; or &quot;the ghost&quot;</extracomment>
        <translation>%1 とレース中</translation>
    </message>
    <message>
        <source>Race a Voyage</source>
        <translation>航海とレース</translation>
    </message>
    <message>
        <source>Voyages (*%1)</source>
        <translation>航海 (*%1)</translation>
    </message>
    <message>
        <source>R&amp;ace…</source>
        <translation>レース(&amp;A)…</translation>
    </message>
    <message>
        <source>Ghost&apos;s &amp;Wake</source>
        <translation>ゴーストの航跡(&amp;W)</translation>
    </message>
    <message>
        <source>Car&amp;eer…</source>
        <translation>キャリア(&amp;E)…</translation>
    </message>
    <message>
        <source>Abandon this voyage and practise from here?</source>
        <translation>この航海をやめて、ここから練習しますか？</translation>
    </message>
    <message>
        <source>Practice from %1 — press Escape to end it</source>
        <translation>%1 からの練習 — Escape キーを押すと終了します</translation>
    </message>
    <message>
        <source>To the S&amp;tart</source>
        <translation>最初へ(&amp;T)</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>&amp;Back %1 Seconds</source>
        <translation>%1 秒戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;On %1 Seconds</source>
        <translation>%1 秒進む(&amp;O)</translation>
    </message>
    <message>
        <source>Ta&amp;ke the Helm Here</source>
        <translation>ここから舵を取る(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Logbook…</source>
        <translation>航海日誌(&amp;L)…</translation>
    </message>
    <message>
        <source>Logbook of the Last &amp;Voyage</source>
        <translation>前回の航海の日誌(&amp;V)</translation>
    </message>
    <message>
        <source>Logbook of a Voyage</source>
        <translation>航海の日誌</translation>
    </message>
    <message>
        <source>Voyages (*.voyage);;All files (*)</source>
        <translation>航海 (*.voyage);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>Medal</name>
    <message>
        <source>Gold</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>銅</translation>
    </message>
    <message>
        <source>Gold %1 · silver %2</source>
        <extracomment>The medals of a sea: %1 the time a win earns gold within, %2 silver</extracomment>
        <translation>金 %1 · 銀 %2</translation>
    </message>
    <message>
        <source>Gold medal — within %1</source>
        <translation>金メダル — %1 以内</translation>
    </message>
    <message>
        <source>Silver medal — gold within %1</source>
        <translation>銀メダル — 金は %1 以内</translation>
    </message>
    <message>
        <source>Bronze medal</source>
        <translation>銅メダル</translation>
    </message>
    <message>
        <source>Bronze medal — silver within %1, gold within %2</source>
        <translation>銅メダル — 銀は %1 以内、金は %2 以内</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Won</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Lost on reputation</source>
        <translation>評判で敗北</translation>
    </message>
    <message>
        <source>Wrecked</source>
        <translation>難破</translation>
    </message>
    <message>
        <source>Ran out of fuel</source>
        <translation>燃料切れ</translation>
    </message>
    <message>
        <source>Won on reputation. Average %1, new ports: %2, time: %3.</source>
        <translation>評判で勝利。平均 %1、新しい港：%2、時間：%3。</translation>
    </message>
    <message>
        <source>Lost on reputation: you docked with a sum below %4. Average %1, new ports: %2, time: %3.</source>
        <translation>評判で敗北：合計が %4 未満で入港。平均 %1、新しい港：%2、時間：%3。</translation>
    </message>
    <message>
        <source>Wrecked: the hull fell to 0. Average %1, new ports: %2, time: %3.</source>
        <translation>難破：船体が 0 になった。平均 %1、新しい港：%2、時間：%3。</translation>
    </message>
    <message>
        <source>The tank ran dry at sea. Average %1, new ports: %2, time: %3.</source>
        <translation>海上で燃料が尽きた。平均 %1、新しい港：%2、時間：%3。</translation>
    </message>
</context>
<context>
    <name>ProofPanel</name>
    <message>
        <source>&amp;Prove It</source>
        <translation>証明する(&amp;P)</translation>
    </message>
    <message>
        <source>%v of %m seeds</source>
        <translation>%v / %m シード</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>勝利:</translation>
    </message>
    <message>
        <source>Median ticks of a win:</source>
        <translation>勝利ティック数の中央値:</translation>
    </message>
    <message>
        <source>Least fuel:</source>
        <translation>燃料の最低値:</translation>
    </message>
    <message>
        <source>Least hull:</source>
        <translation>船体の最低値:</translation>
    </message>
    <message>
        <source>Lost most to:</source>
        <translation>主な敗因:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>難易度:</translation>
    </message>
    <message>
        <source>The captain is sailing this sea…</source>
        <translation>船長がこの海域を航海中…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Out of time</source>
        <translation>時間切れ</translation>
    </message>
    <message>
        <source>Proved: the captain wins this sea often enough.</source>
        <translation>証明済み：船長はこの海域で十分な割合で勝てます。</translation>
    </message>
    <message>
        <source>Not proved: the captain wins this sea on fewer than %1 % of the seeds.</source>
        <translation>未証明：船長がこの海域で勝てるのはシードの %1% 未満です。</translation>
    </message>
    <message>
        <source>This sea cannot be sailed: %1</source>
        <translation>この海域は航海できません: %1</translation>
    </message>
    <message>
        <source>Medals:</source>
        <translation>メダル:</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>了解</translation>
    </message>
</context>
<context>
    <name>RaceDialog</name>
    <message>
        <source>Race</source>
        <translation>レース</translation>
    </message>
    <message>
        <source>Your best on this sea</source>
        <translation>この海域の自己ベスト</translation>
    </message>
    <message>
        <source>The captain</source>
        <translation>船長</translation>
    </message>
    <message>
        <source>A voyage file…</source>
        <translation>航海ファイル…</translation>
    </message>
    <message>
        <source>&amp;Sail against:</source>
        <translation>対戦相手(&amp;S):</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>The records could not be read (%1); they were moved aside to %2.</source>
        <translation>記録を読み込めませんでした (%1)。記録ファイルは %2 に移動しました。</translation>
    </message>
    <message>
        <source>The records were written by a newer version of the game; new results are kept only until you quit.</source>
        <translation>記録は新しいバージョンのゲームで書き込まれています。新しい結果はゲームを終了するまでしか保持されません。</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read and were left out.</source>
        <translation>
            <numerusform>%n 件の記録を読み込めなかったため、除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The records could not be saved (%1); they are kept and saved with the next result.</source>
        <translation>記録を保存できませんでした (%1)。記録は保持され、次の結果と一緒に保存されます。</translation>
    </message>
    <message>
        <source>The records are saved.</source>
        <translation>記録を保存しました。</translation>
    </message>
    <message>
        <source>The records would be larger than a records file may be, so the new results are not in the hall of fame: they were saved with all the records to %1.</source>
        <translation>記録が記録ファイルの上限を超えてしまうため、新しい結果は殿堂に入っていません。すべての記録と一緒に %1 に保存しました。</translation>
    </message>
    <message>
        <source>another copy of the game kept the records locked</source>
        <translation>別に起動しているゲームが記録をロックしていました</translation>
    </message>
    <message>
        <source>the lock file cannot be made in the data folder (%1)</source>
        <translation>データフォルダーにロックファイルを作れません (%1)</translation>
    </message>
    <message>
        <source>The career could not be read (%1); it was moved aside to %2.</source>
        <translation>キャリアを読み込めませんでした (%1)。%2 に移動しました。</translation>
    </message>
    <message>
        <source>The career was written by a newer version of the game; new medals are kept only until you quit.</source>
        <translation>キャリアは新しいバージョンのゲームで書かれています。新しいメダルは終了するまでしか保持されません。</translation>
    </message>
    <message numerus="yes">
        <source>%n sea(s) of the career could not be read and were left out.</source>
        <translation>
            <numerusform>キャリアの海域 %n 件を読み込めなかったため、除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The career could not be saved (%1); it is kept and saved with the next medal.</source>
        <translation>キャリアを保存できませんでした (%1)。保持され、次のメダルと一緒に保存されます。</translation>
    </message>
    <message>
        <source>The career is saved.</source>
        <translation>キャリアを保存しました。</translation>
    </message>
    <message>
        <source>The summaries for the totals could not be read (%1); they were moved aside to %2.</source>
        <translation>累計用の記録を読み込めませんでした (%1)。%2 へ移動しました。</translation>
    </message>
    <message>
        <source>The summaries for the totals were written by a newer version of the game; new voyages are kept in them only until you quit.</source>
        <translation>累計用の記録は新しいバージョンのゲームで書かれています。新しい航海は終了するまでの間だけ保持されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n summary(s) for the totals could not be read and were left out.</source>
        <translation>
            <numerusform>累計用の記録 %n 件を読み込めなかったため、除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The summaries for the totals could not be saved (%1); they are kept and saved with the next voyage.</source>
        <translation>累計用の記録を保存できませんでした (%1)。保持され、次の航海と一緒に保存されます。</translation>
    </message>
    <message>
        <source>The summaries for the totals are saved.</source>
        <translation>累計用の記録を保存しました。</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay %1× · %2 of %3</source>
        <translation>リプレイ %1× · %2 / %3</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
</context>
<context>
    <name>Resail</name>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, while the voyage stands paused at tick %3.</source>
        <translation>航海ファイルの %1 行目はティック %2 のものですが、航海はティック %3 で一時停止したままです。</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file gives a command the player could not give at tick %2.</source>
        <translation>航海ファイルの %1 行目は、ティック %2 ではプレイヤーが出せなかった命令を出しています。</translation>
    </message>
</context>
<context>
    <name>Sea</name>
    <message>
        <source>Home waters</source>
        <translation>故郷の海</translation>
    </message>
    <message>
        <source>Open Reach</source>
        <translation>大海原</translation>
    </message>
    <message>
        <source>Coral Ring</source>
        <translation>珊瑚環礁</translation>
    </message>
    <message>
        <source>Long Passage</source>
        <translation>長水道</translation>
    </message>
    <message>
        <source>The Narrows</source>
        <translation>狭水道</translation>
    </message>
    <message>
        <source>Iron Reef</source>
        <translation>鉄の岩礁</translation>
    </message>
    <message>
        <source>Shipbreaker Shoals</source>
        <translation>船喰いの浅瀬</translation>
    </message>
    <message>
        <source>Fog Strait</source>
        <translation>霧の海峡</translation>
    </message>
    <message>
        <source>Squall Sea</source>
        <translation>突風の海</translation>
    </message>
    <message>
        <source>Far Drift</source>
        <translation>遥かなる漂流海</translation>
    </message>
    <message>
        <source>Maelstrom</source>
        <translation>大渦</translation>
    </message>
    <message>
        <source>Drifting Isles</source>
        <translation>漂流諸島</translation>
    </message>
    <message>
        <source>Sea %1</source>
        <translation>海域 %1</translation>
    </message>
    <message>
        <source>Tutorial Bay</source>
        <translation>練習湾</translation>
    </message>
</context>
<context>
    <name>SeaCanvas</name>
    <message>
        <source>Start</source>
        <translation>出発点</translation>
    </message>
    <message>
        <source>Home port</source>
        <translation>母港</translation>
    </message>
</context>
<context>
    <name>SeaCharacter</name>
    <message>
        <source>open water, few rocks, ports spread wide</source>
        <translation>開けた海、岩は少なく、港は遠く離れている</translation>
    </message>
    <message>
        <source>a ring of islands round a reef</source>
        <translation>礁を囲む島の環</translation>
    </message>
    <message>
        <source>the home port far off, every crossing a long one: fuel decides</source>
        <translation>母港は遠く、どの航路も長い。燃料が勝負を決める</translation>
    </message>
    <message>
        <source>a strait between two rock fields</source>
        <translation>二つの岩場の間の海峡</translation>
    </message>
    <message>
        <source>the ring again, round a reef that breaks hulls</source>
        <translation>再び環。船体を砕く礁を囲む</translation>
    </message>
    <message>
        <source>rocks that cost 8 to 12 hull a tick, beside every lane</source>
        <translation>どの航路の脇にも、1ティックで船体を8〜12削る岩</translation>
    </message>
    <message>
        <source>the Narrows under ten clouds</source>
        <translation>十の雲の下の狭水道</translation>
    </message>
    <message>
        <source>a stormy sea of fourteen clouds</source>
        <translation>十四の雲が湧く荒れた海</translation>
    </message>
    <message>
        <source>long crossings, with islands and rocks that drift</source>
        <translation>長い航路、漂う島と岩</translation>
    </message>
    <message>
        <source>long crossings, hard rocks, clouds and drifting islands and rocks</source>
        <translation>長い航路、硬い岩、雲、漂う島と岩</translation>
    </message>
    <message>
        <source>a drifting archipelago: six of its eight islands drift</source>
        <translation>漂う群島。八つの島のうち六つが漂う</translation>
    </message>
    <message>
        <source>nine ports among rocks; the sea the game opens on</source>
        <translation>岩礁の間に九つの港。ゲームが最初に開く海域</translation>
    </message>
</context>
<context>
    <name>SeaDraft</name>
    <message>
        <source>My sea</source>
        <translation>私の海</translation>
    </message>
    <message>
        <source>Place Island</source>
        <translation>島を配置</translation>
    </message>
    <message>
        <source>Place Rock</source>
        <translation>岩を配置</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>微調整</translation>
    </message>
    <message>
        <source>Delete Island</source>
        <translation>島を削除</translation>
    </message>
    <message>
        <source>Delete Rock</source>
        <translation>岩を削除</translation>
    </message>
    <message>
        <source>Rock&apos;s Side</source>
        <translation>岩のサイズ</translation>
    </message>
    <message>
        <source>Rock&apos;s Damage</source>
        <translation>岩のダメージ</translation>
    </message>
    <message>
        <source>Rock&apos;s Type</source>
        <translation>岩の種類</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>雲の数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>SeaEditor</name>
    <message>
        <source>Sea</source>
        <translation>海</translation>
    </message>
    <message>
        <source>&amp;Island</source>
        <translation>島(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Rock</source>
        <translation>岩(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>選択(&amp;S)</translation>
    </message>
    <message>
        <source>Island (I): a click or Space places an island</source>
        <translation>島 (I)：クリックまたは Space で島を配置</translation>
    </message>
    <message>
        <source>Rock (R): a click or Space places a rock with the fields beside</source>
        <translation>岩 (R)：クリックまたは Space で、横の欄の値の岩を配置</translation>
    </message>
    <message>
        <source>Select (S): a click or Space selects</source>
        <translation>選択 (S)：クリックまたは Space で選択</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Save a &amp;Copy As…</source>
        <translation>コピーを別名で保存(&amp;C)…</translation>
    </message>
    <message>
        <source>Sai&amp;l It</source>
        <translation>試験航海(&amp;L)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>閉じる(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sea</source>
        <translation>海域(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Se&amp;a</source>
        <translation>海(&amp;A)</translation>
    </message>
    <message>
        <source>Click or Space: place (Select: select) · drag: move · arrows: nudge (Shift: 10 px), or move the cursor · Tab: next object · Esc: drop the selection · Delete: remove · Ctrl+Tab: leave the sea</source>
        <translation>クリックまたは Space：配置 (選択ツールでは選択) · ドラッグ：移動 · 矢印キー：微調整 (Shift：10 px)、またはカーソル移動 · Tab：次の物 · Esc：選択を解除 · Delete：削除 · Ctrl+Tab：海から出る</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Clouds:</source>
        <translation>雲の数(&amp;C):</translation>
    </message>
    <message>
        <source>S&amp;ide:</source>
        <translation>サイズ(&amp;I):</translation>
    </message>
    <message>
        <source>Da&amp;mage:</source>
        <translation>ダメージ(&amp;M):</translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation>種類(&amp;Y):</translation>
    </message>
    <message>
        <source>Sur&amp;vey</source>
        <translation>点検(&amp;V)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Selected rock</source>
        <translation>選択中の岩</translation>
    </message>
    <message>
        <source>New rocks</source>
        <translation>新しい岩</translation>
    </message>
    <message>
        <source>Rock %1 at (%2, %3): side %4, damage %5, type %6</source>
        <translation>岩 %1 (%2, %3)：サイズ %4、ダメージ %5、種類 %6</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3): the home port</source>
        <translation>島 %1 (%2, %3)：母港</translation>
    </message>
    <message>
        <source>Island %1 at (%2, %3)</source>
        <translation>島 %1 (%2, %3)</translation>
    </message>
    <message>
        <source>The survey finds nothing to warn of.</source>
        <translation>点検の結果、警告はありません。</translation>
    </message>
    <message>
        <source>Unnamed sea</source>
        <translation>無名の海域</translation>
    </message>
    <message>
        <source>%1[*] — Sea Editor</source>
        <translation>%1[*] — 海域エディター</translation>
    </message>
    <message>
        <source>&amp;Save as your sea</source>
        <translation>マイ海域に保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>The sea could not be saved: %1</source>
        <translation>海域を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Saved in your seas: %1</source>
        <translation>マイ海域に保存しました: %1</translation>
    </message>
    <message>
        <source>Save a Copy As</source>
        <translation>コピーを別名で保存</translation>
    </message>
    <message>
        <source>Seas (*.sorvane)</source>
        <translation>海域 (*.sorvane)</translation>
    </message>
    <message>
        <source>The copy could not be saved: %1</source>
        <translation>コピーを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>A copy saved as %1</source>
        <translation>コピーを %1 として保存しました</translation>
    </message>
    <message>
        <source>The draft could not be kept: %1</source>
        <translation>下書きを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Save the changes to the sea “%1” before leaving the editor?</source>
        <translation>エディターを閉じる前に、海域「%1」の変更を保存しますか？</translation>
    </message>
    <message>
        <source>Save as your sea</source>
        <translation>マイ海域に保存</translation>
    </message>
    <message>
        <source>Restore the sea you were making?</source>
        <translation>作りかけの海域を復元しますか？</translation>
    </message>
    <message>
        <source>“%1”, kept before the game ended.</source>
        <translation>ゲーム終了前に保存された「%1」。</translation>
    </message>
    <message>
        <source>The file of this sea was changed since you opened it, perhaps by another copy of the game. Both are kept: yours is saved as %1.</source>
        <translation>この海域のファイルは、開いた後に変更されました（ゲームの別のコピーによるものかもしれません）。両方を残します。あなたの海域は %1 として保存されました。</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
</context>
<context>
    <name>SeaSurvey</name>
    <message numerus="yes">
        <source>%n island(s): the sea can never be won (no second port pays)</source>
        <translation>
            <numerusform>島が %n 個：この海域では勝てません (報酬のある 2 つ目の港がない)</numerusform>
        </translation>
    </message>
    <message>
        <source>no port lies within %1 px of the start at (%2, %3): the start fuel reaches none</source>
        <translation>出発点 (%2, %3) から %1 px 以内に港がありません：最初の燃料ではどこにも届きません</translation>
    </message>
    <message>
        <source>port %1 at (%2, %3) is out of reach: no chain of hops (%4 px from the start, then %5 px on a full tank) leads there</source>
        <translation>港 %1 (%2, %3) には届きません：どう航路をつないでもたどり着けません (出発点から %4 px、その後は満タンで %5 px)</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) lies under rock %4: every stay there costs hull</source>
        <translation>島 %1 (%2, %3) は岩 %4 の下にあります：寄港するたびに船体が削られます</translation>
    </message>
    <message>
        <source>island %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>島 %1 (%2, %3) は海域の外から始まります：漂流します</translation>
    </message>
    <message>
        <source>rock %1 at (%2, %3) starts outside the sea: it will drift</source>
        <translation>岩 %1 (%2, %3) は海域の外から始まります：漂流します</translation>
    </message>
    <message>
        <source>and %1 more like these</source>
        <translation>ほかに同様のものが %1 件</translation>
    </message>
    <message>
        <source>more than %1 islands: their reach is not surveyed</source>
        <translation>島が %1 個を超えています：到達できるかは点検していません</translation>
    </message>
</context>
<context>
    <name>SeaView</name>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read (%2) nor moved aside (%3): the game starts with its defaults and does not keep your settings.</source>
        <translation>設定ファイル %1 は読み込めず (%2)、よけておくこともできません (%3)。ゲームは既定の設定で始まり、設定は保存されません。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2); it was moved aside to %3, and the game starts with its defaults.</source>
        <translation>設定ファイル %1 を読み込めません (%2)。%3 によけておき、ゲームは既定の設定で始まります。</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This build of Sorvane plays no sound.</source>
        <translation>このビルドの Sorvane はサウンドを再生しません。</translation>
    </message>
    <message>
        <source>No sound device was found.</source>
        <translation>サウンドデバイスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The sound device could not be started.</source>
        <translation>サウンドデバイスを開始できませんでした。</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read.</source>
        <translation>ゲームのサウンドを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The sound device was disconnected.</source>
        <translation>サウンドデバイスが切断されました。</translation>
    </message>
    <message>
        <source>The game goes on without sound.</source>
        <translation>サウンドなしでゲームを続けます。</translation>
    </message>
    <message>
        <source>The sound libraries could not be loaded.</source>
        <translation>サウンドライブラリを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>TotalsDialog</name>
    <message>
        <source>Totals</source>
        <translation>累計</translation>
    </message>
    <message>
        <source>Voyages sailed</source>
        <translation>航海数</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>勝率</translation>
    </message>
    <message>
        <source>Best average</source>
        <translation>最高平均</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>最速タイム</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>タイムの中央値</translation>
    </message>
    <message>
        <source>Time at sea</source>
        <translation>航海時間</translation>
    </message>
    <message>
        <source>Ports docked</source>
        <translation>寄港数</translation>
    </message>
    <message>
        <source>All seas</source>
        <translation>全海域</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>数値(&amp;F)</translation>
    </message>
    <message>
        <source>No voyage has been sailed yet.</source>
        <translation>まだ航海の記録がありません。</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a win rate</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes at sea</comment>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>Best time per sea</source>
        <translation>海域ごとの最速タイム</translation>
    </message>
    <message>
        <source>Wins per week</source>
        <translation>週ごとの勝利数</translation>
    </message>
    <message>
        <source>Sailed</source>
        <translation>航海</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Tutorial done: you won. The seas are yours.</source>
        <translation>チュートリアル完了：勝ちました。海はあなたのものです。</translation>
    </message>
    <message>
        <source>G sets sail. Escape leaves the tutorial at any moment.</source>
        <translation>G で出航。Escape でいつでもチュートリアルを終了できます。</translation>
    </message>
    <message>
        <source>Sail onto the island to dock: each new port pays %1.</source>
        <translation>島に乗り上げると入港します。新しい港ごとに %1 もらえます。</translation>
    </message>
    <message>
        <source>Docked. The dotted circle is your fuel&apos;s reach: F buys fuel.</source>
        <translation>入港しました。点線の円は燃料の届く範囲です。F で燃料を買います。</translation>
    </message>
    <message>
        <source>Rocks and clouds cost hull: R repairs the ship.</source>
        <translation>岩と雲は船体を傷めます。R で修理します。</translation>
    </message>
    <message>
        <source>Set sail at full speed and watch the needle: your average rises.</source>
        <translation>全速で出航して針を見てください。平均が上がります。</translation>
    </message>
    <message>
        <source>Keep out of the clouds: under one you lose hull and reputation.</source>
        <translation>雲に入らないように。雲の下では船体と評判が減ります。</translation>
    </message>
    <message>
        <source>Dock at a new port with an average of %1 or more to win.</source>
        <translation>平均 %1 以上で新しい港に入港すると勝ちです。</translation>
    </message>
    <message>
        <source>Tap D once or twice to steer for the island ahead on the right.</source>
        <translation>D を一、二回押して、右前方の島へ舵を切ります。</translation>
    </message>
</context>
<context>
    <name>Voyage</name>
    <message>
        <source>You not enought money to buy fuel</source>
        <translation>燃料を買うお金が足りません</translation>
    </message>
    <message>
        <source>You not buy more fuel</source>
        <translation>タンクは満タンです。これ以上燃料を買えません</translation>
    </message>
    <message>
        <source>Not eought money to repair ship</source>
        <translation>船を修理するお金が足りません</translation>
    </message>
    <message>
        <source>You lost this game!</source>
        <translation>あなたの負けです!</translation>
    </message>
    <message>
        <source>You are winner!</source>
        <translation>あなたの勝ちです!</translation>
    </message>
    <message>
        <source>Play new game?</source>
        <translation>新しいゲームを始めますか？</translation>
    </message>
</context>
<context>
    <name>VoyageCheck</name>
    <message>
        <source>the voyage stops at tick %1 and never sails line %2</source>
        <translation>航海はティック %1 で止まり、%2 行目は航行されません</translation>
    </message>
    <message>
        <source>its end at tick %1 (line %2) is never reached: at tick %3 the voyage is still under way</source>
        <translation>ティック %1 の終わり（%2 行目）には到達しません。ティック %3 で航海はまだ続いています</translation>
    </message>
    <message>
        <source>it holds no event and no state hash</source>
        <translation>イベントも状態ハッシュも含まれていません</translation>
    </message>
    <message>
        <source>lines %1 to %2 come after its last state hash: nothing proves them</source>
        <translation>%1 行目から %2 行目は最後の状態ハッシュの後にあり、何も証明していません</translation>
    </message>
    <message>
        <source>Not proved: %1.</source>
        <translation>未証明: %1。</translation>
    </message>
    <message>
        <source>at tick %1 the voyage is not the one it logged</source>
        <translation>ティック %1 で航海が記録と一致しません</translation>
    </message>
</context>
<context>
    <name>VoyageFile</name>
    <message>
        <source>The voyage file does not say how its voyage began.</source>
        <translation>航海ファイルに、航海がどう始まったかが書かれていません。</translation>
    </message>
    <message>
        <source>The voyage file does not hold a whole sea.</source>
        <translation>航海ファイルに海域全体が含まれていません。</translation>
    </message>
    <message>
        <source>This is not a voyage file.</source>
        <translation>これは航海ファイルではありません。</translation>
    </message>
    <message>
        <source>This voyage was written by a newer Sorvane (file format %1); this one reads format %2.</source>
        <translation>この航海は新しい Sorvane で書き込まれています (ファイル形式 %1)。この Sorvane が読めるのは形式 %2 です。</translation>
    </message>
    <message>
        <source>This voyage was recorded with rules %1; this Sorvane plays rules %2.</source>
        <translation>この航海はルール %1 で記録されています。この Sorvane のルールは %2 です。</translation>
    </message>
    <message>
        <source>The voyage&apos;s sea is not the one its hash names.</source>
        <translation>航海の海域が、そのハッシュが示す海域と一致しません。</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file is not an event of a voyage.</source>
        <translation>航海ファイルの %1 行目は航海のイベントではありません。</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm by a step it does not make.</source>
        <translation>航海ファイルの %1 行目は、ありえない角度で舵を切っています。</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file sets the lever where it does not go.</source>
        <translation>航海ファイルの %1 行目は、レバーをありえない位置に動かしています。</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file holds no state hash.</source>
        <translation>航海ファイルの %1 行目に状態ハッシュがありません。</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not say how the voyage ended.</source>
        <translation>航海ファイルの %1 行目に、航海がどう終わったかが書かれていません。</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file does not answer the question of a new game.</source>
        <translation>航海ファイルの %1 行目が、新しいゲームの問いに答えていません。</translation>
    </message>
    <message>
        <source>The voyage file ends in the middle of line %1.</source>
        <translation>航海ファイルが %1 行目の途中で終わっています。</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes at tick %2, before tick %3 of the line above.</source>
        <translation>航海ファイルの %1 行目はティック %2 で、前の行のティック %3 より前です。</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file comes after the voyage ended.</source>
        <translation>航海ファイルの %1 行目は、航海が終わった後にあります。</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file answers a question that was not asked.</source>
        <translation>航海ファイルの %1 行目は、されていない問いに答えています。</translation>
    </message>
    <message>
        <source>The voyage file is larger than the %1 MiB a voyage may be.</source>
        <translation>航海ファイルが、航海の上限である %1 MiB を超えています。</translation>
    </message>
    <message>
        <source>Cannot read the voyage file %1: %2</source>
        <translation>航海ファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Line %1 of the voyage file turns the helm more often in one tick than a held helm does.</source>
        <translation>航海ファイルの %1 行目は、1 ティックの間に、押し続けた舵よりも多く舵を切っています。</translation>
    </message>
</context>
<context>
    <name>VoyageNews</name>
    <message>
        <source>Hull %1 percent</source>
        <translation>船体 %1 パーセント</translation>
    </message>
    <message>
        <source>Setting sail.</source>
        <translation>出港。</translation>
    </message>
    <message>
        <source>In port: money %1, average %2.</source>
        <translation>入港: 所持金 %1、平均 %2。</translation>
    </message>
    <message>
        <source>Rock! %1.</source>
        <translation>岩！%1。</translation>
    </message>
    <message>
        <source>Under a cloud. %1.</source>
        <translation>雲の下。%1。</translation>
    </message>
    <message>
        <source>Fuel low. %1.</source>
        <translation>燃料が少ない。%1。</translation>
    </message>
</context>
<context>
    <name>VoyageWriting</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>This voyage is being sailed in another window.</source>
        <translation>この航海は別のウィンドウで進行中です。</translation>
    </message>
    <message>
        <source>The voyage file %1 was removed; it was written again from its start.</source>
        <translation>航海ファイル %1 が削除されたため、最初から書き直しました。</translation>
    </message>
</context>
<context>
    <name>WatchVoyageDialog</name>
    <message>
        <source>Watch Voyage</source>
        <translation>航海を再生</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>海域</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Cannot be watched</source>
        <translation>再生できません</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>再生(&amp;W)</translation>
    </message>
    <message>
        <source>No voyage has been kept yet.</source>
        <translation>保存された航海はまだありません。</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>Not proved</source>
        <translation>未証明</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>練習: %1</translation>
    </message>
    <message>
        <source>&amp;Logbook</source>
        <translation>航海日誌(&amp;L)</translation>
    </message>
</context>
<context>
    <name>WhereAmI</name>
    <message>
        <source>east</source>
        <translation>東</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>北東</translation>
    </message>
    <message>
        <source>north</source>
        <translation>北</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>北西</translation>
    </message>
    <message>
        <source>west</source>
        <translation>西</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>南西</translation>
    </message>
    <message>
        <source>south</source>
        <translation>南</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>南東</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>後進</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>全速前進</translation>
    </message>
    <message>
        <source>Speed %1 of %2</source>
        <translation>速度 %1 / %2</translation>
    </message>
    <message>
        <source>Fuel %1 of %2: %3 s at full speed</source>
        <translation>燃料 %1 / %2：全速で %3 秒</translation>
    </message>
    <message>
        <source>In port, heading %1, %2.</source>
        <translation>港内、針路 %1、%2。</translation>
    </message>
    <message>
        <source>At sea, heading %1, %2.</source>
        <translation>航行中、針路 %1、%2。</translation>
    </message>
    <message>
        <source>A rock ahead.</source>
        <translation>前方に岩。</translation>
    </message>
    <message>
        <source>A cloud ahead.</source>
        <translation>前方に雲。</translation>
    </message>
    <message>
        <source>Clear ahead.</source>
        <translation>前方に障害なし。</translation>
    </message>
    <message>
        <source>close by</source>
        <translation>すぐ近く</translation>
    </message>
    <message>
        <source>a short sail</source>
        <translation>短い航海</translation>
    </message>
    <message>
        <source>a long sail</source>
        <translation>長い航海</translation>
    </message>
    <message>
        <source>Nearest new port: %1 to the %2, about %3 seconds at full speed.</source>
        <translation>最寄りの新しい港：%2 へ%1、全速で約 %3 秒。</translation>
    </message>
</context>
<context>
    <name>YourSeas</name>
    <message numerus="yes">
        <source>%1 is not a sea: a sea file holds one map, this one %n.</source>
        <translation>
            <numerusform>%1 は海域ファイルではありません：海域ファイルには海域が 1 つ入りますが、このファイルには %n 個あります。</numerusform>
        </translation>
    </message>
    <message>
        <source>The sea would not read back as it is.</source>
        <translation>海域を書き出しても、同じ海域として読み戻せません。</translation>
    </message>
    <message>
        <source>The sea cannot be written as a chart (%1).</source>
        <translation>海域を海図として書き出せません (%1)。</translation>
    </message>
    <message>
        <source>The sea could not be saved to %1 (%2).</source>
        <translation>海域を %1 に保存できませんでした (%2)。</translation>
    </message>
    <message>
        <source>it reads back as another sea</source>
        <translation>読み戻すと別の海域になります</translation>
    </message>
    <message>
        <source>The sea was written to %1 but does not read back (%2).</source>
        <translation>海域を %1 に書き込みましたが、読み戻せません (%2)。</translation>
    </message>
    <message>
        <source>There is no free name for the sea in %1.</source>
        <translation>%1 に海域用の空いている名前がありません。</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made: something else lies there.</source>
        <translation>マイ海域のフォルダー %1 を作成できません：そこには別のものがあります。</translation>
    </message>
    <message>
        <source>The folder for your seas, %1, cannot be made.</source>
        <translation>マイ海域のフォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>the file holds no sea chart</source>
        <translation>このファイルには海図がありません</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sail a sea of islands, rocks and clouds from port to port.</source>
        <translation>島と岩と雲の海を、港から港へと航海します。</translation>
    </message>
    <message>
        <source>Sail the chart in FILE (default: %1).</source>
        <translation>FILE の海図で航海します (既定: %1)。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Sail map N of the chart instead of map 0.</source>
        <translation>海域 0 ではなく、海図の海域 N で航海します。</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Watch the voyage recorded in FILE.</source>
        <translation>FILE に記録された航海を再生します。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>Resume the voyage left under way, if there is one.</source>
        <translation>中断した航海があれば、それを再開します。</translation>
    </message>
    <message>
        <source>Open Choose Sea at the start.</source>
        <translation>起動時に「海域を選択」を開きます。</translation>
    </message>
    <message>
        <source>A voyage to watch (.voyage) or a sea to sail or keep (.sorvane).</source>
        <translation>再生する航海 (.voyage)、または航海・保存する海域 (.sorvane)。</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume and --choose-sea cannot be given together</source>
        <translation>FILE、--replay、--resume、--choose-sea は同時に指定できません</translation>
    </message>
    <message>
        <source>Race the ship of the voyage recorded in FILE.</source>
        <translation>FILE に記録された航海の船とレースする。</translation>
    </message>
    <message>
        <source>Race the captain&apos;s ghost on the chosen sea.</source>
        <translation>選んだ海域で船長のゴーストとレースする。</translation>
    </message>
    <message>
        <source>FILE, --replay, --resume, --choose-sea, --race and --race-captain cannot be given together</source>
        <translation>FILE、--replay、--resume、--choose-sea、--race、--race-captain は同時に指定できません</translation>
    </message>
</context>
</TS>
