#pragma once

// The SVG elements the lesson report's charts are drawn with, written inline in the page.

#include <QString>
#include <QStringView>

namespace ReportHtml {

// A coordinate or length in a chart, to a tenth.
QString N(double value);

// One element: <tag class="..." attributes...>text<title>title</title></tag>, or <tag .../>
// when it holds nothing. Attributes come in the order they are given; text and titles are plain
// text, escaped here.
class SvgElement {
public:
    SvgElement(QStringView tag, QStringView cssClass);

    // A coordinate or length.
    SvgElement& Number(QStringView name, double value);
    // Any other attribute.
    SvgElement& Attribute(QStringView name, QStringView value);
    // The element's text (for <text>).
    SvgElement& Text(QStringView text);
    // The tooltip: a <title> child after the text.
    SvgElement& Title(QStringView text);

    QString Html() const;

private:
    QString tag_;
    QString attributes_;
    QString content_;
};

// The opening of a chart that fills the page's width: <svg> with its size in chart units and
// its title, which screen readers read as the chart's name. The caller closes it.
QString SvgChartStart(QStringView id, double width, double height, const QString& title);

} // namespace ReportHtml
