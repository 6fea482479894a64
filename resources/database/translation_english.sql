-- The English interface texts, rows 1 to 50 of Translation_Table in order of meaning:
-- the program applies row N to the window and control named in its comment. Other
-- languages fill their own column row by row (UPDATE ... WHERE rowid = N), so these
-- inserts must stay in this order, one per row. A "&" marks the next letter as the
-- control's access key.

INSERT INTO Translation_Table ("English") VALUES ('Fan and Pump Voltrix'); -- 1: FrmTitle, LblTitle
INSERT INTO Translation_Table ("English") VALUES ('Inverter Energy Saving Estimation Tool'); -- 2: FrmTitle, LblSubtitle
INSERT INTO Translation_Table ("English") VALUES ('Fan and Pump Voltrix'); -- 3: FrmTitle, CmdStartCalc
INSERT INTO Translation_Table ("English") VALUES ('Exit'); -- 4: FrmTitle, CmdExit
INSERT INTO Translation_Table ("English") VALUES ('Project Name:'); -- 5: FrmDataInput, LblProjectName
INSERT INTO Translation_Table ("English") VALUES ('Project Engineer:'); -- 6: FrmDataInput, LblProjectEngineer
INSERT INTO Translation_Table ("English") VALUES ('Project Date:'); -- 7: FrmDataInput, LblProjectDate
INSERT INTO Translation_Table ("English") VALUES ('Project Information'); -- 8: FrmDataInput, FraProjectInfo
INSERT INTO Translation_Table ("English") VALUES ('Data Entry Screen'); -- 9: FrmDataInput, window title
INSERT INTO Translation_Table ("English") VALUES ('Voltrix'); -- 10: FrmTitle, window title
INSERT INTO Translation_Table ("English") VALUES ('Power Costs / Consumption'); -- 11: FrmDataInput, FraCostConsumption
INSERT INTO Translation_Table ("English") VALUES ('Select Power Units'); -- 12: FrmDataInput, LblPowerUnits
INSERT INTO Translation_Table ("English") VALUES ('Select Currancy Units'); -- 13: FrmDataInput, LblCurrancyUnits
INSERT INTO Translation_Table ("English") VALUES ('Energy Rate (Cost)'); -- 14: FrmDataInput, LblEnergyRate
INSERT INTO Translation_Table ("English") VALUES ('Rated Load Power'); -- 15: FrmDataInput, LblLoadPower
INSERT INTO Translation_Table ("English") VALUES ('Present Flow Control Method'); -- 16: FrmDataInput, LblFlowControl
INSERT INTO Translation_Table ("English") VALUES ('Operation (Days per Year)'); -- 17: FrmDataInput, LblOperation
INSERT INTO Translation_Table ("English") VALUES ('Cost of Tarvo Inverter'); -- 18: FrmDataInput, LblInverterCost
INSERT INTO Translation_Table ("English") VALUES ('Utility Rebate'); -- 19: FrmDataInput, LblUtilityRebate
INSERT INTO Translation_Table ("English") VALUES ('Application Duty Cycle'); -- 20: FrmDataInput, FraApplicationDuty
INSERT INTO Translation_Table ("English") VALUES ('Hours'); -- 21: FrmDataInput, LblHours and LblHours2
INSERT INTO Translation_Table ("English") VALUES ('Flow'); -- 22: FrmDataInput, LblFlow
INSERT INTO Translation_Table ("English") VALUES ('Total Hours: '); -- 23: FrmDataInput, LblTotalHours (the total follows the trailing blank)
INSERT INTO Translation_Table ("English") VALUES ('&Save Project'); -- 24: FrmDataInput, CmdSave
INSERT INTO Translation_Table ("English") VALUES ('&Load Project'); -- 25: FrmDataInput, CmdLoad
INSERT INTO Translation_Table ("English") VALUES ('&Calculate Saving'); -- 26: FrmDataInput, CmdCalculate
INSERT INTO Translation_Table ("English") VALUES ('S&tart Screen'); -- 27: FrmDataInput, CmdReturn
INSERT INTO Translation_Table ("English") VALUES ('Power Graph'); -- 28: FrmResults, FraPowerGraph
INSERT INTO Translation_Table ("English") VALUES ('&Contact Tarvo'); -- 29: FrmTitle, LblcontactTarvo and FrmResults, CmdContactTarvo
INSERT INTO Translation_Table ("English") VALUES ('&Print Report'); -- 30: FrmResults, CmdPrint
INSERT INTO Translation_Table ("English") VALUES ('&Data Entry Screen'); -- 31: FrmResults, CmdDataEntry
INSERT INTO Translation_Table ("English") VALUES ('&Start Screen'); -- 32: FrmResults, CmdReturn
INSERT INTO Translation_Table ("English") VALUES ('Payback Analysis'); -- 33: FrmResults, FraPaybackAnalysis
INSERT INTO Translation_Table ("English") VALUES ('Daily Cost'); -- 34: FrmResults, LblDailyCost
INSERT INTO Translation_Table ("English") VALUES ('Yearly Cost'); -- 35: FrmResults, LblYearlyCost
INSERT INTO Translation_Table ("English") VALUES ('Daily Saving'); -- 36: FrmResults, LblDailySaving
INSERT INTO Translation_Table ("English") VALUES ('Yearly Saving'); -- 37: FrmResults, LblYearlySaving
INSERT INTO Translation_Table ("English") VALUES ('Drive'); -- 38: FrmResults, LblDriveCol
INSERT INTO Translation_Table ("English") VALUES ('Alternate Control Method'); -- 39: FrmResults, LblAltMethodCol
INSERT INTO Translation_Table ("English") VALUES ('Payback Period (Days)'); -- 40: FrmResults, LblPaybackDays
INSERT INTO Translation_Table ("English") VALUES ('Payback Period (Years)'); -- 41: FrmResults, LblPaybackYears
INSERT INTO Translation_Table ("English") VALUES ('&Close'); -- 42: FrmTarvoAddresses, CmdClose
INSERT INTO Translation_Table ("English") VALUES ('Fan - Hydraulic Coupling'); -- 43: FrmDataInput, CboFlowControl entry 1
INSERT INTO Translation_Table ("English") VALUES ('Fan - Blade Pitch'); -- 44: FrmDataInput, CboFlowControl entry 2
INSERT INTO Translation_Table ("English") VALUES ('Fan - Inlet Vane'); -- 45: FrmDataInput, CboFlowControl entry 3
INSERT INTO Translation_Table ("English") VALUES ('Fan - Outlet Damper'); -- 46: FrmDataInput, CboFlowControl entry 4
INSERT INTO Translation_Table ("English") VALUES ('Pump - Cyclic Valve'); -- 47: FrmDataInput, CboFlowControl entry 5
INSERT INTO Translation_Table ("English") VALUES ('Pump - Throttling'); -- 48: FrmDataInput, CboFlowControl entry 6
INSERT INTO Translation_Table ("English") VALUES ('Pump - Recirculation Valve'); -- 49: FrmDataInput, CboFlowControl entry 7
INSERT INTO Translation_Table ("English") VALUES ('Tarvo Inverter'); -- 50: InverterTraceText, the inverter curve's name on the results screen
