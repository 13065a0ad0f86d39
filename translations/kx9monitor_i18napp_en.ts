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
    <name>kx9::TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>kx9::TKX9AppForm</name>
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
        <source>[Option] Language=%1 は使えません（ja または en）。日本語で表示します。</source>
        <translation>[Option] Language=%1 is not a language of this program (ja or en); showing Japanese.</translation>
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
</TS>
