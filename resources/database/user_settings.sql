-- The three user settings as delivered, in row order: language, power units, currency
-- symbol. The program writes them back when it ends.
INSERT INTO User_Settings ("Value") VALUES ('English');
INSERT INTO User_Settings ("Value") VALUES ('kW');
INSERT INTO User_Settings ("Value") VALUES ('$');
