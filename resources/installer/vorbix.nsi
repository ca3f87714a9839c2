; The Windows installer of Vorbix Dictionary, for makensis (NSIS 3, Unicode).
; scripts/package-installer.sh runs it with these symbols:
;   VERSION       the project's version, 0.1.0
;   VERSION_QUAD  the same in four numbers, 0.1.0.0
;   FILES         an include file that it writes from the two package folders:
;                 the macros VorbixInstallFiles <folder> and VorbixRemoveFiles,
;                 for every file but the two word lists, which this script
;                 installs and removes itself; VorbixRemoveFolders and
;                 VorbixNameKeptFolders for the folders that hold them (but
;                 share\); and VORBIX_FILES, their names as "|name|name|"
;   STAGE64       the folder of the 64-bit programs and their files
;   STAGE32       the folder of the 32-bit ones (the same file names)
;   OUTFILE       the installer to write
;
; The word lists share\english and share\turkish are the user's as much as
; ours: vorbix-import or an editor may have replaced them. Setup records in
; the uninstall entry what it installed of each (its size and last-write
; time); installing again updates the lists only while both are still what
; Setup put there, and the uninstaller removes them only then. They are a
; pair, line n with line n: one of them changed keeps both.
; The uninstall entry records the names of the other files too (Files), so
; that installing again first removes those that the earlier version
; installed and this one does not: an upgrade leaves nothing stale.
; Nothing is written or removed while one of the programs runs from the
; install folder: Setup and the uninstaller ask to close it, and a silent run
; ends with an error instead.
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
LangString KeptChanged ${LANG_ENGLISH} "Kept, changed since Setup installed it:"
LangString KeptChanged ${LANG_TURKISH} "Kurulumdan sonra değiştirildiği için bırakıldı:"
LangString KeptPair ${LANG_ENGLISH} "Kept, the pair of a changed list:"
LangString KeptPair ${LANG_TURKISH} "Değiştirilmiş bir listenin eşi olduğu için bırakıldı:"
LangString InUse ${LANG_ENGLISH} "Could not remove, in use:"
LangString InUse ${LANG_TURKISH} "Kullanımda olduğu için kaldırılamadı:"
LangString ListsKept ${LANG_ENGLISH} "The word lists are not updated: share\english and share\turkish stay as they are."
LangString ListsKept ${LANG_TURKISH} "Sözcük listeleri güncellenmedi: share\english ve share\turkish olduğu gibi kalıyor."
LangString VorbixRunning ${LANG_ENGLISH} "Vorbix Dictionary ($R0) is running from $INSTDIR.$\r$\n$\r$\nClose it, then click Retry. Cancel stops without changing anything."
LangString VorbixRunning ${LANG_TURKISH} "Vorbix Dictionary ($R0) $INSTDIR klasöründen çalışıyor.$\r$\n$\r$\nKapatıp Yeniden Dene düğmesine basın. İptal, hiçbir şeyi değiştirmeden durdurur."
LangString VorbixStopped ${LANG_ENGLISH} "Stopped, nothing changed: Vorbix Dictionary ($R0) is running from $INSTDIR."
LangString VorbixStopped ${LANG_TURKISH} "Hiçbir şey değiştirilmeden durduruldu: Vorbix Dictionary ($R0) $INSTDIR klasöründen çalışıyor."

; The names of the install folder's files that the uninstaller has told of
; already, each between bars: "|share\english||vorbix.exe|".
Var Told

; Sets $R2 to 1 when the list $R7 ("|name|name|") holds the name $R3, else
; to 0.
!macro VorbixListHoldsFunction UN
  Function ${UN}ListHolds
    StrCpy $R3 "|$R3|"
    StrLen $R4 $R3
    StrCpy $R5 0
    StrCpy $R2 0
    ${Do}
      StrCpy $R6 $R7 $R4 $R5
      ${If} $R6 == ""
        ${Break}
      ${ElseIf} $R6 == $R3
        StrCpy $R2 1
        ${Break}
      ${EndIf}
      IntOp $R5 $R5 + 1
    ${Loop}
  FunctionEnd
