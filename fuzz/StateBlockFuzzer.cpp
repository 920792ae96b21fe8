    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
/    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
/    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
F    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
b    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
y    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
b    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
y    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
S    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
I    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
,    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
h    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
j    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
w    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
#    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
F    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
S    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
h    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
#    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
/    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
P    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
P    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
h    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
#    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
<    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
>    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
#    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
<    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
h    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
>    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
{    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
M    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
A    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
P    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
&    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
{    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
*    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
=    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
w    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
M    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
A    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
P    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
*    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
}    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
/    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
/    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
W    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
h    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
h    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
b    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
k    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
h    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
,    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
y    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
k    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
h    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
k    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
P    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
{    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
*    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
P    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
{    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
=    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
-    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
>    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
V    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
!    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
|    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
|    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
<    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
0    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
0    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
|    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
|    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
>    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
1    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
0    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
}    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
}    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
}    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
/    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
/    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
x    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
C    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
L    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
L    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
V    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
M    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
F    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
I    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
*    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
,    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
h    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
*    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
*    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
*    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
{    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
H    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
0    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
}    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
x    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
C    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
L    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
L    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
V    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
M    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
F    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
T    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
O    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
I    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
8    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
_    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
*    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
,    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
_    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
{    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
>    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
_    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
I    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
N    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
T    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
_    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
M    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
A    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
X    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
0    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
S    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
I    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
,    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
h    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
k    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
P    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
/    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
/    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
A    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
h    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
-    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
j    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
M    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
y    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
B    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
k    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
,    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
A    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
S    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
I    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
S    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
I    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
D    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
,    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
S    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
p    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
c    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
.    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
S    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
I    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
A    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
!    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
=    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
A    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
g    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
m    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
z    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
:    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
(    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
v    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
a    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
d    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
o    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
i    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
s    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
l    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
f    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
"    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
)    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
e    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
t    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
u    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
r    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
n    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
     // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
0    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
;    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
}    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
