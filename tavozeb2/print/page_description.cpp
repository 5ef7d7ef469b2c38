/*
 * Supplies the print template as text, asking the host's settings first and inflating the built-in
 * zlib stream only if they yield nothing. The setting may carry the XML itself or the path of a
 * file, and the XML declaration tells the two apart. Only the built-in template reports whether it
 * came out whole.
 */
#include "tavozeb2/print/page_description.h"

#include <new>
#include <optional>
#include <utility>

#include <zlib.h>

#include "host/api/factories.h"
#include "tavozeb2/adapters/host_settings.h"
#include "tavozeb2/diagnostics/log.h"
#include "util/system/file_system.h"
#include "util/text/strings.h"

namespace tavo::zeb2::PrintUtils {
namespace {

/// Nothing when `path` names no file that can be read.
std::optional<std::string> readTemplateFile(iface::PluginHost& host, std::string_view path) {
    const auto factory = iface::getFactory<iface::FactoryId::FileSystemObject>();
    const auto file = factory != nullptr ? factory(host) : nullptr;
    if (!file) {
        logError("Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return std::nullopt;
    }
    file->setPath(path);
    // A setting that names no file ends here without a log entry, since it may still be template
    // text without an XML declaration.
    if (util::fileType(util::FilePath(file->getPath())) != util::FileType::File) {
        return std::nullopt;
    }
    logInfo(
        "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
        "Dateipfad.");
    std::optional<std::string> content = file->readFile();
    if (!content) {
        logError("Die Druckvorlage \"", file->getPath(), "\" konnte nicht gelesen werden");
    }
    return content;
}

std::string externalTemplate(iface::PluginHost& host) {
    // A missing factory is only logged here; the check of `settings` below decides whether to go
    // on.
    if (iface::getFactory<iface::FactoryId::Settings>() == nullptr) {
        logError("Factory fuer TaVo-Einstellungen koennen nicht instanziiert werden");
    }
    const iface::ISettings* settings = getSettings(host);
    if (settings == nullptr) {
        logError("Kann Objekt fuer TaVo-Einstellungen nicht instanziieren");
        return {};
    }
    std::optional<std::string> setting = settings->getString(iface::printTemplateKey);
    if (!setting) {
        logError("Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    std::string text = std::move(setting).value_or("");
    // A file that was read but is empty yields the empty text and not its path, so
    // `getPageDescription` then turns to the built-in template.
    return util::contains(text, "<?xml") ? text : readTemplateFile(host, text).value_or(text);
}

// `plainSize` must be the exact length of the inflated text. With a smaller one `uncompress`
// reports Z_BUF_ERROR and the result is not intact. The text keeps this length in every case,
// because `inflated` is not used to shorten it.
PageDescription inflateTemplate(std::string_view bytes, std::size_t plainSize) {
    std::string text(plainSize, '\0');
    uLongf inflated = plainSize;
    const int result = uncompress(reinterpret_cast<Bytef*>(text.data()), &inflated,
                                  reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    // A template cut short for want of memory would go to the engine as if it were damaged.
    if (result == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    return {std::move(text), result == Z_OK};
}

}  // namespace

PageDescription getPageDescription(iface::PluginHost& host, std::string_view builtInBytes, std::size_t plainSize) {
    std::string text = externalTemplate(host);
    if (text.empty()) {
        return inflateTemplate(builtInBytes, plainSize);
    }
    logInfo("tavo::zeb2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
    return {std::move(text)};
}

}  // namespace tavo::zeb2::PrintUtils
