<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>kx9::ActionGate</name>
    <message>
        <source>不明な例外</source>
        <translation>unknown exception</translation>
    </message>
    <message>
        <source>%1: 処理を中断しました (%2)</source>
        <translation>%1: aborted (%2)</translation>
    </message>
</context>
<context>
    <name>kx9::ActionSteps</name>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>実行時間: %1</source>
        <translation>Execution time: %1</translation>
    </message>
</context>
<context>
    <name>kx9::ActionUtil</name>
    <message>
        <source>書き込むデータの大きさが０バイトです（ブロックサイズを確認してください）。</source>
        <translation>The data to write is 0 bytes (check the block size).</translation>
    </message>
    <message>
        <source>書き込みデータが %1 バイトになります。１回のコマンドで書き込めるのは %2 バイトまでです（バッファ 256 バイト、コマンドのデータ部 255 バイト%3）。
ブロック数を減らしてください。</source>
        <translation>The write data would be %1 bytes; one command writes at most %2 bytes (256-byte buffer, 255-byte command data field%3).
Use fewer blocks.</translation>
    </message>
    <message>
        <source>、ＵＩＤ指定で 8 バイト使用</source>
        <translation>, 8 of them taken by the UID</translation>
    </message>
    <message>
        <source>ブロック数: %1</source>
        <translation>Number of blocks: %1</translation>
    </message>
    <message>
        <source>ブロックサイズ: %1</source>
        <translation>Block size: %1</translation>
    </message>
    <message>
        <source>ＩＣ基準: 0x%1</source>
        <translation>IC reference: 0x%1</translation>
    </message>
    <message>
        <source>入力した %1 文字のうち、%2 バイトに収まる先頭の %3 文字を使用します。</source>
        <translation>Text cut to fit %2 bytes: the first %3 of %1 characters are used.</translation>
    </message>
</context>
<context>
    <name>kx9::CaptionDigit</name>
    <message>
        <source>０１２３４５６７８９</source>
        <translation>0123456789</translation>
    </message>
</context>
<context>
    <name>kx9::CaptureActions</name>
    <message>
        <source>キャプチャ終了: %1（%2 パケット）</source>
        <translation>Capture ended: %1 (%2 packets)</translation>
    </message>
    <message>
        <source>キャプチャ中止: %1</source>
        <translation>Capture aborted: %1</translation>
    </message>
    <message>
        <source>通信キャプチャ</source>
        <translation>Link Capture</translation>
    </message>
    <message>
        <source>キャプチャファイルに書き込めません。キャプチャを中止しました。
%1
%2</source>
        <translation>Cannot write the capture file. The capture was stopped.
%1
%2</translation>
    </message>
    <message>
        <source>通信キャプチャの停止</source>
        <translation>Stop Link Capture</translation>
    </message>
    <message>
        <source>通信キャプチャの開始...</source>
        <translation>Start Link Capture...</translation>
    </message>
    <message>
        <source>通信の準備ができていません。接続してから開始してください。</source>
        <translation>The link is not ready. Connect first, then start the capture.</translation>
    </message>
    <message>
        <source>キャプチャファイルを作成できません。
%1
%2</source>
        <translation>Cannot create the capture file.
%1
%2</translation>
    </message>
    <message>
        <source>キャプチャ開始: %1</source>
        <translation>Capture started: %1</translation>
    </message>
    <message>
        <source>キャプチャファイルを保存できません。
%1
%2</source>
        <translation>Cannot save the capture file.
%1
%2</translation>
    </message>
    <message>
        <source>キャプチャファイルの保存</source>
        <translation>Save Capture File</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>送受信した全フレームを pcapng ファイルに記録します</source>
        <translation>Records every frame sent and received in a pcapng file</translation>
    </message>
</context>
<context>
    <name>kx9::CommModule</name>
    <message>
        <source>設定NG: %1（元の設定に戻しました）</source>
        <translation>Settings refused: %1 (previous settings restored)</translation>
    </message>
    <message>
        <source>設定OK</source>
        <translation>Settings OK</translation>
    </message>
    <message>
        <source>%1DATA が 255 バイトを超えるため送信しません（%2 バイト）</source>
        <translation>%1DATA exceeds 255 bytes; not sent (%2 bytes)</translation>
    </message>
    <message>
        <source>ERROR： NO CR_CODE</source>
        <translation>ERROR: NO CR_CODE</translation>
    </message>
    <message>
        <source>レスポンスフォーマットエラー</source>
        <translation>Response format error</translation>
    </message>
    <message>
        <source>コネクト待ち&#x3000;タイムオーバー</source>
        <translation>Connect wait timed out</translation>
    </message>
    <message>
        <source>レスポンス待ち&#x3000;タイムオーバー</source>
        <translation>Response wait timed out</translation>
    </message>
    <message>
        <source>NACK 受信</source>
        <translation>NACK received</translation>
    </message>
</context>
<context>
    <name>kx9::CommandActions</name>
    <message>
        <source>設定値の入力</source>
        <translation>Enter Values</translation>
    </message>
    <message>
        <source>ブロックＮＯ</source>
        <translation>Block No.</translation>
    </message>
    <message>
        <source>データ（%1文字）</source>
        <translation>Data (%1 chars)</translation>
    </message>
    <message>
        <source>書き込みできません</source>
        <translation>Cannot Write</translation>
    </message>
    <message>
        <source>ブロック数</source>
        <translation>Block count</translation>
    </message>
    <message>
        <source>データ（文字列）</source>
        <translation>Data (text)</translation>
    </message>
    <message>
        <source>データ（１６進）</source>
        <translation>Data (hex)</translation>
    </message>
</context>
<context>
    <name>kx9::GateActions</name>
    <message>
        <source>電子ボリューム値</source>
        <translation>Electronic volume</translation>
    </message>
    <message>
        <source>電子ボリューム値（0:OFF, 8:Max）[書き込みは、内部EEPROM値へ]</source>
        <translation>Electronic volume (0:OFF, 8:Max) [written to the internal EEPROM]</translation>
    </message>
    <message>
        <source>通信スピードの設定</source>
        <translation>Communication speed</translation>
    </message>
    <message>
        <source>通信スピード(0:9600, 1:19.2k, 2:38.4k)</source>
        <translation>Speed (0:9600, 1:19.2k, 2:38.4k)</translation>
    </message>
</context>
<context>
    <name>kx9::IcmpEcho</name>
    <message>
        <source>この PC では PING（ICMP エコー）を送信する権限がありません。

次のどちらかの設定で送信できるようになります。
・ICMP データグラムソケットを許可する（グループ ID %1 を含める）:
    sudo sysctl -w net.ipv4.ping_group_range=&quot;0 2147483647&quot;
・このプログラムに raw ソケットの権限（CAP_NET_RAW）を与える:
    sudo setcap cap_net_raw+ep %2

（datagram: %3 / raw: %4）</source>
        <translation>This PC does not allow this program to send PING (ICMP echo).

Either of these settings makes it possible:
- Allow ICMP datagram sockets (the range must include group ID %1):
    sudo sysctl -w net.ipv4.ping_group_range=&quot;0 2147483647&quot;
- Give this program the raw socket capability (CAP_NET_RAW):
    sudo setcap cap_net_raw+ep %2

(datagram: %3 / raw: %4)</translation>
    </message>
</context>
<context>
    <name>kx9::IniFile</name>
    <message>
        <source>ファイルが読み取り専用です。</source>
        <translation>The file is read-only.</translation>
    </message>
</context>
<context>
    <name>kx9::InputDialogBase</name>
    <message>
        <source>ダイアログ</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ブロックＮＯ</source>
        <translation>Block No.</translation>
    </message>
    <message>
        <source>ブロックＮＯを入力してください</source>
        <translation>Enter the block number</translation>
    </message>
</context>
<context>
    <name>kx9::IntEdit</name>
    <message>
        <source>%1「%2」の入力 &quot;%3&quot; を %4 に補正しました。</source>
        <translation>%1, &quot;%2&quot;: entry &quot;%3&quot; corrected to %4.</translation>
    </message>
</context>
<context>
    <name>kx9::LanModule</name>
    <message>
        <source>MACアドレス</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>IPアドレス</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port値</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>IPアドレス(接続先)</source>
        <translation>IP address (destination)</translation>
    </message>
    <message>
        <source>Port値(接続先)</source>
        <translation>Port (destination)</translation>
    </message>
    <message>
        <source>マスク長</source>
        <translation>Mask length</translation>
    </message>
    <message>
        <source>自動接続</source>
        <translation>Auto connect</translation>
    </message>
    <message>
        <source>通信スピード(RS232C)</source>
        <translation>Baud rate (RS-232C)</translation>
    </message>
    <message>
        <source>送信タイミング</source>
        <translation>TX timing</translation>
    </message>
    <message>
        <source>%1&#x3000;OK!!</source>
        <translation>%1 OK!!</translation>
    </message>
    <message>
        <source>%1&#x3000;NG!!</source>
        <translation>%1 NG!!</translation>
    </message>
    <message>
        <source>Get %1&#x3000;OK!!</source>
        <translation>Get %1 OK!!</translation>
    </message>
    <message>
        <source>Get %1&#x3000;NG!!</source>
        <translation>Get %1 NG!!</translation>
    </message>
    <message>
        <source>Set %1&#x3000;OK!!</source>
        <translation>Set %1 OK!!</translation>
    </message>
    <message>
        <source>Set %1&#x3000;NG!!</source>
        <translation>Set %1 NG!!</translation>
    </message>
</context>
<context>
    <name>kx9::LanSpeed</name>
    <message>
        <source>R/Wの通信スピードを確認できませんでした（動作モードの読み出しに応答がありません）。%1に切り替えました。</source>
        <translation>Could not confirm the R/W baud rate (no reply to the operation mode read). Switched to %1.</translation>
    </message>
    <message>
        <source>R/Wの通信スピードは%1に変更されましたが、LANモジュールの通信スピードを%1に設定できませんでした。このままではR/Wと通信できません（ポートチェックで合わせ直せます）。</source>
        <translation>The R/W baud rate was changed to %1, but the LAN module could not be set to %1. The R/W cannot be reached like this (Port Check can match them again).</translation>
    </message>
    <message>
        <source>R/WとLANモジュールの通信スピードは%1に変更済みです（未接続）。</source>
        <translation>The R/W and the LAN module now run at %1 (not connected).</translation>
    </message>
    <message>
        <source>------- しばらくお待ちください ---------- </source>
        <translation>------- Please wait ---------- </translation>
    </message>
</context>
<context>
    <name>kx9::LoopDialogs</name>
    <message>
        <source>AFIを指定する</source>
        <translation>Use AFI</translation>
    </message>
    <message>
        <source>連続／データ受信後コマンドモードへ移行</source>
        <translation>Continuous / command mode after data</translation>
    </message>
    <message>
        <source>連続</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>移行</source>
        <translation>Command mode</translation>
    </message>
    <message>
        <source>受信データが無いときのレスポンス</source>
        <translation>Reply when no data received</translation>
    </message>
    <message>
        <source>返さない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>返す</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>ビット２</source>
        <translation>Bit 2</translation>
    </message>
    <message>
        <source>ビット３</source>
        <translation>Bit 3</translation>
    </message>
    <message>
        <source>ビット４</source>
        <translation>Bit 4</translation>
    </message>
    <message>
        <source>データを受信時の緑LED制御</source>
        <translation>Green LED on data received</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>する</source>
        <translation>On</translation>
    </message>
    <message>
        <source>データを受信していない時の、赤LED制御</source>
        <translation>Red LED while no data received</translation>
    </message>
    <message>
        <source>データ受信時のブザー制御</source>
        <translation>Buzzer on data received</translation>
    </message>
    <message>
        <source>連続／UID受信後コマンドモードへ移行</source>
        <translation>Continuous / command mode after UID</translation>
    </message>
    <message>
        <source>コリジョンデータのみの受信時のレスポンス</source>
        <translation>Reply on collision data only</translation>
    </message>
    <message>
        <source>StayQuietの発行</source>
        <translation>Send StayQuiet</translation>
    </message>
    <message>
        <source>アンテナIDを返す</source>
        <translation>Return antenna ID</translation>
    </message>
    <message>
        <source>タイムオーバー時、データを返す</source>
        <translation>Return data on time-out</translation>
    </message>
    <message>
        <source>読み取り毎にデータを返す</source>
        <translation>Return data on every read</translation>
    </message>
    <message>
        <source>ビット５</source>
        <translation>Bit 5</translation>
    </message>
    <message>
        <source>ビット６</source>
        <translation>Bit 6</translation>
    </message>
    <message>
        <source>ビット７</source>
        <translation>Bit 7</translation>
    </message>
    <message>
        <source>Read Loop コマンド</source>
        <translation>Read Loop Command</translation>
    </message>
    <message>
        <source>読み出し開始ブロック</source>
        <translation>Start block</translation>
    </message>
    <message>
        <source>読み出しデータ長</source>
        <translation>Read data length</translation>
    </message>
    <message>
        <source>AFI値(Hex)</source>
        <translation>AFI (hex)</translation>
    </message>
    <message>
        <source>モード指定</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Inventory16Slotsコマンド</source>
        <translation>Inventory16Slots Command</translation>
    </message>
    <message>
        <source>マスク長</source>
        <translation>Mask length</translation>
    </message>
    <message>
        <source>上位バイト(Hex)</source>
        <translation>High byte (hex)</translation>
    </message>
    <message>
        <source>下位バイト</source>
        <translation>Low byte</translation>
    </message>
    <message>
        <source>RDLoopPolコマンド</source>
        <translation>RDLoopPol Command</translation>
    </message>
    <message>
        <source>ポーリング時間</source>
        <translation>Polling time</translation>
    </message>
    <message>
        <source>×&#x3000;10ms</source>
        <translation>× 10 ms</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>コマンド発行</source>
        <translation>Send Command</translation>
    </message>
    <message>
        <source>コマンド列（例：02 00 78 02 01 40 03 C0 0D）</source>
        <translation>Command bytes (e.g. 02 00 78 02 01 40 03 C0 0D)</translation>
    </message>
    <message>
        <source>検査パラメータの設定</source>
        <translation>Tag Test Parameters</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>ライトデータ（AFI値を使用）：</source>
        <translation>Write data (AFI value):</translation>
    </message>
    <message>
        <source>LED&amp;&amp;ポート出力時間：</source>
        <translation>LED &amp;&amp; port output time:</translation>
    </message>
    <message>
        <source>入力信号チェック時間：</source>
        <translation>Input check time:</translation>
    </message>
    <message>
        <source>読み出しスタートブロック（0-255）</source>
        <translation>Read start block (0-255)</translation>
    </message>
    <message>
        <source>読み出しブロック長（0-255)[0で1Block]</source>
        <translation>Read block count (0-255) [0 = 1 block]</translation>
    </message>
    <message>
        <source>ライトデータ</source>
        <translation>Write data</translation>
    </message>
    <message>
        <source>AFI値を使用</source>
        <translation>Use AFI value</translation>
    </message>
    <message>
        <source>0xAA, 0x55を使用</source>
        <translation>Use 0xAA, 0x55</translation>
    </message>
