#pragma once

#include <string>

#include "host/api/print/object_factory.h"
#include "host/api/print_daten.h"
#include "host/standin/namespaces.h"
#include "host/standin/print/print_template.h"

namespace tavo::standin {

/// The PDF of one block. With fresh stores and print objects it runs the template's fixation, its outputs and its data
/// run, in which each field that has a value is printed once, in its first instance. Throws a `PrintFailure`, and
/// whatever the plug-in's objects throw.
std::string printBlock(const PrintTemplate& printTemplate, const iface::IPrintDaten& daten,
                       const print2::ObjectFactory& pluginClasses);

}  // namespace tavo::standin
