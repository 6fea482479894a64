-- The languages of the start screen's list, in list order. Each name is also the name of
-- that language's column in Translation_Table.
INSERT INTO Languages ("Language") VALUES ('English');
INSERT INTO Languages ("Language") VALUES ('Deutsch');
INSERT INTO Languages ("Language") VALUES ('Français');
INSERT INTO Languages ("Language") VALUES ('Español');
INSERT INTO Languages ("Language") VALUES ('Italiano');
INSERT INTO Languages ("Language") VALUES ('Português');
INSERT INTO Languages ("Language") VALUES ('Nederlands');
