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
</TS>
