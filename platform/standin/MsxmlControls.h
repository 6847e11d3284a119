#pragma once
// Test controls of the MSXML stand-in (platform/msxml/MsXml6.h).
//
// Failures (standin::FailNext): "IXMLDOMDocument::load",
// "IXMLDOMDocument::loadXML" (the load answers S_FALSE with VARIANT_FALSE, as
// for a document that does not parse), "IXSLTemplate::putref_stylesheet" and
// "IXSLProcessor::transform" (E_FAIL).
#include <string>

namespace standin {

// Why the last failed load, stylesheet or transform failed: the first message
// of libxml2 or libxslt, or the stand-in's own reason; empty after Reset.
std::wstring LastMsxmlError();

}  // namespace standin
