#include "calendar/win32/drop_target.h"

#include <shlobj.h>

#include <optional>
#include <string_view>

#include "calendar/form/calendar_sources.h"
#include "platform/windows/wide_text.h"

namespace {

// How a format holds its text.
enum class TTextKind { Wide, Ansi, Utf8 };

// A format a URL or text is dragged in, most telling first.
struct TTextFormat {
  CLIPFORMAT Format;
  TTextKind Kind;
  bool FirstLineOnly;  // the address; a title may follow on the next line
};

CLIPFORMAT Registered(const wchar_t* Name) { return static_cast<CLIPFORMAT>(RegisterClipboardFormatW(Name)); }

// The bytes Data holds in Format, if it holds any.
std::optional<std::string> BytesOf(IDataObject& Data, CLIPFORMAT Format) {
  FORMATETC Wanted{Format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM Medium{};
  if (Data.GetData(&Wanted, &Medium) != S_OK) return std::nullopt;
  std::optional<std::string> Bytes;
  if (const auto* Start = static_cast<const char*>(GlobalLock(Medium.hGlobal))) {
    Bytes = std::string(Start, GlobalSize(Medium.hGlobal));
    GlobalUnlock(Medium.hGlobal);
  }
  ReleaseStgMedium(&Medium);
  return Bytes;
}

// Bytes as UTF-8 text, up to its null or the end of its memory.
std::string TextOf(const std::string& Bytes, TTextKind Kind) {
  if (Kind == TTextKind::Wide) {
    std::wstring_view All(reinterpret_cast<const wchar_t*>(Bytes.data()), Bytes.size() / sizeof(wchar_t));
    All = All.substr(0, All.find(L'\0'));
    if (All.starts_with(L'\xFEFF')) All.remove_prefix(1);  // a byte order mark
    return WideToUtf8(All);
  }
  const std::string Text = Bytes.substr(0, Bytes.find('\0'));
  if (Kind == TTextKind::Utf8) return Text;
  std::wstring Wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, Text.data(), static_cast<int>(Text.size()),
                                                                 nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(CP_ACP, 0, Text.data(), static_cast<int>(Text.size()), Wide.data(),
                      static_cast<int>(Wide.size()));
  return WideToUtf8(Wide);
}

std::vector<std::string> FilesOf(IDataObject& Data) {
  FORMATETC Wanted{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM Medium{};
  if (Data.GetData(&Wanted, &Medium) != S_OK) return {};
  std::vector<std::string> Paths = DroppedPaths(static_cast<HDROP>(Medium.hGlobal));
  ReleaseStgMedium(&Medium);
  // A list of nothing may still count one empty name.
  std::erase(Paths, std::string());
  return Paths;
}

}  // namespace

CLIPFORMAT UrlFormat() {
  // CFSTR_INETURLW, which mingw-w64 spells in the ANSI or wide form by UNICODE.
  static const CLIPFORMAT Format = Registered(L"UniformResourceLocatorW");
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

// A file list may hold addresses too. Wine hands on a Linux drag's X
// formats under their own names, and makes of a text/uri-list an empty
// file list when it holds only addresses: a browser's link drag brings its
// address as text/x-moz-url (UTF-16) and _NETSCAPE_URL (UTF-8) then, each
// with the link's title on a second line.
std::vector<std::string> DraggedItems(IDataObject& Data) {
  if (std::vector<std::string> Files = FilesOf(Data); !Files.empty()) return Files;
  static const TTextFormat Formats[] = {
      {UrlFormat(), TTextKind::Wide, true},
      {Registered(L"UniformResourceLocator"), TTextKind::Ansi, true},  // CFSTR_INETURLA
      {Registered(L"text/x-moz-url"), TTextKind::Wide, true},
      {Registered(L"_NETSCAPE_URL"), TTextKind::Utf8, true},
      {CF_UNICODETEXT, TTextKind::Wide, false},
  };
  for (const TTextFormat& Format : Formats) {
    const std::optional<std::string> Bytes = BytesOf(Data, Format.Format);
    if (!Bytes) continue;
    std::vector<std::string> Lines = DroppedTextLines(TextOf(*Bytes, Format.Kind));
    if (Format.FirstLineOnly && Lines.size() > 1) Lines.resize(1);
    if (!Lines.empty()) return Lines;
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
