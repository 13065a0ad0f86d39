<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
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
