/*
 * Holds one settings object for the whole process, so a reference taken from Current sees whatever
 * Set or UseLaunchOptions write later.
 */
#include "server/QVServerSettings.h"

namespace {
QVServerSettings& Stored() {
    static QVServerSettings settings;
    return settings;
}
}  // namespace

const QVServerSettings& QVServerSettings::Current() {
    return Stored();
}

void QVServerSettings::Set(QVServerSettings settings) {
    Stored() = std::move(settings);
}

void QVServerSettings::UseLaunchOptions(const char* baseUrl, const char* checkSecret) {
    if (baseUrl && *baseUrl) Stored().baseUrl = baseUrl;
    // Unlike the address, an empty secret replaces the stored one.
    if (checkSecret) Stored().checkSecret = checkSecret;
}
