/*
 * Each test gets its own Pages; cleanup() deletes it and settles what is still posted.
 */
#include "PageTestCase.h"

#include "PageTesting.h"

namespace orvanta::testing {

void PageTestCase::initTestCase()
{
    prepareApplication();
}

void PageTestCase::init()
{
    pages = new Pages;
}

void PageTestCase::cleanup()
{
    delete pages;
    pages = nullptr;
    settle();
}

} // namespace orvanta::testing
