<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CircuitKind</name>
    <message>
        <source>pure resistor</source>
        <translation>R-Schaltung</translation>
    </message>
    <message>
        <source>pure inductor</source>
        <translation>L-Schaltung</translation>
    </message>
    <message>
        <source>pure capacitor</source>
        <translation>C-Schaltung</translation>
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
</context>
<context>
    <name>ClassFiles</name>
    <message>
        <source>Phasorama worksheet %1</source>
        <translation>Phasorama-Arbeitsblatt %1</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Spreadsheet table (*.csv)</source>
        <translation>Tabelle für Tabellenkalkulation (*.csv)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Print answer key</source>
        <translation>Lösungen drucken</translation>
    </message>
    <message>
        <source>Exercises in the key:</source>
        <translation>Aufgaben in den Lösungen:</translation>
    </message>
    <message>
        <source>Exercises on the worksheet:</source>
        <translation>Aufgaben auf dem Arbeitsblatt:</translation>
    </message>
    <message>
        <source>phasorama-%1-answer-key.pdf</source>
        <translation>phasorama-%1-loesungen.pdf</translation>
    </message>
    <message>
        <source>phasorama-%1-worksheet.pdf</source>
        <translation>phasorama-%1-arbeitsblatt.pdf</translation>
    </message>
    <message>
        <source>Altered: %1</source>
        <translation>Verändert: %1</translation>
    </message>
    <message>
        <source>Not marked: %1</source>
        <translation>Nicht bewertet: %1</translation>
    </message>
    <message>
        <source>Mark reports</source>
        <translation>Berichte bewerten</translation>
    </message>
    <message>
        <source>Save class summary</source>
        <translation>Klassenübersicht speichern</translation>
    </message>
    <message>
        <source>class-summary.pdf</source>
        <translation>klassenuebersicht.pdf</translation>
    </message>
    <message>
        <source>Reports marked: %1.</source>
        <translation>Bewertete Berichte: %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written</source>
        <translation>Die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Printing the worksheet…</source>
        <translation>Das Arbeitsblatt wird gedruckt…</translation>
    </message>
    <message>
        <source>Saving the report…</source>
        <translation>Der Bericht wird gespeichert…</translation>
    </message>
    <message>
        <source>File type: %1</source>
        <translation>Dateityp: %1</translation>
    </message>
</context>
<context>
    <name>ClassTexts</name>
    <message>
        <source>No code was typed.</source>
        <translation>Es wurde kein Code eingegeben.</translation>
    </message>
    <message>
        <source>A code has six characters.</source>
        <translation>Ein Code hat sechs Zeichen.</translation>
    </message>
    <message>
        <source>A character is mistyped, or two are swapped.</source>
        <translation>Ein Zeichen ist falsch getippt, oder zwei sind vertauscht.</translation>
    </message>
    <message>
        <source>The code enables no circuit.</source>
        <translation>Der Code schaltet keine Schaltung frei.</translation>
    </message>
    <message>
        <source>A number code is at most 4294967295.</source>
        <translation>Ein Zahlencode ist höchstens 4294967295.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an exercise code. %2
Type the six characters, such as K7M2QL, or a number.</source>
        <translation>„%1“ ist kein Aufgabencode. %2
