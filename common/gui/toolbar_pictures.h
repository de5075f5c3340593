#pragma once
#include <QPixmap>

// The editor's own pictures of the toolbar buttons, drawn at the side asked for (pixels): what
// the buttons show when the desktop's icon theme has no picture of that name.
QPixmap NewPicture(int side);       // a blank sheet with a green plus
QPixmap OpenPicture(int side);      // an open folder
QPixmap SavePicture(int side);      // a floppy disk
QPixmap PrintPicture(int side);     // a printer with its sheet
QPixmap CutPicture(int side);       // scissors
QPixmap CopyPicture(int side);      // two written sheets, one over the other
QPixmap PastePicture(int side);     // a clipboard holding a sheet
QPixmap FindPicture(int side);      // a magnifying glass
QPixmap CompilePicture(int side);   // a BASIC sheet with a gear: hand it to the compiler
QPixmap EmulatorPicture(int side);  // a calculator with a green start triangle
QPixmap HelpPicture(int side);      // "?" in a disc

// The emulator's run controls.
QPixmap RunPicture(int side);        // a green start triangle
QPixmap StopPicture(int side);       // a red square
QPixmap StepPicture(int side);       // a triangle against a bar: one step on
QPixmap FirstStepPicture(int side);  // a bar and a triangle pointing back to it: back to the first step
