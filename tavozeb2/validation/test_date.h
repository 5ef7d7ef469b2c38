#pragma once

#include "host/api/plugin_host.h"
#include "host/api/transfer_header.h"
#include "rules/values/date/time_point.h"
#include "tavozeb2/namespaces.h"
#include "util/result_codes.h"

namespace tavo::zeb2 {

/// Replaces `referenceTime` by the test date of the host's settings, if they have one. A test date that cannot be read,
/// or one for a case that is no test case, is a hard failure.
ResultCode applyTestDate(iface::PluginHost& host, const iface::ITransferHeader& header,
                         rules::TimePoint& referenceTime);

}  // namespace tavo::zeb2