Geben Sie die sechs Zeichen ein, etwa K7M2QL, oder eine Zahl.</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>Code: %1 (circuits changed since)</source>
        <translation>Code: %1 (Schaltungen seitdem geändert)</translation>
    </message>
    <message>
        <source>%1 - code %2</source>
        <translation>%1 - Code %2</translation>
    </message>
    <message>
        <source>%1 circuit</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a code: a code holds only the digits 2 to 9 and the letters other than I and O.</source>
        <translation>„%1“ kommt in keinem Code vor: Ein Code enthält nur die Ziffern 2 bis 9 und die Buchstaben außer I und O.</translation>
    </message>
    <message>
        <source>A code has no sign or hyphen before or after it.</source>
        <translation>Vor und nach einem Code steht kein Vorzeichen und kein Bindestrich.</translation>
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
        <translation>„%1“ ist keine gültige Zahl.</translation>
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
        <translation>Die Datei „%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Unable to load picture &quot;%1&quot;</source>
        <translation>Das Bild „%1“ lässt sich nicht laden</translation>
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
        <translation>Die Schaltbilder wurden nicht gefunden. Phasorama hat in diesen Ordnern nach einem Ordner „circuits“ gesucht:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not UTF-8 text and cannot be shown</source>
        <translation>Die Datei „%1“ ist kein UTF-8-Text und lässt sich nicht anzeigen</translation>
    </message>
    <message>
        <source>In the box %1 (%2): %3</source>
        <translation>Im Feld %1 (%2): %3</translation>
    </message>
    <message>
        <source>Write decimals with &quot;%1&quot; here, as in %2.</source>
        <translation>Dezimalzahlen hier mit „%1“ schreiben, etwa %2.</translation>
    </message>
    <message>
        <source>Unable to save picture &quot;%1&quot;</source>
        <translation>Bild „%1“ kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>es ist eine benannte Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The standard output cannot be written</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it is a terminal; send it to a file or a program with &gt; or |</source>
        <translation>sie ist ein Terminal; leiten Sie sie mit &gt; oder | in eine Datei oder ein Programm um</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>VS = V</source>
        <translation>VS = V</translation>
    </message>
    <message>
        <source>f = ω / 6.28</source>
        <translation>f = ω / 6,28</translation>
    </message>
    <message>
        <source>f = 1 / T</source>
        <translation>f = 1 / T</translation>
    </message>
    <message>
        <source>T = 1 / f</source>
        <translation>T = 1 / f</translation>
    </message>
    <message>
        <source>R = Z</source>
        <translation>R = Z</translation>
    </message>
    <message>
        <source>R = √(Z² - XL²)</source>
        <translation>R = √(Z² - XL²)</translation>
    </message>
    <message>
        <source>R = √(Z² - XC²)</source>
        <translation>R = √(Z² - XC²)</translation>
    </message>
    <message>
        <source>R = √(Z² - (XL - XC)²)</source>
        <translation>R = √(Z² - (XL - XC)²)</translation>
    </message>
    <message>
        <source>R = 1 / G</source>
        <translation>R = 1 / G</translation>
    </message>
    <message>
        <source>L = XL / (6.28 · f)</source>
        <translation>L = XL / (6,28 · f)</translation>
    </message>
    <message>
        <source>C = 10⁶ / (6.28 · f · XC)</source>
        <translation>C = 10⁶ / (6,28 · f · XC)</translation>
    </message>
    <message>
        <source>XL = V / I</source>
        <translation>XL = V / I</translation>
    </message>
    <message>
        <source>XL = √(Z² - R²)</source>
        <translation>XL = √(Z² - R²)</translation>
    </message>
    <message>
        <source>XL = 6.28 · f · L</source>
        <translation>XL = 6,28 · f · L</translation>
    </message>
    <message>
        <source>XC = V / I</source>
        <translation>XC = V / I</translation>
    </message>
    <message>
        <source>XC = √(Z² - R²)</source>
        <translation>XC = √(Z² - R²)</translation>
    </message>
    <message>
        <source>XC = 1 / (6.28 · f · C · 10⁻⁶)</source>
        <translation>XC = 1 / (6,28 · f · C · 10⁻⁶)</translation>
    </message>
    <message>
        <source>Z = V / I</source>
        <translation>Z = V / I</translation>
    </message>
    <message>
        <source>Z = R</source>
        <translation>Z = R</translation>
    </message>
    <message>
        <source>Z = XL</source>
        <translation>Z = XL</translation>
    </message>
    <message>
        <source>Z = XC</source>
        <translation>Z = XC</translation>
    </message>
    <message>
        <source>Z = √(R² + XL²)</source>
        <translation>Z = √(R² + XL²)</translation>
    </message>
    <message>
        <source>Z = √(R² + XC²)</source>
        <translation>Z = √(R² + XC²)</translation>
    </message>
    <message>
        <source>Z = √(R² + (XL - XC)²)</source>
        <translation>Z = √(R² + (XL - XC)²)</translation>
    </message>
    <message>
        <source>Z = 1 / Y</source>
        <translation>Z = 1 / Y</translation>
    </message>
    <message>
        <source>G = √(Y² - (BL - BC)²)</source>
        <translation>G = √(Y² - (BL - BC)²)</translation>
    </message>
    <message>
        <source>G = 1 / R</source>
        <translation>G = 1 / R</translation>
    </message>
    <message>
        <source>BL = 1 / XL</source>
        <translation>BL = 1 / XL</translation>
    </message>
    <message>
        <source>BC = 1 / XC</source>
        <translation>BC = 1 / XC</translation>
    </message>
    <message>
        <source>Y = √(G² + (BL - BC)²)</source>
        <translation>Y = √(G² + (BL - BC)²)</translation>
    </message>
    <message>
        <source>Y = 1 / Z</source>
        <translation>Y = 1 / Z</translation>
    </message>
    <message>
        <source>VR = V</source>
        <translation>VR = V</translation>
    </message>
    <message>
        <source>VR = R · IR</source>
        <translation>VR = R · IR</translation>
    </message>
    <message>
        <source>VL = V</source>
        <translation>VL = V</translation>
    </message>
    <message>
        <source>VL = XL · IL</source>
        <translation>VL = XL · IL</translation>
    </message>
    <message>
        <source>VC = V</source>
        <translation>VC = V</translation>
    </message>
    <message>
        <source>VC = XC · IC</source>
        <translation>VC = XC · IC</translation>
    </message>
    <message>
        <source>V = 0.707 · VS</source>
        <translation>V = 0,707 · VS</translation>
    </message>
    <message>
        <source>V = VS</source>
        <translation>V = VS</translation>
    </message>
    <message>
        <source>V = I · Z</source>
        <translation>V = I · Z</translation>
    </message>
    <message>
        <source>IR = VR / R</source>
        <translation>IR = VR / R</translation>
    </message>
    <message>
        <source>IR = I</source>
        <translation>IR = I</translation>
    </message>
    <message>
        <source>IL = VL / XL</source>
        <translation>IL = VL / XL</translation>
    </message>
    <message>
        <source>IL = I</source>
        <translation>IL = I</translation>
    </message>
    <message>
        <source>IC = VC / XC</source>
        <translation>IC = VC / XC</translation>
    </message>
    <message>
        <source>IC = I</source>
        <translation>IC = I</translation>
    </message>
    <message>
        <source>I = V / Z</source>
        <translation>I = V / Z</translation>
    </message>
    <message>
        <source>θ = 0°</source>
        <translation>θ = 0°</translation>
    </message>
    <message>
        <source>θ = 90°</source>
        <translation>θ = 90°</translation>
    </message>
    <message>
        <source>θ = arctan(XL / R)</source>
        <translation>θ = arctan(XL / R)</translation>
    </message>
    <message>
        <source>θ = arctan(XC / R)</source>
        <translation>θ = arctan(XC / R)</translation>
    </message>
    <message>
        <source>θ = arctan((XL - XC) / R)</source>
        <translation>θ = arctan((XL - XC) / R)</translation>
    </message>
    <message>
        <source>θ = arctan((BL - BC) / G)</source>
        <translation>θ = arctan((BL - BC) / G)</translation>
    </message>
    <message>
        <source>Z = 1 / √(1 / R² + (1 / XL - 1 / XC)²)</source>
        <translation>Z = 1 / √(1 / R² + (1 / XL - 1 / XC)²)</translation>
    </message>
    <message>
        <source>Y = G</source>
        <translation>Y = G</translation>
    </message>
    <message>
        <source>Y = BL</source>
        <translation>Y = BL</translation>
    </message>
    <message>
        <source>Y = BC</source>
        <translation>Y = BC</translation>
    </message>
    <message>
        <source>IR = V · G</source>
        <translation>IR = V · G</translation>
    </message>
    <message>
        <source>IL = V · BL</source>
        <translation>IL = V · BL</translation>
    </message>
    <message>
        <source>IC = V · BC</source>
        <translation>IC = V · BC</translation>
    </message>
    <message>
        <source>I = V · Y</source>
        <translation>I = V · Y</translation>
    </message>
    <message>
        <source>θ = arctan(VL / VR)</source>
        <translation>θ = arctan(VL / VR)</translation>
    </message>
    <message>
        <source>θ = arctan(VC / VR)</source>
        <translation>θ = arctan(VC / VR)</translation>
    </message>
    <message>
        <source>θ = arctan((VL - VC) / VR)</source>
        <translation>θ = arctan((VL - VC) / VR)</translation>
    </message>
    <message>
        <source>θ = arctan((IL - IC) / IR)</source>
        <translation>θ = arctan((IL - IC) / IR)</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>The report %1 cannot be read.</source>
        <translation>Der Bericht %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Its questions are not numbered in order.</source>
        <translation>Seine Aufgaben sind nicht der Reihe nach nummeriert.</translation>
    </message>
    <message>
        <source>It names a quantity the program does not know: &quot;%1&quot;.</source>
        <translation>Er nennt eine Größe, die das Programm nicht kennt: „%1“.</translation>
    </message>
    <message>
        <source>Its code &quot;%1&quot; is none.</source>
        <translation>Sein Code „%1“ ist keiner.</translation>
    </message>
    <message>
        <source>It is no report of Phasorama: it has no code.</source>
        <translation>Er ist kein Phasorama-Bericht: Er hat keinen Code.</translation>
    </message>
    <message>
        <source>Its score is missing.</source>
        <translation>Sein Ergebnis fehlt.</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>The givens of %1 are not those of its code&apos;s exercises; the report was altered, its circuits were changed during the test, or it was written by an earlier version of the program, which drew the exercises of a few codes otherwise.</source>
        <translation>Die Angaben von %1 sind nicht die der Aufgaben seines Codes; der Bericht wurde verändert, seine Schaltungen wurden während des Tests geändert, oder er stammt von einer früheren Version des Programms, die für einige wenige Codes andere Aufgaben zog.</translation>
    </message>
    <message>
        <source>%1: the phase relation chosen is missing or none</source>
        <translation>%1: die gewählte Phasenlage fehlt oder ist keine</translation>
    </message>
    <message>
        <source>%1: its boxes are not those the exercise asks</source>
        <translation>%1: die Felder sind nicht die, nach denen die Aufgabe fragt</translation>
    </message>
    <message>
        <source>%1: an entry is no number</source>
        <translation>%1: eine Eingabe ist keine Zahl</translation>
    </message>
    <message>
        <source>%1, %2: stated &quot;%3&quot;, marked %4</source>
        <translation>%1, %2: angegeben „%3“, bewertet %4</translation>
    </message>
    <message>
        <source>%1, phase relation: stated &quot;%2&quot;, marked %3</source>
        <translation>%1, Phasenlage: angegeben „%2“, bewertet %3</translation>
    </message>
    <message>
        <source>score: stated %1 of %2 questions fully right (%3), marked %4 of %5</source>
        <translation>Ergebnis: angegeben %1 von %2 Aufgaben ganz richtig (%3), bewertet %4 von %5</translation>
    </message>
