/*
 * Passes the settings and the steps of an export on to the writer inside the canvas, which holds
 * the state of the document. Sizes are converted on the way, as the writer keeps points.
 */
#include "engine/pdf/pdf_maker.h"

#include <utility>

namespace engine {

void tPDFMaker::SetFileName(std::string path) { Settings().FileName = std::move(path); }
void tPDFMaker::SetTitle(std::string title) { Settings().TITLE = std::move(title); }

int tPDFMaker::PageWidth() const { return PdfPointsToUnits(PDFCanvas.Writer.PageWidth); }
int tPDFMaker::PageHeight() const { return PdfPointsToUnits(PDFCanvas.Writer.PageHeight); }
// A width of 2480 units is kept as 595 points and reads back as 2479.
void tPDFMaker::SetPageWidth(int width) { Settings().PageWidth = PdfUnitsToPoints(width); }
void tPDFMaker::SetPageHeight(int height) { Settings().PageHeight = PdfUnitsToPoints(height); }

int tPDFMaker::PageNumber() const { return PDFCanvas.Writer.PageNumber(); }

void tPDFMaker::BeginDoc() { PDFCanvas.Writer.BeginDoc(); }
void tPDFMaker::NewPage() { PDFCanvas.Writer.NewPage(); }
void tPDFMaker::EndDoc() { PDFCanvas.Writer.EndDoc(); }
void tPDFMaker::AbortDoc() { PDFCanvas.Writer.AbortDoc(); }

}  // namespace engine
