-- Português: the interface texts, rows 1 to 50 of Translation_Table.
ALTER TABLE Translation_Table ADD COLUMN "Português" TEXT;
UPDATE Translation_Table SET "Português" = 'Voltrix Ventilador e Bomba' WHERE rowid = 1;  -- start screen: title
UPDATE Translation_Table SET "Português" = 'Estimativa da poupança de energia por variador' WHERE rowid = 2;  -- start screen: subtitle
UPDATE Translation_Table SET "Português" = 'Voltrix Ventilador e Bomba' WHERE rowid = 3;  -- start screen: start button
UPDATE Translation_Table SET "Português" = 'Sair' WHERE rowid = 4;  -- start screen: exit button
UPDATE Translation_Table SET "Português" = 'Nome do projeto:' WHERE rowid = 5;  -- data entry: project name label
UPDATE Translation_Table SET "Português" = 'Engenheiro do projeto:' WHERE rowid = 6;  -- data entry: project engineer label
UPDATE Translation_Table SET "Português" = 'Data do projeto:' WHERE rowid = 7;  -- data entry: project date label
UPDATE Translation_Table SET "Português" = 'Dados do projeto' WHERE rowid = 8;  -- data entry: project information frame
UPDATE Translation_Table SET "Português" = 'Introdução de dados' WHERE rowid = 9;  -- data entry: window title
UPDATE Translation_Table SET "Português" = 'Voltrix' WHERE rowid = 10;  -- start screen: window title
UPDATE Translation_Table SET "Português" = 'Custo / consumo de energia' WHERE rowid = 11;  -- data entry: power costs frame
UPDATE Translation_Table SET "Português" = 'Unidade de potência' WHERE rowid = 12;  -- data entry: power units label
UPDATE Translation_Table SET "Português" = 'Unidade monetária' WHERE rowid = 13;  -- data entry: currency label
UPDATE Translation_Table SET "Português" = 'Preço da energia' WHERE rowid = 14;  -- data entry: energy rate label
UPDATE Translation_Table SET "Português" = 'Potência nominal' WHERE rowid = 15;  -- data entry: rated load power label
UPDATE Translation_Table SET "Português" = 'Regulação de caudal atual' WHERE rowid = 16;  -- data entry: flow control method label
UPDATE Translation_Table SET "Português" = 'Funcionamento (dias/ano)' WHERE rowid = 17;  -- data entry: operating days label
UPDATE Translation_Table SET "Português" = 'Custo do variador Tarvo' WHERE rowid = 18;  -- data entry: inverter cost label
UPDATE Translation_Table SET "Português" = 'Incentivo' WHERE rowid = 19;  -- data entry: utility rebate label
UPDATE Translation_Table SET "Português" = 'Ciclo de funcionamento' WHERE rowid = 20;  -- data entry: duty cycle frame
UPDATE Translation_Table SET "Português" = 'Horas' WHERE rowid = 21;  -- data entry: both hours labels
UPDATE Translation_Table SET "Português" = 'Caudal' WHERE rowid = 22;  -- data entry: flow label
UPDATE Translation_Table SET "Português" = 'Total de horas: ' WHERE rowid = 23;  -- data entry: total hours label, ends in a blank
UPDATE Translation_Table SET "Português" = '&Guardar projeto' WHERE rowid = 24;  -- data entry: save button
UPDATE Translation_Table SET "Português" = '&Abrir projeto' WHERE rowid = 25;  -- data entry: load button
UPDATE Translation_Table SET "Português" = '&Calcular poupança' WHERE rowid = 26;  -- data entry: calculate button
UPDATE Translation_Table SET "Português" = 'Ecrã &inicial' WHERE rowid = 27;  -- data entry: start screen button
UPDATE Translation_Table SET "Português" = 'Gráfico de potência' WHERE rowid = 28;  -- results: power graph frame
UPDATE Translation_Table SET "Português" = '&Contactar a Tarvo' WHERE rowid = 29;  -- start screen contact label and results contact button
UPDATE Translation_Table SET "Português" = 'Im&primir relatório' WHERE rowid = 30;  -- results: print button
UPDATE Translation_Table SET "Português" = '&Introdução de dados' WHERE rowid = 31;  -- results: data entry button
UPDATE Translation_Table SET "Português" = '&Ecrã inicial' WHERE rowid = 32;  -- results: start screen button
UPDATE Translation_Table SET "Português" = 'Análise de amortização' WHERE rowid = 33;  -- results: payback analysis frame
UPDATE Translation_Table SET "Português" = 'Custo diário' WHERE rowid = 34;  -- results: daily cost row heading
UPDATE Translation_Table SET "Português" = 'Custo anual' WHERE rowid = 35;  -- results: yearly cost row heading
UPDATE Translation_Table SET "Português" = 'Poupança diária' WHERE rowid = 36;  -- results: daily saving row heading
UPDATE Translation_Table SET "Português" = 'Poupança anual' WHERE rowid = 37;  -- results: yearly saving row heading
UPDATE Translation_Table SET "Português" = 'Variador' WHERE rowid = 38;  -- results: drive column heading
UPDATE Translation_Table SET "Português" = 'Regulação atual' WHERE rowid = 39;  -- results: present method column heading
UPDATE Translation_Table SET "Português" = 'Prazo de amortização (dias)' WHERE rowid = 40;  -- results: payback days heading
UPDATE Translation_Table SET "Português" = 'Prazo de amortização (anos)' WHERE rowid = 41;  -- results: payback years heading
UPDATE Translation_Table SET "Português" = '&Fechar' WHERE rowid = 42;  -- contact directory: close button
UPDATE Translation_Table SET "Português" = 'Ventilador - Acoplamento hidráulico' WHERE rowid = 43;  -- method list 1: fan, hydraulic coupling
UPDATE Translation_Table SET "Português" = 'Ventilador - Pás de passo variável' WHERE rowid = 44;  -- method list 2: fan, blade pitch
UPDATE Translation_Table SET "Português" = 'Ventilador - Alhetas de entrada' WHERE rowid = 45;  -- method list 3: fan, inlet vane
UPDATE Translation_Table SET "Português" = 'Ventilador - Registo de saída' WHERE rowid = 46;  -- method list 4: fan, outlet damper
UPDATE Translation_Table SET "Português" = 'Bomba - Válvula cíclica' WHERE rowid = 47;  -- method list 5: pump, cyclic valve
UPDATE Translation_Table SET "Português" = 'Bomba - Estrangulamento' WHERE rowid = 48;  -- method list 6: pump, throttling
UPDATE Translation_Table SET "Português" = 'Bomba - Válvula de recirculação' WHERE rowid = 49;  -- method list 7: pump, recirculation valve
UPDATE Translation_Table SET "Português" = 'Variador Tarvo' WHERE rowid = 50;  -- results: inverter curve name in graph title and legend
