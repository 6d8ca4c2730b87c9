/*
 * Only a constructor: the class exists to expose its enumerations to QML.
 */
#include "defenvironment.h"

DefEnvironment::DefEnvironment(QObject *parent)
    : QObject(parent) {}