</context>
<context>
    <name>kx9::MainMenu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>ファイルへの保存</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>モード設定</source>
        <translation>Mode Settings</translation>
    </message>
    <message>
        <source>オートスキャン</source>
        <translation>Auto-Scan</translation>
    </message>
    <message>
        <source>コマンドモード</source>
        <translation>Command Mode</translation>
    </message>
    <message>
        <source>モード受信</source>
        <translation>Get Mode</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>S6700のモード</source>
        <translation>S6700 Mode</translation>
    </message>
    <message>
        <source>EEPROM２のリード...</source>
        <translation>Read EEPROM 2...</translation>
    </message>
    <message>
        <source>EEPROMの設定2...</source>
        <translation>EEPROM Settings 2...</translation>
    </message>
    <message>
        <source>データ書き込み...</source>
        <translation>Write Data...</translation>
    </message>
    <message>
        <source>エラー率の取得</source>
        <translation>Get Error Rate</translation>
    </message>
    <message>
        <source>エラー率のクリア</source>
        <translation>Clear Error Rate</translation>
    </message>
    <message>
        <source>データクリア</source>
        <translation>Clear Data</translation>
    </message>
    <message>
        <source>汎用コマンド</source>
        <translation>General</translation>
    </message>
    <message>
        <source>リスタート</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>ブザー鳴動</source>
        <translation>Sound Buzzer</translation>
    </message>
    <message>
        <source>ブザー音１</source>
        <translation>Buzzer Tone 1</translation>
    </message>
    <message>
        <source>ブザー音２</source>
        <translation>Buzzer Tone 2</translation>
    </message>
    <message>
        <source>LED制御</source>
        <translation>LED Control</translation>
    </message>
    <message>
        <source>ＲＯＭバージョンの取得</source>
        <translation>Get ROM Version</translation>
    </message>
    <message>
        <source>RAMデータの取得...</source>
        <translation>Get RAM Data...</translation>
    </message>
    <message>
        <source>RAMデータの書き込み...</source>
        <translation>Write RAM Data...</translation>
    </message>
    <message>
        <source>汎用入出ポートからの読み込み</source>
        <translation>Read General I/O Port</translation>
    </message>
    <message>
        <source>汎用入出力ポートへの書き込み</source>
        <translation>Write General I/O Port</translation>
    </message>
    <message>
        <source>アンテナの選択...</source>
        <translation>Select Antenna...</translation>
    </message>
    <message>
        <source>パワー状態の取得</source>
        <translation>Get Power State</translation>
    </message>
    <message>
        <source>ポーリングライトコマンド</source>
        <translation>Polling Write Command</translation>
    </message>
    <message>
        <source>シンプルリードコマンド</source>
        <translation>Simple Read Command</translation>
    </message>
    <message>
        <source>EEPROMの初期化</source>
        <translation>Initialize EEPROM</translation>
    </message>
    <message>
        <source>拡張ポートへの書込...</source>
        <translation>Write Extension Port...</translation>
    </message>
    <message>
        <source>カレントUIDの取得</source>
        <translation>Get Current UID</translation>
    </message>
    <message>
        <source>カレントUIDの設定</source>
        <translation>Set Current UID</translation>
    </message>
    <message>
        <source>機種名の取得</source>
        <translation>Get Model Name</translation>
    </message>
    <message>
        <source>パワーダウンモード</source>
        <translation>Power-Down Mode</translation>
    </message>
    <message>
        <source>エラー状態の取得</source>
        <translation>Get Error Status</translation>
    </message>
    <message>
        <source>ReadBytesコマンド...</source>
        <translation>ReadBytes Command...</translation>
    </message>
    <message>
        <source>WriteBytesコマンド...</source>
        <translation>WriteBytes Command...</translation>
    </message>
    <message>
        <source>LockBytesコマンド...</source>
        <translation>LockBytes Command...</translation>
    </message>
    <message>
        <source>UIDの数の取得</source>
        <translation>Get UID Count</translation>
    </message>
    <message>
        <source>UIDデータの取得...</source>
        <translation>Get UID Data...</translation>
    </message>
    <message>
        <source>キャンセルコマンド</source>
        <translation>Cancel Command</translation>
    </message>
    <message>
        <source>レスポンスなし</source>
        <translation>No Response</translation>
    </message>
    <message>
        <source>常にACKを返す</source>
        <translation>Always Return ACK</translation>
    </message>
    <message>
        <source>ACK/NACKを返す</source>
        <translation>Return ACK/NACK</translation>
    </message>
    <message>
        <source>Inventory16Slotsコマンド...</source>
        <translation>Inventory16Slots Command...</translation>
    </message>
    <message>
        <source>ReadLoopコマンド...</source>
        <translation>ReadLoop Command...</translation>
    </message>
    <message>
        <source>ReadLoop Pollingコマンド</source>
        <translation>ReadLoop Polling Command</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>データ受信</source>
        <translation>Receive Data</translation>
    </message>
    <message>
        <source>コマンド発行...</source>
        <translation>Send Command...</translation>
    </message>
    <message>
        <source>ISO15693コマンド</source>
        <translation>ISO15693</translation>
    </message>
    <message>
        <source>コマンドダイアログの実行...</source>
        <translation>Command Dialog...</translation>
    </message>
    <message>
        <source>my-dコマンド</source>
        <translation>my-d</translation>
    </message>
    <message>
        <source>カスタムコマンド</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>パスワードの書き込み...</source>
        <translation>Write Password...</translation>
    </message>
    <message>
        <source>RPのセット（PWD有効）</source>
        <translation>Set RP (Password Enabled)</translation>
    </message>
    <message>
        <source>AFI値の設定...</source>
        <translation>Set AFI Value...</translation>
    </message>
    <message>
        <source>フィリップス</source>
        <translation>Philips</translation>
    </message>
    <message>
        <source>富士通</source>
        <translation>Fujitsu</translation>
    </message>
    <message>
        <source>STマイクロ</source>
        <translation>STMicro</translation>
    </message>
    <message>
        <source>TAG-ITコマンド</source>
        <translation>TAG-IT</translation>
    </message>
    <message>
        <source>ゲート用コマンド</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>動作モード</source>
        <translation>Operating Mode</translation>
    </message>
    <message>
        <source>EEPROMデータ</source>
        <translation>EEPROM Data</translation>
    </message>
    <message>
        <source>表示＆出力状態</source>
        <translation>Display/Output State</translation>
    </message>
    <message>
        <source>センサー状態</source>
        <translation>Sensor State</translation>
    </message>
    <message>
        <source>人数カウント設定...</source>
        <translation>People Counter Settings...</translation>
    </message>
    <message>
        <source>人数カウントデータ...</source>
        <translation>People Counter Data...</translation>
    </message>
    <message>
        <source>人数カウントのタイミングのリセット</source>
        <translation>Reset People Counter Timing</translation>
    </message>
    <message>
        <source>メロディ、ランプ制御コマンド...</source>
        <translation>Melody/Lamp Control Command...</translation>
    </message>
    <message>
        <source>人数カウントダイアログ...</source>
        <translation>People Counter Dialog...</translation>
    </message>
    <message>
        <source>W30用コマンド</source>
        <translation>W30</translation>
    </message>
    <message>
        <source>表示＆出力状態...</source>
        <translation>Display/Output State...</translation>
    </message>
    <message>
        <source>カウント値...</source>
        <translation>Count Values...</translation>
    </message>
    <message>
        <source>電子ボリューム値...</source>
        <translation>Electronic Volume...</translation>
    </message>
    <message>
        <source>W30 ROMバージョン</source>
        <translation>W30 ROM Version</translation>
    </message>
    <message>
        <source>W30 機種名取得</source>
        <translation>W30 Get Model Name</translation>
    </message>
    <message>
        <source>通信スピード取得・設定...</source>
        <translation>Get/Set Line Speed...</translation>
    </message>
    <message>
        <source>ファーム書き込みモード</source>
        <translation>Firmware Write Mode</translation>
    </message>
    <message>
        <source>IOボードEEPROM初期化コマンド</source>
        <translation>Initialize I/O Board EEPROM</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>モード設定...</source>
        <translation>Mode Settings...</translation>
    </message>
    <message>
        <source>モード設定（EEPRON）...</source>
        <translation>Mode Settings (EEPROM)...</translation>
    </message>
    <message>
        <source>動作モードの設定...</source>
        <translation>Operating Mode Settings...</translation>
    </message>
    <message>
        <source>ユーザーコード...</source>
        <translation>User Code...</translation>
    </message>
    <message>
        <source>AFIの設定...</source>
        <translation>AFI Settings...</translation>
    </message>
    <message>
        <source>メモリースイッチ...</source>
        <translation>Memory Switches...</translation>
    </message>
    <message>
        <source>ウエイトタイマーの設定...</source>
        <translation>Wait Timer Settings...</translation>
    </message>
    <message>
        <source>R/Wのパラメータ設定...</source>
        <translation>R/W Parameters...</translation>
    </message>
    <message>
        <source>環境設定...</source>
        <translation>Environment Settings...</translation>
    </message>
    <message>
        <source>パラメータデータ</source>
        <translation>Parameter Data</translation>
    </message>
    <message>
        <source>パラメータ1</source>
        <translation>Parameter 1</translation>
    </message>
    <message>
        <source>パラメータ2</source>
        <translation>Parameter 2</translation>
    </message>
    <message>
        <source>パラメータ3</source>
        <translation>Parameter 3</translation>
    </message>
    <message>
        <source>パラメータ4</source>
        <translation>Parameter 4</translation>
    </message>
    <message>
        <source>パラメータ5</source>
        <translation>Parameter 5</translation>
    </message>
    <message>
        <source>パラメータ6</source>
        <translation>Parameter 6</translation>
    </message>
    <message>
        <source>パラメータ7</source>
        <translation>Parameter 7</translation>
    </message>
    <message>
        <source>パラメータ8</source>
        <translation>Parameter 8</translation>
    </message>
    <message>
        <source>パラメータ9</source>
        <translation>Parameter 9</translation>
    </message>
    <message>
        <source>パラメータ10</source>
        <translation>Parameter 10</translation>
    </message>
    <message>
        <source>パラメータ11</source>
        <translation>Parameter 11</translation>
    </message>
    <message>
        <source>パラメータ12</source>
        <translation>Parameter 12</translation>
    </message>
    <message>
        <source>パラメータ13</source>
        <translation>Parameter 13</translation>
    </message>
    <message>
        <source>パラメータ14</source>
        <translation>Parameter 14</translation>
    </message>
    <message>
        <source>パラメータ15</source>
        <translation>Parameter 15</translation>
    </message>
    <message>
        <source>パラメータ16</source>
        <translation>Parameter 16</translation>
    </message>
    <message>
        <source>ScanMode値の設定...</source>
        <translation>ScanMode Value...</translation>
    </message>
    <message>
        <source>EEPROMの設定...</source>
        <translation>EEPROM Settings...</translation>
    </message>
    <message>
        <source>リトライ回数の設定</source>
        <translation>Retry Count</translation>
    </message>
    <message>
        <source>EEPROM2の設定...</source>
        <translation>EEPROM 2 Settings...</translation>
    </message>
    <message>
        <source>Ｒ／ＷのＩＤの登録</source>
        <translation>Register R/W ID</translation>
    </message>
    <message>
        <source>アンチコリジョン設定</source>
        <translation>Anticollision</translation>
    </message>
    <message>
        <source>通常処理</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>高速処理</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>ブザーの選択</source>
        <translation>Buzzer Type</translation>
    </message>
    <message>
        <source>他励式ブザー</source>
        <translation>Externally Driven Buzzer</translation>
    </message>
    <message>
        <source>自励式ブザー</source>
        <translation>Self-Drive Buzzer</translation>
    </message>
    <message>
        <source>ノーリードコマンド</source>
        <translation>No-Read Command</translation>
    </message>
    <message>
        <source>使用しない</source>
        <translation>Don&apos;t Use</translation>
    </message>
    <message>
        <source>使用する</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>ブザーの周波数</source>
        <translation>Buzzer Frequency</translation>
    </message>
    <message>
        <source>2KHｚ（可変）</source>
        <translation>2KHz (Variable)</translation>
    </message>
    <message>
        <source>AFI値の指定</source>
        <translation>Specify AFI</translation>
    </message>
    <message>
        <source>指定しない</source>
        <translation>Don&apos;t Specify</translation>
    </message>
    <message>
        <source>指定する</source>
        <translation>Specify</translation>
    </message>
    <message>
        <source>Inventory時のAFI</source>
        <translation>AFI for Inventory</translation>
    </message>
    <message>
        <source>アンテナ切替の設定</source>
        <translation>Antenna Switching</translation>
    </message>
    <message>
        <source>切替基板使用...</source>
        <translation>Switch Board...</translation>
    </message>
    <message>
        <source>I/Oポートの設定...</source>
        <translation>I/O Port Settings...</translation>
    </message>
    <message>
        <source>EASモードの設定...</source>
        <translation>EAS Mode Settings...</translation>
    </message>
    <message>
        <source>２度読み禁止時間</source>
        <translation>Double-Read Inhibit Time</translation>
    </message>
    <message>
        <source>Timing Registerの設定...</source>
        <translation>Timing Register Settings...</translation>
    </message>
    <message>
        <source>TXｏｆｆ時間の設定...</source>
        <translation>TX OFF Time Settings...</translation>
    </message>
    <message>
        <source>ブロックサイズの設定</source>
        <translation>Block Size</translation>
    </message>
    <message>
        <source>アンテナ設定...</source>
        <translation>Antenna Settings...</translation>
    </message>
    <message>
        <source>インベントリ時のトリガ入力</source>
        <translation>Trigger Input for Inventory</translation>
    </message>
    <message>
        <source>無効</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>有効</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>周波数設定...</source>
        <translation>Frequency Settings...</translation>
    </message>
    <message>
        <source>EASの設定</source>
        <translation>EAS Settings</translation>
    </message>
    <message>
        <source>タグの選択</source>
        <translation>Tag Type</translation>
    </message>
    <message>
        <source>TI,my-d,フィリップス</source>
        <translation>TI, my-d, Philips</translation>
    </message>
    <message>
        <source>RDLoopモードの設定...</source>
        <translation>RDLoop Mode Settings...</translation>
    </message>
    <message>
        <source>タグ検査モードの設定</source>
        <translation>Tag Test Mode</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>COMポートの設定...</source>
        <translation>COM Port...</translation>
    </message>
    <message>
        <source>通信パラメータ...</source>
        <translation>Serial Parameters...</translation>
    </message>
    <message>
        <source>通信スピードの設定</source>
        <translation>Line Speed</translation>
    </message>
    <message>
        <source>ポートチェック</source>
        <translation>Port Check</translation>
    </message>
    <message>
        <source>LAN接続の設定...</source>
        <translation>LAN Connection...</translation>
    </message>
    <message>
        <source>PINGの実行...</source>
        <translation>Ping...</translation>
    </message>
    <message>
        <source>ネットワークボードの設定値...</source>
        <translation>Network Board Settings...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
</context>
<context>
    <name>kx9::ModeActions</name>
    <message>
        <source>設定情報の取得が出来ません</source>
        <translation>Cannot get the settings</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>リーダーから設定値を読み込めませんでした。
表示した値はリーダーの値ではありません。この値を書き込みますか？</source>
        <translation>Could not read the settings from the reader.