!macroend
!insertmacro VorbixListHoldsFunction ""
!insertmacro VorbixListHoldsFunction "un."

; Removes the files that the uninstall entry records for this folder and
; that this version does not install, and each folder of theirs that is
; left empty. The word lists are never among them.
Function RemoveStaleFiles
  ReadRegStr $R0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R0 != $INSTDIR
    Return
  ${EndIf}
  ReadRegStr $R0 HKCU "${UNINSTALL_KEY}" "Files"
  ; $R0 is what is left of the record; $R1 counts along its next name, $R8.
  ${Do}
    StrCpy $R2 $R0 1
    ${DoWhile} $R2 == "|"
      StrCpy $R0 $R0 "" 1
      StrCpy $R2 $R0 1
    ${Loop}
    ${If} $R0 == ""
      ${Break}
    ${EndIf}
    StrCpy $R1 0
    ${Do}
      IntOp $R1 $R1 + 1
      StrCpy $R2 $R0 1 $R1
      ${If} $R2 == "|"
      ${OrIf} $R2 == ""
        ${Break}
      ${EndIf}
    ${Loop}
    StrCpy $R8 $R0 $R1
    StrCpy $R0 $R0 "" $R1
    StrCpy $R3 $R8
    StrCpy $R7 "${VORBIX_FILES}"
    Call ListHolds
    ${If} $R2 == 0
    ${AndIf} $R8 != "share\english"
    ${AndIf} $R8 != "share\turkish"
      Delete "$INSTDIR\$R8"
      ${GetParent} "$INSTDIR\$R8" $R8
      ${DoWhile} $R8 != $INSTDIR
        StrLen $R2 $R8
        StrLen $R3 $INSTDIR
        ${If} $R2 <= $R3
          ${Break}
        ${EndIf}
        RMDir $R8
        ${GetParent} $R8 $R8
      ${Loop}
    ${EndIf}
  ${Loop}
FunctionEnd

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

; Tells WHY of the file FILE in the install folder on the details page, and
; in the uninstaller's log, which the uninstaller keeps open in $R9.
!macro VorbixTell WHY FILE
  DetailPrint "${WHY} $INSTDIR\${FILE}"
  !ifdef __UNINSTALL__
    FileWrite $R9 "${WHY} $INSTDIR\${FILE}$\r$\n"
    StrCpy $Told "$Told|${FILE}|"
  !endif
!macroend

; Sets $R0 to EXE when that program runs from the install folder: a running
; program's file cannot be opened for writing, on Windows and on Wine alike.
!macro VorbixIfRunning EXE
  ${If} $R0 == ""
  ${AndIf} ${FileExists} "$INSTDIR\${EXE}"
    ClearErrors
    FileOpen $R1 "$INSTDIR\${EXE}" a
    ${If} ${Errors}
      StrCpy $R0 "${EXE}"
    ${Else}
      FileClose $R1
    ${EndIf}
  ${EndIf}
!macroend

; While one of the programs runs from the install folder, asks to close it;
; Cancel, and a silent run at once, stops the install or the uninstall before
; it changes anything (the exit code is then 2).
!macro VorbixCloseFunction UN
  Function ${UN}CloseVorbix
    retry:
    StrCpy $R0 ""
    !insertmacro VorbixIfRunning vorbix.exe
    !insertmacro VorbixIfRunning vorbix-lookup.exe
    !insertmacro VorbixIfRunning vorbix-import.exe
    ${If} $R0 == ""
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(VorbixRunning)" /SD IDCANCEL IDRETRY retry
    DetailPrint "$(VorbixStopped)"
    !ifdef __UNINSTALL__
      FileWrite $R9 "$(VorbixStopped)$\r$\n"
      FileClose $R9
    !endif
    Abort
  FunctionEnd
!macroend
!insertmacro VorbixCloseFunction ""
!insertmacro VorbixCloseFunction "un."

