#pragma once
// The stylesheet steps of the translation report: localising the template's
// captions, and the three MSXML steps that turn the stylesheet and the report
// tree into HTML bytes.
//  1. LocaliseTemplateStrings on the loaded template, then save it;
//  2. stylesheet = LoadXslDocument(file); input = LoadXmlText(markup of the
//     stylesheet with the report tree inside); LoadXmlText is for markup the
//     library serialised itself and so sets no cap on its size;
//  3. TransformToStream(stylesheet, input, &stream): the HTML in a memory stream.
// The MSXML steps throw _com_error with the failing HRESULT (E_FAIL for a load,
// parse or transform that answers false); the calling thread must have entered
// COM, which they never do themselves.
#include <string>

#include "platform/com/CComPtr.h"

class NQxXmlElement;
struct IStream;
struct IXMLDOMDocument;

// Replaces the caption of every element below `element` (not `element` itself)
// that carries "use-string-resource": its text becomes the caption of that
// report key (empty for a key the caption map lacks) and the attribute goes.
// Children are handled before their parent.
void LocaliseTemplateStrings(NQxXmlElement& element);

CComPtr<IXMLDOMDocument> LoadXslDocument(const std::wstring& path);
CComPtr<IXMLDOMDocument> LoadXmlText(const std::wstring& text);
// On success *out holds a new memory stream (its block freed with its last
// Release) with the transform's bytes; *out must be null on entry.
void TransformToStream(IXMLDOMDocument* stylesheet, IXMLDOMDocument* input, IStream** out);
