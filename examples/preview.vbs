' Builds a report in memory and shows it in the previewer.
'
'     cscript preview.vbs
Option Explicit

Dim report, quillmar
report = "{FONT NAME=""Arial"" SIZE=20}{B}Stock on hand{/B}{/FONT}" & vbCrLf & vbCrLf & _
         "Hex bolts M8        1,200" & vbCrLf & _
         "Washers 8 mm        4,750" & vbCrLf

Set quillmar = CreateObject("Quillmar.QuillmarX")
quillmar.LoadReport report
quillmar.Visible = True
quillmar.Zoom = 100

' The previewer ends with its last client, so hold on to it until the reader has finished.
MsgBox "Showing " & quillmar.Pages & " page(s). Click OK to close them.", vbSystemModal, "Stock report"
quillmar.Close
