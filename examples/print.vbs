' Prints two copies of a document on the default printer.
'
'     cscript print.vbs C:\Reports\invoice.qm
Option Explicit

If WScript.Arguments.Count <> 1 Then
  WScript.Echo "Usage: cscript print.vbs DOCUMENT"
  WScript.Quit 2
End If

Dim files, quillmar
Set files = CreateObject("Scripting.FileSystemObject")
Set quillmar = CreateObject("Quillmar.QuillmarX")

' The server has a current folder of its own: always give it full paths.
quillmar.LoadFile files.GetAbsolutePathName(WScript.Arguments(0))
quillmar.PrintTitle = files.GetFileName(WScript.Arguments(0))
quillmar.NumberOfCopies = 2
quillmar.CloseAfterPrint = True

' Print does nothing until the previewer has been shown once.
quillmar.Visible = True
quillmar.Print
WScript.Echo "Sent " & quillmar.Pages & " page(s) to " & quillmar.PrinterName
