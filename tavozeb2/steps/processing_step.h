#pragma once

#include <string_view>
#include <typeinfo>

#include "host/api/defdaten.h"
#include "host/api/plugin_host.h"
#include "host/api/processing_request.h"
#include "host/api/result_collection.h"
#include "tavozeb2/data/zeb_daten.h"
#include "util/result_codes.h"

namespace tavo::zeb2 {

/// What every step of one processing call may use of the host.
class ProcessingContext {
public:
    ProcessingContext(iface::PluginHost& host, const iface::IDefdaten& defdaten) : host_(host), defdaten_(defdaten) {}

    iface::PluginHost& getHost() const { return host_; }
    const iface::IDefdaten& getDefdaten() const { return defdaten_; }

private:
    iface::PluginHost& host_;
    const iface::IDefdaten& defdaten_;
};

/// A node of the tree of steps, which is built for one processing call. No node catches the exceptions of another.
class StepNode {
public:
    virtual ~StepNode() = default;

    /// How many steps at or below this node have the class whose `typeid` name is `name`.
    virtual int isType(std::string_view name) const { return name == typeid(*this).name() ? 1 : 0; }
};

/// A step over the whole request.
class IProcessingStep : public StepNode {
public:
    virtual ResultCode process(iface::IProcessingRequest& request, const ProcessingContext& context,
                               iface::IResultCollection& results) = 0;
};

/// A step over one block, to which it may add values.
class INutzdatenProcessingStep : public StepNode {
public:
    virtual ResultCode process(const iface::ITransferHeader& header, ZEBDaten& block, const ProcessingContext& context,
                               iface::IResultCollection& results) = 0;
};

/// A point in which two blocks of one request must agree. It reports by its code and the log only.
class INutzdatenComparison : public StepNode {
public:
    virtual ResultCode compare(const ProcessingContext& context, const ZEBDaten& a, const ZEBDaten& b) const = 0;
};

}  // namespace tavo::zeb2
