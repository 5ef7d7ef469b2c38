#pragma once

#include <string>

/// `count` declarations in a start tag, of the prefixes p<first> to p<first + count - 1>, each with a blank before it.
inline std::string namespaceDeclarations(int count, int first = 0) {
    std::string text;
    for (int n = first; n < first + count; ++n) {
        text += " xmlns:p" + std::to_string(n) + "='urn:" + std::to_string(n) + "'";
    }
    return text;
}

/// `count` attributes of one local name, "a", with the prefixes p0 to p<count - 1>, each with a blank before it.
inline std::string prefixedAttributes(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        text += " p" + std::to_string(n) + ":a='1'";
    }
    return text;
}

/// An attribute list of the element that declares `count` attributes, x0 to x<count - 1>, with this default.
inline std::string attributeList(const std::string& element, int count, const std::string& defaultValue) {
    std::string text = "<!ATTLIST " + element;
    for (int n = 0; n < count; ++n) {
        text += " x" + std::to_string(n) + " CDATA '" + defaultValue + "'";
    }
    return text + '>';
}
