-- Español: the interface texts, rows 1 to 50 of Translation_Table.
ALTER TABLE Translation_Table ADD COLUMN "Español" TEXT;
UPDATE Translation_Table SET "Español" = 'Voltrix Ventilador y Bomba' WHERE rowid = 1;  -- start screen: title
UPDATE Translation_Table SET "Español" = 'Estimación del ahorro energético con variadores' WHERE rowid = 2;  -- start screen: subtitle
UPDATE Translation_Table SET "Español" = 'Voltrix Ventilador y Bomba' WHERE rowid = 3;  -- start screen: start button
UPDATE Translation_Table SET "Español" = 'Salir' WHERE rowid = 4;  -- start screen: exit button
UPDATE Translation_Table SET "Español" = 'Nombre del proyecto:' WHERE rowid = 5;  -- data entry: project name label
UPDATE Translation_Table SET "Español" = 'Ingeniero del proyecto:' WHERE rowid = 6;  -- data entry: project engineer label
UPDATE Translation_Table SET "Español" = 'Fecha del proyecto:' WHERE rowid = 7;  -- data entry: project date label
UPDATE Translation_Table SET "Español" = 'Datos del proyecto' WHERE rowid = 8;  -- data entry: project information frame
UPDATE Translation_Table SET "Español" = 'Entrada de datos' WHERE rowid = 9;  -- data entry: window title
UPDATE Translation_Table SET "Español" = 'Voltrix' WHERE rowid = 10;  -- start screen: window title
UPDATE Translation_Table SET "Español" = 'Coste / consumo de energía' WHERE rowid = 11;  -- data entry: power costs frame
UPDATE Translation_Table SET "Español" = 'Unidad de potencia' WHERE rowid = 12;  -- data entry: power units label
UPDATE Translation_Table SET "Español" = 'Unidad monetaria' WHERE rowid = 13;  -- data entry: currency label
UPDATE Translation_Table SET "Español" = 'Precio de la energía' WHERE rowid = 14;  -- data entry: energy rate label
UPDATE Translation_Table SET "Español" = 'Potencia nominal' WHERE rowid = 15;  -- data entry: rated load power label
UPDATE Translation_Table SET "Español" = 'Regulación de caudal actual' WHERE rowid = 16;  -- data entry: flow control method label
UPDATE Translation_Table SET "Español" = 'Funcionamiento (días/año)' WHERE rowid = 17;  -- data entry: operating days label
UPDATE Translation_Table SET "Español" = 'Coste del variador Tarvo' WHERE rowid = 18;  -- data entry: inverter cost label
UPDATE Translation_Table SET "Español" = 'Subvención' WHERE rowid = 19;  -- data entry: utility rebate label
UPDATE Translation_Table SET "Español" = 'Ciclo de trabajo' WHERE rowid = 20;  -- data entry: duty cycle frame
UPDATE Translation_Table SET "Español" = 'Horas' WHERE rowid = 21;  -- data entry: both hours labels
UPDATE Translation_Table SET "Español" = 'Caudal' WHERE rowid = 22;  -- data entry: flow label
UPDATE Translation_Table SET "Español" = 'Horas totales: ' WHERE rowid = 23;  -- data entry: total hours label, ends in a blank
UPDATE Translation_Table SET "Español" = '&Guardar proyecto' WHERE rowid = 24;  -- data entry: save button
UPDATE Translation_Table SET "Español" = '&Abrir proyecto' WHERE rowid = 25;  -- data entry: load button
UPDATE Translation_Table SET "Español" = '&Calcular ahorro' WHERE rowid = 26;  -- data entry: calculate button
UPDATE Translation_Table SET "Español" = 'Pantalla &inicial' WHERE rowid = 27;  -- data entry: start screen button
UPDATE Translation_Table SET "Español" = 'Gráfico de potencia' WHERE rowid = 28;  -- results: power graph frame
UPDATE Translation_Table SET "Español" = '&Contactar con Tarvo' WHERE rowid = 29;  -- start screen contact label and results contact button
UPDATE Translation_Table SET "Español" = '&Imprimir informe' WHERE rowid = 30;  -- results: print button
UPDATE Translation_Table SET "Español" = '&Entrada de datos' WHERE rowid = 31;  -- results: data entry button
UPDATE Translation_Table SET "Español" = '&Pantalla inicial' WHERE rowid = 32;  -- results: start screen button
UPDATE Translation_Table SET "Español" = 'Análisis de amortización' WHERE rowid = 33;  -- results: payback analysis frame
UPDATE Translation_Table SET "Español" = 'Coste diario' WHERE rowid = 34;  -- results: daily cost row heading
UPDATE Translation_Table SET "Español" = 'Coste anual' WHERE rowid = 35;  -- results: yearly cost row heading
UPDATE Translation_Table SET "Español" = 'Ahorro diario' WHERE rowid = 36;  -- results: daily saving row heading
UPDATE Translation_Table SET "Español" = 'Ahorro anual' WHERE rowid = 37;  -- results: yearly saving row heading
UPDATE Translation_Table SET "Español" = 'Variador' WHERE rowid = 38;  -- results: drive column heading
UPDATE Translation_Table SET "Español" = 'Regulación actual' WHERE rowid = 39;  -- results: present method column heading
UPDATE Translation_Table SET "Español" = 'Plazo de amortización (días)' WHERE rowid = 40;  -- results: payback days heading
UPDATE Translation_Table SET "Español" = 'Plazo de amortización (años)' WHERE rowid = 41;  -- results: payback years heading
UPDATE Translation_Table SET "Español" = '&Cerrar' WHERE rowid = 42;  -- contact directory: close button
UPDATE Translation_Table SET "Español" = 'Ventilador - Acoplamiento hidráulico' WHERE rowid = 43;  -- method list 1: fan, hydraulic coupling
UPDATE Translation_Table SET "Español" = 'Ventilador - Álabes de paso variable' WHERE rowid = 44;  -- method list 2: fan, blade pitch
UPDATE Translation_Table SET "Español" = 'Ventilador - Álabes de entrada' WHERE rowid = 45;  -- method list 3: fan, inlet vane
UPDATE Translation_Table SET "Español" = 'Ventilador - Compuerta de salida' WHERE rowid = 46;  -- method list 4: fan, outlet damper
UPDATE Translation_Table SET "Español" = 'Bomba - Válvula cíclica' WHERE rowid = 47;  -- method list 5: pump, cyclic valve
UPDATE Translation_Table SET "Español" = 'Bomba - Estrangulamiento' WHERE rowid = 48;  -- method list 6: pump, throttling
UPDATE Translation_Table SET "Español" = 'Bomba - Válvula de recirculación' WHERE rowid = 49;  -- method list 7: pump, recirculation valve
UPDATE Translation_Table SET "Español" = 'Variador Tarvo' WHERE rowid = 50;  -- results: inverter curve name in graph title and legend
