-- Italiano: the interface texts, rows 1 to 50 of Translation_Table.
ALTER TABLE Translation_Table ADD COLUMN "Italiano" TEXT;
UPDATE Translation_Table SET "Italiano" = 'Voltrix Ventilatore e Pompa' WHERE rowid = 1;  -- start screen: title
UPDATE Translation_Table SET "Italiano" = 'Stima del risparmio energetico con inverter' WHERE rowid = 2;  -- start screen: subtitle
UPDATE Translation_Table SET "Italiano" = 'Voltrix Ventilatore e Pompa' WHERE rowid = 3;  -- start screen: start button
UPDATE Translation_Table SET "Italiano" = 'Esci' WHERE rowid = 4;  -- start screen: exit button
UPDATE Translation_Table SET "Italiano" = 'Nome progetto:' WHERE rowid = 5;  -- data entry: project name label
UPDATE Translation_Table SET "Italiano" = 'Progettista:' WHERE rowid = 6;  -- data entry: project engineer label
UPDATE Translation_Table SET "Italiano" = 'Data progetto:' WHERE rowid = 7;  -- data entry: project date label
UPDATE Translation_Table SET "Italiano" = 'Dati del progetto' WHERE rowid = 8;  -- data entry: project information frame
UPDATE Translation_Table SET "Italiano" = 'Inserimento dati' WHERE rowid = 9;  -- data entry: window title
UPDATE Translation_Table SET "Italiano" = 'Voltrix' WHERE rowid = 10;  -- start screen: window title
UPDATE Translation_Table SET "Italiano" = 'Costi / consumi energetici' WHERE rowid = 11;  -- data entry: power costs frame
UPDATE Translation_Table SET "Italiano" = 'Unità di potenza' WHERE rowid = 12;  -- data entry: power units label
UPDATE Translation_Table SET "Italiano" = 'Valuta' WHERE rowid = 13;  -- data entry: currency label
UPDATE Translation_Table SET "Italiano" = 'Costo dell''energia' WHERE rowid = 14;  -- data entry: energy rate label
UPDATE Translation_Table SET "Italiano" = 'Potenza nominale' WHERE rowid = 15;  -- data entry: rated load power label
UPDATE Translation_Table SET "Italiano" = 'Regolazione di portata attuale' WHERE rowid = 16;  -- data entry: flow control method label
UPDATE Translation_Table SET "Italiano" = 'Funzionamento (giorni/anno)' WHERE rowid = 17;  -- data entry: operating days label
UPDATE Translation_Table SET "Italiano" = 'Costo inverter Tarvo' WHERE rowid = 18;  -- data entry: inverter cost label
UPDATE Translation_Table SET "Italiano" = 'Incentivo' WHERE rowid = 19;  -- data entry: utility rebate label
UPDATE Translation_Table SET "Italiano" = 'Ciclo di lavoro' WHERE rowid = 20;  -- data entry: duty cycle frame
UPDATE Translation_Table SET "Italiano" = 'Ore' WHERE rowid = 21;  -- data entry: both hours labels
UPDATE Translation_Table SET "Italiano" = 'Portata' WHERE rowid = 22;  -- data entry: flow label
UPDATE Translation_Table SET "Italiano" = 'Ore totali: ' WHERE rowid = 23;  -- data entry: total hours label, ends in a blank
UPDATE Translation_Table SET "Italiano" = '&Salva progetto' WHERE rowid = 24;  -- data entry: save button
UPDATE Translation_Table SET "Italiano" = '&Apri progetto' WHERE rowid = 25;  -- data entry: load button
UPDATE Translation_Table SET "Italiano" = '&Calcola risparmio' WHERE rowid = 26;  -- data entry: calculate button
UPDATE Translation_Table SET "Italiano" = 'Schermata &iniziale' WHERE rowid = 27;  -- data entry: start screen button
UPDATE Translation_Table SET "Italiano" = 'Grafico di potenza' WHERE rowid = 28;  -- results: power graph frame
UPDATE Translation_Table SET "Italiano" = '&Contatta Tarvo' WHERE rowid = 29;  -- start screen contact label and results contact button
UPDATE Translation_Table SET "Italiano" = '&Stampa rapporto' WHERE rowid = 30;  -- results: print button
UPDATE Translation_Table SET "Italiano" = 'Inserimento &dati' WHERE rowid = 31;  -- results: data entry button
UPDATE Translation_Table SET "Italiano" = 'Schermata &iniziale' WHERE rowid = 32;  -- results: start screen button
UPDATE Translation_Table SET "Italiano" = 'Analisi del tempo di ritorno' WHERE rowid = 33;  -- results: payback analysis frame
UPDATE Translation_Table SET "Italiano" = 'Costo giornaliero' WHERE rowid = 34;  -- results: daily cost row heading
UPDATE Translation_Table SET "Italiano" = 'Costo annuo' WHERE rowid = 35;  -- results: yearly cost row heading
UPDATE Translation_Table SET "Italiano" = 'Risparmio giornaliero' WHERE rowid = 36;  -- results: daily saving row heading
UPDATE Translation_Table SET "Italiano" = 'Risparmio annuo' WHERE rowid = 37;  -- results: yearly saving row heading
UPDATE Translation_Table SET "Italiano" = 'Inverter' WHERE rowid = 38;  -- results: drive column heading
UPDATE Translation_Table SET "Italiano" = 'Regolazione attuale' WHERE rowid = 39;  -- results: present method column heading
UPDATE Translation_Table SET "Italiano" = 'Tempo di ritorno (giorni)' WHERE rowid = 40;  -- results: payback days heading
UPDATE Translation_Table SET "Italiano" = 'Tempo di ritorno (anni)' WHERE rowid = 41;  -- results: payback years heading
UPDATE Translation_Table SET "Italiano" = '&Chiudi' WHERE rowid = 42;  -- contact directory: close button
UPDATE Translation_Table SET "Italiano" = 'Ventilatore - Giunto idraulico' WHERE rowid = 43;  -- method list 1: fan, hydraulic coupling
UPDATE Translation_Table SET "Italiano" = 'Ventilatore - Pale a passo variabile' WHERE rowid = 44;  -- method list 2: fan, blade pitch
UPDATE Translation_Table SET "Italiano" = 'Ventilatore - Palette in aspirazione' WHERE rowid = 45;  -- method list 3: fan, inlet vane
UPDATE Translation_Table SET "Italiano" = 'Ventilatore - Serranda di mandata' WHERE rowid = 46;  -- method list 4: fan, outlet damper
UPDATE Translation_Table SET "Italiano" = 'Pompa - Valvola ciclica' WHERE rowid = 47;  -- method list 5: pump, cyclic valve
UPDATE Translation_Table SET "Italiano" = 'Pompa - Strozzamento' WHERE rowid = 48;  -- method list 6: pump, throttling
UPDATE Translation_Table SET "Italiano" = 'Pompa - Valvola di ricircolo' WHERE rowid = 49;  -- method list 7: pump, recirculation valve
UPDATE Translation_Table SET "Italiano" = 'Inverter Tarvo' WHERE rowid = 50;  -- results: inverter curve name in graph title and legend