</context>
<context>
    <name>Mistake</name>
    <message>
        <source>The voltages add as phasors, not as numbers: V = √(VR² + VL²).</source>
        <translation>Die Spannungen addieren sich als Zeiger, nicht als Zahlen: V = √(VR² + VL²).</translation>
    </message>
    <message>
        <source>The voltages add as phasors, not as numbers: V = √(VR² + VC²).</source>
        <translation>Die Spannungen addieren sich als Zeiger, nicht als Zahlen: V = √(VR² + VC²).</translation>
    </message>
    <message>
        <source>The voltages add as phasors, not as numbers: V = √(VR² + (VL - VC)²).</source>
        <translation>Die Spannungen addieren sich als Zeiger, nicht als Zahlen: V = √(VR² + (VL - VC)²).</translation>
    </message>
    <message>
        <source>The currents add as phasors, not as numbers: I = √(IR² + (IL - IC)²).</source>
        <translation>Die Ströme addieren sich als Zeiger, nicht als Zahlen: I = √(IR² + (IL - IC)²).</translation>
    </message>
    <message>
        <source>Resistance and reactance add as phasors, not as numbers: Z = √(R² + XL²).</source>
        <translation>Wirk- und Blindwiderstand addieren sich als Zeiger, nicht als Zahlen: Z = √(R² + XL²).</translation>
    </message>
    <message>
        <source>Resistance and reactance add as phasors, not as numbers: Z = √(R² + XC²).</source>
        <translation>Wirk- und Blindwiderstand addieren sich als Zeiger, nicht als Zahlen: Z = √(R² + XC²).</translation>
    </message>
    <message>
        <source>Resistance and reactance add as phasors, not as numbers: Z = √(R² + (XL - XC)²).</source>
        <translation>Wirk- und Blindwiderstand addieren sich als Zeiger, nicht als Zahlen: Z = √(R² + (XL - XC)²).</translation>
    </message>
    <message>
        <source>Conductance and susceptance add as phasors, not as numbers: Y = √(G² + (BL - BC)²).</source>
        <translation>Wirk- und Blindleitwert addieren sich als Zeiger, nicht als Zahlen: Y = √(G² + (BL - BC)²).</translation>
    </message>
    <message>
        <source>The reactance takes the angular frequency ω = 6.28 · f, not f: XL = 6.28 · f · L.</source>
        <translation>Der Blindwiderstand rechnet mit der Kreisfrequenz ω = 6,28 · f, nicht mit f: XL = 6,28 · f · L.</translation>
    </message>
    <message>
        <source>The reactance takes the angular frequency ω = 6.28 · f, not f: XC = 1 / (6.28 · f · C · 10⁻⁶).</source>
        <translation>Der Blindwiderstand rechnet mit der Kreisfrequenz ω = 6,28 · f, nicht mit f: XC = 1 / (6,28 · f · C · 10⁻⁶).</translation>
    </message>
    <message>
        <source>C is in microfarads and counts as C · 10⁻⁶ farads: XC = 1 / (6.28 · f · C · 10⁻⁶).</source>
        <translation>C steht in Mikrofarad und zählt als C · 10⁻⁶ Farad: XC = 1 / (6,28 · f · C · 10⁻⁶).</translation>
    </message>
    <message>
        <source>C is asked in microfarads, not in farads: C = 10⁶ / (6.28 · f · XC).</source>
        <translation>C ist in Mikrofarad gefragt, nicht in Farad: C = 10⁶ / (6,28 · f · XC).</translation>
    </message>
    <message>
        <source>L is in henry, not in millihenry: XL = 6.28 · f · L.</source>
        <translation>L steht in Henry, nicht in Millihenry: XL = 6,28 · f · L.</translation>
    </message>
    <message>
        <source>L is asked in henry, not in millihenry: L = XL / (6.28 · f).</source>
        <translation>L ist in Henry gefragt, nicht in Millihenry: L = XL / (6,28 · f).</translation>
    </message>
    <message>
        <source>The period is the reciprocal of the frequency: T = 1 / f.</source>
        <translation>Die Periodendauer ist der Kehrwert der Frequenz: T = 1 / f.</translation>
    </message>
    <message>
        <source>The frequency is the reciprocal of the period: f = 1 / T.</source>
        <translation>Die Frequenz ist der Kehrwert der Periodendauer: f = 1 / T.</translation>
    </message>
    <message>
        <source>The conductance is the reciprocal of the resistance: G = 1 / R.</source>
        <translation>Der Wirkleitwert ist der Kehrwert des Widerstands: G = 1 / R.</translation>
    </message>
    <message>
        <source>The susceptance is the reciprocal of the reactance: BL = 1 / XL.</source>
        <translation>Der Blindleitwert ist der Kehrwert des Blindwiderstands: BL = 1 / XL.</translation>
    </message>
    <message>
        <source>The susceptance is the reciprocal of the reactance: BC = 1 / XC.</source>
        <translation>Der Blindleitwert ist der Kehrwert des Blindwiderstands: BC = 1 / XC.</translation>
    </message>
    <message>
        <source>The admittance is the reciprocal of the impedance: Y = 1 / Z.</source>
        <translation>Der Scheinleitwert ist der Kehrwert des Scheinwiderstands: Y = 1 / Z.</translation>
    </message>
    <message>
        <source>The impedance is the reciprocal of the admittance: Z = 1 / Y.</source>
        <translation>Der Scheinwiderstand ist der Kehrwert des Scheinleitwerts: Z = 1 / Y.</translation>
    </message>
    <message>
        <source>The capacitive reactance falls as f and C grow: XC = 1 / (6.28 · f · C · 10⁻⁶).</source>
        <translation>Der kapazitive Blindwiderstand sinkt, wenn f und C wachsen: XC = 1 / (6,28 · f · C · 10⁻⁶).</translation>
    </message>
    <message>
        <source>The reactance difference starts with XL, so θ is negative when the current leads: θ = arctan((XL - XC) / R).</source>
        <translation>Die Differenz der Blindwiderstände beginnt mit XL, daher ist θ negativ, wenn der Strom voreilt: θ = arctan((XL - XC) / R).</translation>
    </message>
    <message>
        <source>The susceptance difference starts with BL, so θ is negative when the current leads: θ = arctan((BL - BC) / G).</source>
        <translation>Die Differenz der Blindleitwerte beginnt mit BL, daher ist θ negativ, wenn der Strom voreilt: θ = arctan((BL - BC) / G).</translation>
    </message>
    <message>
        <source>In a parallel circuit the susceptances give the angle, not the reactances: θ = arctan((BL - BC) / G).</source>
        <translation>In der Parallelschaltung ergeben die Blindleitwerte den Winkel, nicht die Blindwiderstände: θ = arctan((BL - BC) / G).</translation>
    </message>
    <message>
        <source>θ is asked in degrees, not in radians: θ = 90°.</source>
        <translation>θ ist in Grad gefragt, nicht im Bogenmaß: θ = 90°.</translation>
    </message>
    <message>
        <source>θ is asked in degrees, not in radians: θ = arctan(XL / R) · 180 / π.</source>
        <translation>θ ist in Grad gefragt, nicht im Bogenmaß: θ = arctan(XL / R) · 180 / π.</translation>
    </message>
    <message>
        <source>θ is asked in degrees, not in radians: θ = arctan(XC / R) · 180 / π.</source>
        <translation>θ ist in Grad gefragt, nicht im Bogenmaß: θ = arctan(XC / R) · 180 / π.</translation>
    </message>
    <message>
        <source>θ is asked in degrees, not in radians: θ = arctan((XL - XC) / R) · 180 / π.</source>
        <translation>θ ist in Grad gefragt, nicht im Bogenmaß: θ = arctan((XL - XC) / R) · 180 / π.</translation>
    </message>
    <message>
        <source>θ is asked in degrees, not in radians: θ = arctan((BL - BC) / G) · 180 / π.</source>
        <translation>θ ist in Grad gefragt, nicht im Bogenmaß: θ = arctan((BL - BC) / G) · 180 / π.</translation>
    </message>
    <message>
        <source>VS is the amplitude of the sine; the RMS voltage is V = 0.707 · VS.</source>
        <translation>VS ist die Amplitude des Sinus; die effektive Spannung ist V = 0,707 · VS.</translation>
    </message>
    <message>
        <source>The current is an RMS value, from the RMS voltage: I = V / Z with V = 0.707 · VS.</source>
        <translation>Der Strom ist ein Effektivwert, aus der effektiven Spannung: I = V / Z mit V = 0,707 · VS.</translation>
    </message>
    <message>
        <source>This supply VS is already the RMS voltage: V = VS.</source>
        <translation>Diese Quelle VS ist bereits die effektive Spannung: V = VS.</translation>
    </message>
    <message>
        <source>VS asks for the RMS voltage of the circuit, not an amplitude: VS = V.</source>
        <translation>VS fragt nach der effektiven Spannung der Schaltung, nicht nach einer Amplitude: VS = V.</translation>
    </message>
    <message>
        <source>XL and XC are swapped: the inductive reactance is XL = 6.28 · f · L.</source>
        <translation>XL und XC sind vertauscht: Der induktive Blindwiderstand ist XL = 6,28 · f · L.</translation>
    </message>
    <message>
        <source>XL and XC are swapped: the capacitive reactance is XC = 1 / (6.28 · f · C · 10⁻⁶).</source>
        <translation>XL und XC sind vertauscht: Der kapazitive Blindwiderstand ist XC = 1 / (6,28 · f · C · 10⁻⁶).</translation>
    </message>
    <message>
        <source>f is the frequency, not the angular frequency ω of the sine: f = ω / 6.28.</source>
        <translation>f ist die Frequenz, nicht die Kreisfrequenz ω des Sinus: f = ω / 6,28.</translation>
    </message>
    <message>
        <source>f is the frequency, not the angular frequency ω = 6.28 / T: f = 1 / T.</source>
        <translation>f ist die Frequenz, nicht die Kreisfrequenz ω = 6,28 / T: f = 1 / T.</translation>
    </message>
    <message>
        <source>The period is the reciprocal of the frequency f, not of the angular frequency ω: T = 1 / f.</source>
        <translation>Die Periodendauer ist der Kehrwert der Frequenz f, nicht der Kreisfrequenz ω: T = 1 / f.</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>Phasorama — %1 — %2 — page %3</source>
        <translation>Phasorama — %1 — %2 — Seite %3</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Gegeben:</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Phase relation of the current:</source>
        <translation>Phasenlage des Stroms:</translation>
    </message>
    <message>
        <source>Phase relation of the current: %1</source>
        <translation>Phasenlage des Stroms: %1</translation>
    </message>
    <message>
        <source>answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Name: ______________________   Date: ______________</source>
        <translation>Name: ______________________   Datum: ______________</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Phasorama worksheet %1</source>
        <translation>Phasorama-Arbeitsblatt %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>gegeben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Questions: %1, fully right: %2, success: %3</source>
        <translation>Aufgaben: %1, ganz richtig: %2, Erfolg: %3</translation>
    </message>
    <message>
        <source>Phasorama report %1</source>
        <translation>Phasorama-Bericht %1</translation>
    </message>
    <message>
        <source>report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Report of a test</source>
        <translation>Bericht über einen Test</translation>
    </message>
    <message>
        <source>Date and time: %1</source>
        <translation>Datum und Uhrzeit: %1</translation>
    </message>
    <message>
        <source>Question %1: %2 — %3</source>
        <translation>Aufgabe %1: %2 — %3</translation>
    </message>
    <message>
        <source>fully right</source>
        <translation>ganz richtig</translation>
    </message>
    <message>
        <source>not fully right</source>
        <translation>nicht ganz richtig</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Right value</source>
        <translation>Richtiger Wert</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Phase relation</source>
        <translation>Phasenlage</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation>Schaltung</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Fully right</source>
        <translation>Ganz richtig</translation>
    </message>
    <message>
        <source>All circuits</source>
        <translation>Alle Schaltungen</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gefragt</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>circuits changed since</source>
        <translation>Schaltungen seitdem geändert</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>carried forward</source>
        <translation>Folgefehler</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>Folgefehler</translation>
    </message>
    <message>
        <source>The pages cannot be printed or written.</source>
        <translation>Die Seiten können nicht gedruckt oder geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 =</source>
        <translation>%1 =</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>report of %1</source>
        <translation>Bericht von %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <translation>Klasse: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>altered</source>
        <translation>verändert</translation>
    </message>
    <message>
        <source>Marking</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Share right</source>
        <translation>Anteil richtig</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Altered reports</source>
        <translation>Veränderte Berichte</translation>
    </message>
    <message>
        <source>Reports not marked</source>
        <translation>Nicht bewertete Berichte</translation>
    </message>
    <message>
        <source>Phasorama class summary</source>
        <translation>Phasorama-Klassenübersicht</translation>
    </message>
    <message>
        <source>Phasorama — class summary — page %1</source>
        <translation>Phasorama — Klassenübersicht — Seite %1</translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Keine.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Your progress could not be read from %1 (%2). The file was kept as %3, and a new record of your progress was started.</source>
        <translation>Dein Fortschritt konnte nicht aus %1 gelesen werden (%2). Die Datei wurde als %3 aufbewahrt, und eine neue Aufzeichnung deines Fortschritts wurde begonnen.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept in %1 (%2). The tests of this run are counted until the program is closed.</source>
        <translation>Dein Fortschritt kann nicht in %1 gespeichert werden (%2). Die Tests dieses Laufs werden gezählt, bis das Programm geschlossen wird.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: Qt&apos;s SQLite driver is not installed.</source>
        <translation>Dein Fortschritt kann nicht gespeichert werden: Der SQLite-Treiber von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>Your progress could not be saved in %1 (%2).</source>
        <translation>Dein Fortschritt konnte nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>Your progress could not be forgotten in %1.</source>
        <translation>Dein Fortschritt konnte in %1 nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Your progress could not be forgotten in %1 (%2). It is kept as it was.</source>
        <translation>Dein Fortschritt konnte in %1 nicht gelöscht werden (%2). Er bleibt, wie er war.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings in %1 cannot be used (%2); Phasorama starts with its first settings and replaces them.</source>
        <translation>Die Einstellungen in %1 sind nicht verwendbar (%2); Phasorama beginnt mit den ersten Einstellungen und ersetzt sie.</translation>
    </message>
    <message>
        <source>the value of %1 is none the program writes</source>
        <translation>der Wert von %1 ist keiner, den das Programm schreibt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is no settings file</source>
        <translation>sie ist keine Einstellungsdatei</translation>
    </message>
