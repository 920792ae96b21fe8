/*
 * Lays out captioned rows of images on a single dark RGB canvas. addRow only stores rows, and
 * render does all the work in two passes over them. The first pass sums slot widths and row
 * heights to size the canvas. The second draws the title, then each row's caption in a fixed left
 * column, then each image centred in its slot with its caption below. Both passes use the same
 * spacing, so a change to one must be matched in the other or cells would spill off the canvas.
 */
#include "ContactSheet.h"

namespace
{
constexpr int margin = 16;
constexpr int titleHeight = 34;
constexpr int rowCaptionWidth = 190;
constexpr int cellCaptionHeight = 20;
constexpr int minimumCellWidth = 96;

// Slots are at least 96 wide so short captions fit. A 50-wide image sits (96 - 50) / 2 = 23 px
// into its slot.
int cellWidth (const juce::Image& image) { return juce::jmax (image.getWidth(), minimumCellWidth); }
} // namespace

ContactSheet::ContactSheet (juce::String sheetTitle)
    : title (std::move (sheetTitle))
{
}

void ContactSheet::addRow (juce::String rowCaption, std::vector<std::pair<juce::String, juce::Image>> cells)
{
    rows.push_back ({ std::move (rowCaption), std::move (cells) });
}

juce::Image ContactSheet::render() const
{
    int width = 0;
    int height = margin + titleHeight;

    for (const auto& row : rows)
    {
        int rowWidth = rowCaptionWidth;
        int rowHeight = 0;

        for (const auto& [caption, image] : row.cells)
        {
            // Every cell adds its slot width plus a margin. For a row of two 282-wide images: 190
            // + 298 + 298 = 786, and the canvas is then 802 wide.
            rowWidth += cellWidth (image) + margin;
            rowHeight = juce::jmax (rowHeight, image.getHeight());
        }

        width = juce::jmax (width, rowWidth + margin);
        // Each row's height is its tallest image plus the caption band and a margin. With no rows
        // the canvas is only 50 px high.
        height += rowHeight + cellCaptionHeight + margin;
    }

    const juce::Font titleFont (20.0f, juce::Font::bold);
    // A long title can make the sheet wider than any row.
    width = juce::jmax (width, titleFont.getStringWidth (title) + 2 * margin + 4);

    juce::Image sheet (juce::Image::RGB, width, height, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff17181a));

    g.setColour (juce::Colours::white);
    g.setFont (titleFont);
    g.drawText (title, margin, margin, sheet.getWidth() - 2 * margin, titleHeight - 8, juce::Justification::centredLeft);

    int y = margin + titleHeight;

    for (const auto& row : rows)
    {
        int rowHeight = 0;

        for (const auto& cell : row.cells)
            rowHeight = juce::jmax (rowHeight, cell.second.getHeight());

        g.setColour (juce::Colour (0xffb0b4ba));
        g.setFont (juce::Font (14.0f, juce::Font::bold));
        g.drawFittedText (row.caption, margin, y, rowCaptionWidth - 2 * margin, rowHeight, juce::Justification::centredLeft, 3);

        int x = rowCaptionWidth;

        for (const auto& [caption, image] : row.cells)
        {
            const auto imageX = x + (cellWidth (image) - image.getWidth()) / 2;

            // A checkerboard behind each cell shows which parts of an image are transparent.
            g.saveState();
            // The clip confines the checkerboard to the image rectangle. restoreState lifts the
            // clip again before the image is drawn over it.
            g.reduceClipRegion (imageX, y, image.getWidth(), image.getHeight());
            g.fillCheckerBoard (juce::Rectangle<int> (imageX, y, image.getWidth(), image.getHeight()).toFloat(), 16.0f, 16.0f,
                                juce::Colour (0xff222326), juce::Colour (0xff2a2b2e));
            g.restoreState();
            g.drawImageAt (image, imageX, y);

            g.setColour (juce::Colour (0xff8a8f96));
            g.setFont (juce::Font (13.0f));
            // The caption is centred under the whole slot, not under the image, so all captions in
            // a row line up on one baseline.
            g.drawText (caption, x, y + rowHeight + 2, cellWidth (image), cellCaptionHeight - 4, juce::Justification::centred);
            x += cellWidth (image) + margin;
        }

        y += rowHeight + cellCaptionHeight + margin;
    }

    return sheet;
}