; Sets OUT to what tells the file FILE apart from another one in its place:
; its size and last-write time; empty when there is no such file.
!macro VorbixListStamp FILE OUT
  StrCpy ${OUT} ""
  ClearErrors
  GetFileTime "${FILE}" $R6 $R7
  ${IfNot} ${Errors}
    FileOpen $R8 "${FILE}" r
    ${If} ${Errors}
      StrCpy ${OUT} "unreadable $R6 $R7"
    ${Else}
      FileSeek $R8 0 END $R5
      FileClose $R8
      StrCpy ${OUT} "$R5 $R6 $R7"
    ${EndIf}
  ${EndIf}
!macroend

; Sets OUT to the state of the word list share\NAME, whose stamp the
; uninstall entry keeps in VALUE: "" when there is no such list, "setup"
; when it is the one Setup installed, "changed" when Setup installed one
; there and it has changed since, "other" when Setup installed none there.
; A record made for another folder is no record for this one.
!macro VorbixListState NAME VALUE OUT
  !insertmacro VorbixListStamp "$INSTDIR\share\${NAME}" $R4
  ReadRegStr $R3 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R3 == $INSTDIR
    ReadRegStr $R3 HKCU "${UNINSTALL_KEY}" "${VALUE}"
  ${Else}
    StrCpy $R3 ""
  ${EndIf}
  ${If} $R4 == ""
    StrCpy ${OUT} ""
  ${ElseIf} $R3 == ""
    StrCpy ${OUT} other
  ${ElseIf} $R4 == $R3
    StrCpy ${OUT} setup
  ${Else}
    StrCpy ${OUT} changed
  ${EndIf}
!macroend

; Sets OUT to 1 when neither list's state (ENGLISH, TURKISH) stops Setup from
; replacing or removing the pair: each is missing or the one Setup installed.
!macro VorbixListsAreSetups ENGLISH TURKISH OUT
  StrCpy ${OUT} 1
  ${If} ${ENGLISH} == other
  ${OrIf} ${ENGLISH} == changed
  ${OrIf} ${TURKISH} == other
  ${OrIf} ${TURKISH} == changed
    StrCpy ${OUT} 0
  ${EndIf}
!macroend

; Tells why the list share\NAME stays, from its STATE.
!macro VorbixTellKeptList STATE NAME
  ${If} ${STATE} == other
    !insertmacro VorbixTell "$(KeptFile)" "share\${NAME}"
  ${ElseIf} ${STATE} == changed
    !insertmacro VorbixTell "$(KeptChanged)" "share\${NAME}"
  ${ElseIf} ${STATE} == setup
    !insertmacro VorbixTell "$(KeptPair)" "share\${NAME}"
  ${EndIf}
!macroend

!macro VorbixInstallLists STAGE
  SetOutPath "$INSTDIR\share"
  File "${STAGE}/share/english"
  File "${STAGE}/share/turkish"
!macroend

Section "Vorbix Dictionary"
  SetShellVarContext current
  Call CloseVorbix
  ; What becomes of the word lists is settled before anything is written,
  ; from the record of the earlier install.
  !insertmacro VorbixListState english EnglishList $5
  !insertmacro VorbixListState turkish TurkishList $6
  !insertmacro VorbixListsAreSetups $5 $6 $7
  Call RemoveStaleFiles
  ${If} ${RunningX64}
    !insertmacro VorbixInstallFiles "${STAGE64}"
    ${If} $7 == 1
      !insertmacro VorbixInstallLists "${STAGE64}"
    ${EndIf}
  ${Else}
    !insertmacro VorbixInstallFiles "${STAGE32}"
    ${If} $7 == 1
      !insertmacro VorbixInstallLists "${STAGE32}"
    ${EndIf}
  ${EndIf}
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; The program looks for share\ in the folder it starts in: the shortcut
  ; starts it in the install folder, which is the output path here.
  SetOutPath "$INSTDIR"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\vorbix.exe" "" "$INSTDIR\vorbix.exe" 0

  ${If} $7 == 1
    !insertmacro VorbixListStamp "$INSTDIR\share\english" $8
    WriteRegStr HKCU "${UNINSTALL_KEY}" "EnglishList" $8
    !insertmacro VorbixListStamp "$INSTDIR\share\turkish" $8
    WriteRegStr HKCU "${UNINSTALL_KEY}" "TurkishList" $8
  ${Else}
    !insertmacro VorbixTellKeptList $5 english
    !insertmacro VorbixTellKeptList $6 turkish
    DetailPrint "$(ListsKept)"
    ; A record stays while the list it tells of may still be in this folder.
    ReadRegStr $8 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $8 != $INSTDIR
      DeleteRegValue HKCU "${UNINSTALL_KEY}" "EnglishList"
      DeleteRegValue HKCU "${UNINSTALL_KEY}" "TurkishList"
    ${EndIf}
  ${EndIf}

  ; /G=1 said outright: without it GetSize takes $7's value for it (0 when
  ; the word lists stay) and leaves out the subfolders.
  ${GetSize} "$INSTDIR" "/S=0K /G=1" $0 $1 $2
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vorbix.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Files" "${VORBIX_FILES}"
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

