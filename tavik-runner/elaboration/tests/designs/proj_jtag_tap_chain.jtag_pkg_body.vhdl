library ieee;
use ieee.std_logic_1164.all;

package body jtag_pkg is
  type transition_t is array (tap_state_t, std_logic range '0' to '1') of tap_state_t;

  constant TRANSITIONS : transition_t := (
    TEST_LOGIC_RESET => (RUN_TEST_IDLE, TEST_LOGIC_RESET),
    RUN_TEST_IDLE    => (RUN_TEST_IDLE, SELECT_DR_SCAN),
    SELECT_DR_SCAN   => (CAPTURE_DR, SELECT_IR_SCAN),
    CAPTURE_DR       => (SHIFT_DR, EXIT1_DR),
    SHIFT_DR         => (SHIFT_DR, EXIT1_DR),
    EXIT1_DR         => (PAUSE_DR, UPDATE_DR),
    PAUSE_DR         => (PAUSE_DR, EXIT2_DR),
    EXIT2_DR         => (SHIFT_DR, UPDATE_DR),
    UPDATE_DR        => (RUN_TEST_IDLE, SELECT_DR_SCAN),
    SELECT_IR_SCAN   => (CAPTURE_IR, TEST_LOGIC_RESET),
    CAPTURE_IR       => (SHIFT_IR, EXIT1_IR),
    SHIFT_IR         => (SHIFT_IR, EXIT1_IR),
    EXIT1_IR         => (PAUSE_IR, UPDATE_IR),
    PAUSE_IR         => (PAUSE_IR, EXIT2_IR),
    EXIT2_IR         => (SHIFT_IR, UPDATE_IR),
    UPDATE_IR        => (RUN_TEST_IDLE, SELECT_DR_SCAN));

  function next_state(s : tap_state_t; tms : std_logic) return tap_state_t is
  begin
    return TRANSITIONS(s, to_x01(tms));
  end function;

  function instruction_name(ir : ir_t) return string is
  begin
    case ir is
      when IR_EXTEST => return "EXTEST";
      when IR_IDCODE => return "IDCODE";
      when IR_SAMPLE => return "SAMPLE";
      when IR_USER   => return "USER";
      when IR_BYPASS => return "BYPASS";
      when others    => return "unknown(" & to_string(ir) & ")";
    end case;
  end function;
end package body;
