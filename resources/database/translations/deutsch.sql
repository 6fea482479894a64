-- Deutsch: the interface texts, rows 1 to 50 of Translation_Table.
ALTER TABLE Translation_Table ADD COLUMN "Deutsch" TEXT;
UPDATE Translation_Table SET "Deutsch" = 'Lüfter- und Pumpen-Voltrix' WHERE rowid = 1;  -- start screen: title
UPDATE Translation_Table SET "Deutsch" = 'Energiesparrechner für Frequenzumrichter' WHERE rowid = 2;  -- start screen: subtitle
UPDATE Translation_Table SET "Deutsch" = 'Lüfter- und Pumpen-Voltrix' WHERE rowid = 3;  -- start screen: start button
UPDATE Translation_Table SET "Deutsch" = 'Beenden' WHERE rowid = 4;  -- start screen: exit button
UPDATE Translation_Table SET "Deutsch" = 'Projektname:' WHERE rowid = 5;  -- data entry: project name label
UPDATE Translation_Table SET "Deutsch" = 'Projektingenieur:' WHERE rowid = 6;  -- data entry: project engineer label
UPDATE Translation_Table SET "Deutsch" = 'Projektdatum:' WHERE rowid = 7;  -- data entry: project date label
UPDATE Translation_Table SET "Deutsch" = 'Projektdaten' WHERE rowid = 8;  -- data entry: project information frame
UPDATE Translation_Table SET "Deutsch" = 'Dateneingabe' WHERE rowid = 9;  -- data entry: window title
UPDATE Translation_Table SET "Deutsch" = 'Voltrix' WHERE rowid = 10;  -- start screen: window title
UPDATE Translation_Table SET "Deutsch" = 'Stromkosten / Verbrauch' WHERE rowid = 11;  -- data entry: power costs frame
UPDATE Translation_Table SET "Deutsch" = 'Leistungseinheit wählen' WHERE rowid = 12;  -- data entry: power units label
UPDATE Translation_Table SET "Deutsch" = 'Währung wählen' WHERE rowid = 13;  -- data entry: currency label
UPDATE Translation_Table SET "Deutsch" = 'Strompreis' WHERE rowid = 14;  -- data entry: energy rate label
UPDATE Translation_Table SET "Deutsch" = 'Nennleistung der Last' WHERE rowid = 15;  -- data entry: rated load power label
UPDATE Translation_Table SET "Deutsch" = 'Bisherige Durchflussregelung' WHERE rowid = 16;  -- data entry: flow control method label
UPDATE Translation_Table SET "Deutsch" = 'Betriebstage pro Jahr' WHERE rowid = 17;  -- data entry: operating days label
UPDATE Translation_Table SET "Deutsch" = 'Kosten Tarvo-Umrichter' WHERE rowid = 18;  -- data entry: inverter cost label
UPDATE Translation_Table SET "Deutsch" = 'Förderzuschuss' WHERE rowid = 19;  -- data entry: utility rebate label
UPDATE Translation_Table SET "Deutsch" = 'Lastprofil der Anlage' WHERE rowid = 20;  -- data entry: duty cycle frame
UPDATE Translation_Table SET "Deutsch" = 'Stunden' WHERE rowid = 21;  -- data entry: both hours labels
UPDATE Translation_Table SET "Deutsch" = 'Durchfluss' WHERE rowid = 22;  -- data entry: flow label
UPDATE Translation_Table SET "Deutsch" = 'Gesamtstunden: ' WHERE rowid = 23;  -- data entry: total hours label, ends in a blank
UPDATE Translation_Table SET "Deutsch" = 'Projekt &speichern' WHERE rowid = 24;  -- data entry: save button
UPDATE Translation_Table SET "Deutsch" = 'Projekt &laden' WHERE rowid = 25;  -- data entry: load button
UPDATE Translation_Table SET "Deutsch" = 'Einsparung &berechnen' WHERE rowid = 26;  -- data entry: calculate button
UPDATE Translation_Table SET "Deutsch" = 'S&tartbildschirm' WHERE rowid = 27;  -- data entry: start screen button
UPDATE Translation_Table SET "Deutsch" = 'Leistungsdiagramm' WHERE rowid = 28;  -- results: power graph frame
UPDATE Translation_Table SET "Deutsch" = '&Kontakt zu Tarvo' WHERE rowid = 29;  -- start screen contact label and results contact button
UPDATE Translation_Table SET "Deutsch" = '&Bericht drucken' WHERE rowid = 30;  -- results: print button
UPDATE Translation_Table SET "Deutsch" = '&Dateneingabe' WHERE rowid = 31;  -- results: data entry button
UPDATE Translation_Table SET "Deutsch" = '&Startbildschirm' WHERE rowid = 32;  -- results: start screen button
UPDATE Translation_Table SET "Deutsch" = 'Amortisationsanalyse' WHERE rowid = 33;  -- results: payback analysis frame
UPDATE Translation_Table SET "Deutsch" = 'Tageskosten' WHERE rowid = 34;  -- results: daily cost row heading
UPDATE Translation_Table SET "Deutsch" = 'Jahreskosten' WHERE rowid = 35;  -- results: yearly cost row heading
UPDATE Translation_Table SET "Deutsch" = 'Tageseinsparung' WHERE rowid = 36;  -- results: daily saving row heading
UPDATE Translation_Table SET "Deutsch" = 'Jahreseinsparung' WHERE rowid = 37;  -- results: yearly saving row heading
UPDATE Translation_Table SET "Deutsch" = 'Umrichter' WHERE rowid = 38;  -- results: drive column heading
UPDATE Translation_Table SET "Deutsch" = 'Bisherige Regelung' WHERE rowid = 39;  -- results: present method column heading
UPDATE Translation_Table SET "Deutsch" = 'Amortisationszeit (Tage)' WHERE rowid = 40;  -- results: payback days heading
UPDATE Translation_Table SET "Deutsch" = 'Amortisationszeit (Jahre)' WHERE rowid = 41;  -- results: payback years heading
UPDATE Translation_Table SET "Deutsch" = '&Schließen' WHERE rowid = 42;  -- contact directory: close button
UPDATE Translation_Table SET "Deutsch" = 'Lüfter - Hydraulische Kupplung' WHERE rowid = 43;  -- method list 1: fan, hydraulic coupling
UPDATE Translation_Table SET "Deutsch" = 'Lüfter - Laufschaufelverstellung' WHERE rowid = 44;  -- method list 2: fan, blade pitch
UPDATE Translation_Table SET "Deutsch" = 'Lüfter - Drallregler' WHERE rowid = 45;  -- method list 3: fan, inlet vane
UPDATE Translation_Table SET "Deutsch" = 'Lüfter - Drosselklappe' WHERE rowid = 46;  -- method list 4: fan, outlet damper
UPDATE Translation_Table SET "Deutsch" = 'Pumpe - Taktventil' WHERE rowid = 47;  -- method list 5: pump, cyclic valve
UPDATE Translation_Table SET "Deutsch" = 'Pumpe - Drosselregelung' WHERE rowid = 48;  -- method list 6: pump, throttling
UPDATE Translation_Table SET "Deutsch" = 'Pumpe - Bypassventil' WHERE rowid = 49;  -- method list 7: pump, recirculation valve
UPDATE Translation_Table SET "Deutsch" = 'Tarvo-Umrichter' WHERE rowid = 50;  -- results: inverter curve name in graph title and legend
