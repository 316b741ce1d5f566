/*
 * Turns an OLE drag into UTF-8 paths or text lines and answers the drag source with an effect.
 * DragEnter reads the data and keeps the window's verdict in FTaken, from which DragOver answers
 * without reading again. Drop reads the data afresh, hands it over and clears the verdict, as
 * DragLeave does.
 */
#include "calendar/win32/drop_target.h"

#include <shlobj.h>

#include <optional>
#include <string_view>

#include "calendar/form/calendar_sources.h"
#include "platform/windows/wide_text.h"

namespace {

// The wide text Data holds in Format, if it holds any.
std::optional<std::wstring> WideTextOf(IDataObject& Data, CLIPFORMAT Format) {
  FORMATETC Wanted{Format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM Medium{};
  if (Data.GetData(&Wanted, &Medium) != S_OK) return std::nullopt;
  std::optional<std::wstring> Text;
  if (const auto* Chars = static_cast<const wchar_t*>(GlobalLock(Medium.hGlobal))) {
    // The text ends at its null or at the end of its memory.
    const std::wstring_view All(Chars, GlobalSize(Medium.hGlobal) / sizeof(wchar_t));
    Text = std::wstring(All.substr(0, All.find(L'\0')));
    GlobalUnlock(Medium.hGlobal);
  }
  ReleaseStgMedium(&Medium);
  return Text;
}

std::vector<std::string> FilesOf(IDataObject& Data) {
  FORMATETC Wanted{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM Medium{};
  if (Data.GetData(&Wanted, &Medium) != S_OK) return {};
  // The paths are copied out first, as releasing the medium ends the use of its HDROP.
  std::vector<std::string> Paths = DroppedPaths(static_cast<HDROP>(Medium.hGlobal));
  ReleaseStgMedium(&Medium);
  return Paths;
}

}  // namespace

CLIPFORMAT UrlFormat() {
  // CFSTR_INETURLW, which mingw-w64 spells in the ANSI or wide form by UNICODE.
  static const auto Format = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"UniformResourceLocatorW"));
  return Format;
}

std::vector<std::string> DroppedPaths(HDROP Drop) {
  std::vector<std::string> Paths;
  const UINT Count = DragQueryFileW(Drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT Index = 0; Index < Count; ++Index) {
    // Called without a buffer, DragQueryFileW gives the length without the null; the second call
    // gets one more, for the null that lands on the string's own terminator.
    std::wstring Path(DragQueryFileW(Drop, Index, nullptr, 0), L'\0');
    DragQueryFileW(Drop, Index, Path.data(), static_cast<UINT>(Path.size() + 1));
    Paths.push_back(WideToUtf8(Path));
  }
  return Paths;
}

std::vector<std::string> DraggedItems(IDataObject& Data) {
  if (std::vector<std::string> Files = FilesOf(Data); !Files.empty()) return Files;
  const CLIPFORMAT Formats[] = {UrlFormat(), CF_UNICODETEXT};
  for (const CLIPFORMAT Format : Formats) {
    // A format that is present but holds empty text still ends the search; only one that can't be
    // read passes on to the next.
    if (const std::optional<std::wstring> Text = WideTextOf(Data, Format)) return DroppedTextLines(WideToUtf8(*Text));
  }
  return {};
}

HRESULT STDMETHODCALLTYPE TDropTarget::QueryInterface(REFIID Id, void** Object) {
  if (IsEqualIID(Id, IID_IUnknown) || IsEqualIID(Id, IID_IDropTarget)) {
    *Object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
  }
  *Object = nullptr;
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE TDropTarget::DragEnter(IDataObject* Data, DWORD, POINTL, DWORD* Effect) {
  FTaken = FTakes(DraggedItems(*Data));
  *Effect = EffectFor(*Effect);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TDropTarget::DragOver(DWORD, POINTL, DWORD* Effect) {
  *Effect = EffectFor(*Effect);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TDropTarget::DragLeave() {
  FTaken = false;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TDropTarget::Drop(IDataObject* Data, DWORD, POINTL, DWORD* Effect) {
  // The outcome of the drop replaces DragEnter's verdict, so the source is told what was really
  // taken.
  FTaken = FDrop(DraggedItems(*Data));
  *Effect = EffectFor(*Effect);
  FTaken = false;
  return S_OK;
}

DWORD TDropTarget::EffectFor(DWORD Allowed) const {
  // Copy wins over link: Allowed 5 (copy and link) gives 1, 6 (move and link) gives 4, and 2 (move
  // alone) gives 0, which is no drop.
  if (!FTaken) return DROPEFFECT_NONE;
  if (Allowed & DROPEFFECT_COPY) return DROPEFFECT_COPY;
  return Allowed & DROPEFFECT_LINK;
}