</context>
<context>
    <name>TfCode</name>
    <message>
        <source>Phasorama - New test with code</source>
        <translation>Phasorama - Neuer Test mit Code</translation>
    </message>
    <message>
        <source>&amp;Code of the test:</source>
        <translation>&amp;Code des Tests:</translation>
    </message>
    <message>
        <source>Code of the test</source>
        <translation>Code des Tests</translation>
    </message>
    <message>
        <source>Six characters, such as K7M2QL, or a number such as 4711.
Everyone with the same code gets the same exercises.</source>
        <translation>Sechs Zeichen, etwa K7M2QL, oder eine Zahl wie 4711.
Alle mit demselben Code bekommen dieselben Aufgaben.</translation>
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
        <translation>Ergebnisse: 4 Nachkommastellen</translation>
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
        <translation>Scheinwiderstand (Ω)</translation>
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
        <translation>Aufgaben</translation>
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
        <translation>Über „Kelvane“</translation>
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
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Phasor diagram</source>
        <translation>&amp;Zeigerdiagramm</translation>
    </message>
    <message>
        <source>Formula: %1</source>
        <translation>Formel: %1</translation>
    </message>
    <message>
        <source>New test with &amp;code...</source>
        <translation>Neuer Test mit &amp;Code...</translation>
    </message>
    <message>
        <source>&amp;Print worksheet...</source>
        <translation>Arbeitsblatt &amp;drucken...</translation>
    </message>
    <message>
        <source>Sa&amp;ve report...</source>
        <translation>Be&amp;richt speichern...</translation>
    </message>
    <message>
        <source>Phase angle (°)</source>
        <translation>Phasenwinkel (°)</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>henry</source>
        <translation>Henry</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>Mikrofarad</translation>
    </message>
    <message>
        <source>siemens</source>
        <translation>Siemens</translation>
    </message>
    <message>
        <source>amperes</source>
        <translation>Ampere</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <translation>%1 = %2 %3</translation>
    </message>
    <message>
        <source>%1 Given: %2.</source>
        <translation>%1 Gegeben: %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Right. Every box and the phase relation are right.</source>
        <translation>Richtig. Alle Felder und die Phasenlage sind richtig.</translation>
    </message>
    <message>
        <source>No box corrected.</source>
        <translation>Kein Feld berichtigt.</translation>
    </message>
    <message>
        <source>The phase relation is right.</source>
        <translation>Die Phasenlage ist richtig.</translation>
    </message>
    <message>
        <source>Wrong. %1 %2</source>
        <translation>Falsch. %1 %2</translation>
    </message>
    <message>
        <source>No question answered yet.</source>
        <translation>Noch keine Aufgabe beantwortet.</translation>
    </message>
    <message>
        <source>Questions: %1.</source>
        <translation>Aufgaben: %1.</translation>
    </message>
    <message>
        <source>Questions: %1, correct: %2, success: %3.</source>
        <translation>Aufgaben: %1, richtig: %2, Erfolg: %3.</translation>
    </message>
    <message>
        <source>From the unrounded stated values the exact value is %1; the value above follows from the stated values as shown.</source>
        <translation>Aus den ungerundeten Angaben ergibt sich genau %1; der Wert oben folgt aus den Angaben, wie sie angezeigt sind.</translation>
    </message>
    <message>
        <source>&amp;Go to next corrected box</source>
        <translation>&amp;Zum nächsten korrigierten Feld</translation>
    </message>
    <message>
        <source>theta</source>
        <translation>Theta</translation>
    </message>
    <message>
        <source>times sine of %1 t</source>
        <translation>mal Sinus von %1 t</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>square root of</source>
        <translation>Wurzel aus</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>Corrected: %1.</source>
        <translation>Korrigiert: %1.</translation>
    </message>
    <message>
        <source>Carried forward from your %1: %2.</source>
        <translation>Folgefehler aus Ihrer Eingabe %1: %2.</translation>
    </message>
    <message>
        <source>Phase relation: you chose %1, it %2.</source>
        <translation>Phasenlage: Sie wählten „%1“, richtig ist „%2“.</translation>
    </message>
    <message>
        <source>Marked wrong: you chose %1, the current %2.</source>
        <translation>Als falsch markiert: Sie wählten „%1“, richtig ist „%2“.</translation>
    </message>
    <message>
        <source>The button now reads %1.</source>
        <translation>Die Schaltfläche heißt jetzt %1.</translation>
    </message>
    <message>
        <source>Solution shown; this exercise is not counted.</source>
        <translation>Lösung gezeigt; diese Aufgabe wird nicht gezählt.</translation>
    </message>
    <message>
        <source>View results is on.</source>
        <translation>„Ergebnisse zeigen“ ist eingeschaltet.</translation>
    </message>
    <message>
        <source>%1: on.</source>
        <translation>%1: ein.</translation>
    </message>
    <message>
        <source>%1: off.</source>
        <translation>%1: aus.</translation>
    </message>
    <message>
        <source>No corrected box.</source>
        <translation>Kein korrigiertes Feld.</translation>
    </message>
    <message>
        <source>Carried forward from your %2 = %3: %1 follows rightly from it; with the right %2 it is %4.</source>
        <translation>Folgefehler aus Ihrer Eingabe %2 = %3: %1 folgt richtig daraus; mit dem richtigen Wert für %2 ist es %4.</translation>
    </message>
    <message>
        <source>Report saved as %1.</source>
        <translation>Bericht gespeichert als %1.</translation>
    </message>
    <message>
        <source>10 to the power of 6</source>
        <translation>10 hoch 6</translation>
    </message>
    <message>
        <source>10 to the power of minus 6</source>
        <translation>10 hoch minus 6</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of this catalogue, as a locale name such as de or fr</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Phasorama: Electronics exercice generator.
