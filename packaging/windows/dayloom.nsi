; The Dayloom installer: Dayloom.exe and dayloom-cli.exe under Program
; Files, a Start-menu shortcut, Dayloom under "Open with" for .ics files
; and an uninstaller. packaging/windows/CMakeLists.txt runs makensis with
; the files' places:
;   -DVERSION=3.1 -DPROGRAM=Dayloom.exe -DCLI=dayloom-cli.exe
;   -DMARKER=installed.txt -DICON=dayloom.ico -DOUTFILE=Dayloom-3.1-setup.exe
; A silent install or uninstall takes /S.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dayloom"
; Dayloom's kind of file, which "Open with" offers for .ics files.
!define PROGID "Dayloom.Calendar"
!define PROGID_KEY "Software\Classes\${PROGID}"
!define ICS_OPEN_WITH_KEY "Software\Classes\.ics\OpenWithProgids"

Name "Dayloom ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Dayloom"
; Program Files is the machine's: the install and the shortcut are for
; every user.
RequestExecutionLevel admin

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Dayloom"
VIAddVersionKey /LANG=1033 "CompanyName" "Norvane"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) Norvane"
VIAddVersionKey /LANG=1033 "FileDescription" "Dayloom ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Dayloom"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=Dayloom.exe" "${PROGRAM}"
  File "/oname=dayloom-cli.exe" "${CLI}"
  ; Beside the programs, it tells them they are installed: they write
  ; their calendars to %LOCALAPPDATA%\Dayloom\, not into Program Files.
  File "/oname=installed" "${MARKER}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Dayloom.lnk" "$INSTDIR\Dayloom.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Dayloom"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Norvane"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Dayloom.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

  ; Offered under "Open with" for .ics files, for every user as the
  ; install is. The default program for .ics (the value of .ics itself)
  ; stays the user's choice.
  WriteRegStr HKLM "${PROGID_KEY}" "" "Calendar"
  WriteRegStr HKLM "${PROGID_KEY}\DefaultIcon" "" "$INSTDIR\Dayloom.exe,0"
  WriteRegStr HKLM "${PROGID_KEY}\shell\open\command" "" '"$INSTDIR\Dayloom.exe" "%1"'
  WriteRegStr HKLM "${ICS_OPEN_WITH_KEY}" "${PROGID}" ""
  ; Explorer reads the associations again.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The calendars a user made and the user's two settings stay.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Dayloom.lnk"
  Delete "$INSTDIR\Dayloom.exe"
  Delete "$INSTDIR\dayloom-cli.exe"
  Delete "$INSTDIR\installed"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; Other programs' entries under .ics stay.
  DeleteRegValue HKLM "${ICS_OPEN_WITH_KEY}" "${PROGID}"
  DeleteRegKey HKLM "${PROGID_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
