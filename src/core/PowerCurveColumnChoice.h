#pragma once

#include <QString>
#include <QStringView>

// Which two Flow_Data_Table columns a calculation reads: the present method's curve and
// the matching drive curve. Made each time a flow-control entry is selected, by the user
// or by the program, and kept until the next selection.
class PowerCurveColumnChoice {
  public:
    // Applies the selection of list entry `index` showing `entryText`. The blank entry
    // changes nothing; an index outside 1..7 leaves the columns as they were. Returns true
    // when the curve cursor is to go back to its first row.
    bool select(int index, QStringView entryText);

    const QString& methodColumn() const { return m_methodColumn; }
    const QString& driveColumn() const { return m_driveColumn; }
    bool isMade() const { return !m_methodColumn.isEmpty() && !m_driveColumn.isEmpty(); }

  private:
    QString m_methodColumn;
    QString m_driveColumn;
};
