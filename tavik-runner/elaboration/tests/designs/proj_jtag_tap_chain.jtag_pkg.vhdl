library ieee;
use ieee.std_logic_1164.all;

package jtag_pkg is
  type tap_state_t is (
    TEST_LOGIC_RESET, RUN_TEST_IDLE,
    SELECT_DR_SCAN, CAPTURE_DR, SHIFT_DR, EXIT1_DR, PAUSE_DR, EXIT2_DR, UPDATE_DR,
    SELECT_IR_SCAN, CAPTURE_IR, SHIFT_IR, EXIT1_IR, PAUSE_IR, EXIT2_IR, UPDATE_IR);

  constant IR_W : positive := 4;
  subtype ir_t is std_logic_vector(IR_W - 1 downto 0);
  constant IR_EXTEST  : ir_t := "0000";
  constant IR_IDCODE  : ir_t := "0001";
  constant IR_SAMPLE  : ir_t := "0010";
  constant IR_USER    : ir_t := "1000";
  constant IR_BYPASS  : ir_t := "1111";
  -- What the instruction register captures: its two low bits must read 01.
  constant IR_CAPTURE : ir_t := "0101";

  function next_state(s : tap_state_t; tms : std_logic) return tap_state_t;
  function instruction_name(ir : ir_t) return string;
end package;
