-- Runs inside Ardour's Lua session tool (ardour7-lua) on the dummy audio backend, whose capture
-- ports play a 1 kHz sine (the same in every run, so levels compare across runs).
-- Phase "create": finds the plug-in in both formats, checks what Ardour shows of its parameters,
-- sets some values as a user would, measures the sound and saves the session.
-- Phase "reopen": loads that session again and checks the values and the sound against the
-- measurements the first phase wrote next to it.
--
-- usage: ardour7-lua ardour_session.lua create|reopen SESSION_DIR LV2_URI

local phase, sessionDir, lv2Uri = arg[1], arg[2], arg[3]
local sessionName = "ovalmist-check"
local measurementsFile = sessionDir .. "/../measurements.lua"

local failures = 0
local function check (condition, message)
    if not condition then
        failures = failures + 1
        print ("FAIL: " .. message)
    end
    return condition
end

local function near (actual, expected, tolerance, message)
    return check (actual ~= nil and math.abs (actual - expected) <= tolerance,
                  string.format ("%s: %s, expected %s", message, tostring (actual), tostring (expected)))
end

-- The parameters in their declared order: plain range, default and skew (for the VST3's
-- normalised view). The entries of the lists are checked in the bundle's metadata: Ardour's Lua
-- cannot read the scale points of an LV2 property.
local parameters = {
    { name = "Bypass", min = 0, max = 1, default = 0 },
    { name = "Color", min = 0, max = 1, default = 1 },
    { name = "Mode", min = 0, max = 2, default = 0 },
    { name = "Tempo Sync", min = 0, max = 1, default = 1 },
    { name = "LFO Frequency", min = 0.01, max = 5, default = 0.2, skew = 0.3 },
    { name = "Sync Rate", min = 0, max = 6, default = 3 },
    { name = "Attack", min = 0.1, max = 500, default = 98.5, skew = 0.3 },
    { name = "Release", min = 10, max = 2000, default = 14.4, skew = 0.3 },
    { name = "Phase Position", min = 0, max = 100, default = 68 },
    { name = "Feedback Depth", min = 0, max = 99, default = 81 },
    { name = "Feedback HPF Cutoff", min = 10, max = 5000, default = 10, skew = 0.3 },
    { name = "Mix", min = 0, max = 100, default = 100 },
    { name = "Stereo Drift", min = 0, max = 100, default = 50 },
    { name = "Dirt", min = 0, max = 100, default = 0 },
    { name = "Input Gain", min = -24, max = 24, default = 0 },
    { name = "Output Gain", min = -24, max = 24, default = 0 },
    { name = "HP Filter", min = 20, max = 500, default = 20, skew = 0.3 },
    { name = "LP Filter", min = 5000, max = 20000, default = 20000, skew = 0.3 },
    { name = "Output Compressor", min = 0, max = 100, default = 0 },
}

local function normalised (parameter, plain)
    local proportion = (plain - parameter.min) / (parameter.max - parameter.min)
    return parameter.skew and proportion ^ parameter.skew or proportion
end

-- A held, stationary sound (manual sweep, no drift, no tempo), so that one meter reading
-- describes it; then the output trim that a user might set from the host.
local settings = { { "Mode", 2 }, { "Tempo Sync", 0 }, { "Stereo Drift", 0 }, { "Phase Position", 25 },
                   { "Feedback Depth", 60 }, { "Mix", 70 } }
local outputTrim = -12

local formats = {
    -- LV2 parameters are properties of the plug-in, not ports; Ardour's Lua has no name for that
    -- control type, so they are the plug-in controls that are not ports.
    { key = "lv2", type = ARDOUR.PluginType.LV2, id = lv2Uri, category = "Phaser Plugin", ports = false, plainValues = true },
    { key = "vst3", type = ARDOUR.PluginType.VST3, id = "Ovalmist", category = "Fx|Modulation", ports = true, plainValues = false },
}

local function parameterByName (name)
    for _, parameter in ipairs (parameters) do
        if parameter.name == name then return parameter end
    end
end

