#pragma once
// The window's OLE drop target: what Explorer and web browsers drag onto
// it, files (CF_HDROP) or an address (the browser's URL, or plain text),
// handed to the window as paths and URLs in UTF-8. A window that is a drop
// target gets no WM_DROPFILES for OLE drags, so the files come here too.

#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The paths of the files a drop brings (WM_DROPFILES, CF_HDROP).
std::vector<std::string> DroppedPaths(HDROP Drop);

// The clipboard format of a URL dragged from a browser.
CLIPFORMAT UrlFormat();

// What a drag brings: the paths (or addresses) of its file list; else
// the address of its URL (CFSTR_INETURLW, CFSTR_INETURLA, or as wine
// hands on a Linux browser's link: text/x-moz-url, _NETSCAPE_URL); else
// the lines of its text, trimmed.
std::vector<std::string> DraggedItems(IDataObject& Data);

class TDropTarget : public IDropTarget {
 public:
  // Takes: whether the window would add any of these. Drop: adds them.
  using TTakes = std::function<bool(const std::vector<std::string>& Items)>;
  TDropTarget(TTakes Takes, TTakes Drop) : FTakes(std::move(Takes)), FDrop(std::move(Drop)) {}
  virtual ~TDropTarget() = default;

  // Owned by the window, which revokes it before it goes: the count of
  // references frees nothing.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
  ULONG STDMETHODCALLTYPE Release() override { return --FReferences; }

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* Data, DWORD Keys, POINTL Where, DWORD* Effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD Keys, POINTL Where, DWORD* Effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* Data, DWORD Keys, POINTL Where, DWORD* Effect) override;

 private:
  // A copy when the drag brings calendars and allows a copy, else nothing.
  DWORD EffectFor(DWORD Allowed) const;

  TTakes FTakes;
  TTakes FDrop;
  ULONG FReferences = 1;
  bool FTaken = false;  // the current drag brings calendars
};
