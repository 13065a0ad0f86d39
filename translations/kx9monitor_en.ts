<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>kx9::CaptionDigit</name>
    <message>
        <source>０１２３４５６７８９</source>
        <translation>0123456789</translation>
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
    <name>kx9::WaitBox</name>
    <message>
        <source>しばらくお待ちください</source>
        <translation>Please Wait</translation>
    </message>
</context>
</TS>
