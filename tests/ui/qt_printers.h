#pragma once
// Lets GoogleTest print Qt values readably when an expectation fails.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }

inline void PrintTo(const QColor& Color, std::ostream* Out) { *Out << Color.name().toStdString(); }

inline void PrintTo(const QRect& Rect, std::ostream* Out) {
  *Out << Rect.x() << ", " << Rect.y() << ", " << Rect.width() << " x " << Rect.height();
}

inline void PrintTo(const QSize& Size, std::ostream* Out) { *Out << Size.width() << " x " << Size.height(); }

inline void PrintTo(const QPoint& Point, std::ostream* Out) { *Out << "(" << Point.x() << ", " << Point.y() << ")"; }
