#pragma once
// The identifiers of the window's controls, one for each control named in
// the design. No Win32 header here: the tests name the controls by them too.

enum TControlId : int {
  IdImage1 = 100,
  IdGroupBox1,
  IdCombo2,
  IdSpinEdit1,      // the year's edit control
  IdSpinEdit1Arrows,  // its spin buttons, an up-down control
  IdGroupBox2,
  IdCombo1,
  IdCheckBox1,
  IdPanel1,
  IdButton5,
  IdCheckBox2,
  IdCheckBox3,
  IdButton1,
  IdStatusBar1,
  IdImage2,
  IdButton3,
};
