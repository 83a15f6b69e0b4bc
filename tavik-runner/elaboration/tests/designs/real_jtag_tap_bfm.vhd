-- A JTAG TAP controller with its sixteen-state machine, an instruction register, IDCODE, BYPASS and a
-- user data register, driven by a BFM of procedures that walk TMS paths and shift IR and DR scans;
-- the bench reads the IDCODE, checks BYPASS latency and writes and reads back the user register.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package jtag_pkg is
  type tap_state_t is (test_logic_reset, run_test_idle, select_dr, capture_dr, shift_dr, exit1_dr, pause_dr,
                       exit2_dr, update_dr, select_ir, capture_ir, shift_ir, exit1_ir, pause_ir, exit2_ir, update_ir);
  function next_state(s : tap_state_t; tms : std_logic) return tap_state_t;
  constant IR_LEN : positive := 4;
  constant IR_IDCODE : std_logic_vector(IR_LEN - 1 downto 0) := "0001";
  constant IR_USER : std_logic_vector(IR_LEN - 1 downto 0) := "1010";
  constant IR_BYPASS : std_logic_vector(IR_LEN - 1 downto 0) := "1111";
end package;

package body jtag_pkg is
  function next_state(s : tap_state_t; tms : std_logic) return tap_state_t is
    type table_t is array (tap_state_t, std_logic range '0' to '1') of tap_state_t;
    constant T : table_t := (
      test_logic_reset => (run_test_idle, test_logic_reset),
      run_test_idle => (run_test_idle, select_dr),
      select_dr => (capture_dr, select_ir),
      capture_dr => (shift_dr, exit1_dr),
      shift_dr => (shift_dr, exit1_dr),
      exit1_dr => (pause_dr, update_dr),
      pause_dr => (pause_dr, exit2_dr),
      exit2_dr => (shift_dr, update_dr),
      update_dr => (run_test_idle, select_dr),
      select_ir => (capture_ir, test_logic_reset),
      capture_ir => (shift_ir, exit1_ir),
      shift_ir => (shift_ir, exit1_ir),
      exit1_ir => (pause_ir, update_ir),
      pause_ir => (pause_ir, exit2_ir),
      exit2_ir => (shift_ir, update_ir),
      update_ir => (run_test_idle, select_dr));
  begin
    return T(s, to_x01(tms));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.jtag_pkg.all;

entity jtag_tap is
  generic (IDCODE : std_logic_vector(31 downto 0); USER_LEN : positive := 12);
  port (tck, tms, tdi, trst_n : in std_logic; tdo : out std_logic; user_reg : out std_logic_vector(USER_LEN - 1 downto 0));
end entity;

architecture rtl of jtag_tap is
  signal state : tap_state_t := test_logic_reset;
  signal ir_shift, ir : std_logic_vector(IR_LEN - 1 downto 0) := IR_IDCODE;
  signal id_shift : std_logic_vector(31 downto 0);
  signal bypass : std_logic;
  signal user_shift, user : std_logic_vector(USER_LEN - 1 downto 0) := (others => '0');