The values shown are not the reader&apos;s. Write these values?</translation>
    </message>
    <message>
        <source>AFI値の設定</source>
        <translation>Set AFI value</translation>
    </message>
    <message>
        <source>設定値（16進[0-255]）を入力してください</source>
        <translation>Enter the value (hex [0-255])</translation>
    </message>
    <message>
        <source>Ｒ／ＷのＩＤの設定</source>
        <translation>Set R/W ID</translation>
    </message>
    <message>
        <source>Ｒ／ＷのＩＤを入力してください</source>
        <translation>Enter the R/W ID</translation>
    </message>
    <message>
        <source>リトライ回数の設定</source>
        <translation>Set retry count</translation>
    </message>
    <message>
        <source>リトライ回数を入力してください[回]</source>
        <translation>Enter the retry count [times]</translation>
    </message>
    <message>
        <source>ユーザーコードの設定</source>
        <translation>Set user code</translation>
    </message>
    <message>
        <source>製品コード</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>タグＩＤ</source>
        <translation>Tag ID</translation>
    </message>
    <message>
        <source>ユーザーコード</source>
        <translation>User code</translation>
    </message>
    <message>
        <source>メモリースイッチの設定</source>
        <translation>Set memory switch</translation>
    </message>
    <message>
        <source>設定値（１６進）を入力してください</source>
        <translation>Enter the value (hex)</translation>
    </message>
    <message>
        <source>ウエイト時間の設定(*3.2usec)</source>
        <translation>Set wait times (*3.2usec)</translation>
    </message>
    <message>
        <source>ライト時のＡＣＫ待ち時間</source>
        <translation>ACK wait time on write</translation>
    </message>
    <message>
        <source>リード間隔時間</source>
        <translation>Read interval</translation>
    </message>
    <message>
        <source>ライト時のﾍﾞﾘﾌｧｲデータ待ち時間</source>
        <translation>Verify data wait time on write</translation>
    </message>
    <message>
        <source>このROMバージョンは対応していません</source>
        <translation>This ROM version is not supported</translation>
    </message>
    <message>
        <source>EEPROM&#x3000;エリア２への設定値の入力</source>
        <translation>Enter values for EEPROM area 2</translation>
    </message>
    <message>
        <source>スタートアドレス（１～）</source>
        <translation>Start address (1-)</translation>
    </message>
    <message>
        <source>ワード長（１～）	</source>
        <translation>Word count (1-)	</translation>
    </message>
    <message>
        <source>データ（１６進）</source>
        <translation>Data (hex)</translation>
    </message>
    <message>
        <source>リーダーライターとの通信が出来ません、接続を確認してください</source>
        <translation>Cannot communicate with the reader/writer; check the connection</translation>
    </message>
    <message>
        <source>EEPROMエリア２のワード %1（%2 ワード、前回の入力）を読み出せませんでした。値 0 で入力画面を開きます。スタートアドレスを確認してください。</source>
        <translation>Could not read EEPROM area 2 word %1 (%2 words, the last entry). Opening the entry dialog with value 0; check the start address.</translation>
    </message>
</context>
<context>
    <name>kx9::ModeCodes</name>
    <message>
        <source>コマンドモード</source>
        <translation>Command mode</translation>
    </message>
    <message>
        <source>オートスキャンモード</source>
        <translation>Auto-scan mode</translation>
    </message>
    <message>
        <source>トリガーモード</source>
        <translation>Trigger mode</translation>
    </message>
    <message>
        <source>ポーリングモード</source>
        <translation>Polling mode</translation>
    </message>
    <message>
        <source>連続インベントリ</source>
        <translation>Continuous Inventory</translation>
    </message>
    <message>
        <source>EASモード１</source>
        <translation>EAS mode 1</translation>
    </message>
    <message>
        <source>連続書き込みテスト</source>
        <translation>Continuous write test</translation>
    </message>
    <message>
        <source>擬似信号出力</source>
        <translation>Dummy signal output</translation>
    </message>
    <message>
        <source>テストモード４</source>
        <translation>Test mode 4</translation>
    </message>
    <message>
        <source>テストモード５</source>
        <translation>Test mode 5</translation>
    </message>
    <message>
        <source>インベントリ16Slotモード</source>
        <translation>Inventory 16 Slots mode</translation>
    </message>
    <message>
        <source>インベントリ16Slotモード2</source>
        <translation>Inventory 16 Slots mode 2</translation>
    </message>
    <message>
        <source>RDLOOPモード</source>
        <translation>RDLOOP mode</translation>
    </message>
    <message>
        <source>RFLOOPモード２</source>
        <translation>RFLOOP mode 2</translation>
    </message>
</context>
<context>
    <name>kx9::ModeLogic</name>
    <message>
        <source>成功率: %1[%2, %3]</source>
        <translation>Success rate: %1[%2, %3]</translation>
    </message>
</context>
<context>
    <name>kx9::ParamDialogBase</name>
    <message>
        <source>０</source>
        <translation>0</translation>
    </message>
    <message>
        <source>１</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Inventoryコマンド時、EOF発行</source>
        <translation>Send EOF on Inventory command</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>する</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>ブザー周波数の設定</source>
        <translation>Buzzer frequency</translation>
    </message>
    <message>
        <source>5KHz固定</source>
        <translation>Fixed 5KHz</translation>
    </message>
    <message>
        <source>設定周波数</source>
        <translation>Set frequency</translation>
    </message>
    <message>
        <source>ブザー周波数</source>
        <translation>Buzzer frequency</translation>
    </message>
    <message>
        <source>1000000／100*8*2*設定値&#x3000;KHZ</source>
        <translation>1000000/100*8*2*value KHZ</translation>
    </message>
    <message>
        <source>１段目</source>
        <translation>Stage 1</translation>
    </message>
    <message>
        <source>２段目</source>
        <translation>Stage 2</translation>
    </message>
    <message>
        <source>アンテナ%1出力</source>
        <translation>Antenna %1 output</translation>
    </message>
    <message>
        <source>書き込み(&amp;O)</source>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>各コードの設定</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>ユーザーコード&#x3000;&#x3000;&#x3000; ：</source>
        <translation>User code:</translation>
    </message>
    <message>
        <source>（0 - 65535）</source>
        <translation>(0 - 65535)</translation>
    </message>
    <message>
        <source>製品コード&#x3000;&#x3000;&#x3000; &#x3000;&#x3000;&#x3000;：</source>
        <translation>Product code:</translation>
    </message>
    <message>
        <source>（0 - 255）</source>
        <translation>(0 - 255)</translation>
    </message>
    <message>
        <source>タグＩＤ&#x3000;&#x3000;&#x3000;&#x3000;&#x3000; &#x3000; &#x3000;&#x3000;：</source>
        <translation>Tag ID:</translation>
    </message>
    <message>
        <source>（0 - 15）</source>
        <translation>(0 - 15)</translation>
    </message>
    <message>
        <source>R/W ＩＤ&#x3000;&#x3000;&#x3000;&#x3000; &#x3000; &#x3000;&#x3000;：</source>
        <translation>R/W ID:</translation>
    </message>
    <message>
        <source>チェックするデータ数：</source>
        <translation>Data count to check:</translation>
    </message>
    <message>
        <source>LED&amp;&amp;ポート出力時間：</source>
        <translation>LED &amp;&amp; port output time:</translation>
    </message>
    <message>
        <source>入力信号チェック時間：</source>
        <translation>Input signal check time:</translation>
    </message>
    <message>
        <source>リトライ回数：</source>
        <translation>Retry count:</translation>
    </message>
    <message>
        <source>AFI値：</source>
        <translation>AFI value:</translation>
    </message>
    <message>
        <source>ライト時のＡＣＫ待ち時間：</source>
        <translation>ACK wait time on write:</translation>
    </message>
    <message>
        <source>リード間隔時間：</source>
        <translation>Read interval:</translation>
    </message>
    <message>
        <source>ライト時のﾍﾞﾘﾌｧｲﾃﾞｰﾀ待ち時間：</source>
        <translation>Verify data wait on write:</translation>
    </message>
    <message>
        <source>TX OFF時間：</source>
        <translation>TX OFF time:</translation>
    </message>
    <message>
        <source>タイミングレジスタ値：</source>
        <translation>Timing register value:</translation>
    </message>
    <message>
        <source>ブロックサイズ：</source>
        <translation>Block size:</translation>
    </message>
    <message>
        <source>my-dブロックサイズ：</source>
        <translation>my-d block size:</translation>
    </message>
    <message>
        <source>タイマー（未使用）：</source>
        <translation>Timer (unused):</translation>
    </message>
    <message>
        <source>メモリスイッチ１</source>
        <translation>Memory switch 1</translation>
    </message>
    <message>
        <source>出力モード（ロングレンジ）</source>
        <translation>Output mode (long range)</translation>
    </message>
    <message>
        <source>送信キャリアのON/OFF制御</source>
        <translation>TX carrier ON/OFF control</translation>
    </message>
    <message>
        <source>行わない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>行う</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>（トリガー、ポーリングモード時）</source>
        <translation>(trigger and polling modes)</translation>
    </message>
    <message>
        <source>&apos;D&apos;コマンド、アスキーフォーマット</source>
        <translation>&apos;D&apos; command, ASCII format</translation>
    </message>
    <message>
        <source>未対応</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>対応</source>
        <translation>Supported</translation>
    </message>
    <message>
        <source>パワーダウンモード</source>
        <translation>Power-down mode</translation>
    </message>
    <message>
        <source>ＯＦＦ</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ＯＮ</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>ノーリードコマンド</source>
        <translation>No-read command</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>タグのデータ数チェック</source>
        <translation>Tag data count check</translation>
    </message>
    <message>
        <source>システム予約（０固定）</source>
        <translation>System reserved (always 0)</translation>
    </message>
    <message>
        <source>メモリスイッチ２</source>
        <translation>Memory switch 2</translation>
    </message>
    <message>
        <source>スロット切り替え時間（i-code2対応）</source>
        <translation>Slot switch time (I-CODE2)</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>指定時間</source>
        <translation>Set time</translation>
    </message>
    <message>
        <source>データのフォーマットチェック</source>
        <translation>Data format check</translation>
    </message>
    <message>
        <source>書込コマンドのｲﾝﾍﾞﾝﾄﾘ時のＡＦＩのチェック</source>
        <translation>AFI check in write command Inventory</translation>
    </message>
    <message>
        <source>書込コマンド時オプションフラグを０とする</source>
        <translation>Option flag 0 on write commands</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ１</source>
        <translation>Option 1</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ０</source>
        <translation>Option 0</translation>
    </message>
    <message>
        <source>書込コマンド時のUIDの使用</source>
        <translation>Use UID on write commands</translation>
    </message>
    <message>
        <source>書き込み後のべリファイ（ACK未受信時）</source>
        <translation>Verify after write (no ACK)</translation>
    </message>
    <message>
        <source>タグの自動識別</source>
        <translation>Automatic tag identification</translation>
    </message>
    <message>
        <source>パワーダウンモード時のモード</source>
        <translation>Mode in power-down</translation>
    </message>
    <message>
        <source>メモリースイッチ３</source>
        <translation>Memory switch 3</translation>
    </message>
    <message>
        <source>ＩＯ３の機能選択</source>
        <translation>IO3 function</translation>
    </message>
    <message>
        <source>RS485制御</source>
        <translation>RS485 control</translation>
    </message>
    <message>
        <source>エラー出力</source>
        <translation>Error output</translation>
    </message>
    <message>
        <source>Tag-it HF-I 2BlockWrite使用</source>
        <translation>Tag-it HF-I 2BlockWrite</translation>
    </message>
    <message>
        <source>使用しない</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>使用する</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>インベントリコマンド間隔</source>
        <translation>Inventory command interval</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>等間隔</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>インベントリコマンド時のTXOFF</source>
        <translation>TX OFF on Inventory command</translation>
    </message>
    <message>
        <source>アンチコリジョン時のTXOFF</source>
        <translation>TX OFF on anticollision</translation>
    </message>
    <message>
        <source>UIDを使用したCRCの計算</source>
        <translation>CRC calculated with UID</translation>
    </message>
    <message>
        <source>設定しない</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>設定する</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>検波信号の出力</source>
        <translation>Detection signal output</translation>
    </message>
    <message>
        <source>出力する</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Ｉ／Ｏポートの設定</source>
        <translation>I/O ports</translation>
    </message>
    <message>
        <source>入／出力ポート</source>
        <translation>Input/output port</translation>
    </message>
    <message>
        <source>デフォルト値</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>トリガー</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>ブザー</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Ｉ／Ｏポート%1</source>
        <translation>I/O port %1</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>メモリースイッチ５</source>
        <translation>Memory switch 5</translation>
    </message>
    <message>
        <source>無効</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>有効</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>ビット６</source>
        <translation>Bit 6</translation>
    </message>
    <message>
        <source>通信スピード 9600bps/38.4kbps</source>
        <translation>Baud rate 9600bps/38.4kbps</translation>
    </message>
    <message>
        <source>1BlockRead/Write時リトライする（P25）</source>
        <translation>Retry on 1BlockRead/Write (P25)</translation>
    </message>
    <message>
        <source>スレッシュホールドの設定を行う for AM</source>
        <translation>Set threshold for AM</translation>
    </message>
    <message>
        <source>アンチコリジョン時のデータ長０の処理</source>
        <translation>Data length 0 on anticollision</translation>
    </message>
    <message>
        <source>スロット切替EOF制御(P45,P55)</source>
        <translation>Slot switch EOF control (P45,P55)</translation>
    </message>
    <message>
        <source>自励式ブザーの使用</source>
        <translation>Self-oscillating buzzer</translation>
    </message>
    <message>
        <source>インベントリ時のトリガー入力</source>
        <translation>Trigger input on Inventory</translation>
    </message>
    <message>
        <source>ビット７</source>
        <translation>Bit 7</translation>
    </message>
    <message>
        <source>メモリースイッチ６</source>
        <translation>Memory switch 6</translation>
    </message>
    <message>
        <source>アンテナの選択：</source>
        <translation>Antenna select:</translation>
    </message>
    <message>
        <source>外部アンテナの自動切り替え機能</source>
        <translation>External antenna auto-switching</translation>
    </message>
    <message>
        <source>自動切替のポートの選択(P45,P55)</source>
        <translation>Auto-switch port (P45,P55)</translation>
    </message>
    <message>
        <source>通常ポート</source>
        <translation>Normal port</translation>
    </message>
    <message>
        <source>拡張ポート</source>
        <translation>Extension port</translation>
    </message>
    <message>
        <source>カスケード接続</source>
        <translation>Cascade connection</translation>
    </message>
    <message>
        <source>自動切り替え時のパワー制御</source>
        <translation>Power control on auto-switch</translation>
    </message>
    <message>
        <source>アンテナのIDを出力する（識別機能有効）</source>
        <translation>Output antenna ID (identification on)</translation>
    </message>
</context>
<context>
    <name>kx9::ParamIo</name>
    <message>
        <source>%1 は書き込みませんでした（リーダーから読み込めません）</source>
        <translation>%1 was not written (cannot read from the reader)</translation>
    </message>
    <message>
        <source>設定ファイルを保存できませんでした。元のファイルは変更されていません。
%1
%2</source>
        <translation>Could not save the settings file. The original file is unchanged.
%1
%2</translation>
    </message>
