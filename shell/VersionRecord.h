#pragma once

class QCoreApplication;

namespace orvanta {

// Names the program to Qt (application name, version, organisation) from the
// version record that the program file carries.
void applyVersionRecord(QCoreApplication& application);

} // namespace orvanta
