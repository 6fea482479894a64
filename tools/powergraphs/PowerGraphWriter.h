#pragma once

#include <QString>

#include <stdexcept>

class AppDatabase;

// A picture that could not be written; the message names the file.
class PowerGraphWriteError : public std::runtime_error {
  public:
    explicit PowerGraphWriteError(const QString& message);
    QString message() const { return m_message; }

  private:
    QString m_message;
};

// The seven pictures of the results screen, "Power Graph 1.jpg" .. "Power Graph 7.jpg", one
// per flow-control method, drawn from the curves of Flow_Data_Table exactly as a calculation
// reads them. Throws DatabaseError for a missing column or too few rows (nothing is written
// then) and PowerGraphWriteError when a file cannot be written.
void writePowerGraphs(AppDatabase& database, const QString& outputFolder);

QString powerGraphFileName(int methodIndex);

// The pictures' folder inside the program folder; its name has a blank.
inline const QString PowerGraphFolderName = QStringLiteral("art work");
