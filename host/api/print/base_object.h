#pragma once

/// The host's print framework: what a plug-in's print classes derive from, and what they read and write.
///
/// The rules of plugin_host.h hold here too. All objects of a print live within one call of `IPrintEngine::renderPdf`,
/// on its thread. For each block the engine runs the fixation, then tells the attendants of every step through the
/// data, and evaluates the conditions as the template meets them.
namespace tavo::print2 {

/// What can be created by its class name or found by its service name. Shared through `std::shared_ptr`.
class BaseObject {
public:
    virtual ~BaseObject();
};

}  // namespace tavo::print2
