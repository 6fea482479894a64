-- Power curves of the seven flow control methods and of the inverter on a fan and on a
-- pump: the power drawn at each flow step, in percent of the rated power of the load.
-- One row per flow step, 0% to 100% of rated flow in steps of 10%, in that order: the
-- program reads row k as flow 10*k percent.
--
-- Sources: the Bonneville Power Administration ASD part-load polynomials, the
-- DOE-2/EnergyPlus fan part-load coefficients, and derivations from the affinity laws
-- (power of a fan or pump on an inverter rising with the cube of the flow, plus losses).
INSERT INTO Flow_Data_Table (
    "Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper",
    "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve",
    "Fan - Inverter", "Pump - Inverter"
) VALUES
    (  5,  15,  35,  37,   0,  55, 100,     4,   0.5), -- flow 0%
    (  5,  16,  38,  47,  10,  61, 100,   4.7,   3.6), -- flow 10%
    (  6,  18,  40,  55,  20,  67, 100,   5.4,   6.3), -- flow 20%
    ( 11,  22,  42,  63,  30,  73, 100,     8,   9.9), -- flow 30%
    ( 18,  28,  44,  71,  40,  78, 100,  12.9,    15), -- flow 40%
    ( 27,  35,  48,  77,  50,  82, 100,  20.3,    22), -- flow 50%
    ( 39,  44,  53,  83,  60,  87, 100,  30.4,    32), -- flow 60%
    ( 52,  54,  60,  88,  70,  91, 100,  43.5,    44), -- flow 70%
    ( 67,  66,  70,  93,  80,  94, 100,  59.8,    60), -- flow 80%
    ( 85,  81,  83,  97,  90,  97, 100,  79.5,    80), -- flow 90%
    (104, 100, 100, 100, 100, 100, 100, 102.9, 104.5); -- flow 100%
