' Saves a document as PDF.
'
'     cscript save_as_pdf.vbs C:\Reports\invoice.qm C:\Reports\invoice.pdf
Option Explicit

If WScript.Arguments.Count <> 2 Then
  WScript.Echo "Usage: cscript save_as_pdf.vbs DOCUMENT PDF"
  WScript.Quit 2
End If

Dim files, quillmar, pdf
Set files = CreateObject("Scripting.FileSystemObject")
Set quillmar = CreateObject("Quillmar.QuillmarX")

' The server has a current folder of its own: always give it full paths.
pdf = files.GetAbsolutePathName(WScript.Arguments(1))
quillmar.LoadFile files.GetAbsolutePathName(WScript.Arguments(0))

If quillmar.SaveAsPDF(pdf) <> 0 Then
  WScript.Echo quillmar.LastErrorMessage
  WScript.Quit 1
End If
WScript.Echo "Saved " & pdf
