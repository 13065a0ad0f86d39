<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>kx9::TKX9AppForm</name>
    <message>
        <source>[Option] Language=%1 は使えません（ja または en）。日本語で表示します。</source>
        <translation>[Option] Language=%1 is not a language of this program (ja or en); showing Japanese.</translation>
    </message>
</context>
</TS>
