; The Windows installer of Vorbix Dictionary, for makensis (NSIS 3, Unicode).
; scripts/package-installer.sh runs it with these symbols:
;   VERSION       the project's version, 0.1.0
;   VERSION_QUAD  the same in four numbers, 0.1.0.0
;   FILES         an include file that it writes from the two package folders:
;                 the macros VorbixInstallFiles <folder> and VorbixRemoveFiles
;   STAGE64       the folder of the 64-bit programs and their files
;   STAGE32       the folder of the 32-bit ones (the same file names)
;   OUTFILE       the installer to write
;
; One installer for both builds: its own code is 32-bit and runs everywhere;
; on 64-bit Windows it installs the 64-bit programs, elsewhere the 32-bit ones.
; It installs for the user who runs it, never elevated, into
; %LOCALAPPDATA%\Programs\Vorbix unless /D= names another folder; /S installs
; without a window. The pages speak English or Turkish, as Windows' language
; says (NSIS picks the page language from it when it has that language).

Unicode true
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh
!include "${FILES}"

!define PRODUCT "Vorbix Dictionary"
!define PUBLISHER "The Vorbix team"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorbix"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
!define UNINSTALLER "uninstall.exe"
; What the uninstaller writes of its work, for /S too, which shows nothing.
!define UNINSTALL_LOG "$TEMP\vorbix-uninstall.log"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vorbix"
; Installing again goes where the earlier version is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}. GPL-3.0-or-later."

!define MUI_ICON "${__FILEDIR__}\..\vorbix.ico"
!define MUI_UNICON "${__FILEDIR__}\..\vorbix.ico"
; The book of the About window beside the first and the last page, drawn
; by resources/art/draw.py.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}\welcome.bmp"
!define MUI_ABORTWARNING
; The stock welcome speaks of closing other programs and of system files,
; none of which applies to a program installed for one user.
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartVorbix

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for any other Windows language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Turkish"

LangString WelcomeText ${LANG_ENGLISH} "Setup installs Vorbix Dictionary ${VERSION}, an English-Turkish dictionary, for you alone: it needs no administrator rights. It runs on Windows 7 SP1, 8.1, 10 and 11.$\r$\n$\r$\nClick Next to continue."
LangString WelcomeText ${LANG_TURKISH} "Kurulum, İngilizce-Türkçe sözlük Vorbix Dictionary ${VERSION} sürümünü yalnızca sizin için kurar: yönetici izni gerekmez. Windows 7 SP1, 8.1, 10 ve 11 üzerinde çalışır.$\r$\n$\r$\nDevam etmek için İleri düğmesine basın."
LangString KeptFile ${LANG_ENGLISH} "Kept, not installed by Setup:"
LangString KeptFile ${LANG_TURKISH} "Kurulumla gelmediği için bırakıldı:"

Function .onInit
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
FunctionEnd

Function un.onInit
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
FunctionEnd

Section "Vorbix Dictionary"
  SetShellVarContext current
  ${If} ${RunningX64}
    !insertmacro VorbixInstallFiles "${STAGE64}"
  ${Else}
    !insertmacro VorbixInstallFiles "${STAGE32}"
  ${EndIf}
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; The program looks for share\ in the folder it starts in: the shortcut
  ; starts it in the install folder, which is the output path here.
  SetOutPath "$INSTDIR"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\vorbix.exe" "" "$INSTDIR\vorbix.exe" 0

  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vorbix.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function StartVorbix
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\vorbix.exe"'
FunctionEnd

; Names in the details and the log each file or folder left in FOLDER, which
; Setup did not put there.
!macro un.NameKept FOLDER
  ; FindFirst and FindNext leave the name empty when there is none left.
  FindFirst $R0 $R1 "${FOLDER}\*"
  ${DoUntil} $R1 == ""
    ${If} $R1 != "."
    ${AndIf} $R1 != ".."
      DetailPrint "$(KeptFile) ${FOLDER}\$R1"
      FileWrite $R9 "$(KeptFile) ${FOLDER}\$R1$\r$\n"
    ${EndIf}
    FindNext $R0 $R1
  ${Loop}
  FindClose $R0
!macroend

Section "Uninstall"
  SetShellVarContext current
  FileOpen $R9 "${UNINSTALL_LOG}" w
  FileWrite $R9 "${PRODUCT} ${VERSION}: uninstalling from $INSTDIR$\r$\n"
  Delete "${SHORTCUT}"
  !insertmacro VorbixRemoveFiles
  Delete "$INSTDIR\${UNINSTALLER}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; Only empty folders go: what the user put there stays, and is named.
  RMDir "$INSTDIR\share"
  RMDir "$INSTDIR"
  ${If} ${FileExists} "$INSTDIR\share\*"
    !insertmacro un.NameKept "$INSTDIR\share"
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\*"
    !insertmacro un.NameKept "$INSTDIR"
  ${EndIf}
  FileWrite $R9 "Done.$\r$\n"
  FileClose $R9
SectionEnd
