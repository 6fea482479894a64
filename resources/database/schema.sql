-- The tables of the application database "Voltrix Database.mdb".
-- The program finds rows by their stored order (rowid order), never by a key, so every
-- table is a plain rowid table and the data files insert their rows in order of meaning.

-- The languages offered on the start screen, in list order.
CREATE TABLE Languages ("Language" TEXT);

-- The interface texts: one column per language, named exactly as in Languages. Each
-- language file of translations/ adds its own column and fills rows 1 to 50.
CREATE TABLE Translation_Table ("English" TEXT);

-- Three rows: language, power units, currency symbol.
CREATE TABLE User_Settings ("Value" TEXT);

-- Power drawn at each flow step (rows 0% to 100% of rated flow), in percent of rated power.
CREATE TABLE Flow_Data_Table (
    "Fan - Hydraulic Coupling" REAL,
    "Fan - Blade Pitch" REAL,
    "Fan - Inlet Vane" REAL,
    "Fan - Outlet Damper" REAL,
    "Pump - Cyclic Valve" REAL,
    "Pump - Throttling" REAL,
    "Pump - Recirculation Valve" REAL,
    "Fan - Inverter" REAL,
    "Pump - Inverter" REAL
);

-- The maker's offices for the contact directory, one row per office.
CREATE TABLE Tarvo_Addresses_Table (
    "Country" TEXT,
    "Company Name" TEXT,
    "Address 1" TEXT,
    "Address 2" TEXT,
    "Address 3" TEXT,
    "Phone" TEXT,
    "Fax" TEXT,
    "E-Mail" TEXT,
    "Web Address" TEXT
);
