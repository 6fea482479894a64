-- Nederlands: the interface texts, rows 1 to 50 of Translation_Table.
ALTER TABLE Translation_Table ADD COLUMN "Nederlands" TEXT;
UPDATE Translation_Table SET "Nederlands" = 'Ventilator- en pomp-Voltrix' WHERE rowid = 1;  -- start screen: title
UPDATE Translation_Table SET "Nederlands" = 'Rekentool voor energiebesparing met omvormers' WHERE rowid = 2;  -- start screen: subtitle
UPDATE Translation_Table SET "Nederlands" = 'Ventilator- en pomp-Voltrix' WHERE rowid = 3;  -- start screen: start button
UPDATE Translation_Table SET "Nederlands" = 'Afsluiten' WHERE rowid = 4;  -- start screen: exit button
UPDATE Translation_Table SET "Nederlands" = 'Projectnaam:' WHERE rowid = 5;  -- data entry: project name label
UPDATE Translation_Table SET "Nederlands" = 'Projectingenieur:' WHERE rowid = 6;  -- data entry: project engineer label
UPDATE Translation_Table SET "Nederlands" = 'Projectdatum:' WHERE rowid = 7;  -- data entry: project date label
UPDATE Translation_Table SET "Nederlands" = 'Projectgegevens' WHERE rowid = 8;  -- data entry: project information frame
UPDATE Translation_Table SET "Nederlands" = 'Gegevensinvoer' WHERE rowid = 9;  -- data entry: window title
UPDATE Translation_Table SET "Nederlands" = 'Voltrix' WHERE rowid = 10;  -- start screen: window title
UPDATE Translation_Table SET "Nederlands" = 'Energiekosten / verbruik' WHERE rowid = 11;  -- data entry: power costs frame
UPDATE Translation_Table SET "Nederlands" = 'Vermogenseenheid' WHERE rowid = 12;  -- data entry: power units label
UPDATE Translation_Table SET "Nederlands" = 'Valuta' WHERE rowid = 13;  -- data entry: currency label
UPDATE Translation_Table SET "Nederlands" = 'Energietarief' WHERE rowid = 14;  -- data entry: energy rate label
UPDATE Translation_Table SET "Nederlands" = 'Nominaal vermogen' WHERE rowid = 15;  -- data entry: rated load power label
UPDATE Translation_Table SET "Nederlands" = 'Huidige debietregeling' WHERE rowid = 16;  -- data entry: flow control method label
UPDATE Translation_Table SET "Nederlands" = 'Bedrijfsdagen per jaar' WHERE rowid = 17;  -- data entry: operating days label
UPDATE Translation_Table SET "Nederlands" = 'Kosten Tarvo-omvormer' WHERE rowid = 18;  -- data entry: inverter cost label
UPDATE Translation_Table SET "Nederlands" = 'Subsidie' WHERE rowid = 19;  -- data entry: utility rebate label
UPDATE Translation_Table SET "Nederlands" = 'Belastingprofiel' WHERE rowid = 20;  -- data entry: duty cycle frame
UPDATE Translation_Table SET "Nederlands" = 'Uren' WHERE rowid = 21;  -- data entry: both hours labels
UPDATE Translation_Table SET "Nederlands" = 'Debiet' WHERE rowid = 22;  -- data entry: flow label
UPDATE Translation_Table SET "Nederlands" = 'Totaal uren: ' WHERE rowid = 23;  -- data entry: total hours label, ends in a blank
UPDATE Translation_Table SET "Nederlands" = 'Project op&slaan' WHERE rowid = 24;  -- data entry: save button
UPDATE Translation_Table SET "Nederlands" = 'Project &openen' WHERE rowid = 25;  -- data entry: load button
UPDATE Translation_Table SET "Nederlands" = 'Besparing &berekenen' WHERE rowid = 26;  -- data entry: calculate button
UPDATE Translation_Table SET "Nederlands" = 'S&tartscherm' WHERE rowid = 27;  -- data entry: start screen button
UPDATE Translation_Table SET "Nederlands" = 'Vermogensgrafiek' WHERE rowid = 28;  -- results: power graph frame
UPDATE Translation_Table SET "Nederlands" = '&Contact met Tarvo' WHERE rowid = 29;  -- start screen contact label and results contact button
UPDATE Translation_Table SET "Nederlands" = 'Rapport af&drukken' WHERE rowid = 30;  -- results: print button
UPDATE Translation_Table SET "Nederlands" = '&Gegevensinvoer' WHERE rowid = 31;  -- results: data entry button
UPDATE Translation_Table SET "Nederlands" = '&Startscherm' WHERE rowid = 32;  -- results: start screen button
UPDATE Translation_Table SET "Nederlands" = 'Terugverdienanalyse' WHERE rowid = 33;  -- results: payback analysis frame
UPDATE Translation_Table SET "Nederlands" = 'Kosten per dag' WHERE rowid = 34;  -- results: daily cost row heading
UPDATE Translation_Table SET "Nederlands" = 'Kosten per jaar' WHERE rowid = 35;  -- results: yearly cost row heading
UPDATE Translation_Table SET "Nederlands" = 'Besparing per dag' WHERE rowid = 36;  -- results: daily saving row heading
UPDATE Translation_Table SET "Nederlands" = 'Besparing per jaar' WHERE rowid = 37;  -- results: yearly saving row heading
UPDATE Translation_Table SET "Nederlands" = 'Omvormer' WHERE rowid = 38;  -- results: drive column heading
UPDATE Translation_Table SET "Nederlands" = 'Huidige regeling' WHERE rowid = 39;  -- results: present method column heading
UPDATE Translation_Table SET "Nederlands" = 'Terugverdientijd (dagen)' WHERE rowid = 40;  -- results: payback days heading
UPDATE Translation_Table SET "Nederlands" = 'Terugverdientijd (jaren)' WHERE rowid = 41;  -- results: payback years heading
UPDATE Translation_Table SET "Nederlands" = '&Sluiten' WHERE rowid = 42;  -- contact directory: close button
UPDATE Translation_Table SET "Nederlands" = 'Ventilator - Vloeistofkoppeling' WHERE rowid = 43;  -- method list 1: fan, hydraulic coupling
UPDATE Translation_Table SET "Nederlands" = 'Ventilator - Schoepverstelling' WHERE rowid = 44;  -- method list 2: fan, blade pitch
UPDATE Translation_Table SET "Nederlands" = 'Ventilator - Inlaatschoepen' WHERE rowid = 45;  -- method list 3: fan, inlet vane
UPDATE Translation_Table SET "Nederlands" = 'Ventilator - Uitlaatsmoorklep' WHERE rowid = 46;  -- method list 4: fan, outlet damper
UPDATE Translation_Table SET "Nederlands" = 'Pomp - Cyclische klep' WHERE rowid = 47;  -- method list 5: pump, cyclic valve
UPDATE Translation_Table SET "Nederlands" = 'Pomp - Smoorregeling' WHERE rowid = 48;  -- method list 6: pump, throttling
UPDATE Translation_Table SET "Nederlands" = 'Pomp - Recirculatieklep' WHERE rowid = 49;  -- method list 7: pump, recirculation valve
UPDATE Translation_Table SET "Nederlands" = 'Tarvo-omvormer' WHERE rowid = 50;  -- results: inverter curve name in graph title and legend
