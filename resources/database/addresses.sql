-- The maker's offices for the contact directory, one row per country, in the order of its list.
-- Every name, address and number is fictional: phone numbers use zero blocks or ranges kept for
-- fiction, and all mail and web addresses lie under the reserved .example domain.
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Australia', 'Tarvo Drive Systems Pty Ltd', 'Unit 4, 18 Inverter Way', 'Eastbrook NSW 2999', 'Australia', '+61 (0)2 5550 0101', '+61 (0)2 5550 0102', 'sales.au@tarvo.example', 'www.tarvo.example/au');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Austria', 'Tarvo Antriebstechnik GmbH', 'Umrichtergasse 5, 4099 Linz', '', 'Austria', '+43 (0)732 0000 0101', '+43 (0)732 0000 0102', 'sales.at@tarvo.example', 'www.tarvo.example/at');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Belgium', 'Tarvo Drive Systems Belgium NV', 'Frequentielaan 40', '1999 Brussel', '', '+32 (0)2 000 01 01', '+32 (0)2 000 01 02', 'sales.be@tarvo.example', 'www.tarvo.example/be');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Brazil', 'Tarvo Acionamentos Ltda.', 'Rua dos Inversores, 250', '04999-000 São Paulo - SP', 'Brazil', '+55 11 0000-0101', '', 'vendas.br@tarvo.example', 'br.tarvo.example');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Canada', 'Tarvo Drive Systems Canada Inc.', '2100 Motor Drive Court', 'Toronto, ON  M9Z 0A1', 'Canada', '+1 (416) 555-0121', '+1 (416) 555-0122', 'sales.ca@tarvo.example', 'www.tarvo.example/ca');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('China', 'Tarvo Drive Systems (China) Ltd.', 'Building 7, No. 88 Biansu Road', 'Shanghai 200999', 'China', '+86 21 0000 0101', '+86 21 0000 0102', 'sales.cn@tarvo.example', 'cn.tarvo.example');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('France', 'Tarvo Variateurs SAS', '12 rue des Variateurs', '69999 Lyon', '', '+33 (0)4 00 00 01 01', '+33 (0)4 00 00 01 02', 'ventes.fr@tarvo.example', 'www.tarvo.example/fr');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Germany', 'Tarvo Drive Systems GmbH', 'Am Umrichterpark 7', '90499 Nürnberg', 'Bayern', '+49 (0)911 0000 0100', '+49 (0)911 0000 0199', 'sales@tarvo.example', 'www.tarvo.example');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Italy', 'Tarvo Azionamenti S.r.l.', 'Via degli Inverter 21', '20199 Milano MI', 'Lombardia', '+39 02 0000 0101', '+39 02 0000 0102', 'vendite.it@tarvo.example', 'www.tarvo.example/it');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Japan', 'Tarvo Drive Systems K.K.', 'Tarvo Bldg. 5F, 1-2-3 Kaitencho', 'Tokyo 100-0099', 'Japan', '+81 (0)3 0000 0101', '+81 (0)3 0000 0102', 'sales.jp@tarvo.example', 'jp.tarvo.example');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Netherlands', 'Tarvo Aandrijftechniek B.V.', 'Omvormerweg 12', '1099 ZZ Amsterdam', '', '+31 (0)20 000 0101', '+31 (0)20 000 0102', 'verkoop.nl@tarvo.example', 'www.tarvo.example/nl');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Portugal', 'Tarvo Acionamentos, Lda.', 'Rua dos Variadores, 17', '2799-000 Oeiras', 'Portugal', '+351 21 000 0101', '+351 21 000 0102', 'vendas.pt@tarvo.example', 'www.tarvo.example/pt');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Spain', 'Tarvo Accionamientos S.L.', 'Calle de los Variadores, 33', '28999 Madrid', 'Spain', '+34 91 000 01 01', '+34 91 000 01 02', 'ventas.es@tarvo.example', 'www.tarvo.example/es');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Sweden', 'Tarvo Drivsystem AB', 'Frekvensvägen 9', '199 99 Stockholm', 'Sweden', '+46 (0)8 000 01 01', '', 'sales.se@tarvo.example', 'se.tarvo.example');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('Switzerland', 'Tarvo Antriebe AG', 'Umrichterstrasse 3', '8099 Zürich', '', '+41 (0)44 000 01 01', '+41 (0)44 000 01 02', 'sales.ch@tarvo.example', 'www.tarvo.example/ch');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('United Kingdom', 'Tarvo Drive Systems Ltd', 'Unit 12, Drive Park', 'Birmingham B40 9ZZ', 'West Midlands', '+44 (0)121 496 0101', '+44 (0)121 496 0102', 'sales.uk@tarvo.example', 'www.tarvo.example/uk');
INSERT INTO Tarvo_Addresses_Table ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address")
VALUES ('United States', 'Tarvo Drive Systems Inc.', '4100 Variable Speed Drive', 'Chicago, IL 60699', 'USA', '+1 (312) 555-0101', '+1 (312) 555-0102', 'sales.us@tarvo.example', 'www.tarvo.example/us');