Version %1 of %2</source>
        <extracomment>%1 is the version number, %2 the month and year of its release, as &quot;December 2026&quot;.</extracomment>
        <translation>Phasorama: Übungsgenerator für Elektronik.
Version %1 vom %2</translation>
    </message>
    <message>
        <source>Read exercise &amp;aloud</source>
        <translation>Aufgabe &amp;vorlesen</translation>
    </message>
    <message>
        <source>Show &amp;working</source>
        <translation>&amp;Lösungsweg zeigen</translation>
    </message>
    <message>
        <source>P&amp;rogress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Forget my progress...</source>
        <translation>Fortschritt ver&amp;gessen...</translation>
    </message>
    <message>
        <source>Practise my &amp;weak spots</source>
        <translation>Meine &amp;Schwachstellen üben</translation>
    </message>
    <message>
        <source>Drawn for your weak spots: you have not practised the %1 circuit yet, so it comes up with a chance of %2 % instead of %3 %.</source>
        <translation>Für deine Schwachstellen gezogen: „%1“ hast du noch nicht geübt, darum kommt es mit einer Wahrscheinlichkeit von %2 % statt %3 % dran.</translation>
    </message>
    <message>
        <source>Drawn for your weak spots: %1 % of your boxes in the %2 circuit were wrong, so it comes up with a chance of %3 % instead of %4 %.</source>
        <translation>Für deine Schwachstellen gezogen: %1 % deiner Felder bei „%2“ waren falsch, darum kommt es mit einer Wahrscheinlichkeit von %3 % statt %4 % dran.</translation>
    </message>
    <message>
        <source>Forget my progress</source>
        <translation>Fortschritt vergessen</translation>
    </message>
    <message>
        <source>Forget every test kept of your progress? The progress starts again empty; this cannot be undone.</source>
        <translation>Alle gespeicherten Tests deines Fortschritts vergessen? Der Fortschritt beginnt wieder leer; das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Print answer &amp;key...</source>
        <translation>Lösungen dr&amp;ucken...</translation>
    </message>
    <message>
        <source>&amp;Mark reports...</source>
        <translation>Berichte bew&amp;erten...</translation>
    </message>
    <message>
        <source>Unsaved answers</source>
        <translation>Ungespeicherte Antworten</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Bericht speichern...</translation>
    </message>
    <message>
        <source>Answered questions not yet in a saved report: %1. Save a report before the test ends?</source>
        <translation>Anzahl beantworteter Aufgaben, die noch in keinem gespeicherten Bericht stehen: %1. Vor dem Ende des Tests einen Bericht speichern?</translation>
    </message>
    <message>
        <source>Reset &amp;settings</source>
        <translation>Einstellungen zu&amp;rücksetzen</translation>
    </message>
