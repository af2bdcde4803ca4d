; Ampora's setup for Windows, built by scripts/windows-package with Debian's makensis:
;   makensis -DVERSION=0.1.0 -DDIST=<dist folder> -DFILES=<install list> -DREMOVE=<uninstall list>
;            -DICON=<ampora.ico> -DOUTFILE=<setup.exe> ampora.nsi
; Per user by default, without elevation, under %LOCALAPPDATA%\Programs\Vantrel\Ampora; /AllUsers installs for
; every user under Program Files (from an elevated prompt). The language chosen (or /LANG=xx with /S) is kept
; as InstallerLanguage under Software\Vantrel\ampora, where the app reads it on its first start.
; A 64-bit setup, as the programs are: it runs where they run, and reads and writes the 64-bit registry.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "Ampora"
!define PUBLISHER "Vantrel"
!define APP_KEY "Software\Vantrel\ampora"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrel.Ampora"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vantrel\Ampora"
BrandingText "${PUBLISHER} ${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; Every language of the app on the selection page, whatever the system's code page.
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_FINISHPAGE_RUN "$INSTDIR\quillmoss.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(^RunText)"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The app's sixteen languages; each is listed by its own name on the selection page.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Indonesian"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Portuguese"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Swedish"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "SimpChinese"

Var allUsers
Var code

; The language's two-letter code as the app names its languages.
!macro LanguageCode id result
  ${Select} ${id}
    ${Case} ${LANG_CZECH}
      StrCpy ${result} "cs"
    ${Case} ${LANG_GERMAN}
      StrCpy ${result} "de"
    ${Case} ${LANG_SPANISH}
      StrCpy ${result} "es"
    ${Case} ${LANG_FRENCH}
      StrCpy ${result} "fr"
    ${Case} ${LANG_INDONESIAN}
      StrCpy ${result} "id"
    ${Case} ${LANG_ITALIAN}
      StrCpy ${result} "it"
    ${Case} ${LANG_JAPANESE}
      StrCpy ${result} "ja"
    ${Case} ${LANG_KOREAN}
      StrCpy ${result} "ko"
    ${Case} ${LANG_DUTCH}
      StrCpy ${result} "nl"
    ${Case} ${LANG_POLISH}
      StrCpy ${result} "pl"
    ${Case} ${LANG_PORTUGUESE}
      StrCpy ${result} "pt"
    ${Case} ${LANG_RUSSIAN}
      StrCpy ${result} "ru"
    ${Case} ${LANG_SWEDISH}
      StrCpy ${result} "sv"
    ${Case} ${LANG_TURKISH}
      StrCpy ${result} "tr"
    ${Case} ${LANG_SIMPCHINESE}
      StrCpy ${result} "zh"
    ${CaseElse}
      StrCpy ${result} "en"
  ${EndSelect}
!macroend

; /LANG=xx picks the language by its code; an unknown code is refused rather than guessed.
Function LanguageFromCode
  Exch $0
  Push $1
  StrCpy $1 ""
  ${Select} $0
    ${Case} "cs"
      StrCpy $1 ${LANG_CZECH}
    ${Case} "de"
      StrCpy $1 ${LANG_GERMAN}
    ${Case} "en"
      StrCpy $1 ${LANG_ENGLISH}
    ${Case} "es"
      StrCpy $1 ${LANG_SPANISH}
    ${Case} "fr"
      StrCpy $1 ${LANG_FRENCH}
    ${Case} "id"
      StrCpy $1 ${LANG_INDONESIAN}
    ${Case} "it"
      StrCpy $1 ${LANG_ITALIAN}
    ${Case} "ja"
      StrCpy $1 ${LANG_JAPANESE}
    ${Case} "ko"
      StrCpy $1 ${LANG_KOREAN}
    ${Case} "nl"
      StrCpy $1 ${LANG_DUTCH}
    ${Case} "pl"
      StrCpy $1 ${LANG_POLISH}
    ${Case} "pt"
      StrCpy $1 ${LANG_PORTUGUESE}
    ${Case} "ru"
      StrCpy $1 ${LANG_RUSSIAN}
    ${Case} "sv"
      StrCpy $1 ${LANG_SWEDISH}
    ${Case} "tr"
      StrCpy $1 ${LANG_TURKISH}
    ${Case} "zh"
      StrCpy $1 ${LANG_SIMPCHINESE}
  ${EndSelect}
  StrCpy $0 $1
  Pop $1
  Exch $0
FunctionEnd

; /AllUsers: for every user, which needs an administrator; the default is the current user alone.
!macro ChooseScope un
  ${GetParameters} $R0
  StrCpy $allUsers 0
  ClearErrors
  ${${un}GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $allUsers 1
  ${EndIf}
  ${If} $allUsers == 1
    UserInfo::GetAccountType
    Pop $R1
    ${If} $R1 != "admin"
      MessageBox MB_ICONSTOP "Installing for all users needs an administrator: start it from an elevated prompt." /SD IDOK
      SetErrorLevel 5
      Quit
    ${EndIf}
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

Function .onInit
  !insertmacro ChooseScope ""
  ${If} $allUsers == 1
    StrCpy $INSTDIR "$PROGRAMFILES64\Vantrel\Ampora"
  ${EndIf}
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/LANG=" $R1
  ${IfNot} ${Errors}
    Push $R1
    Call LanguageFromCode
    Pop $R2
    ${If} $R2 == ""
      MessageBox MB_ICONSTOP "Unknown language code $R1 (cs, de, en, es, fr, id, it, ja, ko, nl, pl, pt, ru, sv, tr, zh)." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    StrCpy $LANGUAGE $R2
  ${Else}
    ; Preselects the user's Windows language; shown only when the setup is not silent.
    !insertmacro MUI_LANGDLL_DISPLAY
  ${EndIf}
FunctionEnd

Section "Ampora"
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; SHCTX is HKLM for every user and HKCU for this one (SetShellVarContext in ChooseScope).
  !insertmacro LanguageCode $LANGUAGE $code
  WriteRegStr SHCTX "${APP_KEY}" "InstallerLanguage" $code

  CreateShortcut "$SMPROGRAMS\Ampora.lnk" "$INSTDIR\quillmoss.exe" "" "$INSTDIR\quillmoss.exe" 0

  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  ${If} $allUsers == 1
    StrCpy $1 " /AllUsers"
  ${Else}
    StrCpy $1 ""
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillmoss.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"$1'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe"$1 /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  !insertmacro ChooseScope "un."
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; Removes what the setup placed, file by file; the user's settings (%APPDATA%\Vantrel\ampora) and history
; (%LOCALAPPDATA%\Vantrel\ampora) stay.
Section "Uninstall"
  !include "${REMOVE}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  RMDir "$INSTDIR\.."
  Delete "$SMPROGRAMS\Ampora.lnk"
  DeleteRegValue SHCTX "${APP_KEY}" "InstallerLanguage"
  DeleteRegKey /ifempty SHCTX "${APP_KEY}"
  DeleteRegKey /ifempty SHCTX "Software\Vantrel"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