; Removes FILE of the install folder, and tells when it could not.
!macro un.VorbixRemove FILE
  Delete "$INSTDIR\${FILE}"
  ${If} ${FileExists} "$INSTDIR\${FILE}"
    !insertmacro VorbixTell "$(InUse)" "${FILE}"
  ${EndIf}
!macroend

; Sets $R2 to 1 when the file $R3 (a name inside the install folder) has
; been told of already, else to 0.
Function un.AlreadyTold
  StrCpy $R7 $Told
  Call un.ListHolds
FunctionEnd

; Names in the details and the log each file or folder left in the install
; folder's subfolder SUBFOLDER ("" or "share\") that Setup did not put there.
!macro un.NameKept SUBFOLDER
  ; FindFirst and FindNext leave the name empty when there is none left.
  FindFirst $R0 $R1 "$INSTDIR\${SUBFOLDER}*"
  ${DoUntil} $R1 == ""
    ${If} $R1 != "."
    ${AndIf} $R1 != ".."
      StrCpy $R3 "${SUBFOLDER}$R1"
      Call un.AlreadyTold
      ${If} $R2 == 0
        !insertmacro VorbixTell "$(KeptFile)" "${SUBFOLDER}$R1"
      ${EndIf}
    ${EndIf}
    FindNext $R0 $R1
  ${Loop}
  FindClose $R0
!macroend

; Names what is left in FOLDER, one of the folders of Setup's files, and
; has it told of with its contents.
!macro un.NameKeptFolder FOLDER
  ${If} ${FileExists} "$INSTDIR\${FOLDER}\*"
    !insertmacro un.NameKept "${FOLDER}\"
    StrCpy $Told "$Told|${FOLDER}|"
  ${EndIf}
!macroend

Section "Uninstall"
  SetShellVarContext current
  FileOpen $R9 "${UNINSTALL_LOG}" w
  FileWrite $R9 "${PRODUCT} ${VERSION}: uninstalling from $INSTDIR$\r$\n"
  Call un.CloseVorbix
  ; The lists' states, while the uninstall entry that records them is there.
  !insertmacro VorbixListState english EnglishList $5
  !insertmacro VorbixListState turkish TurkishList $6
  !insertmacro VorbixListsAreSetups $5 $6 $7
  Delete "${SHORTCUT}"
  !insertmacro VorbixRemoveFiles
  ${If} $7 == 1
    !insertmacro un.VorbixRemove "share\english"
    !insertmacro un.VorbixRemove "share\turkish"
  ${Else}
    !insertmacro VorbixTellKeptList $5 english
    !insertmacro VorbixTellKeptList $6 turkish
  ${EndIf}
  !insertmacro un.VorbixRemove "${UNINSTALLER}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; Only empty folders go: what the user put there stays, and is named.
  !insertmacro VorbixRemoveFolders
  RMDir "$INSTDIR\share"
  RMDir "$INSTDIR"
  !insertmacro VorbixNameKeptFolders
  ${If} ${FileExists} "$INSTDIR\share\*"
    !insertmacro un.NameKept "share\"
    ; What is left in it has been told of.
    StrCpy $Told "$Told|share|"
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\*"
    !insertmacro un.NameKept ""
  ${EndIf}
  FileWrite $R9 "Done.$\r$\n"
  FileClose $R9
SectionEnd
