<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>UxStandardGuiItem</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK (en)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel (en)</translation>
    </message>
</context>
</TS>
