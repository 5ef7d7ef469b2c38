#include "tavozeb2/identifiers/field_labels.h"

#include <limits>

#include "tavozeb2/identifiers/zeb_identifier.h"

namespace tavo::zeb2 {

std::string_view lastPathSegment(const rules::IIdentifier& identifier) {
    const std::string_view path = identifier.getName();
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view firstPathSegment(const rules::IIdentifier& identifier) {
    const std::string_view path = identifier.getName();
    const std::size_t slash = path.find('/', 1);
    return slash == std::string_view::npos ? std::string_view() : path.substr(1, slash - 1);
}

std::string buildIndexedPath(const rules::IIdentifier& identifier) {
    const std::string_view path = identifier.getName();
    const std::vector<int>& indices = identifier.getIndices();
    ZEBIdentifier::checkIndices(indices);

    std::string result;
    result.reserve(path.size() + 3 * indices.size());
    for (std::size_t level = 0, start = path.find('/'); start != std::string_view::npos; ++level) {
        const std::size_t end = path.find('/', start + 1);
        result += path.substr(start, end - start);
        result += '[';
        if (end == std::string_view::npos) {
            result += indexText(indices.back());
        } else {
            result += level + 1 < indices.size() ? indexText(indices[level]) : "*";
        }
        result += ']';
        start = end;
    }
    return result;
}

std::string buildShortFieldLabel(const rules::IIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    ZEBIdentifier::checkIndices(indices);

    std::string label(lastPathSegment(identifier));
    label += '/' + std::to_string(indices.front()) + '.' + std::to_string(indices.back());
    if (identifier.getUsbNr() != rules::noUsb) {
        label += '@' + usbNrText(identifier.getUsbNr());
    }
    return label;
}

std::string indexText(int index) {
    return std::to_string(index == rules::notAvailableIndex ? 0 : index);
}

std::string usbNrText(int usbNr) {
    return std::to_string(usbNr == std::numeric_limits<int>::min() ? rules::noUsb : usbNr);
}

}  // namespace tavo::zeb2