</context>
<context>
    <name>kx9::PeripheralActions</name>
    <message>
        <source>ブザーＮＯの設定</source>
        <translation>Set buzzer number</translation>
    </message>
    <message>
        <source>ＮＯを入力してください</source>
        <translation>Enter the number</translation>
    </message>
    <message>
        <source>汎用ポートの設定</source>
        <translation>General-purpose port settings</translation>
    </message>
    <message>
        <source>ポートの指示(HEX)</source>
        <translation>Port select (HEX)</translation>
    </message>
    <message>
        <source>ポートの設定値(HEX)</source>
        <translation>Port value (HEX)</translation>
    </message>
    <message>
        <source>コマンドエラー</source>
        <translation>Command error</translation>
    </message>
    <message>
        <source>NAK 受信</source>
        <translation>NAK received</translation>
    </message>
    <message>
        <source>D_command 受信</source>
        <translation>D_command received</translation>
    </message>
    <message>
        <source>d_command 受信</source>
        <translation>d_command received</translation>
    </message>
    <message>
        <source>アンテナの選択[0-7]</source>
        <translation>Select antenna [0-7]</translation>
    </message>
    <message>
        <source>アンテナの番号（アンテナ 1--&gt;0）</source>
        <translation>Antenna number (antenna 1--&gt;0)</translation>
    </message>
    <message>
        <source>ＲＡＭデータの取得</source>
        <translation>Get RAM data</translation>
    </message>
    <message>
        <source>アドレス(HEX)</source>
        <translation>Address (HEX)</translation>
    </message>
    <message>
        <source>データ長</source>
        <translation>Data length</translation>
    </message>
    <message>
        <source>ＲＡＭデータの設定(HEX)</source>
        <translation>Set RAM data (HEX)</translation>
    </message>
    <message>
        <source>アドレス（HEX）</source>
        <translation>Address (HEX)</translation>
    </message>
    <message>
        <source>書き込むデータ(HEX)</source>
        <translation>Data to write (HEX)</translation>
    </message>
    <message>
        <source>設定値の入力</source>
        <translation>Enter values</translation>
    </message>
    <message>
        <source>ブロックＮＯ</source>
        <translation>Block No.</translation>
    </message>
    <message>
        <source>ポーリング時間(*10ms)</source>
        <translation>Polling time (*10ms)</translation>
    </message>
    <message>
        <source>データ（文字列）</source>
        <translation>Data (string)</translation>
    </message>
</context>
<context>
    <name>kx9::ReaderParamActions</name>
    <message>
        <source>リーダーライターとの通信が出来ません、接続を確認してください</source>
        <translation>Cannot communicate with the reader/writer; check the connection</translation>
    </message>
    <message>
        <source>コマンドモードに変更してから、再実行してください</source>
        <translation>Switch to command mode, then try again</translation>
    </message>
</context>
<context>
    <name>kx9::RfLoopPage</name>
    <message>
        <source>読み出しスタートブロック（0-255）</source>
        <translation>Read start block (0-255)</translation>
    </message>
    <message>
        <source>読み出しデータ長（0-255)</source>
        <translation>Read data length (0-255)</translation>
    </message>
    <message>
        <source>RFLOOPモード</source>
        <translation>RFLOOP Mode</translation>
    </message>
</context>
<context>
    <name>kx9::RunnerActions</name>
    <message>
        <source>文字列が不正です。</source>
        <translation>Invalid command text.</translation>
    </message>
    <message>
        <source>コマンド発行</source>
        <translation>Send Command</translation>
    </message>
    <message>
        <source>RDLoopのパラメータの設定</source>
        <translation>RDLoop Parameters</translation>
    </message>
    <message>
        <source>コマンド列が入力されていません。</source>
        <translation>No command bytes entered.</translation>
    </message>
    <message>
        <source>Input Error!! [NO Hex Data]
%1文字目の「%2」は16進数ではありません。</source>
        <translation>Input Error!! [NO Hex Data]
Character %1, &quot;%2&quot;, is not a hex digit.</translation>
    </message>
    <message>
        <source>%1文字目の「%2」が2桁になっていません（1バイトは16進2桁で入力してください）。</source>
        <translation>Character %1, &quot;%2&quot;, has no second digit (enter each byte as two hex digits).</translation>
    </message>
</context>
<context>
    <name>kx9::SerialChannel</name>
    <message>
        <source>COM%1がオープン出来ません!!

  ポートを及びパラメータ設定を再確認してください。</source>
        <translation>Cannot open COM%1!!

  Check the port and its parameter settings.</translation>
    </message>
    <message>
        <source>フレーミングエラー</source>
        <translation>Framing error</translation>
    </message>
    <message>
        <source>バッファオーバーラン</source>
        <translation>Buffer overrun</translation>
    </message>
    <message>
        <source>パリティエラー</source>
        <translation>Parity error</translation>
    </message>
</context>
<context>
    <name>kx9::SerialSetup</name>
    <message>
        <source>ポートの確認</source>
        <translation>Serial Ports</translation>
    </message>
    <message>
        <source>シリアルポートは /dev/ttyS*（本体のポート）、/dev/ttyUSB*、/dev/ttyACM*（USB シリアル変換器）です。
変換器ごとの名前は /dev/serial/by-id/ にあります。
COM 番号はオプションファイルの [ComPorts] で割り当てられます（例: COM5=/dev/serial/by-id/...）。
ポートを開くには dialout グループの権限が必要です。</source>
        <translation>Serial ports are /dev/ttyS* (built-in ports), /dev/ttyUSB* and /dev/ttyACM* (USB serial adapters).
Each adapter has a stable name in /dev/serial/by-id/.
COM numbers are assigned in the [ComPorts] section of the option file (e.g. COM5=/dev/serial/by-id/...).
Opening a port needs the permissions of the dialout group.</translation>
    </message>
    <message>
        <source>シリアルポートのオープン</source>
        <translation>Open Serial Port</translation>
    </message>
    <message>
        <source>オプションファイルの ComPort=%1 はポート番号の範囲（1～255）の外です。
一覧から開くポートを選んでください。</source>
        <translation>ComPort=%1 in the option file is outside the port number range (1-255).
Choose the port to open from the list.</translation>
    </message>
    <message>
        <source>再接続</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>接続するCOMポートを選択してください。</source>
        <translation>Select the COM port to connect to.</translation>
    </message>
    <message>
        <source>このROMバージョンは対応していません</source>
        <translation>Not supported by this ROM version</translation>
    </message>
    <message>
        <source>------- しばらくお待ちください ---------- </source>
        <translation>------- Please wait ---------- </translation>
    </message>
</context>
<context>
    <name>kx9::SettingsFile</name>
    <message>
        <source>通常のファイルではないため、設定ファイルとして読み込めません。
%1</source>
        <translation>Not a regular file; cannot read it as a settings file.
%1</translation>
    </message>
    <message>
        <source>ファイルが大きすぎるため（1 MiB まで）、設定ファイルとして読み込めません。
%1</source>
        <translation>File too large (1 MiB at most); cannot read it as a settings file.
%1</translation>
    </message>
    <message>
        <source>ファイルを読み込めません。</source>
        <translation>Cannot read the file.</translation>
    </message>
    <message>
        <source>設定ファイル (*.KXI *.kxi)</source>
        <translation>Settings files (*.KXI *.kxi)</translation>
    </message>
    <message>
        <source>全てのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>kx9::TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>kx9::TAllSetRom1Dlg</name>
    <message>
        <source>R/WのEEPROMの設定</source>
        <translation>R/W EEPROM settings</translation>
    </message>
    <message>
        <source>設定ファイル</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>S6700制御モード</source>
        <translation>S6700 control mode</translation>
    </message>
    <message>
        <source>タグの選択</source>
        <translation>Tag select</translation>
    </message>
    <message>
        <source>動作モード</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>動作モード：</source>
        <translation>Operating mode:</translation>
    </message>
    <message>
        <source>ポート状態：</source>
        <translation>Port state:</translation>
    </message>
    <message>
        <source>アンチコリジョン</source>
        <translation>Anticollision</translation>
    </message>
    <message>
        <source>単独読み取り</source>
        <translation>Single tag</translation>
    </message>
    <message>
        <source>複数同時読み取り</source>
        <translation>Multiple tags</translation>
    </message>
    <message>
        <source>読み取りﾓｰﾄﾞ ：</source>
        <translation>Read mode:</translation>
    </message>
    <message>
        <source>読み取りモード</source>
        <translation>Read mode</translation>
    </message>
    <message>
        <source>シングル読み取り</source>
        <translation>Single read</translation>
    </message>
    <message>
        <source>連続読み取り</source>
        <translation>Continuous read</translation>
    </message>
    <message>
        <source>ブザー</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>鳴らさない</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>鳴らす</source>
        <translation>On</translation>
    </message>
    <message>
        <source>送信データﾞ ：</source>
        <translation>Transmit data:</translation>
    </message>
    <message>
        <source>送信データ</source>
        <translation>Transmit data</translation>
    </message>
    <message>
        <source>ユーザーデータのみ</source>
        <translation>User data only</translation>
    </message>
    <message>
        <source>ユーザーデータ＋ＵＩＤ</source>
        <translation>User data + UID</translation>
    </message>
    <message>
        <source>通信スピード：</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>ScanModeの設定</source>
        <translation>ScanMode</translation>
    </message>
    <message>
        <source>スキャンモード：</source>
        <translation>Scan mode:</translation>
    </message>
    <message>
        <source>ビット４</source>
        <translation>Bit 4</translation>
    </message>
    <message>
        <source>TX1, TX2 同時出力禁止</source>
        <translation>TX1, TX2 simultaneous output off</translation>
    </message>
    <message>
        <source>1/4 禁止</source>
        <translation>1/4 off</translation>
    </message>
    <message>
        <source>100%禁止&#x3000;10%のみ</source>
        <translation>100% off, 10% only</translation>
    </message>
    <message>
        <source>切替基板カスケード接続</source>
        <translation>Switch board cascade</translation>
    </message>
    <message>
        <source>切り替え後のウエイト時間</source>
        <translation>Wait time after switching</translation>
    </message>
    <message>
        <source>使用するアンテナ数（0-8[0:未使用時]）</source>
        <translation>Antennas used (0-8 [0: unused])</translation>
    </message>
    <message>
        <source>その他EEPROM2</source>
        <translation>Other EEPROM2</translation>
    </message>
    <message>
        <source>アドレス５</source>
        <translation>Address 5</translation>
    </message>
    <message>
        <source>アドレス６</source>
        <translation>Address 6</translation>
    </message>
    <message>
        <source>アドレス７</source>
        <translation>Address 7</translation>
    </message>
    <message>
        <source>アドレス８</source>
        <translation>Address 8</translation>
    </message>
    <message>
        <source>アドレス９</source>
        <translation>Address 9</translation>
    </message>
    <message>
        <source>アドレス１０</source>
        <translation>Address 10</translation>
    </message>
    <message>
        <source>デフォルト(&amp;I)</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>設定ファイルを保存できませんでした。元のファイルは変更されていません。
%1
%2</source>
        <translation>Could not save the settings file. The original file is unchanged.
%1
%2</translation>
    </message>
    <message>
        <source>設定ファイル情報が読み込まれていません！！</source>
        <translation>No settings file has been loaded!</translation>
    </message>
    <message>
        <source>NG: 設定値は一致しませんでした</source>
        <translation>NG: the settings do not match</translation>
    </message>
    <message>
        <source>OK: 設定値は一致しました</source>
        <translation>OK: the settings match</translation>
    </message>
</context>
<context>
    <name>kx9::TConfig1Dlg</name>
    <message>
        <source>指定しない</source>
        <translation>Not specified</translation>
    </message>
    <message>
        <source>コマンドで指定</source>
        <translation>Specified in the command</translation>
    </message>
    <message>
        <source>カレントのＵＩＤを使用する</source>
        <translation>Use the current UID</translation>
    </message>
    <message>
        <source>環境設定</source>
        <translation>Environment settings</translation>
    </message>
    <message>
        <source>動作環境</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>ＵＩＤの指定</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>オプションフラグ</source>
        <translation>Option flag</translation>
    </message>
    <message>
        <source>リード関係のコマンド</source>
        <translation>Read commands</translation>
    </message>
    <message>
        <source>ライト関係のコマンド</source>
        <translation>Write commands</translation>
    </message>
    <message>
        <source>ロックブロック機能有効</source>
        <translation>Enable lock block</translation>
    </message>
    <message>
        <source>Tag-itの設定</source>
        <translation>Tag-it preset</translation>
    </message>
    <message>
        <source>I-CODE2の設定</source>
        <translation>I-CODE2 preset</translation>
    </message>
    <message>
        <source>各フラグ設定</source>
        <translation>Set each flag</translation>
    </message>
    <message>
        <source>表示言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>（次回の起動から有効）</source>
        <translation>(applies from the next start)</translation>
    </message>
    <message>
        <source>EASの設定</source>
        <translation>EAS</translation>
    </message>
    <message>
        <source>デバッグ</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>表示データの色を変える</source>
        <translation>Color the displayed data</translation>
    </message>
    <message>
        <source>インベントリ２時、UIDデータも受信する</source>
        <translation>Receive UID data with Inventory 2</translation>
    </message>
    <message>
        <source>入出フォーマットを使用する</source>
        <translation>Use the in/out format</translation>
    </message>
    <message>
        <source>入／出モード</source>
        <translation>In/out mode</translation>
    </message>
    <message>
        <source>チャンネルモード</source>
        <translation>Channel mode</translation>
    </message>
    <message>
        <source>1BlockWrite時バイナリデータの書き込みを行う</source>
        <translation>Write binary data with 1BlockWrite</translation>
    </message>
    <message>
        <source>アプリケーション側の設定</source>
        <translation>Application settings</translation>
    </message>
    <message>
        <source>Ｒ／ＷのＩＤ</source>
        <translation>R/W ID</translation>
    </message>
    <message>
        <source>ブロックサイズ</source>
        <translation>Block size</translation>
    </message>
    <message>
        <source>ＲＯＭバージョン1.21以降</source>
        <translation>ROM version 1.21 or later</translation>
    </message>
    <message>
        <source>ゲート用コマンドを有効にする</source>
        <translation>Enable gate commands</translation>
    </message>
    <message>
        <source>拡張設定メニューの表示</source>
        <translation>Show extended settings menus</translation>
    </message>
    <message>
        <source>Tag IT HF-I Light&#x3000;連続リード</source>
        <translation>Tag IT HF-I Light continuous read</translation>
    </message>
    <message>
        <source>フラグ設定</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kx9::TCoomandDlg1</name>
    <message>
        <source>コマンドの実行</source>
        <translation>Run Command</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>ＵＩＤの指定</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>指定しない</source>
        <translation>None</translation>
    </message>
    <message>
        <source>コマンドで指定</source>
        <translation>Given in command</translation>
    </message>
    <message>
        <source>カレントのＵＩＤを使用する</source>
        <translation>Use current UID</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>連続実行する</source>
        <translation>Run continuously</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>設定値の入力</source>
        <translation>Enter Values</translation>
    </message>
    <message>
        <source>ブロックＮＯ</source>
        <translation>Block No.</translation>
    </message>
    <message>
        <source>データ（%1文字）</source>
        <translation>Data (%1 chars)</translation>
    </message>
    <message>
        <source>書き込みできません</source>
        <translation>Cannot Write</translation>
    </message>
    <message>
        <source>ブロック数</source>
        <translation>Block count</translation>
    </message>
    <message>
        <source>データ（文字列）</source>
        <translation>Data (text)</translation>
    </message>
    <message>
        <source>データ（１６進）</source>
        <translation>Data (hex)</translation>
    </message>
    <message>
        <source>コマンド連続実行</source>
        <translation>Continuous Run</translation>
    </message>
    <message>
        <source>コマンド実行中...</source>
        <translation>Running command...</translation>
    </message>
</context>
<context>
    <name>kx9::TCustomCommX</name>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>The port is already open</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>Could not open the port</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>Could not set up the port buffers</translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation>Error setting the baud rate</translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation>Error setting the data bits</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>Error setting the parity</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>Error setting the stop bits</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>Failed to set the flow control</translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation>Failed to set the timeouts</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>Error setting the XON character</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>Error setting the XOFF character</translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation>Could not create the transmit thread</translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation>Could not create the receive thread</translation>
    </message>
