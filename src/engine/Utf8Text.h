#pragma once

#include <JuceHeader.h>

#include <limits>

/** True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past
    U+10FFFF) without NUL bytes. That is the only text the framework's string and XML functions
    read safely: on anything else they can run past its end or loop, and the framework's own
    check lets some malformed sequences (overlong two-byte forms) through. */
inline bool isCleanUtf8Text (const void* data, std::size_t size)
{
    if (size == 0)
        return true;
    if (data == nullptr || size > (std::size_t) std::numeric_limits<int>::max())
        return false;

    const auto* bytes = static_cast<const unsigned char*> (data);
    for (std::size_t i = 0; i < size;)
    {
        const unsigned char lead = bytes[i];
        if (lead == 0)
            return false;
        if (lead < 0x80)
        {
            ++i;
            continue;
        }

        // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf)
            length = 2;
        else if (lead >= 0xe0 && lead <= 0xef)
            length = 3, low = lead == 0xe0 ? 0xa0 : 0x80, high = lead == 0xed ? 0x9f : 0xbf;
        else if (lead >= 0xf0 && lead <= 0xf4)
            length = 4, low = lead == 0xf0 ? 0x90 : 0x80, high = lead == 0xf4 ? 0x8f : 0xbf;
        else
            return false;

        if (size - i < length || bytes[i + 1] < low || bytes[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xbf)
                return false;
        i += length;
    }
    return true;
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
