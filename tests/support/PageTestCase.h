#pragma once

#include "runtime/Pages.h"

#include <QObject>

namespace orvanta::testing {

// The fixture of the page tests: the application set up as at start-up, and
// a fresh registry of pages for every test, with all its pages gone after.
class PageTestCase : public QObject {
    Q_OBJECT

protected:
    Pages* pages = nullptr;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace orvanta::testing
