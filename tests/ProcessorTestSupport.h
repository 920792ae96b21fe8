#pragma once

#include <JuceHeader.h>

#include <optional>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "TestUserFolder.h"
#include "engine/ParameterSet.h"
#include "engine/PluginProcessor.h"

// Readable failure messages for the framework types the tests compare.
namespace juce
{
inline void PrintTo (const File& file, std::ostream* stream) { *stream << '"' << file.getFullPathName() << '"'; }
inline void PrintTo (const StringArray& strings, std::ostream* stream) { *stream << "[\"" << strings.joinIntoString ("\", \"") << "\"]"; }
} // namespace juce

namespace ovalmist::test
{
inline juce::RangedAudioParameter& parameter (MiregliderAudioProcessor& processor, const juce::String& id)
{
    auto* p = processor.apvts.getParameter (id);
    jassert (p != nullptr);
    return *p;
}

/** Sets a parameter in its own units, the way a host or an attachment would. */
inline void setParameter (juce::RangedAudioParameter& p, float value) { p.setValueNotifyingHost (p.convertTo0to1 (value)); }

inline void setParameter (MiregliderAudioProcessor& processor, const juce::String& id, float value)
{
    setParameter (parameter (processor, id), value);
}

inline float rawValue (MiregliderAudioProcessor& processor, const juce::String& id)
{
    return processor.apvts.getRawParameterValue (id)->load();
}

inline const juce::StringArray& allParameterIds()
{
    static const juce::StringArray ids (ovalmist::parameterIds.data(), (int) ovalmist::parameterIds.size());
    return ids;
}

inline juce::MemoryBlock stateOf (MiregliderAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

/** The whole content of a file, or a marker when it cannot be read. */
inline std::string fileBytes (const juce::File& file)
{
    juce::MemoryBlock data;
    if (! file.loadFileAsData (data))
        return "<unreadable>";
    return { static_cast<const char*> (data.getData()), data.getSize() };
}

/** A fresh processor over an empty presets folder for every test. */
class FreshProcessorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearPresetsFolder();
        processor = std::make_unique<MiregliderAudioProcessor>();
    }

    void TearDown() override
    {
        processor.reset();
        clearPresetsFolder();
    }

    std::unique_ptr<MiregliderAudioProcessor> processor;
};

/** Runs queued message-thread work (async updates, posted callbacks). */
inline void pumpMessages (int milliseconds = 30) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

/** A play head that reports whatever the test sets. */
class FakePlayHead : public juce::AudioPlayHead
{
public:
    std::optional<PositionInfo> position;

    juce::Optional<PositionInfo> getPosition() const override
    {
        if (position.has_value())
            return *position;
        return {};
    }
};
} // namespace ovalmist::test