</context>
<context>
    <name>TfPhasors</name>
    <message>
        <source>Phasorama - Phasor diagram.</source>
        <translation>Phasorama - Zeigerdiagramm.</translation>
    </message>
    <message>
        <source>Phasor diagram</source>
        <translation>Zeigerdiagramm</translation>
    </message>
    <message>
        <source>&amp;Save as PNG...</source>
        <translation>Als &amp;PNG speichern...</translation>
    </message>
    <message>
        <source>%1 (yours) = %2 %3</source>
        <translation>%1 (Ihr Wert) = %2 %3</translation>
    </message>
    <message>
        <source>θ = %1° (current %2)</source>
        <translation>θ = %1° (Strom %2)</translation>
    </message>
    <message>
        <source>Solid: the right values. Dashed: your values.</source>
        <translation>Durchgezogen: die richtigen Werte. Gestrichelt: Ihre Werte.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Als PNG speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The given values fix no phasor before the check.</source>
        <translation>Vor der Prüfung legen die gegebenen Werte keinen Zeiger fest.</translation>
    </message>
    <message>
        <source>Drawn from the given values: %1.</source>
        <translation>Aus den gegebenen Werten gezeichnet: %1.</translation>
    </message>
    <message>
        <source>Too large to draw: %1</source>
        <translation>Zu groß zum Zeichnen: %1</translation>
    </message>
    <message>
        <source>phasor-diagram-%1-%2.png</source>
        <translation>Zeigerdiagramm-%1-%2.png</translation>
    </message>
    <message>
        <source>%1 = %2 %3 at %4 degrees</source>
        <translation>%1 = %2 %3 bei %4 Grad</translation>
    </message>
    <message>
        <source>reference %1</source>
        <translation>Bezug %1</translation>
    </message>
    <message>
        <source>their sum %1</source>
        <translation>ihre Summe %1</translation>
    </message>
    <message>
        <source>no phasor.</source>
        <translation>kein Zeiger.</translation>
    </message>
    <message>
        <source>Theta = %1 degrees, the current %2.</source>
        <translation>Theta = %1 Grad, der Strom %2.</translation>
    </message>
    <message>
        <source>Right values: %1</source>
        <translation>Richtige Werte: %1</translation>
    </message>
    <message>
        <source>Given values only: %1</source>
        <translation>Nur die gegebenen Werte: %1</translation>
    </message>
    <message>
        <source>The givens state %1.</source>
        <translation>Gegeben ist %1.</translation>
    </message>
    <message>
        <source>The rest is drawn once the solution is shown.</source>
        <translation>Der Rest wird gezeichnet, sobald die Lösung gezeigt ist.</translation>
    </message>
    <message>
        <source>Your values, dashed: %1</source>
        <translation>Ihre Werte, gestrichelt: %1</translation>
    </message>
    <message>
        <source>Your total as typed: %1.</source>
        <translation>Ihre Gesamtgröße wie eingegeben: %1.</translation>
    </message>
