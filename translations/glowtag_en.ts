<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HelpWindow</name>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageTitles</name>
    <message numerus="yes">
        <source>Message %1: picture, %n column(s)</source>
        <translation>
            <numerusform>Message %1: picture, %n column</numerusform>
            <numerusform>Message %1: picture, %n columns</numerusform>
        </translation>
    </message>
</context>
</TS>
