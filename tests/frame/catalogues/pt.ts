<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>UxStandardGuiItem</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK (pt)</translation>
    </message>

</context>
</TS>
