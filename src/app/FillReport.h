#pragma once

#include <QString>

struct Windows;

// Fills the report page from the start screen's title, the data entry screen's captions and
// texts and the results screen's payback analysis, as they stand, and redraws its bars.
//
// The report is composed whole before the page takes it: when a bar's height overflows, the
// page keeps the report it had (where filling control by control would leave it half filled;
// either is refilled entirely by the next print) and false is returned with the reason in
// `errorString`.
bool FillReport(const Windows& windows, QString* errorString);
