#include "KnobArt.h"

#include <cmath>

namespace knobart
{
namespace
{
struct Vec3
{
    float x, y, z;

    Vec3 operator+ (Vec3 o) const { return { x + o.x, y + o.y, z + o.z }; }
    Vec3 operator* (float s) const { return { x * s, y * s, z * s }; }
    float dot (Vec3 o) const { return x * o.x + y * o.y + z * o.z; }

    Vec3 normalised() const
    {
        const auto length = std::sqrt (dot (*this));
        return { x / length, y / length, z / length };
    }
};

struct Rgb
{
    float r, g, b;

    Rgb operator* (float s) const { return { r * s, g * s, b * s }; }
    Rgb operator+ (Rgb o) const { return { r + o.r, g + o.g, b + o.b }; }
};

Rgb mix (Rgb a, Rgb b, float t) { return a * (1.0f - t) + b * t; }

Rgb fromColour (juce::Colour c) { return { c.getFloatRed(), c.getFloatGreen(), c.getFloatBlue() }; }

// Screen coordinates: x right, y down, z towards the viewer. Light from the upper left, in front.
const Vec3 lightDirection = Vec3 { -0.42f, -0.62f, 0.66f }.normalised();
const Vec3 halfVector = (lightDirection + Vec3 { 0.0f, 0.0f, 1.0f }).normalised();
const float lightAzimuth = std::atan2 (lightDirection.x, -lightDirection.y);

// Radii of the zones, as fractions of the skirt radius.
constexpr float capRadius = 0.600f;
constexpr float collarRadius = 0.635f;
constexpr float ringOuter = 0.790f;

struct Sample
{
    Rgb colour;
    float alpha;
};

float lighting (Vec3 n, float albedo, float specular, float shininess)
{
    const auto diffuse = juce::jmax (0.0f, n.dot (lightDirection));
    const auto spec = std::pow (juce::jmax (0.0f, n.dot (halfVector)), shininess);
    return albedo * (0.35f + 0.65f * diffuse) + specular * spec;
}

// Distance (in radius units) of point (x, y) from the index line at angle `angle`, and how far
// along the line it lies; negative `along` is behind the centre.
void lineCoordinates (float x, float y, float angle, float& across, float& along)
{
    const auto dx = std::sin (angle);
    const auto dy = -std::cos (angle);
    along = x * dx + y * dy;
    across = std::abs (x * dy - y * dx);
}

// Shading of the knob body at (x, y) in radius units relative to the axis; u = distance.
Sample shadeBody (float x, float y, float u, float angle, const layout::KnobSpec& spec, float pixel)
{
    const auto phi = std::atan2 (x, -y);
    const Vec3 radial { x / juce::jmax (u, 1.0e-6f), y / juce::jmax (u, 1.0e-6f), 0.0f };
    const Vec3 tangent { -radial.y, radial.x, 0.0f };
    const Rgb black { 0.055f, 0.056f, 0.062f };

    float across = 0.0f, along = 0.0f;
    lineCoordinates (x, y, angle, across, along);

    if (u >= ringOuter)
    {
        // Skirt wall: a rounded slope cut by narrow grip grooves that turn with the knob. Between the
        // grooves the wall is smooth, which keeps the strip small after palette reduction.
        const auto t = (u - ringOuter) / (1.0f - ringOuter);
        const auto tilt = juce::degreesToRadians (18.0f + 62.0f * t * t);
        const auto n = (radial * std::sin (tilt) + Vec3 { 0.0f, 0.0f, std::cos (tilt) }).normalised();
        auto level = lighting (n, 0.085f, 0.55f, 26.0f);
        level *= 1.0f - 0.35f * raster::smoothstep (0.85f, 1.0f, t); // occlusion at the foot
        auto colour = black * (level / 0.085f);

        // Position within the groove pitch, as an arc length in radius units.
        const auto pitch = juce::MathConstants<float>::twoPi / (float) spec.flutes;
        auto phase = std::fmod (phi - angle + 100.0f * pitch, pitch) - 0.5f * pitch;
        const auto arc = phase * u;
        const auto grooveHalf = 0.30f * pitch;
        const auto inGroove = (1.0f - raster::smoothstep (grooveHalf - pixel, grooveHalf + pixel, std::abs (arc)))
            * raster::smoothstep (0.05f, 0.25f, t);

        if (inGroove > 0.0f)
        {
            // The groove's wall that faces the light is lit, the other in shade.
            const auto facing = (arc < 0.0f ? -1.0f : 1.0f) * tangent.dot (Vec3 { lightDirection.x, lightDirection.y, 0.0f });
            const auto wall = raster::smoothstep (0.45f * grooveHalf, grooveHalf, std::abs (arc));
            const auto grooveLevel = facing < 0.0f ? 0.55f + 1.6f * wall * -facing : 0.35f;
            colour = mix (colour, black * grooveLevel, inGroove);
        }

        // The index line runs over the top of the wall.
        if (along > 0.0f && t < 0.45f)
        {
            const auto cover = 1.0f - raster::smoothstep (0.026f - pixel, 0.026f + pixel, across);
            colour = mix (colour, Rgb { 0.93f, 0.91f, 0.86f } * (0.55f + 0.45f * juce::jmax (0.0f, n.dot (lightDirection))),
                          cover * (1.0f - t / 0.45f));
        }

        return { colour, 1.0f };
    }

    if (u >= collarRadius)
    {
        // Satin black top ring, softly rounded at its outer edge, with the white index line.
        const auto edge = raster::smoothstep (ringOuter - 0.03f, ringOuter, u);
        const auto n = (radial * (0.3f * edge) + Vec3 { 0.0f, 0.0f, 1.0f }).normalised();
        auto level = lighting (n, 0.07f, 0.12f, 12.0f);

        // A faint sheen that brightens towards the light, as a satin surface does.
        level += 0.03f * std::cos (phi - lightAzimuth) * (u - collarRadius) / (ringOuter - collarRadius);

        // The raised cap shades the ring on the side away from the light.
        const auto away = juce::jmax (0.0f, -radial.dot (Vec3 { lightDirection.x, lightDirection.y, 0.0f }.normalised()));
        level *= 1.0f - 0.45f * away * (1.0f - raster::smoothstep (collarRadius, collarRadius + 0.06f, u));

        auto colour = black * (level / 0.07f);

        if (along > 0.0f)
        {
            const auto cover = 1.0f - raster::smoothstep (0.030f - pixel, 0.030f + pixel, across);
            colour = mix (colour, Rgb { 0.96f, 0.95f, 0.91f }, cover);
        }

        return { colour, 1.0f };
    }

    if (u >= capRadius)
    {
        // Anodised collar: a narrow bevel in the section colour.
        const auto n = (radial * 0.55f + Vec3 { 0.0f, 0.0f, 1.0f }).normalised();
        const auto accent = fromColour (spec.accent);
        const auto level = lighting (n, 1.0f, 0.0f, 1.0f);
        const auto spec2 = 0.35f * std::pow (juce::jmax (0.0f, n.dot (halfVector)), 18.0f);
        return { accent * (0.45f + 0.75f * level) + Rgb { spec2, spec2, spec2 }, 1.0f };
    }

    // Spun aluminium cap: slight dome, a chamfer at the rim, the radial streaks of a spun finish
    // lined up with the light, and fine concentric rings.
    const auto chamfer = raster::smoothstep (capRadius - 0.035f, capRadius, u);
    const auto n = (radial * (0.12f * u / capRadius + 0.6f * chamfer) + Vec3 { 0.0f, 0.0f, 1.0f }).normalised();
    const auto diffuse = juce::jmax (0.0f, n.dot (lightDirection));
    const auto streak = std::pow (std::abs (std::cos (phi - lightAzimuth)), 10.0f);
    const auto cross = std::pow (std::abs (std::sin (phi - lightAzimuth)), 14.0f);
    const auto ringIndex = (int) std::floor (u * spec.radius * 0.5f);
    const auto rings = raster::hash (ringIndex, 0, 17) - 0.5f;
    auto level = 0.50f + 0.22f * diffuse + 0.26f * streak * (0.4f + 0.6f * u / capRadius) - 0.05f * cross + 0.045f * rings;
    level += 0.18f * chamfer * (diffuse - 0.5f);
    Rgb colour = Rgb { 0.93f, 0.94f, 0.96f } * level;

    // Engraved index line on the cap: a dark groove with a bright lower lip.
    if (along > 0.10f && along < capRadius - 0.05f)
    {
        const auto width = 0.024f;
        const auto cover = 1.0f - raster::smoothstep (width - pixel, width + pixel, across);
        const auto ends = raster::smoothstep (0.10f, 0.10f + pixel * 2.0f, along)
            * (1.0f - raster::smoothstep (capRadius - 0.05f - pixel * 2.0f, capRadius - 0.05f, along));
        colour = mix (colour, Rgb { 0.10f, 0.10f, 0.11f }, cover * ends);
    }

    // A small dimple at the centre catches the light on its far side.
    if (u < 0.07f)
    {
        const auto d = u / 0.07f;
        const auto lit = -radial.dot (Vec3 { lightDirection.x, lightDirection.y, 0.0f }.normalised());
        colour = colour * (1.0f + 0.12f * lit * std::sin (d * juce::MathConstants<float>::pi));
    }

    return { colour, 1.0f };
}

// Tight contact shadow at the foot of the skirt. The soft shadow that the knob throws is painted
// on the panel instead: it does not turn with the knob, and there it costs nothing per frame.
float shadowAlpha (float u) { return 0.5f * (1.0f - raster::smoothstep (1.0f, 1.06f, u)); }
} // namespace

FloatImage renderFrame (const layout::KnobSpec& spec, float angle, int supersampling)
{
    FloatImage frame (spec.frameWidth, spec.frameHeight);
    const auto placed = layout::fittedFrame (spec.rect, spec.frameWidth, spec.frameHeight);
    const auto scaleX = (float) placed.getWidth() / (float) spec.frameWidth;
    const auto scaleY = (float) placed.getHeight() / (float) spec.frameHeight;
    const auto pixel = 1.0f / spec.radius; // one canvas pixel in radius units
    const Rgb shadowColour { 0.10f, 0.07f, 0.04f };

    for (int py = 0; py < frame.height; ++py)
    {
        for (int px = 0; px < frame.width; ++px)
        {
            const auto toKnob = [&] (float fx, float fy, float& x, float& y)
            {
                x = ((float) placed.getX() + fx * scaleX - spec.centre.x) / spec.radius;
                y = ((float) placed.getY() + fy * scaleY - spec.centre.y) / spec.radius;
            };

            float cx = 0.0f, cy = 0.0f;
            toKnob ((float) px + 0.5f, (float) py + 0.5f, cx, cy);
            const auto centreDistance = std::sqrt (cx * cx + cy * cy);
            auto* out = frame.at (px, py);

            if (centreDistance > 1.0f + 3.0f * pixel)
            {
                // Only the shadow out here; it is smooth enough for one sample.
                const auto a = shadowAlpha (centreDistance);
                out[0] = shadowColour.r;
                out[1] = shadowColour.g;
                out[2] = shadowColour.b;
                out[3] = a;
                continue;
            }

            float sum[4] = {};
            const auto n = supersampling;

            for (int sy = 0; sy < n; ++sy)
            {
                for (int sx = 0; sx < n; ++sx)
                {
                    float x = 0.0f, y = 0.0f;
                    toKnob ((float) px + ((float) sx + 0.5f) / (float) n, (float) py + ((float) sy + 0.5f) / (float) n, x, y);
                    const auto u = std::sqrt (x * x + y * y);

                    if (u <= 1.0f)
                    {
                        const auto s = shadeBody (x, y, u, angle, spec, pixel);
                        sum[0] += s.colour.r;
                        sum[1] += s.colour.g;
                        sum[2] += s.colour.b;
                        sum[3] += 1.0f;
                    }
                    else
                    {
                        const auto a = shadowAlpha (u);
                        sum[0] += shadowColour.r * a;
                        sum[1] += shadowColour.g * a;
                        sum[2] += shadowColour.b * a;
                        sum[3] += a;
                    }
                }
            }

            const auto count = (float) (n * n);
            out[3] = sum[3] / count;

            for (int c = 0; c < 3; ++c)
                out[c] = out[3] > 0.0f ? juce::jlimit (0.0f, 1.0f, sum[c] / sum[3]) : 0.0f;
        }
    }

    return frame;
}

FloatImage renderStrip (const layout::KnobSpec& spec, int supersampling)
{
    FloatImage strip (spec.frameWidth, spec.frameHeight * layout::knobFrames);

    for (int i = 0; i < layout::knobFrames; ++i)
        raster::placeFrame (strip, renderFrame (spec, layout::knobAngleForFrame (i), supersampling), i);

    return strip;
}
} // namespace knobart
