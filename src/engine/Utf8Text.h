#pragma once

#include <JuceHeader.h>

#include <cstring>
#include <limits>

/** True when the bytes are valid UTF-8 without NUL bytes. That is the only text the framework's
    string and XML functions read safely: on anything else they can run past its end or loop. */
inline bool isCleanUtf8Text (const void* data, std::size_t size)
{
    if (size == 0)
        return true;
    if (data == nullptr || size > (std::size_t) std::numeric_limits<int>::max() || std::memchr (data, 0, size) != nullptr)
        return false;
    return juce::CharPointer_UTF8::isValidString (static_cast<const char*> (data), (int) size);
}

/** isCleanUtf8Text, and no "<?" but the XML declaration at the start: the framework's XML parser
    loops on a processing instruction inside the document, and this product never writes one. */
inline bool isSafeXmlText (const void* data, std::size_t size)
{
    if (! isCleanUtf8Text (data, size))
        return false;

    // Bounded by the end pointer: the bytes need not be followed by a NUL.
    const auto text = juce::String::fromUTF8 (static_cast<const char*> (data), (int) size);
    const auto body = text.trimStart();
    const int start = body.startsWith ("<?xml") ? body.indexOf ("?>") : 0;
    return start >= 0 && body.indexOf (start, "<?") < 0;
}
