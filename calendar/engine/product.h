#pragma once
// Fixed texts naming the product and its maker.

inline constexpr char ProductPageAddress[] = "https://www.norvane.example/dayloom/";
inline constexpr char MakerSiteAddress[] = "https://www.norvane.example/";
inline constexpr char ProgramVersionText[] = "3.1";
