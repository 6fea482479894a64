#pragma once

#include "data/DatabaseError.h"

#include <QString>

#include <functional>

// The message of the DatabaseError that `action` throws; empty when it throws none.
inline QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DatabaseError& error) {
        return error.message();
    }
    return QString();
}