</context>
<context>
    <name>TfProgress</name>
    <message>
        <source>Phasorama - Progress</source>
        <translation>Phasorama - Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Circuits:</source>
        <translation>&amp;Schaltungen:</translation>
    </message>
    <message>
        <source>Success per day</source>
        <translation>Erfolg pro Tag</translation>
    </message>
    <message>
        <source>A line of the success per day; the table beside it holds the same numbers.</source>
        <translation>Eine Linie des Erfolgs pro Tag; die Tabelle daneben enthält dieselben Zahlen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Fully right</source>
        <translation>Ganz richtig</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>All circuits</source>
        <translation>Alle Schaltungen</translation>
    </message>
    <message>
        <source>No test checked yet.</source>
        <translation>Noch kein Test geprüft.</translation>
    </message>
    <message>
        <source>%1 days, %2 questions, %3 fully right (%4)</source>
        <translation>%1 Tage, %2 Aufgaben, %3 ganz richtig (%4)</translation>
    </message>
</context>
<context>
    <name>TfStatistics</name>
    <message>
        <source>Phasorama - Statistics of this test.</source>
        <translation>Phasorama - Statistik dieses Tests.</translation>
    </message>
    <message>
        <source>Questions by circuit</source>
        <translation>Aufgaben nach Schaltung</translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation>Schaltung</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Fully right</source>
        <translation>Ganz richtig</translation>
    </message>
    <message>
        <source>Answers by quantity</source>
        <translation>Antworten nach Größe</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gefragt</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>All circuits</source>
        <translation>Alle Schaltungen</translation>
    </message>
    <message>
        <source>Phase relation</source>
        <translation>Phasenlage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Kept as typed: the entry follows rightly from a wrong box before it</source>
        <translation>Wie eingegeben belassen: der Wert folgt richtig aus einem falschen Feld davor</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>Folgefehler</translation>
    </message>
