-- Français: the interface texts, rows 1 to 50 of Translation_Table.
ALTER TABLE Translation_Table ADD COLUMN "Français" TEXT;
UPDATE Translation_Table SET "Français" = 'Voltrix Ventilateur et Pompe' WHERE rowid = 1;  -- start screen: title
UPDATE Translation_Table SET "Français" = 'Estimation des économies d''énergie par variateur' WHERE rowid = 2;  -- start screen: subtitle
UPDATE Translation_Table SET "Français" = 'Voltrix Ventilateur et Pompe' WHERE rowid = 3;  -- start screen: start button
UPDATE Translation_Table SET "Français" = 'Quitter' WHERE rowid = 4;  -- start screen: exit button
UPDATE Translation_Table SET "Français" = 'Nom du projet :' WHERE rowid = 5;  -- data entry: project name label
UPDATE Translation_Table SET "Français" = 'Ingénieur projet :' WHERE rowid = 6;  -- data entry: project engineer label
UPDATE Translation_Table SET "Français" = 'Date du projet :' WHERE rowid = 7;  -- data entry: project date label
UPDATE Translation_Table SET "Français" = 'Informations projet' WHERE rowid = 8;  -- data entry: project information frame
UPDATE Translation_Table SET "Français" = 'Saisie des données' WHERE rowid = 9;  -- data entry: window title
UPDATE Translation_Table SET "Français" = 'Voltrix' WHERE rowid = 10;  -- start screen: window title
UPDATE Translation_Table SET "Français" = 'Coût / consommation d''énergie' WHERE rowid = 11;  -- data entry: power costs frame
UPDATE Translation_Table SET "Français" = 'Unité de puissance' WHERE rowid = 12;  -- data entry: power units label
UPDATE Translation_Table SET "Français" = 'Unité monétaire' WHERE rowid = 13;  -- data entry: currency label
UPDATE Translation_Table SET "Français" = 'Tarif de l''énergie' WHERE rowid = 14;  -- data entry: energy rate label
UPDATE Translation_Table SET "Français" = 'Puissance nominale' WHERE rowid = 15;  -- data entry: rated load power label
UPDATE Translation_Table SET "Français" = 'Régulation de débit actuelle' WHERE rowid = 16;  -- data entry: flow control method label
UPDATE Translation_Table SET "Français" = 'Fonctionnement (jours/an)' WHERE rowid = 17;  -- data entry: operating days label
UPDATE Translation_Table SET "Français" = 'Coût du variateur Tarvo' WHERE rowid = 18;  -- data entry: inverter cost label
UPDATE Translation_Table SET "Français" = 'Prime énergie' WHERE rowid = 19;  -- data entry: utility rebate label
UPDATE Translation_Table SET "Français" = 'Cycle de fonctionnement' WHERE rowid = 20;  -- data entry: duty cycle frame
UPDATE Translation_Table SET "Français" = 'Heures' WHERE rowid = 21;  -- data entry: both hours labels
UPDATE Translation_Table SET "Français" = 'Débit' WHERE rowid = 22;  -- data entry: flow label
UPDATE Translation_Table SET "Français" = 'Total heures : ' WHERE rowid = 23;  -- data entry: total hours label, ends in a blank
UPDATE Translation_Table SET "Français" = '&Enregistrer le projet' WHERE rowid = 24;  -- data entry: save button
UPDATE Translation_Table SET "Français" = '&Ouvrir un projet' WHERE rowid = 25;  -- data entry: load button
UPDATE Translation_Table SET "Français" = '&Calculer l''économie' WHERE rowid = 26;  -- data entry: calculate button
UPDATE Translation_Table SET "Français" = 'Écran d''&accueil' WHERE rowid = 27;  -- data entry: start screen button
UPDATE Translation_Table SET "Français" = 'Courbes de puissance' WHERE rowid = 28;  -- results: power graph frame
UPDATE Translation_Table SET "Français" = '&Contacter Tarvo' WHERE rowid = 29;  -- start screen contact label and results contact button
UPDATE Translation_Table SET "Français" = '&Imprimer le rapport' WHERE rowid = 30;  -- results: print button
UPDATE Translation_Table SET "Français" = '&Saisie des données' WHERE rowid = 31;  -- results: data entry button
UPDATE Translation_Table SET "Français" = 'Écran d''&accueil' WHERE rowid = 32;  -- results: start screen button
UPDATE Translation_Table SET "Français" = 'Analyse de rentabilité' WHERE rowid = 33;  -- results: payback analysis frame
UPDATE Translation_Table SET "Français" = 'Coût journalier' WHERE rowid = 34;  -- results: daily cost row heading
UPDATE Translation_Table SET "Français" = 'Coût annuel' WHERE rowid = 35;  -- results: yearly cost row heading
UPDATE Translation_Table SET "Français" = 'Économie journalière' WHERE rowid = 36;  -- results: daily saving row heading
UPDATE Translation_Table SET "Français" = 'Économie annuelle' WHERE rowid = 37;  -- results: yearly saving row heading
UPDATE Translation_Table SET "Français" = 'Variateur' WHERE rowid = 38;  -- results: drive column heading
UPDATE Translation_Table SET "Français" = 'Régulation actuelle' WHERE rowid = 39;  -- results: present method column heading
UPDATE Translation_Table SET "Français" = 'Temps de retour (jours)' WHERE rowid = 40;  -- results: payback days heading
UPDATE Translation_Table SET "Français" = 'Temps de retour (années)' WHERE rowid = 41;  -- results: payback years heading
UPDATE Translation_Table SET "Français" = '&Fermer' WHERE rowid = 42;  -- contact directory: close button
UPDATE Translation_Table SET "Français" = 'Ventilateur - Coupleur hydraulique' WHERE rowid = 43;  -- method list 1: fan, hydraulic coupling
UPDATE Translation_Table SET "Français" = 'Ventilateur - Pales à pas variable' WHERE rowid = 44;  -- method list 2: fan, blade pitch
UPDATE Translation_Table SET "Français" = 'Ventilateur - Aubes d''entrée' WHERE rowid = 45;  -- method list 3: fan, inlet vane
UPDATE Translation_Table SET "Français" = 'Ventilateur - Registre de sortie' WHERE rowid = 46;  -- method list 4: fan, outlet damper
UPDATE Translation_Table SET "Français" = 'Pompe - Vanne cyclique' WHERE rowid = 47;  -- method list 5: pump, cyclic valve
UPDATE Translation_Table SET "Français" = 'Pompe - Laminage' WHERE rowid = 48;  -- method list 6: pump, throttling
UPDATE Translation_Table SET "Français" = 'Pompe - Vanne de recirculation' WHERE rowid = 49;  -- method list 7: pump, recirculation valve
UPDATE Translation_Table SET "Français" = 'Variateur Tarvo' WHERE rowid = 50;  -- results: inverter curve name in graph title and legend
