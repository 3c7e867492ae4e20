#include "VersionRecord.h"

#include <QCoreApplication>

namespace orvanta {

namespace {

// The program file's version record. A Linux program file has no place for
// one, so its strings stand in a section of their own, where `readelf -p
// .orvanta.version` and `strings` show them.
[[gnu::used, gnu::section(".orvanta.version")]] constexpr char versionRecord[] =
    "CompanyName=Vorlisk\0"
    "ProductName=Orvanta\0"
    "FileVersion=1.00.0001\0"
    "ProductVersion=1.00.0001\0"
    "InternalName=Orvanta\0"
    "OriginalFilename=Orvanta.Exe\0"
    "Language=US English (0409), Unicode (1200)\0";

} // namespace

void applyVersionRecord(QCoreApplication& application)
{
    application.setOrganizationName(QStringLiteral("Vorlisk"));
    application.setApplicationName(QStringLiteral("Orvanta"));
    application.setApplicationVersion(QStringLiteral("1.00.0001"));
}

} // namespace orvanta