</context>
<context>
    <name>TfStudent</name>
    <message>
        <source>Phasorama - Name on the report</source>
        <translation>Phasorama - Name auf dem Bericht</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Name of the student</source>
        <translation>Name des Schülers</translation>
    </message>
    <message>
        <source>&amp;Class (optional):</source>
        <translation>&amp;Klasse (freiwillig):</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
</context>
<context>
    <name>TfWorking</name>
    <message>
        <source>Phasorama - Working of the exercise</source>
        <translation>Phasorama - Lösungsweg der Aufgabe</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Lösungsweg der Aufgabe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The working is shown once the exercise is checked, or with View results.</source>
        <translation>Der Lösungsweg erscheint, sobald die Aufgabe geprüft ist, oder mit „Ergebnisse zeigen“.</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>The current is in phase with the voltage.</source>
        <translation>Der Strom ist in Phase mit der Spannung.</translation>
    </message>
    <message>
        <source>The current leads the voltage.</source>
        <translation>Der Strom eilt der Spannung voraus.</translation>
    </message>
    <message>
        <source>The current lags the voltage.</source>
        <translation>Der Strom eilt der Spannung nach.</translation>
    </message>
    <message>
        <source>10 to the power of minus 6</source>
        <translation>10 hoch minus 6</translation>
    </message>
    <message>
        <source>10 to the power of 6</source>
        <translation>10 hoch 6</translation>
    </message>
    <message>
        <source>the square root of (</source>
        <translation>die Wurzel aus (</translation>
    </message>
    <message>
        <source>the square root of </source>
        <translation>die Wurzel aus </translation>
    </message>
    <message>
        <source>squared</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>arc tangent of </source>
        <translation>Arkustangens von </translation>
    </message>
    <message>
        <source>theta</source>
        <translation>Theta</translation>
    </message>
    <message>
        <source>omega</source>
        <translation>Omega</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>(from the numbers as written: %1, which counts as right too)</source>
        <translation>(aus den Zahlen, wie sie dastehen: %1, was ebenfalls als richtig zählt)</translation>
    </message>
    <message>
        <source>Your box was empty: here the working went astray.</source>
        <translation>Dein Feld war leer: Hier ist der Weg abgekommen.</translation>
    </message>
    <message>
        <source>Your entry %1 is wrong: here the working went astray.</source>
        <translation>Deine Eingabe %1 ist falsch: Hier ist der Weg abgekommen.</translation>
    </message>
    <message>
        <source>From your %1: %2, as you entered (carried forward).</source>
        <translation>Aus deinem %1: %2, wie eingegeben (Folgefehler).</translation>
    </message>
    <message>
        <source>omega equals %1 per second</source>
        <translation>Omega gleich %1 pro Sekunde</translation>
    </message>
    <message>
        <source>Given: %1</source>
        <translation>Gegeben: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Exercise generator for alternating-current circuits</source>
        <translation>Übungsgenerator für Wechselstromschaltungen</translation>
    </message>
    <message>
        <source>Start with the test of this code, six characters or a number: everyone with the same code gets the same exercises.</source>
        <translation>Mit dem Test dieses Codes beginnen, sechs Zeichen oder eine Zahl: alle mit demselben Code bekommen dieselben Aufgaben.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Write a worksheet of the test, with its answer key, to this PDF file (to the standard output for -) and exit, without opening a window.</source>
        <translation>Ein Arbeitsblatt des Tests mit seinen Lösungen in diese PDF-Datei (bei - in die Standardausgabe) schreiben und beenden, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The number of exercises on the worksheet, 10 unless given.</source>
        <translation>Die Zahl der Aufgaben auf dem Arbeitsblatt, ohne Angabe 10.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--worksheet needs the name of the PDF file to write.</source>
        <translation>--worksheet braucht den Namen der PDF-Datei, die geschrieben werden soll.</translation>
    </message>
    <message>
        <source>--count is the number of exercises of a --worksheet.</source>
        <translation>--count ist die Zahl der Aufgaben eines --worksheet.</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--count nimmt eine Zahl von 1 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>Mark the students&apos; CSV reports given after the options again and write the class summary to this PDF or CSV file, naming every altered report; then exit.</source>
        <translation>Die nach den Optionen genannten CSV-Berichte der Schüler neu bewerten, die Klassenübersicht in diese PDF- oder CSV-Datei schreiben, jeden veränderten Bericht nennen und beenden.</translation>
    </message>
    <message>
        <source>The student&apos;s name, put on every report of this run.</source>
        <translation>Der Name des Schülers, auf jedem Bericht dieses Laufs.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>--mark needs the name of the summary file to write.</source>
        <translation>--mark braucht den Namen der Übersichtsdatei, die geschrieben werden soll.</translation>
    </message>
    <message>
        <source>--mark needs the reports to mark.</source>
        <translation>--mark braucht die zu bewertenden Berichte.</translation>
    </message>
    <message>
        <source>%1: altered: %2</source>
        <translation>%1: verändert: %2</translation>
    </message>
    <message>
        <source>Forget the remembered settings and start as on the first day.</source>
        <translation>Die gemerkten Einstellungen vergessen und wie am ersten Tag beginnen.</translation>
    </message>
    <message>
        <source>There is no display to open the window on: DISPLAY is not set.</source>
        <translation>Es gibt keine Anzeige, auf der sich das Fenster öffnen ließe: DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>There is no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Es gibt keine Anzeige, auf der sich das Fenster öffnen ließe: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
    <message>
        <source>The display %1 cannot be opened to show the window.</source>
        <translation>Die Anzeige %1 lässt sich nicht öffnen, um das Fenster zu zeigen.</translation>
    </message>
</context>
<context>
    <name>phasorama::ProgressPlot</name>
    <message>
        <source>No test checked yet.</source>
        <translation>Noch kein Test geprüft.</translation>
    </message>
</context>
</TS>