-- The plug-in's controls as Ardour lists them, in order, by name.
local function controlsOf (processor, format)
    local automatable = processor:to_insert ():to_automatable ()
    local list = {}
    for p in automatable:all_automatable_params ():iter () do
        if (p:type () == ARDOUR.AutomationType.PluginAutomation) == format.ports then
            local control = automatable:automation_control (p, false)
            list[#list + 1] = control
        end
    end
    return list
end

local function controlNamed (controls, name)
    for _, control in ipairs (controls) do
        if control:desc ().label == name then return control end
    end
end

local function setFromHost (controls, format, name, plain)
    local control = controlNamed (controls, name)
    if not check (control ~= nil, format.key .. ": no control " .. name) then return end
    local value = format.plainValues and plain or normalised (parameterByName (name), plain)
    control:set_value (value, PBD.GroupControlDisposition.NoGroup)
end

-- Peak level in dB of the track's two channels once the sound has settled.
local function level (track)
    ARDOUR.LuaAPI.usleep (700000)
    local meter = track:peak_meter ()
    return { meter:meter_level (0, ARDOUR.MeterType.MeterPeak), meter:meter_level (1, ARDOUR.MeterType.MeterPeak) }
end

local function trackNamed (name)
    for route in Session:get_routes ():iter () do
        if route:name () == name then return route:to_track () end
    end
end

-- Ardour would connect each new track to the next free capture ports, some time after creating
-- it; the tracks are connected by hand instead, all to the same two.
ARDOUR.config ():set_input_auto_connect (ARDOUR.AutoConnectOption.ManualConnect)

local backend = AudioEngine:set_backend ("None (Dummy)", "", "")
assert (backend:set_device_name ("Sine Wave 1K, 1/3 Oct") == 0, "the dummy backend has no sine generator")

if phase == "create" then
    assert (create_session (sessionDir, sessionName, 48000), "could not create the session")
    local measurements = {}

    for _, format in ipairs (formats) do
        local info
        for candidate in ARDOUR.LuaAPI.list_plugins ():iter () do
            if candidate.name == "Ovalmist" and candidate.type == format.type then info = candidate end
        end
        if check (info ~= nil, format.key .. ": Ardour does not list Ovalmist") then
            check (info.category == format.category,
                   format.key .. ": category '" .. tostring (info.category) .. "', expected '" .. format.category .. "'")
            check (info.creator == "Saltmeadow", format.key .. ": maker '" .. tostring (info.creator) .. "'")
        end

        local track = Session:new_audio_track (2, 2, nil, 1, format.key, ARDOUR.PresentationInfo.max_order,
                                               ARDOUR.TrackMode.Normal, true):front ()
        track:input ():audio (0):connect ("system:capture_1")
        track:input ():audio (1):connect ("system:capture_2")
        track:monitoring_control ():set_value (ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)
        local dry = level (track)

        local processor = ARDOUR.LuaAPI.new_plugin (Session, format.id, format.type, "")
        assert (not processor:isnil (), format.key .. ": Ardour could not load the plug-in")
        track:add_processor_by_index (processor, 0, nil, true)
        local plugin = processor:to_insert ():plugin (0)

        -- Ardour lists a VST3's programs only when there is more than one to switch between.
        if format.key == "lv2" then
            local preset = plugin:preset_by_label ("Default")
            check (preset ~= nil and preset.valid, format.key .. ": no preset named Default")
        end

        -- Nineteen controls, one bypass among them, each with its range and default.
        local controls = controlsOf (processor, format)
        check (#controls == #parameters, string.format ("%s: %d controls, expected %d", format.key, #controls, #parameters))
        for index, parameter in ipairs (parameters) do
            local control = controls[index]
            if check (control ~= nil and control:desc ().label == parameter.name,
                      string.format ("%s: control %d is '%s', expected '%s'", format.key, index,
                                     control and control:desc ().label or "none", parameter.name)) then
                local desc = control:desc ()
                local what = format.key .. " " .. parameter.name
                if format.plainValues then
                    near (desc.lower, parameter.min, 1e-4, what .. " minimum")
                    near (desc.upper, parameter.max, 1e-4, what .. " maximum")
                    near (desc.normal, parameter.default, 1e-4, what .. " default")
                else
                    near (desc.lower, 0, 1e-6, what .. " minimum")
                    near (desc.upper, 1, 1e-6, what .. " maximum")
                    near (desc.normal, normalised (parameter, parameter.default), 1e-4, what .. " default")
                    near (control:get_value (), normalised (parameter, parameter.default), 1e-4, what .. " value")
                end
            end
        end

        -- What the user sets from the host must be what the plug-in plays.
        for _, setting in ipairs (settings) do setFromHost (controls, format, setting[1], setting[2]) end
        local shaped = level (track)
        setFromHost (controls, format, "Output Gain", outputTrim)
        local trimmed = level (track)
        for channel = 1, 2 do
            check (dry[channel] > -60, format.key .. ": no input signal")
            near (trimmed[channel] - shaped[channel], outputTrim, 1.5,
                  string.format ("%s channel %d: host's output trim changes the level by", format.key, channel))
        end
        print (string.format ("%s: dry %.2f dB, shaped %.2f dB, trimmed %.2f dB", format.key, dry[1], shaped[1], trimmed[1]))

        local values = {}
        for index, control in ipairs (controls) do values[index] = control:get_value () end
        measurements[format.key] = { level = trimmed, values = values }
    end

    Session:save_state ("", false, false, false, false, false)
    close_session ()

    local out = assert (io.open (measurementsFile, "w"))
    out:write ("return {\n")
    for key, m in pairs (measurements) do
        out:write (string.format ("  %s = { level = { %.4f, %.4f }, values = { %s } },\n", key, m.level[1], m.level[2],
                                  table.concat (m.values, ", ")))
    end
    out:write ("}\n")
    out:close ()
elseif phase == "reopen" then
    local measured = dofile (measurementsFile)
    assert (load_session (sessionDir, sessionName), "could not reopen the session")

    for _, format in ipairs (formats) do
        local track = trackNamed (format.key)
        if check (track ~= nil, format.key .. ": track missing after reopening") then
            local processor = track:nth_plugin (0)
            check (not processor:isnil () and processor:name () == "Ovalmist", format.key .. ": plug-in missing after reopening")
            -- Ardour 7.3's controls for LV2 parameters hold only what the host itself set: it
            -- keeps the values the plug-in reports apart and shows none of them, in Lua or in its
            -- generic window. They come back inside the plug-in's state, which the sound below
            -- checks. VST3 values are the host's own and must read back as saved.
            if not format.plainValues then
                local controls = controlsOf (processor, format)
                for index, value in ipairs (measured[format.key].values) do
                    near (controls[index] and controls[index]:get_value (), value, 1e-4,
                          format.key .. " " .. parameters[index].name .. " after reopening")
                end
            end
            local reopened = level (track)
            for channel = 1, 2 do
                near (reopened[channel], measured[format.key].level[channel], 0.5,
                      string.format ("%s channel %d level after reopening", format.key, channel))
            end
            print (string.format ("%s: reopened at %.2f dB (saved %.2f dB)", format.key, reopened[1], measured[format.key].level[1]))
        end
    end
    close_session ()
else
    error ("unknown phase " .. tostring (phase))
end

print (string.format ("ardour %s: %d failure(s)", phase, failures))
if failures == 0 then
    local done = assert (io.open (sessionDir .. "/../" .. phase .. ".ok", "w"))
    done:close ()
end
