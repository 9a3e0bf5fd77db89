/*
 * Writes SVG markup as strings. SvgElement gathers escaped attributes and content through chained
 * calls, and Html joins them into one tag. SvgChartStart opens a chart's <svg> with a title whose
 * id matches its aria-labelledby.
 */
#include "report/ReportSvg.h"

#include "common/HtmlText.h"

using namespace Qt::StringLiterals;

namespace ReportHtml {

QString N(double value) {
    // Always one decimal place, so 12.36 gives "12.4" and 760 gives "760.0".
    return QString::number(value, 'f', 1);
}

SvgElement::SvgElement(QStringView tag, QStringView cssClass) : tag_(tag.toString()) {
    Attribute(u"class", cssClass);
}

SvgElement& SvgElement::Number(QStringView name, double value) {
    return Attribute(name, N(value));
}

SvgElement& SvgElement::Attribute(QStringView name, QStringView value) {
    // Values pass through HtmlEscaped, just as text and titles do.
    attributes_ += u' ' + name.toString() + u"=\""_s + HtmlEscaped(value) + u'"';
    return *this;
}

SvgElement& SvgElement::Text(QStringView text) {
    content_ += HtmlEscaped(text);
    return *this;
}

SvgElement& SvgElement::Title(QStringView text) {
    content_ += u"<title>"_s + HtmlEscaped(text) + u"</title>"_s;
    return *this;
}

QString SvgElement::Html() const {
    // An element given neither text nor title closes itself, as in <rect class="stripe" .../>.
    if (content_.isEmpty())
        return u'<' + tag_ + attributes_ + u"/>"_s;
    return u'<' + tag_ + attributes_ + u'>' + content_ + u"</"_s + tag_ + u'>';
}

QString SvgChartStart(QStringView id, double width, double height, const QString& title) {
    return u"<svg id=\"%1\" class=\"chart\" viewBox=\"0 0 %2 %3\" role=\"img\" "
           u"aria-labelledby=\"%1-title\">\n<title id=\"%1-title\">%4</title>\n"_s.arg(
               id.toString(), N(width), N(height), HtmlEscaped(title));
}

} // namespace ReportHtml