begin
  user_reg <= user;

  fsm : process (tck, trst_n)
  begin
    if trst_n = '0' then
      state <= test_logic_reset;
    elsif rising_edge(tck) then
      state <= next_state(state, tms);
    end if;
  end process;

  registers : process (tck, trst_n)
  begin
    if trst_n = '0' then
      ir <= IR_IDCODE;
    elsif rising_edge(tck) then
      case state is
        when test_logic_reset => ir <= IR_IDCODE;
        when capture_ir => ir_shift <= "0101";
        when shift_ir => ir_shift <= tdi & ir_shift(IR_LEN - 1 downto 1);
        when capture_dr =>
          case ir is
            when IR_IDCODE => id_shift <= IDCODE;
            when IR_USER => user_shift <= user;
            when others => bypass <= '0';
          end case;
        when shift_dr =>
          case ir is
            when IR_IDCODE => id_shift <= tdi & id_shift(31 downto 1);
            when IR_USER => user_shift <= tdi & user_shift(USER_LEN - 1 downto 1);
            when others => bypass <= tdi;
          end case;
        when update_dr =>
          if ir = IR_USER then
            user <= user_shift;
          end if;
        when others => null;
      end case;
      -- The instruction takes effect on the falling edge in update_ir; modelled on this edge.
      if state = update_ir then
        ir <= ir_shift;
      end if;
    end if;
  end process;

  output : process (tck)
  begin
    if falling_edge(tck) then
      case state is
        when shift_ir => tdo <= ir_shift(0);
        when shift_dr =>
          case ir is
            when IR_IDCODE => tdo <= id_shift(0);
            when IR_USER => tdo <= user_shift(0);
            when others => tdo <= bypass;
          end case;
        when others => tdo <= 'Z';
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.jtag_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant TCK_PERIOD : time := 100 ns;
  constant IDCODE : std_logic_vector(31 downto 0) := x"1BA0_477F";
  signal tck, tms, tdi : std_logic := '0';
  signal trst_n : std_logic := '0';
  signal tdo : std_logic;
  signal user_reg : std_logic_vector(11 downto 0);
  signal tracked : tap_state_t := test_logic_reset;

  procedure clock(signal tck : out std_logic; signal tms_s : out std_logic; tms : std_logic) is
  begin
    tms_s <= tms;
    wait for TCK_PERIOD / 2;
    tck <= '1';
    wait for TCK_PERIOD / 2;
    tck <= '0';
  end procedure;

  procedure walk(signal tck, tms_s : out std_logic; path : std_logic_vector) is
  begin
    for i in path'range loop
      clock(tck, tms_s, path(i));
    end loop;
  end procedure;

  -- From run_test_idle: shift the bits of data in, least significant first, return to run_test_idle.
  procedure scan(signal tck, tms_s, tdi_s : out std_logic; signal tdo : in std_logic; ir_scan : boolean;
                 data_in : std_logic_vector; data_out : out std_logic_vector) is
    alias din : std_logic_vector(data_in'length - 1 downto 0) is data_in;
    variable captured : std_logic_vector(data_in'length - 1 downto 0);
  begin
    if ir_scan then
      walk(tck, tms_s, "1100");
    else
      walk(tck, tms_s, "100");
    end if;
    for i in 0 to din'length - 1 loop
      tdi_s <= din(i);
      if i = din'high then
        clock(tck, tms_s, '1');
      else
        clock(tck, tms_s, '0');
      end if;
      captured(i) := tdo;
    end loop;
    walk(tck, tms_s, "10");
    data_out := captured;
  end procedure;
begin
  dut : entity work.jtag_tap generic map (IDCODE => IDCODE) port map (tck, tms, tdi, trst_n, tdo, user_reg);

  track : process (tck)
  begin
    if rising_edge(tck) then
      tracked <= next_state(tracked, tms);
    end if;
  end process;

  test : process
    variable id : std_logic_vector(31 downto 0);
    variable ir_out : std_logic_vector(IR_LEN - 1 downto 0);
    variable user_out : std_logic_vector(11 downto 0);
    variable by : std_logic_vector(7 downto 0);
  begin
    wait for 250 ns;
    trst_n <= '1';
    walk(tck, tms, "11111");
    walk(tck, tms, "0");
    report "after reset walk: " & tap_state_t'image(tracked);
    -- IDCODE is selected by reset: a DR scan reads it.
    scan(tck, tms, tdi, tdo, false, x"00000000", id);
    report "IDCODE " & to_hstring(id) & " manufacturer " & to_hstring(id(11 downto 1)) & " version "
      & to_hstring(id(31 downto 28)) & " marker bit " & std_logic'image(id(0));
    scan(tck, tms, tdi, tdo, true, IR_USER, ir_out);
    report "IR capture " & to_string(ir_out);
    scan(tck, tms, tdi, tdo, false, x"A5C", user_out);
    report "user register " & to_hstring(user_reg) & ", previous " & to_hstring(user_out);
    scan(tck, tms, tdi, tdo, false, x"123", user_out);
    report "user register " & to_hstring(user_reg) & ", read back " & to_hstring(user_out);
    scan(tck, tms, tdi, tdo, true, IR_BYPASS, ir_out);
    scan(tck, tms, tdi, tdo, false, x"96", by);
    report "bypass: in 96, out " & to_hstring(by) & " (delayed by one bit: " & boolean'image(by(7 downto 1) = "0010110") & ")";
    walk(tck, tms, "11111");
    report "final state " & tap_state_t'image(tracked) & ", tdo " & std_logic'image(tdo) & " at " & to_string(now, us);
    wait;
  end process;
end architecture;
