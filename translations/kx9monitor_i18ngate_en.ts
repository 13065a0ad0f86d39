<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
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
    <name>kx9::IniFile</name>
    <message>
        <source>ファイルが読み取り専用です。</source>
        <translation>The file is read-only.</translation>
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
    <name>kx9::TSPTUsbC1</name>
    <message>
        <source>USB のリーダーを開く権限がありません。udev 規則 70-kx9monitor.rules（パッケージが /usr/lib/udev/rules.d/ に入れます。DeviceIds を変えたときは /etc/udev/rules.d/ に写して ID を足してください）を入れ、リーダーを挿し直してください。</source>
        <translation>No permission to open the USB reader. Install the udev rule 70-kx9monitor.rules (the package puts it in /usr/lib/udev/rules.d/; if you changed DeviceIds, copy it to /etc/udev/rules.d/ and add the IDs), then plug the reader in again.</translation>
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
        <source>赤外線センサー３の人数カウント機能</source>
        <translation>IR sensor 3 people counting</translation>
    </message>
    <message>
        <source>赤外線センサー４の人数カウント機能</source>
        <translation>IR sensor 4 people counting</translation>
    </message>
    <message>
        <source>赤外線センサー３のアラームカウント機能</source>
        <translation>IR sensor 3 alarm counting</translation>
    </message>
    <message>
        <source>赤外線センサー４のアラームカウント機能</source>
        <translation>IR sensor 4 alarm counting</translation>
    </message>
    <message>
        <source>赤外線センサー５の人数カウント機能</source>
        <translation>IR sensor 5 people counting</translation>
    </message>
    <message>
        <source>赤外線センサー６の人数カウント機能</source>
        <translation>IR sensor 6 people counting</translation>
    </message>
    <message>
        <source>赤外線センサー５のアラームカウント機能</source>
        <translation>IR sensor 5 alarm counting</translation>
    </message>
    <message>
        <source>赤外線センサー６のアラームカウント機能</source>
        <translation>IR sensor 6 alarm counting</translation>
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
        <source>赤外線センサー１の人数カウント値</source>
        <translation>IR sensor 1 people count</translation>
    </message>
    <message>
        <source>赤外線センサー２の人数カウント値</source>
        <translation>IR sensor 2 people count</translation>
    </message>
    <message>
        <source>赤外線センサー３の人数カウント値</source>
        <translation>IR sensor 3 people count</translation>
    </message>
    <message>
        <source>赤外線センサー４の人数カウント値</source>
        <translation>IR sensor 4 people count</translation>
    </message>
    <message>
        <source>赤外線センサー５の人数カウント値</source>
        <translation>IR sensor 5 people count</translation>
    </message>
    <message>
        <source>赤外線センサー６の人数カウント値</source>
        <translation>IR sensor 6 people count</translation>
    </message>
    <message>
        <source>赤外線センサー１のアラームカウント値</source>
        <translation>IR sensor 1 alarm count</translation>
    </message>
    <message>
        <source>赤外線センサー２のアラームカウント値</source>
        <translation>IR sensor 2 alarm count</translation>
    </message>
    <message>
        <source>赤外線センサー３のアラームカウント値</source>
        <translation>IR sensor 3 alarm count</translation>
    </message>
    <message>
        <source>赤外線センサー４のアラームカウント値</source>
        <translation>IR sensor 4 alarm count</translation>
    </message>
    <message>
        <source>赤外線センサー５のアラームカウント値</source>
        <translation>IR sensor 5 alarm count</translation>
    </message>
    <message>
        <source>赤外線センサー６のアラームカウント値</source>
        <translation>IR sensor 6 alarm count</translation>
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
