<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CircuitKind</name>
    <message>
        <source>pure resistor</source>
        <translation>reiner Widerstand</translation>
    </message>
    <message>
        <source>pure inductor</source>
        <translation>reine Spule</translation>
    </message>
    <message>
        <source>pure capacitor</source>
        <translation>reiner Kondensator</translation>
    </message>
    <message>
        <source>resistor-inductor</source>
        <translation>RL-Reihenschaltung</translation>
    </message>
    <message>
        <source>resistor-capacitor</source>
        <translation>RC-Reihenschaltung</translation>
    </message>
    <message>
        <source>series RLC</source>
        <translation>RLC-Reihenschaltung</translation>
    </message>
    <message>
        <source>parallel RLC</source>
        <translation>RLC-Parallelschaltung</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>&quot;%1&quot; ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>&lt;… %1 characters left out …&gt;</source>
        <translation>&lt;… %1 Zeichen ausgelassen …&gt;</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Die Datei &quot;%1&quot; lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Unable to load picture &quot;%1&quot;</source>
        <translation>Das Bild &quot;%1&quot; lässt sich nicht laden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is larger than %1</source>
        <translation>die Datei ist größer als %1</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The circuit diagrams were not found. Phasorama looked for a folder &quot;circuits&quot; in:</source>
        <translation>Die Schaltbilder wurden nicht gefunden. Phasorama hat in diesen Ordnern nach einem Ordner &quot;circuits&quot; gesucht:</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Phasorama</source>
        <translation>Phasorama</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfKelvane</name>
    <message>
        <source>Electronics: Phasorama</source>
        <translation>Elektronik: Phasorama</translation>
    </message>
    <message>
        <source>Phasorama.</source>
        <translation>Phasorama.</translation>
    </message>
    <message>
        <source>Circuit diagram</source>
        <translation>Schaltbild</translation>
    </message>
    <message>
        <source>π = 3,14</source>
        <translation>π = 3,14</translation>
    </message>
    <message>
        <source>1 / √2 = 0,707</source>
        <translation>1 / √2 = 0,707</translation>
    </message>
    <message>
        <source>Voltages/currents: RMS values</source>
        <translation>Spannungen/Ströme: effektiv</translation>
    </message>
    <message>
        <source>All results: 4 decimals</source>
        <translation>Alle Ergebnisse: 4 Dezimalen</translation>
    </message>
    <message>
        <source>AC supply:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Components:</source>
        <translation>Bauteile:</translation>
    </message>
    <message>
        <source>Voltages:</source>
        <translation>Spannungen:</translation>
    </message>
    <message>
        <source>Currents:</source>
        <translation>Ströme:</translation>
    </message>
    <message>
        <source>Phase angle:</source>
        <translation>Phasenwinkel:</translation>
    </message>
    <message>
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message>
        <source>AC supply voltage (V)</source>
        <translation>Spannung der Quelle (V)</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>AC supply frequency (Hz)</source>
        <translation>Frequenz der Quelle (Hz)</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>AC supply period (s)</source>
        <translation>Periodendauer der Quelle (s)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Resistance (Ω)</source>
        <translation>Widerstand (Ω)</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Inductance (H)</source>
        <translation>Induktivität (H)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Capacitance (µF)</source>
        <translation>Kapazität (µF)</translation>
    </message>
    <message>
        <source>XL</source>
        <translation>XL</translation>
    </message>
    <message>
        <source>Inductive Reactance (Ω)</source>
        <translation>Induktiver Blindwiderstand (Ω)</translation>
    </message>
    <message>
        <source>XC</source>
        <translation>XC</translation>
    </message>
    <message>
        <source>Capacitive Reactance (Ω)</source>
        <translation>Kapazitiver Blindwiderstand (Ω)</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Total impedance (Ω)</source>
        <translation>Gesamtimpedanz (Ω)</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Conductance (S)</source>
        <translation>Wirkleitwert (S)</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>BL</translation>
    </message>
    <message>
        <source>Inductive susceptance (S)</source>
        <translation>Induktiver Blindleitwert (S)</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>Capacitive susceptance (S)</source>
        <translation>Kapazitiver Blindleitwert (S)</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Admittance (S)</source>
        <translation>Scheinleitwert (S)</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Voltage across resistor (V)</source>
        <translation>Spannung am Widerstand (V)</translation>
    </message>
    <message>
        <source>VL</source>
        <translation>VL</translation>
    </message>
    <message>
        <source>Voltage across inductor (V)</source>
        <translation>Spannung an der Spule (V)</translation>
    </message>
    <message>
        <source>VC</source>
        <translation>VC</translation>
    </message>
    <message>
        <source>Voltage across capacitor (V)</source>
        <translation>Spannung am Kondensator (V)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Total voltage (V)</source>
        <translation>Gesamtspannung (V)</translation>
    </message>
    <message>
        <source>IR</source>
        <translation>IR</translation>
    </message>
    <message>
        <source>Current through resistor (A)</source>
        <translation>Strom durch den Widerstand (A)</translation>
    </message>
    <message>
        <source>IL</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>Current through inductor (A)</source>
        <translation>Strom durch die Spule (A)</translation>
    </message>
    <message>
        <source>IC</source>
        <translation>IC</translation>
    </message>
    <message>
        <source>Current through capacitor (A)</source>
        <translation>Strom durch den Kondensator (A)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Total current (A)</source>
        <translation>Gesamtstrom (A)</translation>
    </message>
    <message>
        <source>θ</source>
        <translation>θ</translation>
    </message>
    <message>
        <source>Phase angle (º)</source>
        <translation>Phasenwinkel (º)</translation>
    </message>
    <message>
        <source>current/voltage</source>
        <translation>Strom/Spannung</translation>
    </message>
    <message>
        <source>Current vs. voltage wave</source>
        <translation>Lage des Stroms zur Spannung</translation>
    </message>
    <message>
        <source>in phase</source>
        <translation>in Phase</translation>
    </message>
    <message>
        <source>leads</source>
        <translation>eilt vor</translation>
    </message>
    <message>
        <source>lags</source>
        <translation>eilt nach</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Circuits</source>
        <translation>&amp;Schaltungen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;R circuits</source>
        <translation>&amp;R-Schaltungen</translation>
    </message>
    <message>
        <source>&amp;L circuits</source>
        <translation>&amp;L-Schaltungen</translation>
    </message>
    <message>
        <source>&amp;C circuits</source>
        <translation>&amp;C-Schaltungen</translation>
    </message>
    <message>
        <source>RL c&amp;ircuits</source>
        <translation>RL-&amp;Schaltungen</translation>
    </message>
    <message>
        <source>RC circ&amp;uits</source>
        <translation>RC-Sc&amp;haltungen</translation>
    </message>
    <message>
        <source>&amp;Series RLC</source>
        <translation>R&amp;eihen-RLC</translation>
    </message>
    <message>
        <source>&amp;Parallel RLC</source>
        <translation>&amp;Parallel-RLC</translation>
    </message>
    <message>
        <source>&amp;View results</source>
        <translation>&amp;Ergebnisse zeigen</translation>
    </message>
    <message>
        <source>&amp;Electronics help</source>
        <translation>&amp;Elektronik-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>&amp;Programmhilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Phasorama: %1 circuit.</source>
        <translation>Phasorama: %1.</translation>
    </message>
    <message>
        <source>π = %1</source>
        <translation>π = %1</translation>
    </message>
    <message>
        <source>1 / √2 = %1</source>
        <translation>1 / √2 = %1</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ungültige Einstellungen</translation>
    </message>
    <message>
        <source>No circuit type selected!</source>
        <translation>Kein Schaltungstyp ausgewählt!</translation>
    </message>
    <message>
        <source>About &quot;Kelvane&quot;</source>
        <translation>Über &quot;Kelvane&quot;</translation>
    </message>
    <message>
        <source>Phasorama: Electronics exercice generator.
Version 1.0, December 2026</source>
        <translation>Phasorama: Übungsgenerator für Elektronik.
Version 1.0, Dezember 2026</translation>
    </message>
    <message>
        <source>Phasorama - Electronics Help.</source>
        <translation>Phasorama - Elektronik-Hilfe.</translation>
    </message>
    <message>
        <source>Phasorama - Program Help.</source>
        <translation>Phasorama - Programmhilfe.</translation>
    </message>
    <message>
        <source>You left this box empty; the right value is %1</source>
        <translation>Sie haben dieses Feld leer gelassen; richtig ist %1</translation>
    </message>
    <message>
        <source>You typed %1; the right value is %2</source>
        <translation>Sie haben %1 eingegeben; richtig ist %2</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Exercise generator for alternating-current circuits</source>
        <translation>Übungsgenerator für Wechselstromschaltungen</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
