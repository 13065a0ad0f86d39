<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>kx9::ActionUtil</name>
    <message>
        <source>入力した %1 文字のうち、%2 バイトに収まる先頭の %3 文字を使用します。</source>
        <translation>Text cut to fit %2 bytes: the first %3 of %1 characters are used.</translation>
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
    <name>kx9::ModeActions</name>
    <message>
        <source>EEPROMエリア２のワード %1（%2 ワード、前回の入力）を読み出せませんでした。値 0 で入力画面を開きます。スタートアドレスを確認してください。</source>
        <translation>Could not read EEPROM area 2 word %1 (%2 words, the last entry). Opening the entry dialog with value 0; check the start address.</translation>
    </message>
</context>
<context>
    <name>kx9::RunnerActions</name>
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
    <name>kx9::TKX9AppForm</name>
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
    <name>kx9::TSetTCPIPDlg</name>
    <message>
        <source>ポート番号「%1」は使用できません。1～65535の範囲で入力してください。</source>
        <translation>Port number &quot;%1&quot; cannot be used. Enter a port from 1 to 65535.</translation>
    </message>
</context>
</TS>
