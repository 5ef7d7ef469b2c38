#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/api/defdaten.h"
#include "host/api/plugin_host.h"
#include "host/api/print_engine.h"
#include "host/api/processing_request.h"
#include "host/api/result_code.h"
#include "host/api/result_collection.h"

namespace tavo::plugin2::iface {

/// What all services have in common. Implemented by the plug-in; a service is the host's from the moment its factory
/// returns, and the host deletes it before it unloads the plug-in.
class IPluginService {
public:
    virtual ~IPluginService() = default;

    /// The handle that the service's factory was given. The service owns it.
    virtual PluginHost& getHost() = 0;
    virtual const PluginHost& getHost() const = 0;
};

/// Reads, checks and prints tax cases. It keeps nothing between calls, so several threads may share one service as long
/// as each has its own request. The host has initialised Xerces before it calls.
class IVarnekDataProcessingService : public IPluginService {
public:
    /// Reads the request's XML and, on success, gives the request its blocks. It first takes away the blocks of an
    /// earlier read, so a request whose read fails, or throws, holds none. The cause of a failure is in the log. A
    /// read that fails before it finds the DatenTeil leaves the request the DatenTeil position of an earlier read.
    virtual ResultCode read(IProcessingRequest& request) = 0;

    virtual ResultCode unsupportedOperation1() = 0;
    virtual ResultCode unsupportedOperation2() = 0;

    /// Checks the blocks that `read` left in the request, adds derived values to them and sets the receiver in the
    /// transfer header. It runs once for each read: a second run takes the values that the first one added for given
    /// ones, and may answer otherwise. A host that wants to check again reads again. A run that throws may have handed
    /// findings to `results` and set the receiver already: it cannot take them back.
    virtual ResultCode process(IProcessingRequest& request, const IDefdaten& defdaten, IResultCollection& results) = 0;

    /// Has `engine` render each block that `read` left in the request; stops at the first failure.
    virtual ResultCode print(IProcessingRequest& request, const IDefdaten& defdaten, IPrintEngine& engine) = 0;
};

/// Tells what the plug-in handles and permits.
class IProcessingInfoService : public IPluginService {
public:
    virtual std::optional<std::string> getValue(std::string_view key) const = 0;

    /// Adds a property; one that exists keeps its value. Not to be called while another thread uses the service.
    virtual void setValue(std::string_view key, std::string_view value) = 0;
};

/// An XML schema as the plug-in stores it.
struct CompressedSchema {
    /// A zlib stream. It stays the plug-in's, and is valid until the plug-in is unloaded.
    std::string_view data;
    std::size_t plainSize = 0;
};

/// Hands out the XML schemas of the data type. Any thread may call it.
class ISchemaResolverService : public IPluginService {
public:
    /// The schema that defines the document element.
    virtual std::optional<std::string> getMainSchemaName() const = 0;
    virtual std::optional<std::string> getSecondarySchemaName() const = 0;

    /// `name` is a bare file name, without the directories by which another schema includes it.
    virtual std::optional<CompressedSchema> getSchema(std::string_view name) const = 0;

    virtual std::string getVersionLabel() const = 0;
    virtual std::string getAdditionalInfo() const = 0;
};

/// Tells the suggested values of fields with an open enumeration. Any thread may call it.
class ISelectListService : public IPluginService {
public:
    /// Appends to `output` an XML document with the list of one field, or of all fields when `feldkennung` is empty.
    /// Answers 610001008 for a field that it does not know. When there is no list, it appends nothing and answers
    /// 610001008 only if `output` is then empty, and else 0: a host that wants to learn whether a list exists passes
    /// an empty text.
    virtual ResultCode getSelectList(std::string_view feldkennung, std::string& output) const = 0;
};

}  // namespace tavo::plugin2::iface