</context>
<context>
    <name>kx9::TDispTagDataDlg</name>
    <message>
        <source>タグのデータ</source>
        <translation>Tag Data</translation>
    </message>
    <message>
        <source>保存(&amp;S)...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>再読込・比較(&amp;R)</source>
        <translation>&amp;Reread &amp;&amp; Compare</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>タグのデータが読み込めません!!</source>
        <translation>Cannot read the tag data!!</translation>
    </message>
    <message>
        <source>%1 / %2 リード中</source>
        <translation>Reading %1 / %2</translation>
    </message>
    <message>
        <source>1回目: %1 %2</source>
        <translation>First read: %1 %2</translation>
    </message>
    <message>
        <source>1回目: 読めませんでした</source>
        <translation>First read: not read</translation>
    </message>
    <message>
        <source>比較: 1回目と別のタグを読みました（1回目 %1）</source>
        <translation>Compare: a different tag than the first read (first %1)</translation>
    </message>
    <message>
        <source>比較: 2回の読み出しは一致しました（%1 ブロック）</source>
        <translation>Compare: both reads match (%1 blocks)</translation>
    </message>
    <message>
        <source>比較: %1 ブロックが一致しません（ブロック %2）</source>
        <translation>Compare: %1 blocks differ (blocks %2)</translation>
    </message>
    <message>
        <source>CSVファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>ダンプファイル (*.txt)</source>
        <translation>Dump files (*.txt)</translation>
    </message>
    <message>
        <source>ファイルに書き込めません。
%1
%2</source>
        <translation>Cannot write the file.
%1
%2</translation>
    </message>
</context>
<context>
    <name>kx9::TDousaMode1Dlg</name>
    <message>
        <source>動作モードの設定</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>ポーリング時間：</source>
        <translation>Polling time:</translation>
    </message>
    <message>
        <source>× ２００ｍｓ</source>
        <translation>× 200ms</translation>
    </message>
    <message>
        <source>動作モード：</source>
        <translation>Operating mode:</translation>
    </message>
    <message>
        <source>ブザー</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>鳴らさない</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>鳴らす</source>
        <translation>On</translation>
    </message>
    <message>
        <source>アンチコリジョン</source>
        <translation>Anticollision</translation>
    </message>
    <message>
        <source>単独読み取り</source>
        <translation>Single tag</translation>
    </message>
    <message>
        <source>複数同時読み取り</source>
        <translation>Multiple tags</translation>
    </message>
    <message>
        <source>ポート状態：</source>
        <translation>Port state:</translation>
    </message>
    <message>
        <source>読み取りモード</source>
        <translation>Read mode</translation>
    </message>
    <message>
        <source>シングル読み取り</source>
        <translation>Single read</translation>
    </message>
    <message>
        <source>連続読み取り</source>
        <translation>Continuous read</translation>
    </message>
    <message>
        <source>読み取りﾓｰﾄﾞ ：</source>
        <translation>Read mode:</translation>
    </message>
    <message>
        <source>送信データ</source>
        <translation>Transmit data</translation>
    </message>
    <message>
        <source>ユーザーデータのみ</source>
        <translation>User data only</translation>
    </message>
    <message>
        <source>ユーザーデータ＋ＵＩＤ</source>
        <translation>User data + UID</translation>
    </message>
    <message>
        <source>送信データ ：</source>
        <translation>Transmit data:</translation>
    </message>
    <message>
        <source>通信スピード：</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>EEPROMへの書き込みを行う</source>
        <translation>Write to EEPROM</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kx9::TGuage1Dlg</name>
    <message>
        <source>変換実行中</source>
        <translation>In Progress</translation>
    </message>
