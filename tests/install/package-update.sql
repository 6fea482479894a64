-- A later release of the package's data, run after the delivered sources: a reworded German
-- title, another first language for users new to the program, and a changed power curve.
UPDATE Translation_Table SET "Deutsch" = 'Lüfter- und Pumpen-Voltrix 2' WHERE rowid = 1;
UPDATE User_Settings SET "Value" = 'Français' WHERE rowid = 1;
UPDATE Flow_Data_Table SET "Fan - Hydraulic Coupling" = "Fan - Hydraulic Coupling" + 7 WHERE rowid = 6;