</context>
<context>
    <name>kx9::TKX9AppForm</name>
    <message>
        <source>[Option] Language=%1 は使えません（ja または en）。日本語で表示します。</source>
        <translation>[Option] Language=%1 is not a language of this program (ja or en); showing Japanese.</translation>
    </message>
    <message>
        <source>ＫＸ９シリーズ&#x3000;デモプログラム</source>
        <translation>KX9 Series Demo Program</translation>
    </message>
    <message>
        <source>Ｔ</source>
        <translation>T</translation>
    </message>
    <message>
        <source>タグの動作モードの設定</source>
        <translation>Tag operating mode settings</translation>
    </message>
    <message>
        <source>Ｍ</source>
        <translation>M</translation>
    </message>
    <message>
        <source>動作モードの設定</source>
        <translation>Operating mode settings</translation>
    </message>
    <message>
        <source>Ｗ</source>
        <translation>W</translation>
    </message>
    <message>
        <source>タグへのデータの書き込み</source>
        <translation>Write data to a tag</translation>
    </message>
    <message>
        <source>Ｃ</source>
        <translation>C</translation>
    </message>
    <message>
        <source>コマンドモードへ</source>
        <translation>To command mode</translation>
    </message>
    <message>
        <source>Ａ</source>
        <translation>A</translation>
    </message>
    <message>
        <source>オートスキャンモードへ</source>
        <translation>To auto-scan mode</translation>
    </message>
    <message>
        <source>Ｉ</source>
        <translation>I</translation>
    </message>
    <message>
        <source>連続インベントリモードへ</source>
        <translation>To continuous Inventory mode</translation>
    </message>
    <message>
        <source>有効</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>再接続</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>受信データ</source>
        <translation>Received Data</translation>
    </message>
    <message>
        <source>ログ</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>コマンドモード</source>
        <translation>Command Mode</translation>
    </message>
    <message>
        <source>オートスキャン</source>
        <translation>Auto-Scan</translation>
    </message>
    <message>
        <source>連続インベントリ</source>
        <translation>Continuous Inventory</translation>
    </message>
    <message>
        <source>CSVﾌｧｲﾙ (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>ファイルを作成できません。
%1
%2</source>
        <translation>Cannot create the file.
%1
%2</translation>
    </message>
    <message>
        <source>0（RS-232C）、1（USB）、2（TCP/IP）のいずれかを設定してください。</source>
        <translation>Set one of 0 (RS-232C), 1 (USB) or 2 (TCP/IP).</translation>
    </message>
    <message>
        <source>1～65535 のポート番号を設定してください。</source>
        <translation>Set a port number from 1 to 65535.</translation>
    </message>
    <message>
        <source>ポートチェック</source>
        <translation>Port Check</translation>
    </message>
    <message>
        <source>ポートチェックはRS-232C（シリアル）接続とTCP/IP接続で使います。
USB接続では使えません。</source>
        <translation>Port check is for RS-232C (serial) and TCP/IP links.
It is not available on a USB link.</translation>
    </message>
    <message>
        <source>オプションファイルの %1=%2 では接続できません。
%3</source>
        <translation>Cannot connect with %1=%2 in the option file.
%3</translation>
    </message>
    <message>
        <source>オプションファイル %1 は通常のファイルではありません。既定の設定で起動し、このファイルには書き込みません。</source>
        <translation>The option file %1 is not a regular file. Starting with the default settings; the file will not be written.</translation>
    </message>
    <message>
        <source>オプションファイル %1 はテキストファイルではありません。既定の設定で起動し、このファイルには書き込みません。</source>
        <translation>The option file %1 is not a text file. Starting with the default settings; the file will not be written.</translation>
    </message>
    <message>
        <source>[%1] %2=%3 → %4（既定値）</source>
        <translation>[%1] %2=%3 → %4 (default)</translation>
    </message>
    <message>
        <source>[%1] %2=%3 → %4</source>
        <translation>[%1] %2=%3 → %4</translation>
    </message>
    <message>
        <source>オプションファイル %1 に読み取れない値がありました。次の値で起動します。
%2
このファイルを書き換える前に、元のファイルを %3 として残します。</source>
        <translation>The option file %1 has values that cannot be read. Starting with these values:
%2
Before the file is written, the original is kept as %3.</translation>
    </message>
</context>
<context>
    <name>kx9::TLEDContDlg</name>
    <message>
        <source>LED制御</source>
        <translation>LED control</translation>
    </message>
    <message>
        <source>LEDの選択</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>指定時間ON/OFF</source>
        <translation>ON/OFF for a time</translation>
    </message>
    <message>
        <source>点滅</source>
        <translation>Blink</translation>
    </message>
    <message>
        <source>常時ON/OFF</source>
        <translation>Steady ON/OFF</translation>
    </message>
    <message>
        <source>動作モード</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>点灯時間／ON/OFF</source>
        <translation>On time / ON/OFF</translation>
    </message>
    <message>
        <source>（時間：*50ms、ON-&gt;1,OFF-&gt;0）</source>
        <translation>(time: *50ms, ON-&gt;1, OFF-&gt;0)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kx9::TModeSet2Dlg</name>
    <message>
        <source>タグの動作モードの設定</source>
        <translation>Tag operating mode</translation>
    </message>
    <message>
        <source>R/WのEEPROMへの書き込み</source>
        <translation>Write to R/W EEPROM</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kx9::TOpenCom1Dlg</name>
    <message>
        <source>シリアルポートのオープン</source>
        <translation>Open Serial Port</translation>
    </message>
    <message>
        <source>通信速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>ポートの確認...</source>
        <translation>Show Ports...</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>シリアルポートが見つかりません（COM%1 を使用します）</source>
        <translation>No serial port found (using COM%1)</translation>
    </message>
    <message>
        <source>シリアルポートが見つかりません</source>
        <translation>No serial port found</translation>
    </message>
</context>
<context>
    <name>kx9::TParaSet1Dlg</name>
    <message>
        <source>------------- 設定&#x3000;OK! -----------------</source>
        <translation>------------- Settings OK! -----------------</translation>
    </message>
    <message>
        <source>///////////// 設定&#x3000;NG! /////////////////</source>
        <translation>///////////// Settings NG! /////////////////</translation>
    </message>
    <message>
        <source>ネットワークボードの設定</source>
        <translation>Network Board Settings</translation>
    </message>
    <message>
        <source>MACアドレス</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>TCP/IP（接続先）</source>
        <translation>TCP/IP (destination)</translation>
    </message>
    <message>
        <source>PORT（接続先）</source>
        <translation>PORT (destination)</translation>
    </message>
    <message>
        <source>マスク長</source>
        <translation>Mask length</translation>
    </message>
    <message>
        <source>(マスク有効桁数)</source>
        <translation>(prefix bits)</translation>
    </message>
    <message>
        <source>自動接続モード使用</source>
        <translation>Auto connect mode</translation>
    </message>
    <message>
        <source>通信スピード</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>送信タイミング</source>
        <translation>TX timing</translation>
    </message>
    <message>
        <source>無通信監視タイマー</source>
        <translation>Idle timeout</translation>
    </message>
    <message>
        <source>キープ・アライブ</source>
        <translation>Keep-alive</translation>
    </message>
    <message>
        <source>出荷時設定</source>
        <translation>Factory Defaults</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>次の設定値はネットワークボードから読み込めませんでした。
%1

</source>
        <translation>These settings could not be read from the network board:
%1

</translation>
    </message>
    <message>
        <source>「はい」: 表示中の値をすべて書き込み、ボードに保存します。
</source>
        <translation>Yes: write all the values shown and save them in the board.
</translation>
    </message>
    <message>
        <source>「いいえ」: 読み込めた設定値だけを書き込み、ボードに保存します。
</source>
        <translation>No: write only the settings that were read and save them in the board.
</translation>
    </message>
    <message>
        <source>「キャンセル」: 何も書き込まずに設定画面へ戻ります。</source>
        <translation>Cancel: write nothing and go back to the settings.</translation>
    </message>
    <message>
        <source>接続が切断されました</source>
        <translation>The connection was lost</translation>
    </message>
</context>
<context>
    <name>kx9::TParamSet3Dlg</name>
    <message>
        <source>R/Wのパラメータ設定</source>
        <translation>R/W parameters</translation>
    </message>
    <message>
        <source>R/WのID（RS485使用時以外は,0を設定）[0-255]</source>
        <translation>R/W ID (0 unless RS485 is used) [0-255]</translation>
    </message>
    <message>
        <source>リトライ回数（２で１回リトライを行う）</source>
        <translation>Retry count (2 = one retry)</translation>
    </message>
    <message>
        <source>ブロックサイズ(Tag-it HFI, I-code SLIの場合は4)</source>
        <translation>Block size (4 for Tag-it HFI, I-code SLI)</translation>
    </message>
    <message>
        <source>R/WのAFI値の設定値（16進[0-255]）</source>
        <translation>R/W AFI value (hex [0-255])</translation>
    </message>
    <message>
        <source>RDLOOPモード：&#x3000;読み出しスタートブロック（0-255）</source>
        <translation>RDLOOP mode: read start block (0-255)</translation>
    </message>
    <message>
        <source>RDLOOPモード：&#x3000;読み出しデータ長（0-255)</source>
        <translation>RDLOOP mode: read data length (0-255)</translation>
    </message>
    <message>
        <source>アンチコリジョン処理の設定</source>
        <translation>Anticollision processing</translation>
    </message>
    <message>
        <source>通常処理</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>高速処理</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>インベントリコマンド時のAFI値</source>
        <translation>AFI value on Inventory</translation>
    </message>
    <message>
        <source>使用しない</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>使用する</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>インベントリ時のトリガー入力</source>
        <translation>Trigger input on Inventory</translation>
    </message>
    <message>
        <source>無効</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>有効</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>ブザー種別の設定（ハード設定）</source>
        <translation>Buzzer type (hardware)</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>ブザー音大</source>
        <translation>Loud</translation>
    </message>
    <message>
        <source>IOPORT3の機能</source>
        <translation>IOPORT3 function</translation>
    </message>
    <message>
        <source>RS485制御信号</source>
        <translation>RS485 control signal</translation>
    </message>
    <message>
        <source>エラー出力</source>
        <translation>Error output</translation>
    </message>
    <message>
        <source>ノーリードコマンド</source>
        <translation>No-read command</translation>
    </message>
    <message>
        <source>シンプルライトコマンド時UIDを使用</source>
        <translation>Use UID on simple write</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>する</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>タグの選択を行う</source>
        <translation>Tag select</translation>
    </message>
    <message>
        <source>TI,my-d,フィリップス</source>
        <translation>TI, my-d, Philips</translation>
    </message>
    <message>
        <source>富士通</source>
        <translation>Fujitsu</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kx9::TPingDlg</name>
    <message>
        <source>Pingの実行</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>～</source>
        <translation>-</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>詳細メッセージ</source>
        <translation>Detailed messages</translation>
    </message>
    <message>
        <source>検索中...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>レスポンス待ち&#x3000;タイムオーバー</source>
        <translation>Reply wait time-out</translation>
    </message>
    <message>
        <source>Pingの実行...</source>
        <translation>Ping...</translation>
    </message>
</context>
<context>
    <name>kx9::TPortCheck1</name>
    <message>
        <source>ポートのチェック</source>
        <translation>Port Check</translation>
    </message>
    <message>
        <source>ポートが開けません！！</source>
        <translation>Cannot open the port!</translation>
    </message>
    <message>
        <source>再試行</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>ＣＯＭポート</source>
        <translation>COM Port</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kx9::TPortSetDlg</name>
    <message>
        <source>COMポートの設定</source>
        <translation>COM Port Settings</translation>
    </message>
    <message>
        <source>ポートの指定</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kx9::TRYSelDlg</name>
    <message>
        <source>アンテナの選択</source>
        <translation>Antenna select</translation>
    </message>
    <message>
        <source>アンテナ%1</source>
        <translation>Antenna %1</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kx9::TSPTUsbC1</name>
    <message>
        <source>USB のリーダーを開く権限がありません。udev 規則 70-kx9monitor.rules（パッケージが /usr/lib/udev/rules.d/ に入れます。DeviceIds を変えたときは /etc/udev/rules.d/ に写して ID を足してください）を入れ、リーダーを挿し直してください。</source>
        <translation>No permission to open the USB reader. Install the udev rule 70-kx9monitor.rules (the package puts it in /usr/lib/udev/rules.d/; if you changed DeviceIds, copy it to /etc/udev/rules.d/ and add the IDs), then plug the reader in again.</translation>
    </message>
</context>
<context>
    <name>kx9::TSerialParamDlg</name>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>奇数</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>偶数</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>1.5 はデータビット 5 のときだけ使えます</source>
        <translation>1.5 is valid only with 5 data bits</translation>
    </message>
    <message>
        <source>ハードウェア (RTS/CTS)</source>
        <translation>Hardware (RTS/CTS)</translation>
    </message>
    <message>
        <source>通信速度 (bit/s)</source>
        <translation>Speed (bit/s)</translation>
    </message>
    <message>
        <source>データビット</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>パリティ</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>ストップビット</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>フロー制御</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>COM%1 の通信パラメータ</source>
        <translation>COM%1 Serial Parameters</translation>
    </message>
</context>
<context>
    <name>kx9::TSetAnt1Rom1Dlg</name>
    <message>
        <source>ダイアログ</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Ｉ／Ｏポートの設定</source>
        <translation>I/O ports</translation>
    </message>
    <message>
        <source>入／出力ポート</source>
        <translation>Input/output port</translation>
    </message>
    <message>
        <source>デフォルト値</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Ｉ／Ｏポート%1</source>
        <translation>I/O port %1</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>トリガー</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>ブザー</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>メモリースイッチ</source>
        <translation>Memory switches</translation>
    </message>
    <message>
        <source>出力モード（ロングレンジ）</source>
        <translation>Output mode (long range)</translation>
    </message>
    <message>
        <source>無効</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>有効</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>外部アンテナの自動切り替え機能</source>
        <translation>External antenna auto-switching</translation>
    </message>
    <message>
        <source>アンテナの選択：</source>
        <translation>Antenna select:</translation>
    </message>
    <message>
        <source>通常ポート</source>
        <translation>Normal port</translation>
    </message>
    <message>
        <source>拡張ポート</source>
        <translation>Extension port</translation>
    </message>
    <message>
        <source>自動切替のポートの選択(P45,P55)</source>
        <translation>Auto-switch port (P45,P55)</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>する</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>カスケード接続</source>
        <translation>Cascade connection</translation>
    </message>
    <message>
        <source>行う</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>行わない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>自動切り替え時のパワー制御</source>
        <translation>Power control on auto-switch</translation>
    </message>
    <message>
        <source>アンテナのIDを出力する（識別機能有効）</source>
        <translation>Output antenna ID (identification on)</translation>
    </message>
    <message>
        <source>カスケード接続の設定...</source>
        <translation>Cascade settings...</translation>
    </message>
    <message>
        <source>書き込み(&amp;O)</source>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>Ca&amp;ncel</translation>
    </message>
</context>
<context>
    <name>kx9::TSetEAS1Dlg</name>
    <message>
        <source>EASモードの設定</source>
        <translation>EAS mode</translation>
    </message>
    <message>
        <source>ＥＡＳ&#x3000;有効</source>
        <translation>EAS enabled</translation>
    </message>
    <message>
        <source>ＥＡＳ&#x3000;無効</source>
        <translation>EAS disabled</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kx9::TSetEEPROM2Dlg</name>
    <message>
        <source>Ｒ／ＷのEEPROM2の設定</source>
        <translation>R/W EEPROM2 settings</translation>
    </message>
    <message>
        <source>切り替え基板カスケード接続</source>
        <translation>Switch board cascade</translation>
    </message>
    <message>
        <source>使用するアンテナ数（0-8[0:未使用時]）</source>
        <translation>Antennas used (0-8 [0: unused])</translation>
    </message>
    <message>
        <source>アンテナ出力</source>
        <translation>Antenna outputs</translation>
    </message>
    <message>
        <source>切り替え後のウエイト時間</source>
        <translation>Wait time after switching</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>アドレス５</source>
        <translation>Address 5</translation>
    </message>
    <message>
        <source>アドレス６</source>
        <translation>Address 6</translation>
    </message>
    <message>
        <source>アドレス７</source>
        <translation>Address 7</translation>
    </message>
    <message>
        <source>アドレス８</source>
        <translation>Address 8</translation>
    </message>
    <message>
        <source>検査モード</source>
        <translation>Inspection mode</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kx9::TSetIPAddr1Dlg</name>
    <message>
        <source>ＰＣ側のＴＣＰ／ＩＰの設定</source>
        <translation>PC TCP/IP Settings</translation>
    </message>
    <message>
        <source>ＰＣのTCP/IPの設定</source>
        <translation>TCP/IP settings of this PC</translation>
    </message>
    <message>
        <source>TCP/IP動作モード（PC側）</source>
        <translation>TCP/IP mode (PC side)</translation>
    </message>
    <message>
        <source>クライアント</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>ポート番号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>接続先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>IPアドレス</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>ネットワーク接続...</source>
        <translation>Network Connections...</translation>
    </message>
    <message>
        <source>接続</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ネットワーク接続</source>
        <translation>Network Connections</translation>
    </message>
    <message>
        <source>ネットワーク接続の設定画面が見つかりません。
デスクトップのネットワーク設定、または ip addr / nmcli で確認してください。</source>
        <translation>No network connection settings tool was found.
Check the desktop&apos;s network settings, or use ip addr / nmcli.</translation>
    </message>
</context>
<context>
    <name>kx9::TSetRom1Dlg</name>
    <message>
        <source>ダイアログ</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>動作モード</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>デフォルト(&amp;I)</source>
        <translation>&amp;Defaults</translation>
    </message>
</context>
<context>
    <name>kx9::TSetTCPIPDlg</name>
    <message>
        <source>LAN接続の設定</source>
        <translation>LAN Connection Settings</translation>
    </message>
    <message>
        <source>動作モード</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>クライアント</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>サーバモード</source>
        <translation>Server mode</translation>
    </message>
    <message>
        <source>ポート番号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>クライアントモード</source>
        <translation>Client mode</translation>
    </message>
    <message>
        <source>サーバのアドレス</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>接続</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>TCP/IP 接続中...</source>
        <translation>Connecting TCP/IP...</translation>
    </message>
    <message>
        <source>ポート番号「%1」は使用できません。1～65535の範囲で入力してください。</source>
        <translation>Port number &quot;%1&quot; cannot be used. Enter a port from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>kx9::TTComXDlg</name>
    <message>
        <source>ISO15693_StayQuit受信</source>
        <translation>ISO15693_StayQuit received</translation>
    </message>
    <message>
        <source>ISO15693_WriteSingleBlock受信</source>
        <translation>ISO15693_WriteSingleBlock received</translation>
    </message>
    <message>
        <source>ISO15693_LockBlock受信</source>
        <translation>ISO15693_LockBlock received</translation>
    </message>
    <message>
        <source>ISO15693_WriteMultiBlock受信</source>
        <translation>ISO15693_WriteMultiBlock received</translation>
    </message>
    <message>
        <source>ISO15693_SelectTag受信</source>
        <translation>ISO15693_SelectTag received</translation>
    </message>
    <message>
        <source>ISO15693_ResetToReady受信</source>
        <translation>ISO15693_ResetToReady received</translation>
    </message>
    <message>
        <source>ISO15693_WriteAFI受信</source>
        <translation>ISO15693_WriteAFI received</translation>
    </message>
    <message>
        <source>ISO15693_LockAFI受信</source>
        <translation>ISO15693_LockAFI received</translation>
    </message>
    <message>
        <source>ISO15693_WrietDSFID受信</source>
        <translation>ISO15693_WrietDSFID received</translation>
    </message>
    <message>
        <source>ISO15693_LockDSFID受信</source>
        <translation>ISO15693_LockDSFID received</translation>
    </message>
    <message>
        <source>ISO15693_WriteBytes受信</source>
        <translation>ISO15693_WriteBytes received</translation>
    </message>
    <message>
        <source>ISO15693_Write2Blocks受信</source>
        <translation>ISO15693_Write2Blocks received</translation>
    </message>
    <message>
        <source>ISO15693_Lock2Blocks受信</source>
        <translation>ISO15693_Lock2Blocks received</translation>
    </message>
    <message>
        <source>TI_InventoryRead受信</source>
        <translation>TI_InventoryRead received</translation>
    </message>
    <message>
        <source>TI_InventoryMultiRead受信</source>
        <translation>TI_InventoryMultiRead received</translation>
    </message>
    <message>
        <source>TI_InventoryGetSystemInfo受信</source>
        <translation>TI_InventoryGetSystemInfo received</translation>
    </message>
    <message>
        <source>TI_InventoryGetSecInfo受信</source>
        <translation>TI_InventoryGetSecInfo received</translation>
    </message>
    <message>
        <source>TI_KillCommand受信</source>
        <translation>TI_KillCommand received</translation>
    </message>
    <message>
        <source>TI_WRSIBK_Psw受信</source>
        <translation>TI_WRSIBK_Psw received</translation>
    </message>
    <message>
        <source>SLI_InventoryRead受信</source>
        <translation>SLI_InventoryRead received</translation>
    </message>
    <message>
        <source>SLI_FastInventoryRead受信</source>
        <translation>SLI_FastInventoryRead received</translation>
    </message>
    <message>
        <source>SLI_SetEASCommand受信</source>
        <translation>SLI_SetEASCommand received</translation>
    </message>
    <message>
        <source>SLI_ResetEASCommand受信</source>
        <translation>SLI_ResetEASCommand received</translation>
    </message>
    <message>
        <source>SLI_LockEASCommand受信</source>
        <translation>SLI_LockEASCommand received</translation>
    </message>
    <message>
        <source>SLI_EASAlarmCommand受信</source>
        <translation>SLI_EASAlarmCommand received</translation>
    </message>
    <message>
        <source>CRCエラー</source>
        <translation>CRC error</translation>
    </message>
    <message>
        <source>CMD_TIME_OVER受信</source>
        <translation>CMD_TIME_OVER received</translation>
    </message>
    <message>
        <source>タグデータ受信エラー</source>
        <translation>Tag data receive error</translation>
    </message>
    <message>
        <source>タグからの応答なし</source>
        <translation>No reply from tag</translation>
    </message>
    <message>
        <source>データ数エラー</source>
        <translation>Data count error</translation>
    </message>
    <message>
        <source>コマンドのサム値エラー</source>
        <translation>Command SUM error</translation>
    </message>
    <message>
        <source>コマンドのＩＤ値のエラー</source>
        <translation>Command ID error</translation>
    </message>
    <message>
        <source>不正なコマンド</source>
        <translation>Invalid command</translation>
    </message>
    <message>
        <source>DousaModeSet_CMD受信</source>
        <translation>DousaModeSet_CMD received</translation>
    </message>
    <message>
        <source>S6700ModeSet_CMD受信</source>
        <translation>S6700ModeSet_CMD received</translation>
    </message>
    <message>
        <source>GETUIDNUMBER_CMD受信</source>
        <translation>GETUIDNUMBER_CMD received</translation>
    </message>
    <message>
        <source>受信UID数: %1</source>
        <translation>UIDs received: %1</translation>
    </message>
    <message>
        <source>GETUIDDATA_CMD受信</source>
        <translation>GETUIDDATA_CMD received</translation>
    </message>
    <message>
        <source>ROMバージョン取得</source>
        <translation>Get ROM version</translation>
    </message>
    <message>
        <source>機種名の取得</source>
        <translation>Get model name</translation>
    </message>
    <message>
        <source>SELANTENA_CMD受信</source>
        <translation>SELANTENA_CMD received</translation>
    </message>
    <message>
        <source>ISO15693_Inventory受信</source>
        <translation>ISO15693_Inventory received</translation>
    </message>
    <message>
        <source>ISO15693_ReadSingleBlock受信</source>
        <translation>ISO15693_ReadSingleBlock received</translation>
    </message>
    <message>
        <source>ISO15693_ReadMultiBlock受信</source>
        <translation>ISO15693_ReadMultiBlock received</translation>
    </message>
    <message>
        <source>ISO15693_GetMBlockSecSt受信</source>
        <translation>ISO15693_GetMBlockSecSt received</translation>
    </message>
    <message>
        <source>ISO15693_ReadBytes受信</source>
        <translation>ISO15693_ReadBytes received</translation>
    </message>
    <message>
        <source>ISO15693_GetSystemInfo受信</source>
        <translation>ISO15693_GetSystemInfo received</translation>
    </message>
    <message>
        <source>??? NACK受信</source>
        <translation>??? NACK received</translation>
    </message>
    <message>
        <source>ＲＯＭのバージョン情報</source>
        <translation>ROM version</translation>
    </message>
    <message>
        <source>機種名（ModelName）の取得</source>
        <translation>Get model name (ModelName)</translation>
    </message>
    <message>
        <source>NACK 受信</source>
        <translation>NACK received</translation>
    </message>
    <message>
        <source>ＲＯＭのバージョン情報 取得ＯＫ</source>
        <translation>ROM version OK</translation>
    </message>
    <message>
        <source>機種名（ModelName）の取得ＯＫ</source>
        <translation>Get model name (ModelName) OK</translation>
    </message>
</context>
<context>
    <name>kx9::TTelNetCont1Dlg</name>
    <message>
        <source>テルネットの制御</source>
        <translation>Telnet Control</translation>
    </message>
    <message>
        <source>レスポンス待ち&#x3000;タイムオーバー</source>
        <translation>Reply wait time-out</translation>
    </message>
</context>
<context>
    <name>kx9::TWrData1Dlg</name>
    <message>
        <source>１ブロック書込</source>
        <translation>Write 1 Block</translation>
    </message>
    <message>
        <source>アドレス(HEX)</source>
        <translation>Address (hex)</translation>
    </message>
    <message>
        <source>データ(HEX)</source>
        <translation>Data (hex)</translation>
    </message>
    <message>
        <source>上位バイト</source>
        <translation>High byte</translation>
    </message>
    <message>
        <source>下位バイト</source>
        <translation>Low byte</translation>
    </message>
</context>
<context>
    <name>kx9::TWritePwdDlg</name>
    <message>
        <source>パスワード(HEX)</source>
        <translation>Password (hex)</translation>
    </message>
    <message>
        <source>上位バイト</source>
        <translation>High byte</translation>
    </message>
    <message>
        <source>下位バイト</source>
        <translation>Low byte</translation>
    </message>
</context>
<context>
    <name>kx9::TagActionUtil</name>
    <message>
        <source>TagWriteNum（%1）は255を超えているため、255バイトまでに制限します。</source>
        <translation>TagWriteNum (%1) is over 255; writing at most 255 bytes.</translation>
    </message>
</context>
<context>
    <name>kx9::TagActions</name>
    <message>
        <source>ブロックＮＯ</source>
        <translation>Block No.</translation>
    </message>
    <message>
        <source>設定値の入力</source>
        <translation>Enter Values</translation>
    </message>
    <message>
        <source>ブロック数</source>
        <translation>Block count</translation>
    </message>
    <message>
        <source>AFI値(Hex)</source>
        <translation>AFI (hex)</translation>
    </message>
    <message>
        <source>データ（文字列）</source>
        <translation>Data (text)</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>GetBlock コマンド</source>
        <translation>GetBlock Command</translation>
    </message>
    <message>
        <source>PutBlockLock コマンド</source>
        <translation>PutBlockLock Command</translation>
    </message>
    <message>
        <source>PutBlock&#x3000;コマンド</source>
        <translation>PutBlock Command</translation>
    </message>
    <message>
        <source>データ（４文字）</source>
        <translation>Data (4 chars)</translation>
    </message>
    <message>
        <source>LockBlock&#x3000;コマンド</source>
        <translation>LockBlock Command</translation>
    </message>
    <message>
        <source>SID_Poll&#x3000;コマンド</source>
        <translation>SID_Poll Command</translation>
    </message>
    <message>
        <source>マスクビット長</source>
        <translation>Mask bit length</translation>
    </message>
    <message>
        <source>データ（１６進）</source>
        <translation>Data (hex)</translation>
    </message>
    <message>
        <source>書き込みデータの入力</source>
        <translation>Enter Write Data</translation>
    </message>
    <message>
        <source>データ（８文字）</source>
        <translation>Data (8 chars)</translation>
    </message>
    <message>
        <source>書き込みデータの設定</source>
        <translation>Write Data</translation>
    </message>
    <message>
        <source>アドレス位置（0-9）</source>
        <translation>Address (0-9)</translation>
    </message>
    <message>
        <source>データ(hex: 0-ff)</source>
        <translation>Data (hex: 0-ff)</translation>
    </message>
    <message>
        <source>RPビットを有効とする為に、Lockしますが宜しいですか？</source>
        <translation>Enabling the RP bit locks the block. Continue?</translation>
    </message>
    <message>
        <source>AFI値の設定</source>
        <translation>Set AFI Value</translation>
    </message>
    <message>
        <source>AFI値の設定: ブロック10を読み込めなかったため、書き込みを中止しました</source>
        <translation>Set AFI value: block 10 could not be read; write cancelled</translation>
    </message>
    <message>
        <source>AFI値の設定: ブロック10の読み込みデータが%1バイトしかないため、書き込みを中止しました</source>
        <translation>Set AFI value: block 10 returned only %1 bytes; write cancelled</translation>
    </message>
    <message>
        <source>ブロックＮＯ（０－Ｂ）</source>
        <translation>Block No. (0-B)</translation>
    </message>
    <message>
        <source>データ(HEX)</source>
        <translation>Data (hex)</translation>
    </message>
    <message>
        <source>KILLコマンドを実行するとタグが使用できなくなりますが、コマンドを実行しますか？</source>
        <translation>The KILL command makes the tag unusable for good. Run the command?</translation>
    </message>
    <message>
        <source>データ数[1-255]</source>
        <translation>Data count [1-255]</translation>
    </message>
    <message>
        <source>読み取り範囲の入力</source>
        <translation>Enter Read Range</translation>
    </message>
    <message>
        <source>データ（Hex）[１バイト２桁 例：00 01 02 03]</source>
        <translation>Data (hex) [2 digits per byte, e.g. 00 01 02 03]</translation>
    </message>
    <message>
        <source>書き込みできません</source>
        <translation>Cannot Write</translation>
    </message>
    <message>
        <source>ＵＩＤデータの取得</source>
        <translation>Get UID Data</translation>
    </message>
    <message>
        <source>取得するUIDの番号を入力してください(１～)</source>
        <translation>Enter the number of the UID to get (1-)</translation>
    </message>
    <message>
        <source>データ（%1文字）</source>
        <translation>Data (%1 chars)</translation>
    </message>
    <message>
        <source>タグデータの書き込み</source>
        <translation>Write Tag Data</translation>
    </message>
    <message>
        <source>書き込み成功！！</source>
        <translation>Write succeeded!</translation>
    </message>
    <message>
        <source>書き込み失敗！！</source>
        <translation>Write failed!</translation>
    </message>
</context>
<context>
    <name>kx9::TagGrid</name>
    <message>
        <source>データ数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>受信データ</source>
        <translation>Received Data</translation>
    </message>
    <message>
        <source>ＵＩＤ</source>
        <translation>UID</translation>
    </message>
</context>
<context>
    <name>kx9::TagList</name>
    <message>
        <source>読みとり総数： %1</source>
        <translation>Total read: %1</translation>
    </message>
</context>
<context>
    <name>kx9::TcpServerChannel</name>
    <message>
        <source>TCPポート%1で接続を待つことが出来ません!!

  %2</source>
        <translation>Cannot listen for connections on TCP port %1!!

  %2</translation>
    </message>
</context>
<context>
    <name>kx9::TermiosSerialBackend</name>
    <message>
        <source>このCOM番号に割り当てられたデバイスがありません</source>
        <translation>No device is assigned to this COM number</translation>
    </message>
</context>
<context>
    <name>kx9::WaitBox</name>
    <message>
        <source>しばらくお待ちください</source>
        <translation>Please Wait</translation>
    </message>
</context>
<context>
    <name>kx9::gate::BitControls</name>
    <message>
        <source>%1h:（一覧にない値）</source>
        <translation>%1h: (value not in the list)</translation>
    </message>
</context>
<context>
    <name>kx9::gate::CountLog</name>
    <message>
        <source>人数１</source>
        <translation>People 1</translation>
    </message>
    <message>
        <source>アラーム１</source>
        <translation>Alarms 1</translation>
    </message>
    <message>
        <source>人数２</source>
        <translation>People 2</translation>
    </message>
    <message>
        <source>アラーム２</source>
        <translation>Alarms 2</translation>
    </message>
    <message>
        <source>人数１（入）</source>
        <translation>People 1 (in)</translation>
    </message>
    <message>
        <source>アラーム１（入）</source>
        <translation>Alarms 1 (in)</translation>
    </message>
    <message>
        <source>人数１（出）</source>
        <translation>People 1 (out)</translation>
    </message>
    <message>
        <source>アラーム１（出）</source>
        <translation>Alarms 1 (out)</translation>
    </message>
    <message>
        <source>人数２（入）</source>
        <translation>People 2 (in)</translation>
    </message>
    <message>
        <source>アラーム２（入）</source>
        <translation>Alarms 2 (in)</translation>
    </message>
    <message>
        <source>人数２（出）</source>
        <translation>People 2 (out)</translation>
    </message>
    <message>
        <source>アラーム２（出）</source>
        <translation>Alarms 2 (out)</translation>
    </message>
    <message>
        <source>人数３（入）</source>
        <translation>People 3 (in)</translation>
    </message>
    <message>
        <source>アラーム３（入）</source>
        <translation>Alarms 3 (in)</translation>
    </message>
    <message>
        <source>人数３（出）</source>
        <translation>People 3 (out)</translation>
    </message>
    <message>
        <source>アラーム３（出）</source>
        <translation>Alarms 3 (out)</translation>
    </message>
    <message>
        <source>ログファイルが作成できません。
%1</source>
        <translation>Cannot create the log file.
%1</translation>
    </message>
    <message>
        <source>ログファイルがオープンできません。
%1</source>
        <translation>Cannot open the log file.
%1</translation>
    </message>
    <message>
        <source>%1 の「%2」は Windows のパスのため、ログファイルを作成できません。
オプションファイルの %1 を、このコンピューターのパスに直してください。</source>
        <translation>%1 &quot;%2&quot; is a Windows path; the log file cannot be created.
Change %1 in the option file to a path on this computer.</translation>
    </message>
</context>
<context>
    <name>kx9::gate::GateCountDialog</name>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>ゲート１</source>
        <translation>Gate 1</translation>
    </message>
    <message>
        <source>ゲート２</source>
        <translation>Gate 2</translation>
    </message>
    <message>
        <source>通路１（入）</source>
        <translation>Lane 1 (in)</translation>
    </message>
    <message>
        <source>通路１（出）</source>
        <translation>Lane 1 (out)</translation>
    </message>
    <message>
        <source>通路２（入）</source>
        <translation>Lane 2 (in)</translation>
    </message>
    <message>
        <source>通路２（出）</source>
        <translation>Lane 2 (out)</translation>
    </message>
    <message>
        <source>通路３（入）</source>
        <translation>Lane 3 (in)</translation>
    </message>
    <message>
        <source>通路３（出）</source>
        <translation>Lane 3 (out)</translation>
    </message>
    <message>
        <source>人数</source>
        <translation>People</translation>
    </message>
    <message>
        <source>人</source>
        <translation>persons</translation>
    </message>
    <message>
        <source>アラーム</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>回</source>
        <translation>times</translation>
    </message>
    <message>
        <source>マニュアル時のデータ読み込みタイミング</source>
        <translation>Read interval in manual mode</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>カウントモード</source>
        <translation>Count mode</translation>
    </message>
    <message>
        <source>マニュアル</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>オート</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>経過時間（秒）</source>
        <translation>Elapsed time (s)</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>kx9::gate::GateDialogs</name>
    <message>
        <source>ピー&#x3000;～</source>
        <translation>Beeeep ~</translation>
    </message>
    <message>
        <source>ピッ、ピッ、･･･</source>
        <translation>Beep, beep, ...</translation>
    </message>
    <message>
        <source>ピロ、ロ、･･･</source>
        <translation>Pi-ro-ro, ...</translation>
    </message>
    <message>
        <source>ツートトツー、･･･</source>
        <translation>Dah-di-di-dah, ...</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>大</source>
        <translation>High</translation>
    </message>
    <message>
        <source>0.25 ｓec</source>
        <translation>0.25 sec</translation>
    </message>
    <message>
        <source>0.5 ｓec</source>
        <translation>0.5 sec</translation>
    </message>
    <message>
        <source>1.0 ｓec</source>
        <translation>1.0 sec</translation>
    </message>
    <message>
        <source>10.0 ｓec</source>
        <translation>10.0 sec</translation>
    </message>
    <message>
        <source>消灯</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>点滅</source>
        <translation>Blink</translation>
    </message>
    <message>
        <source>点灯</source>
        <translation>On</translation>
    </message>
    <message>
        <source>フラッシング</source>
        <translation>Flashing</translation>
    </message>
    <message>
        <source>順方向</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>逆方向</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>出力しない</source>
        <translation>No output</translation>
    </message>
    <message>
        <source>出力する</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>無効</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>有効</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>EEPROM有効</source>
        <translation>EEPROM setting</translation>
    </message>
    <message>
        <source>EASモード</source>
        <translation>EAS mode</translation>
    </message>
    <message>
        <source>テストモード</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>ベースタイム&#x3000;×</source>
        <translation>Base time ×</translation>
    </message>
    <message>
        <source>00h:おはようございます</source>
        <translation>00h: &quot;Good morning&quot;</translation>
    </message>
    <message>
        <source>01h:おつかれさまでした</source>
        <translation>01h: &quot;Thank you, goodbye&quot;</translation>
    </message>
    <message>
        <source>02h:いってらっしゃい</source>
        <translation>02h: &quot;Have a nice day&quot;</translation>
    </message>
    <message>
        <source>03h:おかえりなさい</source>
        <translation>03h: &quot;Welcome back&quot;</translation>
    </message>
    <message>
        <source>04h:ピンポンパンポン(音階：右上り)</source>
        <translation>04h: Chime (rising)</translation>
    </message>
    <message>
        <source>05h:ピンポンパンポン(音階：右下り)</source>
        <translation>05h: Chime (falling)</translation>
    </message>
    <message>
        <source>06h:ウー&#x3000;・&#x3000;・&#x3000;・     (音階：右上り後右下り)</source>
        <translation>06h: Siren (rising, then falling)</translation>
    </message>
    <message>
        <source>07h:ピンポンパンポン(音階：右上り後右下り)</source>
        <translation>07h: Chime (rising, then falling)</translation>
    </message>
    <message>
        <source>00h:ピンポンパンポン(音階：右上り)</source>
        <translation>00h: Chime (rising)</translation>
    </message>
    <message>
        <source>01h:ピンポンパンポン(音階：右下り)</source>
        <translation>01h: Chime (falling)</translation>
    </message>
    <message>
        <source>02h:ウー&#x3000;・&#x3000;・&#x3000;・     (音階：右上り後右下り)</source>
        <translation>02h: Siren (rising, then falling)</translation>
    </message>
    <message>
        <source>03h:ピンポンパンポン(音階：右上り後右下り)</source>
        <translation>03h: Chime (rising, then falling)</translation>
    </message>
    <message>
        <source>04h:おはようございます</source>
        <translation>04h: &quot;Good morning&quot;</translation>
    </message>
    <message>
        <source>05h:おつかれさまでした</source>
        <translation>05h: &quot;Thank you, goodbye&quot;</translation>
    </message>
    <message>
        <source>06h:いってらっしゃい</source>
        <translation>06h: &quot;Have a nice day&quot;</translation>
    </message>
    <message>
        <source>07h:おかえりなさい</source>
        <translation>07h: &quot;Welcome back&quot;</translation>
    </message>
    <message>
        <source>08h:カウンターまでお戻りください</source>
        <translation>08h: &quot;Please return to the counter&quot;</translation>
    </message>
    <message>
        <source>09h:不正持ち出しです。カウンターまでお戻りください</source>
        <translation>09h: &quot;Item not checked out. Please return to the counter&quot;</translation>
    </message>
    <message>
        <source>0ah:カード読取エラーです</source>
        <translation>0ah: &quot;Card read error&quot;</translation>
    </message>
    <message>
        <source>0bh:ここから先は立ち入り禁止です</source>
        <translation>0bh: &quot;No entry beyond this point&quot;</translation>
    </message>
    <message>
        <source>0ch:ピー</source>
        <translation>0ch: Beeeep</translation>
    </message>
    <message>
        <source>0dh:ピッピッピッピッ</source>
        <translation>0dh: Beep-beep-beep-beep</translation>
    </message>
    <message>
        <source>0eh:ピロロロロ</source>
        <translation>0eh: Pi-ro-ro-ro-ro</translation>
    </message>
    <message>
        <source>0fh:ツートトツー</source>
        <translation>0fh: Dah-di-di-dah</translation>
    </message>
</context>
<context>
    <name>kx9::gate::TEEPROM_RWDlg</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>書込み</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>読込み</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>書込ワード数</source>
        <translation>Words to write</translation>
    </message>
    <message>
        <source>読込ワード数</source>
        <translation>Words to read</translation>
    </message>
    <message>
        <source>Hexデータ (MAX ： FFFF)</source>
        <translation>Hex data (max: FFFF)</translation>
    </message>
    <message>
        <source>データ</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>kx9::gate::TGBuzLedDlg</name>
    <message>
        <source>メロディ＆LEDランプ制御</source>
        <translation>Melody &amp; LED lamp control</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>制御モード</source>
        <translation>Control mode</translation>
    </message>
    <message>
        <source>ブザー／メロディ制御モード</source>
        <translation>Buzzer/melody mode</translation>
    </message>
    <message>
        <source>制御しない</source>
        <translation>No control</translation>
    </message>
    <message>
        <source>ブザー使用</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>メロディ使用</source>
        <translation>Melody</translation>
    </message>
    <message>
        <source>音量制御を行う（W30のみ有効）</source>
        <translation>Control the volume (W30 only)</translation>
    </message>
    <message>
        <source>鳴動時間、ランプ点灯時間のパラメータ有効</source>
        <translation>Use the sound and lamp time parameter</translation>
    </message>
    <message>
        <source>音の選択</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>音量の選択</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>［W30でのみ有効、０で音量OFF］</source>
        <translation>[W30 only; 0 = volume off]</translation>
    </message>
    <message>
        <source>ランプ制御モード</source>
        <translation>Lamp mode</translation>
    </message>
    <message>
        <source>点滅</source>
        <translation>Blink</translation>
    </message>
    <message>
        <source>点灯</source>
        <translation>On</translation>
    </message>
    <message>
        <source>点灯フラッシング</source>
        <translation>On, flashing</translation>
    </message>
    <message>
        <source>制御時間</source>
        <translation>Duration</translation>
    </message>
</context>
<context>
    <name>kx9::gate::TGDispOutStateDlg</name>
    <message>
        <source>表示＆出力状態</source>
        <translation>Display &amp; output state</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ブザー／ＬＥＤ制御</source>
        <translation>Buzzer/LED</translation>
    </message>
    <message>
        <source>パネルＬＥＤ／リレー制御</source>
        <translation>Panel LED/relay</translation>
    </message>
    <message>
        <source>汎用I/O</source>
        <translation>General I/O</translation>
    </message>
    <message>
        <source>入側のブザー／音声出力</source>
        <translation>In-side buzzer/voice</translation>
    </message>
    <message>
        <source>出側のブザー／音声出力</source>
        <translation>Out-side buzzer/voice</translation>
    </message>
    <message>
        <source>エラー時のブザー／音声出力</source>
        <translation>Buzzer/voice on error</translation>
    </message>
    <message>
        <source>ランプLED&#x3000;ゲート0点灯</source>
        <translation>Lamp LED gate 0 on</translation>
    </message>
    <message>
        <source>ランプLED&#x3000;ゲート1点灯</source>
        <translation>Lamp LED gate 1 on</translation>
    </message>
    <message>
        <source>ランプLED&#x3000;ゲート2点灯</source>
        <translation>Lamp LED gate 2 on</translation>
    </message>
    <message>
        <source>ランプLED&#x3000;ゲート3点灯</source>
        <translation>Lamp LED gate 3 on</translation>
    </message>
    <message>
        <source>焦電センサー入力確認用ＬＥＤ</source>
        <translation>Pyroelectric sensor input LED</translation>
    </message>
    <message>
        <source>基板上のタグ読取確認用LED</source>
        <translation>On-board tag read LED</translation>
    </message>
    <message>
        <source>入側LED</source>
        <translation>In-side LED</translation>
    </message>
    <message>
        <source>出側LED</source>
        <translation>Out-side LED</translation>
    </message>
    <message>
        <source>エラー表示LED</source>
        <translation>Error LED</translation>
    </message>
    <message>
        <source>外部リレー出力</source>
        <translation>External relay output</translation>
    </message>
    <message>
        <source>レディ表示用LED</source>
        <translation>Ready LED</translation>
    </message>
    <message>
        <source>リレー出力１</source>
        <translation>Relay output 1</translation>
    </message>
    <message>
        <source>リレー出力２</source>
        <translation>Relay output 2</translation>
    </message>
    <message>
        <source>リレー出力３</source>
        <translation>Relay output 3</translation>
    </message>
    <message>
        <source>汎用ＩＯ１</source>
        <translation>General IO 1</translation>
    </message>
    <message>
        <source>汎用ＩＯ２</source>
        <translation>General IO 2</translation>
    </message>
    <message>
        <source>汎用ＩＯ３</source>
        <translation>General IO 3</translation>
    </message>
    <message>
        <source>汎用ＩＯ４</source>
        <translation>General IO 4</translation>
    </message>
</context>
<context>
    <name>kx9::gate::TGDousaModeDlg</name>
    <message>
        <source>ゲートの動作モード</source>
        <translation>Gate operating mode</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Set</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>入出センサー&#x3000;モード</source>
        <translation>In/out sensor mode</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>入</source>
        <translation>In</translation>
    </message>
    <message>
        <source>出</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>入・出</source>
        <translation>In and out</translation>
    </message>
    <message>
        <source>入出センサー&#x3000;通過方向</source>
        <translation>In/out sensor direction</translation>
    </message>
    <message>
        <source>入出力センサー&#x3000;エラー時レスポンス</source>
        <translation>In/out sensor error response</translation>
    </message>
    <message>
        <source>人センサー</source>
        <translation>Person sensor</translation>
    </message>
    <message>
        <source>EASモード</source>
        <translation>EAS mode</translation>
    </message>
    <message>
        <source>ランプテストモード</source>
        <translation>Lamp test mode</translation>
    </message>
</context>
<context>
    <name>kx9::gate::TGEEPROMDlg</name>
    <message>
        <source>ゲート用メモリースイッチの設定</source>
        <translation>Gate memory switches</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Set</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>メモリースイッチ１</source>
        <translation>Memory switch 1</translation>
    </message>
    <message>
        <source>メモリースイッチ２</source>
        <translation>Memory switch 2</translation>
    </message>
    <message>
        <source>メモリースイッチ3</source>
        <translation>Memory switch 3</translation>
    </message>
    <message>
        <source>メモリースイッチ4</source>
        <translation>Memory switch 4</translation>
    </message>
    <message>
        <source>メモリースイッチ5</source>
        <translation>Memory switch 5</translation>
    </message>
    <message>
        <source>メモリースイッチ6</source>
        <translation>Memory switch 6</translation>
    </message>
    <message>
        <source>メモリースイッチ7</source>
        <translation>Memory switch 7</translation>
    </message>
    <message>
        <source>入時のブザー音</source>
        <translation>Buzzer sound on entry</translation>
    </message>
    <message>
        <source>入時のブザー音量</source>
        <translation>Buzzer volume on entry</translation>
    </message>
    <message>
        <source>出時のブザー音</source>
        <translation>Buzzer sound on exit</translation>
    </message>
    <message>
        <source>出時のブザー音量</source>
        <translation>Buzzer volume on exit</translation>
    </message>
    <message>
        <source>エラー時のブザー音</source>
        <translation>Buzzer sound on error</translation>
    </message>
    <message>
        <source>エラー時のブザー音量</source>
        <translation>Buzzer volume on error</translation>
    </message>
    <message>
        <source>音の選択</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>ブザー</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>音声</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>ブザー＆ランプの連続</source>
        <translation>Continuous buzzer and lamp</translation>
    </message>
    <message>
        <source>ブザー＆ランプ時間のベースタイム</source>
        <translation>Buzzer and lamp time base</translation>
    </message>
    <message>
        <source>ブザー＆ランプ時間</source>
        <translation>Buzzer and lamp time</translation>
    </message>
    <message>
        <source>（秒）</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>立上時DIPSWの有効指定</source>
        <translation>Settings used at power-up</translation>
    </message>
    <message>
        <source>OFF ： DIPSW</source>
        <translation>OFF: DIPSW</translation>
    </message>
    <message>
        <source>ON ： EEPROM</source>
        <translation>ON: EEPROM</translation>
    </message>
    <message>
        <source>パネルLED使用の入出センサーテストモード</source>
        <translation>In/out sensor test mode on the panel LEDs</translation>
    </message>
    <message>
        <source>OFF ： パネルLED</source>
        <translation>OFF: panel LED</translation>
    </message>
    <message>
        <source>ON ： センサー入力</source>
        <translation>ON: sensor input</translation>
    </message>
    <message>
        <source>入側のランプ</source>
        <translation>In-side lamp</translation>
    </message>
    <message>
        <source>出側のランプ</source>
        <translation>Out-side lamp</translation>
    </message>
    <message>
        <source>エラー時のランプ</source>
        <translation>Lamp on error</translation>
    </message>
    <message>
        <source>入側の音声</source>
        <translation>In-side voice</translation>
    </message>
    <message>
        <source>出側の音声</source>
        <translation>Out-side voice</translation>
    </message>
    <message>
        <source>エラー時の音声</source>
        <translation>Voice on error</translation>
    </message>
    <message>
        <source>音声出力回数</source>
        <translation>Voice repeat count</translation>
    </message>
    <message>
        <source>OFF ： 0 回</source>
        <translation>OFF: 0 times</translation>
    </message>
    <message>
        <source>ON ： 出力回数 1 回</source>
        <translation>ON: 1 time</translation>
    </message>
    <message>
        <source>入出時タグ読取有効時間のベースタイム</source>
        <translation>Tag read window time base</translation>
    </message>
    <message>
        <source>入出時タグ読取有効時間</source>
        <translation>Tag read window</translation>
    </message>
    <message>
        <source>入出判断時赤外センサーの動作間隔時間（タグ先読時のみ）</source>
        <translation>IR sensor interval for the in/out decision (tag read first only)</translation>
    </message>
    <message>
        <source>ブザー＆ランプ等の自動制御有無</source>
        <translation>Automatic buzzer and lamp control</translation>
    </message>
    <message>
        <source>0 ： 有り</source>
        <translation>0: Yes</translation>
    </message>
    <message>
        <source>1 ： 無し</source>
        <translation>1: No</translation>
    </message>
    <message>
        <source>入出センサーの使用モード</source>
        <translation>In/out sensor use</translation>
    </message>
    <message>
        <source>0 ： 入出用</source>
        <translation>0: In/out</translation>
    </message>
    <message>
        <source>1 ： 通過用</source>
        <translation>1: Pass-through</translation>
    </message>
    <message>
        <source>入出赤外センサーセンシング時間</source>
        <translation>In/out IR sensor sensing time</translation>
    </message>
    <message>
        <source>0.01 Sec&#x3000;×</source>
        <translation>0.01 Sec ×</translation>
    </message>
    <message>
        <source>入出センサーON/OFF後の無効時間</source>
        <translation>Dead time after in/out sensor ON/OFF</translation>
    </message>
    <message>
        <source>0.1 Sec&#x3000;×</source>
        <translation>0.1 Sec ×</translation>
    </message>
    <message>
        <source>人検知センサーON/OFF間のベースタイム</source>
        <translation>Person sensor ON/OFF time base</translation>
    </message>
    <message>
        <source>人検知センサーON/OFF間の時間</source>
        <translation>Person sensor ON/OFF time</translation>
    </message>
    <message>
        <source>リレー出力連続</source>
        <translation>Continuous relay output</translation>
    </message>
    <message>
        <source>0 ： OFF</source>
        <translation>0: OFF</translation>
    </message>
    <message>
        <source>1 ： ON</source>
        <translation>1: ON</translation>
    </message>
    <message>
        <source>リレー出力時間のベースタイム</source>
        <translation>Relay output time base</translation>
    </message>
    <message>
        <source>リレー出力時間</source>
        <translation>Relay output time</translation>
    </message>
    <message>
        <source>入出判断モード</source>
        <translation>In/out decision mode</translation>
    </message>
    <message>
        <source>1 ： 入</source>
        <translation>1: In</translation>
    </message>
    <message>
        <source>2 ： 出</source>
        <translation>2: Out</translation>
    </message>
    <message>
        <source>3 ： 入出</source>
        <translation>3: In/out</translation>
    </message>
    <message>
        <source>入出センサー&#x3000;通過方向</source>
        <translation>In/out sensor direction</translation>
    </message>
    <message>
        <source>入出力センサー&#x3000;エラー時レスポンス</source>
        <translation>In/out sensor error response</translation>
    </message>
    <message>
        <source>人センサー</source>
        <translation>Person sensor</translation>
    </message>
    <message>
        <source>EASモード</source>
        <translation>EAS mode</translation>
    </message>
    <message>
        <source>ランプテストモード</source>
        <translation>Lamp test mode</translation>
    </message>
    <message>
        <source>スピーカー音量</source>
        <translation>Speaker volume</translation>
    </message>
    <message>
        <source>0～8：&#x3000;0:OFF, 8:最大音量</source>
        <translation>0-8: 0:OFF, 8:maximum volume</translation>
    </message>
    <message>
        <source>9～15：&#x3000;未使用（設定時は、最大音量）</source>
        <translation>9-15: unused (maximum volume if set)</translation>
    </message>
</context>
<context>
    <name>kx9::gate::TGateCount2Dlg</name>
    <message>
        <source>人数カウントダイアログ２</source>
        <translation>People counter 2</translation>
    </message>
</context>
<context>
    <name>kx9::gate::TGateCountDlg</name>
    <message>
        <source>人数カウントダイアログ</source>
        <translation>People counter</translation>
    </message>
</context>
<context>
    <name>kx9::gate::TMCountSetDlg</name>
    <message>
        <source>人数カウント動作モードの設定</source>
        <translation>People counter mode settings</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>メモリースイッチ１</source>
        <translation>Memory switch 1</translation>
    </message>
    <message>
        <source>メモリースイッチ２</source>
        <translation>Memory switch 2</translation>
    </message>
    <message>
        <source>メモリースイッチ3</source>
        <translation>Memory switch 3</translation>
    </message>
    <message>
        <source>無効</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>有効</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>赤外線センサー１の人数カウント機能</source>
        <translation>IR sensor 1 people counting</translation>
    </message>
    <message>
        <source>赤外線センサー２の人数カウント機能</source>
        <translation>IR sensor 2 people counting</translation>
    </message>
    <message>
        <source>赤外線センサー１のアラームカウント機能</source>
        <translation>IR sensor 1 alarm counting</translation>
    </message>
    <message>
        <source>赤外線センサー２のアラームカウント機能</source>
        <translation>IR sensor 2 alarm counting</translation>
    </message>
    <message>
        <source>赤外線センサー遮光回数の1/2カウント機能</source>
        <translation>Count half of the IR sensor interruptions</translation>
    </message>
    <message>
        <source>カウンタ値の自動送信モード</source>
        <translation>Automatic count report mode</translation>
    </message>
    <message>
        <source>自動送信しない</source>
        <translation>No automatic report</translation>
    </message>
    <message>
        <source>センサー遮光毎に上位へ送信</source>
        <translation>Report to host on each interruption</translation>
    </message>
    <message>
        <source>インターバル毎に上位へ送信</source>
        <translation>Report to host at each interval</translation>
    </message>
    <message>
        <source>インターバル毎に上位へ送信＆クリア</source>
        <translation>Report to host at each interval and clear</translation>
    </message>
    <message>
        <source>カウント値のインターバル送信時、ベース時間</source>
        <translation>Interval report time base</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>カウント値のインターバル送信時、カウント時間(DEC)</source>
        <translation>Interval report count time (DEC)</translation>
    </message>
    <message>
        <source>（1～255、0：未使用）</source>
        <translation>(1-255, 0: unused)</translation>
    </message>
    <message>
        <source>タグ検出モード（有効なモード）</source>
        <translation>Tag detection mode (active when)</translation>
    </message>
    <message>
        <source>タグ有りの時</source>
        <translation>Tag present</translation>
    </message>
    <message>
        <source>タグなしの時</source>
        <translation>No tag</translation>
    </message>
    <message>
        <source>ブザー音の出力選択</source>
        <translation>Sound output</translation>
    </message>
    <message>
        <source>スピーカー</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>ブザー</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>W20互換モード</source>
        <translation>W20 compatible mode</translation>
    </message>
    <message>
        <source>赤外線センサー%1のアラームカウント機能</source>
        <translation>IR sensor %1 alarm counting</translation>
    </message>
    <message>
        <source>赤外線センサー%1の人数カウント機能</source>
        <translation>IR sensor %1 people counting</translation>
    </message>
</context>
<context>
    <name>kx9::gate::TMCountValue</name>
    <message>
        <source>人数カウントデータ</source>
        <translation>People counter values</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>赤外線センサー%1の人数カウント値</source>
        <translation>IR sensor %1 people count</translation>
    </message>
    <message>
        <source>赤外線センサー%1のアラームカウント値</source>
        <translation>IR sensor %1 alarm count</translation>
    </message>
</context>
<context>
    <name>kx9::gate::TSensorStateDlg</name>
    <message>
        <source>センサー状態表示</source>
        <translation>Sensor states</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>解除SW</source>
        <translation>Release switch</translation>
    </message>
    <message>
        <source>DIPSW ：</source>
        <translation>DIPSW:</translation>
    </message>
    <message>
        <source>入出センサー</source>
        <translation>In/out sensors</translation>
    </message>
    <message>
        <source>入出センサー%1</source>
        <translation>In/out sensor %1</translation>
    </message>
    <message>
        <source>人検知センサー</source>
        <translation>Person sensor</translation>
    </message>
</context>
</TS>
